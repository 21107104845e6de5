#pragma once

#include <memory>

#include "desktop/help_window.h"
#include "generator/platform/help_viewer.h"

// The generator's help book in the shared help window.
namespace ostrogar {

class TQtHelpViewer final : public IHelpViewer {
 public:
  TQtHelpViewer();
  ~TQtHelpViewer() override;

  void ShowTopic(int contextNumber) override { Window().ShowTopic(contextNumber); }
  void ShowContents() override { Window().ShowContents(); }

 private:
  // Built when help is first asked for: most sessions never open it, and building and filling
  // it would lengthen every start.
  otv::THelpWindow& Window();

  std::unique_ptr<otv::THelpWindow> window_;
};

}  // namespace ostrogar
