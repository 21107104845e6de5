#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "desktop/qt_text.h"
#include "generator/model/field_catalogue.h"
#include "generator/ui/field_names.h"
#include "window_fixture.h"

// Every row of the field catalogue against the window: the control of each field is there with
// the caption, tooltip and screen-reader name its row gives.
using namespace ostrogar;
using namespace ostrogar::testing;

namespace {

// The label that names the control for a screen reader and the keyboard.
const QLabel* BuddyOf(const QWidget& window, const QWidget* control) {
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() == control) return label;
  return nullptr;
}

// The hint is the control's own, or its caption's where the control has one of its block.
bool ShowsHint(const QWidget& window, const QWidget* control, const QString& hint) {
  const QLabel* caption = BuddyOf(window, control);
  return control->toolTip() == hint || (caption && caption->toolTip() == hint);
}

// A caption is shown by a button itself, by a label that names the control as its buddy, or,
// for a label (which no label can name), by a label beside it.
bool ShowsCaption(const QWidget& window, QWidget* control, const QString& caption) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text() == caption;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text() != caption) continue;
    if (label->buddy() == control) return true;
    if (qobject_cast<QLabel*>(control) && label->parentWidget() == control->parentWidget())
      return true;
  }
  return false;
}

QString SpokenName(QWidget* control) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
  return spoken ? spoken->text(QAccessible::Name) : QString();
}

// What is wrong with the control of one row; empty when nothing is.
template <typename Field>
QStringList Faults(const QWidget& window, const TFieldRow<Field>& row) {
  const QString name = ObjectName(row.id);
  auto* control = window.findChild<QWidget*>(name);
  if (!control) return {name + QStringLiteral(": no control")};
  QStringList faults;
  const auto fault = [&](const char* what, const QString& shown, std::string_view expected) {
    faults << QStringLiteral("%1: %2 \"%3\", not \"%4\"")
                  .arg(name, QLatin1String(what), shown, otv::FromUtf8(expected));
  };
  if (!row.caption.empty() && !ShowsCaption(window, control, otv::FromUtf8(row.caption)))
    fault("caption", {}, row.caption);
  if (!row.hint.empty() && !ShowsHint(window, control, otv::FromUtf8(row.hint)))
    fault("tooltip", control->toolTip(), row.hint);
  if (!row.spoken.empty() && control->accessibleName() != otv::FromUtf8(row.spoken))
    fault("spoken name", control->accessibleName(), row.spoken);
  if (SpokenName(control).isEmpty() && !qobject_cast<QLabel*>(control))
    fault("spoken name", {}, "any");
  return faults;
}

template <typename Rows>
QStringList FaultsOfAll(const QWidget& window, const Rows& rows) {
  QStringList faults;
  for (const auto& row : rows)
    faults << Faults(window, row);
  return faults;
}

}  // namespace

class TFieldCatalogueWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRowHasItsControlCaptionHintAndSpokenName();
};

void TFieldCatalogueWindowTest::everyRowHasItsControlCaptionHintAndSpokenName() {
  TWindowFixture fixture;
  const QWidget& window = fixture.Window();
  const QStringList faults =
      FaultsOfAll(window, kTextFieldRows) + FaultsOfAll(window, kLinesFieldRows) +
      FaultsOfAll(window, kCheckFieldRows) + FaultsOfAll(window, kSliderFieldRows);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TFieldCatalogueWindowTest)
#include "field_catalogue_window_test.moc"
