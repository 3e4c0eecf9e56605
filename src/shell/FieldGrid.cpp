/*
 * Lays out fields by one running cell count, which Place turns into a grid position and then
 * advances, so controls appear in the order of the calls.
 */
#include "FieldGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TFieldGrid::TFieldGrid(QVBoxLayout* layout, const QString& caption, int columns)
    : box_(new QGroupBox(caption)), grid_(new QGridLayout(box_)), columns_(columns) {
    grid_->setVerticalSpacing(2);
    for (int c = 0; c < columns; ++c)
        grid_->setColumnStretch(c, 1);
    layout->addWidget(box_);
}

void TFieldGrid::Place(QWidget* control, const QString& label, int span) {
    control->setParent(box_);
    if (cell_ % columns_ + span > columns_)
        cell_ += columns_ - cell_ % columns_; // a wide control starts a new row
    // Each row of cells takes two grid rows, label above control: with 3 columns, cell 4 gives row
    // 2, column 1.
    const int row = cell_ / columns_ * 2;
    const int column = cell_ % columns_;
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, box_);
        caption->setBuddy(control);
        grid_->addWidget(caption, row, column, 1, span);
    }
    grid_->addWidget(control, row + 1, column, 1, span);
    cell_ += span;
}
