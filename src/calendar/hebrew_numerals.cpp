#include "calendar/hebrew_numerals.h"

#include <array>
#include <string_view>

namespace orelin {
namespace {

constexpr std::string_view kGeresh = "\u05F3";
constexpr std::string_view kGershayim = "\u05F4";

// Index 0 is unused: a zero digit writes no letter.
constexpr std::array<std::string_view, 10> kUnits = {"",  "א", "ב", "ג", "ד",
                                                     "ה", "ו", "ז", "ח", "ט"};
constexpr std::array<std::string_view, 10> kTens = {"",  "י", "כ", "ל", "מ",
                                                    "נ", "ס", "ע", "פ", "צ"};
constexpr std::array<std::string_view, 5> kHundreds = {"", "ק", "ר", "ש", "ת"};

// Every Hebrew letter is two bytes in UTF-8; the marks go between whole letters.
constexpr std::size_t kLetterBytes = 2;

// The letters of 1-999 without marks.
std::string Letters(int number) {  // [1, 999]
  std::string letters;
  int hundreds = number / 100;  // [0, 9]
  // Leaves 0-4 for the table lookup: 900 goes 9, 5, 1 and gives two tavs and a kuf, while 400
  // skips the loop.
  for (; hundreds > 4; hundreds -= 4)
    letters += kHundreds[4];
  letters += kHundreds[static_cast<std::size_t>(hundreds)];
  const int belowHundred = number % 100;
  if (belowHundred == 15 || belowHundred == 16) {
    letters += kUnits[9];
    letters += kUnits[static_cast<std::size_t>(belowHundred - 9)];
    return letters;
  }
  letters += kTens[static_cast<std::size_t>(belowHundred / 10)];
  letters += kUnits[static_cast<std::size_t>(belowHundred % 10)];
  return letters;
}

std::string WithMarks(std::string letters) {
  // Needs at least one letter: for an empty string the position below would wrap around and insert
  // would throw.
  if (letters.size() == kLetterBytes) return letters.append(kGeresh);
  return letters.insert(letters.size() - kLetterBytes, kGershayim);
}

}  // namespace

std::string HebrewNumeral(int number) {
  if (number < 1 || number > 999) return {};
  return WithMarks(Letters(number));
}

std::string HebrewYearNumeral(int year) {
  // The 5000s, the years of every calendar in use, go without their 5; any other thousands
  // are written, or 4818 would read as 5818.
  if (year / 1000 == 5 && year % 1000 != 0) return HebrewNumeral(year % 1000);
  return HebrewYearNumeralLong(year);
}

std::string HebrewYearNumeralLong(int year) {
  if (year < 1 || year > 9999) return {};
  if (year < 1000) return HebrewNumeral(year);
  const std::string thousands =
      WithMarks(std::string(kUnits[static_cast<std::size_t>(year / 1000)]));
  if (year % 1000 == 0) return thousands;
  return thousands + HebrewNumeral(year % 1000);
}

}  // namespace orelin
