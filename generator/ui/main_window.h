#pragma once

#include <QMainWindow>

#include "generator/app/generator.h"
#include "generator/platform/services.h"
#include "generator/ui/page_context.h"
#include "generator/ui/sheet_view.h"

class QTabWidget;

namespace ostrogar {

// The main window: the whole working surface of the program. It owns the core, shows the
// character sheet and hands every event of its controls to the core.
class Tostrog1 final : public QMainWindow, public TSheetObserver, public IMainWindowFrame {
  Q_OBJECT

 public:
  // Builds the window and runs the core's creation step.
  Tostrog1(const TServices& services, TStartupArguments arguments, QWidget* parent = nullptr);
  ~Tostrog1() override;

  TGenerator& Generator() { return generator_; }
  // Whether the rest of the start, after the first paint, has run.
  bool Started() const { return started_; }

  // The frame as the start-up and shutdown steps see it.
  void ShowMaximized() override;
  void ShowNormal() override;
  void SetPanelVisible(bool visible) override;
  TArea Place() const override;
  void SetPlace(const TArea& place) override;
  void SetTitle(const std::string& title) override;
  void RequestClose() override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FieldChanged(const TFieldId& field) override;
  void BuildWindow();
  QTabWidget* BuildLeftPages();
  QTabWidget* BuildRightPages();
  void BuildHiddenPages();
  void PolishHiddenPages(int index);
  void FinishStart();
  void FitMaximizedToScreen();
  void FitIntoScreen();
  QMargins FrameMargins() const;

  TGenerator generator_;
  TSheetView view_;
  TPageContext context_;
  QTabWidget* pages_ = nullptr;
  QWidget* panel_ = nullptr;
  bool shownBefore_ = false;
  bool started_ = false;    // the hidden pages are built and the start actions have run
  bool maximized_ = false;  // asked for by the start-up step; a window manager may not do it
};

}  // namespace ostrogar
