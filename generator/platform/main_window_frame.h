#pragma once

#include <string>

#include "generator/platform/screen.h"

namespace ostrogar {

// The frame of the main window as the core places, titles and closes it.
class IMainWindowFrame {
 public:
  virtual ~IMainWindowFrame() = default;
  virtual void ShowMaximized() = 0;
  virtual void ShowNormal() = 0;
  virtual void SetPanelVisible(bool visible) = 0;
  // The window's inner area (without the frame the window manager draws around it), in the
  // same terms for reading and setting, so a place read at close and set at the next start puts
  // the window where it was.
  virtual TArea Place() const = 0;
  virtual void SetPlace(const TArea& place) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Asks the window to close; the close question still decides.
  virtual void RequestClose() = 0;
};

}  // namespace ostrogar
