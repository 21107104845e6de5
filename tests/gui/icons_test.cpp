#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "generator/ui/app_style.h"
#include "generator/ui/png_icon_engine.h"
#include "generator/ui/widgets.h"

namespace ostrogar {

class TIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyIconIsRenderedAtEverySize();
  void anIconIsDrawnAtTheSizeAskedForAndGreyedWhenDisabled();
  void aPictureKeepsItsProportionsAndIsSharpWhenEnlarged();
  void theStyleDrawsTheOverflowIconItWouldHaveMade();
};

void TIconsTest::everyIconIsRenderedAtEverySize() {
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
  const QImage normal = dice.pixmap(QSize(18, 18), 1.0).toImage();
  QCOMPARE(normal.size(), QSize(18, 18));
  const QImage disabled = dice.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
  QCOMPARE(disabled.size(), QSize(18, 18));
  QVERIFY(disabled != normal);
  QVERIFY(Icon(QStringLiteral("no such icon")).pixmap(QSize(16, 16), 1.0).isNull());
}

void TIconsTest::aPictureKeepsItsProportionsAndIsSharpWhenEnlarged() {
  const TRenderings banner = PictureRenderings(QStringLiteral(":/pictures/banner.png"));
  QCOMPARE(banner.front().size, QSize(418, 60));
  QCOMPARE(RenderingFor(banner, 418).file, QStringLiteral(":/pictures/banner.png"));
  QCOMPARE(RenderingFor(banner, 419).file, QStringLiteral(":/pictures/banner@2x.png"));
  QCOMPARE(RenderingFor(banner, 5000).file, QStringLiteral(":/pictures/banner@2x.png"));
  QCOMPARE(ReadPng(RenderingFor(banner, 419).file).size(), QSize(836, 120));

  const QIcon icon(new TPngIconEngine(banner));
  QCOMPARE(icon.actualSize(QSize(209, 100)), QSize(209, 30));
  QCOMPARE(icon.pixmap(QSize(209, 100), 1.0).size(), QSize(209, 30));
  QVERIFY(PictureRenderings(QStringLiteral(":/pictures/none.png")).front().size.isEmpty());
  QVERIFY(QIcon(new TPngIconEngine(PictureRenderings(QStringLiteral(":/pictures/none.png"))))
              .pixmap(QSize(16, 16), 1.0)
              .isNull());
}

// The overflow button's icon is made when drawn, and is the one the wrapped style makes.
void TIconsTest::theStyleDrawsTheOverflowIconItWouldHaveMade() {
  const QString key = QApplication::style()->name();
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

}  // namespace ostrogar

QTEST_MAIN(ostrogar::TIconsTest)
#include "icons_test.moc"
