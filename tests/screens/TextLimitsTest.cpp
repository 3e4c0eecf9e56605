// The text edits of the entry screens hold no more than the database keeps of their
// values: the widths are read from the database's own creation script.

#include "screens/TextLimits.h"

#include "ScreenTesting.h"
#include "screens/pit/PitScreens.h"
#include "screens/vat/VatScreens.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The text columns of a table of db/schema.sql and their widths.
std::map<QString, int> SchemaWidths(const QString& table) {
    QFile file(SchemaFile());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString script = QString::fromUtf8(file.readAll());
    const qsizetype start = script.indexOf(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" ("));
    EXPECT_GE(start, 0) << table.toStdString();
    const QString body = script.mid(start, script.indexOf(QStringLiteral(");"), start) - start);
    static const QRegularExpression column(QStringLiteral("^\\s*(\\w+)\\s+(?:VAR)?CHAR\\((\\d+)\\)"),
                                           QRegularExpression::MultilineOption);
    std::map<QString, int> widths;
    for (auto it = column.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        widths[m.captured(1)] = m.captured(2).toInt();
    }
    return widths;
}

class TextLimitsTest : public ScreenTest {
protected:
    // Every text edit of the screen without a mask holds at most its column's width (and
    // no more than its own limit, where the screen gives one).
    template <class S> void ExpectLimits() {
        using R = std::remove_reference_t<decltype(std::declval<S&>().Record())>;
        const std::map<QString, int> pity = SchemaWidths(QStringLiteral("PITY"));
        const int tekst = SchemaWidths(QStringLiteral("TEKSTY")).at(QStringLiteral("TEKST"));
        S screen;
        int checked = 0;
        screen.Description().ForEachCell([&](const CellDescription<R>& cell) {
            if (cell.Kind != CellKind::Text || !cell.Mask.isEmpty())
                return;
            int width = 0;
            for (const FieldEntry<R>& f : R::Fields())
                if (f.Member == cell.Member) {
                    width = f.Kind == ValueKind::Tekst ? tekst : pity.at(QLatin1String(f.Column));
                    break;
                }
            ASSERT_GT(width, 0) << cell.ControlName().toStdString();
            if (cell.MaxLength > 0)
                width = std::min(width, cell.MaxLength);
            auto* edit = Control<QLineEdit>(screen, cell.ControlName());
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->maxLength(), width)
                << screen.objectName().toStdString() << " " << cell.ControlName().toStdString();
            ++checked;
        });
        EXPECT_GT(checked, 0);
    }
};

TEST_F(TextLimitsTest, EveryTextEditHoldsItsColumnsWidth) {
    ExpectLimits<TVat7_9Frm>();
    ExpectLimits<TVat7Frm>();
    ExpectLimits<TPit5_15Frm>();
    ExpectLimits<TPit5_14Frm>();
    ExpectLimits<TPit5Frm>();
}

TEST_F(TextLimitsTest, HeaderWidthsAreTheSchemas) {
    for (const auto& [column, width] : SchemaWidths(QStringLiteral("PITY"))) {
        const int held = text_limits::HeaderColumn(column.toStdString());
        // Columns no screen writes (the kind, the edition, the company flag) have none.
        if (held != 0) {
            EXPECT_EQ(held, width) << column.toStdString();
        }
    }
    for (const char* column : {"NAZWISKO", "URZAD", "POSESJA", "KODPOCZT", "NAZWA"})
        EXPECT_GT(text_limits::HeaderColumn(column), 0) << column;
    EXPECT_EQ(text_limits::Tekst, SchemaWidths(QStringLiteral("TEKSTY")).at(QStringLiteral("TEKST")));
}

} // namespace
