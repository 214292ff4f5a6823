#pragma once

namespace orelin {

// Modified Julian date of 2000 January 1, 12h (the epoch J2000), and the days of a Julian
// century; T = (MJD - kJ2000) * kCenturiesPerDay counts Julian centuries from the epoch.
inline constexpr double kJ2000 = 51544.5;
inline constexpr double kCenturiesPerDay = 1.0 / 36525.0;

// Mean sidereal angle of Greenwich (the hour angle of the mean equinox) at a modified Julian
// date in universal time: radians, [0, 2 pi).
double GreenwichSiderealAngle(double mjd);

}  // namespace orelin
