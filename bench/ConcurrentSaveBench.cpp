// The save of a stored declaration, as an entry screen saves it again after a change, on
// the office data: with the check that no other user has saved or deleted it since it was
// read (the header row's record version, read with the row and compared by its update)
// against the same save without that check (the header read and updated by its key
// alone), side by side in one run; and the checked save while a second client, on a
// connection of its own, keeps writing another declaration at the same time.

#include "BenchClient.h"
#include "IterationTimes.h"
#include "RawStatement.h"
#include "core/DataModule.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/Win1250.h"
#include "records/pit/TPit5_15.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <thread>

namespace {

constexpr int Rok = 2006, Mies = 3;

// A taxpayer of its own with one stored declaration; answers the taxpayer's id.
int SampleClient() {
    static const int podatId = [] {
        TPit5_15 r;
        r.Load(AddBenchTaxpayer({{QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Zielińska"))},
                                 {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Barbara"))},
                                 {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-000-12-46"))},
                                 {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Lublin"))}}),
               Rok, Mies);
        r.P5 = QStringLiteral("Urząd Skarbowy Lublin");
        for (int k = 1; k <= 4; ++k) {
            r.SetPrzychAktMies(k, Currency::FromZloty(12000 + 1000 * k));
            r.SetKosztAktMies(k, Currency::FromZloty(5000 + 500 * k));
        }
        for (unsigned pole : {31u, 32u, 35u, 37u, 39u, 40u, 41u, 43u, 57u, 58u, 110u, 111u})
            r.SetValue(pole, Currency::FromZloty(100 + pole));
        r.Save();
        return r.PodatId;
    }();
    return podatId;
}

// The header's select and update as they were before the check: no record version read,
// the row updated by its key alone. Put back when the scope ends.
class UncheckedHeader {
public:
    UncheckedHeader() : select_(DM->Pity.SQL()), modify_(DM->upPity.SQL(UpdateKind::Modify)) {
        const QString version = QStringLiteral(", PITY.") + Table::RecordVersion;
        QStringList select = select_;
        select[0].remove(version);
        QStringList modify = modify_;
        modify.back() = QStringLiteral("where PITID = :OLD_PITID");
        DM->Pity.SetSQL(select);
        DM->upPity.SetModifySQL(modify);
    }
    ~UncheckedHeader() {
        DM->Pity.SetSQL(select_);
        DM->upPity.SetModifySQL(modify_);
    }
    UncheckedHeader(const UncheckedHeader&) = delete;
    UncheckedHeader& operator=(const UncheckedHeader&) = delete;

private:
    QStringList select_, modify_;
};

// Saves the stored declaration again with one amount changed, so that each save writes.
void Resave(TPit5_15& r, int& turn, bool checked) {
    r.SetValue(110, Currency::FromZloty(++turn % 2 == 0 ? 5000 : 5001));
    if (!checked)
        r.RecordVersion = 0;
    r.Save();
}

template <typename Body> void Run(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

// Loads the stored declaration, then saves it again at every iteration, checked. With
// `floor`, every iteration also saves it without the check (the header's select and update
// as they were before it), before the checked save in one iteration and after it in the
// next, timed on its own and judged as DeclarationResaveUnchecked: the disk's pace drifts
// from one second to the next by more than the check costs, and both meet the same.
void Resaves(benchmark::State& state, bool floor) {
    Run(state, [&] {
        TPit5_15 r;
        r.Load(SampleClient(), Rok, Mies);
        int turn = 0;
        const auto resave = [&](bool checked) {
            std::optional<UncheckedHeader> header;
            if (!checked)
                header.emplace();
            const auto start = std::chrono::steady_clock::now();
            Resave(r, turn, checked);
            return SecondsSince(start);
        };
        bool floorFirst = false;
        for (auto _ : state)
            if (floor)
                TimeInTurn(
                    state, floorFirst, "DeclarationResaveUnchecked", [&] { return resave(true); },
                    [&] { return resave(false); });
            else
                RecordIteration(state, resave(true));
    });
}

void DeclarationResave(benchmark::State& state) {
    Resaves(state, true);
}

// A second client on a connection of its own: a declaration of 300 values written per
// transaction, one after another, until told to stop.
class OtherClient {
public:
    OtherClient() {
        db_.DatabaseName = DM->Baza.DatabaseName;
        db_.UserName = DM->Baza.UserName;
        db_.Password = DM->Baza.Password;
        db_.Connect();
        thread_ = std::thread([this] { Work(); });
    }
    ~OtherClient() {
        stop_ = true;
        thread_.join();
        db_.Disconnect();
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    int Saves() const { return saves_; }
    const QString& Error() const { return error_; }

private:
    void Work() {
        try {
            Firebird::IAttachment* a = db_.Attachment();
            Firebird::ITransaction* prepare = StartRawTransaction(a);
            RawStatement kwoty(a, prepare, "INSERT INTO KWOTY (PITID, POLE, KWOTA) VALUES (?, ?, ?)");
            RawStatement ids(a, prepare, "SELECT GEN_ID(GEN_PITID, 1) FROM RDB$DATABASE");
            CommitRaw(prepare);
            while (!stop_) {
                Firebird::ITransaction* t = StartRawTransaction(a);
                const std::int64_t id = ids.SelectInt(t);
                for (int pole = 1; pole <= 300; ++pole) {
                    kwoty.SetInt(0, id);
                    kwoty.SetInt(1, pole);
                    kwoty.SetInt(2, 100000 + 137 * pole);
                    kwoty.Execute(t);
                }
                CommitRaw(t);
                ++saves_;
            }
        } catch (const DbError& e) {
            error_ = e.Message();
        }
    }

    Database db_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> saves_ = 0;
    QString error_;
};

void DeclarationResaveBesideAnotherClient(benchmark::State& state) {
    std::unique_ptr<OtherClient> other;
    Run(state, [&] { other = std::make_unique<OtherClient>(); });
    if (!other)
        return;
    Resaves(state, false);
    state.counters["other_saves"] = benchmark::Counter(other->Saves(), benchmark::Counter::kIsRate);
    const QString error = other->Error();
    other.reset();
    if (!error.isEmpty())
        state.SkipWithError(error.toStdString().c_str());
}

} // namespace

BENCHMARK(DeclarationResave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DeclarationResaveBesideAnotherClient)->Unit(benchmark::kMillisecond)->UseManualTime();
