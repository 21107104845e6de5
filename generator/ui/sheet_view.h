#pragma once

#include <array>

#include "generator/model/character_sheet.h"

class QAbstractButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace ostrogar {

class TManeuverCheckList;
class TTraitRow;

// The widgets that show the sheet, by the field each one shows. The core reports which fields
// changed; the view refreshes exactly their widgets from the model. Writing a model value into a
// widget never raises the widget's own change signal, so nothing flows back into the core.
class TSheetView {
 public:
  explicit TSheetView(const TCharacterSheet& sheet) : sheet_(sheet) {}

  void Bind(TTraitId trait, TTraitRow* row);
  void Bind(TTextField field, QWidget* widget);   // a QLineEdit, a QLabel or an editable QComboBox
  void Bind(TLinesField field, QWidget* widget);  // a TMemoEdit or a QListWidget of names
  // A radio button of a pair shows the field on the button ticked for true; `partner` is the
  // one ticked for false.
  void Bind(TCheckField field, QAbstractButton* box, QAbstractButton* partner = nullptr);
  void Bind(TSliderField slider, QScrollBar* bar);
  void Bind(TManeuverListId list, TManeuverCheckList* checkList);
  void BindPages(QTabWidget* pages) { pages_ = pages; }

  void Show(TTraitId trait);
  void Show(TTextField field);
  void Show(TLinesField field);
  void Show(TCheckField field);
  void Show(TSliderField slider);
  void Show(TManeuverListId list);
  void Show(TPage page);  // the core asks for a page of the left tabbed area
  void ShowAll();

 private:
  const TCharacterSheet& sheet_;
  std::array<TTraitRow*, kRatedValueCount> traits_{};
  std::array<QWidget*, kTextFieldCount> texts_{};
  std::array<QWidget*, kLinesFieldCount> lines_{};
  std::array<QAbstractButton*, kCheckFieldCount> checks_{};
  std::array<QAbstractButton*, kCheckFieldCount> partners_{};
  std::array<QScrollBar*, kSliderFieldCount> sliders_{};
  std::array<TManeuverCheckList*, kManeuverListCount> maneuvers_{};
  QTabWidget* pages_ = nullptr;
};

}  // namespace ostrogar
