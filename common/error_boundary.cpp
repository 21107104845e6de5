/*
 * Turns a stored failure into user text by rethrowing it, so the order of the catch clauses picks
 * the wording.
 */
#include "common/error_boundary.h"

#include <new>

namespace otv {

std::string FailureText(const std::exception_ptr& failure, const TFailureTexts& texts) {
  try {
    std::rethrow_exception(failure);
  } catch (const TFileError& error) {
    return FileErrorMessage(error);
  } catch (const std::bad_alloc&) {
    // Caught before std::exception, which would otherwise give the library's own text for running
    // out of memory.
    return std::string(texts.outOfMemory);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return std::string(texts.unknown);
  }
}

}  // namespace otv
