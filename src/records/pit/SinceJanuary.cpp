#include "SinceJanuary.h"

#include "core/DataModule.h"
#include "platform/DbError.h"

namespace since_january {

Currency NamedAmount(const QString& text) {
    if (text.trimmed().isEmpty())
        return Currency();
    if (const std::optional<Currency> amount = TextToAmount(text))
        return *amount;
    throw DbError(QStringLiteral("'%1' is not a valid amount value").arg(text));
}

Currency GetZmiennaOf(int pitId, const QString& name) {
    const TDM::Read read(*DM);
    OpenZmienne(pitId);
    const QString text = GetZmienna(pitId, name);
    CloseZmienne();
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

std::optional<Currency> PreviousMonthAmount(int kind, int podatId, int rok, int mies, int pole) {
    if (mies <= 1)
        return std::nullopt;
    const int prev = FindPitId(kind, podatId, rok, mies - 1);
    if (prev <= 0)
        return std::nullopt;
    return StoredAmount(prev, pole);
}

void CarryEarlierAdvances(int kind, int podatId, int rok, int mies, Currency& earlier, int sinceJanuary,
                          bool keptWhenEntered) {
    if (keptWhenEntered && !earlier.IsZero())
        return;
    earlier = PreviousMonthAmount(kind, podatId, rok, mies, sinceJanuary).value_or(Currency());
}

} // namespace since_january
