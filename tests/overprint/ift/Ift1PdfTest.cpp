// An IFT-1 with every position filled, printed into PDF files through the real printer and
// read back: every item of both pages lies at its table record within a tenth of a millimetre.

#include "../../../tools/reportshots/Ift1Sample.h"
#include "../PdfPlaces.h"
#include "overprint/ift/FIft1Druk.h"
#include "sheets/ift/FIft1Wsp.h"

namespace {

class Ift1PdfTest : public OverprintPdfFixture {};

TEST_F(Ift1PdfTest, EveryItemLiesAtItsRecord) {
    TIft1& r = *CurrentIft1;
    FillIft1Sample(r);
    r.P7_2 = true; // both boxes, so that both crosses are checked
    // Every row used, with values distinct from row to row.
    for (int row = 0; row < TIft1::Wierszy; ++row) {
        const unsigned first = 33 + 4 * static_cast<unsigned>(row);
        r.SetValue(first, Currency::FromZloty(1000 + row * 111));
        r.SetValue(first + 1, Currency::FromZloty(20000 + row * 1111));
        r.SetValue(first + 2, Currency::FromZloty(10 + row));
    }

    pdf_places::ExpectEveryItemAtItsPlace<TIft1>(PrintToPdf(&PrintIft1Page1, QStringLiteral("p1.pdf")), r,
                                                 Ift1Page1Items(), Ift1Wsp);
    pdf_places::ExpectEveryItemAtItsPlace<TIft1>(PrintToPdf(&PrintIft1Page2, QStringLiteral("p2.pdf")), r,
                                                 Ift1Page2Items(), Ift1Wsp);
}

} // namespace
