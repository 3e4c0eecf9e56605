#include "QRPit.h"

#include "core/Amounts.h"

#include <algorithm>
#include <array>

namespace {

ReportFont BoxFont(int size) {
    ReportFont font;
    font.Size = size;
    return font;
}

} // namespace

PixelRect TQRPrintable::Corners(const ReportCanvas& canvas, double ofsX, double ofsY) const {
    return {canvas.XPos(Size.Left + ofsX), canvas.YPos(Size.Top + ofsY),
            canvas.XPos(Size.Left + ofsX + Size.Width), canvas.YPos(Size.Top + ofsY + Size.Height)};
}

int PrintCellTextX(ReportCanvas& canvas, int a, int b, const QString& c) {
    return std::max(0, a + (b - a - canvas.TextWidth(c)) / 2);
}

TQRCustomPit::TQRCustomPit() {
    Size.Height = 5;
}

bool TQRCustomPit::Begin(ReportCanvas& canvas) const {
    if (!canvas.FinalPass)
        return false;
    canvas.Brush = Brush;
    canvas.Pen = Pen;
    canvas.Font = Font;
    return true;
}

void TQRComb::DrawComb(ReportCanvas& canvas, const PixelRect& r, int n, int cw) {
    const int tick = (r.Top - r.Bottom) / 3;
    canvas.Line(r.Left, r.Bottom, r.Left + n * cw, r.Bottom);
    for (int i = 0; i <= n; ++i)
        canvas.Line(r.Left + i * cw, r.Bottom + tick, r.Left + i * cw, r.Bottom);
}

void TQRComb::PrintComb(ReportCanvas& canvas, double ofsX, double ofsY, int n, const QString& text) const {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    const int cw = (r.Right - r.Left) / n;
    DrawComb(canvas, r, n, cw);
    WriteCells(canvas, r, cw, text);
}

void TQRComb::WriteCells(ReportCanvas& canvas, const PixelRect& r, int cw, const QString& text) {
    if (text.isEmpty() || canvas.TextHeight(QStringLiteral("0")) > r.Bottom - r.Top)
        return;
    for (int k = 0; k < text.size(); ++k) {
        const QString c = text.mid(k, 1);
        canvas.TextOut(PrintCellTextX(canvas, r.Left + k * cw, r.Left + (k + 1) * cw, c), r.Top, c);
    }
}

TQRMonth::TQRMonth() {
    Size.Width = 11;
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

void TQRMonth::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    PrintComb(canvas, ofsX, ofsY, 2, Text());
}

TQRYear::TQRYear() {
    Size.Width = 22;
}

void TQRYear::SetYear(int year) {
    if (year == 0 || (year >= 1901 && year <= 2099))
        year_ = year;
}

QString TQRYear::Text() const {
    return year_ == 0 ? QStringLiteral("    ") : QString::number(year_);
}

void TQRYear::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    PrintComb(canvas, ofsX, ofsY, 4, Text());
}

TQRDate::TQRDate() {
    Size.Width = 48;
}

void TQRDate::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    const int u = (r.Right - r.Left) / 18;
    const int tick = (r.Top - r.Bottom) / 3;
    // Day, month and year, one unit apart.
    for (const auto& [from, to] : {std::pair{0, 4}, {5, 9}, {10, 18}})
        canvas.Line(r.Left + from * u, r.Bottom, r.Left + to * u, r.Bottom);
    for (int t : {0, 2, 4, 5, 7, 9, 10, 12, 14, 16, 18})
        canvas.Line(r.Left + t * u, r.Bottom + tick, r.Left + t * u, r.Bottom);
    if (!Date.isValid() || canvas.TextHeight(QStringLiteral("0")) > r.Bottom - r.Top)
        return;
    const QString text = Date.toString(QStringLiteral("ddMMyyyy"));
    static constexpr std::array<int, 8> cells = {0, 2, 5, 7, 10, 12, 14, 16};
    for (int k = 0; k < 8; ++k) {
        const QString c = text.mid(k, 1);
        const int a = r.Left + cells[k] * u;
        canvas.TextOut(PrintCellTextX(canvas, a, a + 2 * u, c), r.Top, c);
    }
}

TQRNIP::TQRNIP() {
    Size.Width = 65;
}

void TQRNIP::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    PrintComb(canvas, ofsX, ofsY, 13, NIP);
}

TQRPlotek::TQRPlotek() {
    Size.Width = 21;
}

void TQRPlotek::SetIlosc(int count) {
    if (count >= 1 && count <= 100)
        ilosc_ = count;
}

void TQRPlotek::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    PrintComb(canvas, ofsX, ofsY, ilosc_, Text);
}

TQRCustomBox::TQRCustomBox() : CaptionFont(BoxFont(7)) {
    Font = BoxFont(12);
    Size.Height = 9;
    Size.Width = 50;
}

bool TQRCustomBox::PrintFrame(ReportCanvas& canvas, const PixelRect& r) const {
    if (!canvas.FinalPass)
        return false;
    canvas.Brush = Brush;
    canvas.Pen = Pen;
    canvas.Font = CaptionFont;
    const int gx = canvas.TextWidth(QString(ZnakOdstepuGora));
    const int gy = canvas.TextHeight(QStringLiteral("A")) / 6 + Pen.Width;
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    if (!Caption.isEmpty())
        canvas.TextOut(r.Left + gx, r.Top + gy, Caption);
    return true;
}

void TQRTextBox::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    if (!PrintFrame(canvas, r))
        return;
    canvas.Font = CaptionFont;
    const int dx = canvas.TextWidth(QString(ZnakOdstepuDol));
    const int sp = canvas.TextWidth(QStringLiteral("  "));
    canvas.Font = Font;
    QString text = Text;
    if (ShrinkToFit) {
        const int room = r.Right - r.Left - dx;
        while (canvas.TextWidth(text) >= room && canvas.Font.Size > MinFontSize)
            --canvas.Font.Size;
        while (!text.isEmpty() && canvas.TextWidth(text) >= room)
            text.chop(1);
    }
    if (text.isEmpty())
        return;
    const int th = canvas.TextHeight(QStringLiteral("0"));
    const int tw = canvas.TextWidth(text);
    int x = r.Left + dx;
    if (TextAlignment == TAlignment::taRightJustify)
        x = r.Right - tw - sp;
    else if (TextAlignment == TAlignment::taCenter)
        x = r.Left + (r.Right - r.Left - tw) / 2;
    canvas.TextOut(x, r.Bottom - th - 2, text);
}

QString TQRIntBox::ValueText() const {
    if (Value.IsZero() && !PrintZero)
        return QString();
    QString s = FormatWholeAmount(Value);
    if (PrintZL)
        s += QStringLiteral(" zł");
    return s;
}

void TQRIntBox::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    if (!PrintFrame(canvas, r))
        return;
    canvas.Font = Font;
    const int th = canvas.TextHeight(QStringLiteral("0"));
    const QString s = ValueText();
    if (!s.isEmpty())
        canvas.TextOut(r.Right - canvas.TextWidth(s + QLatin1Char(' ')), r.Bottom - th - 2, s);
}

QString TQRCurrBox::ValueText() const {
    if (Value.IsZero() && !PrintZero)
        return QString();
    if (PrintZL) {
        // The zloty are cut, not rounded; the grosze are those of the two-decimal text.
        const QString decimals = FormatAmount(Value);
        const Currency zloty = Currency::FromZloty(Value.Raw() / Currency::Scale);
        return FormatWholeAmount(zloty) + QStringLiteral(" zł, ") + decimals.right(2) + QStringLiteral(" gr");
    }
    return IntValue ? FormatWholeAmount(Value) : FormatAmount(Value);
}

void TQRCurrBox::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    if (!PrintFrame(canvas, r))
        return;
    canvas.Font = CaptionFont;
    const int dx = canvas.TextWidth(QString(ZnakOdstepuDol));
    const int dy = canvas.TextHeight(QStringLiteral("I")) / 6;
    canvas.Font = Font;
    const int th = canvas.TextHeight(QStringLiteral("0"));
    const QString text = ValueText();
    if (!text.isEmpty())
        canvas.TextOut(r.Right - canvas.TextWidth(text) - dx, r.Bottom - th - dy, text);
}

TQRCell::TQRCell() {
    Size.Height = 9;
    Size.Width = 50;
}

void TQRCell::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    if (Caption.isEmpty())
        return;
    const int tw = canvas.TextWidth(Caption);
    const int th = canvas.TextHeight(QStringLiteral("0"));
    int x = r.Left;
    if (HorAlignment == THAlignment::haCenter)
        x = r.Left + (r.Right - r.Left - tw) / 2;
    else if (HorAlignment == THAlignment::haRight)
        x = r.Right - tw;
    int y = r.Top;
    if (VertAlignment == TVAlignment::vaCenter)
        y = r.Top + (r.Bottom - r.Top - th) / 2;
    else if (VertAlignment == TVAlignment::vaBottom)
        y = r.Bottom - th - 1;
    canvas.TextOut(x, y, Caption);
}

TQRMemoBox::TQRMemoBox() {
    Size.Height = 9;
    Size.Width = 50;
}

void TQRMemoBox::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    const int th = canvas.TextHeight(QStringLiteral("0"));
    const int m = th / 4 != 0 ? th / 4 : 2 * Pen.Width;
    for (int i = 0; i < Lines.size(); ++i)
        canvas.TextOut(r.Left + m, r.Top + m + i * th, Lines[i]);
}

TQRCheckBox::TQRCheckBox() {
    Size.Height = 3;
    Size.Width = 3;
}

void TQRCheckBox::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    if (Checked) {
        canvas.Line(r.Left, r.Top, r.Right, r.Bottom);
        canvas.Line(r.Right, r.Top, r.Left, r.Bottom);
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

QString FormularzSymbol(TFormularz form) {
    return QString::fromUtf8(Formularze[static_cast<std::size_t>(form)].Symbol);
}

int FormularzPages(TFormularz form) {
    return Formularze[static_cast<std::size_t>(form)].Pages;
}

TQRPitFooter::TQRPitFooter() {
    Size.Width = 38;
    Size.Height = 6;
}

void TQRPitFooter::SetFormularz(TFormularz form) {
    if (form == formularz_)
        return;
    formularz_ = form;
    pageNo_ = std::min(pageNo_, FormularzPages(form));
}

void TQRPitFooter::SetPageNo(int page) {
    if (page >= 1 && page <= FormularzPages(formularz_))
        pageNo_ = page;
}

void TQRPitFooter::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!Begin(canvas))
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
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
    canvas.TextOut(vx, vy, QLatin1Char('(') + Version + QLatin1Char(')'));
    canvas.TextOut(px + pw, vy, QLatin1Char('/') + QString::number(FormularzPages(formularz_)));
}

void TQRLabel::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!canvas.FinalPass)
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Brush = ReportBrush{Color, Transparent};
    canvas.Font = Font;
    canvas.FillRect(r.Left, r.Top, r.Right, r.Bottom);
    canvas.Brush.Clear = true;
    if (WordWrap) {
        canvas.TextWrapped(r.Left, r.Top, r.Right - r.Left, r.Bottom, Caption);
        return;
    }
    const int tw = canvas.TextWidth(Caption);
    int x = r.Left;
    if (Alignment == TAlignment::taRightJustify)
        x = r.Right - tw;
    else if (Alignment == TAlignment::taCenter)
        x = r.Left + (r.Right - r.Left - tw) / 2;
    canvas.TextOut(x, r.Top, Caption);
}

void TQRMemo::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!canvas.FinalPass)
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Brush = ReportBrush{Color, Transparent};
    canvas.Font = Font;
    canvas.FillRect(r.Left, r.Top, r.Right, r.Bottom);
    canvas.TextWrapped(r.Left, r.Top, r.Right - r.Left, r.Bottom, Lines);
}

void TQRShape::Print(ReportCanvas& canvas, double ofsX, double ofsY) {
    if (!canvas.FinalPass)
        return;
    const PixelRect r = Corners(canvas, ofsX, ofsY);
    canvas.Brush = Brush;
    canvas.Pen = Pen;
    switch (Shape) {
    case TShapeType::qrsRectangle:
        canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        break;
    case TShapeType::qrsHorLine:
        canvas.Line(r.Left, (r.Top + r.Bottom) / 2, r.Right, (r.Top + r.Bottom) / 2);
        break;
    case TShapeType::qrsVertLine:
        canvas.Line((r.Left + r.Right) / 2, r.Top, (r.Left + r.Right) / 2, r.Bottom);
        break;
    }
}
