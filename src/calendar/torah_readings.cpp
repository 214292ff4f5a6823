#include "calendar/torah_readings.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "calendar/holiday_table.h"

namespace orelin {
namespace {

constexpr bool kLeap = true;
constexpr bool kCommon = false;

// A row from the year's type and the weekly portions it joins, each pair ascending.
constexpr ReadingScheduleRow Schedule(
    bool isLeap, Weekday firstWeekday, int heshvanLength, int kislevLength, Weekday passoverWeekday,
    std::initializer_list<std::pair<Reading, Reading>> pairs = {}) {
  ReadingScheduleRow row;
  row.isLeap = isLeap;
  row.firstWeekday = firstWeekday;
  row.heshvanLength = static_cast<std::uint8_t>(heshvanLength);
  row.kislevLength = static_cast<std::uint8_t>(kislevLength);
  row.passoverWeekday = passoverWeekday;
  row.pairFirst.fill(kNoReading);
  row.pairSecond.fill(kNoReading);
  std::size_t slot = 0;
  for (const auto& [first, second] : pairs) {
    row.pairFirst[slot] = first;
    row.pairSecond[slot] = second;
    ++slot;
  }
  return row;
}

// The weekly portions that the Diaspora joins in some years, in the order of the cycle.
constexpr std::pair<Reading, Reading> kVayaHelPekude{kVayaHel, kPekude};
constexpr std::pair<Reading, Reading> kTazriaMetzora{kTazria, kMetzora};
constexpr std::pair<Reading, Reading> kAhareMotKedoshim{kAhareMot, kKedoshim};
constexpr std::pair<Reading, Reading> kBeharBehukotay{kBehar, kBehukotay};
constexpr std::pair<Reading, Reading> kHukatBalak{kHukat, kBalak};
constexpr std::pair<Reading, Reading> kMattotMassHe{kMattot, kMassHe};
constexpr std::pair<Reading, Reading> kNitsavimVayeleH{kNitsavim, kVayeleH};

// Heshvan and Kislev are both long in a complete year (355 or 385 days), only Kislev in a
// regular one (354 or 384) and neither in a deficient one (353 or 383).
constexpr int kLong = 30;
constexpr int kShort = 29;

}  // namespace

// The fourteen types of year, each with an example year.
constexpr std::array<ReadingScheduleRow, kScheduleRowCount> ReadingSchedule = {
    // Leap year, Rosh Hashana on Monday, complete, Pesach on Shabbat: 5752
    Schedule(kLeap, kMonday, kLong, kLong, kShabbat, {kMattotMassHe}),
    // Leap year, Rosh Hashana on Tuesday, regular, Pesach on Shabbat: 5755
    Schedule(kLeap, kTuesday, kShort, kLong, kShabbat, {kMattotMassHe}),
    // Leap year, Rosh Hashana on Monday, deficient, Pesach on Thursday: 5790
    Schedule(kLeap, kMonday, kShort, kShort, kThursday,
             {kHukatBalak, kMattotMassHe, kNitsavimVayeleH}),
    // Leap year, Rosh Hashana on Shabbat, complete, Pesach on Thursday: 5760
    Schedule(kLeap, kShabbat, kLong, kLong, kThursday,
             {kHukatBalak, kMattotMassHe, kNitsavimVayeleH}),
    // Leap year, Rosh Hashana on Thursday, complete, Pesach on Tuesday: 5771
    Schedule(kLeap, kThursday, kLong, kLong, kTuesday, {kNitsavimVayeleH}),
    // Leap year, Rosh Hashana on Thursday, deficient, Pesach on Sunday: 5765
    Schedule(kLeap, kThursday, kShort, kShort, kSunday),
    // Leap year, Rosh Hashana on Shabbat, deficient, Pesach on Tuesday: 5757
    Schedule(kLeap, kShabbat, kShort, kShort, kTuesday, {kMattotMassHe, kNitsavimVayeleH}),
    // Common year, Rosh Hashana on Monday, complete, Pesach on Thursday: 5756
    Schedule(kCommon, kMonday, kLong, kLong, kThursday,
             {kVayaHelPekude, kTazriaMetzora, kAhareMotKedoshim, kBeharBehukotay, kHukatBalak,
              kMattotMassHe, kNitsavimVayeleH}),
    // Common year, Rosh Hashana on Tuesday, regular, Pesach on Thursday: 5762
    Schedule(kCommon, kTuesday, kShort, kLong, kThursday,
             {kVayaHelPekude, kTazriaMetzora, kAhareMotKedoshim, kBeharBehukotay, kHukatBalak,
              kMattotMassHe, kNitsavimVayeleH}),
    // Common year, Rosh Hashana on Monday, deficient, Pesach on Tuesday: 5753
    Schedule(kCommon, kMonday, kShort, kShort, kTuesday,
             {kVayaHelPekude, kTazriaMetzora, kAhareMotKedoshim, kBeharBehukotay, kMattotMassHe,
              kNitsavimVayeleH}),
    // Common year, Rosh Hashana on Shabbat, complete, Pesach on Tuesday: 5764
    Schedule(kCommon, kShabbat, kLong, kLong, kTuesday,
             {kVayaHelPekude, kTazriaMetzora, kAhareMotKedoshim, kBeharBehukotay, kMattotMassHe,
              kNitsavimVayeleH}),
    // Common year, Rosh Hashana on Thursday, complete, Pesach on Sunday: 5754
    Schedule(kCommon, kThursday, kLong, kLong, kSunday,
             {kTazriaMetzora, kAhareMotKedoshim, kBeharBehukotay, kMattotMassHe}),
    // Common year, Rosh Hashana on Thursday, regular, Pesach on Shabbat: 5751
    Schedule(kCommon, kThursday, kShort, kLong, kShabbat,
             {kVayaHelPekude, kTazriaMetzora, kAhareMotKedoshim, kBeharBehukotay, kMattotMassHe}),
    // Common year, Rosh Hashana on Shabbat, deficient, Pesach on Sunday: 5761
    Schedule(kCommon, kShabbat, kShort, kShort, kSunday,
             {kVayaHelPekude, kTazriaMetzora, kAhareMotKedoshim, kBeharBehukotay, kMattotMassHe}),
};

namespace {

// In Israel, where the eighth day of Pessah or the second day of Shavuot is no Yom Tov, a
// Shabbat on it reads the next weekly portion. Israel then stays a week ahead until it reads
// apart a pair that the Diaspora joins: Behar and Be'hukotai in a common year whose Pessah
// begins on Shabbat, Mattot and Mass-he in such a leap year, Hukat and Balak when Shavuot's
// second day is the Shabbat (the Israel calendars of the Ministry of Religious Services).
struct IsraelApartPair {
  bool isLeap;
  std::uint8_t passoverWeekday;
  std::uint8_t first;  // the first portion of the pair read apart
};

constexpr std::array<IsraelApartPair, 4> kIsraelApartPairs = {{
    {kCommon, kShabbat, kBehar},
    {kLeap, kShabbat, kMattot},
    {kCommon, kThursday, kHukat},
    {kLeap, kThursday, kHukat},
}};

constexpr ReadingScheduleRow IsraelRow(const ReadingScheduleRow& diaspora) {
  ReadingScheduleRow row = diaspora;
  for (const IsraelApartPair& apart : kIsraelApartPairs) {
    if (apart.isLeap != row.isLeap || apart.passoverWeekday != row.passoverWeekday) continue;
    int to = 0;
    for (int from = 0; from < kPairSlots; ++from) {
      if (diaspora.pairFirst[from] == apart.first) continue;
      row.pairFirst[to] = diaspora.pairFirst[from];
      row.pairSecond[to] = diaspora.pairSecond[from];
      ++to;
    }
    for (; to < kPairSlots; ++to)
      row.pairFirst[to] = row.pairSecond[to] = kNoReading;
  }
  return row;
}

constexpr auto kIsraelSchedule = [] {
  std::array<ReadingScheduleRow, kScheduleRowCount> rows{};
  for (std::size_t r = 0; r < rows.size(); ++r)
    rows[r] = IsraelRow(ReadingSchedule[r]);
  return rows;
}();

// Each pair read apart in Israel is one the Diaspora joins in every year of its type.
constexpr bool IsraelPairsAreDiasporaPairs() {
  for (const IsraelApartPair& apart : kIsraelApartPairs) {
    for (const ReadingScheduleRow& row : ReadingSchedule) {
      if (apart.isLeap != row.isLeap || apart.passoverWeekday != row.passoverWeekday) continue;
      bool joined = false;
      for (std::uint8_t first : row.pairFirst)
        joined |= first == apart.first;
      if (!joined) return false;
    }
  }
  return true;
}
static_assert(IsraelPairsAreDiasporaPairs());

// Every row joins weekly portions (never HaberaHa) to the one that follows them, in ascending
// order, and no two rows describe the same type of year.
constexpr bool ScheduleIsWellFormed() {
  for (std::size_t r = 0; r < ReadingSchedule.size(); ++r) {
    const ReadingScheduleRow& row = ReadingSchedule[r];
    for (int slot = 0; slot < kPairSlots; ++slot) {
      const int first = row.pairFirst[slot];
      const int second = row.pairSecond[slot];
      if (first == kNoReading) {
        if (second != kNoReading) return false;
        continue;
      }
      if (first + 1 != second || second >= kReadingCount - 1) return false;
      if (slot > 0 && row.pairFirst[slot - 1] >= first) return false;
    }
    for (std::size_t other = 0; other < r; ++other) {
      const ReadingScheduleRow& o = ReadingSchedule[other];
      if (o.isLeap == row.isLeap && o.firstWeekday == row.firstWeekday &&
          o.heshvanLength == row.heshvanLength && o.kislevLength == row.kislevLength &&
          o.passoverWeekday == row.passoverWeekday)
        return false;
    }
  }
  return true;
}

static_assert(ReadingNames.size() == kReadingCount && ReadingNames[kVayera] == "Vayera" &&
              ReadingNames[kBeshallah] == "Beshalla'h" && ReadingNames[kKiTissa] == "Ki-Tissa" &&
              ReadingNames[kVayaHel] == "VayaHel" && ReadingNames[kBehar] == "Behar" &&
              ReadingNames[kHukat] == "Hukat" && ReadingNames[kPinHas] == "PinHas" &&
              ReadingNames[kMattot] == "Mattot" && ReadingNames[kNitsavim] == "Nitsavim" &&
              ReadingNames[kHaazinu] == "Haazinu" && ReadingNames[kHaberaHa] == "HaberaHa");
static_assert(ReadingSchedule.size() == 14);
static_assert(ScheduleIsWellFormed());

// 1-22 Tishri of a year: their Shabbatot continue the count of the year before, so the fill of
// that year writes them. From 23 Tishri (Simcha Torah) on, the year's own fill does.
constexpr int kFirstDaysOfYear = 22;

// The Yom Tov row of a day, or nullptr.
const HolidayEntry* YomTovOf(const HebrewDayRecord& day) {
  const HolidayEntry* entry = FindHolidayRow(day.holidayRow);
  return entry && (entry->flags & HolidayFlag::yomTov) ? entry : nullptr;
}

// The readings of a Shabbat that is not Yom Tov. The count of weekly portions moves on, except
// on Shabbat Hol HaMoed, which has a reading of its own.
Readings ShabbatReadings(const ReadingScheduleRow& row, int& counter, const HebrewDayRecord& day,
                         CalendarSchedule schedule) {
  Readings readings = kNoReadings;
  if (IsHolHaMoed(schedule, day.month, day.day)) {
    readings = kHolHaMoedShabbat;
  } else {
    const ReadingPair pair = NextReading(row, counter);
    readings[0] = pair.first;
    readings[1] = pair.second;
    ++counter;
  }
  if (day.isRoshHodesh) readings[readings[1] == kNoReading ? 1 : 2] = kPinHas;
  return readings;
}

// Fills the readings from the year in `slot` on, unless they are there already (or `refill`
// asks for them again). The year is held in the table; its successor is put there for the fill.
void FillFromYear(HebrewYearTable& table, int slot, bool refill) {
  HebrewYearRecord& year = table.Record(slot);
  if (year.state.ReadingsFilled() && !refill) return;
  const int nextYear = year.year + 1;
  const int nextSlot = table.EnsureYear(nextYear, year.schedule);
  if (nextSlot != HebrewYearTable::kNoSlot) table.PinYear(nextYear, year.schedule);
  FillReadings(year, nextSlot != HebrewYearTable::kNoSlot ? &table.Record(nextSlot) : nullptr);
}

}  // namespace

Outcome<const ReadingScheduleRow*> FindScheduleRow(const HebrewYearRecord& year) {
  const int firstWeekday = year.firstDay.DayOfWeek();
  const int passoverWeekday = year.passover.DayOfWeek();
  for (std::size_t r = 0; r < ReadingSchedule.size(); ++r) {
    const ReadingScheduleRow& row = ReadingSchedule[r];
    if (row.isLeap == year.isLeap && row.firstWeekday == firstWeekday &&
        row.heshvanLength == year.monthLengths[1] && row.kislevLength == year.monthLengths[2] &&
        row.passoverWeekday == passoverWeekday)
      return year.schedule == CalendarSchedule::israel ? &kIsraelSchedule[r] : &row;
  }
  return Outcome<const ReadingScheduleRow*>::Failed(std::string(kNoScheduleRow));
}

ReadingPair NextReading(const ReadingScheduleRow& row, int& counter) {
  for (int slot = 0; slot < kPairSlots && row.pairFirst[slot] <= counter; ++slot) {
    if (row.pairFirst[slot] == counter) {
      counter = row.pairSecond[slot];
      return {row.pairFirst[slot], row.pairSecond[slot]};
    }
  }
  return {static_cast<std::uint8_t>(counter), kNoReading};
}

bool FillReadings(HebrewYearRecord& year, HebrewYearRecord* nextYear) {
  // A year that fits no row has no readings, and is not tried again.
  year.state.MarkReadingsFilled();
  if (nextYear) nextYear->state.MarkFirstDaysFilled();
  const Outcome<const ReadingScheduleRow*> found = FindScheduleRow(year);
  if (!found) return false;
  const ReadingScheduleRow* row = *found;

  int counter = kBereshit;  // the first portion after Simcha Torah
  for (int i = 0; i < year.length; ++i) {
    HebrewDayRecord& day = year.days[i];
    if (const HolidayEntry* yomTov = YomTovOf(day)) {
      day.readings = yomTov->readings;
    } else if (WeekdayInYear(year, i) == kShabbat) {
      if (i >= kFirstDaysOfYear) day.readings = ShabbatReadings(*row, counter, day, year.schedule);
    } else if (day.isRoshHodesh) {
      day.readings[0] = kPinHas;
    }
  }
  if (!nextYear) return true;
  // The count runs on into the next Tishri and ends with Haazinu before its Simcha Torah.
  for (int i = 0; i < kFirstDaysOfYear; ++i) {
    HebrewDayRecord& day = nextYear->days[i];
    if (const HolidayEntry* yomTov = YomTovOf(day)) {
      day.readings = yomTov->readings;
    } else if (WeekdayInYear(*nextYear, i) == kShabbat) {
      day.readings = ShabbatReadings(*row, counter, day, year.schedule);
    }
  }
  return true;
}

std::string ReadingPairName(Language language, ReadingPair pair) {
  if (pair.first >= kReadingCount) return {};
  std::string name(TrIn(language, "portion", ReadingNames[pair.first]));
  if (pair.second < kReadingCount)
    name.append("-").append(TrIn(language, "portion", ReadingNames[pair.second]));
  return name;
}

namespace {

// Fills the readings of the day at `location`, a day of `hebrewYear`, unless they are there.
void FillReadingsOfDay(const HebrewCalendar& calendar, int hebrewYear,
                       const HebrewDateLocation& location) {
  HebrewYearTable& table = calendar.Table();
  // The years the fill works on stay in the table whatever else is used meanwhile.
  const HebrewYearTable::Hold hold(table, hebrewYear - 1, hebrewYear + 1);
  calendar.PinYear(hebrewYear);
  if (location.dayIndex >= kFirstDaysOfYear) {
    FillFromYear(table, location.slot, false);
  } else if (const int previous = table.EnsureYear(hebrewYear - 1, calendar.Schedule());
             previous != HebrewYearTable::kNoSlot) {
    calendar.PinYear(hebrewYear - 1);
    // A record of this year built again after the year before was filled has lost what that
    // fill wrote into its first days; fill them once more.
    FillFromYear(table, previous, !table.Record(location.slot).state.FirstDaysFilled());
  } else {
    // The first year of the calendar has no year before: its own fill gives its Yom Tov
    // readings.
    FillFromYear(table, location.slot, false);
  }
}

// Whether some type of year reads the two portions together on one Shabbat.
bool IsJoinedPair(std::uint8_t first, std::uint8_t second) {
  for (const ReadingScheduleRow& row : ReadingSchedule) {
    for (int slot = 0; slot < kPairSlots; ++slot) {
      if (row.pairFirst[slot] == first && row.pairSecond[slot] == second) return true;
    }
  }
  return false;
}

}  // namespace

Readings ReadingsOfDay(const HebrewDate& date, const HebrewCalendar& calendar) {
  const Outcome<HebrewDateLocation> location = calendar.LocateHebrewDate(date);
  if (!location) return kNoReadings;
  FillReadingsOfDay(calendar, date.year, *location);
  return calendar.Table().Record(location->slot).days[location->dayIndex].readings;
}

std::optional<HebrewYearRecord> YearWithReadings(int hebrewYear, const HebrewCalendar& calendar) {
  const int slot = calendar.Table().EnsureYear(hebrewYear, calendar.Schedule());
  if (slot == HebrewYearTable::kNoSlot) return std::nullopt;
  // Its first days are written by the fill of the year before, the others by its own; the
  // fills hold the year in the table, so the slot stays its own.
  FillReadingsOfDay(calendar, hebrewYear, {slot, 0});
  FillReadingsOfDay(calendar, hebrewYear, {slot, kFirstDaysOfYear});
  return calendar.Table().Record(slot);
}

bool AppendReadings(Language language, const Readings& readings, std::string& text) {
  const std::size_t before = text.size();
  if (FormOf(language).readingsForm == ReadingsForm::eachFollowedByBlank) {
    for (std::uint8_t reading : readings) {
      if (reading >= kReadingCount) continue;
      text += TrIn(language, "portion", ReadingNames[reading]);
      text += ' ';
    }
    return text.size() > before;
  }
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (readings[i] >= kReadingCount) continue;
    ReadingPair pair{readings[i]};
    // Two portions read together are one reading, as the two of a holiday are not.
    if (i + 1 < readings.size() && IsJoinedPair(readings[i], readings[i + 1])) {
      pair.second = readings[++i];
    }
    if (text.size() > before) text += ", ";
    text += ReadingPairName(language, pair);
  }
  return text.size() > before;
}

bool AppendReadings(Language language, const HebrewDate& date, std::string& text,
                    const HebrewCalendar& calendar) {
  return AppendReadings(language, ReadingsOfDay(date, calendar), text);
}

bool ReadingsText(const Readings& readings, std::string& text) {
  return AppendReadings(Language::english, readings, text);
}

bool ReadingsText(const HebrewDate& date, std::string& text, const HebrewCalendar& calendar) {
  return ReadingsText(ReadingsOfDay(date, calendar), text);
}

std::string ReadingsText(Language language, const Readings& readings) {
  std::string text;
  AppendReadings(language, readings, text);
  return text;
}

std::string ReadingsText(Language language, const HebrewDate& date,
                         const HebrewCalendar& calendar) {
  return ReadingsText(language, ReadingsOfDay(date, calendar));
}

}  // namespace orelin
