#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/rgb_colour.h"
#include "views/control_ids.h"
#include "views/reply.h"

namespace orelin {

// The grid of "Pick a date": six weeks of seven days, Sunday to Saturday; cell i is row i / 7,
// column i % 7.
inline constexpr int kPickerCellCount = 42;
inline constexpr int kPickerShortCellCount = 35;  // a month that fits in five rows

// The cell colours: a day of the shown month or of a neighbouring month, a weekday or a holy day
// (Yom Tov or Shabbat), and the blinking selected cell.
inline constexpr RgbColour kInMonthWeekday{130, 250, 0};
inline constexpr RgbColour kInMonthHolyDay{250, 130, 0};
inline constexpr RgbColour kOtherMonthWeekday{200, 250, 200};
inline constexpr RgbColour kOtherMonthHolyDay{250, 200, 200};
inline constexpr RgbColour kBlinkWeekday{0, 255, 0};
inline constexpr RgbColour kBlinkHolyDay{255, 0, 0};

// The two textures a cell is drawn with.
enum class CellTexture { bump, metal };

struct PickerCellLook {
  CellTexture texture = CellTexture::bump;
  RgbColour colour;
  bool flat = false;  // the selected cell lies flat
  friend bool operator==(const PickerCellLook&, const PickerCellLook&) = default;
};

struct PickerCell {
  CivilDateTime date;   // 00:00
  HebrewDate hebrew;    // of a covered day
  std::string caption;  // the day of the month (in Hebrew letters in Hebrew); empty outside the
                        // calendar
  bool inMonth = false;
  bool holyDay = false;  // Yom Tov or Shabbat
  // Whether the calendar covers the day; only covered cells can be selected.
  bool covered = false;
};

// A month of the month menu and its command.
struct PickerMonth {
  int month;  // 1 Tishri ... 13 Elul
  std::string_view name;
  int command;  // res::kCmdFirstMonth (Tishri) ... res::kCmdLastMonth (Elul)
};

// "Pick a date": one Hebrew month as a grid of days with the selected day blinking, moved by
// month, by year, by civil date or to today. The selected date always lies within the days the
// calendar covers, so no step fails. "Done" hands back the selected date.
class DatePickerModel {
 public:
  // The opener's date, moved into the covered days; the holidays shown are the calendar's, the
  // texts in `language`.
  DatePickerModel(CivilDateTime selected, HebrewCalendar calendar,
                  Language language = Language::english);

  // --- what the screen shows
  CivilDateTime Selected() const { return selected_; }
  const HebrewDate& SelectedHebrew() const { return hebrew_; }
  // The caption button: the Hebrew date, the holiday, and Yom Tov / Rosh Hodesh as the main
  // screen shows them ("&&" stands for one ampersand). For an event after sunset, the Hebrew
  // date it belongs to: that of the next civil day.
  std::string Caption() const;
  // Whether the date picked is of an event after sunset (the wizard's check box).
  void SetAfterSunset(bool afterSunset) { afterSunset_ = afterSunset; }
  // The selected month's name in the picker's language; in Hebrew, Adar of a leap year is
  // "אדר א׳".
  std::string_view MonthName() const;
  // The month menu: 13 months in a leap year, 12 without VeAdar in a common one.
  std::vector<PickerMonth> MonthMenu() const;
  // The year field's number.
  int Year() const { return hebrew_.year; }
  // The date of cell 0: the Sunday on or before the 1st of the selected month.
  CivilDateTime GridStart() const { return gridStart_; }
  // 35 when the month fits in five rows, else 42; the cells after it are hidden.
  int ShownCellCount() const { return shownCells_; }
  // Cell i; a cell out of range answers an empty, uncovered cell.
  const PickerCell& Cell(int index) const;
  // The cell of a date, when it lies in the grid.
  std::optional<int> CellOf(CivilDateTime date) const;
  // The cell of the selected date.
  int SelectedCell() const;
  // How a cell is drawn now, the selected one by the blink counter.
  PickerCellLook LookOf(int index) const;
  // The range of the civil date field.
  static CivilDateTime FirstDay() { return CoveredDays().first; }
  static CivilDateTime LastDay() { return CoveredDays().last; }

  // --- commands; each answers whether the grid shows another month afterwards (so the dialog
  // redraws every cell, not just the old and new selection)
  // A tap on a day cell; a hidden or uncovered cell is ignored.
  bool SelectCell(int index);
  // The civil date field, and Today with the clock's date and time.
  bool SelectDate(CivilDateTime date);
  // The arrows (-1 / +1) and the month menu (a month 1-13).
  bool StepMonth(int step);
  bool GoToMonth(int month);
  // A month-menu command, res::kCmdFirstMonth to res::kCmdLastMonth; other numbers are ignored.
  bool MenuCommand(int command);
  // The year arrows: one year later or earlier, within the covered years.
  bool StepYear(int step);
  // The typed year: a number of the covered years, else refused with the error to show, and
  // nothing moves.
  Reply GoToYear(std::string_view typed);
  bool GoToYear(int year);
  // "Done" and the caption button: the date handed back to the opener.
  CivilDateTime Done() const { return selected_; }

  // The half-second timer: the selected cell blinks.
  void Tick() { ++blink_; }
  int BlinkCounter() const { return blink_; }

 private:
  // Moves to day d of month m of year y, with day 30 of a 29-day month as 29; nothing moves
  // when the date lies outside the calendar.
  bool MoveTo(int year, int month, int day);
  // Month m of year y reached by a month step (-1, +1, or 0 from the menu).
  bool ShowMonth(int year, int month, int step);
  bool Select(CivilDateTime date);
  // Selects the covered day nearest `date`; false, nothing changed, when the calendar cannot
  // convert it.
  bool TakeDay(CivilDateTime date);
  void DrawMonth();

  CivilDateTime selected_;
  HebrewDate hebrew_;
  bool afterSunset_ = false;
  CivilDateTime gridStart_;
  int shownCells_ = kPickerCellCount;
  std::array<PickerCell, kPickerCellCount> cells_{};
  int blink_ = 0;
  HebrewCalendar calendar_;
  Language language_;
};

// Whether two dates fall on the same Hebrew month of the same year.
bool IsSameHebrewMonth(const HebrewDate& a, const HebrewDate& b);

}  // namespace orelin
