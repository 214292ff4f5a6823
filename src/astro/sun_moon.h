#pragma once

namespace orelin {

// Where a body stands on the sky, as seen from the earth's centre.
struct EquatorialPosition {
  double rightAscension = 0.0;  // radians, [0, 2 pi)
  double declination = 0.0;     // radians, [-pi/2, pi/2]
};

// Low-precision theories of the sun and the moon for T Julian centuries from the epoch J2000
// (universal time), after the MiniSun and MiniMoon series of Montenbruck and Pfleger,
// "Astronomy on the Personal Computer" (chapter 3). No precession, nutation, aberration or
// parallax is applied: positions are geocentric, of the equinox of date, and rise and set
// thresholds make up for the parallax.

// The sun: its ecliptic longitude from the mean anomaly and the first two terms of the equation
// of the centre (6893" and 72"), with the precession of the equinox folded into the mean
// longitude; latitude 0. Good to about one arcminute over the centuries near 2000.
EquatorialPosition SunEquatorial(double t);
// The moon: its mean longitude with the fourteen largest periodic terms of Brown's lunar theory
// in longitude (down to 55") and the main term (18520") and seven largest terms in latitude
// (down to 11"). Good to several arcminutes.
EquatorialPosition MoonEquatorial(double t);

}  // namespace orelin
