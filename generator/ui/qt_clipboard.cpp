/*
 * Puts one sheet on the clipboard as plain text, HTML and RTF together.
 */
#include "generator/ui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "generator/ui/widgets.h"

namespace ostrogar {

void TQtClipboard::Put(const TClipboardContent& content) {
  auto* data = new QMimeData;
  data->setText(FromUtf8(content.plainText));
  data->setHtml(FromUtf8(content.html));
  const QByteArray rtf = QByteArray::fromStdString(content.rtf);
  data->setData(QStringLiteral("text/rtf"), rtf);
  data->setData(QStringLiteral("application/rtf"), rtf);
  // setMimeData takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace ostrogar
