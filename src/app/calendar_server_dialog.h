#pragma once

#include "app/oriented_dialog.h"
#include "views/calendar_server_dialog.h"

class QLineEdit;
class QListWidget;

namespace orelin {

// "Calendar Server": the calendar's address, the user name and the password, over the model.
// "Test" lists the calendars of the account, and a click on one takes its address; "OK" keeps
// the values (the password in the desktop's secret store, or the netrc file when the session has
// none, as a line of the dialog says) and closes, unless the model refuses.
class CalendarServerDialog : public OrientedDialog {
  Q_OBJECT

 public:
  CalendarServerDialog(CalendarServerDialogModel& model, RegistryStore& registry,
                       QWidget* parent = nullptr);

  QLineEdit* Field(ControlId id) const;
  QListWidget* Calendars() const;
  void Test();

 private:
  void TakeValues();

  CalendarServerDialogModel& model_;
  RegistryStore& registry_;
};

}  // namespace orelin
