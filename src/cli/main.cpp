// orelin-cli as users start it: the commands that need neither a calendar server nor printing
// run here, in a program that loads none of their libraries; every other line goes on in the
// whole command line, orelin-cli-full, started in this process's place with the same words.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/output.h"
#include "platform/texts.h"

namespace {

// The whole command line lies in the folder of the installed program's helpers, or beside this
// program in the build. Found from this program's own file, never from the search path.
std::filesystem::path WholeCommandLine() {
  std::error_code error;
  const std::filesystem::path here =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  const std::filesystem::path installed = here / ORELIN_HELPERS_FROM_BIN / "orelin-cli-full";
  return ::access(installed.c_str(), X_OK) == 0 ? installed : here / "orelin-cli-full";
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto handOver = [argv](std::ostream& err, orelin::Language language) {
    const std::filesystem::path program = WholeCommandLine();
    ::execv(program.c_str(), argv);
    err << "orelin-cli: "
        << orelin::Filled(orelin::TrFormat(language, "%s could not be started: %s"),
                          orelin::cli::Escaped(program.string()), std::strerror(errno))
        << '\n';
    return orelin::cli::kExitFailure;
  };
  const int code =
      orelin::cli::RunCommands({orelin::cli::CoreCommands(), handOver}, args, std::cout, std::cerr);
  std::cout.flush();
  return code;
}
