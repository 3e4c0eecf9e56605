// The benchmarks of declaration storage on the office data: save and load of a
// 300-value declaration through the data module, the id and look-up calls a record
// makes, and the same 300 value rows written through the bare client interface, the
// floor the save is measured against.

#include "IterationTimes.h"
#include "RawStatement.h"
#include "core/DataModule.h"
#include "core/Kinds.h"
#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "platform/DbError.h"
#include "platform/Win1250.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Amounts = 250, Texts = 30, Boxes = 20;

// The values of the benchmark declaration, none empty, so that each becomes a row.
struct Values {
    std::vector<Currency> Kwoty;
    std::vector<QString> Teksty;
    std::int64_t Checksum = 0; // what LoadDeclaration answers for them

    Values() {
        for (int i = 0; i < Amounts; ++i) {
            Kwoty.push_back(Currency::FromGrosze(100000 + 137 * i));
            Checksum += Kwoty.back().Raw();
        }
        for (int i = 0; i < Texts; ++i) {
            Teksty.push_back(
                QStringLiteral("Pozycja %1: sprzedaż towarów i usług opodatkowanych").arg(i + 1));
            Checksum += Teksty.back().size();
        }
        Checksum += Boxes;
    }
};

const Values& DeclarationValues() {
    static const Values values;
    return values;
}

// A declaration from the middle of the office data. New declarations are saved for its
// client with its header, as a record starts a new period from the last one.
struct Sample {
    int PitId = 0, PodatId = 0, Kind = -1, Rok = 0, Mies = 0;
    std::vector<std::pair<QString, FieldValue>> Header;
};

Sample FindSample() {
    Sample s;
    DM->trq.StartTransaction();
    Query& q = DM->q;
    q.SetSQL({QStringLiteral("SELECT MIN(PITID) AS FIRSTID, COUNT(*) AS N FROM PITY")});
    q.Open();
    s.PitId = q.FieldByName(u"FIRSTID").AsInteger() + q.FieldByName(u"N").AsInteger() / 2;
    DM->trq.Commit();

    OpenPity(s.PitId);
    Query& pity = DM->Pity;
    if (pity.IsEmpty())
        throw DbError(QStringLiteral("no declaration %1 in the office data").arg(s.PitId));
    s.PodatId = pity.FieldByName(u"PODATID").AsInteger();
    s.Rok = pity.FieldByName(u"ROK").AsInteger();
    s.Mies = pity.FieldByName(u"MIES").AsInteger();
    const QString symbol = pity.FieldByName(u"SYMBOL").AsString();
    for (int k = 0; k < KindCount; ++k)
        if (KindSymbols[std::size_t(k)] == symbol)
            s.Kind = k;
    for (const char* column :
         {"SYMBOL",  "WERSJA",   "PODATID", "FIRMA",    "NIP",    "NAZWISKO",  "IMIE",     "DATAUR",
          "NAZWA",   "NAZWASKR", "URZAD",   "KRAJ",     "WOJEW",  "POWIAT",    "GMINA",    "ULICA",
          "POSESJA", "LOKAL",    "MIASTO",  "KODPOCZT", "POCZTA", "NAZW_DEKL", "IMIE_DEKL"})
        s.Header.emplace_back(QString::fromLatin1(column),
                              pity.FieldByName(QString::fromLatin1(column)).Value());
    ClosePity();
    return s;
}

const Sample& OfficeSample() {
    static const Sample sample = FindSample();
    return sample;
}

// A new header row of a month of 2007 inserted through DM->Pity, opened on its id, with the
// sample client's data copied from an existing declaration; the caller sets its own
// columns, posts and closes.
Query& InsertHeader(int id, int month) {
    // The sample first: finding it reads through the data module's datasets, which would
    // take the header row out of insert mode.
    const Sample& sample = OfficeSample();
    OpenPity(id);
    Query& pity = DM->Pity;
    pity.Insert();
    pity.FieldByName(u"PITID").SetAsInteger(id);
    for (const auto& [column, value] : sample.Header)
        pity.FieldByName(column).SetValue(value);
    pity.FieldByName(u"ROK").SetAsInteger(2007);
    pity.FieldByName(u"MIES").SetAsInteger(month);
    pity.FieldByName(u"DATA_WPR").SetAsDate(QDate(2007, month + 1, 20));
    return pity;
}

// A new declaration saved the way a record saves one: header and values in one transaction.
int SaveDeclaration() {
    const Values& v = DeclarationValues();
    TDM::Save save(*DM);
    const int id = NewPitId();
    Query& pity = InsertHeader(id, 1);
    pity.FieldByName(u"DATA_DEKL").SetAsDate(QDate(2007, 2, 20));
    pity.FieldByName(u"DOZAPLATY").SetAsCurrency(Currency::FromGrosze(123456));
    pity.Post();
    ClosePity();
    OpenKwoty(id);
    for (int i = 0; i < Amounts; ++i)
        SetKwota(id, i + 1, v.Kwoty[std::size_t(i)]);
    CloseKwoty();
    OpenTeksty(id);
    for (int i = 0; i < Texts; ++i)
        SetTekst(id, i + 1, v.Teksty[std::size_t(i)]);
    CloseTeksty();
    OpenLogiczne(id);
    for (int i = 0; i < Boxes; ++i)
        SetLogiczne(id, i + 1, 1, true);
    CloseLogiczne();
    save.Commit();
    return id;
}

// Loads a saved declaration as a record reads one, in one read: its header row, then its
// values through the getters; answers a checksum of the values.
std::int64_t LoadDeclaration(int id) {
    const TDM::Read read(*DM);
    std::int64_t sum = 0;
    OpenPity(id);
    sum += DM->Pity.IsEmpty() ? 1 : 0;
    ClosePity();
    OpenKwoty(id);
    for (int pole = 1; pole <= Amounts; ++pole)
        sum += GetKwota(id, pole).Raw();
    CloseKwoty();
    OpenTeksty(id);
    for (int pole = 1; pole <= Texts; ++pole)
        sum += GetTekst(id, pole).size();
    CloseTeksty();
    OpenLogiczne(id);
    for (int pole = 1; pole <= Boxes; ++pole)
        sum += GetLogiczne(id, pole, 1) ? 1 : 0;
    CloseLogiczne();
    return sum;
}

// Runs a benchmark body; a database error ends the benchmark with its message.
template <typename Body> void Run(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

void DeclarationSave(benchmark::State& state) {
    Run(state, [&] {
        OfficeSample(); // read before the clock starts
        for (auto _ : state) {
            TimedIteration timed(state);
            benchmark::DoNotOptimize(SaveDeclaration());
        }
    });
}

void DeclarationLoad(benchmark::State& state) {
    Run(state, [&] {
        const int id = SaveDeclaration();
        if (LoadDeclaration(id) != DeclarationValues().Checksum)
            throw DbError(QStringLiteral("the declaration loaded differs from the one saved"));
        for (auto _ : state) {
            TimedIteration timed(state);
            benchmark::DoNotOptimize(LoadDeclaration(id));
        }
    });
}

// The same rows read through the bare client interface: the header row and the three value
// tables of the declaration, statements prepared once, one read-only transaction per load.
void RawDeclarationLoad(benchmark::State& state) {
    Run(state, [&] {
        using Firebird::ITransaction;
        const int id = SaveDeclaration();
        Firebird::IAttachment* a = DM->Baza.Attachment();
        ITransaction* prepare = StartRawTransaction(a);
        RawStatement pity(a, prepare, "SELECT PITY.*, PITY.RDB$RECORD_VERSION FROM PITY WHERE PITID = ?");
        RawStatement kwoty(a, prepare, "SELECT * FROM KWOTY WHERE PITID = ? ORDER BY POLE");
        RawStatement teksty(a, prepare, "SELECT * FROM TEKSTY WHERE PITID = ? ORDER BY POLE");
        RawStatement logiczne(a, prepare, "SELECT * FROM LOGICZNE WHERE PITID = ? ORDER BY POLE, NUMER");
        CommitRaw(prepare);
        int rows = 0;
        for (auto _ : state) {
            TimedIteration timed(state);
            ITransaction* t = StartRawTransaction(a, true);
            rows = 0;
            for (RawStatement* select : {&pity, &kwoty, &teksty, &logiczne}) {
                select->SetInt(0, id);
                rows += select->FetchAll(t);
            }
            CommitRaw(t);
        }
        if (rows != 1 + Amounts + Texts + Boxes)
            throw DbError(QStringLiteral("the raw load read %1 rows").arg(rows));
    });
}

// A declaration's header row written in a save of its own, as DeclarationSave writes it,
// with the suggestion lists kept by the database (its trigger adding the header's values);
// beside it, as HeaderSaveWithoutLists, the same save with that trigger made inactive for
// the benchmark. The two are timed in turn, a block of each, so that both meet the same
// disk: its pace drifts from one second to the next by more than the trigger costs. The
// first save after the trigger is switched reads the table's triggers again and is not
// timed.
void HeaderSave(benchmark::State& state) {
    constexpr int Block = 20;
    Run(state, [&] {
        OfficeSample(); // looked up before timing starts
        const auto trigger = [](const char* how) {
            Transaction tr(&DM->Baza);
            tr.StartTransaction();
            DM->Baza.ExecuteImmediate(tr, (std::string("ALTER TRIGGER PITY_PODPOWIEDZI ") + how).c_str());
            tr.Commit();
        };
        const auto save = [] {
            const auto start = std::chrono::steady_clock::now();
            TDM::Save unit(*DM);
            InsertHeader(NewPitId(), 2).Post();
            ClosePity();
            unit.Commit();
            return SecondsSince(start);
        };
        int saved = 0;
        for (auto _ : state) {
            if (saved++ % Block == 0) {
                trigger("INACTIVE");
                save();
                for (int i = 0; i < Block; ++i)
                    RecordBeside("HeaderSaveWithoutLists", save());
                trigger("ACTIVE");
                save();
            }
            RecordIteration(state, save());
        }
    });
}

void NewPitIdBench(benchmark::State& state) {
    Run(state, [&] {
        for (auto _ : state) {
            TimedIteration timed(state);
            benchmark::DoNotOptimize(NewPitId());
        }
    });
}

void FindPitIdBench(benchmark::State& state) {
    Run(state, [&] {
        const Sample& s = OfficeSample();
        if (FindPitId(s.Kind, s.PodatId, s.Rok, s.Mies) != s.PitId)
            throw DbError(QStringLiteral("FindPitId does not find declaration %1").arg(s.PitId));
        for (auto _ : state) {
            TimedIteration timed(state);
            benchmark::DoNotOptimize(FindPitId(s.Kind, s.PodatId, s.Rok, s.Mies));
        }
    });
}

void RawInsert300(benchmark::State& state) {
    Run(state, [&] {
        using Firebird::ITransaction;
        Firebird::IAttachment* a = DM->Baza.Attachment();
        // Prepared once, as the data module keeps its statements for the whole connection.
        ITransaction* prepare = StartRawTransaction(a);
        RawStatement kwoty(a, prepare, "INSERT INTO KWOTY (PITID, POLE, KWOTA) VALUES (?, ?, ?)");
        RawStatement teksty(a, prepare, "INSERT INTO TEKSTY (PITID, POLE, TEKST) VALUES (?, ?, ?)");
        RawStatement logiczne(a, prepare,
                              "INSERT INTO LOGICZNE (PITID, POLE, NUMER, ZAZNACZ) VALUES (?, ?, ?, ?)");
        RawStatement ids(a, prepare, "SELECT GEN_ID(GEN_PITID, 1000) FROM RDB$DATABASE");
        CommitRaw(prepare);
        const Values& v = DeclarationValues();
        std::vector<std::string> texts;
        for (const QString& t : v.Teksty)
            texts.push_back(Win1250::Encode(t));
        int next = 1, last = 0; // ids are taken from the sequence a thousand at a time
        for (auto _ : state) {
            TimedIteration timed(state);
            ITransaction* t = StartRawTransaction(a);
            if (next > last) {
                last = int(ids.SelectInt(t));
                next = last - 999;
            }
            const int id = next++;
            for (int i = 0; i < Amounts; ++i) {
                kwoty.SetInt(0, id);
                kwoty.SetInt(1, i + 1);
                kwoty.SetInt(2, v.Kwoty[std::size_t(i)].Raw() / 100); // NUMERIC(18,2): grosze
                kwoty.Execute(t);
            }
            for (int i = 0; i < Texts; ++i) {
                teksty.SetInt(0, id);
                teksty.SetInt(1, i + 1);
                teksty.SetText(2, texts[std::size_t(i)]);
                teksty.Execute(t);
            }
            for (int i = 0; i < Boxes; ++i) {
                logiczne.SetInt(0, id);
                logiczne.SetInt(1, i + 1);
                logiczne.SetInt(2, 1);
                logiczne.SetText(3, "T");
                logiczne.Execute(t);
            }
            CommitRaw(t);
        }
    });
}

} // namespace

BENCHMARK(DeclarationSave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(RawInsert300)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DeclarationLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(RawDeclarationLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(HeaderSave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(NewPitIdBench)->Name("NewPitId")->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(FindPitIdBench)->Name("FindPitId")->Unit(benchmark::kMicrosecond)->UseManualTime();
