#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/outcome.h"

namespace orelin {
struct PrintJob;
}

namespace orelin::cli {

// Writes the pages of `print` as a PDF file, or says why not. The program hands one in when it
// is built with printing, which needs Qt's painting: the calculation core has none.
using PdfWriter = std::function<Outcome<>(const PrintJob& job, const std::filesystem::path& file,
                                          Language language)>;

// Exit codes of orelin-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the command could not do its work
inline constexpr int kExitUsage = 2;    // bad arguments or input

// The line a command writes to standard error, exiting 1, when another program holds its
// settings database locked past the busy timeout: it never goes on with the defaults.
std::string SettingsBusyLine(const std::filesystem::path& registryFile, Language language);

// Runs orelin-cli with its arguments (without the program name), every command in this process.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           PdfWriter writePdf = {});

struct Command;

// The commands a program runs itself, in the order of the overview, and what it does with
// every other line: the overview, and a command it lacks, go to the program that has them all
// (handOver answers only when that program could not be started); without handOver the set is
// the whole command line.
struct CommandSet {
  std::span<const Command* const> commands;
  std::function<int(std::ostream& err, Language language)> handOver = {};
};

// The commands of orelin-cli that need neither a calendar server nor printing, and so none of
// their libraries (libcurl, libsecret, Qt): the program links only these, so that they start
// at once, and hands every other line to the whole command line.
std::span<const Command* const> CoreCommands();

int RunCommands(const CommandSet& set, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err, PdfWriter writePdf = {});

}  // namespace orelin::cli
