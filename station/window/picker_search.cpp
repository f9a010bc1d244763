#include "station/window/picker_search.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <memory>

namespace cirrolink {
namespace {

// The picker's entries whose folded name holds the folded typed text. The
// completer shows this list whole, so that what it offers, and what a pick
// writes into the picker, is the entry's own name, never its folded form.
class FoldedContainsFilter final : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void setTyped(const QString& typed) {
    typed_ = foldForSearch(typed);
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QModelIndex entry = sourceModel()->index(row, filterKeyColumn(), parent);
    return foldForSearch(entry.data(Qt::DisplayRole).toString()).contains(typed_);
  }

 private:
  QString typed_;
};

}  // namespace

QString foldForSearch(const QString& text) {
  // Compatibility decomposition splits "ó" into "o" and its accent, "ﬁ"
  // into "fi"; the marks are then dropped.
  const QString decomposed = text.normalized(QString::NormalizationForm_KD);
  QString bare;
  bare.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    if (c.category() != QChar::Mark_NonSpacing) bare += c;
  }
  return bare.toCaseFolded();
}

int firstMatch(const QComboBox& picker, const QString& typed) {
  const QString folded = foldForSearch(typed);
  for (int i = 0; i < picker.count(); ++i) {
    if (foldForSearch(picker.itemText(i)).contains(folded)) return i;
  }
  return -1;
}

void attachPickerSearch(QComboBox* picker, std::function<void(const QString& typed)> matchedNothing) {
  if (picker == nullptr || picker->lineEdit() == nullptr) return;
  auto* filter = new FoldedContainsFilter(picker);
  filter->setSourceModel(picker->model());
  filter->setFilterKeyColumn(picker->modelColumn());
  auto* completer = new QCompleter(filter, picker);
  completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer->setCompletionColumn(picker->modelColumn());
  // The picker matches typed text to an entry with the completer's case
  // rule: "rosario" and Enter picks "Rosario".
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  // The line edit asks the completer to complete right after it tells of the
  // edit, so the filter is up to date by then.
  QObject::connect(picker->lineEdit(), &QLineEdit::textEdited, filter, &FoldedContainsFilter::setTyped);
  picker->setCompleter(completer);
  // A pick is an entry of the list: Enter never adds the typed text as a
  // new one, and a pick from the popup is told once, not again for the
  // Enter that made it.
  picker->setInsertPolicy(QComboBox::NoInsert);
  // Connected after the picker's own Enter, which has taken a whole name
  // by then. The picker hands an Enter it does not use back to its line
  // edit, which then tells of it again: one refusal per key press.
  auto refusing = std::make_shared<bool>(false);
  QObject::connect(picker->lineEdit(), &QLineEdit::returnPressed, picker, [picker, matchedNothing, refusing] {
    const QString typed = picker->currentText().trimmed();
    if (typed.isEmpty() || *refusing) return;
    if (picker->findText(typed, Qt::MatchFixedString) >= 0) return;
    const int first = firstMatch(*picker, typed);
    if (first >= 0) {
      picker->setCurrentIndex(first);
      picker->setEditText(picker->itemText(first));
      emit picker->activated(first);
    } else if (matchedNothing) {
      *refusing = true;
      QTimer::singleShot(0, picker, [refusing] { *refusing = false; });
      matchedNothing(typed);
    }
  });
}

}  // namespace cirrolink
