#pragma once

#include <string>

#include "generator/model/maneuver.h"

// Made-up maneuver catalogues that read like the shipped one: entry i has a name as long as the
// shipped name at (i modulo their number), of letters drawn at random from all the shipped names
// together, so that Polish letters and spaces come in the measure they come there. The same
// entries every time.
namespace ostrogar::bench {

// One list of `count` entries.
TManeuverRecords RealisticList(int count);

// A whole catalogue file of `perGroup` entries in each of the four groups, as players write it:
// code page 1250, CR LF.
std::string RealisticCatalogueFile(int perGroup);

}  // namespace ostrogar::bench
