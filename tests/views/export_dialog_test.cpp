/*
 * Runs the export dialog's logic without a window, against real stores in a temporary folder. The
 * model holds the dates and options, ExportSourceOfCity supplies the place and its times, and
 * RunExportCommand turns them into items in a calendar file and answers with a reply whose kind
 * and message are checked. The question tests skip the command and compare what the planner yields
 * for two sets of options. Within a command test the calendar file and the progress counts carry
 * over from one run to the next, so the order of the runs matters.
 */
#include "views/export_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "export/export_plan.h"
#include "export/ics_calendar_store.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"
#include "views/control_ids.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

// Stands in for the progress bar by counting the calls made to it. The counts add up over several
// runs until the object is replaced.
class RecordingProgress : public ProgressSink {
 public:
  void Begin(int steps) override {
    range = steps;
    ++opened;
  }
  void Step() override { ++steps; }
  void End() override { ++closed; }
  // Judged from the steps already counted: with stopAfter 13 it is false up to step 12 and stays
  // true from step 13 on.
  bool StopRequested() const override { return stopAfter >= 0 && steps >= stopAfter; }
  int stopAfter = -1;  // the step after which the user asks to stop; -1: never
  // Stays -1 until Begin is called, which tells a missing call from a range of 0.
  int range = -1;
  int steps = 0;
  int opened = 0;
  int closed = 0;
};

TEST(ExportDialogModelTest, OpensOnNowAndAYearLaterWithTheDefaults) {
  const ExportDialogModel model(Day(2024, 11, 8, 14, 30));
  EXPECT_EQ(model.StartDate(), Day(2024, 11, 8, 14, 30));
  EXPECT_EQ(model.EndDate(), Day(2025, 11, 8, 14, 30));
  EXPECT_EQ(model.options, ExportOptions{});
  EXPECT_TRUE(model.options.exportPersonalDates && model.options.exportShabbats &&
              model.options.exportHolidays && model.options.fullLengthYomTov);
  EXPECT_FALSE(model.options.setReminder || model.options.exportAllDays);
  EXPECT_FALSE(model.removeExported);
}

TEST(ExportDialogModelTest, DatesStayWithinTheCoveredDays) {
  // A year after June 3429 lies beyond the last covered day, so the end is held at that day. Only
  // the day is held: the model's 9:00 is kept.
  ExportDialogModel model(Day(3429, 6, 1, 9));
  EXPECT_EQ(model.EndDate(), LastCoveredDay() + TimeSpan::FromParts(0, 9, 0, 0));
  model.SetStartDate(Day(100, 5, 5, 7));
  EXPECT_EQ(model.StartDate(), FirstCoveredDay() + TimeSpan::FromParts(0, 7, 0, 0));
}

// Sukkot 5785 in Jerusalem, with Shabbat Hol Hamoed, and a personal date on the Sunday after
// it whose reminder the evening before waits for Shabbat to end.
class ExportQuestionTest : public ::testing::Test {
 protected:
  // Builds a new planner on each call, so two calls differ by their options alone.
  std::vector<Appointment> Planned(const ExportOptions& options) {
    ExportPlanner planner(source.times, options, dates);
    std::vector<Appointment> all;
    // Both ends are planned, five days from Wednesday to Sunday, which takes in the eve of Sukkot
    // and the personal date on the 20th.
    for (CivilDateTime day = Day(2024, 10, 16); day <= Day(2024, 10, 20); day = day + TimeSpan(1)) {
      for (Appointment& item : planner.PlanDay(day))
        all.push_back(std::move(item));
    }
    return all;
  }

  // Members are built in this order and destroyed in reverse: the folder has to exist before the
  // store is given its path, and it outlives that store.
  TempFolder folder;
  PersonalDateStore dates{folder.Path()};
  ExportSource source =
      ExportSourceOfCity(CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"},
                         ZoneRules::database, MinhagSettings{});
};

// A question is asked exactly where its answer changes the items: flipping it changes them
// where it applies and leaves every item as it was where it does not.
TEST_F(ExportQuestionTest, AQuestionIsAskedWhereItsAnswerChangesTheItems) {
  ASSERT_TRUE(dates.SaveDate(Day(2024, 10, 20), "Avi", ""));
  dates.EnsureLoaded();
  // Gives the default options with reminders switched on, then one change, so that each case
  // states only how it departs from that. The lambdas passed in must capture nothing, or they
  // would not convert to a function pointer.
  const auto with = [](void (*change)(ExportOptions&)) {
    ExportOptions options;
    options.setReminder = true;
    change(options);
    return options;
  };
  struct Case {
    const char* name;
    ExportOptions options;
    ControlId id;
    // Serves as the expected answer twice: from ExportQuestionApplies, and from comparing the
    // planned items.
    bool applies;
  };
  const Case cases[] = {
      {"candle items, the default", with([](ExportOptions&) {}), res::kExportCandleItems, true},
      {"candle items for the holidays alone",
       with([](ExportOptions& o) { o.exportShabbats = false; }), res::kExportCandleItems, true},
      {"candle items without Shabbat or holidays",
       with([](ExportOptions& o) { o.exportShabbats = o.exportHolidays = false; }),
       res::kExportCandleItems, false},
      {"busy Yom Tov beside candle items", with([](ExportOptions&) {}),
       res::kExportFullLengthYomTov, false},
      {"busy Yom Tov in the one-item form", with([](ExportOptions& o) { o.candleItems = false; }),
       res::kExportFullLengthYomTov, true},
      {"busy Yom Tov without the holidays",
       with([](ExportOptions& o) { o.candleItems = o.exportHolidays = false; }),
       res::kExportFullLengthYomTov, false},
      {"the reminder's hour with reminders", with([](ExportOptions&) {}),
       res::kExportReminderEvening, true},
      {"the reminder's hour without reminders",
       with([](ExportOptions& o) { o.setReminder = false; }), res::kExportReminderEvening, false},
      {"the reminder's hour without personal dates",
       with([](ExportOptions& o) { o.exportPersonalDates = false; }), res::kExportReminderEvening,
       false},
      {"the reminder's hour with personal dates left out of the kinds",
       with([](ExportOptions& o) { o.kinds &= ~KindBit(ItemKind::personal); }),
       res::kExportReminderEvening, false},
      {"candle items with their kinds left out", with([](ExportOptions& o) {
         // Clears both bits and leaves the other kinds alone. exportShabbats and exportHolidays
         // keep their defaults, so here it is the kinds that make the question pointless.
         o.kinds &= ~(KindBit(ItemKind::candles) | KindBit(ItemKind::yomTov));
       }),
       res::kExportCandleItems, false},
      {"busy Yom Tov with Yom Tov left out", with([](ExportOptions& o) {
         // The one-item form is needed first: beside candle items this question does not apply
         // anyway, and the case would pass without testing the kinds.
         o.candleItems = false;
         o.kinds &= ~KindBit(ItemKind::yomTov);
       }),
       res::kExportFullLengthYomTov, false},
      {"the holidays", with([](ExportOptions& o) { o.candleItems = false; }), res::kExportHolidays,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExportQuestionApplies(c.id, c.options), c.applies);
    // Iterators from separate calls are compared here, which relies on ExportQuestions() giving
    // the same sequence every time.
    const auto question = std::find_if(ExportQuestions().begin(), ExportQuestions().end(),
                                       [&c](const ExportQuestion& q) { return q.id == c.id; });
    // Ends the test when no question has the id, since the lines below dereference the iterator.
    ASSERT_NE(question, ExportQuestions().end());
    ExportOptions flipped = c.options;
    // The question holds a pointer to a member of ExportOptions, and -> binds before .*, so this
    // flips just the option that the question sets.
    flipped.*question->option = !(c.options.*question->option);
    // Checks both directions at once: the plans must differ where the question applies and be
    // equal, item for item and in order, where it does not.
    EXPECT_EQ(Planned(flipped) != Planned(c.options), c.applies);
  }
}

// The items' location names the city in the export's language; a city of the user's by the
// name it was given, in the country the list names.
TEST(ExportSourceTest, TheLocationNamesTheCityInTheExportsLanguage) {
  const CityRecord jerusalem{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
  CityRecord mine = jerusalem;
  // A shift of 0.02 degrees under the same name is enough to make it the user's own city, so the
  // name alone does not earn the translation.
  mine.latitude = 31.8;
  const struct {
    const CityRecord& city;
    Language language;
    const char* location;
  } cases[] = {
      {jerusalem, Language::english, "Jerusalem, Israel"},
      {jerusalem, Language::hebrew, "ירושלים, ישראל"},
      {jerusalem, Language::french, "Jérusalem, Israël"},
      {mine, Language::hebrew, "Jerusalem, ישראל"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        ExportSourceOfCity(c.city, ZoneRules::database, MinhagSettings{}, c.language).times.place,
        c.location);
  }
}

// As above, the folder comes first because both stores take paths inside it. The tests read and
// alter Orelin.ics directly, between runs of the command.
class ExportCommandTest : public ::testing::Test {
 protected:
  TempFolder folder;
  PersonalDateStore dates{folder.Path()};
  IcsCalendarStore store{folder / "Orelin.ics"};
  ExportSource source =
      ExportSourceOfCity(CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"},
                         ZoneRules::database, MinhagSettings{});
  RecordingProgress progress;
};

TEST_F(ExportCommandTest, TheProgressBarCountsTheDaysAndClosesAtTheEnd) {
  ExportDialogModel model(Day(2024, 11, 10, 20));
  model.SetEndDate(Day(2024, 11, 8, 6));  // swapped, and a later time on the first day
  const ExportReply result = RunExportCommand(model, source, dates, store, &progress);
  ASSERT_TRUE(result.IsDone()) << result.message;
  // Three days give a range of 2, the distance from the first day to the last, not the number of
  // steps.
  EXPECT_EQ(progress.range, 2);
  EXPECT_EQ(progress.steps, 4);  // once on opening, then once for each of the three days
  EXPECT_EQ(progress.closed, 1);
  // Friday's candle lighting, Shabbat and its end.
  EXPECT_EQ(result.message, "3 items written, 0 already there unchanged, 0 removed.");

  model.removeExported = true;
  const ExportReply undone = RunExportCommand(model, source, dates, store, &progress);
  EXPECT_TRUE(undone.IsDone());
  EXPECT_EQ(undone.message, "3 items of Orelin removed.");
  // The sink was not reset, so this is one End from the export and one from the removal.
  EXPECT_EQ(progress.closed, 2);
}

TEST_F(ExportCommandTest, TheMessagesSayWhenItemsYouChangedWereKept) {
  // A single Friday yields one item, which makes the counts below easy to follow.
  ExportDialogModel model(Day(2024, 11, 8));
  model.SetEndDate(Day(2024, 11, 8));
  ASSERT_TRUE(RunExportCommand(model, source, dates, store).IsDone());
  std::string text = FileBytes(folder / "Orelin.ics");
  // "SUMMARY:" has 8 characters, so the text lands at the start of the item's title, as if the
  // user had renamed it.
  text.insert(text.find("SUMMARY:") + 8, "at grandma's - ");
  WriteBytes(folder / "Orelin.ics", text);

  // The changed item is counted only as kept, neither as written nor as unchanged. It stays in the
  // file, ready for the removals below.
  EXPECT_EQ(RunExportCommand(model, source, dates, store).message,
            "0 items written, 0 already there unchanged, 0 removed. Kept 1 item you changed.");
  model.removeExported = true;
  EXPECT_EQ(RunExportCommand(model, source, dates, store).message,
            "0 items of Orelin removed. Kept 1 item you changed.");
  // With this set the removal takes the changed item too, and the sentence about kept items
  // disappears from the message.
  model.removeChanged = true;
  EXPECT_EQ(RunExportCommand(model, source, dates, store).message, "1 item of Orelin removed.");
}

TEST_F(ExportCommandTest, AFailureComesBackAsItsMessageAndClosesTheProgress) {
  // The calendar is opened but has no END:VCALENDAR, so the store refuses it instead of
  // overwriting it.
  WriteBytes(folder / "Orelin.ics", "BEGIN:VCALENDAR\r\n");
  const ExportDialogModel model(Day(2024, 11, 8));
  const ExportReply result = RunExportCommand(model, source, dates, store, &progress);
  EXPECT_FALSE(result.IsDone());
  EXPECT_EQ(result.message, "The calendar file " + (folder / "Orelin.ics").string() +
                                " cannot be read as a calendar, so Orelin left it as it is.");
  EXPECT_EQ(progress.closed, 1);
}

// The target of the calendar file in a folder makes the store of Orelin.ics there, which words
// its failures in the export's language.
TEST_F(ExportCommandTest, AFileTargetWritesOrelinIcsOfTheFolderInTheExportsLanguage) {
  ExportDialogModel model(Day(2024, 11, 8));
  model.SetEndDate(Day(2024, 11, 8));
  const ExportTarget target = ExportTarget::FileIn(folder.Path());
  EXPECT_EQ(target.file, folder / "Orelin.ics");
  ASSERT_TRUE(RunExportCommand(model, source, dates, target).IsDone());
  EXPECT_NE(FileBytes(folder / "Orelin.ics").find("SUMMARY:"), std::string::npos);

  // A broken file forces a failure, whose message shows the language in use. The failed runs leave
  // the file alone, so each one meets the same content.
  WriteBytes(folder / "Orelin.ics", "BEGIN:VCALENDAR\r\n");
  model.options.language = Language::french;
  IcsCalendarStore french(folder / "Orelin.ics", Language::french);
  const std::string expected = RunExportCommand(model, source, dates, french).message;
  EXPECT_EQ(RunExportCommand(model, source, dates, target).message, expected);
  // The same target now words the failure differently, so the language is taken from the model's
  // options at each run and not fixed when the target is made.
  model.options.language = Language::english;
  EXPECT_NE(RunExportCommand(model, source, dates, target).message, expected);
}

// A stop asked for at any step, up to the one after the last day, leaves the calendar file as it
// was, for the export and the removal alike, and is no failure.
TEST_F(ExportCommandTest, AStopLeavesTheCalendarAsItWas) {
  ExportDialogModel model(Day(2024, 11, 1));
  model.SetEndDate(Day(2024, 11, 30));
  ASSERT_TRUE(RunExportCommand(model, source, dates, store).IsDone());
  const std::string before = FileBytes(folder / "Orelin.ics");
  // Without this, comparing two empty reads at the end would prove nothing.
  ASSERT_FALSE(before.empty());

  struct Case {
    const char* name;
    bool remove;
    // Counts the step on opening as well: 1 stops before any day, 13 after twelve days, and 27
    // after all 26.
    int stopAfter;
  };
  const Case cases[] = {
      {"export, before the first day", false, 1},
      {"export, halfway", false, 13},
      {"export, after the last day", false, 27},
      {"removal, before it starts", true, 1},
  };
  for (const Case& c : cases) {
    model.SetStartDate(Day(2024, 11, 5));  // 26 days, 27 steps
    model.options.exportAllDays = true;    // items of every day, so that a write would show
    model.removeExported = c.remove;
    // Clears the counts of the case before. It also puts stopAfter back to -1, so the new value
    // must be set afterwards.
    progress = RecordingProgress{};
    progress.stopAfter = c.stopAfter;
    const ExportReply result = RunExportCommand(model, source, dates, store, &progress);
    EXPECT_FALSE(result.IsDone()) << c.name;
    // A stopped run is not done, yet its kind sets it apart from a failure.
    EXPECT_EQ(result.kind, Reply::Kind::stopped) << c.name;
    EXPECT_EQ(result.message, kExportStoppedMessage) << c.name;
    EXPECT_EQ(progress.steps, c.stopAfter) << c.name << ": no step after the stop";
    EXPECT_EQ(progress.closed, 1) << c.name;
    // Compared byte for byte. The case of 27 steps shows that a stop still counts once every day
    // has been planned, so nothing may be written before that last check.
    EXPECT_EQ(FileBytes(folder / "Orelin.ics"), before) << c.name;
  }
}

}  // namespace
}  // namespace orelin
