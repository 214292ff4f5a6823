// The Hebrew texts of the program, keyed by their English ones; no vowel points, geresh (׳) and
// gershayim (״) as Hebrew writes them.
#include <array>

#include "platform/texts.h"

namespace orelin {
namespace {

constexpr std::array kHebrew = std::to_array<TextPair>({
    // The Hebrew-date caption.
    {"Yom Tov && Rosh Hodesh", "יום טוב && ראש חודש"},
    {"Yom Tov", "יום טוב"},
    {"Rosh Hodesh", "ראש חודש"},

    // The notes view.
    {"Sorry! No notes", "אין הערות"},
    {"available for this date.", "לתאריך זה."},
    {"If you would like to", "כדי להוסיף הערה,"},
    {"add a note, click here", "לחצו כאן"},
    {"or select 'Add Date' in", "או בחרו \"הוספת תאריך\""},
    {"the menu.", "בתפריט."},
    {"%d years ago this day (in %s):", "לפני %d שנים ביום זה (בשנת %s):"},
    {"Last year this day:", "בשנה שעברה ביום זה:"},
    {"This year:", "השנה:"},
    {"Tonight", "הערב"},

    // The events view.
    {"[in n days] Hag Name or Event", "[בעוד ימים] חג או אירוע"},

    // The times view.
    {"Day Light Saving Time", "שעון קיץ"},
    {"Standard Time", "שעון חורף"},
    {"Parasha ", "פרשת "},
    {"Shema: %s to %s", "קריאת שמע: %s עד %s"},
    {"Shaharit: %s to %s", "שחרית: %s עד %s"},
    {"Shema", "קריאת שמע"},
    {"Shaharit", "שחרית"},
    {"Yom Tov ends", "צאת יום טוב"},
    {"Shabbat ends", "צאת שבת"},
    {"%s at %s", "%s בשעה %s"},
    {" (city custom, %.0f min)", " (מנהג העיר, %.0f דק׳)"},
    {"Fast begins at %s, ends at %s.", "הצום מתחיל בשעה %s ומסתיים בשעה %s."},
    {"Fast begins the evening before at %s, ends at %s.",
     "הצום מתחיל בערב הקודם בשעה %s ומסתיים בשעה %s."},
    {"no time that day", "אין שעה ביום זה"},
    {"After sunset: ", "אחרי השקיעה: "},
    {"Exporting days again replaces Orelin's items of those days; items that have not changed "
     "stay as they are.",
     "ייצוא חוזר של ימים מחליף את הפריטים של אורלין באותם ימים; פריטים שלא השתנו נשארים כפי "
     "שהם."},

    // The day times of the common opinions (astro/zmanim.h).
    {"Dawn (16.1\u00b0)", "עלות השחר (16.1\u00b0)"},
    {"Dawn (72 min)", "עלות השחר (72 דק׳)"},
    {"Tallit and tefillin (11.5\u00b0)", "משיכיר, טלית ותפילין (11.5\u00b0)"},
    {"Latest Shema (Gra)", "סוף זמן קריאת שמע (גר״א)"},
    {"Latest Shaharit (Gra)", "סוף זמן תפילה (גר״א)"},
    {"Latest Shema (Magen Avraham)", "סוף זמן קריאת שמע (מגן אברהם)"},
    {"Latest Shaharit (Magen Avraham)", "סוף זמן תפילה (מגן אברהם)"},
    {"Midday (Chatzot)", "חצות היום"},
    {"Mincha Gedola", "מנחה גדולה"},
    {"Mincha Ketana", "מנחה קטנה"},
    {"Plag HaMincha", "פלג המנחה"},
    {"Nightfall (7.083\u00b0)", "צאת הכוכבים (7.083\u00b0)"},
    {"Nightfall (8.5\u00b0)", "צאת הכוכבים (8.5\u00b0)"},
    {"Nightfall (72 min, Rabbeinu Tam)", "צאת הכוכבים (72 דק׳, רבנו תם)"},
    {"Fast begins", "תחילת הצום"},
    {"Fast ends", "סוף הצום"},
    {"Latest eating of hametz (Gra)", "סוף זמן אכילת חמץ (גר״א)"},
    {"Latest eating of hametz (Magen Avraham)", "סוף זמן אכילת חמץ (מגן אברהם)"},
    {"Latest burning of hametz (Gra)", "סוף זמן ביעור חמץ (גר״א)"},
    {"Latest burning of hametz (Magen Avraham)", "סוף זמן ביעור חמץ (מגן אברהם)"},
    {"Musaf: before %s", "מוסף: לפני %s"},
    {"Musaf", "מוסף"},
    {"Minha: %s to %s", "מנחה: %s עד %s"},
    {"Minha", "מנחה"},
    {"Light Candles at ", "הדלקת נרות בשעה "},
    {"Light Candles", "הדלקת נרות"},
    {"Sunrise", "הנץ החמה"},
    {"Sunset", "שקיעה"},
    {"Twilights: %s & %s", "עלות השחר: %s, צאת הכוכבים: %s"},
    {"Twilights", "עלות השחר וצאת הכוכבים"},
    {"none", "אין"},
    {"Moon rise", "זריחת הירח"},
    {"Moon set", "שקיעת הירח"},
    {"Mid-day", "חצות היום"},
    {"Hebrew hour length", "שעה זמנית"},
    {"Hebrew hour length: %.0fmn", "שעה זמנית: %.0f דקות"},
    {"Day Length", "אורך היום"},
    {"Hebrew Hour %.0f is at %s", "שעה זמנית %.0f: %s"},
    {"none today", "אין היום"},
    {"no time today", "אין זמן היום"},

    // The coming Shabbat.
    {"This Week's Shabbat (%2.2u/%2.2u/%u):", "השבת הקרובה (%2.2u/%2.2u/%u):"},
    {"Light Candles before ", "הדלקת נרות לפני "},
    {"Light Candles: no sunset on Friday", "הדלקת נרות: אין שקיעה ביום שישי"},
    {"Shabbat ends after ", "צאת שבת אחרי "},
    {"Shabbat ends: no sunset on Shabbat", "צאת שבת: אין שקיעה בשבת"},

    // The names of the four views.
    {"Main View", "השבת הקרובה"},
    {"Events List View", "אירועים קרובים"},
    {"Times View", "זמני היום"},
    {"Events / Notes View", "הערות"},

    // The year report and the Omer calendar.
    {"Date", "תאריך"},
    {"Hebrew Date", "תאריך עברי"},
    {"Parasha", "פרשה"},
    {"Hag", "חג"},
    {" (R.H.)", " (ר״ח)"},
    {"Night Time", "בלילה"},
    {"Day Time", "ביום"},
    {"Notes", "הערות"},
    {"Nothing", "אין"},

    // The date picker.
    {"Type a Hebrew year from %d to %d.", "יש להקליד שנה עברית מ־%d עד %d."},

    // The calendar file's items.
    {"Shabbat ", "שבת "},
    {"Hol Hamoed", "חול המועד"},
    {" (last year, in %s)", " (בשנה שעברה, בשנת %s)"},
    {" (%d years ago, in %s)", " (לפני %d שנים, בשנת %s)"},

    // What the holidays' notes say (the Omer count of the evening is composed apart).
    {"Birthday of the creation of the world", "יום הולדת בריאת העולם"},
    {"Marks the killing of Gedalia which ultimatly\n"
     "brought about the destruction of first Bet Hamikdash.",
     "לזכר הריגת גדליה בן אחיקם,\nשהביאה לחורבן בית ראשון."},
    {"Oy Ve! No food for a day!!!", "אוי ויי! יום שלם בלי אוכל!!!"},
    {"Hope it's not raining", "שלא ירד גשם"},
    {"Yom Tov only in Dispora", "יום טוב רק בחוץ לארץ"},
    {"Marks the definitive aspect of the\njudgement proclamed on Yom Kippur",
     "חתימת הדין\nשנגזר ביום כיפור"},
    {"Prayer for the rain", "תפילת הגשם"},
    {"Concludes the Torah reading. Bereshit is read this day",
     "סיום קריאת התורה; היום קוראים בראשית"},
    {"Prayer for the rain\nConcludes the Torah reading. Bereshit is read this day",
     "תפילת הגשם\nסיום קריאת התורה; היום קוראים בראשית"},
    {"8 days of Chanuka", "שמונה ימי חנוכה"},
    {"Marks the start of the siege over Jerusalem\n3 years before the destruction\n"
     "of the first Bet Hamikdash",
     "תחילת המצור על ירושלים\nשלוש שנים לפני חורבן\nבית המקדש הראשון"},
    {"Birthday of the author of this program.\n"
     "Many happy returns to everyone who shares this day!",
     "יום הולדתו של כותב התוכנה.\nמזל טוב לכל מי שנולד ביום זה!"},
    {"New year for the trees", "ראש השנה לאילנות"},
    {"Remember Amalek!", "זכור את עמלק!"},
    {"To remember Purim in an embolismic year.\nNo tachnoon today",
     "זכר לפורים בשנה מעוברת.\nאין אומרים תחנון"},
    {"for walled cities only", "בערים מוקפות חומה בלבד"},
    {"No tachnoon today - Question to resolve only on Purim after 10 Le'Haim: What is the "
     "difference between a duck?",
     "אין אומרים תחנון - שאלה לפתור רק בפורים אחרי עשרה לחיים: מה ההבדל בין ברווז?"},
    {"Remembrance of the 10th plague", "זכר למכת בכורות"},
    {"Today is Yom HaShoah", "היום יום השואה"},
    {"Dedicated to the memory\nof those who gave\ntheir lives for the\ncreation and security\n"
     "of the Jewish state",
     "לזכר הנופלים\nבמערכות ישראל\nלהקמת המדינה\nולביטחונה"},
    {"Israel Independence\nDay", "יום העצמאות\nשל מדינת ישראל"},
    {"Rabbi Meir died this day", "יום פטירת רבי מאיר"},
    {"End of the dying of\nRebbe Akiva's students", "סוף המגפה\nבתלמידי רבי עקיבא"},
    {"Jerusalem reunited in 1967", "איחוד ירושלים בתשכ״ז"},
    {"Get Ready for Shavuot!", "מתכוננים לשבועות!"},
    {"Giving of the Torah to\nthe Jews in year 2448", "מתן תורה לישראל\nבשנת ב׳תמ״ח"},
    {"First breach of Jerusalem's\nwalls for the 2 Bet Hamikdashes",
     "הובקעה חומת ירושלים\nבימי שני בתי המקדש"},
    {"Marks the passing of the\nlast Lubavitcher Rebbe", "יום פטירתו של\nהרבי מליובאוויטש"},
    {"Destruction of the first\n && second Bet Hamikdash", "חורבן בית המקדש\nהראשון והשני"},
    {"End of the 40 years of\nIsrael in the desert", "סוף ארבעים שנות\nישראל במדבר"},
    {"Orelin", "אורלין"},
    {"Show Orelin", "הצגת אורלין"},
    {"Month", "חודש"},
    {"Reminders...", "תזכורות..."},
    {"Quit", "יציאה"},
    {"Candle lighting", "הדלקת נרות"},
    {"Reminder", "תזכורת"},
    {"%s begins this evening at %s", "%s מתחיל הערב בשעה %s"},
    {"Reminders", "תזכורות"},
    {"Remind me before candle lighting and on the eve of my dates",
     "תזכורת לפני הדלקת נרות ובערב התאריכים שלי"},
    {"Minutes before:", "דקות לפני:"},
});

}  // namespace

std::span<const TextPair> HebrewTexts() {
  return kHebrew;
}

}  // namespace orelin
