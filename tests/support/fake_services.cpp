/*
 * Implements recording fakes of the desktop services. Each call appends a line to the shared call
 * log and fills lists the tests inspect. Answers come from fields a test sets beforehand. Queued
 * answers, such as file answers and dialog paths, are taken from the front one per call, with a
 * fixed fallback once the queue is empty. The fake sheet box edits the styled runs of its
 * selection in place, and that selection is either everything or one line.
 */
#include "tests/support/fake_services.h"

#include <algorithm>
#include <stdexcept>

#include "common/user_error.h"
#include "generator/sheet/styled_runs.h"

namespace ostrogar::testing {

void TFakeMessages::ShowInformation(const std::string& text) {
  log_.Add("message " + text);
  shown.push_back(text);
}

void TFakeMessages::ShowWarning(const std::string& text) {
  log_.Add("warning " + text);
  shown.push_back(text);
  warnings.push_back(text);
}

// The warning also goes into warnings, so a test sees it together with the warnings shown. Answers
// are taken from the front, and Cancel comes back once they run out.
otv::TFileAnswer TFakeMessages::AskAboutFile(const std::string& warning, bool mayOverwrite) {
  log_.Add(std::string(mayOverwrite ? "file question (may overwrite) " : "file question ") +
           warning);
  warnings.push_back(warning);
  if (fileAnswers.empty()) return otv::TFileAnswer::Cancel;
  const otv::TFileAnswer answer = fileAnswers.front();
  fileAnswers.erase(fileAnswers.begin());
  return answer;
}

bool TFakeMessages::AskYesNo(const std::string& question) {
  log_.Add("question " + question);
  asked.push_back(question);
  return answerYes;
}

std::vector<TCopyAnswer> TFakeMessages::AskAboutCopies(const std::string& heading,
                                                      const std::vector<std::string>& copies) {
  log_.Add("copies question " + heading);
  asked.push_back(heading);
  copiesAsked.push_back(copies);
  // A scripted list is returned as it is, whatever the number of copies. Otherwise, with answerYes
  // and copies a, b, c, the answers are Restore, Later, Later; without answerYes each is Discard.
  // No copies give an empty list.
  if (!copyAnswers.empty()) return copyAnswers;
  std::vector<TCopyAnswer> answers(copies.size(),
                                   answerYes ? TCopyAnswer::Later : TCopyAnswer::Discard);
  if (answerYes && !answers.empty()) answers.front() = TCopyAnswer::Restore;
  return answers;
}

TSaveAnswer TFakeMessages::AskSaveChanges(const std::string& question) {
  log_.Add("save question " + question);
  asked.push_back(question);
  return saveAnswer;
}

TModalResult TFakeDialogs::ShowRaceDialog(TRaceDialogState& state) {
  log_.Add("race dialog");
  ++raceShown;
  // When raceChoice is set, it edits the dialog state as the user would, before the scripted
  // button result is returned.
  if (raceChoice) raceChoice(state);
  return raceResult;
}

TModalResult TFakeDialogs::ShowSettingsDialog(TSettingsDialogState& state) {
  log_.Add("settings dialog");
  if (settingsChoice) settingsChoice(state);
  return settingsResult;
}

std::string TFakeSettings::Read(const std::string& key, const std::string& defaultValue) {
  log_.Add("read " + key);
  const auto found = values.find(key);
  // Reads are logged even for keys never written, and an unknown key gives the caller's default.
  return found == values.end() ? defaultValue : found->second;
}

void TFakeSettings::Write(const std::string& key, const std::string& value) {
  log_.Add("write " + key + "=" + value);
  values[key] = value;
}

bool TFakeSettings::Flush() {
  log_.Add("flush settings");
  // Flush stores nothing, since values already holds every write; flushSucceeds decides only the
  // result.
  return flushSucceeds;
}

void TFakeFileTypes::Register(const std::string& programPath) {
  log_.Add("register " + programPath);
  // The call is logged before it throws, so the log shows the attempt.
  if (fails) throw std::runtime_error("the file-type registry cannot be written");
}

bool TFakePrograms::Start(const std::string& programPath, const std::vector<std::string>& arguments,
                          const std::string& workingFolder) {
  std::string entry = "start " + programPath;
  for (const auto& argument : arguments)
    entry += " " + argument;
  log_.Add(entry + " in " + workingFolder);
  started.push_back(programPath);
  return startSucceeds;
}

int TScriptedRandom::NextFrom0To5() {
  if (draws.empty()) return 3;
  // Once drawn passes the end, the index stays on the last draw, so draws {1, 4} give 1, 4, 4 and
  // so on.
  const int draw = draws[std::min(drawn, draws.size() - 1)];
  ++drawn;
  return draw;
}

void TFakeHelp::ShowTopic(int contextNumber) {
  log_.Add("help " + std::to_string(contextNumber));
  topics.push_back(contextNumber);
}

void TFakeHelp::ShowContents() {
  log_.Add("help contents");
  ++contentsShown;
}

void TFakeFrame::SetPanelVisible(bool visible) {
  log_.Add(visible ? "panel shown" : "panel hidden");
}

void TFakeFrame::SetPlace(const TArea& area) {
  log_.Add("window place " + std::to_string(area.x) + "," + std::to_string(area.y) + " " +
           std::to_string(area.width) + "x" + std::to_string(area.height));
  place = area;
}

std::optional<std::filesystem::path> TFakeFileDialogs::Answer(const TFileDialogRequest& request) {
  requests.push_back(request);
  // Every request is recorded, even a cancelled one. An empty queue answers nullopt, and a queued
  // nullopt cancels just that one dialog.
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}

std::optional<std::filesystem::path> TFakeFileDialogs::ChooseFileToOpen(
    const TFileDialogRequest& request) {
  log_.Add("open dialog " + request.proposedName.string());
  return Answer(request);
}

std::optional<std::filesystem::path> TFakeFileDialogs::ChooseFileToSave(
    const TFileDialogRequest& request) {
  log_.Add("save dialog " + request.proposedName.string());
  return Answer(request);
}

bool TFakePrinter::Print(const TPrintDocument& document) {
  log_.Add("print " + document.title);
  // A cancelled print is logged but records nothing. Only documents whose content is styled text
  // also go into jobs.
  if (!printed) return false;
  if (const auto* text = std::get_if<TStyledText>(&document.content)) jobs.push_back(*text);
  documents.push_back(document);
  return true;
}

TPreviewEnd TFakePrinter::Preview(const TPrintDocument& document) {
  log_.Add("preview " + document.title);
  previews.push_back(document);
  // The PDF button wins over printed. A printed preview is added to documents just like a print
  // from the dialog.
  if (previewAsksPdf) return TPreviewEnd::PdfAsked;
  if (!printed) return TPreviewEnd::Closed;
  documents.push_back(document);
  return TPreviewEnd::Printed;
}

std::string TFakePrinter::Pdf(const TPrintDocument& document) {
  log_.Add("pdf " + document.title);
  if (pdfFails) throw otv::TUserError("Nie udało się utworzyć pliku PDF.");
  pdfs.push_back(document);
  // The bytes carry the title and character name, so a test can tell which document became the
  // file.
  return "%PDF " + document.title + " " + document.characterName + "\n";
}

template <typename Visit>
void TFakeSheetBox::ForSelectedRuns(Visit&& visit) {
  for (std::size_t i = 0; i < content.size(); ++i) {
    // With everything selected each line is visited; otherwise only the line at selectedLine is
    // visited, and with no selection nothing is.
    if (!allSelected && selectedLine != i) continue;
    for (TStyledRun& run : content[i])
      visit(run);
  }
}

TStyledText TFakeSheetBox::Selection() const {
  if (allSelected) return content;
  // at throws when selectedLine points past the content.
  if (selectedLine) return {content.at(*selectedLine)};
  return {};
}

int TFakeSheetBox::SelectionPointSize() const {
  const TStyledText selection = Selection();
  // Returns the size of the first run in the selection. An empty selection, or one without runs,
  // gives kNormalPointSize.
  for (const TStyledLine& line : selection)
    for (const TStyledRun& run : line)
      return run.pointSize;
  return kNormalPointSize;
}

void TFakeSheetBox::SetSelectionPointSize(int points) {
  ForSelectedRuns([points](TStyledRun& run) { run.pointSize = points; });
}

bool TFakeSheetBox::SelectionBold() const {
  return AllBold(Selection());
}

void TFakeSheetBox::SetSelectionBold(bool bold) {
  ForSelectedRuns([bold](TStyledRun& run) { run.bold = bold; });
}

}  // namespace ostrogar::testing
