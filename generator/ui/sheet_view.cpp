#include "generator/ui/sheet_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>

#include "common/text_lines.h"
#include "desktop/qt_text.h"
#include "generator/ui/maneuver_check_list.h"
#include "generator/ui/memo_edit.h"
#include "generator/ui/trait_row.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

std::size_t TraitSlot(TTraitId trait) {
  return static_cast<std::size_t>(Position(trait) - 1);
}

QStringList ToStringList(const otv::TPackedLines& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string_view line : lines)
    list.append(FromUtf8(line));
  return list;
}

// Setting the text only when it differs keeps the cursor where the user is typing. A box holds
// at most its longest text; a longer one (a name a file brought in) is converted only as far as
// the box can show it: three bytes of UTF-8 make at least one unit of the box's text.
void ShowLineEdit(QLineEdit* edit, const TTextState& state) {
  const std::size_t most = static_cast<std::size_t>(edit->maxLength()) * 3;
  const QString text = FromUtf8(otv::Utf8Start(state.text, most));
  if (edit->text() != text) {
    const QSignalBlocker blocker(edit);
    edit->setText(text);
    edit->setCursorPosition(0);
  }
  edit->setEnabled(state.enabled);
  ShowButtonFace(edit, state.buttonFace);
  ShowRed(edit, state.red);  // after the face: a red box shows red whatever it is
  edit->setVisible(state.visible);
}

void ShowTextWidget(QWidget* widget, const TTextState& state) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    ShowLineEdit(edit, state);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(FromUtf8(state.text));
    ShowRed(label, state.red);
    label->setVisible(state.visible);
  } else if (auto* picker = qobject_cast<QComboBox*>(widget)) {
    const QString text = FromUtf8(state.text);
    if (picker->currentText() == text) return;
    const QSignalBlocker blocker(picker);
    picker->setEditText(text);
  }
}

void ShowNames(QListWidget* list, const TLinesState& state) {
  const QStringList names = ToStringList(state.lines);
  bool same = list->count() == names.size();
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == names[i];
  if (!same) {
    const int selected = list->currentRow();
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(names);
    list->setCurrentRow(std::min(selected, static_cast<int>(list->count()) - 1));
  }
  ShowRed(list, state.red);
}

// The whole text in one operation of the box, however many lines it has.
// A box holds at most this much of a memo: a text box of millions of lines takes gigabytes and
// minutes to fill. A longer memo is shown cut and read-only; the character keeps every line.
constexpr std::size_t kMostShownMemoBytes = 1 << 20;
constexpr std::size_t kMostShownMemoLines = 20'000;

// The length of the memo's start that the box shows: whole lines, never a character cut.
std::size_t ShownLength(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t line = 0; line < kMostShownMemoLines && end < text.size(); ++line) {
    const std::size_t next = text.find('\n', end);
    if (next == std::string_view::npos)
      return text.size() <= kMostShownMemoBytes ? text.size() : end;
    if (next >= kMostShownMemoBytes) break;
    end = next + 1;
  }
  return end;
}

void ShowMemo(TMemoEdit* memo, const TLinesState& state) {
  if (memo->Lines() == state.lines) return;
  const QSignalBlocker blocker(memo);
  const std::string_view text = state.lines.Text();
  const std::size_t shown = ShownLength(text);
  const bool cut = shown < text.size();
  QString content = FromUtf8(text.substr(0, shown));
  if (cut) {
    content += QStringLiteral(
        "\u2026\n(Dalsze wiersze nie są tu pokazane: tekst jest zbyt długi, by go tu poprawiać. "
        "Postać zachowuje go w całości.)");
  }
  memo->setReadOnly(cut);
  memo->setPlainText(content);
  memo->SetLines(state.lines);
}

}  // namespace

void TSheetView::Bind(TTraitId trait, TTraitRow* row) {
  traits_[TraitSlot(trait)] = row;
}

void TSheetView::Bind(TTextField field, QWidget* widget) {
  texts_[IndexOf(field)] = widget;
}

void TSheetView::Bind(TLinesField field, QWidget* widget) {
  lines_[IndexOf(field)] = widget;
}

void TSheetView::Bind(TCheckField field, QAbstractButton* box, QAbstractButton* partner) {
  checks_[IndexOf(field)] = box;
  partners_[IndexOf(field)] = partner;
}

void TSheetView::Bind(TSliderField slider, QScrollBar* bar) {
  sliders_[IndexOf(slider)] = bar;
}

void TSheetView::Bind(TManeuverListId list, TManeuverCheckList* checkList) {
  maneuvers_[IndexOf(list)] = checkList;
}

void TSheetView::Show(TTraitId trait) {
  if (TTraitRow* row = traits_[TraitSlot(trait)]) row->Show(sheet_);
}

void TSheetView::Show(TTextField field) {
  if (QWidget* widget = texts_[IndexOf(field)]) ShowTextWidget(widget, sheet_.TextState(field));
}

void TSheetView::Show(TLinesField field) {
  QWidget* widget = lines_[IndexOf(field)];
  const TLinesState state{sheet_.Lines(field), sheet_.IsRed(field)};
  if (auto* memo = qobject_cast<TMemoEdit*>(widget)) ShowMemo(memo, state);
  if (auto* list = qobject_cast<QListWidget*>(widget)) ShowNames(list, state);
}

void TSheetView::Show(TCheckField field) {
  QAbstractButton* box = checks_[IndexOf(field)];
  if (!box) return;
  const bool checked = sheet_.IsChecked(field);
  QAbstractButton* partner = partners_[IndexOf(field)];
  const QSignalBlocker blocker(box);
  if (partner && !checked) {
    const QSignalBlocker partnerBlocker(partner);
    partner->setChecked(true);
  }
  box->setChecked(checked);
}

void TSheetView::Show(TSliderField slider) {
  QScrollBar* bar = sliders_[IndexOf(slider)];
  if (!bar) return;
  const QSignalBlocker blocker(bar);
  bar->setValue(sheet_.SliderPosition(slider));
}

void TSheetView::Show(TManeuverListId list) {
  if (TManeuverCheckList* checkList = maneuvers_[IndexOf(list)]) {
    checkList->Show(sheet_.Maneuvers(list));
  }
}

void TSheetView::Show(TPage page) {
  if (pages_) pages_->setCurrentIndex(static_cast<int>(page));
}

void TSheetView::ShowAll() {
  for (TTraitId trait : RatedValues())
    Show(trait);
  for (int i = 0; i < kTextFieldCount; ++i)
    Show(static_cast<TTextField>(i));
  for (int i = 0; i < kLinesFieldCount; ++i)
    Show(static_cast<TLinesField>(i));
  for (int i = 0; i < kCheckFieldCount; ++i)
    Show(static_cast<TCheckField>(i));
  for (int i = 0; i < kSliderFieldCount; ++i)
    Show(static_cast<TSliderField>(i));
  for (int i = 0; i < kManeuverListCount; ++i)
    Show(static_cast<TManeuverListId>(i));
}

}  // namespace ostrogar
