#pragma once

#include <cstdint>

namespace orelin {

// The numbers by which the calendar stores months, weekdays and weekly readings. They are plain
// enums over the stored bytes, so that a record's field compares with a name directly and a
// table of names keeps the bytes it always had.

// Hebrew months in the order of the year from Tishri. A common year has no month 7 (0 days);
// in a leap year month 6 is Adar I and month 7 Adar II.
enum HebrewMonth : std::uint8_t {
  kTishri = 1,
  kHeshvan,
  kKislev,
  kTevet,
  kShevat,
  kAdar,
  kVeAdar,
  kNisan,
  kIyar,
  kSivan,
  kTammuz,
  kAv,
  kElul,
};
inline constexpr int kMonthCount = kElul;

// Days of the week as the calendar counts them: Sunday is the first.
enum Weekday : std::uint8_t {
  kSunday = 1,
  kMonday,
  kTuesday,
  kWednesday,
  kThursday,
  kFriday,
  kShabbat,
};
inline constexpr int kDaysInWeek = kShabbat;

// The weekly portions in the order of the yearly cycle from Bereshit, then HaberaHa, read on
// Simcha Torah; the names follow the spelling of the texts shown for them.
enum Reading : std::uint8_t {
  kBereshit = 0,
  kNoah,
  kLeHLeHa,
  kVayera,
  kHayeSarah,
  kToldot,
  kVayetse,
  kVayishla,
  kVayeshev,
  kMikets,
  kVayigash,
  kVayhi,
  kShemot,
  kVaera,
  kBo,
  kBeshallah,
  kYitro,
  kMishpatim,
  kTeruma,
  kTetsave,
  kKiTissa,
  kVayaHel,
  kPekude,
  kVayikra,
  kTsav,
  kShemini,
  kTazria,
  kMetzora,
  kAhareMot,
  kKedoshim,
  kEmor,
  kBehar,
  kBehukotay,
  kBemidbar,
  kNasso,
  kBehaalotHa,
  kShelaHLeHa,
  kKoraH,
  kHukat,
  kBalak,
  kPinHas,
  kMattot,
  kMassHe,
  kDevarim,
  kVaethannan,
  kEkev,
  kReEh,
  kShoftim,
  kKiTetse,
  kKiTavo,
  kNitsavim,
  kVayeleH,
  kHaazinu,
  kHaberaHa,
};
inline constexpr int kReadingCount = kHaberaHa + 1;

}  // namespace orelin
