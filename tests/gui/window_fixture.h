#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generator/ui/main_window.h"

// Recording fakes of the platform services, and a main window built with them: no message box,
// dialog, browser or help window ever opens during a test.
namespace ostrogar::testing {

class TRecordingMessages final : public IMessages {
 public:
  void ShowInformation(const std::string& text) override { shown.push_back(text); }
  bool AskYesNo(const std::string& question) override {
    asked.push_back(question);
    return answer;
  }
  std::vector<std::string> shown;
  std::vector<std::string> asked;
  bool answer = true;
};

class TRecordingDialogs final : public IDialogs {
 public:
  TModalResult ShowRaceDialog(TRaceDialogState&) override {
    ++raceShown;
    return TModalResult::Cancel;
  }
  TModalResult ShowSettingsDialog(TSettingsDialogState&) override {
    ++settingsShown;
    return TModalResult::Cancel;
  }
  void ShowAboutDialog() override { ++aboutShown; }
  int raceShown = 0;
  int settingsShown = 0;
  int aboutShown = 0;
};

class TMemorySettings final : public ISettingsStore {
 public:
  std::string Read(const std::string& key, const std::string& defaultValue) override {
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
  }
  void Write(const std::string& key, const std::string& value) override { values[key] = value; }
  bool Flush() override { return true; }
  std::string Location() const override { return "ostrogarkl.ini"; }
  std::map<std::string, std::string> values;
};

class TRecordingHelp final : public IHelpViewer {
 public:
  void ShowTopic(int contextNumber) override { topics.push_back(contextNumber); }
  void ShowContents() override { ++contentsShown; }
  std::vector<int> topics;
  int contentsShown = 0;
};

class TRecordingUrls final : public IUrlOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class TRecordingPrograms final : public IProgramStarter {
 public:
  void Start(const std::string& program, const std::vector<std::string>&,
             const std::string&) override {
    started.push_back(program);
  }
  std::vector<std::string> started;
};

class TNoRegistration final : public IFileTypeRegistration {
 public:
  void Register(const std::string&) override {}
};

class TFixedClock final : public IClock {
 public:
  int DayOfYear() const override { return 1; }
};

class TWideScreen final : public IScreen {
 public:
  int Width() const override { return 1280; }
};

// Always the same level, and counts the draws.
class TCountingRandom final : public IRandomSource {
 public:
  int NextFrom0To5() override {
    ++draws;
    return 3;
  }
  int draws = 0;
};

// The services and the main window made with them. The window is shown and its start actions
// have run; the race dialog they open is the fake one.
class TWindowFixture {
 public:
  // With `maneuvers` the program's folder holds a small maneuver catalogue.
  explicit TWindowFixture(bool maneuvers = false);
  ~TWindowFixture();

  Tostrog1& Window() { return *window_; }
  TCharacterSheet& Sheet() { return window_->Generator().Sheet(); }

  template <typename Widget>
  Widget* Find(const char* name) const {
    return window_->findChild<Widget*>(QLatin1String(name));
  }

  TRecordingMessages messages;
  TRecordingDialogs dialogs;
  TMemorySettings settings;
  TNoRegistration fileTypes;
  TRecordingPrograms programs;
  TRecordingUrls urls;
  TFixedClock clock;
  TWideScreen screen;
  TCountingRandom random;
  TRecordingHelp help;

 private:
  QTemporaryDir folder_;
  std::unique_ptr<Tostrog1> window_;
};

// Types a text character by character, as a keyboard would; unlike QTest::keyClicks it is not
// limited to Latin-1.
void Type(QWidget* widget, const QString& text);

// The catalogue written for the tests: one section per list, the first maneuver of each needs
// level 1 and costs 2, the second needs level 3 and costs 4.
void WriteManeuverCatalogue(const QDir& folder);

}  // namespace ostrogar::testing
