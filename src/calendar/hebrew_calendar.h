#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_numbers.h"
#include "platform/outcome.h"

namespace orelin {

inline constexpr std::int32_t kNoHoliday = 0xFFFF;
inline constexpr std::uint8_t kNoReading = 255;

// A day as CivilToHebrew gives it; the default is the Shabbat of 1 Tishri 5761.
struct HebrewDate {
  std::uint8_t day = 1;             // 1-30
  std::uint8_t month = kTishri;     // HebrewMonth, 1-13
  std::int32_t holidayRow = 0;      // row of the holiday table; kNoHoliday for none
  bool isRoshHodesh = true;         // day 1 and day 30 of every month
  std::int32_t weekday = kShabbat;  // Weekday, 1-7
  std::uint16_t year = 5761;        // anno mundi

  // A date named by its year, month (1-13) and day (1-30) alone, as a user or a file gives it,
  // to be located or converted: no holiday, no Rosh Hodesh and no weekday until a conversion
  // tells them.
  static constexpr HebrewDate FromParts(int year, int month, int day) {
    return {.day = static_cast<std::uint8_t>(day),
            .month = static_cast<std::uint8_t>(month),
            .holidayRow = kNoHoliday,
            .isRoshHodesh = false,
            .weekday = 0,
            .year = static_cast<std::uint16_t>(year)};
  }

  friend bool operator==(const HebrewDate&, const HebrewDate&) = default;
};

using Readings = std::array<std::uint8_t, 4>;

struct HebrewDayRecord {
  std::uint8_t day = 0;
  std::uint8_t month = 0;
  std::int32_t holidayRow = kNoHoliday;
  bool isRoshHodesh = false;
  Readings readings = {kNoReading, kNoReading, kNoReading, kNoReading};
};

inline constexpr int kMaxYearLength = 385;

// Which calendar the holidays and readings follow: the Diaspora's, with second days of Yom Tov,
// or Israel's, with one day of Yom Tov and the Israel cycle of weekly portions. Every
// calculation is given it (through the HebrewCalendar it is asked); nothing holds a current one.
enum class CalendarSchedule : std::uint8_t { diaspora, israel };

// The calendar of the customs' "bIsDiaspora" flag: the Diaspora's, else Israel's.
constexpr CalendarSchedule ScheduleOfDiasporaFlag(bool isDiaspora) {
  return isDiaspora ? CalendarSchedule::diaspora : CalendarSchedule::israel;
}

// Where a year record stands. Its stage moves from free (handed out for no year) to claimed
// (ClaimSlot has handed it out and BuildYear is working the year out) to built (its days may be
// looked up); a reset makes it free again. A built record also tells which fills of the weekly
// readings have written into its days: its own year's fill writes every day from 23 Tishri on,
// and the fill of the year before writes 1-22 Tishri. Building the record again, or over again,
// clears both.
class YearRecordState {
 public:
  bool IsClaimed() const { return stage_ != Stage::free; }
  bool IsBuilt() const { return stage_ == Stage::built; }
  // The readings fill of this year has run (it also wrote 1-22 Tishri of the next).
  bool ReadingsFilled() const { return readingsFilled_; }
  // The readings fill of the year before has written 1-22 Tishri of this year.
  bool FirstDaysFilled() const { return firstDaysFilled_; }

  void Free() { *this = {}; }
  void Claim() { stage_ = Stage::claimed; }
  void Build() {
    stage_ = Stage::built;
    readingsFilled_ = false;
    firstDaysFilled_ = false;
  }
  void MarkReadingsFilled() { readingsFilled_ = true; }
  void MarkFirstDaysFilled() { firstDaysFilled_ = true; }

  friend bool operator==(const YearRecordState&, const YearRecordState&) = default;

 private:
  enum class Stage : std::uint8_t { free, claimed, built };
  Stage stage_ = Stage::free;
  bool readingsFilled_ = false;
  bool firstDaysFilled_ = false;
};

struct HebrewYearRecord {
  CivilDateTime firstDay;      // 1 Tishri, 00:00
  CivilDateTime passover;      // 15 Nisan, 00:00
  CivilDateTime nextFirstDay;  // 1 Tishri of the next year, 00:00
  std::uint16_t length = 0;    // 353-355 or 383-385 days
  bool isLeap = false;
  CalendarSchedule schedule = CalendarSchedule::diaspora;
  std::array<std::uint8_t, kMonthCount> monthLengths{};
  std::uint16_t year = 0;
  std::array<HebrewDayRecord, kMaxYearLength> days{};  // only the first `length` are meaningful
  YearRecordState state;
  // The table's use count when the record was last used: the lowest goes first.
  std::uint64_t lastUse = 0;
};

// Day `dayIndex` (0 = 1 Tishri) of a built year record, as CivilToHebrew gives that day, and
// its weekday (1-7).
HebrewDate DateInYear(const HebrewYearRecord& year, int dayIndex);
int WeekdayInYear(const HebrewYearRecord& year, int dayIndex);

// A day of a year being built: where it lies in the year's days (0 = 1 Tishri), its month
// (1-13), its day of the month (1-30) and its weekday (1-7).
struct DayBeingBuilt {
  int dayIndex = 0;
  int month = 0;
  int day = 0;
  int weekday = 0;
  friend bool operator==(const DayBeingBuilt&, const DayBeingBuilt&) = default;
};

// Called for every day, in order, while a year is built, to place the day's holiday row.
using PlaceHolidayHook = std::function<void(HebrewYearRecord& year, const DayBeingBuilt& day)>;
// Called at the end of every civil-to-Hebrew conversion, so that the personal dates are loaded
// before anything shows them.
using EnsureLoadedHook = std::function<void()>;

// The table of worked-out Hebrew years: 50 records, each the days of one year in one calendar
// (a year of Israel's and the same year of the Diaspora's are two records), replaced least
// recently used first. One process-wide instance serves the calendar unless it is handed
// another (a test's fresh table).
//
// Uses are counted, not timed: every lookup, build and pin gives its record the next number of
// the count, so the order of replacement is exact however fast the lookups come, and no lookup
// reads the clock.
class HebrewYearTable {
 public:
  static constexpr int kSlotCount = 50;
  static constexpr int kNoSlot = 50;

  // The hook places the holiday of every day of a year it builds; without one no day has a
  // holiday.
  explicit HebrewYearTable(PlaceHolidayHook placeHoliday = {});

  // The slot of the built record of year H in the schedule, else kNoSlot; counts as a use of it.
  int FindYear(int hebrewYear, CalendarSchedule schedule);
  // The same, leaving the order of replacement as it is; for checks of the table itself.
  int PeekYear(int hebrewYear, CalendarSchedule schedule) const;
  // The slot that a new record of H in the schedule will use.
  int ClaimSlot(int hebrewYear, CalendarSchedule schedule);
  // Works year H of the schedule out into a slot; kNoSlot when the year is outside the calendar.
  int BuildYear(int hebrewYear, CalendarSchedule schedule);
  // FindYear, else BuildYear.
  int EnsureYear(int hebrewYear, CalendarSchedule schedule);
  // Makes year H of the schedule, when it is in the table, the one used last, so that building
  // its neighbours cannot replace it.
  void PinYear(int hebrewYear, CalendarSchedule schedule);

  // While it lives, no record of the years first..last (of either schedule) is replaced, whatever
  // their uses say. A hold stands in for the one around it until it ends.
  class Hold {
   public:
    Hold(HebrewYearTable& table, int firstYear, int lastYear);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    HebrewYearTable& table_;
    int previousFirst_;
    int previousLast_;
  };

  HebrewYearRecord& Record(int slot) { return records_[static_cast<std::size_t>(slot)]; }
  const HebrewYearRecord& Record(int slot) const {
    return records_[static_cast<std::size_t>(slot)];
  }

  // Back to the state of start-up, every record free.
  void Reset();

  void SetPlaceHolidayHook(PlaceHolidayHook hook) { placeHoliday_ = std::move(hook); }

 private:
  void ResetRecord(HebrewYearRecord& record);
  void MarkUsed(HebrewYearRecord& record) { record.lastUse = ++useCount_; }
  bool IsHeld(int hebrewYear) const { return hebrewYear >= heldFirst_ && hebrewYear <= heldLast_; }

  std::array<HebrewYearRecord, kSlotCount> records_;
  int lastFound_ = kNoSlot;
  std::uint64_t useCount_ = 0;
  PlaceHolidayHook placeHoliday_;
  int heldFirst_ = 1;  // an empty range
  int heldLast_ = 0;
};

// The process-wide table; it places the holidays of the holiday table.
HebrewYearTable& YearTable();

void SetEnsureLoadedHook(EnsureLoadedHook hook);

// Whether year H can be worked out (its Passovers are dates and its length is one of the six a
// Hebrew year has); nothing is built.
bool CanWorkOutYear(int hebrewYear);
// Whether the day of a valid date lies within CoveredDays().
bool IsCoveredDay(CivilDateTime date);

// Where a Hebrew date lies in the year table.
struct HebrewDateLocation {
  int slot = HebrewYearTable::kNoSlot;
  int dayIndex = 0;  // 0 = 1 Tishri
};

// The civil date of 15 Nisan in the spring of civil year Y, 00:00 (Gauss's formula, in
// double precision); invalid when it is no date.
CivilDateTime PassoverInCivilYear(int civilYear);
bool IsHebrewLeapYear(int hebrewYear);

// The calendar's reckoning of time: an hour has 1080 parts (chalakim), a day 25920, and the mean
// lunar month 29 days 12 hours 793 parts.
inline constexpr std::int64_t kPartsPerHour = 1080;
inline constexpr std::int64_t kPartsPerDay = 24 * kPartsPerHour;
inline constexpr std::int64_t kPartsPerLunation = 29 * kPartsPerDay + 12 * kPartsPerHour + 793;

// A moment in Jerusalem mean time, as the molad is announced: the civil day (as the day count of
// CivilDateTime) and the parts since its midnight, [0, 25919].
struct MoladTime {
  std::int64_t day = 0;
  std::int32_t parts = 0;
  friend bool operator==(const MoladTime&, const MoladTime&) = default;
};
// The molad of Tishri of Hebrew year H as the calendar works it out on its way to 1 Tishri,
// exact to the part; nothing when the civil year before it is no date.
std::optional<MoladTime> MoladOfTishri(int hebrewYear);

// The days CivilToHebrew can work out (00:00 of the first and of the last) and the Hebrew years
// they lie in; the first year starts before the first day.
struct CoveredDayRange {
  CivilDateTime first;
  CivilDateTime last;
  int firstYear = 0;
  int lastYear = 0;
};
CoveredDayRange CoveredDays();

// Why a Hebrew date has no place in the calendar, in the words the window and the command line
// tell it in, whatever their language.
inline constexpr std::string_view kInternalError = "Internal Error";
inline constexpr std::string_view kWrongHebrewDate = "Wrong Hebrew Date! Oy Ve! Error!!!";

// Conversions and questions about Hebrew years in one schedule (whose holidays and readings
// the days carry), all through one year table: the process-wide one unless the calendar is
// handed another. The schedule is chosen by whoever makes the calendar, from the settings or a
// one-run choice; there is no default, so that no screen or command falls back to one unseen.
class HebrewCalendar {
 public:
  explicit HebrewCalendar(CalendarSchedule schedule) : table_(&YearTable()), schedule_(schedule) {}
  HebrewCalendar(HebrewYearTable& table, CalendarSchedule schedule)
      : table_(&table), schedule_(schedule) {}

  HebrewYearTable& Table() const { return *table_; }
  CalendarSchedule Schedule() const { return schedule_; }

  // Nothing when the date lies outside the years the calendar covers.
  std::optional<HebrewDate> CivilToHebrew(CivilDateTime date) const;
  // 00:00 of the day; nothing for a date that does not exist (LocateHebrewDate says why).
  std::optional<CivilDateTime> HebrewToCivil(const HebrewDate& date) const;
  // Validates day, month and year: where the date lies, or why not, kInternalError (its year
  // cannot be worked out) or kWrongHebrewDate.
  Outcome<HebrewDateLocation> LocateHebrewDate(const HebrewDate& date) const;
  // 15 Nisan of the date's year, 00:00; nothing when the year cannot be built.
  std::optional<CivilDateTime> PassoverOfYear(const HebrewDate& date) const;
  // Days in the date's year; nothing when the year cannot be built.
  std::optional<int> YearLength(const HebrewDate& date) const;
  // Length of the date's month in its year (0 for VeAdar of a common year); 0 when the year
  // cannot be built or the month is not 1-13.
  int MonthLength(const HebrewDate& date) const;
  void PinYear(int hebrewYear) const { table_->PinYear(hebrewYear, schedule_); }

 private:
  HebrewYearTable* table_;
  CalendarSchedule schedule_;
};

// A calendar for the questions whose answers both schedules share: the Hebrew date of a day,
// the lengths of months and years. The holidays and readings of its days are the Diaspora's;
// whoever shows them takes the calendar of the settings instead.
inline HebrewCalendar DatesOnlyCalendar() {
  return HebrewCalendar(CalendarSchedule::diaspora);
}

}  // namespace orelin
