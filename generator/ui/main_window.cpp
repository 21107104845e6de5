#include "generator/ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>

#include "common/program_info.h"
#include "desktop/dialog_parent.h"
#include "generator/ui/command_widgets.h"
#include "generator/ui/context_help.h"
#include "generator/ui/file_drop.h"
#include "generator/ui/one_history.h"
#include "generator/ui/pages.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

constexpr QSize kDesignSize(831, 603);
constexpr int kWindowHelpContext = 20;
constexpr int kSummaryHelpContext = 40;

struct TPageEntry {
  QWidget* (*build)(const TPageContext&);
  const char* caption;
};

// The left pages in their order; the first is the one shown at start.
constexpr TPageEntry kLeftPages[] = {
    {&BuildSkillsPage, "&Umiejętności"}, {&BuildSlotSkillsPage, "Umiejętności &2"},
    {&BuildInfoPage, "I&nfo"},           {&BuildManeuversPage, "&Manewry"},
    {&BuildMagicPage, "Ma&gia"},         {&BuildPrintPage, "&Drukowanie"},
};
constexpr int kPagesBuiltAtOnce = 1;

// Puts the focusable controls of a page built late into the Tab order right after `anchor`, as
// if the page had been built in its place: a widget made later would come after the panel.
void PlaceInTabOrder(QWidget* anchor, QWidget* page) {
  QList<QWidget*> controls;
  for (QWidget* widget = page->nextInFocusChain(); widget != page && page->isAncestorOf(widget);
       widget = widget->nextInFocusChain()) {
    if (widget->focusPolicy() & Qt::TabFocus) controls.append(widget);
  }
  for (QWidget* control : controls) {
    QWidget::setTabOrder(anchor, control);
    anchor = control;
  }
}

// Style, fonts and layout of a hidden page, done before the player opens it.
void PolishAndLayOut(QWidget* page, QSize size) {
  page->ensurePolished();
  page->resize(size);
  if (page->layout()) page->layout()->activate();
  for (QWidget* child : page->findChildren<QWidget*>()) {
    if (child->layout()) child->layout()->activate();  // parents come before their children
  }
}

// An item of the menu "Edycja".
QAction* EditItem(const QWidget* window, TCommand command) {
  return window->findChild<QAction*>(
      FromUtf8(ControlOf(TControlPlace::MenuEdycja, command).objectName));
}

}  // namespace

Tostrog1::Tostrog1(const TServices& services, TStartupArguments arguments, QWidget* parent)
    : QMainWindow(parent),
      generator_(services, *this, std::move(arguments)),
      view_(generator_.Sheet()),
      context_{generator_, view_} {
  setObjectName(QStringLiteral("ostrog1"));
  setWindowTitle(FromUtf8(kMainWindowCaption));
  SetHelpContext(this, kWindowHelpContext);
  BuildWindow();
  // After the race dialog of the start, the keyboard begins at the character's name.
  if (auto* name = findChild<QWidget*>(QStringLiteral("Eimie"))) name->setFocus();
  view_.ShowAll();
  generator_.Sheet().SetObserver(this);
  generator_.FormCreate();
  new TContextHelp(this, [this](int number) { generator_.Run(TRequestHelp{number}); });
  new TCharacterFileDrop(this, [this](const auto& file) { generator_.Run(TDropFile{file}); });
  new TOneHistory(this, EditItem(this, TCommand::Cofnij1Click),
                  EditItem(this, TCommand::Ponow1Click));
  resize(kDesignSize);
}

// The controls go before the core they call into does.
Tostrog1::~Tostrog1() {
  generator_.Sheet().SetObserver(nullptr);
  delete takeCentralWidget();
  delete menuWidget();
}

void Tostrog1::BuildWindow() {
  setMenuBar(BuildMainMenu(context_));
  auto* areas = new QHBoxLayout;
  areas->setSpacing(4);
  // A larger window gives its room to the pages on the left; the summary keeps its width.
  areas->addWidget(BuildLeftPages(), 1);
  areas->addWidget(BuildRightPages(), 0);
  panel_ = BuildPanel(context_);
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addLayout(areas, 1);
  layout->addWidget(panel_);
  setCentralWidget(central);
}

// Only the page shown at start is built with the window; the others stand as empty pages until
// the window has been painted once.
QTabWidget* Tostrog1::BuildLeftPages() {
  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PageControl1"));
  pages_->setAccessibleName(QStringLiteral("Strony postaci"));
  for (int index = 0; index < std::ssize(kLeftPages); ++index) {
    const TPageEntry& page = kLeftPages[index];
    QWidget* content = index < kPagesBuiltAtOnce ? page.build(context_) : new QWidget;
    pages_->addTab(content, QString::fromUtf8(page.caption));
  }
  view_.BindPages(pages_);
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0) generator_.Run(TShowPage{static_cast<TPage>(index)});
  });
  return pages_;
}

void Tostrog1::BuildHiddenPages() {
  const QSignalBlocker quiet(pages_);  // the page shown does not change
  const int shown = pages_->currentIndex();
  for (int index = kPagesBuiltAtOnce; index < std::ssize(kLeftPages); ++index) {
    const TPageEntry& entry = kLeftPages[index];
    QWidget* standIn = pages_->widget(index);
    QWidget* page = entry.build(context_);
    pages_->removeTab(index);
    pages_->insertTab(index, page, QString::fromUtf8(entry.caption));
    delete standIn;
    PlaceInTabOrder(pages_->tabBar(), page);
  }
  pages_->setCurrentIndex(shown);
}

// One page at a time, so that the window answers in between.
void Tostrog1::PolishHiddenPages(int index) {
  if (index >= pages_->count()) return;
  if (index != pages_->currentIndex())
    PolishAndLayOut(pages_->widget(index), pages_->currentWidget()->size());
  QTimer::singleShot(0, this, [this, index] { PolishHiddenPages(index + 1); });
}

QTabWidget* Tostrog1::BuildRightPages() {
  auto* pages = new QTabWidget;
  pages->setObjectName(QStringLiteral("PageControl2"));
  pages->setAccessibleName(QStringLiteral("Podsumowanie postaci"));
  SetHelpContext(pages, kSummaryHelpContext);
  // The only tab here has nothing to switch to, and leaves its letter to the pages' labels.
  pages->addTab(BuildSummaryPage(context_), QStringLiteral("Główne"));
  return pages;
}

// The layout of the print page decides which of its commands can be used.
void Tostrog1::FieldChanged(const TFieldId& field) {
  std::visit([this](auto id) { view_.Show(id); }, field);
  if (field == TFieldId{TCheckField::RBGraf}) UpdateCommandStates(this, generator_);
}

// The rest of the start waits for the first paint, so that the window is seen at the cost of
// what it shows. Where no paint comes (a window started minimised), a timer starts it anyway.
void Tostrog1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (std::exchange(shownBefore_, true)) return;
  constexpr int kLongestWaitForPaint = 2000;
  QTimer::singleShot(kLongestWaitForPaint, this, &Tostrog1::FinishStart);
}

bool Tostrog1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::Paint && !started_)
    QMetaObject::invokeMethod(this, &Tostrog1::FinishStart, Qt::QueuedConnection);
  // Coming back from another program: its question, if any, follows the activation.
  if (event->type() == QEvent::ActivationChange && started_ && isActiveWindow()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (otv::IsInFrontWithoutDialog(this)) generator_.Run(TWindowActivated{});
        },
        Qt::QueuedConnection);
  }
  return handled;
}

// Every control exists before the start actions and the race dialog they may open.
void Tostrog1::FinishStart() {
  if (std::exchange(started_, true)) return;
  generator_.FormPainted();  // the catalogue is read while the other pages are built
  BuildHiddenPages();
  view_.ShowAll();
  QTimer::singleShot(0, this, [this] { PolishHiddenPages(0); });
  generator_.FormShow();
}

void Tostrog1::closeEvent(QCloseEvent* event) {
  if (!generator_.FormCloseQuery()) {
    event->ignore();
    return;
  }
  generator_.FormClose();
  event->accept();
}

void Tostrog1::ShowMaximized() {
  maximized_ = true;
  showMaximized();
  FitMaximizedToScreen();
}

// Also where no window manager maximises the window, it gets the whole screen; without the
// panel it can be narrower than its design width.
void Tostrog1::FitMaximizedToScreen() {
  const QScreen* display = screen();
  if (!maximized_ || !display) return;
  centralWidget()->layout()->invalidate();
  layout()->invalidate();
  layout()->activate();  // the smaller minimum of a window without the panel holds at once
  setGeometry(display->availableGeometry());
}

// The design size, or what the controls ask for at a larger font, within the screen's free area
// with its frame: on a small screen the pages scroll.
void Tostrog1::ShowNormal() {
  maximized_ = false;
  showNormal();
  resize(kDesignSize.expandedTo(sizeHint()));
  FitIntoScreen();
}

// A window that reaches out of the free area of its screen (past a panel, or below the screen's
// edge) is made smaller, down to the least its controls need, and moved inside, frame and all.
void Tostrog1::FitIntoScreen() {
  const QScreen* display = QGuiApplication::screenAt(geometry().center());
  if (!display) display = screen();  // a place saved on a screen that is gone
  if (maximized_ || !display) return;
  const QRect room = display->availableGeometry();
  const QMargins frame = FrameMargins();
  const QSize inner =
      size().boundedTo(room.marginsRemoved(frame).size()).expandedTo(minimumSizeHint());
  if (inner != size()) resize(inner);
  const QRect outer = QRect(geometry().topLeft(), inner).marginsAdded(frame);
  const QPoint corner(std::clamp(outer.left(), room.left(),
                                 std::max(room.left(), room.right() + 1 - outer.width())),
                      std::clamp(outer.top(), room.top(),
                                 std::max(room.top(), room.bottom() + 1 - outer.height())));
  if (corner != outer.topLeft()) move(corner);  // a window's position is its frame's
}

// The frame the window manager puts around the window; before it has, a likely one: a border
// and a title bar of two lines of text, the most desktops draw.
QMargins Tostrog1::FrameMargins() const {
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  if (outer != inner) {
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  }
  constexpr int kBorder = 4;
  const int titleBar = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this),
                                2 * fontMetrics().height());
  return {kBorder, titleBar + kBorder, kBorder, kBorder};
}

void Tostrog1::SetPanelVisible(bool visible) {
  panel_->setVisible(visible);
  FitMaximizedToScreen();
}

// The inner area, read and set alike: setting the frame's corner (move) but reading it back
// before the window manager has framed the window would shift the window at every start.
TArea Tostrog1::Place() const {
  const QRect area = geometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

// A place that fills the whole screen keeps room for the frame, so that its title bar can be
// taken.
void Tostrog1::SetPlace(const TArea& place) {
  const QRect inner(place.x, place.y, place.width, place.height);
  setGeometry(inner);
  FitIntoScreen();
}

void Tostrog1::SetTitle(const std::string& title) {
  setWindowTitle(FromUtf8(title));
}

void Tostrog1::RequestClose() {
  close();
}

}  // namespace ostrogar
