/*
 * Gives each radio button its item's position as its id in one button group, which alone holds the
 * choice that the methods read and change.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    // Rounded up, so items fill a column downwards: 5 items in 2 columns make 3 rows, and item 3
    // goes to row 0, column 1. `columns` must not be 0.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
    }
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: unchecking needs the group open.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons())
        b->setChecked(false);
    buttons_->setExclusive(true);
}

void TRadioGroup::FocusChosen() {
    QAbstractButton* button = buttons_->checkedButton();
    // With no choice the first button stands in; an empty group leaves the focus where it was.
    if (!button && !buttons_->buttons().isEmpty())
        button = buttons_->buttons().first();
    if (button)
        button->setFocus(Qt::OtherFocusReason);
}

int TRadioGroup::Count() const {
    return static_cast<int>(buttons_->buttons().size());
}
