#include "calendar/hebrew_calendar.h"

#include <cmath>
#include <optional>
#include <utility>

#include "calendar/holiday_table.h"
#include "calendar/torah_readings.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

// 1 Tishri lies a fixed 163 days after the Passover of the spring before it.
constexpr TimeSpan kPassoverToNewYear(163.0);
constexpr int kCivilToHebrewYear = 3760;

EnsureLoadedHook& EnsureLoaded() {
  static EnsureLoadedHook hook;
  return hook;
}

// Heshvan and Kislev carry the whole difference between the six possible year lengths.
bool FillMonthLengths(int length, bool isLeap, std::array<std::uint8_t, kMonthCount>& months) {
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
      return false;
  }
  const int adar = isLeap ? 30 : 29;
  const int veAdar = isLeap ? 29 : 0;
  const int lengths[kMonthCount] = {30, heshvan, kislev, 29, 30, adar, veAdar,
                                    30, 29,      30,     29, 30, 29};
  for (int m = 0; m < kMonthCount; ++m)
    months[m] = static_cast<std::uint8_t>(lengths[m]);
  return true;
}

// The dates and month lengths of a Hebrew year, before any of its days are placed.
struct YearFrame {
  CivilDateTime firstDay;
  CivilDateTime passover;
  CivilDateTime nextFirstDay;
  int length = 0;
  bool isLeap = false;
  std::array<std::uint8_t, kMonthCount> monthLengths{};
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
  if (!FillMonthLengths(frame.length, frame.isLeap, frame.monthLengths)) return std::nullopt;
  return frame;
}

}  // namespace

CivilDateTime PassoverInCivilYear(int Y) {
  const int a = (12 * Y + 12) % 19;
  const int b = Y % 4;
  const double S = std::floor((std::floor(Y * 0.01) * 3.0 - 5.0) * 0.25);
  const double Q = ((1.554241796621 * a + 0.25 * b) - 0.003177794022 * Y) + S - 1.904412361576;
  const double M = std::floor(Q);
  const double r = Q - M;
  const int c = static_cast<int>((5.0 * b + 3.0 * Y) + M + 2.0 - S) % 7;
  double D;
  if (c == 2 || c == 4 || c == 6) {
    D = std::floor(Q + 23);
  } else if (c == 1 && a > 6 && r >= 0.63287037) {
    D = std::floor(Q + 24);
  } else if (c == 0 && a > 11 && r >= 0.897723765) {
    D = std::floor(Q + 23);
  } else {
    D = std::floor(Q + 22);
  }
  const int day = static_cast<int>(D);
  return day > 31 ? CivilDateTime::FromParts(Y, 4, day - 31) : CivilDateTime::FromParts(Y, 3, day);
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
    : placeHoliday_(std::move(placeHoliday)) {
  const CivilDateTime start = CivilDateTime::Now();
  for (HebrewYearRecord& record : records_)
    record.lastUse = start;
}

HebrewYearTable& YearTable() {
  static HebrewYearTable table(PlaceHoliday);
  return table;
}

void SetEnsureLoadedHook(EnsureLoadedHook hook) {
  EnsureLoaded() = std::move(hook);
}

void SetCalendarSchedule(CalendarSchedule schedule) {
  YearTable().SetSchedule(schedule);
}

CalendarSchedule CurrentCalendarSchedule() {
  return YearTable().Schedule();
}

void HebrewYearTable::SetSchedule(CalendarSchedule schedule) {
  if (schedule == schedule_) return;
  schedule_ = schedule;
  // Holidays and readings are placed while a year is built, so none of the old ones holds.
  Reset();
}

void HebrewYearTable::ResetRecord(HebrewYearRecord& record) {
  record.claimed = false;
  record.built = false;
  record.readingsFilled = false;
  record.firstDaysFilled = false;
  record.lastUse = CivilDateTime::Now();
  record.length = 0;
}

void HebrewYearTable::ResetAllOnFirstUse() {
  if (initialized_) return;
  initialized_ = true;
  for (HebrewYearRecord& record : records_)
    ResetRecord(record);
}

void HebrewYearTable::Reset() {
  for (HebrewYearRecord& record : records_)
    ResetRecord(record);
  lastFound_ = kNoSlot;
}

int HebrewYearTable::FindYear(int hebrewYear) {
  ResetAllOnFirstUse();
  const auto holds = [hebrewYear](const HebrewYearRecord& r) {
    return r.claimed && r.built && r.year == hebrewYear;
  };
  int slot = kNoSlot;
  if (lastFound_ < kNoSlot && holds(records_[lastFound_])) {
    slot = lastFound_;
  } else {
    for (int s = 0; s < kSlotCount && slot == kNoSlot; ++s) {
      if (holds(records_[s])) slot = s;
    }
  }
  lastFound_ = slot;
  if (slot != kNoSlot) records_[slot].lastUse = CivilDateTime::Now();
  return slot;
}

int HebrewYearTable::ClaimSlot(int hebrewYear) {
  ResetAllOnFirstUse();
  CivilDateTime limit = CivilDateTime::Now() + TimeSpan(1.0);
  int victim = kNoSlot;
  for (int s = 0; s < kSlotCount; ++s) {
    HebrewYearRecord& record = records_[s];
    if (!record.claimed) {
      ResetRecord(record);
      record.claimed = true;
      return s;
    }
    if (record.year == hebrewYear) return s;
    if (IsHeld(record.year)) continue;
    if (victim == kNoSlot) victim = s;
    if (record.built && record.lastUse < limit) {
      limit = record.lastUse;
      victim = s;
    }
  }
  if (victim == kNoSlot) victim = 0;  // only when a hold spans every record
  ResetRecord(records_[victim]);
  records_[victim].claimed = true;
  return victim;
}

int HebrewYearTable::BuildYear(int hebrewYear) {
  // A year outside the calendar fails before it takes a slot, so that no good year is lost.
  const std::optional<YearFrame> frame = FrameOfYear(hebrewYear);
  if (!frame) return kNoSlot;
  const CivilDateTime firstDay = frame->firstDay;
  const auto& monthLengths = frame->monthLengths;

  const int slot = ClaimSlot(hebrewYear);
  HebrewYearRecord& record = records_[slot];
  record.passover = frame->passover;
  record.firstDay = firstDay;
  record.nextFirstDay = frame->nextFirstDay;
  record.length = static_cast<std::uint16_t>(frame->length);
  record.year = static_cast<std::uint16_t>(hebrewYear);
  record.isLeap = frame->isLeap;
  record.schedule = schedule_;
  record.monthLengths = monthLengths;
  // A record built again over its own year starts with no readings, like a new one.
  record.readingsFilled = false;
  record.firstDaysFilled = false;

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
      if (weekday == kShabbat && IsHolHaMoed(schedule_, month, day))
        dayRecord.readings = kHolHaMoedShabbat;
      if (placeHoliday_) placeHoliday_(record, index, month, day, weekday);
      ++index;
      weekday = weekday % kDaysInWeek + 1;
    }
  }
  record.built = true;
  record.lastUse = CivilDateTime::Now();
  return slot;
}

int HebrewYearTable::EnsureYear(int hebrewYear) {
  const int slot = FindYear(hebrewYear);
  return slot != kNoSlot ? slot : BuildYear(hebrewYear);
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

void HebrewYearTable::PinYear(int hebrewYear) {
  const int slot = FindYear(hebrewYear);
  if (slot != kNoSlot)
    records_[slot].lastUse = CivilDateTime::Now() + TimeSpan::FromParts(0, 0, 1, 0);
}

HebrewDate HebrewCalendar::CivilToHebrew(CivilDateTime date) const {
  HebrewYearTable& table = YearTable();
  const int civilYear = date.Year();
  int slot = table.EnsureYear(civilYear + kCivilToHebrewYear);
  if (slot != HebrewYearTable::kNoSlot && date >= table.Record(slot).nextFirstDay) {
    slot = table.EnsureYear(civilYear + kCivilToHebrewYear + 1);
  }
  if (slot == HebrewYearTable::kNoSlot) return kNoHebrewDate;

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

bool HebrewCalendar::LocateHebrewDate(const HebrewDate& date, HebrewDateLocation& location) const {
  HebrewYearTable& table = YearTable();
  const int slot = table.EnsureYear(date.year);
  if (slot == HebrewYearTable::kNoSlot) {
    Notify("Internal Error", "Orelin");
    return false;
  }
  const HebrewYearRecord& record = table.Record(slot);
  int index = date.day - 1;
  for (int m = 1; m < date.month && m <= kMonthCount; ++m)
    index += record.monthLengths[m - 1];
  const HebrewDayRecord& day = record.days[index >= 0 && index < kMaxYearLength ? index : 0];
  if (day.day != date.day || day.month != date.month) {
    Notify("Wrong Hebrew Date! Oy Ve! Error!!!", "");
    return false;
  }
  location = {slot, index};
  return true;
}

CivilDateTime HebrewCalendar::HebrewToCivil(const HebrewDate& date) const {
  HebrewDateLocation location;
  if (!LocateHebrewDate(date, location)) return CivilDateTime::Now();
  return YearTable().Record(location.slot).firstDay + TimeSpan(location.dayIndex);
}

CivilDateTime HebrewCalendar::PassoverOfYear(const HebrewDate& date) const {
  const int slot = YearTable().EnsureYear(date.year);
  return slot == HebrewYearTable::kNoSlot ? CivilDateTime(0.0) : YearTable().Record(slot).passover;
}

int HebrewCalendar::YearLength(const HebrewDate& date) const {
  const int slot = YearTable().EnsureYear(date.year);
  return slot == HebrewYearTable::kNoSlot ? 0 : YearTable().Record(slot).length;
}

int HebrewCalendar::MonthLength(const HebrewDate& date) const {
  if (date.month < 1 || date.month > kMonthCount) return 0;
  const int slot = YearTable().EnsureYear(date.year);
  return slot == HebrewYearTable::kNoSlot ? 0
                                          : YearTable().Record(slot).monthLengths[date.month - 1];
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
