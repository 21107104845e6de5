#pragma once

// The Win32 API, without the min and max macros that break std::min and std::numeric_limits, and
// without the rarely used parts that slow the build. Every file that calls Windows includes this
// instead of <windows.h>; the headers that need windows.h first (shlobj.h, io.h, ...) come after.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
