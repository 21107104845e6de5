#pragma once

#include <future>

#include "generator/app/app_context.h"
#include "generator/powers/maneuver_catalogue.h"

namespace ostrogar {

// The maneuver catalogue, read on a thread of its own once the window has been painted, so that
// a catalogue of millions of maneuvers never delays the first sight of the window. The lists
// reach the sheet on the window's thread, before any start action that may tick maneuvers
// (a character file named at start, a restored copy).
class TCatalogueLoading {
 public:
  explicit TCatalogueLoading(TAppContext& app) : app_(app) {}
  TCatalogueLoading(const TCatalogueLoading&) = delete;
  TCatalogueLoading& operator=(const TCatalogueLoading&) = delete;
  // A program closed during the reading waits for it: the thread reads into what it owns.
  ~TCatalogueLoading() = default;

  // Begins the reading in the background.
  void Start();
  // Waits for the reading (begun here when Start was not called) and fills the sheet's lists;
  // throws what the reading threw. Once only: later calls do nothing.
  void Finish();

 private:
  TAppContext& app_;
  std::future<TManeuverCatalogue> reading_;
  bool finished_ = false;
};

}  // namespace ostrogar
