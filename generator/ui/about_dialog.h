#pragma once

#include <QDialog>

// The about box "O programie": who made the program and where to find it. The three links open
// the author's mail and the two web sites.
namespace ostrogar {

class TGenerator;

class TFoprog final : public QDialog {
  Q_OBJECT

 public:
  explicit TFoprog(TGenerator& generator, QWidget* parent = nullptr);

  void Run() { exec(); }

 private:
  QWidget* MakeFacts(TGenerator& generator);
};

}  // namespace ostrogar
