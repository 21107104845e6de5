/*
 * Filters drag events across the whole application and claims any enter, move or drop over a
 * widget of the main window that carries a local .otv file, so an edit underneath never takes it.
 * On a drop, the file's path goes to the callback.
 */
#include "generator/ui/file_drop.h"
#include "desktop/qt_text.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace ostrogar {

TCharacterFileDrop::TCharacterFileDrop(QWidget* window, TDropped dropped)
    : QObject(window), window_(window), dropped_(std::move(dropped)) {
  window->setAcceptDrops(true);
  qApp->installEventFilter(this);
}

std::filesystem::path TCharacterFileDrop::CharacterFileOf(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    const QString file = url.toLocalFile();
    // The match ignores case, so "HERO.OTV" counts; a URL that is not local gives an empty string
    // and is skipped.
    if (!file.isEmpty() && file.endsWith(QStringLiteral(".otv"), Qt::CaseInsensitive)) {
      return otv::ToPath(file);
    }
  }
  return {};
}

bool TCharacterFileDrop::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const std::filesystem::path file = CharacterFileOf(drop->mimeData());
  if (file.empty()) return false;
  // Accepting the enter and move events as well is what lets Qt deliver the drop to this window at
  // all.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) dropped_(file);
  return true;
}

}  // namespace ostrogar
