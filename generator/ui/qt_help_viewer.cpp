#include "generator/ui/qt_help_viewer.h"

#include "generator/app/help_topics.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// Each topic is the page ostrog_<number>.html of the help; the introduction is ostrog.html.
otv::THelpBook GeneratorHelp() {
  otv::THelpBook book{QStringLiteral("Pomoc programu Ostrogar: Tarvenia"),
                      Icon(QStringLiteral("help")),
                      QStringLiteral("qrc:/help/ostrog"),
                      {}};
  for (const THelpTopicRow& topic : kHelpTopics)
    book.topics.push_back({topic.contextNumber, FromUtf8(topic.title)});
  return book;
}

}  // namespace

TQtHelpViewer::TQtHelpViewer() = default;
TQtHelpViewer::~TQtHelpViewer() = default;

otv::THelpWindow& TQtHelpViewer::Window() {
  if (!window_) window_ = std::make_unique<otv::THelpWindow>(GeneratorHelp());
  return *window_;
}

}  // namespace ostrogar
