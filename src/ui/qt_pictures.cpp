/*
 * Turns picture models into pixmaps, images and icons. pixmapFor chooses the way: a picture
 * without pixels is rendered from its SVG resource and cached, one with pixels is wrapped by
 * pictureImage and copied into a new pixmap. What cannot be found or read comes back null instead
 * of throwing. The cache is shared by the whole process and has no lock, so calls belong on the
 * GUI thread.
 */
#include "ui/qt_pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/qt_text.h"

// The pictures live in a static library: naming their initialiser keeps them linked in.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace tolvira {

namespace {

qreal pixelRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

QPixmap renderSvg(const QString& name, QSize size, qreal ratio) {
  const QString path = pictureResource(name);
  if (!QFile::exists(path)) return {};
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  if (size.isEmpty()) size = renderer.defaultSize();
  if (size.isEmpty()) return {};
  // Drawn in device pixels and marked with the ratio afterwards: 16 x 16 at ratio 2 is painted as
  // 32 x 32 and still takes 16 x 16 in a layout.
  QPixmap pixmap(size * ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

QPixmap fromPixels(const Picture& picture, QSize size) {
  const QImage image = pictureImage(picture);
  if (image.isNull()) return {};
  QPixmap pixmap = QPixmap::fromImage(image);  // copies the pixels
  if (!size.isEmpty() && size != pixmap.size())
    pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return pixmap;
}

struct Caches {
  QHash<QString, QPixmap> named;
};

// Pixmaps must not outlive the application object: the caches empty when it goes.
Caches& caches() {
  static Caches c;
  // Runs once, on first use. pixmapFor calls caches() before it renders, so the resources are
  // registered before their first lookup.
  static const bool registered = [] {
    initPictureResources();
    qAddPostRoutine([] { caches().named.clear(); });
    return true;
  }();
  (void)registered;
  return c;
}

}  // namespace

QString pictureResource(const QString& name) { return ":/pictures/" + name + ".svg"; }

QPixmap pixmapFor(const PictureRef& picture, QSize size) {
  if (!picture) return {};
  if (size.isEmpty() && picture->width > 0 && picture->height > 0)
    size = QSize(picture->width, picture->height);

  if (picture->rgba.empty()) {
    QHash<QString, QPixmap>& named = caches().named;
    const qreal ratio = pixelRatio();
    const QString name = toQString(picture->name);
    // Size and ratio are part of the key, as in "save@16x16@2", so a screen with another ratio
    // gets its own rendering.
    const QString key = name + '@' + QString::number(size.width()) + 'x' +
                        QString::number(size.height()) + '@' + QString::number(ratio);
    auto it = named.find(key);
    // A null result is stored as well, so a missing resource is not looked for again.
    if (it == named.end()) it = named.insert(key, renderSvg(name, size, ratio));
    return *it;
  }

  return fromPixels(*picture, size);
}

QImage pictureImage(const Picture& picture) {
  const std::size_t bytes = static_cast<std::size_t>(picture.width) * picture.height * 4;
  // QImage does not know the buffer's length, so this test keeps it from reading past the end.
  if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() < bytes) return {};
  return QImage(picture.rgba.data(), picture.width, picture.height, qsizetype{picture.width} * 4,
                QImage::Format_RGBA8888);
}

QIcon iconFor(const PictureRef& picture, QSize size) {
  const QPixmap pixmap = pixmapFor(picture, size);
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace tolvira
