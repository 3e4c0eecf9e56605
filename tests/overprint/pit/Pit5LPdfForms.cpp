// PIT-5L of editions 1, 2 and 3 in the overprint's forms table: every member a page reads
// holds a value of its own, a text naming its position, each amount position k holding
// k zloty 25 grosze.

#include "../PdfForms.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "sheets/pit/FPit5LWsp.h"
#include "sheets/pit/FPit5L_2Wsp.h"
#include "sheets/pit/FPit5L_3Wsp.h"

using namespace currency_literals;

namespace {

// Describes the three PIT-5L editions as rows a PDF check can fill and print. Pit5LRow turns one
// edition's record pointer, sheet table, page functions and item lists into a PdfForm with one
// entry per page. Fill runs only when the row's callback is called, so the record must exist by
// then, not merely when the table is built.
template <class R> void Fill(R& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 3;
    r.Rok = 2006;
    r.P5 = QStringLiteral("urząd");
    r.Nazwisko = QStringLiteral("żak");
    r.Imie = QStringLiteral("jan");
    r.DataUr = QDate(1970, 12, 31);
    QString* const address[] = {&r.P9,  &r.P10, &r.P11, &r.P12, &r.P13,
                                &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    for (int i = 0; i < 10; ++i)
        *address[i] = QStringLiteral("ł%1").arg(9 + i);
    r.P34 = QStringList{QStringLiteral("dec34"), QStringLiteral("dec34b")};
    r.P35 = QStringList{QStringLiteral("dat35")};
    QString* const rows[4][4] = {{&r.P43, &r.P44, &r.P45, &r.P46},
                                 {&r.P52, &r.P53, &r.P54, &r.P55},
                                 {&r.P61, &r.P62, &r.P63, &r.P64},
                                 {&r.P70, &r.P71, &r.P72, &r.P73}};
    for (int row = 1; row <= 4; ++row) {
        // The texts name their positions only if b is the row's first position: for row 1, 43 + 2
        // names P45 and 43 + 3 names P46.
        const int b = R::Row(row);
        *rows[row - 1][0] = QStringLiteral("%1-456-78-90").arg(row);
        *rows[row - 1][1] = QStringLiteral("%187654321").arg(row + 4);
        *rows[row - 1][2] = QStringLiteral("ń%1").arg(b + 2);
        *rows[row - 1][3] = QStringLiteral("ś%1").arg(b + 3);
    }
    // Positions 34 and 35 are lists, and the first four of each nine from 43 on are texts. So 47
    // to 51 are amounts (4 to 8 modulo 9) and 52 is skipped.
    for (int k = 19; k <= 78; ++k)
        if (k != 34 && k != 35 && (k < 43 || (k - 43) % 9 >= 4))
            r.Slot(k) = Currency::FromZloty(k) + 0.25_zl;
    r.P79 = 7;
    r.P80 = 8;
    r.P81 = 9;
}

template <class R>
PdfForm Pit5LRow(const char* name, R* const& current, WspTable table, std::array<void (*)(), 3> pages,
                 std::span<const PrintItem<R>> (*items)(int)) {
    // The capture refers to the caller's pointer itself, not to the parameter, so that pointer
    // must outlive the form.
    PdfForm form{name, [&current] { Fill(*current); }, {}};
    for (int n = 1; n <= 3; ++n)
        form.Pages.push_back(PdfPageOf<R>(current, table, pages[n - 1], items(n)));
    return form;
}

} // namespace

// R ties the pointer to the items, but table and page functions carry no edition in their types: a
// mixed row would compile.
std::vector<PdfForm> Pit5LPdfForms() {
    return {
        Pit5LRow<TPit5L>("PIT-5L edition 1", CurrentPit5L, Pit5LWsp,
                         {Pit5LPrintout.Pages[0], Pit5LPrintout.Pages[1], Pit5LPrintout.Pages[2]},
                         Pit5LPrintout.Items),
        Pit5LRow<TPit5L_2>("PIT-5L edition 2", CurrentPit5L_2, Pit5L_2Wsp,
                           {Pit5L_2Printout.Pages[0], Pit5L_2Printout.Pages[1], Pit5L_2Printout.Pages[2]},
                           Pit5L_2Printout.Items),
        Pit5LRow<TPit5L_3>("PIT-5L edition 3", CurrentPit5L_3, Pit5L_3Wsp,
                           {Pit5L_3Printout.Pages[0], Pit5L_3Printout.Pages[1], Pit5L_3Printout.Pages[2]},
                           Pit5L_3Printout.Items),
    };
}
