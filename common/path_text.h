#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Text inside the programs is UTF-8; a path is the system's own form (bytes on POSIX, UTF-16 on
// Windows). Text becomes a path, and a path text, only through these two, which read and write
// UTF-8 on every system: a path built straight from a std::string would go through the ANSI
// code page on Windows and lose every letter it cannot hold.
namespace otv {

std::filesystem::path PathFromUtf8(std::string_view text);
// On POSIX the bytes of the path as they are, even when they are not valid UTF-8.
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace otv
