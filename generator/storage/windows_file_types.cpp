/*
 * Builds the registry entries that tie character files to this program, then writes them through
 * the registry interface, which tells the desktop only when some value differed.
 */
#include "generator/storage/windows_file_types.h"

#include "common/otv_file_type.h"

namespace ostrogar {
namespace {

constexpr std::string_view kExtensionKey = otv::kWindowsExtension;
constexpr std::string_view kProgramId = otv::kWindowsProgramId;
constexpr std::string_view kDefaultVerb = otv::kWindowsDefaultVerb;

}  // namespace

std::vector<TClassesEntry> ClassesEntries(std::string_view programPath) {
  const std::string type(kProgramId);
  const std::string program(programPath);
  const std::string shell = type + "\\Shell";
  // With program id P and verb V, the verb key is P\Shell\V and the command sits in
  // P\Shell\V\command.
  const std::string verb = shell + "\\" + std::string(kDefaultVerb);
  return {
      {std::string(kExtensionKey), type},
      {type, std::string(otv::kOtvMimeComment)},
      {type + "\\DefaultIcon", program + ",0"},
      {shell, std::string(kDefaultVerb)},
      {verb, std::string(otv::kOpenCharacterCaption)},
      {verb + "\\command", "\"" + program + "\" \"%1\""},
  };
}

void TWindowsFileTypes::Register(const std::string& programPath) {
  bool changed = false;
  // `changed` gathers over all entries: a failed write does not stop the loop and does not touch
  // the flag.
  for (const TClassesEntry& entry : ClassesEntries(programPath))
    registry_.SetDefaultValue(entry.key, entry.value, changed);
  if (changed) registry_.AnnounceChange();
}

}  // namespace ostrogar
