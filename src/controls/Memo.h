#pragma once

// TMemo: a text of several lines on a form. Its text is kept as a memo keeps it (line breaks
// kept, a tab one space, every other control character dropped) however it arrives; at
// most MaxLength characters: typing beyond stops there, and a text pasted or dropped into
// it keeps what fits, its last characters dropped, and the memo's cut handlers
// (OnTextCut) hear of it.

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    int MaxLength() const { return maxLength_; }
    // 0: any length.
    void SetMaxLength(int chars);

protected:
    // What is typed, pasted or dropped, refused whole when RefuseOutsideCodePage says so.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The text cleaned and held to the maximum length after any change.
    void Keep();

    int maxLength_ = 0;
};
