/*
 * Builds modal Qt message boxes over `DialogParent()` from ordered pairs of button text and
 * answer, runs them, and maps the clicked button back to its answer. Questions go through `Ask` or
 * straight to `AskWith`; plain notices go through `Show`. Both widen the box to fit its title with
 * `KeepTitleWhole` before `exec()`, so the layout must be complete by then.
 */
#include "desktop/message_boxes.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "desktop/dialog_parent.h"

namespace otv {
namespace {

// Room for the title bar's icon and buttons beside the title.
constexpr int kTitleBarExtras = 120;

// A button's text and the answer it returns; `Ask` turns these into the pairs `AskWith` takes.
struct TChoice {
  QString text;
  TAnswer answer;
};

// A short message would make a box narrower than its title, which the title bar then cuts off:
// the box is kept at least as wide as the title needs.
void KeepTitleWhole(QMessageBox& box) {
  // Without a grid layout the box is left as Qt sizes it.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // A quarter more than the title's width; a title 200 pixels wide gives 250, and with
  // `kTitleBarExtras` the spacer asks for 370.
  const int title = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4;
  // A zero-height spacer in a new row below all others, spanning every column, adds width only.
  grid->addItem(
      new QSpacerItem(title + kTitleBarExtras, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
      grid->rowCount(), 0, 1, grid->columnCount());
}

// Cancel, and any value the switch does not list, get the reject role.
QMessageBox::ButtonRole RoleOf(TAnswer answer) {
  switch (answer) {
    case TAnswer::Yes:
      return QMessageBox::YesRole;
    case TAnswer::No:
      return QMessageBox::NoRole;
    case TAnswer::Cancel:
      break;
  }
  return QMessageBox::RejectRole;
}

// The choices in order; `defaultChoice` answers Enter, the last answers Escape and the close box.
template <class TResult>
TResult AskWith(QMessageBox::Icon icon, const QString& title, const QString& question,
                const std::vector<std::pair<QString, TResult>>& choices,
                QMessageBox::ButtonRole (*role)(TResult), std::size_t defaultChoice) {
  // No standard buttons: only those added below appear.
  QMessageBox box(icon, title, question, QMessageBox::NoButton, DialogParent());
  std::vector<std::pair<QAbstractButton*, TResult>> buttons;
  for (const auto& [text, answer] : choices)
    buttons.emplace_back(box.addButton(text, role(answer)), answer);
  // `choices` must not be empty and `defaultChoice` must be below its size; `addButton` with text
  // and role makes a push button, so the cast holds.
  box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultChoice].first));
  box.setEscapeButton(buttons.back().first);
  KeepTitleWhole(box);
  box.exec();
  // If no added button matches, as after Escape or the close box, the last answer is returned.
  for (const auto& [button, answer] : buttons) {
    if (box.clickedButton() == button) return answer;
  }
  return buttons.back().second;
}

// The first choice is the default (Enter), the last answers Escape and the close box.
TAnswer Ask(const QString& title, const QString& question, std::initializer_list<TChoice> choices) {
  std::vector<std::pair<QString, TAnswer>> list;
  for (const TChoice& choice : choices)
    list.emplace_back(choice.text, choice.answer);
  // Index 0 makes the first choice the default.
  return AskWith(QMessageBox::Question, title, question, list, &RoleOf, 0);
}

// Overwrite is marked destructive and Save as a plain action; Cancel and unlisted values reject.
QMessageBox::ButtonRole RoleOfFileAnswer(TFileAnswer answer) {
  switch (answer) {
    case TFileAnswer::Overwrite:
      return QMessageBox::DestructiveRole;
    case TFileAnswer::SaveAs:
      return QMessageBox::ActionRole;
    case TFileAnswer::Cancel:
      break;
  }
  return QMessageBox::RejectRole;
}

void Show(QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, DialogParent());
  // Replaces Qt's own OK text so the button gets the access letter O.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
  KeepTitleWhole(box);
  box.exec();
}

}  // namespace

void ShowInformation(const QString& title, const QString& text) {
  Show(QMessageBox::Information, title, text);
}

void ShowWarning(const QString& title, const QString& text) {
  Show(QMessageBox::Warning, title, text);
}

TFileAnswer AskAboutFile(const QString& title, const QString& warning, bool mayOverwrite) {
  std::vector<std::pair<QString, TFileAnswer>> choices;
  // With `mayOverwrite` there are three choices and the default index is 2; without it, two and
  // index 1; both times the default is Anuluj.
  if (mayOverwrite) choices.emplace_back(QStringLiteral("&Nadpisz"), TFileAnswer::Overwrite);
  choices.emplace_back(QStringLiteral("&Zapisz jako\u2026"), TFileAnswer::SaveAs);
  choices.emplace_back(QStringLiteral("&Anuluj"), TFileAnswer::Cancel);
  return AskWith(QMessageBox::Warning, title, warning, choices, &RoleOfFileAnswer,
                 choices.size() - 1);
}

// No is the last choice and the fallback of `Ask`, so only the Tak button yields true.
bool AskYesNo(const QString& title, const QString& question) {
  return Ask(title, question,
             {{QStringLiteral("&Tak"), TAnswer::Yes}, {QStringLiteral("&Nie"), TAnswer::No}}) !=
         TAnswer::No;
}

// Anuluj is last, so Escape and the close box give Cancel.
TAnswer AskYesNoCancel(const QString& title, const QString& question) {
  return Ask(title, question,
             {{QStringLiteral("&Tak"), TAnswer::Yes},
              {QStringLiteral("&Nie"), TAnswer::No},
              {QStringLiteral("&Anuluj"), TAnswer::Cancel}});
}

// Zapisz, first, is the default; Anuluj, last, answers Escape.
TAnswer AskToSave(const QString& title, const QString& question) {
  return Ask(title, question,
             {{QStringLiteral("&Zapisz"), TAnswer::Yes},
              {QStringLiteral("&Nie zapisuj"), TAnswer::No},
              {QStringLiteral("&Anuluj"), TAnswer::Cancel}});
}

}  // namespace otv
