#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"

namespace orelin {

// The daily learning cycles. Each is a pure function of a civil day (and, for Pirkei Avot, of
// the Israel or Diaspora calendar): what is learned that day, or nothing before its first cycle
// and on a day it learns nothing.
enum class LearningSchedule : std::uint8_t {
  dafYomi,         // one folio of the Babylonian Talmud a day
  yerushalmiYomi,  // one folio of the Jerusalem Talmud (Vilna), none on Yom Kippur and Tisha BeAv
  mishnaYomit,     // two mishnayot a day
  nachYomi,        // one chapter of the Prophets and the Writings a day
  rambam1,         // one chapter of the Mishneh Torah a day
  rambam3,         // three chapters of the Mishneh Torah a day
  tehillim,        // the psalms of the day of the Hebrew month
  pirkeiAvot,      // a chapter of Avot on the Shabbat afternoons of the summer
};

// A schedule's stable name (settings, the command line's --schedule, JSON) and its title for
// people (the English key of its translation).
struct LearningScheduleInfo {
  LearningSchedule schedule;
  std::string_view name;
  std::string_view title;
};

// Every schedule, in the order the views and the command line list them.
std::span<const LearningScheduleInfo> LearningSchedules();
const LearningScheduleInfo& LearningScheduleInfoOf(LearningSchedule schedule);
std::optional<LearningSchedule> LearningScheduleOfName(std::string_view name);

// The schedules of a set of bits, bit i for the schedule of value i (the form the settings keep
// the user's choice in), in the order of LearningSchedules; bits of no schedule are ignored.
std::vector<LearningSchedule> LearningSchedulesOfBits(std::uint32_t bits);
constexpr std::uint32_t LearningScheduleBit(LearningSchedule schedule) {
  return 1U << static_cast<unsigned>(schedule);
}

// A place in a work: its name (the English key of its translation: "Berakhot", "Tehillim"), the
// folio, chapter or psalm, and the mishnah or verse within it (0 for the whole).
struct LearningPlace {
  std::string_view work;
  int number = 0;
  int part = 0;
  friend bool operator==(const LearningPlace&, const LearningPlace&) = default;
};

// What a schedule learns on a day: from the first place to the last, both included (the same
// place for a single folio or chapter).
struct Learning {
  LearningSchedule schedule = LearningSchedule::dafYomi;
  LearningPlace first;
  LearningPlace last;
  friend bool operator==(const Learning&, const Learning&) = default;
};

// The learning of the schedule on the day of `date` (its time of day is ignored).
std::optional<Learning> LearningOf(LearningSchedule schedule, CivilDateTime date,
                                   CalendarSchedule calendar);

// The places for people: "Berakhot 2", "Berakhot 1:1-2", "Tehillim 119:1-96",
// "Shabbat 30 - Eruvin 2"; in Hebrew the names in Hebrew letters and the numbers as Hebrew
// numerals ("ברכות ב׳").
std::string LearningText(const Learning& learning, Language language);
// The schedule's title for people: "Daf Yomi".
std::string_view LearningTitle(LearningSchedule schedule, Language language);
// The line of a day's learning: "Daf Yomi: Berakhot 2"; a text that begins with the title names
// the schedule already ("Tehillim 119:1-96", "Pirkei Avot 3-4").
std::string LearningLine(std::string_view title, const std::string& text,
                         Language language = Language::english);
std::string LearningLine(const Learning& learning, Language language);

}  // namespace orelin
