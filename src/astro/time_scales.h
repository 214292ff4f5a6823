#pragma once

namespace orelin {

// Modified Julian date of 2000 January 1, 12h (the epoch J2000), and the days of a Julian
// century; T = (MJD - kJ2000) * kCenturiesPerDay counts Julian centuries from the epoch.
inline constexpr double kJ2000 = 51544.5;
inline constexpr double kCenturiesPerDay = 1.0 / 36525.0;

// Modified Julian date of a calendar date and time (month 1-12, hour 0-23): days since
// 1858-11-17 0h. Dates up to 1582-10-04 are read in the Julian calendar, later ones in the
// Gregorian. The formula is Montenbruck and Pfleger's (Astronomy on the Personal Computer,
// Springer, section 3.1, "Mjd"): the year begins in March, so that the leap day ends it, and
// 30.6001 (month + 1) counts the days of the months before; b is the Julian leap days or the
// Gregorian ones, and 679004 puts day 0 on 1858-11-17.
double ModifiedJulianDate(int year, int month, int day, int hour, int minute, double second);

// Mean sidereal angle of Greenwich (the hour angle of the mean equinox) at a modified Julian
// date in universal time: radians, [0, 2 pi).
double GreenwichSiderealAngle(double mjd);

}  // namespace orelin
