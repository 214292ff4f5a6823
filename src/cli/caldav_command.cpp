/*
 * Lists the calendars found on a CalDAV server, one tab-separated line each. Control runs straight
 * down: the words of the command line are taken and checked, the registry and the options give an
 * account, the account makes a client, and the client's listing is printed. A wrong command line
 * leaves as a UsageError; a failed login or listing returns kExitFailure instead.
 */
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/server_login.h"
#include "export/dav_client.h"
#include "platform/texts.h"
#include "settings/registry_store.h"

namespace orelin::cli {
namespace {

int RunCalDavCommandLine(Arguments& args, CliContext& context) {
  const Language language = context.language;
  const std::optional<std::string> action = args.TakePositional();
  // The word to type is filled in through %s rather than written in the translatable text, so a
  // translation cannot alter it.
  if (!action) throw UsageError(Filled(TrFormat(language, "missing what to do (%s)"), "calendars"));
  if (*action != "calendars") {
    throw UsageError(Filled(TrFormat(language, "unknown caldav action \"%s\""), *action));
  }
  const std::string url = args.RequirePositional(N_("the server's URL"));
  const ServerOptions options = TakeServerOptions(args, url);
  // Has to follow every take, since it throws for whatever is still there. Standing before LogIn,
  // it also reports a mistyped option before the registry is opened or a login is tried.
  args.RequireNoneLeft();

  RegistryStore registry(context.registryFile);
  const std::optional<DavAccount> account = LogIn(options, registry, context);
  if (!account) return kExitFailure;
  DavClient client(*account, language);
  const DavCalendarListing listing = ListCalendars(client);
  if (!listing) {
    context.err << "orelin-cli: " << Escaped(listing.Reason()) << '\n';
    return kExitFailure;
  }
  // Name and URL come from the server, hence Escaped. A listing that succeeded but holds no
  // calendar prints nothing and still ends with kExitOk.
  for (const DavCalendar& calendar : *listing)
    context.out << Escaped(calendar.name) << '\t' << Escaped(calendar.url) << '\n';
  return kExitOk;
}

}  // namespace

const Command kCalDavCommand = {
    "caldav",
    N_("the calendars of your CalDAV server, to export into"),
    N_("Usage: orelin-cli caldav calendars URL [--user NAME] [--netrc-file FILE] "
       "[--insecure-http]\n"
       "\n"
       "Lists the calendars of your calendar home on a CalDAV server, one a line: the name, a tab\n"
       "and the URL to give \"orelin-cli export --caldav\". URL is the server, your principal or\n"
       "your calendar home; Orelin follows the server's current-user-principal and\n"
       "calendar-home-set to the calendars. The user name and the password are found as for\n"
       "export --caldav (see orelin-cli export --help): --user or the netrc entry, the password\n"
       "from the netrc file, the desktop's secret store or asked on the terminal. Exit code 1\n"
       "when the server cannot be reached or refuses.\n"
       "\n"
       "Example: orelin-cli caldav calendars https://dav.example.org/ --user alice\n"),
    RunCalDavCommandLine,
};

}  // namespace orelin::cli
