#include "desktop/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "desktop/qt_text.h"

namespace otv {
namespace {

// Only the programs' own web pages and mail addresses are opened: a web address with a host or
// a mail address. Anything else (a file, a command-like scheme) is not handed to the desktop.
bool IsWebOrMailAddress(const QUrl& url) {
  if (!url.isValid() || url.isLocalFile()) return false;
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    return !url.host().isEmpty();
  }
  return scheme == QLatin1String("mailto") && url.path().contains(QLatin1Char('@'));
}

}  // namespace

void OpenUrl(const std::string& url) {
  const QUrl address(FromUtf8(url), QUrl::StrictMode);
  if (IsWebOrMailAddress(address)) QDesktopServices::openUrl(address);
}

}  // namespace otv
