/*
 * Routes a user-facing message to the one installed notifier, or to standard error while none is
 * installed. The choice is made at each call from a pointer shared by the whole process, so a swap
 * takes effect from the next message on.
 */
#include "platform/notifier.h"

#include <iostream>

namespace orelin {
namespace {

class StandardErrorNotifier : public Notifier {
 public:
  void Notify(const std::string& text, const std::string& caption) override {
    if (caption.empty()) {
      std::cerr << text << '\n';
    } else {
      std::cerr << caption << ": " << text << '\n';
    }
  }
};

StandardErrorNotifier standardError;
// Null means the fallback above. The pointer does not own its target, so a notifier must stay
// alive until another one, or null, takes its place.
Notifier* installed = nullptr;

}  // namespace

void Notify(const std::string& text, const std::string& caption) {
  (installed ? *installed : static_cast<Notifier&>(standardError)).Notify(text, caption);
}

// Handing back the old pointer lets nested replacements be undone in reverse order, as
// ScopedNotifier does; null is a valid answer and can be passed back in.
Notifier* SetNotifier(Notifier* notifier) {
  Notifier* previous = installed;
  installed = notifier;
  return previous;
}

}  // namespace orelin
