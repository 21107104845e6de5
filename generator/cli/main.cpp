#include <clocale>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/path_text.h"
#include "common/program_environment.h"
#include "generator/cli/otvsheet.h"
#include "generator/sheet/sheet_stamp.h"
#ifdef OSTROGAR_WITH_PAPER
#include "generator/paper/pdf_document.h"
#endif

namespace {

std::filesystem::path ProgramFolder(const char* argv0) {
  std::filesystem::path self = otv::ProgramFile();
  std::error_code error;
  if (self.empty()) self = std::filesystem::absolute(otv::PathFromUtf8(argv0), error);
  return self.parent_path();
}

}  // namespace

int main(int argc, char* argv[]) {
  std::setlocale(LC_ALL, "");
  otv::UseBytesForStandardOutput();
  const std::vector<std::string> arguments = otv::ProgramArguments(argc, argv);
  ostrogar::TOtvSheetSetting setting{
      ProgramFolder(argv[0]), ostrogar::SheetStampNow(), {}, otv::StandardOutputIsTerminal()};
#ifdef OSTROGAR_WITH_PAPER
  // Only PDF files need Qt's fonts; the text sheets start no Qt at all.
  std::unique_ptr<ostrogar::TPaperSession> paper;
  if (ostrogar::AsksForPdf(arguments)) {
    paper = std::make_unique<ostrogar::TPaperSession>();
    setting.pdf = ostrogar::PdfDocument;
  }
#endif
  return ostrogar::RunOtvSheet(arguments, setting, std::cout, std::cerr);
}
