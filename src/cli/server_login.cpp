/*
 * Works out which account to use on a calendar server and where its password comes from.
 * TakeServerOptions reads and checks the options; LogIn then fills a DavAccount by trying one
 * source after another and returns at the first that yields a password. Its last source is a
 * prompt on the terminal, during which the echo is off and the ending signals are caught so that
 * the terminal's settings can be put back. RememberServer keeps the address and user, which a
 * later LogIn reads when no --user is given.
 */
#include "cli/server_login.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <iterator>
#include <ostream>

#include "cli/output.h"
#include "export/server_account.h"
#include "keyring/desktop_secret_store.h"
#include "platform/texts.h"
#include "settings/registry_store.h"

namespace orelin::cli {
namespace {

// The terminal's settings before the echo went off, for a signal that ends the program while
// it waits for the password: the terminal must not stay silent after Ctrl+C.
termios terminalBeforePrompt{};
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// Puts the saved settings back, then raises the same signal with its default action, so that the
// program still ends by that signal as its parent expects. The signal is blocked while its handler
// runs, so the raised one takes effect when the handler returns.
void RestoreTerminalAndEnd(int signal) {
  ::tcsetattr(STDIN_FILENO, TCSANOW, &terminalBeforePrompt);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// A line read from the terminal on standard input with its echo off; nothing when standard
// input is no terminal or nothing was read.
std::optional<std::string> AskWithoutEcho(const std::string& prompt, std::ostream& err) {
  if (!::isatty(STDIN_FILENO)) return std::nullopt;
  termios old{};
  if (::tcgetattr(STDIN_FILENO, &old) != 0) return std::nullopt;
  // Filled before the handlers are installed: a handler receives only the signal's number and has
  // to find the settings in this variable.
  terminalBeforePrompt = old;
  struct sigaction restoring {};
  restoring.sa_handler = RestoreTerminalAndEnd;
  ::sigemptyset(&restoring.sa_mask);
  // Keeps what was installed for each signal before, to be put back in the same order after the
  // prompt.
  struct sigaction previous[std::size(kEndingSignals)];
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    ::sigaction(kEndingSignals[i], &restoring, &previous[i]);
  termios quiet = old;
  // With ECHO off, ECHONL still echoes the newline of the Enter key, so later output starts on a
  // fresh line.
  quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
  quiet.c_lflag |= ECHONL;
  // Silent before the prompt shows, so that nothing typed after it is echoed.
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  err << prompt << std::flush;
  std::string line;
  // The result is kept and judged later, because the terminal and the handlers have to be restored
  // on a failed read too. An empty line counts as read and gives an empty password, not nothing.
  const bool read = static_cast<bool>(std::getline(std::cin, line));
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
  // Only after the terminal is back as it was: a signal arriving between the two steps still finds
  // the restoring handler.
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    ::sigaction(kEndingSignals[i], &previous[i], nullptr);
  if (!read) return std::nullopt;
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

ServerOptions TakeServerOptions(Arguments& args, std::string url) {
  ServerOptions options;
  options.user = args.TakeOption("--user");
  const Language language = args.language();
  if (options.user && options.user->empty()) {
    throw UsageError(Filled(TrFormat(language, "%s needs a name"), "--user"));
  }
  options.netrcFile = args.TakeOption("--netrc-file");
  if (options.netrcFile && options.netrcFile->empty()) {
    throw UsageError(Filled(TrFormat(language, "%s needs a file"), "--netrc-file"));
  }
  // Taken before the address is judged, because UrlAccepted depends on it.
  options.insecureHttp = args.TakeFlag("--insecure-http");
  if (const Outcome<> accepted = UrlAccepted(url, options.insecureHttp, language); !accepted) {
    throw UsageError(accepted.Reason());
  }
  options.url = std::move(url);
  return options;
}

std::optional<DavAccount> LogIn(const ServerOptions& options, const RegistryStore& registry,
                                CliContext& context) {
  DavAccount account;
  account.url = options.url;
  account.insecureHttp = options.insecureHttp;
  const std::string host = UrlHost(options.url).value_or("");
  if (options.user) {
    // Hosts are compared, not whole addresses, so the stored user also serves another path on the
    // same server. A stored address without a host matches nothing, and no name is carried over to
    // a different server.
    account.user = *options.user;
  } else if (const CalendarServerSetting stored = LoadCalendarServerSetting(registry);
             UrlHost(stored.url) == host) {
    account.user = stored.user;
  }
  const std::filesystem::path netrc =
      options.netrcFile ? std::filesystem::path(*options.netrcFile) : DefaultNetrcFile();
  const Language language = context.language;
  // The user may still be empty here. A refusal ends the login at once; the secret store and the
  // prompt are not tried after it.
  const NetrcLookup found = LookUpNetrc(netrc, host, account.user, language);
  if (!found.refusal.empty()) {
    context.err << "orelin-cli: " << Escaped(found.refusal) << '\n';
    return std::nullopt;
  }
  // The entry's name is used only when neither --user nor the settings gave one. This happens even
  // if the entry has no password, so the secret store is then searched with that name.
  if (account.user.empty() && found.login) account.user = *found.login;
  if (found.password) {
    account.password = *found.password;
    return account;
  }
  // Where the window's server dialog keeps it.
  DesktopSecretStore secrets;
  // The login found with the password replaces the name searched for, which keeps the two together
  // when the name was empty.
  if (auto kept = secrets.Find(host, account.user)) {
    account.user = std::move(kept->login);
    account.password = std::move(kept->password);
    return account;
  }
  // Last chance to refuse before the prompt, which names the user whose password it wants.
  if (account.user.empty()) {
    Complain(context,
             TrFormat(language, "no user name for the calendar server %s: give one with %s"),
             Escaped(host), "--user NAME");
    return std::nullopt;
  }
  // The prompt goes to the error stream, so it does not mix with results sent to standard output.
  if (auto typed = AskWithoutEcho(Filled(TrFormat(language, "Password for %s at %s: "),
                                         Escaped(account.user), Escaped(host)),
                                  context.err)) {
    account.password = std::move(*typed);
    return account;
  }
  // Reached when standard input is no terminal or ended before a line was read, so the message
  // names ways that need no typing as well.
  Complain(context,
           TrFormat(language,
                    "no password for %s at %s: put the line \"%s\" into %s (readable only by you), "
                    "keep it in the desktop's secret store through the window's \"%s\" dialog, or "
                    "run the command on a terminal to be asked"),
           Escaped(account.user), Escaped(host),
           "machine " + Escaped(host) + " login " + Escaped(account.user) + " password ...",
           Escaped(netrc.string()), Tr(language, "Calendar server"));
  return std::nullopt;
}

// The permission for plain http is not stored either: insecureHttp is set from the flag of the run
// at hand.
void RememberServer(RegistryStore& registry, const DavAccount& account) {
  SaveCalendarServerSetting(registry, {account.url, account.user});
}

}  // namespace orelin::cli
