#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calendar/civil_date_time.h"
#include "personal/anniversary.h"
#include "personal/personal_date_store.h"
#include "platform/language.h"

namespace orelin {

// The personal dates as a spreadsheet keeps them: one row per date under a header row naming
// the columns below (in any order; columns of other names are left alone). A row gives its day
// as a civil date ("2023-10-20", with a time of day "2023-10-20 14:30:00" when the file held
// one) or, with the date left empty, as a Hebrew day, month (1-13 from Tishri, 7 being Adar II)
// and year.
inline constexpr std::string_view kDateCsvColumns[] = {
    "name", "date", "hebrew_day", "hebrew_month", "hebrew_year", "after_sunset", "kind", "notes",
};

// The dates as a CSV file: UTF-8 with a byte-order mark (so that spreadsheets read the Hebrew
// letters as such), commas, CRLF between rows, fields quoted where they hold a comma, a quote or
// a line break (kept as they are inside the quotes). Read back by ReadDateCsv, every field gives
// back the bytes of the file it came from, the time of day included.
std::string DatesToCsv(std::span<const PersonalDate> dates);

// Writes DatesToCsv's file whole or not at all (through a temporary file beside it), so that a
// spreadsheet opening it meanwhile never sees half of it; answers why it failed.
std::error_code WriteDatesCsvFile(const std::filesystem::path& file,
                                  std::span<const PersonalDate> dates);

// A date as a row gives it, ready to be saved.
struct CsvDate {
  std::size_t line = 0;  // where the row begins in the file, from 1 (the header)
  std::string name;
  CivilDateTime date;
  bool afterSunset = false;
  DateKind kind = DateKind::other;
  std::string notes;
  friend bool operator==(const CsvDate&, const CsvDate&) = default;
};

struct CsvRowProblem {
  std::size_t line = 0;
  std::string reason;  // in the language the file was read in
  friend bool operator==(const CsvRowProblem&, const CsvRowProblem&) = default;
};

struct CsvDates {
  std::vector<CsvDate> dates;
  // The rows that cannot be taken, in the order of the file. A fault of the file as a whole
  // (no header, a quote never closed) is one problem with `fatal` set, and no date is read.
  std::vector<CsvRowProblem> problems;
  bool fatal = false;
};

// Reads a CSV file of dates: UTF-8 with or without a byte-order mark, separated by commas or
// semicolons (whichever the header row uses), quoted fields with doubled quotes and line breaks
// inside, rows ending in CRLF, LF or CR. A name must be one a date file may have (it is its
// file's name) and appear once; the day must be one the calendar covers.
CsvDates ReadDateCsv(std::string_view bytes, Language language);
// The same of a file; one that cannot be read (missing, no regular file, over 64 MB) is a fatal
// problem of line 0, its reason naming the file.
CsvDates ReadDateCsvFile(const std::filesystem::path& file, Language language);

// What an import does with each date of the file.
enum class ImportAction : std::uint8_t {
  add,      // no date of that name yet
  keep,     // a date of that name stays as it is (the same, or not to be replaced)
  replace,  // the date of that name gives way to the row's
};

struct ImportStep {
  CsvDate date;
  ImportAction action = ImportAction::add;
  bool same = false;  // for keep: the date there already is the row's
};

// What importing the dates into the store would do: a name whose file is there (readable or
// not) is kept unless `replace`; a row equal to the date there is kept either way.
std::vector<ImportStep> PlanDateImport(std::span<const CsvDate> dates, PersonalDateStore& store,
                                       bool replace);

// Saves the dates the plan adds or replaces, with their kinds and marks; on the first failure
// stops and answers the step, `error` saying why where the system said. Nothing (-1) when all
// were saved.
std::ptrdiff_t ApplyDateImport(std::span<const ImportStep> plan, PersonalDateStore& store,
                               std::error_code* error = nullptr);

}  // namespace orelin
