/*
 * Turns one Hebrew year into table rows and keeps those that the two check boxes let through.
 * Build walks the year by civil day, converts each day to its Hebrew date, composes all its texts
 * and only then filters, so the filter judges a finished row. A changed check box goes through
 * Rebuild, which discards the table and runs Build again. Headings and row texts look up the
 * layout from the same filter_ at each call, so their column order changes together. While a build
 * runs, building_ turns away calls that come back in through the progress display.
 */
#include "views/year_report.h"

#include <cstdio>

#include "calendar/calendar_names.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/holiday_table.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "platform/texts.h"
#include "platform/utf.h"
#include "views/day_views.h"

namespace orelin {
namespace {

// The three layouts, in the order: "Parashiot Only", "Hagim Only" alone, neither.
constexpr std::array<ReportLayout, 3> kLayouts = {{
    {{ReportColumn::date, ReportColumn::parasha, ReportColumn::hag, ReportColumn::hebrewDate},
     {"Date          ", "Parasha       ", "Hag                  ", "Hebrew Date   "},
     {230, 230, 255},
     {0, 0, 255}},
    {{ReportColumn::date, ReportColumn::hag, ReportColumn::parasha, ReportColumn::hebrewDate},
     {"Date          ", "Hag                  ", "Parasha       ", "Hebrew Date   "},
     {250, 250, 220},
     {10, 10, 10}},
    {{ReportColumn::date, ReportColumn::hebrewDate, ReportColumn::parasha, ReportColumn::hag},
     {"Date          ", "Hebrew Date   ", "Parasha       ", "Hag               "},
     {255, 230, 150},
     {10, 10, 20}},
}};

// The Parasha column of a day: its readings, each followed by a blank. Every text of this
// column is composed here.
std::string ParashaText(const HebrewDate& day, const HebrewCalendar& calendar, Language language) {
  // The special name is added only to a day that has a reading, so an empty result still means "no
  // reading", which PassesReportFilter relies on.
  std::string text = ReadingsText(language, day, calendar);
  // A named Shabbat follows its portion ("Beshalla'h Shabbat Shira").
  // A named Shabbat follows its portion: after its blank ("Beshalla'h Shabbat Shira") or a
  // comma ("בשלח, שבת שירה").
  if (const std::string_view special = SpecialShabbatText(language, day, calendar);
      !text.empty() && !special.empty()) {
    if (FormOf(language).readingsForm == ReadingsForm::commaSeparated) text += ", ";
    text += special;
  }
  return text;
}

// On a Rosh Hodesh with an empty title the result is the translated mark alone, with its leading
// blank.
std::string HagText(const HebrewDate& day, Language language) {
  std::string text(HolidayTitle(language, day));
  if (day.isRoshHodesh) text += Tr(language, " (R.H.)");
  return text;
}

std::string CivilText(CivilDateTime date, Language language) {
  return ShortCivilDate(language, date, CivilYearShown::yes);
}

std::string HebrewText(const HebrewDate& day, Language language) {
  return HebrewDayAndMonth(language, day);
}

}  // namespace

// parashiotOnly is tested first, so it decides the layout when both boxes are checked. The
// reference points into the constant table and stays valid for the whole run.
const ReportLayout& ReportLayoutFor(ReportFilter filter) {
  if (filter.parashiotOnly) return kLayouts[0];
  return filter.hagimOnly ? kLayouts[1] : kLayouts[2];
}

const std::string& ReportRow::Text(ReportColumn column) const {
  switch (column) {
    case ReportColumn::date:
      return civilText;
    case ReportColumn::hebrewDate:
      return hebrewText;
    case ReportColumn::parasha:
      return parasha;
    // hag leaves the switch for the return below it, so the function has a return on every path.
    case ReportColumn::hag:
      break;
  }
  return hag;
}

// The words of the report's and the Omer calendar's headings as they are looked up, without
// the blanks that give their columns their widths and without a colon.
[[maybe_unused]] constexpr std::string_view kHeadingWords[] = {
    N_("Date"),       N_("Hebrew Date"), N_("Parasha"), N_("Hag"),
    N_("Night Time"), N_("Day Time"),    N_("Notes")};

// Trims the blanks, then the colon, because the lookup needs the bare word, and puts the colon
// back before padding. "Date" with ten blanks is 14 wide, so a translated word of five letters
// gets nine blanks. A translation longer than the English heading is left whole and gets none.
std::string PaddedHeading(std::string_view english, Language language) {
  std::string_view trimmed = english;
  while (!trimmed.empty() && trimmed.back() == ' ')
    trimmed.remove_suffix(1);
  // A heading that ends in a colon keeps it after the translated word.
  const bool colon = trimmed.ends_with(':');
  if (colon) trimmed.remove_suffix(1);
  std::string heading(Tr(language, trimmed));
  if (colon) heading += ':';
  // Widths are counted in UTF-16 units, not in UTF-8 bytes: a Hebrew letter takes two bytes, so
  // counting bytes would add too few blanks.
  const std::size_t width = Utf16FromUtf8(english).size();
  const std::size_t used = Utf16FromUtf8(heading).size();
  if (used < width) heading.append(width - used, ' ');
  return heading;
}

ReportRow ReportRowOf(CivilDateTime date, const HebrewDate& day, const HebrewCalendar& calendar,
                      Language language) {
  // The values must stand in the order of ReportRow's fields. The last four are all strings, so
  // two that changed places would still compile.
  return {date,
          day,
          CivilText(date, language),
          HebrewText(day, language),
          ParashaText(day, calendar, language),
          HagText(day, language)};
}

// With both boxes checked a listed day needs a reading but may fall on any weekday. With
// "Parashiot Only" alone the day must be a Shabbat, which drops a weekday that has a reading.
bool PassesReportFilter(const ReportRow& row, ReportFilter filter) {
  const bool listed = IsListed(row.hebrew);
  const bool hasParasha = !row.parasha.empty();
  if (filter.hagimOnly && filter.parashiotOnly) return listed && hasParasha;
  if (filter.hagimOnly) return listed;
  if (filter.parashiotOnly) return row.hebrew.weekday == kShabbat && hasParasha;
  return true;
}

YearReportModel::YearReportModel(const HebrewDate& given, HebrewCalendar calendar,
                                 Language language)
    : given_(given), year_(given.year), calendar_(calendar), language_(language) {
  // Leaving here keeps resultDate_ at its invalid default, which tells the opener to keep its own
  // date.
  if (!CanWorkOutYear(year_)) return;
  const std::optional<CivilDateTime> start =
      calendar_.HebrewToCivil(HebrewDate::FromParts(given.year, kTishri, 1));
  resultDate_ = start && IsCoveredDay(*start) ? *start : CoveredDays().first;
}

void YearReportModel::Build(ProgressSink* progress) {
  // Stepping the progress can lead back into this method; a second build would clear rows_ while
  // the first is still filling it.
  if (building_) return;
  building_ = true;
  rows_.clear();
  selectedRow_ = -1;

  const HebrewCalendar& calendar = calendar_;
  const std::optional<CivilDateTime> start =
      CanWorkOutYear(year_) ? calendar.HebrewToCivil(HebrewDate::FromParts(given_.year, kTishri, 1))
                            : std::nullopt;
  // An unknown start or year length gives 0 days: the loop is skipped, the table stays empty and
  // selectedRow_ stays -1.
  dayCount_ = start ? calendar.YearLength(given_).value_or(0) : 0;
  ProgressScope scope(progress, dayCount_);
  if (dayCount_ > 0) {
    int givenRow = -1;
    for (int i = 0; i < dayCount_; ++i) {
      const CivilDateTime date = *start + TimeSpan(i);
      // The first year of the calendar begins before the first day it can convert.
      const std::optional<HebrewDate> day =
          IsCoveredDay(date) ? calendar.CivilToHebrew(date) : std::nullopt;
      if (day) {
        ReportRow row = ReportRowOf(date, *day, calendar, language_);
        if (PassesReportFilter(row, filter_)) {
          // Day and month are enough, since every row belongs to the given date's year. The size
          // before push_back is the index this row will get.
          if (row.hebrew.day == given_.day && row.hebrew.month == given_.month) {
            givenRow = static_cast<int>(rows_.size());
          }
          rows_.push_back(std::move(row));
        }
      }
      // Stepped for days that were filtered out or not converted too, so the steps add up to the
      // dayCount_ given to the scope.
      scope.Step();
    }
    // When the filter dropped the given day, givenRow is still -1 and max turns it into row 0.
    selectedRow_ = rows_.empty() ? -1 : std::max(givenRow, 0);
  }
  building_ = false;
}

// flag refers to a member of filter_, so it must be set before Build reads it. The check comes
// first because a running build reads filter_ for each day, and a change halfway would mix two
// filters in one table.
bool YearReportModel::Rebuild(bool& flag, bool checked, ProgressSink* progress) {
  if (building_) return false;
  flag = checked;
  Build(progress);
  return true;
}

bool YearReportModel::SetHagimOnly(bool checked, ProgressSink* progress) {
  return Rebuild(filter_.hagimOnly, checked, progress);
}

bool YearReportModel::SetParashiotOnly(bool checked, ProgressSink* progress) {
  return Rebuild(filter_.parashiotOnly, checked, progress);
}

std::array<std::string, kReportColumnCount> YearReportModel::Headings() const {
  std::array<std::string, kReportColumnCount> headings;
  for (std::size_t c = 0; c < kReportColumnCount; ++c)
    headings[c] = PaddedHeading(Layout().headings[c], language_);
  return headings;
}

std::array<std::string, kReportColumnCount> YearReportModel::RowTexts(std::size_t row) const {
  std::array<std::string, kReportColumnCount> texts;
  // A row of -1 converted to std::size_t becomes its largest value, so it ends here as well.
  if (row >= rows_.size()) return texts;
  const ReportLayout& layout = Layout();
  for (std::size_t c = 0; c < kReportColumnCount; ++c)
    texts[c] = rows_[row].Text(layout.columns[c]);
  return texts;
}

void YearReportModel::SelectRow(int row) {
  // The size is cast to int so that the comparison stays signed; a row out of range leaves the
  // selection as it was.
  if (row >= 0 && row < static_cast<int>(rows_.size())) selectedRow_ = row;
}

}  // namespace orelin
