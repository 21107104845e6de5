#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/program_info.h"
#include "generator/app/help_topics.h"

// The commands of the window that take no argument: the menu items, the panel buttons, the
// commands of the print page and the links of the about box. Each is named after the handler
// that carries it out. The controls that run them are described once, in kCommandControls, from
// which the window builds its menu, its panel and its print page.
namespace ostrogar {

enum class TCommand : std::uint8_t {
  BitBtn1Click,      // the race dialog and the reset
  BLosujCechyClick,  // the random roll
  BLoadClick,
  BSaveClick,
  ZapiszJakoClick,  // the save that always asks for the file
  Ustawienia1Click,
  BitBtn6Click1,  // the updater
  Wyjcie1Click,
  Cofnij1Click,
  Ponow1Click,
  Pomoc2Click,
  BoprogClick,   // the about box
  BitBtn5Click,  // the banner
  Label6Click,  // the links of the about box: the author's mail, the program's and the game's sites
  Label10Click,
  Label9Click,
  GzapszrtfClick,
  GzapiszClick,
  GDrukujClick,
  GPodgladClick,     // the print preview
  GEksportPdfClick,  // the PDF export
  GKopiujAllClick,
  GKopiujClick,
  GPOwiekszClick,
  GCzcionkaNormalClick,
  GZmniejszClick,
  GBoldClick,
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(TCommand::GBoldClick) + 1;

// Where a control sits. The menus list their items in the order of the table.
enum class TControlPlace : std::uint8_t {
  MenuPlik,
  MenuEdycja,
  MenuPomoc,
  Panel,
  PrintPage,
  AboutBox
};

// The menus of the menu bar, in their order.
struct TMenu {
  TControlPlace place;
  std::string_view objectName;
  std::string_view caption;  // "&" marks the access letter
};

inline constexpr std::array kMenus = {
    TMenu{TControlPlace::MenuPlik, "Plik1", "&Plik"},
    TMenu{TControlPlace::MenuEdycja, "Edycja1", "&Edycja"},
    TMenu{TControlPlace::MenuPomoc, "Pomoc1", "Pomo&c"},
};

struct TCommandControl {
  TControlPlace place;
  std::string_view objectName;
  // None: in a menu, a separator, or with a caption a submenu that the window fills.
  std::optional<TCommand> command;
  std::string_view caption = {};   // "&" marks the access letter; empty: a picture only
  std::string_view icon = {};      // a picture of the program's icon set
  std::string_view shortcut = {};  // in the portable form of key sequences, "Ctrl+Shift+S"
  std::string_view hint = {};
  THelpTopic help = THelpTopic::Window;
};

// The submenu of the files opened or saved last.
inline constexpr std::string_view kRecentFilesMenu = "OstatnioOtwierane1";

namespace command_controls_detail {
using C = TCommand;
using P = TControlPlace;
using H = THelpTopic;
}  // namespace command_controls_detail

// clang-format off
inline constexpr std::array kCommandControls = [] {
  using namespace command_controls_detail;
  return std::array{
      TCommandControl{P::MenuPlik, "NowaPosta1", C::BitBtn1Click, "&Nowa Postać...", "new_character", "Ctrl+N", {}, H::Menu},
      TCommandControl{P::MenuPlik, "LosujCechy1", C::BLosujCechyClick, "&Losuj Cechy", "dice", {}, {}, H::Menu},
      TCommandControl{P::MenuPlik, "N1", std::nullopt},
      TCommandControl{P::MenuPlik, "WczytajPosta1", C::BLoadClick, "Wczytaj P&ostać...", "open", "Ctrl+O", {}, H::Menu},
      TCommandControl{P::MenuPlik, kRecentFilesMenu, std::nullopt, "Ostatnio otwie&rane"},
      TCommandControl{P::MenuPlik, "ZapiszPosta1", C::BSaveClick, "Zapi&sz Postać", "save", "Ctrl+S", {}, H::Menu},
      TCommandControl{P::MenuPlik, "ZapiszPostacJako1", C::ZapiszJakoClick, "Zapisz Postać &jako...", "save", "Ctrl+Shift+S", {}, H::Menu},
      TCommandControl{P::MenuPlik, "N5", std::nullopt},
      TCommandControl{P::MenuPlik, "PodgladWydruku1", C::GPodgladClick, "&Podgląd wydruku...", "preview", {}, {}, H::Menu},
      TCommandControl{P::MenuPlik, "EksportPdf1", C::GEksportPdfClick, "&Eksport do PDF...", "pdf", {}, {}, H::Menu},
      TCommandControl{P::MenuPlik, "N3", std::nullopt},
      TCommandControl{P::MenuPlik, "Ustawienia1", C::Ustawienia1Click, "&Ustawienia...", "settings", {}, {}, H::Menu},
      TCommandControl{P::MenuPlik, "Aktualizuj1", C::BitBtn6Click1, "&Aktualizuj", "update", {}, {}, H::Menu},
      TCommandControl{P::MenuPlik, "N4", std::nullopt},
      TCommandControl{P::MenuPlik, "Wyjcie1", C::Wyjcie1Click, "&Wyjście", "exit", "Ctrl+Q", {}, H::Menu},

      TCommandControl{P::MenuEdycja, "Cofnij1", C::Cofnij1Click, "&Cofnij", {}, "Ctrl+Z", {}, H::Menu},
      TCommandControl{P::MenuEdycja, "Ponow1", C::Ponow1Click, "&Ponów", {}, "Ctrl+Shift+Z; Ctrl+Y", {}, H::Menu},

      TCommandControl{P::MenuPomoc, "Pomoc2", C::Pomoc2Click, "&Pomoc", "help", {}, {}, H::Menu},
      TCommandControl{P::MenuPomoc, "N2", std::nullopt},
      TCommandControl{P::MenuPomoc, "Oprogramie1", C::BoprogClick, "&O programie...", "about", {}, {}, H::Menu},

      TCommandControl{P::Panel, "BitBtn1", C::BitBtn1Click, "Ustaw &rasę / Resetuj Postać", "new_character", {}, "Ustalenie rasy postaci/Resetowanie programu", H::Panel},
      TCommandControl{P::Panel, "BitBtn4", C::BoprogClick, "&O programie...", "about", {}, {}, H::Panel},
      TCommandControl{P::Panel, "BitBtn6", C::BitBtn6Click1, "&Aktualizacja", "update", {}, {}, H::Panel},
      TCommandControl{P::Panel, "BLosujCechy", C::BLosujCechyClick, "Losuj cec&hy", "dice", {}, "Losowanie wartości cech postaci", H::Panel},
      TCommandControl{P::Panel, "BitBtn2", C::BSaveClick, "Zapi&sz", "save", {}, "Zapis postaci do pliku OTV", H::Panel},
      TCommandControl{P::Panel, "BitBtn3", C::BLoadClick, "Wcz&ytaj", "open", {}, "Odczyt postaci z pliku OTV", H::Panel},
      TCommandControl{P::Panel, "BitBtn5", C::BitBtn5Click, {}, {}, {}, kGameSiteCaption, H::Panel},

      TCommandControl{P::PrintPage, "Gzapszrtf", C::GzapszrtfClick, "Zapisz jako RT&F    ", "save", {}, "Zapisywanie do pliku RTF", H::Print},
      TCommandControl{P::PrintPage, "Gzapisz", C::GzapiszClick, "Dodaj do pliku T&XT", "add_text", {}, "Dodanie wydruku do pliku tekstowego", H::Print},
      TCommandControl{P::PrintPage, "GDrukuj", C::GDrukujClick, "Dru&kuj", "print", {}, "Wydruk na drukarce", H::Print},
      TCommandControl{P::PrintPage, "GPodglad", C::GPodgladClick, "Podg&ląd wydruku", "preview", {}, "Strony tak, jak zostaną wydrukowane", H::Print},
      TCommandControl{P::PrintPage, "GEksportPdf", C::GEksportPdfClick, "Ekspor&t do PDF", "pdf", {}, "Zapisywanie karty do pliku PDF", H::Print},
      TCommandControl{P::PrintPage, "GKopiujAll", C::GKopiujAllClick, "Kopiuj Ws&zystko", "copy", {}, "Kopiuj tekst do schowka", H::Print},
      TCommandControl{P::PrintPage, "GKopiuj", C::GKopiujClick, "Kopiu&j                 ", "copy", {}, "Kopiuj zaznaczony tekst do schowka", H::Print},
      TCommandControl{P::PrintPage, "GPOwieksz", C::GPOwiekszClick, {}, "zoom_in", {}, "Powiększenie", H::Print},
      TCommandControl{P::PrintPage, "GCzcionkaNormal", C::GCzcionkaNormalClick, {}, "zoom_normal", {}, "Wielkość standardowa tekstu", H::Print},
      TCommandControl{P::PrintPage, "GZmniejsz", C::GZmniejszClick, {}, "zoom_out", {}, "Pomniejszenie", H::Print},
      TCommandControl{P::PrintPage, "GBold", C::GBoldClick, {}, "bold", {}, "Pogrub zaznaczony tekst", H::Print},

      TCommandControl{P::AboutBox, "Label6", C::Label6Click},
      TCommandControl{P::AboutBox, "Label10", C::Label10Click},
      TCommandControl{P::AboutBox, "Label9", C::Label9Click},
  };
}();
// clang-format on

// Whether the controls of a command can be used; when they cannot, the hint they show instead
// of their own says why.
struct TCommandState {
  bool enabled = true;
  std::string_view hint = {};
};

// The control of `command` in `place`. Each command has at most one control in each place.
constexpr const TCommandControl& ControlOf(TControlPlace place, TCommand command) {
  for (const TCommandControl& control : kCommandControls) {
    if (control.place == place && control.command == command) return control;
  }
  throw "the command has no control in this place";  // a compile-time error where it is constant
}

namespace command_controls_detail {

consteval bool ObjectNamesAreUnique() {
  for (std::size_t i = 0; i < kCommandControls.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (kCommandControls[i].objectName == kCommandControls[j].objectName) return false;
    }
  }
  return true;
}

consteval bool EveryCommandHasAControl() {
  for (std::size_t c = 0; c < kCommandCount; ++c) {
    bool found = false;
    for (const TCommandControl& control : kCommandControls)
      found = found || control.command == static_cast<TCommand>(c);
    if (!found) return false;
  }
  return true;
}

consteval bool OneControlPerPlaceAndCommand() {
  for (std::size_t i = 0; i < kCommandControls.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const TCommandControl& a = kCommandControls[i];
      const TCommandControl& b = kCommandControls[j];
      if (a.command && a.place == b.place && a.command == b.command) return false;
    }
  }
  return true;
}

static_assert(ObjectNamesAreUnique(), "two controls share an object name");
static_assert(EveryCommandHasAControl(), "a command no control runs");
static_assert(OneControlPerPlaceAndCommand(), "a command twice in one place");

}  // namespace command_controls_detail
}  // namespace ostrogar
