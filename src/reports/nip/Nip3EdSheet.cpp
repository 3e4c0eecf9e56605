#include "Nip3EdSheet.h"

#include <algorithm>
#include <cmath>

namespace nip3edsheet {

namespace {

constexpr double CaptionH = 3.5; // the caption line of a box, 7 pt
constexpr double BoxLead = 3;    // a box begins this far left of its entry
constexpr double SquareHalf = Square / 2;
constexpr double SmallSquare = 2.5;     // a square under a caption that leaves it less room
constexpr double ChoicesCaptionH = 4.2; // a caption above check squares, clear of them
constexpr double LeastHeadH = 3.4;      // a head closed up to make room for the row under it
constexpr double FullRowH = 8.3;        // a caption of 7 pt over a value of 11 pt
constexpr double LeastRowH = 8.0;       // a caption of 6 pt over a value of 11 pt
constexpr double MostDrop = 2.5;        // how far a row may reach further below its entries
constexpr int LeastCaptionSize = 6;     // pt: a position's caption smaller is hard to read

using sheet::Below; // a row ends this far below the line of its entries
using sheet::Utf8;
QString FieldName(int pole, const char* name) {
    return name ? QString::fromLatin1(name) : QStringLiteral("F%1").arg(pole);
}
QString MemberName(int pole) {
    return QStringLiteral("P%1").arg(pole);
}

// How wide a text is at `points`, with room to spare: the layout is made before any font
// is at hand, so it goes by the number of characters.
double TextW(const QString& text, double points) {
    return 0.19 * points * static_cast<double>(text.size()) + 1;
}
// How far below a box's top its caption's letters end, with a hair to spare: the inset
// and one line of the caption's size.
double CaptionDepth(int size) {
    return 0.1 + 1.15 * size * 0.4054 + 0.3;
}
// The largest caption size from 7 pt down to 5 pt at which a box's caption fits its width
// and the room above the squares, cells or lines under it.
int CaptionSize(const QString& caption, double w, double above = 1e9) {
    for (int size = 7; size > 5; --size)
        if (TextW(QStringLiteral("M") + caption, size) <= w && CaptionDepth(size) <= above)
            return size;
    return 5;
}

bool IsComb(Item::Kind k) {
    return k == Item::Kind::Date || k == Item::Kind::Nip || k == Item::Kind::Cells ||
           k == Item::Kind::Count || k == Item::Kind::BlankCells;
}

} // namespace

QString BoxOf(int pole, int k) {
    return QStringLiteral("P%1_%2").arg(pole).arg(k);
}

Item Text(int pole, const char* words, unsigned flags, const char* name) {
    Item i;
    i.What = Item::Kind::Text;
    i.Caption = Numbered(pole, words);
    i.Name = FieldName(pole, name);
    i.Member = MemberName(pole);
    i.Pole = pole;
    i.Flags = flags;
    if (flags & Big)
        i.FontSize = 12;
    return i;
}

Item Text(const CaptionTable& captions, int pole, unsigned flags, const char* name) {
    return Text(pole, captions(pole), flags, name);
}

Item DateBox(int pole, const char* words, const char* name) {
    Item i = Text(pole, words, Plain, name);
    i.What = Item::Kind::Date;
    return i;
}

Item NipBox(int pole, const char* words, const char* name) {
    Item i = Text(pole, words, Stored, name);
    i.What = Item::Kind::Nip;
    return i;
}

Item CellsBox(int pole, int count, const char* words, unsigned flags, const char* name) {
    Item i = Text(pole, words, flags, name);
    i.What = Item::Kind::Cells;
    i.CellCount = count;
    return i;
}

Item CountBox(int pole, const char* words) {
    Item i = Text(pole, words);
    i.What = Item::Kind::Count;
    return i;
}

Item Squares(const char* caption, std::vector<Choice> choices, const char* name) {
    return Squares(Utf8(caption), std::move(choices), name);
}

Item Squares(const QString& caption, std::vector<Choice> choices, const char* name) {
    Item i;
    i.What = Item::Kind::Choices;
    i.Caption = caption;
    i.Name = name ? QString::fromLatin1(name) : QString();
    i.Choices = std::move(choices);
    return i;
}

Item Squares(const CaptionTable& captions, int pole, std::initializer_list<int> records, const char* name) {
    std::vector<Choice> choices;
    int box = 1;
    for (const int record : records) {
        choices.emplace_back(BoxOf(pole, box), captions(pole, box), record);
        ++box;
    }
    return Squares(Numbered(captions, pole), std::move(choices), name);
}

Item LinesBox(int pole, const char* words, double h, int fontSize) {
    Item i = Text(pole, words, Stored);
    i.What = Item::Kind::Lines;
    i.MinH = h;
    i.FontSize = fontSize;
    return i;
}

Item LabelBox(int pole, const char* words, double h) {
    Item i = Text(pole, words);
    i.What = Item::Kind::Label;
    i.MinH = h;
    return i;
}

Item Empty(double w, const QString& caption) {
    Item i;
    i.What = Item::Kind::Empty;
    i.W = w;
    i.Caption = caption;
    return i;
}

Item Grey(double w, const QString& caption, const char* name) {
    Item i = Empty(w, caption);
    i.What = Item::Kind::Grey;
    i.Name = name ? QString::fromLatin1(name) : QString();
    return i;
}

Item GreyDate(double w, const QString& caption, const char* name, const char* dateName) {
    Item i = Grey(w, caption, name);
    i.What = Item::Kind::BlankDate;
    i.Member = QString::fromLatin1(dateName);
    return i;
}

Item BlankCells(int pole, const QString& caption, int count, const char* cellsName) {
    Item i = Empty(0, caption);
    i.What = Item::Kind::BlankCells;
    i.Pole = pole;
    i.Member = QString::fromLatin1(cellsName);
    i.CellCount = count;
    return i;
}

Writer::Entry Writer::At(int record) const {
    if (record <= 0 || static_cast<std::size_t>(record) > grid_.size())
        return {};
    const TWspPoint& p = grid_[record];
    if (p.X == 0 && p.Y == 0)
        return {};
    return {p.X - 10.0, p.Y - 5.0, true};
}

Writer::Entry Writer::EntryOf(const Item& item) const {
    switch (item.What) {
    case Item::Kind::Choices: {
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
    case Item::Kind::Empty:
    case Item::Kind::Grey:
    case Item::Kind::BlankDate:
        return {};
    default:
        return At(item.Pole);
    }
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
    if (IsComb(item.What))
        return e.Y - 1 - CaptionDepth(7);
    switch (item.What) {
    case Item::Kind::Choices: {
        double top = e.Y;
        for (const Choice& c : item.Choices)
            if (const Entry at = At(c.Record); at.On)
                top = std::min(top, at.Y);
        return top - SquareHalf - (item.Caption.isEmpty() ? 1 : ChoicesCaptionH);
    }
    case Item::Kind::Lines:
    case Item::Kind::Label:
        return e.Y - 1 - CaptionDepth(7);
    default:
        return bottom - RowHeight;
    }
}

void Writer::Section(const char* name, const char* text, double h) {
    // 9 pt in a head of 4.5 to 5 mm, 8 pt in a lower or a higher (two-line) one.
    const int size = h >= 4.5 && h <= 5 ? 9 : 8;
    PageComponent c = page::Label(0, 0, BandW, h, Utf8(text)).Font(size, true).Shade().Wrapped();
    if (name)
        c.Named(QString::fromLatin1(name));
    heads_.emplace_back(std::move(c), h);
}

void Writer::PurposeSection(const std::string& heading, const CaptionTable& captions, int firstSquare) {
    const int q = firstSquare;
    Section("QRLabel22", heading);
    Row({Squares(captions, 4, {q, q + 1}, "BoxA")});
    Row({nip3edsheet::Text(captions, 5, Plain, "FUrzad")});
    Row({Squares(captions, 6, {q + 2, q + 3}, "Box5")});
    Row({nip3edsheet::Text(captions, 7)});
}

double Writer::PlaceHeads(double top) {
    // Each head grey from its top, its text clear of the frame line it may stand on.
    for (auto& [head, height] : heads_) {
        GappedHead(std::move(head), top, height);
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

void Writer::Statement() {
    Note("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
         "danych niezgodnych z rzeczywistością.");
}

void Writer::Signer(int imie, const char* signature, const char* signatureName, const char* dateWords) {
    Statement();
    Row({nip3edsheet::Text(imie, common::Imie), nip3edsheet::Text(imie + 1, common::Nazwisko)});
    Row({DateBox(imie + 2, dateWords)});
    Item sign = Empty(0, Numbered(imie + 3, signature));
    if (signatureName)
        sign.Name = QString::fromLatin1(signatureName);
    Row({sign}, 10);
}

void Writer::OfficeNotes(const CaptionTable& captions, int first, const OfficeNames& names, double notesH) {
    const auto caption = [&](int i) { return Numbered(captions, first + i); };
    Row({nip3edsheet::Grey(0, caption(0), names[0])}, notesH);
    Row({nip3edsheet::Grey(63, caption(1), names[1]), GreyDate(63, caption(2), names[2], names[8]),
         nip3edsheet::Grey(0, caption(3), names[3])});
    Row({nip3edsheet::Grey(95, caption(4), names[4]), nip3edsheet::Grey(0, caption(5), names[5])});
    Row({GreyDate(95, caption(6), names[6], names[9]), nip3edsheet::Grey(0, caption(7), names[7])});
}

void Writer::SignOff(const CaptionTable& captions, int imie, const char* cName, const char* cHead,
                     const char* dName, const char* signatureName) {
    Section(cName, cHead);
    Signer(imie, captions(imie + 3), signatureName, captions(imie + 2));
    Section(dName, "D. ADNOTACJE URZĘDU SKARBOWEGO");
    const QByteArray office = sheet::Field(imie + 4).toLatin1();
    Row({nip3edsheet::Grey(0, Numbered(imie + 4, captions(imie + 4)), office.constData())}, 10);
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
                if (height <= LeastHeadH)
                    continue;
                headsH -= height - LeastHeadH;
                height = LeastHeadH;
                head.Font(7, true);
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
        const bool beside = items[k].What == Item::Kind::Choices && entries[k].On &&
                            CaptionDepth(LeastCaptionSize) > SquaresTop(items[k], SmallSquare) - top;
        const double room = beside ? entries[k].X - SquareHalf - 0.5 : right;
        if (room - lefts[k] >= wanted)
            continue;
        const double least =
            entries[k - 1].On ? entries[k - 1].X + (IsComb(items[k - 1].What) ? 40 : 20) : lefts[k - 1] + 20;
        lefts[k] = std::min(lefts[k], std::max(least, room - wanted));
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        const double right = k + 1 < items.size() ? lefts[k + 1] : BandW;
        Place(items[k], lefts[k], top, right - lefts[k], bottom - top);
    }
    squeezed_ = false;
    Y = bottom;
}

PageComponent& Writer::Data(PageComponent c) {
    // The attachments' data keep their design font, Arial 11 unless the item gives another.
    if (keepFonts_) {
        c.KeepFont();
        if (c.FontSize == 0 && c.Kind != PartKind::CheckBox)
            c.FontSize = 11;
    }
    return Add(std::move(c));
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
        const double lx = sx + side + 0.7, lw = limit - lx;
        int size = 7;
        while (size > 5 && TextW(c.Text, size) > lw)
            --size;
        if (TextW(c.Text, size) <= lw) {
            Add(page::Label(lx, sy - 0.1, lw, std::min(3.7, bottom - sy + 0.1), c.Text).Font(size));
            continue;
        }
        // Too long for one line even at 5 pt: wrapped within the room below the square.
        const double room = std::max(3.7, bottom - sy - 0.1);
        Add(page::Label(lx, sy - 0.1, lw, room, c.Text).Font(5).Wrapped());
    }
}

void Writer::Place(const Item& item, double x, double y, double w, double h) {
    const Entry e = EntryOf(item);
    // Cells and lines begin a millimetre above their entry; in a box whose top came lower
    // than the form's they may begin lower, down to just above the entry, to stay under
    // the caption.
    double contentTop = e.Y - 1;
    if (e.On && (IsComb(item.What) || item.What == Item::Kind::Lines || item.What == Item::Kind::Label))
        contentTop = std::clamp(y + CaptionDepth(7), e.Y - 1, e.Y - 0.3);
    double above = e.On ? contentTop - y : 1e9; // the room over what the caption stands above
    if (item.What == Item::Kind::Choices || item.What == Item::Kind::Text)
        above = 1e9;
    // Squares on their crosses; smaller where the caption over them would leave too little
    // room for a caption still read with ease.
    double side = Square;
    for (const double s : {Square, SmallSquare}) {
        side = s;
        double room = above;
        for (const Choice& c : item.Choices)
            if (const Entry at = At(c.Record); at.On)
                room = std::min(room, at.Y - s / 2 - y);
        if (item.Caption.isEmpty() || CaptionDepth(LeastCaptionSize) <= room || s == SmallSquare) {
            above = room;
            break;
        }
    }
    int captionSize = CaptionSize(item.Caption, w, above);
    if (item.What == Item::Kind::Choices && e.On && captionSize < LeastCaptionSize) {
        // Beside the squares, left of the first, where the row gave the box room for it.
        const double besideW = e.X - SquareHalf - 0.5 - x;
        if (CaptionSize(item.Caption, besideW) >= LeastCaptionSize) {
            side = Square;
            captionSize = CaptionSize(item.Caption, besideW);
        }
    }
    const auto box = [&](bool shaded) -> PageComponent& {
        PageComponent& b = Add(page::Box(x, y, w, h, item.Caption).Shade(shaded));
        if (captionSize != 7)
            b.CaptionFont(captionSize);
        return b;
    };
    // Cells begin where the form has its entry, at most as wide as the box leaves room, their
    // base line clear of the box's bottom frame.
    const auto comb = [&](double width, double height = Comb) {
        const double cx = e.On ? e.X - 2 : x + 3, cy = std::min(e.On ? contentTop : y + h - height - 0.8,
                                                                y + h - height - sheet::CombClear);
        return ReportSize{cx, cy, std::min(width, x + w - cx - 1), height};
    };
    switch (item.What) {
    case Item::Kind::Text: {
        PageComponent& c =
            Data(page::Text(item.Name, item.Member, x, y, w, h, item.Caption)
                     .Converted(item.Flags & Stored ? Conversion::AsStored : Conversion::Upper)
                     .Aligned(item.Flags & Centred ? TAlignment::taCenter : TAlignment::taLeftJustify));
        if (item.FontSize > 0)
            c.Font(item.FontSize);
        c.CaptionFont(item.Flags & Small || squeezed_ ? std::min(6, captionSize) : captionSize);
        return;
    }
    case Item::Kind::Date: {
        box(false);
        const ReportSize at = comb(45);
        Data(page::DateCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height));
        return;
    }
    case Item::Kind::Nip: {
        box(false);
        const ReportSize at = comb(65);
        Data(page::NipCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height)
                 .Converted(Conversion::AsStored));
        return;
    }
    case Item::Kind::Cells: {
        box(false);
        const ReportSize at = comb(5.0 * item.CellCount);
        Data(page::Plotek(item.Name, item.Member, item.CellCount, at.Left, at.Top, at.Width, at.Height)
                 .Converted(item.Flags & Upper ? Conversion::Upper : Conversion::AsStored));
        return;
    }
    case Item::Kind::BlankCells: {
        box(false);
        const ReportSize at = comb(5.0 * item.CellCount);
        // Cells of the design that no value reaches: drawn, never filled.
        PageComponent cells =
            page::Plotek(item.Member, QString(), item.CellCount, at.Left, at.Top, at.Width, at.Height);
        cells.From = Source::None;
        Add(std::move(cells));
        return;
    }
    case Item::Kind::Count: {
        box(false);
        const ReportSize at = comb(12, 5);
        Data(page::MonthCells(item.Name, item.Member, at.Left, at.Top, at.Width, at.Height).NoZero());
        return;
    }
    case Item::Kind::Choices: {
        PageComponent& b = box(true);
        if (!item.Name.isEmpty())
            b.Named(item.Name);
        PlaceChoices(item, x, w, y + h, side);
        return;
    }
    case Item::Kind::Lines:
    case Item::Kind::Label: {
        box(false);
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
        box(false);
        return;
    case Item::Kind::Grey: {
        PageComponent& b = box(true);
        if (!item.Name.isEmpty())
            b.Named(item.Name);
        return;
    }
    case Item::Kind::BlankDate: {
        PageComponent& b = box(true);
        if (!item.Name.isEmpty())
            b.Named(item.Name);
        const ReportSize at = comb(45);
        PageComponent cells = page::DateCells(item.Member, QString(), at.Left, at.Top, at.Width, at.Height);
        cells.From = Source::None;
        Add(std::move(cells));
        return;
    }
    }
}

void Writer::Address(int first, unsigned codeFlags, unsigned townFlags, bool centred, unsigned postFlags,
                     std::vector<Item> extra) {
    const unsigned middle = centred ? Centred : Plain;
    const auto& part = nip3edcaptions::Address;
    Row({nip3edsheet::Text(first, part[0]), nip3edsheet::Text(first + 1, part[1]),
         nip3edsheet::Text(first + 2, part[2])});
    Row({nip3edsheet::Text(first + 3, part[3]), nip3edsheet::Text(first + 4, part[4]),
         nip3edsheet::Text(first + 5, part[5], middle), nip3edsheet::Text(first + 6, part[6], middle)});
    Row({nip3edsheet::Text(first + 7, part[7], townFlags), nip3edsheet::Text(first + 8, part[8], codeFlags),
         nip3edsheet::Text(first + 9, part[9], postFlags)});
    std::vector<Item> last = {nip3edsheet::Text(first + 10, part[10], Stored),
                              nip3edsheet::Text(first + 11, part[11], Stored)};
    for (Item& item : extra)
        last.push_back(std::move(item));
    Row(std::move(last));
}

void Writer::ForeignNumber(const CaptionTable& captions, int kraj, int square, unsigned numberFlags) {
    Row({nip3edsheet::Text(captions, kraj), Squares(captions, kraj + 1, {square, square + 1}),
         nip3edsheet::Text(captions, kraj + 2, numberFlags)});
}

void Writer::Account(const CaptionTable& captions, int bank, int square, unsigned numberFlags) {
    Row({nip3edsheet::Text(bank, nip3edcaptions::Bank),
         nip3edsheet::Text(bank + 1, nip3edcaptions::AccountNumber, numberFlags)});
    Row({nip3edsheet::Text(bank + 2, nip3edcaptions::Holder),
         Squares(Numbered(captions, bank + 3),
                 {{BoxOf(bank + 3, 1), "", square, QStringLiteral("F%1").arg(bank + 3)}})});
}

void Writer::CodeCells(const CaptionTable& captions, int pole, int count, int first) {
    // The first column's labels take LabelW, its caption the rest up to the next column;
    // a label wider than its room wraps in two lines of 5 pt within its cell's height.
    constexpr double LabelW = 37, CellH = 5;
    Y = PlaceHeads(Y);
    double bottom = Y, captionY = 1e9, firstX = 0, nextX = BandW;
    for (int k = 1; k <= count; ++k) {
        const Entry e = At(first + k - 1);
        if (k == 1)
            firstX = e.X;
        else if (e.X > firstX + 1)
            nextX = std::min(nextX, e.X - 1.5);
    }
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

void Writer::Header(const char* nipCaption, bool numbered) {
    const Entry e = At(1);
    const double bottom = e.On ? e.Y + Below : 11;
    const double h = bottom - Y;
    Add(page::Box(0, Y, 95, h, Numbered(1, nipCaption)));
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

void Writer::Title(const char* symbol, std::initializer_list<const char*> title, const char* basis,
                   const char* basisName, double basisH) {
    const double top = Y + 1;
    Add(page::Label(0, top, 40, 9, Utf8(symbol)).Font(18, true));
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

namespace {

// The lowest the foot of a page stands on the band, which lies 5 mm below the sheet's top:
// its letters end 5 mm above the sheet's bottom edge, inside what printers print.
constexpr double LowestFoot = 288.4;

} // namespace

void Writer::Reference(double bandH, const char* reference) {
    Add(page::Label(0, std::min(bandH, LowestFoot) - 5, 40, 4, Utf8(reference)).Font(7, true));
}

void Writer::Foot(double bandH, const char* symbol, const char* edition, int pageNo, int pages,
                  const char* reference) {
    const double y = std::min(bandH, LowestFoot) - 6;
    if (reference)
        Reference(bandH, reference);
    const QString sym = Utf8(symbol);
    const double symW = 2.6 * static_cast<double>(sym.size()) + 2;
    double x = BandW - 16 - (*edition ? 7 : 0) - symW;
    Add(page::Label(x, y, symW, 5.5, sym).Font(11, true));
    x += symW;
    if (*edition) {
        Add(page::Label(x, y + 1.5, 7, 3.5, QStringLiteral("(%1)").arg(Utf8(edition))).Font(7));
        x += 7;
    }
    Add(page::Label(x + 2, y, 5, 5.5, QString::number(pageNo)).Font(11, true));
    Add(page::Label(x + 7, y + 1.5, 7, 3.5, QStringLiteral("/%1").arg(pages)).Font(7));
}

} // namespace nip3edsheet
