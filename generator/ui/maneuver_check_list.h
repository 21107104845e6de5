#pragma once

#include <QListWidget>

#include "generator/model/maneuver.h"

// One maneuver check list. The catalogue may hold thousands of maneuvers, so a refresh touches
// only the items whose check mark or enabled state differs from the model.
namespace ostrogar {

class TManeuverCheckList final : public QListWidget {
  Q_OBJECT

 public:
  explicit TManeuverCheckList(QWidget* parent = nullptr);

  void Show(const TManeuverList& list);

 signals:
  // The user has set or cleared the check mark of an item.
  void checkToggled(int item, bool checked);

 private:
  void Rebuild(const TManeuverList& list);
};

}  // namespace ostrogar
