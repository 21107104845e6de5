#include "generator/paper/pdf_document.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "common/user_error.h"
#include "generator/paper/paper_output.h"
#include "generator/paper/pdf_info.h"

namespace ostrogar {
namespace {

constexpr int kPdfDotsPerInch = 1200;
constexpr char kUnnamed[] = "Postać";  // the title of a character without a name
constexpr char kAuthor[] = "Ostrogar";

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Without a window the platform's notes (a missing runtime folder, say) would end up among the
// program's own messages; only Qt's critical and fatal messages are let through.
void KeepSevereMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, text);
}

}  // namespace

std::string PdfDocument(const TPrintDocument& document) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDotsPerInch);
    writer.setTitle(FromUtf8(PdfTitle(document)));
    writer.setCreator(QStringLiteral("ostrogar"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    if (!PrintOnDevice(document, writer))
      throw otv::TUserError("Nie udało się utworzyć pliku PDF.");
  }
  const QByteArray& bytes = buffer.data();
  const std::string pdf(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // The writer sets neither author nor subject; the file is still whole without them.
  return WithPdfInfo(pdf, {{"Author", kAuthor}, {"Subject", document.layoutName}}).value_or(pdf);
}

std::string PdfTitle(const TPrintDocument& document) {
  return document.characterName.empty() ? kUnnamed : document.characterName;
}

TPaperSession::TPaperSession() {
  qInstallMessageHandler(KeepSevereMessages);
#ifndef _WIN32
  // Without a display the X and Wayland platforms cannot start; Windows always has its own.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  static int argc = 1;
  static char name[] = "otvsheet";
  static char* argv[] = {name, nullptr};
  application_ = std::make_unique<QGuiApplication>(argc, argv);
}

TPaperSession::~TPaperSession() = default;

}  // namespace ostrogar
