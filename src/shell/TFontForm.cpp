/*
 * Lets the user choose the font name and size held in the globals PrintFontName and PrintFontSize.
 * The values travel in a circle: activation copies the globals into the controls, and the save
 * button copies the controls back. Nothing is written to disk here; the main window stores both
 * globals with its other settings.
 */
#include "TFontForm.h"

#include "DialogLayout.h"
#include "controls/FontPicker.h"
#include "controls/FormInput.h"
#include "controls/SpinEditW.h"
#include "core/PrintSettings.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFontForm::TFontForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontForm"));
    setWindowTitle(QStringLiteral("Czcionka nadruku"));
    EdFontName = new TFontPicker(this);
    EdFontSize = new TSpinEditW(this);
    EdFontSize->SetMinValue(MinPrintFontSize);
    EdFontSize->SetMaxValue(MaxPrintFontSize);
    EdFontSize->SetMaxLength(2);
    auto* nameLabel = new QLabel(QStringLiteral("&Nazwa czcionki:"), this);
    nameLabel->setBuddy(EdFontName);
    auto* sizeLabel = new QLabel(QStringLiteral("&Rozmiar czcionki:"), this);
    sizeLabel->setBuddy(EdFontSize);

    QGroupBox* info = InfoGroup(QStringLiteral("Wybrana czcionka będzie stosowana przy nadruku \n"
                                               "na oryginalnych formularzach"),
                                this);
    auto* fields = new QFormLayout;
    fields->addRow(nameLabel, EdFontName);
    fields->addRow(sizeLabel, EdFontSize);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(info);
    const SideButtons buttons = AddSideButtons(this, left, QStringLiteral("&Zapisz"));
    PostBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    // Enter in a field can now save without the focus leaving that field, which is why
    // PostBtnClick commits the focused input itself.
    PostBtn->setDefault(true);
    connect(PostBtn, &QPushButton::clicked, this, &TFontForm::PostBtnClick);
    // The size is taken only after the layout holds all its controls, since the hint depends on
    // them.
    setFixedSize(sizeHint());
    EdFontSize->setFocus();
}

// Fills the controls on activation, so the constructor sets no values; the event still goes on to
// QDialog.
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
    // Must come before the reads below, or a size still being typed could be missed.
    CommitFocusedInput(this);
    PrintFontSize = EdFontSize->Value();
    PrintFontName = EdFontName->FontName();
    accept();
}
