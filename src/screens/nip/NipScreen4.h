#pragma once

// What the edition-4 NIP entry screens share: the frame (every value reaches the record when
// its control is left, the findings in the grid with their summary, the dictionaries read
// afresh at each opening and left open after a save), cells made from the form's captions,
// the person's positions 1 to 57 that NIP-1 and NIP-3 have alike, the address blocks, and the
// "»" buttons that copy the office's data into the form.

#include "NipSheetScreen.h"
#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "core/TBiuro.h"
#include "records/nip/NipRecord.h"
#endif

#include <array>
#include <tuple>

namespace nip_screen {

// The frame of a screen: its window name (the key of its placement), its verification
// tab's caption and its findings grid's name.
template <class R>
ScreenDescription<R> Frame(const char* formName, const char* weryfCaption, const char* gridName) {
    ScreenDescription<R> s = SheetWindow<R>(formName, weryfCaption, gridName);
    s.OpensAfterLoad = true;
    return s;
}

template <class R>
CellDescription<R> Text(int pole, const QString& caption, QString R::*member, int maxLength = 0,
                        LookupSource lookup = LookupSource::None) {
    CellDescription<R> c = ScreenCells<R>::Text(pole, caption, member).Completes(lookup);
    return maxLength > 0 ? c.MaxLen(maxLength) : c;
}

// A text named only by its position, captioned from the form's sheet.
template <class R>
CellDescription<R> Text(const SheetCells<R>& sheet, int pole, QString R::*member, int maxLength = 0,
                        LookupSource lookup = LookupSource::None) {
    return Text<R>(pole, sheet(pole), member, maxLength, lookup);
}

// A number stored through the record's check routine, its status shown on the edit.
template <class R>
CellDescription<R> Number(int pole, const QString& caption, QString R::*member, const char* mask,
                          FieldStatus R::*status, std::function<void(R&, const QString&)> check) {
    CellDescription<R> c =
        ScreenCells<R>::Text(pole, caption, member).CheckedBy(std::move(check)).ShowsStatus(status);
    return mask != nullptr ? c.Masked(QString::fromLatin1(mask)) : c;
}
template <class R>
CellDescription<R> Nip(int pole, const QString& caption, QString R::*member, FieldStatus R::*status,
                       const char* mask = "9999999999;1;_") {
    return Number<R>(pole, caption, member, mask, status,
                     [pole](R& r, const QString& text) { r.CheckNip(pole, text); });
}

// The boxes of a position the sheet gives, each set on its own and numbered as the sheet
// numbers them.
template <class R> CellDescription<R> Independent(const SheetCells<R>& sheet, int pole) {
    CellDescription<R> c = sheet.Boxes(pole, nullptr);
    for (const TSheetCaption& box : sheet.Table().Records())
        if (box.K == pole && box.Box > 0)
            c.BoxNumbers.push_back(box.Box);
    return c;
}

// A position of one box, written into its member; the frame captioned "<pole>. <caption>".
template <class R>
CellDescription<R> Single(int pole, const QString& frameCaption, bool R::*member,
                          const QString& boxCaption = QString()) {
    CellDescription<R> c = ScreenCells<R>::Box(pole, boxCaption, member);
    c.Caption = ScreenCells<R>::PoleCaption(pole, frameCaption);
    return c;
}

// A box of the form for the tax office, with no control, under its frame's name.
template <class R> CellDescription<R> Office(int pole, const QString& caption, const char* frameName) {
    return ScreenCells<R>::Frame(pole, caption).FrameNamed(QString::fromLatin1(frameName));
}

// An address of ten positions from `first` (AddressRows: the country at most `countryLength`
// characters, 0: none; the postal code any text), captioned from the form's sheet, in the
// form's rows. `names` are the controls' names (empty: F<N>).
template <class R>
void Address(SectionDescription<R>& section, int first, const std::array<QString R::*, 10>& members,
             const SheetCells<R>& sheet, int countryLength = 25,
             const std::array<const char*, 10>& names = {}) {
    AddressRows<R>(section, screen_address::NipBlockRows, first, countryLength, 0,
                   [&](int pole, std::size_t k) {
                       const CellDescription<R> cell = Text<R>(sheet, pole, members[k]);
                       return names[k] != nullptr ? cell.Named(QString::fromLatin1(names[k])) : cell;
                   });
}

// The office's data (TBiuro), read afresh by each button; what it lacks is copied empty.
template <class R> std::function<void(R&)> WithOffice(std::function<void(R&, const TBiuro&)> copy) {
    return [copy = std::move(copy)](R& r) {
        TBiuro biuro;
        biuro.Load();
        copy(r, biuro);
    };
}

// The office's NIP (its digits) through the check of `nipPole`, its name into the next position.
template <class R> CellDescription<R> OfficeButton(const char* name, const char* hint, int nipPole) {
    return ScreenCells<R>::CopyButton(QString::fromLatin1(name), Utf8(hint),
                                      WithOffice<R>([nipPole](R& r, const TBiuro& b) {
                                          r.CheckNip(nipPole, b.NipDigits());
                                          nip::Text(r, nipPole + 1) = b.Nazwa;
                                      }));
}

// The representative's first name, surname, NIP (its digits, through the check) and
// address into four positions from `first`.
template <class R> CellDescription<R> RepresentativeButton(const char* name, int first) {
    return ScreenCells<R>::CopyButton(QString::fromLatin1(name),
                                      Utf8("Wprowadź dane osoby reprezentującej\nskładającego"),
                                      WithOffice<R>([first](R& r, const TBiuro& b) {
                                          nip::Text(r, first) = b.Imie;
                                          nip::Text(r, first + 1) = b.Nazwisko;
                                          r.CheckNip(first + 2, b.NipFizDigits());
                                          nip::Text(r, first + 3) = b.AdresFiz;
                                      }));
}

// The office's address into the ten address positions from `first`.
template <class R> CellDescription<R> OfficeAddressButton(const char* name, const char* hint, int first) {
    return ScreenCells<R>::CopyButton(
        QString::fromLatin1(name), Utf8(hint), WithOffice<R>([first](R& r, const TBiuro& b) {
            const std::array<const QString*, 10> address = {&b.Kraj,     &b.Wojew,   &b.Powiat, &b.Gmina,
                                                            &b.Ulica,    &b.Posesja, &b.Lokal,  &b.Miasto,
                                                            &b.KodPoczt, &b.Poczta};
            for (std::size_t k = 0; k < address.size(); ++k)
                nip::Text(r, first + static_cast<int>(k)) = *address[k];
        }));
}

// Where NIP-1 and NIP-3 differ in the positions they share.
struct PersonTexts {
    int P19Length;
    int P50Length;
    LookupSource P53Lookup; // the bank's country
    const char* KrataP37;   // the frames of the single boxes 37 and 38
    const char* KrataP38;
};

// The title of a form: its symbol, the kind of filing and whom it is for, one a line.
template <class R> QString Title(const SheetCells<R>& sheet) {
    return sheet.Fixed("symbol") + QLatin1Char('\n') + sheet.Fixed("kind") + QLatin1Char('\n') +
           sheet.Fixed("whom");
}

// Page 1: the header and parts A and B.1 to B.4 (positions 1 to 36).
template <class R>
void PersonPage1(ScreenDescription<R>& s, const PersonTexts& t, const SheetCells<R>& sheet) {
    ScreenPageDescription<R>& page = s.AddNumberedPage(1);
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row(
        {Nip<R>(1, sheet(1), &R::P1, &R::P1Status, "999-999-99-99;1;_").Named(QStringLiteral("FNip")).Span(5),
         Office<R>(2, sheet(2), "Krata2").Span(4), Office<R>(3, sheet(3), "Krata3").Span(3)});
    top.Row({ScreenCells<R>::Note(Title(sheet)).Span(12)});

    SectionDescription<R>& a = page.Add(sheet.Heading("A."));
    a.Row({sheet.Boxes(4, &R::SetPrzeznaczenie).Span(12)});
    a.Row({Text<R>(sheet, 5, &R::P5, 150, LookupSource::Urzedy).Named(QStringLiteral("FUrzad")).Span(12)});
    a.Row({sheet.Boxes(6, &R::SetZmianaUrzedu).Span(5),
           Text<R>(sheet, 7, &R::P7, 150, LookupSource::Urzedy).Span(7)});

    SectionDescription<R>& b1 = page.Add(sheet.Heading("B."));
    b1.Row({ScreenCells<R>::Note(sheet.Heading("B.1.")).Span(12)});
    b1.Row({Number<R>(8, sheet(8), &R::P8, "99999999999;1;_", &R::P8Status,
                      [](R& r, const QString& text) { r.CheckPesel(text); })
                .Span(4),
            Text<R>(sheet, 9, &R::P9, 80).Span(8)});
    b1.Row({Text<R>(sheet, 10, &R::P10, 80, LookupSource::Imiona).Span(3),
            Text<R>(sheet, 11, &R::P11, 80, LookupSource::Imiona).Span(3),
            Text<R>(sheet, 12, &R::P12, 80, LookupSource::Meskie).Span(3),
            Text<R>(sheet, 13, &R::P13, 80, LookupSource::Zenskie).Span(3)});
    b1.Row({sheet.Date(14, &R::P14).Span(3), Text<R>(sheet, 15, &R::P15, 80, LookupSource::Miasta).Span(5),
            sheet.Boxes(16, &R::SetPlec).Span(4)});
    b1.Row({Text<R>(sheet, 17, &R::P17, 80).Span(12)});
    b1.Row({Text<R>(sheet, 18, &R::P18, 80).Span(6), Text<R>(sheet, 19, &R::P19, t.P19Length).Span(6)});
    b1.Row({Text<R>(sheet, 20, &R::P20, 120).Span(12)});

    SectionDescription<R>& b2 = page.Add(sheet.Heading("B.2."));
    b2.Row({Independent<R>(sheet, 21).Span(12)});

    SectionDescription<R>& b3 = page.Add(sheet.Heading("B.3."));
    b3.Row({Text<R>(sheet, 22, &R::P22, 25).Span(3), Text<R>(sheet, 23, &R::P23, 25).Span(3),
            Text<R>(sheet, 24, &R::P24, 25).Span(3), Text<R>(sheet, 25, &R::P25, 25).Span(3)});

    SectionDescription<R>& b4 = page.Add(sheet.Heading("B.4."));
    b4.Row({sheet.Date(26, &R::P26).Span(4)});
    Address<R>(b4, 27,
               {&R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32, &R::P33, &R::P34, &R::P35, &R::P36},
               sheet, 0,
               {"FKraj", "Fwojew", "FPowiat", "FGmina", "FUlica", "FPosesja", "FLokal", "FMiasto",
                "FKodPoczt", "FPoczta"});
}

// Page 2's parts B.5 to B.7 (positions 37 to 57); `account` stores position 56.
template <class R>
ScreenPageDescription<R>& PersonPage2(ScreenDescription<R>& s, const PersonTexts& t,
                                      const SheetCells<R>& sheet,
                                      std::function<void(R&, const QString&)> account) {
    ScreenPageDescription<R>& page = s.AddNumberedPage(2);
    SectionDescription<R>& b5 = page.Add(sheet.Heading("B.5."));
    // The boxes of 37 and 38 with their labels' first lines, the lines after them beside.
    for (const auto& [pole, member, frame] :
         {std::tuple(37, &R::P37, t.KrataP37), std::tuple(38, &R::P38, t.KrataP38)})
        b5.Row({Single<R>(pole, "", member, sheet(pole, 1).section(QLatin1Char('\n'), 0, 0))
                    .FrameNamed(QString::fromLatin1(frame))
                    .Span(5),
                ScreenCells<R>::Note(sheet(pole, 1).section(QLatin1Char('\n'), 1)).Span(7)});
    b5.Row({sheet.Date(39, &R::P39).Span(4)});
    Address<R>(b5, 40,
               {&R::P40, &R::P41, &R::P42, &R::P43, &R::P44, &R::P45, &R::P46, &R::P47, &R::P48, &R::P49},
               sheet);

    SectionDescription<R>& b6 = page.Add(sheet.Heading("B.6."));
    b6.Row({Text<R>(sheet, 50, &R::P50, t.P50Length).Span(4), Text<R>(sheet, 51, &R::P51, 80).Span(4),
            Text<R>(sheet, 52, &R::P52, 80).Span(4)});

    SectionDescription<R>& b7 = page.Add(sheet.Heading("B.7."));
    b7.Row({Text<R>(sheet, 53, &R::P53, 80, t.P53Lookup).Span(4), Text<R>(sheet, 54, &R::P54, 120).Span(8)});
    b7.Row({Text<R>(sheet, 55, &R::P55, 120).Span(12)});
    b7.Row(
        {Number<R>(56, sheet(56), &R::P56, nullptr, &R::P56Status, std::move(account)).MaxLen(120).Span(10),
         Single<R>(57, sheet(57), &R::P57).Span(2)});
    return page;
}

} // namespace nip_screen
