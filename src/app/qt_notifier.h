#pragma once

#include "platform/notifier.h"

namespace orelin {

// Shows each message in a message box with an OK button over the active window; a message
// without a caption of its own is titled with the program's name.
class QtNotifier : public Notifier {
 public:
  void Notify(const std::string& text, const std::string& caption) override;
};

}  // namespace orelin
