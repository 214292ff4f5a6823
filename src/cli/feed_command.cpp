#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "export/export_target.h"
#include "export/ics_calendar_store.h"
#include "personal/personal_date_store.h"
#include "places/cities.h"
#include "platform/file_access.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "views/export_dialog.h"

namespace orelin::cli {
namespace {

namespace fs = std::filesystem;

constexpr long kDefaultYears = 2;
constexpr long kMaxYears = 10;
// How often subscribers are asked to fetch a feed again: the items change only when the feed is
// made again, and then by a day at most.
constexpr std::string_view kRefreshInterval = "P1D";
constexpr std::string_view kIndexFile = "index.html";

// A published calendar holds no one's personal dates, whatever the kinds chosen.
constexpr ItemKinds kFeedKinds = AllItemKinds() & ~KindBit(ItemKind::personal);

struct Feed {
  std::uint32_t listIndex = 0;
  CityRecord city;
  Language language = Language::english;
  ItemKinds kinds = kFeedKinds;
  bool defaultKinds = true;  // the kinds the user chose for the export, named by no kinds
  std::string fileName;      // "orelin-1-palo-alto-ca-en.ics": safe on every host, never a path
  std::string title;         // the calendar's name in subscribing programs
};

// The city's name in lowercase ASCII letters and digits with dashes between words; empty for a
// name without any (one in Hebrew letters), whose feed is named by its list index alone.
std::string Slug(std::string_view name) {
  std::string slug;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (kept) {
      slug += c;
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-')
    slug.pop_back();
  return slug.substr(0, 40);
}

// The kinds' stable names in the table's order, joined by '_' (which no name holds, so that each
// set has a name of its own): "yom-tov_rosh-hodesh".
std::string KindsSlug(ItemKinds kinds) {
  std::string slug;
  for (const ItemKindRow& row : kItemKinds)
    if (HasKind(kinds, row.kind)) slug.append(slug.empty() ? "" : "_").append(row.name);
  return slug;
}

// The kinds' labels for people, in the table's order.
std::string KindLabels(ItemKinds kinds, Language language) {
  std::string labels;
  for (const ItemKindRow& row : kItemKinds)
    if (HasKind(kinds, row.kind))
      labels.append(labels.empty() ? "" : ", ").append(Tr(language, row.label));
  return labels;
}

// The kind sets of every --kinds, each once; without any, the set the user chose for the export
// (the ExportKindsLeftOut setting), so that a feed carries what the user's own calendar does.
std::vector<ItemKinds> TakeKindSets(Arguments& args, ItemKinds chosen, Language language) {
  std::vector<ItemKinds> sets;
  for (const std::string& list : args.TakeRepeatedOption("--kinds")) {
    const ItemKinds kinds = ParseKindList(list, language) & kFeedKinds;
    if (kinds == 0) {
      throw UsageError(
          Filled(TrFormat(language, "%s chooses no kind of day items a feed holds: '%s'"),
                 "--kinds", Escaped(list)));
    }
    if (std::find(sets.begin(), sets.end(), kinds) == sets.end()) sets.push_back(kinds);
  }
  if (sets.empty()) {
    if ((chosen & kFeedKinds) == 0) {
      throw UsageError(
          Filled(TrFormat(language,
                          "the %s setting leaves out every kind of day items a feed holds; "
                          "choose some with %s"),
                 "ExportKindsLeftOut", "--kinds"));
    }
    sets.push_back(chosen & kFeedKinds);
  }
  return sets;
}

// Every value of an option given once or more, each perhaps a list split at commas.
std::vector<std::string> TakeList(Arguments& args, std::string_view name) {
  std::vector<std::string> values;
  for (const std::string& value : args.TakeRepeatedOption(name)) {
    std::string_view rest = value;
    for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
      values.emplace_back(rest.substr(0, comma));
      rest.remove_prefix(comma + 1);
    }
    values.emplace_back(rest);
  }
  return values;
}

// The base URL the index links to: http or https, and nothing a link's attribute or a
// subscriber's address could not hold as it is.
std::string RequireBaseUrl(const std::string& text, Language language) {
  const bool schemed = text.starts_with("https://") || text.starts_with("http://");
  const bool plain = text.find_first_of(" \t\r\n\"'<>\\`") == std::string::npos;
  const std::size_t host = text.find("://") + 3;
  if (!schemed || !plain || text.size() <= host || text[host] == '/') {
    throw UsageError(
        Filled(TrFormat(language, "%s must be an address beginning with %s or %s, not '%s'"),
               "--base-url", "https://", "http://", Escaped(text)));
  }
  return text.ends_with('/') ? text : text + '/';
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string LanguageName(Language language, Language of) {
  return std::string(TrIn(of, "language", FormOf(language).name));
}

// The page that lists the feeds, in the language of the run.
std::string IndexPage(const std::vector<Feed>& feeds, const std::string& baseUrl,
                      Language language) {
  const bool rtl = FormOf(language).rightToLeft;
  std::string page = "<!DOCTYPE html>\n<html lang=\"" + std::string(LanguageCode(language)) +
                     "\" dir=\"" + (rtl ? "rtl" : "ltr") +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     HtmlEscaped(Tr(language, "Hebrew calendars to subscribe to")) +
                     "</title>\n</head>\n<body>\n<h1>" +
                     HtmlEscaped(Tr(language, "Hebrew calendars to subscribe to")) + "</h1>\n<p>" +
                     HtmlEscaped(Tr(language,
                                    "Holidays, Shabbatot and their times for each city. Subscribe "
                                    "with a phone or calendar program to keep them up to date.")) +
                     "</p>\n<ul>\n";
  for (const Feed& feed : feeds) {
    const std::string https = baseUrl + feed.fileName;
    page += "<li>" + HtmlEscaped(CityNameIn(language, feed.city)) + " (" +
            HtmlEscaped(LanguageName(feed.language, language)) + ")";
    if (!feed.defaultKinds) page += " — " + HtmlEscaped(KindLabels(feed.kinds, language));
    page += ": ";
    if (!baseUrl.empty()) {
      const std::string webcal = "webcal://" + https.substr(https.find("://") + 3);
      page += "<a href=\"" + HtmlEscaped(webcal) + "\">" + HtmlEscaped(Tr(language, "Subscribe")) +
              "</a> · ";
    }
    page += "<a href=\"" + HtmlEscaped(baseUrl.empty() ? feed.fileName : https) + "\">" +
            HtmlEscaped(Tr(language, "Download")) + "</a></li>\n";
  }
  return page + "</ul>\n</body>\n</html>\n";
}

// A folder of its own in the system's temporary folder, removed at the end.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "orelin-feed-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

enum class Written : std::uint8_t { unchanged, written, failed };

// Puts the bytes in place of the file unless it holds them already: a subscriber's server then
// keeps its ETag and Last-Modified, and a download in progress reads the old file or the new
// one whole.
Written PutIfChanged(const fs::path& file, std::string_view bytes, std::error_code& error) {
  const RegularFileRead before = ReadRegularFile(file, kMaxCalendarFileBytes);
  if (before.status == RegularFileRead::Status::read && before.bytes == bytes) {
    return Written::unchanged;
  }
  const std::string_view parts[] = {bytes};
  error = ReplaceFileAtomically(file, ".orelin-feed-", parts);
  return error ? Written::failed : Written::written;
}

int RunFeed(Arguments& args, CliContext& context) {
  const Language language = context.language;
  const std::vector<std::string> cityTexts = TakeList(args, "--city");
  const std::vector<std::string> languageTexts = TakeList(args, "--language");
  const long years = args.TakeIntegerOption("--years").value_or(kDefaultYears);
  if (years < 1 || years > kMaxYears) {
    throw UsageError(Filled(TrFormat(language, "%s must be from 1 to %s, not %s"), "--years",
                            std::to_string(kMaxYears), std::to_string(years)));
  }
  const std::optional<std::string> baseText = args.TakeOption("--base-url");
  const std::string baseUrl = baseText ? RequireBaseUrl(*baseText, language) : std::string();
  const bool calendarGiven = args.Has("--israel") || args.Has("--diaspora");
  RegistryStore registry(context.registryFile);
  DisplayOptions display;
  display.Load(registry);
  const ItemKinds chosenKinds = KindsChosen(display.exportKindsLeftOut) & kFeedKinds;
  const std::vector<ItemKinds> kindSets = TakeKindSets(args, chosenKinds, language);
  const MinhagSettings customs = TakeCustoms(args, registry);
  const std::string folderText = args.RequirePositional("DIR");
  args.RequireNoneLeft();

  std::vector<Language> languages;
  for (const std::string& code : languageTexts) {
    const std::optional<Language> chosen = LanguageOfCode(code);
    if (!chosen) {
      throw UsageError(Filled(TrFormat(language, "%s must be %s or %s, not '%s'"), "--language",
                              "en", "he", Escaped(code)));
    }
    if (std::find(languages.begin(), languages.end(), *chosen) == languages.end())
      languages.push_back(*chosen);
  }
  if (languages.empty()) languages.push_back(language);

  std::vector<std::uint32_t> cities;
  for (const std::string& text : cityTexts) {
    const std::optional<long> index = ParseInteger(text);
    if (!index || *index < 1 || *index > UINT32_MAX ||
        !GetCity(registry, static_cast<std::uint32_t>(*index))) {
      throw UsageError(Filled(TrFormat(language, "no city has the list index '%s' (%s lists them)"),
                              Escaped(text), "orelin-cli cities"));
    }
    if (std::find(cities.begin(), cities.end(), *index) == cities.end())
      cities.push_back(static_cast<std::uint32_t>(*index));
  }
  if (cities.empty()) cities.push_back(LoadLastCityIndex(registry));

  std::vector<Feed> feeds;
  for (const std::uint32_t index : cities) {
    const std::optional<CityRecord> city = GetCity(registry, index);
    if (!city) continue;
    const std::string slug = Slug(city->name);
    for (const Language feedLanguage : languages) {
      for (const ItemKinds kinds : kindSets) {
        const bool byDefault = kinds == chosenKinds;
        feeds.push_back(
            {index, *city, feedLanguage, kinds, byDefault,
             "orelin-" + std::to_string(index) + (slug.empty() ? "" : "-" + slug) + "-" +
                 std::string(LanguageCode(feedLanguage)) +
                 (byDefault ? "" : "-" + KindsSlug(kinds)) + ".ics",
             Filled(TrFormat(feedLanguage, "Hebrew calendar - %s"),
                    byDefault ? city->name : city->name + ": " + KindLabels(kinds, feedLanguage))});
      }
    }
  }

  const fs::path folder(folderText);
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) {
    Complain(context, TrFormat(language, "there is no folder %s"), Escaped(folderText));
    return kExitFailure;
  }
  WorkFolder work;
  if (work.Path().empty()) {
    Complain(context, "%s", Tr(language, "could not make a temporary folder"));
    return kExitFailure;
  }
  // The days of whole civil years from the first of this one, so that a feed made again within
  // the year has the same days and, but for changed items, the same bytes.
  const CivilDateTime now = CivilDateTime::Now();
  const CivilDateTime first = CivilDateTime::FromParts(now.Year(), 1, 1);
  const CivilDateTime last =
      CivilDateTime::FromParts(now.Year() + static_cast<int>(years), 1, 1) - TimeSpan(1);
  // A published calendar holds no one's personal dates.
  PersonalDateStore noPersonalDates(work.Path() / "none");
  const ZoneRules rules = LoadZoneRules(registry);
  for (const Feed& feed : feeds) {
    MinhagSettings minhag = customs;
    // Each city keeps the holidays of where it lies, unless the run chose a calendar.
    if (!calendarGiven) minhag.isDiaspora = !IsInIsrael(feed.city);
    ExportDialogModel model(now);
    model.SetStartDate(first);
    model.SetEndDate(last);
    model.options.exportPersonalDates = false;
    model.options.kinds = feed.kinds;
    model.options.language = feed.language;
    const fs::path target = folder / feed.fileName;
    const fs::path draft = work.Path() / feed.fileName;
    // The export goes into a copy, so that the folder served sees only whole files and no lock
    // file; items already there keep their stamps, and the copy's header its refresh interval.
    const RegularFileRead old = ReadRegularFile(target, kMaxCalendarFileBytes);
    const std::string start = old.status == RegularFileRead::Status::read
                                  ? old.bytes
                                  : EmptyCalendarText(feed.title, kRefreshInterval);
    const std::string_view startParts[] = {start};
    if (const std::error_code failure = ReplaceFileAtomically(draft, ".orelin-", startParts)) {
      Complain(context, TrFormat(language, "could not write %s: %s"), Escaped(draft.string()),
               failure.message());
      return kExitFailure;
    }
    const ExportReply result =
        RunExportCommand(model, ExportSourceOfCity(feed.city, rules, minhag, feed.language),
                         noPersonalDates, ExportTarget::File(draft));
    if (!result.IsDone()) {
      context.err << "orelin-cli: " << Escaped(result.message) << '\n';
      return kExitFailure;
    }
    const RegularFileRead made = ReadRegularFile(draft, kMaxCalendarFileBytes);
    const Written written = made.status == RegularFileRead::Status::read
                                ? PutIfChanged(target, made.bytes, error)
                                : Written::failed;
    if (written == Written::failed) {
      Complain(context, TrFormat(language, "could not write %s: %s"), Escaped(target.string()),
               error.message());
      return kExitFailure;
    }
    context.out << (written == Written::written ? "written" : "unchanged") << '\t'
                << Escaped(feed.fileName) << '\n';
  }
  const Written index =
      PutIfChanged(folder / kIndexFile, IndexPage(feeds, baseUrl, language), error);
  if (index == Written::failed) {
    Complain(context, TrFormat(language, "could not write %s: %s"),
             Escaped((folder / kIndexFile).string()), error.message());
    return kExitFailure;
  }
  context.out << (index == Written::written ? "written" : "unchanged") << '\t' << kIndexFile
              << '\n';
  return kExitOk;
}

constexpr const char* kFeedHelp =
    N_("Usage: orelin-cli feed DIR [--city ID[,ID...]]...\n"
       "                           [--language %s[,...]]... [--kinds KIND,...]...\n"
       "                           [--years N] [--base-url URL] [--israel | --diaspora]\n"
       "\n"
       "Writes into the folder DIR (made when missing) one iCalendar file per city and language,\n"
       "for phones and calendar programs to subscribe to, and index.html, a page that lists them\n"
       "with a link to subscribe (webcal://) and one to download (https://) each. Serve DIR with\n"
       "any web server (nginx, Apache, a static host); URL is the address DIR is served at\n"
       "(without it the page links to the files by their names and offers no webcal link).\n"
       "  --city ID      the cities by their list index (see orelin-cli cities); by default the\n"
       "                 current city. May be given more than once, or as a list.\n"
       "  --language     the language of the items' titles; by default that of the\n"
       "                 run (--language of orelin-cli). One feed per city and language.\n"
       "  --kinds        the kinds of day items of a feed, by name and separated by commas (see\n"
       "                 orelin-cli export --help); by default the kinds chosen for the export\n"
       "                 (the ExportKindsLeftOut setting, as Options and orelin-cli settings set\n"
       "                 it: all but omer and commemoration until changed), personal never.\n"
       "                 Given more than once, one feed per city, language and set of kinds.\n"
       "  --years N      whole civil years from the first of this one (default 2, at most 10).\n"
       "Each feed holds the holidays and Shabbatot as orelin-cli export writes them, with the\n"
       "times of its city and the customs of the settings, and the calendar of where the city\n"
       "lies (Israel's or the Diaspora's) unless --israel or --diaspora chooses one. It holds no\n"
       "personal dates: a published calendar is anyone's to read. Its name is\n"
       "orelin-ID-CITY-LANGUAGE.ics, or for another set of kinds than the default\n"
       "orelin-ID-CITY-LANGUAGE-KINDS.ics with the kinds' names joined by _\n"
       "(orelin-191-jerusalem-he-yom-tov_rosh-hodesh.ics); it asks subscribers to fetch it again\n"
       "daily (REFRESH-INTERVAL, X-PUBLISHED-TTL).\n"
       "A file is written only when its content changed, so that the server's ETag and\n"
       "Last-Modified stay and a subscriber downloads nothing new, and always whole (through a\n"
       "temporary file renamed over it). Made again with nothing changed, every item keeps its\n"
       "bytes. Prints one line per file: written or unchanged, and its name.\n");
constexpr const char* kFeedKindsHeading =
    N_("\nThe kinds of day items, with their bits in ExportKindsLeftOut:\n");
constexpr const char* kFeedExample =
    N_("\n"
       "Example: orelin-cli feed /var/www/calendars --city 1,2 --language en --language he \\\n"
       "                   --base-url https://example.org/calendars/\n");

std::string FeedHelp(Language language) {
  return Filled(TrFormat(language, kFeedHelp), LanguageCodeList("|")) +
         std::string(Tr(language, kFeedKindsHeading)) + KindBitLines(language) +
         std::string(Tr(language, kFeedExample));
}

const std::string kFeedHelpText = FeedHelp(Language::english);

}  // namespace

const Command kFeedCommand = {
    "feed",
    N_("calendar feeds to publish on a web server, one per city and language, with their page"),
    kFeedHelpText,
    RunFeed,
    true,
    FeedHelp,
};

}  // namespace orelin::cli
