#include "editor/ui/edytor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"
#include "desktop/qt_text.h"

namespace otvedytor {
namespace {

namespace fs = std::filesystem;

// Types text as a keyboard does, one character per key press (Polish letters included).
void Type(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
  }
}

// The desktop's dialogs and boxes as the test answers them.
class TFakeDesktop final : public IEditorDesktop {
 public:
  std::optional<fs::path> ChooseFileToLoad(const otv::TFileDialogSetup&) override {
    return loadFile;
  }
  std::optional<fs::path> ChooseFileToSave(const otv::TFileDialogSetup& setup) override {
    proposedForSave = setup.proposedName;
    return saveFile;
  }
  bool AskYesNo(const std::string&) override { return ++questions, answer; }
  void ShowInformation(const std::string& text) override { messages.append(otv::FromUtf8(text)); }
  void ShowAbout() override { ++aboutBoxes; }
  void ShowHelp() override { ++helpWindows; }

  fs::path loadFile;
  fs::path saveFile;
  fs::path proposedForSave;
  int questions = 0;
  bool answer = true;
  QStringList messages;
  int aboutBoxes = 0;
  int helpWindows = 0;
};

class TEdytorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void StartsWithOnlyTheFileButtonsEnabled();
  void EnablesTheControlsAsTheEditingGoesOn();
  void RefusesCharactersTheFileCannotHold();
  void AsksBeforeDroppingUnsavedChanges();
  void OpensTheAboutBoxAndTheHelp();

 private:
  template <class T>
  T* Find(const char* name) {
    auto* widget = window_->findChild<T*>(QLatin1String(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
  }
  void ExpectEnabled(bool entries, bool bok, bool zapisz);

  std::unique_ptr<QTemporaryDir> folder_;
  TFakeDesktop desktop_;
  std::unique_ptr<TFEdytor> window_;
};

void TEdytorWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  desktop_ = TFakeDesktop();
  desktop_.loadFile = otv::ToPath(folder_->filePath(QStringLiteral("postać.otv")));
  desktop_.saveFile = otv::ToPath(folder_->filePath(QStringLiteral("kopia.otv")));
  std::ofstream(desktop_.loadFile, std::ios::binary) << "a\r\nb\r\n";
  window_ = std::make_unique<TFEdytor>(&desktop_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TEdytorWindowTest::cleanup() {
  window_.reset();
  folder_.reset();
}

void TEdytorWindowTest::ExpectEnabled(bool entries, bool bok, bool zapisz) {
  QCOMPARE(Find<QComboBox>("LRzeczy")->isEnabled(), entries);
  QCOMPARE(Find<QLineEdit>("EDane")->isEnabled(), entries);
  QCOMPARE(Find<QPushButton>("BOK")->isEnabled(), bok);
  QCOMPARE(Find<QPushButton>("Zapisz")->isEnabled(), zapisz);
  QVERIFY(Find<QPushButton>("Wczytaj")->isEnabled());
  QVERIFY(Find<QPushButton>("Button1")->isEnabled());
}

void TEdytorWindowTest::StartsWithOnlyTheFileButtonsEnabled() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("O: TV KL - Rezezi OTV"));
  auto* entries = Find<QComboBox>("LRzeczy");
  QCOMPARE(entries->count(), 397);
  QCOMPARE(entries->currentText(), QStringLiteral("  1. Kondycja.Min"));
  QCOMPARE(Find<QPushButton>("Button1")->text(), QStringLiteral("O programie..."));
  QVERIFY(QFile::exists(QStringLiteral(":/icons/otvedytor.svg")));
  ExpectEnabled(false, false, false);
}

void TEdytorWindowTest::EnablesTheControlsAsTheEditingGoesOn() {
  auto* eDane = Find<QLineEdit>("EDane");
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  ExpectEnabled(true, false, false);
  QCOMPARE(eDane->text(), QStringLiteral("a"));
  QCOMPARE(Find<QLineEdit>("EPlik")->text(), otv::FromPath(desktop_.loadFile));

  Type(eDane, QStringLiteral("x"));
  ExpectEnabled(true, true, false);

  auto* entries = Find<QComboBox>("LRzeczy");
  entries->setFocus();
  QTest::keyClick(entries, Qt::Key_Down);  // another entry drops the typed text
  QCOMPARE(entries->currentIndex(), 1);
  QCOMPARE(eDane->text(), QStringLiteral("b"));
  ExpectEnabled(true, false, false);

  Type(eDane, QStringLiteral("ł"));
  QTest::mouseClick(Find<QPushButton>("BOK"), Qt::LeftButton);
  ExpectEnabled(true, false, true);

  QTest::mouseClick(Find<QPushButton>("Zapisz"), Qt::LeftButton);
  ExpectEnabled(true, false, false);
  QCOMPARE(desktop_.proposedForSave, desktop_.loadFile);
  QCOMPARE(Find<QLineEdit>("EPlik")->text(), otv::FromPath(desktop_.saveFile));
  QCOMPARE(otv::ReadWholeFile(desktop_.saveFile), std::string("a\r\nb\xB3\r\n"));
  QCOMPARE(desktop_.questions, 0);
  QVERIFY(desktop_.messages.isEmpty());

  // Replacing a file other than the loaded one is asked about first.
  Type(eDane, QStringLiteral("!"));
  QTest::keyClick(eDane, Qt::Key_Return);
  ExpectEnabled(true, false, true);
  QTest::mouseClick(Find<QPushButton>("Zapisz"), Qt::LeftButton);
  QCOMPARE(desktop_.questions, 1);
  QCOMPARE(otv::ReadWholeFile(desktop_.saveFile), std::string("a\r\nb\xB3!\r\n"));
}

void TEdytorWindowTest::RefusesCharactersTheFileCannotHold() {
  auto* eDane = Find<QLineEdit>("EDane");
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  Type(eDane, QStringLiteral("Жż"));
  QCOMPARE(eDane->text(), QStringLiteral("aż"));
}

void TEdytorWindowTest::AsksBeforeDroppingUnsavedChanges() {
  auto* eDane = Find<QLineEdit>("EDane");
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  QCOMPARE(desktop_.questions, 0);  // nothing to lose yet
  Type(eDane, QStringLiteral("x"));
  QTest::mouseClick(Find<QPushButton>("BOK"), Qt::LeftButton);

  desktop_.answer = false;
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  QCOMPARE(desktop_.questions, 1);
  QCOMPARE(eDane->text(), QStringLiteral("ax"));  // the committed change is still there
  QVERIFY(!window_->close());
  QCOMPARE(desktop_.questions, 2);

  desktop_.answer = true;
  QVERIFY(window_->close());
}

void TEdytorWindowTest::OpensTheAboutBoxAndTheHelp() {
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  QCOMPARE(desktop_.aboutBoxes, 1);
  QTest::keyClick(window_.get(), Qt::Key_F1);
  QCOMPARE(desktop_.helpWindows, 1);
}

}  // namespace
}  // namespace otvedytor

QTEST_MAIN(otvedytor::TEdytorWindowTest)
#include "edytor_window_test.moc"
