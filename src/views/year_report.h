#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/rgb_colour.h"
#include "views/progress.h"

namespace orelin {

enum class ReportColumn { date, hebrewDate, parasha, hag };
inline constexpr std::size_t kReportColumnCount = 4;

// The columns and colours of one filter mode. The headings are padded with blanks: each column
// is as wide as its heading.
struct ReportLayout {
  std::array<ReportColumn, kReportColumnCount> columns;
  std::array<std::string_view, kReportColumnCount> headings;
  RgbColour background;  // of the list and of its texts
  RgbColour text;
};

// The two check boxes of the report, which choose its days and its layout.
struct ReportFilter {
  bool hagimOnly = false;     // "Hagim Only": the holidays, fasts and special days
  bool parashiotOnly = true;  // "Parashiot Only": the Shabbatot with a reading
};

// The layout of the report for the check boxes: "Parashiot Only" (with or without "Hagim
// Only"), "Hagim Only" alone, or neither.
const ReportLayout& ReportLayoutFor(ReportFilter filter);

// One day of the report.
struct ReportRow {
  CivilDateTime date;      // 00:00
  HebrewDate hebrew;       // the day as CivilToHebrew gives it
  std::string civilText;   // "Fr 10/04/2024": weekday, month/day/year; in Hebrew day/month/year
  std::string hebrewText;  // "Tishri 2"; in Hebrew "ב׳ תשרי"
  std::string parasha;     // the readings, each followed by a blank; empty when none
  std::string hag;         // the holiday title, then " (R.H.)" on Rosh Hodesh; may be empty

  // The text of a column.
  const std::string& Text(ReportColumn column) const;
};

// The "Hebrew Calendar - Report" screen: the days of one Hebrew year, from 1 Tishri to the last
// of Elul, filtered by "Hagim Only" and "Parashiot Only". Opened with the Hebrew date of the
// main screen's date; the year listed is that date's year. On close the main screen goes to the
// result date.
class YearReportModel {
 public:
  // Reads the day, month and year of `given`; the days, holidays and readings are those of the
  // calendar. Nothing is built until Build.
  // The texts are written in `language`.
  YearReportModel(const HebrewDate& given, HebrewCalendar calendar,
                  Language language = Language::english);

  // Builds the table for the current check boxes, stepping the progress once per day of the
  // year. Does nothing when called while a build runs (from the progress display).
  void Build(ProgressSink* progress = nullptr);

  bool HagimOnly() const { return filter_.hagimOnly; }
  bool ParashiotOnly() const { return filter_.parashiotOnly; }
  // The check boxes: take the new state and build again. Ignored while a build runs; answers
  // whether the table was built again.
  bool SetHagimOnly(bool checked, ProgressSink* progress = nullptr);
  bool SetParashiotOnly(bool checked, ProgressSink* progress = nullptr);

  const ReportLayout& Layout() const { return ReportLayoutFor(filter_); }
  // The layout's headings in the language of the report, padded with blanks to the width of the
  // English ones.
  std::array<std::string, kReportColumnCount> Headings() const;
  const std::vector<ReportRow>& Rows() const { return rows_; }
  // The texts of a row in the layout's column order; empty texts for a row that is not there.
  std::array<std::string, kReportColumnCount> RowTexts(std::size_t row) const;

  // The row of the given date, else row 0 (-1 while the table is empty).
  int SelectedRow() const { return selectedRow_; }
  // Selects a row the user taps; a row that is not there is ignored.
  void SelectRow(int row);

  // The listed Hebrew year.
  int Year() const { return year_; }
  // The language of the report's texts.
  Language TextLanguage() const { return language_; }
  // The number of days of the listed year (353-385); 0 when the year cannot be worked out.
  int DayCount() const { return dayCount_; }
  bool IsBuilding() const { return building_; }

  // Where the main screen goes when the report closes: 1 Tishri of the listed year, or the
  // first covered day when that lies before it; an invalid date when the year cannot be worked
  // out, and the opener then keeps its own date.
  CivilDateTime ResultDate() const { return resultDate_; }

 private:
  bool Rebuild(bool& flag, bool checked, ProgressSink* progress);

  HebrewDate given_;
  int year_ = 0;
  HebrewCalendar calendar_;
  Language language_;
  int dayCount_ = 0;
  ReportFilter filter_;
  bool building_ = false;
  std::vector<ReportRow> rows_;
  int selectedRow_ = -1;
  CivilDateTime resultDate_{0.0, CivilDateTime::Status::invalid};
};

// Whether a day passes the filter of the check boxes.
bool PassesReportFilter(const ReportRow& row, ReportFilter filter);

// The texts of one day of the report, its readings those of the calendar the day comes from.
ReportRow ReportRowOf(CivilDateTime date, const HebrewDate& day, const HebrewCalendar& calendar,
                      Language language = Language::english);

// A heading padded with blanks as the English one is, in a language: "Date          " is
// "תאריך" and as many blanks as make up the characters of the English one; a colon after the
// word stays after the translated word.
std::string PaddedHeading(std::string_view english, Language language);

}  // namespace orelin
