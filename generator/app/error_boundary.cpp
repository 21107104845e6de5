#include "generator/app/error_boundary.h"

#include <new>

namespace ostrogar {

std::string TErrorBoundary::MessageOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const otv::TFileError& error) {
    return otv::FileErrorText(error.SystemError(), otv::kGeneratorFileErrors);
  } catch (const std::bad_alloc&) {
    return "Brak pamięci.";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Nieznany błąd.";
  }
}

}  // namespace ostrogar
