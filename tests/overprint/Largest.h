#pragma once

// A record at its largest, for the tests that print every value at the size it can take:
// every text at the length its column keeps, in the widest capitals, every list of three
// lines of 80 such characters, every amount of fifteen digits.

#include "records/RecordEngine.h"
#include "screens/TextLimits.h"
#include "support/EveryField.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace largest {

// A text of n characters: its field's number between two marks, so that its words are
// known as its own, then capital Ws, the widest letter.
inline QString Widest(int field, int n) {
    QString text = QStringLiteral("Ź%1Ź").arg(field);
    while (text.size() < n)
        text += u'W';
    return text.left(std::max<qsizetype>(n, 3));
}

// Whether a text is printed in boxes: the sample gave it digits (a NIP, a PESEL, a REGON,
// a code), whose boxes keep their places whatever its length.
inline bool InBoxes(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9 -]*[0-9][0-9 -]*$"));
    return digits.match(text).hasMatch();
}

// Every text, list and amount of the record at its largest; boxes, dates, numbers and texts
// in boxes as the row filled them.
template <class R> void FillLargest(R& r) {
    every_field::Fill(r, [&r](const FieldEntry<R>& f, std::size_t held, int i) -> std::optional<RecordValue> {
        switch (held) {
        case 2: {
            if (InBoxes(record::Ref<QString>(r, f)))
                return std::nullopt;
            const int header = f.Column ? text_limits::HeaderColumn(f.Column) : 0;
            if (f.Kind == ValueKind::Naglowek && header == 0)
                return std::nullopt;
            return Widest(i, f.Kind == ValueKind::Naglowek ? header : text_limits::Tekst);
        }
        case 3:
            return QStringList{Widest(i, 80), Widest(i + 1000, 80), Widest(i + 2000, 80)};
        case 0:
        case 4:
        case 5:
            return std::nullopt;
        default:
            // Fifteen digits, the field's number in the last ones.
            return Currency::FromRaw((900'000'000'000'000LL + 1001LL * i) * Currency::Scale +
                                     99 * Currency::Scale / 100);
        }
    });
}

} // namespace largest
