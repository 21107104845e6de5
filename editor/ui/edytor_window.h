#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "editor/model/editor_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace otv {
class TAboutBox;
class THelpWindow;
}  // namespace otv

// The editor's main window `FEdytor`: the entry list, the edit box of the selected line and its
// OK button in the first row; the file name and the file buttons in the second. Every event
// runs one operation of the model, then the window draws the model again.
namespace otvedytor {

// The dialogs the window shows: the desktop's by default, recording fakes in tests.
struct TEditorDialogs {
  using TChooseFile =
      std::function<std::optional<std::filesystem::path>(const std::filesystem::path& proposed)>;
  TChooseFile chooseFileToLoad;  // `DLoad`
  TChooseFile chooseFileToSave;  // `DSave`
  std::function<bool(const QString& question)> askYesNo;
  std::function<void(const QString& text)> showInformation;
};

// The desktop's dialogs, titled with the editor's name.
TEditorDialogs DesktopDialogs();

class TFEdytor final : public QWidget {
  Q_OBJECT

 public:
  explicit TFEdytor(QWidget* parent = nullptr);
  ~TFEdytor() override;

  const TEditorModel& Model() const { return model_; }
  void SetDialogs(TEditorDialogs dialogs) { dialogs_ = std::move(dialogs); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void LayOut();
  void Connect();
  void Refresh();

  void LRzeczyChange(int index);
  void EDaneChange(const QString& text);
  void BOKClick();
  void ZapiszClick();
  void WczytajClick();
  void Button1Click();
  void ShowHelp();
  bool MayDropUnsavedChanges(const QString& question);
  // Runs one operation; a failure becomes one message box and the window goes on.
  void Guarded(const std::function<void()>& operation);

  TEditorModel model_;
  TEditorDialogs dialogs_;
  QComboBox* lRzeczy_ = nullptr;
  QLineEdit* eDane_ = nullptr;
  QPushButton* bOK_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* ePlik_ = nullptr;
  QPushButton* zapisz_ = nullptr;
  QPushButton* wczytaj_ = nullptr;
  QPushButton* button1_ = nullptr;
  std::unique_ptr<otv::TAboutBox> about_;
  std::unique_ptr<otv::THelpWindow> help_;
};

}  // namespace otvedytor
