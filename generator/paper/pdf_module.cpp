// otvsheet's PDF module: the PDF writer of the paper library behind the plain interface
// otvsheet knows, with the Qt application painting needs, for as long as the writer lives.
#include "generator/paper/pdf_document.h"
#include "generator/platform/pdf_writer.h"

#ifdef _WIN32
#define OSTROGAR_MODULE_EXPORT __declspec(dllexport)
#else
#define OSTROGAR_MODULE_EXPORT __attribute__((visibility("default")))
#endif

namespace ostrogar {
namespace {

class TModulePdfWriter final : public IPdfWriter {
 public:
  std::string Pdf(const TPrintDocument& document) override { return PdfDocument(document); }

 private:
  TPaperSession session_;
};

}  // namespace
}  // namespace ostrogar

extern "C" OSTROGAR_MODULE_EXPORT ostrogar::IPdfWriter* ostrogar_start_pdf_writer() {
  return new ostrogar::TModulePdfWriter();
}
