#pragma once

#include <QIcon>
#include <QString>
#include <string>
#include <string_view>

#include "desktop/labels.h"
#include "desktop/qt_text.h"
#include "generator/model/field_ids.h"

class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Small helpers shared by the builders of the window and the dialogs.
namespace ostrogar {

// The dynamic property that holds a control's help context number.
inline constexpr char kHelpContextProperty[] = "helpContext";

using otv::FromPath;
using otv::FromUtf8;
using otv::MakeLabel;
using otv::ToUtf8;

void SetHelpContext(QObject* object, int contextNumber);

// An empty page of the left tabbed area with its object name, hint and help context number.
QWidget* MakePage(TPage page, const QString& hint);

// A picture of the program's own icon set, by its file name without extension.
QIcon Icon(const QString& name);
// The program's icon at the sizes title bars and task bars show, for the windows; the desktop's
// larger sizes come from the installed icon files.
QIcon WindowIcon();

QFrame* MakeRule();

// A button of a dialog, with its object name, icon and the dialogs' common width.
QPushButton* MakeDialogButton(const char* name, const QString& caption, const QString& icon);

// A caption over a control that fills the rest of the column; the caption's access letter moves
// the focus to the control.
QVBoxLayout* Captioned(const QString& caption, QWidget* control, bool bold = false);

// A counter that has gone negative is drawn red (a label, an edit or a list).
void ShowRed(QWidget* widget, bool red);

// An edit that cannot be used gets the colour of a button face instead of the window colour.
void ShowButtonFace(QLineEdit* edit, bool buttonFace);

// The widget a page's controls are built in: it lies in an area that scrolls where the window is
// too low or too narrow for them (a small screen, a large font); Tab scrolls to the control it
// reaches. The page itself keeps its name, hint and help context. The controls are built in it
// from the start: moving a page's controls there afterwards cost more than building them.
QWidget* ScrollingContent(QWidget* page);

}  // namespace ostrogar
