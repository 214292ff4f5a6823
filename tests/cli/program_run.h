#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace orelin::cli {

// What a program wrote and answered when run as a program of its own.
struct ProgramRun {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs the built `program` (orelin-cli unless another is named) in a child process with
// `arguments`, on an English desktop unless `lcAll` says otherwise, its standard output and
// error into files of `folder`.
inline ProgramRun RunProgram(const std::vector<std::string>& arguments, const TempFolder& folder,
                             const char* lcAll = "C", const char* program = ORELIN_CLI) {
  const std::filesystem::path out = folder / "stdout", err = folder / "stderr";
  const pid_t child = ::fork();
  if (child == 0) {
    const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (outFile < 0 || errFile < 0 || nothing < 0) ::_exit(127);
    ::dup2(nothing, 0);
    ::dup2(outFile, 1);
    ::dup2(errFile, 2);
    ::setenv("LC_ALL", lcAll, 1);
    std::vector<char*> argv = {const_cast<char*>("orelin-cli")};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program, argv.data());
    ::_exit(127);
  }
  ProgramRun run;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    run.code = WEXITSTATUS(status);
  }
  run.out = FileBytes(out);
  run.err = FileBytes(err);
  return run;
}

}  // namespace orelin::cli
