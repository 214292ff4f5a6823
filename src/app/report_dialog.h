#pragma once

#include "app/oriented_dialog.h"
#include "views/print_job.h"
#include "views/year_report.h"

class QCheckBox;
class QTreeWidget;

namespace orelin {

class ProgressDialog;

// "Hebrew Calendar - Report": the days of one Hebrew year in four columns, filtered by "Hagim
// Only" and "Parashiot Only". When it closes the main window goes to 1 Tishri of the listed year.
class ReportDialog : public OrientedDialog {
  Q_OBJECT

 public:
  // Lists the year of `given`; the table is built at once, with "Please Wait..." over
  // `parent` while it fills.
  ReportDialog(const HebrewDate& given, HebrewCalendar calendar, int fontTenths,
               QWidget* parent = nullptr);
  ~ReportDialog() override;

  // Where the main window goes when the report closes.
  CivilDateTime ResultDate() const { return model_.ResultDate(); }
  const YearReportModel& Model() const { return model_; }

  // What "Print..." sends: the rows as the check boxes filter them now.
  PrintJob Job() const;

  QTreeWidget* List() const;
  QCheckBox* HagimOnlyBox() const;
  QCheckBox* ParashiotOnlyBox() const;
  ProgressDialog& Progress() const { return *progress_; }

 protected:
  void OnLayoutApplied() override;

 private:
  void Build();
  void Fill();
  void OnFilterClicked(ControlId box, bool checked);
  void FindNext();
  void Print();

  YearReportModel model_;
  int fontTenths_;
  ProgressDialog* progress_;
};

}  // namespace orelin
