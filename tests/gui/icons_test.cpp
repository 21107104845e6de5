#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "generator/ui/widgets.h"

namespace ostrogar {

class TIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyIconIsRenderedAtEverySize();
  void anIconIsDrawnAtTheSizeAskedForAndGreyedWhenDisabled();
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

}  // namespace ostrogar

QTEST_MAIN(ostrogar::TIconsTest)
#include "icons_test.moc"
