#pragma once

namespace ostrogar {

// The frame of the main window as the start-up and shutdown steps place and close it.
class IMainWindowFrame {
 public:
  virtual ~IMainWindowFrame() = default;
  virtual void ShowMaximized() = 0;
  virtual void ShowNormal() = 0;
  virtual void SetPanelVisible(bool visible) = 0;
  virtual void MoveLeftTo(int x) = 0;
  virtual void MoveTopTo(int y) = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  // Asks the window to close; the close question still decides.
  virtual void RequestClose() = 0;
};

}  // namespace ostrogar
