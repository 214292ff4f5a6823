#include "export/server_account.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/documents_folder.h"
#include "platform/file_access.h"
#include "platform/texts.h"
#include "settings/registry_store.h"

namespace orelin {
namespace {

// A netrc of a great many servers is a few kilobytes.
constexpr std::size_t kMaxNetrcBytes = std::size_t{1} << 20;

// The words of a netrc file: separated by blanks, a word in double quotes may hold blanks and
// \" or \\; a macro definition runs to the next blank line and is left out.
std::vector<std::string> NetrcWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    std::string word;
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        word += text[i];
      }
      ++i;
    } else {
      for (; i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
             text[i] != '\n';
           ++i)
        word += text[i];
    }
    if (word == "macdef") {
      const std::size_t end = text.find("\n\n", i);
      i = end == std::string_view::npos ? text.size() : end + 2;
      continue;
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

std::filesystem::path DefaultNetrcFile() {
  return ConfigFolder() / "netrc";
}

NetrcLookup LookUpNetrc(const std::filesystem::path& file, std::string_view host,
                        std::string_view user, Language language) {
  NetrcLookup lookup;
  const std::string shown = file.string();
  const auto unreadable = [&] {
    lookup.refusal = Filled(TrFormat(language, "Could not read the netrc file %s."), shown);
    return lookup;
  };
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno != ENOENT ? unreadable() : lookup;
  struct stat status {};
  const bool stated = ::fstat(fd, &status) == 0;
  ::close(fd);
  if (!stated || !S_ISREG(status.st_mode)) {
    lookup.refusal = Filled(
        TrFormat(language, "The netrc file %s is no regular file, so Orelin did not read it."),
        shown);
    return lookup;
  }
  if (status.st_uid != ::geteuid()) {
    lookup.refusal = Filled(TrFormat(language,
                                     "The netrc file %s belongs to another user, so "
                                     "Orelin did not read a password from it."),
                            shown);
    return lookup;
  }
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    lookup.refusal =
        Filled(TrFormat(language,
                        "The netrc file %s can be read or changed by others (mode %s), "
                        "so Orelin did not read a password from it; make it yours "
                        "alone with \"%s\"."),
               shown, ModeText(status.st_mode), "chmod 600 " + shown);
    return lookup;
  }
  const RegularFileRead read = ReadRegularFile(file, kMaxNetrcBytes);
  if (read.status != RegularFileRead::Status::read) return unreadable();
  const std::vector<std::string> words = NetrcWords(read.bytes);
  // An entry runs from "machine HOST" or "default" to the next; the first that matches wins, and
  // the default entry only when no machine matches.
  std::optional<NetrcLookup> fallback;
  for (std::size_t i = 0; i < words.size();) {
    const bool isDefault = words[i] == "default";
    if (!isDefault && !(words[i] == "machine" && i + 1 < words.size())) {
      ++i;
      continue;
    }
    const bool forHost = !isDefault && words[i + 1] == host;
    i += isDefault ? 1 : 2;
    NetrcLookup entry;
    for (; i < words.size() && words[i] != "machine" && words[i] != "default"; i += 2) {
      if (i + 1 >= words.size()) break;
      if (words[i] == "login") entry.login = words[i + 1];
      if (words[i] == "password") entry.password = words[i + 1];
    }
    if (!user.empty() && entry.login && *entry.login != user) continue;
    if (forHost) return entry;
    if (isDefault && !fallback) fallback = entry;
  }
  return fallback.value_or(lookup);
}

namespace {

// A netrc word: quoted when it holds a blank, a quote or a backslash, or is empty.
std::string NetrcWord(std::string_view word) {
  if (!word.empty() && word.find_first_of(" \t\r\n\"\\") == std::string_view::npos) {
    return std::string(word);
  }
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Writes the netrc file anew without the one-line entries of `host` for `user`, and with
// `entry` first when one is given; false with `why` when it cannot. A file with nothing to take
// out and nothing to add is left as it is, and a missing one is not made.
bool RewriteNetrc(const std::filesystem::path& file, std::string_view host, std::string_view user,
                  const std::string& entry, Language language, std::string* why) {
  const RegularFileRead read = ReadRegularFile(file, kMaxNetrcBytes);
  if (read.status != RegularFileRead::Status::read &&
      read.status != RegularFileRead::Status::missing) {
    *why = Tr(language, "the file cannot be read.");
    return false;
  }
  // Lines of other entries stay; an entry of this host and user written on one line, as Orelin
  // writes it, goes.
  std::string kept;
  bool dropped = false;
  std::size_t start = 0;
  const std::string_view text = read.bytes;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    const std::vector<std::string> words = NetrcWords(line);
    const bool ours = words.size() >= 4 && words[0] == "machine" && words[1] == host &&
                      words[2] == "login" && words[3] == user;
    if (!ours) kept += std::string(line) + "\n";
    dropped |= ours;
    start = end + 1;
  }
  if (entry.empty() && !dropped) return true;
  // First, so that it wins over an entry of the same host written otherwise further down.
  kept = entry + kept;
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const std::string temporary = file.string() + ".new";
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *why = std::generic_category().message(errno) + ".";
    return false;
  }
  const bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, kept) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    *why = std::generic_category().message(errno) + ".";
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

Outcome<> StoreInNetrc(const std::filesystem::path& file, std::string_view host,
                       std::string_view user, std::string_view password, Language language) {
  std::string why;
  if (password.find_first_of("\r\n") != std::string_view::npos) {
    why = Tr(language, "a password cannot hold a line break.");
  } else if (RewriteNetrc(file, host, user,
                          "machine " + NetrcWord(host) + " login " + NetrcWord(user) +
                              " password " + NetrcWord(password) + "\n",
                          language, &why)) {
    return {};
  }
  return Outcome<>::Failed(
      Filled(TrFormat(language, "Could not keep the password in %s: %s"), file.string(), why));
}

Outcome<> RemoveFromNetrc(const std::filesystem::path& file, std::string_view host,
                          std::string_view user, Language language) {
  std::string why;
  if (RewriteNetrc(file, host, user, "", language, &why)) return {};
  return Outcome<>::Failed(Filled(
      TrFormat(language, "Could not take the old password out of %s: %s"), file.string(), why));
}

CalendarServerSetting LoadCalendarServerSetting(const RegistryStore& store) {
  CalendarServerSetting setting;
  const std::string key = SectionKeyPath(kCalendarServerSection);
  if (auto url = store.QueryValue(key, "Url")) setting.url = TextFromBytes(*url);
  if (auto user = store.QueryValue(key, "User")) setting.user = TextFromBytes(*user);
  return setting;
}

bool SaveCalendarServerSetting(RegistryStore& store, const CalendarServerSetting& setting) {
  return store.WriteValue(kCalendarServerSection, "Url", TextBytes(setting.url)) &&
         store.WriteValue(kCalendarServerSection, "User", TextBytes(setting.user));
}

}  // namespace orelin
