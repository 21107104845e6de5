/*
 * Starts a program detached through QProcess, after checking that its path is absolute and names
 * an executable file; the arguments pass as a list, with no shell.
 */
#include "generator/ui/qt_program_starter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace ostrogar {
namespace {

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

bool TQtProgramStarter::Start(const std::string& programPath,
                              const std::vector<std::string>& arguments,
                              const std::string& workingFolder) {
  if (!Exists(programPath)) return false;
  QStringList list;
  for (const std::string& argument : arguments)
    list.append(FromStd(argument));
  // Returns false where the process could not be started; the started program is not waited for.
  return QProcess::startDetached(FromStd(programPath), list, FromStd(workingFolder));
}

bool TQtProgramStarter::Exists(const std::string& programPath) const {
  const QString program = FromStd(programPath);
  const QFileInfo file(program);
  return QDir::isAbsolutePath(program) && file.isFile() && file.isExecutable();
}

}  // namespace ostrogar
