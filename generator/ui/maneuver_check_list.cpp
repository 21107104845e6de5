#include "generator/ui/maneuver_check_list.h"

#include <QSignalBlocker>
#include <QStringList>

#include "generator/powers/maneuver_catalogue.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

constexpr Qt::ItemFlags kEnabledFlags =
    Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
constexpr Qt::ItemFlags kDisabledFlags = Qt::ItemIsUserCheckable;

}  // namespace

TManeuverCheckList::TManeuverCheckList(QWidget* parent) : QListWidget(parent) {
  // A long name is shown whole: the list scrolls sideways rather than cutting it off. (Uniform
  // item sizes would take every item's width from the first one.)
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    emit checkToggled(row(item), item->checkState() == Qt::Checked);
  });
}

void TManeuverCheckList::Rebuild(const TManeuverList& list) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(list.records.size()));
  for (const TManeuver& maneuver : list.records)
    texts.append(FromUtf8(ManeuverItemText(maneuver)));
  clear();
  addItems(texts);
  for (int i = 0; i < count(); ++i) {
    item(i)->setFlags(kEnabledFlags);
    item(i)->setCheckState(Qt::Unchecked);
  }
}

void TManeuverCheckList::Show(const TManeuverList& list) {
  const QSignalBlocker blocker(this);
  if (static_cast<std::size_t>(count()) != list.records.size()) Rebuild(list);
  for (int i = 0; i < count(); ++i) {
    const TManeuverItem& shown = list.items[static_cast<std::size_t>(i)];
    QListWidgetItem* entry = item(i);
    const Qt::CheckState mark = shown.checkMark ? Qt::Checked : Qt::Unchecked;
    if (entry->checkState() != mark) entry->setCheckState(mark);
    const Qt::ItemFlags flags = shown.enabled ? kEnabledFlags : kDisabledFlags;
    if (entry->flags() != flags) entry->setFlags(flags);
  }
}

}  // namespace ostrogar
