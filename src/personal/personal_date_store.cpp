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
// The temporary name does not end in .hdate, so no listing ever sees it. Answers why it failed.
std::error_code ReplaceFile(const fs::path& target, std::string_view bytes) {
  const fs::path folder = target.parent_path();
  std::string temporary = (folder / ".orelin-save-XXXXXX").string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int failure = done ? 0 : errno;
  if (::close(fd) != 0 && done) {
    done = false;
    failure = errno;
  }
  if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
    done = false;
    failure = errno;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    return {failure, std::generic_category()};
  }
  SyncFolder(folder);
  return {};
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

PersonalDateStore::PersonalDateStore(fs::path folderPath) : folderPath_(std::move(folderPath)) {}

void PersonalDateStore::EnsureLoaded() {
  if (!isLoaded_) LoadAll();
}

std::vector<fs::path> PersonalDateStore::DateFiles() const {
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
  return files;
}

void PersonalDateStore::LoadAll() {
  // Set first: the conversions made while loading ask for the store again.
  isLoaded_ = true;
  dates_.clear();
  for (const fs::path& file : DateFiles()) {
    CivilDateTime date;
    std::string name, notes;
    if (ReadDateFile(file, date, name, notes)) AddToStore(date, std::move(name), std::move(notes));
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

void PersonalDateStore::AddToStore(CivilDateTime date, std::string name, std::string notes) {
  const HebrewDate hebrew = HebrewCalendar().CivilToHebrew(date);
  dates_.push_back(
      {date, hebrew.day, hebrew.month, hebrew.year, std::move(name), std::move(notes)});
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
  LoadAll();
  return true;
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
  isLoaded_ = false;
  LoadAll();
  return deleted;
}

const PersonalDate* PersonalDateStore::FindNextOnDay(const HebrewDate& day, std::size_t& position) {
  EnsureLoaded();
  for (; position < dates_.size(); ++position) {
    const PersonalDate& date = dates_[position];
    if (date.hebrewMonth == day.month && date.hebrewDay == day.day) {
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

bool PersonalDateStore::HasFileOfName(std::string_view name) const {
  const std::optional<fs::path> path = PathOfName(name);
  std::error_code error;
  return path && fs::exists(fs::symlink_status(*path, error));
}

ScopedEnsureLoadedHook::ScopedEnsureLoadedHook(PersonalDateStore& store) {
  SetEnsureLoadedHook([&store] { store.EnsureLoaded(); });
}

ScopedEnsureLoadedHook::~ScopedEnsureLoadedHook() {
  SetEnsureLoadedHook({});
}

}  // namespace orelin
