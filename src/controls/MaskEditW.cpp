#include "MaskEditW.h"

#include "TextInput.h"

#include <algorithm>

namespace {
// Characters that an input mask of the edit control reads as commands; a literal among
// them is escaped.
const QString QtMaskCommands = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");

// The edit control's mask character for each classic mask character that takes input.
QChar InputChar(QChar c) {
    switch (c.unicode()) {
    case '0':
        return QLatin1Char('9');
    case '9':
        return QLatin1Char('0');
    case '#':
        return QLatin1Char('#');
    case 'L':
        return QLatin1Char('A');
    case 'l':
        return QLatin1Char('a');
    case 'A':
        return QLatin1Char('N');
    case 'a':
        return QLatin1Char('n');
    case 'C':
        return QLatin1Char('X');
    case 'c':
        return QLatin1Char('x');
    default:
        return QChar();
    }
}
} // namespace

TMaskEditW::TMaskEditW(QWidget* parent) : QLineEdit(parent) {}

TMaskEditW::TMaskEditW(const QString& editMask, QWidget* parent) : QLineEdit(parent) {
    SetEditMask(editMask);
}

void TMaskEditW::SetEditMask(const QString& editMask) {
    editMask_ = editMask;
    slots_.clear();
    keepLiterals_ = true;
    blank_ = QLatin1Char('_');

    // The mask, then the optional "keep literals" and blank fields from the end.
    QString mask = editMask;
    const QStringList parts = editMask.split(QLatin1Char(';'));
    if (parts.size() >= 3 && !mask.endsWith(QLatin1String("\\;"))) {
        blank_ = parts.last().isEmpty() ? QLatin1Char(' ') : parts.last().at(0);
        keepLiterals_ = parts.at(parts.size() - 2) != QLatin1String("0");
        mask = parts.mid(0, parts.size() - 2).join(QLatin1Char(';'));
    } else if (parts.size() == 2) {
        keepLiterals_ = parts.last() != QLatin1String("0");
        mask = parts.first();
    }

    QString qtMask;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            const QChar literal = mask.at(++i);
            slots_.push_back({true, literal});
            if (QtMaskCommands.contains(literal))
                qtMask += QLatin1Char('\\');
            qtMask += literal;
        } else if (c == QLatin1Char('<') && i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('>')) {
            qtMask += QLatin1Char('!');
            ++i;
        } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            qtMask += c;
        } else if (c == QLatin1Char('!')) {
            // leading-blanks option of the classic mask: no effect on what is typed
        } else if (const QChar input = InputChar(c); !input.isNull()) {
            slots_.push_back({false, QChar()});
            qtMask += input;
        } else {
            const QChar literal = c == QLatin1Char('_') ? QLatin1Char(' ') : c;
            slots_.push_back({true, literal});
            if (QtMaskCommands.contains(literal))
                qtMask += QLatin1Char('\\');
            qtMask += literal;
        }
    }
    setInputMask(qtMask.isEmpty() ? QString() : qtMask + QLatin1Char(';') + blank_);
}

QString TMaskEditW::Text() const {
    if (slots_.empty())
        return text();
    const QString shown = displayText();
    QString result;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const QChar c = i < std::size_t(shown.size()) ? shown.at(qsizetype(i)) : blank_;
        if (slots_[i].literal) {
            if (keepLiterals_)
                result += slots_[i].ch;
        } else {
            result += c == blank_ ? QLatin1Char(' ') : c;
        }
    }
    if (!keepLiterals_) {
        // Open positions at the end are not part of the text.
        qsizetype end = result.size();
        while (end > 0 && result.at(end - 1) == QLatin1Char(' '))
            --end;
        result.truncate(end);
    }
    return result;
}

void TMaskEditW::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (slots_.empty() || hasSelectedText())
        return;
    const QString shown = displayText();
    for (std::size_t i = 0; i < slots_.size() && i < std::size_t(shown.size()); ++i)
        if (!slots_[i].literal && shown.at(qsizetype(i)) != blank_)
            return;
    setCursorPosition(0);
}

bool TMaskEditW::LiteralsInPlace(const QString& text) const {
    for (std::size_t i = 0; i < slots_.size() && qsizetype(i) < text.size(); ++i)
        if (slots_[i].literal && text.at(qsizetype(i)) != slots_[i].ch)
            return false;
    return true;
}

bool TMaskEditW::IsLiteral(QChar c) const {
    for (const Slot& slot : slots_)
        if (slot.literal && slot.ch == c && c != QLatin1Char(' '))
            return true;
    return false;
}

void TMaskEditW::SetText(const QString& text) {
    if (slots_.empty()) {
        setText(text);
        return;
    }
    const QString before = displayText();
    // A text whose separators stand elsewhere than the mask's literals (a NIP grouped
    // 3-3-2-2 shown in a 3-2-2-3 mask) would lose the characters under the literals: its
    // separators are dropped and its other characters fill the open positions in order.
    QString placed = text;
    bool literalsKept = keepLiterals_;
    if (keepLiterals_ && !LiteralsInPlace(text)) {
        placed.clear();
        for (const QChar c : text)
            if (!IsLiteral(c))
                placed += c;
        literalsKept = false;
    }
    // The edit control would move a character typed after an open position to the left,
    // so each character is put into its own position.
    const bool blocked = blockSignals(true);
    setText(QString());
    qsizetype from = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].literal) {
            if (literalsKept)
                ++from;
            continue;
        }
        const QChar c = from < placed.size() ? placed.at(from) : QLatin1Char(' ');
        ++from;
        if (c != QLatin1Char(' ') && c != blank_) {
            setCursorPosition(int(i));
            insert(QString(c));
        }
    }
    setCursorPosition(0);
    blockSignals(blocked);
    if (displayText() != before)
        emit textChanged(QLineEdit::text());
}

QSize TMaskEditW::minimumSizeHint() const {
    const QSize least = QLineEdit::minimumSizeHint();
    if (slots_.empty())
        return least;
    QString filled;
    for (const Slot& s : slots_)
        filled += s.literal ? s.ch : QLatin1Char('0');
    return {std::max(least.width(), WidthToShow(this, filled)), least.height()};
}
