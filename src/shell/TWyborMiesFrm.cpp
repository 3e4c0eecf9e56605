/*
 * Offers the twelve months as radio rows, their order fixing the numbers: row 0 is month 1 and row
 * 11 is month 12. SetMonth and GetMonth convert between the two, and OK accepts the dialog.
 */
#include "TWyborMiesFrm.h"

#include "DialogLayout.h"
#include "RadioGroup.h"

#include <QPushButton>

TWyborMiesFrm::TWyborMiesFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WyborMiesFrm"));
    setWindowTitle(QStringLiteral("Wybór miesiąca"));
    FMies = new TRadioGroup(QStringLiteral("Miesiąc"),
                            {QStringLiteral("Styczeń "), QStringLiteral("Luty"), QStringLiteral("Marzec"),
                             QStringLiteral("Kwiecień"), QStringLiteral("Maj"), QStringLiteral("Czerwiec"),
                             QStringLiteral("Lipiec"), QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
                             QStringLiteral("Październik"), QStringLiteral("Listopad"),
                             QStringLiteral("Grudzień")},
                            2, this);
    const SideButtons buttons = AddSideButtons(this, FMies, QStringLiteral("&OK"));
    OkBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Width and height are compared separately: a hint of 330x140 gives 330x155, so longer
    // captions widen the dialog and are not cut off.
    setFixedSize(sizeHint().expandedTo(QSize(313, 155)));
}

void TWyborMiesFrm::SetMonth(int month) {
    if (month >= 1 && month <= 12)
        FMies->SetItemIndex(month - 1);
    FMies->FocusChosen(); // the arrows move on from the month proposed
}

int TWyborMiesFrm::GetMonth() const {
    // With no row selected the index is -1, which makes the result 0.
    return FMies->ItemIndex() + 1;
}
