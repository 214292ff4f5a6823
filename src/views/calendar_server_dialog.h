#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/dav_client.h"
#include "settings/registry_store.h"
#include "views/settings_dialogs.h"

namespace orelin {

// The values of the "Calendar server" dialog: the calendar's address, the user name and the
// password. The address and the user are settings; the password lives only in the netrc file,
// readable by its owner alone.
class CalendarServerDialogModel {
 public:
  // Opens on the server and user of the settings and the password the netrc file has for them.
  // Its messages are written in `language`.
  CalendarServerDialogModel(const RegistryStore& registry, std::filesystem::path netrcFile,
                            Language language = Language::english);

  std::string url;
  std::string user;
  std::string password;

  DavAccount Account() const;

  // "Test": the calendars of the user's home on the server, or why there are none.
  DavCalendarListing Test() const;

  // "OK": keeps the address and the user as settings and the password in the netrc file; a
  // refusal names the field to mend.
  Reply Save(RegistryStore& registry) const;

 private:
  std::filesystem::path netrcFile_;
  Language language_;
};

}  // namespace orelin
