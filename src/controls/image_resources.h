#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <array>
#include <string_view>

#include "platform/language.h"
#include "platform/picture_id.h"

namespace orelin {

// What a picture holds that depends on the language or the direction: words are drawn in it
// (in another language its twin in resources/images/CODE/ takes its place; the Hebrew one is
// laid out right to left), or it is an arrow without words (mirrored in a right-to-left layout,
// so that it points the way the layout runs).
enum class PictureKind { plain, words, arrow };

// A picture the screens name by number: its file in resources/images/ (without ".svg") and its
// size in layout pixels (of the templates' frame, 240 by 320).
struct ImageResource {
  PictureId id;
  std::string_view name;
  int width;
  int height;
  PictureKind kind = PictureKind::plain;
};

inline constexpr std::array kImageResources = std::to_array<ImageResource>({
    {PictureId{128}, "app-icon", 32, 32},
    {PictureId{132}, "please-wait-hourglass", 66, 61},
    {PictureId{139}, "please-wait-scroll", 84, 62},
    {PictureId{149}, "next-hag", 67, 17, PictureKind::words},
    {PictureId{151}, "previous-hag", 66, 17, PictureKind::words},
    {PictureId{152}, "next-day", 29, 17, PictureKind::arrow},
    {PictureId{153}, "previous-day", 29, 17, PictureKind::arrow},
    {PictureId{154}, "next-day-lit", 29, 17, PictureKind::arrow},
    {PictureId{155}, "next-hag-lit", 67, 17, PictureKind::words},
    {PictureId{156}, "next-day-pressed", 29, 17, PictureKind::arrow},
    {PictureId{158}, "next-hag-pressed", 62, 17, PictureKind::words},
    {PictureId{159}, "today-0", 51, 33, PictureKind::words},
    {PictureId{160}, "today-1", 51, 33, PictureKind::words},
    {PictureId{161}, "today-2", 51, 33, PictureKind::words},
    {PictureId{162}, "today-3", 51, 33, PictureKind::words},
    {PictureId{163}, "today-4", 51, 33, PictureKind::words},
    {PictureId{164}, "today-5", 51, 33, PictureKind::words},
    {PictureId{165}, "today-6", 51, 33, PictureKind::words},
    {PictureId{166}, "today-7", 51, 33, PictureKind::words},
    {PictureId{167}, "today-8", 51, 33, PictureKind::words},
    {PictureId{168}, "today-9", 51, 33, PictureKind::words},
    {PictureId{169}, "previous-hag-lit", 66, 17, PictureKind::words},
    {PictureId{170}, "previous-day-lit", 29, 17, PictureKind::arrow},
    {PictureId{171}, "all-year-report", 95, 15, PictureKind::words},
    {PictureId{173}, "jewish-date", 95, 15, PictureKind::words},
    {PictureId{174}, "jewish-date-1", 95, 15, PictureKind::words},
    {PictureId{175}, "jewish-date-2", 95, 15, PictureKind::words},
    {PictureId{176}, "jewish-date-3", 95, 15, PictureKind::words},
    {PictureId{178}, "background", 240, 294, PictureKind::words},
    {PictureId{180}, "view-notes", 32, 32},
    {PictureId{181}, "view-times", 32, 32},
    {PictureId{182}, "view-events", 32, 32},
    {PictureId{186}, "date-picker-background", 237, 261},
    {PictureId{187}, "arrow-left", 16, 16, PictureKind::arrow},
    {PictureId{188}, "arrow-right", 16, 16, PictureKind::arrow},
    {PictureId{189}, "arrow-up", 10, 5},
    {PictureId{190}, "arrow-down", 10, 5},
    {PictureId{191}, "view-no-notes", 32, 32},
    {PictureId{192}, "view-main", 32, 32},
    {PictureId{195}, "not-today-bright", 51, 33, PictureKind::words},
    {PictureId{196}, "not-today-calm", 51, 33, PictureKind::words},
    {PictureId{197}, "splash", 242, 258, PictureKind::words},
    {PictureId{198}, "delete-date", 32, 32},
    {PictureId{199}, "delete-icon", 16, 16},
});
static_assert(kImageResources.size() == 44);

// The entry of an image number, or nullptr when there is none.
const ImageResource* FindImageResource(PictureId id);

// The size of an image in layout pixels; empty for an unknown number.
QSize ImageResourceSize(PictureId id);

// The language of the words in the pictures, English until it is set; process-wide, as the
// window's language is.
void SetPictureLanguage(Language language);
Language PictureLanguage();

// The picture of image `id` drawn to fill `size` (logical pixels) sharply on a screen of the
// given device pixel ratio, in the picture language, mirrored when it points a way and the
// layout runs right to left; a null pixmap for an unknown number.
QPixmap RenderImageResource(PictureId id, QSize size, qreal devicePixelRatio,
                            Qt::LayoutDirection direction = Qt::LeftToRight);

// The picture as an icon that renders sharply at any size.
QIcon ImageResourceIcon(PictureId id);

}  // namespace orelin
