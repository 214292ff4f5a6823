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
#include "platform/documents_folder.h"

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
