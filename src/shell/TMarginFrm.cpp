/*
 * Edits the left and top print margins, in millimetres, of up to four pages for one declaration
 * kind. Execute stores the kind in deklInfo_, from which the later steps take the page count and
 * the symbol that keys the margins. It then shows the rows needed, loads their values and runs the
 * dialog; the save button writes the same rows back. Page p sits at index p - 1 in labels_, left_
 * and top_.
 */
#include "TMarginFrm.h"

#include "DialogLayout.h"
#include "controls/FormInput.h"
#include "controls/SpinEditW.h"
#include "core/Margins.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TMarginFrm::TMarginFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MarginFrm"));
    auto* group = new QGroupBox(QStringLiteral("Marginesy [mm]"), this);
    auto* scroll = new QScrollArea(group);
    auto* rows = new QWidget(scroll);
    auto* grid = new QGridLayout(rows);
    grid->addWidget(new QLabel(QStringLiteral("Lewy"), rows), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Górny"), rows), 0, 2);
    // Index i stands for page i + 1, which is also its grid row because row 0 holds the headings.
    // The & makes the page number a shortcut to the left margin, the label's buddy.
    for (int i = 0; i < 4; ++i) {
        labels_[std::size_t(i)] = new QLabel(QStringLiteral("Strona &%1").arg(i + 1), rows);
        for (auto* edits : {&left_, &top_}) {
            auto* spin = new TSpinEditW(rows);
            spin->SetMaxLength(3);
            (*edits)[std::size_t(i)] = spin;
        }
        labels_[std::size_t(i)]->setBuddy(left_[std::size_t(i)]);
        left_[std::size_t(i)]->setObjectName(QStringLiteral("M_%1_L").arg(i + 1));
        top_[std::size_t(i)]->setObjectName(QStringLiteral("M_%1_G").arg(i + 1));
        grid->addWidget(labels_[std::size_t(i)], i + 1, 0);
        grid->addWidget(left_[std::size_t(i)], i + 1, 1);
        grid->addWidget(top_[std::size_t(i)], i + 1, 2);
    }
    // The named members point to the same spin boxes as the arrays, so either route reaches one
    // control.
    M_1_L = left_[0], M_2_L = left_[1], M_3_L = left_[2], M_4_L = left_[3];
    M_1_G = top_[0], M_2_G = top_[1], M_3_G = top_[2], M_4_G = top_[3];
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(scroll);

    const SideButtons buttons = AddSideButtons(this, group, QStringLiteral("&Zapisz"));
    PostBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    connect(PostBtn, &QPushButton::clicked, this, &TMarginFrm::PostBtnClick);
    setFixedSize(354, 143); // the rows scroll when they need more room
}

void TMarginFrm::Execute(std::uint8_t kind) {
    // The kind comes first: the title, the visible rows and the margins loaded all depend on it.
    deklInfo_.SetKind(kind);
    setWindowTitle(QStringLiteral("Marginesy - ") + deklInfo_.KindName());
    ShowPageRows();
    LoadMargins();
    exec();
}

void TMarginFrm::ShowPageRows() {
    const int n = deklInfo_.PageCount();
    if (n < 1 || n > 4)
        return; // rows as designed: all shown
    // Row 1 always stays. Rows are shown as well as hidden, so opening a two-page kind and then a
    // three-page one brings row 3 back.
    for (int page = 2; page <= 4; ++page) {
        const bool shown = page <= n;
        labels_[std::size_t(page - 1)]->setVisible(shown);
        left_[std::size_t(page - 1)]->setVisible(shown);
        top_[std::size_t(page - 1)]->setVisible(shown);
    }
}

bool TMarginFrm::PageRowShown(int page) const {
    // Tests isHidden rather than isVisible, because a row not hidden itself still counts as not
    // visible until the dialog is on screen.
    return page >= 1 && page <= 4 && !left_[std::size_t(page - 1)]->isHidden();
}

int TMarginFrm::PagesUsed() const {
    const int n = deklInfo_.PageCount();
    // Capped at the four rows that exist: six pages give 4, while two give 2.
    return n > 4 ? 4 : n;
}

void TMarginFrm::LoadMargins() {
    const QString symbol = deklInfo_.KindSymbol();
    for (int page = 1; page <= 4; ++page) {
        // Page 1 is loaded whatever the count; with two pages the loop stops at page 3.
        if (page > 1 && page > PagesUsed())
            break;
        left_[std::size_t(page - 1)]->SetValue(GetMarginLeft(symbol, page));
        top_[std::size_t(page - 1)]->SetValue(GetMarginTop(symbol, page));
    }
}

void TMarginFrm::SaveMargins() {
    const QString symbol = deklInfo_.KindSymbol();
    for (int page = 1; page <= 4; ++page) {
        // The same bound as in LoadMargins, so a row that was not loaded is never written over
        // stored margins.
        if (page > 1 && page > PagesUsed())
            break;
        SetMargin(symbol, page, left_[std::size_t(page - 1)]->Value(), top_[std::size_t(page - 1)]->Value());
    }
}

void TMarginFrm::PostBtnClick() {
    // Takes a number still being typed into the focused box before SaveMargins reads the values.
    CommitFocusedInput(this);
    SaveMargins();
    reject(); // the print dialog reads no result
}
