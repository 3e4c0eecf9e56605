/*
 * Drives a DatasetModel over in-memory tables and reads the results back through the item-model
 * calls a view would use. The tests change the table itself by opening, posting, locating,
 * deleting and closing, and expect the model to follow. Each table is declared before the model
 * built on it, so the model is destroyed first. Besides plain columns, the tests cover a view that
 * moves the current row during a reset, a computed column and a switch to a second table.
 */
#include "platform/DatasetModel.h"

#include "platform/MemTable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(DatasetModel, ShowsTheChosenFieldsAndFollowsTheDataset) {
    MemTable table({FieldDef{QStringLiteral("NAZWISKO"), FieldType::String, 50, 0, {}},
                    FieldDef{QStringLiteral("DATAUR"), FieldType::Date, 0, 0, QStringLiteral("dd-mm-yyyy")},
                    FieldDef{QStringLiteral("PODATID"), FieldType::Integer, 0, 0, {}}});
    // Built while the table is closed, so the later Open and posts have to reach a model that
    // already exists. PODATID is not listed, hence two columns from three fields.
    DatasetModel model(table, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko")},
                               {QStringLiteral("DATAUR"), QStringLiteral("Data urodzenia")}});
    EXPECT_EQ(model.rowCount(), 0); // closed
    table.Open();
    // The second row has an invalid QDate, which must show as empty text, not as a formatted date.
    for (const auto& [name, date] : {std::pair{"Nowak", QDate(1970, 1, 2)}, std::pair{"Żak", QDate()}}) {
        table.Insert();
        table.FieldByName(u"NAZWISKO").SetAsString(QString::fromUtf8(name));
        table.FieldByName(u"DATAUR").SetAsDate(date);
        table.Post();
    }
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Data urodzenia"));
    // The field's dd-mm-yyyy pattern puts the day first: 2 January 1970 gives 02-01-1970, while
    // swapped parts would give 01-02-1970.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("02-01-1970"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("Żak"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QString());

    // Created after the inserts, so the spy counts only the move made by Locate.
    QSignalSpy current(&model, &DatasetModel::CurrentRowChanged);
    ASSERT_TRUE(table.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.takeFirst().at(0).toInt(), 0);
    // The row indicator marks the current row only.
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).toString().isEmpty());
    EXPECT_TRUE(model.headerData(1, Qt::Vertical).toString().isEmpty());
    table.Delete();
    EXPECT_EQ(model.rowCount(), 1);
    table.Close();
    EXPECT_EQ(model.rowCount(), 0);
}

// Three rows of names in a table of the test's own.
void Fill(MemTable& table, std::initializer_list<const char*> names) {
    table.Open();
    for (const char* name : names) {
        table.Insert();
        table.FieldByName(u"NAZWISKO").SetAsString(QString::fromUtf8(name));
        table.Post();
    }
}

MemTable Names() {
    return MemTable({FieldDef{QStringLiteral("NAZWISKO"), FieldType::String, 50, 0, {}}});
}

TEST(DatasetModel, AViewMovingTheCurrentRowWhenARowGoesMovesItAmongTheRowsLeft) {
    MemTable table = Names();
    Fill(table, {"Adamski", "Nowak", "Żak"});
    DatasetModel model(table, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko")}});
    // A grid that puts its cursor back on the first row whenever the model is reset, and
    // moves the dataset with it.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { table.SetCurrentIndex(0); });
    // Nowak, in the middle, is deleted. The lambda is called directly, so a reset during Delete
    // moves the current row before Delete returns.
    table.SetCurrentIndex(1);
    table.Delete();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Adamski"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("Żak"));
}

TEST(DatasetModel, ComputedColumnsAndAnotherSourceThroughTheSameColumns) {
    MemTable first = Names(), second = Names();
    Fill(first, {"Adamski"});
    Fill(second, {"Nowak", "Żak"});
    // The second column has no field behind it: its function takes the first letter of field 0. It
    // receives the dataset as an argument, so the same column gives "A" for Adamski and, after
    // SetSource, "Ż" for Żak.
    DatasetModel model(
        first,
        {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko")},
         {QStringLiteral("Litera"), QStringLiteral("Litera"),
          [](const Dataset& d, int row) { return d.ValueAt(row, 0).AsString().left(1); }, Qt::AlignHCenter}});
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("A"));
    // The column names only a horizontal alignment; the model adds the vertical centring.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignHCenter | Qt::AlignVCenter);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.SetSource(second);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("Ż"));
    // The first dataset no longer reaches the model.
    first.Close();
    EXPECT_EQ(model.rowCount(), 2);
    model.SetTitle(0, QStringLiteral("Nazwa"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nazwa"));
}

} // namespace
