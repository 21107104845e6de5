#pragma once

#include <QWidget>

#include "generator/platform/help_viewer.h"

class QListWidget;
class QTextBrowser;

// The program's help in a window of its own: the list of topics on the left, the text on the
// right. A topic is opened by its help context number; the contents are the introduction with
// the list of all topics.
namespace ostrogar {

class THelpWindow final : public QWidget, public IHelpViewer {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  void ShowTopic(int contextNumber) override;
  void ShowContents() override;

 private:
  void OpenTopicAt(int row);
  void ShowPage(int contextNumber);
  void Present();

  QListWidget* topics_;
  QTextBrowser* text_;
};

}  // namespace ostrogar
