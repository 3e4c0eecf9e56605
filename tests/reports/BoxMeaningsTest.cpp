// The report pages label a position's boxes with what the record stores under them: the label
// beside a box's square or cell, and the caption of a framed position, say the record's
// meaning in the official form's words.

#include "PageTesting.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The pages of an edition: the page cases whose names begin with `edition` and " page".
std::vector<const PageCase*> PagesOf(const std::string& edition) {
    std::vector<const PageCase*> pages;
    const std::string prefix = edition + " page ";
    for (const PageCase& c : AllPageCases())
        if (c.Name.rfind(prefix, 0) == 0)
            pages.push_back(&c);
    return pages;
}

// The editions an entry kept under `key` holds for: the edition titled so, else every edition
// of the form named so ("VAT-R": "VAT-R (7)", "VAT-R (8)"), as their page cases name them.
std::vector<std::string> EditionsOf(const char* key) {
    std::vector<std::string> titles;
    for (const PageCase& c : AllPageCases()) {
        const std::string title = c.Name.substr(0, c.Name.rfind(" page "));
        if ((title == key || title.rfind(std::string(key) + " (", 0) == 0) &&
            std::find(titles.begin(), titles.end(), title) == titles.end())
            titles.push_back(title);
    }
    return titles;
}

// The text standing right beside the square or cell of `member` on any page of the edition:
// a label or memo beginning within 2 mm right of it, its top level with the square's or its
// lines reaching down beside the square (a label broken over the lines above its square).
std::optional<QString> LabelBeside(const std::string& edition, const QString& member) {
    for (const PageCase* c : PagesOf(edition)) {
        const std::unique_ptr<TReportPage> page = c->Make();
        const auto& parts = page->Description().Components;
        for (const PageComponent& box : parts) {
            if ((box.Kind != PartKind::CheckBox && box.Kind != PartKind::Cell) || box.Member != member)
                continue;
            const double right = box.Place.Left + box.Place.Width;
            for (const PageComponent& text : parts)
                if ((text.Kind == PartKind::Label || text.Kind == PartKind::Memo) && !text.IsData() &&
                    text.Place.Left >= right - 0.01 && text.Place.Left <= right + 2 &&
                    (std::abs(text.Place.Top - box.Place.Top) < 1 ||
                     (text.Place.Top < box.Place.Top &&
                      text.Place.Top + text.Place.Height >= box.Place.Top + box.Place.Height)))
                    return text.Caption;
            return QString();
        }
    }
    return std::nullopt;
}

// The caption of the part whose caption begins with the position's number, on any page.
std::optional<QString> CaptionNumbered(const std::string& edition, int pole) {
    const QString number = QStringLiteral("%1. ").arg(pole);
    for (const PageCase* c : PagesOf(edition)) {
        const std::unique_ptr<TReportPage> page = c->Make();
        for (const PageComponent& part : page->Description().Components)
            if (part.Caption.startsWith(number) || part.Caption == number.trimmed())
                return part.Caption;
    }
    return std::nullopt;
}

struct BoxCase {
    const char* Edition;
    const char* Member;
    const char* Label;
};

TEST(BoxMeanings, EachBoxIsLabelledWithWhatTheRecordStoresUnderIt) {
    const BoxCase cases[] = {
        {"VAT-R", "P28_1", "1. podmiot niebędący podatnikiem w rozumieniu art. 15 ustawy"},
        {"VAT-R", "P28_2", "2. siedziba lub stałe miejsce zamieszkania poza terytorium kraju"},
        {"VAT-R", "P28_4",
         "4. wyłącznie sprzedaż zwolniona (art. 43 ust. 1 pkt 1-2 i 4-13 oraz art. 82 ustawy)"},
        {"VAT-R", "P28_8", "8. utrata zwolnienia (art. 113 ust. 1 lub 9 ustawy)"},
        {"VAT-R", "P28_10", "10. rezygnacja z opodatkowania sprzedaży wysyłkowej (art. 24 ust. 7 ustawy)"},
        {"VAT-R", "P30_2", "2. utrata prawa do metody kasowej"},
        {"VAT-R", "P30_3", "3. rezygnacja z metody kasowej"},
        {"VAT-R", "P32_2", "2. utrata prawa do rozliczeń kwartalnych"},
        {"VAT-R", "P32_3", "3. rezygnacja z rozliczeń kwartalnych"},
        {"VAT-R", "P34_1", "1. wybór ryczałtu od przewozu osób taksówkami (art. 114 ust. 1 ustawy)"},
        {"VAT-R", "P34_3", "3. korzystanie ze zwolnienia (art. 122 ustawy)"},
        {"VAT-R", "P34_4", "4. rezygnacja ze zwolnienia (art. 123 ustawy)"},
        {"PCC-2", "P7_1", "1. płatnik niebędący osobą fizyczną"},
        {"PCC-2", "P7_2", "2. osoba fizyczna"},
        {"NIP-2 (4)", "P34_1",
         "1. podmiot mający wyodrębnione jednostki wewnętrzne (podatników lub płatników) - jednostka "
         "macierzysta"},
        {"NIP-2 (4)", "P34_2", "2. wyodrębniona jednostka wewnętrzna będąca podatnikiem lub płatnikiem"},
        {"NIP-2 (4)", "P34_4", "4. podatkowa grupa kapitałowa"},
        {"NIP-2 (3)", "P29_1",
         "1. podmiot mający wyodrębnione jednostki wewnętrzne (podatników lub płatników) - jednostka "
         "macierzysta"},
        {"NIP-2 (3)", "P29_3",
         "3. podmiot nie będący wyodrębnioną jednostką wewnętrzną i nie mający takich jednostek"},
        {"NIP-2 (3)", "P34_1", "1. bank lub inna instytucja finansowa"},
        {"NIP-2 (3)", "P34_7", "7. zakład aktywności zawodowej"},
        {"NIP-1 (3)", "P103_1",
         "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres."},
        {"NIP-3 (3)", "P44_1",
         "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres."},
    };
    page_testing::DefaultPrintSettings settings;
    for (const BoxCase& c : cases) {
        const std::vector<std::string> editions = EditionsOf(c.Edition);
        EXPECT_FALSE(editions.empty()) << "no edition of " << c.Edition;
        for (const std::string& edition : editions)
            EXPECT_EQ(LabelBeside(edition, QString::fromLatin1(c.Member)), QString::fromUtf8(c.Label))
                << edition << " " << c.Member;
    }
}

TEST(BoxMeanings, AFramedPositionReadsItsWholeCaption) {
    const struct {
        const char* Edition;
        int Pole;
        const char* Caption;
    } cases[] = {
        {"NIP-2 (4)", 81, "81. Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
        {"NIP-1 (4)", 72, "72. Likwidacja rachunku"},
        {"NIP-1 (4)", 77, "77. Likwidacja rachunku"},
        {"PCC-2", 7, "7. Rodzaj płatnika:"},
    };
    page_testing::DefaultPrintSettings settings;
    for (const auto& c : cases) {
        const std::vector<std::string> editions = EditionsOf(c.Edition);
        EXPECT_FALSE(editions.empty()) << "no edition of " << c.Edition;
        for (const std::string& edition : editions)
            EXPECT_EQ(CaptionNumbered(edition, c.Pole), QString::fromUtf8(c.Caption))
                << edition << " " << c.Pole;
    }
}

} // namespace
