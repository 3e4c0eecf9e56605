#pragma once

// A NIP declaration of any form and edition with every field of its record filled, for
// the pictures of the report pages and the benchmarks: a text of ten digits beginning
// with the position's number (so that every NIP, PESEL and REGON comb shows digits and
// every box shows whose position it is), a box ticked, a date, a count and a list of two
// lines of its own. A one-character code of box k holds the digit k. A NIP, PESEL, REGON or
// bank account that the record checks holds the position's number too, and carries the
// check digits its number needs. The edition-3 records check no number: their NIPs,
// REGONs and PESELs are the positions whose captions name them, each filled the same way.

#include "core/NumberChecks.h"
#include "records/RecordEngine.h"
#include "records/nip/NipRecord.h"
#include "sheets/SheetCaptions.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

namespace nip_sample {

// The number of its kind holding the position's three digits (a REGON begins with them, a
// NIP, a PESEL and an account hold them further on) whose check digits the office's checks
// accept.
inline QString ValidNumber(nip::Number kind, int pole) {
    const QString head = QStringLiteral("%1").arg(pole, 3, 10, QLatin1Char('0'));
    const auto first = [](const std::function<QString(int)>& candidate,
                          const std::function<bool(const QString&)>& ok) {
        for (int i = 0; i < 100; ++i)
            if (const QString n = candidate(i); ok(n))
                return n;
        return QString();
    };
    const auto digit = [](int i) { return QString::number(i % 10); };
    switch (kind) {
    case nip::Number::Nip:
        // A NIP's first three digits are never 0, so the position's number follows "526"; then
        // a 9th digit whose sum does not give 10, and the check digit.
        return first(
            [&](int i) {
                return QStringLiteral("526") + head + QStringLiteral("45") + digit(i / 10) + digit(i);
            },
            [](const QString& n) { return IsValidNip(n) && !IsEmptyNip(n); });
    case nip::Number::Pesel: // born on 12 March 1975
        return first([&](int i) { return QStringLiteral("7503120") + head + digit(i); },
                     [](const QString& n) { return IsValidPesel(n); });
    case nip::Number::Regon:
        return first([&](int i) { return head + QStringLiteral("45678") + digit(i); },
                     [](const QString& n) { return IsValidRegon(n); });
    case nip::Number::Account: // the two check digits first
        return first(
            [&](int i) {
                return digit(i / 10) + digit(i) + QStringLiteral("10201026") + head +
                       QStringLiteral("0000000012345");
            },
            [](const QString& n) { return IsValidAccount(n); });
    }
    return QString();
}

// The number a position's caption names: a NIP ("Numer Identyfikacji Podatkowej ...", or
// the caption "NIP" alone), a REGON, a PESEL; a REGON where the caption offers a REGON or a
// PESEL. None for any other caption ("Data nadania NIP", "NIP-B").
inline std::optional<nip::Number> NumberNamedBy(const char* caption) {
    const QString text = QString::fromUtf8(caption);
    if (text.contains(QStringLiteral("REGON")))
        return nip::Number::Regon;
    if (text.contains(QStringLiteral("PESEL")))
        return nip::Number::Pesel;
    if (text.startsWith(QStringLiteral("Numer Identyfikacji Podatkowej"), Qt::CaseInsensitive) ||
        text == QStringLiteral("NIP"))
        return nip::Number::Nip;
    return std::nullopt;
}

} // namespace nip_sample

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
    for (const nip::NumberCheck<R>& c : R::Layout().Checks)
        nip::Text(r, c.Pole) = nip_sample::ValidNumber(c.Kind, c.Pole);
}

// An edition-3 declaration: as above, and each text position whose caption in `captions`
// (the pages' own) names a NIP, REGON or PESEL holds a valid one.
template <class R> void FillNipSample(R& r, CaptionTable captions) {
    FillNipSample(r);
    for (const TSheetCaption& c : captions.Records()) {
        const std::optional<nip::Number> kind = c.Box == 0 ? nip_sample::NumberNamedBy(c.Text) : std::nullopt;
        if (!kind)
            continue;
        for (const FieldEntry<R>& f : R::Fields())
            if (f.Pole == c.K && f.Numer == 0 && record::HeldType(f) == 2)
                record::Ref<QString>(r, f) = nip_sample::ValidNumber(*kind, c.K);
    }
}
