#include "common/text_lines.h"

#include <cerrno>

#include "common/user_error.h"

namespace otv {

namespace {

// How many bytes a stream that can seek (a string or a file) still holds; 0 when it cannot tell.
std::size_t BytesAhead(std::istream& in) {
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return 0;
  const auto here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
  if (here == std::streampos(-1)) return 0;
  const auto end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
  buffer->pubseekpos(here, std::ios::in);
  return end > here ? static_cast<std::size_t>(end - here) : 0;
}

}  // namespace

// Room for the whole text at once where the stream tells its length: growing a text of
// megabytes step by step would take fresh memory again and again.
std::string ReadWholeStream(std::istream& in) {
  std::string text;
  text.reserve(BytesAhead(in));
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
