#include "learning/learning.h"

#include <array>
#include <cmath>

#include "calendar/hebrew_numerals.h"
#include "learning/learning_tables.h"
#include "platform/texts.h"

namespace orelin {
namespace {

using namespace learning_tables;

constexpr auto kSchedules = std::to_array<LearningScheduleInfo>({
    {LearningSchedule::dafYomi, "daf-yomi", N_("Daf Yomi")},
    {LearningSchedule::yerushalmiYomi, "yerushalmi-yomi", N_("Yerushalmi Yomi")},
    {LearningSchedule::mishnaYomit, "mishna-yomit", N_("Mishna Yomit")},
    {LearningSchedule::nachYomi, "nach-yomi", N_("Nach Yomi")},
    {LearningSchedule::rambam1, "rambam-1", N_("Rambam (1 chapter)")},
    {LearningSchedule::rambam3, "rambam-3", N_("Rambam (3 chapters)")},
    {LearningSchedule::tehillim, "tehillim", N_("Tehillim")},
    {LearningSchedule::pirkeiAvot, "pirkei-avot", N_("Pirkei Avot")},
});

// Days since 30 December 1899, the count of CivilDateTime.
constexpr std::int64_t DayOf(std::int64_t year, unsigned month, unsigned day) {
  return DaysFromCivil(year, month, day) - kCivilEpochFromUnix;
}

std::int64_t DayOf(CivilDateTime date) {
  return static_cast<std::int64_t>(std::floor(date.Days()));
}

// Day 0 was a Shabbat.
constexpr bool IsShabbat(std::int64_t day) {
  return day % 7 == 0;
}

// The first days of the cycles, as their founders' calendars have them: the Daf Yomi on Rosh
// Hashana 5684, its eighth cycle (the first with Shekalim of 22 folios) on 15 Tammuz 5735; the
// Yerushalmi Yomi on Tu BiShvat 5740; the Mishna Yomit on 1 Sivan 5707; the Rambam on 27 Nisan
// 5744; the Nach Yomi on 20 Heshvan 5768.
constexpr std::int64_t kDafYomiStart = DayOf(1923, 9, 11);
constexpr std::int64_t kDafYomiEighthCycle = DayOf(1975, 6, 24);
constexpr std::int64_t kYerushalmiStart = DayOf(1980, 2, 2);
constexpr int kYerushalmiStartYear = 1980;
constexpr std::int64_t kMishnaStart = DayOf(1947, 5, 20);
constexpr std::int64_t kRambamStart = DayOf(1984, 4, 29);
constexpr std::int64_t kNachStart = DayOf(2007, 11, 1);

constexpr int kBavliFolios =
    Total(kBavli, [](const FolioRange& r) { return r.last - r.first + 1; });
constexpr int kFirstCyclesFolios =
    kBavliFolios - (kBavli[kShekalimRow].last - kShekalimOfTheFirstCycles);
static_assert(
    kDafYomiEighthCycle - kDafYomiStart == 7 * kFirstCyclesFolios,
    "seven cycles of the shorter Shekalim lie between the first day and the eighth cycle");

constexpr int kYerushalmiFolios = Total(kYerushalmi, [](const FolioCount& r) { return r.folios; });
constexpr int kNachChapters = Total(kNach, [](const ChapterCount& r) { return r.chapters; });
constexpr int kRambamChapters = Total(kRambam, [](const ChapterCount& r) { return r.chapters; });
constexpr int kMishnayot = Total(kMishnah, [](const MishnahTractate& t) {
  int sum = 0;
  for (int c = 0; c < t.chapterCount; ++c)
    sum += t.mishnayot[static_cast<std::size_t>(c)];
  return sum;
});

Learning Single(LearningSchedule schedule, LearningPlace place) {
  return {schedule, place, place};
}

std::optional<Learning> DafYomi(std::int64_t day) {
  if (day < kDafYomiStart) return std::nullopt;
  const bool firstCycles = day < kDafYomiEighthCycle;
  const std::int64_t cycleLength = firstCycles ? kFirstCyclesFolios : kBavliFolios;
  const std::int64_t since = firstCycles ? day - kDafYomiStart : day - kDafYomiEighthCycle;
  int left = static_cast<int>(since % cycleLength);
  for (std::size_t row = 0; row < kBavli.size(); ++row) {
    const int last =
        firstCycles && row == kShekalimRow ? kShekalimOfTheFirstCycles : kBavli[row].last;
    const int folios = last - kBavli[row].first + 1;
    if (left < folios)
      return Single(LearningSchedule::dafYomi, {kBavli[row].name, kBavli[row].first + left});
    left -= folios;
  }
  return std::nullopt;
}

// The Tisha BeAv fast of the summer of a civil year (9 Av, or 10 Av when the 9th is a Shabbat)
// and Yom Kippur of its autumn: 112 and 172 days after 15 Nisan, the months between being of
// fixed length. Nothing when the year has no Passover the calendar can work out.
struct SkippedDays {
  std::int64_t tishaBeAv;
  std::int64_t yomKippur;
};
std::optional<SkippedDays> YerushalmiSkippedDays(int civilYear) {
  const CivilDateTime passover = PassoverInCivilYear(civilYear);
  if (!passover.IsValid()) return std::nullopt;
  const std::int64_t nisan15 = DayOf(passover);
  const std::int64_t av9 = nisan15 + 112;
  return SkippedDays{IsShabbat(av9) ? av9 + 1 : av9, nisan15 + 172};
}

std::optional<Learning> YerushalmiYomi(std::int64_t day) {
  if (day < kYerushalmiStart) return std::nullopt;
  const int year = static_cast<int>(CivilFromDays(day + kCivilEpochFromUnix).year);
  const std::optional<SkippedDays> skipped = YerushalmiSkippedDays(year);
  if (!skipped || day == skipped->tishaBeAv || day == skipped->yomKippur) return std::nullopt;
  // Every civil year has one of each, so the years before this one skipped two days apiece.
  const std::int64_t skippedBefore =
      2 * (year - kYerushalmiStartYear) + (skipped->tishaBeAv < day) + (skipped->yomKippur < day);
  int left = static_cast<int>((day - kYerushalmiStart - skippedBefore) % kYerushalmiFolios);
  for (const FolioCount& row : kYerushalmi) {
    if (left < row.folios) return Single(LearningSchedule::yerushalmiYomi, {row.name, left + 1});
    left -= row.folios;
  }
  return std::nullopt;
}

// The mishnah at a count from the start of the Mishnah (0 = Berakhot 1:1).
LearningPlace MishnahAt(int index) {
  for (const MishnahTractate& tractate : kMishnah) {
    for (int chapter = 0; chapter < tractate.chapterCount; ++chapter) {
      const int count = tractate.mishnayot[static_cast<std::size_t>(chapter)];
      if (index < count) return {tractate.name, chapter + 1, index + 1};
      index -= count;
    }
  }
  return {};
}

std::optional<Learning> MishnaYomit(std::int64_t day) {
  if (day < kMishnaStart) return std::nullopt;
  const int first = static_cast<int>((day - kMishnaStart) * 2 % kMishnayot);
  return Learning{LearningSchedule::mishnaYomit, MishnahAt(first), MishnahAt(first + 1)};
}

// The chapter at a count from the start of a table of works and their chapters.
LearningPlace ChapterAt(std::span<const ChapterCount> works, int index) {
  for (const ChapterCount& work : works) {
    if (index < work.chapters) return {work.name, index + 1};
    index -= work.chapters;
  }
  return {};
}

std::optional<Learning> NachYomi(std::int64_t day) {
  if (day < kNachStart) return std::nullopt;
  return Single(LearningSchedule::nachYomi,
                ChapterAt(kNach, static_cast<int>((day - kNachStart) % kNachChapters)));
}

std::optional<Learning> Rambam(std::int64_t day, int chaptersADay) {
  if (day < kRambamStart) return std::nullopt;
  const int cycleDays = kRambamChapters / chaptersADay;
  const int first = static_cast<int>((day - kRambamStart) % cycleDays) * chaptersADay;
  return Learning{chaptersADay == 1 ? LearningSchedule::rambam1 : LearningSchedule::rambam3,
                  ChapterAt(kRambam, first), ChapterAt(kRambam, first + chaptersADay - 1)};
}
static_assert(kRambamChapters % 3 == 0);

std::optional<Learning> Tehillim(CivilDateTime date) {
  const HebrewCalendar calendar = DatesOnlyCalendar();
  const std::optional<HebrewDate> hebrew = calendar.CivilToHebrew(date);
  if (!hebrew) return std::nullopt;
  const int dayOfMonth = hebrew->day;
  // A month of 29 days says the psalms of the 30th on its last day.
  const bool lastDay = dayOfMonth == 30 || dayOfMonth == calendar.MonthLength(*hebrew);
  const PsalmStart start = kTehillimOfTheMonth[static_cast<std::size_t>(dayOfMonth - 1)];
  const auto place = [](int psalm, int verse) {
    return LearningPlace{NC_("work", "Tehillim"), psalm, psalm == 119 ? verse : 0};
  };
  if (lastDay)
    return Learning{LearningSchedule::tehillim, place(start.psalm, start.verse),
                    place(kLastPsalm, 0)};
  const PsalmStart next = kTehillimOfTheMonth[static_cast<std::size_t>(dayOfMonth)];
  const LearningPlace last = next.verse > 1      ? place(next.psalm, next.verse - 1)
                             : next.psalm == 120 ? place(119, kVersesOfPsalm119)
                                                 : place(next.psalm - 1, 0);
  return Learning{LearningSchedule::tehillim, place(start.psalm, start.verse), last};
}

// Pirkei Avot is said on the Shabbat afternoons from the first Shabbat after Pessah to the last
// before Rosh Hashana, save on a Shabbat that is Shavuot or Tisha BeAv. The chapters go round
// one a week; the last round is finished on the last Shabbat of the summer, the chapters left
// being doubled on its last Shabbatot.
std::optional<Learning> PirkeiAvot(std::int64_t day, CalendarSchedule calendar) {
  if (!IsShabbat(day)) return std::nullopt;
  const CivilDateTime passover =
      PassoverInCivilYear(static_cast<int>(CivilFromDays(day + kCivilEpochFromUnix).year));
  if (!passover.IsValid()) return std::nullopt;
  const std::int64_t nisan15 = DayOf(passover);
  const bool diaspora = calendar == CalendarSchedule::diaspora;
  const std::int64_t lastOfPessah = nisan15 + (diaspora ? 7 : 6);
  const std::int64_t roshHashana = nisan15 + 163;
  const auto skipped = [&](std::int64_t shabbat) {
    return shabbat == nisan15 + 112 || shabbat == nisan15 + 50 ||
           (diaspora && shabbat == nisan15 + 51);
  };
  if (day <= lastOfPessah || day >= roshHashana || skipped(day)) return std::nullopt;
  int index = -1;
  int count = 0;
  for (std::int64_t shabbat = lastOfPessah + 7 - lastOfPessah % 7; shabbat < roshHashana;
       shabbat += 7) {
    if (skipped(shabbat)) continue;
    if (shabbat == day) index = count;
    ++count;
  }
  const int lastRoundStart = (count - 1) / kAvotChapters * kAvotChapters;
  if (index < lastRoundStart) {
    const int chapter = index % kAvotChapters + 1;
    return Single(LearningSchedule::pirkeiAvot, {NC_("work", "Pirkei Avot"), chapter});
  }
  // The last round: its Shabbatot share the six chapters, the later ones taking one more.
  const int shabbatot = count - lastRoundStart;
  const int at = index - lastRoundStart;
  const int each = kAvotChapters / shabbatot;
  const int longer = kAvotChapters % shabbatot;
  const int shorter = shabbatot - longer;
  const int first = at < shorter ? at * each : shorter * each + (at - shorter) * (each + 1);
  const int chapters = at < shorter ? each : each + 1;
  return Learning{LearningSchedule::pirkeiAvot,
                  {NC_("work", "Pirkei Avot"), first + 1},
                  {NC_("work", "Pirkei Avot"), first + chapters}};
}

std::string Number(int number, Language language) {
  return FormOf(language).hebrewNumerals ? HebrewNumeral(number) : std::to_string(number);
}

std::string PlaceNumbers(const LearningPlace& place, Language language) {
  std::string text = Number(place.number, language);
  if (place.part > 0) text += ":" + Number(place.part, language);
  return text;
}

}  // namespace

std::span<const LearningScheduleInfo> LearningSchedules() {
  return kSchedules;
}

const LearningScheduleInfo& LearningScheduleInfoOf(LearningSchedule schedule) {
  return kSchedules[static_cast<std::size_t>(schedule)];
}

std::vector<LearningSchedule> LearningSchedulesOfBits(std::uint32_t bits) {
  std::vector<LearningSchedule> schedules;
  for (const LearningScheduleInfo& info : kSchedules)
    if ((bits & LearningScheduleBit(info.schedule)) != 0) schedules.push_back(info.schedule);
  return schedules;
}

std::optional<LearningSchedule> LearningScheduleOfName(std::string_view name) {
  for (const LearningScheduleInfo& info : kSchedules)
    if (info.name == name) return info.schedule;
  return std::nullopt;
}

std::optional<Learning> LearningOf(LearningSchedule schedule, CivilDateTime date,
                                   CalendarSchedule calendar) {
  if (!date.IsValid()) return std::nullopt;
  const std::int64_t day = DayOf(date);
  switch (schedule) {
    case LearningSchedule::dafYomi:
      return DafYomi(day);
    case LearningSchedule::yerushalmiYomi:
      return YerushalmiYomi(day);
    case LearningSchedule::mishnaYomit:
      return MishnaYomit(day);
    case LearningSchedule::nachYomi:
      return NachYomi(day);
    case LearningSchedule::rambam1:
      return Rambam(day, 1);
    case LearningSchedule::rambam3:
      return Rambam(day, 3);
    case LearningSchedule::tehillim:
      return Tehillim(date.Date());
    case LearningSchedule::pirkeiAvot:
      return PirkeiAvot(day, calendar);
  }
  return std::nullopt;
}

std::string LearningText(const Learning& learning, Language language) {
  const LearningPlace& first = learning.first;
  const LearningPlace& last = learning.last;
  std::string text =
      std::string(TrIn(language, "work", first.work)) + " " + PlaceNumbers(first, language);
  if (last == first) return text;
  if (last.work != first.work) {
    return text + " - " + std::string(TrIn(language, "work", last.work)) + " " +
           PlaceNumbers(last, language);
  }
  // Within one work only what changes is written again: "1:1-2", "5-7", "119:1-96".
  if (last.number == first.number && last.part > 0) return text + "-" + Number(last.part, language);
  return text + "-" + PlaceNumbers(last, language);
}

std::string_view LearningTitle(LearningSchedule schedule, Language language) {
  return Tr(language, LearningScheduleInfoOf(schedule).title);
}

std::string LearningLine(std::string_view title, const std::string& text, Language language) {
  return text.starts_with(title) ? text : Labelled(language, title, text);
}

std::string LearningLine(const Learning& learning, Language language) {
  return LearningLine(LearningTitle(learning.schedule, language), LearningText(learning, language),
                      language);
}

}  // namespace orelin
