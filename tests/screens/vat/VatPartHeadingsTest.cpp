// The VAT notices' and declarations' screens head each part as their sheets word it, each
// part once: a section's title, or a note standing first in its section, that begins with a
// part's mark ("A.", "B.2.") is the first line of that part's heading on the screen.

#include "screens/vat/VatScreens.h"
#include "sheets/vat/FVat7_9Captions.h"
#include "sheets/vat/FVatRCaptions.h"
#include "sheets/vat/FVatRUECaptions.h"
#include "sheets/vat/FVatZ_4Captions.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// The titles and leading notes of a screen's sections, in order.
template <class R> QStringList HeadsOf(const ScreenDescription<R>& s) {
    QStringList heads;
    for (const auto& page : s.Pages)
        for (const auto& section : page.Sections) {
            heads << section.Caption;
            if (!section.Rows.empty() && !section.Rows.front().Cells.empty() &&
                section.Rows.front().Cells.front().Kind == CellKind::Note)
                heads << section.Rows.front().Cells.front().Caption;
        }
    return heads;
}

void ExpectHeadingsOfSheet(const QStringList& heads, const HeadingTable& sheet) {
    static const QRegularExpression mark(QStringLiteral("^([A-Z]\\.(\\d+\\.)?) "));
    std::set<QString> seen;
    for (const QString& head : heads) {
        const QRegularExpressionMatch m = mark.match(head);
        if (!m.hasMatch())
            continue;
        const QString part = m.captured(1);
        EXPECT_TRUE(seen.insert(part).second) << "part " << part.toStdString() << " headed twice";
        const QString expected = QString::fromStdString(sheet.OnScreen(part.toUtf8().constData()))
                                     .split(QLatin1Char('\n'))
                                     .front();
        EXPECT_EQ(head.toStdString(), expected.toStdString());
    }
    EXPECT_FALSE(seen.empty());
}

TEST(VatPartHeadingsTest, EveryPartIsHeadedOnceAsItsSheetWordsIt) {
    ExpectHeadingsOfSheet(HeadsOf(TVatR_7Frm::Description()), VatRHeadings);
    ExpectHeadingsOfSheet(HeadsOf(TVatZ_4Frm::Description()), VatZ_4Headings);
    ExpectHeadingsOfSheet(HeadsOf(TVatRUE_1Frm::Description()), VatRUEHeadings);
    ExpectHeadingsOfSheet(HeadsOf(TVat7_9Frm::Description()), Vat7_9Headings);
}

} // namespace
