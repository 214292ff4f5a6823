/*
 * Runs the whole program in-process and checks its windows from inside its own event loop.
 * RunApplication and a message box's Notify return only when their window has closed, so each test
 * first starts a polling timer through one of the Watch helpers; its callback inspects the window
 * and then closes it, which lets the blocked call return. What the callbacks saw is kept in local
 * variables and mostly compared afterwards. Tests about saved state give the program a registry in
 * a temporary folder, so nothing carries over between tests.
 */
#include "app/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <vector>

#include "app/main_dialog.h"
#include "app/qt_notifier.h"
#include "app/resource_ids.h"
#include "app/splash_dialog.h"
#include "app/window_language.h"
#include "platform/documents_folder.h"
#include "settings/settings_records.h"
#include "settings/window_placement_record.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// Runs `look` on every modal window the code under test opens, until it answers false. A
// window closed and destroyed is forgotten, even when the next one takes its address.
void WatchModalWindows(std::function<bool(QWidget*)> look) {
  // The timer has no parent and outlives this function; it deletes itself once look answers false.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, look, seen = QPointer<QWidget>()]() mutable {
                     QWidget* modal = QApplication::activeModalWidget();
                     if (!modal || modal == seen) return;
                     // Set before look runs: if look spins an event loop of its own, the next tick
                     // finds the same window and returns. The QPointer becomes null when the
                     // window is destroyed.
                     seen = modal;
                     if (!look(modal)) timer->deleteLater();
                   });
  timer->start(10);
}

// Runs `look` on every main window that shows, a normal window that no modal loop reports,
// until it answers false. A window closed and destroyed is forgotten, even when the next one
// takes its address.
void WatchMainWindows(std::function<bool(MainDialog&)> look) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, look, seen = QPointer<MainDialog>()]() mutable {
                     for (QWidget* window : QApplication::topLevelWidgets()) {
                       auto* main = qobject_cast<MainDialog*>(window);
                       if (!main || !main->isVisible() || main == seen) continue;
                       seen = main;
                       if (!look(*main)) {
                         // deleteLater acts only when control is back in the event loop, so the
                         // timer is stopped first to prevent another tick until then.
                         timer->stop();
                         timer->deleteLater();
                       }
                       // One window per tick: look may have closed or destroyed windows, so the
                       // rest of the list is no longer used.
                       return;
                     }
                   });
  timer->start(10);
}

// Runs `look` on the main window once it shows.
void WhenMainWindowShows(std::function<void(MainDialog&)> look) {
  // Answering false after the first window ends the watch, so look runs once.
  WatchMainWindows([look](MainDialog& main) {
    look(main);
    return false;
  });
}

TEST(ApplicationTest, MainTemplateFollowsTheFullScreenOption) {
  AppOptions options;
  options.fullScreen = true;
  EXPECT_EQ(MainPortraitTemplate(options), res::kMainFullScreen);
  options.fullScreen = false;
  EXPECT_EQ(MainPortraitTemplate(options), res::kMainPortrait);
}

// Runs the program once with the splash and once without. The callback records the main window
// first and then any visible splash, so the expected order is "main", "splash". The personal dates
// must be loaded exactly once per run, from the folder passed in.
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
      // Fixed to false because the template expected below is the portrait one, not the
      // full-screen one.
      options.fullScreen = false;
      return options;
    };
    // The window shows at once; the splash, when asked for, stands over it for its time.
    std::vector<std::string> opened;
    TemplateId mainTemplate{};
    WhenMainWindowShows([&](MainDialog& main) {
      opened.push_back("main");
      mainTemplate = main.AppliedTemplate();
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* splash = qobject_cast<SplashDialog*>(window);
        if (!splash || !splash->isVisible()) continue;
        opened.push_back("splash");
        EXPECT_EQ(splash->parentWidget(), &main);
        EXPECT_FALSE(splash->isModal());
      }
      // Closing the main window ends RunApplication, which then returns 0.
      main.accept();
    });
    EXPECT_EQ(RunApplication(services, DocumentsFolder()), 0);
    const std::vector<std::string> expected = splashScreen
                                                  ? std::vector<std::string>{"main", "splash"}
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
  // The language is both saved and applied, so the first window is English whatever ran before.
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
  WatchMainWindows([&](MainDialog& window) {
    MainDialog* main = &window;
    seen.push_back({AppliedWindowLanguage(), main->layoutDirection(),
                    main->ShownDate().ShortDateText(), main->SelectedView(), main->geometry()});
    // The first window is moved, resized and put on another day and view, so that a second window
    // opened with default values would not match. Its entry is then written again, since the one
    // above was taken before these changes.
    if (seen.size() == 1) {
      main->RunCommand(res::kNextDayButton);
      main->RunCommand(res::kTimesViewButton);
      main->setGeometry(QRect(main->pos() + QPoint(10, 10), QSize(640, 480)));
      seen.back() = {AppliedWindowLanguage(), main->layoutDirection(),
                     main->ShownDate().ShortDateText(), main->SelectedView(), main->geometry()};
      // The new language must be saved before the window closes with kLanguageChanged, as the next
      // window is built in the saved language.
      EXPECT_TRUE(SaveLanguageSetting(*services.registry, "he"));
      main->done(MainDialog::kLanguageChanged);
      // True keeps the watch going for the second window, which closes normally and ends the run.
      return true;
    }
    main->accept();
    return false;
  });
  EXPECT_EQ(RunApplication(services, folder.Path()), 0);
  // The applied language is shared by the whole process, so it is put back for the tests that
  // follow, ahead of the assertion that could leave this one early.
  ApplyWindowLanguage(Language::english);
  // Stops here unless there were exactly two windows, since the lines below index both entries.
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
  // An empty caption falls back to the program's name.
  const Case cases[] = {{"Orelin Error", "Orelin Error"}, {"", "Orelin"}};
  for (const Case& c : cases) {
    QString title;
    QString text;
    // Must be started before Notify, which blocks until the box is closed by this callback.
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

TEST(ApplicationTest, TheMainWindowIsANormalWindowAndItsDialogsAreItsOwn) {
  AppServices services;
  // Shows that the callback ran; without it a run in which no window was seen would pass with
  // nothing checked.
  bool checked = false;
  WhenMainWindowShows([&](MainDialog& main) {
    checked = true;
    EXPECT_EQ(main.windowType(), Qt::Window);
    EXPECT_FALSE(main.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(main.windowHandle(), nullptr);
    EXPECT_EQ(main.windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    // A dialog it opens stands over it, not on its own.
    QTimer::singleShot(0, [&main] {
      // The timer was set before the command below, which blocks while the about box is open, so
      // this runs inside that box's own event loop and finds it as the active modal window. It has
      // to close both windows, or the run would not end.
      QWidget* about = QApplication::activeModalWidget();
      ASSERT_NE(about, nullptr);
      EXPECT_EQ(about->windowType(), Qt::Dialog);
      EXPECT_EQ(about->windowHandle()->transientParent(), main.windowHandle());
      about->close();
      main.accept();
    });
    main.RunCommand(res::kCmdAbout);
  });
  EXPECT_EQ(RunApplication(services, DocumentsFolder()), 0);
  EXPECT_TRUE(checked);
}

// Each RunOnce is a full start and close of the program. All runs of one test share the registry,
// so a later run opens with what an earlier one saved.
class PlacementTest : public ::testing::Test {
 protected:
  // Runs the program once; `use` sees the window, which then closes.
  void RunOnce(const std::function<void(MainDialog&)>& use) {
    bool shown = false;
    WhenMainWindowShows([&](MainDialog& main) {
      shown = true;
      use(main);
      main.accept();
    });
    EXPECT_EQ(RunApplication(services, temp.Path()), 0);
    EXPECT_TRUE(shown);
  }

  // Declared before services, whose initializer already uses its path.
  TempFolder temp;
  AppServices services = [this] {
    AppServices made;
    made.registry = std::make_shared<RegistryStore>(temp.Path() / "registry.sqlite3");
    return made;
  }();
};

TEST_F(PlacementTest, TheWindowComesBackWhereItWasWithItsView) {
  RunOnce([](MainDialog& main) {
    main.resize(400, 500);
    main.move(30, 40);
    main.SelectDayView(DayView::times);
  });
  RunOnce([](MainDialog& main) {
    // Size, place and view all come from the first run. The list of the saved view must be the one
    // showing, not just the one marked as selected.
    EXPECT_EQ(main.size(), QSize(400, 500));
    EXPECT_EQ(main.pos(), QPoint(30, 40));
    EXPECT_EQ(main.SelectedView(), DayView::times);
    EXPECT_FALSE(main.List(DayView::times)->isHidden());
    EXPECT_TRUE(main.List(DayView::main)->isHidden());
  });
}

TEST_F(PlacementTest, AWindowLeftOnAScreenThatIsGoneOpensOnOneThatIsThere) {
  // The corner (5000, 3000) stands for a screen that is gone, so it is dropped and the window must
  // open on the primary screen. The size 400 by 500 is kept because it fits there, and the saved
  // view number 3 comes back as DayView::notes.
  ASSERT_TRUE(SaveWindowPlacement(*services.registry, {5000, 3000, 400, 500}, 3));
  RunOnce([](MainDialog& main) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(main.pos())) << main.pos().x() << "," << main.pos().y();
    EXPECT_EQ(main.size(), QSize(400, 500));
    EXPECT_EQ(main.SelectedView(), DayView::notes);
  });
}

}  // namespace
}  // namespace orelin
