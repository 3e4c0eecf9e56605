#pragma once

// Frames of the paper form drawn on the entry screens: TKrata is a framed box with a
// caption in its corner (wrapped at word breaks when the box is too narrow for one line)
// and optional horizontal row rules; TKrata2, TKrata3 and TKrata4
// are framed boxes split into two, three or four columns, at given widths or in equal
// parts. They hold no data and take no input; the other controls lie on top of them.
//
// Shapes() lists what a paint draws, in order, in the classic canvas convention: a
// rectangle's right and bottom coordinates lie just outside its outline.

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QSpacerItem>
#include <QString>
#include <QWidget>
#include <vector>

struct KrataShape {
    enum class Kind { Rectangle, Line, Text };
    Kind kind;
    QPoint from;
    QPoint to; // the rectangle's outer corner, the line's end; unused for text
    QString text;

    friend bool operator==(const KrataShape&, const KrataShape&) = default;
};

// What every frame shares: its pen and brush, and a paint of its shapes.
class TKrataBase : public QWidget {
    Q_OBJECT
public:
    const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& pen);
    const QBrush& Brush() const { return brush_; }
    void SetBrush(const QBrush& brush);

    virtual std::vector<KrataShape> Shapes() const = 0;

public slots:
    void StyleChanged() { update(); }

protected:
    explicit TKrataBase(QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    // The font of a caption among the shapes; none by default.
    virtual const QFont* CaptionFont() const { return nullptr; }
    // The width a caption among the shapes wraps at.
    virtual int TextRoom() const { return width(); }

private:
    QPen pen_;
    QBrush brush_;
};

class TKrata : public TKrataBase {
    Q_OBJECT
public:
    explicit TKrata(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int Rows() const { return rows_; }
    void SetRows(int rows); // values below 1 are ignored
    int MargLeft() const { return marg_[0]; }
    int MargTop() const { return marg_[1]; }
    void SetMarg(int index, int value); // 0 left, 1 top; values below 1 are ignored
    void SetMargLeft(int value) { SetMarg(0, value); }
    void SetMargTop(int value) { SetMarg(1, value); }
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);

    std::vector<KrataShape> Shapes() const override;

    // The height the caption takes from the box's top edge when the box is `width` wide:
    // its top margin and as many lines as the caption wraps into, and a pixel of air.
    int CaptionHeight(int width) const;
    // The caption's room on a line: the box's width less the caption's margin on both sides.
    int CaptionRoom(int width) const;
    // The narrowest box that holds the caption's longest word on a line.
    int CaptionWordWidth() const;

protected:
    const QFont* CaptionFont() const override { return &font_; }
    int TextRoom() const override { return CaptionRoom(width()); }

private:
    // The layout around the controls in the box makes room for the caption again.
    void CaptionChanged();

    QString caption_;
    int rows_ = 1;
    int marg_[2] = {6, 1};
    QFont font_;
};

class TKrata2 : public TKrataBase {
    Q_OBJECT
public:
    explicit TKrata2(QWidget* parent = nullptr);

    int Rows() const { return rows_; }
    void SetRows(int rows);
    int Cols() const { return cols_; }
    bool Equal() const { return equal_; }
    void SetEqual(bool equal);
    int WidthA() const { return widthA_; }
    void SetWidthA(int width);

    std::vector<KrataShape> Shapes() const override;

protected:
    TKrata2(QWidget* parent, int cols, int width);
    // The column splits, drawn after the frame and before the row rules.
    virtual void AddColumns(std::vector<KrataShape>& shapes, int x, int h) const;
    // Stores a column width when it differs, is not negative and the current one is
    // narrower than the control.
    bool StoreWidth(int& field, int width);

private:
    int rows_ = 1;
    int cols_ = 2;
    bool equal_ = false;
    int widthA_ = 33;
};

class TKrata3 : public TKrata2 {
    Q_OBJECT
public:
    explicit TKrata3(QWidget* parent = nullptr);

    bool Equal() const { return equal3_; }
    void SetEqual(bool equal);
    int WidthA() const { return widthA3_; }
    void SetWidthA(int width) { StoreWidth(widthA3_, width); }
    int WidthB() const { return widthB3_; }
    void SetWidthB(int width) { StoreWidth(widthB3_, width); }

protected:
    TKrata3(QWidget* parent, int cols, int width);
    void AddColumns(std::vector<KrataShape>& shapes, int x, int h) const override;
    virtual bool EqualParts() const { return equal3_; }
    virtual std::vector<int> Splits() const { return {widthA3_, widthB3_}; }

private:
    int widthA3_ = 33;
    int widthB3_ = 33;
    bool equal3_ = false;
};

class TKrata4 : public TKrata3 {
    Q_OBJECT
public:
    explicit TKrata4(QWidget* parent = nullptr);

    bool Equal() const { return equal4_; }
    void SetEqual(bool equal);
    int WidthA() const { return widthA4_; }
    void SetWidthA(int width) { StoreWidth(widthA4_, width); }
    int WidthB() const { return widthB4_; }
    void SetWidthB(int width) { StoreWidth(widthB4_, width); }
    int WidthC() const { return widthC4_; }
    void SetWidthC(int width) { StoreWidth(widthC4_, width); }

protected:
    bool EqualParts() const override { return equal4_; }
    std::vector<int> Splits() const override { return {widthA4_, widthB4_, widthC4_}; }

private:
    int widthA4_ = 33;
    int widthB4_ = 33;
    int widthC4_ = 33;
    bool equal4_ = false;
};

// The room a box's caption takes at the top of the layout inside the box: as high as the
// caption wraps at the box's width (the item's width plus `sides`, the layout's left and
// right margins), and narrow enough never to widen the box (its longest word).
class TKrataCaptionSpace : public QSpacerItem {
public:
    TKrataCaptionSpace(const TKrata* box, int sides);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    const TKrata* box_;
    int sides_;
};
