#pragma once

class QMenuBar;
class QWidget;

// Builders of the parts of the main window, one file each. A builder creates the controls with
// their names, captions, hints and help context numbers, lays them out, registers the controls
// that show the sheet with the view and wires their events to the core.
namespace ostrogar {

struct TPageContext;

QWidget* BuildSkillsPage(const TPageContext& context);      // "Umiejętności"
QWidget* BuildSlotSkillsPage(const TPageContext& context);  // "Umiejętności 2"
QWidget* BuildInfoPage(const TPageContext& context);        // "Info"
QWidget* BuildManeuversPage(const TPageContext& context);   // "Manewry"
QWidget* BuildMagicPage(const TPageContext& context);       // "Magia"
QWidget* BuildPrintPage(const TPageContext& context);       // "Drukowanie"
QWidget* BuildSummaryPage(const TPageContext& context);     // "Główne"
QWidget* BuildPanel(const TPageContext& context);           // the buttons at the bottom
QMenuBar* BuildMainMenu(const TPageContext& context);

}  // namespace ostrogar
