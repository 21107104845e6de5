/*
 * Builds the second skills page: five groups of four skill slots, each slot a free-text name box
 * beside a trait's value box and spin button. BuildGroup takes a group's first trait and makes
 * rows for it and the three traits whose positions follow it, naming each for a screen reader.
 * BuildSlotSkillsPage then lays the groups out two to a row, with the fifth centred below.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "generator/model/trait_table.h"
#include "generator/ui/field_widgets.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/spin_button.h"
#include "generator/ui/trait_row.h"
#include "generator/ui/value_box.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

using T = TTraitId;

// The four traits of a group must sit at consecutive positions from its first trait, since the
// rows are found by Position(first) plus 0 to 3.
constexpr int kSlotsPerGroup = 4;

// A group of four named slots: the name of the skill, its value box and its spin button. A screen
// reader calls the slots by `spoken` and their number: "Wiedza 1".
QGroupBox* BuildGroup(const TPageContext& context, QWidget* page, TTraitId first,
                      const QString& spoken) {
  auto* group = new QGroupBox(FromUtf8(TraitInfo(first).label));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  // Only the name column stretches, so the value boxes and spin buttons keep their width at the
  // right edge.
  grid->setColumnStretch(0, 1);
  for (int i = 0; i < kSlotsPerGroup; ++i) {
    TTraitRow* row = MakeTraitRow(context, TraitAt(Position(first) + i), page);
    auto* name = new QLineEdit;
    name->setToolTip(QStringLiteral("Pole nazwy umiejętności"));
    row->AttachSlotEdit(name);
    // With spoken "Sztuka" and i = 2 the slot is called "Sztuka 3".
    row->Name(spoken + QStringLiteral(" %1").arg(i + 1));
    row->ValueBox()->setToolTip(kTraitHint);
    row->Spinner()->setToolTip(kTraitHint);
    grid->addWidget(name, i, 0);
    grid->addLayout(ValueWithSpinner(row), i, 1);
  }
  return group;
}

}  // namespace

QWidget* BuildSlotSkillsPage(const TPageContext& context) {
  QWidget* page = MakePage(TPage::TabUmiej2, QStringLiteral("Pole edycji umiejętności"));
  QWidget* content = ScrollingContent(page);

  // Built in reading order, which is also the order of the Tab key.
  QGroupBox* knowledge = BuildGroup(context, content, T::Wiedza1, QStringLiteral("Wiedza"));
  QGroupBox* craft = BuildGroup(context, content, T::Rzemioslo1, QStringLiteral("Rzemiosło"));
  QGroupBox* art = BuildGroup(context, content, T::Sztuka1, QStringLiteral("Sztuka"));
  QGroupBox* performance = BuildGroup(context, content, T::Wystepy1, QStringLiteral("Występy"));
  QGroupBox* own = BuildGroup(context, content, T::Wlasna1, QStringLiteral("Własna umiejętność"));
  art->setToolTip(QStringLiteral("Pole nazwy umiejętności"));

  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);
  grid->addWidget(knowledge, 0, 0, 1, 2);
  grid->addWidget(craft, 0, 2, 1, 2);
  grid->addWidget(art, 1, 0, 1, 2);
  grid->addWidget(performance, 1, 2, 1, 2);
  // Spanning columns 1 and 2 of four equally stretched columns centres the fifth group under the
  // pairs above.
  grid->addWidget(own, 2, 1, 1, 2);
  for (int column = 0; column < 4; ++column)
    grid->setColumnStretch(column, 1);
  // The empty row 3 takes the spare height, so the groups stay together at the top.
  grid->setRowStretch(3, 1);
  return page;
}

}  // namespace ostrogar
