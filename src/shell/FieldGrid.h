#pragma once

// A framed group of fields laid out in rows of `columns` cells, each label above its
// control; a control spanning more cells than are left in the row starts a new row.

#include <QString>

class QGridLayout;
class QGroupBox;
class QVBoxLayout;
class QWidget;

class TFieldGrid {
public:
    // The group is added to `layout` under its caption.
    TFieldGrid(QVBoxLayout* layout, const QString& caption, int columns);

    // Places the control (with its label above it, when the label is not empty) in the
    // next `span` cells; the control becomes a child of the group.
    void Place(QWidget* control, const QString& label, int span = 1);
    QGroupBox* Box() const { return box_; }
    int Columns() const { return columns_; }

private:
    QGroupBox* box_;
    QGridLayout* grid_;
    int columns_;
    int cell_ = 0;
};
