#include <clocale>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "generator/cli/otvsheet.h"
#include "generator/sheet/sheet_stamp.h"
#ifdef OSTROGAR_WITH_PAPER
#include "generator/paper/pdf_document.h"
#endif

namespace {

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0, error);
  return self.parent_path();
}

}  // namespace

int main(int argc, char* argv[]) {
  std::setlocale(LC_ALL, "");
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  ostrogar::TOtvSheetSetting setting{ProgramFolder(argv[0]), ostrogar::SheetStampNow(), {}};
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
