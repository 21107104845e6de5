#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/cp1250.h"
#include "fuzz/fuzz_check.h"

// Every byte string survives decoding and encoding unchanged; any text that encodes decodes back
// to itself; the case helpers take any bytes without reading past them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = otv::Cp1250ToUtf8(bytes);
  const auto encoded = otv::Utf8ToCp1250(utf8);
  FUZZ_CHECK(encoded.has_value());
  FUZZ_CHECK(*encoded == bytes);
  FUZZ_CHECK(otv::FitsCp1250(utf8));

  const auto asUtf8 = otv::Utf8ToCp1250(bytes);
  FUZZ_CHECK(asUtf8.has_value() == otv::FitsCp1250(bytes));
  if (asUtf8) FUZZ_CHECK(otv::Cp1250ToUtf8(*asUtf8) == bytes);

  FUZZ_CHECK(otv::LastCharacterLength(bytes) <= size);
  FUZZ_CHECK(otv::LastCharacterLength(utf8) <= utf8.size());
  const std::string lower = otv::LowerCaseLetters(utf8);
  FUZZ_CHECK(otv::EqualIgnoringCase(lower, utf8));
  FUZZ_CHECK(otv::LowerCaseLetters(lower) == lower);
  (void)otv::LowerCaseLetters(bytes);
  (void)otv::EqualIgnoringCase(bytes, utf8);
  return 0;
}
