/*
 * Holds the Omer list of one Hebrew year between the settings store and the screen. Fill lays out
 * the rows from Passover on and sets their ticks from the stored bytes, SetTicked changes the rows
 * in memory alone, and Save writes the differences back. The link between them is stored_, the
 * ticks as last read or saved: a row counts as changed when it differs from that copy. Fill must
 * come before the other two, since without rows there is nothing to tick or save.
 */
#include "views/omer_calendar.h"

#include <array>
#include <string_view>

#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"
#include "platform/texts.h"
#include "views/day_views.h"
#include "views/year_report.h"

namespace orelin {
namespace {

// One less than the rows, because the first row's day stands before any count and the last row's
// evening comes after all of them.
constexpr int kLastCount = kOmerRowCount - 1;  // 49 nights

// The count of each evening, 1 to 49, in English in short ("8 day & 1 week"): the keys of the
// count as each language says it (in Hebrew "היום שמונה ימים שהם שבוע אחד ויום אחד לעומר").
constexpr std::array<std::string_view, kLastCount> kOmerCounts = {
    NC_("Omer count", "1 day"),           NC_("Omer count", "2 day"),
    NC_("Omer count", "3 day"),           NC_("Omer count", "4 day"),
    NC_("Omer count", "5 day"),           NC_("Omer count", "6 day"),
    NC_("Omer count", "7 day & 1 week"),  NC_("Omer count", "8 day & 1 week"),
    NC_("Omer count", "9 day & 1 week"),  NC_("Omer count", "10 day & 1 week"),
    NC_("Omer count", "11 day & 1 week"), NC_("Omer count", "12 day & 1 week"),
    NC_("Omer count", "13 day & 1 week"), NC_("Omer count", "14 day & 2 week"),
    NC_("Omer count", "15 day & 2 week"), NC_("Omer count", "16 day & 2 week"),
    NC_("Omer count", "17 day & 2 week"), NC_("Omer count", "18 day & 2 week"),
    NC_("Omer count", "19 day & 2 week"), NC_("Omer count", "20 day & 2 week"),
    NC_("Omer count", "21 day & 3 week"), NC_("Omer count", "22 day & 3 week"),
    NC_("Omer count", "23 day & 3 week"), NC_("Omer count", "24 day & 3 week"),
    NC_("Omer count", "25 day & 3 week"), NC_("Omer count", "26 day & 3 week"),
    NC_("Omer count", "27 day & 3 week"), NC_("Omer count", "28 day & 4 week"),
    NC_("Omer count", "29 day & 4 week"), NC_("Omer count", "30 day & 4 week"),
    NC_("Omer count", "31 day & 4 week"), NC_("Omer count", "32 day & 4 week"),
    NC_("Omer count", "33 day & 4 week"), NC_("Omer count", "34 day & 4 week"),
    NC_("Omer count", "35 day & 5 week"), NC_("Omer count", "36 day & 5 week"),
    NC_("Omer count", "37 day & 5 week"), NC_("Omer count", "38 day & 5 week"),
    NC_("Omer count", "39 day & 5 week"), NC_("Omer count", "40 day & 5 week"),
    NC_("Omer count", "41 day & 5 week"), NC_("Omer count", "42 day & 6 week"),
    NC_("Omer count", "43 day & 6 week"), NC_("Omer count", "44 day & 6 week"),
    NC_("Omer count", "45 day & 6 week"), NC_("Omer count", "46 day & 6 week"),
    NC_("Omer count", "47 day & 6 week"), NC_("Omer count", "48 day & 6 week"),
    NC_("Omer count", "49 day & 7 week"),
};

std::string DateText(CivilDateTime date, Language language) {
  return ShortCivilDate(language, date, CivilYearShown::no);
}

}  // namespace

std::string OmerValueName(int hebrewYear) {
  // This is a key in the store and not a text for the user, so it is never translated; a different
  // spelling would no longer find the ticks saved under it.
  return "Omer For Year " + std::to_string(static_cast<unsigned>(hebrewYear));
}

std::array<std::string, 5> OmerHeadings(Language language) {
  std::array<std::string, 5> headings;
  for (std::size_t i = 0; i < headings.size(); ++i)
    headings[i] = PaddedHeading(kOmerHeadings[i], language);
  return headings;
}

std::string OmerCountText(int count, Language language) {
  // Both ends are needed by Fill, which asks for 0 on its first row's day and for 50 on its last
  // row's night.
  if (count < 1 || count > kLastCount) return std::string(Tr(language, "Nothing"));
  // Counts start at 1 and the table at 0: count 8 reads entry 7, "8 day & 1 week". The context
  // must be the one the keys were marked with.
  return std::string(
      TrIn(language, "Omer count", kOmerCounts[static_cast<std::size_t>(count - 1)]));
}

// Nothing is read yet. The store is held by reference and has to outlive the model.
OmerCalendarModel::OmerCalendarModel(RegistryStore& store, const HebrewDate& given,
                                     HebrewCalendar calendar, Language language)
    : store_(store), year_(given.year), calendar_(calendar), language_(language) {}

void OmerCalendarModel::Fill(ProgressSink* progress) {
  // Cleared before the checks, so a year that cannot be worked out leaves an empty list, which
  // Save then passes over.
  rows_.clear();
  if (!CanWorkOutYear(year_)) return;
  const HebrewCalendar& calendar = calendar_;
  // Only the year of the date matters to this question, so 1 Tishri stands for the whole of it.
  const std::optional<CivilDateTime> passover =
      calendar.PassoverOfYear(HebrewDate::FromParts(year_, kTishri, 1));
  if (!passover) return;
  start_ = *passover;

  // Starts as zeros, so when nothing is read every row begins unticked.
  std::array<std::byte, kOmerRowCount> ticks{};
  store_.ReadValue(kOmerSection, OmerValueName(year_), ticks);
  stored_ = ticks;

  ProgressScope scope(progress, kOmerRowCount);
  for (int i = 0; i < kOmerRowCount; ++i) {
    const CivilDateTime date = start_ + TimeSpan(i);
    const std::optional<HebrewDate> day = calendar.CivilToHebrew(date);
    const std::string_view title = day ? HolidayTitle(language_, *day) : std::string_view();
    // Row i has the count i by day and i + 1 on the evening after it. Row 0 shows "Nothing" by day
    // and "1 day" at night; row 49 shows "49 day & 7 week" by day and "Nothing" at night. Any byte
    // other than zero reads as a tick.
    rows_.push_back({date, DateText(date, language_), OmerCountText(i + 1, language_),
                     OmerCountText(i, language_), std::string(title), ticks[i] != std::byte{0}});
    scope.Step();
  }
}

void OmerCalendarModel::SetTicked(int row, bool ticked) {
  // Changes the row alone; stored_ keeps the old value, which is how Save notices the change.
  if (row >= 0 && row < static_cast<int>(rows_.size())) rows_[row].ticked = ticked;
}

std::array<std::byte, kOmerRowCount> OmerCalendarModel::TickBytes() const {
  // Bytes without a row stay zero, so the array has its full size even before Fill.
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
      // Only rows changed here overwrite what is stored now. If row 3 was ticked here and another
      // program has ticked row 5, row 3 is taken from `mine` and row 5 keeps the byte just read.
      // When both changed the same row, this one wins.
      if (mine[i] != stored_[i]) merged[i] = mine[i];
    }
    return store_.WriteValue(kOmerSection, OmerValueName(year_), merged);
  });
  // On refusal neither stored_ nor the rows are touched, so the changes still count as unsaved and
  // a later Save tries them again.
  if (!saved) {
    Reply refused =
        Reply::Refused(Filled(TrFormat(language_, "The Omer ticks of %d could not be saved in %s."),
                              year_, store_.File().string()));
    refused.caption = Tr(language_, "Omer Calendar");
    return refused;
  }
  // The merged bytes become the new base of comparison, and the rows are set from them so that
  // ticks made elsewhere appear. Were the base left as it was, the next Save would take those
  // foreign ticks for changes made here.
  stored_ = merged;
  for (std::size_t i = 0; i < rows_.size() && i < merged.size(); ++i)
    rows_[i].ticked = merged[i] != std::byte{0};
  return Reply::Done();
}

}  // namespace orelin
