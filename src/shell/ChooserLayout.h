#pragma once

// The layout of the choosers of a period: the choice on the left, "&OK" and "&Anuluj"
// stacked on the right, the dialog no smaller than its design size.

#include <QSize>

class QDialog;
class QPushButton;
class QWidget;

struct ChooserButtons {
    QPushButton* Ok;
    QPushButton* Cancel;
};

ChooserButtons LayOutChooser(QDialog* dialog, QWidget* choice, QSize designSize);
