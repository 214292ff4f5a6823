#pragma once

#include <optional>

#include "astro/rise_set.h"

namespace orelin {

// The sun's own day at a place: the 24 hours from its lowest point before the date's solar
// noon (where its hour angle is 12 hours) to the next. Every crossing of an altitude is
// searched over these hours, so the morning's come before the noon and the evening's after
// it: a day's sunrise is the one before its solar noon and its sunset the one after, on
// whatever clock date each falls (a June sunset just after midnight in Reykjavik). The one
// search of the sun that the day times and the times of the opinions share, and through them
// candle lighting, the views, the month page, the panel icon and the export.
class SunDay {
 public:
  // mjdMidnight: modified Julian date (universal time) of 0h local standard time of the date;
  // longitude and latitude in radians, east and north positive; zoneOffsetHours: the standard
  // offset, hours east.
  SunDay(double mjdMidnight, double longitudeRadians, double latitudeRadians,
         double zoneOffsetHours);

  // The crossings of an altitude, given as its sine, as local standard hours counted from 0h
  // of the date (below 0 the day before, from 24 the day after); nothing where the sun does not
  // cross it.
  struct Crossing {
    std::optional<double> rise;
    std::optional<double> set;
  };
  Crossing Cross(double sineOfAltitude);

  // The local standard hour where the sun's day begins, counted from 0h of the date.
  double StartHour() const { return start_; }

 private:
  double start_;
  HourlyAltitudes altitudes_;
};

}  // namespace orelin
