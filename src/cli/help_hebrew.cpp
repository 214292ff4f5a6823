/*
 * Holds the Hebrew help as a constant table of keyed texts and finds one by its exact key. A
 * command has a one-line summary under its name followed by "summary" and a longer text under its
 * name alone, while a few texts are split into pieces with keys of their own. The lookup walks the
 * table from the top and hands back a view into it, or an empty view when no key matches. Nothing
 * here is built, copied or changed at run time, so no call has to come before another.
 */
#include <array>
#include <string_view>

#include "cli/commands.h"

// The help of orelin-cli in Hebrew. The usage lines, the options, the names of the columns and
// of the settings, the files and the examples stay as they are typed, in Latin letters; a
// terminal shows the Hebrew in its logical order.
namespace orelin::cli {
namespace {

// One row of the table. Both members are views that own nothing, so a row must be made from string
// literals, whose characters last as long as the program. A view of a temporary std::string would
// be left dangling once the row was built. The struct has no constructor, which lets the table
// write a row as a plain pair in braces, key first. Both members have the same type, so a row with
// its two strings swapped would still compile, and its key would no longer be found.
struct HelpText {
  // The name a text is asked for by, in ASCII and with its spaces and case significant. "city
  // summary" is the one-line description of the city command, "city" the start of its full help
  // and "city end" the part that closes it; "overview" and "exit codes" belong to no single
  // command. Keys are plain strings matched at run time, so the compiler does not notice a
  // misspelt or renamed one: the lookup just comes back empty. A key changed here has to change
  // wherever it is asked for as well.
  std::string_view key;
  // The words to print, line breaks included. A summary has no newline at its end, so it can stand
  // as one entry of a list, while the longer texts end with one. Some pieces stop right after a
  // heading: "city" ends by announcing the time zones, "learning" by announcing the schedules, and
  // the lines that belong there are not part of the text. The pieces "city end" and "learning
  // example" open with a newline, which leaves a blank line after such a list. Adding or trimming
  // a newline at these seams moves the joined output.
  std::string_view text;
};

// The raw strings need the HELP delimiter: the report text contains a closing parenthesis followed
// directly by a quotation mark, in the marks shown for Rosh Hodesh, and that pair would end a
// literal with no delimiter. Backslashes also stay as typed, so the \n and \t the dates text
// describes print as two characters each. std::to_array counts the rows, so one can be added
// without changing a size. Being constexpr, the table is ready before any static object that is
// initialized at run time, so even such an initializer may read it.
constexpr std::array kHebrewHelp = std::to_array<HelpText>({
    {"overview", R"HELP(שימוש: orelin-cli [GLOBAL OPTIONS] COMMAND [ARGUMENTS]

אורלין, לוח שנה עברי עם זמני היום, בשורת הפקודה.

אפשרויות כלליות:
  --registry FILE    מסד ההגדרות (ברירת מחדל: $XDG_CONFIG_HOME/Orelin/registry.sqlite3)
  --documents DIR    תיקיית התאריכים האישיים (ברירת מחדל: תיקיית המסמכים)
  --language en|he   שפת הטקסטים לקורא: en אנגלית או he עברית (ברירת מחדל: ההגדרה
                     Language, ואם אינה, שפת שולחן העבודה, LC_ALL/LC_MESSAGES/LANG);
                     מספרים, תאריכי ISO, מפתחות --json וזמני --iso נשארים כפי שהם
  --help             טקסט זה; "orelin-cli COMMAND --help" מסביר פקודה אחת

פקודות:
)HELP"},
    {"exit codes", R"HELP(
קודי יציאה: 0 הושלם, 1 הפקודה נכשלה, 2 ארגומנטים או קלט שגויים.
)HELP"},

    {"calendar summary", "התאריך העברי של כל יום בטווח"},
    {"convert summary", "תאריך לועזי לתאריך עברי, או בחזרה עם --hebrew"},
    {"day summary", "מה שהמסך הראשי מציג לתאריך: כותרת, שבת, אירועים, זמנים, הערות"},
    {"learning summary", "הדף היומי, המשנה היומית, הרמב״ם, התהלים ועוד של היום"},
    {"report summary", "הדוח השנתי של שנה עברית: ימיה, חגיה ופרשותיה"},
    {"omer summary", "לוח ספירת העומר של שנה עברית, עם הלילות שסומנו"},
    {"moon summary", "המולד, שבת מברכים, קידוש לבנה ויום כיפור קטן של כל חודש בשנה"},
    {"times summary", "זריחה, שקיעה, עלות השחר, צאת הכוכבים, הירח והשעה הזמנית של מקום"},
    {"dates summary", "הצגה, הוספה, מחיקה, ייצוא וייבוא של התאריכים האישיים"},
    {"cities summary", "כל ערי הרשימה, עם הקואורדינטות ואזור הזמן שלהן"},
    {"city summary", "הצגה או בחירה של העיר הנוכחית; הוספה או מחיקה של ערים משלך"},
    {"settings summary", "הצגה, שינוי או איפוס של אפשרויות התצוגה והגדרות המנהג"},
    {"export summary", "חגים, שבתות ותאריכים אישיים לקובץ לוח שנה, או הסרתם ממנו"},
    {"print summary", "חודשים כדפי לוח קיר, או הדוח השנתי, בקובץ PDF"},
    {"caldav summary", "לוחות השנה בשרת ה־CalDAV שלך, לייצוא אליהם"},

    {"calendar", R"HELP(שימוש: orelin-cli calendar [--israel | --diaspora] FROM TO

מדפיס שורה לכל יום לועזי מ־FROM עד TO (שניהם YYYY-MM-DD, לכל היותר 1,300,000 ימים),
בעמודות מופרדות בטאב:
  date  weekday(1-7, 1 = יום ראשון)  hebrew-day  hebrew-month(1-13)  hebrew-year
  rosh-hodesh(0/1)  holiday-title  readings  special-shabbat
חודשים עבריים: 1 תשרי ... 6 אדר (אדר א׳), 7 אדר ב׳, 8 ניסן ... 13 אלול.
הקריאות הן שמות קריאות התורה של היום; בעברית (--language he) מופרדות בפסיק ורווח,
ושתי פרשות הנקראות יחד מחוברות במקף. העמודות המספריות זהות בכל שפה.
special-shabbat נותן את שמה של שבת שיש לה שם משלה ("שבת זכור").
עמודה ריקה פירושה שאין.

החגים והקריאות הולכים לפי הלוח של ההגדרה bIsDiaspora (ראו orelin-cli settings): של
חוץ לארץ, עם יום טוב שני, או של ארץ ישראל. --israel או --diaspora בוחרים אחד להרצה זו.

דוגמה: orelin-cli calendar 2000-09-29 2000-10-02
)HELP"},

    {"convert", R"HELP(שימוש: orelin-cli convert DATE
       orelin-cli convert --hebrew YEAR MONTH DAY

עם DATE (YYYY-MM-DD), מדפיס את התאריך העברי שלו, בעמודות מופרדות בטאב:
  hebrew-year  hebrew-month(1-13)  hebrew-day  text ("יום שלישי, ה׳ טבת תשפ״ז";
  באנגלית, בתעתיק: "Yom Hamishi, Tishri 1, 5785")
עם --hebrew, מדפיס את התאריך הלועזי (YYYY-MM-DD) של התאריך העברי.
חודשים עבריים: 1 תשרי ... 6 אדר (אדר א׳), 7 אדר ב׳, 8 ניסן ... 13 אלול.
תאריך עברי שאינו קיים (ל׳ חשון בשנה שבה לחשון 29 ימים, אדר ב׳ בשנה פשוטה) הוא שגיאה.
הלוח מכסה את 0101-01-01 עד 3429-09-20.

דוגמאות: orelin-cli convert 2024-10-03
         orelin-cli convert --hebrew 5784 7 14
)HELP"},

    {"day",
     R"HELP(שימוש: orelin-cli day [DATE] [--to DATE2] [--view main|events|times|notes|learning|all]
                      [--json] [--israel | --diaspora]

מדפיס את מה שהמסך הראשי מציג ל־DATE (YYYY-MM-DD; ברירת מחדל היום) בעיר הנוכחית, עם
ההגדרות והתאריכים האישיים: כותרת התאריך העברי, ואחריה כל תצוגה תחת כותרת "== NAME",
שורה לכל פריט:
  השבת הקרובה (main)       הפרשה של השבת הקרובה, הדלקת הנרות וצאת השבת
  אירועים קרובים (events)  תשעת הימים הבאים שיש בהם חג, ראש חודש או תאריך אישי
  זמני היום (times)        העיר וכל זמני היום של התאריך
  הערות (notes)            הערות החג, מה שתפילות היום מוסיפות או משמיטות, הלבנה
                           (מולד, שבת מברכים, קידוש לבנה, יום כיפור קטן) והתאריכים
                           האישיים של היום
  לימוד יומי (learning)    מה שהלוחות שנבחרו באפשרויות (ההגדרה Learning) לומדים ביום,
                           שורה לכל לוח (ראו orelin-cli learning); אין כשלא נבחר לוח
עם --view NAME מודפסות שורות התצוגה ההיא בלבד, בלי כותרת.
בעברית (--language he) הכותרות והשורות בעברית, והשעות בתבנית 24 השעות אלא אם ההגדרה
Europe שמורה כ־0.
--json מדפיס במקום זאת אובייקט אחד: {"date", "caption", "main": [..],
"events": [{"days", "text"}], "times": [..], "notes": [..],
"learning": [{"schedule", "title", "text"}], "notesIcon"} (learning רק כשנבחר לוח)
(עם --view, רק רשימת התצוגה ההיא); notesIcon הוא 180 כשיש ליום הערות, אחרת 191.
בסופו "prayers": {"tachanunShaharit" ו־"tachanunMinha" ({"said", "rule", "eve"}: הכלל
שמשמיט את התחנון, והאם הוא חל מחר), "hallel" (none, half או whole) ו־"hallelRule",
ואחריהם true או false ל־"yaalehVeYavo", "alHaNissim", "avinuMalkeinu", "mashivHaRuach"
(בשחרית; אחרת מוריד הטל), "praiseChangesAtMusaf", "talUMatar", "talUMatarFromTonight",
"selichotTonight", "birkatHaChama", ו־"hanukkahCandlesTonight" (0-8)}.
עם --to DATE2, כל יום מ־DATE עד DATE2 בתורו, כל אחד כנ״ל: בטקסט אחרי שורה
"=== YYYY-MM-DD", ב־JSON אובייקט אחד בכל שורה.

דוגמה: orelin-cli day 2024-10-25 --view times
)HELP"},

    {"learning",
     R"HELP(שימוש: orelin-cli learning [DATE] [--to DATE2] [--schedule NAME]... [--json]
                           [--israel | --diaspora]

מדפיס מה לומדים ב־DATE (YYYY-MM-DD; ברירת מחדל היום) בלוחות הלימוד היומי, שורה לכל לוח:
התאריך, הלוח וחלק היום, כמו "2020-01-05  דף יומי: ברכות ב׳". עם --to DATE2, כל יום
מ־DATE עד DATE2.
--schedule NAME בוחר לוח; חזרו עליו, או תנו כמה שמות מופרדים בפסיקים, ליותר מאחד. בלעדיו:
הלוחות שנבחרו באפשרויות (ההגדרה Learning), ואם לא נבחר אף אחד, כל הלוחות.
לוח שאין בו לימוד ביום מסוים אינו מדפיס לו שורה: כל לוח לפני המחזור הראשון שלו, ירושלמי
יומי ביום כיפור ובצום תשעה באב, פרקי אבות בכל יום שאינו שבת של הקיץ. פרקי אבות הולך לפי
הלוח של ההגדרה bIsDiaspora; --israel או --diaspora בוחרים אחד להרצה זו.
בעברית (--language he) שמות החיבורים באותיות עבריות והמספרים באותיות.
--json מדפיס במקום זאת אובייקט אחד לכל יום:
{"date", "learning": [{"schedule", "title", "text"}]}, ו־schedule הוא השם שלהלן.

לוחות:
)HELP"},
    {"learning example", R"HELP(
דוגמה: orelin-cli learning 2020-01-05 --schedule daf-yomi,mishna-yomit
)HELP"},

    {"report",
     R"HELP(שימוש: orelin-cli report YEAR [--hagim-only] [--parashiot-only] [--israel | --diaspora]

מדפיס את ימי השנה העברית YEAR, מא׳ תשרי עד סוף אלול, כפי ש"הדוח השנתי" של החלון מציג
אותם: שורת כותרת עם שמות העמודות, ואחריה שורה לכל יום, בעמודות מופרדות בטאב. בעברית
(--language he) התאריך הוא יום בשבוע ויום/חודש/שנה, התאריך העברי באותיות, והקריאות מופרדות בפסיק ורווח;
ראש חודש מוסיף " (ר״ח)" לחג.
  (בלי דגל)         כל יום: תאריך, תאריך עברי, פרשה, חג
  --parashiot-only  השבתות שיש בהן קריאה: תאריך, פרשה, חג, תאריך עברי
                    (ברירת המחדל של החלון)
  --hagim-only      החגים המופיעים ברשימה: תאריך, חג, פרשה, תאריך עברי
  שני הדגלים        החגים שיש בהם קריאה, בסדר של הפרשות
החגים והקריאות הולכים לפי הלוח של ההגדרה bIsDiaspora (ראו orelin-cli settings): של
חוץ לארץ, עם יום טוב שני, או של ארץ ישראל. --israel או --diaspora בוחרים אחד להרצה זו.
באנגלית התאריך הוא month/day/year והחג של ראש חודש מקבל " (R.H.)".

דוגמה: orelin-cli report 5785 --parashiot-only
)HELP"},

    {"moon", R"HELP(שימוש: orelin-cli moon YEAR [--israel | --diaspora]

מדפיס את חודשי השנה העברית YEAR, שורה לכל חודש, בעמודות מופרדות בטאב:
  החודש  המולד כפי שמכריזים עליו (שעון ירושלים הממוצע, עד החלק: 18 חלקים לדקה)
  המולד בשעון העיר הנוכחית  ראש חודש (תאריך אחד או שניים)  שבת מברכים  קידוש לבנה
  מ־ ועד (בשעון העיר)  יום כיפור קטן
התאריכים YYYY-MM-DD והשעות YYYY-MM-DD HH:MM בשעון 24 השעות; "-" כשאין לחודש: את תשרי
אין מברכים, ואין יום כיפור קטן לפני ראש חודש תשרי, חשון, טבת ואייר. הוא חל בערב ראש
חודש, וביום חמישי כשהערב חל ביום שישי או בשבת. קידוש לבנה משלושה ימים אחרי המולד
(bLevanaSevenDays: שבעה) עד חצי החודש הממוצע אחריו (bLevanaFifteenDays: חמישה עשר
יום); ראו orelin-cli settings.

דוגמה: orelin-cli moon 5785
)HELP"},

    {"omer", R"HELP(שימוש: orelin-cli omer YEAR [--tick N | --untick N] [--israel | --diaspora]

מדפיס את 50 הימים מט״ו בניסן (פסח) עד ערב שבועות של השנה העברית YEAR, שורה לכל יום,
בעמודות מופרדות בטאב:
  התאריך (YYYY-MM-DD)  הספירה שנאמרת בערב שאחרי היום  הספירה במשך היום  החג
  1 כשהשורה סומנה, אחרת 0
בעברית (--language he) הספירה כפי שהיא נאמרת, ו"אין" כשאין; באנגלית "N day" ו־
"N day & W week".
--tick N ו־--untick N מסמנים או מבטלים את הסימון של שורה N (1-50; בערב של שורה N
סופרים את לילה N) לפני ההדפסה. הסימונים נשמרים לכל שנה בהגדרות, כמו בחלון.
החגים הולכים לפי הלוח של ההגדרה bIsDiaspora (ראו orelin-cli settings): של חוץ לארץ,
עם יום שני של פסח, או של ארץ ישראל. --israel או --diaspora בוחרים אחד להרצה זו.

דוגמה: orelin-cli omer 5785 --tick 1
)HELP"},

    {"times", R"HELP(שימוש: orelin-cli times DATE [--city INDEX | --lat DEG --lon DEG
                              (--tz NAME | --zone HOURS [--dst])]
                        [--to DATE2] [--seconds|--no-seconds] [--24h|--12h] [--iso]
                        [--dawn-minutes N] [--dusk-minutes N] [--hebrew-hour-from-dawn]
                        [--elevation METRES] [--zmanim]

מדפיס את זמני היום של DATE (YYYY-MM-DD) במקום, שורה "שם<TAB>ערך" לכל זמן: הנץ החמה,
שקיעה, עלות השחר, צאת הכוכבים, זריחת הירח, שקיעת הירח, שעה זמנית ואורך היום. בעברית
השמות בעברית; באנגלית ועם --iso השמות הקבועים, שסקריפטים קוראים בכל שפה:
  sunrise  sunset  dawn  dusk  moonrise  moonset  hebrew-hour  day-length
לעיר קודמות להן חמש שורות: העיר (city), אזור הזמן שלה במסד אזורי הזמן (zone), ההפרש
התקני בשעות מזרחה מזמן אוניברסלי (zone-offset), שעון קיץ בצהרי אותו יום, 1 או 0 (dst),
וההפרש שבתוקף בצהריים, בשעות מזרחה (utc-offset). ההגדרה ZoneRules בוחרת את השעון: 1
(ברירת המחדל) מסד אזורי הזמן של המערכת, 0 הטבלה המובנית של 72 אזורים.
עם --to DATE2, טבלה מופרדת בטאבים במקום זאת: שורת כותרת, ואחריה שורה לכל יום מ־DATE
עד DATE2, שמתחילה בתאריך.
עם --zmanim באים אחריהם זמני השיטות המקובלות, שורה לכל זמן (עם --to, עמודה לכל זמן);
בעברית בשמותיהם, באנגלית ועם --iso בשמות הקבועים האלה:
  alot-16.1 alot-72 misheyakir-11.5     עלות השחר: השמש 16.1 מעלות מתחת לאופק, 72 דקות
                      לפני הנץ; משיכיר, טלית ותפילין: 11.5 מעלות מתחת לאופק
  sof-zman-shma-gra sof-zman-tefila-gra 3 ו־4 שעות זמניות (שנים עשר חלקי הנץ עד
                      השקיעה) אחרי הנץ
  sof-zman-shma-mga sof-zman-tefila-mga 3 ו־4 שעות זמניות של alot-72 עד tzeit-72,
                      אחרי alot-72
  chatzot mincha-gedola mincha-ketana plag-hamincha
                      6, 6.5, 9.5 ו־10.75 שעות זמניות אחרי הנץ
  tzeit-7.083 tzeit-8.5 tzeit-72        צאת הכוכבים: השמש 7.083 ו־8.5 מעלות מתחת לאופק;
                      72 דקות אחרי השקיעה
  fast-begins fast-ends                 בצום: alot-16.1 עד tzeit-7.083; יום כיפור ותשעה
                      באב מתחילים בשקיעה בערב שלפניהם (fast-begins של אותו תאריך)
                      ומסתיימים ביום הצום (fast-ends שלו): תשעה באב ב־tzeit-7.083,
                      ויום כיפור כצאת יום טוב, בשקיעה ועוד דקות YomTovEnd של ההגדרות
                      (45 למקום שניתן בקואורדינטות)
  chametz-eat-gra chametz-eat-mga chametz-burn-gra chametz-burn-mga
                      בערב פסח: 4 ו־5 שעות זמניות של כל שיטה; כשערב פסח חל בשבת,
                      שורפים חמץ ביום שישי, ושורות השריפה שלו
שורות הצום והחמץ מופיעות רק בימיהן (בימים אחרים עמודותיהן ריקות עם --iso, ו"אין" בלעדיו).

המקום (בלי אף אחת מאלה, העיר הנוכחית של ההגדרות):
  --city INDEX        העיר שזה מספרה ברשימה (orelin-cli cities מציג אותן), בשעון אזורה
  --lat DEG           קו רוחב, -90 עד 90, צפון חיובי
  --lon DEG           קו אורך, -180 עד 180, מזרח חיובי
  --zone HOURS        ההפרש התקני של אזור הזמן מזמן אוניברסלי, -12 עד 14, מזרח חיובי
                      (2 לירושלים, -5 לניו יורק)
  --dst               שעון קיץ בתוקף: כל זמן שעה אחת מאוחר יותר
  --tz NAME           במקום --zone ו־--dst: השעון של אזור מקום במסד אזורי הזמן
                      (Asia/Jerusalem, America/New_York; לא localtime), כל זמן ברגעו
המנהגים (לעיר, מההגדרות; אחרת ברירות המחדל האלה):
  --dawn-minutes N    עלות השחר N דקות לפני הנץ, 0 עד 240 (ברירת מחדל 72; 0 הוא
                      שחר אזרחי, השמש 6 מעלות מתחת לאופק)
  --dusk-minutes N    צאת הכוכבים N דקות אחרי השקיעה, 0 עד 240 (ברירת מחדל 24; 0 הוא
                      דמדומים אזרחיים)
  --hebrew-hour-from-dawn
                      השעה הזמנית היא שנים עשר חלקי עלות השחר עד צאת הכוכבים, ולא
                      של הנץ עד השקיעה
  --elevation METRES  הנץ והשקיעה כפי שהם נראים מגובה זה, 0 עד 9000 מטרים: מוקדם
                      ומאוחר יותר בשקיעת האופק, acos(R / (R + h)) כש־R רדיוס כדור
                      הארץ הממוצע; זמנים לפי עומק השמש אינם משתנים. בלעדיו, גובה העיר
                      עצמה כשההגדרה bUseElevation היא 1, אחרת גובה פני הים
הטקסטים:
  --seconds, --no-seconds
                      עם שניות (ברירת המחדל) או מעוגל לדקה הקרובה
  --12h, --24h        בעברית 05:33:56 (ברירת המחדל) או 5:33:56a; באנגלית להפך
  --iso               ששת הזמנים כתאריך ושעה מקומיים של RFC 3339 עם ההפרש שלהם,
                      2025-06-20T19:29:37+03:00, והשורות בשמותיהן הקבועים

זמן שהשמש או הירח אינם מגיעים אליו באותו יום (שמש חצות, לילה קוטבי, ירח שרק זורח או רק
שוקע) נכתב "אין" (שדה ריק עם --iso), וכך גם הזמנים הנגזרים ממנו: עלות השחר או צאת
הכוכבים שנספרים מהנץ או מהשקיעה החסרים, והשעה הזמנית ואורך היום של יום בלי שניהם.
הנץ של יום הוא זה שלפני חצות היום שלו, והשקיעה זו שאחריה, באיזה תאריך שיחולו: שקיעה
מעט אחרי חצות הלילה (רייקיאוויק ביוני) היא של התאריך הבא, כפי ש־--iso מראה.

דוגמאות: orelin-cli times 2000-06-21 --lat 31.7683 --lon 35.2137 --zone 2 --dst
         orelin-cli times 2025-06-20 --lat 31.7683 --lon 35.2137 --tz Asia/Jerusalem
         orelin-cli times 2021-03-26 --lat 31.7683 --lon 35.2137 --tz Asia/Jerusalem \
                    --zmanim --24h
)HELP"},

    {"dates", R"HELP(שימוש: orelin-cli dates
       orelin-cli dates add [--replace] [--kind birthday|yahrzeit|other]
                            [--after-sunset|--before-sunset] DATE NAME [NOTES]
       orelin-cli dates show [--years N] [--from DATE] [--json] NAME
       orelin-cli dates delete NAME
       orelin-cli dates export --csv FILE
       orelin-cli dates import [--dry-run] [--skip-bad] [--replace] --csv FILE

התאריכים האישיים (ימי הולדת, ימי זיכרון, ...) נשמרים קובץ לכל תאריך, NAME.hdate,
בתיקיית המסמכים (ראו --documents). כל אחד חוזר בכל שנה עברית ביומו ובחודשו העבריים.
סוגו, השמור במסד ההגדרות (ראו --registry), קובע את היום בשנה שאין בה היום או החודש:
יום הולדת או תאריך אחר באדר ב׳ נשמר באדר של שנה פשוטה, ותאריך באדר של שנה פשוטה
באדר ב׳ של שנה מעוברת, ול׳ חשון, ל׳ כסלו ול׳ אדר א׳ עוברים ליום שאחריהם; יום זיכרון
(yahrzeit) נשמר באדר האחרון לאדר ב׳, באדר א׳ לאדר של שנה פשוטה, בל׳ שבט ל־ל׳ אדר א׳,
ול־ל׳ חשון או ל׳ כסלו ביום האחרון של החודש כשביום השנה הראשון לא היה ל׳.

היום העברי מתחיל בשקיעה: תאריך המסומן "אחרי השקיעה" (פטירה או לידה בערב) מקבל את
התאריך העברי של היום הלועזי הבא. הסימון נשמר במסד ההגדרות ליד הסוג; תאריך בלעדיו
הוא לפני השקיעה.

dates              מציג אותם לפי סדר שמות הקבצים, שורה לכל אחד, בעמודות מופרדות בטאב:
                     date  hebrew-day  hebrew-month(1-13)  hebrew-year  name  notes  kind
                     file  after-sunset (המילה, או ריק)
                   ירידות שורה, טאבים ולוכסנים הפוכים נכתבים \n, \t ו־\\, ותווי בקרה
                   אחרים \xHH. תיקייה שאי אפשר לקרוא היא שגיאה (קוד יציאה 1), לא רשימה
                   ריקה.
dates add          שומר את התאריך DATE (YYYY-MM-DD) בשם NAME ומדפיס את שורתו.
                   NAME לא יהיה ריק, "." או "..", ולא יכיל / או \, ול־NAME.hdate
                   לכל היותר 255 בתים. תאריך באותו שם מוחלף רק עם --replace (אחרת
                   קוד יציאה 1). --kind הוא birthday (יום הולדת), yahrzeit (יום זיכרון)
                   או other (אחר; ברירת המחדל לשם חדש; תאריך שמחליף אחר שומר על סוגו).
                   --after-sunset מסמן את התאריך אחרי השקיעה; תאריך שמחליף אחר שומר על
                   סימונו אלא אם ניתן --after-sunset או --before-sunset.
dates show         מציג את יום השנה של NAME (או של הקובץ ששמו NAME) בכל אחת מהשנים
                   העבריות הבאות לפי סוגו, מ־DATE (ברירת מחדל היום) והלאה, N שנים
                   (ברירת מחדל 10, לכל היותר 200), שורה לכל שנה, מופרדות בטאב:
                     date  weekday  hebrew-date  evening
                   כש־evening, ליום זיכרון, הוא "מהשקיעה של" היום הלועזי שלפניו, שבו
                   הוא מתחיל. בעברית היום בשבוע והתאריך העברי בעברית. --json מדפיס
                   במקום זאת מערך אחד של אובייקטים:
                   {"date", "weekday", "hebrew", "hebrewDay", "hebrewMonth",
                   "hebrewYear", "eveningBefore" (null פרט ליום זיכרון)}.
dates delete       מוחק את הקובץ NAME.hdate, או את הקובץ ששמו NAME כפי שעמודת הקובץ
                   של הרשימה נותנת אותו, את סוגו ואת סימון השקיעה שלו.
dates export       כותב את כל התאריכים אל FILE כקובץ CSV, לגיליון אלקטרוני: UTF-8 עם
                   סימן סדר בתים, פסיקים, שורה לכל תאריך תחת הכותרת
                     name,date,hebrew_day,hebrew_month,hebrew_year,after_sunset,kind,notes
                   (after_sunset הוא yes או no; date הוא YYYY-MM-DD, עם HH:MM:SS כשהקובץ
                   שומר שעה); שדות עם פסיקים, מירכאות או ירידות שורה נכתבים במירכאות.
dates import       שומר את התאריכים של קובץ ה־CSV ‏FILE, כפי ש־export כותב אותו או
                   שגיליון אלקטרוני שומר אותו (עם סימן סדר בתים או בלעדיו, פסיקים או
                   נקודה־פסיק, העמודות בכל סדר לפי שמות הכותרת). שורה יכולה להשאיר את
                   date ריק ולתת במקומו hebrew_day, ‏hebrew_month (1-13) ו־hebrew_year;
                   כשניתנו שניהם, עליהם להסכים. השורה הראשונה שאי אפשר לקבל דוחה את
                   הקובץ כולו (השורה והסיבה, קוד יציאה 1) אלא אם --skip-bad משמיט שורות
                   כאלה. תאריך בשם שכבר קיים נשאר אלא אם ניתן --replace. מדפיס מה נעשה
                   בכל שם (נוסף, נשאר, הוחלף) ואת הספירות; --dry-run
                   רק אומר מה היה נעשה.

דוגמאות: orelin-cli dates add --kind yahrzeit --after-sunset 2023-10-20 "Grandfather"
         orelin-cli dates show --years 20 Grandfather
         orelin-cli dates import --dry-run --csv family.csv
)HELP"},

    {"cities", R"HELP(שימוש: orelin-cli cities

מדפיס כל עיר שרשימת הערים מציעה, המובנות תחילה (מספרים 1 עד 491), ואחריהן אלה
שהוספת (492 והלאה), שורה לכל עיר, בעמודות מופרדות בטאב:
  list-index  name  country  latitude  longitude  zone  time-zone
מעלות צפון ומזרח חיוביות; zone הוא מספר אזור העיר בטבלה המובנית (orelin-cli city --help
מציג אותם), time-zone האזור שלה במסד אזורי הזמן של המערכת (Asia/Jerusalem), שלפי שעונו
הולכים זמני היום.

דוגמה: orelin-cli cities | grep Israel
)HELP"},

    {"city", R"HELP(שימוש: orelin-cli city
       orelin-cli city set INDEX
       orelin-cli city add --name NAME --country COUNTRY --lat DEGREES --lon DEGREES
                           (--zone ZONE | --tz NAME | --zone ZONE --tz NAME)
                           [--elevation METRES]
       orelin-cli city delete INDEX

בלי פעולה, מדפיס את העיר הנוכחית: מספרה ברשימה ושמה, מופרדים בטאב (מספר 1, פאלו
אלטו, עד שנבחרת אחרת).

set INDEX הופך את העיר שזה מספרה ברשימה (ראו orelin-cli cities) לעיר הנוכחית.
עיר בישראל מציבה את bIsDiaspora ל־0 (לוח ארץ ישראל), כל עיר אחרת ל־1.

delete INDEX מוחק עיר שהוספת (את הערים המובנות אי אפשר למחוק); כשהייתה העיר הנוכחית,
העיר שלפניה ברשימה נעשית נוכחית.

add שומר עיר משלך והופך אותה לנוכחית (ומציב את bIsDiaspora כמו set); הוא מדפיס את
מספרה החדש ברשימה ואת שמה. NAME ו־COUNTRY: עד 256 תווים. קו רוחב -90 עד 90 (צפון
חיובי), קו אורך -180 עד 180 (מזרח חיובי). --tz NAME הוא אזור העיר במסד אזורי הזמן של
המערכת (Australia/Lord_Howe), שלפי שעונו הולכים אז זמניה; בלעדיו הם הולכים לפי אזור
שמייצג את ZONE. בלי --zone נשמר לקוראים ישנים אזור הטבלה בעל אותו הפרש תקני.
--elevation הוא גובה העיר מעל פני הים, 0 (ברירת המחדל) עד 9000 מטרים, שממנו נראים הנץ
והשקיעה שלה כשההגדרה bUseElevation היא 1. ZONE הוא אחד מאזורי הזמן האלה:
)HELP"},
    {"city end", R"HELP(
דוגמאות: orelin-cli city add --name "Bnei Brak" --country Israel --lat 32.08 --lon 34.83 --zone 135
         orelin-cli city add --name "Lord Howe Island" --country Australia --lat -31.55 --lon 159.08 --tz Australia/Lord_Howe
)HELP"},

    {"settings", R"HELP(שימוש: orelin-cli settings
       orelin-cli settings set NAME VALUE
       orelin-cli settings reset

בלי פעולה, מדפיס כל אפשרות תצוגה והגדרת מנהג, שורה NAME<TAB>VALUE לכל אחת; ערך שמור
מחוץ לטווח מוצג כברירת המחדל שלו, עם הערה בעמודה שלישית.
set שומר ערך אחד; reset מחזיר כל ערך לברירת המחדל שלו.

אפשרויות תצוגה:         ברירת מחדל
)HELP"},
    {"settings minhag",
     R"HELP(  Language             ""     en, he, או "" כדי ללכת לפי שפת שולחן העבודה
FontSize בעשיריות נקודה; Europe כותב שעות בתבנית 24 השעות. בעברית השעות בתבנית 24
השעות אלא אם Europe שמור כ־0.
ZoneRules 1 לוקח את השעות ממסד אזורי הזמן של המערכת; 0 מהטבלה המובנית של 72 אזורים
(שעון הקיץ כפי שהמכשיר הכיסי שמר אותו).
Learning בוחר את לוחות הלימוד היומי שהתצוגות והחודש מציגים: סיבית לכל לוח, בסדר של
orelin-cli learning --help (1 דף יומי, 2 ירושלמי יומי, 4 משנה יומית ... 128 פרקי אבות).
ExportKindsLeftOut משמיט סוגי פריטי יום מהייצוא: סיבית לכל סוג, בסדר של
orelin-cli export --help (1 yom-tov, 2 minor-holiday ... 128 omer, 256 commemoration ...
1024 personal).

הגדרות מנהג:            ברירת מחדל
)HELP"},
    {"settings end",
     R"HELP(הדקות נספרות לפני השקיעה (CandleLighting), לפני הנץ (ShemaBegin, DawnBegin) או
אחרי השקיעה (YomTovEnd, DuskBegin); גבולות המנחה, המוסף, השחרית וקריאת שמע הם שעות
זמניות שנספרות מהנץ. bUseCivilDawn ו־bUseCivilDusk בוחרים בדמדומים האזרחיים במקום
הדקות; bHebrewHourFromDawn מחשב את השעה הזמנית מעלות השחר עד צאת הכוכבים.
bIsDiaspora 1 שומר על לוח חוץ לארץ (יום טוב שני, פרשות חוץ לארץ); 0 על לוח ארץ
ישראל. בחירת עיר (orelin-cli city set) מציבה אותו לפי ארץ העיר.
bLevanaSevenDays 1 מקדש לבנה משבעה ימים אחרי המולד (0: משלושה);
bLevanaFifteenDays 1 עד חמישה עשר יום אחריו (0: עד חצי החודש הממוצע).
bHanukkahAtSunset 1 מדליק נרות חנוכה בשקיעה ביום חול (0: בצאת הכוכבים).

דוגמה: orelin-cli settings set CandleLighting 40
)HELP"},

    {"export",
     R"HELP(שימוש: orelin-cli export FROM TO [--kinds KIND,...] [--no-KIND] [--no-shabbat] [--no-holidays]
                         [--no-full-yomtov] [--reminder] [--all-days] [--ics FILE]
                         [--israel | --diaspora]
       orelin-cli export FROM TO [OPTIONS] --caldav URL [--user NAME] [--netrc-file FILE]
                         [--insecure-http]
       orelin-cli export --undo [--all] [--ics FILE | --caldav URL ...]

כותב את הימים FROM עד TO (YYYY-MM-DD, בכל סדר) כפגישות לקובץ iCalendar שתוכנות לוח
שנה יכולות לייבא או להירשם אליו: FILE, ובברירת מחדל Orelin.ics בתיקיית המסמכים. כל
פריט נושא את הקטגוריה Orelin. זמני היום הם של העיר הנוכחית עם ההגדרות, כפי שהחלון
מציג אותם, ונושאים את אזור הזמן של העיר (זמנים מקומיים צפים לפי כללי טבלת האזורים,
ZoneRules 0).
  חגים                כל חג; יום טוב תפוס מחצות עד צאתו, ערבו מהדלקת הנרות עד חצות
                      (פריטים של יום שלם עם --no-full-yomtov); ערב של יום טוב שני, ושל
                      יום טוב שאחרי שבת, משעה שהיום שלפניו יוצא; יום קדוש שאחריו
                      יום קדוש נוסף נמשך עד הדלקת הנרות של הבא; ראש חודש יום שלם
                      בכל חודש
  שבת                 יום שישי תפוס מהדלקת הנרות, שבת עד צאתה, בשם הפרשה ובשמה
                      שלה כשיש לה שם
  תאריכים אישיים      יום שלם, עם מספר השנים שעברו והערות
--kinds בוחר את סוגי פריטי היום, בשמותיהם ומופרדים בפסיקים: yom-tov, minor-holiday,
major-fast, minor-fast, rosh-hodesh, special-shabbat, national-day, omer (ספירת כל ערב),
commemoration, candles (פריטי השבת), personal; בלעדיו חלה ההגדרה ExportKindsLeftOut,
שמשמיטה את omer ואת commemoration. ‏--no-KIND משמיט סוג אחד; כל פריט נושא גם את סוגו
כקטגוריה. בלי omer כותרות החגים בלי הספירה. --no-shabbat ו־--no-holidays משמיטים אותם; --reminder מציב תזכורת 15
דקות לפני הדלקת הנרות, ולתאריך אישי בתחילת יומו העברי בערב שלפניו; --all-days מוסיף
פריט של יום שלם עם התאריך העברי של כל יום.
החגים הולכים לפי הלוח של ההגדרה bIsDiaspora (ראו orelin-cli settings): של חוץ לארץ,
עם יום טוב שני, או של ארץ ישראל. --israel או --diaspora בוחרים אחד להרצה זו.
ייצוא חוזר של ימים מחליף את הפריטים של אורלין באותם ימים; פריטים שלא השתנו נשארים כפי
שהם, וכך גם פריטים ששינית בתוכנת לוח השנה. בעברית (--language he) כותרות הפריטים
בעברית; פריט הוא אותו פריט בכל שפה, ולכן ייצוא יומו בשפה אחרת כותב את כותרתו מחדש.
כל השאר בקובץ נשמר כפי שהוא; קובץ שאינו לוח שנה, או אינו קובץ רגיל, לעולם אינו נכתב.
בזמן עבודתו הייצוא מחזיק נעילה על FILE.lock שליד הקובץ, כדי ששני ייצואים לא יכתבו
בבת אחת; הוא מחכה עד 10 שניות שייצוא אחר יסתיים.
מדפיס שורה לכל סוג פריט עם מספר הפריטים שהימים נתנו (תאריכים עבריים, חגים, ימים טובים,
ערבי חג, ערבי שבת, שבתות, תאריכים אישיים), ואחריהן כמה פריטים נכתבו, כמה היו שם בלי
שינוי, כמה הוסרו וכמה נשמרו משום ששינית אותם; באנגלית השורות בשמות hebrew-date,
holiday, yom-tov, holiday-eve, shabbat-eve, shabbat, personal, written, unchanged,
removed ו־kept-changed.

--undo מסיר כל פריט שאורלין כתב, בכל יום, פרט לאלה ששינית; --all מסיר גם אותם. הוא
מדפיס כמה הוסרו וכמה נשמרו.

--caldav URL כותב במקום זאת ללוח שנה בשרת CalDAV (URL: כתובת הלוח; orelin-cli caldav
calendars מציג אותם), כל פריט משאב UID.ics אחד, באותם כללים: רק פריטים שהשתנו נשלחים,
פריטים שאינם של אורלין לעולם אינם נוגעים בהם, ו־--undo מסיר ממנו את פריטי אורלין.
המשתמש הוא --user NAME, אחרת זה של הייצוא האחרון לאותו שרת, אחרת ה־login של רשומת
ה־netrc. הסיסמה באה מקובץ ה־netrc ("machine HOST login NAME password SECRET"):
--netrc-file FILE, ובברירת מחדל $XDG_CONFIG_HOME/Orelin/netrc, רק כשאיש מלבדך אינו
יכול לקרוא אותו (chmod 600); אחרת היא נשאלת במסוף בלי הד. היא לעולם אינה נשמרת
בהגדרות; הכתובת ושם המשתמש כן. תעודות נבדקות; http:// פשוט רק למחשב זה (localhost,
127.0.0.1), או עם --insecure-http; כתובת שהשרת מציין במחשב אחר אינה נעקבת. שרת משתנה
פריט אחר פריט: כשהוא נכשל באמצע (קוד יציאה 1) ההודעה מונה מה נכתב, מה לא השתנה ומה
הוסר, ואותו ייצוא שוב משלים את העבודה. נספר מה שלוח השנה מציג אחר כך; שרת שאינו שומר
את מה שהוא משיב שעשה מכשיל את הייצוא, וההודעה אומרת זאת.

דוגמאות: orelin-cli export 2025-01-01 2025-12-31 --reminder
         orelin-cli export 2025-01-01 2025-12-31 --caldav https://dav.example.org/cal/
)HELP"},

    {"print", R"HELP(שימוש: orelin-cli print YYYY-MM [--to YYYY-MM] --pdf FILE [OPTIONS]
       orelin-cli print --report YEAR --pdf FILE [--hagim-only] [--parashiot-only]
                        [OPTIONS]

כותב חודשים לועזיים כדפי לוח קיר, גיליון לרוחב לכל חודש, מהחודש YYYY-MM עד החודש של
--to (לכל היותר 120): משבצת כל יום מכילה את היום הלועזי והעברי, החגים והצומות, ראש
חודש, יום העומר, הדלקת הנרות בערבי שבת ויום טוב, הפרשה וצאת כל שבת, והתאריכים
האישיים של תיקיית המסמכים. הזמנים הם של העיר הנוכחית ואזור הזמן שלה, עם מנהגי
ההגדרות (דקות הדלקת הנרות לפני השקיעה, צאת השבת בדקות אחריה), שתחתית כל דף מציינת.
עם --report, הדוח השנתי של השנה העברית YEAR במקום זאת, מסונן כפי שדגלי הפקודה report
אומרים, על כמה גיליונות לאורך שהוא צריך. השפה היא של ההגדרה Language או של --language.
  --pdf FILE            קובץ ה־PDF לכתיבה (מוחלף בשלמותו, או נשאר כפי שהיה)
  --paper a4|letter     הנייר (ברירת מחדל: של האזור: Letter בארצות הברית, קנדה, מקסיקו
                        ושכנותיהן, אחרת A4)
  --israel | --diaspora הלוח להרצה זו (ברירת מחדל: ההגדרה bIsDiaspora)
מדפיס את שם הקובץ, ולחודשים את מספרם.

דוגמה: orelin-cli print 2025-04 --to 2025-06 --pdf spring.pdf --paper a4
)HELP"},

    {"caldav",
     R"HELP(שימוש: orelin-cli caldav calendars URL [--user NAME] [--netrc-file FILE] [--insecure-http]

מציג את לוחות השנה שבבית לוחות השנה שלך בשרת CalDAV, אחד בכל שורה: השם, טאב
והכתובת למסור ל־"orelin-cli export --caldav". URL הוא השרת, ה־principal שלך או בית
לוחות השנה שלך; אורלין הולך אחרי current-user-principal ו־calendar-home-set של השרת
עד ללוחות. שם המשתמש והסיסמה נמצאים כמו ב־export --caldav (ראו orelin-cli export
--help): --user או רשומת ה־netrc, הסיסמה מקובץ ה־netrc או נשאלת במסוף. קוד יציאה 1
כשאי אפשר להגיע לשרת או שהוא מסרב.

דוגמה: orelin-cli caldav calendars https://dav.example.org/ --user alice
)HELP"},
});

}  // namespace

// Returns a view of the table's own characters, so the result stays valid for the whole run and
// the caller frees nothing. It takes no language: asking for Hebrew at all is the caller's choice.
// One call gives one piece, so a help text split across rows takes several calls; the settings
// help is "settings", then "settings minhag", then "settings end", with the lists of options and
// customs belonging between them. The limits quoted in these texts, such as the 120 months of
// print or the 10 seconds export waits, are typed words that do not follow a constant when it
// changes.
std::string_view HebrewHelp(std::string_view key) {
  // Rows are tried in the order they are written and the first match ends the search. If two rows
  // ever had the same key, the later one could not be reached, and nothing would report it. Apart
  // from that, order does not affect the result, so rows may be grouped for the reader. A search
  // that finds nothing has compared every row, which is a small cost for a table of this size. The
  // loop takes a reference because a row only needs to be looked at.
  for (const HelpText& help : kHebrewHelp) {
    // The whole key has to be equal, in length as well as in characters. A test for a common
    // beginning would go wrong here: "city summary" stands above "city" in the table, so a search
    // for "city" would stop at the summary and never reach the full text. In the same way
    // "settings" must not match "settings minhag". The return copies just a pointer and a length,
    // not the text, however long the help is.
    if (help.key == key) return help.text;
  }
  // An unknown key is not an error here: the result is an empty view, which a caller can tell
  // apart by empty(), since no row in the table has an empty text. A row added with an empty text
  // would look the same as a missing one. The view's data() is a null pointer, so it must not be
  // passed on as a C string. The key "feed" ends here, for example: that command has no row, and
  // its entry in kFeedCommand names FeedHelp, which builds the text through Tr instead.
  return {};
}

}  // namespace orelin::cli
