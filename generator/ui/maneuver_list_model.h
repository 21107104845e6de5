#pragma once

#include <QAbstractListModel>
#include <QSize>

#include "generator/model/maneuver.h"

// The items of one maneuver check list, read straight from the sheet's list: the catalogue may
// hold millions of maneuvers, so nothing is copied per item and only the rows that changed are
// announced to the view.
namespace ostrogar {

class TManeuverListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Takes the list as the sheet now holds it. A new catalogue resets the view; otherwise the
  // span of items whose state differs is announced, and nothing at all when none does.
  void Show(const TManeuverList& list);

  const TManeuverList& Shown() const { return shown_; }
  // The size every item reports; none (an invalid size) lets the delegate work it out.
  void SetItemSize(QSize size) { itemSize_ = size; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A click on a check mark is passed on as checkToggled; the shown mark changes only when the
  // sheet's item does.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  void checkToggled(int item, bool checked);

 private:
  TManeuverList shown_;  // shares the sheet's elements until the sheet changes them
  QSize itemSize_;
};

}  // namespace ostrogar
