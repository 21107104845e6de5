/*
 * Installs Qt's Polish catalogue and the programs' own, and puts the print system's option names
 * into Polish by looking each widget's text up in the "PrintSystem" context. A watch object, set
 * as event filter on a dialog and on every widget added beneath it, retranslates each window when
 * it is shown, so texts filled in after the dialog was built are still caught.
 */
#include "desktop/qt_translation.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace otv {
namespace {

bool Install(QCoreApplication& application, const QString& file, const QString& folder) {
  // Parented to the application so it lives as long; on failure it is deleted at once.
  auto* translator = new QTranslator(&application);
  if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

constexpr char kPrintSystemContext[] = "PrintSystem";

// The text in Polish where the catalogue knows it; else nothing.
QString PrintSystemText(const QString& text) {
  // Trimmed so that padded names match; an empty text is never looked up.
  const QByteArray source = text.trimmed().toUtf8();
  if (source.isEmpty()) return {};
  const QString translated = QCoreApplication::translate(kPrintSystemContext, source.constData());
  // `translate` returns the source itself when the catalogue has no entry, so equality means
  // unknown and the widget is left as it is.
  return translated == QString::fromUtf8(source) ? QString() : translated;
}

// Shown windows of the dialog and of what it opens get the print system's names in Polish.
class TPrintSystemTextWatch final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      // Each new widget gets the same filter, so windows opened later from the dialog are watched,
      // and their own new children in turn.
      if (child->isWidgetType()) child->installEventFilter(this);
    } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) TranslatePrintSystemTexts(widget);
    }
    // Returns false, so every event still reaches its widget.
    return false;
  }
};

}  // namespace

void TranslatePrintSystemTexts(QWidget* window) {
  // `findChildren` searches all descendants but not the window itself, which is added first.
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    // Each widget is handled by the first of these types it matches only.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (const QString text = PrintSystemText(label->text()); !text.isEmpty())
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      if (const QString text = PrintSystemText(group->title()); !text.isEmpty())
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (const QString text = PrintSystemText(button->text()); !text.isEmpty())
        button->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i)
        if (const QString text = PrintSystemText(list->itemText(i)); !text.isEmpty())
          list->setItemText(i, text);
    }
  }
}

void WatchPrintSystemTexts(QWidget* dialog) {
  // Owned by the dialog and deleted with it; present children get the filter now, later ones
  // through ChildAdded.
  auto* watch = new TPrintSystemTextWatch(dialog);
  dialog->installEventFilter(watch);
  for (QWidget* child : dialog->findChildren<QWidget*>())
    child->installEventFilter(watch);
}

// Ours is installed last, so that it is asked first: it holds only what Qt's lacks.
bool LoadQtTranslation(QCoreApplication& application) {
  // Both are attempted even when the first fails; true only if both loaded and installed.
  const bool qt = Install(application, QStringLiteral("qtbase_pl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // The catalogue's path is absolute within the resources, so no folder is given.
  const bool own = Install(application, QString::fromLatin1(kOwnQtTranslation), {});
  return qt && own;
}

}  // namespace otv
