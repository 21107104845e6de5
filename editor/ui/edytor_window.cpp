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
#include <QVBoxLayout>
#include <exception>
#include <limits>

#include "common/user_error.h"
#include "desktop/cp1250_validator.h"
#include "desktop/file_dialogs.h"
#include "desktop/help_window.h"
#include "desktop/message_boxes.h"
#include "desktop/qt_text.h"
#include "editor/model/visible_text.h"
#include "editor/ui/about_box.h"
#include "editor/ui/program_info.h"

namespace otvedytor {
namespace {

constexpr char kDefaultFileName[] = "postacie.otv";

std::filesystem::path ProposedName(const std::filesystem::path& lastLoaded) {
  return lastLoaded.empty() ? std::filesystem::path(kDefaultFileName) : lastLoaded;
}

otv::TFileDialogSetup LoadSetup(const std::filesystem::path& proposed) {
  otv::TFileDialogSetup setup;
  setup.filterDescription = "Pliki programu [*.otv]";
  setup.filterPattern = "*.OTV";
  setup.defaultExtension = "otv";
  setup.proposedName = proposed;
  return setup;
}

otv::TFileDialogSetup SaveSetup(const std::filesystem::path& proposed) {
  otv::TFileDialogSetup setup;
  setup.filterDescription = "Pliki programu (*.otv)";
  setup.filterPattern = "*.OTV";
  setup.defaultExtension = "otv";
  setup.proposedName = proposed;
  return setup;
}

QString ApplicationTitle() {
  return otv::FromUtf8(kApplicationTitle);
}

// The text of a failure as the user reads it; file errors name the file on a second line.
QString MessageOf(const std::exception& failure) {
  if (const auto* fileError = dynamic_cast<const otv::TFileError*>(&failure)) {
    QString text =
        otv::FromUtf8(otv::FileErrorText(fileError->SystemError(), otv::kEditorFileErrors));
    if (!fileError->Path().empty()) text += QLatin1Char('\n') + otv::FromPath(fileError->Path());
    return text;
  }
  return otv::FromUtf8(failure.what());
}

otv::THelpBook EditorHelp() {
  return {QStringLiteral("Pomoc programu Rezezi OTV"),
          QIcon(QStringLiteral(":/icons/otvedytor.svg")),
          QStringLiteral("qrc:/help/otvedytor"),
          {{0, QStringLiteral("Edycja pliku postaci")}}};
}

}  // namespace

TEditorDialogs DesktopDialogs() {
  return {
      [](const std::filesystem::path& proposed) {
        return otv::ChooseFileToOpen(LoadSetup(proposed));
      },
      [](const std::filesystem::path& proposed) {
        return otv::ChooseFileToSave(SaveSetup(proposed));
      },
      [](const QString& question) { return otv::AskYesNo(ApplicationTitle(), question); },
      [](const QString& text) { otv::ShowInformation(ApplicationTitle(), text); },
  };
}

TFEdytor::TFEdytor(QWidget* parent) : QWidget(parent), dialogs_(DesktopDialogs()) {
  setObjectName(QStringLiteral("FEdytor"));
  setWindowTitle(otv::FromUtf8(kWindowCaption));
  BuildControls();
  about_ = MakeAboutBox(this);
  LayOut();
  Connect();
  Refresh();
}

TFEdytor::~TFEdytor() = default;

void TFEdytor::BuildControls() {
  lRzeczy_ = new QComboBox;
  lRzeczy_->setObjectName(QStringLiteral("LRzeczy"));
  for (int entry = 1; entry <= TEditorModel::kEntryCount; ++entry)
    lRzeczy_->addItem(otv::FromUtf8(TEditorModel::EntryLabel(entry)));
  lRzeczy_->setMaxVisibleItems(20);
  lRzeczy_->setMinimumContentsLength(24);
  lRzeczy_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lRzeczy_->view()->setMinimumWidth(lRzeczy_->view()->sizeHintForColumn(0) + 24);

  eDane_ = new QLineEdit;
  eDane_->setObjectName(QStringLiteral("EDane"));
  eDane_->setMaxLength(std::numeric_limits<int>::max());  // a long line is never cut short
  eDane_->setValidator(new otv::TCp1250Validator(eDane_, &MayBeShown));
  eDane_->setToolTip(QStringLiteral(
      "Tekst wybranego wiersza. Znaki \u2400\u2026\u241f i \u2421 oznaczają bajty sterujące, "
      "a kratki bajty, których kodowanie 1250 nie określa; zostają w pliku bez zmian."));

  bOK_ = new QPushButton(QStringLiteral("OK"));
  bOK_->setObjectName(QStringLiteral("BOK"));

  label1_ = new QLabel(QStringLiteral("Edytowany Plik:"));
  label1_->setObjectName(QStringLiteral("Label1"));
  ePlik_ = new QLineEdit;
  ePlik_->setObjectName(QStringLiteral("EPlik"));
  ePlik_->setReadOnly(true);
  ePlik_->setFocusPolicy(Qt::ClickFocus);
  QPalette buttonFace = ePlik_->palette();
  buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
  ePlik_->setPalette(buttonFace);
  label1_->setBuddy(ePlik_);

  zapisz_ = new QPushButton(QStringLiteral("Zapisz"));
  zapisz_->setObjectName(QStringLiteral("Zapisz"));
  zapisz_->setToolTip(QStringLiteral("Zapisz plik (Ctrl+S)"));
  wczytaj_ = new QPushButton(QStringLiteral("Wczytaj"));
  wczytaj_->setObjectName(QStringLiteral("Wczytaj"));
  wczytaj_->setToolTip(QStringLiteral("Wczytaj plik (Ctrl+O)"));
  button1_ = new QPushButton(QStringLiteral("O programie..."));
  button1_->setObjectName(QStringLiteral("Button1"));
}

void TFEdytor::LayOut() {
  auto* firstRow = new QHBoxLayout;
  firstRow->addWidget(lRzeczy_);
  firstRow->addWidget(eDane_, 1);
  firstRow->addWidget(bOK_);

  auto* fileColumn = new QVBoxLayout;
  fileColumn->setSpacing(2);
  fileColumn->addWidget(label1_);
  fileColumn->addWidget(ePlik_);
  auto* secondRow = new QHBoxLayout;
  secondRow->addLayout(fileColumn, 1);
  for (QPushButton* button : {zapisz_, wczytaj_, button1_})
    secondRow->addWidget(button, 0, Qt::AlignBottom);

  auto* rows = new QVBoxLayout(this);
  rows->addLayout(firstRow);
  rows->addSpacing(4);
  rows->addLayout(secondRow);
  rows->addStretch();
  resize(QSize(520, 0).expandedTo(sizeHint()));
  setMaximumHeight(sizeHint().height());
}

void TFEdytor::Connect() {
  connect(lRzeczy_, &QComboBox::activated, this, &TFEdytor::LRzeczyChange);
  connect(eDane_, &QLineEdit::textEdited, this, &TFEdytor::EDaneChange);
  connect(eDane_, &QLineEdit::returnPressed, this, [this] {
    if (model_.BOKEnabled()) BOKClick();
  });
  connect(bOK_, &QPushButton::clicked, this, &TFEdytor::BOKClick);
  connect(zapisz_, &QPushButton::clicked, this, &TFEdytor::ZapiszClick);
  connect(wczytaj_, &QPushButton::clicked, this, &TFEdytor::WczytajClick);
  connect(button1_, &QPushButton::clicked, this, &TFEdytor::Button1Click);
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] {
    if (model_.ZapiszEnabled()) ZapiszClick();
  });
  connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this,
          &TFEdytor::WczytajClick);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &TFEdytor::ShowHelp);
}

void TFEdytor::Refresh() {
  const QSignalBlocker quiet(lRzeczy_);
  lRzeczy_->setCurrentIndex(model_.SelectedEntry() - 1);
  lRzeczy_->setEnabled(model_.EntriesEnabled());
  eDane_->setEnabled(model_.EntriesEnabled());
  const QString shown = otv::FromUtf8(model_.EDane());
  if (eDane_->text() != shown) eDane_->setText(shown);
  eDane_->setPlaceholderText(model_.EntriesEnabled() && !model_.SelectedLineExists()
                                 ? QStringLiteral("(tego wiersza nie ma w pliku)")
                                 : QString());
  bOK_->setEnabled(model_.BOKEnabled());
  zapisz_->setEnabled(model_.ZapiszEnabled());
  ePlik_->setText(otv::FromPath(model_.EPlik()));
}

void TFEdytor::Guarded(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& failure) {
    Refresh();
    dialogs_.showInformation(MessageOf(failure));
  }
  Refresh();
}

void TFEdytor::LRzeczyChange(int index) {
  Guarded([&] { model_.LRzeczyChange(index + 1); });
}

void TFEdytor::EDaneChange(const QString& text) {
  Guarded([&] { model_.EDaneChange(otv::ToUtf8(text)); });
}

void TFEdytor::BOKClick() {
  Guarded([&] {
    const auto notice = model_.BOKClick();
    Refresh();
    if (notice) dialogs_.showInformation(otv::FromUtf8(*notice));
  });
}

void TFEdytor::WczytajClick() {
  Guarded([&] {
    if (!MayDropUnsavedChanges(
            QStringLiteral("Zmiany w pliku nie zostały zapisane. Czy mimo to wczytać inny plik?")))
      return;
    const auto chosen = dialogs_.chooseFileToLoad(ProposedName(model_.LoadedFile()));
    if (chosen) model_.Load(*chosen);
  });
}

void TFEdytor::ZapiszClick() {
  Guarded([&] {
    const auto chosen = dialogs_.chooseFileToSave(ProposedName(model_.LoadedFile()));
    if (!chosen) return;
    // Saving over the loaded file is the usual case; any other existing file is asked about.
    std::error_code error;
    if (!std::filesystem::equivalent(*chosen, model_.LoadedFile(), error) &&
        std::filesystem::exists(*chosen, error) &&
        !dialogs_.askYesNo(QStringLiteral("Plik %1 już istnieje. Czy go zastąpić?")
                               .arg(otv::FromPath(chosen->filename()))))
      return;
    model_.Save(*chosen);
  });
}

void TFEdytor::Button1Click() {
  about_->Run();
}

void TFEdytor::ShowHelp() {
  if (!help_) help_ = std::make_unique<otv::THelpWindow>(EditorHelp());
  help_->ShowContents();
}

bool TFEdytor::MayDropUnsavedChanges(const QString& question) {
  return !model_.ZapiszEnabled() || dialogs_.askYesNo(question);
}

void TFEdytor::closeEvent(QCloseEvent* event) {
  if (MayDropUnsavedChanges(
          QStringLiteral("Zmiany w pliku nie zostały zapisane. Czy mimo to zakończyć program?"))) {
    if (help_) help_->close();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace otvedytor
