#include "generator/ui/widgets.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "generator/app/help_topics.h"
#include "generator/ui/field_names.h"
#include "generator/ui/picture_engine.h"

namespace ostrogar {
namespace {

const QColor kNegativeColour(200, 0, 0);
const QColor kNegativeBackground(255, 200, 200);
constexpr char kOverspentProperty[] = "overspent";

// Labels draw their text in the window-text role, edits and lists in the text role.
QPalette::ColorRole TextRoleOf(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) ? QPalette::WindowText : QPalette::Text;
}

void SetRoleColour(QWidget* widget, QPalette::ColorRole role, const QColor* colour) {
  // A widget that never had colours of its own shows the standard ones already; a new palette
  // would still be sent through it and its children.
  if (!colour && !widget->testAttribute(Qt::WA_SetPalette)) return;
  QPalette palette = widget->palette();
  const QPalette standard = QApplication::palette(widget);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, role, colour ? *colour : standard.color(group, role));
  }
  widget->setPalette(palette);
}

}  // namespace

void SetHelpContext(QObject* object, int contextNumber) {
  object->setProperty(kHelpContextProperty, contextNumber);
}

QIcon Icon(const QString& name) {
  return QIcon(new TPictureEngine(IconRenderings(name)));
}

QPushButton* MakeDialogButton(const char* name, const QString& caption, const QString& icon) {
  auto* button = new QPushButton(Icon(icon), caption);
  button->setObjectName(QLatin1String(name));
  button->setMinimumWidth(88);
  return button;
}

QIcon WindowIcon() {
  constexpr int kLargestFramed = 48;
  TRenderings renderings = IconRenderings(QStringLiteral("ostrogar"));
  std::erase_if(renderings, [](const TRendering& rendering) {
    return rendering.size.width() > kLargestFramed;
  });
  return QIcon(new TPictureEngine(std::move(renderings)));
}

QFrame* MakeRule() {
  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  return rule;
}

// Besides its red text an overspent count gets a red background, which is hard to miss even
// in a one-digit box.
void ShowRed(QWidget* widget, bool red) {
  const QPalette::ColorRole text = TextRoleOf(widget);
  SetRoleColour(widget, text, red ? &kNegativeColour : nullptr);
  // A box that was never red keeps whatever background it has (a disabled edit's button face).
  const bool wasRed = widget->property(kOverspentProperty).toBool();
  if (!red && !wasRed) return;
  widget->setProperty(kOverspentProperty, red);
  const auto background = text == QPalette::WindowText ? QPalette::Window : QPalette::Base;
  if (background == QPalette::Window) widget->setAutoFillBackground(red);
  SetRoleColour(widget, background, red ? &kNegativeBackground : nullptr);
}

void ShowButtonFace(QLineEdit* edit, bool buttonFace) {
  if (!buttonFace) {
    SetRoleColour(edit, QPalette::Base, nullptr);
    return;
  }
  const QColor face = QApplication::palette(edit).color(QPalette::Button);
  SetRoleColour(edit, QPalette::Base, &face);
}

QWidget* MakePage(TPage page, const QString& hint) {
  auto* widget = new QWidget;
  widget->setObjectName(ObjectName(page));
  widget->setToolTip(hint);
  SetHelpContext(widget, HelpContext(page));
  return widget;
}

QWidget* ScrollingContent(QWidget* page) {
  auto* content = new QWidget;
  auto* area = new QScrollArea;
  area->setFocusPolicy(Qt::NoFocus);  // the controls in it take the focus, and it follows them
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  return content;
}

QVBoxLayout* Captioned(const QString& caption, QWidget* control, bool bold) {
  QLabel* label = MakeLabel(caption, bold);
  label->setBuddy(control);
  // Not every control is named by its buddy label for a screen reader (a list is not).
  if (control->accessibleName().isEmpty())
    control->setAccessibleName(QString(caption).remove(u'&'));
  auto* box = new QVBoxLayout;
  box->setSpacing(2);
  box->addWidget(label);
  box->addWidget(control, 1);
  return box;
}

}  // namespace ostrogar
