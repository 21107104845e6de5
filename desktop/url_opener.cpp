#include "desktop/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "desktop/qt_text.h"

namespace otv {

void OpenUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(FromUtf8(url)));
}

}  // namespace otv
