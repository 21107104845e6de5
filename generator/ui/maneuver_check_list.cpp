#include "generator/ui/maneuver_check_list.h"

#include "generator/ui/maneuver_list_model.h"

namespace ostrogar {

TManeuverCheckList::TManeuverCheckList(QWidget* parent)
    : QListView(parent), items_(new TManeuverListModel(this)) {
  setModel(items_);
  // A long name is shown whole: the list scrolls sideways rather than cutting it off. (Uniform
  // item sizes would take every item's width from the first one.) A large catalogue is laid out
  // in batches, so showing its page never stops the window.
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setLayoutMode(QListView::Batched);
  connect(items_, &TManeuverListModel::checkToggled, this, &TManeuverCheckList::checkToggled);
}

void TManeuverCheckList::Show(const TManeuverList& list) {
  items_->Show(list);
}

}  // namespace ostrogar
