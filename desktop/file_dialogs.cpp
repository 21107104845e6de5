#include "desktop/file_dialogs.h"

#include <QFileDialog>
#include <QLabel>
#include <utility>

#include "desktop/dialog_parent.h"
#include "desktop/qt_text.h"

namespace otv {
namespace {

// The pattern is matched without regard to case, as on the desktop the files came from.
QString NameFilter(const TFileDialogSetup& setup) {
  const QString pattern = FromUtf8(setup.filterPattern);
  QString description = FromUtf8(setup.filterDescription);
  return description + QStringLiteral(" (%1 %2)").arg(pattern.toLower(), pattern.toUpper());
}

// The dialog's two lists of choices name themselves by the item chosen; a screen reader takes
// their names from the labels beside them once the labels are tied to them.
void LabelTheLists(QFileDialog& dialog) {
  for (const auto& [label, list] :
       {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
    auto* caption = dialog.findChild<QLabel*>(QLatin1String(label));
    auto* choices = dialog.findChild<QWidget*>(QLatin1String(list));
    if (caption && choices) caption->setBuddy(choices);
  }
}

std::optional<std::filesystem::path> Run(const TFileDialogSetup& setup,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(DialogParent());
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen && setup.mustExist ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
  dialog.setNameFilter(NameFilter(setup));
  // The description names its pattern already; the matching form of it stays out of sight.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setDefaultSuffix(FromUtf8(setup.defaultExtension));
  // Qt's Polish texts call saving "Zachowaj"; the programs say "Zapisz" everywhere.
  if (mode == QFileDialog::AcceptSave) {
    dialog.setWindowTitle(QStringLiteral("Zapisz jako"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Zapisz"));
  }
  if (!setup.title.empty()) dialog.setWindowTitle(FromUtf8(setup.title));
  if (!setup.acceptLabel.empty())
    dialog.setLabelText(QFileDialog::Accept, FromUtf8(setup.acceptLabel));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.askBeforeOverwrite);
  if (!setup.folder.empty()) dialog.setDirectory(FromPath(setup.folder));
  dialog.selectFile(FromPath(setup.proposedName));
  LabelTheLists(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<std::filesystem::path> ChooseFileToOpen(const TFileDialogSetup& setup) {
  return Run(setup, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> ChooseFileToSave(const TFileDialogSetup& setup) {
  return Run(setup, QFileDialog::AcceptSave);
}

}  // namespace otv
