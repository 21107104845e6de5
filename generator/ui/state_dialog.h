#pragma once

#include <QDialog>

#include "generator/platform/dialogs.h"

// A modal dialog that edits a state the core keeps between showings (the race dialog, the
// settings): its controls are loaded from the state, shown, and what the user left in them is
// written back, whichever button closed it, as the core decides by the result what to apply.
namespace ostrogar {

template <class TState>
class TStateDialog : public QDialog {
 public:
  using QDialog::QDialog;

  TModalResult Run(TState& state) {
    Load(state);
    BeforeShowing();
    const int result = exec();
    Store(state);
    return result == QDialog::Accepted ? TModalResult::Ok : TModalResult::Cancel;
  }

  virtual void Load(const TState& state) = 0;
  virtual void Store(TState& state) const = 0;

 protected:
  // What a dialog does once loaded, before it is shown.
  virtual void BeforeShowing() {}
};

}  // namespace ostrogar
