#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/user_error.h"
#include "fuzz/fresh_sheet.h"
#include "fuzz/fuzz_check.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/character_file_writer.h"

namespace {

using namespace ostrogar;

std::string Saved(const TCharacterSheet& sheet) {
  std::ostringstream out;
  WriteCharacterFile(sheet, out);
  return std::move(out).str();
}

std::string LoadedAndSaved(const std::string& bytes) {
  std::istringstream in(bytes);
  const TCharacterFileData file = ReadCharacterFile(in);
  TFreshSheet sheet;
  ApplyCharacterFile(sheet, file);
  return Saved(sheet);
}

}  // namespace

// A file is either refused with a message, or it loads into a fresh sheet that saves a file
// which loads again and saves the very same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string saved;
  try {
    saved = LoadedAndSaved(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const otv::TUserError&) {
    return 0;
  }
  std::string savedAgain;
  try {
    savedAgain = LoadedAndSaved(saved);
  } catch (const otv::TUserError& error) {
    std::fprintf(stderr, "a saved character does not load again: %s\n", error.what());
    std::abort();
  }
  FUZZ_CHECK(savedAgain == saved);
  return 0;
}
