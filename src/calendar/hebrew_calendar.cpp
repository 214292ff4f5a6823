#include "calendar/hebrew_calendar.h"

#include <cmath>
#include <optional>
#include <utility>

#include "calendar/holiday_table.h"
#include "calendar/torah_readings.h"

namespace orelin {
namespace {

// 1 Tishri lies a fixed 163 days after the Passover of the spring before it.
constexpr TimeSpan kPassoverToNewYear(163.0);
constexpr int kCivilToHebrewYear = 3760;

EnsureLoadedHook& EnsureLoaded() {
  static EnsureLoadedHook hook;
  return hook;
}

using MonthLengths = std::array<std::uint8_t, kMonthCount>;

// Heshvan and Kislev carry the whole difference between the six possible year lengths; nothing
// for a length no Hebrew year has.
std::optional<MonthLengths> MonthLengthsOfYear(int length, bool isLeap) {
  int heshvan = 0;
  int kislev = 0;
  switch (isLeap ? length - 30 : length) {
    case 353:
      heshvan = 29;
      kislev = 29;
      break;
    case 354:
      heshvan = 29;
      kislev = 30;
      break;
    case 355:
      heshvan = 30;
      kislev = 30;
      break;
    default:
      return std::nullopt;
  }
  const int adar = isLeap ? 30 : 29;
  const int veAdar = isLeap ? 29 : 0;
  const int lengths[kMonthCount] = {30, heshvan, kislev, 29, 30, adar, veAdar,
                                    30, 29,      30,     29, 30, 29};
  MonthLengths months;
  for (int m = 0; m < kMonthCount; ++m)
    months[m] = static_cast<std::uint8_t>(lengths[m]);
  return months;
}

// The dates and month lengths of a Hebrew year, before any of its days are placed.
struct YearFrame {
  CivilDateTime firstDay;
  CivilDateTime passover;
  CivilDateTime nextFirstDay;
  int length = 0;
  bool isLeap = false;
  MonthLengths monthLengths{};
};

// Nothing for a year outside the calendar: its Passovers are no dates, or the double-precision
// formula gives a length no Hebrew year has.
std::optional<YearFrame> FrameOfYear(int hebrewYear) {
  const int civilYear = hebrewYear - kCivilToHebrewYear;
  YearFrame frame;
  frame.passover = PassoverInCivilYear(civilYear);
  frame.firstDay = PassoverInCivilYear(civilYear - 1) + kPassoverToNewYear;
  frame.nextFirstDay = frame.passover + kPassoverToNewYear;
  if (!frame.passover.IsValid() || !frame.firstDay.IsValid()) return std::nullopt;
  frame.length = (frame.nextFirstDay - frame.firstDay).WholeDays();
  frame.isLeap = IsHebrewLeapYear(hebrewYear);
  const std::optional<MonthLengths> months = MonthLengthsOfYear(frame.length, frame.isLeap);
  if (!months) return std::nullopt;
  frame.monthLengths = *months;
  return frame;
}

// The terms of Gauss's formula below. The digits are those the formula has always been worked
// with: the last bits of the doubles decide days, so they stay as written, and each is checked
// against what it stands for.
//
// A lunation of 29 days 12 hours 793 parts is 765433/25920 days; over the 19 years of the cycle
// the molad moves by one lunation, 765433/492480 days for each place in the cycle.
constexpr double kMoladStepPerCyclePlace = 1.554241796621;
// A Julian year is 365 days and a quarter: the quarter is added for each year of the four.
constexpr double kJulianQuarterDay = 0.25;
// 235 lunations fall short of 19 Julian years by (19 x 365.25 - 235 x 765433/25920) days, which
// is 313/98496 days a year.
constexpr double kMoladDriftPerYear = 0.003177794022;
// Gauss's constant 20.0955877 (the March day of the molad of the cycle's epoch, carried to the
// digits of the other terms), less the 22 days between that day of March and an unpostponed
// Passover.
constexpr double kEpochBefore22March = 1.904412361576;

constexpr bool WithinPrintedDigits(double value, double exact) {
  return value - exact < 1e-12 && exact - value < 1e-12;
}
static_assert(WithinPrintedDigits(kMoladStepPerCyclePlace, 765433.0 / 492480.0));
static_assert(WithinPrintedDigits(kMoladDriftPerYear, 313.0 / 98496.0));
static_assert(WithinPrintedDigits(kMoladDriftPerYear,
                                  (19 * 365.25 - 235 * (765433.0 / 25920.0)) / 19));

// The terms of Gauss's formula (below) for civil year Y, up to the molad.
struct GaussMolad {
  int cyclePlace = 0;          // [0, 18]; the year of the 19-year cycle
  int julianLeapPlace = 0;     // [0, 3]
  double gregorianLead = 0.0;  // the days by which the Gregorian calendar runs ahead of the
                               // Julian (13 in 1900-2099)
  // The molad, moved back as above: its whole days are 22 fewer than the day of March of an
  // unpostponed Passover, its fraction is the time of day counted from noon.
  double molad = 0.0;
};

GaussMolad GaussMoladOf(int Y) {
  GaussMolad terms;
  terms.cyclePlace = (12 * Y + 12) % 19;
  terms.julianLeapPlace = Y % 4;
  terms.gregorianLead = std::floor((std::floor(Y * 0.01) * 3.0 - 5.0) * 0.25);
  terms.molad =
      ((kMoladStepPerCyclePlace * terms.cyclePlace + kJulianQuarterDay * terms.julianLeapPlace) -
       kMoladDriftPerYear * Y) +
      terms.gregorianLead - kEpochBefore22March;
  return terms;
}

}  // namespace

// Gauss's Passover formula (C. F. Gauss, "Berechnung des juedischen Osterfestes", 1802), in
// its Gregorian form. It works out the molad of Tishri of the Hebrew year that begins in the
// autumn of civil year Y, moved back by the 163 days that always lie between 15 Nisan and the
// next 1 Tishri, as a day of March with its fraction; the postponements of 1 Tishri then move
// Passover with it. tests/calendar/hebrew_arithmetic_test.cpp checks the result against the
// molad and the four postponements, written there with nothing shared, for every year the
// calendar covers. The operations stay in this order: the last bits of the doubles decide days.
CivilDateTime PassoverInCivilYear(int Y) {
  const GaussMolad terms = GaussMoladOf(Y);
  const auto [cyclePlace, julianLeapPlace, gregorianLead, molad] = terms;
  const double moladDay = std::floor(molad);
  const double moladFraction = molad - moladDay;  // [0, 1)
  // The weekday of Passover before any postponement: 0 Shabbat, 1 Sunday ... 6 Friday; 1 Tishri
  // falls two weekdays later.
  const int weekday =
      static_cast<int>((5.0 * julianLeapPlace + 3.0 * Y) + moladDay + 2.0 - gregorianLead) % 7;
  // The molad of Tishri at or after 9 hours 204 parts of a Tuesday of a common year (GaTaRaD),
  // and at or after 15 hours 589 parts of a Monday of the year after a leap year (BeTU'TaKPaT),
  // as fractions of the day from noon: the Hebrew day begins at 18:00, six hours later.
  constexpr double kGaTaRaD = 0.63287037;      // (6 h + 9 h 204 parts) / 24 h
  constexpr double kBeTuTaKPaT = 0.897723765;  // (6 h + 15 h 589 parts) / 24 h
  const bool isCommonYear = cyclePlace > 6;
  const bool followsLeapYear = cyclePlace > 11;
  double marchDay;
  if (weekday == 2 || weekday == 4 || weekday == 6) {
    // Lo ADU Rosh: 1 Tishri is never a Wednesday, Friday or Sunday.
    marchDay = std::floor(molad + 23);
  } else if (weekday == 1 && isCommonYear && moladFraction >= kGaTaRaD) {
    // On that Tuesday the year would be too long; Wednesday is barred, so Thursday.
    marchDay = std::floor(molad + 24);
  } else if (weekday == 0 && followsLeapYear && moladFraction >= kBeTuTaKPaT) {
    marchDay = std::floor(molad + 23);
  } else {
    marchDay = std::floor(molad + 22);
  }
  const int day = static_cast<int>(marchDay);
  return day > 31 ? CivilDateTime::FromParts(Y, 4, day - 31) : CivilDateTime::FromParts(Y, 3, day);
}

// The molad the formula works out, moved forward again by the 163 days: the whole days of
// `molad` count from 22 March less 22 days, its fraction from noon of the day before.
std::optional<MoladTime> MoladOfTishri(int hebrewYear) {
  const int Y = hebrewYear - kCivilToHebrewYear - 1;
  const CivilDateTime firstOfMarch = CivilDateTime::FromParts(Y, 3, 1);
  if (!firstOfMarch.IsValid()) return std::nullopt;
  const double molad = GaussMoladOf(Y).molad;
  const double moladDay = std::floor(molad);
  // Gauss's epoch is rounded to seven places, 5e-8 days, far inside half a part (1.9e-5 days):
  // the nearest part is the molad's own.
  const auto fromNoon = static_cast<std::int64_t>(std::llround((molad - moladDay) * kPartsPerDay));
  const std::int64_t parts = kPartsPerDay / 2 + fromNoon;  // [12960, 38880]
  const auto day = static_cast<std::int64_t>(firstOfMarch.Days()) +
                   static_cast<std::int64_t>(moladDay) + 20 + 163 + parts / kPartsPerDay;
  return MoladTime{.day = day, .parts = static_cast<std::int32_t>(parts % kPartsPerDay)};
}

bool IsHebrewLeapYear(int hebrewYear) {
  switch (hebrewYear % 19) {
    case 0:
    case 3:
    case 6:
    case 8:
    case 11:
    case 14:
    case 17:
      return true;
    default:
      return false;
  }
}

bool CanWorkOutYear(int hebrewYear) {
  return FrameOfYear(hebrewYear).has_value();
}

bool IsCoveredDay(CivilDateTime date) {
  const CoveredDayRange covered = CoveredDays();
  return date.IsValid() && date.Date() >= covered.first && date.Date() <= covered.last;
}

HebrewYearTable::HebrewYearTable(PlaceHolidayHook placeHoliday)
    : placeHoliday_(std::move(placeHoliday)) {}

HebrewYearTable& YearTable() {
  static HebrewYearTable table(PlaceHoliday);
  return table;
}

void SetEnsureLoadedHook(EnsureLoadedHook hook) {
  EnsureLoaded() = std::move(hook);
}

void HebrewYearTable::ResetRecord(HebrewYearRecord& record) {
  record.state.Free();
  record.lastUse = 0;
  record.length = 0;
}

void HebrewYearTable::Reset() {
  for (HebrewYearRecord& record : records_)
    ResetRecord(record);
  lastFound_ = kNoSlot;
}

int HebrewYearTable::PeekYear(int hebrewYear, CalendarSchedule schedule) const {
  const auto holds = [hebrewYear, schedule](const HebrewYearRecord& r) {
    return r.state.IsBuilt() && r.year == hebrewYear && r.schedule == schedule;
  };
  // Consecutive lookups mostly ask for the year found last.
  if (lastFound_ < kNoSlot && holds(records_[lastFound_])) return lastFound_;
  for (int s = 0; s < kSlotCount; ++s) {
    if (holds(records_[s])) return s;
  }
  return kNoSlot;
}

int HebrewYearTable::FindYear(int hebrewYear, CalendarSchedule schedule) {
  const int slot = PeekYear(hebrewYear, schedule);
  lastFound_ = slot;
  if (slot != kNoSlot) MarkUsed(records_[slot]);
  return slot;
}

int HebrewYearTable::ClaimSlot(int hebrewYear, CalendarSchedule schedule) {
  int victim = kNoSlot;
  for (int s = 0; s < kSlotCount; ++s) {
    HebrewYearRecord& record = records_[s];
    if (!record.state.IsClaimed()) {
      ResetRecord(record);
      record.state.Claim();
      return s;
    }
    if (record.year == hebrewYear && record.schedule == schedule) return s;
    if (IsHeld(record.year)) continue;
    // The least recently used goes; on equal counts (records never used) the first found.
    if (victim == kNoSlot || record.lastUse < records_[victim].lastUse) victim = s;
  }
  if (victim == kNoSlot) victim = 0;  // only when a hold spans every record
  ResetRecord(records_[victim]);
  records_[victim].state.Claim();
  return victim;
}

int HebrewYearTable::BuildYear(int hebrewYear, CalendarSchedule schedule) {
  // A year outside the calendar fails before it takes a slot, so that no good year is lost.
  const std::optional<YearFrame> frame = FrameOfYear(hebrewYear);
  if (!frame) return kNoSlot;
  const CivilDateTime firstDay = frame->firstDay;
  const auto& monthLengths = frame->monthLengths;

  const int slot = ClaimSlot(hebrewYear, schedule);
  HebrewYearRecord& record = records_[slot];
  record.passover = frame->passover;
  record.firstDay = firstDay;
  record.nextFirstDay = frame->nextFirstDay;
  record.length = static_cast<std::uint16_t>(frame->length);
  record.year = static_cast<std::uint16_t>(hebrewYear);
  record.isLeap = frame->isLeap;
  record.schedule = schedule;
  record.monthLengths = monthLengths;

  // Placing a holiday may move a fast onto a later day, so every row starts empty first.
  for (HebrewDayRecord& day : record.days)
    day.holidayRow = kNoHoliday;
  int weekday = firstDay.DayOfWeek();
  int index = 0;
  for (int month = 1; month <= kMonthCount; ++month) {
    for (int day = 1; day <= monthLengths[month - 1]; ++day) {
      HebrewDayRecord& dayRecord = record.days[index];
      dayRecord.day = static_cast<std::uint8_t>(day);
      dayRecord.month = static_cast<std::uint8_t>(month);
      dayRecord.isRoshHodesh = day == 1 || day == 30;
      dayRecord.readings = {kNoReading, kNoReading, kNoReading, kNoReading};
      if (weekday == kShabbat && IsHolHaMoed(schedule, month, day))
        dayRecord.readings = kHolHaMoedShabbat;
      if (placeHoliday_)
        placeHoliday_(record, {.dayIndex = index, .month = month, .day = day, .weekday = weekday});
      ++index;
      weekday = weekday % kDaysInWeek + 1;
    }
  }
  // A record built again over its own year starts with no readings, like a new one.
  record.state.Build();
  MarkUsed(record);
  return slot;
}

int HebrewYearTable::EnsureYear(int hebrewYear, CalendarSchedule schedule) {
  const int slot = FindYear(hebrewYear, schedule);
  return slot != kNoSlot ? slot : BuildYear(hebrewYear, schedule);
}

HebrewYearTable::Hold::Hold(HebrewYearTable& table, int firstYear, int lastYear)
    : table_(table), previousFirst_(table.heldFirst_), previousLast_(table.heldLast_) {
  table.heldFirst_ = firstYear;
  table.heldLast_ = lastYear;
}

HebrewYearTable::Hold::~Hold() {
  table_.heldFirst_ = previousFirst_;
  table_.heldLast_ = previousLast_;
}

void HebrewYearTable::PinYear(int hebrewYear, CalendarSchedule schedule) {
  // Every use has a number of its own, so the year used last outlives any one build after it;
  // no lead into the future is needed, as the clock's one minute was.
  FindYear(hebrewYear, schedule);
}

int WeekdayInYear(const HebrewYearRecord& year, int dayIndex) {
  // 1 Tishri is a whole day (00:00): its count needs no rounding.
  return WeekdayOfDay(static_cast<std::int64_t>(year.firstDay.Days()) + dayIndex);
}

HebrewDate DateInYear(const HebrewYearRecord& year, int dayIndex) {
  const HebrewDayRecord& day = year.days[static_cast<std::size_t>(dayIndex)];
  return {.day = day.day,
          .month = day.month,
          .holidayRow = day.holidayRow,
          .isRoshHodesh = day.isRoshHodesh,
          .weekday = WeekdayInYear(year, dayIndex),
          .year = year.year};
}

std::optional<HebrewDate> HebrewCalendar::CivilToHebrew(CivilDateTime date) const {
  HebrewYearTable& table = *table_;
  const int civilYear = date.Year();
  int slot = table.EnsureYear(civilYear + kCivilToHebrewYear, schedule_);
  if (slot != HebrewYearTable::kNoSlot && date >= table.Record(slot).nextFirstDay) {
    slot = table.EnsureYear(civilYear + kCivilToHebrewYear + 1, schedule_);
  }
  if (slot == HebrewYearTable::kNoSlot) return std::nullopt;

  const HebrewYearRecord& record = table.Record(slot);
  int index = (date - record.firstDay).WholeDays();
  if (index < 0 || index >= kMaxYearLength) index = 0;
  const HebrewDayRecord& day = record.days[index];
  const HebrewDate result{.day = day.day,
                          .month = day.month,
                          .holidayRow = day.holidayRow,
                          .isRoshHodesh = day.isRoshHodesh,
                          .weekday = date.DayOfWeek(),
                          .year = record.year};
  if (const EnsureLoadedHook& ensureLoaded = EnsureLoaded()) ensureLoaded();
  return result;
}

Outcome<HebrewDateLocation> HebrewCalendar::LocateHebrewDate(const HebrewDate& date) const {
  const int slot = table_->EnsureYear(date.year, schedule_);
  if (slot == HebrewYearTable::kNoSlot) {
    return Outcome<HebrewDateLocation>::Failed(std::string(kInternalError));
  }
  const HebrewYearRecord& record = table_->Record(slot);
  int index = date.day - 1;
  for (int m = 1; m < date.month && m <= kMonthCount; ++m)
    index += record.monthLengths[m - 1];
  const HebrewDayRecord& day = record.days[index >= 0 && index < kMaxYearLength ? index : 0];
  if (day.day != date.day || day.month != date.month) {
    return Outcome<HebrewDateLocation>::Failed(std::string(kWrongHebrewDate));
  }
  return HebrewDateLocation{slot, index};
}

std::optional<CivilDateTime> HebrewCalendar::HebrewToCivil(const HebrewDate& date) const {
  const Outcome<HebrewDateLocation> location = LocateHebrewDate(date);
  if (!location) return std::nullopt;
  return table_->Record(location->slot).firstDay + TimeSpan(location->dayIndex);
}

std::optional<CivilDateTime> HebrewCalendar::PassoverOfYear(const HebrewDate& date) const {
  const int slot = table_->EnsureYear(date.year, schedule_);
  if (slot == HebrewYearTable::kNoSlot) return std::nullopt;
  return table_->Record(slot).passover;
}

std::optional<int> HebrewCalendar::YearLength(const HebrewDate& date) const {
  const int slot = table_->EnsureYear(date.year, schedule_);
  if (slot == HebrewYearTable::kNoSlot) return std::nullopt;
  return table_->Record(slot).length;
}

int HebrewCalendar::MonthLength(const HebrewDate& date) const {
  if (date.month < 1 || date.month > kMonthCount) return 0;
  const int slot = table_->EnsureYear(date.year, schedule_);
  return slot == HebrewYearTable::kNoSlot ? 0 : table_->Record(slot).monthLengths[date.month - 1];
}

CoveredDayRange CoveredDays() {
  static const CoveredDayRange range = [] {
    // Civil years below 100 are no dates, so no Hebrew year before 3861 can be worked out.
    int first = kCivilToHebrewYear + 100;
    while (!FrameOfYear(first))
      ++first;
    int last = first;
    while (FrameOfYear(last + 1))
      ++last;
    // CivilToHebrew looks a date up in the Hebrew year that ends in its civil year, or in the
    // next: a date of the autumn before the first year's civil year has no year to look in.
    return CoveredDayRange{CivilDateTime::FromParts(first - kCivilToHebrewYear, 1, 1),
                           FrameOfYear(last)->nextFirstDay - TimeSpan(1.0), first, last};
  }();
  return range;
}

}  // namespace orelin
