#pragma once

#include <QIcon>

namespace otvedytor {

// The editor's icon at the sizes title bars and task bars show, from the PNGs rendered from its
// SVG (scripts/render-icons): no SVG is read, so nothing needs Qt's SVG module.
QIcon EditorIcon();

}  // namespace otvedytor
