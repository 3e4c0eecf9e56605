/*
 * Shows the PrintShading setting as one check box: activation of the window copies the setting
 * into the box, and the save button copies the box back and closes.
 */
#include "TCienFrm.h"

#include "DialogLayout.h"
#include "controls/FormInput.h"
#include "core/PrintSettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TCienFrm::TCienFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CienFrm"));
    setWindowTitle(QStringLiteral("Cieniowanie"));
    CienBox = new QCheckBox(QStringLiteral("Drukuj cieniowania"), this);
    QGroupBox* info =
        InfoGroup(QStringLiteral("Zaznaczenie pozycji powoduje, że w przypadku wydruku\n"
                                 "całych formularzy program będzie drukował również cieniowania"),
                  this);
    auto* left = new QVBoxLayout;
    left->addWidget(CienBox);
    left->addWidget(info);
    const SideButtons buttons = AddSideButtons(this, left, QStringLiteral("&Zapisz"));
    PostBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    PostBtn->setDefault(true);
    connect(PostBtn, &QPushButton::clicked, this, &TCienFrm::PostBtnClick);
    // Fixed only after the buttons and the text are in the layout, since the size hint is taken
    // from them.
    setFixedSize(sizeHint());
}

bool TCienFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TCienFrm::FormActivate() {
    // Read at activation and not in the constructor, so a dialog shown again after a cancel starts
    // from the setting in force.
    CienBox->setChecked(PrintShading);
}

void TCienFrm::PostBtnClick() {
    CommitFocusedInput(this);
    // The one place here that changes the setting; leaving the dialog any other way keeps the old
    // value.
    PrintShading = CienBox->isChecked();
    accept();
}
