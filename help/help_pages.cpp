// Makes the help pages of both programs from their templates: each mark <!-- lista: NAME -->
// becomes the list it names, made from the tables the programs build their menus, buttons,
// shortcuts and help topics from. A page can then never name a command that is not there, miss
// one that is, or give a wrong key.
//
//   help_pages TEMPLATE OUTPUT

#include <cctype>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/key_names.h"
#include "common/outside_file.h"
#include "editor/model/editor_commands.h"
#include "generator/app/access_letter.h"
#include "generator/app/command_help.h"
#include "generator/app/commands.h"
#include "generator/app/help_topics.h"
#include "generator/model/field_catalogue.h"
#include "generator/model/trait_table.h"
#include "generator/rules/derived_values.h"

namespace {

using ostrogar::TControlPlace;

constexpr std::string_view kMarkStart = "<!-- lista: ";
constexpr std::string_view kMarkEnd = " -->";
constexpr std::uintmax_t kLargestTemplate = 1 << 20;

// A caption as the user reads it: without its access letter's mark.
std::string Shown(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
    shown += caption[i];
  }
  while (!shown.empty() && shown.back() == ' ')
    shown.pop_back();
  return shown;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// "Alt+S" for "Zapi&sz"; nothing for a caption without an access letter.
std::string AccessKey(std::string_view caption) {
  const char32_t letter = ostrogar::AccessLetter(caption);
  if (letter == 0 || letter >= 0x80) return {};  // the letters in use are all plain ones
  return "Alt+" + std::string(1, static_cast<char>(std::toupper(static_cast<int>(letter))));
}

// The shortcut as people read it, and the access letter's key.
std::string Keys(std::string keys, std::string_view letterKey) {
  if (!letterKey.empty()) keys += (keys.empty() ? "" : " lub ") + std::string(letterKey);
  return keys;
}

struct TTable {
  std::string html =
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
      "<tr><th>Polecenie</th><th>Klawisze</th><th>Co robi</th></tr>\n";

  void Row(std::string_view name, std::string_view keys, std::string_view does) {
    html += "<tr><td>" + Escaped(name) + "</td><td>" + Escaped(keys) + "</td><td>" + Escaped(does) +
            "</td></tr>\n";
  }
  std::string Done() { return html + "</table>\n"; }
};

std::string_view Does(ostrogar::TCommand command) {
  return ostrogar::kCommandHelp[ostrogar::IndexOf(command)].does;
}

// Each menu under its title, its items in order, with their shortcuts.
std::string MenuList() {
  std::string html;
  for (const ostrogar::TMenu& menu : ostrogar::kMenus) {
    html += "<h3>Menu „" + Escaped(Shown(menu.caption)) + "”</h3>\n";
    TTable table;
    for (const ostrogar::TCommandControl& control : ostrogar::kCommandControls) {
      if (control.place != menu.place || control.caption.empty()) continue;
      table.Row(Shown(control.caption), otv::KeysForPeople(control.shortcut),
                control.command ? Does(*control.command) : ostrogar::kRecentFilesHelp);
    }
    html += table.Done();
  }
  return html;
}

// The buttons of the panel or of the print page; one with a picture only goes by its hint.
std::string ButtonList(TControlPlace place) {
  TTable table;
  for (const ostrogar::TCommandControl& control : ostrogar::kCommandControls) {
    if (control.place != place || !control.command) continue;
    const std::string name =
        control.caption.empty() ? "Obrazek „" + Shown(control.hint) + "”" : Shown(control.caption);
    table.Row(name, Keys(otv::KeysForPeople(control.shortcut), AccessKey(control.caption)),
              Does(*control.command));
  }
  return table.Done();
}

std::string EditorList() {
  TTable table;
  for (const otvedytor::TEditorCommandRow& row : otvedytor::kEditorCommands) {
    std::string shortcut = otv::KeysForPeople(row.shortcut);
    if (row.scope == otvedytor::TKeyScope::LineBox) shortcut += " (w polu tekstu wiersza)";
    const std::string letter = row.objectName.empty() ? "" : AccessKey(row.caption);
    table.Row(Shown(row.caption), Keys(shortcut, letter), row.hint);
  }
  return table.Done();
}

// The generator's topics, each a link to its page; the introduction is the page with the list.
std::string TopicList() {
  std::string html = "<ul>\n";
  for (const ostrogar::THelpTopicRow& topic : ostrogar::kHelpTopics) {
    if (topic.contextNumber == 0) continue;
    html += "<li><a href=\"ostrog_" + std::to_string(topic.contextNumber) + ".html\">" +
            Escaped(topic.title) + "</a></li>\n";
  }
  return html + "</ul>\n";
}

// What a derived value is computed from, as the player knows it.
std::string InputName(const ostrogar::TDerivedInput& input) {
  using TKind = ostrogar::TDerivedInput::TKind;
  switch (input.kind) {
    case TKind::Level:
      return std::string(ostrogar::TraitInfo(input.trait).label);
    case TKind::Shown:
      return std::string(ostrogar::RowOf(input.field).spoken);
    case TKind::DryadBonus:
      return "premia driady";
  }
  return {};
}

// The derived values of the summary page in the order the rules compute them, each with what it
// is computed from.
std::string DerivedList() {
  std::string html =
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
      "<tr><th>Wartość</th><th>Liczona z</th></tr>\n";
  for (const ostrogar::TDerivedValue& value : ostrogar::kDerivedValues) {
    std::string inputs;
    for (const ostrogar::TDerivedInput& input : value.reads)
      inputs += (inputs.empty() ? "" : ", ") + InputName(input);
    html += "<tr><td>" + Escaped(ostrogar::RowOf(value.field).spoken) + "</td><td>" +
            Escaped(inputs) + "</td></tr>\n";
  }
  return html + "</table>\n";
}

std::string List(std::string_view name) {
  if (name == "wartosci") return DerivedList();
  if (name == "tematy") return TopicList();
  if (name == "menu") return MenuList();
  if (name == "panel") return ButtonList(TControlPlace::Panel);
  if (name == "drukowanie") return ButtonList(TControlPlace::PrintPage);
  if (name == "edytor") return EditorList();
  throw std::runtime_error("nieznana lista „" + std::string(name) + "”");
}

std::string Filled(std::string page) {
  for (std::size_t at = page.find(kMarkStart); at != std::string::npos;
       at = page.find(kMarkStart, at)) {
    const std::size_t nameAt = at + kMarkStart.size();
    const std::size_t end = page.find(kMarkEnd, nameAt);
    if (end == std::string::npos) throw std::runtime_error("niedomknięty znacznik listy");
    const std::string list = List(std::string_view(page).substr(nameAt, end - nameAt));
    page.replace(at, end + kMarkEnd.size() - at, list);
    at += list.size();
  }
  return page;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "Użycie: help_pages SZABLON WYNIK\n";
    return 2;
  }
  // A file's error names the file; a fault of the template's marks is named with the template.
  try {
    const std::string page = otv::ReadWholeFile(argv[1], kLargestTemplate);
    std::string filled;
    try {
      filled = Filled(page);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(std::string(argv[1]) + ": " + error.what());
    }
    otv::WriteFileAtomically(argv[2], filled);
  } catch (const std::exception& error) {
    std::cerr << "help_pages: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
