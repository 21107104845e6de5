#include "common/text_lines.h"

#include <cerrno>

#include "common/user_error.h"

namespace otv {

std::string ReadWholeStream(std::istream& in) {
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw TFileError(EIO, {});
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

void TLineWriter::WriteLine(std::string_view line) {
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.write(kLineEnd.data(), static_cast<std::streamsize>(kLineEnd.size()));
}

void TLineWriter::Finish() {
  out_.flush();
  if (!out_) throw TFileError(EIO, {});
}

}  // namespace otv
