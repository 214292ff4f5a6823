#pragma once

#include <array>
#include <span>
#include <vector>

#include "app/oriented_dialog.h"
#include "views/reply.h"
#include "views/settings_dialogs.h"

namespace orelin {

// The texts typed into the dialog's edit boxes with these numbers.
FieldTexts TypedTexts(const OrientedDialog& dialog, std::span<const ControlId> editBoxes);

template <std::size_t N>
std::vector<ControlId> ControlIds(const std::array<SettingControl, N>& controls) {
  std::vector<ControlId> ids;
  for (const SettingControl& control : controls)
    ids.push_back(control.controlId);
  return ids;
}

// Shows what a screen model's reply has to say, the one way the window tells the user: its
// message goes to the notifier (a box with an OK button, titled with the reply's caption or the
// program's name); the question of askReplace is asked in a box with "Replace" and "Cancel".
// Answers whether to go on: the command was not refused, or the question was answered with
// "Replace".
bool ShowReply(QWidget* parent, const Reply& reply);

// Shows the reply of a command that closes a dialog and, when it was refused, gives the focus to
// the field at fault; answers whether the dialog may close.
bool MayClose(OrientedDialog& dialog, const Reply& reply);

}  // namespace orelin
