#pragma once

#include "app/oriented_dialog.h"
#include "views/omer_calendar.h"

class QTreeWidget;

namespace orelin {

class ProgressDialog;

// "Omer Calendar": the 50 days from 15 Nisan to the eve of Shavuot of one Hebrew year, with the
// count of each night and day and a tick per counted night. Closing it keeps the rows ticked or
// unticked in it (a failed save is told to the user); Cancel (Escape) writes nothing.
class OmerDialog : public OrientedDialog {
  Q_OBJECT

 public:
  OmerDialog(RegistryStore& store, const HebrewDate& given, HebrewCalendar calendar, int fontTenths,
             QWidget* parent = nullptr);
  ~OmerDialog() override;

  const OmerCalendarModel& Model() const { return model_; }
  QTreeWidget* List() const;

  void done(int result) override;

 protected:
  void OnLayoutApplied() override;
  // The close box accepts, keeping the ticks as OK does.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fill();
  // The row of the day the window shows, when it is one of the 50; else the first stays.
  void SelectDay(CivilDateTime day);

  OmerCalendarModel model_;
  int fontTenths_;
  ProgressDialog* progress_;
  bool saved_ = false;
};

}  // namespace orelin
