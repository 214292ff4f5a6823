#pragma once

#include <string>

namespace orelin {

// The count of the Omer as it is said on the evening of day `day` (1-49), in Hebrew letters
// without vowel points: "היום שמונה ימים שהם שבוע אחד ויום אחד לעומר". The numbers follow the
// Ashkenazi wording (units before tens: "אחד ועשרים יום"); "ימים" after 2-10, "יום" after 1 and
// from 11 on. Empty for any other day.
std::string OmerCountInHebrew(int day);

}  // namespace orelin
