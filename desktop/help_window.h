#pragma once

#include <QIcon>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <vector>

class QListWidget;
class QTextBrowser;

// A program's help in a window of its own: the list of topics on the left, the text on the
// right. A topic is opened by its help context number; the contents are the introduction with
// the list of all topics.
namespace otv {

struct THelpTopic {
  int contextNumber;  // 0: the introduction with the list of topics
  QString title;
};

struct THelpBook {
  QString windowTitle;
  QIcon icon;
  // The pages are <pages>.html for the introduction and <pages>_<number>.html for a topic.
  QString pages;
  std::vector<THelpTopic> topics;  // the introduction first
};

class THelpWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(THelpBook book, QWidget* parent = nullptr);

  void ShowTopic(int contextNumber);
  void ShowContents();

 private:
  QUrl PageOf(int contextNumber) const;
  void OpenTopicAt(int row);
  void ShowPage(int contextNumber);
  void Present();

  THelpBook book_;
  QListWidget* topics_;
  QTextBrowser* text_;
};

}  // namespace otv
