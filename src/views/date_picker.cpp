/*
 * Keeps a selected civil day and its Hebrew date in step and builds the grid of the Hebrew month
 * around them. Month and year moves work out a Hebrew target, which MoveTo turns into a civil day;
 * cell taps and typed dates start from a civil day. Both ways end in Select, which has TakeDay
 * store the day and calls DrawMonth only when the Hebrew month changed. The cells, the grid's
 * start and the shown count therefore belong to the month of the selected day between calls.
 */
#include "views/date_picker.h"

#include <charconv>

#include "calendar/calendar_names.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/holiday_table.h"
#include "platform/format.h"
#include "platform/texts.h"
#include "views/day_navigation.h"
#include "views/day_views.h"

namespace orelin {
namespace {

// The month menu's commands run in the months' order, VeAdar's included.
constexpr int MonthCommand(int month) {
  // Months count from 1, hence the -1: Tishri gives 32797 and Elul, month 13, gives 32797 + 12 =
  // 32809.
  return res::kCmdFirstMonth + month - 1;
}
static_assert(MonthCommand(kElul) == res::kCmdLastMonth);

// The English names only fill the table: MonthMenu replaces them in its copies, and MenuCommand
// reads just the numbers.
constexpr std::array<PickerMonth, kMonthCount> kMonthMenu = {{
    {kTishri, "Tishri", MonthCommand(kTishri)},
    {kHeshvan, "Heshvan", MonthCommand(kHeshvan)},
    {kKislev, "Kislev", MonthCommand(kKislev)},
    {kTevet, "Tevet", MonthCommand(kTevet)},
    {kShevat, "Shevat", MonthCommand(kShevat)},
    {kAdar, "Adar", MonthCommand(kAdar)},
    {kVeAdar, "VeAdar", MonthCommand(kVeAdar)},
    {kNisan, "Nisan", MonthCommand(kNisan)},
    {kIyar, "Iyar", MonthCommand(kIyar)},
    {kSivan, "Sivan", MonthCommand(kSivan)},
    {kTammuz, "Tammuz", MonthCommand(kTammuz)},
    {kAv, "Av", MonthCommand(kAv)},
    {kElul, "Elul", MonthCommand(kElul)},
}};

// Cell answers by reference, so its out-of-range answer needs an object that outlives the call.
const PickerCell kNoCell{};

bool IsHolyDay(const HebrewDate& day) {
  return IsYomTov(day) || day.weekday == kShabbat;
}

// Needed before std::from_chars, which does not skip leading blanks; text of blanks alone comes
// out empty.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

bool IsSameHebrewMonth(const HebrewDate& a, const HebrewDate& b) {
  return a.month == b.month && a.year == b.year;
}

DatePickerModel::DatePickerModel(CivilDateTime selected, HebrewCalendar calendar, Language language)
    : calendar_(calendar), language_(language) {
  // The order matters: DrawMonth reads the selected day and its Hebrew date, which TakeDay sets.
  TakeDay(selected);
  DrawMonth();
}

std::string DatePickerModel::Caption() const {
  if (!afterSunset_) return HebrewDateCaption(hebrew_, language_);
  // A Hebrew day begins at sunset, so the evening belongs to the next civil day's date. Only the
  // caption shifts; `hebrew_` and the grid stay on the civil day picked.
  const std::optional<HebrewDate> next = calendar_.CivilToHebrew(selected_ + TimeSpan(1));
  // The last covered day has no next day to belong to; the wizard refuses it.
  if (!next) return HebrewDateCaption(hebrew_, language_);
  return std::string(Tr(language_, "After sunset: ")) + HebrewDateCaption(*next, language_);
}

std::string_view DatePickerModel::MonthName() const {
  return HebrewMonthName(language_, hebrew_.month, hebrew_.year);
}

std::vector<PickerMonth> DatePickerModel::MonthMenu() const {
  const bool leap = IsHebrewLeapYear(hebrew_.year);
  std::vector<PickerMonth> menu;
  for (PickerMonth month : kMonthMenu) {
    if (month.month == kVeAdar && !leap) continue;
    month.name = HebrewMonthName(language_, month.month, hebrew_.year);
    menu.push_back(month);
  }
  return menu;
}

const PickerCell& DatePickerModel::Cell(int index) const {
  if (index < 0 || index >= kPickerCellCount) return kNoCell;
  return cells_[static_cast<std::size_t>(index)];
}

std::optional<int> DatePickerModel::CellOf(CivilDateTime date) const {
  const double offset = (date.Date() - gridStart_).Days();
  // The bound is the shown count, so with 35 cells shown a date in the sixth row has no cell.
  if (!date.IsValid() || offset < 0 || offset >= shownCells_) return std::nullopt;
  // Days() is a fraction; adding a half rounds it, so 6.9999999 is cell 7, not 6.
  return static_cast<int>(offset + 0.5);
}

int DatePickerModel::SelectedCell() const {
  return CellOf(selected_).value_or(0);
}

PickerCellLook DatePickerModel::LookOf(int index) const {
  const PickerCell& cell = Cell(index);
  if (index == SelectedCell()) {
    const bool holy = IsHolyDay(hebrew_);
    // Odd ticks show the bright blink colour, even ones, the first state included, the metal
    // texture.
    if (blink_ % 2 == 1) return {CellTexture::bump, holy ? kBlinkHolyDay : kBlinkWeekday, true};
    return {CellTexture::metal, holy ? kInMonthHolyDay : kInMonthWeekday, true};
  }
  if (cell.inMonth) {
    return {CellTexture::bump, cell.holyDay ? kInMonthHolyDay : kInMonthWeekday, false};
  }
  // An uncovered cell comes here too: both its flags are false, so it is coloured as a weekday of
  // another month.
  return {CellTexture::bump, cell.holyDay ? kOtherMonthHolyDay : kOtherMonthWeekday, false};
}

void DatePickerModel::DrawMonth() {
  const CivilDateTime first = selected_.Date() - TimeSpan(hebrew_.day - 1);
  const int offset = first.DayOfWeek() - 1;  // [0, 6]
  gridStart_ = first - TimeSpan(offset);
  const int length = calendar_.MonthLength(hebrew_);
  // The blank cells before the 1st count as well: a 30-day month starting on Friday needs 5 + 30 =
  // 35 cells, while one starting on Shabbat needs 36 and so gets all 42.
  shownCells_ = offset + length <= kPickerShortCellCount ? kPickerShortCellCount : kPickerCellCount;
  for (int i = 0; i < kPickerCellCount; ++i) {
    PickerCell& cell = cells_[static_cast<std::size_t>(i)];
    // Clears what the previous month left, since an uncovered day skips the rest and keeps only
    // its date.
    cell = PickerCell{};
    cell.date = gridStart_ + TimeSpan(i);
    const std::optional<HebrewDate> hebrew =
        IsCoveredDay(cell.date) ? calendar_.CivilToHebrew(cell.date) : std::nullopt;
    if (!hebrew) continue;
    cell.covered = true;
    cell.hebrew = *hebrew;
    cell.caption = HebrewDayNumber(language_, cell.hebrew.day);
    cell.inMonth = IsSameHebrewMonth(cell.hebrew, hebrew_);
    cell.holyDay = IsHolyDay(cell.hebrew);
  }
}

bool DatePickerModel::Select(CivilDateTime date) {
  // Copied first because TakeDay overwrites `hebrew_`. A move within the month needs no redraw:
  // the cells hold nothing about the selection.
  const HebrewDate previous = hebrew_;
  if (!TakeDay(date) || IsSameHebrewMonth(previous, hebrew_)) return false;
  DrawMonth();
  return true;
}

bool DatePickerModel::TakeDay(CivilDateTime date) {
  const CivilDateTime day = ClampToCoveredDays(date);
  const std::optional<HebrewDate> hebrew = calendar_.CivilToHebrew(day);
  // Both fields are written only after the conversion succeeded, so they cannot name different
  // days.
  if (!hebrew) return false;
  selected_ = day;
  hebrew_ = *hebrew;
  return true;
}

bool DatePickerModel::SelectCell(int index) {
  // Tests the shown count, not the array's size: the hidden last row is filled too and could
  // otherwise be selected.
  if (index < 0 || index >= shownCells_) return false;
  const PickerCell& cell = Cell(index);
  if (!cell.covered) return false;
  return Select(cell.date);
}

bool DatePickerModel::SelectDate(CivilDateTime date) {
  return Select(date);
}

bool DatePickerModel::MoveTo(int year, int month, int day) {
  const CoveredDayRange coverage = CoveredDays();
  if (year < coverage.firstYear || year > coverage.lastYear) return false;
  HebrewDate target = HebrewDate::FromParts(year, month, day);
  const int length = calendar_.MonthLength(target);
  // Length 0 means there is no such month to move to.
  if (length == 0) return false;
  // The shortened day is not remembered: from Kislev 30 a step lands on Tevet 29, and the next on
  // Shevat 29, though Shevat has 30 days.
  if (day > length) target.day = static_cast<std::uint8_t>(length);
  // The first year of the calendar is covered only from its first day; a step into the part
  // before it lands on that day.
  const std::optional<CivilDateTime> found = calendar_.HebrewToCivil(target);
  return found && Select(*found);
}

// Wraps at the ends of the year: Elul 5784 plus one gives month 14, which becomes Tishri 5785.
// VeAdar is left to ShowMonth, which knows the final year.
bool DatePickerModel::StepMonth(int step) {
  int year = hebrew_.year;
  int month = hebrew_.month + step;
  if (month < kTishri) {
    month = kElul;
    --year;
  } else if (month > kElul) {
    month = kTishri;
    ++year;
  }
  return ShowMonth(year, month, step);
}

bool DatePickerModel::GoToMonth(int month) {
  if (month < 1 || month > kMonthCount) return false;
  return ShowMonth(hebrew_.year, month, 0);
}

bool DatePickerModel::ShowMonth(int year, int month, int step) {
  // A common year has no VeAdar: a step back goes on to Adar, anything else to Nisan.
  if (month == kVeAdar && !IsHebrewLeapYear(year)) month = step < 0 ? kAdar : kNisan;
  return MoveTo(year, month, hebrew_.day);
}

bool DatePickerModel::MenuCommand(int command) {
  // Searches the full table, not the year's menu, so VeAdar's command is known in a common year
  // too and ShowMonth turns it into Nisan.
  for (const PickerMonth& month : kMonthMenu) {
    if (month.command == command) return GoToMonth(month.month);
  }
  return false;
}

bool DatePickerModel::GoToYear(int year) {
  // VeAdar does not exist in a common year; its days belong to Adar there.
  const int month =
      hebrew_.month == kVeAdar && !IsHebrewLeapYear(year) ? int{kAdar} : int{hebrew_.month};
  return MoveTo(year, month, hebrew_.day);
}

bool DatePickerModel::StepYear(int step) {
  return GoToYear(hebrew_.year + step);
}

Reply DatePickerModel::GoToYear(std::string_view typed) {
  const CoveredDayRange coverage = CoveredDays();
  const std::string_view text = Trimmed(typed);
  int year = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
  // The whole text must be the number: "5785a" stops early, and a number too large for int sets
  // the error. The range is checked here so that the user gets a message, where MoveTo would only
  // answer false.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      year < coverage.firstYear || year > coverage.lastYear) {
    return Reply::Refused(Format(TrFormat(language_, "Type a Hebrew year from %d to %d."),
                                 coverage.firstYear, coverage.lastYear));
  }
  GoToYear(year);
  return Reply::Done();
}

}  // namespace orelin
