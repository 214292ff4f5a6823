// orelin-cli print, run as the program it is: the PDF it writes is read back with poppler's
// pdfinfo and pdftotext.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <string>
#include <vector>

#include "personal/personal_date_store.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// The code stays -1 unless the program ends by itself, so a start that fails, a timeout or a crash
// can't be mistaken for one of the exit codes the tests expect (0, 1 or 2).
struct Finished {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs a program to its end and gathers both streams. It serves the program under test and
// poppler's tools alike, and blocks the test for at most 120000 ms, which is two minutes.
Finished RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  Finished finished;
  // False covers a program that could not be started as well as one still running at the limit.
  // Both leave the output empty, so a check that looks for a text in it fails.
  if (!process.waitForFinished(120000)) return finished;
  // After a crash exitCode() means nothing, so exitStatus() is asked first.
  finished.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  finished.out = process.readAllStandardOutput().toStdString();
  finished.err = process.readAllStandardError().toStdString();
  return finished;
}

class PrintCommandTest : public ::testing::Test {
 protected:
  // A fresh settings database (the default city, Palo Alto, and the Diaspora's calendar) and
  // documents folder for every run.
  // `globals` go before the command, as the program's global options do.
  Finished Print(const QStringList& arguments, const QStringList& globals = {}) {
    // The order matters: the globals and the two folder options stand before the word "print", and
    // what belongs to the command follows it. Both paths lie in the test's own folder, so the
    // settings and documents of whoever runs the tests stay out of it.
    QStringList all = globals + QStringList{"--registry", Q(folder / "registry.sqlite3"),
                                            "--documents", Q(documents()), "print"};
    return RunProgram(QStringLiteral(ORELIN_CLI), all + arguments);
  }
  // Makes the folder on the first call and finds it there on later ones, so a test can put files
  // in it before Print passes the same path on.
  std::filesystem::path documents() {
    std::filesystem::create_directories(folder / "Documents");
    return folder / "Documents";
  }
  static QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
  }
  std::string Info(const std::filesystem::path& pdf) { return RunProgram("pdfinfo", {Q(pdf)}).out; }
  // The text of the pages with every run of blanks and line breaks as one blank: a name that
  // wraps in its square reads as it is written.
  std::string TextOf(const std::filesystem::path& pdf) {
    // The "-" makes pdftotext write to standard output instead of a file beside the PDF.
    // simplified() also trims both ends.
    return QString::fromStdString(RunProgram("pdftotext", {Q(pdf), "-"}).out)
        .simplified()
        .toStdString();
  }
  // GoogleTest builds a new fixture for each test, so tests never share this folder, while several
  // runs inside one test see the same registry and documents.
  TempFolder folder;
};

TEST_F(PrintCommandTest, MonthsGoOnePerSheetWithTheirDaysHolidaysAndTimes) {
  struct Case {
    const char* why;
    QStringList arguments;
    std::string pages;
    std::string size;
    std::vector<std::string> texts;
  };
  // The times follow from the sunsets: 6:46p less 18 minutes gives candles at 6:28p, and 6:45p
  // plus 45 minutes gives the end of Shabbat at 7:30p. November to February makes four pages, one
  // a month. In the last case Omer 1 falls on 14 April 2025, so 30 April is Omer 17.
  const Case cases[] = {
      {"Tishri's holidays, with Palo Alto's candle lighting (sunset 6:46p on 4 October 2024) "
       "and the end of Shabbat (sunset 6:45p the next day)",
       {"2024-10", "--paper", "a4"},
       "1",
       "842 x 595 pts (A4)",
       {"October 2024", "Elul 5784 - Tishri 5785", "Palo Alto, CA (America/Los_Angeles)",
        "Rosh Hashana", "Candles after 7:33p", "Yom Kippur", "Haazinu, Shabbat Shuva",
        "Candles 6:28p", "Shabbat ends 7:30p", "Candle lighting 18 min before sunset",
        "Diaspora calendar"}},
      {"Hanukkah across the civil new year, on Letter paper",
       {"2024-11", "--to", "2025-02", "--paper", "letter"},
       "4",
       "792 x 612 pts (letter)",
       {"November 2024", "December 2024", "January 2025", "February 2025", "Chanuka - day 1",
        "Chanuka - day 8", "Fast of Tevet", "Tu Bishvat"}},
      {"Pessah in Israel: seven days, the Omer counted",
       {"2025-04", "--israel", "--paper", "a4"},
       "1",
       "842 x 595 pts (A4)",
       {"Pessah - day 7", "Omer 1", "Omer 17", "Israel calendar"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The cases share one file name, so each later run has to replace the PDF of the one before.
    const std::filesystem::path pdf = folder / "months.pdf";
    const Finished run = Print(c.arguments + QStringList{"--pdf", Q(pdf)});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string info = Info(pdf);
    // The blanks are pdfinfo's own column padding and must match exactly. The line break after the
    // number keeps an expected "1" from matching a count such as 12. The sizes are wider than
    // high, which is how landscape sheets show.
    EXPECT_NE(info.find("Pages:           " + c.pages + "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       " + c.size), std::string::npos) << info;
    const std::string text = TextOf(pdf);
    for (const std::string& expected : c.texts)
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

// April 2025 reaches into two Hebrew months, with 1 Iyar 5785 on 29 April, so the names of both
// Nisan and Iyar must be on the page.
TEST_F(PrintCommandTest, HebrewPagesWriteHebrewNamesInReadingOrder) {
  const std::filesystem::path pdf = folder / "hebrew.pdf";
  const Finished run = Print({"2025-04", "--pdf", Q(pdf)}, {"--language", "he"});
  ASSERT_EQ(run.code, 0) << run.err;
  // pdftotext wraps right-to-left runs in embedding marks (U+202A to U+202C); without them the
  // words read as they are written.
  QString text = QString::fromStdString(TextOf(pdf));
  text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
  // pdftotext spaces the dashes between them in its own way, so the names are looked for one by
  // one.
  for (const char* expected : {"אפריל", "ניסן", "אייר תשפ״ה", "יום ראשון", "שבת", "פסח", "יום א׳",
                               "א׳ לעומר", "צאת השבת", "הדלקת נרות"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// The line that names the file counts its sheets by the language's plural rule (two months are
// one word in Hebrew), and the pages name the city as the language does.
TEST_F(PrintCommandTest, TheSheetsAreCountedAndTheCityNamedInTheLanguage) {
  const std::filesystem::path pdf = folder / "months.pdf";
  const struct {
    const char* language;
    QStringList months;
    std::string counted;
  } cases[] = {
      {"he", {"2025-04"}, ": 1 חודש\n"},
      {"he", {"2025-04", "--to", "2025-05"}, ": חודשיים\n"},
      {"he", {"2025-04", "--to", "2025-06"}, ": 3 חודשים\n"},
      {"ru", {"2025-04", "--to", "2025-05"}, ": 2 месяца\n"},
      {"ru", {"2025-01", "--to", "2025-05"}, ": 5 месяцев\n"},
      {"en", {"2025-04", "--to", "2025-05"}, ": 2 months\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language + (" " + c.months.join(' ').toStdString()));
    const Finished run = Print(c.months + QStringList{"--pdf", Q(pdf)}, {"--language", c.language});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with(c.counted)) << run.out;
  }
  QString text = QString::fromStdString(TextOf(pdf));
  EXPECT_TRUE(text.contains(QStringLiteral("Palo Alto, CA (America/Los_Angeles)")));
  ASSERT_EQ(Print({"2025-04", "--pdf", Q(pdf)}, {"--language", "ru"}).code, 0);
  text = QString::fromStdString(TextOf(pdf));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Пало-Алто, Калифорния (America/Los_Angeles)")));
}

TEST_F(PrintCommandTest, IsraelLeavesOutTheDiasporasSecondDays) {
  const std::filesystem::path pdf = folder / "israel.pdf";
  // Both runs write to the same file, so the text of the first must be read before the second
  // starts. The Diaspora run also shows that the name looked for is spelled as the program prints
  // it; day 8 is 20 April 2025.
  ASSERT_EQ(Print({"2025-04", "--israel", "--pdf", Q(pdf)}).code, 0);
  EXPECT_EQ(TextOf(pdf).find("Pessah - day 8"), std::string::npos);
  ASSERT_EQ(Print({"2025-04", "--diaspora", "--pdf", Q(pdf)}).code, 0);
  EXPECT_NE(TextOf(pdf).find("Pessah - day 8"), std::string::npos);
}

TEST_F(PrintCommandTest, PersonalDatesOfTheDocumentsFolderAreOnTheirDays) {
  // The birth date, 3 December 1990, was 16 Kislev 5751. It is saved before the run because the
  // program reads the folder in a process of its own.
  PersonalDateStore dates(documents());
  // 16 Kislev: 17 December 2024.
  ASSERT_TRUE(dates.SaveDate(CivilDateTime::FromParts(1990, 12, 3), "Dana", ""));
  const std::filesystem::path pdf = folder / "dates.pdf";
  ASSERT_EQ(Print({"2024-12", "--pdf", Q(pdf)}).code, 0);
  EXPECT_NE(TextOf(pdf).find("Dana"), std::string::npos);
}

// A personal date's name from a file may hold controls: a U+202E would turn the rest of the
// page's text round (the footer read backwards), a C1 control or a byte-order mark would go onto
// the page unseen. The page leaves them out, as the window's lists do.
TEST_F(PrintCommandTest, ControlsInAPersonalDatesNameStayOffThePage) {
  PersonalDateStore dates(documents());
  ASSERT_TRUE(dates.SaveDate(CivilDateTime::FromParts(1990, 12, 3),
                             "\xEF\xBB\xBF"
                             "Dana\xE2\x80\xAE\xC2\x9B"
                             "2J",
                             ""));
  const std::filesystem::path plain = folder / "plain.pdf";
  const std::filesystem::path named = folder / "named.pdf";
  ASSERT_EQ(Print({"2024-11", "--pdf", Q(plain)}).code, 0);
  ASSERT_EQ(Print({"2024-12", "--pdf", Q(named)}).code, 0);
  const std::string text = TextOf(named);
  EXPECT_NE(text.find("Dana2J"), std::string::npos) << text;
  for (const char* control : {"\xE2\x80\xAE", "\xC2\x9B", "\xEF\xBB\xBF"})
    EXPECT_EQ(text.find(control), std::string::npos) << text;
  // The rest of the page reads as it does without the date, the footer among it.
  const std::string footer =
      "Yom Tov end 45 min after sunset. Holidays and readings of the "
      "Diaspora calendar.";
  ASSERT_NE(TextOf(plain).find(footer), std::string::npos) << TextOf(plain);
  EXPECT_NE(text.find(footer), std::string::npos) << text;
}

TEST_F(PrintCommandTest, ReportGoesOnPortraitSheetsAsLongAsItsRows) {
  const std::filesystem::path all = folder / "all.pdf";
  const std::filesystem::path shabbatot = folder / "shabbatot.pdf";
  // The 355 days on 8 sheets come to about 45 rows a sheet, and the year's 51 Shabbatot therefore
  // run on to a second. A change of row height or margins moves these counts, and "8/8" below with
  // them.
  ASSERT_EQ(Print({"--report", "5785", "--paper", "a4", "--pdf", Q(all)}).code, 0);
  ASSERT_EQ(
      Print({"--report", "5785", "--parashiot-only", "--paper", "a4", "--pdf", Q(shabbatot)}).code,
      0);
  // Every day of a 355-day year needs several sheets; its Shabbatot fit on two.
  EXPECT_NE(Info(all).find("Pages:           8\n"), std::string::npos) << Info(all);
  EXPECT_NE(Info(shabbatot).find("Pages:           2\n"), std::string::npos) << Info(shabbatot);
  EXPECT_NE(Info(all).find("595 x 842 pts (A4)"), std::string::npos);
  const std::string text = TextOf(all);
  // Tishri 1 and Elul 29 are the first and last days of the year, so the report is checked at both
  // ends.
  for (const char* expected :
       {"Hebrew year 5785", "Rosh Hashana - day 1", "Tishri 1", "Bereshit", "Elul 29", "8/8"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

TEST_F(PrintCommandTest, RefusesWhatItCannotPrintAndLeavesNoFile) {
  struct Case {
    QStringList arguments;
    int code;
    std::string message;
  };
  const std::filesystem::path pdf = folder / "refused.pdf";
  // Arguments that make no sense end with 2, a file that can't be written with 1. Both end months
  // count towards the limit: January 2025 to January 2035 is already 121, and February makes 122.
  const Case cases[] = {
      {{"2025-13", "--pdf", Q(pdf)}, 2, "no such month: '2025-13'"},
      {{"2025-4", "--pdf", Q(pdf)}, 2, "a month is written YYYY-MM, not '2025-4'"},
      {{"2025-04", "--to", "2025-01", "--pdf", Q(pdf)}, 2, "--to 2025-01 comes before 2025-04"},
      {{"2025-01", "--to", "2035-02", "--pdf", Q(pdf)}, 2, "at most 120 months at once, not 122"},
      {{"2025-04"}, 2, "missing --pdf FILE"},
      {{"--pdf", Q(pdf)}, 2, "missing the month YYYY-MM (or --report YEAR)"},
      {{"--report", "5785", "2025-04", "--pdf", Q(pdf)}, 2, "no month goes with it"},
      {{"2025-04", "--hagim-only", "--pdf", Q(pdf)}, 2, "go with --report"},
      {{"2025-04", "--paper", "legal", "--pdf", Q(pdf)}, 2, "--paper is a4 or letter, not 'legal'"},
      {{"0099-12", "--pdf", Q(pdf)}, 2, "lies outside the days the calendar covers"},
      {{"2025-04", "--pdf", Q(folder / "no-such-folder" / "x.pdf")}, 1, "could not be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Finished run = Print(c.arguments);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // All cases share this path and none may create it, so a file left by one case would also fail
    // the ones after it.
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
}

// A PDF replaces its file whole; what is there must be a regular file (or a link to one). A
// device, a FIFO or a folder, or a link to one of them, is left as it was, since a rename over
// it would replace the device itself (as root, /dev/null).
TEST_F(PrintCommandTest, WritesOnlyOverARegularFileOrALinkToOne) {
  const std::filesystem::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder");
  std::filesystem::create_symlink(fifo, folder / "to-fifo");
  std::vector<std::filesystem::path> refused = {fifo, folder / "to-fifo", folder / "folder"};
  // A device of its own, the null device's numbers, where this user may make one.
  const std::filesystem::path device = folder / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) {
    std::filesystem::create_symlink(device, folder / "to-device");
    refused.insert(refused.end(), {device, folder / "to-device"});
  }
  for (const std::filesystem::path& target : refused) {
    SCOPED_TRACE(target.string());
    struct stat before {};
    ASSERT_EQ(::lstat(target.c_str(), &before), 0);
    const Finished run = Print({"2025-04", "--pdf", Q(target)});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(target.string() + " could not be written: it is not a regular file, "
                                             "so Orelin left it as it is"),
              std::string::npos)
        << run.err;
    struct stat after {};
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
  // A link to a regular file stays a link, and the file it names gets the PDF.
  WriteBytes(folder / "old.pdf", "old");
  std::filesystem::create_symlink(folder / "old.pdf", folder / "to-file");
  EXPECT_EQ(Print({"2025-04", "--pdf", Q(folder / "to-file")}).code, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "to-file"));
  EXPECT_TRUE(FileBytes(folder / "old.pdf").starts_with("%PDF"));
}

}  // namespace
}  // namespace orelin
