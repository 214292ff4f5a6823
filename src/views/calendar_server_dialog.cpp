#include "views/calendar_server_dialog.h"

#include "export/server_account.h"
#include "platform/texts.h"

namespace orelin {

CalendarServerDialogModel::CalendarServerDialogModel(const RegistryStore& registry,
                                                     std::filesystem::path netrcFile,
                                                     Language language)
    : netrcFile_(std::move(netrcFile)), language_(language) {
  const CalendarServerSetting setting = LoadCalendarServerSetting(registry);
  url = setting.url;
  user = setting.user;
  if (const auto host = UrlHost(url)) {
    const NetrcLookup found = LookUpNetrc(netrcFile_, *host, user);
    if (found.password) password = *found.password;
  }
}

DavAccount CalendarServerDialogModel::Account() const {
  return {url, user, password, false};
}

DavCalendarListing CalendarServerDialogModel::Test() const {
  if (const auto refusal = UrlRefusal(url, false)) return {std::nullopt, *refusal};
  DavClient client(Account());
  return ListCalendars(client);
}

Reply CalendarServerDialogModel::Save(RegistryStore& registry) const {
  if (const auto refusal = UrlRefusal(url, false)) return Reply::Refused(*refusal);
  if (user.empty()) {
    return Reply::Refused(
        std::string(Tr(language_, "Give the user name of your account on the server.")));
  }
  std::string error;
  if (!password.empty() && !StoreInNetrc(netrcFile_, *UrlHost(url), user, password, &error)) {
    return Reply::Refused(error);
  }
  if (!SaveCalendarServerSetting(registry, {url, user})) {
    return Reply::Refused(std::string(Tr(language_, "Your settings could not be saved.")));
  }
  return Reply::Done();
}

}  // namespace orelin
