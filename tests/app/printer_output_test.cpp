#include "app/printer_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/notifier.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

PrintJob OneMonth() {
  MonthPage month;
  month.title = "April 2025";
  month.rowCount = 5;
  for (int day = 1; day <= 30; ++day) {
    MonthCell cell;
    cell.civilDay = day;
    month.cells.push_back(cell);
  }
  PrintJob job;
  job.months.push_back(month);
  return job;
}

// The print dialog's Print to PDF names a file for the printer to write: a FIFO there (or a
// device) is left alone with a notice, and a regular file gets the pages.
TEST(PrinterOutputTest, PrintToPdfWritesNoDeviceOrFifo) {
  TempFolder folder;
  RecordingNotifier notifier;
  const ScopedNotifier scoped(notifier);
  const std::filesystem::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(fifo.string()));
  EXPECT_FALSE(PaintOnPrinter(OneMonth(), printer));
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].text,
            fifo.string() +
                " could not be written: it is not a regular file, so Orelin left it "
                "as it is");
  struct stat status {};
  ASSERT_EQ(::lstat(fifo.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));

  const std::filesystem::path pdf = folder / "month.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  EXPECT_TRUE(PaintOnPrinter(OneMonth(), printer));
  EXPECT_EQ(notifier.messages.size(), 1u);
  EXPECT_TRUE(FileBytes(pdf).starts_with("%PDF"));
}

}  // namespace
}  // namespace orelin
