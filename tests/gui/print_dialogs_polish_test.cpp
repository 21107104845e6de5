/*
 * Checks that every text shown by Qt's print dialog, its printer properties dialog, the page setup
 * dialog, the preview dialog, and a dialog of print-system option names comes from a loaded Polish
 * catalogue. A TWatchingTranslator, installed after the program's own catalogues, answers from the
 * same files and records each translation it returns and each key no catalogue had. For each
 * dialog, ExpectPolish walks the reachable widgets, gathers their texts, and collects any text
 * that is neither word-free nor one the watcher gave. cleanupTestCase then fails once, listing all
 * of those texts together with the untranslated keys, so initTestCase must install the watcher
 * before any dialog is built.
 */
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>
#include <utility>

#include "desktop/qt_translation.h"

// Every text Qt's print, page setup, printer properties and preview dialogs show is Polish:
// each comes through a translation that exists, in Qt's catalogue or in ours.
namespace {

// Asked before the installed catalogues, it answers from the same files and keeps what it
// gave, and what no catalogue had.
class TWatchingTranslator final : public QTranslator {
 public:
  // The && means the own catalogue is loaded only if Qt's Polish base catalogue loaded; true only
  // when both files were found.
  bool Load() {
    return qt_.load(QStringLiteral("qtbase_pl"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           own_.load(QString::fromLatin1(otv::kOwnQtTranslation));
  }
  // Our catalogue is asked before Qt's, so our entry wins when both translate the same key. Each
  // result is stored after Plain, the same normalisation ExpectPolish applies to widget texts, so
  // the two compare equal.
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    for (const QTranslator* catalogue : {&own_, &qt_}) {
      const QString text = catalogue->translate(context, source, disambiguation, n);
      if (!text.isEmpty()) {
        given.insert(Plain(text));
        return text;
      }
    }
    // The key is recorded as "context|source", and the empty answer lets Qt go on to the other
    // installed translators, which hold the same files and so also have nothing for it.
    missing.insert(QString::fromUtf8(context) + u'|' + QString::fromUtf8(source));
    return {};
  }
  // Nothing is loaded into the watcher itself, so the base check would report it empty; this keeps
  // it counted as a real catalogue.
  bool isEmpty() const override { return false; }

  // Whether the text is one the catalogues gave, its numbers put in or not.
  bool Gave(const QString& text) const {
    // An exact match is enough; otherwise a translation with placeholders is tried as a pattern.
    if (given.contains(text)) return true;
    for (const QString& translation : given) {
      if (!translation.contains(u'%')) continue;
      // escape turns "%1" into "\%1", and the replace swaps each such escaped placeholder for
      // ".+". For example, "Strona %1 z %2" becomes a pattern that matches "Strona 3 z 7".
      QString pattern = QRegularExpression::escape(translation);
      pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d+")), QStringLiteral(".+"));
      if (QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"))
              .match(text)
              .hasMatch())
        return true;
    }
    return false;
  }

  // Only an ampersand followed by a non-space is a mnemonic marker, so "&Drukuj" becomes "Drukuj"
  // while "A & B" keeps its ampersand. Trimming drops the spaces some widgets pad their texts
  // with.
  static QString Plain(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    return text.trimmed();
  }

  // These are mutable because translate is const. "missing" is read only when cleanupTestCase
  // builds its failure report.
  mutable QSet<QString> given;
  mutable QSet<QString> missing;

 private:
  QTranslator qt_;
  QTranslator own_;
};

// A text with no words: numbers, units of one letter, signs.
bool Neutral(const QString& text) {
  // Matches texts made only of digits, spaces and signs, optionally ending in "dpi", or a paper
  // name such as "A4" or "B10". "600dpi" and "100 %" pass; "Letter" does not.
  static const QRegularExpression kNoWords(
      QStringLiteral("^[\\d\\s.,:;%/×x*()\\-–+<>»«#]*(dpi)?$|^[ABC]\\d{1,2}$"));
  return kNoWords.match(text).hasMatch();
}

// Whether the user can reach the widget: it is shown, or a page of a tab they can pick.
bool Reachable(const QWidget* widget, const QWidget* root) {
  // A hidden widget whose parent is a QStackedWidget is a tab page the user can switch to, so only
  // hidden widgets that are not pages make the widget unreachable. The result is also true when
  // the chain ends without meeting root.
  for (; widget && widget != root; widget = widget->parentWidget()) {
    const bool page = qobject_cast<const QStackedWidget*>(widget->parentWidget()) != nullptr;
    if (widget->isHidden() && !page) return false;
  }
  return true;
}

// Many of these texts are empty, for example tooltips and placeholders that were never set;
// ExpectPolish skips empty ones. Both spin box types also reach the QAbstractSpinBox branch, which
// adds their special value text.
QStringList TextsOf(QWidget* widget) {
  QStringList texts;
  if (widget->isWindow()) texts << widget->windowTitle();
  if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
  if (auto* tabs = qobject_cast<QTabBar*>(widget))
    for (int i = 0; i < tabs->count(); ++i)
      texts << tabs->tabText(i);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    for (int i = 0; i < combo->count(); ++i)
      texts << combo->itemText(i);
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << edit->placeholderText();
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) texts << spin->prefix() << spin->suffix();
  if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) texts << spin->prefix() << spin->suffix();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) texts << spin->specialValueText();
  texts << widget->toolTip();
  for (const QAction* action : widget->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

}  // namespace

// QtTest runs the slots in declaration order, between initTestCase and cleanupTestCase. english_
// collects findings across all tests and is reported only once, at cleanup.
class TPrintDialogsPolishTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void thePrintDialogAndItsPrinterProperties();
  void thePageSetupDialog();
  void thePreview();
  void thePrintSystemsOptionNames();
  void cleanupTestCase();

 private:
  void ExpectPolish(QWidget* root, const char* dialog);

  TWatchingTranslator watcher_;
  QStringList english_;
};

// Qt asks the most recently installed translator first. Installing the watcher after the program's
// catalogues therefore lets it see every lookup before they do.
void TPrintDialogsPolishTest::initTestCase() {
  QVERIFY2(otv::LoadQtTranslation(*qApp), "Qt's catalogue and ours are both loaded");
  QVERIFY(watcher_.Load());
  QCoreApplication::installTranslator(&watcher_);
}

// The root is prepended because findChildren leaves it out, and its window title has to be checked
// too. Each finding reads like "QPrintDialog: Printer (QLabel)".
void TPrintDialogsPolishTest::ExpectPolish(QWidget* root, const char* dialog) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (!Reachable(widget, root)) continue;
    for (const QString& text : TextsOf(widget)) {
      const QString plain = TWatchingTranslator::Plain(text);
      // Texts are compared after the same Plain normalisation the watcher stored its translations
      // under.
      if (plain.isEmpty() || Neutral(plain) || watcher_.Gave(plain)) continue;
      english_ << QStringLiteral("%1: %2 (%3)")
                      .arg(QString::fromLatin1(dialog), plain,
                           QString::fromLatin1(widget->metaObject()->className()));
    }
  }
}

void TPrintDialogsPolishTest::thePrintDialogAndItsPrinterProperties() {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // "Opcje >>" unfolds the options.
  for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == QDialogButtonBox::ResetRole) button->click();
  ExpectPolish(&dialog, "QPrintDialog");

  // The printer properties button is found by its object name; without it the second half of this
  // test cannot run.
  auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
  QVERIFY(properties);
  bool seen = false;
  // The zero-time timer fires inside the nested event loop of the modal properties dialog that the
  // click opens. It checks that dialog and closes it, which lets click() return.
  QTimer::singleShot(0, &dialog, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &dialog) {
      seen = true;
      ExpectPolish(modal, "QPrintPropertiesDialog");
      modal->close();
    }
  });
  properties->click();
  // If no other modal window appeared, the properties dialog was never checked.
  QVERIFY2(seen, "the printer's properties opened");
}

void TPrintDialogsPolishTest::thePageSetupDialog() {
  QPrinter printer;
  QPageSetupDialog dialog(&printer);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  ExpectPolish(&dialog, "QPageSetupDialog");
}

void TPrintDialogsPolishTest::thePreview() {
  QPrinter printer;
  QPrintPreviewDialog dialog(&printer);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  ExpectPolish(&dialog, "QPrintPreviewDialog");
}

// The names a printer's description gives its options and their choices, as the printer's
// properties list them.
void TPrintDialogsPolishTest::thePrintSystemsOptionNames() {
  // Names and choices are English, the way a printer's description gives them. The test passes
  // only if, once otv::WatchPrintSystemTexts has been applied to the dialog, each one reads as a
  // given translation or a neutral text. "A4", "600dpi" and "1200dpi" already pass as neutral.
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(QStringLiteral("General"));
  auto* rows = new QFormLayout(group);
  const std::pair<const char*, QStringList> options[] = {
      {"Page Size", {QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("Legal")}},
      {"2-Sided Printing",
       {QStringLiteral("Off (1-Sided)"), QStringLiteral("Long-Edge (Portrait)"),
        QStringLiteral("Short-Edge (Landscape)")}},
      {"Resolution", {QStringLiteral("600dpi"), QStringLiteral("1200dpi")}},
      {"Color Mode", {QStringLiteral("Color"), QStringLiteral("Grayscale")}},
      {"Media Source",
       {QStringLiteral("Auto Select"), QStringLiteral("Manual Feed"), QStringLiteral("Tray 1")}},
      {"Print Quality",
       {QStringLiteral("Draft"), QStringLiteral("Normal"), QStringLiteral("Best")}},
  };
  for (const auto& [option, choices] : options) {
    auto* list = new QComboBox;
    list->addItems(choices);
    rows->addRow(QString::fromLatin1(option), list);
  }
  layout->addWidget(group);
  // This is called before show(), so it is in place before the dialog is exposed and checked.
  otv::WatchPrintSystemTexts(&dialog);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  ExpectPolish(&dialog, "printer's options");
}

// On a failure, what was asked and found in no catalogue tells what to add to ours.
void TPrintDialogsPolishTest::cleanupTestCase() {
  // The same untranslated text can turn up on several widgets or in several dialogs.
  english_.removeDuplicates();
  if (english_.isEmpty()) return;
  // The missing keys are sorted so the failure message lists them in a stable order.
  QStringList missing = watcher_.missing.values();
  missing.sort();
  QFAIL(qPrintable(QStringLiteral("Not in Polish:\n%1\nAsked and found in no catalogue:\n%2")
                       .arg(english_.join(u'\n'), missing.join(u'\n'))));
}

QTEST_MAIN(TPrintDialogsPolishTest)
#include "print_dialogs_polish_test.moc"
