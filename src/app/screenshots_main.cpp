// Draws the windows of the program into PNG files, in portrait and in landscape, for the README
// and for a look at the layout without a display:
//   orelin-screenshots [--language CODE] FOLDER [YYYY-MM-DD]
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/about_dialog.h"
#include "app/application.h"
#include "app/calendar_day_views.h"
#include "app/calendar_server_dialog.h"
#include "app/city_dialogs.h"
#include "app/date_picker_dialog.h"
#include "app/date_wizard_dialog.h"
#include "app/dates_csv_dialog.h"
#include "app/dialog_controls.h"
#include "app/export_dialog.h"
#include "app/main_dialog.h"
#include "app/month_dialog.h"
#include "app/omer_dialog.h"
#include "app/progress_dialog.h"
#include "app/report_dialog.h"
#include "app/resource_ids.h"
#include "app/settings_dialogs.h"
#include "app/splash_dialog.h"
#include "app/tray_icon.h"
#include "app/window_language.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "controls/image_resources.h"
#include "learning/learning.h"
#include "places/cities.h"
#include "platform/clock.h"
#include "views/dates_csv.h"

namespace {

// Must be a number in the city table, because the city looked up with it is used without a test
// for absence.
constexpr std::uint32_t kJerusalem = 191;

// A window shape: the name becomes part of the picture's file name, and the size is the window's,
// in pixels.
struct Orientation {
  const char* name;
  QSize size;
};

constexpr Orientation kOrientations[] = {{"portrait", {480, 640}}, {"landscape", {640, 480}}};
// A desktop's wide window, where the views stand side by side.
constexpr Orientation kMainShapes[] = {
    {"portrait", {480, 640}}, {"landscape", {640, 480}}, {"wide", {1280, 800}}};

struct View {
  const char* name;
  orelin::ControlId button;
};

constexpr View kViews[] = {{"main", orelin::res::kMainViewButton},
                           {"events", orelin::res::kEventsViewButton},
                           {"times", orelin::res::kTimesViewButton},
                           {"notes", orelin::res::kNotesViewButton}};

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  // As the user sees it: lists lay their rows out, and show or hide their scroll bars, once the
  // events waiting now have run.
  QCoreApplication::processEvents();
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (!window.grab().save(path)) {
    std::cerr << "orelin-screenshots: cannot write " << path.toStdString() << '\n';
    return false;
  }
  std::cout << path.toStdString() << '\n';
  return true;
}

// A window with a popup or a box of its own over it, as the screen shows the two: the picture
// holds both, each at its place.
bool SaveWithPopup(QWidget& window, QWidget& popup, const QDir& folder, const QString& name) {
  const QRect windowRect(window.mapToGlobal(QPoint(0, 0)), window.size());
  const QRect popupRect(popup.mapToGlobal(QPoint(0, 0)), popup.size());
  const QRect both = windowRect.united(popupRect);
  const qreal ratio = window.devicePixelRatioF();
  QImage image(both.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.drawPixmap(windowRect.topLeft() - both.topLeft(), window.grab());
    painter.drawPixmap(popupRect.topLeft() - both.topLeft(), popup.grab());
  }
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (!image.save(path)) {
    std::cerr << "orelin-screenshots: cannot write " << path.toStdString() << '\n';
    return false;
  }
  std::cout << path.toStdString() << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orelin"));
  QStringList args = QApplication::arguments();
  orelin::Language language = orelin::Language::english;
  if (const qsizetype option = args.indexOf(QStringLiteral("--language")); option > 0) {
    const std::optional<orelin::Language> chosen =
        option + 1 < args.size() ? orelin::LanguageOfCode(args[option + 1].toStdString())
                                 : std::nullopt;
    if (!chosen) {
      std::cerr << "orelin-screenshots: --language takes one of " << orelin::LanguageCodeList()
                << '\n';
      return 2;
    }
    language = *chosen;
    args.remove(option, 2);
  }
  if (args.size() < 2 || args.size() > 3) {
    std::cerr << "usage: orelin-screenshots [--language CODE] FOLDER [YYYY-MM-DD]\n";
    return 2;
  }
  orelin::ApplyWindowLanguage(language);
  const bool hebrew = language == orelin::Language::hebrew;
  const QDir folder(args[1]);
  if (!QDir().mkpath(folder.path())) {
    std::cerr << "orelin-screenshots: cannot make " << args[1].toStdString() << '\n';
    return 1;
  }

  // The pictures show the chosen day as today, at nine in the morning.
  std::optional<orelin::ManualClock> clock;
  if (args.size() == 3) {
    const QDate day = QDate::fromString(args[2], Qt::ISODate);
    if (!day.isValid()) {
      std::cerr << "orelin-screenshots: " << args[2].toStdString() << " is no YYYY-MM-DD date\n";
      return 2;
    }
    using namespace std::chrono;
    const local_days date{year{day.year()} / day.month() / day.day()};
    clock.emplace(orelin::LocalTimePoint(date + hours{9}));
    orelin::SetClockSource(std::ref(*clock));
  }

  // A settings database and documents folder of its own: Jerusalem, and two personal dates.
  const std::filesystem::path sample =
      std::filesystem::temp_directory_path() / ("orelin-screenshots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(sample);
  const std::filesystem::path registryFile = sample / "registry.sqlite3";
  {
    orelin::RegistryStore registry(registryFile);
    // Chosen as a user chooses it, so the calendar is Israel's.
    orelin::ChooseCurrentCity(registry, kJerusalem, *orelin::GetCity(registry, kJerusalem));
    orelin::SaveLanguageSetting(registry, orelin::LanguageCode(language));
    // Three schedules of the day's learning, so that the views and the month show them.
    registry.WriteInt("Options", "Learning",
                      static_cast<std::int32_t>(
                          orelin::LearningScheduleBit(orelin::LearningSchedule::dafYomi) |
                          orelin::LearningScheduleBit(orelin::LearningSchedule::mishnaYomit) |
                          orelin::LearningScheduleBit(orelin::LearningSchedule::tehillim)));
    orelin::PersonalDateStore dates(sample);
    const orelin::CivilDateTime today = orelin::CivilDateTime::Now().Date();
    dates.SaveDate(today - orelin::TimeSpan(365.0 * 30), hebrew ? "סבתא רבקה" : "Grandmother Rivka",
                   hebrew ? "יארצייט" : "Yahrzeit");
    dates.SaveDate(today + orelin::TimeSpan(3.0), hebrew ? "נועם" : "Noam",
                   hebrew ? "יום הולדת" : "Birthday");
  }
  const orelin::AppServices services = orelin::CalendarServices(registryFile, sample);
  services.loadPersonalDates(sample);
  const orelin::AppOptions options = services.readOptions();
  orelin::MainDialog dialog(services, orelin::MainPortraitTemplate(options));
  dialog.show();
  bool saved = true;
  for (const Orientation& orientation : kMainShapes) {
    dialog.resize(orientation.size);
    for (const View& view : kViews) {
      dialog.RunCommand(view.button);
      saved &= Save(dialog, folder, QStringLiteral("main-%1-%2").arg(orientation.name, view.name));
    }
  }
  for (const Orientation& orientation : kOrientations) {
    orelin::AboutDialog about;
    about.show();
    about.resize(orientation.size);
    saved &= Save(about, folder, QStringLiteral("about-%1").arg(orientation.name));
  }
  for (const Orientation& orientation : kOrientations) {
    orelin::ExportDialogModel model(orelin::CivilDateTime::Now());
    orelin::ExportDialog exportDialog(model);
    exportDialog.show();
    exportDialog.resize(orientation.size);
    saved &= Save(exportDialog, folder, QStringLiteral("export-%1").arg(orientation.name));
  }
  orelin::SplashDialog splash;
  splash.show();
  saved &= Save(splash, folder, QStringLiteral("splash"));
  {
    // The panel's icon of the shown day, at the size of a large panel.
    const orelin::TrayFace face =
        orelin::TrayModelOf(*services.registry, nullptr).FaceOn(dialog.ShownDate());
    const qreal ratio = splash.devicePixelRatioF();
    const QString path = folder.filePath(QStringLiteral("tray-icon.png"));
    if (orelin::DrawDayIcon(QString::fromStdString(face.iconText), ratio)
            .pixmap(QSize(64, 64), ratio)
            .save(path)) {
      std::cout << path.toStdString() << '\n';
    } else {
      saved = false;
    }
  }

  // The screens the window opens, each in both shapes, on the shown date.
  const orelin::HebrewCalendar calendar(orelin::CalendarSchedule::israel);
  // The shown day is always one the calendar covers; without it the report and the Omer are
  // missing.
  const std::optional<orelin::HebrewDate> shown = calendar.CivilToHebrew(dialog.ShownDate());
  if (!shown) saved = false;
  const auto both = [&](QWidget& screen, const QString& name, QSize portrait) {
    screen.show();
    screen.resize(portrait);
    saved &= Save(screen, folder, name + QStringLiteral("-portrait"));
    screen.resize(portrait.transposed());
    saved &= Save(screen, folder, name + QStringLiteral("-landscape"));
  };
  {
    orelin::DatePickerDialog picker(dialog.ShownDate(), calendar, &dialog);
    both(picker, QStringLiteral("date-picker"), {480, 640});
  }
  if (shown) {
    orelin::ReportDialog report(*shown, calendar, options.fontSize, &dialog);
    both(report, QStringLiteral("report"), {480, 640});
  }
  {
    orelin::MonthSource source = orelin::MonthSourceOf(*services.registry);
    source.personalDates = services.personalDates.get();
    source.today = orelin::CivilDateTime::Now();
    orelin::MonthDialog month(dialog.ShownDate(), source, &dialog, nullptr, options.fontSize);
    // At the size it opens at on this screen, then in both shapes of a small window.
    month.show();
    saved &= Save(month, folder, QStringLiteral("month-opening"));
    both(month, QStringLiteral("month"), {480, 640});
  }
  if (shown) {
    orelin::OmerDialog omer(*services.registry, *shown, calendar, options.fontSize, &dialog);
    both(omer, QStringLiteral("omer"), {480, 640});
    omer.reject();
  }
  {
    orelin::ProgressDialog progress(&dialog);
    progress.Begin(10);
    for (int i = 0; i < 6; ++i)
      progress.Step();
    both(progress, QStringLiteral("progress"), {240, 300});
    progress.End();
  }
  {
    // The export's window while its worker is at the sixth of ten steps.
    orelin::ExportDialogModel model(orelin::CivilDateTime::Now());
    model.options.language = orelin::AppliedWindowLanguage();
    orelin::ExportProgressDialog progress(model, &dialog);
    QTimer::singleShot(100, [&] {
      both(progress, QStringLiteral("export-progress"), {240, 300});
      progress.RequestStop();
    });
    progress.Run([](orelin::ProgressSink& sink) {
      sink.Begin(10);
      for (int i = 0; i < 6; ++i)
        sink.Step();
      while (!sink.StopRequested())
        QThread::msleep(10);
      return orelin::ExportReply{};
    });
  }
  {
    // A calendar server as the user would name it, on a desktop with a secret store; no
    // password, and neither a server nor the session's store is asked.
    struct ShownSecretStore final : orelin::SecretStore {
      bool Available() override { return true; }
      std::optional<orelin::KeptPassword> Find(std::string_view, std::string_view) override {
        return std::nullopt;
      }
      orelin::Outcome<> Store(std::string_view, std::string_view, std::string_view,
                              orelin::Language) override {
        return orelin::Outcome<>::Failed("");
      }
    } secrets;
    orelin::CalendarServerDialogModel server(*services.registry, sample / "netrc", &secrets);
    server.url = "https://dav.example.org/alice/calendars/personal/";
    server.user = "alice";
    orelin::CalendarServerDialog serverDialog(server, *services.registry, &dialog);
    both(serverDialog, QStringLiteral("calendar-server"), {480, 640});
    serverDialog.reject();
  }
  {
    orelin::OptionsDialog optionsDialog(*services.registry, &dialog);
    both(optionsDialog, QStringLiteral("options"), {480, 640});
    orelin::ItemKindsDialog kinds(orelin::OptionsModel(*services.registry).Kinds(), &dialog);
    both(kinds, QStringLiteral("kinds"), {480, 640});
    kinds.reject();
    optionsDialog.reject();
  }
  {
    orelin::MinhagSettingsDialog minhag(*services.registry, &dialog);
    both(minhag, QStringLiteral("minhagim"), {480, 640});
    orelin::AdvancedSettingsDialog advanced(
        orelin::MinhagSettingsModel(*services.registry, ".", true).Advanced(), &dialog);
    both(advanced, QStringLiteral("advanced-settings"), {480, 640});
    advanced.reject();
    minhag.reject();
  }
  {
    orelin::MinhagSettings minhag;
    minhag.Load(*services.registry);
    orelin::SetCityDialog setCity(*services.registry, dialog.ShownDate(), minhag, options.fontSize,
                                  &dialog);
    both(setCity, QStringLiteral("set-city"), {480, 640});
    orelin::EnterLocationDialog enter(
        orelin::EnterLocationModel(*services.registry, *setCity.Model().SelectedCity(),
                                   dialog.ShownDate(), orelin::LocaleDecimalSeparator(),
                                   orelin::AppliedWindowLanguage()),
        &dialog);
    both(enter, QStringLiteral("enter-location"), {480, 640});
    enter.reject();
    // A city on a zone of the time-zone database that no zone of the table stands for.
    orelin::CityRecord lordHowe = *setCity.Model().SelectedCity();
    lordHowe.name = "Lord Howe Island";
    lordHowe.zoneName = "Australia/Lord_Howe";
    orelin::EnterLocationDialog enterZoneName(
        orelin::EnterLocationModel(*services.registry, lordHowe, dialog.ShownDate(),
                                   orelin::LocaleDecimalSeparator(),
                                   orelin::AppliedWindowLanguage()),
        &dialog);
    both(enterZoneName, QStringLiteral("enter-location-zone-name"), {480, 640});
    enterZoneName.reject();
    setCity.reject();
  }
  {
    // The wizard's pages with the first of the sample dates.
    const std::vector<orelin::DateFileEntry> files = orelin::ListDateFiles(*services.personalDates);
    const orelin::DateWizard wizard = orelin::DateWizard::ForDelete(
        *services.personalDates, files.front(), orelin::AppliedWindowLanguage());
    const struct {
      orelin::WizardPage page;
      const char* name;
    } pages[] = {{orelin::WizardPage::welcome, "wizard-welcome"},
                 {orelin::WizardPage::name, "wizard-name"},
                 {orelin::WizardPage::notes, "wizard-notes"},
                 {orelin::WizardPage::confirm, "wizard-confirm"},
                 {orelin::WizardPage::remove, "wizard-delete"}};
    for (const auto& [page, name] : pages) {
      orelin::WizardPageDialog screen(page, &dialog);
      screen.SetText(QString::fromStdString(
          page == orelin::WizardPage::notes ? wizard.Values().notes : wizard.Values().name));
      screen.SetKind(orelin::DateKind::yahrzeit);
      const auto shortDate = [](orelin::CivilDateTime day) {
        return orelin::LocaleShortDate(day).toStdString();
      };
      screen.SetSummary(QString::fromStdString(wizard.Summary(shortDate)));
      if (page == orelin::WizardPage::confirm) {
        screen.SetComingYears(QString::fromStdString(
            orelin::ComingYearsText({}, wizard.ComingYears(orelin::CivilDateTime::Now(), shortDate),
                                    orelin::AppliedWindowLanguage())));
      }
      both(screen, QString::fromLatin1(name), {480, 640});
      screen.reject();
    }
    // The date page of the wizard, which also asks whether the event came after sunset.
    orelin::DatePickerDialog datePage(wizard.Values().date, calendar, &dialog);
    datePage.OfferAfterSunset(true);
    both(datePage, QStringLiteral("wizard-date"), {480, 640});
    datePage.reject();
    orelin::DateChooserDialog chooser(*services.personalDates, &dialog);
    both(chooser, QStringLiteral("choose-date"), {480, 640});
    chooser.reject();
  }
  {
    // The Calendar menu, where the personal dates are imported and exported, open under the
    // menu bar; and the question of an import of a spreadsheet's file: a date to add, one whose
    // name is there already, and a row that cannot be taken.
    const std::filesystem::path csv = sample / "family.csv";
    std::ofstream(csv) << "name,date,kind,notes\r\n"
                       << (hebrew ? "דנה" : "Dana") << ",1990-12-03,birthday,\r\n"
                       << (hebrew ? "נועם" : "Noam") << ",2001-05-20,birthday,\r\n"
                       << (hebrew ? "אבי" : "Avi") << ",2024-02-30,other,\r\n";
    orelin::ReplyWith<std::optional<orelin::DatesImport>> opened =
        orelin::DatesImport::Open(*services.personalDates, csv, orelin::AppliedWindowLanguage());
    for (const Orientation& orientation : kOrientations) {
      dialog.resize(orientation.size);
      dialog.RunCommand(orelin::res::kMainViewButton);
      if (auto* bar = dialog.findChild<QMenuBar*>(); bar && bar->actions().size() > 1) {
        QAction* calendarMenu = bar->actions()[1];
        bar->setActiveAction(calendarMenu);
        if (QMenu* menu = calendarMenu->menu()) {
          QApplication::processEvents();
          saved &= SaveWithPopup(dialog, *menu, folder,
                                 QStringLiteral("dates-menu-%1").arg(orientation.name));
          menu->close();
        }
      }
      if (opened.payload) {
        orelin::ImportQuestion question(*opened.payload, &dialog);
        question.Box().show();
        QApplication::processEvents();
        saved &= SaveWithPopup(dialog, question.Box(), folder,
                               QStringLiteral("dates-import-%1").arg(orientation.name));
        question.Box().reject();
      } else {
        std::cerr << "orelin-screenshots: " << opened.message << '\n';
        saved = false;
      }
    }
  }
  orelin::SetClockSource({});
  std::error_code ignored;
  std::filesystem::remove_all(sample, ignored);
  return saved ? 0 : 1;
}
