/*
 * Carries a server account between the stored settings, two places that can keep a password, and
 * the editable fields of a dialog. The constructor fills the public url, user and password; the
 * caller edits them in place, and Account, Test and Save use whatever they hold at the time of the
 * call. Save writes the password before the settings, so a password that cannot be kept leaves the
 * stored address and user as they were.
 */
#include "views/calendar_server_dialog.h"

#include "export/server_account.h"
#include "platform/texts.h"

namespace orelin {

CalendarServerDialogModel::CalendarServerDialogModel(const RegistryStore& registry,
                                                     std::filesystem::path netrcFile,
                                                     SecretStore* secrets, Language language)
    : netrcFile_(std::move(netrcFile)), secrets_(secrets), language_(language) {
  const CalendarServerSetting setting = LoadCalendarServerSetting(registry);
  url = setting.url;
  user = setting.user;
  const auto host = UrlHost(url);
  if (!host) return;
  // The secret store is asked only when the netrc file gives no password and there is a user name
  // to ask for.
  if (const NetrcLookup found = LookUpNetrc(netrcFile_, *host, user, language_); found.password) {
    password = *found.password;
  } else if (secrets_ && !user.empty()) {
    if (const auto kept = secrets_->Find(*host, user)) password = kept->password;
  }
}

CalendarServerDialogModel::CalendarServerDialogModel(const RegistryStore& registry,
                                                     SecretStore* secrets, Language language)
    : CalendarServerDialogModel(registry, DefaultNetrcFile(), secrets, language) {}

bool CalendarServerDialogModel::KeepsInSecretStore() const {
  return secrets_ && secrets_->Available();
}

DavAccount CalendarServerDialogModel::Account() const {
  return {url, user, password, false};
}

DavCalendarListing CalendarServerDialogModel::Test() const {
  if (const Outcome<> accepted = UrlAccepted(url, false, language_); !accepted)
    return DavCalendarListing::Failed(accepted.Reason());
  DavClient client(Account(), language_);
  return ListCalendars(client);
}

Reply CalendarServerDialogModel::Save(RegistryStore& registry) const {
  if (const Outcome<> accepted = UrlAccepted(url, false, language_); !accepted)
    return Reply::Refused(accepted.Reason());
  if (user.empty()) {
    return Reply::Refused(
        std::string(Tr(language_, "Give the user name of your account on the server.")));
  }
  // The dereference has no check of its own: it relies on UrlAccepted passing only an address that
  // has a host.
  const std::string host = *UrlHost(url);
  std::string note;
  // An empty password skips both keepers, so one kept earlier stays and only the address and user
  // are saved.
  if (!password.empty()) {
    // Without a secret store the netrc file keeps it, with nothing to tell.
    const Outcome<> kept = KeepsInSecretStore() ? secrets_->Store(host, user, password, language_)
                                                : Outcome<>::Failed("");
    if (kept) {
      // A failure here refuses with the password already in the secret store and the settings not
      // yet written.
      const Outcome<> removed = RemoveFromNetrc(netrcFile_, host, user, language_);
      if (!removed) return Reply::Refused(removed.Reason());
    } else {
      // The reason is empty when no store was tried, so only a refusal by the store itself gives
      // the user a note.
      if (!kept.Reason().empty()) {
        note = Filled(TrFormat(language_, "%s It is kept in %s instead, readable only by you."),
                      kept.Reason(), netrcFile_.string());
      }
      const Outcome<> stored = StoreInNetrc(netrcFile_, host, user, password, language_);
      if (!stored) return Reply::Refused(stored.Reason());
    }
  }
  if (!SaveCalendarServerSetting(registry, {url, user})) {
    return Reply::Refused(std::string(Tr(language_, "Your settings could not be saved.")));
  }
  return Reply::Done(note);
}

}  // namespace orelin
