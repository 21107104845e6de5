#include "generator/app/generator.h"

#include "generator/rules/standard_rules.h"

namespace ostrogar {

TGenerator::TGenerator(const TServices& services, IMainWindowFrame& frame,
                       TStartupArguments arguments)
    : app_(services, frame, std::move(arguments)) {
  app_.sheet.AttachRules(StandardRules());
}

}  // namespace ostrogar
