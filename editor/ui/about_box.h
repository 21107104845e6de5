#pragma once

#include <QWidget>
#include <memory>

#include "desktop/about_box.h"

// The editor's about box: its own version, product line, texts and addresses; a close box and a
// plain OK button.
namespace otvedytor {

std::unique_ptr<otv::TAboutBox> MakeAboutBox(QWidget* parent);

}  // namespace otvedytor
