/*
 * Tests the maneuver list model and its check-list view on their own, fed with TManeuverList
 * values built from TManeuverRecords. Show replaces what the model displays: a new catalogue
 * resets the rows, while the same catalogue with changed items emits one dataChanged covering the
 * first to the last changed row. A check click or the Space key only emits checkToggled(row,
 * checked) and leaves the mark as it is until a later Show displays the sheet's answer.
 */
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "generator/powers/maneuver_catalogue.h"
#include "generator/ui/maneuver_check_list.h"
#include "generator/ui/maneuver_list_model.h"

namespace ostrogar {

class TManeuverListTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewCatalogueResetsTheRows();
  void onlyTheSpanOfChangedItemsIsAnnounced();
  void aClickAsksForTheChangeWithoutShowingIt();
  void theSpaceKeyTogglesTheCurrentItem();
  void theLongestNameFarDownCanBeScrolledTo();
};

namespace {

constexpr int kNoLongName = -1;

// Maneuvers named "Manewr i", but for one with a long name.
TManeuverList ListOf(int count, int longNameAt = kNoLongName) {
  // Each record gets i + 1 and 1 after its name; row 2 is shown as "Manewr 2 (1/3)", with its 1
  // and its i + 1 = 3.
  TManeuverRecords records;
  for (int i = 0; i < count; ++i)
    records.Add(i == longNameAt
                    ? "Obrona przed wieloma przeciwnikami naraz, z obrotem i ciosem w plecy"
                    : "Manewr " + std::to_string(i),
                i + 1, 1);
  TManeuverList list;
  // One default item per record, so items and records always have the same length.
  list.items = std::vector<TManeuverItem>(records.size());
  list.records = std::move(records);
  return list;
}

}  // namespace

void TManeuverListTest::aNewCatalogueResetsTheRows() {
  TManeuverListModel model;
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  TManeuverList list = ListOf(3);
  // Mutable() gives writable elements; disabling row 1 leaves it only user-checkable.
  list.items.Mutable()[1].enabled = false;
  model.Show(list);
  QCOMPARE(resets.count(), 1);
  QCOMPARE(model.rowCount(), 3);
  QCOMPARE(model.index(2).data().toString(), QStringLiteral("Manewr 2 (1/3)"));
  QCOMPARE(model.index(0).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
  QVERIFY(model.flags(model.index(0)) & Qt::ItemIsEnabled);
  QCOMPARE(model.flags(model.index(1)), Qt::ItemIsUserCheckable);

  // The same length still resets, because the records are a new catalogue.
  model.Show(ListOf(3));  // same length, but another catalogue
  QCOMPARE(resets.count(), 2);
}

void TManeuverListTest::onlyTheSpanOfChangedItemsIsAnnounced() {
  TManeuverListModel model;
  TManeuverList list = ListOf(10);
  model.Show(list);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

  // Showing the same list again, or a copy that owns equal elements, emits nothing.
  model.Show(list);
  TManeuverList copy = list;
  copy.items.Mutable();  // its own elements, equal to the shown ones
  model.Show(copy);
  QCOMPARE(changes.count(), 0);

  copy.items.Mutable()[3].checkMark = true;
  copy.items.Mutable()[7].enabled = false;
  // Changes at rows 3 and 7 arrive as one signal spanning rows 3 to 7, not as two.
  model.Show(copy);
  QCOMPARE(resets.count(), 0);
  QCOMPARE(changes.count(), 1);
  QCOMPARE(changes[0][0].toModelIndex().row(), 3);
  QCOMPARE(changes[0][1].toModelIndex().row(), 7);
  QCOMPARE(model.index(3).data(Qt::CheckStateRole), QVariant(Qt::Checked));
  QVERIFY(!(model.flags(model.index(7)) & Qt::ItemIsEnabled));
}

void TManeuverListTest::aClickAsksForTheChangeWithoutShowingIt() {
  TManeuverListModel model;
  model.Show(ListOf(2));
  QSignalSpy toggles(&model, &TManeuverListModel::checkToggled);
  // setData accepts only the check-state role; the edit role returns false and emits nothing.
  QVERIFY(model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole));
  QVERIFY(!model.setData(model.index(1), QStringLiteral("x"), Qt::EditRole));
  QCOMPARE(toggles.count(), 1);
  QCOMPARE(toggles[0][0].toInt(), 1);
  QCOMPARE(toggles[0][1].toBool(), true);
  // The sheet decides: until it shows the item taken, the mark stays as it was.
  QCOMPARE(model.index(1).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
}

void TManeuverListTest::theSpaceKeyTogglesTheCurrentItem() {
  TManeuverCheckList view;
  view.Show(ListOf(2));
  view.show();
  // The view must be exposed before key events reach it.
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QSignalSpy toggles(&view, &TManeuverCheckList::checkToggled);
  // Space acts on the current index, row 1, and asks for it to be checked.
  view.setCurrentIndex(view.model()->index(1, 0));
  QTest::keyClick(&view, Qt::Key_Space);
  QCOMPARE(toggles.count(), 1);
  QCOMPARE(toggles[0][0].toInt(), 1);
  QCOMPARE(toggles[0][1].toBool(), true);
}

// All items share one size, so the list must be as wide as its widest text wherever that is.
void TManeuverListTest::theLongestNameFarDownCanBeScrolledTo() {
  // 2000 rows with the long name at row 1990, far below the 150-pixel-high view.
  const TManeuverList list = ListOf(2000, 1990);
  TManeuverCheckList view;
  view.resize(200, 150);
  view.Show(list);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  view.scrollTo(view.model()->index(1990, 0));
  QApplication::processEvents();
  const QRect item = view.visualRect(view.model()->index(1990, 0));
  const int text =
      view.fontMetrics().horizontalAdvance(view.model()->index(1990, 0).data().toString());
  // The item must be wider than its text, and the scroll range plus the viewport must reach the
  // item's full width.
  QVERIFY(item.width() > text);
  QVERIFY(view.horizontalScrollBar()->maximum() + view.viewport()->width() >= item.width());
}

}  // namespace ostrogar

// Runs each private slot of TManeuverListTest inside an application object.
QTEST_MAIN(ostrogar::TManeuverListTest)
#include "maneuver_list_test.moc"
