#include "tests/sheet/rtf_reader.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "common/cp1250.h"

namespace ostrogar::testing {
namespace {

// Style of one group. Because each { pushes a copy of the enclosing state, a change made inside a
// group ends at its }. The default of 24 half points gives runs of 12 points.
struct TState {
  bool bold = false;
  int halfPoints = 24;
  bool skip = false;
};

// Encodes one code point in one to four bytes by its range. For example 0xF3 is below 0x800, so it
// gives 0xC0|(0xF3>>6) = 0xC3, then 0x80|(0xF3&0x3F) = 0xB3.
std::string Utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

class TReader {
 public:
  explicit TReader(std::string_view rtf) : rtf_(rtf) {}

  // The outermost state must stay on the stack, so a } at depth one throws. Raw CR and LF are
  // dropped, because only \par ends a line.
  TStyledText Read() {
    while (at_ < rtf_.size()) {
      const char c = rtf_[at_++];
      if (c == '{') {
        states_.push_back(states_.back());
      } else if (c == '}') {
        if (states_.size() == 1) throw std::runtime_error("unbalanced }");
        states_.pop_back();
      } else if (c == '\\') {
        ControlWord();
      } else if (c != '\r' && c != '\n') {
        Append(std::string(1, c));
      }
    }
    if (states_.size() != 1) throw std::runtime_error("unclosed group");
    return lines_;
  }

 private:
  // at_ points just past the backslash. Escaped \, { and } become literal text. \' takes the two
  // hex digits after the quote as one code page byte and steps past all three.
  void ControlWord() {
    const char c = rtf_.at(at_);
    if (c == '\\' || c == '{' || c == '}') {
      ++at_;
      Append(std::string(1, c));
      return;
    }
    if (c == '\'') {
      Append(otv::Cp1250ToUtf8(std::string(
          1, static_cast<char>(std::stoi(std::string(rtf_.substr(at_ + 1, 2)), nullptr, 16)))));
      at_ += 3;
      return;
    }
    // A control word is letters, then an optional signed number, then one space that belongs to
    // the word and is eaten. Without a number the parameter is 1, so \b turns bold on and \b0
    // turns it off.
    std::string word;
    while (at_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[at_])))
      word += rtf_[at_++];
    std::string number;
    while (at_ < rtf_.size() &&
           (rtf_[at_] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[at_]))))
      number += rtf_[at_++];
    if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;
    const int parameter = number.empty() ? 1 : std::stoi(number);
    TState& state = states_.back();
    // Text inside the font table is not content; skip stays set until the group that set it
    // closes.
    if (word == "fonttbl") state.skip = true;
    if (word == "b") state.bold = parameter != 0;
    if (word == "fs") state.halfPoints = parameter;
    // A new empty line is opened here, so everything before \par stays on the finished line.
    if (word == "par") lines_.emplace_back();
    if (word == "tab") Append("\t");
    if (word == "u") {
      const auto unit = static_cast<char32_t>(static_cast<std::uint16_t>(parameter));
      if (unit >= 0xD800 && unit < 0xDC00) {
        high_ = unit;
      } else if (unit >= 0xDC00 && unit < 0xE000) {
        Append(Utf8(0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00)));
      } else {
        Append(Utf8(unit));
      }
      SkipFallback();
    }
  }

  void SkipFallback() {
    if (rtf_.at(at_) == '\\' && rtf_.at(at_ + 1) == '\'')
      at_ += 4;
    else
      ++at_;
  }

  // Text in a skipped group is dropped. A new run starts only when the line is empty or the style
  // differs, so text of one style merges into one run. The size is halved with integer division,
  // so \fs21 gives 10.
  void Append(const std::string& text) {
    const TState& state = states_.back();
    if (state.skip) return;
    TStyledLine& line = lines_.back();
    const int size = state.halfPoints / 2;
    if (line.empty() || line.back().bold != state.bold || line.back().pointSize != size)
      line.push_back({"", state.bold, size});
    line.back().text += text;
  }

  std::string_view rtf_;
  std::size_t at_ = 0;
  // The outer state and one open line are there from the start, so back() has an element
  // throughout reading.
  std::vector<TState> states_{TState{}};
  TStyledText lines_{TStyledLine{}};
  // Holds the last high surrogate until the low surrogate that completes it arrives.
  char32_t high_ = 0;
};

}  // namespace

TStyledText ReadRtf(std::string_view rtf) {
  TStyledText lines = TReader(rtf).Read();
  // Every line ends with \par: what follows the last one is no line.
  if (!lines.back().empty()) throw std::runtime_error("text after the last paragraph");
  // After this pop there is one line for each \par.
  lines.pop_back();
  return lines;
}

}  // namespace ostrogar::testing
