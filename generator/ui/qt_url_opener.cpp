/*
 * Hands a URL to the shared desktop opener, otv::OpenUrl.
 */
#include "generator/ui/qt_url_opener.h"

#include "desktop/url_opener.h"

namespace ostrogar {

void TQtUrlOpener::Open(const std::string& url) {
  otv::OpenUrl(url);
}

}  // namespace ostrogar
