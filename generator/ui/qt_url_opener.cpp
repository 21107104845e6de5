#include "generator/ui/qt_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "generator/ui/widgets.h"

namespace ostrogar {

void TQtUrlOpener::Open(const std::string& url) {
  QDesktopServices::openUrl(QUrl(FromUtf8(url)));
}

}  // namespace ostrogar
