/*
 * Words the refusal that RefusalOf has decided on, quoting the rule's limit where the amount is
 * above it.
 */
#include "EntryRefusal.h"

#include "core/Amounts.h"
#include "core/Messages.h"

namespace record {

namespace {

// The limit with as many decimals as it has: "100", "99,9999".
QString LimitText(Currency limit) {
    const std::int64_t raw = limit.Raw();
    QString text = FormatWholeAmount(Currency::FromZloty(raw / Currency::Scale));
    if (const std::int64_t fraction = raw % Currency::Scale; fraction != 0) {
        // The zeros on the left keep the decimal places: a fraction of 500 becomes "0500" and then
        // "05". The loop stops in time because the fraction is not zero.
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char(',') + digits;
    }
    return text;
}

} // namespace

// RefusedEntry passes the result of RefusalOf straight in, so an accepted amount arrives here as
// None and gives an empty text.
QString RefusalMessage(int pole, const EntryRule& rule, Refusal why) {
    QString message;
    if (why == Refusal::Negative)
        message = QStringLiteral("wartość nie może być ujemna");
    else if (why == Refusal::AboveLimit)
        message = QStringLiteral("wartość nie może być większa niż ") + LimitText(rule.Limit);
    else
        return {};
    PozycjaWords words;
    words.Eol.clear();
    return PozycjaLine(pole, message, words).Text;
}

} // namespace record
