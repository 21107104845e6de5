#pragma once

#include <QDialog>
#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// An about box "O programie": what the program is, its version, who made it and where to find
// them. The facts stand in a column on the left, a memo on the right, the OK button under it;
// Enter and Escape close the box.
namespace otv {

struct TAboutLabel {
  const char* objectName;  // empty for a label nobody looks up
  QString text;
};

// A blue underlined label; a click (or Enter or Space) runs `open`.
struct TAboutLink {
  const char* objectName;
  QString caption;
  QString address;  // shown as the hint of a web link
  std::function<void()> open;
};

struct TAboutBoxContent {
  std::vector<TAboutLabel> product;  // bold lines under "Program"
  QString version;                   // "Wersja: ..."
  QString author;
  TAboutLink mail;
  TAboutLink programSite;
  TAboutLink gameSite;
  QString memoHtml;
  bool memoReadOnly = true;
  bool closeBox = false;
  QIcon okIcon;          // none: a plain button
  QSize size{414, 236};  // at least; a larger font makes the box larger
};

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(const TAboutBoxContent& content, QWidget* parent = nullptr);

  void Run() { exec(); }

 private:
  QWidget* MakeFacts(const TAboutBoxContent& content);
};

}  // namespace otv
