#pragma once

#include <string>

namespace otv {

// Opens a web (http, https) or mail address with the desktop's default browser or mail program,
// without waiting; any other address is refused. A failure shows nothing.
void OpenUrl(const std::string& url);

}  // namespace otv
