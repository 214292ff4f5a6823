#pragma once

#include <string>

#include "calendar/hebrew_calendar.h"
#include "cli/arguments.h"
#include "settings/item_kinds.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"

namespace orelin::cli {

// The customs of the settings, their "bIsDiaspora" replaced for this run by --israel or
// --diaspora when one is given (a UsageError for both).
MinhagSettings TakeCustoms(Arguments& args, const RegistryStore& registry);

// The kinds a list of their names separated by commas chooses ("yom-tov,rosh-hodesh"); a
// UsageError naming every kind for an unknown name.
ItemKinds ParseKindList(std::string_view list, Language language);

// One line for each kind: its bit in the settings that leave kinds out, its name and its label
// ("  1     yom-tov          Major holidays (Yom Tov)"), for the help texts.
std::string KindBitLines(Language language);

// The calendar of those customs.
HebrewCalendar CalendarOf(const MinhagSettings& minhag);

}  // namespace orelin::cli
