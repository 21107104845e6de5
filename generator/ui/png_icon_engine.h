#pragma once

#include <QIconEngine>
#include <QString>

// An icon drawn from PNG renderings of one picture at a few sizes (under :/icons/SIZE/NAME.png),
// each file read only when a size is first painted. SVG icons would load the SVG library and
// parse every file at start; Qt's own PNG icons decode every size at once.
namespace ostrogar {

class TPngIconEngine final : public QIconEngine {
 public:
  explicit TPngIconEngine(QString name) : name_(std::move(name)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override { return new TPngIconEngine(name_); }
  QString key() const override { return QStringLiteral("TPngIconEngine"); }

 private:
  QString name_;
};

}  // namespace ostrogar
