/*
 * A settings store that keeps nothing: every read returns the given default and writes are
 * dropped, yet Location still names an ostrogarkl.ini file in the user's config folder.
 */
#include "generator/ui/null_settings_store.h"

#include <QDir>
#include <QStandardPaths>

namespace ostrogar {

std::string TNullSettingsStore::Read(const std::string&, const std::string& defaultValue) {
  return defaultValue;
}

void TNullSettingsStore::Write(const std::string&, const std::string&) {}

std::string TNullSettingsStore::Location() const {
  // GenericConfigLocation is the folder shared by applications, not one made for this program
  // alone.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(folder).filePath(QStringLiteral("ostrogarkl.ini")).toStdString();
}

}  // namespace ostrogar
