// CIT-2 and IFT-1 in the overprint's forms table: the reports' samples, with both boxes of
// position 7 set and every amount and row given, the values distinct so that a place taken
// by another position's value does not pass.

#include "../../../tools/reportshots/Cit2Sample.h"
#include "../../../tools/reportshots/Ift1Sample.h"
#include "../PdfForms.h"
#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "sheets/cit/FCit2Wsp.h"
#include "sheets/ift/FIft1Wsp.h"

std::vector<PdfForm> CitIftPdfForms() {
    return {
        {"CIT-2",
         [] {
             TCit2& r = *CurrentCit2;
             FillCit2Sample(r);
             r.P7_2 = true;
             r.P50 = 3;
             r.P52 = 45;
             for (int k = 19; k <= 48; ++k)
                 r.Slot(k) = Currency::FromRaw(std::int64_t{1000000 + k * 1010101} * 100);
         },
         {PdfPageOf<TCit2>(CurrentCit2, Cit2Wsp, PrintCit2Page1, Cit2Page1Items()),
          PdfPageOf<TCit2>(CurrentCit2, Cit2Wsp, PrintCit2Page2, Cit2Page2Items())}},
        {"IFT-1",
         [] {
             TIft1& r = *CurrentIft1;
             FillIft1Sample(r);
             r.P7_2 = true;
             for (int row = 0; row < TIft1::Wierszy; ++row) {
                 const unsigned first = 33 + 4 * static_cast<unsigned>(row);
                 r.SetValue(first, Currency::FromZloty(1000 + row * 111));
                 r.SetValue(first + 1, Currency::FromZloty(20000 + row * 1111));
                 r.SetValue(first + 2, Currency::FromZloty(10 + row));
             }
         },
         {PdfPageOf<TIft1>(CurrentIft1, Ift1Wsp, PrintIft1Page1, Ift1Page1Items()),
          PdfPageOf<TIft1>(CurrentIft1, Ift1Wsp, PrintIft1Page2, Ift1Page2Items())}},
    };
}
