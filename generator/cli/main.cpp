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
#ifdef OSTROGAR_PDF_MODULE
#include "common/program_module.h"
#include "common/user_error.h"
#include "generator/platform/pdf_writer.h"
#endif

namespace {

std::filesystem::path ProgramFolder(const char* argv0) {
  std::filesystem::path self = otv::ProgramFile();
  std::error_code error;
  if (self.empty()) self = std::filesystem::absolute(otv::PathFromUtf8(argv0), error);
  return self.parent_path();
}

#ifdef OSTROGAR_PDF_MODULE
// Beside the program (the build, Windows), else where it is installed beside the programs'.
std::filesystem::path PdfModuleFile(const std::filesystem::path& programFolder) {
  const std::filesystem::path beside = programFolder / OSTROGAR_PDF_MODULE;
  std::error_code error;
  if (std::filesystem::exists(beside, error)) return beside;
  return (programFolder / OSTROGAR_PDF_MODULE_FROM_PROGRAM / OSTROGAR_PDF_MODULE)
      .lexically_normal();
}

// Loads the PDF module and starts its writer; an empty writer and the reason when it cannot.
std::unique_ptr<ostrogar::IPdfWriter> StartPdfWriter(otv::TProgramModule& module,
                                                     const std::filesystem::path& programFolder,
                                                     std::string& failure) {
  try {
    module.Load(PdfModuleFile(programFolder));
    const auto start =
        reinterpret_cast<ostrogar::TStartPdfWriter>(module.Function(ostrogar::kStartPdfWriter));
    return std::unique_ptr<ostrogar::IPdfWriter>(start());
  } catch (const std::exception& error) {
    failure = error.what();
    return nullptr;
  }
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
  std::setlocale(LC_ALL, "");
  otv::UseBytesForStandardOutput();
  const std::vector<std::string> arguments = otv::ProgramArguments(argc, argv);
  ostrogar::TOtvSheetSetting setting{
      ProgramFolder(argv[0]), ostrogar::SheetStampNow(), {}, otv::StandardOutputIsTerminal(), {}};
#ifdef OSTROGAR_PDF_MODULE
  // Only PDF files need Qt, which the module brings; the text sheets start no Qt at all. The
  // writer goes before the module that holds its code.
  otv::TProgramModule module;
  std::unique_ptr<ostrogar::IPdfWriter> writer;
  if (ostrogar::AsksForPdf(arguments)) {
    writer = StartPdfWriter(module, setting.programFolder, setting.pdfUnavailable);
    if (writer)
      setting.pdf = [&writer](const ostrogar::TPrintDocument& document) {
        return writer->Pdf(document);
      };
  }
#endif
  return ostrogar::RunOtvSheet(arguments, setting, std::cout, std::cerr);
}
