#include "views/calendar_server_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "export/server_account.h"
#include "support/caldav_servers.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

class CalendarServerDialogTest : public ::testing::Test {
 protected:
  TempFolder folder;
  RegistryStore registry{folder / "registry.sqlite3"};
  std::filesystem::path netrc = folder / "config" / "netrc";
};

TEST_F(CalendarServerDialogTest, OkKeepsThePasswordInTheNetrcAloneAndOpensOnItAgain) {
  // A netrc the user keeps for other servers; its lines stay.
  std::filesystem::create_directories(netrc.parent_path());
  WriteBytes(netrc,
             "machine mail.example.org login bob password other\n"
             "machine dav.example.org login alice password old\n");
  ::chmod(netrc.c_str(), 0600);
  CalendarServerDialogModel model(registry, netrc);
  model.url = "https://dav.example.org/alice/personal/";
  model.user = "alice";
  model.password = "new \"secret\" pass";
  const Reply reply = model.Save(registry);
  ASSERT_TRUE(reply.Closes()) << reply.message;

  struct stat status {};
  ASSERT_EQ(::stat(netrc.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(LookUpNetrc(netrc, "mail.example.org", "").password, "other");
  const std::string settings = FileBytes(folder / "registry.sqlite3");
  EXPECT_EQ(settings.find("secret"), std::string::npos);

  const CalendarServerDialogModel again(registry, netrc);
  EXPECT_EQ(again.url, model.url);
  EXPECT_EQ(again.user, "alice");
  EXPECT_EQ(again.password, model.password);
}

TEST_F(CalendarServerDialogTest, OkRefusesWhatCannotBeUsed) {
  const struct {
    std::string url, user, message;
  } cases[] = {
      {"http://dav.example.org/", "alice", "plain http"},
      {"", "alice", "http:// or https://"},
      {"https://dav.example.org/", "", "user name"},
  };
  for (const auto& c : cases) {
    CalendarServerDialogModel model(registry, netrc);
    model.url = c.url;
    model.user = c.user;
    model.password = "pw";
    const Reply reply = model.Save(registry);
    EXPECT_FALSE(reply.Closes()) << c.url;
    EXPECT_NE(reply.message.find(c.message), std::string::npos) << reply.message;
  }
  EXPECT_FALSE(std::filesystem::exists(netrc));
}

TEST_F(CalendarServerDialogTest, TestListsTheCalendarsOfTheAccount) {
  CalDavServer server(CalDavServerKind::radicale);
  ASSERT_TRUE(server.Start()) << server.Log();
  CalendarServerDialogModel model(registry, netrc);
  model.url = server.Root();
  model.user = std::string(CalDavServer::kUser);
  model.password = std::string(CalDavServer::kPassword);
  const DavCalendarListing listing = model.Test();
  ASSERT_TRUE(listing.calendars) << listing.error;
  ASSERT_EQ(listing.calendars->size(), 1u);
  EXPECT_EQ(listing.calendars->front().url, server.CalendarUrl());

  model.password = "wrong";
  const DavCalendarListing refused = model.Test();
  EXPECT_FALSE(refused.calendars);
  EXPECT_NE(refused.error.find("401"), std::string::npos) << refused.error;
}

}  // namespace
}  // namespace orelin
