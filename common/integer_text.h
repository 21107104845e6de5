#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Whole numbers written as text: in the fields of the window, the settings, the maneuver
// catalogue and the lines of a character file.
namespace otv {

struct TIntegerRange {
  std::int64_t low;
  std::int64_t high;
};

template <class TInteger>
constexpr TIntegerRange kRangeOf = {std::numeric_limits<TInteger>::min(),
                                    std::numeric_limits<TInteger>::max()};

// How a text that a message quotes is encoded: the programs' own UTF-8, or the code page 1250
// bytes of a file's line.
enum class TTextCode { Utf8, Cp1250 };

// A whole decimal number within the range: digits with one optional sign ("+" or "-") and
// nothing else, no blank around them either. Empty for anything else ("12abc", " 12", "").
std::optional<std::int64_t> ParseInteger(std::string_view text, TIntegerRange range);
// The same for the numbers of 64 bits without a sign the programs write for themselves (a file's
// identity): no "-".
std::optional<std::uint64_t> ParseUnsignedInteger(std::string_view text);

// The same, but anything else throws TUserError "'<text>' nie jest poprawną wartością
// całkowitą", quoting the text as QuotedForMessage shows it.
std::int64_t IntegerOf(std::string_view text, TIntegerRange range, TTextCode code);

// A number on a line of a file a player may have edited by hand (a character file, the maneuver
// catalogue): spaces and tabs around it belong to the line, not to the number, and are left out
// before ParseInteger reads it. Anything else throws the message of IntegerOf quoting the whole
// line, which is code page 1250.
std::int64_t IntegerOfFileLine(std::string_view line, TIntegerRange range);

// The text between single quotes, as a message quotes it (see QuotedForMessage).
std::string QuotedText(std::string_view text, TTextCode code);

[[noreturn]] void ThrowNotAnInteger(std::string_view text, TTextCode code);

}  // namespace otv
