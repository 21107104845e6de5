#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

class QMimeData;
class QWidget;

// A character file (.otv) dragged from the desktop onto any part of the main window is taken by
// the window, not by the edit under the mouse, and dropping it loads it.
namespace ostrogar {

class TCharacterFileDrop final : public QObject {
  Q_OBJECT

 public:
  using TDropped = std::function<void(const std::filesystem::path&)>;

  TCharacterFileDrop(QWidget* window, TDropped dropped);

  // The first local .otv file the drag carries, as the bytes of its name; empty when none.
  static std::filesystem::path CharacterFileOf(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  TDropped dropped_;
};

}  // namespace ostrogar
