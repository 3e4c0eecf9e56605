/*
 * Pins the tables of declaration kinds and the texts built from them: names, symbols, titles, page
 * counts, attachment lists and captions. A kind number is an index into KindNames and KindSymbols,
 * and a TDeklInfo holds one such number in Kind, from which its readers answer. The setters by
 * name and by symbol go the other way, from text to number, and leave the kind alone when no entry
 * matches. The caption tests pass raw parts and compare the whole finished string, so spaces and
 * separators count as much as words.
 */
#include "core/Kinds.h"

#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

// The named indices and the two tables agree only by position, so a kind inserted in one of them
// shifts the answers of the others. VatZ being KindCount - 1 ties the last name to the end of the
// tables.
TEST(Kinds, TablesAgreeWithTheNamedIndices) {
    EXPECT_EQ(KindNames[Kind::Nip1], QStringLiteral("NIP-1"));
    EXPECT_EQ(KindNames[Kind::Pit11], QStringLiteral("PIT-11/8B"));
    EXPECT_EQ(KindNames[Kind::Ift1], QStringLiteral("IFT-1/IFT-1R"));
    EXPECT_EQ(KindSymbols[Kind::Pit5L], QStringLiteral("P5L"));
    EXPECT_EQ(KindSymbols[Kind::VatRUE], QStringLiteral("VRUE"));
    EXPECT_EQ(KindSymbols[Kind::Pcc2], QStringLiteral("PCC2"));
    EXPECT_EQ(static_cast<int>(Kind::VatZ), KindCount - 1);
}

TEST(Kinds, SymbolsFitTheirColumnAndAreUnique) {
    QSet<QString> symbols;
    QSet<QString> names;
    for (int k = 0; k < KindCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_LE(KindSymbols[i].size(), 5) << k;
        EXPECT_FALSE(KindSymbols[i].isEmpty()) << k;
        // Name and symbol are the same text for VAT-Z alone; NIP-1, for one, has the symbol N1.
        // Comparing two bools demands both directions: equal at VatZ, different at every other
        // index.
        EXPECT_EQ(KindSymbols[i] == KindNames[i], k == Kind::VatZ) << k;
        symbols.insert(KindSymbols[i]);
        names.insert(KindNames[i]);
    }
    // A set drops duplicates, so its size reaches KindCount only when no two entries are equal.
    // With a repeated symbol, a look-up by symbol could not tell the two kinds apart.
    EXPECT_EQ(symbols.size(), KindCount);
    EXPECT_EQ(names.size(), KindCount);
}

TEST(Kinds, TitlesKeepTheSystemsOwnWording) {
    TDeklInfo info;
    info.SetKind(Kind::Pit13);
    EXPECT_EQ(info.KindTitle(),
              QStringLiteral("Deklaracja o dochodach z odpłatnego zbycia udziałów w spółkach, akcji itp."));
    info.SetKind(Kind::VatZ);
    EXPECT_EQ(info.KindTitle(),
              QStringLiteral("Zgłoszenie o zaprzestaniu wykonywania czynności podlegających "
                             "opodatkowaniu podatkiem VAT"));
    info.SetKind(Kind::Ift1);
    EXPECT_EQ(info.KindTitle(), QStringLiteral("Informacja o wysokości przychodu (osoby fizyczne niemające w "
                                               "Polsce miejsca zamieszkania"));
    info.SetKind(Kind::VatRUE);
    EXPECT_EQ(info.KindTitle(),
              QStringLiteral("Informacja dotycząca obowiązku podatkowego w zakresie transakcji "
                             "wewnątrzwspólnotowych"));
}

TEST(TDeklInfo, SetKindByNameComparesTheWholeTextInUpperCase) {
    struct Case {
        const char* name;
        int kind;
    };
    // NIP-1 is also the beginning of NIP-1/A, yet each finds its own kind, and lower or mixed case
    // finds the same entry as upper case.
    const Case cases[] = {
        {"NIP-1", Kind::Nip1},      {"NIP-1/A", Kind::Nip1A},   {"nip-1/a", Kind::Nip1A},
        {"Vat-Ue/b", Kind::VatUEB}, {"pit-11/8b", Kind::Pit11}, {"ift-1/ift-1r", Kind::Ift1},
        {"vat-z", Kind::VatZ},      {"PCC-2", Kind::Pcc2},
    };
    for (const Case& c : cases) {
        TDeklInfo info;
        // Starts from a kind that no case expects, so a look-up that finds nothing and leaves the
        // kind alone cannot pass.
        info.SetKind(Kind::Vat7);
        info.SetKindByName(QString::fromUtf8(c.name));
        EXPECT_EQ(info.Kind, c.kind) << c.name;
        EXPECT_EQ(info.KindName(), KindNames[static_cast<std::size_t>(c.kind)]) << c.name;
    }
}

TEST(TDeklInfo, SetKindBySymbol) {
    struct Case {
        const char* symbol;
        int kind;
    };
    const Case cases[] = {
        {"N1", Kind::Nip1},   {"n1a", Kind::Nip1A},   {"vat-z", Kind::VatZ},
        {"p5l", Kind::Pit5L}, {"VUEA", Kind::VatUEA}, {"cit2", Kind::Cit2},
    };
    for (const Case& c : cases) {
        TDeklInfo info;
        info.SetKind(Kind::Vat7);
        info.SetKindBySymbol(QString::fromUtf8(c.symbol));
        EXPECT_EQ(info.Kind, c.kind) << c.symbol;
        EXPECT_EQ(info.KindSymbol(), KindSymbols[static_cast<std::size_t>(c.kind)]) << c.symbol;
    }
}

TEST(TDeklInfo, NoMatchLeavesTheKind) {
    // Neither trimmed nor upper-cased beyond a to z: the dotless ı would become I otherwise.
    for (const char* text : {"", "NIP-4", " NIP-1", "NIP-1 ", "nıp-1", "VAT-7/A", "N"}) {
        TDeklInfo info;
        info.SetKind(Kind::Pit5);
        // Both look-ups run on the same object, so neither may match: VAT-7/A extends a real name,
        // N only begins one, and the spaces around NIP-1 count as part of the text.
        info.SetKindByName(QString::fromUtf8(text));
        info.SetKindBySymbol(QString::fromUtf8(text));
        EXPECT_EQ(info.Kind, Kind::Pit5) << text;
    }
}

TEST(TDeklInfo, PageCountsAndAttachments) {
    struct Case {
        int kind;
        int pages;
    };
    const Case cases[] = {{Kind::Nip1, 4},  {Kind::Nip5, 0}, {Kind::Pit5A, 0}, {Kind::Pit5X, 1},
                          {Kind::Pit5L, 3}, {Kind::Pcc1, 4}, {Kind::VatZ, 1},  {Kind::VatRUE, 1}};
    // One object serves all the cases, so the answers must follow the kind set last.
    TDeklInfo info;
    for (const Case& c : cases) {
        info.SetKind(static_cast<std::uint8_t>(c.kind));
        EXPECT_EQ(info.PageCount(), c.pages) << c.kind;
    }
    for (int k = 0; k < KindCount; ++k) {
        info.SetKind(static_cast<std::uint8_t>(k));
        const bool offers = k == Kind::Nip1 || k == Kind::Nip2 || k == Kind::VatR || k == Kind::VatUE;
        EXPECT_EQ(info.HasAttachments(), offers) << k;
    }
    // The lists hold bare kind numbers, so a kind inserted below them means renumbering here too.
    EXPECT_EQ(AttachmentKindsNip1, (std::array<std::uint8_t, 3>{4, 6, 7}));
    EXPECT_EQ(AttachmentKindsNip2, (std::array<std::uint8_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(AttachmentKindsVatUE, (std::array<std::uint8_t, 2>{18, 19}));
}

TEST(TDeklInfo, KindOutsideTheTablesReadsEmpty) {
    TDeklInfo info;
    // Written straight to the field, so the number reaches the readers without passing through
    // SetKind; each of them has to cope with an index past the tables.
    info.Kind = 200;
    EXPECT_TRUE(info.KindName().isEmpty());
    EXPECT_TRUE(info.KindSymbol().isEmpty());
    EXPECT_TRUE(info.KindTitle().isEmpty());
    EXPECT_EQ(info.PageCount(), 0);
    EXPECT_FALSE(info.HasAttachments());
}

TEST(Kinds, Wojewodztwa) {
    // A fatal check, because the indexing below needs all sixteen entries. The order is the Polish
    // alphabet's, with Ł after L and Ś after S; sorting by code point would move those names
    // behind Zachodniopomorskie.
    ASSERT_EQ(Wojewodztwa.size(), 16u);
    EXPECT_EQ(Wojewodztwa[0], QStringLiteral("Dolnośląskie"));
    EXPECT_EQ(Wojewodztwa[4], QStringLiteral("Łódzkie"));
    EXPECT_EQ(Wojewodztwa[11], QStringLiteral("Śląskie"));
    EXPECT_EQ(Wojewodztwa[12], QStringLiteral("Świętokrzyskie"));
    EXPECT_EQ(Wojewodztwa[15], QStringLiteral("Zachodniopomorskie"));
}

TEST(Captions, PartsAreTrimmedBeforeJoining) {
    EXPECT_EQ(DeklCaptionPerson(Kind::Nip1, QStringLiteral(" 4 "), QStringLiteral(" Kowalski "),
                                QStringLiteral("  Jan  ")),
              QStringLiteral("NIP-1 (4) - Kowalski Jan"));
    EXPECT_EQ(DeklCaption(Kind::VatR, QStringLiteral("3"), QStringLiteral("  Firma Sp. z o.o.  ")),
              QStringLiteral("VAT-R (3) - Firma Sp. z o.o."));
    // Empty parts keep the fixed frame here: the brackets and the dash stay, with nothing between
    // or after them.
    EXPECT_EQ(DeklCaption(Kind::VatUE, QString(), QString()), QStringLiteral("VAT-UE () - "));
}

TEST(Captions, PersonCaptionAddsTheDateWhenGiven) {
    EXPECT_EQ(PersonCaption(QStringLiteral("Kowalska "), QStringLiteral(" Anna"), QDate(1970, 3, 5)),
              QStringLiteral("Kowalska Anna 05-03-1970"));
    EXPECT_EQ(PersonCaption(QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate(2001, 12, 24)),
              QStringLiteral("Nowak Jan 24-12-2001"));
    // A null QDate leaves out the date together with the space before it.
    EXPECT_EQ(PersonCaption(QStringLiteral("Nowak"), QStringLiteral("Jan"), QDate()),
              QStringLiteral("Nowak Jan"));
}

// A name or address joined from parts never shows a separator of an empty part.
TEST(Captions, JoinedPartsLeaveOutTheEmptyOnes) {
    struct Case {
        QStringList parts;
        const char* separator;
        const char* joined;
    };
    // Parts are trimmed first and dropped if nothing is left, so the two spaces in the second case
    // count as empty and no lone separator remains.
    const Case cases[] = {
        {{"Kowalczyk-Żabińska", "Małgorzata", ""}, ", ", "Kowalczyk-Żabińska, Małgorzata"},
        {{"", "  "}, ", ", ""},
        {{" Jan ", "", "Maria"}, ", ", "Jan, Maria"},
        {{"", "Anna"}, " ", "Anna"},
        {{"Nowak", "Jan", "Piotr"}, ", ", "Nowak, Jan, Piotr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinParts(c.parts, QString::fromUtf8(c.separator)), QString::fromUtf8(c.joined))
            << c.joined;
    EXPECT_EQ(PersonCaption(QStringLiteral("Nowak"), QString(), QDate(2001, 12, 24)),
              QStringLiteral("Nowak 24-12-2001"));
    EXPECT_EQ(PersonCaption(QString(), QStringLiteral(" "), QDate()), QString());
    EXPECT_EQ(DeklCaptionPerson(Kind::Nip1, QStringLiteral("4"), QString(), QStringLiteral("Jan")),
              QStringLiteral("NIP-1 (4) - Jan"));
}

TEST(Captions, PageTitle) {
    EXPECT_EQ(PageTitle(Kind::Vat7, 2), QStringLiteral("VAT-7 - Strona 2"));
    EXPECT_EQ(PageTitle(Kind::Nip1, 12), QStringLiteral("NIP-1 - Strona 12"));
    EXPECT_EQ(PageTitle(Kind::Pit11, 1), QStringLiteral("PIT-11/8B - Strona 1"));
}
