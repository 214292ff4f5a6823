#pragma once

// The fixed tables of the daily learning cycles, in the order each cycle learns them. A name is
// the English key of its translation (the usual transliteration); the same work has the same
// name in every table, so that one translation serves them all.

#include <array>
#include <string_view>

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
    {"Berakhot", 2, 64},     {"Shabbat", 2, 157},    {"Eruvin", 2, 105},
    {"Pesahim", 2, 121},     {"Shekalim", 2, 22},    {"Yoma", 2, 88},
    {"Sukkah", 2, 56},       {"Beitzah", 2, 40},     {"Rosh Hashanah", 2, 35},
    {"Taanit", 2, 31},       {"Megillah", 2, 32},    {"Moed Katan", 2, 29},
    {"Hagigah", 2, 27},      {"Yevamot", 2, 122},    {"Ketubot", 2, 112},
    {"Nedarim", 2, 91},      {"Nazir", 2, 66},       {"Sotah", 2, 49},
    {"Gittin", 2, 90},       {"Kiddushin", 2, 82},   {"Bava Kamma", 2, 119},
    {"Bava Metzia", 2, 119}, {"Bava Batra", 2, 176}, {"Sanhedrin", 2, 113},
    {"Makkot", 2, 24},       {"Shevuot", 2, 49},     {"Avodah Zarah", 2, 76},
    {"Horayot", 2, 14},      {"Zevahim", 2, 120},    {"Menahot", 2, 110},
    {"Hullin", 2, 142},      {"Bekhorot", 2, 61},    {"Arakhin", 2, 34},
    {"Temurah", 2, 34},      {"Keritot", 2, 28},     {"Meilah", 2, 22},
    {"Kinnim", 23, 25},      {"Tamid", 26, 33},      {"Middot", 34, 37},
    {"Niddah", 2, 73},
});

// A tractate of the Jerusalem Talmud in the Vilna edition, from folio 1, in its order.
struct FolioCount {
  std::string_view name;
  int folios;
};

inline constexpr auto kYerushalmi = std::to_array<FolioCount>({
    {"Berakhot", 68},     {"Peah", 37},      {"Demai", 34},      {"Kilayim", 44},
    {"Sheviit", 31},      {"Terumot", 59},   {"Maasrot", 26},    {"Maaser Sheni", 33},
    {"Hallah", 28},       {"Orlah", 20},     {"Bikkurim", 13},   {"Shabbat", 92},
    {"Eruvin", 65},       {"Pesahim", 71},   {"Beitzah", 22},    {"Rosh Hashanah", 22},
    {"Yoma", 42},         {"Sukkah", 26},    {"Taanit", 26},     {"Shekalim", 33},
    {"Megillah", 34},     {"Hagigah", 22},   {"Moed Katan", 19}, {"Yevamot", 85},
    {"Ketubot", 72},      {"Sotah", 47},     {"Nedarim", 40},    {"Nazir", 47},
    {"Gittin", 54},       {"Kiddushin", 48}, {"Bava Kamma", 44}, {"Bava Metzia", 37},
    {"Bava Batra", 34},   {"Shevuot", 44},   {"Makkot", 9},      {"Sanhedrin", 57},
    {"Avodah Zarah", 37}, {"Horayot", 19},   {"Niddah", 13},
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
    {"Berakhot", 9, {5, 8, 6, 7, 5, 8, 5, 8, 5}},
    {"Peah", 8, {6, 8, 8, 11, 8, 11, 8, 9}},
    {"Demai", 7, {4, 5, 6, 7, 11, 12, 8}},
    {"Kilayim", 9, {9, 11, 7, 9, 8, 9, 8, 6, 10}},
    {"Sheviit", 10, {8, 10, 10, 10, 9, 6, 7, 11, 9, 9}},
    {"Terumot", 11, {10, 6, 9, 13, 9, 6, 7, 12, 7, 12, 10}},
    {"Maasrot", 5, {8, 8, 10, 6, 8}},
    {"Maaser Sheni", 5, {7, 10, 13, 12, 15}},
    {"Hallah", 4, {9, 8, 10, 11}},
    {"Orlah", 3, {9, 17, 9}},
    {"Bikkurim", 4, {11, 11, 12, 5}},
    // Moed
    {"Shabbat", 24, {11, 7, 6, 2, 4, 10, 4, 7, 7, 6, 6, 6, 7, 4, 3, 8, 8, 3, 6, 5, 3, 6, 5, 5}},
    {"Eruvin", 10, {10, 6, 9, 11, 9, 10, 11, 11, 4, 15}},
    {"Pesahim", 10, {7, 8, 8, 9, 10, 6, 13, 8, 11, 9}},
    {"Shekalim", 8, {7, 5, 4, 9, 6, 6, 7, 8}},
    {"Yoma", 8, {8, 7, 11, 6, 7, 8, 5, 9}},
    {"Sukkah", 5, {11, 9, 15, 10, 8}},
    {"Beitzah", 5, {10, 10, 8, 7, 7}},
    {"Rosh Hashanah", 4, {9, 8, 9, 9}},
    {"Taanit", 4, {7, 10, 9, 8}},
    {"Megillah", 4, {11, 6, 6, 10}},
    {"Moed Katan", 3, {10, 5, 9}},
    {"Hagigah", 3, {8, 7, 8}},
    // Nashim
    {"Yevamot", 16, {4, 10, 10, 13, 6, 6, 6, 6, 6, 9, 7, 6, 13, 9, 10, 7}},
    {"Ketubot", 13, {10, 10, 9, 12, 9, 7, 10, 8, 9, 6, 6, 4, 11}},
    {"Nedarim", 11, {4, 5, 11, 8, 6, 10, 9, 7, 10, 8, 12}},
    {"Nazir", 9, {7, 10, 7, 7, 7, 11, 4, 2, 5}},
    {"Sotah", 9, {9, 6, 8, 5, 5, 4, 8, 7, 15}},
    {"Gittin", 9, {6, 7, 8, 9, 9, 7, 9, 10, 10}},
    {"Kiddushin", 4, {10, 10, 13, 14}},
    // Nezikin
    {"Bava Kamma", 10, {4, 6, 11, 9, 7, 6, 7, 7, 12, 10}},
    {"Bava Metzia", 10, {8, 11, 12, 12, 11, 8, 11, 9, 13, 6}},
    {"Bava Batra", 10, {6, 14, 8, 9, 11, 8, 4, 8, 10, 8}},
    {"Sanhedrin", 11, {6, 5, 8, 5, 5, 6, 11, 7, 6, 6, 6}},
    {"Makkot", 3, {10, 8, 16}},
    {"Shevuot", 8, {7, 5, 11, 13, 5, 7, 8, 6}},
    {"Eduyot", 8, {14, 10, 12, 12, 7, 3, 9, 7}},
    {"Avodah Zarah", 5, {9, 7, 10, 12, 12}},
    {"Avot", 6, {18, 16, 18, 22, 23, 11}},
    {"Horayot", 3, {5, 7, 8}},
    // Kodashim
    {"Zevahim", 14, {4, 5, 6, 6, 8, 7, 6, 12, 7, 8, 8, 6, 8, 10}},
    {"Menahot", 13, {4, 5, 7, 5, 9, 7, 6, 7, 9, 9, 9, 5, 11}},
    {"Hullin", 12, {7, 10, 7, 7, 5, 7, 6, 6, 8, 4, 2, 5}},
    {"Bekhorot", 9, {7, 9, 4, 10, 6, 12, 7, 10, 8}},
    {"Arakhin", 9, {4, 6, 5, 4, 6, 5, 5, 7, 8}},
    {"Temurah", 7, {6, 3, 5, 4, 6, 5, 6}},
    {"Keritot", 6, {7, 6, 10, 3, 8, 9}},
    {"Meilah", 6, {4, 9, 8, 6, 5, 6}},
    {"Tamid", 7, {4, 5, 9, 3, 6, 4, 3}},
    {"Middot", 5, {9, 6, 8, 7, 4}},
    {"Kinnim", 3, {4, 5, 6}},
    // Taharot
    {"Kelim", 30, {9, 8,  8, 4,  11, 4, 6,  11, 8,  8, 9, 8,  8,  8, 6,
                   8, 17, 9, 10, 7,  3, 10, 5,  17, 9, 9, 12, 10, 8, 4}},
    {"Oholot", 18, {8, 7, 7, 3, 7, 7, 6, 6, 16, 7, 9, 8, 6, 7, 10, 5, 5, 10}},
    {"Negaim", 14, {6, 5, 8, 11, 5, 8, 5, 10, 3, 10, 12, 7, 12, 13}},
    {"Parah", 12, {4, 5, 11, 4, 9, 5, 12, 11, 9, 6, 9, 11}},
    {"Tahorot", 10, {9, 8, 8, 13, 9, 10, 9, 9, 9, 8}},
    {"Mikvaot", 10, {8, 10, 4, 5, 6, 11, 7, 5, 7, 8}},
    {"Niddah", 10, {7, 7, 7, 7, 9, 14, 5, 4, 11, 8}},
    {"Makhshirin", 6, {6, 11, 8, 10, 11, 8}},
    {"Zavim", 5, {6, 4, 3, 7, 12}},
    {"Tevul Yom", 4, {5, 8, 6, 7}},
    {"Yadayim", 4, {5, 4, 5, 8}},
    {"Uktzin", 3, {6, 10, 12}},
});

// The books of the Prophets and the Writings in the order of the Hebrew Bible, with their
// chapters as the Hebrew Bible counts them (Samuel, Kings and Chronicles as two books each).
struct ChapterCount {
  std::string_view name;
  int chapters;
};

inline constexpr auto kNach = std::to_array<ChapterCount>({
    {"Yehoshua", 24},
    {"Shoftim", 21},
    {"Shmuel I", 31},
    {"Shmuel II", 24},
    {"Melakhim I", 22},
    {"Melakhim II", 25},
    {"Yeshayahu", 66},
    {"Yirmeyahu", 52},
    {"Yehezkel", 48},
    {"Hoshea", 14},
    {"Yoel", 4},
    {"Amos", 9},
    {"Ovadyah", 1},
    {"Yonah", 4},
    {"Mikhah", 7},
    {"Nahum", 3},
    {"Havakuk", 3},
    {"Tzefanyah", 3},
    {"Haggai", 2},
    {"Zekharyah", 14},
    {"Malakhi", 3},
    {"Tehillim", 150},
    {"Mishlei", 31},
    {"Iyov", 42},
    {"Shir HaShirim", 8},
    {"Rut", 4},
    {"Eikhah", 5},
    {"Kohelet", 12},
    {"Esther", 10},
    {"Daniel", 12},
    {"Ezra", 10},
    {"Nehemyah", 13},
    {"Divrei HaYamim I", 29},
    {"Divrei HaYamim II", 36},
});

// The Mishneh Torah as the daily Rambam learns it: the introduction (the transmission of the
// Oral Law, the lists of the positive and the negative commandments, and the division of the
// work into its books and laws, one part for each of the fourteen books), then the laws of the
// fourteen books, each with its chapters.
inline constexpr auto kRambam = std::to_array<ChapterCount>({
    {"Hakdamah", 1},
    {"Mitzvot Aseh", 1},
    {"Mitzvot Lo Taaseh", 1},
    {"Halukat HaHalakhot", 14},
    // Madda
    {"Yesodei HaTorah", 10},
    {"Deot", 7},
    {"Talmud Torah", 7},
    {"Avodah Zarah", 12},
    {"Teshuvah", 10},
    // Ahavah
    {"Keriat Shema", 4},
    {"Tefillah uVirkat Kohanim", 15},
    {"Tefillin uMezuzah veSefer Torah", 10},
    {"Tzitzit", 3},
    {"Berakhot", 11},
    {"Milah", 3},
    // Zemanim
    {"Shabbat", 30},
    {"Eruvin", 8},
    {"Shevitat Asor", 3},
    {"Shevitat Yom Tov", 8},
    {"Hametz uMatzah", 8},
    {"Shofar veSukkah veLulav", 8},
    {"Shekalim", 4},
    {"Kiddush HaHodesh", 19},
    {"Taaniyot", 5},
    {"Megillah vaHanukkah", 4},
    // Nashim
    {"Ishut", 25},
    {"Gerushin", 13},
    {"Yibbum vaHalitzah", 8},
    {"Naarah Betulah", 3},
    {"Sotah", 4},
    // Kedushah
    {"Issurei Biah", 22},
    {"Maakhalot Asurot", 17},
    {"Shehitah", 14},
    // Haflaah
    {"Shevuot", 12},
    {"Nedarim", 13},
    {"Nezirut", 10},
    {"Arakhin vaHaramin", 8},
    // Zeraim
    {"Kilayim", 10},
    {"Matnot Aniyim", 10},
    {"Terumot", 15},
    {"Maaser", 14},
    {"Maaser Sheni veNeta Revai", 11},
    {"Bikkurim", 12},
    {"Shemittah veYovel", 13},
    // Avodah
    {"Beit HaBehirah", 8},
    {"Kelei HaMikdash", 10},
    {"Biat HaMikdash", 9},
    {"Issurei HaMizbeah", 7},
    {"Maaseh HaKorbanot", 19},
    {"Temidin uMusafin", 10},
    {"Pesulei HaMukdashin", 19},
    {"Avodat Yom HaKippurim", 5},
    {"Meilah", 8},
    // Korbanot
    {"Korban Pesah", 10},
    {"Hagigah", 3},
    {"Bekhorot", 8},
    {"Shegagot", 15},
    {"Mehusarei Kapparah", 5},
    {"Temurah", 4},
    // Taharah
    {"Tumat Met", 25},
    {"Parah Adumah", 15},
    {"Tumat Tzaraat", 16},
    {"Metamei Mishkav uMoshav", 13},
    {"Shear Avot HaTumah", 20},
    {"Tumat Okhalin", 16},
    {"Kelim", 28},
    {"Mikvaot", 11},
    // Nezikin
    {"Nizkei Mamon", 14},
    {"Genevah", 9},
    {"Gezelah vaAvedah", 18},
    {"Hovel uMazzik", 8},
    {"Rotzeah uShmirat Nefesh", 13},
    // Kinyan
    {"Mekhirah", 30},
    {"Zekhiyah uMattanah", 12},
    {"Shekhenim", 14},
    {"Sheluhin veShutafin", 10},
    {"Avadim", 9},
    // Mishpatim
    {"Sekhirut", 13},
    {"Sheelah uFikkadon", 8},
    {"Malveh veLoveh", 27},
    {"Toen veNitan", 16},
    {"Nahalot", 11},
    // Shoftim
    {"Sanhedrin", 26},
    {"Edut", 22},
    {"Mamrim", 7},
    {"Evel", 14},
    {"Melakhim uMilhamot", 12},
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
