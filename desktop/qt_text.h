#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

// Text and paths crossing between the standard C++ core (UTF-8, std::filesystem) and Qt.
namespace otv {

QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);

// File names are bytes on Linux; these keep names that are not valid UTF-8 intact.
QString FromPath(const std::filesystem::path& path);
std::filesystem::path ToPath(const QString& path);

}  // namespace otv
