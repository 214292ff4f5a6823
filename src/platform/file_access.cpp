/*
 * Reads whole files up to a size limit and replaces files so that other programs see either the
 * old content or the new. A replacement is written to a temporary file beside the target, flushed
 * to disk, and only then renamed over it. Temporary files that an interrupted run left behind are
 * recognised later by prefix, name length, owner and age. Failures travel through errno, so it
 * must be saved before another system call can change it.
 */
#include "platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>

namespace orelin {
namespace {

// The modification time becomes one count of nanoseconds: 2 s and 5 ns give 2000000005.
FileIdentity IdentityFrom(const struct stat& status) {
  return {
      static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
      static_cast<std::int64_t>(status.st_size),
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// A new file of the folder named the prefix and kTemporarySuffixLength random characters,
// created with 0666 less the umask; -1 with errno set when none can be made.
int CreateTemporaryFile(const std::filesystem::path& folder, std::string_view prefix,
                        std::string& path) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device entropy;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(prefix);
    for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
      name += kLetters[pick(entropy)];
    path = (folder / name).string();
    // O_EXCL makes the open fail when the name is taken, even by a symbolic link, so an existing
    // file is never overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    // Only a taken name is worth another try; a missing folder or a refused permission would fail
    // the same way each time.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes the parts, gathering small ones into blocks rather than writing them one by one; a
// large part (a run of the user's items in a calendar file) goes as it is, without a copy.
bool WriteParts(int fd, std::span<const std::string_view> parts) {
  constexpr std::size_t kBlockBytes = 1 << 20;
  std::string block;
  for (const std::string_view part : parts) {
    // The block goes out first when the part would overfill it, which also keeps the bytes in
    // order before a large part. For example, 1000000 bytes held and a part of 100000 exceed
    // 1048576, so the held bytes are written and the part starts a new block.
    if (block.size() + part.size() > kBlockBytes) {
      if (!WriteAll(fd, block)) return false;
      block.clear();
    }
    if (part.size() >= kBlockBytes) {
      if (!WriteAll(fd, part)) return false;
    } else {
      block += part;
    }
  }
  return WriteAll(fd, block);
}

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  using Status = RegularFileRead::Status;
  RegularFileRead result;
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the type is
  // checked afterwards.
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
  // Asks about the open descriptor rather than the path, so type, size and identity belong to the
  // file being read even if the path is replaced meanwhile.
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
      // The file may have grown since its size was taken, and files such as those in /proc report
      // size 0 yet have content, so the limit is checked again on the bytes really read.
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
  // A partial read is not handed out. The identity may still be filled in, so callers must go by
  // the status.
  if (result.status != Status::read) result.bytes = std::string();
  return result;
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityFrom(status);
}

// One write may take only some of the bytes: if 4 of 10 are taken, the loop goes on with the other
// 6. On failure errno is set and the earlier bytes stay in the file.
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

// Flushes the folder's entries, so that a rename in it survives a power loss. This is best effort:
// failures are not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::error_code ReplaceFileAtomically(const std::filesystem::path& target,
                                      std::string_view temporaryPrefix,
                                      std::span<const std::string_view> parts) {
  // The temporary file must share the target's folder, since rename cannot move a file across file
  // systems.
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::string temporary;
  const int fd = CreateTemporaryFile(folder, temporaryPrefix, temporary);
  if (fd < 0) return {errno, std::generic_category()};
  struct stat replaced {};
  // An existing regular file passes its permission bits on, so one with mode 0640 keeps it;
  // otherwise the mode from creation stands.
  bool done = ::stat(target.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode) ||
              ::fchmod(fd, replaced.st_mode & 07777) == 0;
  done = done && WriteParts(fd, parts) && ::fsync(fd) == 0;
  // Saved here because the close and unlink below may change errno.
  int failure = done ? 0 : (errno != 0 ? errno : EIO);
  // A failed close can report a late write error, so it prevents the rename; an earlier failure
  // keeps its own code.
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

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::string_view prefix) {
  constexpr std::size_t suffixLength = kTemporarySuffixLength;
  constexpr auto kStaleAfter = std::chrono::minutes(10);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() != prefix.size() + suffixLength || !name.starts_with(prefix)) continue;
    struct stat status {};
    // lstat does not follow symbolic links, so a link with a matching name is passed over.
    if (::lstat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::getuid()) {
      continue;
    }
    const auto modified = std::chrono::system_clock::from_time_t(status.st_mtime);
    // The age limit spares temporary files that another running process may still be writing.
    if (std::chrono::system_clock::now() - modified > kStaleAfter) ::unlink(entry->path().c_str());
  }
}

}  // namespace orelin
