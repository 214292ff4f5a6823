#pragma once

namespace orelin {

// Where a body stands on the sky, as seen from the earth's centre.
struct EquatorialPosition {
  double rightAscension = 0.0;  // radians, [0, 2 pi)
  double declination = 0.0;     // radians, [-pi/2, pi/2]
};

// Low-precision theories of the sun and the moon for T Julian centuries from the epoch J2000
// (universal time); no precession, nutation, aberration or parallax is applied.
EquatorialPosition SunEquatorial(double t);
EquatorialPosition MoonEquatorial(double t);

}  // namespace orelin
