#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "generator/model/field_ids.h"

// The topics of the program's help: one table for the help window's list of topics and for the
// help context numbers the window's controls carry (F1 opens the topic of the control that has
// the keyboard). Topic n is the help page ostrog_<n>.html; topic 0 is the introduction.
namespace ostrogar {

enum class THelpTopic : std::uint8_t {
  Contents,
  Window,
  Panel,
  Summary,
  Skills,
  Info,
  Maneuvers,
  Magic,
  Print,
  Menu,
  Settings,
  Race,
};

struct THelpTopicRow {
  THelpTopic id;
  int contextNumber;
  std::string_view title;  // as the help window lists it
};

inline constexpr std::array<THelpTopicRow, 12> kHelpTopics = {{
    {THelpTopic::Contents, 0, "Wprowadzenie"},
    {THelpTopic::Window, 20, "Okno programu"},
    {THelpTopic::Panel, 30, "Przyciski na dole okna"},
    {THelpTopic::Summary, 40, "Strona \u201eG\u0142\u00f3wne\u201d"},
    {THelpTopic::Skills, 60, "Umiej\u0119tno\u015bci i cechy"},
    {THelpTopic::Info, 70, "Strona \u201eInfo\u201d"},
    {THelpTopic::Maneuvers, 80, "Strona \u201eManewry\u201d"},
    {THelpTopic::Magic, 90, "Strona \u201eMagia\u201d"},
    {THelpTopic::Print, 100, "Strona \u201eDrukowanie\u201d"},
    {THelpTopic::Menu, 110, "Menu programu"},
    {THelpTopic::Settings, 120, "Okno \u201eUstawienia\u201d"},
    {THelpTopic::Race, 130, "Okno \u201eWyb\u00f3r Rasy\u201d"},
}};
static_assert(FollowsEnumOrder(kHelpTopics, IndexOf(THelpTopic::Race) + 1));

constexpr int HelpContext(THelpTopic topic) {
  return kHelpTopics[IndexOf(topic)].contextNumber;
}

// The topic of each page of the left tabbed area.
struct TPageHelpRow {
  TPage id;
  THelpTopic topic;
};

inline constexpr std::array<TPageHelpRow, kPageCount> kPageHelp = {{
    {TPage::TabUmiej1, THelpTopic::Skills},
    {TPage::TabUmiej2, THelpTopic::Skills},
    {TPage::TabInfo, THelpTopic::Info},
    {TPage::TabManewry, THelpTopic::Maneuvers},
    {TPage::TabMagia, THelpTopic::Magic},
    {TPage::TabDrukowanie, THelpTopic::Print},
}};
static_assert(FollowsEnumOrder(kPageHelp, kPageCount));

constexpr int HelpContext(TPage page) {
  return HelpContext(kPageHelp[IndexOf(page)].topic);
}

}  // namespace ostrogar
