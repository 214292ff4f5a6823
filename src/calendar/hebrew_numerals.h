#pragma once

#include <string>

namespace orelin {

// Numbers in Hebrew letters (gematria) as dates are written: a geresh (U+05F3) after a single
// letter, gershayim (U+05F4) before the last of several; 15 and 16 are written 9+6 and 9+7
// (ט״ו, ט״ז) rather than spell a name of God; hundreds above 400 are tav (400) and the rest
// (500 ת״ק, 800 ת״ת). No vowel points.

// 1-999 in letters: 15 "ט״ו", 30 "ל׳", 770 "תש״ע". Empty for any other number.
std::string HebrewNumeral(int number);

// A year as it is usually written: without the 5 of the 5000s, 5787 "תשפ״ז", and with any
// other thousands, 4818 "ד׳תתי״ח" (not 5818's "תתי״ח"). A year whose hundreds, tens and units
// are all zero (6000) has nothing below the thousands to write; it is written as its
// thousands' letter with a geresh (6000 "ו׳", 5000 "ה׳"), in both forms. Years 1-9999; empty
// for any other.
std::string HebrewYearNumeral(int year);

// The long form, with the thousands' letter and a geresh before the rest: 5787 "ה׳תשפ״ז".
std::string HebrewYearNumeralLong(int year);

}  // namespace orelin
