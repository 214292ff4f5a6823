#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/outcome.h"
#include "platform/texts.h"

namespace orelin {

// The weekly portions in the order of the yearly cycle, then HaberaHa, read on Simcha Torah;
// the English names are the keys of their translations in the context "portion".
inline constexpr std::array<std::string_view, kReadingCount> ReadingNames = {
    NC_("portion", "Bereshit"),    NC_("portion", "Noah"),       NC_("portion", "LeH LeHa"),
    NC_("portion", "Vayera"),      NC_("portion", "Haye Sarah"), NC_("portion", "Toldot"),
    NC_("portion", "Vayetse"),     NC_("portion", "Vayishla"),   NC_("portion", "Vayeshev"),
    NC_("portion", "Mikets"),      NC_("portion", "Vayigash"),   NC_("portion", "Vay'hi"),
    NC_("portion", "Shemot"),      NC_("portion", "Vaera"),      NC_("portion", "Bo"),
    NC_("portion", "Beshalla'h"),  NC_("portion", "Yitro"),      NC_("portion", "Mishpatim"),
    NC_("portion", "Teruma"),      NC_("portion", "Tetsave"),    NC_("portion", "Ki-Tissa"),
    NC_("portion", "VayaHel"),     NC_("portion", "Pekude"),     NC_("portion", "Vayikra"),
    NC_("portion", "Tsav"),        NC_("portion", "Shemini"),    NC_("portion", "Tazria"),
    NC_("portion", "Metzora"),     NC_("portion", "A'hare-Mot"), NC_("portion", "Kedoshim"),
    NC_("portion", "Emor"),        NC_("portion", "Behar"),      NC_("portion", "Be'hukotay"),
    NC_("portion", "Bemidbar"),    NC_("portion", "Nasso"),      NC_("portion", "BehaalotHa"),
    NC_("portion", "ShelaH LeHa"), NC_("portion", "KoraH"),      NC_("portion", "Hukat"),
    NC_("portion", "Balak"),       NC_("portion", "PinHas"),     NC_("portion", "Mattot"),
    NC_("portion", "Mass-he"),     NC_("portion", "Devarim"),    NC_("portion", "Vaet'hannan"),
    NC_("portion", "Ekev"),        NC_("portion", "Re-eh"),      NC_("portion", "Shoftim"),
    NC_("portion", "Ki-tetse"),    NC_("portion", "Ki-tavo"),    NC_("portion", "Nitsavim"),
    NC_("portion", "VayeleH"),     NC_("portion", "Haazinu"),    NC_("portion", "HaberaHa"),
};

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

// The same readings in the language, in its form of lists (LanguageForm::readingsForm): in
// English as above; else separated by a comma and a blank, two weekly portions read together
// joined by a hyphen ("ויקהל-פקודי"). Empty when the day has none.
std::string ReadingsText(Language language, const HebrewDate& date, const HebrewCalendar& calendar);
std::string ReadingsText(Language language, const Readings& readings);
// The same appended to `text`; whether it appended any.
bool AppendReadings(Language language, const HebrewDate& date, std::string& text,
                    const HebrewCalendar& calendar);
bool AppendReadings(Language language, const Readings& readings, std::string& text);

// The steps of the fill, open for tests and benchmarks.

// Why a year has no readings: no row of the schedule fits it (which no year of the calendar does).
inline constexpr std::string_view kNoScheduleRow = "Parasha Pair Not Found";
// The row of the year's type, or why there is none (kNoScheduleRow).
Outcome<const ReadingScheduleRow*> FindScheduleRow(const HebrewYearRecord& year);

struct ReadingPair {
  std::uint8_t first = kNoReading;
  std::uint8_t second = kNoReading;  // the portion joined to the first, or kNoReading
};
// A portion, or two read together joined by a hyphen ("ויקהל-פקודי"), in the language; empty
// for no portion.
std::string ReadingPairName(Language language, ReadingPair pair);

// The portion numbered `counter` (0-53), joined to the next one when the row pairs them; a
// joined pair leaves the counter on its second portion.
ReadingPair NextReading(const ReadingScheduleRow& row, int& counter);

// Fills the readings of every day of `year` and of 1-22 Tishri of `nextYear` (nullptr past the
// calendar's last year); false when no schedule row fits, and then nothing is filled.
bool FillReadings(HebrewYearRecord& year, HebrewYearRecord* nextYear);

}  // namespace orelin
