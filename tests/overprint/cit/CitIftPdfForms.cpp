// CIT-2 and IFT-1 in the overprint's forms table: the reports' samples, with both boxes of
// position 7 set and every amount and row given, the values distinct so that a place taken
// by another position's value does not pass.

#include "../../../tools/reportshots/Cit2Sample.h"
#include "../../../tools/reportshots/Ift1Sample.h"
#include "../PdfForms.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/ift/IftPrintouts.h"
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
         {PdfPageOf<TCit2>(CurrentCit2, Cit2Wsp, Cit2Printout.Pages[0], Cit2Printout.Items(1)),
          PdfPageOf<TCit2>(CurrentCit2, Cit2Wsp, Cit2Printout.Pages[1], Cit2Printout.Items(2))}},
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
         {PdfPageOf<TIft1>(CurrentIft1, Ift1Wsp, Ift1Printout.Pages[0], Ift1Printout.Items(1)),
          PdfPageOf<TIft1>(CurrentIft1, Ift1Wsp, Ift1Printout.Pages[1], Ift1Printout.Items(2))}},
    };
}
