#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "generator/sheet/document_layout.h"

class QGuiApplication;

// PDF files of the sheet, for the window's export and for the command line. This header needs
// no Qt, so that the command line includes it without becoming a Qt layer.
namespace ostrogar {

// The PDF of the document on A4, in memory: text as text (searchable, its letters as they
// are), the character's name (or "Postać") as the PDF's title, "Ostrogar" as its author and the
// layout's name as its subject.
// Throws otv::TUserError when Qt cannot write it.
std::string PdfDocument(const TPrintDocument& document);

// The title of a PDF of the document: the character's name, "Postać" without one.
std::string PdfTitle(const TPrintDocument& document);

// What painting without a window needs, for as long as it lives: the fonts of a Qt
// application. Without a display it runs on Qt's offscreen platform.
class TPaperSession {
 public:
  TPaperSession();
  ~TPaperSession();
  TPaperSession(const TPaperSession&) = delete;
  TPaperSession& operator=(const TPaperSession&) = delete;

 private:
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace ostrogar
