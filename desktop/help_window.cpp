#include "desktop/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "desktop/labels.h"
#include "desktop/window_accessible.h"

namespace otv {
namespace {

// One look for every page of the help.
constexpr char kHelpStyle[] =
    "body { font-family: sans-serif; }"
    "h1 { font-size: x-large; color: #6d1a1a; }"
    "h2 { font-size: large; color: #6d1a1a; }"
    "p, li { line-height: 130%; }";

}  // namespace

THelpWindow::THelpWindow(THelpBook book, QWidget* parent)
    : QWidget(parent, Qt::Window),
      book_(std::move(book)),
      topics_(new QListWidget),
      text_(new QTextBrowser) {
  ShowAsWindowToReaders(this);
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(book_.windowTitle);
  setWindowIcon(book_.icon);
  // Closing the main window ends the program even while the help is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  for (const THelpTopic& topic : book_.topics)
    topics_->addItem(topic.title);
  text_->setOpenExternalLinks(true);
  text_->document()->setDefaultStyleSheet(QString::fromLatin1(kHelpStyle));

  auto* contents = new QWidget;
  auto* contentsLayout = new QVBoxLayout(contents);
  contentsLayout->setContentsMargins(0, 0, 0, 0);
  QLabel* contentsCaption = MakeLabel(QStringLiteral("&Spis treści"), true);
  contentsCaption->setBuddy(topics_);
  topics_->setAccessibleName(QStringLiteral("Spis treści"));
  text_->setAccessibleName(QStringLiteral("Treść pomocy"));
  contentsLayout->addWidget(contentsCaption);
  contentsLayout->addWidget(topics_);

  auto* splitter = new QSplitter;
  splitter->addWidget(contents);
  splitter->addWidget(text_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({190, 470});
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter);
  resize(680, 480);

  // Esc closes the help as it closes a dialog; Ctrl+W, and the desktop's own key, as they close
  // a document's window. A key bound twice would close nothing.
  QList<QKeySequence> closing{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
  for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close)) {
    if (!closing.contains(keys)) closing << keys;
  }
  for (const QKeySequence& keys : closing)
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  connect(topics_, &QListWidget::currentRowChanged, this, &THelpWindow::OpenTopicAt);
  // A link followed inside the text selects its topic in the list.
  connect(text_, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) {
    for (std::size_t i = 0; i < book_.topics.size(); ++i) {
      if (PageOf(book_.topics[i].contextNumber) == page)
        topics_->setCurrentRow(static_cast<int>(i));
    }
  });
  ShowPage(0);
}

QUrl THelpWindow::PageOf(int contextNumber) const {
  if (contextNumber == 0) return QUrl(book_.pages + QStringLiteral(".html"));
  return QUrl(book_.pages + QStringLiteral("_%1.html").arg(contextNumber));
}

void THelpWindow::OpenTopicAt(int row) {
  if (row < 0 || row >= static_cast<int>(book_.topics.size())) return;
  const QUrl page = PageOf(book_.topics[static_cast<std::size_t>(row)].contextNumber);
  if (text_->source() != page) text_->setSource(page);
}

void THelpWindow::ShowPage(int contextNumber) {
  for (std::size_t i = 0; i < book_.topics.size(); ++i) {
    if (book_.topics[i].contextNumber == contextNumber) {
      topics_->setCurrentRow(static_cast<int>(i));
      OpenTopicAt(static_cast<int>(i));
      return;
    }
  }
  if (contextNumber != 0) ShowPage(0);  // a number without a topic of its own gets the contents
}

void THelpWindow::ShowTopic(int contextNumber) {
  ShowPage(contextNumber);
  Present();
}

void THelpWindow::ShowContents() {
  ShowPage(0);
  Present();
  topics_->setFocus();
}

// Over a modal dialog the help is modal too, or the dialog would keep it from taking any input;
// the dialog goes on once the help is closed.
void THelpWindow::Present() {
  QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality modality = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
  if (modality != windowModality()) {
    hide();  // a window's modality changes only while it is hidden
    setWindowModality(modality);
  }
  show();
  raise();
  activateWindow();
}

}  // namespace otv
