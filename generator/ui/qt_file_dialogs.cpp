#include "generator/ui/qt_file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

QString FromPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The pattern is matched without regard to case, as on the desktop the files came from.
QString NameFilter(const TFileDialogRequest& request) {
  const QString pattern = FromUtf8(request.filterPattern);
  QString description = FromUtf8(request.filterDescription);
  return description + QStringLiteral(" (%1 %2)").arg(pattern.toLower(), pattern.toUpper());
}

std::optional<std::filesystem::path> Run(const TFileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen && request.mustExist
                         ? QFileDialog::ExistingFile
                         : QFileDialog::AnyFile);
  dialog.setNameFilter(NameFilter(request));
  // The description names its pattern already; the matching form of it stays out of sight.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setDefaultSuffix(FromUtf8(request.defaultExtension));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeOverwrite);
  if (!request.folder.empty()) dialog.setDirectory(FromPath(request.folder));
  dialog.selectFile(FromPath(request.proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<std::filesystem::path> TQtFileDialogs::ChooseFileToOpen(
    const TFileDialogRequest& request) {
  return Run(request, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> TQtFileDialogs::ChooseFileToSave(
    const TFileDialogRequest& request) {
  return Run(request, QFileDialog::AcceptSave);
}

}  // namespace ostrogar
