/*
 * Builds one icon from the editor's PNG resources at 16, 24, 32 and 48 pixels.
 */
#include "editor/ui/editor_icon.h"

namespace otvedytor {

QIcon EditorIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48})
    icon.addFile(QStringLiteral(":/icons/otvedytor_%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace otvedytor
