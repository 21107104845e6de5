#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures the window draws as it opens are stored as raw pixels, so that showing them takes no
// decoding: a PNG of the banner alone costs a few million instructions to decode.
//
// A .rgba file is "RGBA", the width and the height as 32-bit little-endian numbers, then the rows
// of pixels from the top, four bytes each: red, green, blue and alpha, not premultiplied.
// scripts/render-icons writes them.
namespace ostrogar {

// The size the bytes of a .rgba file announce, or an invalid size where they are not one.
QSize RawPictureSize(QByteArrayView bytes);
// Their picture, or a null image where they are not one or are cut short. The image reads the
// pixels in place where they are aligned to four bytes, so the bytes must outlive it.
QImage RawPicture(QByteArrayView bytes);

// The same for a .rgba file among the program's resources, which live as long as the program.
QSize RawResourceSize(const QString& resource);
QImage ReadRawResource(const QString& resource);

}  // namespace ostrogar
