#include "TFontForm.h"

#include "controls/FontPicker.h"
#include "controls/FormInput.h"
#include "controls/SpinEditW.h"
#include "core/PrintSettings.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFontForm::TFontForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontForm"));
    setWindowTitle(QStringLiteral("Czcionka nadruku"));
    EdFontName = new TFontPicker(this);
    EdFontSize = new TSpinEditW(this);
    EdFontSize->SetMinValue(6);
    EdFontSize->SetMaxValue(15);
    EdFontSize->SetMaxLength(2);
    auto* nameLabel = new QLabel(QStringLiteral("&Nazwa czcionki:"), this);
    nameLabel->setBuddy(EdFontName);
    auto* sizeLabel = new QLabel(QStringLiteral("&Rozmiar czcionki:"), this);
    sizeLabel->setBuddy(EdFontSize);

    auto* info = new QGroupBox(QStringLiteral("Informacja"), this);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(new QLabel(QStringLiteral("Wybrana czcionka będzie stosowana przy nadruku \n"
                                                    "na oryginalnych formularzach"),
                                     info));

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    connect(PostBtn, &QPushButton::clicked, this, &TFontForm::PostBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(nameLabel, EdFontName);
    fields->addRow(sizeLabel, EdFontSize);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(info);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(PostBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    EdFontSize->setFocus();
}

bool TFontForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TFontForm::FormActivate() {
    EdFontSize->SetValue(PrintFontSize);
    EdFontName->SetFontName(PrintFontName);
}

void TFontForm::PostBtnClick() {
    CommitFocusedInput(this);
    PrintFontSize = EdFontSize->Value();
    PrintFontName = EdFontName->FontName();
    accept();
}
