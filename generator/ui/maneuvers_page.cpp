/*
 * Builds the "Manewry" tab: a scrolling grid with two maneuver check lists in each of two rows,
 * and the maneuver-points box centred between the rows across both columns. Each list is named
 * from its id and registered with the view. Its toggles are wired so that each becomes a
 * TCheckManeuver event, run through the context, after which the view shows that list again.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "generator/model/field_catalogue.h"
#include "generator/ui/field_names.h"
#include "generator/ui/field_widgets.h"
#include "generator/ui/maneuver_check_list.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/value_box.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

TManeuverCheckList* MakeCheckList(const TPageContext& context, TManeuverListId list) {
  auto* checkList = new TManeuverCheckList;
  checkList->setObjectName(ObjectName(list));
  checkList->setToolTip(
      QStringLiteral("Nazwa Manewru [minimalny poziom umiejętności/podstawowy wydatek PW]"));
  // A list view does not offer its hint to a screen reader by itself.
  checkList->setAccessibleDescription(checkList->toolTip());
  // The lambda holds the context by reference, so the context must outlive every check list whose
  // connection can still fire. The int row becomes the size_t item index the event carries.
  QObject::connect(
      checkList, &TManeuverCheckList::checkToggled, checkList,
      [&context, list](int item, bool checked) {
        context.Handle(list, TCheckManeuver{list, static_cast<std::size_t>(item), checked});
      });
  // Registered so that view.Show(list) fills this check list from the sheet, including after each
  // handled toggle.
  context.view.Bind(list, checkList);
  return checkList;
}

// "Manewry" with the points assigned to maneuvers, centred between the four lists.
QHBoxLayout* ManeuverPoints(const TPageContext& context) {
  QLineEdit* points = MakeTextEdit(context, TTextField::Eman2);
  // The field's hint and caption both come from the same text-field catalogue row.
  points->setToolTip(FromUtf8(RowOf(TTextField::Eman2).hint));
  points->setAlignment(Qt::AlignCenter);
  // Sized for four characters, which keeps the centred row narrow.
  FitToCharacters(points, 4);
  auto* label = MakeLabel(FromUtf8(RowOf(TTextField::Eman2).caption), true);
  // The label's mnemonic, if it has one, moves focus to the points box.
  label->setBuddy(points);
  auto* row = new QHBoxLayout;
  // Equal stretches on both sides centre the label and box under the two columns.
  row->addStretch();
  row->addWidget(label);
  row->addWidget(points);
  row->addStretch();
  return row;
}

}  // namespace

QWidget* BuildManeuversPage(const TPageContext& context) {
  QWidget* page = MakePage(TPage::TabManewry, QStringLiteral("Pole wykupu manewrów"));
  QWidget* content = ScrollingContent(page);

  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(10, 8, 10, 10);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  // The & in each caption marks its Alt mnemonic letter, so the four list captions use four
  // different letters.
  grid->addLayout(Captioned(QStringLiteral("Manewry podczas Wal&ki Wręcz"),
                            MakeCheckList(context, TManeuverListId::LMan_ww), true),
                  0, 0);
  grid->addLayout(Captioned(QStringLiteral("Manewry podczas Walki &Bronią"),
                            MakeCheckList(context, TManeuverListId::LMan_wb), true),
                  0, 1);
  // Row 1 spans both columns, so the points sit between the upper and lower pairs of lists.
  grid->addLayout(ManeuverPoints(context), 1, 0, 1, 2);
  grid->addLayout(Captioned(QStringLiteral("Manewry podczas S&trzelania"),
                            MakeCheckList(context, TManeuverListId::LMan_ws), true),
                  2, 0);
  grid->addLayout(Captioned(QStringLiteral("Manewry podczas R&zucania"),
                            MakeCheckList(context, TManeuverListId::LMan_wr), true),
                  2, 1);
  // Only the list rows stretch; the points row keeps its natural height.
  grid->setRowStretch(0, 1);
  grid->setRowStretch(2, 1);
  return page;
}

}  // namespace ostrogar
