/*
 * Runs a modal dialog with one row per copy: a wrapped description and a list of the three
 * answers. It returns the chosen answer for each copy, in the order of the input. The order of
 * kAnswers ties a list's indices to answers, both when an answer is preselected and when the
 * result is read back.
 */
#include "generator/ui/copies_question.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

#include "common/program_info.h"
#include "desktop/qt_text.h"

namespace ostrogar {
namespace {

// The answers in the order each row's list offers them.
constexpr std::array<std::pair<TCopyAnswer, const char*>, 3> kAnswers{{
    {TCopyAnswer::Restore, "Przywróć"},
    {TCopyAnswer::Discard, "Odrzuć"},
    {TCopyAnswer::Later, "Później"},
}};

QComboBox* AnswerList(QWidget* parent, const QString& copy, TCopyAnswer chosen) {
  auto* list = new QComboBox(parent);
  for (const auto& [answer, text] : kAnswers) {
    list->addItem(otv::FromUtf8(text));
    // The item just added is at count() − 1, so the matching answer becomes current; otherwise the
    // list keeps its first item, which QComboBox selects on the first add.
    if (answer == chosen) list->setCurrentIndex(list->count() - 1);
  }
  // The description names the list for a screen reader, and the label's buddy below lets its
  // shortcut reach the list as well.
  list->setAccessibleName(copy);
  return list;
}

}  // namespace

std::vector<TCopyAnswer> AskAboutCopiesInDialog(QWidget* parent, const std::string& heading,
                                                const std::vector<std::string>& copies) {
  QDialog dialog(parent);
  dialog.setObjectName("CopiesQuestion");
  dialog.setWindowTitle(otv::FromUtf8(kApplicationTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* headingLabel = new QLabel(otv::FromUtf8(heading), &dialog);
  headingLabel->setWordWrap(true);
  layout->addWidget(headingLabel);

  auto* rows = new QGridLayout;
  std::vector<QComboBox*> lists;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const QString copy = otv::FromUtf8(copies[i]);
    auto* label = new QLabel(copy, &dialog);
    label->setWordWrap(true);
    QComboBox* list =
        AnswerList(&dialog, copy, i == 0 ? TCopyAnswer::Restore : TCopyAnswer::Later);
    label->setBuddy(list);
    const int row = static_cast<int>(i);
    rows->addWidget(label, row, 0);
    rows->addWidget(list, row, 1);
    lists.push_back(list);
  }
  rows->setColumnStretch(0, 1);
  layout->addLayout(rows);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText("OK");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog.setMinimumWidth(560);
  if (!lists.empty()) lists.front()->setFocus();

  // Every entry starts as Later, so closing the dialog without OK, for example with Escape,
  // reports Later for each copy.
  std::vector<TCopyAnswer> answers(copies.size(), TCopyAnswer::Later);
  if (dialog.exec() != QDialog::Accepted) return answers;
  for (std::size_t i = 0; i < lists.size(); ++i)
    answers[i] = kAnswers[static_cast<std::size_t>(lists[i]->currentIndex())].first;
  return answers;
}

}  // namespace ostrogar
