#pragma once

#include <string>

namespace otv {

// Opens a web or mail address with the desktop's default browser or mail program, without
// waiting; a failure shows nothing.
void OpenUrl(const std::string& url);

}  // namespace otv
