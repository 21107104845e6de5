/*
 * Builds the magic tab: three columns side by side for spells, prayers and signs, with a check box
 * and a two-line legend below them. Each column has a list of known powers, an editable catalogue
 * picker, and "+" and "-" buttons. The widgets hand every edit, add, remove and click to
 * context.Handle, naming the field it concerns. context.view.Bind ties each widget to its field so
 * the view can show it. Removal goes through RemoveSelected, both from the "-" button and from the
 * Delete key in the list.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "desktop/cp1250_validator.h"
#include "desktop/qt_text.h"
#include "generator/model/field_catalogue.h"
#include "generator/powers/power_lists.h"
#include "generator/ui/field_names.h"
#include "generator/ui/page_context.h"
#include "generator/ui/pages.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

// The settings of one column: its power kind, the object names of its two buttons, and their
// spoken names.
struct TPowerColumn {
  TPowerKind kind;
  const char* addButton;
  const char* removeButton;
  // What a screen reader calls the two buttons.
  const char* spokenAdd;
  const char* spokenRemove;
};

// The "-" button and the Delete key: the selected known power goes, or nothing without one.
void RemoveSelected(const TPageContext& context, TPowerKind kind, QListWidget* list) {
  std::optional<std::size_t> selected;
  // A list's current row and its selection can differ, so the row counts only while some item is
  // selected.
  if (!list->selectedItems().isEmpty()) selected = static_cast<std::size_t>(list->currentRow());
  context.Handle(PowerList(kind).known, TRemovePower{kind, selected});
}

// Lets the Delete key in a known list remove its selected power. It is parented to the list and
// goes with it; the context it refers to must outlive the list.
class TDeleteKey final : public QObject {
 public:
  TDeleteKey(const TPageContext& context, TPowerKind kind, QListWidget* list)
      : QObject(list), context_(context), kind_(kind), list_(list) {
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only presses of the Delete key are taken; every other event passes on to the list.
    if (event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) return false;
    RemoveSelected(context_, kind_, list_);
    // Returning true keeps the list itself from seeing the key.
    return true;
  }

 private:
  const TPageContext& context_;
  TPowerKind kind_;
  QListWidget* list_;
};

QListWidget* MakeKnownList(const TPageContext& context, const TPowerColumn& column) {
  const TLinesField known = PowerList(column.kind).known;
  auto* list = new QListWidget;
  list->setObjectName(ObjectName(known));
  list->setToolTip(FromUtf8(RowOf(known).hint));
  list->setAccessibleDescription(list->toolTip());  // a list does not offer its hint by itself
  // It is not stored: the list owns the filter as its QObject parent.
  new TDeleteKey(context, column.kind, list);
  context.view.Bind(known, list);
  return list;
}

// The open list is as wide as its longest entry. Measuring every entry costs as much as building
// the rest of the page, so it waits until the list is first opened.
class TPowerPicker final : public QComboBox {
 public:
  void showPopup() override {
    if (!popupFitted_) {
      // The open list is made as wide as the widest text in column 0, plus 24 pixels.
      view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
      // Measured once only, so entries added after the first opening do not widen the list.
      popupFitted_ = true;
    }
    QComboBox::showPopup();
  }

 private:
  bool popupFitted_ = false;
};

// The catalogue: entries to pick, or a name of one's own typed in; group headers are bold.
QComboBox* MakePicker(const TPageContext& context, TPowerKind kind) {
  const TPowerList& powers = PowerList(kind);
  auto* picker = new TPowerPicker;
  picker->setObjectName(ObjectName(powers.picker));
  // The typed text is never added to the catalogue as an item, and no completer fills in a name
  // while it is typed.
  picker->setEditable(true);
  picker->setInsertPolicy(QComboBox::NoInsert);
  picker->setCompleter(nullptr);
  picker->setValidator(new otv::TCp1250Validator(picker));
  picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  picker->setMinimumContentsLength(6);
  picker->setMaxVisibleItems(20);
  QFont bold = picker->font();
  bold.setBold(true);
  for (std::string_view entry : powers.catalogue) {
    picker->addItem(FromUtf8(entry));
    // count() - 1 is the entry just added. For example, the third entry, if it starts with '[',
    // gets a bold font at index 2.
    if (entry.starts_with('[')) picker->setItemData(picker->count() - 1, bold, Qt::FontRole);
  }
  // The box is narrower than the longest entries: its tooltip shows the chosen one whole.
  QObject::connect(picker->lineEdit(), &QLineEdit::textChanged, picker,
                   [picker](const QString& text) { picker->setToolTip(text); });
  const TTextField field = powers.picker;
  // This fires on every keystroke and when an entry is chosen, and sends the whole text each time.
  // The context is captured by reference and must outlive the picker.
  QObject::connect(picker, &QComboBox::editTextChanged, picker,
                   [&context, field](const QString& text) {
                     context.Handle(field, TEditText{field, ToUtf8(text)});
                   });
  // Return in the edit adds the typed power, the same as the "+" button.
  QObject::connect(picker->lineEdit(), &QLineEdit::returnPressed, picker,
                   [&context, kind, field] { context.Handle(field, TAddPower{kind}); });
  context.view.Bind(field, picker);
  return picker;
}

// "+" or "-", named for a screen reader by what it does.
QToolButton* MakeSmallButton(const char* name, const QString& caption, const QString& spoken) {
  auto* button = new QToolButton;
  button->setText(caption);
  button->setObjectName(QLatin1String(name));
  button->setAccessibleName(spoken);
  button->setToolTip(spoken);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // The width of "+" plus 22 pixels, so both the "+" and the "-" button get the same width.
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("+")) + 22);
  return button;
}

QVBoxLayout* BuildColumn(const TPageContext& context, const TPowerColumn& column) {
  QListWidget* known = MakeKnownList(context, column);
  QComboBox* picker = MakePicker(context, column.kind);
  const TTextField pickerField = PowerList(column.kind).picker;
  picker->setAccessibleName(FromUtf8(RowOf(pickerField).spoken));
  // The edit inside the box is what the keyboard is in while a name is typed.
  picker->lineEdit()->setAccessibleName(picker->accessibleName());
  QToolButton* add =
      MakeSmallButton(column.addButton, QStringLiteral("+"), QString::fromUtf8(column.spokenAdd));
  QToolButton* remove = MakeSmallButton(column.removeButton, QStringLiteral("-"),
                                        QString::fromUtf8(column.spokenRemove));
  const TPowerKind kind = column.kind;
  const TTextField field = PowerList(kind).picker;
  // Adds whatever the picker's field holds, which editTextChanged has already sent on.
  QObject::connect(add, &QToolButton::clicked, add,
                   [&context, kind, field] { context.Handle(field, TAddPower{kind}); });
  QObject::connect(remove, &QToolButton::clicked, remove,
                   [&context, kind, known] { RemoveSelected(context, kind, known); });

  // As the buddy, the list takes the focus when the caption's access letter is pressed.
  auto* caption = MakeLabel(FromUtf8(RowOf(PowerList(column.kind).known).caption), true);
  caption->setBuddy(known);
  // The access-letter markers are stripped for the spoken name, so "&Name" is read as "Name".
  known->setAccessibleName(QString(caption->text()).remove(u'&'));
  // A screen reader names an editable box by the label beside it, not by its own name.
  auto* pickLabel = new QLabel(FromUtf8(RowOf(pickerField).caption));
  pickLabel->setAccessibleName(picker->accessibleName());
  pickLabel->setBuddy(picker);
  auto* pick = new QHBoxLayout;
  pick->setSpacing(2);
  // The picker takes the spare width; the two buttons keep their fixed width.
  pick->addWidget(picker, 1);
  pick->addWidget(add);
  pick->addWidget(remove);
  auto* box = new QVBoxLayout;
  box->setSpacing(3);
  box->addWidget(caption);
  // The list takes the spare height of the column.
  box->addWidget(known, 1);
  box->addWidget(pickLabel);
  box->addLayout(pick);
  return box;
}

QCheckBox* MakeCountSpells(const TPageContext& context) {
  auto* count = new QCheckBox(FromUtf8(RowOf(TCheckField::ZC).caption));
  count->setObjectName(ObjectName(TCheckField::ZC));
  count->setToolTip(FromUtf8(RowOf(TCheckField::ZC).hint));
  // clicked comes only from the user, not from setChecked. A value the view shows through Bind is
  // therefore not sent back to the handler.
  QObject::connect(count, &QCheckBox::clicked, count, [&context](bool checked) {
    context.Handle(TCheckField::ZC, TClickCheck{TCheckField::ZC, checked});
  });
  context.view.Bind(TCheckField::ZC, count);
  return count;
}

}  // namespace

QWidget* BuildMagicPage(const TPageContext& context) {
  QWidget* page = MakePage(TPage::TabMagia, QStringLiteral("Pole wyboru magii"));
  QWidget* content = ScrollingContent(page);

  // The order here is the order of the grid columns, 0 to 2.
  const TPowerColumn columns[] = {
      {TPowerKind::Spells, "GczarD", "GczarU", "Dodaj czar", "Usuń zaznaczony czar"},
      {TPowerKind::Prayers, "GmodlitwaD", "Gmodlitwau", "Dodaj modlitwę",
       "Usuń zaznaczoną modlitwę"},
      {TPowerKind::Signs, "GznakD", "Gznaku", "Dodaj znak", "Usuń zaznaczony znak"},
  };
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(10, 8, 10, 10);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);
  int place = 0;
  for (const TPowerColumn& column : columns)
    grid->addLayout(BuildColumn(context, column), 0, place++);
  // The check box sits under the first column. The legend spans the other two columns and is
  // aligned right.
  grid->addWidget(MakeCountSpells(context), 1, 0);
  auto* legend = new QVBoxLayout;
  legend->setSpacing(0);
  legend->addWidget(MakeLabel(QStringLiteral("Modlitwa/Czar/Znak")), 0, Qt::AlignRight);
  legend->addWidget(MakeLabel(QStringLiteral("(Koszt WPR/Pod. wydatek PM/Pod. Poziom Trudności)")),
                    0, Qt::AlignRight);
  grid->addLayout(legend, 1, 1, 1, 2);
  // Extra height goes to the row of lists, and the three columns share extra width equally.
  grid->setRowStretch(0, 1);
  for (int column = 0; column < 3; ++column)
    grid->setColumnStretch(column, 1);
  return page;
}

}  // namespace ostrogar
