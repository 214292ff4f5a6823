/*
 * Builds the 50-row Omer list of a Hebrew year and keeps its ticks in the settings store. Fill
 * must run first: it makes the rows and remembers the ticks as read. SetTicked changes the rows in
 * memory only, and Save compares them with the remembered ticks and merges the differences into
 * what the store holds by then.
 */
#include "views/omer_calendar.h"

#include <cstdio>

#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"
#include "calendar/omer_count.h"
#include "platform/texts.h"
#include "views/day_views.h"
#include "views/year_report.h"

namespace orelin {
namespace {

constexpr int kLastCount = kOmerRowCount - 1;  // 49 nights

std::string DateText(CivilDateTime date, Language language) {
  char text[32];
  if (language == Language::hebrew) {
    // %s reads up to a terminating NUL, so the entries of the abbreviation tables must be
    // NUL-terminated.
    std::snprintf(text, sizeof text, "%s %2.2u/%2.2u",
                  WeekdayAbbreviationsInHebrew[date.DayOfWeek() - 1].data(),
                  static_cast<unsigned>(date.Day()), static_cast<unsigned>(date.Month()));
    return text;
  }
  std::snprintf(text, sizeof text, "%s %2.2u/%2.2u",
                WeekdayAbbreviations[date.DayOfWeek() - 1].data(),
                static_cast<unsigned>(date.Month()), static_cast<unsigned>(date.Day()));
  return text;
}

}  // namespace

std::string OmerValueName(int hebrewYear) {
  // Fill and Save both find the ticks by this text, so changing it would leave stored ticks
  // unread.
  return "Omer For Year " + std::to_string(static_cast<unsigned>(hebrewYear));
}

std::array<std::string, 5> OmerHeadings(Language language) {
  std::array<std::string, 5> headings;
  for (std::size_t i = 0; i < headings.size(); ++i)
    headings[i] = PaddedHeading(kOmerHeadings[i], language);
  return headings;
}

std::string OmerCountText(int count, Language language) {
  if (count < 1 || count > kLastCount) return std::string(Tr(language, "Nothing"));
  if (language == Language::hebrew) return OmerCountInHebrew(count);
  // 12 gives "12 day & 1 week": the days are the full count, not the remainder after the weeks.
  const unsigned weeks = static_cast<unsigned>(count / kDaysInWeek);
  char text[32];
  if (weeks >= 1) {
    std::snprintf(text, sizeof text, "%u day & %u week", static_cast<unsigned>(count), weeks);
  } else {
    std::snprintf(text, sizeof text, "%u day", static_cast<unsigned>(count));
  }
  return text;
}

OmerCalendarModel::OmerCalendarModel(RegistryStore& store, const HebrewDate& given,
                                     HebrewCalendar calendar, Language language)
    : store_(store), year_(given.year), calendar_(calendar), language_(language) {}

void OmerCalendarModel::Fill(ProgressSink* progress) {
  // Cleared before the checks, so a year that cannot be worked out leaves no rows and Save then
  // writes nothing.
  rows_.clear();
  if (!CanWorkOutYear(year_)) return;
  const HebrewCalendar& calendar = calendar_;
  const std::optional<CivilDateTime> passover =
      calendar.PassoverOfYear(HebrewDate::FromParts(year_, kTishri, 1));
  if (!passover) return;
  start_ = *passover;

  // Starts as zeros, which mean unticked, for a value the store does not supply.
  std::array<std::byte, kOmerRowCount> ticks{};
  store_.ReadValue(kOmerSection, OmerValueName(year_), ticks);
  stored_ = ticks;

  ProgressScope scope(progress, kOmerRowCount);
  for (int i = 0; i < kOmerRowCount; ++i) {
    const CivilDateTime date = start_ + TimeSpan(i);
    const HebrewDate day = calendar.CivilToHebrew(date).value_or(kNoHebrewDate);
    // The night is one count ahead of the day. Row 0 (15 Nisan) has night 1 and day "Nothing"; row
    // 49 has day 49, and its night, 50, is past the end and reads "Nothing".
    rows_.push_back({date, DateText(date, language_), OmerCountText(i + 1, language_),
                     OmerCountText(i, language_), std::string(HolidayTitleIn(language_, day)),
                     ticks[i] != std::byte{0}});
    scope.Step();
  }
}

void OmerCalendarModel::SetTicked(int row, bool ticked) {
  if (row >= 0 && row < static_cast<int>(rows_.size())) rows_[row].ticked = ticked;
}

std::array<std::byte, kOmerRowCount> OmerCalendarModel::TickBytes() const {
  std::array<std::byte, kOmerRowCount> bytes{};
  for (std::size_t i = 0; i < rows_.size() && i < bytes.size(); ++i)
    bytes[i] = rows_[i].ticked ? std::byte{1} : std::byte{0};
  return bytes;
}

Reply OmerCalendarModel::Save() {
  // A year that was never filled has no ticks to keep, and must not wipe stored ones.
  if (rows_.empty()) return Reply::Done();
  const std::array<std::byte, kOmerRowCount> mine = TickBytes();
  if (mine == stored_) return Reply::Done();
  std::array<std::byte, kOmerRowCount> merged{};
  const bool saved = store_.InTransaction([&] {
    // Read again inside the transaction: another program may have ticked other rows since.
    merged = {};
    store_.ReadValue(kOmerSection, OmerValueName(year_), merged);
    for (std::size_t i = 0; i < merged.size(); ++i) {
      // Only rows changed here overwrite the store. If row 3 was ticked here and row 5 by another
      // program, both end up ticked.
      if (mine[i] != stored_[i]) merged[i] = mine[i];
    }
    return store_.WriteValue(kOmerSection, OmerValueName(year_), merged);
  });
  // Returns before stored_ and the rows are touched, so the changes still count as unsaved and a
  // later Save tries them again.
  if (!saved) {
    Reply refused =
        Reply::Refused(Filled(TrFormat(language_, "The Omer ticks of %d could not be saved in %s."),
                              year_, store_.File().string()));
    refused.caption = Tr(language_, "Omer Calendar");
    return refused;
  }
  // The merged ticks become the new basis for comparison, and the rows take over what came from
  // the store.
  stored_ = merged;
  for (std::size_t i = 0; i < rows_.size() && i < merged.size(); ++i)
    rows_[i].ticked = merged[i] != std::byte{0};
  return Reply::Done();
}

}  // namespace orelin
