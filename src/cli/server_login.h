#pragma once

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "export/dav_client.h"

namespace orelin::cli {

// The options that name a calendar server and the user on it.
struct ServerOptions {
  std::string url;
  std::optional<std::string> user;       // --user
  std::optional<std::string> netrcFile;  // --netrc-file
  bool insecureHttp = false;             // --insecure-http
};

// Takes --user, --netrc-file and --insecure-http for the server at `url`; a UsageError for an
// address Orelin will not send a password to.
ServerOptions TakeServerOptions(Arguments& args, std::string url);

// The account with its password: the user from --user, else the one stored for the same
// server, else the netrc entry's (else the secret store's); the password from the netrc file,
// else the desktop's secret store, else asked on the terminal without echo. Nothing when there
// is none: the reason is then written to standard error.
std::optional<DavAccount> LogIn(const ServerOptions& options, const RegistryStore& registry,
                                CliContext& context);

// Keeps the server's URL and the user name as settings for the next time (never the password).
void RememberServer(RegistryStore& registry, const DavAccount& account);

}  // namespace orelin::cli
