// The frames each entry screen paints with the window colour: exactly the frames its form
// lists as the ones the user fills in; every other frame keeps the face colour. Every row of
// the forms table (FormTable.h) finds its entry below by its title (or its form's, or its
// neighbour's: KeptTitle); a row whose form gives no such list says so.

#include "FormSides.h"
#include "controls/Krata.h"
#include "screens/EntryScreenBase.h"
#include "shell/EditionRows.h"
#include "support/DmFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

// "b1, b5-b20, bPrzych1-bPrzych4": names, and runs of names that differ in their number.
std::set<QString> Frames(const char* list) {
    static const QRegularExpression run(QStringLiteral("^(\\D+)(\\d+)-\\1(\\d+)$"));
    std::set<QString> names;
    for (const QString& item : QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = item.trimmed();
        const QRegularExpressionMatch m = run.match(name);
        if (!m.hasMatch()) {
            names.insert(name);
            continue;
        }
        for (int n = m.captured(2).toInt(); n <= m.captured(3).toInt(); ++n)
            names.insert(m.captured(1) + QString::number(n));
    }
    return names;
}

std::set<QString> Without(std::set<QString> names, const char* name) {
    names.erase(QString::fromLatin1(name));
    return names;
}

// By the row's title, the frames its form paints white; none for a form that lists none.
std::map<std::string, std::optional<std::set<QString>>> PaintedByForm() {
    const std::set<QString> pit5_15 =
        Frames("b1, b5-b20, b23, b24, b31, b32, b35-b41, b43, b47-b50, b52, b55-b59, b61, b63-b68, b73-b77, "
               "b82-b86, b91-b95, b100-b107, b109-b111, b114-b123, b125-b127, b130-b134, b139-b141, "
               "bPrzych1-bPrzych6, bKoszt1-bKoszt6, bSklSpolAktMies, bSklZdrowAktMies");
    const std::set<QString> pit5l_3 =
        Frames("b1, b5-b20, b23, b26, b31, b34-b38, b40, b42, b43-b47, b52-b56, b61-b65, b70-b74, "
               "bPrzych1-bPrzych4, bKoszt1-bKoszt4, bSklSpolAktMies, bSklZdrowAktMies");
    const std::set<QString> pit4_17 = Frames("b1, b6, b8, b9-b42, b44-b50, b52, b54, b55, b56");
    return {
        {"PIT-5 (15)", pit5_15},
        {"PIT-5 (14)", Without(pit5_15, "b52")},
        {"PIT-5 (13)",
         Frames("b19, b20, b23, b24, b31, b32, b35-b43, b45, b49-b52, b57-b61, b63, b65, b70, b79, "
                "b93, b94, b95, b98, b99, b109, b110, b111, b114, b115, b118, b125, "
                "bPrzych1-bPrzych4, bKoszt1-bKoszt4, bSklSpolAktMies, bSklZdrowAktMies")},
        {"PIT-5L (3)", pit5l_3},
        {"PIT-5L (2)", Without(pit5l_3, "b31")},
        {"PIT-5L (1)", Frames("b19, b20, b23, b26, b34-b38, b40, b42, b47, b56, b65, b74, bPrzych1-bPrzych4, "
                              "bKoszt1-bKoszt4, bSklSpolAktMies, bSklZdrowAktMies")},
        {"PIT-4 (17)", pit4_17},
        {"PIT-4 (16)", pit4_17},
        {"PIT-4 (15)", Frames("b19-b42, b44-b50, b52")},
        {"PIT-8A", Frames("b19-b50, b52")},
        {"PIT-11/8B", Frames("b34, b35, b37-b40, b42, b43, b45, b46, b48, b49, b51-b53, b55-b57, b59-b61, "
                             "b63-b65, b67-b69, b71, b72, b74-b78")},
        {"PIT-13", Frames("b20, b21, b23, b24, b26, b27, b29, b30, b37-b41")},
        {"VAT-7 (9)", Frames("b1, b6, b9-b39, b42-b49, b51, b52, b54, b56, b57, b58, b66, b67, b69, b70")},
        {"VAT-7 (8)", Frames("b20-b37, b39-b46, b48, b49, b51, b53, b54, b57, b58")},
        {"VAT-Z", Frames("b1, b4, b6, b7-b20, b22, b24, b25, b26")},
        {"VAT-R", Frames("b1, b5, b6, b8, b10-b27, b39-b43")},
        {"VAT-R/UE", Frames("b1, b3")},
        {"CIT-2", Frames("b1, b4, b5, b6, b8, b9-b18, b19, b20, b21, b24, b27, b28, b29, b31, b32, b36, "
                         "b38, b40, b43, b45, b47, b48, b49-b52, b53, b54, b56")},
        {"PCC-2", Frames("b29, b30")},
        // Rows this test has no list of frames for: their screens are not compared.
        {"NIP-1 (4)", std::nullopt},
        {"NIP-1 (3)", std::nullopt},
        {"NIP-2 (4)", std::nullopt},
        {"NIP-2 (3)", std::nullopt},
        {"NIP-3 (4)", std::nullopt},
        {"NIP-3 (3)", std::nullopt},
        {"NIP-1/A", std::nullopt},
        {"NIP-2/A (4)", std::nullopt},
        {"NIP-2/A (3)", std::nullopt},
        {"NIP-B (4)", std::nullopt},
        {"NIP-B (3)", std::nullopt},
        {"NIP-C (4)", std::nullopt},
        {"NIP-C (3)", std::nullopt},
        {"NIP-D (4)", std::nullopt},
        {"NIP-D (3)", std::nullopt},
        {"VAT-UE", std::nullopt},
        {"VAT-UE/A", std::nullopt},
        {"VAT-UE/B", std::nullopt},
        {"PCC-1", std::nullopt},
        {"IFT-1/IFT-1R", std::nullopt},
    };
}

class FrameColoursTest : public DmFixture {};

TEST_F(FrameColoursTest, EachScreenPaintsWhiteExactlyTheFramesItsFormLists) {
    const std::map<std::string, std::optional<std::set<QString>>> painted = PaintedByForm();
    for (const form_sides::FormCase& row : form_sides::FormCases()) {
        const auto it =
            painted.find(declaration_forms::KeptTitle(QString::fromUtf8(row.Name), [&](const QString& title) {
                             return painted.contains(title.toStdString());
                         }).toStdString());
        if (it == painted.end()) {
            ADD_FAILURE() << row.Name << ": no entry";
            continue;
        }
        if (!it->second)
            continue;
        const std::set<QString>& listed = *it->second;
        const std::unique_ptr<TEntryScreen> screen = row.MakeScreen();
        const QColor white = screen->palette().color(QPalette::Base);
        std::set<QString> whiteFrames;
        for (const TKrata* frame : screen->findChildren<TKrata*>())
            if (frame->Brush().color() == white && frame->Brush().style() != Qt::NoBrush)
                whiteFrames.insert(frame->objectName());
        for (const QString& name : listed)
            EXPECT_TRUE(whiteFrames.contains(name))
                << row.Name << ": " << name.toStdString() << " keeps the face colour";
        for (const QString& name : whiteFrames)
            EXPECT_TRUE(listed.contains(name))
                << row.Name << ": " << name.toStdString() << " is painted white";
    }
    // Every entry names a row of the table or its form.
    for (const auto& [title, frames] : painted)
        EXPECT_TRUE(declaration_forms::NamesRowOrForm(QString::fromStdString(title)))
            << title << " is no row";
}

} // namespace
