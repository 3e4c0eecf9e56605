#include "Lookups.h"

#include "DataModule.h"
#include "Kinds.h"
#include "LookupQuery.h"
#include "ValueStore.h"

#include <array>
#include <initializer_list>
#include <map>

// The smallest or largest id of a client's declarations is taken as Min(PitId + 0) and
// Max(PitId + 0): the plain column would let the database walk the whole primary-key index
// in order until it meets the client's first row, a cost growing with the office's
// declarations; the expression makes it aggregate the few rows found by PITY_PODATID.

namespace {

using Param = LookupParam;

// The declaration of a kind, client and period: the one with the lowest id, a stable answer
// when a period holds two declarations. FindPitId asks it alone, PeriodAmounts inside its
// read of the amounts, so that both always mean the same declaration.
constexpr const char* PeriodPitId = "SELECT Min(PitId + 0) AS PitId FROM Pity WHERE Symbol=:Symbol "
                                    "AND PodatId=:PodatId AND Rok=:Rok AND Mies=:Mies";

std::array<Param, 4> PeriodParams(int kind, int podatId, int year, int month) {
    return {Param{"Symbol", KindSymbols[kind]}, Param{"PodatId", podatId}, Param{"Rok", year},
            Param{"Mies", month}};
}

int FirstInt(const QStringList& lines, std::span<const Param> params, const char* column) {
    return RunLookup(lines, params, [&](Query& q) {
        return q.IsEmpty() ? 0 : q.FieldByName(QString::fromLatin1(column)).AsInteger();
    });
}

int FirstInt(const QStringList& lines, std::initializer_list<Param> params, const char* column) {
    return FirstInt(lines, std::span<const Param>(params.begin(), params.size()), column);
}

int DrawId(StoredProc& proc) {
    if (DM->Saving()) {
        // Inside a declaration's save the id is drawn in the save's own transaction: the
        // sequence moves on at once either way, and the save is spared a commit of its own.
        proc.SetTransaction(&DM->trSave);
        struct Back {
            StoredProc& proc;
            ~Back() { proc.SetTransaction(&DM->TrFunc); }
        } back{proc};
        proc.ExecProc();
        return proc.ParamByName(QStringLiteral("NUM")).AsInteger();
    }
    // Otherwise in a read-only transaction kept open from one id to the next: the sequence
    // moves on outside every transaction, and no start or end of one is written. One held on
    // a connection lost since ends as the connection is attached again.
    DM->Baza.EnsureConnected();
    Transaction& tr = DM->TrFunc;
    if (!tr.InTransaction())
        tr.StartTransaction();
    proc.ExecProc();
    return proc.ParamByName(QStringLiteral("NUM")).AsInteger();
}

// The amounts at positions `poles` of the declaration `which` names (a condition on PitId),
// in that order: 0 for a position without a row. Only those rows are read, by the key of
// KWOTY. The positions are whole numbers of the caller's layout, written into the statement
// so that each caller's list is one statement, prepared once.
std::vector<Currency> AmountsOf(const QString& which, std::span<const Param> params,
                                std::span<const int> poles) {
    std::vector<Currency> amounts(poles.size());
    if (poles.empty())
        return amounts;
    QStringList in;
    for (int pole : poles)
        in << QString::number(pole);
    RunLookup({"SELECT Pole, Kwota", "FROM Kwoty", QStringLiteral("WHERE ") + which,
               "AND Pole IN (" + in.join(QStringLiteral(", ")) + ")"},
              params, [&](Query& q) {
                  for (q.First(); !q.Eof(); q.Next()) {
                      const int pole = q.ValueAt(q.CurrentIndex(), 0).AsInteger();
                      const Currency amount = q.ValueAt(q.CurrentIndex(), 1).AsCurrency();
                      for (std::size_t i = 0; i < poles.size(); ++i)
                          if (poles[i] == pole)
                              amounts[i] = amount;
                  }
              });
    return amounts;
}

QString LastHeaderText(int kind, int podatId, const QString& column) {
    const int pitId = MaxPitIdBySymbol(podatId, KindSymbols[kind]);
    if (pitId <= 0)
        return QString();
    OpenPity(pitId);
    const QString text = DM->Pity.IsEmpty() ? QString() : DM->Pity.FieldByName(column).AsString();
    ClosePity();
    return text;
}

} // namespace

int NewPodatId() {
    return DrawId(DM->GetNewPodatId);
}

int NewPitId() {
    const int pitId = DrawId(DM->GetNewPitId);
    if (DM->Saving())
        DM->DrawnInSave(pitId);
    return pitId;
}

bool PodatnikExists(int podatId) {
    return FirstInt({"SELECT COUNT(*) As Licznik", "FROM Podatnik", "WHERE PodatId=:PodatId"},
                    {{"PodatId", podatId}}, "Licznik") > 0;
}

int GetWersja(int pitId) {
    return RunLookup({"SELECT Wersja", "FROM Pity", "WHERE PitId=:PitId"}, {{"PitId", pitId}}, [](Query& q) {
        if (q.IsEmpty())
            return 0;
        q.Last();
        return q.FieldByName(u"Wersja").Value().AsInteger();
    });
}

bool HasDeclaration(int kind, int podatId) {
    return FirstInt(
               {"SELECT COUNT(*) AS Licznik", "FROM Pity", "WHERE Symbol=:Symbol", "AND PodatId=:PodatId"},
               {{"Symbol", KindSymbols[kind]}, {"PodatId", podatId}}, "Licznik") > 0;
}

int MaxPitIdBySymbol(int podatId, const QString& symbol) {
    return FirstInt(
        {"SELECT Max(PitId + 0) As Maks", "FROM Pity", "WHERE PodatId=:PodatId", "AND Symbol=:Symbol"},
        {{"PodatId", podatId}, {"Symbol", symbol}}, "Maks");
}

int MaxPitIdBySymbolYear(int podatId, const QString& symbol, int year) {
    return FirstInt({"SELECT Max(PitId + 0) As Maks", "FROM Pity", "WHERE PodatId=:PodatId",
                     "AND Symbol=:Symbol", "AND Rok=:Rok"},
                    {{"PodatId", podatId}, {"Symbol", symbol}, {"Rok", year}}, "Maks");
}

int MaxAttachmentPitId(int mainPitId) {
    return FirstInt({"SELECT Max(PitId + 0) As Maks", "FROM Pity", "WHERE GlPitId=:GlPitId"},
                    {{"GlPitId", mainPitId}}, "Maks");
}

int FindPitId(int kind, int podatId, int year, int month) {
    static const QStringList sql = {PeriodPitId};
    return FirstInt(sql, PeriodParams(kind, podatId, year, month), "PitId");
}

int LastPitId(int kind, int podatId) {
    return MaxPitIdBySymbol(podatId, KindSymbols[kind]);
}

int PreviousMonthPitId(int kind, int podatId, int year, int month) {
    return month == 1 ? FindPitId(kind, podatId, year - 1, 12) : FindPitId(kind, podatId, year, month - 1);
}

std::vector<std::pair<QString, QString>> EarlierMonthsNamedValues(int kind, int podatId, int year, int month,
                                                                  const QStringList& names) {
    // The names asked for, each a parameter of its own; with the declaration's id they make
    // the key of ZMIENNE, so only those rows are read.
    static const char* const nazwy[] = {"Nazwa0", "Nazwa1", "Nazwa2", "Nazwa3"};
    constexpr qsizetype most = qsizetype(std::size(nazwy));
    if (names.isEmpty() || names.size() > most)
        throw DbError::Internal(QStringLiteral("EarlierMonthsNamedValues: %1 names").arg(names.size()));
    // The client's headers of those months are found by PITY_PODATID and each one's named
    // values by the key of ZMIENNE; every declaration of a month comes, with or without
    // values (the outer join), and only the month's first one (the lowest id) is kept. The
    // rows come unsorted (a sort costs the database more than these few rows) and are put in
    // month order here. One text for each number of names, made once.
    static const std::array<QStringList, std::size(nazwy)> texts = [] {
        std::array<QStringList, std::size(nazwy)> made;
        QStringList in;
        for (qsizetype n = 1; n <= most; ++n) {
            in << QLatin1Char(':') + QLatin1String(nazwy[n - 1]);
            made[std::size_t(n - 1)] = {
                "SELECT p.Mies, p.PitId, z.Nazwa, z.Wart",
                "FROM Pity p LEFT JOIN Zmienne z ON z.PitId = p.PitId AND z.Nazwa IN (" +
                    in.join(QStringLiteral(", ")) + ")",
                "WHERE p.Symbol=:Symbol AND p.PodatId=:PodatId AND p.Rok=:Rok",
                "AND p.Mies >= 1 AND p.Mies < :Mies"};
        }
        return made;
    }();
    std::vector<Param> params = {
        {"Symbol", KindSymbols[kind]}, {"PodatId", podatId}, {"Rok", year}, {"Mies", month}};
    for (qsizetype i = 0; i < names.size(); ++i)
        params.emplace_back(nazwy[i], FieldValue(names[i]));
    return RunLookup(texts[std::size_t(names.size() - 1)], params, [](Query& q) {
        // Each month's lowest id so far and its values in the order read; a lower id of the
        // month, read later, replaces them.
        struct Month {
            int PitId;
            std::vector<std::pair<QString, QString>> Values;
        };
        std::map<int, Month> months;
        for (q.First(); !q.Eof(); q.Next()) {
            const int row = q.CurrentIndex();
            const int pitId = q.ValueAt(row, 1).AsInteger();
            const auto [at, added] = months.try_emplace(q.ValueAt(row, 0).AsInteger(), Month{pitId, {}});
            Month& kept = at->second;
            if (pitId > kept.PitId)
                continue;
            if (pitId < kept.PitId)
                kept = Month{pitId, {}};
            if (const FieldValue& nazwa = q.ValueAt(row, 2); !nazwa.IsNull())
                kept.Values.emplace_back(nazwa.AsString(), q.ValueAt(row, 3).AsString());
        }
        std::vector<std::pair<QString, QString>> values;
        for (auto& [mies, kept] : months)
            for (auto& value : kept.Values)
                values.push_back(std::move(value));
        return values;
    });
}

std::vector<Currency> StoredAmounts(int pitId, std::span<const int> poles) {
    static const QString which = QStringLiteral("PitId=:PitId");
    const Param params[] = {{"PitId", pitId}};
    return AmountsOf(which, params, poles);
}

Currency StoredAmount(int pitId, int pole) {
    return StoredAmounts(pitId, std::span<const int>(&pole, 1)).front();
}

std::vector<Currency> PeriodAmounts(int kind, int podatId, int year, int month, std::span<const int> poles) {
    // The declaration as FindPitId finds it, looked up inside the same statement (once: the
    // question does not depend on the row).
    static const QString which = QStringLiteral("PitId = (%1)").arg(QLatin1String(PeriodPitId));
    return AmountsOf(which, PeriodParams(kind, podatId, year, month), poles);
}

int CountAttachments(int mainPitId, int kind) {
    return FirstInt(
        {"SELECT COUNT(*) AS Licznik", "FROM Pity", "WHERE GlPitId=:GlPitId", "AND Symbol=:Symbol"},
        {{"GlPitId", mainPitId}, {"Symbol", KindSymbols[kind]}}, "Licznik");
}

int AttachmentOrdinal(int mainPitId, int pitId, int kind) {
    // Numbered in id order, so a sheet keeps its number however the database returns rows.
    return RunLookup({"SELECT PitId", "FROM Pity", "WHERE GlPitId=:GlPitId", "AND Symbol=:Symbol"},
                     {{"GlPitId", mainPitId}, {"Symbol", KindSymbols[kind]}}, [&](Query& q) {
                         bool present = false;
                         int lower = 0;
                         for (int row = 0; row < q.RecordCount(); ++row) {
                             const int id = q.ValueAt(row, 0).AsInteger();
                             present = present || id == pitId;
                             lower += id < pitId ? 1 : 0;
                         }
                         return present ? lower + 1 : 0;
                     });
}

QString LastUrzad(int kind, int podatId) {
    return LastHeaderText(kind, podatId, QStringLiteral("URZAD"));
}

QString LastImieDekl(int kind, int podatId) {
    return LastHeaderText(kind, podatId, QStringLiteral("IMIE_DEKL"));
}

QString LastNazwDekl(int kind, int podatId) {
    return LastHeaderText(kind, podatId, QStringLiteral("NAZW_DEKL"));
}
