// The edition-3 NIP forms with every field filled, each page printed into a PDF file through
// the real printer and read back: every item lies at its table record within a tenth of a
// millimetre.

#include "../PdfPlaces.h"
#include "Nip3EdSample.h"

namespace {

QString ShortText(int pole) {
    return QStringLiteral("%1").arg(pole, 3, 10, QLatin1Char('0'));
}

class Nip3EdPdfTest : public OverprintPdfFixture {
protected:
    template <class R>
    void ExpectEveryPage(const char* name, R* current, WspTable table,
                         std::initializer_list<std::pair<void (*)(), std::span<const PrintItem<R>>>> pages) {
        SCOPED_TRACE(name);
        // Short texts, so that neighbouring boxes keep their words apart; the NIPs printed
        // in box groups have their ten digits.
        FillNip3EdSample(*current, &ShortText);
        for (const auto& page : pages)
            for (const PrintItem<R>& item : page.second)
                if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322)
                    nip::At<QString>(*current, item.K) = DigitsText(item.K);
        int n = 0;
        for (const auto& [print, items] : pages) {
            SCOPED_TRACE(++n);
            pdf_places::ExpectEveryItemAtItsPlace<R>(
                PrintToPdf(print, QStringLiteral("%1-%2.pdf").arg(QString::fromLatin1(name)).arg(n)),
                *current, items, table);
        }
    }
};

TEST_F(Nip3EdPdfTest, EveryItemLiesAtItsRecord) {
    ExpectEveryPage<TNip1>("nip1", CurrentNip1, Nip1Wsp,
                           {{&PrintNip1Page1, Nip1Page1Items()},
                            {&PrintNip1Page2, Nip1Page2Items()},
                            {&PrintNip1Page3, Nip1Page3Items()},
                            {&PrintNip1Page4, Nip1Page4Items()}});
    ExpectEveryPage<TNip2>("nip2", CurrentNip2, Nip2Wsp,
                           {{&PrintNip2Page1, Nip2Page1Items()},
                            {&PrintNip2Page2, Nip2Page2Items()},
                            {&PrintNip2Page3, Nip2Page3Items()},
                            {&PrintNip2Page4, Nip2Page4Items()}});
    ExpectEveryPage<TNip3>("nip3", CurrentNip3, Nip3Wsp,
                           {{&PrintNip3Page1, Nip3Page1Items()}, {&PrintNip3Page2, Nip3Page2Items()}});
    ExpectEveryPage<TNip1A>("nip1a", CurrentNip1A, Nip1AWsp,
                            {{&PrintNip1APage1, Nip1APage1Items()}, {&PrintNip1APage2, Nip1APage2Items()}});
    ExpectEveryPage<TNip2A>("nip2a", CurrentNip2A, Nip2AWsp,
                            {{&PrintNip2APage1, Nip2APage1Items()}, {&PrintNip2APage2, Nip2APage2Items()}});
    ExpectEveryPage<TNipB>("nipb", CurrentNipB, NipBWsp,
                           {{&PrintNipBPage1, NipBPage1Items()}, {&PrintNipBPage2, NipBPage2Items()}});
    ExpectEveryPage<TNipC>("nipc", CurrentNipC, NipCWsp,
                           {{&PrintNipCPage1, NipCPage1Items()}, {&PrintNipCPage2, NipCPage2Items()}});
    ExpectEveryPage<TNipD>("nipd", CurrentNipD, NipDWsp,
                           {{&PrintNipDPage1, NipDPage1Items()}, {&PrintNipDPage2, NipDPage2Items()}});
}

} // namespace
