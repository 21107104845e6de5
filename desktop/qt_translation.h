#pragma once

class QCoreApplication;

// Qt's own texts (the buttons of standard dialogs, the file dialogs, the context menus of text
// boxes) in Polish, like the programs' texts, whatever language the desktop speaks.
namespace otv {

// Loads Qt's Polish translation from the folder Qt keeps its translations in and installs it
// into `application`. False when the translation is not installed; Qt's texts then stay
// English.
bool LoadQtTranslation(QCoreApplication& application);

}  // namespace otv
