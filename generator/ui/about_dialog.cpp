/*
 * Builds the about box from fixed program facts and gives each of its three links a callback that
 * runs the matching label command in the generator. The callbacks hold the generator by reference,
 * so it must still exist whenever a link is clicked.
 */
#include "generator/ui/about_dialog.h"

#include "common/program_info.h"
#include "generator/app/generator.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

otv::TAboutBoxContent ContentFor(TGenerator& generator) {
  otv::TAboutBoxContent content;
  content.product = {{"", FromUtf8(otv::kProductName)}, {"", QStringLiteral("Kadrelin")}};
  content.version = FromUtf8(kAboutVersion);
  content.author = FromUtf8(kAuthorName);
  // Unlike the two site entries, the mail entry has an empty third string; a click on it still
  // goes through its callback.
  content.mail = {"Label6", FromUtf8(kAuthorMail), QString(),
                  [&generator] { generator.Run(TCommand::Label6Click); }};
  content.programSite = {"Label10", FromUtf8(kProgramSiteCaption), FromUtf8(kProgramSite),
                         [&generator] { generator.Run(TCommand::Label10Click); }};
  content.gameSite = {"Label9", FromUtf8(kGameSiteCaption), FromUtf8(kGameSite),
                      [&generator] { generator.Run(TCommand::Label9Click); }};
  content.memoHtml = QStringLiteral(
      "<p align=center>Generator postaci<br>do gry fabularnej<br><b>Ostrogar: Tarvenia</b></p>"
      "<p align=center>Pomaga stworzyć bohatera<br>zgodnie z zasadami gry.</p>"
      "<p align=center>Uwagi i pomysły prosimy<br>przesyłać na adres autora.</p>"
      "<p align=center>Dobrej zabawy!</p>");
  content.okIcon = Icon(QStringLiteral("ok"));
  return content;
}

}  // namespace

TFoprog::TFoprog(TGenerator& generator, QWidget* parent)
    : otv::TAboutBox(ContentFor(generator), parent) {}

}  // namespace ostrogar
