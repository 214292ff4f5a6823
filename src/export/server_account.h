#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orelin {

class RegistryStore;

// The file of passwords for calendar servers, in the form curl and other tools read
// ("machine HOST login USER password SECRET"): $XDG_CONFIG_HOME/Orelin/netrc.
std::filesystem::path DefaultNetrcFile();

struct NetrcLookup {
  std::optional<std::string> login;     // the entry's login, when an entry was found
  std::optional<std::string> password;  // its password
  // Why the file was not read (it can be read by others, it cannot be opened), in words for the
  // user; empty when it was read or is missing.
  std::string refusal;
};

// The entry of `host` (or the default entry) in a netrc file, for `user` when one is given.
// A file that anyone but its owner may read, or that is not the user's own, is refused: it would
// give the password away. A missing file finds nothing.
NetrcLookup LookUpNetrc(const std::filesystem::path& file, std::string_view host,
                        std::string_view user);

// Adds the entry of `host` for `user` to a netrc file, or replaces the entries of that host and
// user, keeping every other line as it is. The file is written anew readable only by its owner;
// false with `error` filled (never naming the password) when it cannot be.
bool StoreInNetrc(const std::filesystem::path& file, std::string_view host, std::string_view user,
                  std::string_view password, std::string* error);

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
