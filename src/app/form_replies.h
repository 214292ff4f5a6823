#pragma once

#include <array>
#include <span>
#include <vector>

#include "app/oriented_dialog.h"
#include "views/settings_dialogs.h"

namespace orelin {

// The texts typed into the dialog's edit boxes with these numbers.
FieldTexts TypedTexts(const OrientedDialog& dialog, std::span<const int> editBoxes);

template <std::size_t N>
std::vector<int> ControlIds(const std::array<SettingControl, N>& controls) {
  std::vector<int> ids;
  for (const SettingControl& control : controls)
    ids.push_back(control.controlId);
  return ids;
}

// Shows why a dialog cannot close, if it cannot, giving the focus to the field at fault; answers
// whether it may close.
bool MayClose(OrientedDialog& dialog, const CloseReply& reply);

// Shows a message in a box with an OK button, titled with the program's name.
void ShowMessage(QWidget* parent, const std::string& text);

}  // namespace orelin
