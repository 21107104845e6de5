#include "desktop/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace otv {
namespace {

// Room for the title bar's icon and buttons beside the title.
constexpr int kTitleBarExtras = 120;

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

}  // namespace

void ShowInformation(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  KeepTitleWhole(box);
  box.exec();
}

bool AskYesNo(const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
  box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  KeepTitleWhole(box);
  box.exec();
  return box.clickedButton() != box.button(QMessageBox::No);
}

TSaveChoice AskSaveChanges(const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* save = box.addButton(QStringLiteral("&Zapisz"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QStringLiteral("&Nie zapisuj"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  KeepTitleWhole(box);
  box.exec();
  if (box.clickedButton() == save) return TSaveChoice::Save;
  if (box.clickedButton() == discard) return TSaveChoice::Discard;
  return TSaveChoice::Cancel;
}

}  // namespace otv
