#pragma once

// A NIP declaration of any form and edition with every field of its record filled, for
// the pictures of the report pages and the benchmarks: a text of ten digits beginning
// with the position's number (so that every NIP, PESEL and REGON comb shows digits and
// every box shows whose position it is), a box ticked, a date, a count and a list of two
// lines of its own. A one-character code of box k holds the digit k.

#include "records/RecordEngine.h"

#include <QDate>
#include <QStringList>

template <class R> void FillNipSample(R& r) {
    for (const FieldEntry<R>& f : R::Fields()) {
        const int pole = f.Pole;
        const QString digits =
            QStringLiteral("%1").arg(pole, 3, 10, QLatin1Char('0')) + QStringLiteral("4567890");
        switch (record::HeldType(f)) {
        case 0:
            record::Ref<int>(r, f) = 1 + pole % 9;
            break;
        case 2:
            record::Ref<QString>(r, f) = f.Numer > 0 ? QString::number(f.Numer) : digits;
            break;
        case 3:
            record::Ref<QStringList>(r, f) = {digits, QStringLiteral("Przedsiębiorstwo Wisła")};
            break;
        case 4:
            record::Ref<QDate>(r, f) = QDate(2006, 1 + pole % 12, 10 + pole % 18);
            break;
        case 5:
            record::Ref<bool>(r, f) = true;
            break;
        default:
            break;
        }
    }
}
