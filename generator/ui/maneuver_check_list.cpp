#include "generator/ui/maneuver_check_list.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <vector>

#include "generator/powers/maneuver_catalogue.h"
#include "generator/ui/maneuver_list_model.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// Text widths summed from the advance of each character, each measured once: fast enough for
// millions of items, where measuring every text whole would take seconds.
class TTextWidths {
 public:
  explicit TTextWidths(const QFont& font) : metrics_(font), advances_(0x10000, -1) {}

  int Of(const QString& text) {
    int width = 0;
    for (QChar c : text) {
      int& advance = advances_[c.unicode()];
      if (advance < 0) advance = metrics_.horizontalAdvance(c);
      width += advance;
    }
    return width;
  }

 private:
  QFontMetrics metrics_;
  std::vector<int> advances_;
};

}  // namespace

TManeuverCheckList::TManeuverCheckList(QWidget* parent)
    : QListView(parent), items_(new TManeuverListModel(this)) {
  setModel(items_);
  // A catalogue may hold millions of maneuvers, so the view must not ask every item for its
  // size: all items share one, as wide as the widest text. A long name is shown whole and the
  // list scrolls sideways rather than cutting it off.
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(items_, &TManeuverListModel::checkToggled, this, &TManeuverCheckList::checkToggled);
  connect(items_, &QAbstractItemModel::modelReset, this, [this] {
    widthFitted_ = false;
    if (isVisible()) FitItemWidth();
  });
}

void TManeuverCheckList::Show(const TManeuverList& list) {
  items_->Show(list);
}

// Measured when the list is first seen, not when the catalogue is read: the start stays quick
// whatever the catalogue's size.
void TManeuverCheckList::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  if (!widthFitted_) FitItemWidth();
}

void TManeuverCheckList::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  widthFitted_ = false;
  if (isVisible()) FitItemWidth();
}

void TManeuverCheckList::FitItemWidth() {
  widthFitted_ = true;
  items_->SetItemSize(QSize());
  if (items_->rowCount() == 0) return;
  TTextWidths widths(font());
  int widest = 0;
  for (const TManeuver& maneuver : items_->Shown().records)
    widest = std::max(widest, widths.Of(FromUtf8(ManeuverItemText(maneuver))));
  // The first item's own size gives the check box, the margins and the height.
  const QModelIndex first = items_->index(0);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QSize natural = itemDelegate()->sizeHint(option, first);
  const int firstText = widths.Of(first.data().toString());
  items_->SetItemSize(QSize(natural.width() - firstText + widest, natural.height()));
  scheduleDelayedItemsLayout();
}

}  // namespace ostrogar
