#pragma once

// The report components that draw the official form on a report page: the character
// combs (month, year, date, NIP, a free row of cells), the framed boxes (text, amount,
// caption cell, lines, check square), the page footer, and the plain label, memo and shape
// of the form's static drawing. Each has its place and size on the page's band in
// millimetres (Size) and prints itself on a ReportCanvas given the band's offsets; it draws
// nothing while the report only counts its pages. Integer division truncates toward zero
// throughout, so the places in device pixels follow the form's own rounding.
//
// A component prints in two steps: its fill (the white or grey of a box, a bar, a label),
// then its drawing (frame, lines, texts) with a clear brush. A page fills every component
// before it draws any, so no fill ever covers a frame or a text drawn before it.

#include "ReportCanvas.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

struct ReportSize {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// A component's corners in device pixels.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Anything placed on a page's band.
class TQRPrintable {
public:
    TQRPrintable() = default;
    virtual ~TQRPrintable() = default;
    TQRPrintable(const TQRPrintable&) = delete;
    TQRPrintable& operator=(const TQRPrintable&) = delete;

    QString Name;
    ReportSize Size;

    // Draws the component, its fill first; (ofsX, ofsY) is the band's top-left corner on the
    // paper in mm.
    void Print(ReportCanvas& canvas, double ofsX, double ofsY);
    // What the component fills, nothing by default.
    virtual void PrintFill(ReportCanvas& canvas, double ofsX, double ofsY);
    // Frames, lines and texts, never a fill; texts are written on a clear brush.
    virtual void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) = 0;

protected:
    PixelRect Corners(const ReportCanvas& canvas, double ofsX, double ofsY) const;
};

// The common base of the components of the form: its own pen, brush and font.
class TQRCustomPit : public TQRPrintable {
public:
    explicit TQRCustomPit(double width = 0, double height = 5) { Size = {0, 0, width, height}; }

    ReportPen Pen;
    ReportBrush Brush;
    ReportFont Font; // Arial 11, black

    // The place filled with the brush.
    void PrintFill(ReportCanvas& canvas, double ofsX, double ofsY) override;

protected:
    // A clear brush, the pen and the font on the canvas; false outside the final pass.
    bool Begin(ReportCanvas& canvas) const;
    // Begin, then the frame around the component's place: the place in pixels, nothing
    // outside the final pass.
    std::optional<PixelRect> BeginFramed(ReportCanvas& canvas, double ofsX, double ofsY) const;
};

// A comb of cells above a base line with ticks a third of its height; nothing is filled.
//
// Its characters are written in Font where they fit: every one within its cell, a pen's
// width and a gap clear of the ticks on either side, and the line, with the accents its
// capitals raise above it, no higher than the comb.
// Where they do not, the comb writes them a point smaller at a time, down to MinFontSize, at
// the largest size that fits (at MinFontSize whatever the room): a comb never stays empty
// because the print font is large.
class TQRComb : public TQRCustomPit {
public:
    static constexpr int MinFontSize = 6;
    // A comb width mm wide of `cells` cells.
    TQRComb(double width, int cells) : TQRCustomPit(width), cells_(cells) {}
    void PrintFill(ReportCanvas&, double, double) override {}
    // A comb of its cells over the component's place with its text in it, cut at the last
    // cell as a box cuts a value longer than its room.
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;

protected:
    int cells_;
    // The characters the comb writes, the k-th in the k-th cell.
    virtual QString CombText() const { return {}; }
    // Base line and ticks of n cells of width cw from left.
    static void DrawComb(ReportCanvas& canvas, const PixelRect& r, int n, int cw);
    // The canvas's font set to the largest size, at most Font's, at which every character of
    // text fits a cell cw wide in a comb `height` high.
    void FitCells(ReportCanvas& canvas, int cw, int height, const QString& text) const;
    // Every character of text, the k-th centred in the k-th cell, at the size that fits.
    void WriteCells(ReportCanvas& canvas, const PixelRect& r, int cw, const QString& text) const;
};

// Two cells of a month, "07"; a month 0 prints "00", or nothing without PrintZero.
class TQRMonth : public TQRComb {
public:
    TQRMonth() : TQRComb(11, 2) {}
    int Month() const { return month_; }
    void SetMonth(int month); // ignored unless 0 to 99
    bool PrintZero = true;
    QString Text() const;

private:
    QString CombText() const override { return Text(); }
    int month_ = 1;
};

// Four cells of a year; a year 0 prints nothing.
class TQRYear : public TQRComb {
public:
    TQRYear() : TQRComb(22, 4) {}
    int Year() const { return year_; }
    void SetYear(int year); // ignored unless 0 or 1901 to 2099

private:
    QString CombText() const override;
    int year_ = 2000;
};

// Day, month and year in three groups of cells (2, 2 and 4) over 18 units; no date prints
// empty cells.
class TQRDate : public TQRComb {
public:
    TQRDate() : TQRComb(48, 18) {}
    QDate Date;
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};

// A NIP in 13 cells, exactly as stored (dashes included); a longer one is cut at the last cell.
class TQRNIP : public TQRComb {
public:
    TQRNIP() : TQRComb(65, 13) {}
    QString NIP;

private:
    QString CombText() const override { return NIP; }
};

// A row of Ilosc cells; a longer text is cut at the last cell.
class TQRPlotek : public TQRComb {
public:
    TQRPlotek() : TQRComb(21, 4) {}
    QString Text;
    void SetIlosc(int count); // ignored unless 1 to 100

private:
    QString CombText() const override { return Text; }
};

enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// A numbered box of the form: its caption in the top-left corner in a small font, a value
// along its bottom edge. The insets are the widths of one character of the caption font.
//
// The value always stays inside its box: a value wider than the room between the insets
// is written a point smaller at a time, down to MinFontSize; one that does not fit even
// then is broken at a blank onto two lines, at the largest size whose two lines fit below
// the caption; failing that it is cut at the box, and the cut noted with the box's
// position. Its lowest line ends ValueGap above the bottom frame line. No line reaches the
// caption: the first keeps its letters' ink, accents over capitals included, below the
// caption's line, and a single line higher than the room below the caption rises beside it
// only where it stays clear of the caption's line, else is set smaller; so a value fits at
// whatever print font the page is set in.
class TQRCustomBox : public TQRCustomPit {
public:
    TQRCustomBox() : TQRCustomPit(50, 9) { Font.Size = 12; }
    QString Caption;
    ReportFont CaptionFont{.Size = 7}; // Arial 7

    // The caption's lines end within CaptionWidth mm of the box's left edge, broken at its
    // blanks, the value's room beginning under the last; 0: one line, however long.
    double CaptionWidth = 0;
    // The caption stands CaptionLift mm higher than its usual place below the frame's top
    // line: in a low box, its letters then clear what stands under them.
    double CaptionLift = 0;

    static constexpr int MinFontSize = 6;
    static constexpr double ValueGap = 0.4; // mm
    // A value that does not fit on one line at MinFontSize is cut at the box on that one
    // line, at MinFontSize, instead of being broken onto two.
    bool OneLine = false;
    // The position whose value the box shows: a value cut at the box is noted with it
    // (core/CutValues.h); 0 for none.
    int Pole = 0;

protected:
    // Where the value may be written, in device pixels: between Left and Right, its lines'
    // cells from Top (below the caption) down to Bottom.
    struct ValueRoom {
        int Left = 0;
        int Right = 0;
        int Top = 0;
        int Bottom = 0;
        int FrameTop = 0; // inside the top frame line: a single line may rise beside the caption
        // Where the caption's line stands, left to right; a line rising beside the caption
        // keeps clear of it.
        int CaptionLeft = 0;
        int CaptionRight = 0;
        TAlignment Align = TAlignment::taLeftJustify;
    };

    // The frame and the caption; false outside the final pass. `room` is given the box's
    // inside: the value's top below the caption and its bottom ValueGap above the frame,
    // the left and right insets the width of an "M" in the caption font, as the caption's.
    bool PrintFrame(ReportCanvas& canvas, const PixelRect& r, ValueRoom& room) const;
    // The value in Font, fitted into the room as the class describes.
    void WriteValue(ReportCanvas& canvas, const ValueRoom& room, const QString& text) const;
};

// What a value box of a report page writes, one rule for every kind of box: nothing for
// an amount of 0 that the record does not ask to print (one the user never entered),
// otherwise the number followed by its unit (" zł", " % "). A unit never stands alone.
QString ValueWithUnit(Currency value, bool printZero, const QString& number, const QString& unit = {});

class TQRTextBox : public TQRCustomBox {
public:
    TAlignment TextAlignment = TAlignment::taLeftJustify;
    QString Text;
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};

// An amount right-aligned in its box, with PrintZL followed by its unit.
class TQRAmountBox : public TQRCustomBox {
public:
    bool PrintZL = false;
    bool PrintZero = true;
    Currency Value;
    virtual QString ValueText() const = 0;
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;

protected:
    // The amount ends one blank of its font from the right frame, not at the value's room.
    bool blankInset_ = false;
};

// A whole-zloty amount right-aligned one blank's width from the right frame.
class TQRIntBox : public TQRAmountBox {
public:
    TQRIntBox() { blankInset_ = true; }
    QString ValueText() const override;
};

// An amount with two decimals, or whole zloty with IntValue, right-aligned.
class TQRCurrBox : public TQRAmountBox {
public:
    bool IntValue = false;
    QString ValueText() const override;
};

enum class THAlignment : std::uint8_t { haLeft, haCenter, haRight };
enum class TVAlignment : std::uint8_t { vaTop, vaCenter, vaBottom };

// A framed cell with its caption aligned in it: the column heads of the form.
class TQRCell : public TQRCustomPit {
public:
    TQRCell() : TQRCustomPit(50, 9) {}
    THAlignment HorAlignment = THAlignment::haLeft;
    TVAlignment VertAlignment = TVAlignment::vaTop;
    QString Caption;
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};

// A framed box of lines, neither wrapped nor cut: the form's own texts.
class TQRMemoBox : public TQRCustomPit {
public:
    TQRMemoBox() : TQRCustomPit(50, 9) {}
    QStringList Lines;
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};

// A check square, crossed when Checked.
class TQRCheckBox : public TQRCustomPit {
public:
    TQRCheckBox() : TQRCustomPit(3, 3) {}
    bool Checked = false;
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};

// Every official form the footer knows, with its symbol and page count.
enum class TFormularz : std::uint8_t {
    fmPit4,
    fmPit5,
    fmPit5L,
    fmPit5A,
    fmPit5X,
    fmPit13,
    fmPit28,
    fmPit36,
    fmPit36L,
    fmPit37,
    fmPit38,
    fmPitB,
    fmPitD,
    fmPit2K,
    fmPitM,
    fmPitO,
    fmPit28A,
    fmPit28B,
    fmNip1,
    fmNip2,
    fmNip3,
    fmNip1A,
    fmNip2A,
    fmNipB,
    fmNipC,
    fmNipD,
    fmVat7,
    fmVatR,
    fmVatRUE,
    fmVatUE,
    fmVatUEA,
    fmVatUEB,
    fmIft1,
    fmCit2,
    fmSSER,
    fmVZM1,
    fmVZM1A,
    fmVZM1B
};
QString FormularzSymbol(TFormularz form);
int FormularzPages(TFormularz form);

// The mark of edition `version` a page prints beside its form's symbol: "(9)" for edition 9.
// Every mark is made here from the edition's number its sheet gives, never typed, so that a
// new edition prints its own.
QString EditionMark(const QString& version);

// The foot of a page: the form's symbol with its edition, and the page out of the form's
// pages ("VAT-7 (9)" and "1 /2").
class TQRPitFooter : public TQRCustomPit {
public:
    TQRPitFooter() : TQRCustomPit(38, 6) {}
    TFormularz Formularz() const { return formularz_; }
    void SetFormularz(TFormularz form); // the page number is lowered to the form's pages
    int PageNo() const { return pageNo_; }
    void SetPageNo(int page); // ignored unless 1 to the form's pages
    QString Version = QStringLiteral("9");
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;

private:
    TFormularz formularz_ = TFormularz::fmPit28;
    int pageNo_ = 1;
};

// A text of the form's static drawing or a value's, its place filled with its colour unless
// Transparent. A value's text (FitsLines) is wrapped and fitted: a point smaller at a time
// down to MinFontSize, then cut at its bottom and the cut noted with Pole (core/CutValues.h).
class TQRTextPart : public TQRPrintable {
public:
    static constexpr int MinFontSize = TQRCustomBox::MinFontSize;

    ReportFont Font;
    QColor Color = Qt::white;
    bool Transparent = false;
    bool FitsLines = false;
    int Pole = 0; // the position whose value it shows
    void PrintFill(ReportCanvas& canvas, double ofsX, double ofsY) override;

protected:
    // Fits text into r as described, in the canvas's font; gives the count of its lines.
    qsizetype FitLines(ReportCanvas& canvas, const PixelRect& r, const QString& text) const;
};

// One text, with WordWrap (always for a value) broken into lines within its width.
class TQRLabel : public TQRTextPart {
public:
    QString Caption;
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool WordWrap = false;
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};

// Lines of text wrapped within the memo's width and cut at its height. A list's first line
// stands FirstLine below its top, on the form's line, when every line fits below it; lines
// that do not begin higher, as little higher as they need, up to the memo's top.
class TQRMemo : public TQRTextPart {
public:
    QString Lines;
    double FirstLine = 0; // mm
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};

// A frame or a grey bar.
class TQRShape : public TQRCustomPit {
public:
    void PrintDrawing(ReportCanvas& canvas, double ofsX, double ofsY) override;
};
