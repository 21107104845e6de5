/*
 * Tests the program's icons and pictures. It checks that each bundled icon exists at each size and
 * is drawn at the size asked for, greyed when disabled. Banner pictures must pick a sharp
 * rendering and keep their proportions, and the application style must make its toolbar overflow
 * icon when drawn. The .rgba reader must accept a well-formed buffer, read in place when aligned,
 * and reject malformed ones. RawFile builds such buffers in memory, so the reader is tested
 * without resource files.
 */
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "generator/ui/app_style.h"
#include "generator/ui/picture_engine.h"
#include "generator/ui/raw_picture.h"
#include "generator/ui/widgets.h"

namespace ostrogar {

class TIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyIconIsRenderedAtEverySize();
  void anIconIsDrawnAtTheSizeAskedForAndGreyedWhenDisabled();
  void aPictureKeepsItsProportionsAndIsSharpWhenEnlarged();
  void theStyleDrawsTheOverflowIconItWouldHaveMade();
  void rawPixelsAreReadInPlaceOrCopiedWhenMisaligned();
  void rawPixelsThatAreNoPictureGiveANullImage_data();
  void rawPixelsThatAreNoPictureGiveANullImage();
};

namespace {

// A .rgba file: the header, then the pixels.
QByteArray RawFile(quint32 width, quint32 height, const QByteArray& pixels) {
  // The header is four signature bytes, then width and height as four bytes each, least
  // significant first, so the pixels start at byte 12. RawFile(2, 1, kTwoPixels) is 4 + 8 + 8 = 20
  // bytes.
  QByteArray file("RGBA");
  for (quint32 number : {width, height})
    for (int shift = 0; shift < 32; shift += 8)
      file.append(static_cast<char>(number >> shift));
  return file + pixels;
}

// Red, then half-transparent blue.
const QByteArray kTwoPixels("\xff\x00\x00\xff\x00\x00\xff\x80", 8);

}  // namespace

void TIconsTest::everyIconIsRenderedAtEverySize() {
  // The 16-pixel directory is the reference list: each larger size must hold exactly the same file
  // names.
  const QStringList smallest = QDir(QStringLiteral(":/icons/16")).entryList();
  QVERIFY(smallest.contains(QStringLiteral("dice.png")));
  for (int size : {24, 32, 48, 64}) {
    QCOMPARE(QDir(QStringLiteral(":/icons/%1").arg(size)).entryList(), smallest);
    const QImage rendering(QStringLiteral(":/icons/%1/dice.png").arg(size));
    QCOMPARE(rendering.size(), QSize(size, size));
  }
}

void TIconsTest::anIconIsDrawnAtTheSizeAskedForAndGreyedWhenDisabled() {
  const QIcon dice = Icon(QStringLiteral("dice"));
  // A device pixel ratio of 1.0 makes the pixmap's size equal the size asked for.
  const QImage normal = dice.pixmap(QSize(18, 18), 1.0).toImage();
  QCOMPARE(normal.size(), QSize(18, 18));
  const QImage disabled = dice.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
  QCOMPARE(disabled.size(), QSize(18, 18));
  QVERIFY(disabled != normal);
  // An unknown name gives an icon whose pixmap is null rather than a failure.
  QVERIFY(Icon(QStringLiteral("no such icon")).pixmap(QSize(16, 16), 1.0).isNull());
}

void TIconsTest::aPictureKeepsItsProportionsAndIsSharpWhenEnlarged() {
  const TRenderings banner = PictureRenderings(QStringLiteral(":/pictures/banner.rgba"));
  QCOMPARE(banner.front().size, QSize(418, 60));
  // Up to the plain rendering's width of 418 the plain file is chosen. Any wider request, however
  // large, takes the double-size file.
  QCOMPARE(RenderingFor(banner, 418).file, QStringLiteral(":/pictures/banner.rgba"));
  QCOMPARE(RenderingFor(banner, 419).file, QStringLiteral(":/pictures/banner@2x.rgba"));
  QCOMPARE(RenderingFor(banner, 5000).file, QStringLiteral(":/pictures/banner@2x.rgba"));
  QCOMPARE(ReadRawResource(RenderingFor(banner, 419).file).size(), QSize(836, 120));

  const QIcon icon(new TPictureEngine(banner));
  // Proportions are kept: 209 is half of 418, so the height is half of 60, that is 30, not the 100
  // asked for.
  QCOMPARE(icon.actualSize(QSize(209, 100)), QSize(209, 30));
  QCOMPARE(icon.pixmap(QSize(209, 100), 1.0).size(), QSize(209, 30));
  // A missing picture still yields a first rendering, with an empty size, and its pixmap is null.
  QVERIFY(PictureRenderings(QStringLiteral(":/pictures/none.rgba")).front().size.isEmpty());
  QVERIFY(QIcon(new TPictureEngine(PictureRenderings(QStringLiteral(":/pictures/none.rgba"))))
              .pixmap(QSize(16, 16), 1.0)
              .isNull());
}

// The overflow button's icon is made when drawn, and is the one the wrapped style makes.
void TIconsTest::theStyleDrawsTheOverflowIconItWouldHaveMade() {
  const QString key = QApplication::style()->name();
  // The wrapped style is made from the current style's name, which the last check confirms it
  // kept.
  TAppStyle style(key);
  const QImage deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                              .pixmap(QSize(16, 16), 1.0)
                              .toImage();
  const QImage made = style.baseStyle()
                          ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                          .pixmap(QSize(16, 16), 1.0)
                          .toImage();
  QVERIFY(!made.isNull());
  QCOMPARE(deferred, made);
  QCOMPARE(style.baseStyle()->name(), key);
}

void TIconsTest::rawPixelsAreReadInPlaceOrCopiedWhenMisaligned() {
  const QByteArray file = RawFile(2, 1, kTwoPixels);
  QCOMPARE(RawPictureSize(file), QSize(2, 1));
  const QImage inPlace = RawPicture(file);
  QCOMPARE(inPlace.size(), QSize(2, 1));
  QCOMPARE(inPlace.pixel(0, 0), qRgba(255, 0, 0, 255));
  QCOMPARE(inPlace.pixel(1, 0), qRgba(0, 0, 255, 128));
  // Reading in place means the image's pixels are the buffer's own bytes, 12 bytes past the
  // header's start.
  QCOMPARE(inPlace.constBits(), reinterpret_cast<const uchar*>(file.constData()) + 12);

  const QByteArray shifted = QByteArray(1, ' ') + file;  // the pixels now start at an odd address
  const QImage copied = RawPicture(QByteArrayView(shifted).sliced(1));
  QCOMPARE(copied, inPlace);
  // At the shifted buffer the pixels sit at offset 1 + 12 = 13. The copy must hold equal pixels in
  // other memory.
  QVERIFY(copied.constBits() != reinterpret_cast<const uchar*>(shifted.constData()) + 13);
}

void TIconsTest::rawPixelsThatAreNoPictureGiveANullImage_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::newRow("empty") << QByteArray();
  // Ten bytes stop short of the 12-byte header.
  QTest::newRow("header cut short") << RawFile(2, 1, {}).left(10);
  // Seven bytes are one short of the 2 × 1 pixels at four bytes each.
  QTest::newRow("pixels cut short") << RawFile(2, 1, kTwoPixels.left(7));
  // Swaps the four signature bytes for another format's, keeping the size fields and the pixels.
  QTest::newRow("another format") << QByteArray("\x89PNG") + RawFile(2, 1, kTwoPixels).mid(4);
  QTest::newRow("no width") << RawFile(0, 1, kTwoPixels);
  QTest::newRow("no height") << RawFile(2, 0, kTwoPixels);
  // Its pixel count would overflow 32 bits.
  QTest::newRow("huge") << RawFile(0x10000, 0x10000, kTwoPixels);
}

// Each malformed buffer must fail both ways: no valid size and a null image.
void TIconsTest::rawPixelsThatAreNoPictureGiveANullImage() {
  QFETCH(QByteArray, file);
  QVERIFY(!RawPictureSize(file).isValid());
  QVERIFY(RawPicture(file).isNull());
}

}  // namespace ostrogar

QTEST_MAIN(ostrogar::TIconsTest)
#include "icons_test.moc"
