/*
 * Checks that otv::LoadQtTranslation puts Qt's own texts into Polish. The standard dialog buttons
 * are checked first, then Qt's non-native save dialog and its question about overwriting an
 * existing file. Mnemonic ampersands are stripped before any comparison.
 */
#include "desktop/qt_translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Unlike Plain in the print dialog test, this removes every ampersand and does not trim.
QString Shown(const QString& text) {
  return QString(text).remove(u'&');
}

QStringList ButtonTexts(const QWidget* parent) {
  QStringList texts;
  for (const QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
    // Only buttons visible within the dialog and carrying text are kept, which leaves out the
    // unlabelled tool buttons.
    if (button->isVisibleTo(parent) && !button->text().isEmpty()) texts << Shown(button->text());
  }
  return texts;
}

}  // namespace

class TQtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void standardButtonsSpeakPolish();
  void theSaveDialogAndItsOverwriteQuestionSpeakPolish();
};

void TQtTranslationTest::initTestCase() {
  QVERIFY2(otv::LoadQtTranslation(*qApp), "qtbase_pl is installed with qt6-translations-l10n");
}

void TQtTranslationTest::standardButtonsSpeakPolish() {
  QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Open |
                       QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Close);
  const struct {
    QDialogButtonBox::StandardButton button;
    const char* text;
  } expected[] = {{QDialogButtonBox::Save, "Zachowaj"}, {QDialogButtonBox::Cancel, "Anuluj"},
                  {QDialogButtonBox::Open, "Otwórz"},   {QDialogButtonBox::Yes, "Tak"},
                  {QDialogButtonBox::No, "Nie"},        {QDialogButtonBox::Close, "Zamknij"}};
  for (const auto& e : expected)
    QCOMPARE(Shown(box.button(e.button)->text()), QString::fromUtf8(e.text));
}

// Qt's own file dialog, as the desktop shows it where it has none of its own.
void TQtTranslationTest::theSaveDialogAndItsOverwriteQuestionSpeakPolish() {
  // An existing file makes accepting the save dialog ask whether to overwrite it.
  QTemporaryDir folder;
  const QString existing = folder.filePath(QStringLiteral("postać.otv"));
  QFile(existing).open(QIODevice::WriteOnly);
  QFileDialog dialog;
  // Without this option a platform dialog could open, and none of Qt's widgets would be there to
  // inspect.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(folder.path());
  dialog.selectFile(existing);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QStringList buttons = ButtonTexts(&dialog);
  QVERIFY2(buttons.contains(QStringLiteral("Zachowaj")), qPrintable(buttons.join(u'|')));
  QVERIFY2(buttons.contains(QStringLiteral("Anuluj")), qPrintable(buttons.join(u'|')));
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    labels << Shown(label->text());
  QVERIFY2(labels.contains(QStringLiteral("Nazwa pliku:")), qPrintable(labels.join(u'|')));

  QString question;
  QStringList answers;
  // The overwrite question is modal, so this queued call runs inside its event loop. It records
  // the question and both answers, then answers "No".
  QTimer::singleShot(0, &dialog, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    question = box->text();
    answers = ButtonTexts(box);
    box->button(QMessageBox::No)->click();
  });
  static_cast<QDialog&>(dialog).accept();  // as the "Zapisz" button does
  QVERIFY2(question.contains(QStringLiteral("postać.otv już istnieje")), qPrintable(question));
  answers.sort();
  QCOMPARE(answers, (QStringList{QStringLiteral("Nie"), QStringLiteral("Tak")}));
  // Answering "No" to the overwrite question keeps the file dialog open.
  QVERIFY(dialog.isVisible());  // "Nie" keeps the dialog open
}

QTEST_MAIN(TQtTranslationTest)
#include "qt_translation_test.moc"
