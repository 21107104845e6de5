#pragma once

#include <string>

#include "generator/platform/print_document.h"

// The PDF writer otvsheet loads from a module of its own when it is asked for PDF files, so that
// a run that prints text sheets starts without Qt.
namespace ostrogar {

class IPdfWriter {
 public:
  virtual ~IPdfWriter() = default;
  // The PDF of the document on A4, in memory. Throws otv::TUserError when it cannot be made.
  virtual std::string Pdf(const TPrintDocument& document) = 0;
};

// The function the module exports: starts what painting without a window needs and gives the
// writer, which the caller deletes before the module is unloaded.
using TStartPdfWriter = IPdfWriter* (*)();
inline constexpr char kStartPdfWriter[] = "ostrogar_start_pdf_writer";

}  // namespace ostrogar
