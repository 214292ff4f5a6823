#include "views/calendar_server_dialog.h"

#include "export/server_account.h"

namespace orelin {

CalendarServerDialogModel::CalendarServerDialogModel(const RegistryStore& registry,
                                                     std::filesystem::path netrcFile)
    : netrcFile_(std::move(netrcFile)) {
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

CloseReply CalendarServerDialogModel::Save(RegistryStore& registry) const {
  if (const auto refusal = UrlRefusal(url, false)) return {false, 0, *refusal};
  if (user.empty()) return {false, 0, "Give the user name of your account on the server."};
  std::string error;
  if (!password.empty() && !StoreInNetrc(netrcFile_, *UrlHost(url), user, password, &error)) {
    return {false, 0, error};
  }
  if (!SaveCalendarServerSetting(registry, {url, user})) {
    return {false, 0, "Your settings could not be saved."};
  }
  return {};
}

}  // namespace orelin
