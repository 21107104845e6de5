#pragma once

#include "desktop/help_window.h"
#include "generator/platform/help_viewer.h"

// The generator's help book in the shared help window.
namespace ostrogar {

class TQtHelpViewer final : public IHelpViewer {
 public:
  TQtHelpViewer();

  void ShowTopic(int contextNumber) override { window_.ShowTopic(contextNumber); }
  void ShowContents() override { window_.ShowContents(); }

 private:
  otv::THelpWindow window_;
};

}  // namespace ostrogar
