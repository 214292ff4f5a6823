#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/outcome.h"

namespace orelin {

class RegistryStore;

// The file of passwords for calendar servers, in the form curl and other tools read
// ("machine HOST login USER password SECRET"): $XDG_CONFIG_HOME/Orelin/netrc.
std::filesystem::path DefaultNetrcFile();

struct NetrcLookup {
  std::optional<std::string> login;     // the entry's login, when an entry was found
  std::optional<std::string> password;  // its password
  // Why the file was not read (it can be read by others, it cannot be opened), in words for the
  // user in the language of the lookup; empty when it was read or is missing.
  std::string refusal;
};

// The entry of `host` (or the default entry) in a netrc file, for `user` when one is given.
// A file that anyone but its owner may read, or that is not the user's own, is refused: it would
// give the password away. A missing file finds nothing.
NetrcLookup LookUpNetrc(const std::filesystem::path& file, std::string_view host,
                        std::string_view user, Language language);

// Adds the entry of `host` for `user` to a netrc file, or replaces the entries of that host and
// user, keeping every other line as it is. The file is written anew readable only by its owner;
// when it cannot be, the reason says why in the language, never naming the password.
Outcome<> StoreInNetrc(const std::filesystem::path& file, std::string_view host,
                       std::string_view user, std::string_view password, Language language);

// Takes the entries of `host` for `user` out of a netrc file, as StoreInNetrc writes them, keeping
// every other line; a file without such an entry is left as it is. The reason says why the file
// could not be rewritten.
Outcome<> RemoveFromNetrc(const std::filesystem::path& file, std::string_view host,
                          std::string_view user, Language language);

// A password kept for a calendar server, with the user name it belongs to.
struct KeptPassword {
  std::string login;
  std::string password;
};

// The desktop's secret store (the Secret Service of the session: GNOME Keyring, KWallet,
// KeePassXC), where the window keeps the password of a calendar server and the command line
// finds it. Declared here and built in keyring/, so that the core links no desktop library; a
// test may hand in one of its own.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Whether a secret store runs in this session and answers, found out within a few seconds
  // at most (no session bus, or nothing on it that keeps secrets, is a quick no).
  virtual bool Available() = 0;
  // The password kept for `user` at `host`; when `user` is empty, the first one kept for the
  // host, with its user. Nothing when none is kept or the store does not answer in time.
  virtual std::optional<KeptPassword> Find(std::string_view host, std::string_view user) = 0;
  // Keeps the password of `user` at `host`, replacing one kept before; when the store refused it
  // or did not answer in time, the reason says so in the language, never naming the password.
  virtual Outcome<> Store(std::string_view host, std::string_view user, std::string_view password,
                          Language language) = 0;
};

// The calendar server the user exported to last: its URL and the user name, kept as settings.
// Never a password.
struct CalendarServerSetting {
  std::string url;
  std::string user;
};
inline constexpr std::string_view kCalendarServerSection = "CalendarServer";
CalendarServerSetting LoadCalendarServerSetting(const RegistryStore& store);
bool SaveCalendarServerSetting(RegistryStore& store, const CalendarServerSetting& setting);

}  // namespace orelin
