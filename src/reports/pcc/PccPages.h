#pragma once

// The report pages of PCC-1 (four) and PCC-2 (one) in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages): an edition's pages, laid on the rows of
// its paper form, come from its current record and its sheet alone (Pcc1Preview<&CurrentPcc1,
// Pcc1_3Sheet>, named by its row of the table of editions); PCC-1's pages 2 and 3 do
// something of their own.

#include "records/CurrentPccCitIft.h"
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"
#include "reports/PageTable.h"
#include "sheets/pcc/FPcc1Captions.h"
#include "sheets/pcc/FPcc2Captions.h"

// Page pageNo of the PCC-1 (1 to 4) or PCC-2 (1) edition whose sheet is given.
PageDescription Pcc1Page(const PccSheet& sheet, int pageNo);
PageDescription Pcc2Page(const PccSheet& sheet, int pageNo);

template <auto Current, const PccSheet& S> struct Pcc1EditionPages {
    template <int N> using Plain = typename SheetEdition<Current, &Pcc1Page, S, 4>::template Page<N>;

    // Page 2: the rates of part F.1 are written as entered, with up to two decimals: "2 % ",
    // "0,5 % "; a rate of 0 as "0 % " in a row that is printed, and nothing in a row that is not.
    class Rates : public Plain<2> {
    public:
        // The rate with up to two decimals and " % "; nothing for 0 unless printed.
        static QString FormatPercent(Currency value, bool printed) {
            return ValueWithUnit(value, printed, FormatRate(value), QStringLiteral(" % "));
        }

    protected:
        void Fill() override {
            Plain<2>::Fill();
            if (const auto* r = this->CurrentRecord())
                for (const auto& b : this->DataComponents())
                    if (b.Design->From == Source::Percent) {
                        const auto pole = static_cast<unsigned>(b.Design->Pole);
                        this->SetText(b, FormatPercent(r->GetValue(pole), r->PrintCheck(pole)));
                    }
        }
    };

    // Page 3: the count of attached PCC-1/A fills two cells, which stay blank when the record
    // does not print it.
    class Attached : public Plain<3> {
    protected:
        void Fill() override {
            Plain<3>::Fill();
            constexpr int Count = 84;
            if (const auto* r = this->CurrentRecord())
                if (auto* count = this->Report.template Find<TQRMonth>(QStringLiteral("F84")))
                    count->PrintZero = r->PrintCheck(Count);
        }
    };

    static ReportPages Preview() { return PagesOf<Plain<1>, Rates, Attached, Plain<4>>(); }
};

template <auto Current, const PccSheet& S> using Pcc2EditionPages = SheetEdition<Current, &Pcc2Page, S, 1>;

template <auto Current, const PccSheet& S>
inline constexpr ReportPages (*Pcc1Preview)() = &Pcc1EditionPages<Current, S>::Preview;
template <auto Current, const PccSheet& S>
inline constexpr ReportPages (*Pcc2Preview)() = &Pcc2EditionPages<Current, S>::Preview;

// PCC-1 edition 3's pages; those that do something of their own by the names the tests know.
using Pcc1_3Pages = Pcc1EditionPages<&CurrentPcc1, Pcc1_3Sheet>;
using TPCC1_2_4Prev = Pcc1_3Pages::Rates;
using TPCC1_3_4Prev = Pcc1_3Pages::Attached;
