/*
 * Implements what the declaration records share: guarded setters, the client look-up, text and
 * amount conversion, and opening or closing a value table by its kind. LocateClient leaves the
 * register standing on the client, and later register reads rely on that row. The conversions come
 * in pairs, so LinesToText with TextToLines and AmountToText with TextToAmount must be changed
 * together.
 */
#include "TDeklaracja.h"

#include "core/DataModule.h"
#include "core/Kinds.h"
#include "core/ValueStore.h"

#include <QRegularExpression>

QString TDeklaracja::Symbol() const {
    return KindSymbols[Kind];
}

void TDeklaracja::SetYear(int year) {
    if (year >= 1900)
        Rok = year;
}

void TDeklaracja::SetMonth(int month) {
    if (month >= 1 && month <= 12)
        Mies = month;
}

void TDeklaracja::SetPitId(int id) {
    if (id >= 0)
        PitId = id;
}

bool TDeklaracja::LocateClient(int podatId, bool firma) {
    Table& reg = firma ? DM->Firmy : DM->Podatnik;
    if (!reg.Active()) {
        Transaction& tr = firma ? DM->trFirmy : DM->trPodatnik;
        if (!tr.InTransaction())
            tr.StartTransaction();
        reg.Open();
    }
    // The search is skipped when the register already stands on the client. Empty and Eof are
    // tested first, since there is then no current row to read an id from.
    if (!reg.IsEmpty() && !reg.Eof() && reg.FieldByName(u"PODATID").AsInteger() == podatId)
        return true;
    return reg.Locate(QStringLiteral("PodatId"), FieldValue(podatId));
}

void TDeklaracja::WarnNoClient(int podatId) {
    DM->ShowWarning(QStringLiteral("Brak podatnika o identyfikatorze %1.").arg(podatId));
}

QString FindingsText(const QString& lines) {
    return lines.isEmpty() ? QStringLiteral("W formularzu nie znaleziono błędów") : lines;
}

QString FindingsText(const FindingLines& lines) {
    return FindingsText(TextOf(lines));
}

Currency CutToZloty(Currency amount) {
    // Integer division drops the fraction on either side of zero: -12,75 becomes -12, not -13.
    return Currency::FromRaw(amount.Raw() / Currency::Scale * Currency::Scale);
}

// The break after every line, the last included, keeps no lines (empty text) distinct from one
// empty line (a lone CR LF).
QString LinesToText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QStringList TextToLines(const QString& text) {
    // CR LF stands first in the pattern, so the pair counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    // A text that ends with a line break has no empty line after it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString AmountToText(Currency amount) {
    const std::int64_t raw = amount.Raw();
    // Adding 1 before negating avoids overflow at the lowest 64-bit value; for -5 it gives 4, then
    // 5.
    const std::uint64_t magnitude =
        raw < 0 ? static_cast<std::uint64_t>(-(raw + 1)) + 1 : static_cast<std::uint64_t>(raw);
    const std::uint64_t scale = static_cast<std::uint64_t>(Currency::Scale);
    QString text = raw < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        // Padding to four digits keeps leading zeros: raw 10500 leaves fraction 500, written
        // "0500" and trimmed to "05", giving "1,05".
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char(',') + digits;
    }
    return text;
}

std::optional<Currency> TextToAmount(const QString& text) {
    const QString trimmed = text.trimmed();
    // Only a sign, digits and one decimal separator: no grouping, no currency sign.
    static const QRegularExpression plain(QStringLiteral("^[-+]?\\d+([.,]\\d*)?$|^[-+]?[.,]\\d+$"));
    // At least one digit is required: "5," and ",5" pass, while "," and "1 234,50" give no amount.
    if (!plain.match(trimmed).hasMatch())
        return std::nullopt;
    const QByteArray latin = trimmed.toLatin1();
    return Currency::Parse(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}

void OpenValues(ValueKind kind, int pitId) {
    // There is no default branch, so a new kind needs a case here and in CloseValues, or its table
    // is silently left alone.
    switch (kind) {
    case ValueKind::Naglowek:
        OpenPity(pitId);
        break;
    case ValueKind::Liczba:
        OpenLiczby(pitId);
        break;
    case ValueKind::Kwota:
        OpenKwoty(pitId);
        break;
    case ValueKind::Tekst:
        OpenTeksty(pitId);
        break;
    case ValueKind::Opis:
        OpenOpisy(pitId);
        break;
    case ValueKind::Data:
        OpenDaty(pitId);
        break;
    case ValueKind::Logiczne:
        OpenLogiczne(pitId);
        break;
    case ValueKind::Zmienna:
        OpenZmienne(pitId);
        break;
    }
}

void CloseValues(ValueKind kind) {
    switch (kind) {
    case ValueKind::Naglowek:
        ClosePity();
        break;
    case ValueKind::Liczba:
        CloseLiczby();
        break;
    case ValueKind::Kwota:
        CloseKwoty();
        break;
    case ValueKind::Tekst:
        CloseTeksty();
        break;
    case ValueKind::Opis:
        CloseOpisy();
        break;
    case ValueKind::Data:
        CloseDaty();
        break;
    case ValueKind::Logiczne:
        CloseLogiczne();
        break;
    case ValueKind::Zmienna:
        CloseZmienne();
        break;
    }
}
