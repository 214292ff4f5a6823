#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/dav_client.h"
#include "export/server_account.h"
#include "settings/registry_store.h"
#include "views/settings_dialogs.h"

namespace orelin {

// The values of the "Calendar server" dialog: the calendar's address, the user name and the
// password. The address and the user are settings; the password is kept in the desktop's secret
// store when the session runs one, else in the netrc file, readable by its owner alone.
class CalendarServerDialogModel {
 public:
  // Opens on the server and user of the settings and the password kept for them: the netrc
  // file's (where earlier versions kept it, and where the command line looks first), else the
  // secret store's. `secrets` may be null: no secret store. Its messages are written in
  // `language`.
  CalendarServerDialogModel(const RegistryStore& registry, std::filesystem::path netrcFile,
                            SecretStore* secrets, Language language = Language::english);
  // The same over the user's netrc file (DefaultNetrcFile).
  CalendarServerDialogModel(const RegistryStore& registry, SecretStore* secrets, Language language);

  std::string url;
  std::string user;
  std::string password;

  DavAccount Account() const;

  // "Test": the calendars of the user's home on the server, or why there are none.
  DavCalendarListing Test() const;

  // Where "OK" keeps the password: in the secret store when one answers, else in the netrc
  // file (NetrcFile()).
  bool KeepsInSecretStore() const;
  const std::filesystem::path& NetrcFile() const { return netrcFile_; }

  // "OK": keeps the address and the user as settings and the password where KeepsInSecretStore
  // says, taking the netrc file's entry for the same server and user out once the secret store
  // holds it, so that no older password there wins over it. A refusal names the field to mend.
  // When the secret store refuses the password, the netrc file keeps it instead, and the reply
  // closes with a message saying so.
  Reply Save(RegistryStore& registry) const;

 private:
  std::filesystem::path netrcFile_;
  SecretStore* secrets_;
  Language language_;
};

}  // namespace orelin
