// The PIT-5 record of edition 15 on the office data: a full declaration loaded, recomputed
// and saved through the record, against the same rows written through the bare client
// interface in one transaction, the floor such a save is measured against.
//
// A taxpayer of its own gets declarations for January to June 2006 with every position
// filled, so that loading June carries over from May and sums the contributions of five
// earlier months, as an entry screen does in the middle of the year. Run through a server
// as well when one is named for the run (ServerBench.h).

#include "BenchClient.h"
#include "IterationTimes.h"
#include "RawStatement.h"
#include "ServerBench.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "platform/DbError.h"
#include "platform/Win1250.h"
#include "records/pit/TPit5_15.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <optional>

namespace {

constexpr int Rok = 2006, Mies = 6;
constexpr int CopyRok = 2099; // the year the timed saves write their copies under

int AddTaxpayer() {
    return AddBenchTaxpayer({
        {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Wiśniewski"))},
        {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Tomasz"))},
        {QStringLiteral("DATAUR"), FieldValue(QDate(1968, 9, 14))},
        {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-000-12-46"))},
        {QStringLiteral("KRAJ"), FieldValue(QStringLiteral("Polska"))},
        {QStringLiteral("WOJEW"), FieldValue(QStringLiteral("Małopolskie"))},
        {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))},
        {QStringLiteral("ULICA"), FieldValue(QStringLiteral("Długa"))},
        {QStringLiteral("POSESJA"), FieldValue(QStringLiteral("7"))},
        {QStringLiteral("KODPOCZT"), FieldValue(QStringLiteral("30-001"))},
    });
}

// Every position of the month filled: four businesses, two zones, two rentals, every
// deduction, the limitation and the counts of attached forms.
void FillMonth(TPit5_15& r) {
    using F = FieldEntry<TPit5_15>;
    int i = 0;
    for (const F& f : TPit5_15::Fields()) {
        ++i;
        switch (f.Kind) {
        case ValueKind::Tekst:
            record::Set(r, f, QStringLiteral("Działalność handlowa nr %1").arg(i));
            break;
        case ValueKind::Opis:
            record::Set(
                r, f, QStringList{QStringLiteral("Decyzja %1").arg(i), QStringLiteral("z dnia 2006-03-01")});
            break;
        case ValueKind::Data:
            record::Set(r, f, QDate(2005, 1, 1).addDays(i));
            break;
        case ValueKind::Liczba:
            record::Set(r, f, 1);
            break;
        default:
            break;
        }
    }
    r.P5 = QStringLiteral("Urząd Skarbowy Kraków-Krowodrza");
    r.SetPreferencjeL1(2, true);
    r.SetPreferencjeL2(3, true);
    for (int k = 1; k <= 6; ++k) {
        r.SetPrzychAktMies(k, Currency::FromZloty(20000 + 1000 * k));
        r.SetKosztAktMies(k, Currency::FromZloty(8000 + 500 * k));
    }
    r.SetSklSpolAktMies(Currency::FromGrosze(80012));
    r.SetSklZdrowAktMies(Currency::FromGrosze(25034));
    for (unsigned share : {68u, 77u, 86u, 95u, 109u, 125u, 134u, 141u})
        r.SetValue(share, Currency::FromZloty(50));
    const std::pair<unsigned, int> entered[] = {
        {110, 5000}, {111, 2000}, {114, 100}, {115, 50},  {126, 4000}, {127, 1500}, {130, 100}, {131, 50},
        {31, 100},   {32, 200},   {35, 300},  {37, 400},  {39, 500},   {40, 600},   {41, 700},  {43, 800},
        {47, 10},    {48, 20},    {50, 30},   {57, 1000}, {58, 200},   {59, 100},   {61, 150},  {63, 75}};
    for (const auto& [pole, zloty] : entered)
        r.SetValue(pole, Currency::FromZloty(zloty));
    r.SetValue(19, r.SumPrzychod());
    r.SetValue(20, r.SumKoszt());
    r.SetValue(23, r.SumPrzychodNajem());
    r.SetValue(24, r.SumKosztNajem());
}

int CountRows(int pitId) {
    int rows = 0;
    DM->trq.StartTransaction();
    for (const char* table : {"KWOTY", "LICZBY", "TEKSTY", "OPISY", "DATY", "LOGICZNE", "ZMIENNE"}) {
        Query& q = DM->q;
        q.SetSQL(
            {QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE PITID = :PitId").arg(QLatin1String(table))});
        q.ParamByName(QStringLiteral("PitId")) = FieldValue(pitId);
        q.Open();
        rows += q.FieldByName(u"N").AsInteger();
        q.Close();
    }
    DM->trq.Commit();
    return rows;
}

struct Pit5Sample {
    int PodatId = 0;
    int June = 0;   // the declaration the benchmark loads
    int Values = 0; // its value rows
};

Pit5Sample MakeSample() {
    Pit5Sample s;
    s.PodatId = AddTaxpayer();
    for (int mies = 1; mies <= Mies; ++mies) {
        TPit5_15 r;
        r.Load(s.PodatId, Rok, mies);
        FillMonth(r);
        r.Save();
        s.June = r.PitId;
    }
    s.Values = CountRows(s.June);
    return s;
}

// Made once in each database the benchmark runs on: the embedded engine's copy and the
// server's.
const Pit5Sample& Sample() {
    static std::map<const TDM*, Pit5Sample> samples;
    auto made = samples.find(DM);
    if (made == samples.end())
        made = samples.emplace(DM, MakeSample()).first;
    return made->second;
}

// Loads June, recomputes and saves it as a new declaration, so that every value is written.
int LoadRecalcSave() {
    const Pit5Sample& s = Sample();
    TPit5_15 r;
    r.Load(s.PodatId, Rok, Mies);
    r.Recalc();
    // Saved as a new declaration of a year nothing reads: copies piling up in June would
    // slow down every later look-up of June and so the benchmark itself.
    r.PitId = 0;
    r.Rok = CopyRok;
    r.Save();
    return r.PitId;
}

template <typename Body> void Run(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

// The rows of June's declaration as the record writes them: the header row and each value
// that is not empty, the long texts as the text blobs of OPISY.
struct RawRows {
    std::vector<std::pair<int, std::int64_t>> Kwoty, Liczby; // position, grosze or count
    std::vector<std::pair<int, std::string>> Teksty, Opisy;
    std::vector<std::pair<int, QDate>> Daty;
    std::vector<std::pair<int, int>> Logiczne; // position, box
    std::vector<std::pair<std::string, std::string>> Zmienne;
    std::vector<std::string> Header; // NIP, surname, first name, office, the ten address texts
    QDate DataUr;
    std::int64_t DoZaplaty = 0;

    std::size_t Values() const {
        return Kwoty.size() + Liczby.size() + Teksty.size() + Opisy.size() + Daty.size() + Logiczne.size() +
               Zmienne.size();
    }
};

RawRows JuneRows() {
    TPit5_15 r;
    r.Load(Sample().PodatId, Rok, Mies);
    RawRows rows;
    for (const FieldEntry<TPit5_15>& f : TPit5_15::Fields()) {
        if (!f.Stored)
            continue;
        const RecordValue v = record::Get(r, f);
        switch (f.Kind) {
        case ValueKind::Kwota:
            if (std::get<Currency>(v) != Currency())
                rows.Kwoty.emplace_back(f.Pole, std::get<Currency>(v).Raw() / 100);
            break;
        case ValueKind::Liczba:
            if (std::get<int>(v) != 0)
                rows.Liczby.emplace_back(f.Pole, std::get<int>(v));
            break;
        case ValueKind::Tekst:
            if (!std::get<QString>(v).isEmpty())
                rows.Teksty.emplace_back(f.Pole, Win1250::Encode(std::get<QString>(v)));
            break;
        case ValueKind::Opis:
            if (!std::get<QStringList>(v).isEmpty())
                rows.Opisy.emplace_back(f.Pole, Win1250::Encode(LinesToText(std::get<QStringList>(v))));
            break;
        case ValueKind::Data:
            if (std::get<QDate>(v).isValid())
                rows.Daty.emplace_back(f.Pole, std::get<QDate>(v));
            break;
        case ValueKind::Logiczne:
            if (std::get<bool>(v))
                rows.Logiczne.emplace_back(f.Pole, f.Numer);
            break;
        case ValueKind::Zmienna:
            rows.Zmienne.emplace_back(f.Column, Win1250::Encode(AmountToText(std::get<Currency>(v))));
            break;
        case ValueKind::Naglowek:
            if (std::holds_alternative<QString>(v))
                rows.Header.push_back(Win1250::Encode(std::get<QString>(v)));
            else
                rows.DataUr = std::get<QDate>(v);
            break;
        }
    }
    rows.DoZaplaty = r.DoZaplaty().Raw() / 100;
    return rows;
}

// June's rows written through the bare Firebird interface: one statement per table, prepared
// once, each save in one transaction with its id drawn from the sequence in it.
class RawPit5Writer {
public:
    RawPit5Writer() : rows_(JuneRows()), a_(DM->Baza.Attachment()) {
        if (int(rows_.Values()) != Sample().Values)
            throw DbError(QStringLiteral("the raw save writes %1 values, the record %2")
                              .arg(rows_.Values())
                              .arg(Sample().Values));
        Firebird::ITransaction* prepare = StartRawTransaction(a_);
        pity_.emplace(
            a_, prepare,
            "INSERT INTO PITY (PITID, SYMBOL, WERSJA, ROK, MIES, PODATID, FIRMA, DATAUR, DOZAPLATY, "
            "DATA_WPR, NIP, URZAD, NAZWISKO, IMIE, KRAJ, WOJEW, POWIAT, GMINA, ULICA, POSESJA, "
            "LOKAL, MIASTO, KODPOCZT, POCZTA) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        kwoty_.emplace(a_, prepare, "INSERT INTO KWOTY (PITID, POLE, KWOTA) VALUES (?, ?, ?)");
        liczby_.emplace(a_, prepare, "INSERT INTO LICZBY (PITID, POLE, LICZBA) VALUES (?, ?, ?)");
        teksty_.emplace(a_, prepare, "INSERT INTO TEKSTY (PITID, POLE, TEKST) VALUES (?, ?, ?)");
        opisy_.emplace(a_, prepare, "INSERT INTO OPISY (PITID, POLE, OPIS) VALUES (?, ?, ?)");
        daty_.emplace(a_, prepare, "INSERT INTO DATY (PITID, POLE, DATA) VALUES (?, ?, ?)");
        logiczne_.emplace(a_, prepare,
                          "INSERT INTO LOGICZNE (PITID, POLE, NUMER, ZAZNACZ) VALUES (?, ?, ?, ?)");
        zmienne_.emplace(a_, prepare, "INSERT INTO ZMIENNE (PITID, NAZWA, WART) VALUES (?, ?, ?)");
        // Every save draws its own id from the sequence, as a save of a new declaration must.
        ids_.emplace(a_, prepare, "SELECT GEN_ID(GEN_PITID, 1) FROM RDB$DATABASE");
        CommitRaw(prepare);
    }

    int Save() {
        Firebird::ITransaction* t = StartRawTransaction(a_);
        const int id = int(ids_->SelectInt(t));
        RawStatement& pity = *pity_;
        pity.SetInt(0, id);
        pity.SetText(1, "P5");
        pity.SetText(2, "15");
        pity.SetInt(3, CopyRok);
        pity.SetInt(4, Mies);
        pity.SetInt(5, Sample().PodatId);
        pity.SetText(6, "N");
        pity.SetDate(7, rows_.DataUr);
        pity.SetInt(8, rows_.DoZaplaty);
        pity.SetDate(9, QDate(2006, 7, 20));
        for (std::size_t i = 0; i < rows_.Header.size(); ++i)
            pity.SetText(unsigned(10 + i), rows_.Header[i]);
        pity.Execute(t);
        // Each value row: the declaration's id, the key of the value, then the value.
        const auto insert = [&](RawStatement& st, const auto& table, auto setRest) {
            for (const auto& [key, value] : table) {
                st.SetInt(0, id);
                setRest(st, key, value);
                st.Execute(t);
            }
        };
        const auto intValue = [](RawStatement& st, int pole, std::int64_t v) {
            st.SetInt(1, pole);
            st.SetInt(2, v);
        };
        const auto text = [](RawStatement& st, int pole, const std::string& bytes) {
            st.SetInt(1, pole);
            st.SetText(2, bytes);
        };
        insert(*kwoty_, rows_.Kwoty, intValue);
        insert(*liczby_, rows_.Liczby, intValue);
        insert(*teksty_, rows_.Teksty, text);
        insert(*opisy_, rows_.Opisy, [&](RawStatement& st, int pole, const std::string& bytes) {
            st.SetInt(1, pole);
            st.SetBlob(2, a_, t, bytes);
        });
        insert(*daty_, rows_.Daty, [](RawStatement& st, int pole, const QDate& date) {
            st.SetInt(1, pole);
            st.SetDate(2, date);
        });
        insert(*logiczne_, rows_.Logiczne, [&](RawStatement& st, int pole, int numer) {
            intValue(st, pole, numer);
            st.SetText(3, "T");
        });
        insert(*zmienne_, rows_.Zmienne,
               [](RawStatement& st, const std::string& name, const std::string& wart) {
                   st.SetText(1, name);
                   st.SetText(2, wart);
               });
        CommitRaw(t);
        return id;
    }

private:
    RawRows rows_;
    Firebird::IAttachment* a_;
    std::optional<RawStatement> pity_, kwoty_, liczby_, teksty_, opisy_, daty_, logiczne_, zmienne_, ids_;
};

// The record's load-recalc-save and the bare save of the same rows, one after the other in
// every iteration (in turn first), each timed on its own: the disk's pace drifts from one
// second to the next, and both meet the same. The bare save is judged as RawPit5Save.
void Pit5LoadRecalcSave(benchmark::State& state) {
    Run(state, [&] {
        const Pit5Sample& s = Sample();
        RawPit5Writer raw;
        for (const int copy : {LoadRecalcSave(), raw.Save()})
            if (CountRows(copy) != s.Values)
                throw DbError(QStringLiteral("a saved copy holds %1 values, June %2")
                                  .arg(CountRows(copy))
                                  .arg(s.Values));
        const auto timed = [](auto save) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(save());
            return SecondsSince(start);
        };
        bool rawFirst = false;
        for (auto _ : state)
            TimeInTurn(
                state, rawFirst, "RawPit5Save", [&] { return timed(LoadRecalcSave); },
                [&] { return timed([&] { return raw.Save(); }); });
        state.counters["values"] = s.Values;
    });
}

void Milliseconds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime();
}

// On the embedded engine, and through a server when one is named for the run.
[[maybe_unused]] const int registered = AlsoOnServer("Pit5LoadRecalcSave", Pit5LoadRecalcSave, Milliseconds);

} // namespace
