/*
 * Runs the file reader and the atomic replacer against real files in a temporary folder. The
 * reader is given one path of each kind and must answer with a status, and with bytes only when it
 * read them. The replacer is judged by what is left afterwards: the target's bytes, its
 * permissions and the names in the folder.
 */
#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace orelin {
namespace {

using Status = RegularFileRead::Status;

TEST(ReadRegularFileTest, ReadsOnlyRegularFilesWithinTheCap) {
  TempFolder folder;
  WriteBytes(folder / "small", "twelve bytes");
  WriteBytes(folder / "large", "");
  std::filesystem::resize_file(folder / "large", 1 << 30);  // sparse: nothing to read
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);  // nobody writes: a read would wait
  std::filesystem::create_directory(folder / "folder");
  std::filesystem::create_symlink(folder / "small", folder / "link");
  struct Case {
    const char* name;
    std::filesystem::path path;
    Status status;
    std::string bytes;
  };
  const Case cases[] = {
      {"a file", folder / "small", Status::read, "twelve bytes"},
      {"a link to one", folder / "link", Status::read, "twelve bytes"},
      {"nothing", folder / "none", Status::missing, ""},
      {"past the cap", folder / "large", Status::tooLarge, ""},
      {"a FIFO", folder / "fifo", Status::notRegular, ""},
      {"a folder", folder / "folder", Status::notRegular, ""},
      {"a device", "/dev/zero", Status::notRegular, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cap is 1,048,576 bytes, while the large file claims 1,073,741,824, so its size alone
    // must rule it out.
    const RegularFileRead read = ReadRegularFile(c.path, 1 << 20);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.bytes, c.bytes);
  }
  // The file holds 12 bytes, so a cap of 11 is one too few.
  EXPECT_EQ(ReadRegularFile(folder / "small", 11).status, Status::tooLarge);
}

TEST(ReplaceFileAtomicallyTest, WritesEveryPartAndKeepsTheReplacedFilesPermissions) {
  TempFolder folder;
  // Small parts are gathered into blocks; a part of a megabyte or more goes on its own.
  const std::string large(3 << 19, 'x');
  // The parts are views, so large has to outlive them. It is 1,572,864 bytes, past the megabyte
  // mark, and the empty part must add nothing.
  const std::vector<std::string_view> parts = {"BEGIN\n", large, "", "END\n"};
  const std::filesystem::path target = folder / "calendar.ics";
  // An error_code converts to true on failure, so false means the file was replaced.
  ASSERT_FALSE(ReplaceFileAtomically(target, ".calendar.ics.", parts));
  EXPECT_EQ(FileBytes(target), "BEGIN\n" + large + "END\n");
  // umask can be read only by setting it, so the old value goes straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  // A new file gets the usual default: under a mask of 022, 0666 becomes 0644.
  EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);

  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const std::string_view again[] = {"again"};
  ASSERT_FALSE(ReplaceFileAtomically(target, ".calendar.ics.", again));
  EXPECT_EQ(FileBytes(target), "again");
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  // A leftover temporary file would show up here as a second name.
  EXPECT_EQ(FolderContents(folder.Path()), (std::set<std::string>{"calendar.ics"}));
}

TEST(ReplaceFileAtomicallyTest, AFailedReplaceLeavesTheTargetAndNoTemporaryFile) {
  TempFolder folder;
  // A file cannot be renamed over a folder.
  std::filesystem::create_directory(folder / "taken");
  WriteBytes(folder / "taken" / "inside", "kept");
  const std::string_view parts[] = {"new"};
  const std::error_code error = ReplaceFileAtomically(folder / "taken", ".taken.", parts);
  EXPECT_EQ(error, std::errc::is_a_directory);
  EXPECT_EQ(FileBytes(folder / "taken" / "inside"), "kept");
  EXPECT_EQ(FolderContents(folder.Path()), (std::set<std::string>{"taken", "taken/inside"}));
  // A folder that is not there has no room for the temporary file.
  EXPECT_EQ(ReplaceFileAtomically(folder / "none" / "file", ".file.", parts),
            std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace orelin
