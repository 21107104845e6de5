#include "generator/ui/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "generator/app/program_info.h"
#include "generator/ui/widgets.h"

namespace ostrogar {

void TQtMessages::ShowInformation(const std::string& text) {
  QMessageBox box(QMessageBox::Information, FromUtf8(kApplicationTitle), FromUtf8(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

bool TQtMessages::AskYesNo(const std::string& question) {
  QMessageBox box(QMessageBox::Question, FromUtf8(kApplicationTitle), FromUtf8(question),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
  box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  box.exec();
  return box.clickedButton() != box.button(QMessageBox::No);
}

}  // namespace ostrogar
