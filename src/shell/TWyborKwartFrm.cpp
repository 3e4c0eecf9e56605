/*
 * Offers the four quarters as radio rows and translates between quarters counted from 1 and rows
 * counted from 0. OK accepts the dialog, after which GetQuarter still reads the choice from the
 * group.
 */
#include "TWyborKwartFrm.h"

#include "DialogLayout.h"
#include "RadioGroup.h"

#include <QPushButton>
#include <QScreen>

TWyborKwartFrm::TWyborKwartFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WyborKwartFrm"));
    setWindowTitle(QStringLiteral("Wybór kwartału"));
    FKwart = new TRadioGroup(QStringLiteral("Kwartał"),
                             {QStringLiteral("1 kwartał"), QStringLiteral("2 kwartał"),
                              QStringLiteral("3 kwartał"), QStringLiteral("4 kwartał")},
                             1, this);
    const SideButtons buttons = AddSideButtons(this, FKwart, QStringLiteral("&OK"));
    OkBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(sizeHint().expandedTo(QSize(309, 112)));
}

void TWyborKwartFrm::SetQuarter(int quarter) {
    // Quarter 4 selects row 3. A value out of range keeps the selection, yet the focus is still
    // set below.
    if (quarter >= 1 && quarter <= 4)
        FKwart->SetItemIndex(quarter - 1);
    FKwart->FocusChosen(); // the arrows move on from the quarter proposed
}

int TWyborKwartFrm::GetQuarter() const {
    return FKwart->ItemIndex() + 1;
}

// On a 1920x1040 area at the origin, a 309x112 dialog moves to (959-154, 519-55) = (805, 464).
void TWyborKwartFrm::showEvent(QShowEvent* event) {
    // Centred on the desktop, whoever opened it.
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
