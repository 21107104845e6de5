#include "generator/ui/raw_picture.h"

#include <QResource>
#include <QtEndian>
#include <cstdint>
#include <cstring>

namespace ostrogar {
namespace {

constexpr char kMagic[4] = {'R', 'G', 'B', 'A'};
constexpr qsizetype kHeaderBytes = 12;
constexpr int kBytesPerPixel = 4;
// Far above any picture of the program; it keeps the size arithmetic small.
constexpr quint32 kLargestSide = 16384;

struct TRawPicture {
  QSize size;
  const uchar* pixels = nullptr;
};

TRawPicture Parse(QByteArrayView bytes) {
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  if (bytes.size() < kHeaderBytes || std::memcmp(data, kMagic, sizeof kMagic) != 0) return {};
  const quint32 width = qFromLittleEndian<quint32>(data + 4);
  const quint32 height = qFromLittleEndian<quint32>(data + 8);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  const qint64 pixelBytes = qint64{width} * height * kBytesPerPixel;
  if (bytes.size() - kHeaderBytes < pixelBytes) return {};
  return {QSize(static_cast<int>(width), static_cast<int>(height)), data + kHeaderBytes};
}

// The program's resources are stored uncompressed, so they are read where they lie.
QByteArrayView ResourceBytes(const QString& resource) {
  const QResource file(resource);
  if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression) return {};
  return {file.data(), file.size()};
}

}  // namespace

QSize RawPictureSize(QByteArrayView bytes) {
  return Parse(bytes).size;
}

QImage RawPicture(QByteArrayView bytes) {
  const TRawPicture picture = Parse(bytes);
  if (!picture.pixels) return {};
  const QImage inPlace(picture.pixels, picture.size.width(), picture.size.height(),
                       picture.size.width() * kBytesPerPixel, QImage::Format_RGBA8888);
  // An image may only read in place from memory aligned to four bytes.
  const bool aligned = reinterpret_cast<std::uintptr_t>(picture.pixels) % alignof(quint32) == 0;
  return aligned ? inPlace : inPlace.copy();
}

QSize RawResourceSize(const QString& resource) {
  return RawPictureSize(ResourceBytes(resource));
}

QImage ReadRawResource(const QString& resource) {
  return RawPicture(ResourceBytes(resource));
}

}  // namespace ostrogar
