#include "astro/rise_set.h"

#include <array>
#include <cassert>
#include <cmath>

#include "astro/numerics.h"
#include "astro/sun_moon.h"
#include "astro/time_scales.h"

namespace orelin {
namespace {

struct Threshold {
  AltitudeEvent event;
  double altitudeDegrees;
};

// A body rises or sets when its upper limb meets the horizon as refraction shows it. In the
// geocentric positions of the series that is the altitude of its centre at
//   horizontal parallax - refraction at the horizon - semidiameter,
// in the mean values of the Astronomical Almanac and Montenbruck and Pfleger's SunSet: 34' of
// refraction, the sun's 16' semidiameter (its 9" parallax dropped), and for the moon its 57'
// parallax and a semidiameter of 15' (15.5', to the whole arcminute the threshold keeps).
constexpr double kRefractionArcminutes = 34.0;
constexpr double kSunSemidiameterArcminutes = 16.0;
constexpr double kMoonParallaxArcminutes = 57.0;
constexpr double kMoonSemidiameterArcminutes = 15.0;
constexpr double kArcminutesPerDegree = 60.0;
// The sun at -50', the moon at +8'.
constexpr double kSunRiseSetDegrees =
    -(kRefractionArcminutes + kSunSemidiameterArcminutes) / kArcminutesPerDegree;
constexpr double kMoonRiseSetDegrees =
    (kMoonParallaxArcminutes - kRefractionArcminutes - kMoonSemidiameterArcminutes) /
    kArcminutesPerDegree;
static_assert(kSunRiseSetDegrees == -50.0 / 60.0 && kMoonRiseSetDegrees == 8.0 / 60.0);

// In the order of the events' numbers. The twilights are the sun's centre 6, 12 and 18 degrees
// below the horizon, where refraction no longer counts.
constexpr Threshold kThresholds[] = {
    {AltitudeEvent::moonRiseSet, kMoonRiseSetDegrees},
    {AltitudeEvent::sunRiseSet, kSunRiseSetDegrees},
    {AltitudeEvent::civilTwilight, -6.0},
    {AltitudeEvent::nauticalTwilight, -12.0},
    {AltitudeEvent::astronomicalTwilight, -18.0},
};
constexpr std::size_t kEventCount = std::size(kThresholds);
static_assert(kEventCount == 5);
static_assert([] {
  for (std::size_t i = 0; i < kEventCount; ++i) {
    if (static_cast<std::size_t>(kThresholds[i].event) != i) return false;
  }
  return true;
}());

const std::array<double, kEventCount>& SinesOfThresholds() {
  static const std::array<double, kEventCount> sines = [] {
    std::array<double, kEventCount> table{};
    for (std::size_t i = 0; i < kEventCount; ++i) {
      table[i] = std::sin(kRadiansPerDegree * kThresholds[i].altitudeDegrees);
    }
    return table;
  }();
  return sines;
}

}  // namespace

double SineOfThreshold(AltitudeEvent event) {
  return SinesOfThresholds()[static_cast<std::size_t>(event)];
}

double SineOfAltitude(AltitudeEvent event, double mjdMidnight, double hour, double longitudeRadians,
                      double cosLatitude, double sinLatitude) {
  const double mjd = hour * (1.0 / 24.0) + mjdMidnight;
  const double t = (mjd - kJ2000) * kCenturiesPerDay;
  const EquatorialPosition body =
      event == AltitudeEvent::moonRiseSet ? MoonEquatorial(t) : SunEquatorial(t);
  const double hourAngle = (GreenwichSiderealAngle(mjd) + longitudeRadians) - body.rightAscension;
  return std::cos(hourAngle) * std::cos(body.declination) * cosLatitude +
         std::sin(body.declination) * sinLatitude;
}

HourlyAltitudes::HourlyAltitudes(AltitudeEvent event, double mjdMidnight, double longitudeRadians,
                                 double latitudeRadians)
    : moon_(event == AltitudeEvent::moonRiseSet),
      mjdMidnight_(mjdMidnight),
      longitudeRadians_(longitudeRadians),
      cosLatitude_(std::cos(latitudeRadians)),
      sinLatitude_(std::sin(latitudeRadians)) {}

double HourlyAltitudes::At(int hour) {
  if (!known_[hour]) {
    const AltitudeEvent body = moon_ ? AltitudeEvent::moonRiseSet : AltitudeEvent::sunRiseSet;
    values_[hour] =
        SineOfAltitude(body, mjdMidnight_, hour, longitudeRadians_, cosLatitude_, sinLatitude_);
    known_[hour] = true;
  }
  return values_[hour];
}

double HourlyAltitudes::AtHour(double hour) const {
  const AltitudeEvent body = moon_ ? AltitudeEvent::moonRiseSet : AltitudeEvent::sunRiseSet;
  return SineOfAltitude(body, mjdMidnight_, hour, longitudeRadians_, cosLatitude_, sinLatitude_);
}

RiseSetResult SearchRiseAndSet(AltitudeEvent event, double mjdMidnight, double longitudeRadians,
                               double latitudeRadians) {
  HourlyAltitudes altitudes(event, mjdMidnight, longitudeRadians, latitudeRadians);
  return SearchRiseAndSet(event, altitudes);
}

RiseSetResult SearchRiseAndSet(AltitudeEvent event, HourlyAltitudes& altitudes) {
  assert(altitudes.IsMoon() == (event == AltitudeEvent::moonRiseSet));
  return SearchCrossings(SineOfThreshold(event), altitudes);
}

double HorizonDipDegrees(double heightMetres) {
  // From a height h above a sphere of radius R the line of sight to the horizon is a tangent
  // to the sphere, which lies acos(R / (R + h)) below the horizontal: the geometry of a
  // tangent, without the terrestrial refraction that bends the line of sight a little and that
  // the Nautical Almanac's dip table folds into its 1.76' * sqrt(h in metres). The geometric
  // dip is the larger of the two (by about 8 percent), and so the earlier sunrise. R is the
  // earth's mean radius, 6371.0 km (IUGG).
  constexpr double kEarthRadiusMetres = 6371000.0;
  if (!(heightMetres > 0.0)) return 0.0;
  return std::acos(kEarthRadiusMetres / (kEarthRadiusMetres + heightMetres)) / kRadiansPerDegree;
}

double SineOfSunriseThreshold(double heightMetres) {
  if (!(heightMetres > 0.0)) return SineOfThreshold(AltitudeEvent::sunRiseSet);
  return std::sin(kRadiansPerDegree * (kSunRiseSetDegrees - HorizonDipDegrees(heightMetres)));
}

RiseSetResult SearchCrossings(double sinH0, HourlyAltitudes& altitudes) {
  const auto above = [&](double hour) { return altitudes.At(static_cast<int>(hour)) - sinH0; };

  // Two-hour steps centred on the odd hours, each fitted with a parabola through its ends and
  // its middle; the end of one step is the start of the next (the quadratic interpolation of
  // Montenbruck and Pfleger's SunSet).
  RiseSetResult result;
  double hour = 1.0;
  double yMinus = above(hour - 1.0);
  do {
    const double y0 = above(hour);
    const double yPlus = above(hour + 1.0);
    const ParabolaFit fit = ParabolaThroughThree(yMinus, y0, yPlus);
    if (fit.rootCount == 1) {
      if (yMinus < 0) {
        result.riseHour = hour + fit.root1;
        result.rises = true;
      } else {
        result.setHour = hour + fit.root1;
        result.sets = true;
      }
    } else if (fit.rootCount == 2) {
      if (fit.yExtreme < 0) {
        result.riseHour = hour + fit.root2;
        result.setHour = hour + fit.root1;
      } else {
        result.riseHour = hour + fit.root1;
        result.setHour = hour + fit.root2;
      }
      result.rises = true;
      result.sets = true;
    }
    yMinus = yPlus;
    hour = hour + 2.0;
  } while (hour != 25.0 && !(result.rises && result.sets));
  return result;
}

}  // namespace orelin
