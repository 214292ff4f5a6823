/*
 * Tests the day icon's drawing and the tray icon's tooltip, reminders and menu. The tray tests run
 * on a clock they set by hand and call Tick themselves, so a new day or a due reminder needs no
 * real waiting. Reminders go to a callback that records them instead of to the desktop. Changes to
 * settings and personal dates are made through the stores while the icon exists, to check that it
 * picks them up.
 */
#include "app/tray_icon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "app/calendar_day_views.h"
#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "calendar/hebrew_calendar.h"
#include "platform/clock.h"
#include "settings/settings_records.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

using namespace std::chrono;

// Counts the pixels of a picture that are mostly of one colour.
int CountPixels(const QImage& image, const std::function<bool(QColor)>& wanted) {
  // Visits each pixel of the image once; the caller's predicate decides what counts as the colour.
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (wanted(image.pixelColor(x, y))) ++count;
  return count;
}

TEST(DayIconTest, DrawsTheDayOnALeafAtTheScreensPixelRatio) {
  // One day in digits and one as a Hebrew numeral, since the two are drawn with different letters
  // and widths.
  for (const QString& day : {QStringLiteral("29"), QStringLiteral("ט״ו")}) {
    SCOPED_TRACE(day.toStdString());
    const QIcon icon = DrawDayIcon(day, 2.0);
    const QPixmap pixmap = icon.pixmap(QSize(32, 32), 2.0);
    // Drawn for the ratio, not scaled up from a small picture.
    EXPECT_EQ(pixmap.size(), QSize(64, 64));
    const QImage image = pixmap.toImage();
    // The alpha limit leaves out the half-transparent pixels that smoothing puts along edges, so
    // only solid colour is counted.
    const int red = CountPixels(image, [](QColor c) {
      return c.alpha() > 200 && c.red() > 150 && c.green() < 80 && c.blue() < 80;
    });
    const int ink = CountPixels(image, [](QColor c) {
      return c.alpha() > 200 && c.red() < 80 && c.green() < 80 && c.blue() < 80;
    });
    // 64 * 8 is 512 pixels, as many as eight full rows of the 64-pixel picture.
    EXPECT_GT(red, 64 * 8);  // the band
    EXPECT_GT(ink, 40);      // the day's letters
  }
}

// The panel icon over a settings database of its own in Palo Alto (the default city), on a
// Friday, with the reminders on.
class TrayIconTest : public ::testing::Test {
 protected:
  TrayIconTest() {
    SetClockSource(std::ref(clock));
    YearTable().Reset();
    // An EXPECT, because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor. The members, services among them, are already initialised when this body runs.
    EXPECT_TRUE(SaveReminderSettings(*services.registry, {.enabled = true, .minutes = 20}));
  }
  ~TrayIconTest() override { SetClockSource({}); }

  // Polls every 20 ms for about five seconds. QTest::qWait runs the event loop between checks, so
  // file watchers and timers can do their work, and the condition is tried once more after the
  // last wait.
  static bool Eventually(const std::function<bool()>& holds) {
    for (int waited = 0; waited < 5000; waited += 20) {
      if (holds()) return true;
      QTest::qWait(20);
    }
    return holds();
  }

  ManualClock clock{LocalTimePoint(local_days{2024y / November / 1} + 9h)};
  TempFolder folder;
  AppServices services = CalendarServices(folder / "registry.sqlite3", folder.Path());
};

TEST_F(TrayIconTest, TooltipTellsTodayAndTheFaceTurnsWithTheDay) {
  TrayIcon tray(services.registry, services.personalDates);
  const QString friday = tray.Icon().toolTip();
  EXPECT_TRUE(friday.startsWith("Yom Shishi, Tishri 30, 5785\nRosh Hodesh\n"))
      << friday.toStdString();
  EXPECT_TRUE(friday.contains("\nLight Candles at ")) << friday.toStdString();

  // One minute past midnight: the tooltip moves on to Heshvan 1 with the civil day.
  clock.Set(LocalTimePoint(local_days{2024y / November / 2} + 0h + 1min));
  tray.Tick();
  const QString shabbat = tray.Icon().toolTip();
  EXPECT_TRUE(shabbat.startsWith("Shabbat, Heshvan 1, 5785\nRosh Hodesh\n"))
      << shabbat.toStdString();
  EXPECT_TRUE(shabbat.contains("\nShabbat ends at ")) << shabbat.toStdString();
}

TEST_F(TrayIconTest, ReminderComesOnceWhenDueAndFollowsTheSettings) {
  TrayIcon tray(services.registry, services.personalDates);
  std::vector<std::pair<QString, QString>> shown;
  tray.SetReminderShower(
      [&](const QString& title, const QString& text) { shown.emplace_back(title, text); });
  ASSERT_TRUE(tray.PendingReminder().has_value());
  const CivilDateTime due = tray.PendingReminder()->due;
  EXPECT_EQ(due.Date(), CivilDateTime::FromParts(2024, 11, 1));

  tray.Tick();
  EXPECT_TRUE(shown.empty());
  // Sets the clock to the minute after the due one, so seconds dropped from the due time do not
  // matter. Hours and minutes are added as durations, so a due minute of 59 gives 60 and carries
  // into the next hour.
  clock.Set(LocalTimePoint(local_days{2024y / November / 1} + hours(due.Hour()) +
                           minutes(due.Minute() + 1)));
  tray.Tick();
  // The second tick at the same moment must not show the reminder again.
  tray.Tick();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Candle lighting");
  EXPECT_TRUE(shown[0].second.startsWith("Light Candles at ")) << shown[0].second.toStdString();

  // Turned off elsewhere (another program, or the dialog): nothing is pending any more.
  RegistryStore other(services.registry->File());
  ASSERT_TRUE(SaveReminderSettings(other, {.enabled = false, .minutes = 20}));
  // Tick is not called here: the icon has to notice the other store's write by itself while events
  // run.
  EXPECT_TRUE(Eventually([&] { return !tray.PendingReminder().has_value(); }));
}

// A personal date saved while the icon runs is reminded of on its eve, here with Friday's candles.
TEST_F(TrayIconTest, APersonalDateAddedMeanwhileIsRemindedOf) {
  TrayIcon tray(services.registry, services.personalDates);
  std::vector<QString> shown;
  tray.SetReminderShower([&](const QString&, const QString& text) { shown.push_back(text); });
  ASSERT_TRUE(tray.PendingReminder().has_value());
  const CivilDateTime due = tray.PendingReminder()->due;
  // 2 November is the day after the fixture's Friday, so its eve is this evening. The due time
  // above was taken before the date existed.
  ASSERT_TRUE(services.personalDates->SaveDate(CivilDateTime::FromParts(2024, 11, 2), "Noa", ""));
  clock.Set(LocalTimePoint(local_days{2024y / November / 1} + hours(due.Hour()) +
                           minutes(due.Minute() + 1)));
  // No event loop runs between the save and this call, so Tick itself has to take in the new date.
  tray.Tick();
  ASSERT_EQ(shown.size(), 1u);
  // With a single message shown, the leading line break proves that the date was added to the
  // candle reminder and not sent separately.
  EXPECT_TRUE(shown[0].contains("\nNoa begins this evening at ")) << shown[0].toStdString();
}

TEST_F(TrayIconTest, MenuShowsTheWindowOnTheChosenView) {
  // Declared before the tray icon that is given its address, so it is destroyed after the icon. It
  // is never shown here, so being visible later is the menu action's doing.
  MainDialog window(services, res::kMainPortrait);
  TrayIcon tray(services.registry, services.personalDates);
  tray.SetWindow(&window);
  const QList<QAction*> actions = tray.Menu().actions();
  QAction* times = nullptr;
  for (QAction* action : actions)
    if (action->text() == "Times View") times = action;
  ASSERT_NE(times, nullptr);
  times->trigger();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.SelectedView(), DayView::times);
}

}  // namespace
}  // namespace orelin
