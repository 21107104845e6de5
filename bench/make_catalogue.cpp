// Writes a made-up maneuver catalogue like the shipped one, for scripts/measure-startup:
//   make_catalogue ENTRIES_PER_GROUP OUT
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/realistic_catalogue.h"
#include "common/atomic_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_catalogue ENTRIES_PER_GROUP OUT\n";
    return 2;
  }
  otv::WriteFileAtomically(argv[2], ostrogar::bench::RealisticCatalogueFile(std::atoi(argv[1])));
  return 0;
}
