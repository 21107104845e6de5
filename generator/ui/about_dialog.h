#pragma once

#include "desktop/about_box.h"

// The about box "O programie": who made the program and where to find it. The three links open
// the author's mail and the two web sites through the core.
namespace ostrogar {

class TGenerator;

class TFoprog final : public otv::TAboutBox {
  Q_OBJECT

 public:
  explicit TFoprog(TGenerator& generator, QWidget* parent = nullptr);
};

}  // namespace ostrogar
