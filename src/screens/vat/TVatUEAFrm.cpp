#include "VatScreens.h"
#include "VatUEScreen.h"
#include "sheets/vat/FVatUEBCaptions.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using R = TVatUEA;

// Rows 1 to 21 under the identification, rows 22 to 53 on a tab of their own.
constexpr int RowsOnFirstTab = 21;

// The words of the two sheets the screen serves.
const SheetCells<R> SheetA{VatUEAScreenCaptions, VatUEAHeadings, VatUEATexts};
const SheetCells<R> SheetB{VatUEBScreenCaptions, VatUEBHeadings, VatUEBTexts};

} // namespace

template <> ScreenDescription<TVatUEA> FormScreen<TVatUEA>::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("VatUEAFrm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Labelled;
    s.WeryfCaption = QStringLiteral("Weryfikacja");
    s.Width = 795;
    s.Height = 525;
    s.RecordPerExecute = true;
    ScreenPageDescription<R>& main =
        s.AddPage(QStringLiteral("Dane identyfikacyjne"), QStringLiteral("TabMain"));
    // The screen serves both sheets, which caption these positions and part A alike.
    const SheetCells<R>& sheet = SheetA;
    SectionDescription<R>& a = main.Add(sheet.Heading("A."), SectionStyle::Group);
    vat_ue_screen::Podatnik(a, sheet);
    vat_ue_screen::Przypisy(a, sheet);
    // The sheet opened sets part B's heading and the head of the amounts' column (SetPartCaption).
    SectionDescription<R>& b1 = main.Add(QString(), SectionStyle::Group).Named(QStringLiteral("BoxInfoA"));
    b1.Row(vat_ue_screen::Heading(sheet, 5, "amount"));
    vat_ue_screen::Rows(b1, 0, RowsOnFirstTab - 1, 1);
    ScreenPageDescription<R>& more = s.AddPage(QStringLiteral("B. 22-53"), QStringLiteral("TabB"));
    SectionDescription<R>& b2 = more.Add(QString(), SectionStyle::Group).Named(QStringLiteral("BoxInfoB"));
    b2.Row(vat_ue_screen::Heading(sheet, 9, "amount"));
    vat_ue_screen::Rows(b2, RowsOnFirstTab, R::Wierszy - 1, RowsOnFirstTab + 1);
    return s;
}

void TVatUEAFrm::SetPartCaption(const SheetCells<TVatUEA>& sheet) {
    const QString caption = sheet.Heading("B.");
    findChild<QGroupBox*>(QStringLiteral("BoxInfoA"))->setTitle(caption);
    findChild<QGroupBox*>(QStringLiteral("BoxInfoB"))->setTitle(caption + sheet.Fixed("continued"));
    // The column's head on each tab: the third head of its row (b7 over rows 1 to 21, b11 after).
    for (const QString& head : {QStringLiteral("b7"), QStringLiteral("b11")})
        findChild<QLabel*>(head)->setText(sheet.Fixed("amount"));
}

void TVatUEAFrm::OpenA(int glPitId, int pitId) {
    SetPartCaption(SheetA);
    OpenAs<TVatUEA>(glPitId, pitId);
}

void TVatUEAFrm::OpenB(int glPitId, int pitId) {
    SetPartCaption(SheetB);
    OpenAs<TVatUEB>(glPitId, pitId);
}

int TVatUEAFrm::ExecuteA(int glPitId, int pitId) {
    OpenA(glPitId, pitId);
    return exec();
}

int TVatUEAFrm::ExecuteB(int glPitId, int pitId) {
    OpenB(glPitId, pitId);
    return exec();
}
