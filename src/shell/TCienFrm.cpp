#include "TCienFrm.h"

#include "controls/FormInput.h"
#include "core/PrintSettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCienFrm::TCienFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CienFrm"));
    setWindowTitle(QStringLiteral("Cieniowanie"));
    CienBox = new QCheckBox(QStringLiteral("Drukuj cieniowania"), this);
    auto* info = new QGroupBox(QStringLiteral("Informacja"), this);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(
        new QLabel(QStringLiteral("Zaznaczenie pozycji powoduje, że w przypadku wydruku\n"
                                  "całych formularzy program będzie drukował również cieniowania"),
                   info));

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    connect(PostBtn, &QPushButton::clicked, this, &TCienFrm::PostBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(CienBox);
    left->addWidget(info);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(PostBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

bool TCienFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TCienFrm::FormActivate() {
    CienBox->setChecked(PrintShading);
}

void TCienFrm::PostBtnClick() {
    CommitFocusedInput(this);
    PrintShading = CienBox->isChecked();
    accept();
}
