#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "generator/ui/main_window.h"
#include "tests/support/fake_services.h"

// A main window built with the recording fakes of the services: no message box, dialog, browser
// or help window ever opens during a test.
namespace ostrogar::testing {

// The services and the main window made with them. The window is shown and its start actions
// have run; the race dialog they open is the fake one.
class TWindowFixture : public TFakeServices {
 public:
  // With `maneuvers` the program's folder holds a small maneuver catalogue; with
  // `recoveryFolder` the window keeps copies of unsaved characters there.
  explicit TWindowFixture(bool maneuvers = false, std::filesystem::path recoveryFolder = {});
  ~TWindowFixture();

  Tostrog1& Window() { return *window_; }
  TCharacterSheet& Sheet() { return window_->Generator().Sheet(); }

  template <typename Widget>
  Widget* Find(const char* name) const {
    return window_->findChild<Widget*>(QLatin1String(name));
  }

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
