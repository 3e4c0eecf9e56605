#pragma once

// The company editor "Dane firmy": adds a row to the register of companies or corrects
// its current row, on four pages of labelled controls. Nothing in it is required.

#include "RegisterForm.h"

class TFirmaFrm : public TRegisterForm {
    Q_OBJECT
public:
    explicit TFirmaFrm(QWidget* parent = nullptr);

    void ExecuteInsert();
    void ExecuteEdit();

    void ClearControls();
    void LoadControls();

    // Writes the controls into the register, commits, reopens the register on the saved
    // row and closes; on an error its text is shown and the editor stays open.
    void PostBtnClick();

private:
    void FormCreate();
    void SaveRecord();
};

extern TFirmaFrm* FirmaFrm;
