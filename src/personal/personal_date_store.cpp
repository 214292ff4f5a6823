#include "personal/personal_date_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <utility>

#include "personal/hdate_codec.h"
#include "platform/utf.h"

namespace orelin {
namespace {

namespace fs = std::filesystem;

// A date file holds a few short strings; anything larger is not one, and is not read whole.
constexpr std::size_t kMaxFileBytes = 16 << 20;

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes a rename in the folder survive a crash; a folder that cannot be synced loses nothing
// that was there before.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the bytes to a new file of the same folder and renames it over the target, so that the
// target is always either the old file or the whole new one, even after a crash or a full disk.
// The temporary name does not end in .hdate, so no listing ever sees it.
bool ReplaceFile(const fs::path& target, std::string_view bytes) {
  const fs::path folder = target.parent_path();
  std::string temporary = (folder / ".orelin-save-XXXXXX").string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool HasDateExtension(const fs::path& path) {
  return path.filename().string().ends_with(PersonalDateStore::kExtension);
}

}  // namespace

bool IsAcceptableDateName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         IsWellFormedUtf8(name);
}

bool IsStorableDate(CivilDateTime date) {
  // The range is checked first: a day count far outside it names no civil date at all.
  const double days = date.Days();
  return date.IsValid() && std::isfinite(days) && days >= kFirstHdateDay && days < kEndHdateDay &&
         HebrewCalendar().CivilToHebrew(date).year != 0;
}

PersonalDateStore::PersonalDateStore(fs::path folderPath, RegistryStore* kinds)
    : folderPath_(std::move(folderPath)), kinds_(kinds) {}

void PersonalDateStore::EnsureLoaded() {
  if (!isLoaded_) LoadAll();
}

void PersonalDateStore::LoadAll() {
  // Set first: the conversions made while loading ask for the store again.
  isLoaded_ = true;
  dates_.clear();
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folderPath_, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code statusError;
    if (HasDateExtension(entry->path()) && entry->is_regular_file(statusError)) {
      files.push_back(entry->path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    CivilDateTime date;
    std::string name, notes;
    if (ReadDateFile(file, date, name, notes)) {
      AddToStore(date, std::move(name), std::move(notes), KindOfFile(file.filename().string()));
    }
  }
}

bool PersonalDateStore::ReadDateFile(const fs::path& path, CivilDateTime& date, std::string& name,
                                     std::string& notes) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return false;
  std::optional<HdateContent> content = DecodeHdate(*bytes);
  if (!content || !IsStorableDate(content->date)) return false;
  date = content->date;
  name = std::move(content->name);
  notes = std::move(content->notes);
  return true;
}

void PersonalDateStore::AddToStore(CivilDateTime date, std::string name, std::string notes,
                                   DateKind kind) {
  const HebrewDate hebrew = HebrewCalendar().CivilToHebrew(date);
  dates_.push_back(
      {date, hebrew.day, hebrew.month, hebrew.year, std::move(name), std::move(notes), kind});
}

DateKind PersonalDateStore::KindOfFile(const std::string& fileName) const {
  std::int32_t value = 0;
  if (!kinds_ || !kinds_->ReadInt(kKindSection, fileName, value)) return DateKind::other;
  // A value that names no kind (written by something else) counts as none.
  const bool named = value == static_cast<std::int32_t>(DateKind::birthday) ||
                     value == static_cast<std::int32_t>(DateKind::yahrzeit);
  return named ? static_cast<DateKind>(value) : DateKind::other;
}

bool PersonalDateStore::ForgetKindOfFile(const std::string& fileName) {
  return !kinds_ || kinds_->DeleteValue(SectionKeyPath(kKindSection), fileName);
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
  const bool stored = kind == DateKind::other ? ForgetKindOfFile(fileName)
                                              : kinds_->WriteInt(kKindSection, fileName,
                                                                 static_cast<std::int32_t>(kind));
  if (stored) LoadAll();
  return stored;
}

bool PersonalDateStore::RenameKind(std::string_view from, std::string_view to) {
  const std::optional<fs::path> fromPath = PathOfName(from);
  if (!fromPath || !PathOfName(to) || !kinds_) return false;
  if (from == to) return true;
  const DateKind kind = KindOf(from);
  return kinds_->InTransaction(
      [&] { return SetKind(to, kind) && ForgetKindOfFile(fromPath->filename().string()); });
}

bool PersonalDateStore::SaveDate(CivilDateTime date, const std::string& name,
                                 const std::string& notes) {
  const std::optional<fs::path> path = PathOfName(name);
  if (!path || !IsStorableDate(date)) return false;
  if (!ReplaceFile(*path, EncodeHdate({date, name, notes}))) return false;
  LoadAll();
  return true;
}

bool PersonalDateStore::DeleteDateFile(const fs::path& path) {
  std::error_code error;
  bool deleted = false;
  if (!fs::is_directory(fs::symlink_status(path, error))) deleted = fs::remove(path, error);
  if (deleted) ForgetKindOfFile(path.filename().string());
  isLoaded_ = false;
  LoadAll();
  return deleted;
}

const PersonalDate* PersonalDateStore::FindNextOnDay(const HebrewDate& day, std::size_t& position) {
  EnsureLoaded();
  for (; position < dates_.size(); ++position) {
    const PersonalDate& date = dates_[position];
    const HebrewMonthDay kept = day.year == 0
                                    ? HebrewMonthDay{date.hebrewMonth, date.hebrewDay}
                                    : AnniversaryIn(date.kind, {date.hebrewMonth, date.hebrewDay},
                                                    date.hebrewYear, day.year);
    if (kept == HebrewMonthDay{day.month, day.day}) {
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
