#pragma once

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
double SineOfAltitude(AltitudeEvent event, double mjdMidnight, double hour, double longitude,
                      double cosLatitude, double sinLatitude);

// The upward and downward crossings of the event's threshold during the day whose 0h local
// standard time is mjdMidnight (modified Julian date, universal time). Longitude and latitude
// in radians, east and north positive.
RiseSetResult SearchRiseAndSet(AltitudeEvent event, double mjdMidnight, double longitude,
                               double latitude);

}  // namespace orelin
