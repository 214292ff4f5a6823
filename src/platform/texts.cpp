#include "platform/texts.h"

#include <array>
#include <boost/locale/gnu_gettext.hpp>
#include <locale>
#include <mutex>
#include <string>
#include <system_error>

namespace orelin {

// A facet is owned by the locale it is put in, which keeps it while the catalog lives.
struct MessageCatalog::Facet {
  std::locale holder;
  const boost::locale::message_format<char>* format = nullptr;
};

MessageCatalog::MessageCatalog(std::unique_ptr<Facet> facet) : facet_(std::move(facet)) {}
MessageCatalog::~MessageCatalog() = default;

namespace {

constexpr const char* kDomain = "orelin";

bool HoldsCatalog(const std::filesystem::path& folder, std::string_view code) {
  std::error_code error;
  return std::filesystem::is_regular_file(
      folder / std::string(code) / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), error);
}

std::filesystem::path FindCatalogFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::vector<std::filesystem::path> candidates;
  // PREFIX/bin/PROGRAM, and PREFIX/libexec/orelin/PROGRAM for the programs that one hands on to.
  if (!error) {
    candidates.push_back(program.parent_path().parent_path() / "share" / "locale");
    candidates.push_back(program.parent_path().parent_path().parent_path() / "share" / "locale");
  }
  candidates.emplace_back(ORELIN_BUILD_CATALOGS);
  candidates.emplace_back(ORELIN_INSTALLED_CATALOGS);
  for (const std::filesystem::path& folder : candidates) {
    for (const LanguageForm& form : Languages()) {
      if (form.language != Language::english && HoldsCatalog(folder, form.code)) return folder;
    }
  }
  return candidates.back();
}

// The catalog of each language, read on first use; none for English, whose texts are the keys.
const MessageCatalog* CatalogOf(Language language) {
  static constexpr std::size_t kMost = 16;
  static std::array<std::once_flag, kMost> once;
  static std::array<std::unique_ptr<MessageCatalog>, kMost> catalogs;
  const auto index = static_cast<std::size_t>(language);
  if (language == Language::english || index >= kMost) return nullptr;
  std::call_once(once[index], [&] {
    catalogs[index] = MessageCatalog::Load(CatalogFolder(), LanguageCode(language));
  });
  return catalogs[index].get();
}

// A view need not end with a null character; the catalog's keys do.
template <class Lookup>
std::string_view Looked(std::string_view english, Lookup lookup) {
  const std::string key(english);
  const char* found = lookup(key.c_str());
  return found != nullptr ? std::string_view(found) : english;
}

}  // namespace

std::unique_ptr<MessageCatalog> MessageCatalog::Load(const std::filesystem::path& folder,
                                                     std::string_view code) {
  if (!HoldsCatalog(folder, code)) return nullptr;
  boost::locale::gnu_gettext::messages_info info;
  info.language = std::string(code);
  info.encoding = "UTF-8";
  info.domains.emplace_back(kDomain);
  info.paths.push_back(folder.string());
  try {
    auto* format = boost::locale::gnu_gettext::create_messages_facet<char>(info);
    if (format == nullptr) return nullptr;
    auto facet = std::make_unique<Facet>();
    facet->holder = std::locale(std::locale::classic(), format);
    facet->format = format;
    return std::unique_ptr<MessageCatalog>(new MessageCatalog(std::move(facet)));
  } catch (const std::exception&) {
    // A damaged catalog reads as none: the texts stay English rather than the program end.
    return nullptr;
  }
}

// The empty text is no text of the program: a catalog keeps its header under it.
const char* MessageCatalog::Find(const char* context, const char* english) const {
  if (*english == '\0') return nullptr;
  return facet_->format->get(0, context, english);
}

const char* MessageCatalog::FindPlural(const char* context, const char* singular,
                                       long long count) const {
  if (*singular == '\0') return nullptr;
  // The rules read a count's last digits and whether it is small; one past an int's range
  // keeps its last six digits and stays large.
  const long long magnitude = count < 0 ? -count : count;
  const int n = magnitude <= 2000000000 ? static_cast<int>(magnitude)
                                        : static_cast<int>(magnitude % 1000000 + 1000000);
  return facet_->format->get(0, context, singular, n);
}

std::filesystem::path CatalogFolder() {
  static const std::filesystem::path folder = FindCatalogFolder();
  return folder;
}

const char* TranslationOf(Language language, const char* context, const char* english) {
  const MessageCatalog* catalog = CatalogOf(language);
  return catalog != nullptr ? catalog->Find(context, english) : nullptr;
}

std::string_view Tr(Language language, std::string_view english) {
  const MessageCatalog* catalog = CatalogOf(language);
  if (catalog == nullptr) return english;
  return Looked(english, [&](const char* key) { return catalog->Find(nullptr, key); });
}

std::string_view TrIn(Language language, std::string_view context, std::string_view english) {
  const MessageCatalog* catalog = CatalogOf(language);
  if (catalog == nullptr) return english;
  const std::string held(context);
  return Looked(english, [&](const char* key) { return catalog->Find(held.c_str(), key); });
}

const char* TrFormat(Language language, const char* english) {
  const MessageCatalog* catalog = CatalogOf(language);
  const char* found = catalog != nullptr ? catalog->Find(nullptr, english) : nullptr;
  return found != nullptr ? found : english;
}

const char* TrFormatIn(Language language, const char* context, const char* english) {
  const MessageCatalog* catalog = CatalogOf(language);
  const char* found = catalog != nullptr ? catalog->Find(context, english) : nullptr;
  return found != nullptr ? found : english;
}

std::string Labelled(Language language, std::string_view label, std::string_view value) {
  // Translators: a label and its value, "Sunrise: 06:05".
  return Filled(TrFormatIn(language, "label and value", "%s: %s"), label, value);
}

const char* TrPlural(Language language, const char* singular, const char* plural, long long count) {
  const MessageCatalog* catalog = CatalogOf(language);
  const char* found = catalog != nullptr ? catalog->FindPlural(nullptr, singular, count) : nullptr;
  if (found != nullptr) return found;
  return count == 1 ? singular : plural;
}

}  // namespace orelin
