#include "editor/model/editor_handlers.h"

#include <system_error>
#include <utility>

namespace otvedytor {
namespace {

// The editor shows the platform's English messages.
constexpr otv::TFailureTexts kEditorFailures = {otv::kEditorFileErrors, true, "Out of memory",
                                                "Unknown error"};

constexpr char kDefaultFileName[] = "postacie.otv";

std::filesystem::path ProposedName(const std::filesystem::path& lastLoaded) {
  return lastLoaded.empty() ? std::filesystem::path(kDefaultFileName) : lastLoaded;
}

otv::TFileDialogSetup DialogSetup(std::string filterDescription,
                                  const std::filesystem::path& lastLoaded) {
  otv::TFileDialogSetup setup;
  setup.filterDescription = std::move(filterDescription);
  setup.filterPattern = "*.OTV";
  setup.defaultExtension = "otv";
  setup.proposedName = ProposedName(lastLoaded);
  return setup;
}

}  // namespace

TEditorHandlers::TEditorHandlers(IEditorDesktop& desktop, std::function<void()> changed)
    : desktop_(desktop),
      changed_(std::move(changed)),
      boundary_(kEditorFailures, [this](const std::string& text) { Tell(text); }) {}

template <typename Handler>
void TEditorHandlers::Handle(Handler&& handler) {
  boundary_.Run(std::forward<Handler>(handler));
  changed_();
}

void TEditorHandlers::Tell(const std::string& text) {
  changed_();
  desktop_.ShowInformation(text);
}

void TEditorHandlers::LRzeczyChange(int entry) {
  Handle([&] { model_.LRzeczyChange(entry); });
}

void TEditorHandlers::EDaneChange(std::string text) {
  Handle([&] { model_.EDaneChange(std::move(text)); });
}

void TEditorHandlers::BOKClick() {
  Handle([&] {
    if (const auto notice = model_.BOKClick()) Tell(*notice);
  });
}

void TEditorHandlers::WczytajClick() {
  Handle([&] {
    if (!MayDropUnsavedChanges(
            "Zmiany w pliku nie zostały zapisane. Czy mimo to wczytać inny plik?"))
      return;
    const auto chosen =
        desktop_.ChooseFileToLoad(DialogSetup("Pliki programu [*.otv]", model_.LoadedFile()));
    if (chosen) model_.Load(*chosen);
  });
}

void TEditorHandlers::ZapiszClick() {
  Handle([&] {
    if (!model_.ZapiszEnabled()) return;
    const auto chosen =
        desktop_.ChooseFileToSave(DialogSetup("Pliki programu (*.otv)", model_.LoadedFile()));
    if (chosen && MayReplace(*chosen)) model_.Save(*chosen);
  });
}

// Saving over the loaded file is the usual case; any other existing file is asked about.
bool TEditorHandlers::MayReplace(const std::filesystem::path& chosen) {
  std::error_code error;
  if (std::filesystem::equivalent(chosen, model_.LoadedFile(), error) ||
      !std::filesystem::exists(chosen, error))
    return true;
  return desktop_.AskYesNo("Plik " + chosen.filename().string() +
                           " już istnieje. Czy go zastąpić?");
}

void TEditorHandlers::Button1Click() {
  Handle([&] { desktop_.ShowAbout(); });
}

void TEditorHandlers::HelpClick() {
  Handle([&] { desktop_.ShowHelp(); });
}

bool TEditorHandlers::FormCloseQuery() {
  // A failure while asking keeps the window open rather than dropping the changes unasked.
  bool mayClose = false;
  Handle([&] {
    mayClose = MayDropUnsavedChanges(
        "Zmiany w pliku nie zostały zapisane. Czy mimo to zakończyć program?");
  });
  return mayClose;
}

bool TEditorHandlers::MayDropUnsavedChanges(const std::string& question) {
  return !model_.ZapiszEnabled() || desktop_.AskYesNo(question);
}

}  // namespace otvedytor
