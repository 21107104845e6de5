#pragma once

#include <QListView>

#include "generator/model/maneuver.h"

// One maneuver check list.
namespace ostrogar {

class TManeuverListModel;

class TManeuverCheckList final : public QListView {
  Q_OBJECT

 public:
  explicit TManeuverCheckList(QWidget* parent = nullptr);

  void Show(const TManeuverList& list);

 signals:
  // The user has set or cleared the check mark of an item.
  void checkToggled(int item, bool checked);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitItemWidth();

  TManeuverListModel* items_;
  bool widthFitted_ = false;
};

}  // namespace ostrogar
