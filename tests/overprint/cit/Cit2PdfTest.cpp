// A CIT-2 with every position filled, printed into PDF files through the real printer and
// read back: every item of both pages lies at its table record within a tenth of a millimetre.

#include "../../../tools/reportshots/Cit2Sample.h"
#include "../PdfPlaces.h"
#include "overprint/cit/FCit2Druk.h"
#include "sheets/cit/FCit2Wsp.h"

namespace {

class Cit2PdfTest : public OverprintPdfFixture {};

TEST_F(Cit2PdfTest, EveryItemLiesAtItsRecord) {
    TCit2& r = *CurrentCit2;
    FillCit2Sample(r);
    // Both boxes and every amount, so that nothing is left out; the values are distinct
    // so that a place taken by another position's value does not pass.
    r.P7_2 = true;
    r.P50 = 3;
    r.P52 = 45;
    for (int k = 19; k <= 48; ++k)
        r.Slot(k) = Currency::FromRaw(std::int64_t{1000000 + k * 1010101} * 100);

    pdf_places::ExpectEveryItemAtItsPlace<TCit2>(PrintToPdf(&PrintCit2Page1, QStringLiteral("p1.pdf")), r,
                                                 Cit2Page1Items(), Cit2Wsp);
    pdf_places::ExpectEveryItemAtItsPlace<TCit2>(PrintToPdf(&PrintCit2Page2, QStringLiteral("p2.pdf")), r,
                                                 Cit2Page2Items(), Cit2Wsp);
}

} // namespace
