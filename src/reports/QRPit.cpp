#include "QRPit.h"

#include "core/Amounts.h"
#include "core/CutValues.h"

#include <algorithm>
#include <array>

namespace {

// How far above its line's top a text's ink must be given room so that a pixel stays clear
// between the ink and what stands above (a caption's line, a comb's top): the accents over
// capitals that rise above the line, and the pixel itself where the ink begins at the
// line's top.
int Rise(ReportCanvas& canvas, const QString& line) {
    return std::max(0, 1 - canvas.InkTop(line));
}

// The x at which the one character c is centred in the cell from a to b; never below 0.
int PrintCellTextX(ReportCanvas& canvas, int a, int b, const QString& c) {
    return std::max(0, a + (b - a - canvas.TextWidth(c)) / 2);
}

} // namespace

void TQRPrintable::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    PrintFill(canvas, ofsX, ofsY);
    PrintDrawing(canvas, ofsX, ofsY);
}

void TQRPrintable::PrintFill(ReportCanvas&, double, double) {}

PixelRect TQRPrintable::Corners(const ReportCanvas& canvas, double ofsX, double ofsY) const {
    return {canvas.XPos(Size.Left + ofsX), canvas.YPos(Size.Top + ofsY),
            canvas.XPos(Size.Left + ofsX + Size.Width), canvas.YPos(Size.Top + ofsY + Size.Height)};
}

void TQRCustomPit::PrintFill(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!canvas.FinalPass || Brush.Clear)
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Brush = Brush;
    canvas.FillRect(r.Left, r.Top, r.Right, r.Bottom);
}

bool TQRCustomPit::Begin(ReportCanvas& canvas) const {
    if (!canvas.FinalPass)
        return false;
    canvas.Brush = ReportBrush{Brush.Color, true};
    canvas.Pen = Pen;
    canvas.Font = Font;
    return true;
}

std::optional<PixelRect> TQRCustomPit::BeginFramed(ReportCanvas& canvas, double ofsX, double ofsY) const {
    if (!Begin(canvas))
        return std::nullopt;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    return r;
}

void TQRComb::DrawComb(ReportCanvas& canvas, const PixelRect& r, int n, int cw) {
    const int tick = (r.Top - r.Bottom) / 3;
    canvas.Line(r.Left, r.Bottom, r.Left + n * cw, r.Bottom);
    for (int i = 0; i <= n; ++i)
        canvas.Line(r.Left + i * cw, r.Bottom + tick, r.Left + i * cw, r.Bottom);
}

void TQRComb::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    const int cw = (r.Right - r.Left) / cells_;
    DrawComb(canvas, r, cells_, cw);
    WriteCells(canvas, r, cw, CombText().left(cells_));
}

void TQRComb::FitCells(ReportCanvas& canvas, int cw, int height, const QString& text) const {
    // A character keeps a pen's width and this gap clear of the tick on either side.
    static constexpr double TickGap = 0.1; // mm
    const int clear = Pen.Width + std::max(1, canvas.XPos(TickGap));
    const auto fits = [&] {
        if (canvas.TextHeight(QStringLiteral("0")) + Rise(canvas, text) > height)
            return false;
        return std::ranges::all_of(
            text, [&](QChar c) { return c.isSpace() || canvas.TextWidth(QString(c)) + 2 * clear <= cw; });
    };
    canvas.Font = Font;
    // A design font below the smallest size is never made larger.
    const int smallest = std::min(Font.Size, MinFontSize);
    while (!fits() && canvas.Font.Size > smallest)
        --canvas.Font.Size;
}

void TQRComb::WriteCells(ReportCanvas& canvas, const PixelRect& r, int cw, const QString& text) const {
    if (text.trimmed().isEmpty())
        return;
    FitCells(canvas, cw, r.Bottom - r.Top, text);
    // Accents rising above the letters' line keep inside the comb's place.
    const int top =
        r.Top + std::clamp(r.Bottom - r.Top - canvas.TextHeight(QStringLiteral("0")), 0, Rise(canvas, text));
    for (int k = 0; k < text.size(); ++k) {
        const QString c = text.mid(k, 1);
        canvas.TextOut(PrintCellTextX(canvas, r.Left + k * cw, r.Left + (k + 1) * cw, c), top, c);
    }
}

void TQRMonth::SetMonth(int month) {
    if (month >= 0 && month < 100)
        month_ = month;
}

QString TQRMonth::Text() const {
    if (month_ == 0 && !PrintZero)
        return QStringLiteral("  ");
    return QStringLiteral("%1").arg(month_, 2, 10, QLatin1Char('0'));
}

void TQRYear::SetYear(int year) {
    if (year == 0 || (year >= 1901 && year <= 2099))
        year_ = year;
}

QString TQRYear::CombText() const {
    return year_ == 0 ? QStringLiteral("    ") : QString::number(year_);
}

void TQRDate::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    const int u = (r.Right - r.Left) / cells_;
    const int tick = (r.Top - r.Bottom) / 3;
    // Day, month and year, one unit apart.
    for (const auto& [from, to] : {std::pair{0, 4}, {5, 9}, {10, 18}})
        canvas.Line(r.Left + from * u, r.Bottom, r.Left + to * u, r.Bottom);
    for (int t : {0, 2, 4, 5, 7, 9, 10, 12, 14, 16, 18})
        canvas.Line(r.Left + t * u, r.Bottom + tick, r.Left + t * u, r.Bottom);
    if (!Date.isValid())
        return;
    const QString text = Date.toString(QStringLiteral("ddMMyyyy"));
    FitCells(canvas, 2 * u, r.Bottom - r.Top, text);
    static constexpr std::array<int, 8> cells = {0, 2, 5, 7, 10, 12, 14, 16};
    for (int k = 0; k < 8; ++k) {
        const QString c = text.mid(k, 1);
        const int a = r.Left + cells[k] * u;
        canvas.TextOut(PrintCellTextX(canvas, a, a + 2 * u, c), r.Top, c);
    }
}

void TQRPlotek::SetIlosc(int count) {
    if (count >= 1 && count <= 100)
        cells_ = count;
}

bool TQRCustomBox::PrintFrame(ReportCanvas& canvas, const PixelRect& r, ValueRoom& room) const {
    if (!Begin(canvas))
        return false;
    canvas.Font = CaptionFont;
    // The caption and the value stand the width of an "M" in from the frame.
    const int gx = canvas.TextWidth(QStringLiteral("M"));
    const int gy = canvas.TextHeight(QStringLiteral("A")) / 6 + Pen.Width - canvas.YPos(CaptionLift);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    room.FrameTop = r.Top + Pen.Width;
    room.Top = room.FrameTop;
    if (!Caption.isEmpty()) {
        const QStringList lines = CaptionWidth > 0 ? canvas.WrapLines(canvas.XPos(CaptionWidth) - gx, Caption)
                                                   : QStringList{Caption};
        room.Top = r.Top + gy;
        room.CaptionLeft = r.Left + gx;
        room.CaptionRight = room.CaptionLeft;
        for (const QString& line : lines) {
            canvas.TextOut(room.CaptionLeft, room.Top, line);
            room.Top += canvas.TextHeight(line);
            room.CaptionRight = std::max(room.CaptionRight, room.CaptionLeft + canvas.TextWidth(line));
        }
    }
    room.Left = r.Left + gx;
    room.Right = r.Right - gx;
    // The value keeps a pen width and a gap above the bottom frame line.
    room.Bottom = r.Bottom - Pen.Width - canvas.YPos(ValueGap);
    return true;
}

namespace {

// The longest beginning of text no wider than width, in whole characters.
QString CutToWidth(ReportCanvas& canvas, const QString& text, int width) {
    QString cut = text;
    while (!cut.isEmpty() && canvas.TextWidth(cut) > width)
        cut.chop(1);
    return cut;
}

// The text in two lines: the first as long as fits width, broken at its last blank that
// does (or within a word when none does); the second is the rest, whatever its width.
std::array<QString, 2> BreakInTwo(ReportCanvas& canvas, const QString& text, int width) {
    int at = -1;
    for (int i = 1; i < text.size(); ++i) {
        if (!text[i].isSpace())
            continue;
        if (canvas.TextWidth(text.left(i)) > width)
            break;
        at = i;
    }
    if (at < 0)
        at = static_cast<int>(CutToWidth(canvas, text, width).size());
    return {text.left(at).trimmed(), text.mid(at).trimmed()};
}

// Where a line tw wide begins between left and right by its alignment.
int LineX(TAlignment align, int left, int right, int tw) {
    if (align == TAlignment::taRightJustify)
        return right - tw;
    if (align == TAlignment::taCenter)
        return left + (right - left - tw) / 2;
    return left;
}

} // namespace

void TQRCustomBox::WriteValue(ReportCanvas& canvas, const ValueRoom& room, const QString& text) const {
    if (text.trimmed().isEmpty())
        return;
    canvas.Font = Font;
    const int width = room.Right - room.Left;
    const auto lineHeight = [&] { return canvas.TextHeight(QStringLiteral("0")); };
    // One line along the bottom: below the caption, or beside it where it rises into the
    // caption's height, clear of the caption's line.
    const auto fitsOneLine = [&] {
        const int tw = canvas.TextWidth(text);
        const int th = lineHeight();
        if (tw > width || th > room.Bottom - room.FrameTop)
            return false;
        if (room.Bottom - th - Rise(canvas, text) >= room.Top)
            return true;
        const int x = LineX(room.Align, room.Left, room.Right, tw);
        return x > room.CaptionRight + 1 || x + tw < room.CaptionLeft - 1;
    };
    // Two lines below the caption, the second within the width too.
    const auto fitsTwoLines = [&](const std::array<QString, 2>& two) {
        return 2 * lineHeight() + Rise(canvas, two[0]) <= room.Bottom - room.Top &&
               canvas.TextWidth(two[1]) <= width;
    };
    // A design font below the smallest size is never made larger.
    const int smallest = std::min(Font.Size, MinFontSize);
    std::array<QString, 2> lines = {text, QString()};
    while (!fitsOneLine() && canvas.Font.Size > smallest)
        --canvas.Font.Size;
    if (!fitsOneLine() && OneLine) {
        lines = {CutToWidth(canvas, text, width), QString()};
    } else if (!fitsOneLine()) {
        // Two lines at the largest size where both fit below the caption.
        bool fitted = false;
        for (canvas.Font.Size = Font.Size; canvas.Font.Size >= smallest; --canvas.Font.Size) {
            lines = BreakInTwo(canvas, text, width);
            if (fitsTwoLines(lines)) {
                fitted = true;
                break;
            }
        }
        if (!fitted) {
            // Cut at the box: two lines where two fit at the smallest size, else one.
            canvas.Font.Size = smallest;
            lines = BreakInTwo(canvas, text, width);
            lines[1] = CutToWidth(canvas, lines[1], width);
            if (!fitsTwoLines(lines))
                lines = {CutToWidth(canvas, text, width), QString()};
        }
    }
    // The one place a value box gives up characters: the clerk is told which position.
    if (const int shown = ShownThrough(text, {lines[0], lines[1]}); CutAfter(text, shown))
        CutValues::Note({Pole, shown, static_cast<int>(text.size())});
    const int th = lineHeight();
    int y = room.Bottom - (lines[1].isEmpty() ? th : 2 * th);
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        canvas.TextOut(LineX(room.Align, room.Left, room.Right, canvas.TextWidth(line)), y, line);
        y += th;
    }
}

void TQRTextBox::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    ValueRoom room;
    if (!PrintFrame(canvas, r, room))
        return;
    room.Align = TextAlignment;
    // A right-justified text ends two blanks of the caption font from the right frame.
    if (TextAlignment == TAlignment::taRightJustify)
        room.Right = r.Right - canvas.TextWidth(QStringLiteral("  "));
    WriteValue(canvas, room, Text);
}

QString ValueWithUnit(Currency value, bool printZero, const QString& number, const QString& unit) {
    if (value.IsZero() && !printZero)
        return QString();
    return number + unit;
}

QString TQRIntBox::ValueText() const {
    return ValueWithUnit(Value, PrintZero, FormatWholeAmount(Value),
                         PrintZL ? QStringLiteral(" zł") : QString());
}

QString TQRCurrBox::ValueText() const {
    if (PrintZL) {
        // The zloty are cut, not rounded; the grosze are those of the two-decimal text.
        const QString decimals = FormatAmount(Value);
        const Currency zloty = Currency::FromZloty(Value.Raw() / Currency::Scale);
        return ValueWithUnit(Value, PrintZero,
                             FormatWholeAmount(zloty) + QStringLiteral(" zł, ") + decimals.right(2),
                             QStringLiteral(" gr"));
    }
    return ValueWithUnit(Value, PrintZero, IntValue ? FormatWholeAmount(Value) : FormatAmount(Value));
}

void TQRAmountBox::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    ValueRoom room;
    if (!PrintFrame(canvas, r, room))
        return;
    if (blankInset_) {
        canvas.Font = Font;
        room.Right = r.Right - canvas.TextWidth(QStringLiteral(" "));
    }
    room.Align = TAlignment::taRightJustify;
    WriteValue(canvas, room, ValueText());
}

void TQRCell::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    const std::optional<PixelRect> framed = BeginFramed(canvas, ofsX, ofsY);
    if (!framed || Caption.isEmpty())
        return;
    const PixelRect& r = *framed;
    // Across, the caption stands as a line of that alignment.
    static constexpr TAlignment across[] = {TAlignment::taLeftJustify, TAlignment::taCenter,
                                            TAlignment::taRightJustify};
    const int x = LineX(across[static_cast<int>(HorAlignment)], r.Left, r.Right, canvas.TextWidth(Caption));
    const int th = canvas.TextHeight(QStringLiteral("0"));
    int y = r.Top;
    if (VertAlignment == TVAlignment::vaCenter)
        y = r.Top + (r.Bottom - r.Top - th) / 2;
    else if (VertAlignment == TVAlignment::vaBottom)
        y = r.Bottom - th - 1;
    canvas.TextOut(x, y, Caption);
}

void TQRMemoBox::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    const std::optional<PixelRect> framed = BeginFramed(canvas, ofsX, ofsY);
    if (!framed)
        return;
    const PixelRect& r = *framed;
    const int th = canvas.TextHeight(QStringLiteral("0"));
    const int m = th / 4 != 0 ? th / 4 : 2 * Pen.Width;
    for (int i = 0; i < Lines.size(); ++i)
        canvas.TextOut(r.Left + m, r.Top + m + i * th, Lines[i]);
}

void TQRCheckBox::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    const std::optional<PixelRect> r = BeginFramed(canvas, ofsX, ofsY);
    if (r && Checked) {
        canvas.Line(r->Left, r->Top, r->Right, r->Bottom);
        canvas.Line(r->Right, r->Top, r->Left, r->Bottom);
    }
}

namespace {

struct FormularzRow {
    const char* Symbol;
    int Pages;
};

constexpr std::array<FormularzRow, 38> Formularze = {{
    {"PIT-4", 2},    {"PIT-5", 4},    {"PIT-5L", 3},       {"PIT-5/A", 2}, {"PIT-5/X", 1},  {"PIT-13", 2},
    {"PIT-28", 4},   {"PIT-36", 4},   {"PIT-36L", 4},      {"PIT-37", 3},  {"PIT-38", 2},   {"PIT/B", 2},
    {"PIT/D", 4},    {"PIT-2K", 1},   {"PIT/M", 1},        {"PIT/O", 2},   {"PIT-28/A", 1}, {"PIT-28/B", 2},
    {"NIP-1", 4},    {"NIP-2", 4},    {"NIP-3", 2},        {"NIP-1/A", 2}, {"NIP-2/A", 2},  {"NIP-B", 2},
    {"NIP-C", 2},    {"NIP-D", 2},    {"VAT-7", 2},        {"VAT-R", 2},   {"VAT-R/UE", 1}, {"VAT-UE", 2},
    {"VAT-UE/A", 2}, {"VAT-UE/B", 2}, {"IFT-1/IFT-1R", 2}, {"CIT-2", 2},   {"SSE-R", 4},    {"VZM-1", 3},
    {"VZM-1/A", 2},  {"VZM-1/B", 2},
}};

} // namespace

QString EditionMark(const QString& version) {
    return QLatin1Char('(') + version + QLatin1Char(')');
}

QString FormularzSymbol(TFormularz form) {
    return QString::fromUtf8(Formularze[static_cast<std::size_t>(form)].Symbol);
}

int FormularzPages(TFormularz form) {
    return Formularze[static_cast<std::size_t>(form)].Pages;
}

void TQRPitFooter::SetFormularz(TFormularz form) {
    formularz_ = form;
    pageNo_ = std::min(pageNo_, FormularzPages(form));
}

void TQRPitFooter::SetPageNo(int page) {
    if (page >= 1 && page <= FormularzPages(formularz_))
        pageNo_ = page;
}

void TQRPitFooter::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    const std::optional<PixelRect> framed = BeginFramed(canvas, ofsX, ofsY);
    if (!framed)
        return;
    const PixelRect& r = *framed;
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    const int split = (w * 2) / 3;
    canvas.Line(r.Left + split, r.Top, r.Left + split, r.Bottom);
    canvas.Font.Bold = true;
    const QString symbol = FormularzSymbol(formularz_);
    const QString page = QString::number(pageNo_);
    const int bh = canvas.TextHeight(QStringLiteral("A"));
    const int sx = r.Left + (split - canvas.TextWidth(symbol + QStringLiteral("XX"))) / 2;
    const int sy = r.Top + (h - bh) / 2;
    canvas.TextOut(sx, sy, symbol);
    const int px = r.Left + split + (w - split - canvas.TextWidth(page + QLatin1Char(' '))) / 2;
    canvas.TextOut(px, sy, page);
    const int vx = sx + canvas.TextWidth(symbol + QLatin1Char(' '));
    const int pw = canvas.TextWidth(page + QLatin1Char(' '));
    canvas.Font.Bold = false;
    canvas.Font.Size = canvas.Font.Size / 2 + 1;
    const int vy = sy + bh - canvas.TextHeight(QStringLiteral("A"));
    canvas.TextOut(vx, vy, EditionMark(Version));
    canvas.TextOut(px + pw, vy, QLatin1Char('/') + QString::number(FormularzPages(formularz_)));
}

void TQRTextPart::PrintFill(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!canvas.FinalPass || Transparent)
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Brush = ReportBrush{Color, false};
    canvas.FillRect(r.Left, r.Top, r.Right, r.Bottom);
}

qsizetype TQRTextPart::FitLines(ReportCanvas& canvas, const PixelRect& r, const QString& text) const {
    // A design font below the smallest size is never made larger.
    const int smallest = std::min(Font.Size, MinFontSize);
    QStringList lines = canvas.WrapLines(r.Right - r.Left, text);
    while (lines.size() > canvas.LinesFitting(r.Top, r.Bottom) && canvas.Font.Size > smallest) {
        --canvas.Font.Size;
        lines = canvas.WrapLines(r.Right - r.Left, text);
    }
    if (const int shown = canvas.LinesFitting(r.Top, r.Bottom); lines.size() > shown)
        if (const int through = ShownThrough(text, lines.mid(0, shown)); CutAfter(text, through))
            CutValues::Note({Pole, through, static_cast<int>(text.size())});
    return lines.size();
}

void TQRLabel::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!canvas.FinalPass)
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Brush = ReportBrush{Color, true};
    canvas.Font = Font;
    if (FitsLines && !Caption.trimmed().isEmpty())
        FitLines(canvas, r, Caption);
    if (WordWrap || FitsLines) {
        canvas.TextWrapped(r.Left, r.Top, r.Right - r.Left, r.Bottom, Caption);
        return;
    }
    canvas.TextOut(LineX(Alignment, r.Left, r.Right, canvas.TextWidth(Caption)), r.Top, Caption);
}

void TQRMemo::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!canvas.FinalPass)
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Brush = ReportBrush{Color, true};
    canvas.Font = Font;
    int top = r.Top;
    if (FitsLines && !Lines.trimmed().isEmpty()) {
        const int entry = std::max(r.Top, canvas.YPos(Size.Top + ofsY + FirstLine));
        const qsizetype lines = FitLines(canvas, r, Lines);
        // From the entry, or as little above it as the lines need.
        const int needed = r.Bottom + 1 - static_cast<int>(lines) * canvas.TextHeight(QStringLiteral("0"));
        top = std::clamp(needed, r.Top, entry);
    }
    canvas.TextWrapped(r.Left, top, r.Right - r.Left, r.Bottom, Lines);
}

void TQRShape::PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) {
    BeginFramed(canvas, ofsX, ofsY);
}
