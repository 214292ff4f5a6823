// Every schedule against a second computation written another way: walking forward one day at
// a time from the cycle's first day, keeping the place reached, and asking the Hebrew calendar
// (not the arithmetic of the schedules) which days are Yom Kippur, Tisha BeAv, Shavuot and
// Pessah. Every day of 1975-2075 must agree.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "calendar/hebrew_calendar.h"
#include "learning/learning.h"
#include "learning/learning_tables.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

using namespace learning_tables;

// Reduces a date to a whole day count, dropping any time of day. The map of Avot chapters is
// filled and searched through this one function, so both sides form equal keys for the same day.
long DayNumber(CivilDateTime date) {
  return std::lround(std::floor(date.Days()));
}

const CivilDateTime kFirstCompared = Day(1975, 1, 1);
const CivilDateTime kLastCompared = Day(2075, 12, 31);

// Calls `visit` for every day from `first` to the end of the compared years; `compared` tells
// whether the day lies within them.
template <class Visit>
void EveryDayFrom(CivilDateTime first, Visit visit) {
  // The visitor must run on the days before the compared years too: it carries the place reached
  // from one day to the next, and leaving those days out would put it at the wrong place by 1975.
  // The last day is included.
  for (CivilDateTime date = first; date <= kLastCompared; date += TimeSpan(1))
    visit(date, date >= kFirstCompared);
}

// An empty `expected` means that nothing may be learned that day, and it is compared like any
// other answer. A mismatch is recorded without ending the test, so one run lists every day that
// differs.
void ExpectLearning(LearningSchedule schedule, CivilDateTime date,
                    const std::optional<Learning>& expected,
                    CalendarSchedule calendar = CalendarSchedule::diaspora) {
  const std::optional<Learning> found = LearningOf(schedule, date, calendar);
  if (found == expected) return;
  ADD_FAILURE() << LearningScheduleInfoOf(schedule).name << " on " << date.ShortDateText() << ": "
                << (found ? LearningText(*found, Language::english) : "nothing") << ", expected "
                << (expected ? LearningText(*expected, Language::english) : "nothing");
}

TEST(LearningDayByDayTest, DafYomi) {
  std::size_t row = 0;
  int folio = kBavli[0].first;
  int cycle = 1;
  // This is the first day of the first cycle, so `cycle` can start at 1 and be counted up at each
  // wrap of the table.
  EveryDayFrom(Day(1923, 9, 11), [&](CivilDateTime date, bool compared) {
    const LearningPlace place{kBavli[row].name, folio};
    if (compared)
      ExpectLearning(LearningSchedule::dafYomi, date,
                     Learning{LearningSchedule::dafYomi, place, place});
    // Shekalim ends at folio 13 through the seventh cycle and at the table's own last folio from
    // the eighth. The early length counts even though those days are hardly compared: with 22
    // folios instead of 13, each of the seven cycles would run 9 days longer and the eighth would
    // begin 63 days late.
    const int last = row == kShekalimRow && cycle < 8 ? 13 : kBavli[row].last;
    if (++folio <= last) return;
    if (++row == kBavli.size()) {
      row = 0;
      ++cycle;
    }
    // A tractate opens at its own first folio, not at a fixed 2, since some carry on the numbering
    // of the one before: Meilah 22 is followed by Kinnim 23.
    folio = kBavli[row].first;
  });
}

TEST(LearningDayByDayTest, YerushalmiYomi) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  std::size_t row = 0;
  int folio = 1;
  EveryDayFrom(Day(1980, 2, 2), [&](CivilDateTime date, bool compared) {
    const HebrewDate hebrew = *calendar.CivilToHebrew(date);
    const bool yomKippur = hebrew.month == kTishri && hebrew.day == 10;
    // The fast is on 9 Av unless that is a Shabbat, and then on Sunday, 10 Av. In 5782 the Shabbat
    // keeps its folio, Sanhedrin 29, the Sunday has none, and Monday goes on with Sanhedrin 30.
    const bool tishaBeAv =
        hebrew.month == kAv && ((hebrew.day == 9 && hebrew.weekday != kShabbat) ||
                                (hebrew.day == 10 && hebrew.weekday == kSunday));
    if (yomKippur || tishaBeAv) {
      if (compared) ExpectLearning(LearningSchedule::yerushalmiYomi, date, std::nullopt);
      // Returning before the folio is advanced leaves the skipped day's folio for the next day.
      return;
    }
    const LearningPlace place{kYerushalmi[row].name, folio};
    if (compared)
      ExpectLearning(LearningSchedule::yerushalmiYomi, date,
                     Learning{LearningSchedule::yerushalmiYomi, place, place});
    if (++folio > kYerushalmi[row].folios) {
      folio = 1;
      row = (row + 1) % kYerushalmi.size();
    }
  });
}

TEST(LearningDayByDayTest, MishnaYomit) {
  std::size_t tractate = 0;
  int chapter = 1;
  int mishnah = 1;
  // Hands out the current mishnah and then steps past it, rolling over into the next chapter,
  // tractate or cycle. After Berakhot 9:5, the last of its chapter and tractate, the next call
  // gives Peah 1:1.
  const auto next = [&] {
    const LearningPlace place{kMishnah[tractate].name, chapter, mishnah};
    if (++mishnah > kMishnah[tractate].mishnayot[static_cast<std::size_t>(chapter - 1)]) {
      mishnah = 1;
      if (++chapter > kMishnah[tractate].chapterCount) {
        chapter = 1;
        tractate = (tractate + 1) % kMishnah.size();
      }
    }
    return place;
  };
  EveryDayFrom(Day(1947, 5, 20), [&](CivilDateTime date, bool compared) {
    // Both calls are needed on every day, compared or not, and in this order, as each moves the
    // shared place on by one mishnah.
    const LearningPlace first = next();
    const LearningPlace last = next();
    if (compared)
      ExpectLearning(LearningSchedule::mishnaYomit, date,
                     Learning{LearningSchedule::mishnaYomit, first, last});
  });
}

// A schedule of whole chapters, so many a day, through a table of works.
void WalkChapters(LearningSchedule schedule, std::span<const ChapterCount> works,
                  CivilDateTime start, int chaptersADay) {
  std::size_t work = 0;
  int chapter = 1;
  const auto next = [&] {
    const LearningPlace place{works[work].name, chapter};
    if (++chapter > works[work].chapters) {
      chapter = 1;
      work = (work + 1) % works.size();
    }
    return place;
  };
  EveryDayFrom(start, [&](CivilDateTime date, bool compared) {
    const LearningPlace first = next();
    LearningPlace last = first;
    // With one chapter a day the loop does not run and `last` stays equal to `first`. With three
    // it takes two more, which may cross into another work: Halukat HaHalakhot 13 and 14, then
    // Yesodei HaTorah 1.
    for (int more = 1; more < chaptersADay; ++more)
      last = next();
    if (compared) ExpectLearning(schedule, date, Learning{schedule, first, last});
  });
}

TEST(LearningDayByDayTest, NachYomiAndRambam) {
  WalkChapters(LearningSchedule::nachYomi, kNach, Day(2007, 11, 1), 1);
  WalkChapters(LearningSchedule::rambam1, kRambam, Day(1984, 4, 29), 1);
  WalkChapters(LearningSchedule::rambam3, kRambam, Day(1984, 4, 29), 3);
}

TEST(LearningDayByDayTest, Tehillim) {
  // The psalms of the days of the month as a prayer book prints them.
  constexpr std::array<const char*, 30> kDays = {
      "1-9",      "10-17",      "18-22",   "23-28",   "29-34",   "35-38",   "39-43",   "44-48",
      "49-54",    "55-59",      "60-65",   "66-68",   "69-71",   "72-76",   "77-78",   "79-82",
      "83-87",    "88-89",      "90-96",   "97-103",  "104-105", "106-107", "108-112", "113-118",
      "119:1-96", "119:97-176", "120-134", "135-139", "140-144", "145-150"};
  const HebrewCalendar calendar = DatesOnlyCalendar();
  EveryDayFrom(kFirstCompared, [&](CivilDateTime date, bool) {
    const HebrewDate hebrew = *calendar.CivilToHebrew(date);
    // Day 29 takes the psalms of both days, 140-144 and 145-150, only when the month has no day
    // 30.
    const bool foldsThe30th = hebrew.day == 29 && calendar.MonthLength(hebrew) == 29;
    const std::string expected =
        std::string("Tehillim ") + (foldsThe30th ? "140-150" : kDays[hebrew.day - 1u]);
    const std::optional<Learning> found =
        LearningOf(LearningSchedule::tehillim, date, CalendarSchedule::israel);
    EXPECT_EQ(found ? LearningText(*found, Language::english) : "", expected)
        << date.ShortDateText();
  });
}

// The chapters of every Shabbat of Avot of a summer, in either calendar, worked out from the
// end: the last Shabbatot double up (5-6, then 3-4, then 1-2) as many times as the summer is
// short of whole rounds of six, and the Shabbatot before them count back one chapter each.
std::map<long, std::pair<int, int>> AvotOfTheSummer(int hebrewYear, CalendarSchedule schedule) {
  const HebrewCalendar calendar(schedule);
  const CivilDateTime pessah =
      *calendar.HebrewToCivil(HebrewDate::FromParts(hebrewYear, kNisan, 15));
  // The year number changes at Tishri, so the summer that begins in Nisan of one year ends at the
  // first of Tishri of the next. That day itself is left out.
  const CivilDateTime roshHashana =
      *calendar.HebrewToCivil(HebrewDate::FromParts(hebrewYear + 1, kTishri, 1));
  const int lastOfPessah = schedule == CalendarSchedule::israel ? 21 : 22;
  std::vector<long> shabbatot;
  for (CivilDateTime date = pessah; date < roshHashana; date += TimeSpan(1)) {
    const HebrewDate hebrew = *calendar.CivilToHebrew(date);
    if (hebrew.weekday != kShabbat) continue;
    // 22 Nisan is still Pessah in the Diaspora but an ordinary day in Israel, so when it is a
    // Shabbat the two calendars start a week apart, as in 5778.
    if (hebrew.month == kNisan && hebrew.day <= lastOfPessah) continue;
    if (hebrew.month == kAv && hebrew.day == 9) continue;
    if (hebrew.month == kSivan &&
        (hebrew.day == 6 || (hebrew.day == 7 && schedule == CalendarSchedule::diaspora)))
      continue;
    shabbatot.push_back(DayNumber(date));
  }
  const int count = static_cast<int>(shabbatot.size());
  // Each doubled Shabbat supplies one missing chapter. Israel's summer of 5778 has 22 Shabbatot:
  // 22 % 6 is 4, so 2 are doubled and 24 chapters make four whole rounds. The outer remainder
  // turns 6 into 0 when the count is already a multiple of six.
  int doubled = (6 - count % 6) % 6;
  std::map<long, std::pair<int, int>> chapters;
  int chapter = 6;
  // Going backwards from chapter 6, the doubled Shabbatot come first and take 5-6, 3-4 and so on,
  // so `chapter` stays even while they last. Below 1 it starts again at 6, and the first Shabbat
  // of the summer comes out at chapter 1.
  for (int i = count - 1; i >= 0; --i) {
    if (doubled > 0) {
      chapters[shabbatot[static_cast<std::size_t>(i)]] = {chapter - 1, chapter};
      chapter -= 2;
      --doubled;
    } else {
      chapters[shabbatot[static_cast<std::size_t>(i)]] = {chapter, chapter};
      --chapter;
    }
    if (chapter == 0) chapter = 6;
  }
  return chapters;
}

TEST(LearningDayByDayTest, PirkeiAvot) {
  for (const CalendarSchedule schedule : {CalendarSchedule::israel, CalendarSchedule::diaspora}) {
    std::map<long, std::pair<int, int>> chapters;
    // Nisan 5735 falls in 1975 and Nisan 5836 in 2076, so every summer of the compared years is in
    // the map. Summers do not overlap, so merging drops no day.
    for (int year = 5735; year <= 5836; ++year)
      chapters.merge(AvotOfTheSummer(year, schedule));
    EveryDayFrom(kFirstCompared, [&](CivilDateTime date, bool) {
      // A day missing from the map, be it a weekday, a winter Shabbat or a skipped one, must have
      // no chapters at all.
      const auto found = chapters.find(DayNumber(date));
      std::optional<Learning> expected;
      if (found != chapters.end())
        expected = Learning{LearningSchedule::pirkeiAvot,
                            {"Pirkei Avot", found->second.first},
                            {"Pirkei Avot", found->second.second}};
      ExpectLearning(LearningSchedule::pirkeiAvot, date, expected, schedule);
    });
  }
}

}  // namespace
}  // namespace orelin
