#pragma once

// The taxpayer editor "Dane podatnika": adds a row to the register of individual
// taxpayers or corrects its current row, on four pages of labelled controls, with
// completion of first names and address parts from the data module's lists.

#include "RegisterForm.h"
#include "StartupForm.h"

class TypeAhead;

class TPodatnikFrm : public TRegisterForm {
    Q_OBJECT
public:
    explicit TPodatnikFrm(QWidget* parent = nullptr);

    // Surname and first name given; otherwise the warning and false.
    bool CheckRequired() override;

private:
    void BindTypeAhead();
};

extern StartupForm<TPodatnikFrm> PodatnikFrm;
