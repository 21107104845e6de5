#pragma once

#include <QScrollBar>
#include <functional>

// A vertical slider whose few positions each choose one thing: a screen reader hears the choice
// and what it gives ("Honor: 4"), not the number of the position.
namespace ostrogar {

class TChoiceSlider final : public QScrollBar {
  Q_OBJECT

 public:
  using TSpoken = std::function<QString(int position)>;

  TChoiceSlider(int positions, TSpoken spoken);

  QString SpokenValue() const { return spoken_(value()); }

 private:
  TSpoken spoken_;
};

}  // namespace ostrogar
