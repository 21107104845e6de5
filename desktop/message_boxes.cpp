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

struct TChoice {
  QString text;
  TAnswer answer;
};

// A short message would make a box narrower than its title, which the title bar then cuts off:
// the box is kept at least as wide as the title needs.
void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int title = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4;
  grid->addItem(
      new QSpacerItem(title + kTitleBarExtras, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
      grid->rowCount(), 0, 1, grid->columnCount());
}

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

// The first choice is the default (Enter), the last answers Escape and the close box.
TAnswer Ask(const QString& title, const QString& question, std::initializer_list<TChoice> choices) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, DialogParent());
  std::vector<std::pair<QAbstractButton*, TAnswer>> buttons;
  for (const TChoice& choice : choices)
    buttons.emplace_back(box.addButton(choice.text, RoleOf(choice.answer)), choice.answer);
  box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front().first));
  box.setEscapeButton(buttons.back().first);
  KeepTitleWhole(box);
  box.exec();
  for (const auto& [button, answer] : buttons) {
    if (box.clickedButton() == button) return answer;
  }
  return buttons.back().second;
}

}  // namespace

void ShowInformation(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, DialogParent());
  box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
  KeepTitleWhole(box);
  box.exec();
}

bool AskYesNo(const QString& title, const QString& question) {
  return Ask(title, question,
             {{QStringLiteral("&Tak"), TAnswer::Yes}, {QStringLiteral("&Nie"), TAnswer::No}}) !=
         TAnswer::No;
}

TAnswer AskYesNoCancel(const QString& title, const QString& question) {
  return Ask(title, question,
             {{QStringLiteral("&Tak"), TAnswer::Yes},
              {QStringLiteral("&Nie"), TAnswer::No},
              {QStringLiteral("&Anuluj"), TAnswer::Cancel}});
}

TAnswer AskToSave(const QString& title, const QString& question) {
  return Ask(title, question,
             {{QStringLiteral("&Zapisz"), TAnswer::Yes},
              {QStringLiteral("&Nie zapisuj"), TAnswer::No},
              {QStringLiteral("&Anuluj"), TAnswer::Cancel}});
}

}  // namespace otv
