/*
 * Shows the generator's messages and questions through the shared desktop helpers in otv, each
 * titled with the application's name and turned from UTF-8 into Qt text. The question about copies
 * goes to its own dialog over the dialog parent.
 */
#include "generator/ui/qt_messages.h"

#include "common/program_info.h"
#include "desktop/message_boxes.h"
#include "desktop/dialog_parent.h"
#include "desktop/qt_text.h"
#include "generator/ui/copies_question.h"

namespace ostrogar {

void TQtMessages::ShowInformation(const std::string& text) {
  otv::ShowInformation(otv::FromUtf8(kApplicationTitle), otv::FromUtf8(text));
}

void TQtMessages::ShowWarning(const std::string& text) {
  otv::ShowWarning(otv::FromUtf8(kApplicationTitle), otv::FromUtf8(text));
}

otv::TFileAnswer TQtMessages::AskAboutFile(const std::string& warning, bool mayOverwrite) {
  return otv::AskAboutFile(otv::FromUtf8(kApplicationTitle), otv::FromUtf8(warning), mayOverwrite);
}

bool TQtMessages::AskYesNo(const std::string& question) {
  return otv::AskYesNo(otv::FromUtf8(kApplicationTitle), otv::FromUtf8(question));
}

TSaveAnswer TQtMessages::AskSaveChanges(const std::string& question) {
  // Yes saves and No discards; Cancel, and any other value of the answer, fall to the Cancel after
  // the switch, so nothing is saved or discarded without a clear answer.
  switch (otv::AskToSave(otv::FromUtf8(kApplicationTitle), otv::FromUtf8(question))) {
    case otv::TAnswer::Yes:
      return TSaveAnswer::Save;
    case otv::TAnswer::No:
      return TSaveAnswer::Discard;
    case otv::TAnswer::Cancel:
      break;
  }
  return TSaveAnswer::Cancel;
}

std::vector<TCopyAnswer> TQtMessages::AskAboutCopies(const std::string& heading,
                                                     const std::vector<std::string>& copies) {
  return AskAboutCopiesInDialog(otv::DialogParent(), heading, copies);
}

}  // namespace ostrogar
