#pragma once

#include <array>

namespace orelin {

// What a rise/set search looks for; each event has its own altitude threshold.
enum class AltitudeEvent {
  moonRiseSet = 0,           // the moon at +8 arcminutes
  sunRiseSet = 1,            // the sun at -50 arcminutes
  civilTwilight = 2,         // the sun at -6 degrees
  nauticalTwilight = 3,      // the sun at -12 degrees
  astronomicalTwilight = 4,  // the sun at -18 degrees
};

// The crossings of one day, in decimal hours (0-24) of local standard time; an hour is only
// meaningful when its flag is set.
struct RiseSetResult {
  double riseHour = 0.0;
  double setHour = 0.0;
  bool rises = false;
  bool sets = false;
};

// sin(h0) of an event's threshold altitude h0; the table is worked out on first use.
double SineOfThreshold(AltitudeEvent event);

// Sine of the geocentric altitude of the event's body at a local standard hour (0-24) of the
// day whose 0h is mjdMidnight (modified Julian date, universal time); longitude in radians,
// east positive, with the cosine and sine of the latitude.
double SineOfAltitude(AltitudeEvent event, double mjdMidnight, double hour, double longitudeRadians,
                      double cosLatitude, double sinLatitude);

// The sine of the altitude of one body (the moon, or the sun of every other event) over one
// day at one place, at the whole local standard hours 0-24. Each hour is worked out once, on
// first use, so the searches for several thresholds of the sun share their samples.
class HourlyAltitudes {
 public:
  // The body of the event; mjdMidnight: modified Julian date (universal time) of 0h local
  // standard time; longitude and latitude in radians, east and north positive.
  HourlyAltitudes(AltitudeEvent event, double mjdMidnight, double longitudeRadians,
                  double latitudeRadians);

  bool IsMoon() const { return moon_; }
  // SineOfAltitude at a whole hour, 0-24.
  double At(int hour);
  // SineOfAltitude at any hour of the day, worked out anew.
  double AtHour(double hour) const;

 private:
  static constexpr int kHours = 25;
  bool moon_;
  double mjdMidnight_;
  double longitudeRadians_;
  double cosLatitude_;
  double sinLatitude_;
  std::array<double, kHours> values_{};
  std::array<bool, kHours> known_{};
};

// The upward and downward crossings of the event's threshold during the day whose 0h local
// standard time is mjdMidnight (modified Julian date, universal time). Longitude and latitude
// in radians, east and north positive.
RiseSetResult SearchRiseAndSet(AltitudeEvent event, double mjdMidnight, double longitudeRadians,
                               double latitudeRadians);
// The same over samples of the day that may already be known; they must be of the event's body.
RiseSetResult SearchRiseAndSet(AltitudeEvent event, HourlyAltitudes& altitudes);
// The crossings of any altitude by the body of the samples, given as the sine of that altitude
// (the sun's centre 16.1 degrees below the horizon: sin(-16.1 degrees)).
RiseSetResult SearchCrossings(double sineOfAltitude, HourlyAltitudes& altitudes);

// The geometric dip of the horizon seen from a height above the surface, in degrees: the angle
// between the horizontal and the tangent to a sphere of the earth's mean radius. 0 for a height
// of 0 or less.
double HorizonDipDegrees(double heightMetres);
// sin(h0) of sunrise and sunset seen from a height in metres: the sun's threshold lowered by the
// dip of the horizon; SineOfThreshold(AltitudeEvent::sunRiseSet) at a height of 0.
double SineOfSunriseThreshold(double heightMetres);

}  // namespace orelin
