#include "common/error_boundary.h"

#include <new>

namespace otv {
namespace {

std::string FileFailureText(const TFileError& error, const TFailureTexts& texts) {
  std::string text = FileErrorText(error.SystemError(), texts.files);
  if (!texts.fileNamed || error.Path().empty()) return text;
  return "Plik „" + PathForMessage(error.Path()) + "”: " + text + ".";
}

}  // namespace

std::string FailureText(const std::exception_ptr& failure, const TFailureTexts& texts) {
  try {
    std::rethrow_exception(failure);
  } catch (const TFileError& error) {
    return FileFailureText(error, texts);
  } catch (const std::bad_alloc&) {
    return std::string(texts.outOfMemory);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return std::string(texts.unknown);
  }
}

}  // namespace otv
