#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_bytes.h"
#include "personal/personal_date_store.h"
#include "places/cities.h"
#include "places/time_zones.h"
#include "settings/settings_records.h"
#include "views/day_views.h"
#include "views/place_times.h"

namespace orelin {

namespace day_views_fuzz {

// The days the window can show: 1 January 101 to the eve of Rosh Hashana 7190.
inline const CivilDateTime kFirstDay = CivilDateTime::FromParts(101, 1, 1);
inline const CivilDateTime kLastDay = CivilDateTime::FromParts(3429, 9, 20);

// A city of the list, or a place of the user's own anywhere on the globe in any zone.
inline CityRecord ChooseCity(FuzzBytes& in) {
  if (in.Flag()) {
    // Built-in rows need no database; this one cannot be opened, so it reads as empty.
    const RegistryStore none("/dev/null/registry.sqlite3");
    return *GetCity(none, 1 + in.Below(CityCount()));
  }
  const auto zones = TimeZoneTable();
  std::size_t zoneCount = 0;
  while (zoneCount < zones.size() && zones[zoneCount].index != 0)
    ++zoneCount;
  const std::int32_t zone = in.Flag() ? zones[in.Below(static_cast<std::uint32_t>(zoneCount))].index
                                      : static_cast<std::int32_t>(in.Word());
  return {in.Between(-90, 90), in.Between(-180, 180), zone, "Place", "Country"};
}

// Every field a dialog edits, anywhere within what the dialog accepts.
template <class Record, std::size_t N>
void ChooseFields(FuzzBytes& in, const std::array<SettingField<Record>, N>& fields,
                  Record& record) {
  for (const auto& field : fields) {
    if (field.kind == FieldKind::readOnly) continue;
    const double value = field.kind == FieldKind::flag
                             ? (in.Flag() ? 1.0 : 0.0)
                             : in.Between(LowestAccepted(field), HighestAccepted(field));
    std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), double Record::*>) {
            record.*member = value;
          } else {
            record.*member = static_cast<std::int32_t>(std::round(value));
          }
        },
        field.member);
  }
}

inline bool HasControlCharacter(std::string_view row) {
  for (const char c : row) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n') return true;
  }
  return false;
}

}  // namespace day_views_fuzz

// What must hold for the day views of any city, zone, customs within the accepted ranges and any
// covered day: the four views have their shape, and no row is cut short or holds a control
// character. Answers what failed, or an empty text. Crashes and undefined behaviour are for the
// sanitizers.
inline std::string DayViewsViolation(std::string_view bytes) {
  using namespace day_views_fuzz;
  FuzzBytes in(bytes);
  const CityRecord city = ChooseCity(in);
  MinhagSettings minhag;
  ChooseFields(in, kMinhagFields, minhag);
  DisplayOptions options;
  ChooseFields(in, kDisplayOptionFields, options);
  const auto dayCount = static_cast<std::uint32_t>((kLastDay - kFirstDay).WholeDays() + 1);
  const CivilDateTime day = kFirstDay + TimeSpan(static_cast<double>(in.Below(dayCount)));

  PersonalDateStore noDates("/dev/null/documents");
  DayViewModel model([city] { return city; }, noDates);
  model.SetMinhag(minhag);
  model.SetDisplayOptions(options);
  const DayViews views = model.RefreshViews(day);

  if (views.caption.empty()) return "the caption is empty";
  // Near the calendar's last day the search finds fewer than nine days.
  if (views.events.empty() || views.events.size() > 10)
    return "the events list has no heading or more than nine days";
  for (std::size_t i = 1; i < views.events.size(); ++i) {
    if (views.events[i].days <= views.events[i - 1].days) return "the events are not ascending";
  }
  // A day without both a sunrise and a sunset has no Hebrew hours, and so none of their rows.
  const bool hasHebrewHours = views.times.back().rfind("Day Length: ", 0) != 0;
  // Each time of the opinions ticked gives a row, those of a fast or Erev Pesach on their days.
  std::size_t ticked = 0, tickedEveryDay = 0;
  for (const ZmanName& row : kZmanNames) {
    if (!IsZmanShown(minhag, row.zman)) continue;
    ++ticked;
    if (IsOccasionalZman(row.zman)) continue;
    ++tickedEveryDay;
    const std::string label = std::string(row.label) + ": ";
    if (std::none_of(views.times.begin(), views.times.end(),
                     [&](const std::string& r) { return r.starts_with(label); })) {
      return "a ticked time has no row: " + label;
    }
  }
  const std::size_t fewestRows = (hasHebrewHours ? 24 : 13) + tickedEveryDay;
  if (views.times.size() < fewestRows || views.times.size() > fewestRows + 4 + ticked)
    return "the times view has a row too many or few";
  if (views.times[0] != city.name) return "the times view does not start with the city";
  // The Shabbat heading, its Parasha and special Shabbat when it has them, then, when the
  // candles are among the kinds shown, the candles, the end and why the end fell back.
  const bool candlesShown = HasKind(ViewKindsOf(options), ItemKind::candles);
  const std::size_t fewestMain = candlesShown ? 3 : 1, mostMain = candlesShown ? 6 : 3;
  if (views.main.size() < fewestMain || views.main.size() > mostMain)
    return "the main view is not the Shabbat";
  if (views.notes.size() < 5) return "the notes view has fewer than five rows";
  if (views.notesIcon != res::kNotesIcon && views.notesIcon != res::kNoNotesIcon)
    return "no notes icon";
  for (const auto* list : {&views.main, &views.times, &views.notes}) {
    for (const std::string& row : *list) {
      if (HasControlCharacter(row)) return "a row holds a control character: " + row;
    }
  }
  // Clock times of the day stay clock times, whatever the customs: "Mid-day: 12:34:56p".
  // Where the zone is far from the city's meridian, the sun's noon may fall on the clock's next
  // or previous date, which the row says after the time.
  for (const std::string& row : views.times) {
    if (!row.starts_with("Mid-day: ") || row == "Mid-day: no time today") continue;
    std::string_view time = std::string_view(row).substr(9);
    for (std::string_view mark : {" (after midnight)", " (before midnight)"}) {
      if (time.ends_with(mark)) time.remove_suffix(mark.size());
    }
    if (time.size() < 4 || time.size() > 10) return "a clock time is malformed: " + row;
  }
  return {};
}

}  // namespace orelin
