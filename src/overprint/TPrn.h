#pragma once

// The drawing helper of the overprint pages: millimetres to printer pixels by the
// printer's own resolution, and texts, amounts, lists of lines, characters in rows of
// boxes, NIP and REGON digits in their box groups, dates, years, two-digit numbers and the
// "X" of a check box, each placed with the top-left corner of its first character at a
// device pixel. One helper serves one page; the page routine owns the job, the font and
// the margins.
//
// A text too long for its boxes loses its tail; a NIP without exactly ten digits, a year
// not of four characters, a two-digit number outside 0 to 99 and a missing date print
// nothing. No text passes its room (the width its box on the form gives it, which the page
// works out) nor an edge of the printable area: a text that would is printed a point
// smaller at a time, down to six points, and only then cut at its end. Every operation
// counts the characters it was given and those it printed (Printed), so that the page
// knows which values it cut.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>

class PrinterCanvas;

// Box offsets in millimetres from the left edge of the first box.
inline constexpr std::array<float, 14> Cells14Offsets = {0,  5,  11, 16, 21, 26, 32,
                                                         37, 42, 48, 53, 58, 63, 69};
inline constexpr std::array<float, 11> Cells11Offsets = {0, 5, 11, 16, 21, 26, 32, 37, 42, 48, 53};
inline constexpr std::array<float, 5> Cells5Offsets = {0, 5, 14, 19, 28};
// Ten NIP boxes grouped 3-2-2-3 and 3-3-2-2.
inline constexpr std::array<float, 10> Nip3223Offsets = {0, 5.5f, 11, 18, 23, 30, 35.5f, 42.5f, 48, 53.5f};
inline constexpr std::array<float, 10> Nip3322Offsets = {0, 5.5f, 11, 18, 23.5f, 28.5f, 35.5f, 41, 48, 53.5f};
// Nine REGON boxes and five more.
inline constexpr std::array<float, 14> RegonOffsets = {0,  5.5f,  11, 16,    21,    26.5f, 32,
                                                       37, 42.5f, 51, 56.5f, 61.5f, 67,    72};
// The eight digits of a date (ddmmyyyy) and the four of a year.
inline constexpr std::array<float, 8> DateOffsets = {0, 5, 12, 18, 25, 30, 35, 41};
inline constexpr std::array<float, 4> YearOffsets = {0, 5.25f, 10.5f, 15.75f};

// The box a list's lines keep to, in millimetres from where its first line stands: how far
// they may rise above it and reach below it.
struct LinesBox {
    float Above = 0;
    float Below = std::numeric_limits<float>::infinity();
};

class TPrn {
public:
    explicit TPrn(PrinterCanvas& canvas);

    std::int32_t DpiX = 0;
    std::int32_t DpiY = 0;
    bool UpperCase = false; // the case mode: texts in capitals

    void SetDpiX(std::int32_t value) { DpiX = value; }
    void SetDpiY(std::int32_t value) { DpiY = value; }
    void SetUpperCase() { UpperCase = true; }

    // The right edge of the printable area, in device pixels from its left edge; 0: no
    // edge is known and texts are not fitted to it.
    int PrintableRight = 0;
    // Whether what stands outside the printable area is lost (PrinterCanvas::MarginCuts).
    bool MarginCuts = true;

    // The font of what follows, kept so that a text can be fitted to its box.
    QString FontName;
    int FontSize = 0;
    void SetFont(const QString& name, int pointSize);

    // The height the box of the value about to print gives it below its top, in millimetres:
    // a text, amount, digit or character of a row of boxes whose line is taller is printed a
    // point smaller at a time, down to MinFontSize, as one too wide is (lists keep to their
    // own box instead). No limit when infinite.
    float DepthMm = NoRoomLimit;

    // The characters of the values printed since the count was last cleared: all those
    // given, and those that reached the paper; and the leftmost and topmost device pixel
    // of what was drawn (none when nothing was).
    struct Count {
        int Shown = 0;
        int Total = 0;
        int Left = std::numeric_limits<int>::max();
        int Top = std::numeric_limits<int>::max();
        bool Cut() const { return Shown < Total; }
        bool Drawn() const { return Top != std::numeric_limits<int>::max(); }
    };
    Count Printed;

    // mm x dpi / 25.4 at extended precision, rounded to single, then to the nearest
    // integer with halves to the even one.
    int MmToX(float mm) const;
    int MmToY(float mm) const;
    // px device pixels across in millimetres, at extended precision, rounded to single.
    float XToMm(int px) const;

    // Through the case mode; fitted to roomMm from x and to the printable area (the font
    // of what follows is the one before).
    void PrintText(int x, int y, const QString& s, float roomMm = NoRoomLimit);
    // Ends at x, fitted to the roomMm left of x and to the printable area's left edge the
    // same way: a point smaller at a time, then cut at its end, so that what stays still
    // ends at x.
    void PrintRight(int x, int y, const QString& s, float roomMm = NoRoomLimit);
    static constexpr float NoRoomLimit = std::numeric_limits<float>::infinity();
    // The text no wider than widthMm nor than the printable area: while it is wider, the
    // font a point smaller, down to MinFontSize (a font already smaller stays as it is); a
    // text wider even then is cut at the width. The smaller font stays for what follows.
    void PrintFitted(int x, int y, const QString& s, float widthMm);
    static constexpr int MinFontSize = 6;
    // Each line below the one before, all in one font: the print font, or a point smaller
    // at a time down to MinFontSize while a line is wider than its room or the lines are
    // taller than their box; then a line still too wide is cut at its end, and the lines
    // the box has no height for are left out. A line's room is roomMm, and for a line not
    // at y also what laterRoom gives for the millimetres its top lies below y (above it
    // when negative) and the height of a line (no further limit without it). The box: the
    // first line stands at y while all the lines end within Below of it; else they rise,
    // the last ending there, up to Above over y. A line with no room for a character is
    // left out with the lines after it. The font of what follows is the one before.
    using LaterRoom = std::function<float(float belowMm, float lineMm)>;
    using LinesBox = ::LinesBox;
    void PrintLines(int x, int y, const QStringList& lines, float roomMm = NoRoomLimit,
                    const LaterRoom& laterRoom = {}, LinesBox box = {});
    // Every character, 58/11 mm apart; the boxes keep their places, so a character whose box
    // passes roomMm from x is left out with all that follows it.
    void PrintSpaced(int x, int y, const QString& s, float roomMm = NoRoomLimit);
    // A NIP as stored: its first 13 characters, 69/13 mm apart. A run that would pass roomMm
    // from x (or the printable area) prints without its dashes when the rest then fits; one
    // still too long keeps every character and has its steps narrowed evenly, so that its
    // last character ends inside the room.
    void PrintSpaced13(int x, int y, const QString& s, float roomMm = NoRoomLimit);
    // Characters unchanged.
    void PrintCells14(int x, int y, const QString& s) { PrintAt(x, y, s, Cells14Offsets); }
    void PrintCells11(int x, int y, const QString& s) { PrintAt(x, y, s, Cells11Offsets); }
    void PrintCells5(int x, int y, const QString& s) { PrintAt(x, y, s, Cells5Offsets); }
    void PrintNip3223(int x, int y, const QString& s) { PrintNip(x, y, s, Nip3223Offsets); }
    void PrintNip3322(int x, int y, const QString& s) { PrintNip(x, y, s, Nip3322Offsets); }
    void PrintRegon(int x, int y, const QString& s) { PrintAt(x, y, DigitsOnly(s), RegonOffsets); }
    void PrintDate(int x, int y, const QDate& d); // nothing for no date or the stored date 0
    void PrintYear(int x, int y, std::int32_t n);
    void PrintTwoDigits(int x, int y, std::int32_t n);
    // An "X" whose character cell (its width and its line's height) fits the check square
    // from (x, y): in the print font, or a point smaller at a time until it fits, so that
    // at a large print font the crosses of squares close together stay apart.
    void PrintCross(int x, int y);
    static constexpr float CrossSquareMm = 4.5f;

    QString ApplyCase(const QString& s) const;
    // Every letter as its capital, Polish letters included, one character for one.
    static QString UpperCased(const QString& s);
    static QString DigitsOnly(const QString& s);
    // The width of s in the current font, in millimetres, measured without the case mode.
    float TextWidthMm(const QString& s) const;
    // The height of a line of the current font, in millimetres.
    float LineHeightMm() const;
    // The millimetres from x to the right edge of the printable area; none when no edge is
    // known.
    float RoomMm(int x) const;

private:
    // Draws t, noting where it begins in Printed.
    void Out(int x, int y, const QString& t);
    // The font a point smaller at a time while its line is taller than DepthMm, down to
    // MinFontSize; gives the size it was.
    int Lowered();
    // The font back at size.
    void Restore(int size);
    // The font lowered while it lives, then put back.
    class LoweredFont {
    public:
        explicit LoweredFont(TPrn& prn) : prn_(prn), size_(prn.Lowered()) {}
        ~LoweredFont() { prn_.Restore(size_); }
        LoweredFont(const LoweredFont&) = delete;
        LoweredFont& operator=(const LoweredFont&) = delete;

    private:
        TPrn& prn_;
        int size_;
    };
    // t at (x, y) no wider than roomMm: smaller, then cut; the font put back unless kept.
    // Right-aligned, t ends at x instead. Counted in Printed.
    void Fit(int x, int y, QString t, float roomMm, bool keepFont, bool right = false);

    // The offset of character i of a NIP as stored, and the pixels from the first
    // character's left to the right end of t's characters set 69/13 mm apart.
    int Spaced13Offset(int i) const;
    int Spaced13Reach(const QString& t) const;

    // The characters of s, each at x plus its own offset in millimetres.
    void PrintAt(int x, int y, const QString& s, std::span<const float> offsets);
    // A NIP's ten digits at their offsets; nothing for a NIP of another number of digits.
    void PrintNip(int x, int y, const QString& s, std::span<const float> offsets);

    PrinterCanvas& canvas_;
};
