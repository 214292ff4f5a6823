/*
 * Turns the process arguments into strings, hands them to RunCli with the standard streams and a
 * PDF writer, and returns its code as the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#ifdef ORELIN_WITH_PRINT
#include "print/page_painter.h"
#endif

int main(int argc, char** argv) {
  // Must come before the first input or output on the standard streams to have a defined effect.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef ORELIN_WITH_PRINT
  const orelin::cli::PdfWriter writePdf = orelin::WritePdf;
#else
  const orelin::cli::PdfWriter writePdf;
#endif
  const int code = orelin::cli::RunCli(args, std::cout, std::cerr, writePdf);
  std::cout.flush();
  return code;
}
