/*
 * Builds the generator's error boundary from the shared one, with Polish failure texts and each
 * failure shown as a warning.
 */
#include "generator/app/error_boundary.h"

#include <string>

namespace ostrogar {
namespace {

constexpr otv::TFailureTexts kGeneratorFailures = {"Brak pamięci.", "Nieznany błąd."};

}  // namespace

TErrorBoundary::TErrorBoundary(IMessages& messages)
    : otv::TErrorBoundary(kGeneratorFailures, [&messages](const std::string& text) {
        messages.ShowWarning(text);
      }) {}

}  // namespace ostrogar
