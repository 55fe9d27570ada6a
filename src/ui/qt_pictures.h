#pragma once
// Pictures of the models as pixmaps. A named picture is the SVG resource
// ":/pictures/<name>.svg"; a picture with pixels is drawn from them.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "vcl/picture.h"

namespace tolvira {

/// The picture at the given size (an empty size: the picture's own); a null pixmap for no
/// picture or a name without a readable resource. Named pictures are cached; a picture with
/// pixels is converted anew, never kept.
QPixmap pixmapFor(const PictureRef& picture, QSize size = {});
/// A picture's pixels as an image that reads them in place (no copy); it must not outlive
/// the picture. Null for a picture without pixels or with fewer than its size needs.
QImage pictureImage(const Picture& picture);

/// The same as an icon, for buttons.
QIcon iconFor(const PictureRef& picture, QSize size = {});

/// The resource path of a named picture.
QString pictureResource(const QString& name);

}  // namespace tolvira
