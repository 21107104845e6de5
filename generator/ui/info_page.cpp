#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>

#include "desktop/qt_text.h"
#include "generator/model/field_catalogue.h"
#include "generator/ui/choice_slider.h"
#include "generator/ui/field_names.h"
#include "generator/ui/field_widgets.h"
#include "generator/ui/memo_edit.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

QLayout* NoteBox(const TPageContext& context, TLinesField field) {
  TMemoEdit* memo = MakeMemo(context, field);
  memo->setToolTip(FromUtf8(RowOf(field).hint));
  return Captioned(FromUtf8(RowOf(field).caption), memo);
}

QCheckBox* MakeIncludeNotes(const TPageContext& context) {
  // Without an access letter: the window's others take every letter of the caption.
  auto* include = new QCheckBox(FromUtf8(RowOf(TCheckField::CDolacz).caption));
  include->setObjectName(ObjectName(TCheckField::CDolacz));
  include->setToolTip(FromUtf8(RowOf(TCheckField::CDolacz).hint));
  QObject::connect(include, &QCheckBox::clicked, include, [&context](bool checked) {
    context.Handle(TCheckField::CDolacz, TClickCheck{TCheckField::CDolacz, checked});
  });
  context.view.Bind(TCheckField::CDolacz, include);
  return include;
}

// The three values the sliders choose among, top to bottom, each with the label of its points.
constexpr TTextField kPersonalityValues[] = {TTextField::LHon, TTextField::Lreputacja,
                                             TTextField::Lprzygoda};
constexpr int kPersonalityCount = static_cast<int>(std::size(kPersonalityValues));

// A slider takes the focus and moves with the arrow keys; a screen reader hears the value it
// points at with its points, "Honor: 4".
TChoiceSlider* MakeSlider(const TPageContext& context, TSliderField slider,
                          const std::array<QLabel*, kPersonalityCount>& points) {
  auto* bar = new TChoiceSlider(kPersonalityCount, [points](int position) {
    const auto at = static_cast<std::size_t>(std::clamp(position, 0, kPersonalityCount - 1));
    return FromUtf8(RowOf(kPersonalityValues[at]).caption) + QStringLiteral(": ") +
           points[at]->text();
  });
  bar->setObjectName(ObjectName(slider));
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->setToolTip(QStringLiteral("Suwaki ustawiania osobowości"));
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [&context, slider](int position) {
    context.Handle(slider, TMoveSlider{slider, position});
  });
  context.view.Bind(slider, bar);
  return bar;
}

// The two sliders stand beside the three values they choose: the top position is "Honor", the
// middle "Reputacja", the bottom "Przygoda". The rows of the values are as high as a third of
// the slider's track, so the handle of a slider points at the value it chooses. Under each
// slider what it picks, which names it: the value that gets 4 points, and the one that gets 3.
QGroupBox* BuildPersonality(const TPageContext& context) {
  auto* group = new QGroupBox(QStringLiteral("Osobowość"));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  const int arrow = group->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  grid->setRowMinimumHeight(0, arrow);
  grid->setRowMinimumHeight(4, arrow);
  std::array<QLabel*, kPersonalityCount> points{};
  for (int row = 0; row < kPersonalityCount; ++row) {
    const TTextField value = kPersonalityValues[row];
    grid->setRowMinimumHeight(row + 1, 24);
    grid->addWidget(new QLabel(FromUtf8(RowOf(value).caption)), row + 1, 2);
    QLabel* label = MakeFieldLabel(context, value);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row + 1, 3);
    points[static_cast<std::size_t>(row)] = label;
  }
  int column = 0;
  for (const TFieldRow<TSliderField>& pick : kSliderFieldRows) {
    TChoiceSlider* slider = MakeSlider(context, pick.id, points);
    slider->setAccessibleName(FromUtf8(pick.spoken));
    grid->addWidget(slider, 0, column, 5, 1, Qt::AlignHCenter);
    auto* label = new QLabel(FromUtf8(pick.caption));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setToolTip(FromUtf8(pick.hint));
    label->setBuddy(slider);
    grid->addWidget(label, 5, column++);
  }
  grid->setColumnMinimumWidth(3, 24);
  grid->setColumnStretch(4, 1);
  return group;
}

}  // namespace

QWidget* BuildInfoPage(const TPageContext& context) {
  QWidget* page = MakePage(TPage::TabInfo, QStringLiteral("Pole opisu postaci"));
  QWidget* content = ScrollingContent(page);

  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(10, 8, 10, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->addLayout(NoteBox(context, TLinesField::MinfoP), 0, 0, 1, 3);
  grid->addLayout(NoteBox(context, TLinesField::MInfo), 0, 3, 1, 3);
  grid->addWidget(MakeIncludeNotes(context), 1, 0, 1, 3);
  grid->addLayout(NoteBox(context, TLinesField::MWypos), 2, 0, 1, 2);
  grid->addLayout(NoteBox(context, TLinesField::MBron), 2, 2, 1, 2);
  grid->addLayout(NoteBox(context, TLinesField::MZbroja), 2, 4, 1, 2);

  QLineEdit* destiny = MakeTextEdit(context, TTextField::EPrzeznaczenie);
  destiny->setToolTip(FromUtf8(RowOf(TTextField::EPrzeznaczenie).hint));
  auto* destinyBox = Captioned(FromUtf8(RowOf(TTextField::EPrzeznaczenie).caption), destiny);
  destinyBox->addStretch();
  grid->addLayout(destinyBox, 3, 0, 1, 4);
  grid->addWidget(BuildPersonality(context), 3, 4, 1, 2);
  for (int column = 0; column < 6; ++column)
    grid->setColumnStretch(column, 1);
  grid->setRowStretch(0, 3);
  grid->setRowStretch(2, 3);
  return page;
}

}  // namespace ostrogar
