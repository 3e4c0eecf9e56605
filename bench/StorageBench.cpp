// The benchmarks of declaration storage on the office data: save and load of a
// 300-value declaration through the data module, each timed in turn with the same rows
// written or read through the bare client interface, the floor it is measured against; the
// id and look-up calls a record makes. Each runs through a server as well when one is named
// for the run (ServerBench.h).

#include "IterationTimes.h"
#include "RawStatement.h"
#include "ServerBench.h"
#include "core/DataModule.h"
#include "core/Kinds.h"
#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "platform/DbError.h"
#include "platform/Win1250.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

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

// The seconds `body` takes.
template <typename Body> double Timed(Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(body());
    return SecondsSince(start);
}

// The same 300 value rows of a new declaration inserted through the bare client interface:
// one statement per table, prepared once (as the data module keeps its statements for the
// whole connection), run for each row in one transaction, then a commit. Ids are taken from
// the sequence a thousand at a time.
class RawInserter {
public:
    RawInserter()
        : a_(DM->Baza.Attachment()), prepare_(StartRawTransaction(a_)),
          kwoty_(a_, prepare_, "INSERT INTO KWOTY (PITID, POLE, KWOTA) VALUES (?, ?, ?)"),
          teksty_(a_, prepare_, "INSERT INTO TEKSTY (PITID, POLE, TEKST) VALUES (?, ?, ?)"),
          logiczne_(a_, prepare_, "INSERT INTO LOGICZNE (PITID, POLE, NUMER, ZAZNACZ) VALUES (?, ?, ?, ?)"),
          ids_(a_, prepare_, "SELECT GEN_ID(GEN_PITID, 1000) FROM RDB$DATABASE") {
        CommitRaw(prepare_);
        for (const QString& t : DeclarationValues().Teksty)
            texts_.push_back(Win1250::Encode(t));
    }

    // Inserts the rows of one new declaration and commits; answers its id.
    int Insert() {
        const Values& v = DeclarationValues();
        Firebird::ITransaction* t = StartRawTransaction(a_);
        if (next_ > last_) {
            last_ = int(ids_.SelectInt(t));
            next_ = last_ - 999;
        }
        const int id = next_++;
        for (int i = 0; i < Amounts; ++i) {
            kwoty_.SetInt(0, id);
            kwoty_.SetInt(1, i + 1);
            kwoty_.SetInt(2, v.Kwoty[std::size_t(i)].Raw() / 100); // NUMERIC(18,2): grosze
            kwoty_.Execute(t);
        }
        for (int i = 0; i < Texts; ++i) {
            teksty_.SetInt(0, id);
            teksty_.SetInt(1, i + 1);
            teksty_.SetText(2, texts_[std::size_t(i)]);
            teksty_.Execute(t);
        }
        for (int i = 0; i < Boxes; ++i) {
            logiczne_.SetInt(0, id);
            logiczne_.SetInt(1, i + 1);
            logiczne_.SetInt(2, 1);
            logiczne_.SetText(3, "T");
            logiczne_.Execute(t);
        }
        CommitRaw(t);
        return id;
    }

private:
    Firebird::IAttachment* a_;
    Firebird::ITransaction* prepare_;
    RawStatement kwoty_, teksty_, logiczne_, ids_;
    std::vector<std::string> texts_;
    int next_ = 1, last_ = 0;
};

// The declaration saved through the data module and its 300 value rows inserted bare, one
// after the other in every iteration (in turn first), each timed on its own: the disk's pace
// drifts from one second to the next by more than the two differ. The bare insert is judged
// as RawInsert300.
void DeclarationSave(benchmark::State& state) {
    Run(state, [&] {
        OfficeSample(); // read before the clock starts
        RawInserter raw;
        bool rawFirst = false;
        for (auto _ : state)
            TimeInTurn(
                state, rawFirst, "RawInsert300", [] { return Timed(SaveDeclaration); },
                [&] { return Timed([&] { return raw.Insert(); }); });
    });
}

// The rows of a declaration read through the bare client interface: the header row with
// its record version and the three value tables, four statements prepared once, run in one
// read-only read-committed transaction per load, every row fetched.
class RawReader {
public:
    RawReader()
        : a_(DM->Baza.Attachment()), prepare_(StartRawTransaction(a_)),
          pity_(a_, prepare_, "SELECT PITY.*, PITY.RDB$RECORD_VERSION FROM PITY WHERE PITID = ?"),
          kwoty_(a_, prepare_, "SELECT * FROM KWOTY WHERE PITID = ? ORDER BY POLE"),
          teksty_(a_, prepare_, "SELECT * FROM TEKSTY WHERE PITID = ? ORDER BY POLE"),
          logiczne_(a_, prepare_, "SELECT * FROM LOGICZNE WHERE PITID = ? ORDER BY POLE, NUMER") {
        CommitRaw(prepare_);
    }

    // Reads declaration `id`; answers the rows read.
    int Load(int id) {
        Firebird::ITransaction* t = StartRawTransaction(a_, true);
        int rows = 0;
        for (RawStatement* select : {&pity_, &kwoty_, &teksty_, &logiczne_}) {
            select->SetInt(0, id);
            rows += select->FetchAll(t);
        }
        CommitRaw(t);
        return rows;
    }

private:
    Firebird::IAttachment* a_;
    Firebird::ITransaction* prepare_;
    RawStatement pity_, kwoty_, teksty_, logiczne_;
};

// The declaration loaded through the data module and its rows read bare, one after the other
// in every iteration (in turn first), each timed on its own; the bare read is judged as
// RawDeclarationLoad. Before timing starts, the values loaded are checked against those
// saved and the rows of the bare read counted.
void DeclarationLoad(benchmark::State& state) {
    Run(state, [&] {
        const int id = SaveDeclaration();
        if (LoadDeclaration(id) != DeclarationValues().Checksum)
            throw DbError(QStringLiteral("the declaration loaded differs from the one saved"));
        RawReader raw;
        if (const int rows = raw.Load(id); rows != 1 + Amounts + Texts + Boxes)
            throw DbError(QStringLiteral("the raw load read %1 rows").arg(rows));
        bool rawFirst = false;
        for (auto _ : state)
            TimeInTurn(
                state, rawFirst, "RawDeclarationLoad",
                [&] { return Timed([&] { return LoadDeclaration(id); }); },
                [&] { return Timed([&] { return raw.Load(id); }); });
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

} // namespace

namespace {
void Milliseconds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime();
}
void Microseconds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->UseManualTime();
}

// On the embedded engine, and through a server when one is named for the run.
[[maybe_unused]] const int registered[] = {
    AlsoOnServer("DeclarationSave", DeclarationSave, Milliseconds),
    AlsoOnServer("DeclarationLoad", DeclarationLoad, Milliseconds),
    AlsoOnServer("HeaderSave", HeaderSave, Milliseconds),
    AlsoOnServer("NewPitId", NewPitIdBench, Microseconds),
    AlsoOnServer("FindPitId", FindPitIdBench, Microseconds),
};
} // namespace
