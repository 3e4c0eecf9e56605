/*
 * Builds the radio buttons anew from the item texts whenever the items or the column count change.
 * Each button's id in the exclusive group is its item's position, so the group itself holds the
 * choice and no separate index is stored. Clicked follows the group's idClicked, which setting the
 * choice from code does not emit.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
}

void TRadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    Rebuild();
}

void TRadioGroup::AddItem(const QString& item) {
    items_.append(item);
    Rebuild();
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = columns < 1 ? 1 : columns;
    Rebuild();
}

void TRadioGroup::Rebuild() {
    // Read before the buttons are deleted, as the choice lives in them. It is restored by
    // position, not by text, and is dropped when the new list is too short.
    const int chosen = ItemIndex();
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    const int n = static_cast<int>(items_.size());
    // Rounded up: 5 items in 4 columns give 2 per column, so only 3 columns are filled.
    const int perColumn = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        auto* b = new QRadioButton(items_.at(i), this);
        group_->addButton(b, i);
        grid_->addWidget(b, i % std::max(perColumn, 1), i / std::max(perColumn, 1));
        buttons_.push_back(b);
    }
    SetItemIndex(chosen);
}

int TRadioGroup::ItemIndex() const {
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < static_cast<int>(buttons_.size())) {
        buttons_[std::size_t(index)]->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its checked button directly.
    if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

// The pointer lasts only until the next change of items or columns, which deletes the buttons.
QRadioButton* TRadioGroup::Button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[std::size_t(index)] : nullptr;
}
