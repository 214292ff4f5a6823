#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace orelin {

// Which file a path named when it was read: a file replaced meanwhile (a rename over it, a write)
// has another identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct RegularFileRead {
  enum class Status : std::uint8_t {
    read,        // `bytes` holds the whole file
    missing,     // nothing at the path
    notRegular,  // a folder, device, FIFO or socket, never opened for reading
    tooLarge,    // larger than the cap, refused before its bytes were read
    failed,      // `error` is the errno
  };
  Status status = Status::failed;
  std::string bytes;
  int error = 0;
  FileIdentity identity;
};

// Reads a regular file (or one a link leads to) whole. The open does not wait, so that a FIFO
// cannot stall the caller, and anything but a regular file is refused without a read; a file
// whose size passes `maxBytes` is refused from its size alone, and one that grows past it while
// being read is refused too.
RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// The identity of what the path names now (following links); nothing when there is nothing.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// Writes every byte, again after interruptions; false with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// Makes a rename in the folder survive a crash; a folder that cannot be synced loses nothing
// that was there before.
void SyncFolder(const std::filesystem::path& folder);

// The random characters after the prefix of a temporary file's name.
inline constexpr std::size_t kTemporarySuffixLength = 6;

// Writes the parts, in turn, to a new file in the target's folder, named `temporaryPrefix` and
// kTemporarySuffixLength random characters, syncs it and renames it over the target, so that
// the target is at all times either the old file or the whole new one, even after a crash or a
// full disk. A replaced regular file keeps its permissions; a new one gets 0666 less the umask,
// as any new file. The temporary file is removed when anything fails. Answers why it failed.
std::error_code ReplaceFileAtomically(const std::filesystem::path& target,
                                      std::string_view temporaryPrefix,
                                      std::span<const std::string_view> parts);

// Removes the temporary files that a save killed halfway left in `folder`: regular files of this
// user named `prefix` and kTemporarySuffixLength more characters (ReplaceFileAtomically's),
// untouched for long enough that no save still running can own one (a save takes seconds at
// most).
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace orelin
