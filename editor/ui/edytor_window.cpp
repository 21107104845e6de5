/*
 * Implements the editor's main window: it builds its controls, lays them out and connects them in
 * that order, then draws the model once. Each user action goes to one method of `handlers_`. That
 * method changes the model and calls back `Refresh`, which redraws every control from the model.
 * Signals that fire only on user input (`activated`, `textEdited`) keep this redraw from feeding
 * back into the handlers. Opening a file named at start waits for the native window's first
 * exposure, then runs on a posted call.
 */
#include "editor/ui/edytor_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <limits>
#include <string_view>
#include <utility>

#include "common/key_names.h"
#include "common/text_lines.h"
#include "desktop/cp1250_validator.h"
#include "desktop/dialog_parent.h"
#include "desktop/qt_text.h"
#include "desktop/trimmed_combo_accessible.h"
#include "desktop/window_accessible.h"
#include "editor/model/visible_text.h"
#include "editor/ui/qt_editor_desktop.h"

namespace otvedytor {
namespace {

// A line longer than this is shown cut and cannot be edited in the box: laying out millions of
// characters would take gigabytes. The line itself stays in the file as it is.
constexpr std::size_t kLongestEditableLine = 100'000;

// The tooltip of an editable line; `Refresh` swaps it for `TooLongLineHint` when a line is over
// the editable limit.
QString LineHint() {
  return QStringLiteral(
      "Tekst wybranego wiersza. Znaki \u2400\u2026\u241f i \u2421 oznaczają bajty sterujące, "
      "a kratki bajty, których kodowanie 1250 nie określa; zostają w pliku bez zmian.");
}

// A button of the command table: its caption, name and tooltip, the tooltip followed by its key.
QPushButton* MakeCommandButton(TEditorCommand command) {
  const TEditorCommandRow& row = EditorCommand(command);
  auto* button = new QPushButton(otv::FromUtf8(row.caption));
  button->setObjectName(otv::FromUtf8(row.objectName));
  QString hint = otv::FromUtf8(row.hint);
  // The tooltip gets the row's keys, in their human-readable form, in parentheses; rows without a
  // shortcut keep the bare hint.
  if (!row.shortcut.empty())
    hint += QStringLiteral(" (") + otv::FromUtf8(otv::KeysForPeople(row.shortcut)) + u')';
  button->setToolTip(hint);
  return button;
}

QString TooLongLineHint() {
  return QStringLiteral(
      "Wiersz jest zbyt długi, by go tu poprawiać: widać tylko jego początek. W pliku zostaje "
      "bez zmian.");
}

}  // namespace

// `qtDesktop_` is declared before `handlers_`, so it is already built when `handlers_` binds to
// `*qtDesktop_`. `qtDesktop_` exists even when a desktop is passed, because `closeEvent` uses it
// to close the help window.
TFEdytor::TFEdytor(IEditorDesktop* desktop, QWidget* parent)
    : QWidget(parent),
      qtDesktop_(std::make_unique<TQtEditorDesktop>(this)),
      handlers_(desktop ? *desktop : *qtDesktop_, [this] { Refresh(); }) {
  otv::ShowAsWindowToReaders(this);
  setObjectName(QStringLiteral("FEdytor"));
  BuildControls();
  LayOut();
  Connect();
  // Draws the model before any event arrives, so the controls start in step with it.
  Refresh();
}

TFEdytor::~TFEdytor() = default;

void TFEdytor::OpenWhenShown(const std::filesystem::path& file) {
  // Calling winId creates the native window, so windowHandle() below is not null.
  winId();  // the window of the desktop, whose first exposure the filter waits for
  if (windowHandle()->isExposed()) {
    // An exposed window gets no further first Expose to wait for, so the open is posted at once.
    // The zero timer lets the caller return first.
    QTimer::singleShot(0, this, [this, file] { handlers_.Open(file); });
    return;
  }
  // The stored path also acts as the flag: the filter acts only while it is non-empty.
  fileToOpen_ = file;
  windowHandle()->installEventFilter(this);
}

// Only when the desktop shows the window has it placed it; until then a message box would
// centre itself over where the window is not.
bool TFEdytor::eventFilter(QObject* watched, QEvent* event) {
  // Exchanging the path empties it, so later Expose events (the window shown again) never open the
  // file a second time; the filter stays installed but idle.
  if (watched == windowHandle() && event->type() == QEvent::Expose && !fileToOpen_.empty() &&
      windowHandle()->isExposed()) {
    QTimer::singleShot(0, this,
                       [this, file = std::exchange(fileToOpen_, {})] { handlers_.Open(file); });
  }
  // The event is passed on, never consumed.
  return QWidget::eventFilter(watched, event);
}

void TFEdytor::BuildControls() {
  lRzeczy_ = new QComboBox;
  otv::ShowTrimmedToReaders(lRzeczy_);
  lRzeczy_->setObjectName(QStringLiteral("LRzeczy"));
  lRzeczy_->setToolTip(QStringLiteral("Wiersz pliku postaci do poprawienia"));
  // Entries are numbered from 1 and combo indexes from 0: entry 1 is index 0, and Connect and
  // Refresh convert with ±1.
  for (int entry = 1; entry <= TEditorModel::kEntryCount; ++entry)
    lRzeczy_->addItem(otv::FromUtf8(TEditorModel::EntryLabel(entry)));
  lRzeczy_->setMaxVisibleItems(20);
  lRzeczy_->setMinimumContentsLength(24);
  lRzeczy_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The combo itself is sized for 24 characters, so its popup list is widened to the longest label
  // plus 24 pixels.
  lRzeczy_->view()->setMinimumWidth(lRzeczy_->view()->sizeHintForColumn(0) + 24);
  // A combo box reads out its current item, so a screen reader takes its name from a label.
  entryLabel_ = new QLabel(QStringLiteral("Wie&rsz:"));
  entryLabel_->setObjectName(QStringLiteral("LWiersz"));
  entryLabel_->setBuddy(lRzeczy_);

  eDane_ = new QLineEdit;
  eDane_->setObjectName(QStringLiteral("EDane"));
  eDane_->setAccessibleName(QStringLiteral("Tekst wiersza"));
  // This lifts Qt's default cap of 32767 characters on the box.
  eDane_->setMaxLength(std::numeric_limits<int>::max());  // a long line is never cut short
  eDane_->setValidator(new otv::TCp1250Validator(eDane_, &MayBeShown));
  eDane_->setToolTip(LineHint());

  bOK_ = MakeCommandButton(TEditorCommand::BOKClick);

  label1_ = new QLabel(QStringLiteral("Edytowany Plik:"));
  label1_->setObjectName(QStringLiteral("Label1"));
  ePlik_ = new QLineEdit;
  ePlik_->setObjectName(QStringLiteral("EPlik"));
  ePlik_->setReadOnly(true);
  // With click focus only, Tab skips the read-only file name, but a click can still select it for
  // copying.
  ePlik_->setFocusPolicy(Qt::ClickFocus);
  QPalette buttonFace = ePlik_->palette();
  // The base is painted in the button colour, so the read-only name does not look like an editable
  // field.
  buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
  ePlik_->setPalette(buttonFace);
  label1_->setBuddy(ePlik_);

  zapisz_ = MakeCommandButton(TEditorCommand::ZapiszClick);
  zapiszJako_ = MakeCommandButton(TEditorCommand::ZapiszJakoClick);
  wczytaj_ = MakeCommandButton(TEditorCommand::WczytajClick);
  button1_ = MakeCommandButton(TEditorCommand::Button1Click);
}

void TFEdytor::LayOut() {
  auto* firstRow = new QHBoxLayout;
  firstRow->addWidget(entryLabel_);
  firstRow->addWidget(lRzeczy_);
  // Stretch factor 1 gives the line's box all spare width in the row.
  firstRow->addWidget(eDane_, 1);
  firstRow->addWidget(bOK_);

  auto* fileColumn = new QVBoxLayout;
  fileColumn->setSpacing(2);
  fileColumn->addWidget(label1_);
  fileColumn->addWidget(ePlik_);
  auto* secondRow = new QHBoxLayout;
  secondRow->addLayout(fileColumn, 1);
  for (QPushButton* button : {zapisz_, zapiszJako_, wczytaj_, button1_})
    secondRow->addWidget(button, 0, Qt::AlignBottom);

  auto* rows = new QVBoxLayout(this);
  rows->addLayout(firstRow);
  rows->addSpacing(4);
  rows->addLayout(secondRow);
  rows->addStretch();
  // The window is at least 520 pixels wide; width 0 expanded to the size hint takes the hint's
  // height.
  resize(QSize(520, 0).expandedTo(sizeHint()));
  // Capping the height at the hint lets the window grow only in width.
  setMaximumHeight(sizeHint().height());
}

void TFEdytor::Connect() {
  // `activated` fires only on a user's choice, not on setCurrentIndex in Refresh.
  connect(lRzeczy_, &QComboBox::activated, this,
          [this](int index) { handlers_.LRzeczyChange(index + 1); });
  // `textEdited` ignores setText, so Refresh writing the box never reports a change back to the
  // model.
  connect(eDane_, &QLineEdit::textEdited, this,
          [this](const QString& text) { handlers_.EDaneChange(otv::ToUtf8(text)); });
  // Enter in the line's box commits it; every other key of the table works in the whole window.
  connect(eDane_, &QLineEdit::returnPressed, this, [this] { handlers_.BOKClick(); });
  for (const TEditorCommandRow& row : kEditorCommands) {
    const TEditorCommand command = row.id;
    // findChild with an empty name would match any button, so rows without an object name connect
    // nothing.
    if (auto* button = findChild<QPushButton*>(otv::FromUtf8(row.objectName));
        button && !row.objectName.empty())
      connect(button, &QPushButton::clicked, this, [this, command] { handlers_.Run(command); });
    // Only window-scope keys become shortcuts; other scopes, such as Enter in the line's box, are
    // wired elsewhere.
    if (row.shortcut.empty() || row.scope != TKeyScope::Window) continue;
    // A shortcut string may hold several key sequences; each one gets its own QShortcut running
    // the same command.
    for (const QKeySequence& keys : QKeySequence::listFromString(otv::FromUtf8(row.shortcut)))
      connect(new QShortcut(keys, this), &QShortcut::activated, this,
              [this, command] { handlers_.Run(command); });
  }
}

void TFEdytor::Refresh() {
  const TEditorModel& model = handlers_.Model();
  setWindowTitle(otv::FromUtf8(model.WindowTitle()));
  // Blocks the combo's signals while its index is set from the model.
  const QSignalBlocker quiet(lRzeczy_);
  lRzeczy_->setCurrentIndex(model.SelectedEntry() - 1);
  lRzeczy_->setEnabled(model.EntriesEnabled());
  eDane_->setEnabled(model.EntriesEnabled());
  // Example: a 100,001-byte line shows its first 100,000 bytes plus "…", and the box turns
  // read-only, so the cut text is never committed as if whole.
  const bool tooLong = model.EDane().size() > kLongestEditableLine;
  QString shown = otv::FromUtf8(otv::Utf8Start(model.EDane(), kLongestEditableLine));
  if (tooLong) shown += QChar(0x2026);
  eDane_->setReadOnly(tooLong);
  eDane_->setToolTip(tooLong ? TooLongLineHint() : LineHint());
  // setText moves the cursor to the end and clears undo, so it runs only when the text really
  // differs; this keeps typing undisturbed.
  if (eDane_->text() != shown) eDane_->setText(shown);
  // The placeholder shows only in an enabled, empty box for an entry that has no line in the file.
  eDane_->setPlaceholderText(model.EntriesEnabled() && !model.SelectedLineExists()
                                 ? QStringLiteral("(tego wiersza nie ma w pliku)")
                                 : QString());
  bOK_->setEnabled(model.BOKEnabled());
  zapisz_->setEnabled(model.ZapiszEnabled());
  zapiszJako_->setEnabled(model.ZapiszJakoEnabled());
  ePlik_->setText(otv::FromPath(model.EPlik()));
}

// Coming back from another program: its question, if any, follows the activation.
void TFEdytor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The check is queued until the event loop returns, after the activation has settled. The
  // handler runs only if IsInFrontWithoutDialog holds then.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (otv::IsInFrontWithoutDialog(this)) handlers_.WindowActivated();
        },
        Qt::QueuedConnection);
}

void TFEdytor::closeEvent(QCloseEvent* event) {
  // A false answer keeps the window open. On closing, the help window, which lives apart from the
  // main window, is closed too.
  if (handlers_.FormCloseQuery()) {
    qtDesktop_->CloseHelp();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace otvedytor
