#include "Nip3EdSheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nip3edsheet {

namespace {

constexpr double CaptionH = 3.5; // the caption line of a box, 7 pt
constexpr double BoxLead = 3;    // a box begins this far left of its entry
constexpr double SquareHalf = Square / 2;
constexpr double SmallSquare = 2.5;     // a square under a caption that leaves it less room
constexpr double ChoicesCaptionH = 4.2; // a caption above check squares, clear of them
constexpr double FullRowH = 8.3;        // a caption of 7 pt over a value of 11 pt
constexpr double LeastRowH = 8.0;       // a caption of 6 pt over a value of 11 pt
constexpr double MostDrop = 2.5;        // how far a row may reach further below its entries
constexpr int LeastCaptionSize = 6;     // pt: a position's caption smaller is hard to read
constexpr int SquareLabelSize = 7;      // pt: the words of every check square

// The lowest the foot of a page stands on the band, which lies 5 mm below the sheet's top:
// its letters end 5 mm above the sheet's bottom edge, inside what printers print.
constexpr double LowestFoot = 288.4;

using sheet::Below; // a row ends this far below the line of its entries
using sheet::Utf8;

// How wide a text is at `points`, with room to spare: the layout is made before any font
// is at hand, so it goes by the number of characters.
double TextW(const QString& text, double points) {
    return 0.19 * points * static_cast<double>(text.size()) + 1;
}
// How wide a square's words are at `points`: a closer count than TextW's, as a square's
// words stand in a room of their own with nothing beside them to make room for.
double LabelW(const QString& text, double points) {
    return 0.16 * points * static_cast<double>(text.size());
}
// How high one line of text of `points` stands: 1.15 of its size.
double LineSpacing(int points) {
    return 1.15 * points * 0.3528;
}
// How high a head of `points` stands when closed up to make room for the row under it: one
// line of its size, with a hair to spare, so that it keeps its size; the gap above its text
// goes first (its capitals still stand clear of a frame line above).
double LeastHeadH(int points) {
    return points * 0.4054 + 0.05;
}
// How far below a box's top its caption's letters end, with a hair to spare: the inset
// and one line of the caption's size.
double CaptionDepth(int size) {
    return 0.1 + 1.15 * size * 0.4054 + 0.3;
}
// The largest caption size from 7 pt down to 5 pt at which a box's caption fits its width
// and the room above the squares, cells or lines under it; a box given just the width its
// caption wants keeps it, whatever the rounding of that width.
int CaptionSize(const QString& caption, double w, double above = 1e9) {
    for (int size = 7; size > 5; --size)
        if (TextW(QStringLiteral("M") + caption, size) <= w + 1e-6 && CaptionDepth(size) <= above)
            return size;
    return 5;
}

bool IsComb(Item::Kind k) {
    return k == Item::Kind::Date || k == Item::Kind::Nip || k == Item::Kind::Cells || k == Item::Kind::Count;
}
// Whether an item's cells or lines stand under its caption from a millimetre above its entry.
bool UnderCaption(Item::Kind k) {
    return IsComb(k) || k == Item::Kind::Lines || k == Item::Kind::Label;
}

// The cells of a comb at `at`; a comb nothing fills has its cells named and no member.
PageComponent CombCells(const Item& item, const ReportSize& at) {
    switch (item.What) {
    case Item::Kind::Date:
        return page::DateCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height);
    case Item::Kind::Nip:
        return page::NipCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height)
            .Converted(Conversion::AsStored);
    case Item::Kind::Count:
        return page::MonthCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height).NoZero();
    default: {
        PageComponent c =
            page::Plotek(item.Name, item.Member, item.CellCount, at.Left, at.Top, at.Width, at.Height);
        if (!item.Member.isEmpty())
            c.Converted(item.Flags & Upper ? Conversion::Upper : Conversion::AsStored);
        return c;
    }
    }
}

// The member of box k of a position ("P22_1").
QString BoxOf(int pole, int k) {
    return QStringLiteral("P%1_%2").arg(pole).arg(k);
}

// The box of a kind of position `pole`, captioned with `words`, named F and the number (or
// `name`).
Item Field(Item::Kind kind, int pole, const char* words, unsigned flags, const char* name) {
    Item i;
    i.What = kind;
    i.Caption = Numbered(pole, words);
    i.Name = name ? QString::fromLatin1(name) : sheet::Field(pole);
    i.Member = sheet::Member(pole);
    i.Pole = pole;
    i.Flags = flags;
    if (flags & Big)
        i.FontSize = 12;
    return i;
}

// A comb's box of position `pole` whose cells take at most w by h.
Item CombBox(Item::Kind kind, const CaptionTable& captions, int pole, double w, double h, unsigned flags,
             const char* name) {
    Item i = Field(kind, pole, captions(pole), flags, name);
    i.CellsW = w;
    i.CellsH = h;
    return i;
}

// Boxes off the grid, w wide (0: the rest of the band), that show their caption only:
// white, or grey (the office's) with a name.
Item Empty(double w, const QString& caption) {
    Item i;
    i.What = Item::Kind::Empty;
    i.W = w;
    i.Caption = caption;
    return i;
}

Item GreyBox(double w, const QString& caption, const char* name) {
    Item i = Empty(w, caption);
    i.Shaded = true;
    i.BoxName = name ? QString::fromLatin1(name) : QString();
    return i;
}

// A box of check squares, named `name`; the caption may be empty.
Item Squares(const QString& caption, std::vector<Choice> choices, const char* name = nullptr) {
    Item i = GreyBox(0, caption, name);
    i.What = Item::Kind::Choices;
    i.Choices = std::move(choices);
    return i;
}

// A grey box of the office with the empty cells of a date, named `dateName`.
Item GreyDate(double w, const QString& caption, const char* name, const char* dateName) {
    Item i = GreyBox(w, caption, name);
    i.What = Item::Kind::Date;
    i.Name = QString::fromLatin1(dateName);
    i.CellsW = 45;
    return i;
}
} // namespace

Item Text(const CaptionTable& captions, int pole, unsigned flags, const char* name) {
    return Field(Item::Kind::Text, pole, captions(pole), flags, name);
}

Item DateBox(const CaptionTable& captions, int pole, const char* name) {
    return CombBox(Item::Kind::Date, captions, pole, 45, Comb, Plain, name);
}

Item NipBox(const CaptionTable& captions, int pole, const char* name) {
    return CombBox(Item::Kind::Nip, captions, pole, 65, Comb, Stored, name);
}

Item CellsBox(const CaptionTable& captions, int pole, int count, unsigned flags, const char* name) {
    Item i = CombBox(Item::Kind::Cells, captions, pole, 5.0 * count, Comb, flags, name);
    i.CellCount = count;
    return i;
}

Item CountBox(const CaptionTable& captions, int pole) {
    return CombBox(Item::Kind::Count, captions, pole, 12, 5, Plain, nullptr);
}

Item LinesBox(const CaptionTable& captions, int pole, double h, int fontSize) {
    Item i = Field(Item::Kind::Lines, pole, captions(pole), Stored, nullptr);
    i.MinH = h;
    i.FontSize = fontSize;
    return i;
}

Item LabelBox(const CaptionTable& captions, int pole, double h) {
    Item i = Field(Item::Kind::Label, pole, captions(pole), Plain, nullptr);
    i.MinH = h;
    return i;
}

Item Squares(const CaptionTable& captions, int pole, const std::vector<int>& records, const char* name) {
    std::vector<Choice> choices;
    int box = 1;
    for (const int record : records) {
        choices.push_back({BoxOf(pole, box), Utf8(captions(pole, box)), record, {}});
        ++box;
    }
    return Squares(Numbered(captions, pole), std::move(choices), name);
}

Item OneSquare(const CaptionTable& captions, int pole, int record, const char* name) {
    return Squares(QString(), {{BoxOf(pole, 1), Utf8(captions(pole, 1)), record, sheet::Field(pole)}}, name);
}

Item Grey(const CaptionTable& captions, int pole, double w, const char* name) {
    return GreyBox(w, Numbered(captions, pole), name);
}

Item BlankCells(const CaptionTable& captions, int pole, int count, const char* cellsName) {
    Item i = CellsBox(captions, pole, count, Plain, cellsName);
    i.Member.clear();
    return i;
}

Writer::Entry Writer::At(int record) const {
    if (record <= 0 || static_cast<std::size_t>(record) > form_.Grid.size())
        return {};
    const TWspPoint& p = form_.Grid[record];
    if (p.X == 0 && p.Y == 0)
        return {};
    return {p.X - 10.0, p.Y - 5.0, true};
}

Writer::Entry Writer::EntryOf(const Item& item) const {
    if (item.What != Item::Kind::Choices)
        return At(item.Pole); // none for a box off the grid, which has no position
    Entry e;
    for (const Choice& c : item.Choices) {
        const Entry at = At(c.Record);
        if (!at.On)
            continue;
        e.X = e.On ? std::min(e.X, at.X) : at.X;
        e.Y = e.On ? std::max(e.Y, at.Y) : at.Y;
        e.On = true;
    }
    return e;
}

double Writer::Bottom(const Item& item, const Entry& e) const {
    switch (item.What) {
    case Item::Kind::Choices:
        return e.Y + std::max(SquareHalf + 0.5, item.MinH);
    case Item::Kind::Lines:
    case Item::Kind::Label:
        return e.Y - 1 + item.MinH;
    default:
        return e.Y + Below;
    }
}

double Writer::SquaresTop(const Item& item, double side) const {
    double top = 1e9;
    for (const Choice& c : item.Choices)
        if (const Entry at = At(c.Record); at.On)
            top = std::min(top, at.Y - side / 2);
    return top;
}

double Writer::WantedTop(const Item& item, const Entry& e, double bottom) const {
    if (UnderCaption(item.What))
        return e.Y - 1 - CaptionDepth(7);
    if (item.What == Item::Kind::Choices)
        return SquaresTop(item, Square) - (item.Caption.isEmpty() ? 1 : ChoicesCaptionH);
    return bottom - RowHeight;
}

void Writer::Section(const char* name, const std::string& text, double h) {
    // 9 pt in a head of 4.5 to 5 mm, 8 pt in a lower or a higher (two-line) one.
    const int size = h >= 4.5 && h <= 5 ? 9 : 8;
    PageComponent c = page::Label(0, 0, BandW, h, Utf8(text.c_str()))
                          .Font(size, true)
                          .Shade()
                          .Wrapped()
                          .As(TextKind::Heading);
    if (name)
        c.Named(QString::fromLatin1(name));
    heads_.emplace_back(std::move(c), h);
}

void Writer::PurposeSection(const std::string& heading, int firstSquare, int purposes) {
    std::vector<int> records(purposes);
    std::iota(records.begin(), records.end(), firstSquare);
    const int q = firstSquare + purposes;
    Section("QRLabel22", heading);
    Row({Squares(form_.Captions, 4, records, "BoxA")});
    Row({nip3edsheet::Text(form_.Captions, 5, Plain, "FUrzad")});
    Row({Squares(form_.Captions, 6, {q, q + 1}, "Box5")});
    Row({nip3edsheet::Text(form_.Captions, 7)});
}

double Writer::PlaceHeads(double top) {
    // Each head grey from its top, its text clear of the frame line it may stand on; a head
    // closed up has its text as far below its top as its height leaves room for.
    for (auto& [head, height] : heads_) {
        if (height >= LeastHeadH(head.FontSize) + sheet::HeadGap) {
            GappedHead(std::move(head), top, height);
        } else {
            const double gap = std::max(0.0, height - LeastHeadH(head.FontSize));
            if (gap > 0.05)
                Add(page::Label(head.Place.Left, top, head.Place.Width, gap, QString()).Shade());
            head.Place.Top = top + gap;
            head.Place.Height = height - gap;
            Add(std::move(head));
        }
        top += height;
    }
    heads_.clear();
    return top;
}

void Writer::Note(const char* text, double h) {
    Y = PlaceHeads(Y);
    sheet::Writer::Note(0, Y, BandW, h, Utf8(text));
    Y += h;
}

void Writer::Footnotes() {
    Note(nipparts::Footnotes);
}

void Writer::Signer(int imie) {
    Note("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
         "danych niezgodnych z rzeczywistością.");
    const CaptionTable& captions = form_.Captions;
    Row({nip3edsheet::Text(captions, imie), nip3edsheet::Text(captions, imie + 1)});
    Row({DateBox(captions, imie + 2)});
    Row({Empty(0, Numbered(captions, imie + 3))}, 10);
}

void Writer::OfficeNotes(int first, const OfficeNames& names, double notesH) {
    const auto grey = [&](int i, double w) {
        return nip3edsheet::Grey(form_.Captions, first + i, w, names[i]);
    };
    const auto date = [&](int i, double w, int cells) {
        return GreyDate(w, Numbered(form_.Captions, first + i), names[i], names[cells]);
    };
    Row({grey(0, 0)}, notesH);
    Row({grey(1, 63), date(2, 63, 8), grey(3, 0)});
    Row({grey(4, 95), grey(5, 0)});
    Row({date(6, 95, 9), grey(7, 0)});
}

void Writer::SignOff(int imie, const char* cName, const char* cHead, const char* dName) {
    Section(cName, cHead);
    Signer(imie);
    Section(dName, "D. ADNOTACJE URZĘDU SKARBOWEGO");
    const QByteArray office = sheet::Field(imie + 4).toLatin1();
    Row({nip3edsheet::Grey(form_.Captions, imie + 4, 0, office.constData())}, 10);
}

void Writer::Row(std::vector<Item> items, double h) {
    double headsH = 0;
    for (const auto& head : heads_)
        headsH += head.second;
    std::vector<Entry> entries;
    bool onGrid = false;
    double bottom = 0, top = 1e9;
    for (const Item& item : items) {
        entries.push_back(EntryOf(item));
        if (entries.back().On) {
            onGrid = true;
            bottom = std::max(bottom, Bottom(item, entries.back()));
        }
    }
    if (onGrid) {
        for (std::size_t k = 0; k < items.size(); ++k)
            top = std::min(top, entries[k].On ? WantedTop(items[k], entries[k], bottom) : bottom - RowHeight);
        if (h > 0)
            top = std::min(top, bottom - h);
        const double wanted = top;
        // A row begins where the one before ended unless the form leaves room between them.
        if (top < Y + headsH + 3)
            top = Y + headsH;
        // A row lower than the form's, too low for a caption over a line of value or over
        // its squares: the heads above it closed up first; then a row of boxes has its
        // captions a point smaller and reaches further below its entries.
        const bool boxes =
            std::any_of(items.begin(), items.end(), [](const Item& i) { return i.What == Item::Kind::Text; });
        if (top > wanted + 0.01 && (!boxes || bottom - top < FullRowH)) {
            for (auto& [head, height] : heads_) {
                const double least = LeastHeadH(head.FontSize);
                if (height <= least)
                    continue;
                headsH -= height - least;
                height = least;
            }
            top = std::max(wanted, Y + headsH);
        }
        if (boxes && bottom - top < FullRowH) {
            squeezed_ = true;
            bottom = std::max(bottom, std::min(top + LeastRowH, bottom + MostDrop));
        }
    } else {
        top = Y + headsH;
        bottom = top + (h > 0 ? h : RowHeight);
    }
    PlaceHeads(top - headsH);

    // Each box from its entry (or after the one before, off the grid) to the next box.
    std::vector<double> lefts(items.size());
    double x = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k == 0)
            lefts[k] = 0;
        else if (entries[k].On)
            lefts[k] =
                std::max(entries[k].X - (IsComb(items[k].What) ? BoxLead + 1 : BoxLead), lefts[k - 1] + 8);
        else if (std::all_of(items.begin() + static_cast<std::ptrdiff_t>(k), items.end(),
                             [](const Item& i) { return i.W > 0 && i.Pole == 0; }) &&
                 onGrid) {
            // Boxes off the grid after boxes on it stand at the band's right edge.
            double w = 0;
            for (std::size_t j = k; j < items.size(); ++j)
                w += items[j].W;
            lefts[k] = BandW - w;
        } else
            lefts[k] = x;
        x = lefts[k] + items[k].W;
    }
    // A box too narrow for its caption takes room from the box before it, as far as that
    // box's entry and cells allow; so do squares that leave their caption too little room
    // above them, to have it beside them.
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (items[k].Caption.isEmpty())
            continue;
        const double right = k + 1 < items.size() ? lefts[k + 1] : BandW;
        const double wanted = TextW(QStringLiteral("M") + items[k].Caption, 7);
        const double least = std::max(
            entries[k - 1].On ? entries[k - 1].X + (IsComb(items[k - 1].What) ? 40 : 20) : lefts[k - 1] + 20,
            LabelsRight(items[k - 1]));
        // Squares beside their caption where it has too little room above them to be read with
        // ease, or too little for 7 pt while the box before leaves room for it whole beside them.
        const bool squares = items[k].What == Item::Kind::Choices && entries[k].On;
        const double besideRoom = entries[k].X - SquareHalf - 0.5;
        const bool beside =
            squares &&
            (CaptionDepth(LeastCaptionSize) > SquaresTop(items[k], SmallSquare) - top ||
             (CaptionDepth(7) > SquaresTop(items[k], Square) - top && least <= besideRoom - wanted));
        const double room = beside ? besideRoom : right;
        if (room - lefts[k] >= wanted)
            continue;
        lefts[k] = std::min(lefts[k], std::max(least, room - wanted));
    }
    // The captions of a row in one size: the largest every box's caption fits at.
    const auto widthOf = [&](std::size_t k) {
        return (k + 1 < items.size() ? lefts[k + 1] : BandW) - lefts[k];
    };
    int rowCaption = 7;
    for (std::size_t k = 0; k < items.size(); ++k)
        if (!items[k].Caption.isEmpty())
            rowCaption = std::min(rowCaption, Measure(items[k], lefts[k], top, widthOf(k)).CaptionSize);
    for (std::size_t k = 0; k < items.size(); ++k)
        Place(items[k], lefts[k], top, widthOf(k), bottom - top, rowCaption);
    squeezed_ = false;
    Y = bottom;
}

PageComponent& Writer::Data(PageComponent c) {
    // The attachments' data keep their design font, Arial 11 unless the item gives another.
    if (form_.Attachment) {
        c.KeepFont();
        if (c.FontSize == 0 && c.Kind != PartKind::CheckBox)
            c.FontSize = 11;
    }
    return Add(std::move(c));
}

double Writer::LabelsRight(const Item& item) const {
    double right = 0;
    for (const Choice& c : item.Choices) {
        const Entry e = At(c.Record);
        const bool last = std::none_of(item.Choices.begin(), item.Choices.end(), [&](const Choice& other) {
            const Entry o = At(other.Record);
            return o.On && std::abs(o.Y - e.Y) < 2 && o.X > e.X;
        });
        if (e.On && last && !c.Text.isEmpty())
            right = std::max(right, e.X + SquareHalf + 0.7 + LabelW(c.Text, SquareLabelSize) + 0.5);
    }
    return right;
}

void Writer::PlaceChoices(const Item& item, double x, double w, double bottom, double side) {
    for (const Choice& c : item.Choices) {
        const Entry e = At(c.Record);
        if (!e.On)
            continue;
        const double sx = e.X - side / 2, sy = e.Y - side / 2;
        PageComponent& square = Data(page::Check(c.Member, sx, sy));
        square.Place.Width = square.Place.Height = side;
        if (!c.Name.isEmpty())
            square.Named(c.Name);
        if (c.Text.isEmpty())
            continue;
        // The text runs to the next square on its line, or to the box's edge.
        double limit = x + w - 0.5;
        for (const Choice& other : item.Choices)
            if (const Entry o = At(other.Record); o.On && std::abs(o.Y - e.Y) < 2 && o.X > e.X)
                limit = std::min(limit, o.X - SquareHalf - 0.5);
        // Every square's words in one size, words too long for their line wrapped within the
        // room below the square, down to the square under it; a point smaller only where even
        // that room cannot hold them.
        double below = bottom - 0.1;
        for (const Choice& other : item.Choices)
            if (const Entry o = At(other.Record); o.On && std::abs(o.X - e.X) < 2 && o.Y > e.Y + 2)
                below = std::min(below, o.Y - side / 2 - 0.3);
        const double lx = sx + side + 0.7, lw = limit - lx;
        const auto lines = [&](int size) { return std::ceil(LabelW(c.Text, size) / lw); };
        int size = SquareLabelSize;
        while (size > 5 && lines(size) > 1 && lines(size) * LineSpacing(size) > below - sy)
            --size;
        const bool fits = lines(size) <= 1;
        const double room = fits ? std::min(3.7, bottom - sy + 0.1) : std::max(3.7, below - sy);
        Add(page::Label(lx, sy - 0.1, lw, room, c.Text).Font(size).Wrapped(!fits).As(TextKind::SquareLabel));
    }
}

Writer::Look Writer::Measure(const Item& item, double x, double y, double w) const {
    const Entry e = EntryOf(item);
    Look look;
    // Cells and lines begin a millimetre above their entry; in a box whose top came lower
    // than the form's they may begin lower, down to just above the entry, to stay under
    // the caption.
    look.ContentTop = e.Y - 1;
    if (e.On && UnderCaption(item.What))
        look.ContentTop = std::clamp(y + CaptionDepth(7), e.Y - 1, e.Y - 0.3);
    double above = e.On ? look.ContentTop - y : 1e9; // the room over what the caption stands above
    if (item.What == Item::Kind::Choices || item.What == Item::Kind::Text)
        above = 1e9;
    // Squares on their crosses; smaller where the caption over them would leave too little
    // room for a caption still read with ease.
    for (const double s : {Square, SmallSquare}) {
        look.Side = s;
        const double room = std::min(above, SquaresTop(item, s) - y);
        if (item.Caption.isEmpty() || CaptionDepth(LeastCaptionSize) <= room || s == SmallSquare) {
            above = room;
            break;
        }
    }
    look.CaptionSize = CaptionSize(item.Caption, w, above);
    if (item.What == Item::Kind::Choices && e.On && look.CaptionSize < 7) {
        // Beside the squares, left of the first, where the row gave the box room for it to be
        // larger there.
        const int beside = CaptionSize(item.Caption, e.X - SquareHalf - 0.5 - x);
        if (beside >= LeastCaptionSize && beside > look.CaptionSize) {
            look.Side = Square;
            look.CaptionSize = beside;
        }
    }
    if (item.What == Item::Kind::Text && (item.Flags & Small || squeezed_))
        look.CaptionSize = std::min(6, look.CaptionSize);
    return look;
}

void Writer::Place(const Item& item, double x, double y, double w, double h, int rowCaption) {
    const Entry e = EntryOf(item);
    const Look look = Measure(item, x, y, w);
    const double contentTop = look.ContentTop, side = look.Side;
    const int captionSize = std::min(look.CaptionSize, rowCaption);
    const auto box = [&] {
        PageComponent& b = Add(page::Box(x, y, w, h, item.Caption).Shade(item.Shaded));
        if (captionSize != 7)
            b.CaptionFont(captionSize);
        if (!item.BoxName.isEmpty())
            b.Named(item.BoxName);
    };
    switch (item.What) {
    case Item::Kind::Text: {
        PageComponent& c =
            Data(page::Text(item.Name, item.Member, x, y, w, h, item.Caption)
                     .Converted(item.Flags & Stored ? Conversion::AsStored : Conversion::Upper)
                     .Aligned(item.Flags & Centred ? TAlignment::taCenter : TAlignment::taLeftJustify));
        if (item.FontSize > 0)
            c.Font(item.FontSize);
        c.CaptionFont(captionSize);
        return;
    }
    case Item::Kind::Choices:
        box();
        PlaceChoices(item, x, w, y + h, side);
        return;
    case Item::Kind::Lines:
    case Item::Kind::Label: {
        box();
        const double mx = e.On ? e.X - 1.5 : x + 1.5, my = e.On ? contentTop : y + CaptionH;
        PageComponent c =
            item.What == Item::Kind::Lines
                ? page::DataMemo(item.Name, item.Member, mx, my, x + w - mx - 1, y + h - my - 0.5)
                      .Converted(Conversion::AsStored)
                : page::DataLabel(item.Name, item.Member, mx, my, x + w - mx - 1, y + h - my - 0.5)
                      .Converted(Conversion::Upper)
                      .Wrapped();
        if (item.FontSize > 0)
            c.Font(item.FontSize);
        Data(std::move(c));
        return;
    }
    case Item::Kind::Empty:
        box();
        return;
    default: {
        // Cells begin where the form has its entry, at most as wide as the box leaves room,
        // their base line clear of the box's bottom frame.
        box();
        const double cx = e.On ? e.X - 2 : x + 3, cy = std::min(e.On ? contentTop : y + h - item.CellsH - 0.8,
                                                                y + h - item.CellsH - sheet::CombClear);
        PageComponent cells = CombCells(item, {cx, cy, std::min(item.CellsW, x + w - cx - 1), item.CellsH});
        if (!item.Member.isEmpty()) {
            Data(std::move(cells));
            return;
        }
        // Cells of the design that no value reaches: drawn, never filled.
        cells.From = Source::None;
        Add(std::move(cells));
        return;
    }
    }
}

void Writer::Address(int first, unsigned codeFlags, unsigned townFlags, bool centred, unsigned postFlags,
                     std::vector<Item> extra) {
    const unsigned middle = centred ? Centred : Plain;
    const auto part = [&](int k, unsigned flags = Plain) {
        return nip3edsheet::Text(form_.Captions, first + k, flags);
    };
    Row({part(0), part(1), part(2)});
    Row({part(3), part(4), part(5, middle), part(6, middle)});
    Row({part(7, townFlags), part(8, codeFlags), part(9, postFlags)});
    std::vector<Item> last = {part(10, Stored), part(11, Stored)};
    for (Item& item : extra)
        last.push_back(std::move(item));
    Row(std::move(last));
}

void Writer::PlaceOfBusiness(int reason, int square, unsigned codeFlags) {
    Row({Squares(form_.Captions, reason, {square, square + 1})});
    Address(reason + 1, codeFlags);
}

void Writer::ForeignNumber(int kraj, int square, unsigned numberFlags) {
    const CaptionTable& captions = form_.Captions;
    Row({nip3edsheet::Text(captions, kraj), Squares(captions, kraj + 1, {square, square + 1}),
         nip3edsheet::Text(captions, kraj + 2, numberFlags)});
}

void Writer::ForeignNumbers(std::initializer_list<std::pair<int, int>> numbers, unsigned numberFlags) {
    const std::size_t from = Page.Components.size();
    for (const auto& [kraj, square] : numbers)
        ForeignNumber(kraj, square, numberFlags);
    const auto captioned = [](const PageComponent& c) {
        return c.Kind == PartKind::TextBox && !c.Caption.isEmpty();
    };
    int size = 7;
    for (std::size_t i = from; i < Page.Components.size(); ++i)
        if (const PageComponent& c = Page.Components[i]; captioned(c) && c.CaptionSize > 0)
            size = std::min(size, c.CaptionSize);
    for (std::size_t i = from; i < Page.Components.size(); ++i)
        if (PageComponent& c = Page.Components[i]; captioned(c) && size < 7)
            c.CaptionSize = size;
}

void Writer::Account(int bank, int square, unsigned numberFlags) {
    const CaptionTable& captions = form_.Captions;
    Row({nip3edsheet::Text(captions, bank), nip3edsheet::Text(captions, bank + 1, numberFlags)});
    Row({nip3edsheet::Text(captions, bank + 2),
         Squares(Numbered(captions, bank + 3), {{BoxOf(bank + 3, 1), {}, square, sheet::Field(bank + 3)}})});
}

void Writer::CodeCells(int pole, int count, int first) {
    const CaptionTable& captions = form_.Captions;
    // The first column's labels take LabelW, its caption the rest up to the next column;
    // a label wider than its room wraps in two lines of 5 pt within its cell's height.
    constexpr double LabelW = 37, CellH = 5;
    double cellsTop = 1e9, firstX = 0, nextX = BandW;
    for (int k = 1; k <= count; ++k) {
        const Entry e = At(first + k - 1);
        cellsTop = std::min(cellsTop, e.Y - 1);
        if (k == 1)
            firstX = e.X;
        else if (e.X > firstX + 1)
            nextX = std::min(nextX, e.X - 1.5);
    }
    // The heads over the cells closed up, as far as their size allows, to end above them.
    double over = -(cellsTop - Y);
    for (const auto& head : heads_)
        over += head.second;
    for (auto& [head, height] : heads_) {
        const double cut = std::clamp(over, 0.0, height - LeastHeadH(head.FontSize));
        height -= cut;
        over -= cut;
    }
    Y = PlaceHeads(Y);
    double bottom = Y, captionY = 1e9;
    for (int k = 1; k <= count; ++k) {
        const Entry e = At(first + k - 1);
        const double cx = e.X - 1.5, cy = e.Y - 1;
        Add(nipparts::CodeCell(pole, k, cx, cy, CellH));
        const double lx = cx + CellH + 1;
        const double lw = e.X > firstX + 1 ? BandW - lx - 0.5 : LabelW;
        const QString label = Utf8(captions(pole, k));
        Add(page::Label(lx, cy, lw, CellH, label).Font(TextW(label, 6) <= lw ? 6 : 5).Wrapped());
        bottom = std::max(bottom, cy + CellH + 0.5);
        captionY = std::min(captionY, cy);
    }
    const double captionX = firstX - 1.5 + CellH + 1 + LabelW + 1;
    Add(page::Label(captionX, captionY, nextX - captionX - 1, bottom - captionY - 0.5,
                    Numbered(pole, captions(pole)))
            .Font(7)
            .Wrapped());
    Y = bottom;
}

void Writer::Header() {
    const bool numbered = !form_.Attachment;
    const Entry e = At(1);
    const double bottom = e.On ? e.Y + Below : 11;
    const double h = bottom - Y;
    Add(page::Box(0, Y, 95, h, Numbered(form_.Captions, 1)));
    Data(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), e.On ? e.X - 2 : 3,
                        e.On ? e.Y - 1 : bottom - Comb - 0.8, 65, Comb)
             .Converted(Conversion::AsStored));
    Add(page::Box(95, Y, 50, h, numbered ? Numbered(2, common::NumerDokumentu) : Utf8(common::NumerDokumentu))
            .Named(QStringLiteral("Box2"))
            .Shade());
    Add(page::Box(145, Y, BandW - 145, h, numbered ? Numbered(3, common::Status) : Utf8(common::Status))
            .Named(QStringLiteral("Box3"))
            .Shade());
    Y = bottom;
}

void Writer::Title(std::initializer_list<const char*> title, const char* basis, const char* basisName,
                   double basisH) {
    Header();
    const double top = Y + 1;
    Add(page::Label(0, top, 40, 9, Utf8(form_.Symbol)).Font(18, true));
    double y = top;
    for (const char* line : title) {
        Add(page::Label(42, y, BandW - 42, 4.5, Utf8(line)).Font(10, true));
        y += 4.5;
    }
    Y = std::max(top + 10, y) + 1;
    const QString act = QStringLiteral("Podstawa prawna: Ustawa z dnia 13 października 1995 r. o zasadach "
                                       "ewidencji i identyfikacji podatników i płatników.\n");
    Add(page::MemoBox(0, Y, BandW, basisH, act + Utf8(basis))
            .Named(QString::fromLatin1(basisName))
            .Font(7)
            .Shade());
    Y += basisH;
}

void Writer::Reference(const char* reference) {
    Add(page::Label(0, std::min(Page.BandHeight, LowestFoot) - 5, 40, 4, Utf8(reference)).Font(7, true));
}

void Writer::Foot(int pageNo, const char* reference) {
    const double y = std::min(Page.BandHeight, LowestFoot) - 6;
    if (reference)
        Reference(reference);
    const QString sym = Utf8(form_.Symbol);
    const double symW = 2.6 * static_cast<double>(sym.size()) + 2;
    double x = BandW - 16 - 7 - symW;
    Add(page::Label(x, y, symW, 5.5, sym).Font(11, true));
    x += symW;
    Add(page::Label(x, y + 1.5, 7, 3.5, QStringLiteral("(3)")).Font(7));
    x += 7;
    Add(page::Label(x + 2, y, 5, 5.5, QString::number(pageNo)).Font(11, true));
    Add(page::Label(x + 7, y + 1.5, 7, 3.5, QStringLiteral("/%1").arg(form_.Pages)).Font(7));
}

} // namespace nip3edsheet
