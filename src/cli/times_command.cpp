#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "astro/zmanim.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "places/cities.h"
#include "places/zone_database.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"
#include "views/place_times.h"

namespace orelin::cli {
namespace {

// Where the times are computed: the place on each date, with its zone's offset and clock.
// Where the times are asked for: a city (its name and its zone in the time-zone database) or
// bare coordinates (both names empty), as a place on the clock of each date.
struct PlaceSource {
  std::string cityName;
  std::string zoneName;
  std::function<CurrentPlace(CivilDateTime)> on;
  std::string shownName = {};  // the city's name in the language of the run's texts
};

// How the day times are computed and written; the defaults are those of the settings.
struct TimesOptions {
  TimeStyle style;
  bool iso = false;
  DayCustoms customs = kDawn72Dusk24;
  CandleCustoms candleCustoms;      // the end of Yom Kippur
  std::optional<double> elevation;  // --elevation: the height of this run's sunrise and sunset
  bool zmanim = false;              // --zmanim: the times of the opinions too
  Language language = Language::english;
};

// A line's stable name, which English and --iso write, and the English text of its label in
// the other languages.
struct Column {
  std::string_view name;
  std::string_view label;
};

constexpr std::array<Column, 8> kColumns = {{
    {"sunrise", N_("Sunrise")},
    {"sunset", N_("Sunset")},
    {"dawn", N_("Dawn")},
    {"dusk", N_("Dusk")},
    {"moonrise", N_("Moon rise")},
    {"moonset", N_("Moon set")},
    {"hebrew-hour", N_("Hebrew hour length")},
    {"day-length", N_("Day Length")},
}};

// The lines that name a city's place and clock.
constexpr std::array<Column, 5> kCityColumns = {{
    {"city", N_("The city")},
    {"zone", N_("Its time zone")},
    {"zone-offset", N_("Standard offset (hours east)")},
    {"dst", N_("Summer time at noon")},
    {"utc-offset", N_("Offset at noon (hours east)")},
}};

// The name of a line as the options write it: the stable name in English and with --iso, which
// scripts read whatever the language; else the label in the language.
std::string_view LineName(std::string_view name, std::string_view label,
                          const TimesOptions& options) {
  return options.iso || options.language == Language::english ? name : Tr(options.language, label);
}

double RequireNumberIn(Arguments& args, std::string_view option, std::string_view unit, double low,
                       double high) {
  const std::optional<double> value = args.TakeNumberOption(option);
  if (!value) throw UsageError(Filled(TrFormat(args.language(), "missing %s %s"), option, unit));
  if (*value < low || *value > high) {
    throw UsageError(Filled(TrFormat(args.language(), "%s must lie between %s and %s, not %s"),
                            option, NumberText(low), NumberText(high), NumberText(*value)));
  }
  return *value;
}

// A place given by its coordinates and either a zone of the time-zone database (--tz) or a
// standard offset with, when --dst is given, daylight saving time on every day.
PlaceSource TakeCoordinates(Arguments& args) {
  const double latitude = RequireNumberIn(args, "--lat", "DEG", -90.0, 90.0);
  const double longitude = RequireNumberIn(args, "--lon", "DEG", -180.0, 180.0);
  const std::optional<std::string> zoneName = TakeZoneNameOption(args);
  if (zoneName) {
    if (args.Has("--zone") || args.Has("--dst")) {
      throw UsageError(
          Filled(TrFormat(args.language(), "%s excludes %s and %s: the zone's own rules say both"),
                 "--tz", "--zone", "--dst"));
    }
    const CityRecord spot{latitude, longitude, 0, "", "", *zoneName};
    return {"", *zoneName,
            [spot](CivilDateTime date) { return PlaceOfCity(spot, date, ZoneRules::database); }};
  }
  const double zone = RequireNumberIn(args, "--zone", "HOURS", -12.0, 14.0);
  const CurrentPlace fixed{latitude, longitude, "", zone, args.TakeFlag("--dst"), ""};
  return {"", "", [fixed](CivilDateTime) { return fixed; }};
}

// A city of the list, on the clock of the rules in use, its sunrise seen from the height the
// settings choose.
PlaceSource CityPlace(const CityRecord& city, ZoneRules rules, SunriseHeight height,
                      Language language) {
  return {
      city.name, CityZoneName(city),
      [city, rules, height](CivilDateTime date) { return PlaceOfCity(city, date, rules, height); },
      CityNameIn(language, city)};
}

// The place of the times: coordinates when --lat, --lon, --zone or --tz is given, else the city
// of --city INDEX, else the current city of the settings.
PlaceSource TakePlace(Arguments& args, const RegistryStore& registry, SunriseHeight height) {
  const std::optional<long> index = args.TakeIntegerOption("--city");
  const bool hasCoordinates =
      args.Has("--lat") || args.Has("--lon") || args.Has("--zone") || args.Has("--tz");
  if (hasCoordinates) {
    if (index) {
      throw UsageError(Filled(TrFormat(args.language(), "%s and %s exclude each other"), "--city",
                              "--lat/--lon/--zone/--tz"));
    }
    return TakeCoordinates(args);
  }
  if (args.TakeFlag("--dst")) {
    throw UsageError(Filled(TrFormat(args.language(), "%s goes with %s, %s and %s"), "--dst",
                            "--lat", "--lon", "--zone"));
  }
  const ZoneRules rules = LoadZoneRules(registry);
  if (index) {
    const auto city = *index > 0 && *index <= UINT32_MAX
                          ? GetCity(registry, static_cast<std::uint32_t>(*index))
                          : std::nullopt;
    if (!city) {
      throw UsageError(Filled(TrFormat(args.language(), "%s: no city has index %s (%s lists them)"),
                              "--city", std::to_string(*index), "orelin-cli cities"));
    }
    return CityPlace(*city, rules, height, args.language());
  }
  return CityPlace(LoadChosenCity(registry).city, rules, height, args.language());
}

// One of two opposite flags, or the default when neither is given.
bool TakeEitherFlag(Arguments& args, std::string_view yes, std::string_view no, bool otherwise) {
  const bool saidYes = args.TakeFlag(yes);
  const bool saidNo = args.TakeFlag(no);
  if (saidYes && saidNo) {
    throw UsageError(Filled(TrFormat(args.language(), "%s and %s exclude each other"), yes, no));
  }
  return saidYes || (!saidNo && otherwise);
}

std::optional<int> TakeMinutes(Arguments& args, std::string_view option,
                               std::optional<int> otherwise) {
  const std::optional<long> minutes = args.TakeIntegerOption(option);
  if (!minutes) return otherwise;
  if (*minutes < 0 || *minutes > 240) {
    throw UsageError(
        Filled(TrFormat(args.language(), "%s must lie between 0 and 240 minutes, not %s"), option,
               std::to_string(*minutes)));
  }
  return MinutesOrCivilTwilight(static_cast<int>(*minutes));
}

// The customs come from the settings unless the options say otherwise.
TimesOptions TakeTimesOptions(Arguments& args, const MinhagSettings& minhag) {
  TimesOptions options;
  options.language = args.language();
  // The language's clock unless asked otherwise.
  options.style.use24Hour = !FormOf(options.language).twelveHourClock;
  options.customs = CustomsOf(minhag);
  options.candleCustoms = CandleCustomsOf(minhag);
  options.style.showSeconds =
      TakeEitherFlag(args, "--seconds", "--no-seconds", options.style.showSeconds);
  options.style.use24Hour = TakeEitherFlag(args, "--24h", "--12h", options.style.use24Hour);
  options.iso = args.TakeFlag("--iso");
  DayCustoms& customs = options.customs;
  customs.dawnMinutesBeforeSunrise =
      TakeMinutes(args, "--dawn-minutes", customs.dawnMinutesBeforeSunrise);
  customs.duskMinutesAfterSunset =
      TakeMinutes(args, "--dusk-minutes", customs.duskMinutesAfterSunset);
  customs.hebrewHourFromDawn |= args.TakeFlag("--hebrew-hour-from-dawn");
  options.elevation = TakeElevationOption(args);
  options.zmanim = args.TakeFlag("--zmanim");
  return options;
}

// "+03:00", "-04:00", "+05:45": an offset east of universal time as RFC 3339 writes it.
std::string OffsetText(double hours) {
  const long minutes = std::lround(hours * 60);
  char text[32];
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", minutes < 0 ? '-' : '+',
                std::labs(minutes) / 60, std::labs(minutes) % 60);
  return text;
}

// What stands for a time the day does not have: an empty field in --iso, a word otherwise.
std::string Missing(const TimesOptions& options) {
  return options.iso ? "" : std::string(Tr(options.language, "none"));
}

// The values of the columns, in their order.
// A time as the options write it, on a clock of that offset.
std::string TimeText(std::optional<CivilDateTime> time, double utcOffsetHours,
                     const TimesOptions& options) {
  if (!time) return Missing(options);
  if (options.iso) {
    return time->ShortDateText() + 'T' +
           FormatClockTime(*time, {.showSeconds = true, .use24Hour = true}) +
           OffsetText(utcOffsetHours);
  }
  return FormatClockTime(*time, InLanguage(options.style, options.language));
}

// The place of a date, seen from the height of --elevation when it is given.
CurrentPlace PlaceOn(CivilDateTime date, const PlaceSource& place, const TimesOptions& options) {
  CurrentPlace there = place.on(date);
  if (options.elevation) there.elevationMetres = *options.elevation;
  return there;
}

std::array<std::string, kColumns.size()> DayValues(CivilDateTime date, const PlaceSource& place,
                                                   const TimesOptions& options) {
  const DayTimes times = DayTimes(PlaceOn(date, place, options), date, options.customs);
  const auto clock = [&](DayEvent event) {
    return TimeText(times.Time(event), times.UtcOffsetHours(event), options);
  };
  const auto span = [&](TimeSpan value) {
    return times.HasHebrewHours() ? FormatSpanTime(value, options.style) : Missing(options);
  };
  return {clock(DayEvent::sunrise), clock(DayEvent::sunset),   clock(DayEvent::dawn),
          clock(DayEvent::dusk),    clock(DayEvent::moonrise), clock(DayEvent::moonset),
          span(times.hebrewHour),   span(times.dayLength)};
}

// The times of the opinions on a date, each with its text; the times of a fast or of Erev
// Pesach only on their days.
struct ZmanValue {
  const ZmanName* name;
  std::string text;
};
std::vector<ZmanValue> ZmanimValues(CivilDateTime date, const PlaceSource& place,
                                    const TimesOptions& options, const HebrewCalendar& calendar,
                                    bool everyColumn) {
  const Zmanim zmanim = ZmanimOn(PlaceOn(date, place, options), date,
                                 OccasionalZmanimOn(date, calendar), options.candleCustoms);
  std::vector<ZmanValue> values;
  for (const ZmanName& row : kZmanNames) {
    const auto time = zmanim.Time(row.zman);
    if (!time && IsOccasionalZman(row.zman) && !everyColumn) continue;
    values.push_back({&row, TimeText(time, zmanim.UtcOffsetHours(row.zman), options)});
  }
  return values;
}

// The offset of the place's clock at noon of the date, hours east.
double NoonOffsetHours(const CurrentPlace& place, CivilDateTime date) {
  if (const auto clock = place.zoneName.empty() ? std::nullopt : ZoneClock::Find(place.zoneName)) {
    return clock->OffsetAtLocal(date.Date() + TimeSpan(0.5)).UtcOffsetHours();
  }
  return place.utcOffsetHours + (place.isDaylightTime ? 1.0 : 0.0);
}

int RunTimes(Arguments& args, CliContext& context) {
  const RegistryStore registry(context.registryFile);
  const bool cityGiven = args.Has("--city");
  // A place given by its coordinates takes the customs' defaults, which the options can change.
  const bool byCoordinates =
      args.Has("--lat") || args.Has("--lon") || args.Has("--zone") || args.Has("--tz");
  MinhagSettings minhag;
  if (!byCoordinates) minhag.Load(registry);
  const PlaceSource place = TakePlace(args, registry, SunriseHeightOf(minhag));
  if (!cityGiven && !place.cityName.empty()) ReportDamagedCurrentCity(registry, context);
  const HebrewCalendar calendar(ScheduleOfDiasporaFlag(minhag.isDiaspora));
  const TimesOptions options = TakeTimesOptions(args, minhag);
  const std::optional<std::string> toText = args.TakeOption("--to");
  const CivilDateTime from = RequireIsoDate(args.RequirePositional("DATE"), context.language);
  args.RequireNoneLeft();
  if (registry.FoundBusy()) {
    context.err << SettingsBusyLine(registry.File(), context.language);
    return kExitFailure;
  }

  std::ostream& out = context.out;
  if (!toText) {
    if (!place.cityName.empty()) {
      const CurrentPlace there = place.on(from);
      const std::array<std::string, kCityColumns.size()> values = {
          // --iso is for scripts: the city as stored, in every language.
          Escaped(options.iso ? place.cityName : place.shownName), Escaped(place.zoneName),
          NumberText(there.utcOffsetHours), there.isDaylightTime ? "1" : "0",
          NumberText(NoonOffsetHours(there, from))};
      for (std::size_t i = 0; i < kCityColumns.size(); ++i) {
        out << LineName(kCityColumns[i].name, kCityColumns[i].label, options) << '\t' << values[i]
            << '\n';
      }
    }
    const auto values = DayValues(from, place, options);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      out << LineName(kColumns[i].name, kColumns[i].label, options) << '\t' << values[i] << '\n';
    }
    if (options.zmanim) {
      for (const ZmanValue& value : ZmanimValues(from, place, options, calendar, false)) {
        out << LineName(value.name->name, value.name->label, options) << '\t' << value.text << '\n';
      }
    }
    return kExitOk;
  }

  const CivilDateTime to = RequireIsoDate(*toText, context.language);
  if (to < from) {
    throw UsageError(Filled(TrFormat(context.language, "%s %s is after %s %s"), "DATE",
                            from.ShortDateText(), "--to", to.ShortDateText()));
  }
  out << LineName("date", "Date", options);
  for (const Column& column : kColumns)
    out << '\t' << LineName(column.name, column.label, options);
  if (options.zmanim) {
    for (const ZmanName& row : kZmanNames)
      out << '\t' << LineName(row.name, row.label, options);
  }
  out << '\n';
  const long dayCount = (to - from).WholeDays() + 1L;
  // Written line by line; once the output cannot be written there is no point going on.
  for (long i = 0; i < dayCount && out; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    out << date.ShortDateText();
    for (const std::string& value : DayValues(date, place, options))
      out << '\t' << value;
    if (options.zmanim) {
      for (const ZmanValue& value : ZmanimValues(date, place, options, calendar, true))
        out << '\t' << value.text;
    }
    out << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command kTimesCommand = {
    "times",
    N_("sunrise, sunset, dawn, dusk, moon rise and set, and the Hebrew hour of a place"),
    N_("Usage: orelin-cli times DATE [--city INDEX | --lat DEG --lon DEG\n"
       "                              (--tz NAME | --zone HOURS [--dst])]\n"
       "                        [--to DATE2] [--seconds|--no-seconds] [--24h|--12h] [--iso]\n"
       "                        [--dawn-minutes N] [--dusk-minutes N] [--hebrew-hour-from-dawn]\n"
       "                        [--elevation METRES] [--zmanim]\n"
       "\n"
       "Prints the day times of DATE (YYYY-MM-DD) at a place, one \"name<TAB>value\" line each:\n"
       "  sunrise  sunset  dawn  dusk  moonrise  moonset  hebrew-hour  day-length\n"
       "For a city, five lines come first: city (its name), zone (its zone in the time-zone\n"
       "database), zone-offset (the standard offset, hours east of universal time), dst (1 when\n"
       "summer time is in force at noon that day, else 0) and utc-offset (the offset in force at\n"
       "noon, hours east). The settings' ZoneRules chooses the clock: 1 (the default) the\n"
       "system's time-zone database, 0 the built-in table of 72 zones.\n"
       "With --to DATE2, a tab-separated table instead: a header line, then one line per day\n"
       "from DATE to DATE2, starting with the date.\n"
       "With --zmanim, the times of the common opinions follow, one line each (with --to, one\n"
       "column each), by these names:\n"
       "  alot-16.1 alot-72 misheyakir-11.5     dawn: the sun 16.1 degrees below the horizon,\n"
       "                      72 minutes before sunrise; tallit and tefillin: 11.5 degrees below\n"
       "  sof-zman-shma-gra sof-zman-tefila-gra 3 and 4 seasonal hours (a twelfth of sunrise to\n"
       "                      sunset) after sunrise\n"
       "  sof-zman-shma-mga sof-zman-tefila-mga 3 and 4 seasonal hours of alot-72 to tzeit-72,\n"
       "                      after alot-72\n"
       "  chatzot mincha-gedola mincha-ketana plag-hamincha\n"
       "                      6, 6.5, 9.5 and 10.75 seasonal hours after sunrise\n"
       "  tzeit-7.083 tzeit-8.5 tzeit-72        nightfall: the sun 7.083 and 8.5 degrees below;\n"
       "                      72 minutes after sunset\n"
       "  fast-begins fast-ends                 on a fast: alot-16.1 to tzeit-7.083; Yom Kippur\n"
       "                      and Tisha BeAv begin at sunset on the evening before (that date's\n"
       "                      fast-begins) and end on the fast day (its fast-ends): Tisha\n"
       "                      BeAv at tzeit-7.083, Yom Kippur as Yom Tov ends, by the rule of\n"
       "                      the settings (YomTovEndRule; 45 minutes after sunset for a place\n"
       "                      given by its coordinates)\n"
       "  chametz-eat-gra chametz-eat-mga chametz-burn-gra chametz-burn-mga\n"
       "                      on Erev Pesach: 4 and 5 seasonal hours of each day; when Erev\n"
       "                      Pesach is Shabbat, hametz is burnt on Friday, whose lines they are\n"
       "The fast and hametz lines appear only on their days (other days leave their columns\n"
       "empty with --iso, none otherwise).\n"
       "\n"
       "The place (without any of these, the current city of the settings):\n"
       "  --city INDEX        the city of that list index (orelin-cli cities lists them), on its\n"
       "                      zone's clock\n"
       "  --lat DEG           latitude, -90 to 90, north positive\n"
       "  --lon DEG           longitude, -180 to 180, east positive\n"
       "  --zone HOURS        standard offset of the time zone from universal time, -12 to 14,\n"
       "                      east positive (2 for Jerusalem, -5 for New York)\n"
       "  --dst               daylight saving time is in force: every time one hour later\n"
       "  --tz NAME           instead of --zone and --dst: the clock of a place's zone in the\n"
       "                      time-zone database (Asia/Jerusalem, America/New_York; not\n"
       "                      localtime), each time at its own instant\n"
       "The customs (for a city, from the settings; else these defaults):\n"
       "  --dawn-minutes N    dawn N minutes before sunrise, 0 to 240 (default 72; 0 is civil\n"
       "                      dawn, the sun 6 degrees below the horizon)\n"
       "  --dusk-minutes N    dusk N minutes after sunset, 0 to 240 (default 24; 0 is civil dusk)\n"
       "  --hebrew-hour-from-dawn\n"
       "                      the Hebrew hour is a twelfth of dawn to dusk, not of sunrise to\n"
       "                      sunset\n"
       "  --elevation METRES  sunrise and sunset seen from this height, 0 to 9000 metres: earlier\n"
       "                      and later by the dip of the horizon, acos(R / (R + h)) with R the\n"
       "                      earth's mean radius; times by the sun's depression do not change.\n"
       "                      Without it, a city's own elevation when the setting bUseElevation\n"
       "                      is 1, else sea level\n"
       "The texts:\n"
       "  --seconds, --no-seconds\n"
       "                      with seconds (the default) or rounded to the nearest minute\n"
       "  --12h, --24h        5:33:56a (the default) or 05:33:56\n"
       "  --iso               the six times as RFC 3339 local date-times with their offset,\n"
       "                      2025-06-20T19:29:37+03:00\n"
       "\n"
       "A time the sun or the moon does not reach that day (midnight sun, polar night, a moon\n"
       "that only rises or only sets) reads none (an empty field with --iso), and so do the\n"
       "times taken from it: a dawn or dusk counted from a missing sunrise or sunset, and the\n"
       "Hebrew hour and day length of a day without both. A day's sunrise is the one before\n"
       "its solar noon and its sunset the one after, on whatever date each falls: a sunset\n"
       "just after midnight (Reykjavik in June) is the next date's, as --iso shows.\n"
       "\n"
       "Examples: orelin-cli times 2000-06-21 --lat 31.7683 --lon 35.2137 --zone 2 --dst\n"
       "          orelin-cli times 2025-06-20 --lat 31.7683 --lon 35.2137 --tz Asia/Jerusalem\n"
       "          orelin-cli times 2021-03-26 --lat 31.7683 --lon 35.2137 --tz Asia/Jerusalem \\\n"
       "                     --zmanim --24h\n"),
    RunTimes,
};

}  // namespace orelin::cli
