#pragma once

// Asks the quarter of a new quarterly declaration.

#include <QDialog>

class QPushButton;
class TRadioGroup;

class TWyborKwartFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWyborKwartFrm(QWidget* parent = nullptr);

    // Selects the quarter (1-4); other values are ignored.
    void SetQuarter(int quarter);
    // The selected quarter, 0 when none is selected.
    int GetQuarter() const;

    TRadioGroup* FKwart;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
};
