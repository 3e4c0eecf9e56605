#include "TWyborMiesFrm.h"

#include "RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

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
    OkBtn = new QPushButton(QStringLiteral("&OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FMies, 1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(313, 155)));
}

void TWyborMiesFrm::SetMonth(int month) {
    if (month >= 1 && month <= 12)
        FMies->SetItemIndex(month - 1);
}

int TWyborMiesFrm::GetMonth() const {
    return FMies->ItemIndex() + 1;
}
