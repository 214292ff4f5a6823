#include "platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace orelin {
namespace {

FileIdentity IdentityFrom(const struct stat& status) {
  return {
      static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
      static_cast<std::int64_t>(status.st_size),
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  using Status = RegularFileRead::Status;
  RegularFileRead result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.error = errno;
    // A folder cannot be opened for reading on every system; it is no regular file either way.
    struct stat status {};
    if (errno == ENOENT) {
      result.status = Status::missing;
    } else if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
      result.status = Status::notRegular;
    }
    return result;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    result.error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    result.status = Status::notRegular;
  } else if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    result.status = Status::tooLarge;
  } else {
    result.identity = IdentityFrom(status);
    result.bytes.reserve(static_cast<std::size_t>(status.st_size));
    result.status = Status::read;
    char buffer[1 << 16];
    for (;;) {
      const ssize_t count = ::read(fd, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        result.error = errno;
        result.status = Status::failed;
        break;
      }
      if (count == 0) break;
      if (result.bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
        result.status = Status::tooLarge;
        break;
      }
      result.bytes.append(buffer, static_cast<std::size_t>(count));
      // A file read to its size is done, without a further read to meet its end.
      if (result.bytes.size() == static_cast<std::size_t>(status.st_size)) break;
    }
  }
  ::close(fd);
  if (result.status != Status::read) result.bytes = std::string();
  return result;
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityFrom(status);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::string_view prefix,
                               std::size_t suffixLength) {
  constexpr auto kStaleAfter = std::chrono::minutes(10);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() != prefix.size() + suffixLength || !name.starts_with(prefix)) continue;
    struct stat status {};
    if (::lstat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::getuid()) {
      continue;
    }
    const auto modified = std::chrono::system_clock::from_time_t(status.st_mtime);
    if (std::chrono::system_clock::now() - modified > kStaleAfter) ::unlink(entry->path().c_str());
  }
}

}  // namespace orelin
