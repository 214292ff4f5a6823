#pragma once

// The fixed tables of the daily learning cycles, in the order each cycle learns them. A name is
// the English key of its translation (the usual transliteration); the same work has the same
// name in every table, so that one translation serves them all.

#include <array>
#include <string_view>

#include "platform/texts.h"

namespace orelin::learning_tables {

// A tractate of the Babylonian Talmud as the Daf Yomi learns it, from its first folio to its
// last. Kinnim, Tamid and Middot carry on the folio count of Meilah, as the cycle's printed
// volume numbers them.
struct FolioRange {
  std::string_view name;
  int first;
  int last;
};

// Shekalim, which the Babylonian Talmud has not, is learned in the Jerusalem Talmud's folios:
// 13 in the Vilna printing the first seven cycles used, 22 in the edition used since 1975.
inline constexpr int kShekalimOfTheFirstCycles = 13;
inline constexpr std::size_t kShekalimRow = 4;

inline constexpr auto kBavli = std::to_array<FolioRange>({
    {NC_("work", "Berakhot"), 2, 64},      {NC_("work", "Shabbat"), 2, 157},
    {NC_("work", "Eruvin"), 2, 105},       {NC_("work", "Pesahim"), 2, 121},
    {NC_("work", "Shekalim"), 2, 22},      {NC_("work", "Yoma"), 2, 88},
    {NC_("work", "Sukkah"), 2, 56},        {NC_("work", "Beitzah"), 2, 40},
    {NC_("work", "Rosh Hashanah"), 2, 35}, {NC_("work", "Taanit"), 2, 31},
    {NC_("work", "Megillah"), 2, 32},      {NC_("work", "Moed Katan"), 2, 29},
    {NC_("work", "Hagigah"), 2, 27},       {NC_("work", "Yevamot"), 2, 122},
    {NC_("work", "Ketubot"), 2, 112},      {NC_("work", "Nedarim"), 2, 91},
    {NC_("work", "Nazir"), 2, 66},         {NC_("work", "Sotah"), 2, 49},
    {NC_("work", "Gittin"), 2, 90},        {NC_("work", "Kiddushin"), 2, 82},
    {NC_("work", "Bava Kamma"), 2, 119},   {NC_("work", "Bava Metzia"), 2, 119},
    {NC_("work", "Bava Batra"), 2, 176},   {NC_("work", "Sanhedrin"), 2, 113},
    {NC_("work", "Makkot"), 2, 24},        {NC_("work", "Shevuot"), 2, 49},
    {NC_("work", "Avodah Zarah"), 2, 76},  {NC_("work", "Horayot"), 2, 14},
    {NC_("work", "Zevahim"), 2, 120},      {NC_("work", "Menahot"), 2, 110},
    {NC_("work", "Hullin"), 2, 142},       {NC_("work", "Bekhorot"), 2, 61},
    {NC_("work", "Arakhin"), 2, 34},       {NC_("work", "Temurah"), 2, 34},
    {NC_("work", "Keritot"), 2, 28},       {NC_("work", "Meilah"), 2, 22},
    {NC_("work", "Kinnim"), 23, 25},       {NC_("work", "Tamid"), 26, 33},
    {NC_("work", "Middot"), 34, 37},       {NC_("work", "Niddah"), 2, 73},
});

// A tractate of the Jerusalem Talmud in the Vilna edition, from folio 1, in its order.
struct FolioCount {
  std::string_view name;
  int folios;
};

inline constexpr auto kYerushalmi = std::to_array<FolioCount>({
    {NC_("work", "Berakhot"), 68},     {NC_("work", "Peah"), 37},
    {NC_("work", "Demai"), 34},        {NC_("work", "Kilayim"), 44},
    {NC_("work", "Sheviit"), 31},      {NC_("work", "Terumot"), 59},
    {NC_("work", "Maasrot"), 26},      {NC_("work", "Maaser Sheni"), 33},
    {NC_("work", "Hallah"), 28},       {NC_("work", "Orlah"), 20},
    {NC_("work", "Bikkurim"), 13},     {NC_("work", "Shabbat"), 92},
    {NC_("work", "Eruvin"), 65},       {NC_("work", "Pesahim"), 71},
    {NC_("work", "Beitzah"), 22},      {NC_("work", "Rosh Hashanah"), 22},
    {NC_("work", "Yoma"), 42},         {NC_("work", "Sukkah"), 26},
    {NC_("work", "Taanit"), 26},       {NC_("work", "Shekalim"), 33},
    {NC_("work", "Megillah"), 34},     {NC_("work", "Hagigah"), 22},
    {NC_("work", "Moed Katan"), 19},   {NC_("work", "Yevamot"), 85},
    {NC_("work", "Ketubot"), 72},      {NC_("work", "Sotah"), 47},
    {NC_("work", "Nedarim"), 40},      {NC_("work", "Nazir"), 47},
    {NC_("work", "Gittin"), 54},       {NC_("work", "Kiddushin"), 48},
    {NC_("work", "Bava Kamma"), 44},   {NC_("work", "Bava Metzia"), 37},
    {NC_("work", "Bava Batra"), 34},   {NC_("work", "Shevuot"), 44},
    {NC_("work", "Makkot"), 9},        {NC_("work", "Sanhedrin"), 57},
    {NC_("work", "Avodah Zarah"), 37}, {NC_("work", "Horayot"), 19},
    {NC_("work", "Niddah"), 13},
});

// The Mishnah in the order of its six orders: each tractate with the number of mishnayot of
// each of its chapters (at most 30 chapters, Kelim's).
struct MishnahTractate {
  std::string_view name;
  int chapterCount;
  std::array<int, 30> mishnayot;
};

inline constexpr auto kMishnah = std::to_array<MishnahTractate>({
    // Zeraim
    {NC_("work", "Berakhot"), 9, {5, 8, 6, 7, 5, 8, 5, 8, 5}},
    {NC_("work", "Peah"), 8, {6, 8, 8, 11, 8, 11, 8, 9}},
    {NC_("work", "Demai"), 7, {4, 5, 6, 7, 11, 12, 8}},
    {NC_("work", "Kilayim"), 9, {9, 11, 7, 9, 8, 9, 8, 6, 10}},
    {NC_("work", "Sheviit"), 10, {8, 10, 10, 10, 9, 6, 7, 11, 9, 9}},
    {NC_("work", "Terumot"), 11, {10, 6, 9, 13, 9, 6, 7, 12, 7, 12, 10}},
    {NC_("work", "Maasrot"), 5, {8, 8, 10, 6, 8}},
    {NC_("work", "Maaser Sheni"), 5, {7, 10, 13, 12, 15}},
    {NC_("work", "Hallah"), 4, {9, 8, 10, 11}},
    {NC_("work", "Orlah"), 3, {9, 17, 9}},
    {NC_("work", "Bikkurim"), 4, {11, 11, 12, 5}},
    // Moed
    {NC_("work", "Shabbat"), 24, {11, 7, 6, 2, 4, 10, 4, 7, 7, 6, 6, 6,
                                  7,  4, 3, 8, 8, 3,  6, 5, 3, 6, 5, 5}},
    {NC_("work", "Eruvin"), 10, {10, 6, 9, 11, 9, 10, 11, 11, 4, 15}},
    {NC_("work", "Pesahim"), 10, {7, 8, 8, 9, 10, 6, 13, 8, 11, 9}},
    {NC_("work", "Shekalim"), 8, {7, 5, 4, 9, 6, 6, 7, 8}},
    {NC_("work", "Yoma"), 8, {8, 7, 11, 6, 7, 8, 5, 9}},
    {NC_("work", "Sukkah"), 5, {11, 9, 15, 10, 8}},
    {NC_("work", "Beitzah"), 5, {10, 10, 8, 7, 7}},
    {NC_("work", "Rosh Hashanah"), 4, {9, 8, 9, 9}},
    {NC_("work", "Taanit"), 4, {7, 10, 9, 8}},
    {NC_("work", "Megillah"), 4, {11, 6, 6, 10}},
    {NC_("work", "Moed Katan"), 3, {10, 5, 9}},
    {NC_("work", "Hagigah"), 3, {8, 7, 8}},
    // Nashim
    {NC_("work", "Yevamot"), 16, {4, 10, 10, 13, 6, 6, 6, 6, 6, 9, 7, 6, 13, 9, 10, 7}},
    {NC_("work", "Ketubot"), 13, {10, 10, 9, 12, 9, 7, 10, 8, 9, 6, 6, 4, 11}},
    {NC_("work", "Nedarim"), 11, {4, 5, 11, 8, 6, 10, 9, 7, 10, 8, 12}},
    {NC_("work", "Nazir"), 9, {7, 10, 7, 7, 7, 11, 4, 2, 5}},
    {NC_("work", "Sotah"), 9, {9, 6, 8, 5, 5, 4, 8, 7, 15}},
    {NC_("work", "Gittin"), 9, {6, 7, 8, 9, 9, 7, 9, 10, 10}},
    {NC_("work", "Kiddushin"), 4, {10, 10, 13, 14}},
    // Nezikin
    {NC_("work", "Bava Kamma"), 10, {4, 6, 11, 9, 7, 6, 7, 7, 12, 10}},
    {NC_("work", "Bava Metzia"), 10, {8, 11, 12, 12, 11, 8, 11, 9, 13, 6}},
    {NC_("work", "Bava Batra"), 10, {6, 14, 8, 9, 11, 8, 4, 8, 10, 8}},
    {NC_("work", "Sanhedrin"), 11, {6, 5, 8, 5, 5, 6, 11, 7, 6, 6, 6}},
    {NC_("work", "Makkot"), 3, {10, 8, 16}},
    {NC_("work", "Shevuot"), 8, {7, 5, 11, 13, 5, 7, 8, 6}},
    {NC_("work", "Eduyot"), 8, {14, 10, 12, 12, 7, 3, 9, 7}},
    {NC_("work", "Avodah Zarah"), 5, {9, 7, 10, 12, 12}},
    {NC_("work", "Avot"), 6, {18, 16, 18, 22, 23, 11}},
    {NC_("work", "Horayot"), 3, {5, 7, 8}},
    // Kodashim
    {NC_("work", "Zevahim"), 14, {4, 5, 6, 6, 8, 7, 6, 12, 7, 8, 8, 6, 8, 10}},
    {NC_("work", "Menahot"), 13, {4, 5, 7, 5, 9, 7, 6, 7, 9, 9, 9, 5, 11}},
    {NC_("work", "Hullin"), 12, {7, 10, 7, 7, 5, 7, 6, 6, 8, 4, 2, 5}},
    {NC_("work", "Bekhorot"), 9, {7, 9, 4, 10, 6, 12, 7, 10, 8}},
    {NC_("work", "Arakhin"), 9, {4, 6, 5, 4, 6, 5, 5, 7, 8}},
    {NC_("work", "Temurah"), 7, {6, 3, 5, 4, 6, 5, 6}},
    {NC_("work", "Keritot"), 6, {7, 6, 10, 3, 8, 9}},
    {NC_("work", "Meilah"), 6, {4, 9, 8, 6, 5, 6}},
    {NC_("work", "Tamid"), 7, {4, 5, 9, 3, 6, 4, 3}},
    {NC_("work", "Middot"), 5, {9, 6, 8, 7, 4}},
    {NC_("work", "Kinnim"), 3, {4, 5, 6}},
    // Taharot
    {NC_("work", "Kelim"), 30, {9, 8,  8, 4,  11, 4, 6,  11, 8,  8, 9, 8,  8,  8, 6,
                                8, 17, 9, 10, 7,  3, 10, 5,  17, 9, 9, 12, 10, 8, 4}},
    {NC_("work", "Oholot"), 18, {8, 7, 7, 3, 7, 7, 6, 6, 16, 7, 9, 8, 6, 7, 10, 5, 5, 10}},
    {NC_("work", "Negaim"), 14, {6, 5, 8, 11, 5, 8, 5, 10, 3, 10, 12, 7, 12, 13}},
    {NC_("work", "Parah"), 12, {4, 5, 11, 4, 9, 5, 12, 11, 9, 6, 9, 11}},
    {NC_("work", "Tahorot"), 10, {9, 8, 8, 13, 9, 10, 9, 9, 9, 8}},
    {NC_("work", "Mikvaot"), 10, {8, 10, 4, 5, 6, 11, 7, 5, 7, 8}},
    {NC_("work", "Niddah"), 10, {7, 7, 7, 7, 9, 14, 5, 4, 11, 8}},
    {NC_("work", "Makhshirin"), 6, {6, 11, 8, 10, 11, 8}},
    {NC_("work", "Zavim"), 5, {6, 4, 3, 7, 12}},
    {NC_("work", "Tevul Yom"), 4, {5, 8, 6, 7}},
    {NC_("work", "Yadayim"), 4, {5, 4, 5, 8}},
    {NC_("work", "Uktzin"), 3, {6, 10, 12}},
});

// The books of the Prophets and the Writings in the order of the Hebrew Bible, with their
// chapters as the Hebrew Bible counts them (Samuel, Kings and Chronicles as two books each).
struct ChapterCount {
  std::string_view name;
  int chapters;
};

inline constexpr auto kNach = std::to_array<ChapterCount>({
    {NC_("work", "Yehoshua"), 24},
    {NC_("work", "Shoftim"), 21},
    {NC_("work", "Shmuel I"), 31},
    {NC_("work", "Shmuel II"), 24},
    {NC_("work", "Melakhim I"), 22},
    {NC_("work", "Melakhim II"), 25},
    {NC_("work", "Yeshayahu"), 66},
    {NC_("work", "Yirmeyahu"), 52},
    {NC_("work", "Yehezkel"), 48},
    {NC_("work", "Hoshea"), 14},
    {NC_("work", "Yoel"), 4},
    {NC_("work", "Amos"), 9},
    {NC_("work", "Ovadyah"), 1},
    {NC_("work", "Yonah"), 4},
    {NC_("work", "Mikhah"), 7},
    {NC_("work", "Nahum"), 3},
    {NC_("work", "Havakuk"), 3},
    {NC_("work", "Tzefanyah"), 3},
    {NC_("work", "Haggai"), 2},
    {NC_("work", "Zekharyah"), 14},
    {NC_("work", "Malakhi"), 3},
    {NC_("work", "Tehillim"), 150},
    {NC_("work", "Mishlei"), 31},
    {NC_("work", "Iyov"), 42},
    {NC_("work", "Shir HaShirim"), 8},
    {NC_("work", "Rut"), 4},
    {NC_("work", "Eikhah"), 5},
    {NC_("work", "Kohelet"), 12},
    {NC_("work", "Esther"), 10},
    {NC_("work", "Daniel"), 12},
    {NC_("work", "Ezra"), 10},
    {NC_("work", "Nehemyah"), 13},
    {NC_("work", "Divrei HaYamim I"), 29},
    {NC_("work", "Divrei HaYamim II"), 36},
});

// The Mishneh Torah as the daily Rambam learns it: the introduction (the transmission of the
// Oral Law, the lists of the positive and the negative commandments, and the division of the
// work into its books and laws, one part for each of the fourteen books), then the laws of the
// fourteen books, each with its chapters.
inline constexpr auto kRambam = std::to_array<ChapterCount>({
    {NC_("work", "Hakdamah"), 1},
    {NC_("work", "Mitzvot Aseh"), 1},
    {NC_("work", "Mitzvot Lo Taaseh"), 1},
    {NC_("work", "Halukat HaHalakhot"), 14},
    // Madda
    {NC_("work", "Yesodei HaTorah"), 10},
    {NC_("work", "Deot"), 7},
    {NC_("work", "Talmud Torah"), 7},
    {NC_("work", "Avodah Zarah"), 12},
    {NC_("work", "Teshuvah"), 10},
    // Ahavah
    {NC_("work", "Keriat Shema"), 4},
    {NC_("work", "Tefillah uVirkat Kohanim"), 15},
    {NC_("work", "Tefillin uMezuzah veSefer Torah"), 10},
    {NC_("work", "Tzitzit"), 3},
    {NC_("work", "Berakhot"), 11},
    {NC_("work", "Milah"), 3},
    // Zemanim
    {NC_("work", "Shabbat"), 30},
    {NC_("work", "Eruvin"), 8},
    {NC_("work", "Shevitat Asor"), 3},
    {NC_("work", "Shevitat Yom Tov"), 8},
    {NC_("work", "Hametz uMatzah"), 8},
    {NC_("work", "Shofar veSukkah veLulav"), 8},
    {NC_("work", "Shekalim"), 4},
    {NC_("work", "Kiddush HaHodesh"), 19},
    {NC_("work", "Taaniyot"), 5},
    {NC_("work", "Megillah vaHanukkah"), 4},
    // Nashim
    {NC_("work", "Ishut"), 25},
    {NC_("work", "Gerushin"), 13},
    {NC_("work", "Yibbum vaHalitzah"), 8},
    {NC_("work", "Naarah Betulah"), 3},
    {NC_("work", "Sotah"), 4},
    // Kedushah
    {NC_("work", "Issurei Biah"), 22},
    {NC_("work", "Maakhalot Asurot"), 17},
    {NC_("work", "Shehitah"), 14},
    // Haflaah
    {NC_("work", "Shevuot"), 12},
    {NC_("work", "Nedarim"), 13},
    {NC_("work", "Nezirut"), 10},
    {NC_("work", "Arakhin vaHaramin"), 8},
    // Zeraim
    {NC_("work", "Kilayim"), 10},
    {NC_("work", "Matnot Aniyim"), 10},
    {NC_("work", "Terumot"), 15},
    {NC_("work", "Maaser"), 14},
    {NC_("work", "Maaser Sheni veNeta Revai"), 11},
    {NC_("work", "Bikkurim"), 12},
    {NC_("work", "Shemittah veYovel"), 13},
    // Avodah
    {NC_("work", "Beit HaBehirah"), 8},
    {NC_("work", "Kelei HaMikdash"), 10},
    {NC_("work", "Biat HaMikdash"), 9},
    {NC_("work", "Issurei HaMizbeah"), 7},
    {NC_("work", "Maaseh HaKorbanot"), 19},
    {NC_("work", "Temidin uMusafin"), 10},
    {NC_("work", "Pesulei HaMukdashin"), 19},
    {NC_("work", "Avodat Yom HaKippurim"), 5},
    {NC_("work", "Meilah"), 8},
    // Korbanot
    {NC_("work", "Korban Pesah"), 10},
    {NC_("work", "Hagigah"), 3},
    {NC_("work", "Bekhorot"), 8},
    {NC_("work", "Shegagot"), 15},
    {NC_("work", "Mehusarei Kapparah"), 5},
    {NC_("work", "Temurah"), 4},
    // Taharah
    {NC_("work", "Tumat Met"), 25},
    {NC_("work", "Parah Adumah"), 15},
    {NC_("work", "Tumat Tzaraat"), 16},
    {NC_("work", "Metamei Mishkav uMoshav"), 13},
    {NC_("work", "Shear Avot HaTumah"), 20},
    {NC_("work", "Tumat Okhalin"), 16},
    {NC_("work", "Kelim"), 28},
    {NC_("work", "Mikvaot"), 11},
    // Nezikin
    {NC_("work", "Nizkei Mamon"), 14},
    {NC_("work", "Genevah"), 9},
    {NC_("work", "Gezelah vaAvedah"), 18},
    {NC_("work", "Hovel uMazzik"), 8},
    {NC_("work", "Rotzeah uShmirat Nefesh"), 13},
    // Kinyan
    {NC_("work", "Mekhirah"), 30},
    {NC_("work", "Zekhiyah uMattanah"), 12},
    {NC_("work", "Shekhenim"), 14},
    {NC_("work", "Sheluhin veShutafin"), 10},
    {NC_("work", "Avadim"), 9},
    // Mishpatim
    {NC_("work", "Sekhirut"), 13},
    {NC_("work", "Sheelah uFikkadon"), 8},
    {NC_("work", "Malveh veLoveh"), 27},
    {NC_("work", "Toen veNitan"), 16},
    {NC_("work", "Nahalot"), 11},
    // Shoftim
    {NC_("work", "Sanhedrin"), 26},
    {NC_("work", "Edut"), 22},
    {NC_("work", "Mamrim"), 7},
    {NC_("work", "Evel"), 14},
    {NC_("work", "Melakhim uMilhamot"), 12},
});

// The psalms of each day of the Hebrew month, 1-30: the first psalm and its first verse; a day
// ends where the next begins (day 30 at the end of the book). Psalm 119 is parted at verse 97.
struct PsalmStart {
  int psalm;
  int verse;
};
inline constexpr int kLastPsalm = 150;
inline constexpr int kVersesOfPsalm119 = 176;

inline constexpr auto kTehillimOfTheMonth = std::to_array<PsalmStart>({
    {1, 1},   {10, 1},   {18, 1},  {23, 1},  {29, 1},  {35, 1},  {39, 1},  {44, 1},
    {49, 1},  {55, 1},   {60, 1},  {66, 1},  {69, 1},  {72, 1},  {77, 1},  {79, 1},
    {83, 1},  {88, 1},   {90, 1},  {97, 1},  {104, 1}, {106, 1}, {108, 1}, {113, 1},
    {119, 1}, {119, 97}, {120, 1}, {135, 1}, {140, 1}, {145, 1},
});

inline constexpr int kAvotChapters = 6;

template <class Table, class Count>
constexpr int Total(const Table& table, Count count) {
  int total = 0;
  for (const auto& row : table)
    total += count(row);
  return total;
}

// The lengths every published calendar of these cycles has: a wrong number in a table above
// shows here first.
static_assert(Total(kBavli, [](const FolioRange& r) { return r.last - r.first + 1; }) == 2711);
static_assert(Total(kYerushalmi, [](const FolioCount& r) { return r.folios; }) == 1554);
static_assert(kMishnah.size() == 63);
static_assert(Total(kMishnah, [](const MishnahTractate& t) { return t.chapterCount; }) == 525);
static_assert(Total(kMishnah, [](const MishnahTractate& t) {
                int sum = 0;
                for (int c = 0; c < t.chapterCount; ++c)
                  sum += t.mishnayot[static_cast<std::size_t>(c)];
                return sum;
              }) == 4192);
static_assert(Total(kNach, [](const ChapterCount& r) { return r.chapters; }) == 742);
static_assert(Total(kRambam, [](const ChapterCount& r) { return r.chapters; }) == 1017);
static_assert(kTehillimOfTheMonth.size() == 30);

}  // namespace orelin::learning_tables
