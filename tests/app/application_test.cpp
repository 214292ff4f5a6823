#include "app/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "app/main_dialog.h"
#include "app/qt_notifier.h"
#include "app/resource_ids.h"
#include "app/splash_dialog.h"
#include "app/window_language.h"
#include "platform/documents_folder.h"
#include "settings/settings_records.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// Runs `look` on every modal window the code under test opens, until it answers false. A
// window closed and destroyed is forgotten, even when the next one takes its address.
void WatchModalWindows(std::function<bool(QWidget*)> look) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, look, seen = QPointer<QWidget>()]() mutable {
                     QWidget* modal = QApplication::activeModalWidget();
                     if (!modal || modal == seen) return;
                     seen = modal;
                     if (!look(modal)) timer->deleteLater();
                   });
  timer->start(10);
}

TEST(ApplicationTest, MainTemplateFollowsTheFullScreenOption) {
  AppOptions options;
  options.fullScreen = true;
  EXPECT_EQ(MainPortraitTemplate(options), res::kMainFullScreen);
  options.fullScreen = false;
  EXPECT_EQ(MainPortraitTemplate(options), res::kMainPortrait);
}

TEST(ApplicationTest, StartsWithTheSplashWhenTheOptionsAskForIt) {
  for (bool splashScreen : {true, false}) {
    AppServices services;
    std::vector<std::filesystem::path> loadedFrom;
    services.loadPersonalDates = [&](const std::filesystem::path& folder) {
      loadedFrom.push_back(folder);
    };
    services.readOptions = [splashScreen] {
      AppOptions options;
      options.splashScreen = splashScreen;
      options.fullScreen = false;
      return options;
    };
    std::vector<std::string> opened;
    int mainTemplate = 0;
    WatchModalWindows([&](QWidget* modal) {
      if (qobject_cast<SplashDialog*>(modal)) {
        // The splash closes itself. Closing it from here could come while it is still being
        // shown (a splash window lets events through then), before its loop runs, and the
        // loop would then wait for ever.
        opened.push_back("splash");
        return true;
      }
      if (auto* main = qobject_cast<MainDialog*>(modal)) {
        opened.push_back("main");
        mainTemplate = main->AppliedTemplate();
        main->accept();
      }
      return false;
    });
    EXPECT_EQ(RunApplication(services, DocumentsFolder()), 0);
    const std::vector<std::string> expected = splashScreen
                                                  ? std::vector<std::string>{"splash", "main"}
                                                  : std::vector<std::string>{"main"};
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(mainTemplate, res::kMainPortrait);
    EXPECT_EQ(loadedFrom, std::vector{DocumentsFolder()});
  }
}

// A window closed for a new language is built again in it, on the day and view it showed, at
// its place.
TEST(ApplicationTest, ANewLanguageBuildsTheWindowAgainWhereItWas) {
  TempFolder folder;
  AppServices services;
  services.registry = std::make_shared<RegistryStore>(folder / "registry.sqlite3");
  ASSERT_TRUE(SaveLanguageSetting(*services.registry, "en"));
  ApplyWindowLanguage(Language::english);
  struct Seen {
    Language language;
    Qt::LayoutDirection direction;
    std::string day;
    DayView view;
    QRect geometry;
  };
  std::vector<Seen> seen;
  WatchModalWindows([&](QWidget* modal) {
    auto* main = qobject_cast<MainDialog*>(modal);
    if (!main) return true;
    seen.push_back({AppliedWindowLanguage(), main->layoutDirection(),
                    main->ShownDate().ShortDateText(), main->SelectedView(), main->geometry()});
    if (seen.size() == 1) {
      main->RunCommand(res::kNextDayButton);
      main->RunCommand(res::kTimesViewButton);
      main->setGeometry(QRect(main->pos() + QPoint(10, 10), QSize(640, 480)));
      seen.back() = {AppliedWindowLanguage(), main->layoutDirection(),
                     main->ShownDate().ShortDateText(), main->SelectedView(), main->geometry()};
      EXPECT_TRUE(SaveLanguageSetting(*services.registry, "he"));
      main->done(MainDialog::kLanguageChanged);
      return true;
    }
    main->accept();
    return false;
  });
  EXPECT_EQ(RunApplication(services, folder.Path()), 0);
  ApplyWindowLanguage(Language::english);
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0].language, Language::english);
  EXPECT_EQ(seen[1].language, Language::hebrew);
  EXPECT_EQ(seen[1].direction, Qt::RightToLeft);
  EXPECT_EQ(seen[1].day, seen[0].day);
  EXPECT_EQ(seen[1].view, DayView::times);
  EXPECT_EQ(seen[1].geometry, seen[0].geometry);
}

TEST(QtNotifierTest, ShowsAMessageBoxWithTheCaptionOrTheProgramsName) {
  struct Case {
    std::string caption;
    QString title;
  };
  const Case cases[] = {{"Orelin Error", "Orelin Error"}, {"", "Orelin"}};
  for (const Case& c : cases) {
    QString title;
    QString text;
    WatchModalWindows([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
      }
      return false;
    });
    QtNotifier().Notify("Couldn't save city!", c.caption);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(text, "Couldn't save city!");
  }
}

}  // namespace
}  // namespace orelin
