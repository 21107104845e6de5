#pragma once

class QCoreApplication;
class QWidget;

// Qt's own texts (the buttons of standard dialogs, the file dialogs, the print dialogs, the
// context menus of text boxes) in Polish, like the programs' texts, whatever language the
// desktop speaks.
namespace otv {

// Loads Qt's Polish translation from the folder Qt keeps its translations in, then the programs'
// own catalogue of the texts Qt's lacks (those of the print, page setup, printer properties and
// preview dialogs, and the option names of the print system), and installs both into
// `application`. False when Qt's translation is not installed; Qt's texts then stay English.
bool LoadQtTranslation(QCoreApplication& application);

// The print system names its options and their choices itself (from the printer's description),
// and Qt shows those names as they come. The names our catalogue knows (the common ones: paper
// size, two-sided printing, resolution, colour, paper source, quality) are put in Polish in the
// labels, group titles, buttons and lists of `window`.
void TranslatePrintSystemTexts(QWidget* window);
// The same for `dialog` and every window it opens (the printer's properties, the page setup),
// each time one is shown.
void WatchPrintSystemTexts(QWidget* dialog);

// The file of the programs' own catalogue, built into them.
inline constexpr char kOwnQtTranslation[] = ":/translations/qt_translation_pl.qm";

}  // namespace otv
