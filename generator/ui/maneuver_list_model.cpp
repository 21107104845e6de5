/*
 * Adapts a sheet's maneuver list to a Qt list view. Show takes each new list: it resets the view
 * when the records change identity or the item count changes, and otherwise announces only the
 * span of items that differ. data, flags and setData read rows straight from the shown list. A
 * check click is not stored here but forwarded as checkToggled, so the mark changes only when a
 * later Show brings the sheet's new item.
 */
#include "generator/ui/maneuver_list_model.h"

#include "generator/powers/maneuver_catalogue.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// The first and one past the last item whose state differs; first == last when none does.
std::pair<std::size_t, std::size_t> ChangedSpan(const TSharedVector<TManeuverItem>& before,
                                                const TSharedVector<TManeuverItem>& after) {
  // Scans from the front; Show calls this only when both vectors have the same size. Example:
  // items A B C D before and A X C Y after give first = 1.
  std::size_t first = 0;
  while (first < after.size() && before[first] == after[first])
    ++first;
  // Then scans from the back, never past first, so the example gives the span [1, 4): rows 1 to 3
  // are announced, the unchanged C among them.
  std::size_t last = after.size();
  while (last > first && before[last - 1] == after[last - 1])
    --last;
  return {first, last};
}

}  // namespace

void TManeuverListModel::Show(const TManeuverList& list) {
  // Another records store or another count means row indices no longer line up with the old rows,
  // so only a full reset keeps the view consistent.
  if (!list.records.SharesWith(shown_.records) || list.items.size() != shown_.items.size()) {
    beginResetModel();
    shown_ = list;
    endResetModel();
    return;
  }
  // The same shared items mean nothing can differ, so the item-by-item comparison is skipped.
  if (list.items.SharesWith(shown_.items)) return;
  const auto [first, last] = ChangedSpan(shown_.items, list.items);
  // Stored even when no item differs, so shown_ goes on sharing the sheet's latest vector.
  shown_.items = list.items;
  if (first == last) return;
  // No role is named: the enabled state (a flag, not a role) may have changed too.
  emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last - 1)));
}

int TManeuverListModel::rowCount(const QModelIndex& parent) const {
  // Rows of a flat list have no children, so a valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(shown_.records.size());
}

QVariant TManeuverListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const auto row = static_cast<std::size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return FromUtf8(ManeuverItemText(shown_.records[row]));
    case Qt::CheckStateRole:
      return shown_.items[row].checkMark ? Qt::Checked : Qt::Unchecked;
    case Qt::SizeHintRole:
      // A null variant for an invalid size leaves the delegate to compute the size itself.
      return itemSize_.isValid() ? QVariant(itemSize_) : QVariant();
    default:
      return {};
  }
}

Qt::ItemFlags TManeuverListModel::flags(const QModelIndex& index) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
  // Without ItemIsEnabled the view greys the row and passes it no clicks, though its mark still
  // shows.
  if (!shown_.items[static_cast<std::size_t>(index.row())].enabled) return Qt::ItemIsUserCheckable;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

bool TManeuverListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
    return false;
  // Returns true without touching shown_; the view reads data again and still sees the old mark
  // until Show brings the sheet's change.
  emit checkToggled(index.row(), value.toInt() == Qt::Checked);
  return true;
}

}  // namespace ostrogar
