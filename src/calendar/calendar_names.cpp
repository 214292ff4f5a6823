/*
 * Turns Hebrew and civil dates into text in a chosen language. Weekday and month numbers go
 * through one bounds-checked table lookup and are translated under a context, while FormOf
 * supplies the language's part order, its link between parts and whether numbers are written in
 * Hebrew letters. The full-date functions build on those pieces and put "?" for a missing name;
 * the name functions themselves return an empty view. No state is kept between calls.
 */
#include "calendar/calendar_names.h"

#include <cstdio>

#include "calendar/hebrew_numerals.h"

namespace orelin {
namespace {

// The tables are read at number minus one, so reordering a table or renumbering a constant would
// silently give wrong names; these checks stop the build at the entries they sample.
static_assert(HebrewMonthNames[kTishri - 1] == "Tishri" && HebrewMonthNames[kAdar - 1] == "Adar" &&
              HebrewMonthNames[kVeAdar - 1] == "VeAdar" &&
              HebrewMonthNames[kNisan - 1] == "Nisan" && HebrewMonthNames[kElul - 1] == "Elul");
static_assert(WeekdayNames[kSunday - 1] == "Yom Rishon" &&
              WeekdayNames[kFriday - 1] == "Yom Shishi" && WeekdayNames[kShabbat - 1] == "Shabbat");

// N is deduced from the table, so the upper bound follows the table's own length.
template <std::size_t N>
std::string_view NameAt(Language language, const char* context,
                        const std::array<std::string_view, N>& names, int number) {
  // Tested while still signed: for 0, number - 1 would become a huge index once cast to
  // std::size_t.
  if (number < 1 || number > static_cast<int>(N)) return {};
  return TrIn(language, context, names[static_cast<std::size_t>(number - 1)]);
}

std::string OrUnknown(std::string text) {
  return text.empty() ? std::string("?") : text;
}

// What a date the calendar could not convert is written as: no weekday, month, day or year in
// range, so that each part reads "?" where the language writes it by name or in letters.
const HebrewDate& ShownOrUnknown(const std::optional<HebrewDate>& date) {
  // Static, because the function returns a reference to it that must outlive the call. With a
  // value present the reference points into the caller's optional instead, and lasts only as long
  // as that does.
  static constexpr HebrewDate kUnknown = HebrewDate::FromParts(0, 0, 0);
  return date ? *date : kUnknown;
}

}  // namespace

std::string_view WeekdayName(Language language, int weekday) {
  return NameAt(language, "weekday", WeekdayNames, weekday);
}

std::string_view WeekdayAbbreviation(Language language, int weekday) {
  return NameAt(language, "weekday abbreviation", WeekdayAbbreviations, weekday);
}

std::string_view HebrewMonthName(Language language, int month, int year) {
  // Tested before the table, which holds a single "Adar" row; the separate context lets a language
  // name the leap year's Adar differently.
  if (month == kAdar && IsHebrewLeapYear(year))
    return TrIn(language, "month of a leap year", NC_("month of a leap year", "Adar"));
  return NameAt(language, "month", HebrewMonthNames, month);
}

// Tells the two Adars apart by number: "Adar I" and "Adar II" in a leap year, plain "Adar" in a
// common one.
std::string_view HebrewMonthNameApart(Language language, int month, int year) {
  if (month == kAdar && IsHebrewLeapYear(year))
    return TrIn(language, "month of a leap year", NC_("month of a leap year", "Adar I"));
  if (month == kVeAdar)
    return TrIn(language, "month of a leap year", NC_("month of a leap year", "Adar II"));
  return HebrewMonthName(language, month, year);
}

std::string HebrewDayNumber(Language language, int day) {
  return FormOf(language).hebrewNumerals ? HebrewNumeral(day) : std::to_string(day);
}

std::string HebrewYearNumber(Language language, int year) {
  return FormOf(language).hebrewNumerals ? HebrewYearNumeral(year) : std::to_string(year);
}

std::string HebrewDateIn(Language language, const HebrewDate& date, HebrewYearForm yearForm) {
  const LanguageForm& form = FormOf(language);
  const std::string month =
      OrUnknown(std::string(HebrewMonthName(language, date.month, date.year)));
  // Here yearForm has no effect, and the number parts have no "?": an unknown date in
  // month-day-year order reads "? 0, 0".
  if (!form.hebrewNumerals) {
    const std::string day = std::to_string(unsigned{date.day});
    const std::string year = std::to_string(unsigned{date.year});
    const std::string link(form.dateLink);
    return form.dateOrder == DateOrder::monthDayYear ? month + ' ' + day + ", " + year
                                                     : day + link + month + link + year;
  }
  // A Hebrew month has at most 30 days, so a larger number is shown as "?".
  std::string text = OrUnknown(date.day <= 30 ? HebrewNumeral(date.day) : std::string());
  text += ' ';
  text += month;
  text += ' ';
  text += OrUnknown(yearForm == HebrewYearForm::withThousands ? HebrewYearNumeralLong(date.year)
                                                              : HebrewYearNumeral(date.year));
  return text;
}

std::string HebrewDateIn(Language language, const std::optional<HebrewDate>& date,
                         HebrewYearForm yearForm) {
  return HebrewDateIn(language, ShownOrUnknown(date), yearForm);
}

// Unlike HebrewDateIn, a month out of range leaves its place empty here.
std::string HebrewDayAndMonth(Language language, const HebrewDate& date) {
  const LanguageForm& form = FormOf(language);
  const std::string month(HebrewMonthName(language, date.month, date.year));
  const std::string day = HebrewDayNumber(language, date.day);
  return form.dateOrder == DateOrder::monthDayYear ? month + ' ' + day
                                                   : day + std::string(form.dateLink) + month;
}

std::string ShortCivilDate(Language language, CivilDateTime date, CivilYearShown year) {
  const bool monthFirst = FormOf(language).dateOrder == DateOrder::monthDayYear;
  const auto first = static_cast<unsigned>(monthFirst ? date.Month() : date.Day());
  const auto second = static_cast<unsigned>(monthFirst ? date.Day() : date.Month());
  // Space, date and terminator take 12 bytes with a four-digit year, leaving 36 for the
  // abbreviation; snprintf cuts anything longer. The limit is in bytes, not letters.
  char text[48];
  if (year == CivilYearShown::yes) {
    std::snprintf(text, sizeof text, "%s %2.2u/%2.2u/%4.4u",
                  std::string(WeekdayAbbreviation(language, date.DayOfWeek())).c_str(), first,
                  second, static_cast<unsigned>(date.Year()));
  } else {
    std::snprintf(text, sizeof text, "%s %2.2u/%2.2u",
                  std::string(WeekdayAbbreviation(language, date.DayOfWeek())).c_str(), first,
                  second);
  }
  return text;
}

std::string HebrewDateText(Language language, const HebrewDate& date) {
  return OrUnknown(std::string(WeekdayName(language, date.weekday))) + ", " +
         HebrewDateIn(language, date);
}

std::string HebrewDateText(Language language, const std::optional<HebrewDate>& date) {
  return HebrewDateText(language, ShownOrUnknown(date));
}

}  // namespace orelin
