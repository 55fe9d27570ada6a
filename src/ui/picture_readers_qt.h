#pragma once
// The picture readers that need Qt or the metafile libraries: gif, bmp and ico through Qt's image
// readers, emf through libemf2svg and Qt's SVG renderer, wmf through libwmf.

namespace tolvira {

/// Registers the readers of gif, bmp, ico, emf and wmf with readPicture. Call once the
/// QApplication exists (the image plugins and the renderer need it).
void registerQtPictureReaders();

}  // namespace tolvira
