// The edition's mark each report page prints, "(3)" beside the form's symbol: in its footer
// component, in a label under the symbol or at the foot, or within the foot's text. Every
// page of every edition of the table prints its own edition's mark and no other, and a new
// edition made of its neighbour's sheet with a number of its own prints that number on
// every page, whichever way its pages draw the mark.

#include "PageTesting.h"
#include "records/CurrentNip.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "reports/QRPit.h"
#include "shell/EditionRows.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// The edition marks a page prints: its footer component's, and each "(n)" of its own texts.
QStringList MarksOf(const PageDescription& page) {
    QStringList marks;
    if (page.Footer)
        marks << EditionMark(page.Footer->Version);
    static const QRegularExpression mark(QStringLiteral("\\(\\d+\\)"));
    for (const PageComponent& c : page.Components) {
        if (c.IsData())
            continue;
        for (auto it = mark.globalMatch(c.Caption); it.hasNext();)
            marks << it.next().captured();
    }
    return marks;
}

// The pages of an edition against its own mark: every mark a page prints is its own, and a
// form that marks a page marks every page.
void ExpectOwnMarks(const QString& title, const ReportPages& pages, const QString& own) {
    std::size_t marked = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QStringList marks = MarksOf(pages[i]->Description());
        for (const QString& m : marks)
            EXPECT_EQ(m.toStdString(), own.toStdString()) << title.toStdString() << " page " << i + 1;
        marked += marks.isEmpty() ? 0 : 1;
    }
    EXPECT_TRUE(marked == 0 || marked == pages.size()) << title.toStdString() << ": " << marked << " of "
                                                       << pages.size() << " pages print the edition's mark";
}

class EditionMarksTest : public testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_F(EditionMarksTest, EveryPageOfEveryEditionPrintsItsOwnEditionsMark) {
    declaration_forms::EveryRow([](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        ExpectOwnMarks(row.Title(), row.ReportPages(), EditionMark(QLatin1String(R::Wersja)));
    });
}

// The next edition of sheet S: its neighbour's sheet with a number no edition has.
inline constexpr const char* NextNumber = "77";
template <const auto& S>
inline constexpr auto Next = [] {
    auto next = S;
    next.Version = NextNumber;
    return next;
}();

struct NextEdition {
    const char* Name;
    PageMaker Pages;
};

using namespace declaration_forms;

// One edition of each way a page draws the mark: the footer's symbol and edition labels (PCC-1,
// which also marks page 1 under its symbol, and PCC-2), the edition-3 NIP forms' foot (their
// texts shared by every edition-3 form), the edition-4 NIP forms' labelled foot, a footer
// component (NIP-1, PIT-4, VAT-7) and the notices' foot in one text (VAT-R).
const NextEdition NextEditions[] = {
    {"PCC-1", Pcc1Family::Pages<&CurrentPcc1, Next<Pcc1_3Sheet>>},
    {"PCC-2", Pcc2Family::Pages<&CurrentPCC2, Next<Pcc2_1Sheet>>},
    {"NIP-B (3)", NipB_3Family::Pages<&CurrentNipB, Next<NipBSheet>>},
    {"NIP-2 (3)", Nip2_3Family::Pages<&CurrentNip2, Next<Nip2Sheet>>},
    {"NIP-2 (4)", Nip2_4Family::Pages<&CurrentNip2_4, Next<Nip2_4Sheet>>},
    {"NIP-B (4)", NipB_4Family::Pages<&CurrentNipB_4, Next<NipB_4Sheet>>},
    {"NIP-1 (4)", Nip1_4Family::Pages<&CurrentNip1_4, Next<Nip1_4Sheet>>},
    {"PIT-4 (17)", Pit4Family::Pages<&CurrentPit4_17, Next<Pit4_17Sheet>>},
    {"VAT-7 (9)", Vat7Family::Pages<&CurrentVat7_9, Next<Vat7_9Sheet>>},
    {"VAT-R", VatRFamily::Pages<&CurrentVatR, Next<VatR_7Sheet>>},
};

TEST_F(EditionMarksTest, ANewEditionMadeOfItsNeighboursSheetPrintsItsOwnNumber) {
    const QString own = EditionMark(QLatin1String(NextNumber));
    for (const NextEdition& e : NextEditions) {
        const ReportPages pages = e.Pages();
        ExpectOwnMarks(QString::fromLatin1(e.Name), pages, own);
        EXPECT_FALSE(MarksOf(pages.front()->Description()).isEmpty()) << e.Name << " prints no mark";
    }
}

} // namespace
