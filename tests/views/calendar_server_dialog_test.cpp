/*
 * Exercises the calendar server dialog's model without a window: a test fills in the address, user
 * and password, calls Save or Test, and checks the reply or listing. What was kept is then read by
 * other routes, namely LookUpNetrc, the raw bytes of the registry file and the secret store, and
 * in two tests by a second model on the same registry and netrc. The third constructor argument
 * decides where the password goes: with a null store it goes to the netrc, a store that accepts it
 * keeps it, and after a refusal the netrc takes it.
 */
#include "views/calendar_server_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "export/server_account.h"
#include "keyring/desktop_secret_store.h"
#include "support/caldav_servers.h"
#include "support/secret_service.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// The folder is declared first because the registry and the netrc path are built from it; in the
// reverse order of destruction the registry closes before the folder is removed. netrc is just a
// path here, no file.
class CalendarServerDialogTest : public ::testing::Test {
 protected:
  TempFolder folder;
  RegistryStore registry{folder / "registry.sqlite3"};
  std::filesystem::path netrc = folder / "config" / "netrc";
};

TEST_F(CalendarServerDialogTest, WithoutASecretStoreOkKeepsThePasswordInTheNetrcAndOpensOnIt) {
  // A netrc the user keeps for other servers; its lines stay.
  std::filesystem::create_directories(netrc.parent_path());
  WriteBytes(netrc,
             "machine mail.example.org login bob password other\n"
             "machine dav.example.org login alice password old\n");
  ::chmod(netrc.c_str(), 0600);
  CalendarServerDialogModel model(registry, netrc, nullptr);
  model.url = "https://dav.example.org/alice/personal/";
  model.user = "alice";
  // Spaces separate the tokens of a netrc and quotes may enclose one, so this password reads back
  // whole below only if the writer quotes and escapes it.
  model.password = "new \"secret\" pass";
  const Reply reply = model.Save(registry);
  ASSERT_TRUE(reply.Closes()) << reply.message;

  struct stat status {};
  ASSERT_EQ(::stat(netrc.c_str(), &status), 0);
  // The mask drops the file type bits. Save rewrites a file that was 0600, and the mode must not
  // widen.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(LookUpNetrc(netrc, "mail.example.org", "", Language::english).password, "other");
  // The word inside the quotes has nothing to escape, so the search would find it even in an
  // escaped copy of the password.
  const std::string settings = FileBytes(folder / "registry.sqlite3");
  EXPECT_EQ(settings.find("secret"), std::string::npos);

  const CalendarServerDialogModel again(registry, netrc, nullptr);
  EXPECT_EQ(again.url, model.url);
  EXPECT_EQ(again.user, "alice");
  EXPECT_EQ(again.password, model.password);
}

TEST_F(CalendarServerDialogTest, OkKeepsThePasswordInTheSecretStoreAndTakesTheNetrcsOneOut) {
  PrivateSession session;
  ASSERT_TRUE(session.StartWithKeyring()) << session.Log();
  // Made after the session, which has pointed DBUS_SESSION_BUS_ADDRESS at its private bus, and
  // destroyed before that address is put back.
  DesktopSecretStore secrets;
  // An earlier version kept the password in the netrc; left there, it would win over the new one.
  std::filesystem::create_directories(netrc.parent_path());
  WriteBytes(netrc,
             "machine mail.example.org login bob password other\n"
             "machine dav.example.org login alice password old\n");
  ::chmod(netrc.c_str(), 0600);
  CalendarServerDialogModel model(registry, netrc, &secrets);
  EXPECT_TRUE(model.KeepsInSecretStore());
  model.url = "https://dav.example.org/alice/personal/";
  model.user = "alice";
  model.password = "kept-by-the-desktop";
  const Reply reply = model.Save(registry);
  ASSERT_TRUE(reply.Closes()) << reply.message;
  // Empty because nothing needs telling; a refusal by the store also closes the dialog, but with a
  // message.
  EXPECT_EQ(reply.message, "");

  EXPECT_EQ(secrets.Find("dav.example.org", "alice")->password, "kept-by-the-desktop");
  EXPECT_FALSE(LookUpNetrc(netrc, "dav.example.org", "alice", Language::english).password);
  EXPECT_EQ(LookUpNetrc(netrc, "mail.example.org", "", Language::english).password, "other");
  EXPECT_EQ(FileBytes(folder / "registry.sqlite3").find("kept-by"), std::string::npos);

  const CalendarServerDialogModel again(registry, netrc, &secrets);
  EXPECT_EQ(again.user, "alice");
  EXPECT_EQ(again.password, "kept-by-the-desktop");
}

TEST_F(CalendarServerDialogTest, ASecretStoreThatRefusesLeavesThePasswordToTheNetrcAndSaysSo) {
  // As a store does when the user dismisses its prompt to unlock the keyring.
  struct RefusingStore final : SecretStore {
    // Answers true so that the refusal comes from Store, not from an absent store.
    bool Available() override { return true; }
    std::optional<KeptPassword> Find(std::string_view, std::string_view) override { return {}; }
    Outcome<> Store(std::string_view, std::string_view, std::string_view, Language) override {
      return Outcome<>::Failed(
          "The desktop's secret store did not keep the password: the prompt was dismissed.");
    }
  } refusing;
  CalendarServerDialogModel model(registry, netrc, &refusing);
  model.url = "https://dav.example.org/alice/personal/";
  model.user = "alice";
  model.password = "pw";
  const Reply reply = model.Save(registry);
  // The password was kept after all, in the netrc, so the dialog closes; the message carries both
  // the store's reason and the netrc's path.
  EXPECT_TRUE(reply.Closes());
  EXPECT_NE(reply.message.find("dismissed"), std::string::npos) << reply.message;
  EXPECT_NE(reply.message.find(netrc.string()), std::string::npos) << reply.message;
  EXPECT_EQ(LookUpNetrc(netrc, "dav.example.org", "alice", Language::english).password, "pw");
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
    CalendarServerDialogModel model(registry, netrc, nullptr);
    model.url = c.url;
    model.user = c.user;
    model.password = "pw";
    const Reply reply = model.Save(registry);
    EXPECT_FALSE(reply.Closes()) << c.url;
    EXPECT_NE(reply.message.find(c.message), std::string::npos) << reply.message;
  }
  // A refused Save writes nothing, so after all three cases there is still no netrc.
  EXPECT_FALSE(std::filesystem::exists(netrc));
}

TEST_F(CalendarServerDialogTest, TestListsTheCalendarsOfTheAccount) {
  CalDavServer server(CalDavServerKind::radicale);
  ASSERT_TRUE(server.Start()) << server.Log();
  CalendarServerDialogModel model(registry, netrc, nullptr);
  model.url = server.Root();
  model.user = std::string(CalDavServer::kUser);
  model.password = std::string(CalDavServer::kPassword);
  // Test works from the fields as they stand, with no Save before it.
  const DavCalendarListing listing = model.Test();
  ASSERT_TRUE(listing) << listing.Reason();
  // Asserted, since front() on an empty listing is undefined.
  ASSERT_EQ(listing->size(), 1u);
  EXPECT_EQ(listing->front().url, server.CalendarUrl());

  model.password = "wrong";
  const DavCalendarListing refused = model.Test();
  EXPECT_FALSE(refused);
  // 401 is HTTP's status for missing or wrong credentials.
  EXPECT_NE(refused.Reason().find("401"), std::string::npos) << refused.Reason();
}

}  // namespace
}  // namespace orelin
