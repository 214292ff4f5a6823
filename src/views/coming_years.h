#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calendar/civil_date_time.h"
#include "personal/anniversary.h"
#include "platform/language.h"

namespace orelin {

// A date as the user's locale writes it briefly; the window passes its own, the default is
// YYYY-MM-DD.
using ShortDateFormat = std::function<std::string(CivilDateTime)>;

// How many anniversaries the wizard's last page shows, and the notes view's "Coming years".
inline constexpr int kWizardComingYears = 3;
inline constexpr int kNotesComingYears = 10;

// The coming anniversaries of a personal date (civil `date`, after sunset or not, of a kind)
// from `from` on, one line each: "Adar 2, 5785: Su 2025-03-02". A yahrzeit is kept from the
// sunset that begins its Hebrew day, so its line names that evening instead: "Adar 2, 5785:
// from sunset Sa 2025-03-01".
// In Hebrew: "ב׳ אדר תשפ״ה: א׳ 2025-03-02".
std::vector<std::string> ComingYearLines(DateKind kind, CivilDateTime date, bool afterSunset,
                                         CivilDateTime from, int count,
                                         const ShortDateFormat& shortDate = {},
                                         Language language = Language::english);

// The text of "Coming years": a heading with the date's name (none on the wizard's page, which
// shows the name above), then the lines; says so when the calendar reaches no further one.
std::string ComingYearsText(const std::string& name, const std::vector<std::string>& lines,
                            Language language = Language::english);

}  // namespace orelin
