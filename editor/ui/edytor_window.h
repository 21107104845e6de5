#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

#include "editor/model/editor_handlers.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The editor's main window `FEdytor`: the entry list, the edit box of the selected line and its
// OK button in the first row; the file name and the file buttons in the second. Every event
// runs one handler of the model, which then has the window draw the model again.
namespace otvedytor {

class TQtEditorDesktop;

class TFEdytor final : public QWidget {
  Q_OBJECT

 public:
  // `desktop` stands in for the desktop's dialogs and boxes (tests pass a recording one);
  // without it the window asks the desktop.
  explicit TFEdytor(IEditorDesktop* desktop = nullptr, QWidget* parent = nullptr);
  ~TFEdytor() override;

  // Opens the file named when the program was started, once the window stands on the screen,
  // so that a message about the file appears centred over it.
  void OpenWhenShown(const std::filesystem::path& file);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void LayOut();
  void Connect();
  void Refresh();

  std::filesystem::path fileToOpen_;
  std::unique_ptr<TQtEditorDesktop> qtDesktop_;
  TEditorHandlers handlers_;
  QLabel* entryLabel_ = nullptr;
  QComboBox* lRzeczy_ = nullptr;
  QLineEdit* eDane_ = nullptr;
  QPushButton* bOK_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* ePlik_ = nullptr;
  QPushButton* zapisz_ = nullptr;
  QPushButton* zapiszJako_ = nullptr;
  QPushButton* wczytaj_ = nullptr;
  QPushButton* button1_ = nullptr;
};

}  // namespace otvedytor
