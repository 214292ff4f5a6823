/*
 * Drives a DateWizard page by page against real files in a temporary folder, checking the page it
 * lands on, its reply and what the store holds afterwards. An add walks through welcome, date,
 * name, notes and confirm, while an edit opens on confirm and a delete on a page of its own. From
 * confirm a page can be revisited, and its answer leads straight back there. The folder changes
 * only at Finish or ConfirmDelete, so the tests look at it on both sides of those calls. A second
 * fixture adds the settings database that kinds and sunset marks need.
 */
#include "views/date_wizard.h"

#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"
#include "settings/registry_store.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

namespace fs = std::filesystem;

// A new fixture is built for each test, so the folder and the store start empty. This store has no
// settings database and therefore cannot keep a kind.
class DateWizardTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }

  // Joins the suffix to the name as text, so dots within the name are kept.
  fs::path File(const std::string& name) const { return temp / (name + ".hdate"); }
  void Save(const std::string& name, CivilDateTime date = Day(2023, 10, 20),
            const std::string& notes = "") {
    // A failed ASSERT leaves only this helper; the calling test still runs on.
    ASSERT_TRUE(store.SaveDate(date, name, notes));
  }
  // Searches by the name of the file, which may differ from the name held inside it.
  DateFileEntry Entry(const std::string& fileName) const {
    for (DateFileEntry& entry : ListDateFiles(store))
      if (entry.FileName() == fileName) return entry;
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // and an empty entry returned.
    ADD_FAILURE() << "no file " << fileName;
    return {};
  }
  // A date added to `into` (the fixture's store when none), taken to the confirm page.
  DateWizard AddUpToConfirm(const std::string& name, const std::string& notes = "",
                            DateKind kind = DateKind::other, PersonalDateStore* into = nullptr) {
    // The wizard writes to this very store at Finish, so a store passed as `into` has to outlive
    // the wizard.
    DateWizard wizard = DateWizard::ForAdd(into ? *into : store, Day(2024, 3, 24));
    wizard.Next();
    wizard.TakeDate(Day(2024, 3, 24));
    EXPECT_EQ(wizard.TakeName(name).kind, Reply::Kind::done);
    wizard.TakeNotes(notes, kind);
    EXPECT_EQ(wizard.Page(), WizardPage::confirm);
    return wizard;
  }
  // Reads what the store has in memory; call LoadAll first where the test is about what is on
  // disk.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const PersonalDate& date : store.Dates())
      names.push_back(date.name);
    return names;
  }

  // Has to stay above the store, which is built from its path and must be destroyed before the
  // folder is.
  TempFolder temp;
  PersonalDateStore store{temp.Path()};
};

TEST_F(DateWizardTest, AddPassesEveryPageAndSavesOnDone) {
  DateWizard wizard = DateWizard::ForAdd(store, Day(2024, 3, 24));
  EXPECT_EQ(wizard.Page(), WizardPage::welcome);
  EXPECT_EQ(wizard.Values().name, "Type the name of the event here");
  wizard.Next();
  EXPECT_EQ(wizard.Page(), WizardPage::date);
  wizard.TakeDate(Day(2023, 10, 20));
  EXPECT_EQ(wizard.Page(), WizardPage::name);
  wizard.TakeName("Mom");
  EXPECT_EQ(wizard.Page(), WizardPage::notes);
  wizard.TakeNotes("call the family", DateKind::other);
  EXPECT_EQ(wizard.Page(), WizardPage::confirm);
  EXPECT_EQ(wizard.Summary(), "Mom\nis on\nYom Shishi, Heshvan 5, 5784\n(2023-10-20)");
  // Reaching confirm has written nothing yet.
  EXPECT_FALSE(fs::exists(File("Mom")));

  EXPECT_EQ(wizard.Finish().kind, Reply::Kind::done);
  EXPECT_TRUE(wizard.HasEnded());
  EXPECT_TRUE(wizard.Stored());
  // Finish has also updated the store's own list, so no LoadAll is needed here.
  ASSERT_EQ(store.Dates().size(), 1u);
  EXPECT_EQ(store.Dates()[0].notes, "call the family");
}

TEST_F(DateWizardTest, DoneWithTheOfferedNameSavesUnderIt) {
  DateWizard wizard = DateWizard::ForAdd(store, Day(2024, 3, 24));
  wizard.Next();
  wizard.TakeDate(Day(2024, 3, 24));
  // The prompt text offered on the name page counts as an ordinary name, so accepting it unchanged
  // is not refused.
  wizard.TakeName(wizard.Values().name);
  wizard.TakeNotes("", DateKind::other);
  wizard.Finish();
  EXPECT_TRUE(fs::exists(File("Type the name of the event here")));
}

TEST_F(DateWizardTest, CancelOnAnyPageOfAnAddSavesNothing) {
  for (const WizardPage page : {WizardPage::welcome, WizardPage::date, WizardPage::name,
                                WizardPage::notes, WizardPage::confirm}) {
    DateWizard wizard = DateWizard::ForAdd(store, Day(2024, 3, 24));
    // Each condition takes one more step towards the wanted page. For notes, Next, TakeDate and
    // TakeName run and TakeNotes does not, which leaves the wizard on notes.
    if (page != WizardPage::welcome) wizard.Next();
    if (page != WizardPage::welcome && page != WizardPage::date) wizard.TakeDate(Day(2024, 3, 24));
    if (page == WizardPage::notes || page == WizardPage::confirm) wizard.TakeName("Mom");
    if (page == WizardPage::confirm) wizard.TakeNotes("", DateKind::other);
    ASSERT_EQ(wizard.Page(), page);
    wizard.Cancel();
    EXPECT_TRUE(wizard.HasEnded());
    EXPECT_FALSE(wizard.Stored());
  }
  // The rounds share one folder, so this single check covers the cancels on all five pages.
  EXPECT_TRUE(ListDateFiles(store).empty());
}

TEST_F(DateWizardTest, RevisitedPagesComeBackToConfirm) {
  DateWizard wizard = AddUpToConfirm("Mom", "first notes");
  wizard.Revisit(WizardPage::name);
  EXPECT_EQ(wizard.Page(), WizardPage::name);
  // During a revisit Cancel only drops the visit; on the first pass through an add it would end
  // the wizard.
  wizard.Cancel();  // back without change
  EXPECT_EQ(wizard.Page(), WizardPage::confirm);
  EXPECT_EQ(wizard.Values().name, "Mom");

  wizard.Revisit(WizardPage::name);
  wizard.TakeName("Dad");
  EXPECT_EQ(wizard.Page(), WizardPage::confirm);
  wizard.Revisit(WizardPage::date);
  wizard.TakeDate(Day(2000, 1, 1));
  EXPECT_EQ(wizard.Page(), WizardPage::confirm);
  wizard.Revisit(WizardPage::notes);
  wizard.TakeNotes("second notes", DateKind::other);
  // Compares the whole value, so the fields not listed here must still have their defaults after
  // three revisits.
  EXPECT_EQ(wizard.Values(), (WizardValues{Day(2000, 1, 1), "Dad", "second notes"}));
}

TEST_F(DateWizardTest, NamePageRefusesNamesThatCannotBeFileNames) {
  // 200 Hebrew letters fill the name box but take 400 bytes; 124 take 248, which fit with
  // ".hdate" in a file name of 255 bytes.
  std::string hebrew200, hebrew124;
  for (int i = 0; i < 200; ++i)
    hebrew200 += "\xD7\x90";  // alef
  for (int i = 0; i < 124; ++i)
    hebrew124 += "\xD7\x90";
  // The limit counts bytes with the suffix: 249 letters and the 6 of ".hdate" make 255 and pass,
  // 250 make 256 and are refused. "." and ".." are refused as whole names, while "..." is just a
  // name made of dots. The name with a zero byte needs its explicit length, or the string would
  // end after "a".
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
      {hebrew200, false},
      {hebrew124, true},
      {std::string(249, 'x'), true},
      {std::string(250, 'x'), false},
      {"...", true},
      {"Mom's yahrzeit", true},
  };
  for (const auto& [name, accepted] : cases) {
    DateWizard wizard = DateWizard::ForAdd(store, Day(2024, 3, 24));
    wizard.Next();
    wizard.TakeDate(Day(2024, 3, 24));
    const Reply reply = wizard.TakeName(name);
    EXPECT_EQ(reply.kind == Reply::Kind::done, accepted) << name.size() << " " << name;
    // A refusal keeps the wizard on the name page and brings a message; an accepted name moves on
    // without one.
    EXPECT_EQ(wizard.Page(), accepted ? WizardPage::notes : WizardPage::name) << name;
    EXPECT_EQ(reply.message.empty(), accepted) << name;
  }
  // And what is accepted can be saved.
  DateWizard wizard = AddUpToConfirm(hebrew124);
  EXPECT_EQ(wizard.Finish().kind, Reply::Kind::done);
  EXPECT_TRUE(fs::exists(File(hebrew124)));
}

TEST_F(DateWizardTest, NameOfAnotherDateIsReplacedOnlyWhenConfirmed) {
  Save("Mom", Day(2023, 10, 20), "the first");
  DateWizard wizard = AddUpToConfirm("Mom", "the second");
  // Finish without an argument only asks when the file belongs to another date.
  const Reply question = wizard.Finish();
  EXPECT_EQ(question.kind, Reply::Kind::askReplace);
  EXPECT_NE(question.message.find("\"Mom\""), std::string::npos);
  EXPECT_EQ(wizard.Page(), WizardPage::confirm);
  // Rereads the folder, so the next check proves that the file itself is untouched and not merely
  // the list in memory.
  store.LoadAll();
  EXPECT_EQ(store.Dates()[0].notes, "the first");

  // The same wizard carries on after the question; true is the user's yes.
  EXPECT_EQ(wizard.Finish(true).kind, Reply::Kind::done);
  ASSERT_EQ(store.Dates().size(), 1u);
  EXPECT_EQ(store.Dates()[0].notes, "the second");
}

TEST_F(DateWizardTest, FailedSaveIsReportedAndStaysOnConfirm) {
  // This folder is never created, so the save fails with the system's own error text.
  PersonalDateStore missingFolder(temp / "gone");
  // The missing folder goes unnoticed through all the pages and shows only at Finish.
  DateWizard wizard = AddUpToConfirm("Mom", "", DateKind::other, &missingFolder);
  const Reply reply = wizard.Finish();
  EXPECT_EQ(reply.kind, Reply::Kind::refused);
  EXPECT_NE(reply.message.find("No such file or directory"), std::string::npos) << reply.message;
  // Staying here keeps the answers, so the user can try again or change them.
  EXPECT_EQ(wizard.Page(), WizardPage::confirm);
  EXPECT_FALSE(wizard.Stored());
}

TEST_F(DateWizardTest, EditWithANewNameLeavesOnlyTheNewFile) {
  Save("Mom", Day(2023, 10, 20), "notes");
  // ForEdit hands back a payload, which is empty when the file cannot be read, so it is checked
  // before use.
  std::optional<DateWizard> wizard = DateWizard::ForEdit(store, Entry("Mom.hdate")).payload;
  ASSERT_TRUE(wizard);
  EXPECT_EQ(wizard->Page(), WizardPage::confirm);
  wizard->Revisit(WizardPage::name);
  wizard->TakeName("Mother");
  EXPECT_EQ(wizard->Finish().kind, Reply::Kind::done);
  // A rename is a save under the new name followed by the removal of the old file.
  EXPECT_FALSE(fs::exists(File("Mom")));
  EXPECT_TRUE(fs::exists(File("Mother")));
  EXPECT_EQ(Names(), std::vector<std::string>{"Mother"});
}

// The kinds live in the settings database, beside the files.
class DateWizardKindTest : public DateWizardTest {
 protected:
  // Returns an empty optional after a failed check, so callers assert on it before they
  // dereference it.
  std::optional<DateWizard> Edit(const std::string& fileName) {
    const auto opened = DateWizard::ForEdit(kindStore, Entry(fileName));
    std::optional<DateWizard> wizard = opened.payload;
    EXPECT_TRUE(wizard) << opened.message;
    return wizard;
  }
  // Hides the base fixture's Entry: listing through kindStore lets the entries take up the marks
  // kept in the database.
  DateFileEntry Entry(const std::string& fileName) const {
    for (DateFileEntry& entry : ListDateFiles(kindStore))
      if (entry.FileName() == fileName) return entry;
    ADD_FAILURE() << "no file " << fileName;
    return {};
  }

  // Declared before kindStore, which keeps its address. The file lies in the same folder as the
  // dates but lacks their suffix, so it is not listed as one.
  RegistryStore registry{temp / "registry.sqlite3"};
  PersonalDateStore kindStore{temp.Path(), &registry};
};

TEST_F(DateWizardKindTest, TheNotesPageSetsTheKindAndEditShowsIt) {
  DateWizard wizard = AddUpToConfirm("Zeide", "", DateKind::yahrzeit, &kindStore);
  EXPECT_EQ(wizard.Finish().kind, Reply::Kind::done);
  EXPECT_EQ(kindStore.KindOf("Zeide"), DateKind::yahrzeit);

  // Opens the saved date afresh, so the kind shown has come back from the database and not from
  // the first wizard.
  std::optional<DateWizard> edit = Edit("Zeide.hdate");
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->Values().kind, DateKind::yahrzeit);
  edit->Revisit(WizardPage::notes);
  edit->TakeNotes("", DateKind::birthday);
  EXPECT_EQ(edit->Finish().kind, Reply::Kind::done);
  EXPECT_EQ(kindStore.KindOf("Zeide"), DateKind::birthday);
}

TEST_F(DateWizardKindTest, ARenamedDateKeepsItsKind) {
  ASSERT_TRUE(kindStore.SaveDate(Day(2019, 11, 28), "Zeide", ""));
  // The kind is stored under the date's name, apart from the file, so a rename has to carry it
  // over as a separate step.
  ASSERT_TRUE(kindStore.SetKind("Zeide", DateKind::yahrzeit));
  std::optional<DateWizard> wizard = Edit("Zeide.hdate");
  ASSERT_TRUE(wizard);
  wizard->Revisit(WizardPage::name);
  wizard->TakeName("Grandfather");
  EXPECT_EQ(wizard->Finish().kind, Reply::Kind::done);
  EXPECT_EQ(kindStore.KindOf("Grandfather"), DateKind::yahrzeit);
  // The old name must give up its kind, or a later date called Zeide could inherit it.
  EXPECT_EQ(kindStore.KindOfFile("Zeide.hdate"), DateKind::other);
}

// The after-sunset mark goes with a renamed date, shows in its summary, and a new date page
// answer sets or clears it.
TEST_F(DateWizardKindTest, ARenamedDateKeepsItsAfterSunsetMark) {
  ASSERT_TRUE(kindStore.SaveDate(Day(2020, 3, 1), "Zeide", ""));
  ASSERT_TRUE(kindStore.SetAfterSunset("Zeide", true));
  std::optional<DateWizard> wizard = Edit("Zeide.hdate");
  ASSERT_TRUE(wizard);
  EXPECT_TRUE(wizard->Values().afterSunset);
  // 5 Adar 5780 by day, 6 Adar from its evening.
  EXPECT_NE(wizard->Summary({}).find("Adar 6, 5780"), std::string::npos) << wizard->Summary({});
  // The line in the chooser follows the mark as well, so list and summary name the same Hebrew
  // day.
  EXPECT_NE(Entry("Zeide.hdate").ChooserLine().find("Adar 6, 5780"), std::string::npos);
  wizard->Revisit(WizardPage::name);
  wizard->TakeName("Grandfather");
  EXPECT_EQ(wizard->Finish().kind, Reply::Kind::done);
  EXPECT_TRUE(kindStore.IsAfterSunset("Grandfather"));
  EXPECT_FALSE(kindStore.IsFileAfterSunset("Zeide.hdate"));

  std::optional<DateWizard> clear = Edit("Grandfather.hdate");
  ASSERT_TRUE(clear);
  clear->Revisit(WizardPage::date);
  // The same civil day is given again; only the mark changes, from true to false.
  EXPECT_EQ(clear->TakeDate(Day(2020, 3, 1), false).kind, Reply::Kind::done);
  EXPECT_EQ(clear->Finish().kind, Reply::Kind::done);
  EXPECT_FALSE(kindStore.IsAfterSunset("Grandfather"));
}

TEST_F(DateWizardKindTest, AReplacedDateTakesItsKindAlong) {
  ASSERT_TRUE(kindStore.SaveDate(Day(2019, 11, 28), "Zeide", ""));
  ASSERT_TRUE(kindStore.SetKind("Zeide", DateKind::yahrzeit));
  DateWizard wizard = AddUpToConfirm("Zeide", "", DateKind::other, &kindStore);
  ASSERT_EQ(wizard.Finish().kind, Reply::Kind::askReplace);
  EXPECT_EQ(wizard.Finish(true).kind, Reply::Kind::done);
  // "Other" has to overwrite the stored kind too, or the new date would show up as the yahrzeit it
  // replaced.
  EXPECT_EQ(kindStore.KindOf("Zeide"), DateKind::other);
}

TEST_F(DateWizardTest, AKindThatCannotBeStoredIsToldButTheDateIsSaved) {
  DateWizard wizard = AddUpToConfirm("Mother", "", DateKind::birthday);  // no settings database
  const Reply reply = wizard.Finish();
  // Done can come with a message: the date is in its file, but the user still has to be told that
  // the kind was lost.
  EXPECT_EQ(reply.kind, Reply::Kind::done);
  EXPECT_NE(reply.message.find("kind (birthday) could not be stored"), std::string::npos)
      << reply.message;
  EXPECT_TRUE(fs::exists(File("Mother")));
}

TEST_F(DateWizardTest, EditWithoutRenamingWritesTheSameFileAgain) {
  Save("Mom", Day(2023, 10, 20), "old");
  std::optional<DateWizard> wizard = DateWizard::ForEdit(store, Entry("Mom.hdate")).payload;
  ASSERT_TRUE(wizard);
  wizard->Revisit(WizardPage::notes);
  wizard->TakeNotes("new", DateKind::other);
  EXPECT_EQ(wizard->Finish().kind, Reply::Kind::done);  // no question: it is its own file
  // Still one date: the file was overwritten in place, and the removal that follows a rename did
  // not touch it.
  ASSERT_EQ(store.Dates().size(), 1u);
  EXPECT_EQ(store.Dates()[0].notes, "new");
}

TEST_F(DateWizardTest, DateSurvivesAFailedRename) {
  Save("Mom", Day(2023, 10, 20), "precious");
  // A folder in the way of the new file makes the save fail.
  fs::create_directory(File("Mother"));
  std::optional<DateWizard> wizard = DateWizard::ForEdit(store, Entry("Mom.hdate")).payload;
  ASSERT_TRUE(wizard);
  wizard->Revisit(WizardPage::name);
  wizard->TakeName("Mother");
  ASSERT_EQ(wizard->Finish().kind, Reply::Kind::askReplace);
  const Reply reply = wizard->Finish(true);
  EXPECT_EQ(reply.kind, Reply::Kind::refused);
  EXPECT_NE(reply.message.find("Mother.hdate"), std::string::npos) << reply.message;
  EXPECT_EQ(wizard->Page(), WizardPage::confirm);
  // Read from disk again, because the old file must survive here: it may be removed only after the
  // new one has been written.
  store.LoadAll();
  EXPECT_EQ(Names(), std::vector<std::string>{"Mom"});
  EXPECT_EQ(store.Dates()[0].notes, "precious");
}

TEST_F(DateWizardTest, EditComparesTheFileNotTheNameItHolds) {
  Save("Mom", Day(2023, 10, 20), "copied by hand");
  // The file is now "Mom copy.hdate" but the name inside is still "Mom".
  fs::rename(File("Mom"), File("Mom copy"));
  std::optional<DateWizard> wizard = DateWizard::ForEdit(store, Entry("Mom copy.hdate")).payload;
  ASSERT_TRUE(wizard);
  EXPECT_EQ(wizard->Values().name, "Mom");
  // Saving goes by the name inside, so this writes Mom.hdate and removes "Mom copy.hdate". No
  // question comes up, as no Mom.hdate existed.
  EXPECT_EQ(wizard->Finish().kind, Reply::Kind::done);
  EXPECT_EQ(FolderContents(temp.Path()), std::set<std::string>{"Mom.hdate"});
  EXPECT_EQ(Names(), std::vector<std::string>{"Mom"});

  // A copy beside its original: saving the copy under the name would replace the original.
  fs::copy_file(File("Mom"), File("Mom 2"));
  wizard = DateWizard::ForEdit(store, Entry("Mom 2.hdate")).payload;
  ASSERT_TRUE(wizard);
  // The wizard was opened on "Mom 2.hdate", so Mom.hdate counts as another date even though both
  // hold the same name.
  EXPECT_EQ(wizard->Finish().kind, Reply::Kind::askReplace);
  EXPECT_EQ(wizard->Finish(true).kind, Reply::Kind::done);
  EXPECT_EQ(FolderContents(temp.Path()), std::set<std::string>{"Mom.hdate"});
}

TEST_F(DateWizardTest, UnreadableFileCannotBeEditedButCanBeDeleted) {
  WriteBytes(File("broken"), "not a date");
  const DateFileEntry entry = Entry("broken.hdate");
  // The file is listed all the same, with no content, so that the user can find it and delete it.
  EXPECT_FALSE(entry.content);
  EXPECT_EQ(entry.ChooserLine(), "broken.hdate (cannot be read)");

  const auto opened = DateWizard::ForEdit(store, entry);
  EXPECT_FALSE(opened.payload);
  EXPECT_NE(opened.message.find("broken.hdate"), std::string::npos);

  // Unlike ForEdit this returns a wizard directly, since a delete needs the file and not a
  // readable date.
  DateWizard wizard = DateWizard::ForDelete(store, entry);
  EXPECT_EQ(wizard.Page(), WizardPage::remove);
  EXPECT_EQ(wizard.Summary(), "broken.hdate\ncannot be read as a date");
  EXPECT_EQ(wizard.ConfirmDelete().kind, Reply::Kind::done);
  // Stored also reports a completed delete, not just a save.
  EXPECT_TRUE(wizard.Stored());
  EXPECT_FALSE(fs::exists(File("broken")));
}

TEST_F(DateWizardTest, DeleteCancelKeepsTheFileAndAFailedDeleteIsReported) {
  Save("Mom");
  DateWizard cancelled = DateWizard::ForDelete(store, Entry("Mom.hdate"));
  EXPECT_EQ(cancelled.Summary(), "Mom\nis on\nYom Shishi, Heshvan 5, 5784\n(2023-10-20)");
  cancelled.Cancel();
  EXPECT_TRUE(cancelled.HasEnded());
  EXPECT_FALSE(cancelled.Stored());
  EXPECT_TRUE(fs::exists(File("Mom")));

  DateWizard wizard = DateWizard::ForDelete(store, Entry("Mom.hdate"));
  // The entry held by the wizard now points to a file that no longer exists, which ConfirmDelete
  // has to report instead of claiming success.
  fs::remove(File("Mom"));  // gone meanwhile, for instance by orelin-cli
  const Reply reply = wizard.ConfirmDelete();
  EXPECT_EQ(reply.kind, Reply::Kind::refused);
  EXPECT_NE(reply.message.find("Mom.hdate could not be deleted"), std::string::npos);
  EXPECT_EQ(wizard.Page(), WizardPage::remove);
}

TEST_F(DateWizardTest, ChooserListsTheFolderItselfOnly) {
  Save("Mom");
  fs::create_directory(temp / "old");
  // An exact copy of a readable date, so only its place in a subfolder can keep it off the list.
  WriteBytes(temp / "old" / "Dad.hdate", FileBytes(File("Mom")));
  WriteBytes(temp / "notes.txt", "not a date file");
  // Has the right suffix but is a folder, so the name alone does not make an entry.
  fs::create_directory(File("a folder"));
  std::vector<std::string> lines;
  for (const DateFileEntry& entry : ListDateFiles(store))
    lines.push_back(entry.ChooserLine());
  EXPECT_EQ(lines, std::vector<std::string>{"Mom (Heshvan 5, 5784)"});
}

TEST_F(DateWizardTest, TheLastPageLooksAheadByTheKindAndTheMark) {
  DateWizard wizard = DateWizard::ForAdd(store, Day(2020, 3, 1));
  wizard.Next();
  wizard.TakeDate(Day(2020, 3, 1), true);  // after sunset: 6 Adar 5780
  wizard.TakeName("Grandfather");
  wizard.TakeNotes("", DateKind::yahrzeit);
  // 5787 is a leap year (1 Tishri on 2026-09-12, 385 days): a death in the Adar of a common
  // year is kept in its first Adar, whose 1st is 2027-02-08.
  const std::vector<std::string> yahrzeit = {"Adar 6, 5785: from sunset We 2025-03-05",
                                             "Adar 6, 5786: from sunset Su 2026-02-22",
                                             "Adar 6, 5787: from sunset Fr 2027-02-12"};
  // 6 Adar 5785 is Thursday 2025-03-06, so its line names the Wednesday evening before. In 5787
  // the 6th is Saturday 2027-02-13, hence Friday the 12th.
  EXPECT_EQ(wizard.ComingYears(Day(2025, 1, 1)), yahrzeit);
  // The date page revisited before sunset moves every line back a day.
  wizard.Revisit(WizardPage::date);
  // The notes page is not visited again, so the kind stays yahrzeit and the line still says "from
  // sunset".
  wizard.TakeDate(Day(2020, 3, 1), false);
  EXPECT_EQ(wizard.ComingYears(Day(2025, 1, 1)).front(), "Adar 5, 5785: from sunset Tu 2025-03-04");
}

}  // namespace
}  // namespace orelin
