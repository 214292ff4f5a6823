#pragma once

#include <QFileSystemWatcher>
#include <QTimer>

#include "app/app_options.h"
#include "app/application.h"
#include "app/button_animation.h"
#include "app/day_view_source.h"
#include "app/oriented_dialog.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "views/main_screen.h"

class QDateEdit;
class QListWidget;
class QListWidgetItem;

namespace orelin {

class BitmapButton;
class ExportProgressDialog;
class TexturedButton;

// The main window: one shown date with its Hebrew date on a large button, four day views of
// which one is shown, the buttons that move between days and holidays, and the menu bar at
// the top. Closing it ends the program.
class MainDialog : public OrientedDialog {
  Q_OBJECT

 public:
  // The result of a dialog that closed for the window to be built again in another language.
  static constexpr int kLanguageChanged = 2;
  // The window at its default size: the portrait template (240x320 layout units) at the default
  // scale. A landscape window twice as wide shows the views side by side.
  static constexpr QSize kTemplateSize{240 * static_cast<int>(kDefaultScale),
                                       320 * static_cast<int>(kDefaultScale)};

  MainDialog(const AppServices& services, TemplateId portraitTemplate, QWidget* parent = nullptr);
  ~MainDialog() override;

  // Shows a day in one of the views: where a window built anew takes over from the old one.
  void ShowDay(CivilDateTime date, DayView view);

  CivilDateTime ShownDate() const { return screen_.ShownDate(); }
  DayView SelectedView() const { return screen_.SelectedView(); }
  const AppOptions& Options() const { return options_; }

  // Whether a command of the buttons, lists or menu does something yet; the commands whose
  // dialogs are still to come do not, nor those that need a store the window was not given,
  // and their menu items stay disabled.
  bool IsCommandAvailable(int command) const;
  // Runs the command of a button or list, or of a menu item; false when it has none.
  bool RunCommand(ControlId control);
  bool RunCommand(int menuItem);
  // The day keys: Left and Right a day (the other way round in a right-to-left layout), Page Up
  // and Page Down a Hebrew month, Home today. False for any other key, or with a modifier.
  bool RunKey(QKeyCombination keys);
  void SelectDayView(DayView view);
  // Brings the window back from anywhere (minimised, behind others) to the front.
  void ShowAndRaise();

  // One tick of the half-second animation timer.
  void AnimationTick();
  // After the Options dialog closed with OK: applies the options and, when the full-screen
  // choice changed, lays the dialog out with the other portrait template at once.
  void ApplyChangedOptions(bool fullScreenBefore);
  // Composes the caption and the four lists of the shown date anew; while an export runs on its
  // worker, once it has ended, since the calendar is the worker's until then. While the settings
  // database is busy, the lists say so instead of showing the defaults, and it tries again.
  void RefreshViews();
  // The window of the export that runs now, else null.
  ExportProgressDialog* RunningExport() const { return runningExport_; }
  // Closing asks a running export to stop at its next day; the export waits for its worker.
  void done(int result) override;

  // "Coming years" of the personal date of a file, as a click on its notes rows shows it: the
  // text, empty when no such date is loaded.
  std::string ComingYearsOf(const std::string& dateFile) const;

  QListWidget* List(DayView view) const;
  QDateEdit* DatePicker() const;
  TexturedButton* HebrewDateButton() const;
  TexturedButton* ViewButton(DayView view) const;
  BitmapButton* PictureButton(ControlId id) const;
  QMenuBar* MenuBar() const { return TopMenuBar(); }
  const QTimer& AnimationTimer() const { return animationTimer_; }

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void OnLayoutApplied() override;
  QWidget* FirstFocus() const override;
  // A landscape window larger than its template: the bands and the buttons keep their size at
  // the default scale, and the lists take the room.
  void FitWideLayout();
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitDialog();
  // The stores the window was given, as the screen's commands ask for them.
  MainStores Stores() const;
  void BuildMenuBar();
  void ApplyOptions();
  void ApplyListFonts();
  void SelectView(ControlId viewButton);
  // Shows the selected view, or the views side by side in a wide window, in the lists' place.
  void ArrangeViews();
  void OpenDatePicker();
  void OpenReport();
  // Go To > Month: a civil month's page; a click on a day shows that day.
  void OpenMonthView();
  void OpenOmerCalendar();
  // The screen's command, from the control that gave it (the view buttons say which view).
  void Run(MainCommand command, ControlId control);
  void OpenSetCity();
  void OpenMinhagSettings();
  void OpenOptions();
  // Add, Edit or Delete Event: the wizard, after the chooser for the last two.
  void RunDateCommand(MainCommand command);
  void WatchSettings();
  // After the settings database changed: the options and every view read anew.
  void SettingsChanged();
  // Closes with kLanguageChanged when the stored language is no longer the one the window was
  // built in and no other dialog is open over it, so that the window is built again in it.
  void CloseForNewLanguage();
  // The calendar of the settings ("bIsDiaspora") for the screens opened from the window.
  HebrewCalendar SettingsCalendar() const;
  void WatchDocumentsFolder();
  void PersonalDatesChanged();
  void TakePickerDate();
  void WriteBackAndRefresh();
  void OnListClicked(DayView view, QListWidgetItem* item);
  // "Export to Calendar": the export dialog, then the export or removal it asked for.
  void ExportToCalendar();

  AppServices services_;
  // The language of the settings when the window was built.
  Language builtLanguage_;
  AppOptions options_;
  MainScreen screen_;
  // Where the template puts the lists, in window pixels.
  QRect listArea_;
  ButtonAnimation animation_;
  QTimer animationTimer_;
  QFileSystemWatcher documentsWatcher_;
  ExportProgressDialog* runningExport_ = nullptr;
  // What came while an export ran and waits for its end.
  bool refreshWaits_ = false;
  // The lines of the Hebrew date's band when the layout was last fitted to them.
  int bandLines_ = 0;
  bool datesChangeWaits_ = false;
  QFileSystemWatcher settingsWatcher_;
  QTimer settingsSettle_;
  // While another program holds the settings database, the views say so and are composed
  // again now and then.
  QTimer settingsRetry_;
};

}  // namespace orelin
