#pragma once

// A report page's captions taken from its edition's form sheet: the box of position k shows
// "k. caption", a row of amounts its words, a text box of a row of entries "k. caption".

#include "reports/SheetWriter.h"
#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"

#include <array>
#include <cstddef>
#include <initializer_list>

class SheetCaptioned {
public:
    template <std::size_t N>
    constexpr SheetCaptioned(const TCaptionTable<N>& captions) : captions_(captions) {}
    constexpr SheetCaptioned(CaptionTable captions) : captions_(captions) {}
    constexpr SheetCaptioned(CaptionTable captions, HeadingTable headings, TextTable texts = {})
        : captions_(captions), headings_(headings), texts_(texts) {}

    // Position k's caption after its number.
    QString operator()(int k) const { return sheet::Numbered(k, Words(k)); }
    // The caption as the form words it, without a number added.
    QString Words(int k, int box = 0) const { return sheet::Utf8(captions_(k, box)); }

    // The heading of part `part` ("B.1.") as the form prints it.
    QString Heading(const char* part) const { return QString::fromStdString(headings_.Printed(part)); }
    // The sheet's text under `key` (a title, a note, a column head) as the form prints it.
    QString Fixed(const char* key) const { return sheet::Utf8(texts_.Printed(key)); }

    // The text box of position k in a row of entries, named `name` (or after the position),
    // captioned "k. caption".
    sheet::Entry TextBox(const QString& name, int k, double x, double w, bool centred = false) const {
        return {name, sheet::Member(k), x, w, (*this)(k), centred};
    }
    sheet::Entry TextBox(int k, double x, double w, bool centred = false) const {
        return TextBox(sheet::Field(k), k, x, w, centred);
    }

    // The ten boxes of the address whose country is position k, in rows of 3, 4 and 3
    // (country, voivodeship, district; commune, street, house, flat; town, post code, post
    // office), each row from the writer's Y down to Below under its entry line. The first box
    // of a row begins at the band's edge, the others at lefts, and the last reaches the band's
    // other edge; the house and flat numbers and the post code are centred. The boxes are
    // named by role (FKraj ... FPoczta), or after their positions when byRole is false. A
    // domestic address has no country: its nine boxes from the voivodeship (position k) on
    // stand in rows of 2, 4 and 3.
    void AddressRows(sheet::Writer& w, int k, const std::array<double, 3>& entries,
                     std::initializer_list<double> lefts, bool byRole = true, bool domestic = false) const;

private:
    static constexpr THeadingTable<0> NoHeadings{};
    CaptionTable captions_;
    HeadingTable headings_{NoHeadings};
    TextTable texts_;
};
