#pragma once

// A masked edit taking the classic three-field mask "mask;keep literals;blank":
//   0 digit required, 9 digit optional, # digit or sign optional, L letter required,
//   l letter optional, A letter or digit required, a optional, C any character required,
//   c optional, > upper-case what follows, < lower-case, <> no case change, \ literal
//   next, _ a blank literal, anything else a literal. The second field is 1 (the default)
//   when the text keeps the literals, 0 when it drops them; the third is the character
//   shown in open positions (default '_').
//
// Text() is what the program stores: with literals, every open position is a space, so an
// empty "999-999-99-99;1;_" gives "   -   -  -  "; without literals, the literals and the
// trailing open positions are dropped, so an empty "99-99-A;0;_" gives "".

#include <QLineEdit>
#include <QString>
#include <vector>

class TMaskEditW : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEditW(QWidget* parent = nullptr);
    TMaskEditW(const QString& editMask, QWidget* parent);

    void SetEditMask(const QString& editMask);
    QString EditMask() const { return editMask_; }

    QString Text() const;
    // Places the text in the positions (with or without literals, as the mask keeps them);
    // spaces stay open.
    void SetText(const QString& text);
    void Clear() { SetText(QString()); }

    // Never narrower than the mask filled in: every position shows whatever is typed.
    QSize minimumSizeHint() const override;

protected:
    // A click into an edit with nothing typed puts the caret at the first position.
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Slot {
        bool literal;
        QChar ch; // the literal character
    };

    // Whether every literal of the mask stands at its own place in the text.
    bool LiteralsInPlace(const QString& text) const;
    // Whether the character is one of the mask's literals (a blank never is).
    bool IsLiteral(QChar c) const;

    QString editMask_;
    std::vector<Slot> slots_;
    bool keepLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
};
