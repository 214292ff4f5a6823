// The Hebrew texts of the program, keyed by their English ones; no vowel points, geresh (׳) and
// gershayim (״) as Hebrew writes them.
#include <array>

#include "platform/texts.h"

namespace orelin {
namespace {

// Tr compares keys byte for byte, so an entry must repeat the text in the code exactly, with its
// line breaks, degree signs and trailing spaces: "Light Candles at " and "Light Candles" are two
// keys. A key changed on one side only makes the text appear in English, with no error.
// Conversions must keep their types as well as their order, since the same arguments fill both
// languages: "%s written, %d already there unchanged, %d removed." takes a string and then two
// integers in Hebrew too. Two keys may share a translation, as "none" and "Nothing" do.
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

    // The screen models' replies and messages: number fields, settings, cities, the personal
    // dates' wizard, the Omer calendar and the export.
    {"Please enter a number.", "נא להקליד מספר."},
    {"\"%s\" is not a number.", "\"%s\" אינו מספר."},
    {"\"%s\" is too large; please enter a finite number.", "\"%s\" גדול מדי; נא להקליד מספר סופי."},
    {"Please enter a whole number.", "נא להקליד מספר שלם."},
    {"Please enter a number between %s and %s.", "נא להקליד מספר בין %s ל־%s."},
    {"The settings database is busy: another program holds the settings file %s locked. Orelin "
     "waits for it rather than show the default settings.",
     "מסד ההגדרות תפוס: תוכנה אחרת נועלת את קובץ ההגדרות %s. אורלין ממתינה לו במקום להציג את "
     "הגדרות ברירת המחדל."},
    {"Your settings could not be saved: the settings file %s cannot be written. It may belong to "
     "another program, or its disk may be read-only.",
     "לא ניתן לשמור את ההגדרות: אין אפשרות לכתוב בקובץ ההגדרות %s. ייתכן שהוא שייך לתוכנה אחרת, "
     "או שהכונן שלו לקריאה בלבד."},
    {"Your settings could not be saved.", "לא ניתן לשמור את ההגדרות."},
    {"Give the user name of your account on the server.", "נא לתת את שם המשתמש של חשבונכם בשרת."},
    {"No DST period", "אין שעון קיץ"},
    {"Latitude: %.2f", "קו רוחב: %.2f"},
    {"Longitude: %.2f", "קו אורך: %.2f"},
    {"Time zone %d is unknown: times are in universal time (GMT)",
     "אזור הזמן %d אינו ידוע: הזמנים לפי שעון גריניץ׳"},
    {"%s on %s", "%s ב־%s"},
    {"%s is %s", "%s בשעה %s"},
    {"%s: none that day", "%s: אין ביום זה"},
    {"%s: no time that day", "%s: אין שעה ביום זה"},
    {"Candle Lighting", "הדלקת נרות"},
    {"This city is no longer in the list.", "עיר זו כבר אינה ברשימה."},
    {"Couldn't save city!", "לא ניתן לשמור את העיר!"},
    {"The cities that come with Orelin cannot be deleted.",
     "אי אפשר למחוק את הערים שמגיעות עם אורלין."},
    {"Please type the name of the city.", "נא להקליד את שם העיר."},
    {"Please shorten the name to at most %d characters.", "נא לקצר את השם לכל היותר ל־%d תווים."},
    {"The name cannot hold line breaks or other control characters.",
     "השם אינו יכול להכיל מעברי שורה או תווי בקרה אחרים."},
    {"the name or the date cannot be kept", "אי אפשר לשמור את השם או את התאריך"},
    {"Please type a name for this date.", "נא להקליד שם לתאריך זה."},
    {"\"%s\" cannot be a file name. Please choose another name.",
     "\"%s\" אינו יכול להיות שם של קובץ. נא לבחור שם אחר."},
    {"The name is also the file name, so it cannot hold \"/\", \"\\\" or a NUL. Please choose "
     "another name.",
     "השם הוא גם שם הקובץ, ולכן אינו יכול להכיל \"/\", \"\\\" או תו אפס. נא לבחור שם אחר."},
    {"The name is not valid text. Please type it again.",
     "השם אינו טקסט תקין. נא להקליד אותו שוב."},
    {"The name is too long to be a file name: it takes %d bytes, and at most %d fit. Please "
     "shorten it (letters of other alphabets take two bytes or more).",
     "השם ארוך מדי לשם של קובץ: הוא תופס %d בתים, ולכל היותר %d נכנסים. נא לקצר אותו (אות עברית "
     "תופסת שני בתים)."},
    {"is on", "תאריכו:"},
    {", after sunset", ", אחרי השקיעה"},
    {"%s cannot be read as a date, so it cannot be edited.",
     "אי אפשר לקרוא את %s כתאריך, ולכן אי אפשר לערוך אותו."},
    {"cannot be read as a date", "אינו קריא כתאריך"},
    {"This date lies outside the years the calendar covers.", "תאריך זה מחוץ לשנים שהלוח מכסה."},
    {"Another date is already saved under the name \"%s\". Replace it with this one?",
     "כבר שמור תאריך אחר בשם \"%s\". להחליף אותו בתאריך זה?"},
    {"The date could not be saved as \"%s\": %s.", "לא ניתן לשמור את התאריך בשם \"%s\": %s."},
    {"its kind (%s) could not be stored in the settings", "לא ניתן לשמור בהגדרות את סוגו (%s)"},
    {", and ", ", וגם "},
    {"its mark \"after sunset\" could not be stored in the settings",
     "לא ניתן לשמור בהגדרות את הסימון \"אחרי השקיעה\""},
    {"its old file %s could not be deleted: %s", "לא ניתן למחוק את הקובץ הקודם שלו %s: %s"},
    {"The date was saved as %s, but %s.", "התאריך נשמר בשם %s, אבל %s."},
    {"%s could not be deleted: %s.", "לא ניתן למחוק את %s: %s."},
    {"birthday", "יום הולדת"},
    {"yahrzeit", "יארצייט"},
    {"other", "אחר"},
    {"The Omer ticks of %d could not be saved in %s.",
     "לא ניתן לשמור את סימוני העומר של %d בקובץ %s."},
    {"Omer Calendar", "לוח ספירת העומר"},
    {"1 item", "פריט אחד"},
    {"%d items", "%d פריטים"},
    {" Kept %s you changed.", " נשארו %s ששיניתם."},
    {"Cancelled after %s written and %d removed; run the same export again to finish it.",
     "בוטל אחרי שנכתבו %s והוסרו %d; יש להריץ שוב את אותו הייצוא כדי להשלים אותו."},
    {"%s of Orelin removed.", "הוסרו %s של אורלין."},
    {"%s written, %d already there unchanged, %d removed.",
     "נכתבו %s, %d כבר היו שם ללא שינוי, הוסרו %d."},
    {"Cancelled before anything was written: the calendar is as it was.",
     "בוטל לפני שנכתב דבר: הלוח נשאר כפי שהיה."},
    {"Exporting the days...", "מייצא את הימים..."},
    {"Removing Orelin's items...", "מסיר את הפריטים של אורלין..."},
    {"Stopping...", "עוצר..."},
    {"Orelin Error", "שגיאה באורלין"},
    {"from sunset %s", "מהשקיעה של %s"},
    {"The coming years:", "השנים הבאות:"},
    {"The coming years of %s:", "השנים הבאות של %s:"},
    {"none within the years the calendar covers", "אין בשנים שהלוח מכסה"},
    {"%s (cannot be read)", "%s (אינו קריא)"},
    {"Type the name of the event here", "הקלידו כאן את שם האירוע"},
    {" in %s", " בקובץ %s"},
});

}  // namespace

// The span refers to the static array itself and stays valid for the life of the program, as do
// the literals its views point to. Because the array is a compile-time constant, the table can be
// read even while other static objects are being initialised. Its length comes from the array,
// whose size to_array counts from the entries, so adding a text needs no count to be updated.
std::span<const TextPair> HebrewTexts() {
  return kHebrew;
}

}  // namespace orelin
