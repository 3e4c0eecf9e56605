#include "TWyborZalaczFrm.h"

#include "DialogLayout.h"
#include "RadioGroup.h"
#include "controls/FormInput.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
template <std::size_t N> bool In(const std::array<std::uint8_t, N>& kinds, int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
} // namespace

TWyborZalaczFrm::TWyborZalaczFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WyborZalaczFrm"));
    setWindowTitle(QStringLiteral("Nowy załącznik"));
    boxPlace_ = new QVBoxLayout;
    const SideButtons buttons =
        AddSideButtons(this, boxPlace_, QStringLiteral("OK"), QStringLiteral("Anuluj"));
    OkBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &TWyborZalaczFrm::OkBtnClick);
    FillRows(0xFF, 0);
}

void TWyborZalaczFrm::FillRows(std::uint8_t mainKind, int mainEdition) {
    rows_.clear();
    for (int kind = 0; kind < KindCount; ++kind) {
        // NIP-1/A belongs to edition 3's design; every NIP-1 from edition 4 on is of edition 4's.
        const bool listed = (mainKind == Kind::Nip1 && In(AttachmentKindsNip1, kind) &&
                             !(kind == Kind::Nip1A && mainEdition >= 4)) ||
                            (mainKind == Kind::Nip2 && In(AttachmentKindsNip2, kind)) ||
                            (mainKind == Kind::VatUE && In(AttachmentKindsVatUE, kind));
        if (!listed)
            continue;
        deklInfo_.SetKind(std::uint8_t(kind));
        rows_.append(deklInfo_.KindName());
    }
    // The group is built with its rows.
    delete ZalaczBox;
    ZalaczBox = new TRadioGroup(QStringLiteral("Załącznik"), rows_, 1, this);
    boxPlace_->addWidget(ZalaczBox);
    ZalaczBox->SetItemIndex(0);
    // The keyboard starts on the chosen row: an arrow moves to another and Enter takes it
    // through the default button.
    ZalaczBox->FocusChosen();
    setFixedSize(sizeHint().expandedTo(QSize(301, 117)));
}

int TWyborZalaczFrm::Execute(std::uint8_t mainKind, int mainEdition) {
    FillRows(mainKind, mainEdition);
    return exec();
}

void TWyborZalaczFrm::OkBtnClick() {
    CommitFocusedInput(this);
    const int row = ZalaczBox->ItemIndex();
    if (row < 0 || row >= rows_.size())
        return; // nothing to choose: the dialog stays open until cancelled
    deklInfo_.SetKindByName(rows_.at(row));
    Zalacznik = deklInfo_.Kind;
    accept();
}
