#include "generator/app/character_files.h"

namespace ostrogar {
namespace {

constexpr char kNotAvailable[] = "Ta funkcja nie jest jeszcze dostępna.";

}  // namespace

void TCharacterFiles::BSaveClick() {
  app_.boundary.Run([&] { app_.services.messages.ShowInformation(kNotAvailable); });
}

void TCharacterFiles::BLoadClick() {
  app_.boundary.Run([&] { app_.services.messages.ShowInformation(kNotAvailable); });
}

void TCharacterFiles::LoadAtStartup(const std::filesystem::path& path) {
  app_.services.messages.ShowInformation(
      "Wczytywanie postaci z pliku nie jest jeszcze dostępne:\n" + path.string());
}

}  // namespace ostrogar
