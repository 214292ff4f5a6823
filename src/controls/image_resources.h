#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <array>
#include <string_view>

#include "platform/language.h"

namespace orelin {

// What a picture holds that depends on the language or the direction: words are drawn in it
// (in another language its twin in resources/images/CODE/ takes its place; the Hebrew one is
// laid out right to left), or it is an arrow without words (mirrored in a right-to-left layout,
// so that it points the way the layout runs).
enum class PictureKind { plain, words, arrow };

// A picture the screens name by number: its file in resources/images/ (without ".svg") and its
// size in layout pixels (of the templates' frame, 240 by 320).
struct ImageResource {
  int id;
  std::string_view name;
  int width;
  int height;
  PictureKind kind = PictureKind::plain;
};

inline constexpr std::array kImageResources = std::to_array<ImageResource>({
    {128, "app-icon", 32, 32},
    {132, "please-wait-hourglass", 66, 61},
    {139, "please-wait-scroll", 84, 62},
    {149, "next-hag", 67, 17, PictureKind::words},
    {151, "previous-hag", 66, 17, PictureKind::words},
    {152, "next-day", 29, 17, PictureKind::arrow},
    {153, "previous-day", 29, 17, PictureKind::arrow},
    {154, "next-day-lit", 29, 17, PictureKind::arrow},
    {155, "next-hag-lit", 67, 17, PictureKind::words},
    {156, "next-day-pressed", 29, 17, PictureKind::arrow},
    {158, "next-hag-pressed", 62, 17, PictureKind::words},
    {159, "today-0", 51, 33, PictureKind::words},
    {160, "today-1", 51, 33, PictureKind::words},
    {161, "today-2", 51, 33, PictureKind::words},
    {162, "today-3", 51, 33, PictureKind::words},
    {163, "today-4", 51, 33, PictureKind::words},
    {164, "today-5", 51, 33, PictureKind::words},
    {165, "today-6", 51, 33, PictureKind::words},
    {166, "today-7", 51, 33, PictureKind::words},
    {167, "today-8", 51, 33, PictureKind::words},
    {168, "today-9", 51, 33, PictureKind::words},
    {169, "previous-hag-lit", 66, 17, PictureKind::words},
    {170, "previous-day-lit", 29, 17, PictureKind::arrow},
    {171, "all-year-report", 95, 15, PictureKind::words},
    {173, "jewish-date", 95, 15, PictureKind::words},
    {174, "jewish-date-1", 95, 15, PictureKind::words},
    {175, "jewish-date-2", 95, 15, PictureKind::words},
    {176, "jewish-date-3", 95, 15, PictureKind::words},
    {178, "background", 240, 294, PictureKind::words},
    {180, "view-notes", 32, 32},
    {181, "view-times", 32, 32},
    {182, "view-events", 32, 32},
    {186, "date-picker-background", 237, 261},
    {187, "arrow-left", 16, 16, PictureKind::arrow},
    {188, "arrow-right", 16, 16, PictureKind::arrow},
    {189, "arrow-up", 10, 5},
    {190, "arrow-down", 10, 5},
    {191, "view-no-notes", 32, 32},
    {192, "view-main", 32, 32},
    {195, "not-today-bright", 51, 33, PictureKind::words},
    {196, "not-today-calm", 51, 33, PictureKind::words},
    {197, "splash", 242, 258, PictureKind::words},
    {198, "delete-date", 32, 32},
    {199, "delete-icon", 16, 16},
});
static_assert(kImageResources.size() == 44);

// The entry of an image number, or nullptr when there is none.
const ImageResource* FindImageResource(int id);

// The size of an image in layout pixels; empty for an unknown number.
QSize ImageResourceSize(int id);

// The language of the words in the pictures, English until it is set; process-wide, as the
// window's language is.
void SetPictureLanguage(Language language);
Language PictureLanguage();

// The picture of image `id` drawn to fill `size` (logical pixels) sharply on a screen of the
// given device pixel ratio, in the picture language, mirrored when it points a way and the
// layout runs right to left; a null pixmap for an unknown number.
QPixmap RenderImageResource(int id, QSize size, qreal devicePixelRatio,
                            Qt::LayoutDirection direction = Qt::LeftToRight);

// The picture as an icon that renders sharply at any size.
QIcon ImageResourceIcon(int id);

}  // namespace orelin
