#pragma once

// The company editor "Dane firmy": adds a row to the register of companies or corrects
// its current row, on four pages of labelled controls. Nothing in it is required.

#include "RegisterForm.h"
#include "StartupForm.h"

class TFirmaFrm : public TRegisterForm {
    Q_OBJECT
public:
    explicit TFirmaFrm(QWidget* parent = nullptr);
};

extern StartupForm<TFirmaFrm> FirmaFrm;
