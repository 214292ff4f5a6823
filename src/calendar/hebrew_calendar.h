#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_numbers.h"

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

// What CivilToHebrew answers for a day outside the years the calendar covers: every field 0.
inline constexpr HebrewDate kNoHebrewDate = {
    .day = 0, .month = 0, .holidayRow = 0, .isRoshHodesh = false, .weekday = 0, .year = 0};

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
// or Israel's, with one day of Yom Tov and the Israel cycle of weekly portions.
enum class CalendarSchedule : std::uint8_t { diaspora, israel };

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
  bool claimed = false;
  bool built = false;
  bool readingsFilled = false;
  // The fill of the year before has written the readings of 1-22 Tishri of this record.
  bool firstDaysFilled = false;
  CivilDateTime lastUse;
};

// Called for every day, in order, while a year is built, to place the day's holiday row.
using PlaceHolidayHook =
    std::function<void(HebrewYearRecord& year, int dayIndex, int month, int day, int weekday)>;
// Called at the end of every civil-to-Hebrew conversion, so that the personal dates are loaded
// before anything shows them.
using EnsureLoadedHook = std::function<void()>;

// The table of worked-out Hebrew years: 50 records, each the days of one year, replaced least
// recently used first. One process-wide instance serves every conversion.
class HebrewYearTable {
 public:
  static constexpr int kSlotCount = 50;
  static constexpr int kNoSlot = 50;

  // The hook places the holiday of every day of a year it builds; without one no day has a
  // holiday.
  explicit HebrewYearTable(PlaceHolidayHook placeHoliday = {});

  // The slot of the built record of year H, else kNoSlot; refreshes its last use.
  int FindYear(int hebrewYear);
  // The slot that a new record of H will use.
  int ClaimSlot(int hebrewYear);
  // Works year H out into a slot; kNoSlot when the year is outside the calendar.
  int BuildYear(int hebrewYear);
  // FindYear, else BuildYear.
  int EnsureYear(int hebrewYear);
  // Keeps year H from being replaced while its neighbours are built.
  void PinYear(int hebrewYear);

  // While it lives, no record of the years first..last is replaced, whatever the clock says
  // (a clock set back, or one that has not moved since the other records were pinned). A hold
  // stands in for the one around it until it ends.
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

  // Back to the state of start-up, every record unclaimed; for tests.
  void Reset();

  void SetPlaceHolidayHook(PlaceHolidayHook hook) { placeHoliday_ = std::move(hook); }

  // The calendar the years are built for; changing it forgets every worked-out year.
  CalendarSchedule Schedule() const { return schedule_; }
  void SetSchedule(CalendarSchedule schedule);

 private:
  void ResetRecord(HebrewYearRecord& record);
  void ResetAllOnFirstUse();
  bool IsHeld(int hebrewYear) const { return hebrewYear >= heldFirst_ && hebrewYear <= heldLast_; }

  std::array<HebrewYearRecord, kSlotCount> records_;
  int lastFound_ = kNoSlot;
  bool initialized_ = false;
  PlaceHolidayHook placeHoliday_;
  CalendarSchedule schedule_ = CalendarSchedule::diaspora;
  int heldFirst_ = 1;  // an empty range
  int heldLast_ = 0;
};

// The process-wide table; it places the holidays of the holiday table.
HebrewYearTable& YearTable();

void SetEnsureLoadedHook(EnsureLoadedHook hook);

// The calendar of the process-wide table: the entry points set it from the "bIsDiaspora"
// setting (or a one-run choice); tests set it back to the Diaspora's.
void SetCalendarSchedule(CalendarSchedule schedule);
CalendarSchedule CurrentCalendarSchedule();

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

// The days CivilToHebrew can work out (00:00 of the first and of the last) and the Hebrew years
// they lie in; the first year starts before the first day.
struct CoveredDayRange {
  CivilDateTime first;
  CivilDateTime last;
  int firstYear = 0;
  int lastYear = 0;
};
CoveredDayRange CoveredDays();

// Conversions and questions about Hebrew years, all through the process-wide year table.
class HebrewCalendar {
 public:
  // Every field 0 when the date lies outside the years the calendar covers.
  HebrewDate CivilToHebrew(CivilDateTime date) const;
  // 00:00 of the day; the current date and time (after a message) for a date that does not exist.
  CivilDateTime HebrewToCivil(const HebrewDate& date) const;
  // Validates day, month and year; reports "Internal Error" or "Wrong Hebrew Date! Oy Ve!
  // Error!!!".
  bool LocateHebrewDate(const HebrewDate& date, HebrewDateLocation& location) const;
  // Day 0 when the year cannot be built.
  CivilDateTime PassoverOfYear(const HebrewDate& date) const;
  // 0 when the year cannot be built.
  int YearLength(const HebrewDate& date) const;
  // Length of the date's month in its year (0 for VeAdar of a common year); 0 when the year
  // cannot be built or the month is not 1-13.
  int MonthLength(const HebrewDate& date) const;
  void PinYear(int hebrewYear) const { YearTable().PinYear(hebrewYear); }
};

}  // namespace orelin
