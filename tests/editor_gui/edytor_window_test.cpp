/*
 * Qt Test suite that drives the TFEdytor window through real clicks, key presses and typed
 * characters. TFakeDesktop answers every file dialog, question and message from preset fields and
 * counts them, so nothing blocks the run. Before each test, init writes the file "a\r\nb\r\n" into
 * a fresh temporary folder, points the fake's load and save choices there, and shows a new active
 * window in the middle of the screen. The tests check enabled controls, the bytes on disk, when
 * the user is asked, the help page against buttons and shortcuts, and accessibility findings. They
 * also check keyboard answers in the desktop's boxes and dialogs, and layout at a 12-point font.
 */
#include "editor/ui/edytor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "desktop/about_box.h"
#include "desktop/file_dialogs.h"
#include "desktop/message_boxes.h"
#include "desktop/qt_text.h"
#include "desktop/qt_translation.h"
#include "editor/ui/about_box.h"
#include "editor/ui/editor_icon.h"
#include "tests/gui/accessibility_checks.h"
#include "tests/gui/expect_none.h"
#include "tests/gui/help_checks.h"

namespace otvedytor {
namespace {

namespace fs = std::filesystem;

// Types text as a keyboard does, one character per key press (Polish letters included).
void Type(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    // Key_unknown with the character as text reaches the widget's text input, so the edit box's
    // own filtering sees it as typed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
  }
}

// Runs `inside` on the modal dialog that `open` shows, once it stands; a dialog that a failed
// check left open is then closed.
template <class Open>
void WhileModal(Open open, std::function<void(QWidget*)> inside) {
  bool seen = false;
  // The zero-delay timer fires only once an event loop runs, here the modal's own loop started by
  // open(). This lets the checks run while the dialog stands.
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(modal);
    seen = true;
    inside(modal);
    // Rejecting a dialog still open lets open() return, so a failed check cannot hang the run.
    if (modal->isVisible()) modal->reject();
  });
  open();
  // seen is set only if a modal dialog actually appeared.
  QVERIFY(seen);
}

// Whether `inner` stands centred over `outer`, give or take a few pixels.
bool CentredOver(const QWidget* inner, const QWidget* outer) {
  const QPoint offset = inner->frameGeometry().center() - outer->frameGeometry().center();
  // Frame centres must agree within 4 pixels of Manhattan distance, so an offset of (3, 1) passes
  // and (3, 2) fails.
  return offset.manhattanLength() <= 4;
}

// The desktop's dialogs and boxes as the test answers them.
class TFakeDesktop final : public IEditorDesktop {
 public:
  std::optional<fs::path> ChooseFileToLoad(const otv::TFileDialogSetup&) override {
    // This never cancels: it always returns loadFile.
    return loadFile;
  }
  std::optional<fs::path> ChooseFileToSave(const otv::TFileDialogSetup& setup) override {
    // The proposed name is recorded so a test can tell whether a save dialog was shown; it stays
    // empty when none was.
    proposedForSave = setup.proposedName;
    return saveFile;
  }
  // The comma operator counts the question and then returns the preset answer.
  bool AskYesNo(const std::string&) override { return ++questions, answer; }
  otv::TAnswer AskYesNoCancel(const std::string&) override { return ++questions, threeWay; }
  otv::TAnswer AskToSave(const std::string&) override { return ++questions, threeWay; }
  void ShowInformation(const std::string& text) override { messages.append(otv::FromUtf8(text)); }
  void ShowWarning(const std::string& text) override { messages.append(otv::FromUtf8(text)); }
  otv::TFileAnswer AskAboutFile(const std::string&, bool) override {
    // Every question about a file is answered Cancel.
    return ++questions, otv::TFileAnswer::Cancel;
  }
  void ShowAbout() override { ++aboutBoxes; }
  void ShowHelp() override { ++helpWindows; }

  fs::path loadFile;
  fs::path saveFile;
  fs::path proposedForSave;
  int questions = 0;
  bool answer = true;
  otv::TAnswer threeWay = otv::TAnswer::No;  // drop what would be lost, without saving
  QStringList messages;
  int aboutBoxes = 0;
  int helpWindows = 0;
};

class TEdytorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void StartsWithOnlyTheFileButtonsEnabled();
  void OpensTheFileGivenAtStartOnceShown();
  void EnablesTheControlsAsTheEditingGoesOn();
  void AVeryLongLineIsShownCutAndKeptWhole();
  void RefusesCharactersTheFileCannotHold();
  void AsksBeforeDroppingUnsavedChanges();
  void OpensTheAboutBoxAndTheHelp();
  void TheHelpListsEveryCommandWithItsKeys();
  void TheWindowIsNamedLetteredAndTabbedInReadingOrder();
  void TheQuestionsAnswerEnterAndEscape_data();
  void TheQuestionsAnswerEnterAndEscape();
  void TheAboutBoxOpensCentredAndClosesByKeyboard();
  void TheFileDialogsAreNamedAndEscapeCancels();
  void NothingIsCutAtA12PointFont();

 private:
  template <class T>
  T* Find(const char* name) {
    // Controls are looked up by object name. A missing one aborts the whole run, since a null
    // pointer would only crash later.
    auto* widget = window_->findChild<T*>(QLatin1String(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
  }
  void ExpectEnabled(bool entries, bool bok, bool zapisz);

  std::unique_ptr<QTemporaryDir> folder_;
  TFakeDesktop desktop_;
  std::unique_ptr<TFEdytor> window_;
};

// Qt's own texts in Polish, as the program has them.
void TEdytorWindowTest::initTestCase() {
  otv::LoadQtTranslation(*qApp);
}

void TEdytorWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  // A fresh fake resets the counters and the preset answers for each test.
  desktop_ = TFakeDesktop();
  desktop_.loadFile = otv::ToPath(folder_->filePath(QStringLiteral("postać.otv")));
  desktop_.saveFile = otv::ToPath(folder_->filePath(QStringLiteral("kopia.otv")));
  // The binary mode keeps CR LF exactly as written.
  std::ofstream(desktop_.loadFile, std::ios::binary) << "a\r\nb\r\n";
  window_ = std::make_unique<TFEdytor>(&desktop_);
  // In the middle of the screen, with room around it for the dialogs to stand centred over it.
  window_->move(window_->screen()->availableGeometry().center() - window_->rect().center());
  window_->show();
  window_->activateWindow();  // shortcuts reach the active window only
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TEdytorWindowTest::cleanup() {
  window_.reset();
  folder_.reset();
}

void TEdytorWindowTest::ExpectEnabled(bool entries, bool bok, bool zapisz) {
  // The entry list and the edit box share one flag, while Wczytaj and Button1 must always be
  // enabled.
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
  // The list holds all 397 entries even before a load, with the first one selected.
  QCOMPARE(entries->count(), 397);
  QCOMPARE(entries->currentText(), QStringLiteral("  1. Kondycja.Min"));
  QCOMPARE(Find<QPushButton>("Button1")->text().remove(u'&'), QStringLiteral("O programie..."));
  QCOMPARE(EditorIcon().availableSizes().size(), 4);
  QVERIFY(!EditorIcon().pixmap(16).isNull());
  ExpectEnabled(false, false, false);
}

void TEdytorWindowTest::OpensTheFileGivenAtStartOnceShown() {
  TFEdytor window(&desktop_);
  window.show();
  // The load is deferred until the window is shown, so QTRY_COMPARE polls until the title changes.
  window.OpenWhenShown(desktop_.loadFile);
  QTRY_COMPARE(window.windowTitle(), QStringLiteral("postać.otv – O: TV KL - Rezezi OTV"));
  QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("EDane"))->text(), QStringLiteral("a"));
}

// A line of millions of characters would take the edit box gigabytes to lay out.
void TEdytorWindowTest::AVeryLongLineIsShownCutAndKeptWhole() {
  const std::string longLine = std::string(300'000, '\0') + "koniec";
  std::ofstream(desktop_.loadFile, std::ios::binary) << longLine << "\r\nb\r\n";
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  auto* eDane = Find<QLineEdit>("EDane");
  // The shown text is cut short and ends with U+2026. The box is read-only so that cut text can
  // never be committed over the whole line.
  QVERIFY(eDane->isReadOnly());
  QVERIFY(eDane->text().size() < 100'010);
  QVERIFY(eDane->text().endsWith(QChar(0x2026)));

  auto* entries = Find<QComboBox>("LRzeczy");
  entries->setFocus();
  QTest::keyClick(entries, Qt::Key_Down);
  QVERIFY(!eDane->isReadOnly());
  Type(eDane, QStringLiteral("x"));
  QTest::mouseClick(Find<QPushButton>("BOK"), Qt::LeftButton);
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(otv::ReadWholeFile(desktop_.loadFile, otv::kDocumentFileLimit), longLine + "\r\nbx\r\n");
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
  QTest::keyClick(entries, Qt::Key_Down);  // "Nie": another entry drops the typed text
  // One question is asked because the typed text would be lost, and the fake's default No drops
  // it.
  QCOMPARE(desktop_.questions, 1);
  QCOMPARE(entries->currentIndex(), 1);
  QCOMPARE(eDane->text(), QStringLiteral("b"));
  ExpectEnabled(true, false, false);

  Type(eDane, QStringLiteral("ł"));
  QTest::mouseClick(Find<QPushButton>("BOK"), Qt::LeftButton);
  ExpectEnabled(true, false, true);

  QCOMPARE(window_->windowTitle(), QStringLiteral("postać.otv* – O: TV KL - Rezezi OTV"));
  // Ctrl+S saves to the open file without a dialog and clears the asterisk.
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  ExpectEnabled(true, false, false);
  QCOMPARE(window_->windowTitle(), QStringLiteral("postać.otv – O: TV KL - Rezezi OTV"));
  QCOMPARE(otv::ReadWholeFile(desktop_.loadFile, otv::kDocumentFileLimit),
           std::string("a\r\nb\xB3\r\n"));
  QVERIFY2(desktop_.proposedForSave.empty(), "saved without a dialog");

  // Save As proposes the open file's name, writes to saveFile, and makes it the open file.
  QTest::mouseClick(Find<QPushButton>("ZapiszJako"), Qt::LeftButton);
  QCOMPARE(desktop_.proposedForSave, desktop_.loadFile);
  QCOMPARE(Find<QLineEdit>("EPlik")->text(), otv::FromPath(desktop_.saveFile));
  QCOMPARE(otv::ReadWholeFile(desktop_.saveFile, otv::kDocumentFileLimit),
           std::string("a\r\nb\xB3\r\n"));
  // Saving to a file that did not exist asks nothing, so the count is still 1.
  QCOMPARE(desktop_.questions, 1);
  QVERIFY(desktop_.messages.isEmpty());

  // Replacing a file other than the open one is asked about first.
  desktop_.saveFile = desktop_.loadFile;
  Type(eDane, QStringLiteral("!"));
  // Return commits the text just as BOK does.
  QTest::keyClick(eDane, Qt::Key_Return);
  ExpectEnabled(true, false, true);
  // Ctrl+Shift+S is Save As. Its target, postać.otv, is no longer the open file, so one question
  // is asked; the fake's answer defaults to yes.
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(desktop_.questions, 2);
  QCOMPARE(otv::ReadWholeFile(desktop_.loadFile, otv::kDocumentFileLimit),
           std::string("a\r\nb\xB3!\r\n"));
}

void TEdytorWindowTest::RefusesCharactersTheFileCannotHold() {
  auto* eDane = Find<QLineEdit>("EDane");
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  Type(eDane, QStringLiteral("Жż"));
  // Ж is dropped while typing and ż is appended to "a".
  QCOMPARE(eDane->text(), QStringLiteral("aż"));
}

void TEdytorWindowTest::AsksBeforeDroppingUnsavedChanges() {
  auto* eDane = Find<QLineEdit>("EDane");
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  QCOMPARE(desktop_.questions, 0);  // nothing to lose yet
  Type(eDane, QStringLiteral("x"));
  auto* entries = Find<QComboBox>("LRzeczy");
  desktop_.threeWay = otv::TAnswer::Cancel;  // the entry picked goes back
  entries->setFocus();
  QTest::keyClick(entries, Qt::Key_Down);
  QCOMPARE(desktop_.questions, 1);
  // Cancel puts the first entry back and keeps the typed "ax".
  QCOMPARE(entries->currentIndex(), 0);
  QCOMPARE(eDane->text(), QStringLiteral("ax"));
  desktop_.questions = 0;
  QTest::mouseClick(Find<QPushButton>("BOK"), Qt::LeftButton);

  // With a committed unsaved change, Wczytaj asks first, and Cancel keeps the change.
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  QCOMPARE(desktop_.questions, 1);
  QCOMPARE(eDane->text(), QStringLiteral("ax"));  // the committed change is still there
  // A close is refused while the answer is Cancel, and asking counts as a second question.
  QVERIFY(!window_->close());
  QCOMPARE(desktop_.questions, 2);

  desktop_.threeWay = otv::TAnswer::No;
  // No lets the window close without saving.
  QVERIFY(window_->close());
}

void TEdytorWindowTest::OpensTheAboutBoxAndTheHelp() {
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  QCOMPARE(desktop_.aboutBoxes, 1);
  // Button1 and F1 reach the desktop's about box and help, which the fake only counts.
  QTest::keyClick(window_.get(), Qt::Key_F1);
  QCOMPARE(desktop_.helpWindows, 1);
}

// Every button of the window with the key of its access letter, and every key the window
// answers, stand in the help's list of commands; its bold names are the window's captions.
void TEdytorWindowTest::TheHelpListsEveryCommandWithItsKeys() {
  const QString page = otv::testing::HelpPage(QStringLiteral("otvedytor"));
  // "Pomoc" has no button, so it is added with no letter key.
  QList<otv::testing::TOfferedCommand> offered{{QStringLiteral("Pomoc"), {}}};
  for (const QPushButton* button : window_->findChildren<QPushButton*>()) {
    if (button->window() == window_.get())  // not the about box's
      offered.append(
          {otv::testing::Shown(button->text()), otv::testing::LetterKey(button->text())});
  }
  EXPECT_NONE(otv::testing::CommandTableFaults(page, offered));
  QStringList answered;
  for (const QShortcut* shortcut : window_->findChildren<QShortcut*>())
    answered << shortcut->key().toString(QKeySequence::PortableText);
  // The pattern captures the second cell of each table row, which holds the keys. Alternatives in
  // it are joined by " lub ".
  static const QRegularExpression keysCell(QStringLiteral("<tr><td>[^<]*</td><td>([^<]*)</td>"));
  QStringList listed;
  for (const QRegularExpressionMatch& match : keysCell.globalMatch(page)) {
    for (const QString& keys : match.captured(1).split(QStringLiteral(" lub "))) {
      // Alt+ letter keys belong to buttons already checked above, and cells with a parenthesis are
      // left out. The remaining keys must equal the window's shortcuts as sorted lists.
      if (!keys.startsWith(QStringLiteral("Alt+")) && !keys.contains(u'(')) listed << keys;
    }
  }
  answered.sort();
  listed.sort();
  QCOMPARE(answered, listed);
  EXPECT_NONE(otv::testing::BoldNamesWithoutControl(page, otv::testing::Captions({window_.get()})));
}

void TEdytorWindowTest::TheWindowIsNamedLetteredAndTabbedInReadingOrder() {
  auto* eDane = Find<QLineEdit>("EDane");
  QTest::mouseClick(Find<QPushButton>("Wczytaj"), Qt::LeftButton);
  Type(eDane, QStringLiteral("x"));
  QTest::keyClick(eDane, Qt::Key_Return);
  Type(eDane, QStringLiteral("y"));  // every control enabled
  EXPECT_NONE(otv::testing::UnnamedFocusableControls(window_.get()));
  EXPECT_NONE(otv::testing::ReaderFindings(window_.get()));
  EXPECT_NONE(otv::testing::AccessLetterClashes(window_.get()));
  EXPECT_NONE(otv::testing::ControlsWithoutAccessLetter(window_.get()));
  // Tab order must follow reading order, from the entry list to the about button.
  QCOMPARE(otv::testing::TabOrder(window_.get()),
           (QStringList{"LRzeczy", "EDane", "BOK", "Zapisz", "ZapiszJako", "Wczytaj", "Button1"}));
}

void TEdytorWindowTest::TheQuestionsAnswerEnterAndEscape_data() {
  // question indexes the ask array below: 0 asks yes/no, 1 asks yes/no/cancel, 2 asks to save.
  // Enter always gives Yes, while Escape gives No or Cancel.
  QTest::addColumn<int>("question");
  QTest::addColumn<int>("key");
  QTest::addColumn<otv::TAnswer>("answer");
  const int enter = Qt::Key_Return, escape = Qt::Key_Escape;
  QTest::newRow("Tak/Nie, Enter") << 0 << enter << otv::TAnswer::Yes;
  QTest::newRow("Tak/Nie, Esc") << 0 << escape << otv::TAnswer::No;
  QTest::newRow("Tak/Nie/Anuluj, Enter") << 1 << enter << otv::TAnswer::Yes;
  QTest::newRow("Tak/Nie/Anuluj, Esc") << 1 << escape << otv::TAnswer::Cancel;
  QTest::newRow("Zapisz/Nie zapisuj/Anuluj, Enter") << 2 << enter << otv::TAnswer::Yes;
  QTest::newRow("Zapisz/Nie zapisuj/Anuluj, Esc") << 2 << escape << otv::TAnswer::Cancel;
}

void TEdytorWindowTest::TheQuestionsAnswerEnterAndEscape() {
  QFETCH(int, question);
  QFETCH(int, key);
  QFETCH(otv::TAnswer, answer);
  const QString title = QStringLiteral("O:TV KL Rezezi OTV");
  const QString text = QStringLiteral("Plik „postać.otv” ma niezapisane zmiany. Czy zapisać je?");
  const std::function<otv::TAnswer()> ask[] = {
      [&] { return otv::AskYesNo(title, text) ? otv::TAnswer::Yes : otv::TAnswer::No; },
      [&] { return otv::AskYesNoCancel(title, text); },
      [&] { return otv::AskToSave(title, text); }};
  otv::TAnswer given = otv::TAnswer::Cancel;
  WhileModal([&] { given = ask[question](); },
             [&](QWidget* box) {
               QVERIFY(CentredOver(box, window_.get()));
               EXPECT_NONE(otv::testing::UnnamedFocusableControls(box));
               EXPECT_NONE(otv::testing::ReaderFindings(box));
               EXPECT_NONE(otv::testing::AccessLetterClashes(box));
               EXPECT_NONE(otv::testing::ControlsWithoutAccessLetter(box));
               // The key goes to the focused button when there is one, otherwise to the box.
               QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
             });
  QCOMPARE(given, answer);
}

void TEdytorWindowTest::TheAboutBoxOpensCentredAndClosesByKeyboard() {
  // A fresh box is made for each key, since each run closes it.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    const auto about = MakeAboutBox(window_.get());
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    QVERIFY(CentredOver(about.get(), window_.get()));
    EXPECT_NONE(otv::testing::UnnamedFocusableControls(about.get()));
    EXPECT_NONE(otv::testing::ReaderFindings(about.get()));
    EXPECT_NONE(otv::testing::AccessLetterClashes(about.get()));
    EXPECT_NONE(otv::testing::ControlsWithoutAccessLetter(about.get()));
    // Label6 must get focus first.
    QCOMPARE(otv::testing::TabOrder(about.get()).first(), QStringLiteral("Label6"));
    QTest::keyClick(about->focusWidget(), key);
    QVERIFY(!about->isVisible());
  }
}

void TEdytorWindowTest::TheFileDialogsAreNamedAndEscapeCancels() {
  otv::TFileDialogSetup setup;
  setup.filterDescription = "Pliki programu (*.otv)";
  setup.filterPattern = "*.OTV";
  setup.proposedName = desktop_.loadFile;
  for (const bool save : {false, true}) {
    // chosen starts non-empty, so the check below proves Escape really gave nullopt.
    std::optional<fs::path> chosen = fs::path("x");
    WhileModal([&] { chosen = save ? otv::ChooseFileToSave(setup) : otv::ChooseFileToOpen(setup); },
               [&](QWidget* dialog) {
                 QVERIFY(CentredOver(dialog, window_.get()));
                 EXPECT_NONE(otv::testing::UnnamedFocusableControls(dialog));
                 EXPECT_NONE(otv::testing::ReaderFindings(dialog));
                 EXPECT_NONE(otv::testing::AccessLetterClashes(dialog));
                 QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
               });
    QVERIFY(!chosen);  // the second opens while the window may not be active yet
  }
}

void TEdytorWindowTest::NothingIsCutAtA12PointFont() {
  const QFont usual = QApplication::font();
  QFont large = usual;
  large.setPointSize(12);
  // The 12-point font is set application-wide before the window is made, so its layout is computed
  // at that size.
  QApplication::setFont(large);
  {
    TFEdytor window(&desktop_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EXPECT_NONE(otv::testing::CutControls(&window));
    const auto about = MakeAboutBox(&window);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    // The about box must be at least its size hint so that no text is cut.
    QVERIFY(about->width() >= about->sizeHint().width());
    QVERIFY(about->height() >= about->sizeHint().height());
    EXPECT_NONE(otv::testing::CutControls(about.get()));
  }
  // The usual font is restored for the tests that follow.
  QApplication::setFont(usual);
}

}  // namespace
}  // namespace otvedytor

// QTEST_MAIN creates the QApplication and runs the slots in order. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(otvedytor::TEdytorWindowTest)
#include "edytor_window_test.moc"
