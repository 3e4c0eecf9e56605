#pragma once

// TFormBox: a check box of the paper form whose caption wraps at word breaks when the
// box is narrower than the caption's line, so that a long caption is shown whole on as
// many lines as it needs instead of being cut or widening its page. Clicking anywhere on
// the box or its caption toggles it.

#include <QCheckBox>

class TFormBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TFormBox(const QString& caption, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // The room left of the square and the gap beside it, and the caption's height at a width.
    int Indent() const;
    int CaptionHeight(int width) const;
};
