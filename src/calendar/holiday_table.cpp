#include "calendar/holiday_table.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "calendar/torah_readings.h"

namespace orelin {
namespace {

constexpr std::uint32_t Y = HolidayFlag::yomTov;
constexpr std::uint32_t L = HolidayFlag::listed;
constexpr std::uint32_t F = HolidayFlag::fast;
constexpr std::uint32_t C = HolidayFlag::candleLighting;

// A row from its month and day, texts, flags and up to four readings (the rest none).
constexpr HolidayEntry Row(int month, int day, std::string_view title, std::string_view description,
                           std::uint32_t flags, std::initializer_list<int> readings = {}) {
  HolidayEntry entry;
  entry.day = static_cast<std::uint8_t>(day);
  entry.month = static_cast<std::uint8_t>(month);
  std::size_t slot = 0;
  for (int reading : readings)
    entry.readings[slot++] = static_cast<std::uint8_t>(reading);
  entry.title = title;
  entry.description = description;
  entry.flags = flags;
  return entry;
}

constexpr std::string_view kChanuka = "8 days of Chanuka";
constexpr std::string_view kPurimOfALeapYear =
    "To remember Purim in an embolismic year.\nNo tachnoon today";
constexpr std::string_view kShavuot = "Giving of the Torah to\nthe Jews in year 2448";

}  // namespace

constexpr std::array<HolidayEntry, kHolidayCount> HolidayTable = {
    Row(1, 1, "Rosh Hashana - day 1", "Birthday of the creation of the world", Y | C | L, {3, 40}),
    Row(1, 2, "Rosh Hashana - day 2", "", Y | L, {3, 40}),
    Row(1, 3, "Fast of Gedalia",
        "Marks the killing of Gedalia which ultimatly\n"
        "brought about the destruction of first Bet Hamikdash.",
        F | L, {20}),
    Row(1, 9, "Erev Yom Kippur", "", C | L),
    Row(1, 10, "Yom Kippur", "Oy Ve! No food for a day!!!", F | Y | L, {28, 40}),
    Row(1, 14, "Erev Sukkot", "", C | L),
    Row(1, 15, "Sukkot - day 1", "Hope it's not raining", Y | C | L, {30, 40}),
    Row(1, 16, "Sukkot - day 2", "Yom Tov only in Dispora", Y | L, {30, 40}),
    Row(1, 17, "Sukkot Hol Hamoed - day 1", "", L, {40}),
    Row(1, 18, "Sukkot Hol Hamoed - day 2", "", L, {40}),
    Row(1, 19, "Sukkot Hol Hamoed - day 3", "", L, {40}),
    Row(1, 20, "Sukkot Hol Hamoed - day 4", "", L, {40}),
    Row(1, 21, "Sukkot / Hoshana Rabba",
        "Marks the definitive aspect of the\njudgement proclamed on Yom Kippur", C | L, {40}),
    Row(1, 22, "Shemini Atseret", "Prayer for the rain", Y | C | L, {46, 40}),
    Row(1, 23, "Simcha Torah", "Concludes the Torah reading. Bereshit is read this day", Y | L,
        {53, 0, 40}),
    Row(3, 25, "Chanuka - day 1", kChanuka, L, {34}),
    Row(3, 26, "Chanuka - day 2", kChanuka, L, {34}),
    Row(3, 27, "Chanuka - day 3", kChanuka, L, {34}),
    Row(3, 28, "Chanuka - day 4", kChanuka, L, {34}),
    Row(3, 29, "Chanuka - day 5", kChanuka, L, {34}),
    Row(3, 30, "Chanuka - day 6", kChanuka, L, {34}),
    Row(4, 1, "Chanuka", kChanuka, L, {34}),
    Row(4, 2, "Chanuka", kChanuka, L, {34}),
    Row(4, 3, "Chanuka - day 8", kChanuka, L, {34}),
    Row(4, 10, "Fast of Tevet",
        "Marks the start of the siege over Jerusalem\n3 years before the destruction\n"
        "of the first Bet Hamikdash",
        F | L, {20}),
    Row(4, 27, "Ardel's Birthday",
        "Birthday of the author of this program.\n"
        "Many happy returns to everyone who shares this day!",
        L),
    Row(5, 15, "Tu Bishvat", "New year for the trees", L),
    Row(6, 13, "Ester's Fast", "Remember Amalek!", F | L, {20}),
    Row(6, 14, "Purim", kPurimOfALeapYear, L, {15}),
    Row(6, 14, "Purim Katan", kPurimOfALeapYear, L),
    Row(6, 15, "Purim Shushan", "for walled cities only", L),
    Row(7, 13, "Ester's Fast", "Remember Amalek!", F | L, {20}),
    Row(7, 14, "Purim",
        "No tachnoon today - Question to resolve only on Purim after 10 Le'Haim: What is the "
        "difference between a duck?",
        L, {15}),
    Row(7, 15, "Purim Shushan", "for walled cities only", L),
    Row(8, 14, "Fast of the first born", "Remembrance of the 10th plague", F | C | L),
    Row(8, 15, "Pessah - day 1", "Tonight count Omer 1", Y | C | L, {14, 40}),
    Row(8, 16, "Pessah - day 2 - Omer 1", "Tonight count Omer 2", Y | L, {30, 40}),
    Row(8, 17, "Pessah - Hol Hamoed - day 1 - Omer 2", "Tonight count Omer 3", L, {14, 40}),
    Row(8, 18, "Pessah - Hol Hamoed - day 2 - Omer 3", "Tonight count Omer 4", L, {17, 40}),
    Row(8, 19, "Pessah - Hol Hamoed - day 3 - Omer 4", "Tonight count Omer 5", L, {20, 40}),
    Row(8, 20, "Pessah - Hol Hamoed - day 4 - Omer 5", "Tonight count Omer 6", C | L, {35, 40}),
    Row(8, 21, "Pessah - day 7 - Omer 6", "Tonight count Omer 7", Y | C | L, {15, 40}),
    Row(8, 22, "Pessah - day 8 - Omer 7", "Tonight count Omer 8", Y | L, {46, 40}),
    // The days of the Omer, counted on each evening from the second night of Pessah.
    Row(8, 23, "Omer 8", "Tonight count Omer 9", 0),
    Row(8, 24, "Omer 9", "Tonight count Omer 10", 0),
    Row(8, 25, "Omer 10", "Tonight count Omer 11", 0),
    Row(8, 26, "Omer 11", "Tonight count Omer 12", 0),
    Row(8, 27, "Yom HaShoah - Omer 12", "Tonight count Omer 13\nToday is Yom HaShoah", L),
    Row(8, 28, "Omer 13", "Tonight count Omer 14", 0),
    Row(8, 29, "Omer 14", "Tonight count Omer 15", 0),
    Row(8, 30, "Omer 15", "Tonight count Omer 16", 0),
    Row(9, 1, "Omer 16", "Tonight count Omer 17", 0),
    Row(9, 2, "Omer 17", "Tonight count Omer 18", 0),
    Row(9, 3, "Omer 18", "Tonight count Omer 19", 0),
    Row(9, 4, "Yom HaZikaron - Omer 19",
        "Tonight count Omer 20\nDedicated to the memory\nof those who gave\ntheir lives for "
        "the\ncreation and security\nof the Jewish state",
        0),
    Row(9, 5, "Yom HaAtzmaut - Omer 20", "Tonight count Omer 21\nIsrael Independence\nDay", 0),
    Row(9, 6, "Omer 21", "Tonight count Omer 22", 0),
    Row(9, 7, "Omer 22", "Tonight count Omer 23", 0),
    Row(9, 8, "Omer 23", "Tonight count Omer 24", 0),
    Row(9, 9, "Omer 24", "Tonight count Omer 25", 0),
    Row(9, 10, "Omer 25", "Tonight count Omer 26", 0),
    Row(9, 11, "Omer 26", "Tonight count Omer 27", 0),
    Row(9, 12, "Omer 27", "Tonight count Omer 28", 0),
    Row(9, 13, "Omer 28", "Tonight count Omer 29", 0),
    Row(9, 14, "Pessah Sheni - Omer 29", "Rabbi Meir died this day\nTonight count Omer 30", L),
    Row(9, 15, "Omer 30", "Tonight count Omer 31", 0),
    Row(9, 16, "Omer 31", "Tonight count Omer 32", 0),
    Row(9, 17, "Omer 32", "Tonight count Omer 33", 0),
    Row(9, 18, "Lag Ba-omer - Omer 33",
        "End of the dying of\nRebbe Akiva's students\nTonight count Omer 34", L),
    Row(9, 19, "Omer 34", "Tonight count Omer 35", 0),
    Row(9, 20, "Omer 35", "Tonight count Omer 36", 0),
    Row(9, 21, "Omer 36", "Tonight count Omer 37", 0),
    Row(9, 22, "Omer 37", "Tonight count Omer 38", 0),
    Row(9, 23, "Omer 38", "Tonight count Omer 39", 0),
    Row(9, 24, "Omer 39", "Tonight count Omer 40", 0),
    Row(9, 25, "Omer 40", "Tonight count Omer 41", 0),
    Row(9, 26, "Omer 41", "Tonight count Omer 42", 0),
    Row(9, 27, "Omer 42", "Tonight count Omer 43", 0),
    Row(9, 28, "Omer 43", "Tonight count Omer 44", 0),
    Row(9, 29, "Omer 44", "Tonight count Omer 45", 0),
    Row(10, 1, "Omer 45", "Tonight count Omer 46", 0),
    Row(10, 2, "Omer 46", "Tonight count Omer 47", 0),
    Row(10, 3, "Omer 47", "Tonight count Omer 48", 0),
    Row(10, 4, "Omer 48", "Tonight count Omer 49", 0),
    Row(10, 5, "Erev Shavuot - Omer 49", "Get Ready for Shavuot!", C | L),
    Row(10, 6, "Shavuot - day 1", kShavuot, Y | C | L, {16, 40}),
    Row(10, 7, "Shavuot - day 2", kShavuot, Y | L, {46, 40}),
    Row(11, 3, "Gimel Tammuz", "Marks the passing of the\nlast Lubavitcher Rebbe", L),
    Row(11, 17, "Fast Of Tammuz", "First breach of Jerusalem's\nwalls for the 2 Bet Hamikdashes",
        F | L),
    Row(12, 9, "Fast Of Av - Tisha BeAv", "Destruction of the first\n && second Bet Hamikdash",
        F | L),
    Row(12, 15, "Tu BeAv", "End of the 40 years of\nIsrael in the desert", L),
    Row(13, 29, "Erev Rosh Hashana", "", C | L),
};

// Numbered kHolidayCount + the index; the rules below name them by index.
constexpr std::array<HolidayEntry, kPlacedRowCount> PlacedHolidayRows = {
    // Hanukkah in Tevet after a Kislev of 29 days, then of 30.
    Row(4, 1, "Chanuka - day 6", kChanuka, L, {34}),
    Row(4, 1, "Chanuka - day 7", kChanuka, L, {34}),
    Row(4, 2, "Chanuka - day 7", kChanuka, L, {34}),
    Row(4, 2, "Chanuka - day 8", kChanuka, L, {34}),
    // The national days where they move to, and the days they leave.
    Row(8, 26, "Yom HaShoah - Omer 11", "Tonight count Omer 12\nToday is Yom HaShoah", L),
    Row(8, 27, "Omer 12", "Tonight count Omer 13", 0),
    Row(8, 28, "Yom HaShoah - Omer 13", "Tonight count Omer 14\nToday is Yom HaShoah", L),
    Row(9, 2, "Yom HaZikaron - Omer 17",
        "Tonight count Omer 18\nDedicated to the memory\nof those who gave\ntheir lives for "
        "the\ncreation and security\nof the Jewish state",
        0),
    Row(9, 3, "Yom HaZikaron - Omer 18",
        "Tonight count Omer 19\nDedicated to the memory\nof those who gave\ntheir lives for "
        "the\ncreation and security\nof the Jewish state",
        0),
    Row(9, 3, "Yom HaAtzmaut - Omer 18", "Tonight count Omer 19\nIsrael Independence\nDay", 0),
    Row(9, 4, "Omer 19", "Tonight count Omer 20", 0),
    Row(9, 4, "Yom HaAtzmaut - Omer 19", "Tonight count Omer 20\nIsrael Independence\nDay", 0),
    Row(9, 5, "Omer 20", "Tonight count Omer 21", 0),
    Row(9, 5, "Yom HaZikaron - Omer 20",
        "Tonight count Omer 21\nDedicated to the memory\nof those who gave\ntheir lives for "
        "the\ncreation and security\nof the Jewish state",
        0),
    Row(9, 6, "Yom HaAtzmaut - Omer 21", "Tonight count Omer 22\nIsrael Independence\nDay", 0),
    Row(9, 28, "Yom Yerushalayim - Omer 43", "Jerusalem reunited in 1967\nTonight count Omer 44",
        L),
    // The festivals in Israel: one day of Yom Tov, so no candles for a second day, and Hol
    // HaMoed from the day after the first.
    Row(1, 15, "Sukkot - day 1", "Hope it's not raining", Y | L, {30, 40}),
    Row(1, 16, "Sukkot Hol Hamoed - day 1", "", L, {40}),
    Row(1, 17, "Sukkot Hol Hamoed - day 2", "", L, {40}),
    Row(1, 18, "Sukkot Hol Hamoed - day 3", "", L, {40}),
    Row(1, 19, "Sukkot Hol Hamoed - day 4", "", L, {40}),
    Row(1, 20, "Sukkot Hol Hamoed - day 5", "", L, {40}),
    Row(1, 22, "Shemini Atseret / Simcha Torah",
        "Prayer for the rain\nConcludes the Torah reading. Bereshit is read this day", Y | L,
        {53, 0, 40}),
    Row(8, 15, "Pessah - day 1", "Tonight count Omer 1", Y | L, {14, 40}),
    Row(8, 16, "Pessah - Hol Hamoed - day 1 - Omer 1", "Tonight count Omer 2", L, {30, 40}),
    Row(8, 17, "Pessah - Hol Hamoed - day 2 - Omer 2", "Tonight count Omer 3", L, {14, 40}),
    Row(8, 18, "Pessah - Hol Hamoed - day 3 - Omer 3", "Tonight count Omer 4", L, {17, 40}),
    Row(8, 19, "Pessah - Hol Hamoed - day 4 - Omer 4", "Tonight count Omer 5", L, {20, 40}),
    Row(8, 20, "Pessah - Hol Hamoed - day 5 - Omer 5", "Tonight count Omer 6", C | L, {35, 40}),
    Row(8, 21, "Pessah - day 7 - Omer 6", "Tonight count Omer 7", Y | L, {15, 40}),
    Row(8, 22, "Omer 7", "Tonight count Omer 8", 0),
    Row(10, 6, "Shavuot - day 1", kShavuot, Y | L, {16, 40}),
};

namespace {

// Month numbers named in the rules below.
constexpr int kTishri = 1;
constexpr int kKislev = 3;
constexpr int kTevet = 4;
constexpr int kAdar = 6;
constexpr int kVeAdar = 7;
constexpr int kNisan = 8;
constexpr int kIyar = 9;
constexpr int kSivan = 10;

// Days from 15 Nisan to a day of Nisan, Iyar (29 days) or Sivan.
constexpr int DaysFromPessah(const HolidayEntry& entry) {
  switch (entry.month) {
    case kNisan:
      return entry.day - 15;
    case kIyar:
      return 15 + entry.day;
    default:
      return 15 + 29 + entry.day;
  }
}

// The number that makes up the rest of `text` after `prefix`, or -1 when there is none.
constexpr int NumberAfter(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix) || text.size() == prefix.size()) return -1;
  int number = 0;
  for (const char c : text.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

constexpr bool HasNumberedLine(std::string_view text, std::string_view prefix, int number) {
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (NumberAfter(text.substr(start, end - start), prefix) == number) return true;
    start = end + 1;
  }
  return false;
}

constexpr bool TitleEndsWithOmerDay(std::string_view title, int omerDay) {
  const std::size_t omer = title.rfind("Omer ");
  return omer != std::string_view::npos && NumberAfter(title.substr(omer), "Omer ") == omerDay;
}

// From Pessah to Erev Shavuot every row is one day later than the one before, its title ends
// with the day of the Omer and its description says what to count that evening.
constexpr bool OmerRowsAreNumbered() {
  for (int row = 35; row <= 84; ++row) {
    const HolidayEntry& entry = HolidayTable[row];
    const int omerDay = row - 35;
    if (DaysFromPessah(entry) != omerDay) return false;
    if (omerDay > 0 && !TitleEndsWithOmerDay(entry.title, omerDay)) return false;
    if (omerDay < 49 && !HasNumberedLine(entry.description, "Tonight count Omer ", omerDay + 1))
      return false;
  }
  return true;
}

constexpr bool RowsAreInDateOrder() {
  for (std::size_t row = 1; row < HolidayTable.size(); ++row) {
    const HolidayEntry& before = HolidayTable[row - 1];
    const HolidayEntry& entry = HolidayTable[row];
    if (entry.month < before.month || (entry.month == before.month && entry.day < before.day))
      return false;
  }
  return true;
}

constexpr bool ReadingsAreNames() {
  for (const HolidayEntry& entry : HolidayTable) {
    for (std::uint8_t reading : entry.readings) {
      if (reading != kNoReading && reading >= kReadingCount) return false;
    }
  }
  return true;
}

static_assert(HolidayTable.size() == 92);
static_assert(RowsAreInDateOrder());
static_assert(OmerRowsAreNumbered());
static_assert(ReadingsAreNames());
// In a leap year 14 Adar I takes the row after Purim's.
static_assert(HolidayTable[28].title == "Purim" && HolidayTable[29].title == "Purim Katan" &&
              HolidayTable[29].month == kAdar && HolidayTable[29].day == 14);

// The first row of each month and day, kNoHoliday where none falls.
constexpr auto kFirstRowOfDay = [] {
  std::array<std::array<std::int32_t, 31>, kMonthCount + 1> first{};
  for (auto& days : first)
    days.fill(kNoHoliday);
  for (int row = kHolidayCount - 1; row >= 0; --row)
    first[HolidayTable[row].month][HolidayTable[row].day] = row;
  return first;
}();

bool HasFlag(const HebrewDate& date, std::uint32_t flag) {
  const HolidayEntry* entry = FindHolidayRow(date.holidayRow);
  return entry && (entry->flags & flag) != 0;
}

// A fast on Shabbat: Yom Kippur is kept; the fasts that lead into a feast (Esther's before
// Purim, the first born's before Pessah) come forward to the Thursday, since the Friday is
// spent preparing Shabbat; the fasts of mourning wait until Sunday.
void MoveFastOffShabbat(HebrewYearRecord& year, int dayIndex, int month, int day) {
  if (month == kTishri && day == 10) return;
  const bool leadsIntoFeast =
      (day == 13 && (month == kAdar || month == kVeAdar)) || (day == 14 && month == kNisan);
  const int target = leadsIntoFeast ? dayIndex - 2 : dayIndex + 1;
  if (target < 0 || target >= year.length) return;
  std::int32_t& row = year.days[dayIndex].holidayRow;
  year.days[target].holidayRow = row;
  row = kNoHoliday;
}

// The number of a placed row.
constexpr std::int32_t Placed(int index) {
  return kHolidayCount + index;
}

constexpr std::int32_t kChanukaDay6InTevet = Placed(0);
constexpr std::int32_t kChanukaDay7OnFirstOfTevet = Placed(1);
constexpr std::int32_t kChanukaDay7OnSecondOfTevet = Placed(2);
constexpr std::int32_t kChanukaDay8OnSecondOfTevet = Placed(3);
constexpr std::int32_t kChanukaDay8OnThirdOfTevet = 23;

// Hanukkah's eight days run from 25 Kislev, so those in Tevet are numbered by Kislev's length.
std::int32_t ChanukaInTevet(int day, int kislevLength) {
  const bool longKislev = kislevLength == 30;
  switch (day) {
    case 1:
      return longKislev ? kChanukaDay7OnFirstOfTevet : kChanukaDay6InTevet;
    case 2:
      return longKislev ? kChanukaDay8OnSecondOfTevet : kChanukaDay7OnSecondOfTevet;
    default:
      return longKislev ? kNoHoliday : kChanukaDay8OnThirdOfTevet;
  }
}

// The day of the Omer of a day from 16 Nisan to 5 Sivan.
constexpr int OmerDay(int month, int day) {
  return DaysFromPessah(Row(month, day, "", "", 0));
}

// A day of the Omer that a national day may fall on, with the row it has without one and the
// rows of the national days that can fall there.
struct OmerSeasonDay {
  std::uint8_t omerDay;
  std::int32_t plain;
  std::int32_t yomHaShoah = kNoHoliday;
  std::int32_t yomHaZikaron = kNoHoliday;
  std::int32_t yomHaAtzmaut = kNoHoliday;
  std::int32_t yomYerushalayim = kNoHoliday;
};

constexpr std::array<OmerSeasonDay, 9> kOmerSeasonDays = {{
    {11, 46, Placed(4)},
    {12, Placed(5), 47},
    {13, 48, Placed(6)},
    {17, 52, kNoHoliday, Placed(7)},
    {18, 53, kNoHoliday, Placed(8), Placed(9)},
    {19, Placed(10), kNoHoliday, 54, Placed(11)},
    {20, Placed(12), kNoHoliday, Placed(13), 55},
    {21, 56, kNoHoliday, kNoHoliday, Placed(14)},
    {43, 78, kNoHoliday, kNoHoliday, kNoHoliday, Placed(15)},
}};

constexpr bool OmerSeasonRowsFit() {
  for (const OmerSeasonDay& d : kOmerSeasonDays) {
    for (std::int32_t row :
         {d.plain, d.yomHaShoah, d.yomHaZikaron, d.yomHaAtzmaut, d.yomYerushalayim}) {
      if (row == kNoHoliday) continue;
      const HolidayEntry& entry =
          row < kHolidayCount ? HolidayTable[row] : PlacedHolidayRows[row - kHolidayCount];
      if (DaysFromPessah(entry) != d.omerDay || !TitleEndsWithOmerDay(entry.title, d.omerDay))
        return false;
    }
  }
  return true;
}
static_assert(OmerSeasonRowsFit());

// The first years in which each national day was kept by Israeli law.
constexpr int kFirstYomHaShoah = 5711;
constexpr int kFirstYomHaAtzmaut = 5708;
constexpr int kFirstYomYerushalayim = 5727;
// From this year Yom HaZikaron no longer falls on a Sunday, a day after Shabbat.
constexpr int kFirstMondayYomHaZikaron = 5764;

// The national days of the year (Omer days; 0 for none) as Israeli law places them so that
// none touches Shabbat, by the weekday of the first day of Pessah: 27 Nisan on a Friday comes
// forward to Thursday, on a Sunday waits until Monday; Yom HaZikaron comes forward from Friday
// or Shabbat to Wednesday or Thursday and, from 5764, waits from Sunday until Monday.
struct NationalDays {
  int yomHaShoah = 0;
  int yomHaZikaron = 0;
  int yomYerushalayim = 0;
};

NationalDays NationalDaysOf(const HebrewYearRecord& year) {
  NationalDays days;
  const int passoverWeekday = year.passover.DayOfWeek();
  if (year.year >= kFirstYomHaShoah) {
    days.yomHaShoah = OmerDay(kNisan, 27);
    if (passoverWeekday == 1) days.yomHaShoah = OmerDay(kNisan, 26);  // 27 Nisan on a Friday
    if (passoverWeekday == 3) days.yomHaShoah = OmerDay(kNisan, 28);  // 27 Nisan on a Sunday
  }
  if (year.year >= kFirstYomHaAtzmaut) {
    int iyar = 4;
    if (passoverWeekday == 1) {
      iyar = 2;
    } else if (passoverWeekday == 7) {
      iyar = 3;
    } else if (passoverWeekday == 3 && year.year >= kFirstMondayYomHaZikaron) {
      iyar = 5;
    }
    days.yomHaZikaron = OmerDay(kIyar, iyar);
  }
  if (year.year >= kFirstYomYerushalayim) days.yomYerushalayim = OmerDay(kIyar, 28);
  return days;
}

// The row of a day of the Omer on which a national day may fall; `row` when it is not one.
std::int32_t OmerSeasonRow(const HebrewYearRecord& year, int month, int day, std::int32_t row) {
  if (month != kNisan && month != kIyar) return row;
  const int omerDay = OmerDay(month, day);
  const auto found =
      std::find_if(kOmerSeasonDays.begin(), kOmerSeasonDays.end(),
                   [omerDay](const OmerSeasonDay& d) { return d.omerDay == omerDay; });
  if (found == kOmerSeasonDays.end()) return row;
  const NationalDays national = NationalDaysOf(year);
  if (omerDay == national.yomHaShoah) return found->yomHaShoah;
  if (omerDay == national.yomHaZikaron) return found->yomHaZikaron;
  if (national.yomHaZikaron != 0 && omerDay == national.yomHaZikaron + 1)
    return found->yomHaAtzmaut;
  if (omerDay == national.yomYerushalayim) return found->yomYerushalayim;
  return found->plain;
}

// The days Israel keeps otherwise than the Diaspora: the row it places there, or none.
struct IsraelDay {
  std::uint8_t month;
  std::uint8_t day;
  std::int32_t row;
};

constexpr std::array<IsraelDay, 18> kIsraelDays = {{
    {kTishri, 15, Placed(16)},
    {kTishri, 16, Placed(17)},
    {kTishri, 17, Placed(18)},
    {kTishri, 18, Placed(19)},
    {kTishri, 19, Placed(20)},
    {kTishri, 20, Placed(21)},
    {kTishri, 22, Placed(22)},
    {kTishri, 23, kNoHoliday},
    {kNisan, 15, Placed(23)},
    {kNisan, 16, Placed(24)},
    {kNisan, 17, Placed(25)},
    {kNisan, 18, Placed(26)},
    {kNisan, 19, Placed(27)},
    {kNisan, 20, Placed(28)},
    {kNisan, 21, Placed(29)},
    {kNisan, 22, Placed(30)},
    {kSivan, 6, Placed(31)},
    {kSivan, 7, kNoHoliday},
}};

constexpr bool IsraelRowsFitTheirDays() {
  for (const IsraelDay& d : kIsraelDays) {
    if (d.row == kNoHoliday) continue;
    const HolidayEntry& entry = PlacedHolidayRows[d.row - kHolidayCount];
    if (entry.month != d.month || entry.day != d.day) return false;
  }
  return true;
}
static_assert(IsraelRowsFitTheirDays());

std::int32_t IsraelRow(int month, int day, std::int32_t row) {
  for (const IsraelDay& d : kIsraelDays) {
    if (d.month == month && d.day == day) return d.row;
  }
  return row;
}

}  // namespace

const HolidayEntry* FindHolidayRow(std::int32_t row) {
  if (row >= 0 && row < kHolidayCount) return &HolidayTable[row];
  if (row >= kHolidayCount && row < kHolidayCount + kPlacedRowCount)
    return &PlacedHolidayRows[row - kHolidayCount];
  return nullptr;
}

void PlaceHoliday(HebrewYearRecord& year, int dayIndex, int month, int day, int weekday) {
  if (month < 1 || month > kMonthCount || day < 1 || day > 30) return;
  std::int32_t& row = year.days[dayIndex].holidayRow;
  // A fast moved here from the day before stays unless a holiday of its own falls here.
  const std::int32_t found = kFirstRowOfDay[month][day];
  if (found != kNoHoliday) row = found;

  if (month == kTevet && day <= 3) row = ChanukaInTevet(day, year.monthLengths[kKislev - 1]);
  row = OmerSeasonRow(year, month, day, row);
  if (year.schedule == CalendarSchedule::israel) row = IsraelRow(month, day, row);
  // In a leap year Purim and its fast are kept in Adar II; Adar I has only Purim Katan.
  if (year.isLeap && month == kAdar) {
    if (day == 14) {
      row = found + 1;
    } else if (day == 13 || day == 15) {
      row = kNoHoliday;
    }
  }

  if (dayIndex + 1 < year.length) year.days[dayIndex + 1].holidayRow = kNoHoliday;

  const HolidayEntry* holiday = FindHolidayRow(row);
  if (weekday == 7 && holiday && (holiday->flags & HolidayFlag::fast))
    MoveFastOffShabbat(year, dayIndex, month, day);
}

std::string_view HolidayTitle(const HebrewDate& date) {
  const HolidayEntry* entry = FindHolidayRow(date.holidayRow);
  return entry ? entry->title : std::string_view();
}

std::string_view HolidayDescription(const HebrewDate& date) {
  const HolidayEntry* entry = FindHolidayRow(date.holidayRow);
  return entry ? entry->description : std::string_view();
}

bool IsYomTov(const HebrewDate& date) {
  return HasFlag(date, HolidayFlag::yomTov);
}

bool IsCandleLightingDay(const HebrewDate& date) {
  return HasFlag(date, HolidayFlag::candleLighting);
}

bool IsListed(const HebrewDate& date) {
  return HasFlag(date, HolidayFlag::listed);
}

Readings HolidayReadings(std::int32_t row) {
  const HolidayEntry* entry = FindHolidayRow(row);
  return entry ? entry->readings : kNoReadings;
}

}  // namespace orelin
