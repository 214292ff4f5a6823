#pragma once

#include "astro/numerics.h"

namespace orelin {

// Modified Julian date of a calendar date and time (month 1-12, hour 0-23): days since
// 1858-11-17 0h. Dates up to 1582-10-04 are read in the Julian calendar, later ones in the
// Gregorian. The formula is Montenbruck and Pfleger's (Astronomy on the Personal Computer,
// Springer, section 3.1, "Mjd"): the year begins in March, so that the leap day ends it, and
// 30.6001 (month + 1) counts the days of the months before; b is the Julian leap days or the
// Gregorian ones, and 679004 puts day 0 on 1858-11-17. The program reckons from its civil day
// count instead; the tests reckon independently of it, from the calendar's parts.
inline double ModifiedJulianDate(int year, int month, int day, int hour, int minute,
                                 double second) {
  if (month <= 2) {
    month += 12;
    year -= 1;
  }
  const int b = 10000 * year + 100 * month + day <= 15821004 ? (year + 4716) / 4 - 1181
                                                             : year / 400 - year / 100 + year / 4;
  const int date = 365 * year + static_cast<int>(30.6001 * (month + 1)) + b + day - 679004;
  return date + DecimalFromSexagesimal(hour, minute, second) * (1.0 / 24.0);
}

}  // namespace orelin
