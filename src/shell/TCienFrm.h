#pragma once

// Whether whole-form printouts draw the form's shaded areas. Changes the print setting in
// memory only on "&Zapisz".

#include <QDialog>

class QCheckBox;
class QPushButton;

class TCienFrm : public QDialog {
    Q_OBJECT
public:
    explicit TCienFrm(QWidget* parent = nullptr);

    // The box shows the current setting; runs whenever the dialog becomes active.
    void FormActivate();
    void PostBtnClick();

    QCheckBox* CienBox;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

protected:
    bool event(QEvent* event) override;
};
