#pragma once

#include <QProxyStyle>

// The desktop's own style, unchanged but for one thing: the icons of the overflow buttons of menu
// bars and tool bars are loaded when first drawn, not when the bar is made. The menu bar makes its
// overflow button, hidden unless the window is too narrow for the menus, with the window, and
// Qt's style decodes three pictures for it at once.
namespace ostrogar {

class TAppStyle final : public QProxyStyle {
 public:
  // `key` names the style to wrap, as QStyleFactory knows it.
  explicit TAppStyle(const QString& key) : QProxyStyle(key) {}

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Wraps the style the application would use, the one the desktop or -style chose.
void UseAppStyle();

}  // namespace ostrogar
