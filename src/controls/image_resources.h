#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <array>
#include <string_view>

namespace orelin {

// A picture the screens name by number: its file in resources/images/ (without ".svg") and its
// size in the pixels of the original 240x320 screen.
struct ImageResource {
  int id;
  std::string_view name;
  int width;
  int height;
};

inline constexpr std::array kImageResources = std::to_array<ImageResource>({
    {128, "app-icon", 32, 32},
    {132, "please-wait-hourglass", 66, 61},
    {139, "please-wait-scroll", 84, 62},
    {149, "next-hag", 67, 17},
    {151, "previous-hag", 66, 17},
    {152, "next-day", 29, 17},
    {153, "previous-day", 29, 17},
    {154, "next-day-lit", 29, 17},
    {155, "next-hag-lit", 67, 17},
    {156, "next-day-pressed", 29, 17},
    {158, "next-hag-pressed", 62, 17},
    {159, "today-0", 51, 33},
    {160, "today-1", 51, 33},
    {161, "today-2", 51, 33},
    {162, "today-3", 51, 33},
    {163, "today-4", 51, 33},
    {164, "today-5", 51, 33},
    {165, "today-6", 51, 33},
    {166, "today-7", 51, 33},
    {167, "today-8", 51, 33},
    {168, "today-9", 51, 33},
    {169, "previous-hag-lit", 66, 17},
    {170, "previous-day-lit", 29, 17},
    {171, "all-year-report", 95, 15},
    {173, "jewish-date", 95, 15},
    {174, "jewish-date-1", 95, 15},
    {175, "jewish-date-2", 95, 15},
    {176, "jewish-date-3", 95, 15},
    {178, "background", 240, 294},
    {180, "view-notes", 32, 32},
    {181, "view-times", 32, 32},
    {182, "view-events", 32, 32},
    {186, "date-picker-background", 237, 261},
    {187, "arrow-left", 16, 16},
    {188, "arrow-right", 16, 16},
    {189, "arrow-up", 10, 5},
    {190, "arrow-down", 10, 5},
    {191, "view-no-notes", 32, 32},
    {192, "view-main", 32, 32},
    {195, "not-today-bright", 51, 33},
    {196, "not-today-calm", 51, 33},
    {197, "splash", 242, 258},
});
static_assert(kImageResources.size() == 42);

// The entry of an image number, or nullptr when there is none.
const ImageResource* FindImageResource(int id);

// The size of an image in the pixels of the original screen; empty for an unknown number.
QSize ImageResourceSize(int id);

// The picture of image `id` drawn to fill `size` (logical pixels) sharply on a screen of the
// given device pixel ratio; a null pixmap for an unknown number.
QPixmap RenderImageResource(int id, QSize size, qreal devicePixelRatio);

// The picture as an icon that renders sharply at any size.
QIcon ImageResourceIcon(int id);

}  // namespace orelin
