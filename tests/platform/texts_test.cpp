#include "platform/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/catalog_file.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// The printf conversions of a text, in order ("%s", "%2.2u", "%.0f"), and Qt's numbered places
// ("%1"); "%%" is none.
std::vector<std::string> Conversions(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() &&
           std::string_view("0123456789.-+ #lh").find(text[end]) != std::string_view::npos)
      ++end;
    if (end < text.size() &&
        std::string_view("diouxXeEfFgGaAcsp").find(text[end]) != std::string_view::npos) {
      found.emplace_back(text.substr(i, end + 1 - i));
    } else {
      std::size_t digits = i + 1;
      while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
      found.emplace_back(text.substr(i, digits - i));
    }
    i = end;
  }
  return found;
}

const std::filesystem::path kTemplate = TemplateFile();

// Every text of the template reads in Hebrew with the same printf conversions, in the same
// order, and is no English left as it was (a language named in its own letters aside).
TEST(CatalogTest, EveryHebrewTextKeepsItsConversions) {
  const std::vector<CatalogEntry> entries = ReadCatalog(kTemplate);
  ASSERT_GT(entries.size(), 800u);
  for (const CatalogEntry& entry : entries) {
    SCOPED_TRACE(entry.context + " | " + entry.english);
    const char* context = entry.context.empty() ? nullptr : entry.context.c_str();
    const char* hebrew = TranslationOf(Language::hebrew, context, entry.english.c_str());
    ASSERT_NE(hebrew, nullptr);
    if (!entry.plural.empty()) {
      // A text with a count is compared in its form for many: a form for one count alone
      // may say the count in words ("שנתיים"), as msgfmt --check allows.
      hebrew = TrPlural(Language::hebrew, entry.english.c_str(), entry.plural.c_str(), 5);
      EXPECT_NE(std::string_view(hebrew), entry.plural);
      EXPECT_EQ(Conversions(hebrew), Conversions(entry.plural));
      continue;
    }
    EXPECT_EQ(Conversions(hebrew), Conversions(entry.english));
    // A Hebrew letter is two bytes from 0xD7 0x90 (alef) to 0xD7 0xAA (tav). A text of
    // conversions alone ("%s: %s") has no words to translate.
    const std::string words =
        std::regex_replace(entry.english, std::regex("%[0-9$.+# lh-]*[a-zA-Z]"), "");
    if (entry.english != "English" &&
        std::any_of(words.begin(), words.end(), [](unsigned char c) { return std::isalpha(c); })) {
      EXPECT_NE(std::string_view(hebrew), entry.english);
    }
  }
}

// French sets a space before ":", ";", "?" and "!", a no-break one, so that a label never ends
// a line with its colon cut off onto the next ("Chéma : 5:20 à 8:44").
TEST(CatalogTest, FrenchKeepsItsColonsOnTheLineOfTheirWords) {
  const std::vector<CatalogEntry> entries =
      ReadCatalog(std::filesystem::path(ORELIN_PROJECT_DIR) / "po" / "fr.po");
  ASSERT_GT(entries.size(), 800u);
  for (const CatalogEntry& entry : entries) {
    const std::string& text = entry.translated;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
      if (at + 1 == text.size() || std::string_view(":;?!").find(text[at + 1]) == std::string::npos)
        continue;
      // A blank that aligns a column of the help, or starts a line, stays a blank.
      if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n') continue;
      ADD_FAILURE() << "a breaking space before '" << text[at + 1] << "' in: " << text;
    }
  }
  EXPECT_EQ(Tr(Language::french, "Shema: %s to %s"), "Chéma\u00a0: %s à %s");
  EXPECT_EQ(Tr(Language::french, "Last year this day:"), "L'an dernier ce jour\u00a0:");
  // A label the code puts beside its value.
  EXPECT_EQ(Labelled(Language::french, "Lever du soleil", "06:05"), "Lever du soleil\u00a0: 06:05");
  EXPECT_EQ(Labelled(Language::english, "Sunrise", "06:05"), "Sunrise: 06:05");
  EXPECT_EQ(Labelled(Language::hebrew, "הנץ החמה", "06:05"), "הנץ החמה: 06:05");
}

TEST(CatalogTest, LooksUpByTheLanguageTheContextAndTheEnglishText) {
  struct Case {
    Language language;
    const char* context;
    std::string_view english;
    std::string_view expected;
  };
  const Case cases[] = {
      {Language::english, nullptr, "Sunrise", "Sunrise"},
      {Language::hebrew, nullptr, "Sunrise", "הנץ החמה"},
      {Language::hebrew, nullptr, "Standard Time", "שעון חורף"},
      // One English text, two senses: the heading of a view and the item of the menu.
      {Language::hebrew, "view", "Main View", "השבת הקרובה"},
      {Language::hebrew, nullptr, "Main View", "תצוגה ראשית"},
      {Language::hebrew, "month", "Adar", "אדר"},
      {Language::hebrew, "month of a leap year", "Adar", "אדר א׳"},
      // A text the catalog lacks stays English rather than vanish; so does one looked up in a
      // context it does not have.
      {Language::hebrew, nullptr, "no such text", "no such text"},
      {Language::hebrew, "no such context", "Sunrise", "Sunrise"},
      // The empty text is no key: a catalog keeps its header there.
      {Language::hebrew, nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.english));
    EXPECT_EQ(c.context ? TrIn(c.language, c.context, c.english) : Tr(c.language, c.english),
              c.expected);
  }
  // A view that does not end with a null character is looked up by its own letters.
  const std::string_view sunrises = "SunriseSunset";
  EXPECT_EQ(Tr(Language::hebrew, sunrises.substr(0, 7)), "הנץ החמה");
  EXPECT_STREQ(TrFormat(Language::hebrew, "Minha: %s to %s"), "מנחה: %s עד %s");
  EXPECT_STREQ(TrFormatIn(Language::english, "x", "Minha: %s to %s"), "Minha: %s to %s");
  EXPECT_EQ(TranslationOf(Language::english, nullptr, "Sunrise"), nullptr);
  // English has one form for 1 and one for every other count.
  EXPECT_STREQ(TrPlural(Language::english, "%d year", "%d years", 1), "%d year");
  EXPECT_STREQ(TrPlural(Language::english, "%d year", "%d years", 0), "%d years");
  EXPECT_STREQ(TrPlural(Language::hebrew, "no such year", "no such years", 2), "no such years");
}

// A language that is not shipped: its catalog compiled with msgfmt from a po file, read where
// it was put, with its own plural rule (Russian's, of three forms) and contexts.
TEST(CatalogTest, ACatalogThatIsNotShippedIsReadWithItsPluralRule) {
  TempFolder folder;
  const std::filesystem::path po = folder / "xx.po";
  std::ofstream(po) << R"(msgid ""
msgstr ""
"Project-Id-Version: Orelin\n"
"PO-Revision-Date: 2027-01-04 00:00+0000\n"
"Last-Translator: a test\n"
"Language-Team: none\n"
"Language: xx\n"
"MIME-Version: 1.0\n"
"Content-Transfer-Encoding: 8bit\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgid "Sunrise"
msgstr "Восход"

msgctxt "month"
msgid "Adar"
msgstr "Адар"

#, c-format
msgid "%d year ago"
msgid_plural "%d years ago"
msgstr[0] "%d год назад"
msgstr[1] "%d года назад"
msgstr[2] "%d лет назад"
)";
  const std::filesystem::path messages = folder / "xx" / "LC_MESSAGES";
  std::filesystem::create_directories(messages);
  const std::string compile =
      "msgfmt --check -o '" + (messages / "orelin.mo").string() + "' '" + po.string() + "'";
  ASSERT_EQ(std::system(compile.c_str()), 0);

  const std::unique_ptr<MessageCatalog> catalog = MessageCatalog::Load(folder.Path(), "xx");
  ASSERT_TRUE(catalog);
  EXPECT_STREQ(catalog->Find(nullptr, "Sunrise"), "Восход");
  EXPECT_STREQ(catalog->Find("month", "Adar"), "Адар");
  EXPECT_EQ(catalog->Find(nullptr, "Adar"), nullptr);
  EXPECT_EQ(catalog->Find(nullptr, "no such text"), nullptr);
  const struct {
    long long count;
    const char* expected;
  } plurals[] = {{1, "%d год назад"},   {2, "%d года назад"},  {5, "%d лет назад"},
                 {11, "%d лет назад"},  {21, "%d год назад"},  {22, "%d года назад"},
                 {112, "%d лет назад"}, {-3, "%d года назад"}, {5000000001, "%d год назад"}};
  for (const auto& plural : plurals)
    EXPECT_STREQ(catalog->FindPlural(nullptr, "%d year ago", plural.count), plural.expected)
        << plural.count;

  // A language without a catalog there, and a catalog that is no catalog, read as none.
  EXPECT_FALSE(MessageCatalog::Load(folder.Path(), "yy"));
  std::ofstream(messages / "orelin.mo", std::ios::trunc) << "not a catalog";
  EXPECT_FALSE(MessageCatalog::Load(folder.Path(), "xx"));
}

// A message holds its arguments whole, however long, and a view of a text only up to its end.
TEST(FilledTest, FillsEveryKindOfArgumentWhole) {
  const std::string path(300, 'x');
  const std::string_view sentence = "the file is busy, and more";
  EXPECT_EQ(Filled("%s: %s (%d items, 100%%)", path, sentence.substr(0, 16), 3),
            path + ": the file is busy (3 items, 100%)");
  EXPECT_EQ(Filled(TrFormat(Language::hebrew, "Minha: %s to %s"), "13:10", std::string("17:40")),
            "מנחה: 13:10 עד 17:40");
}

// The literal texts that a call of Tr, TrFormat, T or TF in a source file names, with C escapes
// read; adjacent literals are one text.
std::vector<std::string> TranslatedLiterals(const std::string& source) {
  std::vector<std::string> found;
  for (const std::string_view call : {"Tr(", "TrIn(", "TrFormat(", "TrFormatIn(", "T(", "TF("}) {
    for (std::size_t at = source.find(call); at != std::string::npos;
         at = source.find(call, at + 1)) {
      // A whole name only: "HolidayTitleInHebrew(" does not end in a call of T.
      if (at > 0 &&
          (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
        continue;
      int depth = 0;
      std::string literal;
      bool inLiteral = false;
      for (std::size_t i = at + call.size() - 1; i < source.size(); ++i) {
        const char c = source[i];
        if (inLiteral) {
          if (c == '\\' && i + 1 < source.size()) {
            const char next = source[++i];
            literal += next == 'n' ? '\n' : next == 't' ? '\t' : next;
          } else if (c == '"') {
            inLiteral = false;
          } else {
            literal += c;
          }
          continue;
        }
        if (c == '"') {
          inLiteral = true;
        } else if (c == '(') {
          ++depth;
        } else if (c == ')' && --depth == 0) {
          break;
        } else if (!std::isspace(static_cast<unsigned char>(c)) && !literal.empty()) {
          found.push_back(literal);
          literal.clear();
        }
      }
      if (!literal.empty()) found.push_back(literal);
    }
  }
  return found;
}

// xgettext reads the first literal of a call; a text chosen among several ("a ? "Day" : "Night"")
// must be marked too. Every literal a call of Tr, TrIn, TrFormat, TrFormatIn, T or TF names is a
// text or a context of the template.
TEST(CatalogTest, EveryTextTheProgramTranslatesIsInTheTemplate) {
  std::set<std::string> keys;
  for (const CatalogEntry& entry : ReadCatalog(kTemplate)) {
    keys.insert(entry.english);
    keys.insert(entry.context);
  }
  std::set<std::string> named;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ORELIN_SOURCE_DIR)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    for (const std::string& literal : TranslatedLiterals(text.str())) {
      named.insert(literal);
      EXPECT_TRUE(keys.contains(literal))
          << entry.path().filename() << ": \"" << literal << "\" is not in po/orelin.pot";
    }
  }
  // The scan must find the program's calls, or it proves nothing.
  EXPECT_TRUE(named.contains("Minha: %s to %s"));
  EXPECT_TRUE(named.contains("Day Light Saving Time"));
  EXPECT_TRUE(named.contains("Standard Time"));
}

}  // namespace
}  // namespace orelin
