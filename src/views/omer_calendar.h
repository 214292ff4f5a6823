#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/rgb_colour.h"
#include "settings/registry_store.h"
#include "views/progress.h"
#include "views/reply.h"

namespace orelin {

// The 50 days from 15 Nisan to the eve of Shavuot.
inline constexpr int kOmerRowCount = 50;
inline constexpr std::string_view kOmerSection = "Omer Status";

// "Omer For Year 5785": the value of a year's ticks in the section "Omer Status", 50 bytes, byte
// i 1 when row i is ticked.
std::string OmerValueName(int hebrewYear);

// The list's columns, left to right, padded with blanks to their widths; the first holds the
// check boxes.
inline constexpr std::array<std::string_view, 5> kOmerHeadings = {
    " ", "Date:   ", "Night Time:", "Day Time:", "Notes:            "};
// The same headings in a language, padded as the English ones are.
std::array<std::string, 5> OmerHeadings(Language language);
inline constexpr RgbColour kOmerBackground{230, 230, 255};  // of the list and of its texts
inline constexpr RgbColour kOmerText{0, 0, 255};

struct OmerRow {
  CivilDateTime date;     // 00:00
  std::string dateText;   // "Su 04/13": weekday, month/day; in Hebrew "א׳ 13/04", day/month
  std::string nightText;  // the count said on the evening that begins after the day
  std::string dayText;    // the count that stands during the day
  std::string notes;      // the day's holiday title, empty when none
  bool ticked = false;
};

// The count texts of the Omer: "Nothing" for 0 or above 49, "%u day" below a week, else
// "%u day & %u week" with whole weeks; in a language with its words the count as it is said,
// "אין" for none.
std::string OmerCountText(int count, Language language = Language::english);

// The "Omer Calendar" screen of one Hebrew year: 50 rows with a tick per counted night, the
// ticks kept per year in the settings store it is given.
class OmerCalendarModel {
 public:
  // Reads only the year of `given`; the holidays beside the count are those of the calendar.
  // The texts are written in `language`.
  OmerCalendarModel(RegistryStore& store, const HebrewDate& given, HebrewCalendar calendar,
                    Language language = Language::english);

  // Builds the rows and reads the stored ticks (none when they cannot be read), stepping the
  // progress once per row. Nothing happens for a year the calendar cannot work out.
  void Fill(ProgressSink* progress = nullptr);

  int Year() const { return year_; }
  // 15 Nisan of the year, 00:00.
  CivilDateTime Start() const { return start_; }
  const std::vector<OmerRow>& Rows() const { return rows_; }

  // Ticks or unticks a row; a row that is not there is ignored.
  void SetTicked(int row, bool ticked);
  // The 50 ticks as they are stored.
  std::array<std::byte, kOmerRowCount> TickBytes() const;

  // Writes the rows ticked or unticked since they were read, over the ticks stored now, in one
  // transaction, so that a tick another program made meanwhile stays; the rows then show what
  // is stored. Writes nothing when no row changed. Refused, with the text to show the user
  // under the calendar's title, when they could not be saved.
  [[nodiscard]] Reply Save();

 private:
  RegistryStore& store_;
  // The ticks as read or last saved, against which a change is told.
  std::array<std::byte, kOmerRowCount> stored_{};
  int year_ = 0;
  HebrewCalendar calendar_;
  Language language_;
  CivilDateTime start_;
  std::vector<OmerRow> rows_;
};

}  // namespace orelin
