#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The commands of the editor's window: its buttons and the keys that do the same. The window
// makes its buttons, their tooltips and its shortcuts from this table, and the build makes the
// help's list of commands from it, so the three always agree.
namespace otvedytor {

enum class TEditorCommand : std::uint8_t {
  BOKClick,
  ZapiszClick,
  ZapiszJakoClick,
  WczytajClick,
  Button1Click,  // the about box
  HelpClick,
};
inline constexpr std::size_t kEditorCommandCount =
    static_cast<std::size_t>(TEditorCommand::HelpClick) + 1;

// Where a command's key works: anywhere in the window, or only while the line's text box has
// the keyboard (Enter commits the line there).
enum class TKeyScope : std::uint8_t { Window, LineBox };

struct TEditorCommandRow {
  TEditorCommand id;
  std::string_view objectName;  // of the button; empty: the command has no button
  std::string_view caption;     // "&" marks the access letter
  std::string_view shortcut;    // in the portable form of key sequences, "Ctrl+Shift+S"
  TKeyScope scope;
  std::string_view hint;  // the tooltip, which the shortcut follows, and the help's description
};

// clang-format off
inline constexpr std::array<TEditorCommandRow, kEditorCommandCount> kEditorCommands = {{
    {TEditorCommand::BOKClick, "BOK", "O&K", "Enter", TKeyScope::LineBox, "Zatwierdź tekst wiersza"},
    {TEditorCommand::ZapiszClick, "Zapisz", "&Zapisz", "Ctrl+S", TKeyScope::Window, "Zapisz zmiany w edytowanym pliku"},
    {TEditorCommand::ZapiszJakoClick, "ZapiszJako", "Zapisz &jako...", "Ctrl+Shift+S", TKeyScope::Window, "Zapisz plik pod inną nazwą"},
    {TEditorCommand::WczytajClick, "Wczytaj", "&Wczytaj", "Ctrl+O", TKeyScope::Window, "Wczytaj plik"},
    {TEditorCommand::Button1Click, "Button1", "&O programie...", {}, TKeyScope::Window, "Informacje o programie i jego autorach"},
    {TEditorCommand::HelpClick, {}, "Pomoc", "F1", TKeyScope::Window, "Otwiera tę pomoc"},
}};
// clang-format on

constexpr const TEditorCommandRow& EditorCommand(TEditorCommand id) {
  return kEditorCommands[static_cast<std::size_t>(id)];
}

namespace editor_commands_detail {
consteval bool FollowEnumOrder() {
  for (std::size_t i = 0; i < kEditorCommands.size(); ++i) {
    if (static_cast<std::size_t>(kEditorCommands[i].id) != i) return false;
  }
  return true;
}
static_assert(FollowEnumOrder(), "the rows of kEditorCommands follow TEditorCommand");
}  // namespace editor_commands_detail

}  // namespace otvedytor
