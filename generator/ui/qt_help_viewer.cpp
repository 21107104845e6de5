#include "generator/ui/qt_help_viewer.h"

#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// Each topic is the page ostrog_<number>.html of the help; the introduction is ostrog.html.
otv::THelpBook GeneratorHelp() {
  return {QStringLiteral("Pomoc programu Ostrogar: Tarvenia"),
          Icon(QStringLiteral("help")),
          QStringLiteral("qrc:/help/ostrog"),
          {
              {0, QStringLiteral("Wprowadzenie")},
              {20, QStringLiteral("Okno programu")},
              {30, QStringLiteral("Przyciski na dole okna")},
              {40, QStringLiteral("Strona \u201eG\u0142\u00f3wne\u201d")},
              {60, QStringLiteral("Umiej\u0119tno\u015bci i cechy")},
              {70, QStringLiteral("Strona \u201eInfo\u201d")},
              {80, QStringLiteral("Strona \u201eManewry\u201d")},
              {90, QStringLiteral("Strona \u201eMagia\u201d")},
              {100, QStringLiteral("Strona \u201eDrukowanie\u201d")},
              {110, QStringLiteral("Menu programu")},
              {120, QStringLiteral("Okno \u201eUstawienia\u201d")},
          }};
}

}  // namespace

TQtHelpViewer::TQtHelpViewer() : window_(GeneratorHelp()) {}

}  // namespace ostrogar
