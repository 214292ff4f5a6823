#pragma once

#include "calendar/hebrew_calendar.h"
#include "cli/arguments.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"

namespace orelin::cli {

// The customs of the settings, their "bIsDiaspora" replaced for this run by --israel or
// --diaspora when one is given (a UsageError for both).
MinhagSettings TakeCustoms(Arguments& args, const RegistryStore& registry);

// The calendar of those customs.
HebrewCalendar CalendarOf(const MinhagSettings& minhag);

}  // namespace orelin::cli
