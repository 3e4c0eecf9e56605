#pragma once

// The taxpayer editor "Dane podatnika": adds a row to the register of individual
// taxpayers or corrects its current row, on four pages of labelled controls, with
// completion of first names and address parts from the data module's lists.

#include "RegisterForm.h"

class TypeAhead;

class TPodatnikFrm : public TRegisterForm {
    Q_OBJECT
public:
    explicit TPodatnikFrm(QWidget* parent = nullptr);

    // Shows the editor empty; "&Zapisz" adds the row.
    void ExecuteInsert();
    // Shows the editor on the register's current row; "&Zapisz" rewrites it.
    void ExecuteEdit();

    void ClearControls();
    void LoadControls();
    // Surname and first name given; otherwise the warning and false.
    bool CheckRequired();
    // Writes the controls into the register, commits, reopens the register on the saved row.
    void SaveRecord();

    void PostBtnClick();

private:
    void FormCreate();
    void BindTypeAhead();
};

extern TPodatnikFrm* PodatnikFrm;
