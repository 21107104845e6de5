#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generator/platform/main_window_frame.h"
#include "generator/platform/services.h"
#include "generator/platform/sheet_box.h"

// Recording fakes of the desktop services. Every call that reaches the desktop is written to
// one shared log, so a test can check the order of the start-up and shutdown steps.
namespace ostrogar::testing {

class TCallLog {
 public:
  void Add(std::string entry) { entries_.push_back(std::move(entry)); }
  const std::vector<std::string>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

class TFakeMessages : public IMessages {
 public:
  explicit TFakeMessages(TCallLog& log) : log_(log) {}
  void ShowInformation(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  otv::TFileAnswer AskAboutFile(const std::string& warning, bool mayOverwrite) override;
  bool AskYesNo(const std::string& question) override;
  TSaveAnswer AskSaveChanges(const std::string& question) override;
  std::vector<TCopyAnswer> AskAboutCopies(const std::string& heading,
                                          const std::vector<std::string>& copies) override;
  bool answerYes = true;
  // The answers to the copies left behind; when none are set, answerYes restores the first copy
  // and keeps the others for later, and No discards them all.
  std::vector<TCopyAnswer> copyAnswers;
  std::vector<std::vector<std::string>> copiesAsked;  // the lines of each question about copies
  // The answers to the warnings about files, in turn; Cancel when they run out.
  std::vector<otv::TFileAnswer> fileAnswers;
  std::vector<std::string> warnings;  // shown with the warning icon, also those asked about
  TSaveAnswer saveAnswer = TSaveAnswer::Discard;
  std::vector<std::string> shown;
  std::vector<std::string> asked;

 private:
  TCallLog& log_;
};

class TFakeDialogs : public IDialogs {
 public:
  explicit TFakeDialogs(TCallLog& log) : log_(log) {}
  TModalResult ShowRaceDialog(TRaceDialogState& state) override;
  TModalResult ShowSettingsDialog(TSettingsDialogState& state) override;
  void ShowAboutDialog() override {
    log_.Add("about dialog");
    ++aboutShown;
  }
  // What the user does in the race dialog: the choice and the button.
  std::function<void(TRaceDialogState&)> raceChoice;
  TModalResult raceResult = TModalResult::Cancel;
  std::function<void(TSettingsDialogState&)> settingsChoice;
  TModalResult settingsResult = TModalResult::Cancel;
  int raceShown = 0;
  int aboutShown = 0;

 private:
  TCallLog& log_;
};

class TFakeSettings : public ISettingsStore {
 public:
  explicit TFakeSettings(TCallLog& log) : log_(log) {}
  std::string Read(const std::string& key, const std::string& defaultValue) override;
  void Write(const std::string& key, const std::string& value) override;
  bool Flush() override;
  bool Update(const std::function<void()>& change) override {
    change();
    return Flush();
  }
  std::string FailureReason() const override { return "dysk jest pełny"; }
  std::string Location() const override { return "/home/gracz/.config/ostrogar/ostrogarkl.ini"; }
  std::map<std::string, std::string> values;
  bool flushSucceeds = true;

 private:
  TCallLog& log_;
};

class TFakeFileTypes : public IFileTypeRegistration {
 public:
  explicit TFakeFileTypes(TCallLog& log) : log_(log) {}
  void Register(const std::string& programPath) override;
  bool fails = false;

 private:
  TCallLog& log_;
};

class TFakePrograms : public IProgramStarter {
 public:
  explicit TFakePrograms(TCallLog& log) : log_(log) {}
  bool Start(const std::string& programPath, const std::vector<std::string>& arguments,
             const std::string& workingFolder) override;
  bool Exists(const std::string&) const override { return present; }
  std::vector<std::string> started;  // the programs, in the order they were started
  bool present = true;               // false: no program lies where the generator looks for one
  bool startSucceeds = true;

 private:
  TCallLog& log_;
};

class TFakeUrls : public IUrlOpener {
 public:
  explicit TFakeUrls(TCallLog& log) : log_(log) {}
  void Open(const std::string& url) override {
    log_.Add("open " + url);
    opened.push_back(url);
  }
  std::vector<std::string> opened;

 private:
  TCallLog& log_;
};

class TFakeClock : public IClock {
 public:
  int DayOfYear() const override { return day; }
  std::string SheetDate() const override { return date; }
  std::string SheetTime() const override { return time; }
  int day = 100;
  std::string date = "13.12.2026";
  std::string time = "11:45:07";
};

class TFakeScreen : public IScreen {
 public:
  int Width() const override { return width; }
  std::vector<TArea> AvailableAreas() const override { return areas; }
  int width = 1280;
  std::vector<TArea> areas = {{0, 0, 1280, 1000}};
};

// Keeps the task scheduled last; a test runs it when it likes.
class TFakeScheduler : public IScheduler {
 public:
  void Schedule(std::chrono::milliseconds after, std::function<void()> task) override {
    delay = after;
    pending = std::move(task);
  }
  // Runs the pending task, if any; false when there was none.
  bool RunPending() {
    if (!pending) return false;
    std::function<void()> task = std::move(pending);
    pending = nullptr;
    task();
    return true;
  }
  std::function<void()> pending;
  std::chrono::milliseconds delay{0};
};

// Draws the given levels in turn, then repeats the last one.
class TScriptedRandom : public IRandomSource {
 public:
  int NextFrom0To5() override;
  std::vector<int> draws = {3};
  std::size_t drawn = 0;
};

class TFakeHelp : public IHelpViewer {
 public:
  explicit TFakeHelp(TCallLog& log) : log_(log) {}
  void ShowTopic(int contextNumber) override;
  void ShowContents() override;
  std::vector<int> topics;
  int contentsShown = 0;

 private:
  TCallLog& log_;
};

// Answers each open or save dialog with the next scripted path (cancelled when none is left)
// and records how the dialog was set up.
class TFakeFileDialogs : public IFileDialogs {
 public:
  explicit TFakeFileDialogs(TCallLog& log) : log_(log) {}
  std::optional<std::filesystem::path> ChooseFileToOpen(const TFileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const TFileDialogRequest& request) override;
  std::vector<std::optional<std::filesystem::path>> answers;
  std::vector<TFileDialogRequest> requests;

 private:
  std::optional<std::filesystem::path> Answer(const TFileDialogRequest& request);
  TCallLog& log_;
};

// Records every print job and preview; the user prints or cancels as `printed` says.
class TFakePrinter : public IPrinter {
 public:
  explicit TFakePrinter(TCallLog& log) : log_(log) {}
  using IPrinter::Print;
  bool Print(const TPrintDocument& document) override;
  TPreviewEnd Preview(const TPrintDocument& document) override;
  // The bytes name the document's title and character; `pdfFails` makes it throw instead.
  std::string Pdf(const TPrintDocument& document) override;
  bool printed = true;          // false: the user cancels the print dialog or closes the preview
  bool previewAsksPdf = false;  // the preview is closed with its PDF button
  bool pdfFails = false;
  std::vector<TPrintDocument> pdfs;
  std::vector<TStyledText> jobs;          // the text layouts printed
  std::vector<TPrintDocument> documents;  // every document printed, from the dialog or a preview
  std::vector<TPrintDocument> previews;

 private:
  TCallLog& log_;
};

class TFakeClipboard : public IClipboard {
 public:
  explicit TFakeClipboard(TCallLog& log) : log_(log) {}
  void Put(const TClipboardContent& copied) override {
    log_.Add("clipboard");
    content = copied;
  }
  TClipboardContent content;

 private:
  TCallLog& log_;
};

// The sheet box with a selection that is either everything or one line.
class TFakeSheetBox : public ISheetBox {
 public:
  void Show(const TStyledText& text) override {
    content = text;
    pages.reset();
    selectedLine.reset();
    allSelected = false;
  }
  void ShowPages(const TPrintDocument& document) override {
    content.clear();
    pages = document;
    selectedLine.reset();
    allSelected = false;
  }
  TStyledText Content() const override { return content; }
  TStyledText Selection() const override;
  bool HasSelection() const override { return allSelected || selectedLine.has_value(); }
  void SelectAll() override { allSelected = true; }
  int SelectionPointSize() const override;
  void SetSelectionPointSize(int points) override;
  bool SelectionBold() const override;
  void SetSelectionBold(bool bold) override;

  TStyledText content;
  std::optional<TPrintDocument> pages;  // the document whose pages the box shows
  bool allSelected = false;
  std::optional<std::size_t> selectedLine;

 private:
  template <typename Visit>
  void ForSelectedRuns(Visit&& visit);
};

class TFakeFrame : public IMainWindowFrame {
 public:
  explicit TFakeFrame(TCallLog& log) : log_(log) {}
  void ShowMaximized() override { log_.Add("window maximized"); }
  void ShowNormal() override { log_.Add("window normal"); }
  void SetPanelVisible(bool visible) override;
  TArea Place() const override { return place; }
  void SetPlace(const TArea& area) override;
  void SetTitle(const std::string& text) override { title = text; }
  void RequestClose() override { log_.Add("close requested"); }
  TArea place = {118, 93, 831, 603};
  std::string title;

 private:
  TCallLog& log_;
};

// All fakes together, ready to be handed to the generator's core.
struct TFakeServices {
  TCallLog log;
  TFakeMessages messages{log};
  TFakeDialogs dialogs{log};
  TFakeSettings settings{log};
  TFakeFileTypes fileTypes{log};
  TFakePrograms programs{log};
  TFakeUrls urls{log};
  TFakeClock clock;
  TFakeScreen screen;
  TScriptedRandom random;
  TFakeHelp help{log};
  TFakeFileDialogs files{log};
  TFakePrinter printer{log};
  TFakeClipboard clipboard{log};
  TFakeScheduler scheduler;
  TFakeFrame frame{log};

  TServices Services() {
    return {messages, dialogs, settings, fileTypes, programs, urls,      clock,
            screen,   random,  help,     files,     printer,  clipboard, scheduler};
  }
};

}  // namespace ostrogar::testing
