#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/language.h"
#include "platform/texts.h"

namespace orelin {

// The kinds of day items a user chooses among, for the calendar export and the day views. A
// new kind is one value here and one row of kItemKinds, both at the end: the choice is stored
// as bits of the kinds' values, so a value once given keeps its meaning.
enum class ItemKind : std::uint8_t {
  yomTov,          // major holidays: the days of Yom Tov and their eves
  minorHoliday,    // Hanukkah, Purim, Tu Bishvat, Lag BaOmer...
  majorFast,       // Tisha BeAv (Yom Kippur is Yom Tov)
  minorFast,       // the other fasts
  roshHodesh,      //
  specialShabbat,  // Shabbat Zachor, Shabbat HaGadol...
  nationalDay,     // Yom HaShoah, Yom HaZikaron, Yom HaAtzmaut, Yom Yerushalayim
  omer,            // the count of each evening
  commemoration,   // the rows of the holiday table that remember a person
  candles,         // candle lighting and the ends of Shabbat and Yom Tov
  personal,        // the user's own dates
  learning,        // the day's learning of each schedule the user chose
  moon,            // the molad announced on Shabbat Mevarchim
};

// The context of the kinds' labels in the catalogs.
inline constexpr const char* kKindContext = "kind of day items";

struct ItemKindRow {
  ItemKind kind;
  std::string_view name;   // on the command line and in CATEGORIES ("rosh-hodesh")
  std::string_view label;  // for people: the English key of its translation in kKindContext
  bool exportedByDefault;
};

inline constexpr std::array<ItemKindRow, 13> kItemKinds = {{
    {ItemKind::yomTov, "yom-tov", NC_("kind of day items", "Major holidays (Yom Tov)"), true},
    {ItemKind::minorHoliday, "minor-holiday", NC_("kind of day items", "Minor holidays"), true},
    {ItemKind::majorFast, "major-fast", NC_("kind of day items", "Major fasts"), true},
    {ItemKind::minorFast, "minor-fast", NC_("kind of day items", "Minor fasts"), true},
    {ItemKind::roshHodesh, "rosh-hodesh", NC_("kind of day items", "Rosh Hodesh"), true},
    {ItemKind::specialShabbat, "special-shabbat", NC_("kind of day items", "Special Shabbatot"),
     true},
    {ItemKind::nationalDay, "national-day", NC_("kind of day items", "National days"), true},
    {ItemKind::omer, "omer", NC_("kind of day items", "The Omer"), false},
    {ItemKind::commemoration, "commemoration", NC_("kind of day items", "Commemorations"), false},
    {ItemKind::candles, "candles",
     NC_("kind of day items", "Candle lighting and Shabbat/Yom Tov ends"), true},
    {ItemKind::personal, "personal", NC_("kind of day items", "Personal dates"), true},
    // Only the schedules the user chose: choosing none already says "no learning".
    {ItemKind::learning, "learning", NC_("kind of day items", "Daily learning"), true},
    // One item a month, on a Shabbat already in the calendar: little to crowd it.
    {ItemKind::moon, "moon", NC_("kind of day items", "The moon: molad and Kiddush Levana"), true},
}};

// A set of kinds, bit i for the kind of value i.
using ItemKinds = std::uint32_t;

constexpr ItemKinds KindBit(ItemKind kind) {
  return ItemKinds{1} << static_cast<unsigned>(kind);
}
constexpr bool HasKind(ItemKinds kinds, ItemKind kind) {
  return (kinds & KindBit(kind)) != 0;
}
constexpr ItemKinds AllItemKinds() {
  ItemKinds all = 0;
  for (const ItemKindRow& row : kItemKinds)
    all |= KindBit(row.kind);
  return all;
}
constexpr ItemKinds ExportedKindsByDefault() {
  ItemKinds kinds = 0;
  for (const ItemKindRow& row : kItemKinds)
    if (row.exportedByDefault) kinds |= KindBit(row.kind);
  return kinds;
}

// The rows are in the order of their values, so a value finds its row.
constexpr bool RowsInValueOrder() {
  for (std::size_t i = 0; i < kItemKinds.size(); ++i)
    if (static_cast<std::size_t>(kItemKinds[i].kind) != i) return false;
  return true;
}
static_assert(RowsInValueOrder(), "kItemKinds must list the kinds in the order of their values");

constexpr const ItemKindRow& KindRow(ItemKind kind) {
  return kItemKinds[static_cast<std::size_t>(kind)];
}

// The kind of a short name; nothing for an unknown one.
constexpr std::optional<ItemKind> KindOfName(std::string_view name) {
  for (const ItemKindRow& row : kItemKinds)
    if (row.name == name) return row.kind;
  return std::nullopt;
}

// The label of a kind for people, in a language.
inline std::string_view KindLabel(Language language, ItemKind kind) {
  return TrIn(language, kKindContext, KindRow(kind).label);
}

// The kinds chosen, from what the settings store: the kinds left out, so that a kind added later
// is in until the user leaves it out.
constexpr ItemKinds KindsChosen(std::int32_t leftOut) {
  return AllItemKinds() & ~static_cast<ItemKinds>(leftOut);
}
constexpr std::int32_t KindsLeftOut(ItemKinds chosen) {
  return static_cast<std::int32_t>(AllItemKinds() & ~chosen);
}

}  // namespace orelin
