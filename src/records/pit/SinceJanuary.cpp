/*
 * Reads stored named values as amounts and adds those of a year's earlier months to the current
 * month's contributions. Blank text counts as zero, while text that is no amount throws, so a bad
 * value stops the sum instead of lowering it.
 */
#include "SinceJanuary.h"

#include "core/DataModule.h"
#include "platform/DbError.h"

namespace since_january {

Currency NamedAmount(const QString& text) {
    if (text.trimmed().isEmpty())
        return Currency();
    if (const std::optional<Currency> amount = TextToAmount(text))
        return *amount;
    throw DbError::Internal(QStringLiteral("'%1' is not a valid amount value").arg(text));
}

Currency GetZmiennaOf(int pitId, const QString& name) {
    const TDM::Read read(*DM);
    OpenZmienne(pitId);
    const QString text = GetZmienna(pitId, name);
    CloseZmienne();
    // Converted only after CloseZmienne, so text that is no amount cannot throw while the named
    // values are still open.
    return NamedAmount(text);
}

std::array<Currency, 2> Contributions(int kind, int podatId, int rok, int mies, Currency spolAkt,
                                      Currency zdrowAkt) {
    std::array<Currency, 2> total = {spolAkt, zdrowAkt};
    static const QStringList names = {QStringLiteral("SKLSPOLAKTMIES"), QStringLiteral("SKLZDROWAKTMIES")};
    for (const auto& [nazwa, wart] : EarlierMonthsNamedValues(kind, podatId, rok, mies, names)) {
        if (nazwa == QLatin1String("SKLSPOLAKTMIES"))
            total[0] += NamedAmount(wart);
        else if (nazwa == QLatin1String("SKLZDROWAKTMIES"))
            total[1] += NamedAmount(wart);
    }
    return total;
}

} // namespace since_january
