#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"

namespace orelin::cli {
namespace {

// The core commands, then those that talk to a calendar server or print.
const std::vector<const Command*> kCommands = [] {
  const std::span<const Command* const> core = CoreCommands();
  std::vector<const Command*> all(core.begin(), core.end());
  all.insert(all.end(), {&kExportCommand, &kFeedCommand, &kPrintCommand, &kCalDavCommand});
  return all;
}();

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           PdfWriter writePdf) {
  return RunCommands({kCommands}, args, out, err, std::move(writePdf));
}

}  // namespace orelin::cli
