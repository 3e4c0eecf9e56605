#pragma once

// What the screens of the VAT notices (VAT-R, VAT-Z) share. The period:  two spin edits, the month (or
// quarter) within 0 to 12 in two characters, framed as the position, and the year in four characters beside
// it. Each reaches the record through the record's setter when it is left and shows back what the record
// took, so a year the record refuses (below 1900) gives way at once to the year it holds.

#include "VatSheetHead.h"

#include <array>
#include <functional>
#include <vector>

namespace vatr_screen {

// The window of a notice: the values stored before verifying and saving, the findings in a
// grid; the frames of the periods keep the face colour.
template <class R> ScreenDescription<R> NoticeWindow(const QString& formName) {
    ScreenDescription<R> s = ScreenDescription<R>::Sizeable(formName, StoreMode::BeforeVerify);
    s.PaintedKinds = {CellKind::Amount, CellKind::Text, CellKind::Date, CellKind::Memo};
    return s;
}

// The month is captioned as the sheet captions position pole, the year with the sheet's word.
template <class R>
std::vector<CellDescription<R>> Okres(int pole, const SheetCells<R>& sheet, const QString& monthName,
                                      const QString& yearName, int R::*miesiac, int R::*rok,
                                      std::function<void(R&, int)> setMiesiac,
                                      std::function<void(R&, int)> setRok, int span) {
    using C = ScreenCells<R>;
    const auto get = [](int R::*member) { return [member](R& r) -> RecordValue { return r.*member; }; };
    const auto set = [](std::function<void(R&, int)> setter) {
        return [setter](R& r, const RecordValue& v) { setter(r, std::get<int>(v)); };
    };
    return {C::Extra(CellKind::Count, pole, sheet(pole), get(miesiac), set(setMiesiac))
                .Named(monthName)
                .Bounded(0, 12, 2)
                .Span(span),
            C::Extra(CellKind::Count, 0, sheet.Fixed("year"), get(rok), set(setRok))
                .Named(yearName)
                .FrameNamed(QLatin1Char('b') + yearName)
                .Bounded(0, 0, 4)
                .Span(span)};
}

// Section B.2, the seat or the residence: the address, then the telephone, fax and e-mail,
// at thirteen positions from `first`, captioned by the notice's sheet; the fax edit's name
// differs between the notices.
template <class R>
void Adres(ScreenPageDescription<R>& page, const SheetCells<R>& sheet, int first,
           const std::array<QString R::*, 13>& m, const char* faxName) {
    SectionDescription<R>& adres = page.Add(sheet.Heading("B.2."));
    vat_sheet::Address<R>(adres, sheet, first, m);
    const auto at = [&](int k, const char* name) {
        return sheet.Text(first + k, m[std::size_t(k)]).Named(QString::fromLatin1(name));
    };
    adres.Row({at(10, "FTelefon").Span(3), at(11, faxName).Span(3), at(12, "FEmail").Span(6)});
}

} // namespace vatr_screen
