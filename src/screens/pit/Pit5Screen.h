/*
 * Turns a form's sheet and a record type into a ScreenDescription: pages hold sections, sections
 * hold rows, and rows hold cells tied to a form position and, for texts and counts, to a pointer
 * to the record's member. A compile-time flag of the sheet chooses between two builders. Each
 * builder's Describe makes a short-lived object around the sheet's captions and lets its page
 * methods append to one description in turn. Rows that both builders need come from the templates
 * of Pit5ScreenParts.h, steered by a Pit5Style. Position numbers and member pointers are written
 * separately here, so a change to one has to be matched in the other.
 */
#pragma once

// The entry screens of PIT-5, each described over its edition's sheet: a cell named by its
// position alone takes its caption from the sheet. The editions of 2005 and 2006 (records
// TPit5_14 and TPit5_15, whose members are the same) show the four pages of the form: the
// header and part C on page 1, deductions and the tax on page 2, the advance, its limitation
// and the business rows of part K on page 3, the zones of part L, the rental rows of part M
// and the attachments on page 4; the sheet of the 2005 form gives the 2005 screen
// (Pit5Sheet::Older). The form of 2004 and before (Pit5Sheet::Form2004) is a fixed dialog, a
// tab per group of the form's sections.

#include "Pit5ScreenParts.h"
#include "PitAddress.h"
#include "PitWindow.h"
#include "screens/EntryScreen.h"
#include "sheets/pit/Pit5Sheet.h"

namespace pit5screen {

// Builds the four-page screens. Both the older and the newer sheet go through the same page
// methods; what differs for the older one is the height and a final pass over the finished cells,
// so a row changed here changes for both.
template <class R> class Pit5Pages15 {
public:
    using C = ScreenCells<R>;
    using Cell = CellDescription<R>;

    // The screen of the edition whose sheet is `sheet`, its window named after the record's
    // edition ("Pit5_15Frm"). The 2005 screen is lower and shows every amount in the currency
    // format, the advances of the earlier months, which its record always carries from the
    // previous month, as a computed label.
    static ScreenDescription<R> Describe(const Pit5Sheet& sheet) {
        // Needed only while the pages are built: the description is returned by value, and the
        // cell helpers below hand over finished cells rather than references to this object.
        const Pit5Pages15 pages{sheet};
        ScreenDescription<R> s =
            pitscreen::GridWindow<R>(QStringLiteral("Pit5_%1Frm").arg(QLatin1String(R::Wersja)));
        s.Height = sheet.Older ? 574 : 580;
        pages.Page1(s);
        pages.Page2(s);
        pages.Page3(s);
        pages.Page4(s);
        // Must come after the four pages, because InMoneyFormats walks the cells already present
        // in s.Pages. It swaps the amount edit at Layout.Earlier for the label given here, which
        // keeps the edit's column width. The label is created with the Money format because the
        // pass does not visit a cell again once it has replaced it.
        if (sheet.Older)
            InMoneyFormats(s, R::Layout.Earlier,
                           C::Computed(R::Layout.Earlier, LabelFormat::Money).PrintChecked());
        return s;
    }

private:
    explicit Pit5Pages15(const Pit5Sheet& sheet)
        : sheet_{sheet.Form.OnScreen, sheet.Form.Headings, sheet.Form.Texts}, zlote_{sheet.Formats} {}

    const SheetCells<R> sheet_;
    // A reference into the sheet, not a copy, so the sheet has to outlive this object. Whole(k)
    // tells whether position k is shown without decimals.
    const TAmountFormats& zlote_;

    // InMoneyFormats recognises a share by this exact format string and leaves it alone. If the
    // text changes here but not there, the older screen clears the format and the percent display
    // is lost.
    Cell Share(int pole) const { return C::Amount(pole, sheet_(pole), QStringLiteral(",0.00 %")); }

    // An amount edit and a computed amount in the places the sheet prints the position.
    Cell Amt(int k) const { return C::Amount(k, {}, Utf8(zlote_.Whole(k) ? "#,##0" : "#,##0.00")); }
    // Uses the same Whole(k) test as Amt, so edits and labels agree on decimals. On the older
    // sheet the choice does not last: InMoneyFormats sets computed cells to Money and clears the
    // format of amounts that are not shares.
    Cell Lbl(int k) const {
        return C::Computed(k, zlote_.Whole(k) ? LabelFormat::Whole : LabelFormat::TwoDecimals);
    }
    // A row of the form: its caption, then its box.
    std::vector<Cell> Line(Cell box) const { return sheet_.Line(std::move(box)); }

    void Page1(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"));
        NewerHead(page, sheet_, "FImie");
        // PartC lays its rows out on 24 columns, hence the argument. For the business row that is
        // 5 for the caption, 4 for income, 1 for the button, 6 for costs and 4 each for income and
        // loss: 5 + 4 + 1 + 6 + 4 + 4 = 24.
        PartC(page.Add(sheet_.Heading("C."), SectionStyle::Framed, 24), Pit5Style(), sheet_);

        SectionDescription<R>& d = page.Add(sheet_.Heading("D."));
        sheet_.Lines(d, {Amt(31).ShowsStatus(), Amt(32).ShowsStatus(), Lbl(33)});
    }

    void Page2(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        SectionDescription<R>& e1 = page.Add(sheet_.Heading("E."));
        // Adds two rows that work on the record's contribution members and not on numbered
        // positions, which is why the numbering simply goes on with 34 below them.
        ContributionRows(e1, sheet_, Contribution::Social, Pit5Style());
        sheet_.Lines(e1, {Lbl(34), Amt(35).ShowsStatus()});
        SectionDescription<R>& e2 = page.Add(sheet_.Heading("E.2."));
        // The typed text and its amount share one row of twelve columns, 8 + 4. The memo is bound
        // through &R::P36, the amount by its position number alone.
        e2.Row({C::Memo(36, sheet_(36), &R::P36).Span(8), Amt(37).ShowsStatus().Span(4)});
        SectionDescription<R>& e3 = page.Add(sheet_.Heading("E.3."));
        e3.Row({C::Memo(38, sheet_(38), &R::P38).Span(8), Amt(39).ShowsStatus().Span(4)});
        page.Add(sheet_.Heading("F.")).Row(Line(Amt(40).ShowsStatus()));
        page.Add(sheet_.Heading("G.")).Row(Line(Amt(41).ShowsStatus()));
        page.Add(sheet_.Heading("H.")).Row(Line(Lbl(42).PrintChecked()));
        SectionDescription<R>& i = page.Add(sheet_.Heading("I."));
        sheet_.Lines(i, {Amt(43), Lbl(44).PrintChecked()});
        page.Add(sheet_.Heading("J.")).Row(Line(Lbl(45)));
        SectionDescription<R>& j2 = page.Add(sheet_.Heading("J.2."));
        ContributionRows(j2, sheet_, Contribution::Health, Pit5Style());
        sheet_.Lines(j2, {Lbl(46), Amt(47).ShowsStatus(), Amt(48).ShowsStatus()});
        // The caption of amount 50 stands as a note at the left, with memo 49 between it and the
        // amount: 4 + 4 + 4 columns.
        j2.Row({C::Note(sheet_(50)).Span(4), C::Memo(49, sheet_(49), &R::P49).Span(4),
                Amt(50).ShowsStatus().Span(4)});
    }

    void Page3(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddNumberedPage(3);
        SectionDescription<R>& j3 = page.Add(sheet_.Heading("J.3."));
        sheet_.Lines(j3, {Lbl(51).PrintChecked(), Amt(52), Lbl(53).PrintChecked(), Lbl(54).PrintChecked()});

        SectionDescription<R>& j4 = page.Add(sheet_.Heading("J.4."));
        j4.Row({C::Note(sheet_.Fixed("J.4.basis")).Span(12)});
        j4.Row({C::Memo(55, sheet_(55), &R::P55).Span(6), C::Memo(56, sheet_(56), &R::P56).Span(6)});
        // The caption of 57 is set as a note of its own in front of the three amounts, so the four
        // cells of 3 columns fill the twelve.
        j4.Row(
            {C::Note(sheet_(57)).Span(3), Amt(57).Span(3), Amt(58).Span(3), Amt(59).ShowsStatus().Span(3)});

        SectionDescription<R>& j5 = page.Add(sheet_.Heading("J.5."));
        sheet_.Lines(j5, {Lbl(60).PrintChecked(), Amt(61), Lbl(62).PrintChecked(), Amt(63)});

        SectionDescription<R>& k = page.Add(sheet_.Heading("K."));
        // The four text members of each business. Business uses nine positions from `first`: four
        // texts, the share at first + 4 and the figures since January at first + 5 to first + 8.
        // Row 1 therefore covers 64 to 72 and row 2 starts at 73. Layout.K(row) has to return the
        // number of the row's first member here, or captions and stored texts would belong to
        // different positions.
        const std::array<std::array<QString R::*, 4>, 4> texts4{{{&R::P64, &R::P65, &R::P66, &R::P67},
                                                                 {&R::P73, &R::P74, &R::P75, &R::P76},
                                                                 {&R::P82, &R::P83, &R::P84, &R::P85},
                                                                 {&R::P91, &R::P92, &R::P93, &R::P94}}};
        // Rows count from 1 because the number is also the source index that Business passes to
        // SourceRows; only the lookup in the array subtracts 1.
        for (int row = 1; row <= 4; ++row)
            Business(k, sheet_, row, R::Layout.K(row), texts4[static_cast<std::size_t>(row - 1)],
                     Pit5Style());
    }

    void Page4(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddNumberedPage(4);
        // Texts, dates and the box setter of the two parts L. PartL takes sixteen positions from
        // `first`: texts at +0 to +5, dates at +6 and +7, the boxes at +8, the share at +9 and
        // amounts up to +15. The first part thus runs from 100 to 115 and the second from 116 to
        // 131, which leaves 132 for part M.
        const PartLMembers<R> parts[] = {
            {{&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105},
             {&R::P106, &R::P107},
             &R::SetPreferencjeL1},
            {{&R::P116, &R::P117, &R::P118, &R::P119, &R::P120, &R::P121},
             {&R::P122, &R::P123},
             &R::SetPreferencjeL2},
        };
        for (int j = 1; j <= 2; ++j)
            PartL(page.Add(sheet_.Heading(j == 1 ? "L.1." : "L.2.")), R::Layout.L(j), parts[j - 1],
                  Pit5Style(), sheet_.Table());

        SectionDescription<R>& m = page.Add(sheet_.Heading("M."));
        // Each rental row takes seven positions: two texts, a share and four figures since
        // January. The first covers 132 to 138, so the second starts at 139 and ends at 145, just
        // before the counts of part N.
        const std::array<std::array<QString R::*, 2>, 2> rental{{{&R::P132, &R::P133}, {&R::P139, &R::P140}}};
        for (int row = 1; row <= 2; ++row) {
            const int first = R::Layout.M(row);
            const auto& t = rental[static_cast<std::size_t>(row - 1)];
            m.Row({C::Note(QString::number(row) + QLatin1Char('.')).Span(1), sheet_.Text(first, t[0]).Span(4),
                   sheet_.Text(first + 1, t[1]).Span(4), Share(first + 2).Span(3)});
            // Rentals share the record's monthly arrays with the businesses and are indexed after
            // them, at KRows + 1 and KRows + 2. Passing `row` alone would show and overwrite the
            // months of businesses 1 and 2.
            SourceRows(m, R::Layout.KRows + row, Pit5Style());
            // Skips the two texts and the share: for first = 132 the four figures are 135, 136,
            // 137 and 138.
            SinceJanuary(m, first + 3, Pit5Style(), sheet_.Table());
        }

        SectionDescription<R>& n = page.Add(sheet_.Heading("N."));
        n.Row({C::Count(146, sheet_(146), &R::P146).Span(3), C::Count(147, sheet_(147), &R::P147).Span(3),
               C::Count(148, sheet_(148), &R::P148).Span(3), C::Count(149, sheet_(149), &R::P149).Span(3)});
        SectionDescription<R>& o = page.Add(sheet_.Heading("O."));
        o.Row({sheet_.Frame(150).Span(12)});
        SectionDescription<R>& p = page.Add(sheet_.Heading("P."));
        p.Row({sheet_.Frame(151).Span(12)});
        p.Row({sheet_.Frame(152).Span(6), sheet_.Frame(153).Span(6)});
    }
};

// The dialog of the form of 2004 and before, its window named "Pit5Frm".
template <class R> class Pit5Dialog {
public:
    // Starts from the shared dialog description, adjusts it, then adds the taxpayer page and the
    // eight page methods in the order of the form's sections.
    static ScreenDescription<R> Describe(const Pit5Sheet& sheet) {
        const Pit5Dialog d{sheet.Form};
        ScreenDescription<R> s = pitscreen::OlderDialog<R>("Pit5Frm", 781, 447);
        // The frames of the long texts typed in are white too; no dictionary opens with it.
        s.PaintedKinds = {CellKind::Amount, CellKind::Memo};
        s.Opens.clear();
        OlderTaxpayerPage(s, d.sheet_);
        d.DochodyCdoE(s);
        d.OdliczeniaE2doF(s);
        d.ObliczenieGdoJ(s);
        d.ZaliczkaJ2doJ3(s);
        d.OgraniczenieJ4doJ5(s);
        d.DzialalnoscK(s);
        d.DzialalnoscL(s);
        d.NajemM(s);
        return s;
    }

private:
    using C = ScreenCells<R>;

    explicit Pit5Dialog(const FormSheet& sheet) : sheet_{sheet.OnScreen, sheet.Headings, sheet.Texts} {}

    const SheetCells<R> sheet_;
    // Stateless function objects called like functions, as in Amt(31). Unlike the helpers of
    // Pit5Pages15 they do not ask the sheet about whole amounts: every position gets the one older
    // format.
    static constexpr OlderAmount<R> Amt{};
    static constexpr MoneyLabel<R> Lbl{};

    void DochodyCdoE(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddPage(Utf8("C. - E."), Utf8("TabDochodA"));
        PartC(page.Add(sheet_.Heading("C."), SectionStyle::Framed, 24), OlderStyle(), sheet_);
        SectionDescription<R>& d = page.Add(sheet_.Heading("D."));
        sheet_.Lines(d, {Amt(31).ShowsStatus(), Amt(32).ShowsStatus(), Lbl(33)});
        SectionDescription<R>& e = page.Add(sheet_.Heading("E."));
        ContributionRows(e, sheet_, Contribution::Social, OlderStyle());
        sheet_.Lines(e, {Lbl(34), Amt(35).ShowsStatus()});
    }

    void OdliczeniaE2doF(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddPage(Utf8("E.2. - F."), Utf8("TabSheet7"));
        SectionDescription<R>& e2 = page.Add(sheet_.Heading("E.2."));
        // Position 36 is an amount of its own on this form, so the text and amount pairs that
        // follow are 37 with 38 and 39 with 40, one higher than on the four-page screens.
        e2.Row(sheet_.Line(Amt(36).ShowsStatus()));
        e2.Row({C::Memo(37, sheet_(37), &R::P37).Span(8), Amt(38).ShowsStatus().Span(4)});
        SectionDescription<R>& e3 = page.Add(sheet_.Heading("E.3."));
        e3.Row({C::Memo(39, sheet_(39), &R::P39).Span(8),
                C::Amount(40, sheet_(40), OlderStyle().Amounts).ShowsStatus().Span(4)});
        SectionDescription<R>& f = page.Add(sheet_.Heading("F."));
        sheet_.Lines(f, {Amt(41).ShowsStatus(), Amt(42).ShowsStatus()});
    }

    void ObliczenieGdoJ(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddPage(Utf8("G. - J."), Utf8("TabSheet6"));
        page.Add(sheet_.Heading("G.")).Row(sheet_.Line(Amt(43).ShowsStatus()));
        page.Add(sheet_.Heading("H.")).Row(sheet_.Line(Lbl(44)));
        SectionDescription<R>& i = page.Add(sheet_.Heading("I."));
        sheet_.Lines(i, {Amt(45), Lbl(46)});
        page.Add(sheet_.Heading("J.")).Row(sheet_.Line(Lbl(47)));
    }

    void ZaliczkaJ2doJ3(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddPage(Utf8("J.2. - J.3."), Utf8("TabSheet1"));
        SectionDescription<R>& j2 = page.Add(sheet_.Heading("J.2."));
        ContributionRows(j2, sheet_, Contribution::Health, OlderStyle());
        sheet_.Lines(j2, {Lbl(48), Amt(49).ShowsStatus(), Amt(50).ShowsStatus()});
        j2.Row({C::Memo(51, sheet_(51), &R::P51).Span(8), Amt(52).ShowsStatus().Span(4)});
        SectionDescription<R>& j3 = page.Add(sheet_.Heading("J.3."));
        // All four positions are computed labels here, whereas part J.3 of the four-page screens
        // starts with an edit at its second position.
        for (int pole : {53, 54, 55, 56})
            j3.Row(sheet_.Line(Lbl(pole)));
    }

    void OgraniczenieJ4doJ5(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddPage(Utf8("J.4. - J.5."), Utf8("TabSheet2"));
        SectionDescription<R>& j4 = page.Add(sheet_.Heading("J.4."));
        j4.Row({C::Memo(57, sheet_(57), &R::P57).Span(6), C::Memo(58, sheet_(58), &R::P58).Span(6)});
        sheet_.Lines(j4, {Amt(59), Amt(60), Amt(61).ShowsStatus()});
        SectionDescription<R>& j5 = page.Add(sheet_.Heading("J.5."));
        sheet_.Lines(j5, {Lbl(62), Amt(63), Lbl(64), Amt(65)});
    }

    void DzialalnoscK(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddPage(Utf8("K. 1 - 2"), Utf8("TabSheet3"));
        SectionDescription<R>& k = page.Add(sheet_.Heading("K."));
        // Two businesses of nine positions each, 66 to 74 and 75 to 83. As on the four-page
        // screens, Layout.K(row) must agree with the first member of each row.
        const std::array<std::array<QString R::*, 4>, 2> texts{
            {{&R::P66, &R::P67, &R::P68, &R::P69}, {&R::P75, &R::P76, &R::P77, &R::P78}}};
        for (int row = 1; row <= 2; ++row)
            Business(k, sheet_, row, R::Layout.K(row), texts[static_cast<std::size_t>(row - 1)],
                     OlderStyle());
    }

    void DzialalnoscL(ScreenDescription<R>& s) const {
        // Sixteen positions per part, as PartL expects: 84 to 99, then 100 to 115.
        const PartLMembers<R> parts[] = {
            {{&R::P84, &R::P85, &R::P86, &R::P87, &R::P88, &R::P89},
             {&R::P90, &R::P91},
             &R::SetPreferencjeL1},
            {{&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105},
             {&R::P106, &R::P107},
             &R::SetPreferencjeL2},
        };
        // The first string of each pair is both the tab's caption and the key under which the
        // sheet's heading is looked up, so rewording the tab would also change the lookup.
        const char* tabs[][2] = {{"L.1.", "TabSheet5"}, {"L.2.", "TabSheet8"}};
        for (int j = 1; j <= 2; ++j) {
            ScreenPageDescription<R>& page = s.AddPage(Utf8(tabs[j - 1][0]), Utf8(tabs[j - 1][1]));
            PartL(page.Add(sheet_.Heading(tabs[j - 1][0])), R::Layout.L(j), parts[j - 1], OlderStyle(),
                  sheet_.Table());
        }
    }

    void NajemM(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddPage(Utf8("M."), Utf8("TabSheet4"));
        SectionDescription<R>& m = page.Add(sheet_.Heading("M."));
        // Seven positions per rental, 116 to 122 and 123 to 129; the counts of part N follow from
        // 130.
        const std::array<std::array<QString R::*, 2>, 2> texts{{{&R::P116, &R::P117}, {&R::P123, &R::P124}}};
        for (int row = 1; row <= 2; ++row) {
            const int first = R::Layout.M(row);
            const auto& t = texts[static_cast<std::size_t>(row - 1)];
            m.Row({sheet_.Text(first, t[0]).Span(5), sheet_.Text(first + 1, t[1]).Span(4),
                   C::Amount(first + 2, sheet_(first + 2), OlderStyle().Shares).Span(3)});
            // Same offset as on the four-page screens: rentals come after the KRows business
            // entries of the monthly arrays.
            SourceRows(m, R::Layout.KRows + row, OlderStyle());
            SinceJanuary(m, first + 3, OlderStyle(), sheet_.Table());
        }
        page.Add(sheet_.Heading("N."))
            .Row({C::Count(130, sheet_(130), &R::P130).Span(4), C::Count(131, sheet_(131), &R::P131).Span(4),
                  C::Count(132, sheet_(132), &R::P132).Span(4)});
    }
};

// The description of the screen of record R over the edition's sheet S.
template <class R, const Pit5Sheet& S> ScreenDescription<R> Of() {
    // Has to be `if constexpr`: the branch not taken is never instantiated, so a record needs only
    // the members its own builder names. With a plain `if`, both builders would be compiled for
    // every record. It also means Form2004 must be readable at compile time through the reference
    // S.
    if constexpr (S.Form2004)
        return Pit5Dialog<R>::Describe(S);
    else
        return Pit5Pages15<R>::Describe(S);
}

} // namespace pit5screen

// The entry screen of an edition of PIT-5, from its sheet alone.
template <class R, const Pit5Sheet& S> using Pit5Screen = DescribedScreen<R, &pit5screen::Of<R, S>>;
