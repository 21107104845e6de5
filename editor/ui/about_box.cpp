/*
 * Fills the shared about box with the editor's content: product lines, version, author, three
 * links, the memo text and the box's size. MakeAboutBox builds a new box from this content on each
 * call and gives the caller ownership.
 */
#include "editor/ui/about_box.h"

#include <memory>

#include "common/program_info.h"
#include "desktop/qt_text.h"
#include "desktop/url_opener.h"

namespace otvedytor {
namespace {

otv::TAboutLink Link(const char* objectName, std::string_view caption, std::string_view address) {
  // The click handler keeps its own copy of the address, so it still opens after the caller's
  // string, such as the temporary "mailto:" text, is gone.
  return {objectName, otv::FromUtf8(caption), otv::FromUtf8(address),
          [url = std::string(address)] { otv::OpenUrl(url); }};
}

otv::TAboutBoxContent Content() {
  otv::TAboutBoxContent content;
  // Only the third product line is given an object name; the first two pass an empty one.
  content.product = {{"", otv::FromUtf8(otv::kProductName)},
                     {"", QStringLiteral("Kadrelin")},
                     {"Label11", QStringLiteral("Rezezi OTV")}};
  content.version = otv::FromUtf8(kAboutVersion);
  content.author = otv::FromUtf8(kAuthorName);
  // The author's address is shown as is and opened with "mailto:" in front of it.
  content.mail = Link("Label6", kAuthorMail, "mailto:" + std::string(kAuthorMail));
  content.programSite = Link("Label10", kProgramSiteCaption, kProgramSite);
  content.gameSite = Link("Label9", kGameSiteCaption, kGameSite);
  content.memoHtml = QStringLiteral(
      "<p align=center>Edytor plików postaci<br>do gry fabularnej<br>"
      "<b>Ostrogar: Tarvenia</b><br>Kadrelin<br>Rezezi OTV</p>"
      "<p align=center>Pozwala poprawić ręcznie<br>dowolny z 397 wierszy pliku.</p>"
      "<p align=center>Uwagi prosimy przesyłać<br>na adres autora.</p>");
  content.memoReadOnly = false;
  content.closeBox = true;
  // The box is given a fixed size of 430 by 256.
  content.size = QSize(430, 256);
  return content;
}

}  // namespace

std::unique_ptr<otv::TAboutBox> MakeAboutBox(QWidget* parent) {
  return std::make_unique<otv::TAboutBox>(Content(), parent);
}

}  // namespace otvedytor
