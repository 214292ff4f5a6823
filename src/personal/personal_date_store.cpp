#include "personal/personal_date_store.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <utility>

#include "personal/hdate_codec.h"
#include "platform/file_access.h"
#include "platform/utf.h"

namespace orelin {
namespace {

namespace fs = std::filesystem;

// A date file holds a few short strings; anything larger is not one, and is not read whole.
constexpr std::size_t kMaxFileBytes = 16 << 20;

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  // A pipe named like a date file cannot stall the load; it is no regular file and is left out
  // like any other.
  RegularFileRead read = ReadRegularFile(path, kMaxFileBytes);
  if (read.status != RegularFileRead::Status::read) return std::nullopt;
  return std::move(read.bytes);
}

constexpr std::string_view kTemporaryPrefix = ".orelin-save-";

// Writes the date file through a temporary file of the folder (ReplaceFileAtomically), so that
// the target is always either the old file or the whole new one. The temporary name does not end
// in .hdate, so no listing ever sees it.
std::error_code ReplaceFile(const fs::path& target, std::string_view bytes) {
  const std::string_view parts[] = {bytes};
  return ReplaceFileAtomically(target, kTemporaryPrefix, parts);
}

bool HasDateExtension(const fs::path& path) {
  return path.filename().string().ends_with(PersonalDateStore::kExtension);
}

// The .hdate files of the folder itself, in file-name order. A folder that is not there holds
// no dates; one that cannot be read may hold some, and `error` then says why.
std::vector<fs::path> ListDateFiles(const fs::path& folder, std::error_code& error) {
  std::vector<fs::path> files;
  std::error_code listing;
  for (fs::directory_iterator entry(folder, listing), end; !listing && entry != end;
       entry.increment(listing)) {
    std::error_code statusError;
    if (HasDateExtension(entry->path()) && entry->is_regular_file(statusError)) {
      files.push_back(entry->path());
    }
  }
  if (listing && listing != std::errc::no_such_file_or_directory) error = listing;
  // Within one folder the order of the paths is that of their texts, which compare faster.
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  return files;
}

// The kind a stored value names, read as a 32-bit int over 0 the way the registry reads one; a
// value that names no kind (written by something else), or is longer than an int, counts as none.
DateKind KindOfStoredValue(std::span<const std::byte> stored) {
  if (stored.size() > 4) return DateKind::other;
  const std::int32_t value = IntFromBytes(stored);
  const bool named = value == static_cast<std::int32_t>(DateKind::birthday) ||
                     value == static_cast<std::int32_t>(DateKind::yahrzeit);
  return named ? static_cast<DateKind>(value) : DateKind::other;
}

// Only 1 marks a date after sunset; anything else stored there (by something else) does not.
bool IsMarkValue(std::span<const std::byte> stored) {
  return stored.size() <= 4 && IntFromBytes(stored) == 1;
}

// Keys are found as the registry finds them, without regard to ASCII case; the kinds' value
// names are file names, which the file system tells apart by case, and so they compare exactly.
std::string AsciiLowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The values of one section of the settings database by their exact names; none without one.
std::map<std::string, std::vector<std::byte>> ValuesOfSection(RegistryStore* store,
                                                              std::string_view section) {
  std::map<std::string, std::vector<std::byte>> values;
  if (!store) return values;
  const std::string key = SectionKeyPath(section);
  RegistrySnapshot stored = store->ReadTree(key);
  for (const RegistrySnapshot::Value& value : stored.Values()) {
    // Keys below it hold none of its values.
    if (AsciiLowercase(value.key) == AsciiLowercase(key)) values.emplace(value.name, value.data);
  }
  return values;
}

// Whether a date can be a date file's: valid and within the days the byte form keeps. The
// calendar is asked apart, as the list asks it for many dates in the order of their days.
bool IsWithinFileDays(CivilDateTime date) {
  // The range is checked first: a day count far outside it names no civil date at all.
  const double days = date.Days();
  return date.IsValid() && std::isfinite(days) && days >= kFirstHdateDay && days < kEndHdateDay;
}

// The decoded content of a date file whose date lies within IsWithinFileDays.
std::optional<HdateContent> ReadFileContent(const fs::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  std::optional<HdateContent> content = DecodeHdate(*bytes);
  if (!content || !IsWithinFileDays(content->date)) return std::nullopt;
  return content;
}

}  // namespace

bool IsDateNameTooLong(std::string_view name) {
  return name.size() + PersonalDateStore::kExtension.size() > kMaxFileNameBytes;
}

bool IsAcceptableDateName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && !IsDateNameTooLong(name) &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         IsWellFormedUtf8(name);
}

std::optional<HebrewDate> PersonalHebrewDate(CivilDateTime date, bool afterSunset) {
  // The Hebrew day begins at sunset: an event in the evening belongs to the next civil day's.
  const CivilDateTime day = afterSunset ? date.Date() + TimeSpan(1) : date;
  return DatesOnlyCalendar().CivilToHebrew(day);
}

bool FillHebrewDay(PersonalDate& date) {
  const std::optional<HebrewDate> hebrew = PersonalHebrewDate(date.date, date.afterSunset);
  if (!hebrew) return false;
  date.hebrewDay = hebrew->day;
  date.hebrewMonth = hebrew->month;
  date.hebrewYear = hebrew->year;
  return true;
}

bool IsStorableDate(CivilDateTime date, bool afterSunset) {
  return IsWithinFileDays(date) && PersonalHebrewDate(date, afterSunset).has_value();
}

PersonalDateStore::PersonalDateStore(fs::path folderPath, RegistryStore* kinds)
    : folderPath_(std::move(folderPath)), kinds_(kinds) {}

void PersonalDateStore::EnsureLoaded() {
  if (!isLoaded_) LoadAll();
}

std::vector<fs::path> PersonalDateStore::DateFiles() const {
  std::error_code ignored;
  return ListDateFiles(folderPath_, ignored);
}

void PersonalDateStore::LoadAll() {
  // Set first: the conversions made while loading ask for the store again.
  isLoaded_ = true;
  dates_.clear();
  folderError_.clear();
  const std::vector<fs::path> files = ListDateFiles(folderPath_, folderError_);
  // Every kind and mark in one query each, rather than one query per file.
  const std::map<std::string, std::vector<std::byte>> kinds = ValuesOfSection(kinds_, kKindSection);
  const std::map<std::string, std::vector<std::byte>> marks =
      ValuesOfSection(kinds_, kAfterSunsetSection);
  dates_.reserve(files.size());
  for (const fs::path& file : files) {
    std::optional<HdateContent> content = ReadFileContent(file);
    if (!content) continue;
    std::string fileName = file.filename().string();
    const auto kind = kinds.find(fileName);
    const auto mark = marks.find(fileName);
    dates_.push_back({content->date, 0, 0, 0, std::move(content->name), std::move(content->notes),
                      fileName,
                      kind == kinds.end() ? DateKind::other : KindOfStoredValue(kind->second),
                      mark != marks.end() && IsMarkValue(mark->second)});
  }
  FillHebrewDates();
}

void PersonalDateStore::FillHebrewDates() {
  // Converted in the order of their days, so that each Hebrew year is worked out once however
  // the files spread over the years; in the order of the files, years used in turn would keep
  // pushing each other out of the table.
  std::vector<std::size_t> byDay(dates_.size());
  for (std::size_t i = 0; i < byDay.size(); ++i)
    byDay[i] = i;
  std::stable_sort(byDay.begin(), byDay.end(), [this](std::size_t a, std::size_t b) {
    return dates_[a].date.Days() < dates_[b].date.Days();
  });
  std::vector<bool> converted(dates_.size());
  for (const std::size_t i : byDay)
    converted[i] = FillHebrewDay(dates_[i]);
  // A date the calendar cannot convert cannot be kept (see IsStorableDate).
  std::size_t kept = 0;
  for (std::size_t i = 0; i < dates_.size(); ++i) {
    if (!converted[i]) continue;
    if (kept != i) dates_[kept] = std::move(dates_[i]);
    ++kept;
  }
  dates_.resize(kept);
}

std::optional<HdateContent> PersonalDateStore::ReadDateFile(const fs::path& path) {
  std::optional<HdateContent> content = ReadFileContent(path);
  if (!content || !IsStorableDate(content->date)) return std::nullopt;
  return content;
}

DateKind PersonalDateStore::KindOfFile(const std::string& fileName) const {
  if (!kinds_) return DateKind::other;
  const auto stored = kinds_->QueryValue(SectionKeyPath(kKindSection), fileName, NameMatch::exact);
  return stored ? KindOfStoredValue(*stored) : DateKind::other;
}

bool PersonalDateStore::ForgetKindOfFile(const std::string& fileName) {
  return !kinds_ || kinds_->DeleteValue(SectionKeyPath(kKindSection), fileName, NameMatch::exact);
}

bool PersonalDateStore::ForgetMarkOfFile(const std::string& fileName) {
  return !kinds_ ||
         kinds_->DeleteValue(SectionKeyPath(kAfterSunsetSection), fileName, NameMatch::exact);
}

bool PersonalDateStore::IsFileAfterSunset(const std::string& fileName) const {
  if (!kinds_) return false;
  const auto stored =
      kinds_->QueryValue(SectionKeyPath(kAfterSunsetSection), fileName, NameMatch::exact);
  return stored && IsMarkValue(*stored);
}

bool PersonalDateStore::IsAfterSunset(std::string_view name) const {
  const std::optional<fs::path> path = PathOfName(name);
  return path && IsFileAfterSunset(path->filename().string());
}

bool PersonalDateStore::SetAfterSunset(std::string_view name, bool afterSunset) {
  const std::optional<fs::path> path = PathOfName(name);
  if (!path || !kinds_) return false;
  const std::string fileName = path->filename().string();
  // Before sunset is what no stored mark means, so it is kept as none.
  const bool stored = afterSunset
                          ? kinds_->WriteInt(kAfterSunsetSection, fileName, 1, NameMatch::exact)
                          : ForgetMarkOfFile(fileName);
  // The Hebrew day changes with the mark, so the list is read again.
  if (stored) LoadAll();
  return stored;
}

DateKind PersonalDateStore::KindOf(std::string_view name) const {
  const std::optional<fs::path> path = PathOfName(name);
  return path ? KindOfFile(path->filename().string()) : DateKind::other;
}

bool PersonalDateStore::SetKind(std::string_view name, DateKind kind) {
  const std::optional<fs::path> path = PathOfName(name);
  if (!path || !kinds_) return false;
  const std::string fileName = path->filename().string();
  // "other" is what no stored kind means, so it is kept as none.
  const bool stored = kind == DateKind::other
                          ? ForgetKindOfFile(fileName)
                          : kinds_->WriteInt(kKindSection, fileName,
                                             static_cast<std::int32_t>(kind), NameMatch::exact);
  if (stored) UpdateKindInList(fileName, kind);
  return stored;
}

void PersonalDateStore::UpdateKindInList(const std::string& fileName, DateKind kind) {
  // Only the kind changed, so a loaded list takes it over without reading every file again.
  if (!isLoaded_) {
    LoadAll();
    return;
  }
  for (PersonalDate& date : dates_) {
    if (date.fileName == fileName) date.kind = kind;
  }
}

bool PersonalDateStore::RenameKind(std::string_view from, std::string_view to) {
  const std::optional<fs::path> fromPath = PathOfName(from);
  if (!fromPath || !PathOfName(to) || !kinds_) return false;
  if (from == to) return true;
  const DateKind kind = KindOf(from);
  const bool afterSunset = IsAfterSunset(from);
  const std::string fromFile = fromPath->filename().string();
  return kinds_->InTransaction([&] {
    return SetKind(to, kind) && SetAfterSunset(to, afterSunset) && ForgetKindOfFile(fromFile) &&
           ForgetMarkOfFile(fromFile);
  });
}

bool PersonalDateStore::SaveDate(CivilDateTime date, const std::string& name,
                                 const std::string& notes, std::error_code* error) {
  if (error) error->clear();
  const std::optional<fs::path> path = PathOfName(name);
  if (!path || !IsStorableDate(date)) return false;
  if (const std::error_code failure = ReplaceFile(*path, EncodeHdate({date, name, notes}))) {
    if (error) *error = failure;
    return false;
  }
  RemoveStaleTemporaryFiles(folderPath_, kTemporaryPrefix);
  LoadAll();
  return true;
}

std::ptrdiff_t PersonalDateStore::SaveDates(std::span<const DateToSave> dates,
                                            std::error_code* error) {
  if (error) error->clear();
  std::ptrdiff_t failed = -1;
  for (std::size_t i = 0; i < dates.size() && failed < 0; ++i) {
    const DateToSave& date = dates[i];
    const std::optional<fs::path> path = PathOfName(date.name);
    const bool needsRegistry = date.kind != DateKind::other || date.afterSunset;
    if (!path || !IsStorableDate(date.date, date.afterSunset) || (needsRegistry && !kinds_)) {
      failed = static_cast<std::ptrdiff_t>(i);
      break;
    }
    if (const std::error_code failure =
            ReplaceFile(*path, EncodeHdate({date.date, date.name, date.notes}))) {
      if (error) *error = failure;
      failed = static_cast<std::ptrdiff_t>(i);
      break;
    }
    // A replaced file's kind and mark go with it; "other" and before sunset are kept as none.
    const std::string fileName = path->filename().string();
    const bool kindStored =
        date.kind == DateKind::other
            ? ForgetKindOfFile(fileName)
            : kinds_->WriteInt(kKindSection, fileName, static_cast<std::int32_t>(date.kind),
                               NameMatch::exact);
    const bool markStored =
        date.afterSunset ? kinds_->WriteInt(kAfterSunsetSection, fileName, 1, NameMatch::exact)
                         : ForgetMarkOfFile(fileName);
    if (!kindStored || !markStored) failed = static_cast<std::ptrdiff_t>(i);
  }
  RemoveStaleTemporaryFiles(folderPath_, kTemporaryPrefix);
  LoadAll();
  return failed;
}

bool PersonalDateStore::HasFileOfName(std::string_view name) const {
  const std::optional<fs::path> path = PathOfName(name);
  std::error_code error;
  // Whatever stands there counts, also a file that cannot be read or a dangling link.
  return path && fs::exists(fs::symlink_status(*path, error));
}

std::optional<fs::path> PersonalDateStore::PathOfFileName(std::string_view fileName) const {
  // Files copied in by hand may hold what a name of ours may not (a backslash), but never a
  // slash or a NUL, which would name another file than one of the folder.
  if (!fileName.ends_with(kExtension) || fileName.size() > kMaxFileNameBytes ||
      fileName.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    return std::nullopt;
  }
  return folderPath_ / fs::path(fileName);
}

bool PersonalDateStore::DeleteDateFile(const fs::path& path, std::error_code* error) {
  std::error_code failure;
  bool deleted = false;
  const fs::file_status status = fs::symlink_status(path, failure);
  if (fs::is_directory(status)) {
    failure = std::make_error_code(std::errc::is_a_directory);
  } else if (!failure) {
    deleted = fs::remove(path, failure);
    if (!deleted && !failure) failure = std::make_error_code(std::errc::no_such_file_or_directory);
  }
  if (error) *error = failure;
  if (deleted) {
    RemoveStaleTemporaryFiles(folderPath_, kTemporaryPrefix);
    ForgetKindOfFile(path.filename().string());
    ForgetMarkOfFile(path.filename().string());
  }
  isLoaded_ = false;
  LoadAll();
  return deleted;
}

const PersonalDate* PersonalDateStore::FindNextOnDay(const std::optional<HebrewDate>& day,
                                                     std::size_t& position) {
  if (!day) return nullptr;
  EnsureLoaded();
  for (; position < dates_.size(); ++position) {
    const PersonalDate& date = dates_[position];
    const HebrewMonthDay kept =
        AnniversaryIn(date.kind, {date.hebrewMonth, date.hebrewDay}, date.hebrewYear, day->year);
    if (kept == HebrewMonthDay{day->month, day->day}) {
      ++position;
      return &date;
    }
  }
  return nullptr;
}

std::optional<fs::path> PersonalDateStore::PathOfName(std::string_view name) const {
  if (!IsAcceptableDateName(name)) return std::nullopt;
  return folderPath_ / (std::string(name) + std::string(kExtension));
}

ScopedEnsureLoadedHook::ScopedEnsureLoadedHook(PersonalDateStore& store) {
  SetEnsureLoadedHook([&store] { store.EnsureLoaded(); });
}

ScopedEnsureLoadedHook::~ScopedEnsureLoadedHook() {
  SetEnsureLoadedHook({});
}

}  // namespace orelin
