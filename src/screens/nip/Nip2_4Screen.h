/*
 * Builds the edition 4 NIP-2 window as a description of four numbered pages, which DescribedScreen
 * obtains by calling Parts::Of. Of starts from the common sheet window, adjusts it and lets Page1
 * to Page4 append their sections in order. Cells are tied to the record through pointers to its
 * members and setters, with captions read from Sheet; the small helpers at the top add lengths,
 * checks and statuses in one uniform way. A position's number, its member and its status are
 * written out separately at each call, so they must be kept in step by hand.
 */
#pragma once

#include "NipScreen4.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

#include <array>

namespace nip2_4screen {

using screens::Utf8;

// Holds only static functions and the shared Sheet, so nothing here belongs to a single window.
// The cells take pointers to members of R, so a record type lacking one, such as P48Status, fails
// to compile instead of showing an empty cell.
template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // A text of the record, its edit named `name` (or after its position) and holding at most
    // `maxLength` characters (0: no limit of its own).
    static CellDescription<R> Text(int pole, const QString& caption, QString R::*member, int maxLength,
                                   const char* name = nullptr) {
        // A maxLength of 0 is passed on as it is and means no limit. Without a name the cell keeps
        // the one it got from its position.
        CellDescription<R> c = C::Text(pole, caption, member).MaxLen(maxLength);
        return name ? c.Named(QString::fromLatin1(name)) : c;
    }
    static CellDescription<R> Text(int pole, QString R::*member, int maxLength, const char* name = nullptr) {
        // The overload the rest of this struct calls; it differs from the one above only in taking
        // the caption from the sheet.
        return Text(pole, Sheet(pole), member, maxLength, name);
    }

    // A NIP of position `pole`, ten digits, checked as it is stored; its status shown.
    static CellDescription<R> Nip(int pole, QString R::*member, FieldStatus R::*status) {
        return nip_screen::Nip<R>(pole, Sheet(pole), member, status);
    }

    // A bank account of position `pole`, checked as it is stored; its status shown.
    static CellDescription<R> Account(int pole, QString R::*member, FieldStatus R::*status) {
        // The check runs long after this function has returned, so the lambda holds its own copy
        // of `pole`. The position tells the record which account is meant: 48, 49 and 53 share
        // CheckAccount, but each has its own status member.
        return Text(pole, member, 120)
            .CheckedBy([pole](R& r, const QString& text) { r.CheckAccount(pole, text); })
            .ShowsStatus(status);
    }

    // The ten parts of an address from position `first` on in the rows of the sheets: the
    // members in order, the edits named after their roles where byRole (else after their
    // positions) and the country's limit (0: none).
    static void AddAddress(SectionDescription<R>& s, int first, const std::array<QString R::*, 10>& members,
                           bool byRole, int krajLimit) {
        // The callback captures `members` and `byRole` by reference, so it is valid only while
        // this call lasts and must not be stored.
        nip_screen::AddressRows<R>(
            s, screen_address::NipRows, first, krajLimit, 0, [&](int pole, std::size_t k) {
                // Entry k of `members` must be the member of position `first + k`: with first 59,
                // k = 5 is position 64 and so P64. A list in the wrong order still compiles,
                // because all ten have the same type, and would put texts into the wrong fields.
                // The length is 0 here because the country's limit goes to AddressRows separately.
                return Text(pole, members[k], 0, byRole ? screen_address::Roles[k] : nullptr);
            });
    }

    // The one box of a position, without a caption of its own, in the position's frame.
    static CellDescription<R> Single(int pole, bool R::*member) {
        return nip_screen::Single<R>(pole, Sheet(pole), member);
    }

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1);
        SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
        // The check passes position 1 because the record holds more NIPs, at 57, 94, 116 and 120.
        // This cell is written out instead of using the Nip helper, as it carries its own name and
        // mask.
        top.Row({C::Text(1, Sheet(1), &R::P1)
                     .Named(QStringLiteral("FNip"))
                     .Masked(QStringLiteral("999-99-99-999;1;_"))
                     .CheckedBy([](R& r, const QString& text) { r.CheckNip(1, text); })
                     .ShowsStatus(&R::P1Status)
                     .Span(5),
                 Sheet.Frame(2).Span(4), Sheet.Frame(3).Span(3)});
        top.Row({C::Note(nip_screen::Title(Sheet)).Span(12)});
        // One note of two lines, each a label, a space and its text, all four pieces taken from
        // the sheet.
        top.Row({C::Note(Sheet.Fixed("basis.label") + QLatin1Char(' ') + Sheet.Fixed("basis") +
                         QLatin1Char('\n') + Sheet.Fixed("office.label") + QLatin1Char(' ') +
                         Sheet.Fixed("office"))
                     .Span(12)});

        SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
        a.Row({Sheet.Boxes(4, &R::SetPrzeznaczenie).Vertical().Span(12)});
        a.Row({Text(5, &R::P5, 150, "FUrzad").Completes(LookupSource::Urzedy).Span(12)});
        a.Row({Sheet.Boxes(6, &R::SetZmianaUrzedu).Span(5),
               Text(7, &R::P7, 150).Completes(LookupSource::Urzedy).Span(7)});

        SectionDescription<R>& b1 = page.Add(Sheet.Heading("B.") + QLatin1Char('\n') + Sheet.Heading("B.1."));
        b1.Row({Text(8, &R::P8, 80, "FNazwa").Span(10), Single(9, &R::P9).Span(2)});
        b1.Row({Text(10, &R::P10, 80, "FNazwaSkr").Span(12)});
        // Unlike CheckNip, CheckRegon gets no position here: 11 is the only REGON this screen
        // checks.
        b1.Row({Text(11, &R::P11, 80)
                    .CheckedBy([](R& r, const QString& text) { r.CheckRegon(text); })
                    .ShowsStatus(&R::P11Status)
                    .Span(10),
                Single(12, &R::P12).Span(2)});

        SectionDescription<R>& b2 = page.Add(Sheet.Heading("B.2."));
        b2.Row({Text(13, &R::P13, 25).Span(6), Text(14, &R::P14, 25).Span(6)});
        b2.Row({Sheet.Date(15, &R::P15).Span(4), Text(16, &R::P16, 25).Span(5), Single(17, &R::P17).Span(3)});

        SectionDescription<R>& b3 = page.Add(Sheet.Heading("B.3."));
        b3.Row({Sheet.Date(18, &R::P18).Span(4)});
        // The only address here with role names. The other four, from 59, 70, 82 and 96, are named
        // after their positions, since a second set of role names would repeat these. It fills 19
        // to 28, and B.4 goes on at 29.
        AddAddress(b3, 19,
                   {&R::P19, &R::P20, &R::P21, &R::P22, &R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28},
                   true, 0);

        SectionDescription<R>& b4 = page.Add(Sheet.Heading("B.4."));
        b4.Row({Text(29, &R::P29, 80).Span(4), Text(30, &R::P30, 80).Span(4), Text(31, &R::P31, 80).Span(4)});
    }

    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        SectionDescription<R>& b5 = page.Add(Sheet.Heading("B.5."));
        // The boxes say which kind of date it is and the date itself is a position of its own, so
        // 32 goes through a setter and 33 straight to its member.
        b5.Row({Sheet.Boxes(32, &R::SetRodzajDaty).Span(8), Sheet.Date(33, &R::P33).Span(4)});

        SectionDescription<R>& b6 = page.Add(Sheet.Heading("B.6."));
        b6.Row({Sheet.Boxes(34, &R::SetFormaOrganizacyjna).InColumns(2).Span(12)});
        b6.Row({Sheet.Boxes(35, &R::SetFormaPrawna).Span(12)});
        b6.Row(
            {nip_screen::BrokenLabels(Sheet.Boxes(36, &R::SetSzczegolnaFormaPrawna)).InColumns(2).Span(12)});
        b6.Row({C::Note(Sheet.Fixed("B.6.partners")).Span(12)});
        b6.Row({Sheet.Boxes(37, &R::SetBilans).Span(12)});
        // Each status is a code picked from a list, not a box to tick; StatusItemIndex at the end
        // of the file turns such a code into the item shown.
        b6.Row({C::Codes(38, Sheet(38), &R::SetStatus, Sheet.BoxCaptions(38)).Span(12)});

        SectionDescription<R>& b7 = page.Add(Sheet.Heading("B.7."));
        b7.Row({Sheet.Memo(39, &R::P39).MaxLen(250).Span(9), Text(40, &R::P40, 5).Span(3)});

        SectionDescription<R>& b8 = page.Add(Sheet.Heading("B.8."));
        b8.Row({Text(41, &R::P41, 25).Span(3), Text(42, &R::P42, 25).Span(3), Text(43, &R::P43, 25).Span(3),
                Text(44, &R::P44, 25).Span(3)});
    }

    static void Page3(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(3);
        SectionDescription<R>& b91 =
            page.Add(Sheet.Heading("B.9.") + QLatin1Char('\n') + Sheet.Heading("B.9.1."));
        b91.Row({Text(45, &R::P45, 80).Span(4), Text(46, &R::P46, 120).Span(8)});
        // The account gets the wider cell, 7 of the 12 columns. In each row written out on these
        // pages the spans add up to 12 at most, and a new cell has to take its width from its
        // neighbours.
        b91.Row({Text(47, &R::P47, 120).Span(5), Account(48, &R::P48, &R::P48Status).Span(7)});
        b91.Row({Account(49, &R::P49, &R::P49Status).Span(12)});

        SectionDescription<R>& b92 = page.Add(Sheet.Heading("B.9.2."));
        b92.Row({Text(50, &R::P50, 80).Span(4), Text(51, &R::P51, 120).Span(8)});
        b92.Row({Text(52, &R::P52, 120).Span(4), Account(53, &R::P53, &R::P53Status).Span(6),
                 Single(54, &R::P54).Span(2)});

        SectionDescription<R>& b10 = page.Add(Sheet.Heading("B.10."));
        b10.Row({Sheet.Boxes(55, &R::SetRodzajDokumentacji).InColumns(2).Span(12)});
        b10.Row({Sheet.Boxes(56, &R::SetProwadzenieDokumentacji).Span(12)});

        SectionDescription<R>& b101 = page.Add(Sheet.Heading("B.10.1."));
        // The 57 ties the button to the NIP cell beside it, so the two numbers must change
        // together.
        b101.Row({nip_screen::OfficeButton<R>("SpeedButton2", "Wprowadź NIP i nazwę biura podatkowego", 57)
                      .Span(1),
                  Nip(57, &R::P57, &R::P57Status).Span(3), Text(58, &R::P58, 0).Span(8)});

        SectionDescription<R>& b102 = page.Add(Sheet.Heading("B.10.2."));
        // The 59 is also the first position of the address added next, and both must move together
        // if the address does.
        b102.Row({nip_screen::OfficeAddressButton<R>(
                      "SpeedButton3",
                      "Wprowadź adres biura podatkowego\njako miejsce przechowywania dokumentacji", 59)
                      .Span(1)});
        // The one address on this screen with a limit on the country, 25 characters; the others
        // pass 0.
        AddAddress(b102, 59,
                   {&R::P59, &R::P60, &R::P61, &R::P62, &R::P63, &R::P64, &R::P65, &R::P66, &R::P67, &R::P68},
                   false, 25);

        SectionDescription<R>& b11 = page.Add(Sheet.Heading("B.11."));
        // An address of business takes twelve positions: the reason, ten address parts and one
        // more text. The first runs from 69 to 80 and the second from 81 to 92, so the second is
        // the first with 12 added to each number.
        b11.Row({Sheet.Boxes(69, &R::SetPowodAdresu69).Span(12)});
        AddAddress(b11, 70,
                   {&R::P70, &R::P71, &R::P72, &R::P73, &R::P74, &R::P75, &R::P76, &R::P77, &R::P78, &R::P79},
                   false, 0);
        b11.Row({Text(80, &R::P80, 80).Span(12)});
        b11.Row({Sheet.Boxes(81, &R::SetPowodAdresu81).Span(12)});
        AddAddress(b11, 82,
                   {&R::P82, &R::P83, &R::P84, &R::P85, &R::P86, &R::P87, &R::P88, &R::P89, &R::P90, &R::P91},
                   false, 0);
        b11.Row({Text(92, &R::P92, 80).Span(12)});
    }

    static void Page4(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(4);
        SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
        c.Row({Text(93, &R::P93, 120).Span(9), Nip(94, &R::P94, &R::P94Status).Span(3)});
        c.Row({Text(95, &R::P95, 80).Span(12)});
        // Ten parts from 96 end at 105, and the counts of section D.1 start at 106.
        AddAddress(
            c, 96,
            {&R::P96, &R::P97, &R::P98, &R::P99, &R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105},
            false, 0);

        SectionDescription<R>& d1 = page.Add(Sheet.Heading("D.") + QLatin1Char('\n') + Sheet.Heading("D.1."));
        d1.Row({C::CountLabel(106, Sheet(106), &R::P106).Span(2),
                C::CountLabel(107, Sheet(107), &R::P107).Span(2),
                C::CountLabel(108, Sheet(108), &R::P108).Span(6),
                C::CountLabel(109, Sheet(109), &R::P109).Span(2)});

        SectionDescription<R>& d2 = page.Add(Sheet.Heading("D.2."));
        d2.Row({nip_screen::BrokenLabels(Sheet.Boxes(110, &R::SetDokumenty)).InColumns(2).Span(12)});

        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        e.Row({Sheet.Frame(111).Span(6), Sheet.Date(112, &R::P112).Span(6)});
        // The NIP of position 116 is placed beside the names, ahead of frame 115, so the cells do
        // not follow the numbers here. The second person repeats the pattern four positions on,
        // with 117, 118 and 120 ahead of 119.
        e.Row({Text(113, &R::P113, 80).Completes(LookupSource::Imiona).Span(4),
               Text(114, &R::P114, 80).Span(5), Nip(116, &R::P116, &R::P116Status).Span(3)});
        e.Row({Sheet.Frame(115).Span(12)});
        e.Row({Text(117, &R::P117, 80).Completes(LookupSource::Imiona).Span(4),
               Text(118, &R::P118, 80).Span(5), Nip(120, &R::P120, &R::P120Status).Span(3)});
        e.Row({Sheet.Frame(119).Span(12)});

        SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
        f.Row({Sheet.Frame(121).Span(12)});
        // These four frames are given an empty caption instead of one from the sheet, unlike 121
        // above and 126 below.
        f.Row({C::Frame(122, QString()).Span(3), C::Frame(123, QString()).Span(3),
               C::Frame(124, QString()).Span(3), C::Frame(125, QString()).Span(3)});
        f.Row({Sheet.Frame(126).Span(12)});
        SectionDescription<R>& pouczenie = page.Add(QString(), SectionStyle::Bare);
        pouczenie.Row({C::Note(Sheet.Fixed("warning")).Span(12)});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip_screen::SheetWindow<R>("Nip2_4Frm", "&Weryfikacja", "DBGrid1");
        // These settings must follow SheetWindow, whose result they change. Opens is assigned and
        // not added to, so it replaces any list set there; it names the first names because
        // positions 113 and 117 complete from them.
        s.Height = 580;
        s.CancelName = QStringLiteral("BitBtn2");
        s.Opens = {Dictionary::Imiona};
        // Each call appends one page, so this order must match the page numbers the functions pass
        // to AddNumberedPage.
        Page1(s);
        Page2(s);
        Page3(s);
        Page4(s);
        return s;
    }
};

} // namespace nip2_4screen

// NIP-2 of edition 4 (a company): four pages like the paper form and the findings grid; the
// seven special statuses of position 38 are picked from lists, the 34 special legal forms hold
// one box at most, and two buttons copy the office's NIP, name and address.
template <class R, const NipSheet& S>
class Nip2_4Screen : public DescribedScreen<R, &nip2_4screen::Parts<R, S>::Of> {
public:
    using DescribedScreen<R, &nip2_4screen::Parts<R, S>::Of>::DescribedScreen;

    // The item a status list shows for a code: 1 for "+", 2 for "-", 0 (the blank) for
    // anything else, an empty code included.
    static int StatusItemIndex(const QString& code) {
        // Looks the code up in the items a fresh cell description starts with, so it needs neither
        // a window nor a record. The answer fits the lists of position 38 only as long as those
        // keep the same default items.
        return screens::CodeIndex(CellDescription<R>().Items, code);
    }
};
