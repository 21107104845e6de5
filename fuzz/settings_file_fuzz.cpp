#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "common/text_lines.h"
#include "fuzz/fuzz_check.h"
#include "generator/storage/setting_keys.h"
#include "generator/storage/ini_document.h"
#include "generator/storage/settings_file.h"

namespace {

using namespace ostrogar;

using TValues = std::array<std::optional<std::string>, kSettingKeys.size()>;

TValues ValuesOf(const TIniDocument& document) {
  TValues values;
  for (std::size_t i = 0; i < kSettingKeys.size(); ++i)
    values[i] = document.Value(kSettingsSection, kSettingKeys[i].name);
  return values;
}

// The document as the program's flush writes it, read back.
TIniDocument Reread(const TIniDocument& document) {
  std::istringstream in(IniText(document, "\r\n"));
  return ReadIni(in);
}

}  // namespace

// Any settings file reads; writing it back changes none of the program's values; writing one
// value changes that value alone, and it reads back as written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t changed = input.ConsumeIntegralInRange<std::size_t>(0, kSettingKeys.size() - 1);
  const std::string value = input.ConsumeRandomLengthString(64);
  std::istringstream in(input.ConsumeRemainingBytesAsString());

  TIniDocument document = ReadIni(in);
  const TValues read = ValuesOf(document);
  FUZZ_CHECK(ValuesOf(Reread(document)) == read);

  if (value.find_first_of("\r\n") != std::string::npos) return 0;  // kept empty by the writer
  document.SetValue(kSettingsSection, kSettingKeys[changed].name, value);
  TValues expected = read;
  expected[changed] = std::string(otv::TrimBlanks(value));
  FUZZ_CHECK(ValuesOf(document) == expected);
  FUZZ_CHECK(ValuesOf(Reread(document)) == expected);
  return 0;
}
