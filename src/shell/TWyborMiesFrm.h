#pragma once

// Asks the month of a new monthly declaration.

#include <QDialog>

class QPushButton;
class TRadioGroup;

class TWyborMiesFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWyborMiesFrm(QWidget* parent = nullptr);

    // Selects the month (1-12); any other value leaves the selection as it is.
    void SetMonth(int month);
    // The selected month, 0 when none is selected.
    int GetMonth() const;

    TRadioGroup* FMies;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;
};
