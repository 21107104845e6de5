/*
 * Turns each window event into model operations wrapped by Handle, which runs the work inside the
 * error boundary and then calls changed_ so the window is drawn again. Leaving an entry, a file or
 * the program goes through MayLeave, which first asks about text typed in EDane and not committed
 * and then, except when only switching entries, about committed changes not yet saved. Saving
 * starts in SaveToOpenFile, which goes to SaveAs when no file is open and hands SaveAs to
 * otv::SaveInPlace as its way out. SaveAs loops over the save dialog until a writable file is
 * written or the user gives up.
 */
#include "editor/model/editor_handlers.h"

#include <system_error>
#include <utility>

#include "common/user_error.h"

namespace otvedytor {
namespace {

constexpr otv::TFailureTexts kEditorFailures = {"Brak pamięci.", "Nieznany błąd."};

constexpr char kDefaultFileName[] = "postacie.otv";

// Before any file is loaded the open path is empty, so both dialogs propose "postacie.otv"
// instead.
std::filesystem::path ProposedName(const std::filesystem::path& openFile) {
  return openFile.empty() ? std::filesystem::path(kDefaultFileName) : openFile;
}

otv::TFileDialogSetup DialogSetup(std::string filterDescription,
                                  const std::filesystem::path& openFile) {
  otv::TFileDialogSetup setup;
  setup.filterDescription = std::move(filterDescription);
  setup.filterPattern = "*.OTV";
  setup.defaultExtension = "otv";
  setup.proposedName = ProposedName(openFile);
  return setup;
}

// The entry's label as a question quotes it, without the blanks that align the numbers.
std::string QuotedEntry(int entry) {
  // Labels are padded to align their numbers, so "  1. Kondycja.Min" is quoted as „1.
  // Kondycja.Min”.
  const std::string& label = TEditorModel::EntryLabel(entry);
  return "„" + label.substr(label.find_first_not_of(' ')) + "”";
}

std::string QuotedFileName(const std::filesystem::path& file) {
  return "„" + otv::PathForMessage(file.filename()) + "”";
}

}  // namespace

// boundary_ is declared after desktop_ and changed_, so both are ready before the boundary can
// report a failure through Warn.
TEditorHandlers::TEditorHandlers(IEditorDesktop& desktop, std::function<void()> changed)
    : desktop_(desktop),
      changed_(std::move(changed)),
      boundary_(kEditorFailures, [this](const std::string& text) { Warn(text); }) {}

template <typename Handler>
void TEditorHandlers::Handle(Handler&& handler) {
  // changed_ runs after the boundary has dealt with the handler, so the window is drawn again
  // whether the work finished or failed.
  boundary_.Run(std::forward<Handler>(handler));
  changed_();
}

void TEditorHandlers::Tell(const std::string& text) {
  changed_();
  desktop_.ShowInformation(text);
}

void TEditorHandlers::Warn(const std::string& text) {
  changed_();
  desktop_.ShowWarning(text);
}

void TEditorHandlers::Write(const std::filesystem::path& file) {
  otv::WriteTellingFailure(file, [&] { model_.Save(file); });
}

void TEditorHandlers::WindowActivated() {
  Handle([&] {
    // Text not committed and changes not saved both count as work a reload would drop.
    const bool unsaved = model_.ZapiszEnabled() || model_.BOKEnabled();
    // offeringReload_ keeps an activation that arrives while the question is shown from asking a
    // second time.
    if (offeringReload_ ||
        !otv::ShouldOfferReload(model_.EPlik(), model_.Stamp(), unsaved, offeredReload_)) {
      return;
    }
    offeringReload_ = true;
    const bool reload = desktop_.AskYesNo(otv::ReloadQuestion(model_.EPlik()));
    offeringReload_ = false;
    if (reload) model_.Load(model_.EPlik());
  });
}

void TEditorHandlers::Open(const std::filesystem::path& file) {
  Handle([&] { model_.Load(file); });
}

void TEditorHandlers::LRzeczyChange(int entry) {
  Handle([&] {
    // Choosing the entry already selected does nothing, so it never asks about the typed text.
    if (entry != model_.SelectedEntry() && MayLeave(TLeaving::ToAnotherEntry))
      model_.LRzeczyChange(entry);
  });
}

void TEditorHandlers::EDaneChange(std::string text) {
  Handle([&] { model_.EDaneChange(std::move(text)); });
}

void TEditorHandlers::BOKClick() {
  Handle([&] { Commit(); });
}

void TEditorHandlers::Commit() {
  // A notice comes back only when the commit appended lines past the end of the file; a text
  // outside the code page throws before any line changes.
  if (const auto notice = model_.BOKClick()) Tell(*notice);
}

void TEditorHandlers::WczytajClick() {
  Handle([&] {
    if (!MayLeave(TLeaving::ToAnotherFile)) return;
    const auto chosen =
        desktop_.ChooseFileToLoad(DialogSetup("Pliki programu [*.otv]", model_.EPlik()));
    if (chosen) model_.Load(*chosen);
  });
}

void TEditorHandlers::ZapiszClick() {
  Handle([&] {
    // The enabled checks keep a shortcut from acting while its button is disabled: Ctrl+S with
    // nothing unsaved does nothing.
    if (model_.ZapiszEnabled()) SaveToOpenFile();
  });
}

void TEditorHandlers::ZapiszJakoClick() {
  Handle([&] {
    if (model_.ZapiszJakoEnabled()) SaveAs();
  });
}

// Returns whether the file was written; false means the user cancelled, which keeps a caller such
// as the close query from going on.
bool TEditorHandlers::SaveToOpenFile() {
  const std::filesystem::path file = model_.EPlik();
  if (file.empty()) return SaveAs();
  // Like Tell, the file warning first draws the window again so the box stands over the current
  // state.
  const otv::TSaveQuestions ask{
      [this](const std::string& warning, bool mayOverwrite) {
        changed_();
        return desktop_.AskAboutFile(warning, mayOverwrite);
      },
      [this](const std::string& notice) { Tell(notice); }};
  return otv::SaveInPlace(
      file, model_.Stamp(), ask, [&] { Write(file); }, [this] { return SaveAs(); });
}

// A read-only file is never replaced: the user may choose another.
bool TEditorHandlers::SaveAs() {
  otv::TFileDialogSetup setup = DialogSetup("Pliki programu (*.otv)", model_.EPlik());
  for (;;) {
    const auto chosen = desktop_.ChooseFileToSave(setup);
    // A cancelled dialog or a refused replacement ends without writing anything.
    if (!chosen || !MayReplace(*chosen)) return false;
    if (!otv::IsReadOnlyFile(*chosen)) {
      Write(*chosen);
      return true;
    }
    changed_();
    if (desktop_.AskAboutFile(otv::ReadOnlyFileWarning(*chosen), false) !=
        otv::TFileAnswer::SaveAs) {
      return false;
    }
    // Answering "Zapisz jako…" opens the dialog again, proposing the read-only file just refused.
    setup.proposedName = *chosen;
  }
}

// Saving over the open file is the usual case; any other existing file is asked about.
bool TEditorHandlers::MayReplace(const std::filesystem::path& chosen) {
  std::error_code error;
  // With an error code neither call throws; the open file itself, or a file that does not exist
  // yet, is written without asking.
  if (std::filesystem::equivalent(chosen, model_.EPlik(), error) ||
      !std::filesystem::exists(chosen, error))
    return true;
  return desktop_.AskYesNo("Plik " + QuotedFileName(chosen) + " już istnieje. Czy go zastąpić?");
}

void TEditorHandlers::Button1Click() {
  Handle([&] { desktop_.ShowAbout(); });
}

void TEditorHandlers::HelpClick() {
  Handle([&] { desktop_.ShowHelp(); });
}

void TEditorHandlers::Run(TEditorCommand command) {
  using C = TEditorCommand;
  // Each command has its own case and there is no default, so a new enumerator needs a case here.
  switch (command) {
    case C::BOKClick:
      return BOKClick();
    case C::ZapiszClick:
      return ZapiszClick();
    case C::ZapiszJakoClick:
      return ZapiszJakoClick();
    case C::WczytajClick:
      return WczytajClick();
    case C::Button1Click:
      return Button1Click();
    case C::HelpClick:
      return HelpClick();
  }
}

bool TEditorHandlers::FormCloseQuery() {
  // A failure while asking or saving keeps the window open rather than dropping work unasked.
  bool mayClose = false;
  // mayClose stays false when the boundary catches a failure, so the window stays open.
  Handle([&] { mayClose = MayLeave(TLeaving::Closing); });
  return mayClose;
}

bool TEditorHandlers::MayLeave(TLeaving leaving) {
  // Switching entries asks only about typed text: an unsaved commit stays in the lines and is not
  // lost by moving.
  return MayDropTypedText(leaving) &&
         (leaving == TLeaving::ToAnotherEntry || MayDropUnsavedChange(leaving));
}

// What the user is about to do, as the questions end: "Czy ... przed <this>?"
const char* TEditorHandlers::Before(TLeaving leaving) {
  switch (leaving) {
    case TLeaving::ToAnotherEntry:
      return "wybraniem innego wiersza";
    case TLeaving::ToAnotherFile:
      return "wczytaniem innego pliku";
    case TLeaving::Closing:
      break;
  }
  // Closing leaves the switch and takes this ending.
  return "zakończeniem programu";
}

// "Tak" commits the text and goes on, "Nie" drops it and goes on, "Anuluj" stays.
bool TEditorHandlers::MayDropTypedText(TLeaving leaving) {
  if (!model_.BOKEnabled()) return true;
  const otv::TAnswer answer = desktop_.AskYesNoCancel(
      "Tekst wpisany dla wiersza " + QuotedEntry(model_.SelectedEntry()) +
      " nie został zatwierdzony przyciskiem OK. Czy zatwierdzić go przed " + Before(leaving) + "?");
  // If the commit throws, the failure leaves through Handle's boundary and the leaving is
  // abandoned.
  if (answer == otv::TAnswer::Yes) Commit();
  return answer != otv::TAnswer::Cancel;
}

// "Zapisz" goes on only once the save succeeded; a failed save throws and drops nothing.
bool TEditorHandlers::MayDropUnsavedChange(TLeaving leaving) {
  if (!model_.ZapiszEnabled()) return true;
  const otv::TAnswer answer =
      desktop_.AskToSave("Plik " + QuotedFileName(model_.EPlik()) +
                         " ma niezapisane zmiany. Czy zapisać je przed " + Before(leaving) + "?");
  // Leaving goes on only when the save wrote the file; a cancelled save dialog stops it.
  if (answer == otv::TAnswer::Yes) return SaveToOpenFile();
  // Anything but "Nie zapisuj" here is Cancel, which stays.
  return answer == otv::TAnswer::No;
}

}  // namespace otvedytor
