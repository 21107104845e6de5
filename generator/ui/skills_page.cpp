#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "desktop/qt_text.h"
#include "generator/model/field_catalogue.h"
#include "generator/model/trait_table.h"
#include "generator/ui/decoration.h"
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

// One line of a column: a trait under its own label, a trait with a caption of two lines, or a
// group caption over three traits with the sub-captions "wsp.", "star." and "ojcz.".
struct TEntry {
  TTraitId first;
  const char* caption = nullptr;  // nullptr: the trait's own label
  int traits = 1;
};

using TColumn = std::initializer_list<TEntry>;

// The tables read like the page: a column a paragraph.
// clang-format off
const std::array<TColumn, 4> kUpperBand = {{
    {{T::Kondycja}, {T::Plywanie}, {T::Wigor}, {T::Poruszanie}, {T::Sila}, {T::Gornictwo},
     {T::Zmysly}, {T::Czytzruchuwarg, "Czytanie z ruchu\nwarg"}},
    {{T::Empatia}, {T::Nasluchiwanie}, {T::Polowanie}, {T::Przeszukiwanie}, {T::Rzucanie},
     {T::Sposzczeg}, {T::Strzelanie}, {T::Tortury}, {T::Tropienie}, {T::Unik},
     {T::Widzwciem, "Widzenie w\nciemnościach"}},
    {{T::Zrecznosc}, {T::Charaktryzacja}, {T::Falszowanie}, {T::Modlitwy}, {T::Magia},
     {T::Rzezanie, "Rzezanie\nmieszków"}, {T::Unieszkod, "Unieszkodliwianie\npułapek"},
     {T::Walkabronia}, {T::Walkawrecz}, {T::Wlamywanie}},
    {{T::Znaki, "Znaki\nostrogarskie"}, {T::Zwinnosc}, {T::Akrobatyka}, {T::Gibkosc},
     {T::Jezdziectwo}, {T::Powozenie}, {T::Ryboustwo}, {T::Skradanie}, {T::Wspinaczka}},
}};

const std::array<TColumn, 3> kLowerBand = {{
    {{T::Intelekt}, {T::Alchemia}, {T::Astrologia}, {T::Cwaniactwo},
     {T::Cwsp, "Czytanie\ni pisanie", 3}, {T::Ekonomia}, {T::geografia},
     {T::Jwsp, "Języki", 3}},
    {{T::Hazard}, {T::Przetrwanie}, {T::Szacowanie}, {T::Taktyka}, {T::Uzdrawianie},
     {T::Zbieranieinf, "Zbieranie\ninformacji"}, {T::Zeglarstwo}, {T::Oglada},
     {T::Dowodzenie}, {T::Dyplomacja}, {T::Etykieta}},
    {{T::Przemiawianie}, {T::Rozmawianie}, {T::Zastraszanie}, {T::Wola}, {T::Dociekliwosc},
     {T::Koncentracja}, {T::Kupiectwo}, {T::Przekupstwo}, {T::Przenikliwosc}, {T::Szelmostwo},
     {T::ZimnaKrew}},
}};
// clang-format on

constexpr std::array<const char*, 3> kLanguageLevels = {"wsp.", "star.", "ojcz."};
// The same in full, for a screen reader: "Języki: starsza mowa".
constexpr std::array<const char*, 3> kSpokenLanguageLevels = {"wspólny", "starsza mowa",
                                                              "język ojczysty"};

// The first page shows no hints at all: its controls are dense and the hints would cover the
// neighbouring rows while the user works through them.
class TNoHints final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

class TColumnBuilder {
 public:
  TColumnBuilder(const TPageContext& context, QWidget* page)
      : context_(context), page_(page), grid_(new QGridLayout) {
    grid_->setContentsMargins(0, 0, 0, 0);
    // Columns: caption, sub-caption, a narrow gap, value box, spin button; the spin button
    // sits right against its box.
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(1);
    grid_->setColumnStretch(1, 1);
    grid_->setColumnMinimumWidth(2, 4);
  }

  QGridLayout* Build(const TColumn& column) {
    for (const TEntry& entry : column)
      Add(entry);
    return grid_;
  }

  // A control of its own under the rows of the traits, after a little space.
  void AddBelow(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    grid_->setRowMinimumHeight(row_++, 6);
    grid_->addWidget(label, row_, 0, 1, 2);
    grid_->addWidget(control, row_++, 3, 1, 2, Qt::AlignLeft);
  }

 private:
  void Add(const TEntry& entry) {
    if (entry.traits == 1) {
      const QString caption =
          entry.caption ? QString::fromUtf8(entry.caption) : FromUtf8(TraitInfo(entry.first).label);
      QLabel* label = MakeLabel(caption, IsAttribute(entry.first));
      grid_->addWidget(label, row_, 0, 1, 2);
      label->setBuddy(AddTrait(entry.first)->ValueBox());
      return;
    }
    grid_->addWidget(MakeLabel(QString::fromUtf8(entry.caption)), row_, 0, entry.traits, 1,
                     Qt::AlignLeft | Qt::AlignVCenter);
    const QString group = QString::fromUtf8(entry.caption).replace(u'\n', u' ');
    for (std::size_t i = 0; i < static_cast<std::size_t>(entry.traits); ++i) {
      QLabel* level = MakeLabel(QString::fromUtf8(kLanguageLevels[i]));
      grid_->addWidget(level, row_, 1, Qt::AlignRight);
      TTraitRow* row = AddTrait(TraitAt(Position(entry.first) + static_cast<int>(i)));
      row->Name(group + QStringLiteral(": ") + QString::fromUtf8(kSpokenLanguageLevels[i]));
      level->setBuddy(row->ValueBox());
    }
  }

  // The rows are as dense as the value boxes and the arrows allow at the current font.
  TTraitRow* AddTrait(TTraitId trait) {
    TTraitRow* traitRow = MakeTraitRow(context_, trait, page_);
    const int height = std::max(traitRow->ValueBox()->minimumSizeHint().height(),
                                traitRow->Spinner()->minimumSizeHint().height());
    for (QWidget* control : {static_cast<QWidget*>(traitRow->ValueBox()),
                             static_cast<QWidget*>(traitRow->Spinner())}) {
      control->setFixedHeight(height);
      control->setToolTip(kTraitHint);
    }
    grid_->addWidget(traitRow->ValueBox(), row_, 3);
    grid_->addWidget(traitRow->Spinner(), row_, 4);
    ++row_;
    return traitRow;
  }

  const TPageContext& context_;
  QWidget* page_;
  QGridLayout* grid_;
  int row_ = 0;
};

// "Manewry" with the maneuver points spent, under the last skills of the upper band.
void AddManeuverPoints(const TPageContext& context, TColumnBuilder& column) {
  QLineEdit* points = MakeTextEdit(context, TTextField::EMan1);
  points->setToolTip(FromUtf8(RowOf(TTextField::EMan1).hint));
  FitToCharacters(points, 4);
  points->setAlignment(Qt::AlignCenter);
  column.AddBelow(MakeLabel(FromUtf8(RowOf(TTextField::EMan1).caption), true), points);
}

// The maneuver value has a spin button of its own that the user never sees.
void AddHiddenManeuverSpinner(QWidget* page) {
  auto* spinner = new TSpinButton(page);
  spinner->setObjectName(QStringLiteral("SManewry"));
  spinner->hide();
}

void SuppressHints(QWidget* page) {
  auto* filter = new TNoHints(page);
  page->installEventFilter(filter);
  for (QWidget* child : page->findChildren<QWidget*>())
    child->installEventFilter(filter);
}

}  // namespace

QWidget* BuildSkillsPage(const TPageContext& context) {
  QWidget* page = MakePage(TPage::TabUmiej1, QStringLiteral("Pole edycji umiejętności i cech"));
  QWidget* content = ScrollingContent(page);

  // The four columns keep their labels next to their boxes and stay together: a wider window
  // only widens the margins on both sides, so a maximised window does not spread the columns
  // away from one another.
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(4, 6, 4, 6);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(4);
  for (int gap = 0; gap < 5; ++gap) {
    const bool outer = gap == 0 || gap == 4;
    grid->setColumnStretch(2 * gap, outer ? 1 : 0);
    grid->setColumnMinimumWidth(2 * gap, outer ? 0 : 12);
  }
  for (int i = 0; i < 4; ++i) {
    TColumnBuilder column(context, content);
    QGridLayout* cell = column.Build(kUpperBand[static_cast<std::size_t>(i)]);
    if (i == 3) AddManeuverPoints(context, column);
    grid->addLayout(cell, 0, 2 * i + 1, Qt::AlignTop);
  }
  grid->addWidget(MakeRule(), 1, 0, 1, 9);
  grid->setRowStretch(3, 1);
  for (int i = 0; i < 3; ++i) {
    TColumnBuilder column(context, content);
    grid->addLayout(column.Build(kLowerBand[static_cast<std::size_t>(i)]), 2, 2 * i + 1,
                    Qt::AlignTop);
  }
  grid->addWidget(new TDecoration(QStringLiteral(":/pictures/decoration.rgba")), 2, 7);
  AddHiddenManeuverSpinner(content);
  SuppressHints(page);
  return page;
}

}  // namespace ostrogar
