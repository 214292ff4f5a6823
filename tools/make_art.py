#!/usr/bin/env python3
"""Writes Orelin's pictures as SVG files into resources/images/.

The pictures with words have a twin in each language's folder, resources/images/CODE/, with
its words in that language; a word longer than the English one is set smaller, so that it fits
the room the English leaves it (measured with the advance widths of the DejaVu fonts). The Hebrew
twins are laid out right to left: their arrows point the Hebrew way (forward is to the left),
their side band is on the right.

The pictures are drawn here from a handful of shapes so that the animation frames, the lit and
pressed states of the buttons and the icons share one palette and one hand. Run it after a
change and commit what it writes:  python3 tools/make_art.py
"""
import math
import pathlib
import struct

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "images"
FONT_FILES = pathlib.Path("/usr/share/fonts/truetype/dejavu")

# The words of the pictures in each language; "rtl" lays a language's pictures out right to left.
WORDS = {
    "en": {"hag": "Hag", "today": "Today", "jewish-date": "Jewish Date",
           "report": "All Year Report", "name": "Orelin", "calendar": "Hebrew calendar",
           "contents": "holidays \u00b7 readings \u00b7 zmanim"},
    "he": {"hag": "חג", "today": "היום", "jewish-date": "תאריך עברי", "report": "דוח שנתי",
           "name": "אורלין", "calendar": "לוח שנה עברי",
           "contents": "חגים \u00b7 פרשות \u00b7 זמנים", "rtl": True},
    "ru": {"hag": "Праздник", "today": "Сегодня", "jewish-date": "Еврейская дата",
           "report": "Отчёт за год", "name": "Orelin", "calendar": "Еврейский календарь",
           "contents": "праздники \u00b7 главы \u00b7 зманим"},
    "fr": {"hag": "Fête", "today": "Aujourd\u2019hui", "jewish-date": "Date juive",
           "report": "Rapport de l\u2019année", "name": "Orelin", "calendar": "Calendrier hébraïque",
           "contents": "fêtes \u00b7 parachiot \u00b7 zmanim"},
    "es": {"hag": "Jag", "today": "Hoy", "jewish-date": "Fecha judía",
           "report": "Informe del año", "name": "Orelin", "calendar": "Calendario hebreo",
           "contents": "festividades \u00b7 lecturas \u00b7 zmanim"},
}


def right_to_left(language):
    return WORDS[language].get("rtl", False)

NAVY = "#1f3a5f"
NAVY_DARK = "#142840"
SKY = "#3f6fa8"
PARCHMENT = "#fbf6ea"
PARCHMENT_DARK = "#eadfc4"
GOLD = "#d9a21b"
AMBER = "#f4b63c"
AMBER_LIGHT = "#fde3a7"
WHITE = "#ffffff"
FONT = "DejaVu Sans, Tahoma, Verdana, sans-serif"
SERIF = "DejaVu Serif, Georgia, serif"
SERIF_HEBREW = "Frank Ruehl CLM, Noto Serif Hebrew, serif"


def svg(width, height, body, defs=""):
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f"{defs_block}{body}</svg>\n")


def vertical_gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f"</linearGradient>")


# Button states: the fill gradient, the outline and the colour of the marks on it.
STATES = {
    "normal": (PARCHMENT, PARCHMENT_DARK, NAVY, NAVY),
    "lit": (AMBER_LIGHT, AMBER, NAVY_DARK, NAVY_DARK),
    "pressed": (SKY, NAVY, NAVY_DARK, WHITE),
}


def pill(width, height, state, marks, shift=0):
    """A rounded button face in one of STATES with marks drawn on it."""
    top, bottom, outline, _ = STATES[state]
    defs = vertical_gradient("face", top, bottom)
    radius = min(height / 2 - 0.5, 6)
    body = (f'<rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" rx="{radius}" '
            f'fill="url(#face)" stroke="{outline}" stroke-width="1"/>'
            f'<g transform="translate({shift},{shift})">{marks}</g>')
    return svg(width, height, body, defs)


def chevron(x, y, size, color, direction=1, width=2.0):
    """An open arrow head centred on (x, y), pointing right (1) or left (-1)."""
    half = size / 2
    tip = x + direction * half / 2
    back = x - direction * half / 2
    return (f'<path d="M{back:.2f},{y - half:.2f} L{tip:.2f},{y:.2f} L{back:.2f},{y + half:.2f}" '
            f'fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


class AdvanceWidths:
    """The advance width of each character in a TrueType font, in units of its em, read from
    its cmap (format 4) and hmtx tables."""

    def __init__(self, path):
        data = path.read_bytes()
        tables = {}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode()] = offset
        units = struct.unpack(">H", data[tables["head"] + 18:tables["head"] + 20])[0]
        metrics = struct.unpack(">H", data[tables["hhea"] + 34:tables["hhea"] + 36])[0]
        advances = [struct.unpack(">H", data[tables["hmtx"] + 4 * i:tables["hmtx"] + 4 * i + 2])[0]
                    for i in range(metrics)]
        self.glyphs = {}
        cmap = tables["cmap"]
        for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            sub = cmap + offset
            if (platform, encoding) == (3, 1) and struct.unpack(">H", data[sub:sub + 2])[0] == 4:
                self._read_format4(data, sub)
        self.advance = {c: advances[min(g, metrics - 1)] / units for c, g in self.glyphs.items()}

    def _read_format4(self, data, sub):
        segments = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
        def array(start):
            return struct.unpack(f">{segments}H", data[start:start + 2 * segments])
        ends = array(sub + 14)
        starts = array(sub + 16 + 2 * segments)
        deltas = array(sub + 16 + 4 * segments)
        range_at = sub + 16 + 6 * segments
        ranges = array(range_at)
        for k in range(segments):
            for code in range(starts[k], ends[k] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[k] == 0:
                    glyph = (code + deltas[k]) & 0xFFFF
                else:
                    at = range_at + 2 * k + ranges[k] + 2 * (code - starts[k])
                    glyph = struct.unpack(">H", data[at:at + 2])[0]
                    glyph = (glyph + deltas[k]) & 0xFFFF if glyph else 0
                self.glyphs[chr(code)] = glyph

    def width(self, text, size):
        return sum(self.advance.get(c, 0.6) for c in text) * size


WIDTHS = {}


def text_width(text, size, weight="bold", family=FONT):
    name = ("DejaVuSerif" if family == SERIF else "DejaVuSans") + ("-Bold" if weight == "bold" else "")
    if name not in WIDTHS:
        WIDTHS[name] = AdvanceWidths(FONT_FILES / f"{name}.ttf")
    return WIDTHS[name].width(text, size)


def label(x, y, text, size, color, anchor="middle", weight="bold", family=FONT, room=None):
    """A line of text; given the room it may take, a longer text is set smaller to fit it."""
    if room is not None:
        size = round(min(size, size * room / text_width(text, size, weight, family)), 2)
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
            f'font-weight="{weight}" fill="{color}" text-anchor="{anchor}">{text}</text>')


def day_arrow(state, direction):
    ink = STATES[state][3]
    shift = 1 if state == "pressed" else 0
    return pill(29, 17, state, chevron(14.5, 8.5, 9, ink, direction, 2.2), shift)


def hag_arrow(width, state, direction, language="en"):
    """Forward (1) or back (-1): in English the arrows of forward point right, after the word;
    in Hebrew they point left, after the word as it reads. A word too long to stand beside three
    arrows stands beside fewer."""
    ink = STATES[state][3]
    shift = 1 if state == "pressed" else 0
    word = WORDS[language]["hag"]
    if right_to_left(language):
        direction = -direction
    count = 3
    while count > 1 and text_width(word, 10) > width - 22 - 6 * (count - 1):
        count -= 1
    room = width - 22 - 6 * (count - 1)
    # The word stands on the side the arrows leave free.
    if direction > 0:
        text = label(5, 12.5, word, 10, ink, anchor="start", room=room)
        arrows = "".join(chevron(width - 12 - 6 * i, 8.5, 8, ink, 1, 1.8)
                         for i in reversed(range(count)))
    else:
        text = label(width - 5, 12.5, word, 10, ink, anchor="end", room=room)
        arrows = "".join(chevron(12 + 6 * i, 8.5, 8, ink, -1, 1.8) for i in range(count))
    return pill(width, 17, state, text + arrows, shift)


def sun(cx, cy, radius, rotation, color, glow):
    rays = []
    for i in range(8):
        angle = math.radians(rotation + 45 * i)
        x1, y1 = cx + math.cos(angle) * (radius + 2), cy + math.sin(angle) * (radius + 2)
        x2, y2 = cx + math.cos(angle) * (radius + 5), cy + math.sin(angle) * (radius + 5)
        rays.append(f'<path d="M{x1:.2f},{y1:.2f} L{x2:.2f},{y2:.2f}" stroke="{color}" '
                    f'stroke-width="1.6" stroke-linecap="round"/>')
    return (f'<circle cx="{cx}" cy="{cy}" r="{radius + 3.5:.2f}" fill="{AMBER}" '
            f'fill-opacity="{glow:.2f}"/>' + "".join(rays) +
            f'<circle cx="{cx}" cy="{cy}" r="{radius}" fill="{GOLD}" stroke="{color}" '
            f'stroke-width="1"/>')


def today_frame(frame, language="en"):
    """One of ten frames of the "Today" button while the shown date is today: a sun turns."""
    glow = 0.25 + 0.2 * (1 + math.cos(2 * math.pi * frame / 10)) / 2
    marks = sun(25.5, 10.5, 3.5, 4.5 * frame, NAVY, glow)
    marks += label(25.5, 29, WORDS[language]["today"], 10.5, NAVY, room=45)
    return pill(51, 33, "normal", marks)


def back_to_today(ink, state, language="en"):
    """The "Today" button while another date is shown: a turning-back arrow invites a tap."""
    arc = (f'<path d="M20.5,6.5 A5,5 0 1 1 20.2,13.5" fill="none" stroke="{ink}" '
           f'stroke-width="1.8" stroke-linecap="round"/>'
           f'<path d="M22.8,3.6 L19.8,6.8 L23.6,8.2" fill="none" stroke="{ink}" '
           f'stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>')
    return pill(51, 33, state, arc + label(25.5, 29, WORDS[language]["today"], 10.5, ink, room=45))


def jewish_date(state, arrow_step, language="en"):
    """The words and an arrow after them that steps forward: right in English, left in Hebrew."""
    ink = STATES[state][3]
    if right_to_left(language):
        marks = label(88, 11, WORDS[language]["jewish-date"], 9.5, ink, anchor="end", room=65)
        marks += chevron(19 - 4 * arrow_step, 7.5, 7, ink, -1, 1.8)
        if arrow_step > 0:
            marks += chevron(19 - 4 * arrow_step + 5, 7.5, 7, ink, -1, 1.0)
        return pill(95, 15, state, marks)
    marks = label(7, 11, WORDS[language]["jewish-date"], 9.5, ink, anchor="start", room=65)
    marks += chevron(76 + 4 * arrow_step, 7.5, 7, ink, 1, 1.8)
    if arrow_step > 0:
        marks += chevron(76 + 4 * arrow_step - 5, 7.5, 7, ink, 1, 1.0)
    return pill(95, 15, state, marks)


def all_year_report(language="en"):
    return pill(95, 15, "normal", label(47.5, 11, WORDS[language]["report"], 9.5, NAVY, room=87))


def moon_phase(cx, cy, r, phase):
    """A moon of the given phase (0 new, 0.5 full, 1 new again), lit from the right first."""
    lit = GOLD
    dark = NAVY
    shapes = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{dark}" stroke="{GOLD}" stroke-width="0.8"/>'
    if 0 < phase < 1:
        # The terminator is half an ellipse whose width follows the phase.
        waxing = phase <= 0.5
        k = math.cos(2 * math.pi * phase)  # 1 new, -1 full
        rx = abs(k) * r
        outer_sweep = 1 if waxing else 0
        inner_sweep = (0 if k > 0 else 1) if waxing else (1 if k > 0 else 0)
        shapes += (f'<path d="M{cx},{cy - r} A{r},{r} 0 0 {outer_sweep} {cx},{cy + r} '
                   f'A{rx:.2f},{r} 0 0 {inner_sweep} {cx},{cy - r} Z" fill="{lit}"/>')
    return shapes


def background(language="en"):
    """Behind the portrait layout with margins: a title band and the moon's month down the side
    where lines begin (the left in English, the right in Hebrew)."""
    words = WORDS[language]
    defs = vertical_gradient("paper", PARCHMENT, PARCHMENT_DARK)
    defs += vertical_gradient("band", NAVY, NAVY_DARK)
    body = '<rect width="240" height="294" fill="url(#paper)"/>'
    body += '<rect width="240" height="44" fill="url(#band)"/>'
    body += f'<rect y="44" width="240" height="2" fill="{GOLD}"/>'
    side = '<rect y="46" width="34" height="248" fill="url(#band)"/>'
    side += f'<rect x="34" y="46" width="2" height="248" fill="{GOLD}"/>'
    side += moon_phase(17, 22, 11, 0.2)
    for i in range(8):
        side += moon_phase(17, 64 + 23 * i, 7.5, (i + 1) / 9)
    # The calendar's words take the band beside the name.
    room = 232 - 48 - text_width(words["name"], 22, "normal", SERIF)
    if right_to_left(language):
        body += f'<g transform="translate(240,0) scale(-1,1)">{side}</g>'
        body += label(200, 30, words["name"], 22, PARCHMENT, anchor="end", weight="normal",
                      family=SERIF_HEBREW)
        body += label(8, 30, words["calendar"], 10, AMBER_LIGHT, anchor="start", weight="normal",
                      room=room)
    else:
        body += side
        body += label(40, 30, words["name"], 22, PARCHMENT, anchor="start", weight="normal",
                      family=SERIF)
        body += label(232, 30, words["calendar"], 10, AMBER_LIGHT, anchor="end", weight="normal",
                      room=room)
    return svg(240, 294, body, defs)


def crescent(cx, cy, r, dx, dy, cut, color):
    """The part of a disc (cx, cy, r) outside a second disc of radius cut moved by (dx, dy)."""
    d = math.hypot(dx, dy)
    # Where the two circles cross, on either side of the line between their centres.
    a = (d * d + r * r - cut * cut) / (2 * d)
    h = math.sqrt(r * r - a * a)
    ux, uy = dx / d, dy / d
    mx, my = cx + a * ux, cy + a * uy
    p1 = (mx - h * uy, my + h * ux)
    p2 = (mx + h * uy, my - h * ux)
    return (f'<path d="M{p1[0]:.2f},{p1[1]:.2f} A{r},{r} 0 1 1 {p2[0]:.2f},{p2[1]:.2f} '
            f'A{cut},{cut} 0 0 0 {p1[0]:.2f},{p1[1]:.2f} Z" fill="{color}"/>')


def splash(language="en"):
    words = WORDS[language]
    defs = vertical_gradient("night", NAVY_DARK, SKY)
    body = '<rect width="242" height="258" fill="url(#night)"/>'
    stars = [(28, 30, 1.2), (62, 18, 0.9), (96, 44, 1.1), (140, 22, 0.8), (38, 82, 0.9),
             (210, 96, 1.0), (22, 132, 0.8), (118, 70, 0.7), (226, 40, 0.9), (74, 110, 0.7)]
    for x, y, r in stars:
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{AMBER_LIGHT}"/>'
    body += crescent(184, 62, 26, 12, -8, 23, GOLD)
    body += label(121, 150, words["name"], 44, PARCHMENT, weight="normal",
                  family=SERIF_HEBREW if right_to_left(language) else SERIF)
    body += f'<rect x="56" y="164" width="130" height="1.5" fill="{GOLD}"/>'
    body += label(121, 186, words["calendar"], 13, AMBER_LIGHT, weight="normal", room=222)
    body += label(121, 204, words["contents"], 11, PARCHMENT_DARK, weight="normal", room=222)
    return svg(242, 258, body, defs)


def icon(body, defs=""):
    return svg(32, 32, body, defs)


def page(x, y, w, h, fill=PARCHMENT):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2.5" fill="{fill}" '
            f'stroke="{NAVY}" stroke-width="1.5"/>')


def app_icon():
    defs = vertical_gradient("tile", SKY, NAVY)
    body = '<rect x="1" y="1" width="30" height="30" rx="6" fill="url(#tile)"/>'
    body += page(6, 8, 20, 19)
    body += f'<rect x="6" y="8" width="20" height="5" fill="{GOLD}" stroke="{NAVY}" stroke-width="1.2"/>'
    body += f'<path d="M11,5 V10 M21,5 V10" stroke="{PARCHMENT}" stroke-width="2" stroke-linecap="round"/>'
    body += f'<circle cx="16" cy="20" r="5" fill="{GOLD}"/><circle cx="18.2" cy="18.6" r="4.3" fill="{PARCHMENT}"/>'
    return icon(body, defs)


def candles_icon():
    body = ""
    for x in (11, 21):
        body += (f'<rect x="{x - 3}" y="13" width="6" height="15" rx="1" fill="{PARCHMENT}" '
                 f'stroke="{NAVY}" stroke-width="1.4"/>')
        body += f'<path d="M{x},13 V10" stroke="{NAVY}" stroke-width="1.2"/>'
        body += (f'<path d="M{x},3 C{x + 4},7 {x + 3},10 {x},10.5 C{x - 3},10 {x - 4},7 {x},3 Z" '
                 f'fill="{AMBER}" stroke="{GOLD}" stroke-width="0.8"/>')
    body += f'<rect x="4" y="28" width="24" height="2.5" rx="1" fill="{NAVY}"/>'
    return icon(body)


def events_icon():
    body = page(4, 4, 24, 25)
    body += f'<rect x="4" y="4" width="24" height="6" rx="2.5" fill="{SKY}" stroke="{NAVY}" stroke-width="1.5"/>'
    for i in range(3):
        y = 15 + 5 * i
        body += f'<circle cx="9" cy="{y}" r="1.6" fill="{GOLD}" stroke="{NAVY}" stroke-width="0.6"/>'
        body += f'<path d="M13,{y} H24" stroke="{NAVY}" stroke-width="1.6" stroke-linecap="round"/>'
    return icon(body)


def times_icon():
    body = f'<circle cx="16" cy="16" r="13" fill="{PARCHMENT}" stroke="{NAVY}" stroke-width="1.8"/>'
    for i in range(12):
        a = math.radians(30 * i)
        inner = 10.5 if i % 3 == 0 else 11.5
        body += (f'<path d="M{16 + math.cos(a) * inner:.2f},{16 + math.sin(a) * inner:.2f} '
                 f'L{16 + math.cos(a) * 12.5:.2f},{16 + math.sin(a) * 12.5:.2f}" '
                 f'stroke="{NAVY}" stroke-width="1.2"/>')
    body += f'<path d="M16,16 L16,8 M16,16 L21.5,19" stroke="{NAVY}" stroke-width="2" stroke-linecap="round"/>'
    body += f'<circle cx="16" cy="16" r="1.8" fill="{GOLD}"/>'
    return icon(body)


def notes_icon(with_text):
    body = page(6, 3, 20, 26)
    if with_text:
        for i in range(4):
            y = 9 + 4.5 * i
            end = 21 if i < 3 else 16
            body += f'<path d="M10,{y} H{end}" stroke="{NAVY}" stroke-width="1.5" stroke-linecap="round"/>'
        body += (f'<path d="M17,27 L27,17 L29.5,19.5 L19.5,29.5 L16.5,30 Z" fill="{GOLD}" '
                 f'stroke="{NAVY}" stroke-width="1.1" stroke-linejoin="round"/>')
    else:
        body += (f'<path d="M16,11 V21 M11,16 H21" stroke="{SKY}" stroke-width="2.2" '
                 f'stroke-linecap="round"/>')
    return icon(body)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pictures = {
        "app-icon": app_icon(),
        "view-main": candles_icon(),
        "view-events": events_icon(),
        "view-times": times_icon(),
        "view-notes": notes_icon(True),
        "view-no-notes": notes_icon(False),
        "background": background(),
        "splash": splash(),
        "next-day": day_arrow("normal", 1),
        "next-day-lit": day_arrow("lit", 1),
        "next-day-pressed": day_arrow("pressed", 1),
        "previous-day": day_arrow("normal", -1),
        "previous-day-lit": day_arrow("lit", -1),
        "next-hag": hag_arrow(67, "normal", 1),
        "next-hag-lit": hag_arrow(67, "lit", 1),
        "next-hag-pressed": hag_arrow(62, "pressed", 1),
        "previous-hag": hag_arrow(66, "normal", -1),
        "previous-hag-lit": hag_arrow(66, "lit", -1),
        "not-today-calm": back_to_today(NAVY, "normal"),
        "not-today-bright": back_to_today(NAVY_DARK, "lit"),
        "all-year-report": all_year_report(),
        "jewish-date": jewish_date("normal", 0),
    }
    for frame in range(10):
        pictures[f"today-{frame}"] = today_frame(frame)
    for step in range(1, 4):
        pictures[f"jewish-date-{step}"] = jewish_date("normal", step)
    for name, text in pictures.items():
        (OUT / f"{name}.svg").write_text(text, encoding="utf-8")

    for language in WORDS:
        if language != "en":
            write_twins(language)


def write_twins(language):
    """The pictures with words in a language, into its folder."""
    twins = {
        "background": background(language),
        "splash": splash(language),
        "next-hag": hag_arrow(67, "normal", 1, language),
        "next-hag-lit": hag_arrow(67, "lit", 1, language),
        "next-hag-pressed": hag_arrow(62, "pressed", 1, language),
        "previous-hag": hag_arrow(66, "normal", -1, language),
        "previous-hag-lit": hag_arrow(66, "lit", -1, language),
        "not-today-calm": back_to_today(NAVY, "normal", language),
        "not-today-bright": back_to_today(NAVY_DARK, "lit", language),
        "all-year-report": all_year_report(language),
        "jewish-date": jewish_date("normal", 0, language),
    }
    for frame in range(10):
        twins[f"today-{frame}"] = today_frame(frame, language)
    for step in range(1, 4):
        twins[f"jewish-date-{step}"] = jewish_date("normal", step, language)
    folder = OUT / language
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in twins.items():
        (folder / f"{name}.svg").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
