/*
 * Reads the maneuver catalogue beside the program on a std::async thread and hands the result to
 * the sheet when Finish is called on the window's thread.
 */
#include "generator/app/catalogue_loading.h"

#include <filesystem>
#include <utility>

namespace ostrogar {

void TCatalogueLoading::Start() {
  if (finished_ || reading_.valid()) return;
  reading_ = std::async(std::launch::async, [folder = app_.ProgramFolder()] {
    return ReadManeuverCatalogueBeside(folder);
  });
}

void TCatalogueLoading::Finish() {
  // finished_ is set before the reading is awaited, so a Finish that threw is not retried by a
  // later call.
  if (std::exchange(finished_, true)) return;
  TManeuverCatalogue catalogue =
      reading_.valid() ? reading_.get() : ReadManeuverCatalogueBeside(app_.ProgramFolder());
  PutManeuverCatalogue(app_.sheet, std::move(catalogue));
}

}  // namespace ostrogar
