#include "platform/DbError.h"
#include "platform/MemTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<FieldDef> Fields() {
    return {FieldDef{QStringLiteral("PITID"), FieldType::Integer, 0, 0, {}},
            FieldDef{QStringLiteral("POLE"), FieldType::Integer, 0, 0, {}},
            FieldDef{QStringLiteral("TEKST"), FieldType::String, 5, 0, {}}};
}

// The same edits on an indexed and a plain table must leave Locate answering alike.
TEST(Dataset, KeyIndexFindsWhatAFullScanFinds) {
    MemTable plain(Fields()), indexed(Fields());
    indexed.SetKeyIndex({QStringLiteral("PITID"), QStringLiteral("POLE")});
    plain.Open();
    indexed.Open();
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        const int pole = int(random() % 40);
        const int op = int(random() % 4);
        for (MemTable* t : {&plain, &indexed}) {
            const bool found = t->Locate({"PITID", "POLE"}, {1, pole});
            if (op == 0 || !found) {
                t->Insert();
                t->FieldByName(u"PITID").SetAsInteger(1);
                t->FieldByName(u"POLE").SetAsInteger(found ? pole + 100 : pole);
                t->Post();
            } else if (op == 1) {
                t->Edit();
                t->FieldByName(u"POLE").SetAsInteger(pole + 50); // the key itself moves
                t->Post();
            } else if (op == 2) {
                t->Delete();
            } else {
                t->Edit();
                t->FieldByName(u"TEKST").SetAsString(QStringLiteral("abcdefgh"));
                t->Cancel();
            }
        }
    }
    ASSERT_EQ(plain.RecordCount(), indexed.RecordCount());
    for (int pole = 0; pole < 200; ++pole) {
        const bool a = plain.Locate({"PITID", "POLE"}, {1, pole});
        const bool b = indexed.Locate({"pitid", "pole"}, {1, pole});
        ASSERT_EQ(a, b) << pole;
        if (a) {
            EXPECT_EQ(plain.CurrentIndex(), indexed.CurrentIndex()) << pole;
        }
    }
    EXPECT_FALSE(indexed.Locate({"PITID", "POLE"}, {2, 1}));
}

// A key given in another kind than the field holds (a number as its text, a text that only
// looks like a number) is found by the index exactly when a full scan finds it.
TEST(Dataset, KeyIndexComparesKeysOfAnotherKindAsAFullScanDoes) {
    const std::vector<FieldDef> fields = {FieldDef{QStringLiteral("PITID"), FieldType::Integer, 0, 0, {}},
                                          FieldDef{QStringLiteral("NAZWA"), FieldType::String, 20, 0, {}}};
    MemTable plain(fields), indexed(fields);
    indexed.SetKeyIndex({QStringLiteral("PITID"), QStringLiteral("NAZWA")});
    const std::vector<std::pair<int, QString>> rows = {
        {-3, QStringLiteral("Gmina")}, {7, QStringLiteral("7")}, {12, QStringLiteral("Łódź")}};
    for (MemTable* t : {&plain, &indexed}) {
        t->Open();
        for (const auto& [id, name] : rows) {
            t->Insert();
            t->FieldByName(u"PITID").SetAsInteger(id);
            t->FieldByName(u"NAZWA").SetAsString(name);
            t->Post();
        }
    }
    const struct {
        FieldValue Id, Name;
        int Row; // -1: not found
    } cases[] = {
        {-3, QStringLiteral("Gmina"), 0},
        {QStringLiteral("-3"), QStringLiteral("Gmina"), 0}, // the number as its text
        {QStringLiteral("-03"), QStringLiteral("Gmina"), -1},
        {7, QStringLiteral("7"), 1},
        {7, 7, -1}, // a text field is not a number
        {12, QStringLiteral("Łódź"), 2},
        {12, QStringLiteral("łódź"), -1},
        {12, QStringLiteral("Łódź "), -1},
        {1, QStringLiteral("2Gmina"), -1},
    };
    for (const auto& c : cases) {
        const std::vector<FieldValue> key = {c.Id, c.Name};
        const QString label = c.Id.AsString() + QLatin1Char('/') + c.Name.AsString();
        plain.First();
        indexed.First();
        const bool a = plain.Locate({"PITID", "NAZWA"}, key);
        const bool b = indexed.Locate({"PITID", "NAZWA"}, key);
        EXPECT_EQ(a, c.Row >= 0) << qPrintable(label);
        EXPECT_EQ(b, a) << qPrintable(label);
        if (a && b) {
            EXPECT_EQ(plain.CurrentIndex(), c.Row) << qPrintable(label);
            EXPECT_EQ(indexed.CurrentIndex(), c.Row) << qPrintable(label);
        }
    }
}

TEST(Dataset, EditingNeedsEditStateAndTextsAreCutToTheFieldSize) {
    MemTable t(Fields());
    t.Open();
    EXPECT_THROW(t.Edit(), DbError); // no row
    t.Insert();
    t.FieldByName(u"TEKST").SetAsString(QStringLiteral("abcdefgh"));
    t.Post();
    EXPECT_EQ(t.FieldByName(u"TEKST").AsString(), QStringLiteral("abcde"));
    EXPECT_THROW(t.FieldByName(u"POLE").SetAsInteger(1), DbError); // browsing
    EXPECT_THROW(t.FieldByName(u"NIEMA"), DbError);
    t.Edit();
    t.FieldByName(u"POLE").SetAsInteger(3);
    EXPECT_EQ(t.FieldByName(u"POLE").OldValue().AsInteger(), 0);
    t.Cancel();
    EXPECT_TRUE(t.FieldByName(u"POLE").IsNull());
}

// A row appended as posted (its writing done elsewhere) leaves the table as an insert and a
// post of the same values would: cut texts, the current row, a key index that finds it, the
// observers told, and a hook before posting still run.
TEST(Dataset, ARowAppendedAsPostedIsAsIfInsertedAndPosted) {
    for (const bool hooked : {false, true}) {
        MemTable inserted(Fields()), appended(Fields());
        int hooks = 0;
        std::vector<DatasetEvent> events;
        for (MemTable* t : {&inserted, &appended}) {
            t->SetKeyIndex({QStringLiteral("PITID"), QStringLiteral("POLE")});
            if (hooked)
                t->BeforePost = [&hooks](Dataset&) { ++hooks; };
            t->Open();
        }
        appended.Subscribe([&events](DatasetEvent e) { events.push_back(e); });
        const Row rows[] = {
            {7, 1, QStringLiteral("abcdefgh")}, {7, 2, FieldValue()}, {8, 1, QStringLiteral("x")}};
        for (const Row& row : rows) {
            inserted.Insert();
            for (int i = 0; i < 3; ++i)
                inserted.FieldByName(Fields()[std::size_t(i)].Name).SetValue(row[std::size_t(i)]);
            inserted.Post();
            appended.AppendPosted(row);
            ASSERT_EQ(appended.RecordCount(), inserted.RecordCount());
            EXPECT_EQ(appended.CurrentIndex(), inserted.CurrentIndex());
            // Found by the key index built at the first row's look-up.
            EXPECT_TRUE(appended.Locate({"PITID", "POLE"}, {row[0], row[1]}));
        }
        for (int row = 0; row < inserted.RecordCount(); ++row)
            for (int field = 0; field < 3; ++field)
                EXPECT_EQ(appended.ValueAt(row, field), inserted.ValueAt(row, field)) << row << ' ' << field;
        EXPECT_EQ(appended.ValueAt(0, 2).AsString(), QStringLiteral("abcde"));
        EXPECT_TRUE(appended.Locate({"PITID", "POLE"}, {7, 2}));
        EXPECT_EQ(appended.CurrentIndex(), 1);
        EXPECT_FALSE(appended.Locate({"PITID", "POLE"}, {8, 2}));
        EXPECT_EQ(hooks, hooked ? 6 : 0) << "both tables' posts run the hook";
        EXPECT_EQ(std::count(events.begin(), events.end(), DatasetEvent::RowChanged), 3);
    }
}

} // namespace
