// A register searched by the start of its names and by its key: the answers are those
// of a search through every row in the register's order, found without reading the rows
// before them (but a screen of them for a row among the last); the rows before are read when needed, and the
// whole register read that way is the register read from the top. Each runs on a database made from the
// schema and on databases whose name columns carry another collation, or none, as an office's database made
// from the data model may.

#include "platform/Database.h"
#include "platform/DatasetModel.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

// The collation of the name columns: the schema's own, none (the character set's, by the
// characters' codes), and another one the search knows nothing of.
struct Collation {
    const char* Clause; // what stands for the schema's collation clause
    Table::NameOrder Order;
};
const Collation Collations[] = {
    {"COLLATE PXW_PLK", Table::NameOrder::CaseFolded},
    {"", Table::NameOrder::CodePoint},
    {"COLLATE PXW_CSY", Table::NameOrder::Other},
};

void PrintTo(const Collation& collation, std::ostream* out) {
    *out << '"' << collation.Clause << '"';
}

// A database made from the schema with its collation clauses replaced; empty on failure.
QString MadeWithCollation(const QTemporaryDir& dir, const QString& clause) {
    const QString schemaPath = SchemaFile();
    QFile schema(schemaPath);
    if (!schema.open(QIODevice::ReadOnly))
        return {};
    const QString path = dir.filePath(QStringLiteral("OTHER.FDB"));
    QString script = QStringLiteral("SET SQL DIALECT 3;\nCREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 "
                                    "DEFAULT CHARACTER SET WIN1250;\n")
                         .arg(path) +
                     QString::fromUtf8(schema.readAll()).replace(QStringLiteral("COLLATE PXW_PLK"), clause);
    QFile file(dir.filePath(QStringLiteral("schema.sql")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(script.toUtf8());
    file.close();
    QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        isql = QStandardPaths::findExecutable(QStringLiteral("isql"));
    QProcess run;
    run.start(isql, {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                     QStringLiteral("UTF8"), QStringLiteral("-i"), file.fileName()});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    return path;
}

class RegisterWindowTest : public ::testing::TestWithParam<Collation> {
protected:
    void SetUp() override {
        db.DatabaseName = file.Path();
        if (GetParam().Order != Table::NameOrder::CaseFolded) {
            ASSERT_TRUE(dir.isValid());
            db.DatabaseName = MadeWithCollation(dir, QString::fromLatin1(GetParam().Clause));
            ASSERT_FALSE(db.DatabaseName.isEmpty());
        }
        db.UserName = QStringLiteral("SYSDBA");
        db.Connect();
        // Surnames with many equal ones, case variants and Polish letters, stored out of
        // their order.
        const QStringList surnames = {
            QStringLiteral("Nowak"),     QStringLiteral("nowak"),      QStringLiteral("Kowalski"),
            QStringLiteral("KOWAL"),     QStringLiteral("Łukasik"),    QStringLiteral("Lis"),
            QStringLiteral("Żak"),       QStringLiteral("Zając"),      QStringLiteral("Ćwik"),
            QStringLiteral("Cieślak"),   QStringLiteral("Ąbecki"),     QStringLiteral("Abacki"),
            QStringLiteral("Nowak-Lis"), QStringLiteral("Nowakowska"), QStringLiteral("O'Neil"),
            QStringLiteral("Śliwa"),     QStringLiteral("Sikora"),     QStringLiteral("Wójcik"),
            QStringLiteral("Adamczyk"),  QStringLiteral("Śliwińska"),  QStringLiteral("Żółkiewska-Łęcka"),
            QStringLiteral("adamiak"),   QStringLiteral("ŻÓŁTEK")};
        Query insert(&db, &tr);
        insert.SetSQL(
            {QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')")});
        for (int i = 0; i < 400; ++i) {
            insert.ParamByName(QStringLiteral("ID")) = 1000 + (i * 7919) % 400;
            insert.ParamByName(QStringLiteral("N")) = surnames[(i * 31) % surnames.size()];
            insert.ExecSQL();
        }
        tr.Commit();
        reg.SetDatabase(&db);
        reg.SetTransaction(&tr);
        reg.TableName = QStringLiteral("PODATNIK");
        reg.KeyFields = {QStringLiteral("PODATID")};
        reg.OrderFields = {QStringLiteral("NAZWISKO")};
        reg.PacketRecords = 20;
        everyRow = EveryRow();
    }

    // The register as it reads from the top, every row.
    std::vector<std::pair<int, QString>> EveryRow() {
        std::vector<std::pair<int, QString>> rows;
        Query all(&db, &tr);
        all.SetSQL({QStringLiteral("select PODATID, NAZWISKO from PODATNIK order by NAZWISKO")});
        all.Open();
        for (int r = 0; r < all.RecordCount(); ++r)
            rows.emplace_back(all.ValueAt(r, 0).AsInteger(), all.ValueAt(r, 1).AsString());
        all.Close();
        return rows;
    }

    int Id() { return reg.FieldByName(u"PODATID").AsInteger(); }

    // The ids of the rows held, in order.
    std::vector<std::pair<int, QString>> Held() {
        std::vector<std::pair<int, QString>> rows;
        for (int r = 0; r < reg.RecordCount(); ++r)
            rows.emplace_back(reg.ValueAt(r, reg.FieldIndex(u"PODATID")).AsInteger(),
                              reg.ValueAt(r, reg.FieldIndex(u"NAZWISKO")).AsString());
        return rows;
    }

    // Whether the rows held stand in the register as they stand together in `rows`.
    static bool RunOf(const std::vector<std::pair<int, QString>>& held,
                      const std::vector<std::pair<int, QString>>& rows) {
        return !held.empty() && std::search(rows.begin(), rows.end(), held.begin(), held.end()) != rows.end();
    }

    QTemporaryDir dir;
    TestDatabase file;
    Database db;
    Transaction tr{&db};
    Table reg;
    std::vector<std::pair<int, QString>> everyRow;
};

TEST_P(RegisterWindowTest, SearchFindsWhatAScanOfEveryRowFindsWithoutReadingTheRowsBefore) {
    bool rowsOnly = false;
    for (const char* typed :
         {"a",     "ą",      "Ąb",           "c",   "ć",    "kow",   "KOWALS", "l",   "ł",
          "nowak", "Nowak-", "nowako",       "o'",  "s",    "ś",     "z",      "ż",   "Żak",
          "wÓj",   "x",      "Nowakowskaa",  "Жук", "adam", "ADAMI", "żół",    "Żół", "ŻÓŁT",
          "śliwa", "Śliwi",  "żółkiewska-łę"}) {
        const QString text = QString::fromUtf8(typed);
        std::optional<int> expected;
        for (const auto& [id, name] : everyRow)
            if (name.startsWith(text, Qt::CaseInsensitive)) {
                expected = id;
                break;
            }
        reg.Close();
        // Every other time opened without its search readied: the search reads the
        // column's collation itself.
        rowsOnly = !rowsOnly;
        if (rowsOnly)
            reg.OpenRows();
        else
            reg.Open();
        reg.SetCurrentIndex(3);
        const int before = Id();
        const bool found = reg.Locate(QStringLiteral("NAZWISKO"), text, {true, true});
        EXPECT_EQ(found, expected.has_value()) << typed;
        EXPECT_EQ(Id(), expected.value_or(before)) << typed;
        EXPECT_LE(reg.RecordCount(), 40) << typed;
        EXPECT_EQ(reg.NameOrdering(), GetParam().Order);
    }
}

TEST_P(RegisterWindowTest, TheRowsBeforeAndAfterARowFoundMakeTheWholeRegisterInItsOrder) {
    reg.Open();
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("nowak"), {true, true}));
    const int found = Id();
    ASSERT_TRUE(reg.CanFetchBefore());
    DatasetModel model(reg, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko")}});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const int shown = model.rowCount();
    ASSERT_GT(reg.FetchBefore(), 0);
    // The rows come before the first one; the current row stays the row found.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(model.rowCount(), reg.RecordCount());
    EXPECT_EQ(model.rowCount() - shown, inserted.at(0).at(2).toInt() + 1);
    EXPECT_EQ(Id(), found);
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    reg.Last();
    EXPECT_EQ(Held(), everyRow);
    EXPECT_EQ(reg.ValueAt(reg.CurrentIndex(), reg.FieldIndex(u"PODATID")).AsInteger(), everyRow.back().first);
}

TEST_P(RegisterWindowTest, LocateByKeyAndFirstReachRowsNotRead) {
    reg.Open();
    const int last = everyRow.back().first;
    ASSERT_TRUE(reg.Locate(QStringLiteral("PodatId"), FieldValue(last)));
    EXPECT_EQ(Id(), last);
    EXPECT_LE(reg.RecordCount(), 80); // the last row and a screen of the rows before it
    EXPECT_FALSE(reg.Locate(QStringLiteral("PodatId"), FieldValue(99999)));
    EXPECT_EQ(Id(), last);
    // Back to the first row of all, read from the top again.
    reg.First();
    EXPECT_EQ(Id(), everyRow.front().first);
    EXPECT_FALSE(reg.CanFetchBefore());
    // A key among the rows read is found there.
    ASSERT_TRUE(reg.Locate(QStringLiteral("PodatId"), FieldValue(everyRow[5].first)));
    EXPECT_EQ(reg.CurrentIndex(), 5);
}

// A row found among the last of all comes with a screen of the rows before it, so that a
// grid shows the end of the register filled instead of the row alone.
TEST_P(RegisterWindowTest, ARowFoundAmongTheLastComesWithAScreenOfTheRowsBeforeIt) {
    Query insert(&db, &tr);
    insert.SetSQL(
        {QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (9001, :N, 'Jan')")});
    // After the last name in every collation: the last name with a letter more.
    const QString name = everyRow.back().second + QString::fromUtf8("ż");
    insert.ParamByName(QStringLiteral("N")) = name;
    insert.ExecSQL();
    tr.Commit();
    everyRow = EveryRow();
    ASSERT_EQ(everyRow.back().first, 9001);
    reg.Open();
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), name.toLower(), {true, true}));
    EXPECT_EQ(Id(), 9001);
    EXPECT_EQ(reg.CurrentIndex(), reg.RecordCount() - 1);
    EXPECT_GE(reg.RecordCount(), reg.PacketRecords + 1);
    EXPECT_LE(reg.RecordCount(), 80); // not every row before it
    EXPECT_TRUE(RunOf(Held(), everyRow));
    EXPECT_TRUE(reg.CanFetchBefore());
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    EXPECT_EQ(Held(), everyRow);
}

// Typed letter by letter, as into the search edit, each search finds what a scan of every
// row finds: also where the rows an earlier search read answer it.
TEST_P(RegisterWindowTest, ANameTypedLetterByLetterFindsWhatAScanFinds) {
    reg.Open();
    for (const char* word : {"nowakowska", "żółkiewska-łęcka", "kowalski", "śliwińska", "adamiak",
                             "nowak-lis", "zzz", "lis", "abackiego"}) {
        const QString name = QString::fromUtf8(word);
        for (qsizetype typed = 1; typed <= name.size(); ++typed) {
            const QString text = name.left(typed);
            std::optional<int> expected;
            for (const auto& [id, stored] : everyRow)
                if (stored.startsWith(text, Qt::CaseInsensitive)) {
                    expected = id;
                    break;
                }
            const int before = Id();
            EXPECT_EQ(reg.Locate(QStringLiteral("NAZWISKO"), text, {true, true}), expected.has_value())
                << text.toStdString();
            EXPECT_EQ(Id(), expected.value_or(before)) << text.toStdString();
        }
    }
}

// A row the register itself saves is found by the next search, which the rows the search
// before it read would have answered otherwise.
TEST_P(RegisterWindowTest, ARowSavedHereIsFoundByTheNextSearch) {
    reg.Open();
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("kowa"), {true, true}));
    reg.Insert();
    reg.FieldByName(u"PODATID").SetAsInteger(5001);
    reg.FieldByName(u"IMIE1").SetAsString(QStringLiteral("Anna"));
    reg.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Kowa"));
    reg.Post(); // written in the table's transaction, which the search shares
    const auto rows = EveryRow();
    const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return row.second.startsWith(QStringLiteral("kowa"), Qt::CaseInsensitive);
    });
    ASSERT_NE(first, rows.end());
    reg.SetCurrentIndex(0);
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("kowa"), {true, true}));
    EXPECT_EQ(Id(), first->first);
}

// Read on a packet at a time from the top, and both ways from a row found (as a grid reads
// when scrolled), the register is whole and in its order: groups of equal names longer
// than a packet are read on whole, no row twice.
TEST_P(RegisterWindowTest, ReadOnAPacketAtATimeTheRegisterIsWholeAndInItsOrder) {
    reg.Open();
    while (reg.CanFetchMore())
        reg.FetchMore();
    EXPECT_EQ(Held(), everyRow);
    reg.Close();
    reg.Open();
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("nowak"), {true, true}));
    while (reg.CanFetchMore())
        reg.FetchMore();
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    EXPECT_EQ(Held(), everyRow);
}

// A row changed after a search moved the table on is not held twice when the rows before
// it are read.
TEST_P(RegisterWindowTest, AChangedRowIsHeldOnce) {
    reg.Open();
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("z"), {true, true}));
    reg.Edit();
    reg.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Abacka"));
    reg.Post(); // kept in memory only: no update object in this test
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    reg.Last();
    std::set<int> ids;
    for (const auto& [id, name] : Held())
        EXPECT_TRUE(ids.insert(id).second) << id;
    EXPECT_EQ(ids.size(), everyRow.size());
}

// A row added or renamed stands at its place in the register's order among the rows
// around it, read afresh from its name as a search reads; the register is not read from
// the top.
TEST_P(RegisterWindowTest, ASavedRowStandsAtItsPlaceAmongItsNeighbours) {
    reg.Open();
    struct Case {
        int id; // a new row; 0: the current row renamed
        const char* name;
    };
    const Case cases[] = {
        {5001, "Żółkiewska-Łęcka"}, {5002, "Śliwińska"}, {5003, "Adamczyk"}, {0, "Babacka"}, {0, "Zzyzx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.id > 0) {
            reg.Insert();
            reg.FieldByName(u"PODATID").SetAsInteger(c.id);
            reg.FieldByName(u"IMIE1").SetAsString(QStringLiteral("Anna"));
        } else {
            reg.Edit();
        }
        reg.FieldByName(u"NAZWISKO").SetAsString(QString::fromUtf8(c.name));
        reg.Post(); // written in the table's transaction, which the reads below share
        const int id = Id();
        ASSERT_TRUE(reg.PlaceCurrentRow());
        EXPECT_EQ(Id(), id);
        const auto rows = EveryRow();
        const auto held = Held();
        EXPECT_TRUE(RunOf(held, rows));
        EXPECT_LE(held.size(), 80u); // not the whole register: a few packets around it
        const auto at =
            std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == id; });
        ASSERT_NE(at, rows.end());
        // Rows before it and after it are shown with it, unless it is the first or the last.
        if (at != rows.begin()) {
            EXPECT_GT(reg.CurrentIndex(), 0);
        }
        if (at + 1 != rows.end()) {
            EXPECT_LT(reg.CurrentIndex(), reg.RecordCount() - 1);
        }
    }
    // The rest of the register, read from there both ways, is whole and in its order.
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    reg.Last();
    EXPECT_EQ(Held(), EveryRow());
}

// The end of the register is reached at once: its last rows are read from the end of the
// order, and the rows between are read when going up from there.
TEST_P(RegisterWindowTest, TheEndIsReadFromTheEndOfTheOrder) {
    reg.Open();
    ASSERT_TRUE(reg.CanFetchMore());
    DatasetModel model(reg, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko")}});
    reg.MoveToEnd();
    EXPECT_EQ(Id(), everyRow.back().first);
    EXPECT_EQ(reg.CurrentIndex(), reg.RecordCount() - 1);
    EXPECT_EQ(model.rowCount(), reg.RecordCount());
    EXPECT_LE(reg.RecordCount(), 60);
    EXPECT_TRUE(RunOf(Held(), everyRow));
    EXPECT_FALSE(reg.CanFetchMore());
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    EXPECT_EQ(Held(), everyRow);
    EXPECT_EQ(Id(), everyRow.back().first);
    // Read whole, the end is the last row held.
    reg.SetCurrentIndex(0);
    reg.MoveToEnd();
    EXPECT_EQ(reg.RecordCount(), int(everyRow.size()));
    EXPECT_EQ(Id(), everyRow.back().first);
}

INSTANTIATE_TEST_SUITE_P(Collations, RegisterWindowTest, ::testing::ValuesIn(Collations),
                         [](const ::testing::TestParamInfo<Collation>& run) {
                             return std::string(run.param.Order == Table::NameOrder::CaseFolded  ? "Polish"
                                                : run.param.Order == Table::NameOrder::CodePoint ? "None"
                                                                                                 : "Czech");
                         });

} // namespace
