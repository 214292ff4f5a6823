/*
 * Turns command-line choices of customs and of kinds of day items into the values the commands
 * work with. The customs are taken first and CalendarOf then builds the calendar from them, so a
 * flag given for one run reaches the calendar through isDiaspora alone. The error message for an
 * unknown kind and the help lines both walk kItemKinds, so a new row shows up in both.
 */
#include "cli/calendar_choice.h"

#include <algorithm>
#include <string>

#include "cli/output.h"
#include "platform/texts.h"

namespace orelin::cli {

MinhagSettings TakeCustoms(Arguments& args, const RegistryStore& registry) {
  const bool israel = args.TakeFlag("--israel");
  const bool diaspora = args.TakeFlag("--diaspora");
  if (israel && diaspora) {
    throw UsageError(Filled(TrFormat(args.language(), "%s and %s exclude each other"), "--israel",
                            "--diaspora"));
  }
  MinhagSettings minhag;
  minhag.Load(registry);
  // The flags are applied after Load so that they win over the stored setting; with neither flag
  // the loaded value stands. The registry is const here, so the choice is not written back.
  if (israel) minhag.isDiaspora = false;
  if (diaspora) minhag.isDiaspora = true;
  return minhag;
}

namespace {

// The names of every kind, for the message.
std::string KindNames() {
  std::string names;
  for (const ItemKindRow& row : kItemKinds)
    names.append(names.empty() ? "" : ", ").append(row.name);
  return names;
}

}  // namespace

ItemKinds ParseKindList(std::string_view list, Language language) {
  ItemKinds kinds = 0;
  while (!list.empty()) {
    // For "yom-tov,rosh-hodesh" the comma is at 7: the name is the first 7 characters and 8 are
    // removed. The last name has no comma, so npos is clipped to its length, 11, and the second
    // min keeps remove_prefix at 11 rather than 12, which would run past the end.
    const std::size_t comma = std::min(list.find(','), list.size());
    const std::string_view name = list.substr(0, comma);
    list.remove_prefix(std::min(comma + 1, list.size()));
    // Stray commas are passed over, and an empty list gives 0, no kinds at all.
    if (name.empty()) continue;
    const std::optional<ItemKind> kind = KindOfName(name);
    if (!kind) {
      throw UsageError(
          Filled(TrFormat(language, "unknown kind of day items: '%s' (the kinds are %s)"),
                 std::string(name), KindNames()));
    }
    kinds |= KindBit(*kind);
  }
  return kinds;
}

std::string KindBitLines(Language language) {
  std::string lines;
  for (const ItemKindRow& row : kItemKinds) {
    lines += Filled("  %-5u %-16s %s\n", static_cast<unsigned>(KindBit(row.kind)),
                    std::string(row.name), KindLabel(language, row.kind));
  }
  return lines;
}

HebrewCalendar CalendarOf(const MinhagSettings& minhag) {
  return HebrewCalendar(ScheduleOfDiasporaFlag(minhag.isDiaspora));
}

}  // namespace orelin::cli
