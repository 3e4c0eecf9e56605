#include "TPrn.h"

#include "platform/PrinterCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr long double MmPerInch = 25.4L;

int ToPixels(std::int32_t dpi, float mm) {
    const auto exact = static_cast<float>(static_cast<long double>(dpi) * mm / MmPerInch);
    // The current rounding mode: to the nearest, halves to the even neighbour.
    return static_cast<int>(std::lrint(exact));
}

// px / dpi inches in millimetres, at extended precision, rounded to single.
float ToMm(long double px, std::int32_t dpi) {
    return static_cast<float>(px / dpi * MmPerInch);
}

// i x step at extended precision, rounded to single.
float Step(int i, long double step) {
    return static_cast<float>(i * step);
}

// The day the stored dates count from; a date of 0 is no date.
const QDate DateZero(1899, 12, 30);

} // namespace

TPrn::TPrn(PrinterCanvas& canvas) : canvas_(canvas) {}

int TPrn::MmToX(float mm) const {
    return ToPixels(DpiX, mm);
}

int TPrn::MmToY(float mm) const {
    return ToPixels(DpiY, mm);
}

float TPrn::XToMm(int px) const {
    return ToMm(px, DpiX);
}

QString TPrn::UpperCased(const QString& s) {
    // Character by character, so that a text keeps its length (a letter without a
    // single capital, as ß, stays as it is).
    QString t = s;
    for (QChar& c : t)
        c = c.toUpper();
    return t;
}

QString TPrn::ApplyCase(const QString& s) const {
    return UpperCase ? UpperCased(s) : s;
}

QString TPrn::DigitsOnly(const QString& s) {
    QString digits;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

float TPrn::TextWidthMm(const QString& s) const {
    return DpiX <= 0 ? 0 : XToMm(canvas_.TextWidth(s));
}

float TPrn::LineHeightMm() const {
    return DpiY <= 0 ? 0 : ToMm(canvas_.TextHeight(QStringLiteral("A")), DpiY);
}

int TPrn::Lowered() {
    const int size = FontSize;
    const int smallest = std::min(FontSize, MinFontSize);
    while (LineHeightMm() > DepthMm && FontSize > smallest)
        SetFont(FontName, FontSize - 1);
    return size;
}

void TPrn::Restore(int size) {
    if (FontSize != size)
        SetFont(FontName, size);
}

void TPrn::PrintAt(int x, int y, const QString& s, std::span<const float> offsets) {
    Printed.Total += static_cast<int>(s.size());
    const auto n = std::min<qsizetype>(s.size(), static_cast<qsizetype>(offsets.size()));
    const LoweredFont lowered(*this);
    for (qsizetype i = 0; i < n; ++i) {
        // A box that passes the printable area is left empty.
        const int at = x + MmToX(offsets[static_cast<std::size_t>(i)]);
        if (PrintableRight > 0 && at + canvas_.TextWidth(QString(s[i])) > PrintableRight)
            return;
        Out(at, y, QString(s[i]));
        ++Printed.Shown;
    }
}

float TPrn::RoomMm(int x) const {
    if (PrintableRight <= 0 || DpiX <= 0)
        return std::numeric_limits<float>::infinity();
    return XToMm(PrintableRight - x);
}

void TPrn::PrintText(int x, int y, const QString& s, float roomMm) {
    if (!s.isEmpty())
        Fit(x, y, ApplyCase(s), std::min(roomMm, RoomMm(x)), false);
}

void TPrn::SetFont(const QString& name, int pointSize) {
    FontName = name;
    FontSize = pointSize;
    canvas_.SetFont(name, pointSize);
}

void TPrn::PrintFitted(int x, int y, const QString& s, float widthMm) {
    Fit(x, y, ApplyCase(s), std::min(widthMm, RoomMm(x)), true);
}

void TPrn::Fit(int x, int y, QString t, float roomMm, bool keepFont, bool right) {
    if (t.isEmpty())
        return;
    Printed.Total += static_cast<int>(t.size());
    const int size = Lowered();
    const int smallest = std::min(FontSize, MinFontSize);
    while (TextWidthMm(t) > roomMm && FontSize > smallest)
        SetFont(FontName, FontSize - 1);
    while (!t.isEmpty() && TextWidthMm(t) > roomMm)
        t.chop(1);
    if (!t.isEmpty())
        Out(right ? x - canvas_.TextWidth(t) : x, y, t);
    Printed.Shown += static_cast<int>(t.size());
    if (!keepFont && FontSize != size)
        SetFont(FontName, size);
}

void TPrn::PrintRight(int x, int y, const QString& s, float roomMm) {
    // The printable area begins at x = 0.
    const float fromEdge = DpiX > 0 ? XToMm(x) : NoRoomLimit;
    Fit(x, y, ApplyCase(s), std::min(roomMm, fromEdge), false, true);
}

void TPrn::Out(int x, int y, const QString& t) {
    canvas_.TextOut(x, y, t);
    Printed.Left = std::min(Printed.Left, x);
    Printed.Top = std::min(Printed.Top, y);
}

void TPrn::PrintLines(int x, int y, const QStringList& lines, float roomMm, const LaterRoom& laterRoom,
                      LinesBox box) {
    // A list keeps to its own box, whatever the depth of a single value.
    const float depth = DepthMm;
    DepthMm = NoRoomLimit;
    const int size = FontSize;
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double above = DpiY > 0 ? box.Above * DpiY / MmPerInch : 0,
                      below = DpiY > 0 ? box.Below * DpiY / MmPerInch : inf;
    // At the current font: the lines the box has height for, how far below y the first
    // stands (above it when negative), and the room of line i.
    qsizetype count = 0;
    int h = 0, top = 0;
    float lineMm = 0, topMm = 0;
    const auto place = [&] {
        h = canvas_.TextHeight(QStringLiteral("A"));
        lineMm = LineHeightMm();
        count = h > 0 && below < inf
                    ? std::min<qsizetype>(lines.size(), static_cast<qsizetype>((above + below) / h))
                    : lines.size();
        const long double block = static_cast<long double>(count) * h;
        top = block > below ? static_cast<int>(std::max(-std::floor(above), std::floor(below - block))) : 0;
        topMm = top != 0 ? ToMm(top, DpiY) : 0;
    };
    const auto roomOf = [&](qsizetype i) {
        const float at = topMm + static_cast<float>(i) * lineMm, room = std::min(roomMm, RoomMm(x));
        return at != 0 && laterRoom ? std::min(room, laterRoom(at, lineMm)) : room;
    };
    // Every line in its room and every line in the box; those from a line with no room on
    // are left out at any size.
    const auto fits = [&] {
        for (qsizetype i = 0; i < count; ++i)
            if (const float room = roomOf(i); room <= 0 || TextWidthMm(ApplyCase(lines[i])) > room)
                return room <= 0;
        return count == lines.size();
    };
    for (place(); !fits() && FontSize > std::min(size, MinFontSize); place())
        SetFont(FontName, FontSize - 1);
    qsizetype i = 0;
    for (bool left = false; i < count && !left; ++i) {
        const int shown = Printed.Shown;
        Fit(x, y + top + static_cast<int>(i) * h, ApplyCase(lines[i]), roomOf(i), false);
        // A line with no room at all: the lines after it are left out with it, so that the
        // list never reads as if it had no such line.
        left = Printed.Shown == shown && !lines[i].isEmpty();
    }
    for (; i < lines.size(); ++i)
        Printed.Total += static_cast<int>(lines[i].size());
    if (FontSize != size)
        SetFont(FontName, size);
    DepthMm = depth;
}

void TPrn::PrintSpaced(int x, int y, const QString& s, float roomMm) {
    // The boxes keep their places: a character whose box passes its room or the printable
    // area is left out with all that follows it.
    const QString t = ApplyCase(s);
    Printed.Total += static_cast<int>(t.size());
    const LoweredFont lowered(*this);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const int at = x + MmToX(Step(static_cast<int>(i), 58.0L / 11));
        const int right = at + canvas_.TextWidth(QString(t[i]));
        if (PrintableRight > 0 && right > PrintableRight)
            return;
        if (static_cast<float>(right - x) > roomMm * static_cast<float>(DpiX) / 25.4f)
            return;
        Out(at, y, QString(t[i]));
        ++Printed.Shown;
    }
}

int TPrn::Spaced13Offset(int i) const {
    return MmToX(Step(i, 69.0L / 13));
}

int TPrn::Spaced13Reach(const QString& t) const {
    int reach = 0;
    for (qsizetype i = 0; i < t.size(); ++i)
        reach = std::max(reach, Spaced13Offset(static_cast<int>(i)) + canvas_.TextWidth(QString(t[i])));
    return reach;
}

void TPrn::PrintSpaced13(int x, int y, const QString& s, float roomMm) {
    QString whole = s; // the characters to print, of which the boxes take 13
    QString t = whole.left(13);
    if (t.isEmpty())
        return;
    const LoweredFont lowered(*this);
    // The room in pixels, the printable area included.
    const float room = std::min(roomMm, RoomMm(x));
    const long double roomPx = std::isinf(room) ? std::numeric_limits<long double>::infinity()
                                                : static_cast<long double>(room) * DpiX / MmPerInch;
    const auto fits = [&](const QString& run) { return Spaced13Reach(run) <= roomPx; };
    if (!fits(t)) {
        // A NIP entered with its dashes: its digits, as the form's other NIP rows print them.
        QString undashed = s;
        undashed.remove(u'-');
        if (fits(undashed.left(13))) {
            whole = undashed;
            t = undashed.left(13);
        }
    }
    const auto n = static_cast<int>(t.size());
    Printed.Total += static_cast<int>(whole.size());
    if (fits(t) || n == 1) {
        for (int i = 0; i < n; ++i) {
            const int at = x + Spaced13Offset(i);
            if (PrintableRight > 0 && at + canvas_.TextWidth(QString(t[i])) > PrintableRight)
                return;
            Out(at, y, QString(t[i]));
            ++Printed.Shown;
        }
        return;
    }
    // An identifier of more characters than its room has boxes: every character in its own
    // place, the steps evenly narrowed so that the last one ends inside the room.
    int widest = 0;
    for (QChar c : t)
        widest = std::max(widest, canvas_.TextWidth(QString(c)));
    const long double step = std::max(0.0L, std::floor(roomPx) - widest) / (n - 1);
    for (int i = 0; i < n; ++i)
        Out(x + static_cast<int>(std::floor(i * step)), y, QString(t[i]));
    Printed.Shown += n;
}

void TPrn::PrintNip(int x, int y, const QString& s, std::span<const float> offsets) {
    const QString d = DigitsOnly(s);
    if (d.size() == 10)
        PrintAt(x, y, d, offsets);
}

void TPrn::PrintDate(int x, int y, const QDate& d) {
    if (!d.isValid() || d == DateZero)
        return;
    PrintAt(x, y, d.toString(QStringLiteral("ddMMyyyy")), DateOffsets);
}

void TPrn::PrintYear(int x, int y, std::int32_t n) {
    const QString text = QString::number(n);
    if (text.size() == 4)
        PrintAt(x, y, text, YearOffsets);
}

void TPrn::PrintTwoDigits(int x, int y, std::int32_t n) {
    if (n < 0 || n > 99)
        return;
    const QString text = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const LoweredFont lowered(*this);
    Out(x, y, QString(text[0]));
    Out(x + MmToX(5.0f), y, QString(text[1]));
}

void TPrn::PrintCross(int x, int y) {
    const QString cross = QStringLiteral("X");
    const int size = FontSize;
    const int smallest = std::min(FontSize, MinFontSize);
    while ((TextWidthMm(cross) > CrossSquareMm || LineHeightMm() > CrossSquareMm) && FontSize > smallest)
        SetFont(FontName, FontSize - 1);
    Out(x, y, cross);
    if (FontSize != size)
        SetFont(FontName, size);
}
