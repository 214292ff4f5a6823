#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
    const RegularFileRead read = ReadRegularFile(c.path, 1 << 20);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.bytes, c.bytes);
  }
  EXPECT_EQ(ReadRegularFile(folder / "small", 11).status, Status::tooLarge);
}

}  // namespace
}  // namespace orelin
