/*
 * Builds the summary tab: the computed pools, the magical and physical defences, the health
 * stages, the name, race and profession edits with the profession check box, and the attribute and
 * skill point counters, stacked top to bottom on a scrolling page. Value boxes come from
 * MakeFieldBox and get a spoken name and a tooltip from the field catalogue, and each caption is
 * made the buddy of its control. The profession check box reports both its clicks and the moment
 * focus leaves it to the context. The handlers hold the context by reference, so it must outlive
 * the page's widgets.
 */
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "generator/app/help_topics.h"
#include "generator/model/field_catalogue.h"
#include "generator/ui/field_names.h"
#include "generator/ui/field_widgets.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/spin_button.h"
#include "generator/ui/trait_row.h"
#include "generator/ui/value_box.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

using F = TTextField;

constexpr int kPoolDigits = 3;
// Widths here are in characters, as MakeFieldBox takes them.
constexpr int kDefenceDigits = 2;  // a one-digit field that must still show 10 to 18 in full
constexpr int kCounterDigits = 4;  // room for a minus sign when the points run out

// A box of a value the core computes, named for a screen reader without the abbreviations of
// its caption.
QLineEdit* MakeValueBox(const TPageContext& context, F field, int characters) {
  QLineEdit* box = MakeFieldBox(context, field, characters);
  box->setAccessibleName(FromUtf8(RowOf(field).spoken));
  box->setToolTip(FromUtf8(RowOf(field).hint));
  return box;
}

// The caption of one control: a screen reader relates the two.
QLabel* BuddyLabel(std::string_view caption, QWidget* control) {
  auto* label = new QLabel(FromUtf8(caption));
  label->setBuddy(control);
  return label;
}

// The fields of a block by their short forms, "C/M/Z".
QString Abbreviations(const TFieldGroup& group) {
  QStringList names;
  // Joined in the group's order; an empty group gives an empty string.
  for (const F field : group)
    names << FromUtf8(RowOf(field).abbreviation);
  return names.join(u'/');
}

QGridLayout* BuildPools(const TPageContext& context) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  int row = 0;
  // One row per summary value in the order of kSummaryValues: caption in column 0, box in column
  // 1.
  for (const F field : kSummaryValues) {
    QLineEdit* box = MakeValueBox(context, field, kPoolDigits);
    grid->addWidget(BuddyLabel(RowOf(field).caption, box), row, 0);
    grid->addWidget(box, row++, 1, Qt::AlignTop);
  }
  return grid;
}

// "Mod" with the modifier, then the short forms of the three defences over their boxes.
void AddDefence(const TPageContext& context, QGridLayout* grid, int row, const char* caption,
                F modifier, const TFieldGroup& defences) {
  // A block takes four rows from row: the caption over three columns, the modifier right-aligned
  // with its caption, the short forms, then one box per defence in consecutive columns from 0.
  grid->addWidget(MakeLabel(QString::fromUtf8(caption)), row, 0, 1, 3);
  QLineEdit* modifierBox = MakeValueBox(context, modifier, kDefenceDigits);
  grid->addWidget(BuddyLabel(RowOf(modifier).caption, modifierBox), row + 1, 0, 1, 2,
                  Qt::AlignRight);
  grid->addWidget(modifierBox, row + 1, 2);
  int column = 0;
  for (const F defence : defences)
    grid->addWidget(MakeValueBox(context, defence, kDefenceDigits), row + 3, column++);
  grid->addWidget(MakeLabel(Abbreviations(defences)), row + 2, 0, 1, 3, Qt::AlignHCenter);
}

QGridLayout* BuildDefences(const TPageContext& context) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);
  grid->addWidget(MakeLabel(QStringLiteral("Obrona"), true), 0, 0, 1, 3, Qt::AlignHCenter);
  AddDefence(context, grid, 1, "Magiczna", F::MMod, kMagicalDefences);
  // The magical block takes rows 1 to 4 and the physical starts at 6, so the empty row 5, at least
  // 8 high, separates the two.
  grid->setRowMinimumHeight(5, 8);
  AddDefence(context, grid, 6, "Fizyczna", F::FMod, kPhysicalDefences);
  return grid;
}

QVBoxLayout* BuildHealth(const TPageContext& context) {
  auto* boxes = new QHBoxLayout;
  boxes->setSpacing(3);
  for (const F stage : kHealthStages)
    boxes->addWidget(MakeValueBox(context, stage, kPoolDigits));
  // The stretch in front pushes the boxes to the right, under the short forms that the caption
  // row's stretch also pushes right.
  boxes->insertStretch(0);
  auto* health = new QVBoxLayout;
  health->setSpacing(2);
  auto* caption = new QHBoxLayout;
  caption->addWidget(new QLabel(QStringLiteral("Stadia żyw.")));
  caption->addStretch();
  caption->addWidget(new QLabel(Abbreviations(kHealthStages)));
  health->addLayout(caption);
  health->addLayout(boxes);
  return health;
}

// Leaving the box counts like a click: the profession follows whatever state it was left in.
class TFocusLeft final : public QObject {
 public:
  TFocusLeft(const TPageContext& context, QCheckBox* box) : QObject(box), context_(context) {
    // Parenting the filter to the box makes Qt delete it with the box.
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter never swallows an event, so the box still loses focus as usual after the state is
    // reported.
    if (event->type() != QEvent::FocusOut) return false;
    // Another window taking over (a message box, a menu) is not leaving the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    const bool checked = static_cast<QCheckBox*>(watched)->isChecked();
    context_.Handle(TCheckField::CProfesja, TClickCheck{TCheckField::CProfesja, checked});
    return false;
  }

 private:
  const TPageContext& context_;
};

QCheckBox* MakeProfessionBox(const TPageContext& context) {
  auto* box = new QCheckBox;
  box->setObjectName(ObjectName(TCheckField::CProfesja));
  box->setAccessibleName(FromUtf8(RowOf(TCheckField::CProfesja).spoken));
  box->setToolTip(FromUtf8(RowOf(TCheckField::CProfesja).hint));
  // clicked, unlike toggled, is emitted only on a user action, so a state set from code is not
  // sent back to the core.
  QObject::connect(box, &QCheckBox::clicked, box, [&context](bool checked) {
    context.Handle(TCheckField::CProfesja, TClickCheck{TCheckField::CProfesja, checked});
  });
  new TFocusLeft(context, box);
  context.view.Bind(TCheckField::CProfesja, box);
  return box;
}

QGridLayout* BuildNames(const TPageContext& context) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  // Only the name has an access letter: the window's others take every letter of the rest.
  int row = 0;
  for (const F field : {F::Eimie, F::ERasa, F::EProfesja}) {
    QLineEdit* edit = MakeTextEdit(context, field);
    grid->addWidget(BuddyLabel(RowOf(field).caption, edit), row, 0);
    grid->addWidget(edit, row++, 1);
  }
  // The check box sits in row 2, beside the profession edit, in a third column; column 1 stretches
  // so the edits take the spare width.
  grid->addWidget(MakeProfessionBox(context), 2, 2);
  grid->setColumnStretch(1, 1);
  return grid;
}

QGridLayout* BuildAttributePoints(const TPageContext& context, QWidget* page) {
  // The budget is a trait row under the content widget with two digits; Name replaces the trait's
  // label for the screen reader, and the same hint goes on both the box and the arrows.
  TTraitRow* budget = MakeTraitRow(context, TTraitId::SPunkty, page, 2);
  budget->Name(QStringLiteral("Punkty na cechy"));
  const QString hint = QStringLiteral("Edycja ilości punktów przeznaczonych na tworzenie postaci");
  budget->ValueBox()->setToolTip(hint);
  budget->Spinner()->setToolTip(hint);
  QLineEdit* left = MakeValueBox(context, F::EPozostalo, kCounterDigits);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(3);
  grid->addWidget(MakeLabel(QStringLiteral("Cechy"), true), 0, 0, 1, 2);
  // The caption is the buddy of the value box, not of the spin button beside it.
  grid->addWidget(BuddyLabel("Punkty", budget->ValueBox()), 1, 0);
  grid->addLayout(ValueWithSpinner(budget), 1, 1);
  grid->addWidget(BuddyLabel(RowOf(F::EPozostalo).caption, left), 2, 0);
  grid->addWidget(left, 2, 1, Qt::AlignLeft);
  grid->setRowStretch(3, 1);  // level with the headings of the skill points beside it
  return grid;
}

QGridLayout* BuildSkillPoints(const TPageContext& context) {
  QLineEdit* count = MakeValueBox(context, F::EIloscU, kCounterDigits);
  QLineEdit* points = MakeValueBox(context, F::EUmiejetnosci, kCounterDigits);
  QLabel* plus = MakeFieldLabel(context, F::Lplus);
  QLabel* bonus = MakeFieldLabel(context, F::LPunc);
  // The bonus of a human comes and goes with the race; it stands under the skill points and
  // keeps its place while hidden, so nothing moves when it appears.
  auto* bonusRow = new QHBoxLayout;
  bonusRow->setSpacing(3);
  bonusRow->addStretch();
  for (QLabel* label : {plus, bonus}) {
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    bonusRow->addWidget(label);
  }
  bonusRow->addStretch();
  bonus->setToolTip(FromUtf8(RowOf(F::LPunc).hint));
  auto* hiddenCount = new QLabel;
  hiddenCount->setObjectName(QStringLiteral("Ilosc_um"));
  hiddenCount->hide();

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(3);
  grid->addWidget(MakeLabel(QStringLiteral("Umiejętności"), true), 0, 0, 1, 2);
  grid->addWidget(BuddyLabel(RowOf(F::EIloscU).caption, count), 1, 0);
  grid->addWidget(count, 1, 1);
  grid->addWidget(BuddyLabel(RowOf(F::EUmiejetnosci).caption, points), 2, 0);
  grid->addWidget(points, 2, 1);
  grid->addLayout(bonusRow, 3, 1);
  grid->addWidget(hiddenCount, 4, 0);
  // The stretch under the last row keeps the rows at the top, as row 3 does in the attribute
  // column.
  grid->setRowStretch(5, 1);
  return grid;
}

}  // namespace

QWidget* BuildSummaryPage(const TPageContext& context) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet4"));
  SetHelpContext(page, HelpContext(THelpTopic::Summary));
  // Controls are laid out on the widget ScrollingContent returns, while the page itself is what
  // the caller gets.
  QWidget* content = ScrollingContent(page);

  // Pools on the left, defences on the right, with a stretch between them taking the spare width.
  auto* values = new QHBoxLayout;
  values->setSpacing(8);
  values->addLayout(BuildPools(context));
  values->addStretch();
  values->addLayout(BuildDefences(context));
  auto* points = new QHBoxLayout;
  points->setSpacing(10);
  points->addLayout(BuildAttributePoints(context, content));
  points->addStretch();
  points->addLayout(BuildSkillPoints(context));

  // Top to bottom: values, health stages, a rule, the names, a rule, the point counters, then a
  // stretch holding everything at the top.
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(5);
  layout->addLayout(values);
  layout->addLayout(BuildHealth(context));
  layout->addWidget(MakeRule());
  layout->addLayout(BuildNames(context));
  layout->addWidget(MakeRule());
  layout->addLayout(points);
  layout->addStretch();
  return page;
}

}  // namespace ostrogar
