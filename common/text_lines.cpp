#include "common/text_lines.h"

#include <cerrno>

#include "common/user_error.h"

namespace otv {

TLineReader::TLineReader(std::istream& in, TLineEnd lineEnd) : in_(in), lineEnd_(lineEnd) {}

void TLineReader::ThrowOnStreamFailure() const {
  if (in_.bad()) throw TFileError(EIO, {});
}

bool TLineReader::AtEnd() {
  ThrowOnStreamFailure();
  if (!in_.good()) return true;
  const bool end =
      std::istream::traits_type::eq_int_type(in_.peek(), std::istream::traits_type::eof());
  ThrowOnStreamFailure();
  return end;
}

std::optional<std::string> TLineReader::Next() {
  if (AtEnd()) return std::nullopt;
  std::string line;
  std::getline(in_, line);
  ThrowOnStreamFailure();
  if (lineEnd_ == TLineEnd::KeepBytes) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  } else {
    while (!line.empty() && line.back() == '\r')
      line.pop_back();
  }
  ++linesRead_;
  return line;
}

std::string TLineReader::NextOrEmpty() {
  return Next().value_or(std::string());
}

void TLineWriter::WriteLine(std::string_view line) {
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.write("\r\n", 2);
}

void TLineWriter::Finish() {
  out_.flush();
  if (!out_) throw TFileError(EIO, {});
}

}  // namespace otv
