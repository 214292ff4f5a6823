#include "learning/learning.h"

#include <gtest/gtest.h>

#include <string>

namespace orelin {
namespace {

constexpr auto kIsrael = CalendarSchedule::israel;
constexpr auto kDiaspora = CalendarSchedule::diaspora;

// "2020-01-05"
CivilDateTime DateOf(const char* date) {
  int y = 0;
  int m = 0;
  int d = 0;
  std::sscanf(date, "%d-%d-%d", &y, &m, &d);
  return CivilDateTime::FromParts(y, m, d);
}

std::string LearningTextOf(LearningSchedule schedule, const char* date, CalendarSchedule calendar,
                           Language language = Language::english) {
  const std::optional<Learning> learning = LearningOf(schedule, DateOf(date), calendar);
  return learning ? LearningText(*learning, language) : "";
}

struct Edge {
  LearningSchedule schedule;
  const char* date;
  const char* expected;  // empty: nothing is learned that day
  CalendarSchedule calendar = kDiaspora;
};

void ExpectEdges(std::initializer_list<Edge> edges) {
  for (const Edge& edge : edges) {
    EXPECT_EQ(LearningTextOf(edge.schedule, edge.date, edge.calendar), edge.expected)
        << LearningScheduleInfoOf(edge.schedule).name << " on " << edge.date;
  }
}

constexpr auto kDaf = LearningSchedule::dafYomi;

TEST(DafYomiTest, CyclesBeginAndEndOnTheirDays) {
  ExpectEdges({
      {kDaf, "1923-09-10", ""},
      {kDaf, "1923-09-11", "Berakhot 2"},
      {kDaf, "1975-06-23", "Niddah 73"},
      {kDaf, "1975-06-24", "Berakhot 2"},
      {kDaf, "1997-09-28", "Niddah 73"},
      {kDaf, "1997-09-29", "Berakhot 2"},
      {kDaf, "2012-08-02", "Niddah 73"},
      {kDaf, "2012-08-03", "Berakhot 2"},
      {kDaf, "2020-01-04", "Niddah 73"},
      {kDaf, "2020-01-05", "Berakhot 2"},
      {kDaf, "2027-06-07", "Niddah 73"},
      {kDaf, "2027-06-08", "Berakhot 2"},
  });
}

// Shekalim had 13 folios in the first seven cycles and 22 from the eighth on.
TEST(DafYomiTest, ShekalimGrewFromTheEighthCycle) {
  ExpectEdges({
      {kDaf, "1969-04-17", "Shekalim 2"},
      {kDaf, "1969-04-28", "Shekalim 13"},
      {kDaf, "1969-04-29", "Yoma 2"},
      {kDaf, "1976-09-09", "Shekalim 2"},
      {kDaf, "1976-09-21", "Shekalim 14"},
      {kDaf, "1976-09-29", "Shekalim 22"},
      {kDaf, "1976-09-30", "Yoma 2"},
  });
}

TEST(DafYomiTest, EveryTractateBeginsOnItsDayOfTheFourteenthCycle) {
  ExpectEdges({
      {kDaf, "2020-03-08", "Shabbat 2"},     {kDaf, "2020-08-11", "Eruvin 2"},
      {kDaf, "2020-11-23", "Pesahim 2"},     {kDaf, "2021-03-23", "Shekalim 2"},
      {kDaf, "2021-04-13", "Yoma 2"},        {kDaf, "2021-07-09", "Sukkah 2"},
      {kDaf, "2021-09-02", "Beitzah 2"},     {kDaf, "2021-10-11", "Rosh Hashanah 2"},
      {kDaf, "2021-11-14", "Taanit 2"},      {kDaf, "2021-12-14", "Megillah 2"},
      {kDaf, "2022-01-14", "Moed Katan 2"},  {kDaf, "2022-02-11", "Hagigah 2"},
      {kDaf, "2022-03-09", "Yevamot 2"},     {kDaf, "2022-07-08", "Ketubot 2"},
      {kDaf, "2022-10-27", "Nedarim 2"},     {kDaf, "2023-01-25", "Nazir 2"},
      {kDaf, "2023-03-31", "Sotah 2"},       {kDaf, "2023-05-18", "Gittin 2"},
      {kDaf, "2023-08-15", "Kiddushin 2"},   {kDaf, "2023-11-04", "Bava Kamma 2"},
      {kDaf, "2024-03-01", "Bava Metzia 2"}, {kDaf, "2024-06-27", "Bava Batra 2"},
      {kDaf, "2024-12-19", "Sanhedrin 2"},   {kDaf, "2025-04-10", "Makkot 2"},
      {kDaf, "2025-05-03", "Shevuot 2"},     {kDaf, "2025-06-20", "Avodah Zarah 2"},
      {kDaf, "2025-09-03", "Horayot 2"},     {kDaf, "2025-09-16", "Zevahim 2"},
      {kDaf, "2026-01-13", "Menahot 2"},     {kDaf, "2026-05-02", "Hullin 2"},
      {kDaf, "2026-09-20", "Bekhorot 2"},    {kDaf, "2026-11-19", "Arakhin 2"},
      {kDaf, "2026-12-22", "Temurah 2"},     {kDaf, "2027-01-24", "Keritot 2"},
      {kDaf, "2027-02-20", "Meilah 2"},      {kDaf, "2027-03-28", "Niddah 2"},
  });
}

// Kinnim, Tamid and Middot go on with Meilah's folio numbers; each day names the tractate
// whose folio it is.
TEST(DafYomiTest, TheSmallTractatesCarryOnMeilahsFolios) {
  ExpectEdges({
      {kDaf, "2027-03-12", "Meilah 22"},
      {kDaf, "2027-03-13", "Kinnim 23"},
      {kDaf, "2027-03-15", "Kinnim 25"},
      {kDaf, "2027-03-16", "Tamid 26"},
      {kDaf, "2027-03-23", "Tamid 33"},
      {kDaf, "2027-03-24", "Middot 34"},
      {kDaf, "2027-03-27", "Middot 37"},
  });
}

constexpr auto kYerushalmi = LearningSchedule::yerushalmiYomi;

// No folio on Yom Kippur nor on the fast of Tisha BeAv, which a Shabbat puts off to Sunday;
// the folio of the skipped day is learned the day after.
TEST(YerushalmiYomiTest, SkipsYomKippurAndTheFastOfTishaBeAv) {
  ExpectEdges({
      {kYerushalmi, "1980-02-01", ""},
      {kYerushalmi, "1980-02-02", "Berakhot 1"},
      {kYerushalmi, "1980-04-09", "Berakhot 68"},
      {kYerushalmi, "1980-04-10", "Peah 1"},
      {kYerushalmi, "1980-07-21", "Kilayim 32"},
      {kYerushalmi, "1980-07-22", ""},  // 9 Av 5740
      {kYerushalmi, "1980-07-23", "Kilayim 33"},
      {kYerushalmi, "1980-09-19", "Terumot 16"},
      {kYerushalmi, "1980-09-20", ""},  // Yom Kippur 5741, a Shabbat
      {kYerushalmi, "1980-09-21", "Terumot 17"},
      {kYerushalmi, "2022-08-06", "Sanhedrin 29"},  // 9 Av 5782 is a Shabbat
      {kYerushalmi, "2022-08-07", ""},
      {kYerushalmi, "2022-08-08", "Sanhedrin 30"},
      {kYerushalmi, "2022-10-05", ""},
  });
}

constexpr auto kMishna = LearningSchedule::mishnaYomit;

TEST(MishnaYomitTest, TwoMishnayotADayAcrossChaptersAndTractates) {
  ExpectEdges({
      {kMishna, "1947-05-19", ""},
      {kMishna, "1947-05-20", "Berakhot 1:1-2"},
      {kMishna, "1947-05-22", "Berakhot 1:5-2:1"},
      {kMishna, "1947-06-16", "Berakhot 9:3-4"},
      {kMishna, "1947-06-17", "Berakhot 9:5 - Peah 1:1"},
      {kMishna, "2021-12-24", "Uktzin 3:11-12"},
      {kMishna, "2021-12-25", "Berakhot 1:1-2"},
  });
}

constexpr auto kNach = LearningSchedule::nachYomi;
constexpr auto kRambam1 = LearningSchedule::rambam1;
constexpr auto kRambam3 = LearningSchedule::rambam3;

TEST(ChapterCyclesTest, NachAndRambamBeginAndEndOnTheirDays) {
  ExpectEdges({
      {kNach, "2007-10-31", ""},
      {kNach, "2007-11-01", "Yehoshua 1"},
      {kNach, "2009-11-11", "Divrei HaYamim II 36"},
      {kNach, "2009-11-12", "Yehoshua 1"},
      {kNach, "2008-03-27", "Yeshayahu 1"},
      {kRambam1, "1984-04-28", ""},
      {kRambam1, "1984-04-29", "Hakdamah 1"},
      {kRambam1, "1984-05-16", "Yesodei HaTorah 1"},
      {kRambam1, "1987-02-09", "Melakhim uMilhamot 12"},
      {kRambam1, "1987-02-10", "Hakdamah 1"},
      {kRambam3, "1984-04-29", "Hakdamah 1 - Mitzvot Lo Taaseh 1"},
      {kRambam3, "1984-05-03", "Halukat HaHalakhot 10-12"},
      {kRambam3, "1984-05-04", "Halukat HaHalakhot 13 - Yesodei HaTorah 1"},
      {kRambam3, "1984-05-05", "Yesodei HaTorah 2-4"},
      {kRambam3, "1985-04-02", "Melakhim uMilhamot 10-12"},
      {kRambam3, "1985-04-03", "Hakdamah 1 - Mitzvot Lo Taaseh 1"},
      {kRambam3, "2021-06-14", "Hakdamah 1 - Mitzvot Lo Taaseh 1"},
  });
}

constexpr auto kTehillim = LearningSchedule::tehillim;

// A month of 29 days says the psalms of the 30th with those of the 29th.
TEST(TehillimTest, FollowsTheDayOfTheHebrewMonth) {
  ExpectEdges({
      {kTehillim, "2026-09-12", "Tehillim 1-9"},       // 1 Tishri 5787
      {kTehillim, "2026-10-10", "Tehillim 140-144"},   // 29 Tishri, of 30 days
      {kTehillim, "2026-10-11", "Tehillim 145-150"},   // 30 Tishri
      {kTehillim, "2026-09-11", "Tehillim 140-150"},   // 29 Elul 5786, of 29 days
      {kTehillim, "2027-01-03", "Tehillim 113-118"},   // 24 Tevet 5787
      {kTehillim, "2027-01-04", "Tehillim 119:1-96"},  // 25 Tevet
      {kTehillim, "2027-01-05", "Tehillim 119:97-176"},
      {kTehillim, "2027-01-06", "Tehillim 120-134"},
  });
}

constexpr auto kAvot = LearningSchedule::pirkeiAvot;

// 5778: Pessah began on a Shabbat, so 22 Nisan was Israel's first Shabbat of Avot and the
// Diaspora's last day of Pessah; Tisha BeAv fell on a Shabbat. Israel ends the summer with
// 3-4 and 5-6, the Diaspora, a Shabbat short, with 1-2, 3-4 and 5-6.
TEST(PirkeiAvotTest, TheEndOfTheSummerInBothCalendars) {
  ExpectEdges({
      {kAvot, "2018-03-31", "", kIsrael},
      {kAvot, "2018-04-07", "Pirkei Avot 1", kIsrael},
      {kAvot, "2018-04-07", "", kDiaspora},
      {kAvot, "2018-04-14", "Pirkei Avot 1", kDiaspora},
      {kAvot, "2018-04-13", "", kDiaspora},  // a Friday
      {kAvot, "2018-07-21", "", kIsrael},
      {kAvot, "2018-07-21", "", kDiaspora},
      {kAvot, "2018-08-18", "Pirkei Avot 1", kIsrael},
      {kAvot, "2018-08-25", "Pirkei Avot 2", kIsrael},
      {kAvot, "2018-09-01", "Pirkei Avot 3-4", kIsrael},
      {kAvot, "2018-09-08", "Pirkei Avot 5-6", kIsrael},
      {kAvot, "2018-08-18", "Pirkei Avot 6", kDiaspora},
      {kAvot, "2018-08-25", "Pirkei Avot 1-2", kDiaspora},
      {kAvot, "2018-09-01", "Pirkei Avot 3-4", kDiaspora},
      {kAvot, "2018-09-08", "Pirkei Avot 5-6", kDiaspora},
      {kAvot, "2018-09-15", "", kDiaspora},  // Shabbat Shuva
      // 5783: the second day of Shavuot, a Shabbat, in the Diaspora alone.
      {kAvot, "2023-05-27", "Pirkei Avot 1", kIsrael},
      {kAvot, "2023-05-27", "", kDiaspora},
      // 5784: no Shabbat skipped, the same in both.
      {kAvot, "2024-09-21", "Pirkei Avot 3-4", kIsrael},
      {kAvot, "2024-09-28", "Pirkei Avot 5-6", kDiaspora},
  });
}

TEST(LearningTextTest, HebrewNamesAndNumerals) {
  struct Case {
    LearningSchedule schedule;
    const char* date;
    const char* expected;
  };
  const Case cases[] = {
      {kDaf, "2020-01-05", "ברכות ב׳"},
      {kTehillim, "2027-01-04", "תהלים קי״ט:א׳-צ״ו"},
      {kMishna, "1947-06-17", "ברכות ט׳:ה׳ - פאה א׳:א׳"},
      {kNach, "2009-11-11", "דברי הימים ב׳ ל״ו"},
      {kAvot, "2018-09-08", "פרקי אבות ה׳-ו׳"},
      {kRambam3, "1984-05-05", "יסודי התורה ב׳-ד׳"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LearningTextOf(c.schedule, c.date, kIsrael, Language::hebrew), c.expected) << c.date;
  // Tehillim 23, a psalm standing alone as the Nach Yomi learns it.
  const Learning psalm{kNach, {"Tehillim", 23}, {"Tehillim", 23}};
  EXPECT_EQ(LearningText(psalm, Language::hebrew), "תהלים כ״ג");
  EXPECT_EQ(LearningTitle(kDaf, Language::hebrew), "דף יומי");
}

// The works as French, Spanish and Russian Jewish publications name them: the tractates in
// each community's transliteration, the books of the Prophets and Writings by the names of its
// Bibles; a line whose text begins with its schedule's title names it once.
TEST(LearningTextTest, NamesAsEachCommunityWritesThem) {
  struct Case {
    LearningSchedule schedule;
    const char* date;
    Language language;
    const char* expected;
  };
  const Case cases[] = {
      {kDaf, "2020-03-08", Language::french, "Daf Yomi\u00a0: Chabbat 2"},
      {kYerushalmi, "2020-03-08", Language::french, "Yerouchalmi Yomi\u00a0: Pessa'him 30"},
      {kNach, "2020-03-08", Language::french, "Na'h Yomi\u00a0: Samuel I 15"},
      {kTehillim, "2020-03-08", Language::french, "Téhilim 66-68"},
      {kDaf, "2020-03-08", Language::spanish, "Daf Yomi: Shabat 2"},
      {kNach, "2020-03-08", Language::spanish, "Naj Yomi: Samuel I 15"},
      {kDaf, "2020-03-08", Language::russian, "Даф йоми: Шаббат 2"},
      {kYerushalmi, "2020-03-08", Language::russian, "Иерушалми йоми: Псахим 30"},
  };
  for (const Case& c : cases) {
    const std::optional<Learning> learning = LearningOf(c.schedule, DateOf(c.date), kIsrael);
    ASSERT_TRUE(learning) << c.date;
    EXPECT_EQ(LearningLine(*learning, c.language), c.expected) << LanguageCode(c.language);
  }
}

TEST(LearningScheduleTest, EveryScheduleIsFoundByItsStableName) {
  for (const LearningScheduleInfo& info : LearningSchedules()) {
    EXPECT_EQ(LearningScheduleOfName(info.name), info.schedule) << info.name;
    EXPECT_EQ(&LearningScheduleInfoOf(info.schedule), &info);
  }
  EXPECT_EQ(LearningScheduleOfName("Daf Yomi"), std::nullopt);
  EXPECT_EQ(LearningScheduleOfName(""), std::nullopt);
  EXPECT_EQ(LearningOf(kDaf, CivilDateTime(0.0, CivilDateTime::Status::invalid), kIsrael),
            std::nullopt);
}

}  // namespace
}  // namespace orelin
