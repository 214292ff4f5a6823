/*
 * Decides which holiday, if any, stands on a day of a Hebrew year, and answers questions about it:
 * title, description, readings, Yom Tov, candles. The texts and flags sit in two constant tables
 * under one run of row numbers, and a day stores just its number in holidayRow. While a year is
 * built, PlaceHoliday is called for its days in order: it looks the date up, lets the rules for
 * Hanukkah, the national days, Israel and leap years replace the row, then moves a fast off
 * Shabbat. The query functions go back from the number to the entry through FindHolidayRow. Checks
 * at compile time tie the tables to the row numbers that the rules use.
 */
#include "calendar/holiday_table.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "calendar/torah_readings.h"

namespace orelin {
namespace {

// Joined with | in the rows below and tested with & by HasFlag and the functions built on it.
constexpr std::uint32_t Y = HolidayFlag::yomTov;
constexpr std::uint32_t L = HolidayFlag::listed;
// Does more than describe the day: PlaceHoliday hands a row with this flag to MoveFastOffShabbat
// when it falls on Shabbat.
constexpr std::uint32_t F = HolidayFlag::fast;
// Belongs to a day whose evening begins a Yom Tov, not to Yom Tov as such. 14 Tishri has it; 15
// Tishri has it in the Diaspora, where the 16th is Yom Tov too, but not in its row for Israel.
constexpr std::uint32_t C = HolidayFlag::candleLighting;

// A row from its month and day, texts, flags and up to four readings (the rest none).
constexpr HolidayEntry Row(HebrewMonth month, int day, std::string_view title,
                           std::string_view description, std::uint32_t flags,
                           std::initializer_list<Reading> readings = {}) {
  // Starts from the entry's defaults, so a row that names fewer than four readings keeps the
  // default in the slots left over.
  HolidayEntry entry;
  entry.day = static_cast<std::uint8_t>(day);
  entry.month = month;
  // Readings fill the slots from the first, in the order the row lists them. The array has four
  // slots, so a fifth reading in a constexpr table would not compile.
  std::size_t slot = 0;
  for (Reading reading : readings)
    entry.readings[slot++] = reading;
  // The entry keeps a view, not a copy, so the text has to outlive the table; the string literals
  // used here last as long as the program.
  entry.title = title;
  entry.description = description;
  entry.flags = flags;
  return entry;
}

// Shared by all the Hanukkah rows in both tables, so that they show one text and need one
// translation.
constexpr std::string_view kChanuka = N_("8 days of Chanuka");
constexpr std::string_view kPurimOfALeapYear =
    N_("To remember Purim in an embolismic year.\nNo tachnoon today");
constexpr std::string_view kShavuot = N_("Giving of the Torah to\nthe Jews in year 2448");

}  // namespace

// The index is the row number that holidayRow stores: 0 is 1 Tishri, 91 is 29 Elul. The rows give
// the Diaspora's days on their usual dates. Two kinds are not simply looked up by date: 1 and 2
// Tevet are replaced by ChanukaInTevet, and Purim Katan, the second row of 14 Adar, is reached as
// the row after Purim's. Inserting a row shifts the numbers after it, so the named row constants
// have to move with it; the assertions below check them.
constexpr std::array<HolidayEntry, kHolidayCount> HolidayTable = {
    Row(kTishri, 1, NC_("holiday", "Rosh Hashana - day 1"),
        N_("Birthday of the creation of the world"), Y | C | L, {kVayera, kPinHas}),
    Row(kTishri, 2, NC_("holiday", "Rosh Hashana - day 2"), "", Y | L, {kVayera, kPinHas}),
    Row(kTishri, 3, NC_("holiday", "Fast of Gedalia"),
        N_("Marks the killing of Gedalia which ultimatly\n"
           "brought about the destruction of first Bet Hamikdash."),
        F | L, {kKiTissa}),
    Row(kTishri, 9, NC_("holiday", "Erev Yom Kippur"), "", C | L),
    Row(kTishri, 10, NC_("holiday", "Yom Kippur"), N_("Oy Ve! No food for a day!!!"), F | Y | L,
        {kAhareMot, kPinHas}),
    Row(kTishri, 14, NC_("holiday", "Erev Sukkot"), "", C | L),
    Row(kTishri, 15, NC_("holiday", "Sukkot - day 1"), N_("Hope it's not raining"), Y | C | L,
        {kEmor, kPinHas}),
    Row(kTishri, 16, NC_("holiday", "Sukkot - day 2"), N_("Yom Tov only in Dispora"), Y | L,
        {kEmor, kPinHas}),
    Row(kTishri, 17, NC_("holiday", "Sukkot Hol Hamoed - day 1"), "", L, {kPinHas}),
    Row(kTishri, 18, NC_("holiday", "Sukkot Hol Hamoed - day 2"), "", L, {kPinHas}),
    Row(kTishri, 19, NC_("holiday", "Sukkot Hol Hamoed - day 3"), "", L, {kPinHas}),
    Row(kTishri, 20, NC_("holiday", "Sukkot Hol Hamoed - day 4"), "", L, {kPinHas}),
    Row(kTishri, 21, NC_("holiday", "Sukkot / Hoshana Rabba"),
        N_("Marks the definitive aspect of the\njudgement proclamed on Yom Kippur"), C | L,
        {kPinHas}),
    Row(kTishri, 22, NC_("holiday", "Shemini Atseret"), N_("Prayer for the rain"), Y | C | L,
        {kReEh, kPinHas}),
    Row(kTishri, 23, NC_("holiday", "Simcha Torah"),
        N_("Concludes the Torah reading. Bereshit is read this day"), Y | L,
        {kHaberaHa, kBereshit, kPinHas}),
    Row(kKislev, 25, NC_("holiday", "Chanuka - day 1"), kChanuka, L, {kNasso}),
    Row(kKislev, 26, NC_("holiday", "Chanuka - day 2"), kChanuka, L, {kNasso}),
    Row(kKislev, 27, NC_("holiday", "Chanuka - day 3"), kChanuka, L, {kNasso}),
    Row(kKislev, 28, NC_("holiday", "Chanuka - day 4"), kChanuka, L, {kNasso}),
    Row(kKislev, 29, NC_("holiday", "Chanuka - day 5"), kChanuka, L, {kNasso}),
    Row(kKislev, 30, NC_("holiday", "Chanuka - day 6"), kChanuka, L, {kNasso}),
    Row(kTevet, 1, NC_("holiday", "Chanuka"), kChanuka, L, {kNasso}),
    Row(kTevet, 2, NC_("holiday", "Chanuka"), kChanuka, L, {kNasso}),
    Row(kTevet, 3, NC_("holiday", "Chanuka - day 8"), kChanuka, L, {kNasso}),
    Row(kTevet, 10, NC_("holiday", "Fast of Tevet"),
        N_("Marks the start of the siege over Jerusalem\n3 years before the destruction\n"
           "of the first Bet Hamikdash"),
        F | L, {kKiTissa}),
    Row(kTevet, 27, NC_("holiday", "Ardel's Birthday"),
        N_("Birthday of the author of this program.\n"
           "Many happy returns to everyone who shares this day!"),
        L),
    Row(kShevat, 15, NC_("holiday", "Tu Bishvat"), N_("New year for the trees"), L),
    Row(kAdar, 13, NC_("holiday", "Ester's Fast"), N_("Remember Amalek!"), F | L, {kKiTissa}),
    Row(kAdar, 14, NC_("holiday", "Purim"), kPurimOfALeapYear, L, {kBeshallah}),
    Row(kAdar, 14, NC_("holiday", "Purim Katan"), kPurimOfALeapYear, L),
    Row(kAdar, 15, NC_("holiday", "Purim Shushan"), N_("for walled cities only"), L),
    Row(kVeAdar, 13, NC_("holiday", "Ester's Fast"), N_("Remember Amalek!"), F | L, {kKiTissa}),
    Row(kVeAdar, 14, NC_("holiday", "Purim"),
        N_("No tachnoon today - Question to resolve only on Purim after 10 Le'Haim: What is the "
           "difference between a duck?"),
        L, {kBeshallah}),
    Row(kVeAdar, 15, NC_("holiday", "Purim Shushan"), N_("for walled cities only"), L),
    Row(kNisan, 14, NC_("holiday", "Fast of the first born"), N_("Remembrance of the 10th plague"),
        F | C | L),
    Row(kNisan, 15, NC_("holiday", "Pessah - day 1"), N_("Tonight count Omer 1"), Y | C | L,
        {kBo, kPinHas}),
    Row(kNisan, 16, NC_("holiday", "Pessah - day 2 - Omer 1"), N_("Tonight count Omer 2"), Y | L,
        {kEmor, kPinHas}),
    Row(kNisan, 17, NC_("holiday", "Pessah - Hol Hamoed - day 1 - Omer 2"),
        N_("Tonight count Omer 3"), L, {kBo, kPinHas}),
    Row(kNisan, 18, NC_("holiday", "Pessah - Hol Hamoed - day 2 - Omer 3"),
        N_("Tonight count Omer 4"), L, {kMishpatim, kPinHas}),
    Row(kNisan, 19, NC_("holiday", "Pessah - Hol Hamoed - day 3 - Omer 4"),
        N_("Tonight count Omer 5"), L, {kKiTissa, kPinHas}),
    Row(kNisan, 20, NC_("holiday", "Pessah - Hol Hamoed - day 4 - Omer 5"),
        N_("Tonight count Omer 6"), C | L, {kBehaalotHa, kPinHas}),
    Row(kNisan, 21, NC_("holiday", "Pessah - day 7 - Omer 6"), N_("Tonight count Omer 7"),
        Y | C | L, {kBeshallah, kPinHas}),
    Row(kNisan, 22, NC_("holiday", "Pessah - day 8 - Omer 7"), N_("Tonight count Omer 8"), Y | L,
        {kReEh, kPinHas}),
    // The days of the Omer, counted on each evening from the second night of Pessah.
    Row(kNisan, 23, NC_("holiday", "Omer 8"), N_("Tonight count Omer 9"), 0),
    Row(kNisan, 24, NC_("holiday", "Omer 9"), N_("Tonight count Omer 10"), 0),
    Row(kNisan, 25, NC_("holiday", "Omer 10"), N_("Tonight count Omer 11"), 0),
    Row(kNisan, 26, NC_("holiday", "Omer 11"), N_("Tonight count Omer 12"), 0),
    Row(kNisan, 27, NC_("holiday", "Yom HaShoah - Omer 12"),
        N_("Tonight count Omer 13\nToday is Yom HaShoah"), L),
    Row(kNisan, 28, NC_("holiday", "Omer 13"), N_("Tonight count Omer 14"), 0),
    Row(kNisan, 29, NC_("holiday", "Omer 14"), N_("Tonight count Omer 15"), 0),
    Row(kNisan, 30, NC_("holiday", "Omer 15"), N_("Tonight count Omer 16"), 0),
    Row(kIyar, 1, NC_("holiday", "Omer 16"), N_("Tonight count Omer 17"), 0),
    Row(kIyar, 2, NC_("holiday", "Omer 17"), N_("Tonight count Omer 18"), 0),
    Row(kIyar, 3, NC_("holiday", "Omer 18"), N_("Tonight count Omer 19"), 0),
    Row(kIyar, 4, NC_("holiday", "Yom HaZikaron - Omer 19"),
        N_("Tonight count Omer 20\nDedicated to the memory\nof those who gave\ntheir lives for "
           "the\ncreation and security\nof the Jewish state"),
        0),
    Row(kIyar, 5, NC_("holiday", "Yom HaAtzmaut - Omer 20"),
        N_("Tonight count Omer 21\nIsrael Independence\nDay"), 0),
    Row(kIyar, 6, NC_("holiday", "Omer 21"), N_("Tonight count Omer 22"), 0),
    Row(kIyar, 7, NC_("holiday", "Omer 22"), N_("Tonight count Omer 23"), 0),
    Row(kIyar, 8, NC_("holiday", "Omer 23"), N_("Tonight count Omer 24"), 0),
    Row(kIyar, 9, NC_("holiday", "Omer 24"), N_("Tonight count Omer 25"), 0),
    Row(kIyar, 10, NC_("holiday", "Omer 25"), N_("Tonight count Omer 26"), 0),
    Row(kIyar, 11, NC_("holiday", "Omer 26"), N_("Tonight count Omer 27"), 0),
    Row(kIyar, 12, NC_("holiday", "Omer 27"), N_("Tonight count Omer 28"), 0),
    Row(kIyar, 13, NC_("holiday", "Omer 28"), N_("Tonight count Omer 29"), 0),
    Row(kIyar, 14, NC_("holiday", "Pessah Sheni - Omer 29"),
        N_("Rabbi Meir died this day\nTonight count Omer 30"), L),
    Row(kIyar, 15, NC_("holiday", "Omer 30"), N_("Tonight count Omer 31"), 0),
    Row(kIyar, 16, NC_("holiday", "Omer 31"), N_("Tonight count Omer 32"), 0),
    Row(kIyar, 17, NC_("holiday", "Omer 32"), N_("Tonight count Omer 33"), 0),
    Row(kIyar, 18, NC_("holiday", "Lag Ba-omer - Omer 33"),
        N_("End of the dying of\nRebbe Akiva's students\nTonight count Omer 34"), L),
    Row(kIyar, 19, NC_("holiday", "Omer 34"), N_("Tonight count Omer 35"), 0),
    Row(kIyar, 20, NC_("holiday", "Omer 35"), N_("Tonight count Omer 36"), 0),
    Row(kIyar, 21, NC_("holiday", "Omer 36"), N_("Tonight count Omer 37"), 0),
    Row(kIyar, 22, NC_("holiday", "Omer 37"), N_("Tonight count Omer 38"), 0),
    Row(kIyar, 23, NC_("holiday", "Omer 38"), N_("Tonight count Omer 39"), 0),
    Row(kIyar, 24, NC_("holiday", "Omer 39"), N_("Tonight count Omer 40"), 0),
    Row(kIyar, 25, NC_("holiday", "Omer 40"), N_("Tonight count Omer 41"), 0),
    Row(kIyar, 26, NC_("holiday", "Omer 41"), N_("Tonight count Omer 42"), 0),
    Row(kIyar, 27, NC_("holiday", "Omer 42"), N_("Tonight count Omer 43"), 0),
    Row(kIyar, 28, NC_("holiday", "Omer 43"), N_("Tonight count Omer 44"), 0),
    Row(kIyar, 29, NC_("holiday", "Omer 44"), N_("Tonight count Omer 45"), 0),
    Row(kSivan, 1, NC_("holiday", "Omer 45"), N_("Tonight count Omer 46"), 0),
    Row(kSivan, 2, NC_("holiday", "Omer 46"), N_("Tonight count Omer 47"), 0),
    Row(kSivan, 3, NC_("holiday", "Omer 47"), N_("Tonight count Omer 48"), 0),
    Row(kSivan, 4, NC_("holiday", "Omer 48"), N_("Tonight count Omer 49"), 0),
    Row(kSivan, 5, NC_("holiday", "Erev Shavuot - Omer 49"), N_("Get Ready for Shavuot!"), C | L),
    Row(kSivan, 6, NC_("holiday", "Shavuot - day 1"), kShavuot, Y | C | L, {kYitro, kPinHas}),
    Row(kSivan, 7, NC_("holiday", "Shavuot - day 2"), kShavuot, Y | L, {kReEh, kPinHas}),
    Row(kTammuz, 3, NC_("holiday", "Gimel Tammuz"),
        N_("Marks the passing of the\nlast Lubavitcher Rebbe"), L),
    Row(kTammuz, 17, NC_("holiday", "Fast Of Tammuz"),
        N_("First breach of Jerusalem's\nwalls for the 2 Bet Hamikdashes"), F | L),
    Row(kAv, 9, NC_("holiday", "Fast Of Av - Tisha BeAv"),
        N_("Destruction of the first\n && second Bet Hamikdash"), F | L),
    Row(kAv, 15, NC_("holiday", "Tu BeAv"), N_("End of the 40 years of\nIsrael in the desert"), L),
    Row(kElul, 29, NC_("holiday", "Erev Rosh Hashana"), "", C | L),
};

// Numbered kHolidayCount + the index; the rules below name them by index.
constexpr std::array<HolidayEntry, kPlacedRowCount> PlacedHolidayRows = {
    // Hanukkah in Tevet after a Kislev of 29 days, then of 30.
    Row(kTevet, 1, NC_("holiday", "Chanuka - day 6"), kChanuka, L, {kNasso}),
    Row(kTevet, 1, NC_("holiday", "Chanuka - day 7"), kChanuka, L, {kNasso}),
    Row(kTevet, 2, NC_("holiday", "Chanuka - day 7"), kChanuka, L, {kNasso}),
    Row(kTevet, 2, NC_("holiday", "Chanuka - day 8"), kChanuka, L, {kNasso}),
    // The national days where they move to, and the days they leave.
    Row(kNisan, 26, NC_("holiday", "Yom HaShoah - Omer 11"),
        N_("Tonight count Omer 12\nToday is Yom HaShoah"), L),
    Row(kNisan, 27, NC_("holiday", "Omer 12"), N_("Tonight count Omer 13"), 0),
    Row(kNisan, 28, NC_("holiday", "Yom HaShoah - Omer 13"),
        N_("Tonight count Omer 14\nToday is Yom HaShoah"), L),
    Row(kIyar, 2, NC_("holiday", "Yom HaZikaron - Omer 17"),
        N_("Tonight count Omer 18\nDedicated to the memory\nof those who gave\ntheir lives for "
           "the\ncreation and security\nof the Jewish state"),
        0),
    Row(kIyar, 3, NC_("holiday", "Yom HaZikaron - Omer 18"),
        N_("Tonight count Omer 19\nDedicated to the memory\nof those who gave\ntheir lives for "
           "the\ncreation and security\nof the Jewish state"),
        0),
    Row(kIyar, 3, NC_("holiday", "Yom HaAtzmaut - Omer 18"),
        N_("Tonight count Omer 19\nIsrael Independence\nDay"), 0),
    Row(kIyar, 4, NC_("holiday", "Omer 19"), N_("Tonight count Omer 20"), 0),
    Row(kIyar, 4, NC_("holiday", "Yom HaAtzmaut - Omer 19"),
        N_("Tonight count Omer 20\nIsrael Independence\nDay"), 0),
    Row(kIyar, 5, NC_("holiday", "Omer 20"), N_("Tonight count Omer 21"), 0),
    Row(kIyar, 5, NC_("holiday", "Yom HaZikaron - Omer 20"),
        N_("Tonight count Omer 21\nDedicated to the memory\nof those who gave\ntheir lives for "
           "the\ncreation and security\nof the Jewish state"),
        0),
    Row(kIyar, 6, NC_("holiday", "Yom HaAtzmaut - Omer 21"),
        N_("Tonight count Omer 22\nIsrael Independence\nDay"), 0),
    Row(kIyar, 28, NC_("holiday", "Yom Yerushalayim - Omer 43"),
        N_("Jerusalem reunited in 1967\nTonight count Omer 44"), L),
    // The festivals in Israel: one day of Yom Tov, so no candles for a second day, and Hol
    // HaMoed from the day after the first.
    Row(kTishri, 15, NC_("holiday", "Sukkot - day 1"), N_("Hope it's not raining"), Y | L,
        {kEmor, kPinHas}),
    Row(kTishri, 16, NC_("holiday", "Sukkot Hol Hamoed - day 1"), "", L, {kPinHas}),
    Row(kTishri, 17, NC_("holiday", "Sukkot Hol Hamoed - day 2"), "", L, {kPinHas}),
    Row(kTishri, 18, NC_("holiday", "Sukkot Hol Hamoed - day 3"), "", L, {kPinHas}),
    Row(kTishri, 19, NC_("holiday", "Sukkot Hol Hamoed - day 4"), "", L, {kPinHas}),
    Row(kTishri, 20, NC_("holiday", "Sukkot Hol Hamoed - day 5"), "", L, {kPinHas}),
    Row(kTishri, 22, NC_("holiday", "Shemini Atseret / Simcha Torah"),
        N_("Prayer for the rain\nConcludes the Torah reading. Bereshit is read this day"), Y | L,
        {kHaberaHa, kBereshit, kPinHas}),
    Row(kNisan, 15, NC_("holiday", "Pessah - day 1"), N_("Tonight count Omer 1"), Y | L,
        {kBo, kPinHas}),
    Row(kNisan, 16, NC_("holiday", "Pessah - Hol Hamoed - day 1 - Omer 1"),
        N_("Tonight count Omer 2"), L, {kEmor, kPinHas}),
    Row(kNisan, 17, NC_("holiday", "Pessah - Hol Hamoed - day 2 - Omer 2"),
        N_("Tonight count Omer 3"), L, {kBo, kPinHas}),
    Row(kNisan, 18, NC_("holiday", "Pessah - Hol Hamoed - day 3 - Omer 3"),
        N_("Tonight count Omer 4"), L, {kMishpatim, kPinHas}),
    Row(kNisan, 19, NC_("holiday", "Pessah - Hol Hamoed - day 4 - Omer 4"),
        N_("Tonight count Omer 5"), L, {kKiTissa, kPinHas}),
    Row(kNisan, 20, NC_("holiday", "Pessah - Hol Hamoed - day 5 - Omer 5"),
        N_("Tonight count Omer 6"), C | L, {kBehaalotHa, kPinHas}),
    Row(kNisan, 21, NC_("holiday", "Pessah - day 7 - Omer 6"), N_("Tonight count Omer 7"), Y | L,
        {kBeshallah, kPinHas}),
    Row(kNisan, 22, NC_("holiday", "Omer 7"), N_("Tonight count Omer 8"), 0),
    Row(kSivan, 6, NC_("holiday", "Shavuot - day 1"), kShavuot, Y | L, {kYitro, kPinHas}),
};

namespace {

// Days from 15 Nisan to a day of Nisan, Iyar (29 days) or Sivan.
constexpr int DaysFromPessah(int month, int day) {
  // Works from fixed month lengths, Nisan 30 days and Iyar 29, so no year is needed.
  switch (month) {
    case kNisan:
      // Negative before Pessah: 14 Nisan gives -1.
      return day - 15;
    case kIyar:
      // 30 Nisan is day 15, so 1 Iyar is day 16.
      return 15 + day;
    // Whatever is neither Nisan nor Iyar is counted as Sivan, so callers must not pass another
    // month and trust the result. 5 Sivan gives 15 + 29 + 5 = 49.
    default:
      return 15 + 29 + day;
  }
}

// Measures a row by the month and day it carries, which lets the checks compare that with the
// number in its title.
constexpr int DaysFromPessah(const HolidayEntry& entry) {
  return DaysFromPessah(entry.month, entry.day);
}

// The number that makes up the rest of `text` after `prefix`, or -1 when there is none.
constexpr int NumberAfter(std::string_view text, std::string_view prefix) {
  // A text that is nothing but the prefix has no number, and must not come out as 0.
  if (!text.starts_with(prefix) || text.size() == prefix.size()) return -1;
  int number = 0;
  for (const char c : text.substr(prefix.size())) {
    // One character that is no digit rejects the whole text, so the number has to run to the end:
    // "Omer 12" gives 12, "Omer 12 x" gives -1.
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Tries the text line by line, because the count does not always come first: the description of
// Lag Ba-omer has it on its third line.
constexpr bool HasNumberedLine(std::string_view text, std::string_view prefix, int number) {
  // The comparison is <= so that an empty text still counts as one empty line; substr accepts a
  // start equal to the size.
  for (std::size_t start = 0; start <= text.size();) {
    // Without a further line break find gives npos, which min cuts down to the end of the text;
    // the next start is then size + 1 and ends the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (NumberAfter(text.substr(start, end - start), prefix) == number) return true;
    start = end + 1;
  }
  return false;
}

// Searches from the back, since the title may hold other words and numbers first: in "Pessah - day
// 2 - Omer 1" the number checked is 1. The match is case-sensitive, so the "omer" of "Lag Ba-omer"
// is passed over.
constexpr bool TitleEndsWithOmerDay(std::string_view title, int omerDay) {
  const std::size_t omer = title.rfind("Omer ");
  return omer != std::string_view::npos && NumberAfter(title.substr(omer), "Omer ") == omerDay;
}

// From Pessah to Erev Shavuot every row is one day later than the one before, its title ends
// with the day of the Omer and its description says what to count that evening.
constexpr bool OmerRowsAreNumbered() {
  // Runs from day 0, which is 15 Nisan, to day 49, 5 Sivan, both included.
  for (int omerDay = 0; omerDay <= kOmerDays; ++omerDay) {
    const HolidayEntry& entry = HolidayTable[OmerRow(omerDay)];
    if (DaysFromPessah(entry) != omerDay) return false;
    // 15 Nisan comes before the first counted day, so its title carries no number.
    if (omerDay > 0 && !TitleEndsWithOmerDay(entry.title, omerDay)) return false;
    // A description names the number of the coming evening, one more than the title's: the row of
    // Omer 8 says to count 9. Day 49 is the last and has nothing to announce.
    if (omerDay < kOmerDays &&
        !HasNumberedLine(entry.description, "Tonight count Omer ", omerDay + 1))
      return false;
  }
  return true;
}

// Two rows in succession may share a date, as Purim and Purim Katan share 14 Adar; a step
// backwards fails.
constexpr bool RowsAreInDateOrder() {
  for (std::size_t row = 1; row < HolidayTable.size(); ++row) {
    const HolidayEntry& before = HolidayTable[row - 1];
    const HolidayEntry& entry = HolidayTable[row];
    if (entry.month < before.month || (entry.month == before.month && entry.day < before.day))
      return false;
  }
  return true;
}

// A reading byte is either kNoReading (255) or a number below kReadingCount, which is 54.
constexpr bool ReadingsAreNames() {
  for (const HolidayEntry& entry : HolidayTable) {
    for (std::uint8_t reading : entry.readings) {
      if (reading != kNoReading && reading >= kReadingCount) return false;
    }
  }
  return true;
}

// The array takes its size from kHolidayCount, so this pins that constant to 92. The placed rows
// are numbered from there, and a new row in this table renumbers them all.
static_assert(HolidayTable.size() == 92);
static_assert(RowsAreInDateOrder());
static_assert(OmerRowsAreNumbered());
static_assert(ReadingsAreNames());
// In a leap year 14 Adar I takes the row after Purim's.
static_assert(kPurimKatanRow == kPurimRow + 1);

// Compares title as well as date, because the date alone cannot tell the two rows of 14 Adar
// apart.
constexpr bool RowIs(std::int32_t row, HebrewMonth month, int day, std::string_view title) {
  return HolidayTable[row].month == month && HolidayTable[row].day == day &&
         HolidayTable[row].title == title;
}
// The row constants are bare numbers. If a row is inserted or removed before one of them and the
// constant is left as it was, the build stops here instead of the rules placing the wrong holiday.
static_assert(RowIs(kRoshHashanaDay1Row, kTishri, 1, "Rosh Hashana - day 1") &&
              RowIs(kRoshHashanaDay2Row, kTishri, 2, "Rosh Hashana - day 2") &&
              RowIs(kErevYomKippurRow, kTishri, 9, "Erev Yom Kippur") &&
              RowIs(kYomKippurRow, kTishri, 10, "Yom Kippur") &&
              RowIs(kSimchaTorahRow, kTishri, 23, "Simcha Torah") &&
              RowIs(kChanukaDay6InKislevRow, kKislev, 30, "Chanuka - day 6") &&
              RowIs(kChanukaDay8InTevetRow, kTevet, 3, "Chanuka - day 8") &&
              RowIs(kBirthdayRow, kTevet, 27, "Ardel's Birthday") &&
              RowIs(kPurimRow, kAdar, 14, "Purim") &&
              RowIs(kPurimKatanRow, kAdar, 14, "Purim Katan") &&
              RowIs(kPurimOfAdarIIRow, kVeAdar, 14, "Purim") &&
              RowIs(kFastOfTheFirstBornRow, kNisan, 14, "Fast of the first born") &&
              RowIs(kFirstOmerRow, kNisan, 15, "Pessah - day 1") &&
              RowIs(OmerRow(kOmerDays), kSivan, 5, "Erev Shavuot - Omer 49") &&
              RowIs(kErevRoshHashanaRow, kElul, 29, "Erev Rosh Hashana"));

// The first row of each month and day, kNoHoliday where none falls.
constexpr auto kFirstRowOfDay = [] {
  // Months 1-13 and days 1-30 index the table directly, which leaves month 0 and day 0 unused. The
  // zeros must be overwritten with kNoHoliday before the rows go in, since 0 is a real row, the
  // first day of Rosh Hashana.
  std::array<std::array<std::int32_t, 31>, kMonthCount + 1> first{};
  for (auto& days : first)
    days.fill(kNoHoliday);
  // Goes from the last row to the first, so where two rows share a date the lower number is
  // written last and stays. 14 Adar therefore gives Purim, and PlaceHoliday counts on that when it
  // adds 1 to reach Purim Katan.
  for (int row = kHolidayCount - 1; row >= 0; --row)
    first[HolidayTable[row].month][HolidayTable[row].day] = row;
  return first;
}();

// A date without a holiday has no entry and so no flag. That includes a date from
// HebrewDate::FromParts, whatever day it names, until a conversion fills in its row.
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
  // Counted from a Shabbat: two days back is Thursday, one day on is Sunday. Esther's fast on
  // Shabbat 13 Adar goes to 11 Adar; the fast of 9 Av goes to 10 Av.
  const int target = leadsIntoFeast ? dayIndex - 2 : dayIndex + 1;
  // A target outside the year would write to a day that is not part of it, so the fast then stays
  // where it is.
  if (target < 0 || target >= year.length) return;
  // A reference into the record: the row has to be copied to the target before it is cleared here.
  std::int32_t& row = year.days[dayIndex].holidayRow;
  // Only the number moves, so the target day shows the fast's own title, flags and readings, while
  // the entry still names its usual date. A target two days back has already been built and is not
  // visited again; a target one day on is still to be built, and PlaceHoliday keeps the row there
  // because the table has none of its own for that date.
  year.days[target].holidayRow = row;
  row = kNoHoliday;
}

// The number of a placed row.
constexpr std::int32_t Placed(int index) {
  // Placed(0) is 92, the first number after HolidayTable, so the number alone tells which table a
  // row is in.
  return kHolidayCount + index;
}

constexpr std::int32_t kChanukaDay6InTevet = Placed(0);
constexpr std::int32_t kChanukaDay7OnFirstOfTevet = Placed(1);
constexpr std::int32_t kChanukaDay7OnSecondOfTevet = Placed(2);
constexpr std::int32_t kChanukaDay8OnSecondOfTevet = Placed(3);
// Needs no placed row: the table's own row for 3 Tevet already says day 8, and that day is used
// only after a Kislev of 29 days.
constexpr std::int32_t kChanukaDay8OnThirdOfTevet = kChanukaDay8InTevetRow;

// Hanukkah's eight days run from 25 Kislev, so those in Tevet are numbered by Kislev's length.
std::int32_t ChanukaInTevet(int day, int kislevLength) {
  // 25 Kislev is day 1, so 29 Kislev is day 5. After 29 days 1 Tevet is day 6; with a 30 Kislev,
  // which takes day 6, it is day 7.
  const bool longKislev = kislevLength == 30;
  switch (day) {
    case 1:
      return longKislev ? kChanukaDay7OnFirstOfTevet : kChanukaDay6InTevet;
    case 2:
      return longKislev ? kChanukaDay8OnSecondOfTevet : kChanukaDay7OnSecondOfTevet;
    // The caller passes days 1-3 alone, so this is 3 Tevet. After a Kislev of 30 days the feast
    // ended on the 2nd, and kNoHoliday takes away the row that the table gives the 3rd.
    default:
      return longKislev ? kNoHoliday : kChanukaDay8OnThirdOfTevet;
  }
}

// The day of the Omer of a day from 16 Nisan to 5 Sivan.
constexpr int OmerDay(int month, int day) {
  // 27 Nisan is 12, 4 Iyar is 19 and 28 Iyar is 43.
  return DaysFromPessah(month, day);
}

// A day of the Omer that a national day may fall on, with the row it has without one and the
// rows of the national days that can fall there.
struct OmerSeasonDay {
  std::uint8_t omerDay;
  // Used when no national day falls here, either because it moved to another date or because the
  // year is before it began.
  std::int32_t plain;
  // In this field and the three below, kNoHoliday means that the rules of NationalDaysOf never put
  // that national day here.
  std::int32_t yomHaShoah = kNoHoliday;
  std::int32_t yomHaZikaron = kNoHoliday;
  std::int32_t yomHaAtzmaut = kNoHoliday;
  std::int32_t yomYerushalayim = kNoHoliday;
};

// Where a national day keeps its usual date, its row is the one in HolidayTable and the plain row
// is a placed one: days 12, 19 and 20. On the other days it is the reverse. A new rule in
// NationalDaysOf that reaches another day needs an entry here, or that day would keep its ordinary
// row.
constexpr std::array<OmerSeasonDay, 9> kOmerSeasonDays = {{
    {11, OmerRow(11), Placed(4)},
    {12, Placed(5), OmerRow(12)},
    {13, OmerRow(13), Placed(6)},
    {17, OmerRow(17), kNoHoliday, Placed(7)},
    {18, OmerRow(18), kNoHoliday, Placed(8), Placed(9)},
    {19, Placed(10), kNoHoliday, OmerRow(19), Placed(11)},
    {20, Placed(12), kNoHoliday, Placed(13), OmerRow(20)},
    {21, OmerRow(21), kNoHoliday, kNoHoliday, Placed(14)},
    {43, OmerRow(43), kNoHoliday, kNoHoliday, kNoHoliday, Placed(15)},
}};

// Guards against a wrong index in the table above: a row must lie on the entry's day of the Omer
// and say that number in its title.
constexpr bool OmerSeasonRowsFit() {
  for (const OmerSeasonDay& d : kOmerSeasonDays) {
    for (std::int32_t row :
         {d.plain, d.yomHaShoah, d.yomHaZikaron, d.yomHaAtzmaut, d.yomYerushalayim}) {
      if (row == kNoHoliday) continue;
      // Splits the numbers between the two tables as FindHolidayRow does, in a form that can run
      // at compile time.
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
// Also the first year of Yom HaZikaron, which has no limit of its own.
constexpr int kFirstYomHaAtzmaut = 5708;
constexpr int kFirstYomYerushalayim = 5727;
// From this year Yom HaZikaron no longer falls on a Sunday, a day after Shabbat.
constexpr int kFirstMondayYomHaZikaron = 5764;

// The national days of the year (Omer days; 0 for none) as Israeli law places them so that
// none touches Shabbat, by the weekday of the first day of Pessah: 27 Nisan on a Friday comes
// forward to Thursday, on a Sunday waits until Monday; Yom HaZikaron comes forward from Friday
// or Shabbat to Wednesday or Thursday and, from 5764, waits from Sunday until Monday.
struct NationalDays {
  // Zero can stand for "not kept" because the days these fields can hold start at 11.
  int yomHaShoah = 0;
  // Yom HaAtzmaut has no field: OmerSeasonRow takes it as the day after this one, so the two
  // always move together.
  int yomHaZikaron = 0;
  int yomYerushalayim = 0;
};

NationalDays NationalDaysOf(const HebrewYearRecord& year) {
  NationalDays days;
  // One weekday settles all the others, as the months from Nisan on have fixed lengths. The
  // record's passover must therefore be set before its days are built.
  const int passoverWeekday = year.passover.DayOfWeek();
  if (year.year >= kFirstYomHaShoah) {
    // 27 Nisan is 12 days after the first day of Pessah, so five weekdays further on: Pessah on a
    // Thursday puts it on a Tuesday, and it stays.
    days.yomHaShoah = OmerDay(kNisan, 27);
    if (passoverWeekday == kSunday) days.yomHaShoah = OmerDay(kNisan, 26);   // 27 Nisan: Friday
    if (passoverWeekday == kTuesday) days.yomHaShoah = OmerDay(kNisan, 28);  // 27 Nisan: Sunday
  }
  if (year.year >= kFirstYomHaAtzmaut) {
    // 4 Iyar is day 19, which again is five weekdays after that of Pessah.
    int iyar = 4;
    if (passoverWeekday == kSunday) {
      // 4 Iyar would be a Friday and the day after it Shabbat. 2 Iyar is the Wednesday, with Yom
      // HaAtzmaut on Thursday.
      iyar = 2;
    } else if (passoverWeekday == kShabbat) {
      // 4 Iyar would be a Thursday, with Yom HaAtzmaut on Friday. One day earlier gives Wednesday
      // and Thursday.
      iyar = 3;
    } else if (passoverWeekday == kTuesday && year.year >= kFirstMondayYomHaZikaron) {
      // 4 Iyar would be a Sunday; the 5th is Monday, and Yom HaAtzmaut goes to Tuesday 6 Iyar.
      // Before 5764 the year keeps the 4th.
      iyar = 5;
    }
    days.yomHaZikaron = OmerDay(kIyar, iyar);
  }
  // Stays on 28 Iyar whatever the weekday.
  if (year.year >= kFirstYomYerushalayim) days.yomYerushalayim = OmerDay(kIyar, 28);
  return days;
}

// The row of a day of the Omer on which a national day may fall; `row` when it is not one.
std::int32_t OmerSeasonRow(const HebrewYearRecord& year, int month, int day, std::int32_t row) {
  // DaysFromPessah would count any later month as Sivan, and no national day lies outside these
  // two. Days of Nisan before the 15th come out negative and match no entry.
  if (month != kNisan && month != kIyar) return row;
  const int omerDay = OmerDay(month, day);
  const auto found =
      std::find_if(kOmerSeasonDays.begin(), kOmerSeasonDays.end(),
                   [omerDay](const OmerSeasonDay& d) { return d.omerDay == omerDay; });
  if (found == kOmerSeasonDays.end()) return row;
  // Worked out only for the nine days of the table, not for every day of the year.
  const NationalDays national = NationalDaysOf(year);
  if (omerDay == national.yomHaShoah) return found->yomHaShoah;
  if (omerDay == national.yomHaZikaron) return found->yomHaZikaron;
  // The test for zero keeps Yom HaAtzmaut out of the years without a Yom HaZikaron, where 0 + 1
  // would otherwise name a day of the Omer.
  if (national.yomHaZikaron != 0 && omerDay == national.yomHaZikaron + 1)
    return found->yomHaAtzmaut;
  if (omerDay == national.yomYerushalayim) return found->yomYerushalayim;
  // For example 27 Nisan when Yom HaShoah has moved to the 26th or 28th: the day shows plain Omer
  // 12 in place of the table's row.
  return found->plain;
}

// The days Israel keeps otherwise than the Diaspora: the row it places there, or none.
struct IsraelDay {
  std::uint8_t month;
  std::uint8_t day;
  // kNoHoliday is an answer too: it removes the row the Diaspora has on that day.
  std::int32_t row;
};

// Days not named here are the same in both schedules, such as Hoshana Rabba on 21 Tishri. 23
// Tishri and 7 Sivan are cleared; Simcha Torah is joined to 22 Tishri, whose row carries its
// readings.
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
    // Indexes the placed rows directly, so an entry here must name a placed row or kNoHoliday, not
    // a row of HolidayTable.
    const HolidayEntry& entry = PlacedHolidayRows[d.row - kHolidayCount];
    if (entry.month != d.month || entry.day != d.day) return false;
  }
  return true;
}
static_assert(IsraelRowsFitTheirDays());

// Gives back the caller's row for a day that Israel keeps alike, so that what the earlier rules
// chose is not lost.
std::int32_t IsraelRow(int month, int day, std::int32_t row) {
  for (const IsraelDay& d : kIsraelDays) {
    if (d.month == month && d.day == day) return d.row;
  }
  return row;
}

}  // namespace

// Row numbers form two ranges, 0-91 for HolidayTable and the placed rows from 92. Anything else,
// kNoHoliday (65535) and negative numbers included, gives a null pointer, which callers must test.
// A pointer it does give refers to a constant table and is good for the whole run.
const HolidayEntry* FindHolidayRow(std::int32_t row) {
  if (row >= 0 && row < kHolidayCount) return &HolidayTable[row];
  if (row >= kHolidayCount && row < kHolidayCount + kPlacedRowCount)
    return &PlacedHolidayRows[row - kHolidayCount];
  return nullptr;
}

// Relies on the days of a year being passed in order, since a call prepares the day after its own
// and may move a fast onto it. The record's length, leap flag, schedule, month lengths, year
// number and passover are read here and must be filled in first.
void PlaceHoliday(HebrewYearRecord& year, const DayBeingBuilt& built) {
  // The names are bound by position, so they must follow the order of the fields of DayBeingBuilt.
  const auto [dayIndex, month, day, weekday] = built;
  // Keeps the lookup in kFirstRowOfDay within its bounds; such a day keeps the row it had.
  if (month < 1 || month > kMonthCount || day < 1 || day > 30) return;
  // A reference, so the assignments below write straight into the record and a later rule sees
  // what an earlier one chose.
  std::int32_t& row = year.days[dayIndex].holidayRow;
  // A fast moved here from the day before stays unless a holiday of its own falls here.
  const std::int32_t found = kFirstRowOfDay[month][day];
  if (found != kNoHoliday) row = found;

  // monthLengths counts from 0 while the months count from 1, hence the - 1.
  if (month == kTevet && day <= 3) row = ChanukaInTevet(day, year.monthLengths[kKislev - 1]);
  // The order of this step and the next is free: the season table covers days 11 to 43 of the
  // Omer, and Israel's days lie in Tishri, on days 0 to 7 and on 6 and 7 Sivan.
  row = OmerSeasonRow(year, month, day, row);
  if (year.schedule == CalendarSchedule::israel) row = IsraelRow(month, day, row);
  // In a leap year Purim and its fast are kept in Adar II; Adar I has only Purim Katan.
  if (year.isLeap && month == kAdar) {
    if (day == 14) {
      // found is Purim's row here, the lower of the two on 14 Adar, and the next one is Purim
      // Katan.
      row = found + 1;
    } else if (day == 13 || day == 15) {
      row = kNoHoliday;
    }
  }

  // Empties the next day before a fast can be moved onto it, so that what its own call finds there
  // is either nothing or that fast. Done after the move, this would erase it.
  if (dayIndex + 1 < year.length) year.days[dayIndex + 1].holidayRow = kNoHoliday;

  // Looks up the row that the rules above settled on, not the one first found.
  const HolidayEntry* holiday = FindHolidayRow(row);
  // A fast already moved to Sunday comes through here again on that day's call, and the weekday
  // keeps it from moving further.
  if (weekday == kShabbat && holiday && (holiday->flags & HolidayFlag::fast))
    MoveFastOffShabbat(year, dayIndex, month, day);
}

// The title as the table holds it, untranslated; empty when the day has no holiday.
std::string_view HolidayTitle(const HebrewDate& date) {
  const HolidayEntry* entry = FindHolidayRow(date.holidayRow);
  return entry ? entry->title : std::string_view();
}

// The table's title is the key of the translation, and "holiday" must be the same context that the
// rows give to NC_. An unknown row or an empty title gives an empty view without a lookup.
std::string_view HolidayRowTitle(Language language, std::int32_t row) {
  const HolidayEntry* entry = FindHolidayRow(row);
  return entry != nullptr && !entry->title.empty() ? TrIn(language, "holiday", entry->title)
                                                   : std::string_view();
}

std::string_view HolidayTitle(Language language, const HebrewDate& date) {
  return HolidayRowTitle(language, date.holidayRow);
}

// Untranslated, as in the table. An empty result does not mean that there is no holiday: Erev
// Sukkot, for one, has a title and no description.
std::string_view HolidayDescription(const HebrewDate& date) {
  const HolidayEntry* entry = FindHolidayRow(date.holidayRow);
  return entry ? entry->description : std::string_view();
}

// Reads the row that the date carries, so the answer follows the schedule of the calendar that
// converted it. For a bare month and day there is IsYomTovOn.
bool IsYomTov(const HebrewDate& date) {
  return HasFlag(date, HolidayFlag::yomTov);
}

// Answers from month and day alone, without a year being built. 16 Tishri is Yom Tov in the
// Diaspora and not in Israel.
bool IsYomTovOn(CalendarSchedule schedule, int month, int day) {
  // An impossible month or day is simply no Yom Tov; it must not reach the lookup, which has no
  // bounds check.
  if (month < 1 || month > kMonthCount || day < 1 || day > 30) return false;
  // No rule of the calendar moves a Yom Tov, so the row of its month and day is the one placed.
  std::int32_t row = kFirstRowOfDay[month][day];
  if (schedule == CalendarSchedule::israel) row = IsraelRow(month, day, row);
  const HolidayEntry* entry = FindHolidayRow(row);
  return entry && (entry->flags & HolidayFlag::yomTov) != 0;
}

bool IsCandleLightingDay(const HebrewDate& date) {
  return HasFlag(date, HolidayFlag::candleLighting);
}

bool IsListed(const HebrewDate& date) {
  return HasFlag(date, HolidayFlag::listed);
}

// The date marks day 1 of every month, 1 Tishri among them; that day is Rosh Hashana and is left
// out here. 30 Tishri still counts.
bool IsRoshHodeshOfMonth(const HebrewDate& date) {
  return date.isRoshHodesh && !(date.month == kTishri && date.day == 1);
}

// Goes by the date and needs no row: 24 Kislev has none in the table, and the first day is always
// the 25th.
bool IsErevHanukkah(const HebrewDate& date) {
  return date.month == kKislev && date.day == 24;
}

// A 30th is counted to the month that follows: 30 Nisan (month 8) gives 9, as 1 Iyar does. Meant
// for a day that is Rosh Hodesh; any other day just gives its own month.
int MonthOfRoshHodesh(const HebrewDate& date) {
  // Only a month followed by the next in the numbering has a 30th: Adar I by Adar II, Shevat
  // by Adar, never Adar of a common year nor Elul.
  return date.day == 30 ? date.month + 1 : date.month;
}

// Takes the row and not the date, so a fast that was moved off Shabbat brings its readings along
// to the new day.
Readings HolidayReadings(std::int32_t row) {
  const HolidayEntry* entry = FindHolidayRow(row);
  return entry ? entry->readings : kNoReadings;
}

}  // namespace orelin
