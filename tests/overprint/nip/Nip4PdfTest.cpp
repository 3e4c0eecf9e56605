// The seven NIP forms of edition 4 with every position filled, printed page by page into
// PDF files through the real printer and read back: every item of every page lies at its
// table record within a tenth of a millimetre.

#include "../PdfPlaces.h"
#include "Nip4Forms.h"

namespace {

class Nip4PdfTest : public OverprintPdfFixture {
protected:
    // Every field filled; the positions printed as digits (the own NIP, the REGONs printed
    // in their boxes) given digits.
    template <class R, std::size_t N>
    void ExpectEveryPage(R& r, const char* name, std::array<void (*)(), N> pages,
                         std::array<std::span<const PrintItem<R>> (*)(), N> items, WspTable table) {
        SCOPED_TRACE(name);
        nip4_test::FillAll(r);
        for (auto page : items)
            for (const PrintItem<R>& item : page())
                if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322 || item.Op == PrintOp::Regon)
                    nip::Text(r, item.K) = QStringLiteral("526-104-08-28");
        for (std::size_t p = 0; p < N; ++p)
            pdf_places::ExpectEveryItemAtItsPlace<R>(
                PrintToPdf(pages[p], QStringLiteral("%1-%2.pdf").arg(QString::fromLatin1(name)).arg(p + 1)),
                r, items[p](), table);
    }
};

TEST_F(Nip4PdfTest, EveryItemOfTheMainFormsLiesAtItsRecord) {
    ExpectEveryPage<TNip1_4, 4>(
        *CurrentNip1_4, "nip1", {&PrintNip1_4Page1, &PrintNip1_4Page2, &PrintNip1_4Page3, &PrintNip1_4Page4},
        {&Nip1_4Page1Items, &Nip1_4Page2Items, &Nip1_4Page3Items, &Nip1_4Page4Items}, Nip1_4Wsp);
    ExpectEveryPage<TNip2_4, 4>(
        *CurrentNip2_4, "nip2", {&PrintNip2_4Page1, &PrintNip2_4Page2, &PrintNip2_4Page3, &PrintNip2_4Page4},
        {&Nip2_4Page1Items, &Nip2_4Page2Items, &Nip2_4Page3Items, &Nip2_4Page4Items}, Nip2_4Wsp);
    ExpectEveryPage<TNip3_4, 2>(*CurrentNip3_4, "nip3", {&PrintNip3_4Page1, &PrintNip3_4Page2},
                                {&Nip3_4Page1Items, &Nip3_4Page2Items}, Nip3_4Wsp);
}

TEST_F(Nip4PdfTest, EveryItemOfTheAttachmentsLiesAtItsRecord) {
    ExpectEveryPage<TNip2A_4, 2>(*CurrentNip2A_4, "nip2a", {&PrintNip2A_4Page1, &PrintNip2A_4Page2},
                                 {&Nip2A_4Page1Items, &Nip2A_4Page2Items}, Nip2A_4Wsp);
    ExpectEveryPage<TNipB_4, 2>(*CurrentNipB_4, "nipb", {&PrintNipB_4Page1, &PrintNipB_4Page2},
                                {&NipB_4Page1Items, &NipB_4Page2Items}, NipB_4Wsp);
    ExpectEveryPage<TNipC_4, 2>(*CurrentNipC_4, "nipc", {&PrintNipC_4Page1, &PrintNipC_4Page2},
                                {&NipC_4Page1Items, &NipC_4Page2Items}, NipC_4Wsp);
    ExpectEveryPage<TNipD_4, 2>(*CurrentNipD_4, "nipd", {&PrintNipD_4Page1, &PrintNipD_4Page2},
                                {&NipD_4Page1Items, &NipD_4Page2Items}, NipD_4Wsp);
}

} // namespace
