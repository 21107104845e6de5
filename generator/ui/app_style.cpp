#include "generator/ui/app_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace ostrogar {
namespace {

// An icon of the wrapped style, asked for when it is first drawn or measured.
class TDeferredStandardIcon final : public QIconEngine {
 public:
  TDeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Real().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new TDeferredStandardIcon(style_, which_); }
  QString key() const override { return QStringLiteral("TDeferredStandardIcon"); }

 private:
  const QIcon& Real() {
    if (!made_) {
      const QStyle* style = style_ ? style_.data() : QApplication::style();
      real_ = style->standardIcon(which_);
      made_ = true;
    }
    return real_;
  }

  QPointer<const QStyle> style_;  // gone once the application's style is replaced
  QStyle::StandardPixmap which_;
  QIcon real_;
  bool made_ = false;
};

}  // namespace

QIcon TAppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
  const bool overflowButton = standardIcon == SP_ToolBarHorizontalExtensionButton ||
                              standardIcon == SP_ToolBarVerticalExtensionButton;
  // With an option the icon may depend on it, and the option is gone by the time it is drawn.
  if (overflowButton && !option) return QIcon(new TDeferredStandardIcon(baseStyle(), standardIcon));
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void UseAppStyle() {
  QApplication::setStyle(new TAppStyle(QApplication::style()->name()));
}

}  // namespace ostrogar
