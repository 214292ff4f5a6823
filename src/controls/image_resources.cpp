/*
 * Turns a picture number into a pixmap or an icon: the number is looked up in the fixed table, the
 * picture language picks the SVG file, and the drawing goes through Qt's pixmap cache. The
 * language is shared state read on each call, so a change affects later calls only; pixmaps and
 * icons already handed out keep their picture.
 */
#include "controls/image_resources.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace orelin {
namespace {

Language pictureLanguage = Language::english;

// A picture with words has a twin in the folder of a language's code where one was drawn
// (images/he/, images/ru/); the English picture stands in for the others.
QString ResourcePath(const ImageResource& image) {
  const QString name =
      QString::fromUtf8(image.name.data(), static_cast<qsizetype>(image.name.size()));
  if (image.kind == PictureKind::words && pictureLanguage != Language::english) {
    const std::string_view code = LanguageCode(pictureLanguage);
    const QString twin = QStringLiteral(":/images/%1/%2.svg")
                             .arg(QString::fromUtf8(code.data(), qsizetype(code.size())), name);
    if (QFile::exists(twin)) return twin;
  }
  return QStringLiteral(":/images/%1.svg").arg(name);
}

}  // namespace

const ImageResource* FindImageResource(PictureId id) {
  const auto found = std::find_if(kImageResources.begin(), kImageResources.end(),
                                  [id](const ImageResource& image) { return image.id == id; });
  // Points into the constant table, so it stays valid for the whole run and callers must not free
  // it.
  return found != kImageResources.end() ? &*found : nullptr;
}

QSize ImageResourceSize(PictureId id) {
  const ImageResource* image = FindImageResource(id);
  return image ? QSize(image->width, image->height) : QSize();
}

void SetPictureLanguage(Language language) {
  pictureLanguage = language;
}

Language PictureLanguage() {
  return pictureLanguage;
}

QPixmap RenderImageResource(PictureId id, QSize size, qreal devicePixelRatio,
                            Qt::LayoutDirection direction) {
  const ImageResource* image = FindImageResource(id);
  if (!image || size.isEmpty()) return {};
  const bool mirrored = image->kind == PictureKind::arrow && direction == Qt::RightToLeft;
  // The path goes into the cache key and differs where a language has its own twin, so a language
  // change needs no clearing of the cache.
  const QString path = ResourcePath(*image);
  // The animation swaps pictures every half second; each is drawn from its file only once.
  const QString key = QStringLiteral("orelin-image:%1:%2x%3@%4:%5")
                          .arg(path)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(devicePixelRatio)
                          .arg(mirrored ? QStringLiteral("mirrored") : QString());
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return cached;
  QSvgRenderer renderer(path);
  // Rounded up so that no part of a pixel is lost: 67 by 17 at a ratio of 1.25 is 83.75 by 21.25
  // and becomes 84 by 22.
  QPixmap pixmap(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio))));
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), pixmap.size()));
  painter.end();
  if (mirrored) pixmap = QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
  // Set only after the drawing, which is measured in device pixels; set earlier, it would scale
  // the painter's coordinates and the picture would overrun the pixmap.
  pixmap.setDevicePixelRatio(devicePixelRatio);
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

QIcon ImageResourceIcon(PictureId id) {
  const ImageResource* image = FindImageResource(id);
  // The file is chosen now, in the current picture language, and arrows are not mirrored here.
  return image ? QIcon(ResourcePath(*image)) : QIcon();
}

}  // namespace orelin
