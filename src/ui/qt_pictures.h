#pragma once
// Pictures of the models as pixmaps. A named picture is the SVG resource
// ":/pictures/<name>.svg"; a picture with pixels is drawn from them.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "vcl/picture.h"

namespace tolvira {

/// The picture at the given size (an empty size: the picture's own); a null pixmap for no
/// picture or a name without a readable resource. Results are cached.
QPixmap pixmapFor(const PictureRef& picture, QSize size = {});
/// The same as an icon, for buttons.
QIcon iconFor(const PictureRef& picture, QSize size = {});

/// The resource path of a named picture.
QString pictureResource(const QString& name);

}  // namespace tolvira
