/*
 * Turns personal dates into CSV text and reads such text back, with the Column enum fixing what
 * each field means in both directions. Reading drops the byte order mark, finds the separator,
 * splits the text into records, maps the header to columns and lets RowReader judge the rows after
 * it. A problem of the file as a whole sets `fatal` and yields no dates, while a bad row is
 * reported and the other rows go on. An import then takes two steps: PlanDateImport compares the
 * dates with the store and picks an action for each, and ApplyDateImport saves those whose action
 * is not keep.
 */
#include "personal/date_csv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <variant>

#include "calendar/hebrew_calendar.h"
#include "platform/file_access.h"
#include "platform/texts.h"
#include "platform/utf.h"

namespace orelin {
namespace {

// The UTF-8 encoding of U+FEFF. DatesToCsv puts it first so that spreadsheets take the text as
// UTF-8, and ReadDateCsv removes it when present.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Indexes into kDateCsvColumns, so the order here must match the names there. The assertion below
// catches a differing count but not a differing order.
enum Column : std::size_t {
  kName,
  kDate,
  kHebrewDay,
  kHebrewMonth,
  kHebrewYear,
  kAfterSunset,
  kKind,
  kNotes,
  kColumnCount,
};
static_assert(std::size(kDateCsvColumns) == kColumnCount);

// ---- Writing ----

std::string QuotedField(std::string_view field) {
  // Both separators call for quotes, whichever one the file uses, as do quotes and line breaks. A
  // quote inside is doubled: a"b is written as "a""b", which SplitRecords turns back.
  if (field.find_first_of(",;\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Seconds after midnight in the fewest decimals that read back as the very same day count: a
// date file may hold any time, and a spreadsheet shows seconds best.
std::string DayText(CivilDateTime date);

// The day count of "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS[.fraction]" (or with a T), years
// 100-9999; nothing for anything else.
std::optional<double> ParseDayText(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  // Reads exactly `digits` digits at `at`. It checks the length itself, so it may be asked about
  // places past the end, and it refuses the sign that from_chars would accept.
  const auto number = [&text](std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return true;
  };
  // The order of the tests matters: the length is known to be at least 10 before text[4] and
  // text[7] are looked at.
  if (!number(0, 4, year) || text.size() < 10 || text[4] != '-' || !number(5, 2, month) ||
      text[7] != '-' || !number(8, 2, day)) {
    return std::nullopt;
  }
  const CivilDateTime midnight = CivilDateTime::FromParts(year, month, day);
  if (!midnight.IsValid()) return std::nullopt;
  if (text.size() == 10) return midnight.Days();
  double seconds = 0.0;
  // Here the text is longer than 10, so text[10] exists, and the test for 19 characters comes
  // before text[13] and text[16] are read.
  if ((text[10] != ' ' && text[10] != 'T') || !number(11, 2, hour) || text.size() < 19 ||
      text[13] != ':' || !number(14, 2, minute) || text[16] != ':' || hour > 23 || minute > 59) {
    return std::nullopt;
  }
  const std::string_view rest = text.substr(17);
  // Seconds need two digits, and whatever follows must start with a dot and not end there: "05"
  // and "05.25" pass, "5" and "05." do not.
  if (rest.size() < 2 || rest[0] < '0' || rest[0] > '9' || rest[1] < '0' || rest[1] > '9' ||
      (rest.size() > 2 && (rest[2] != '.' || rest.size() == 3))) {
    return std::nullopt;
  }
  // Unlike strtod, from_chars takes a dot as the decimal mark in any locale. The end must be
  // reached, so trailing text is refused, and 60 seconds are refused too, which DayText relies on
  // when rounding.
  const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
  if (failure != std::errc() || end != rest.data() + rest.size() || seconds >= 60.0) {
    return std::nullopt;
  }
  return midnight.Days() + (hour * 3600.0 + minute * 60.0 + seconds) / 86400.0;
}

// Whether a date's text begins as YYYY-MM-DD with a month and a day of a month's numbers but
// names no day of the calendar (30 February, 31 April), so that its reason is not its form.
bool IsDayOfNoMonth(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
  // All eight places are checked for digits first, so the conversions below cannot fail.
  for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[at] < '0' || text[at] > '9') return false;
  }
  const auto number = [text](std::size_t at, std::size_t digits) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  // 2023-02-30 gives true. 2023-13-01 gives false, as 13 is no month number, and so gets the
  // message about the form of a date.
  return year >= 100 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
         !CivilDateTime::FromParts(year, month, day).IsValid();
}

// Splits the day count into whole days and a fraction; a date without a time is written as the
// bare day. A fraction of 0.75 is 64800 seconds, so the hour is 18 and minute and second are 0.
std::string DayText(CivilDateTime date) {
  const double days = date.Days();
  const double whole = std::floor(days);
  const std::string dayText = CivilDateTime(whole).ShortDateText();
  if (days == whole) return dayText;
  const double seconds = (days - whole) * 86400.0;
  const int hour = static_cast<int>(seconds / 3600.0);
  const int minute = static_cast<int>((seconds - hour * 3600.0) / 60.0);
  const double second = seconds - hour * 3600.0 - minute * 60.0;
  std::string text;
  // Each try is read back with ParseDayText and the first that gives the same double wins. When
  // 59.9999 seconds round up to "60", the parser refuses the text and the loop goes on to more
  // decimals.
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::array<char, 64> buffer{};
    // The width counts two digits, the dot and the decimals, so that seconds below 10 keep their
    // leading zero: with 2 decimals the width is 5, as in "07.25". Without decimals there is no
    // dot and the width is 2.
    std::snprintf(buffer.data(), buffer.size(), "%s %02d:%02d:%0*.*f", dayText.c_str(), hour,
                  minute, decimals ? decimals + 3 : 2, decimals, second);
    text = buffer.data();
    if (ParseDayText(text) == days) return text;
  }
  // Reached when none of the tries read back the same; this is the one with 17 decimals.
  return text;
}

// ---- Reading the fields ----

struct Record {
  // The line the row starts on, counted from 1. A quoted field may carry the row over further
  // lines.
  std::size_t line = 0;
  std::vector<std::string> fields;
};

// The rows split so far, and the fault that stopped the splitting, if there was one. With a fault
// set, ReadDateCsv uses none of the rows.
struct Records {
  std::vector<Record> records;
  std::optional<CsvRowProblem> fault;
};

// The separator of the file: that of the header row, a semicolon where it has more of them
// than commas (as spreadsheets write in locales whose decimal mark is a comma).
char SeparatorOf(std::string_view text) {
  // Separators inside quotes do not count. A doubled quote flips `quoted` twice and so leaves it
  // as it was. On a tie, as in a header of a single column, the comma wins.
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    commas += c == ',';
    semicolons += c == ';';
  }
  return semicolons > commas ? ';' : ',';
}

// Splits the text in one pass, with `i` as the place and `line` as the line number for messages.
// Rows may differ in their number of fields; the header is a record like the others. A fault in
// the quoting ends the pass, since the bounds of later rows could not be told.
Records SplitRecords(std::string_view text, char separator, Language language) {
  Records out;
  std::size_t line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    Record record{line, {}};
    std::string field;
    bool ended = false;
    while (!ended) {
      field.clear();
      // A quote opens a quoted field only as its first character; later in an unquoted field it is
      // plain text, so 5"x stays as it is.
      if (i < text.size() && text[i] == '"') {
        // Kept because `line` moves on with the line breaks inside the field: a missing quote can
        // swallow the rest of the file, and the message should name where it began.
        const std::size_t opened = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            out.fault = CsvRowProblem{
                opened,
                std::string(Tr(language, "a quoted field is never closed (a quote is missing)"))};
            return out;
          }
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              field += '"';
              ++i;
              continue;
            }
            break;
          }
          // Counts CRLF once, at its LF: a CR counts only when no LF follows. The characters
          // themselves go into the field unchanged.
          if (c == '\n' || (c == '\r' && (i >= text.size() || text[i] != '\n'))) ++line;
          field += c;
        }
        // After the closing quote only a separator, a line end or the end of the text may follow;
        // "ab"c is a fault.
        if (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
          out.fault = CsvRowProblem{
              line, std::string(Tr(language, "a quoted field goes on after its closing quote"))};
          return out;
        }
      } else {
        while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
          field += text[i++];
      }
      record.fields.push_back(field);
      // A separator calls for one more field, even at the end of the text: "a,b," gives three
      // fields, the last one empty.
      if (i < text.size() && text[i] == separator) {
        ++i;
        continue;
      }
      // The end of the row: CRLF, LF, a lone CR, or the end of the file.
      if (i < text.size() && text[i] == '\r') {
        ++i;
        if (i < text.size() && text[i] == '\n') ++i;
      } else if (i < text.size() && text[i] == '\n') {
        ++i;
      }
      ++line;
      ended = true;
    }
    // A row of nothing (a blank line) holds no date.
    if (record.fields.size() == 1 && record.fields[0].empty()) continue;
    out.records.push_back(std::move(record));
  }
  return out;
}

// ---- Reading the dates ----

// A header's column name as it may be written: any case, spaces or dashes for the underscores.
std::string ColumnKey(std::string_view text) {
  std::string key;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ' || c == '-') c = '_';
    key += c;
  }
  // Outer spaces have become underscores by now and are dropped here, so " Hebrew Day " gives
  // "hebrew_day".
  while (!key.empty() && key.back() == '_')
    key.pop_back();
  while (!key.empty() && key.front() == '_')
    key.erase(key.begin());
  return key;
}

// Nothing means the mark is not understood, as opposed to false. An empty field counts as no, and
// so does a missing column, which RowReader::Field gives as empty text.
std::optional<bool> ParseSunsetMark(std::string_view text) {
  const std::string key = ColumnKey(text);
  for (const std::string_view yes : {"yes", "true", "1", "after_sunset", "after"}) {
    if (key == yes) return true;
  }
  for (const std::string_view no : {"", "no", "false", "0", "before_sunset", "before"}) {
    if (key == no) return false;
  }
  return std::nullopt;
}

// The whole text must be a number: "12a", " 12", "+12" and empty text give nothing, as does a
// value too large for long. A minus sign is accepted, so callers must check the range.
std::optional<long> ParseWhole(std::string_view text) {
  long value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Puts into words why IsAcceptableDateName refused a name, so call it for refused names only: the
// last message is what remains once empty and too long are ruled out. The limit is in bytes and
// leaves room for the file extension.
std::string NameProblem(std::string_view name, Language language) {
  if (name.empty()) return std::string(Tr(language, "the name is empty"));
  if (IsDateNameTooLong(name)) {
    return Filled(TrFormat(language, "the name is too long: %s bytes, at most %s"),
                  std::to_string(name.size()),
                  std::to_string(kMaxFileNameBytes - PersonalDateStore::kExtension.size()));
  }
  return Filled(TrFormat(language,
                         "cannot use '%s' as a name: it is also the file name, so it must not be "
                         "\".\" or \"..\", nor hold a slash, a backslash or a %s"),
                name, "NUL");
}

// Turns one record into a date with the columns the header named. It stops at the first problem,
// so a row gets at most one message.
class RowReader {
 public:
  // `columns` gives for each Column its place in the rows, or nothing if the header lacks it.
  RowReader(std::array<std::optional<std::size_t>, kColumnCount> columns, Language language)
      : columns_(columns), language_(language) {}

  // The date of a record, or why it cannot be taken.
  std::variant<CsvDate, std::string> Read(const Record& record) const {
    // Comes first because later messages quote the fields. It covers fields of columns with
    // unknown names too.
    for (const std::string& field : record.fields) {
      if (!IsWellFormedUtf8(field)) {
        return Filled(TrFormat(language_, "the row is not valid %s text"), "UTF-8");
      }
    }
    CsvDate date;
    date.line = record.line;
    date.name = Field(record, kName);
    date.notes = Field(record, kNotes);
    if (!IsAcceptableDateName(date.name)) return NameProblem(date.name, language_);
    const std::optional<bool> mark = ParseSunsetMark(Field(record, kAfterSunset));
    if (!mark) {
      return Filled(TrFormat(language_, "%s must be %s or %s, not '%s'"), "after_sunset", "yes",
                    "no", Field(record, kAfterSunset));
    }
    date.afterSunset = *mark;
    const std::string kindText = Field(record, kKind);
    // Going through ColumnKey lets "Birthday" or " yahrzeit " pass. An empty or missing kind is
    // `other`.
    const std::optional<DateKind> kind =
        kindText.empty() ? DateKind::other : ParseDateKind(ColumnKey(kindText));
    if (!kind) {
      return Filled(TrFormat(language_, "the kind must be %s, %s or %s, not '%s'"), "birthday",
                    "yahrzeit", "other", kindText);
    }
    date.kind = *kind;
    // Needs the sunset mark read above, since the mark shifts which civil day belongs to a Hebrew
    // day.
    std::variant<CivilDateTime, std::string> day = DayOf(record, date.afterSunset);
    if (const std::string* problem = std::get_if<std::string>(&day)) return *problem;
    date.date = std::get<CivilDateTime>(day);
    return date;
  }

 private:
  // A missing column and a row too short to reach it both give empty text, so callers need not
  // tell them apart.
  std::string Field(const Record& record, Column column) const {
    const std::optional<std::size_t> at = columns_[column];
    return at && *at < record.fields.size() ? record.fields[*at] : std::string();
  }

  // Finds the civil date of a row from its date text, its Hebrew day, or both. If both are given
  // the date text decides and the Hebrew day must agree with it. With the Hebrew day alone, a day
  // that falls on 16 September is stored as 15 September when marked as after sunset.
  std::variant<CivilDateTime, std::string> DayOf(const Record& record, bool afterSunset) const {
    const std::string dateText = Field(record, kDate);
    const std::string hebrewTexts[] = {Field(record, kHebrewDay), Field(record, kHebrewMonth),
                                       Field(record, kHebrewYear)};
    const bool anyHebrew =
        !hebrewTexts[0].empty() || !hebrewTexts[1].empty() || !hebrewTexts[2].empty();
    std::optional<HebrewDate> hebrew;
    if (anyHebrew) {
      const std::optional<long> day = ParseWhole(hebrewTexts[0]);
      const std::optional<long> month = ParseWhole(hebrewTexts[1]);
      const std::optional<long> year = ParseWhole(hebrewTexts[2]);
      // One filled Hebrew field calls for all three, because ParseWhole gives nothing for empty
      // text. The bounds also keep the narrowing casts below from cutting a value: 0xFFFF is the
      // largest 16-bit year.
      if (!day || !month || !year || *day < 1 || *day > 30 || *month < 1 || *month > kMonthCount ||
          *year < 1 || *year > 0xFFFF) {
        return Filled(TrFormat(language_,
                               "the Hebrew day, month (1-13) and year must be whole numbers, "
                               "not '%s', '%s' and '%s'"),
                      hebrewTexts[0], hebrewTexts[1], hebrewTexts[2]);
      }
      hebrew =
          HebrewDate::FromParts(static_cast<std::uint16_t>(*year),
                                static_cast<std::uint8_t>(*month), static_cast<std::uint8_t>(*day));
    }
    if (dateText.empty() && !hebrew) {
      return std::string(
          Tr(language_, "the row has neither a date nor a Hebrew day, month and year"));
    }
    CivilDateTime date;
    if (!dateText.empty()) {
      const std::optional<double> days = ParseDayText(dateText);
      if (!days) {
        // Tells a well-formed date that no month has, such as 2023-02-30, from text in the wrong
        // form.
        if (IsDayOfNoMonth(dateText)) {
          return Filled(TrFormat(language_, "the date %s does not exist"), dateText.substr(0, 10));
        }
        return Filled(TrFormat(language_, "the date must be %s, not '%s'"), "YYYY-MM-DD", dateText);
      }
      date = CivilDateTime(*days);
    } else {
      // Checked first, as the calendar says of a date that does not exist that it is wrong.
      const bool exists =
          CanWorkOutYear(hebrew->year) && hebrew->day <= DatesOnlyCalendar().MonthLength(*hebrew);
      const std::optional<CivilDateTime> civil =
          exists ? DatesOnlyCalendar().HebrewToCivil(*hebrew) : std::nullopt;
      if (!civil) {
        return Filled(TrFormat(language_, "there is no Hebrew date %s-%s-%s"), hebrewTexts[0],
                      hebrewTexts[1], hebrewTexts[2]);
      }
      // After sunset, the Hebrew day had begun on the civil evening before.
      date = afterSunset ? *civil - TimeSpan(1) : *civil;
    }
    // Must stay ahead of the comparison below, which dereferences the result of PersonalHebrewDate
    // without a test of its own.
    if (!IsStorableDate(date, afterSunset)) {
      return Filled(TrFormat(language_, "%s is outside the years the calendar covers"),
                    date.Date().ShortDateText());
    }
    // Rows from DatesToCsv carry both forms. Someone who edits just one of them in a spreadsheet
    // gets this message instead of having the other edit silently ignored.
    if (hebrew && !dateText.empty()) {
      const HebrewDate of = *PersonalHebrewDate(date, afterSunset);
      if (of.day != hebrew->day || of.month != hebrew->month || of.year != hebrew->year) {
        return Filled(TrFormat(language_,
                               "the date %s is the Hebrew day %s-%s-%s, not %s-%s-%s; leave "
                               "one of them empty"),
                      dateText, std::to_string(of.day), std::to_string(of.month),
                      std::to_string(of.year), hebrewTexts[0], hebrewTexts[1], hebrewTexts[2]);
      }
    }
    return date;
  }

  std::array<std::optional<std::size_t>, kColumnCount> columns_;
  Language language_;
};

}  // namespace

// Writes commas whatever the locale, and SeparatorOf finds them again from the header. Rows end in
// CRLF, the last one included.
std::string DatesToCsv(std::span<const PersonalDate> dates) {
  std::string csv(kByteOrderMark);
  for (std::size_t i = 0; i < kColumnCount; ++i)
    csv += (i ? "," : "") + std::string(kDateCsvColumns[i]);
  csv += "\r\n";
  for (const PersonalDate& date : dates) {
    // Name and notes are free text and may need quotes; the other fields are numbers, dates and
    // fixed words that hold no separator.
    csv += QuotedField(date.name) + ',' + DayText(date.date) + ',' +
           std::to_string(date.hebrewDay) + ',' + std::to_string(date.hebrewMonth) + ',' +
           std::to_string(date.hebrewYear) + ',' + (date.afterSunset ? "yes" : "no") + ',' +
           std::string(DateKindName(date.kind)) + ',' + QuotedField(date.notes) + "\r\n";
  }
  return csv;
}

std::error_code WriteDatesCsvFile(const std::filesystem::path& file,
                                  std::span<const PersonalDate> dates) {
  // `parts` only views this string, so it must live until the write is done.
  const std::string csv = DatesToCsv(dates);
  const std::string_view parts[] = {csv};
  return ReplaceFileAtomically(file, ".orelin-csv-", parts);
}

CsvDates ReadDateCsvFile(const std::filesystem::path& file, Language language) {
  // A spreadsheet of dates may be large but not endless.
  constexpr std::size_t kMaxCsvBytes = 64 << 20;
  // The limit of 64 << 20 is 67108864 bytes, or 64 MiB.
  const RegularFileRead read = ReadRegularFile(file, kMaxCsvBytes);
  if (read.status == RegularFileRead::Status::read) return ReadDateCsv(read.bytes, language);
  const std::string why =
      read.status == RegularFileRead::Status::failed
          ? std::error_code(read.error, std::generic_category()).message()
      : read.status == RegularFileRead::Status::missing
          ? std::string(Tr(language, "there is no such file"))
          : std::string(Tr(language, "it is not a regular file, or is too large"));
  CsvDates out;
  out.problems = {
      {0, Filled(TrFormat(language, "cannot read %s: %s"), '"' + file.string() + '"', why)}};
  out.fatal = true;
  return out;
}

CsvDates ReadDateCsv(std::string_view bytes, Language language) {
  CsvDates out;
  // Ends the reading with a single problem. It is called only before the rows are read, so the
  // result it returns holds no dates.
  const auto fail = [&out](std::size_t line, std::string reason) {
    out.problems = {{line, std::move(reason)}};
    out.fatal = true;
    return out;
  };
  // Left in place, the mark would become part of the first column's name, and "name" would not be
  // recognised there.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  Records split = SplitRecords(bytes, SeparatorOf(bytes), language);
  if (split.fault) return fail(split.fault->line, split.fault->reason);
  if (split.records.empty())
    return fail(1, std::string(Tr(language, "the file is empty: no header row")));
  const Record& header = split.records.front();
  std::array<std::optional<std::size_t>, kColumnCount> columns;
  // Columns may come in any order, and a header that matches no known name is passed over. The
  // same name twice is fatal, as either column could be the one meant.
  for (std::size_t at = 0; at < header.fields.size(); ++at) {
    const std::string key = ColumnKey(header.fields[at]);
    for (std::size_t column = 0; column < kColumnCount; ++column) {
      if (key != kDateCsvColumns[column]) continue;
      if (columns[column]) {
        return fail(header.line, Filled(TrFormat(language, "the header names %s twice"),
                                        kDateCsvColumns[column]));
      }
      columns[column] = at;
    }
  }
  // A name column is required, together with either a date column or all three Hebrew ones.
  if (!columns[kName] || (!columns[kDate] && (!columns[kHebrewDay] || !columns[kHebrewMonth] ||
                                              !columns[kHebrewYear]))) {
    return fail(header.line,
                Filled(TrFormat(language,
                                "the first row must name the columns: %s, and %s or %s, %s and "
                                "%s (also %s, %s, %s)"),
                       "name", "date", "hebrew_day", "hebrew_month", "hebrew_year", "after_sunset",
                       "kind", "notes"));
  }
  const RowReader reader(columns, language);
  // Holds the names of rows already taken. A row that failed leaves no entry, so a later row with
  // its name can still be taken; of two good rows the first wins and the second is reported.
  std::map<std::string, std::size_t> lineOfName;
  for (std::size_t i = 1; i < split.records.size(); ++i) {
    const Record& record = split.records[i];
    std::variant<CsvDate, std::string> read = reader.Read(record);
    if (const std::string* problem = std::get_if<std::string>(&read)) {
      out.problems.push_back({record.line, *problem});
      continue;
    }
    CsvDate& date = std::get<CsvDate>(read);
    const auto [seen, isNew] = lineOfName.emplace(date.name, record.line);
    if (!isNew) {
      out.problems.push_back(
          {record.line, Filled(TrFormat(language, "the name '%s' is on line %s already"), date.name,
                               std::to_string(seen->second))});
      continue;
    }
    out.dates.push_back(std::move(date));
  }
  return out;
}

// Decides per date, without saving: add when the store has no file of its name, otherwise keep or
// replace.
std::vector<ImportStep> PlanDateImport(std::span<const CsvDate> dates, PersonalDateStore& store,
                                       bool replace) {
  store.EnsureLoaded();
  // Keyed by file name, since that is what decides whether a date is there already. The pointers
  // lead into the store's own dates, so the store must not change while this map is in use.
  std::map<std::string, const PersonalDate*> byFile;
  for (const PersonalDate& date : store.Dates())
    byFile.emplace(date.fileName, &date);
  std::vector<ImportStep> plan;
  plan.reserve(dates.size());
  for (const CsvDate& date : dates) {
    ImportStep step{date, ImportAction::add, false};
    if (store.HasFileOfName(date.name)) {
      const auto there = byFile.find(store.PathOfName(date.name)->filename().string());
      // A file that is not among the store's loaded dates counts as different. The date is
      // compared exactly, which is why DayText writes enough decimals to restore the same value.
      step.same = there != byFile.end() && there->second->name == date.name &&
                  there->second->notes == date.notes && there->second->date == date.date &&
                  there->second->kind == date.kind &&
                  there->second->afterSunset == date.afterSunset;
      // An existing date is replaced only if `replace` is set and something differs; one that is
      // the same is kept, which spares a needless write.
      step.action = replace && !step.same ? ImportAction::replace : ImportAction::keep;
    }
    plan.push_back(std::move(step));
  }
  return plan;
}

// Saves the steps that are not keep in one SaveDates call. Returns -1 on success, otherwise the
// index in `plan` of the step that failed.
std::ptrdiff_t ApplyDateImport(std::span<const ImportStep> plan, PersonalDateStore& store,
                               std::error_code* error) {
  std::vector<DateToSave> saves;
  std::vector<std::size_t> stepOfSave;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].action == ImportAction::keep) continue;
    const CsvDate& date = plan[i].date;
    saves.push_back({date.date, date.name, date.notes, date.kind, date.afterSunset});
    stepOfSave.push_back(i);
  }
  const std::ptrdiff_t failed = store.SaveDates(saves, error);
  // SaveDates counts in `saves`, which lacks the kept steps. For keep, add, keep, replace,
  // stepOfSave is {1, 3}, so a failure at save 1 is reported as step 3.
  return failed < 0 ? -1
                    : static_cast<std::ptrdiff_t>(stepOfSave[static_cast<std::size_t>(failed)]);
}

}  // namespace orelin
