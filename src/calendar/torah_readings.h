#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/hebrew_calendar.h"

namespace orelin {

// The weekly portions in the order of the yearly cycle, then HaberaHa, read on Simcha Torah.
inline constexpr std::array<std::string_view, kReadingCount> ReadingNames = {
    "Bereshit",   "Noah",        "LeH LeHa",    "Vayera",    "Haye Sarah", "Toldot",   "Vayetse",
    "Vayishla",   "Vayeshev",    "Mikets",      "Vayigash",  "Vay'hi",     "Shemot",   "Vaera",
    "Bo",         "Beshalla'h",  "Yitro",       "Mishpatim", "Teruma",     "Tetsave",  "Ki-Tissa",
    "VayaHel",    "Pekude",      "Vayikra",     "Tsav",      "Shemini",    "Tazria",   "Metzora",
    "A'hare-Mot", "Kedoshim",    "Emor",        "Behar",     "Be'hukotay", "Bemidbar", "Nasso",
    "BehaalotHa", "ShelaH LeHa", "KoraH",       "Hukat",     "Balak",      "PinHas",   "Mattot",
    "Mass-he",    "Devarim",     "Vaet'hannan", "Ekev",      "Re-eh",      "Shoftim",  "Ki-tetse",
    "Ki-tavo",    "Nitsavim",    "VayeleH",     "Haazinu",   "HaberaHa"};

// The same portions in Hebrew letters, without vowel points, in the same order; HaberaHa is
// "וזאת הברכה" as it is called in the calendars.
inline constexpr std::array<std::string_view, kReadingCount> ReadingNamesInHebrew = {
    "בראשית", "נח",       "לך לך",  "וירא",   "חיי שרה", "תולדות", "ויצא",  "וישלח",  "וישב",
    "מקץ",    "ויגש",     "ויחי",   "שמות",   "וארא",    "בא",     "בשלח",  "יתרו",   "משפטים",
    "תרומה",  "תצוה",     "כי תשא", "ויקהל",  "פקודי",   "ויקרא",  "צו",    "שמיני",  "תזריע",
    "מצורע",  "אחרי מות", "קדושים", "אמור",   "בהר",     "בחקותי", "במדבר", "נשא",    "בהעלותך",
    "שלח לך", "קרח",      "חקת",    "בלק",    "פינחס",   "מטות",   "מסעי",  "דברים",  "ואתחנן",
    "עקב",    "ראה",      "שופטים", "כי תצא", "כי תבוא", "נצבים",  "וילך",  "האזינו", "וזאת הברכה"};

// Hol HaMoed: 17-21 Tishri and 17-20 Nisan in the Diaspora, from the 16th in Israel, where
// the festivals have one first day; a Shabbat among them reads Ki-Tissa.
constexpr bool IsHolHaMoed(CalendarSchedule schedule, int month, int day) {
  const int first = schedule == CalendarSchedule::israel ? 16 : 17;
  return (month == kTishri && day >= first && day <= 21) ||
         (month == kNisan && day >= first && day <= 20);
}

// Shabbat Hol HaMoed reads Ki-Tissa, with PinHas for the festival like every festival reading.
inline constexpr Readings kHolHaMoedShabbat = {kKiTissa, kPinHas, kNoReading, kNoReading};

inline constexpr int kPairSlots = 7;

// The weekly portions joined in one type of year, told by its leap flag, the weekday of
// 1 Tishri, the lengths of Heshvan and Kislev and the weekday of 15 Nisan.
struct ReadingScheduleRow {
  bool isLeap = false;
  std::uint8_t firstWeekday = 0;     // Weekday of 1 Tishri
  std::uint8_t heshvanLength = 0;    // 29 or 30
  std::uint8_t kislevLength = 0;     // 29 or 30
  std::uint8_t passoverWeekday = 0;  // Weekday of 15 Nisan
  // The first reading of each joined pair, ascending, and the reading joined to it;
  // kNoReading after the last pair.
  std::array<std::uint8_t, kPairSlots> pairFirst{};
  std::array<std::uint8_t, kPairSlots> pairSecond{};
};

inline constexpr int kScheduleRowCount = 14;
extern const std::array<ReadingScheduleRow, kScheduleRowCount> ReadingSchedule;

// The day's readings. Fills the readings of the day's year (and neighbours) on first use; all
// kNoReading for a date that does not exist (after the calendar's message).
Readings ReadingsOfDay(const HebrewDate& date, const HebrewCalendar& calendar);

// The record of a Hebrew year with the readings of every one of its days filled, as a copy that
// later uses of the table leave alone: a listing of many days reads it instead of asking for
// each day. Nothing when the year cannot be worked out.
std::optional<HebrewYearRecord> YearWithReadings(int hebrewYear, const HebrewCalendar& calendar);

// Appends the names of the day's readings, each followed by one blank, and answers whether it
// appended any; a date that does not exist appends nothing.
bool ReadingsText(const HebrewDate& date, std::string& text, const HebrewCalendar& calendar);
bool ReadingsText(const Readings& readings, std::string& text);

// The same readings in Hebrew letters, separated by a comma and a blank; two weekly portions
// read together are joined by a hyphen ("ויקהל-פקודי"). Empty when the day has none.
std::string ReadingsTextInHebrew(const HebrewDate& date, const HebrewCalendar& calendar);
std::string ReadingsTextInHebrew(const Readings& readings);

// The steps of the fill, open for tests and benchmarks.

// The row of the year's type; nullptr after the message "Parasha Pair Not Found".
const ReadingScheduleRow* FindScheduleRow(const HebrewYearRecord& year);

struct ReadingPair {
  std::uint8_t first = kNoReading;
  std::uint8_t second = kNoReading;  // the portion joined to the first, or kNoReading
};
// A portion, or two read together joined by a hyphen ("ויקהל-פקודי"), in Hebrew letters;
// empty for no portion.
std::string ReadingPairNameInHebrew(ReadingPair pair);

// The portion numbered `counter` (0-53), joined to the next one when the row pairs them; a
// joined pair leaves the counter on its second portion.
ReadingPair NextReading(const ReadingScheduleRow& row, int& counter);

// Fills the readings of every day of `year` and of 1-22 Tishri of `nextYear` (nullptr past the
// calendar's last year); false when no schedule row fits, and then nothing is filled.
bool FillReadings(HebrewYearRecord& year, HebrewYearRecord* nextYear);

}  // namespace orelin
