#include "views/place_times.h"

namespace orelin {
DayCustoms CustomsOf(const MinhagSettings& minhag) {
  return {minhag.useCivilDawn ? 0 : minhag.dawnBeginMinutes,
          minhag.useCivilDusk ? 0 : minhag.duskBeginMinutes, minhag.hebrewHourFromDawn != 0};
}

CandleCustoms CandleCustomsOf(const MinhagSettings& minhag) {
  return {.candleLightingMinutes = double(minhag.candleLightingMinutes),
          .yomTovEndMinutes = minhag.yomTovEndMinutes};
}

}  // namespace orelin
