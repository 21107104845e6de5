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
  const QString program = FromStd(programPath);
  if (!QDir::isAbsolutePath(program) || !QFileInfo(program).isExecutable()) return false;
  QStringList list;
  for (const std::string& argument : arguments)
    list.append(FromStd(argument));
  return QProcess::startDetached(program, list, FromStd(workingFolder));
}

}  // namespace ostrogar
