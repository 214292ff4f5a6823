// The programs as a user starts them: a new process each time, its output to /dev/null, so that
// loading the program and its libraries counts as it does at a shell prompt.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace orelin {
namespace {

// Runs the program with its arguments, standard input and output on the given file, standard
// error on /dev/null; false unless it exits 0.
bool RunProgram(const std::vector<std::string>& argv, const char* outputFile) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outputFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, args[0], &files, nullptr, args.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  return started && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// A settings database of its own, so that no bench reads the user's.
class Scratch {
 public:
  static const Scratch& Get() {
    static const Scratch scratch;
    return scratch;
  }
  std::string Registry() const { return (folder_ / "registry.sqlite3").string(); }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }

 private:
  TempFolder folder_;
};

void Run(benchmark::State& state, const std::vector<std::string>& argv, const char* output) {
  for (auto _ : state) {
    if (!RunProgram(argv, output)) {
      state.SkipWithError("the program failed");
      return;
    }
  }
}

std::vector<std::string> Cli(std::vector<std::string> args) {
  const Scratch& scratch = Scratch::Get();
  args.insert(args.begin(), {ORELIN_CLI_PROGRAM, "--registry", scratch.Registry()});
  return args;
}

// A short command from start to end: orelin-cli loads no library of a calendar server or of Qt
// for it, orelin-cli-full (which runs the lines orelin-cli hands on) loads them all.
void BM_StartUp(benchmark::State& state, const char* program, std::vector<std::string> line) {
  std::vector<std::string> argv = Cli(std::move(line));
  argv[0] = program;
  Run(state, argv, "/dev/null");
}
BENCHMARK_CAPTURE(BM_StartUp, convert, ORELIN_CLI_PROGRAM, {"convert", "2024-01-01"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, convert_in_the_whole_command_line, ORELIN_CLI_FULL_PROGRAM,
                  {"convert", "2024-01-01"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, day_main_view, ORELIN_CLI_PROGRAM,
                  {"day", "2024-10-04", "--view", "main"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUp, overview_handed_on, ORELIN_CLI_PROGRAM, {"--help"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The calendar of 1000 years, and cat copying the same bytes: the program should cost a small
// multiple of what it takes to write its output at all.
void BM_CalendarProgram1000Years(benchmark::State& state) {
  Run(state, Cli({"calendar", "1500-01-01", "2499-12-31"}), "/dev/null");
}
BENCHMARK(BM_CalendarProgram1000Years)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatOfTheCalendar1000Years(benchmark::State& state) {
  const std::string copy = Scratch::Get().File("calendar.txt");
  if (!RunProgram(Cli({"calendar", "1500-01-01", "2499-12-31"}), copy.c_str())) {
    state.SkipWithError("the calendar failed");
    return;
  }
  Run(state, {"cat", copy}, "/dev/null");
}
BENCHMARK(BM_CatOfTheCalendar1000Years)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orelin

BENCHMARK_MAIN();
