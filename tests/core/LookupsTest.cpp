// Ids and the look-ups over the declaration headers.

#include "core/Lookups.h"

#include "core/Kinds.h"
#include "core/ValueStore.h"
#include "support/DirectSql.h"
#include "support/DmFixture.h"
#include "support/HeaderRow.h"

#include <tuple>

using namespace currency_literals;

namespace {

// One declaration header to be stored. A zero in rok, mies or glPitId means that the column is not
// set at all, not that 0 is written.
struct Header {
    int pitId;
    const char* symbol;
    int podatId;
    int rok = 0;
    int mies = 0;
    int glPitId = 0;
    const char* urzad = "";
    const char* wersja = "4";
};

class LookupsTest : public DmFixture {
protected:
    // Stores one header from start to finish: InsertHeader hands back the row still open for
    // editing, the optional columns are filled in, Post saves it and ClosePity closes it. The id
    // is built into the first and last name (Jan202, Kowalski202), so a name read back tells which
    // row it came from.
    void Add(const Header& h) {
        Query& p = InsertHeader({h.pitId, h.symbol, h.wersja, h.podatId, "N", QDate(2006, 1, 2)});
        if (h.rok)
            p.FieldByName(u"ROK").SetAsInteger(h.rok);
        if (h.mies)
            p.FieldByName(u"MIES").SetAsInteger(h.mies);
        if (h.glPitId)
            p.FieldByName(u"GLPITID").SetAsInteger(h.glPitId);
        p.FieldByName(u"URZAD").SetAsString(QString::fromUtf8(h.urzad));
        p.FieldByName(u"IMIE_DEKL").SetAsString(QStringLiteral("Jan%1").arg(h.pitId));
        p.FieldByName(u"NAZW_DEKL").SetAsString(QStringLiteral("Kowalski%1").arg(h.pitId));
        p.Post();
        ClosePity();
    }
};

TEST_F(LookupsTest, IdsAreNewOnEveryCallAndTakenAtOnce) {
    const int a = NewPitId();
    const int b = NewPitId();
    EXPECT_NE(a, b);
    // Drawn in a read-only transaction, which writes nothing: the sequence moves on anyway.
    EXPECT_TRUE(DM->TrFunc.ReadOnly());
    // A step of 0 reads the sequence without moving it. It must have reached at least b, the later
    // of the two ids.
    EXPECT_GE(Scalar(QStringLiteral("select gen_id(GEN_PITID, 0) from RDB$DATABASE")).AsInteger(), b);
    // Taxpayers and companies draw from one sequence.
    const int p1 = NewPodatId();
    const int p2 = NewPodatId();
    EXPECT_NE(p1, p2);
    EXPECT_GT(p1, 0);
}

TEST_F(LookupsTest, PeriodLookupsFindTheEarliestDeclarationOfThePeriod) {
    Add({105, "V7", 7, 2006, 1});
    Add({101, "V7", 7, 2006, 1}); // the same period twice: the lower id answers
    Add({102, "V7", 7, 2005, 12});
    Add({103, "P5", 7, 2006, 1});
    Add({104, "V7", 8, 2006, 2});
    EXPECT_EQ(FindPitId(Kind::Vat7, 7, 2006, 1), 101);
    // Client 8 has the only VAT-7 of February 2006, so client 7 gets 0, the answer for nothing
    // found.
    EXPECT_EQ(FindPitId(Kind::Vat7, 7, 2006, 2), 0);
    EXPECT_EQ(FindPitId(Kind::Pit5, 7, 2006, 1), 103);
    EXPECT_EQ(PreviousMonthPitId(Kind::Vat7, 7, 2006, 1), 102); // January looks at December before
    EXPECT_EQ(PreviousMonthPitId(Kind::Vat7, 8, 2006, 3), 104);
    // The month before is January, and client 8 has nothing there; its own February declaration
    // does not count.
    EXPECT_EQ(PreviousMonthPitId(Kind::Vat7, 8, 2006, 2), 0);
    EXPECT_FALSE(DM->q.Active());
}

// Look-ups between two saves start and end no transaction of their own (each would be
// written to the transaction inventory by the next save's commit), yet each sees what was
// committed before it was asked.
TEST_F(LookupsTest, LookupsShareOneReadTransactionAndSeeLaterCommits) {
    // The higher id is stored first, so that 110, added later, must take over as the lowest id of
    // the period. A look-up still reading the state from before the second save would go on
    // answering 111.
    Add({111, "V7", 7, 2006, 3});
    EXPECT_EQ(FindPitId(Kind::Vat7, 7, 2006, 3), 111);
    // Checked before the id is taken, since comparing ids proves sharing only if a transaction is
    // really running.
    ASSERT_TRUE(DM->trRead.InTransaction());
    const std::int64_t read = DM->trRead.Id();
    Add({110, "V7", 7, 2006, 3});
    EXPECT_EQ(FindPitId(Kind::Vat7, 7, 2006, 3), 110);
    EXPECT_EQ(PreviousMonthPitId(Kind::Vat7, 7, 2006, 4), 110);
    EXPECT_EQ(DM->trRead.Id(), read);
    EXPECT_FALSE(DM->q.Active());
}

TEST_F(LookupsTest, KindAndClientLookups) {
    Add({201, "N1", 7, 0, 0, 0, "US Kraków", "4"});
    Add({202, "N1", 7, 0, 0, 0, "US Łódź", "3"});
    Add({203, "N2", 9, 0, 0, 0, "", "4"});
    Add({204, "P4", 9, 2005, 5});
    Add({205, "P4", 9, 2006, 5});
    EXPECT_TRUE(HasDeclaration(Kind::Nip1, 7));
    EXPECT_FALSE(HasDeclaration(Kind::Nip1, 9));
    // The last declaration is the one with the highest id, here 202 and not 201. The office and
    // names read further down come from that same row.
    EXPECT_EQ(LastPitId(Kind::Nip1, 7), 202);
    EXPECT_EQ(LastPitId(Kind::Nip3, 7), 0);
    EXPECT_EQ(MaxPitIdBySymbol(9, QStringLiteral("P4")), 205);
    EXPECT_EQ(MaxPitIdBySymbolYear(9, QStringLiteral("P4"), 2005), 204);
    // Client 9 has P4 rows for 2005 and 2006 only, so a year without one gives 0 instead of the
    // nearest year's id.
    EXPECT_EQ(MaxPitIdBySymbolYear(9, QStringLiteral("P4"), 2004), 0);
    EXPECT_EQ(GetWersja(201), 4);
    EXPECT_EQ(GetWersja(202), 3);
    EXPECT_EQ(GetWersja(999), 0);
    EXPECT_EQ(LastUrzad(Kind::Nip1, 7), QStringLiteral("US Łódź"));
    EXPECT_EQ(LastImieDekl(Kind::Nip1, 7), QStringLiteral("Jan202"));
    EXPECT_EQ(LastNazwDekl(Kind::Nip1, 7), QStringLiteral("Kowalski202"));
    EXPECT_EQ(LastUrzad(Kind::Nip3, 7), QString());
    EXPECT_FALSE(DM->Pity.Active());
}

// The edition is stored as text, and 4a must neither be cut to 4 nor pass for 0, which stands for
// a missing declaration. The query has to be closed on the way out of the exception as well,
// because it is shared through DM.
TEST_F(LookupsTest, AStoredEditionThatIsNoNumberIsAnError) {
    Add({301, "N1", 7, 0, 0, 0, "", "4a"});
    EXPECT_THROW(GetWersja(301), DbError);
    EXPECT_FALSE(DM->q.Active());
}

TEST_F(LookupsTest, AttachmentsCountAndNumberInIdOrder) {
    Add({400, "VUE", 7, 2006, 1});
    // Stored out of id order, so an ordinal taken from the order of insertion would be wrong: 401
    // is the first VUEA and 403 the second. 402 is a VUEB and is counted apart, which makes it
    // number 1 of its own kind and 0, not found, among the VUEA.
    Add({403, "VUEA", 7, 0, 0, 400});
    Add({401, "VUEA", 7, 0, 0, 400});
    Add({402, "VUEB", 7, 0, 0, 400});
    EXPECT_EQ(CountAttachments(400, Kind::VatUEA), 2);
    EXPECT_EQ(CountAttachments(400, Kind::VatUEB), 1);
    EXPECT_EQ(CountAttachments(401, Kind::VatUEA), 0);
    EXPECT_EQ(AttachmentOrdinal(400, 401, Kind::VatUEA), 1);
    EXPECT_EQ(AttachmentOrdinal(400, 403, Kind::VatUEA), 2);
    EXPECT_EQ(AttachmentOrdinal(400, 402, Kind::VatUEB), 1);
    EXPECT_EQ(AttachmentOrdinal(400, 402, Kind::VatUEA), 0);
    // The highest attachment id is taken over both kinds under the parent.
    EXPECT_EQ(MaxAttachmentPitId(400), 403);
    EXPECT_EQ(MaxAttachmentPitId(999), 0);
}

TEST_F(LookupsTest, PodatnikExistsOnlyForTaxpayers) {
    const int taxpayer = NewPodatId();
    // Only drawn, never stored as a taxpayer. Both ids come from the same sequence, so the answer
    // has to come from the table and not from the id itself.
    const int company = NewPodatId();
    Table& p = DM->Podatnik;
    p.Open();
    p.Insert();
    p.FieldByName(u"PODATID").SetAsInteger(taxpayer);
    p.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Nowak"));
    p.FieldByName(u"IMIE1").SetAsString(QStringLiteral("Anna"));
    p.Post();
    // Committed before the question is put, as a look-up is sure to see only what was committed
    // before it.
    DM->trPodatnik.Commit();
    EXPECT_TRUE(PodatnikExists(taxpayer));
    EXPECT_FALSE(PodatnikExists(company));
}

TEST_F(LookupsTest, HeaderRowWithAChangedIdIsFoundByItsOldId) {
    Add({601, "N1", 7});
    OpenPity(601);
    DM->Pity.Edit();
    // Changes the key itself: the update has to find the row by 601 while it writes 602. Searching
    // by the new value would match nothing and the change would be lost.
    DM->Pity.FieldByName(u"PITID").SetAsInteger(602);
    DM->Pity.Post();
    ClosePity();
    OpenPity(602);
    EXPECT_EQ(DM->Pity.RecordCount(), 1);
    EXPECT_EQ(DM->Pity.FieldDefAt(DM->Pity.FieldIndex(u"DATA_WPR")).DisplayFormat,
              QStringLiteral("dd-mm-yyyy"));
    ClosePity();
    OpenPity(601);
    EXPECT_TRUE(DM->Pity.IsEmpty());
    ClosePity();
}

} // namespace

namespace {

TEST_F(LookupsTest, EarlierMonthsNamedValuesTakeEachMonthsFirstDeclarationOnly) {
    // Client 7, PIT-5 of 2006: January; February twice (the lower id counts); March is the
    // month asked about; a VAT-7 of January and another client's January are not its own.
    // A name not asked for is left out.
    Add({601, "P5", 7, 2006, 1});
    Add({603, "P5", 7, 2006, 2});
    Add({602, "P5", 7, 2006, 2});
    Add({604, "P5", 7, 2006, 3});
    Add({605, "V7", 7, 2006, 1});
    Add({606, "P5", 8, 2006, 1});
    Add({607, "P5", 7, 2005, 11});
    const std::pair<int, const char*> values[] = {{601, "1"},  {602, "2"},  {603, "20"}, {604, "3"},
                                                  {605, "50"}, {606, "60"}, {607, "70"}};
    for (const auto& [pitId, text] : values) {
        OpenZmienne(pitId);
        SetZmienna(pitId, QStringLiteral("SKLSPOLAKTMIES"), QString::fromUtf8(text));
        // Every declaration also gets a value under a name that is not asked for, so a missing
        // filter on names would show in the size of the result.
        SetZmienna(pitId, QStringLiteral("PRZYCHAKTMIES1"), QStringLiteral("99"));
        CloseZmienne();
    }
    // The second name is asked for but stored nowhere; it adds no entry, not even an empty one.
    const QStringList names = {QStringLiteral("SKLSPOLAKTMIES"), QStringLiteral("SKLZDROWAKTMIES")};
    const auto found = EarlierMonthsNamedValues(Kind::Pit5, 7, 2006, 3, names);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], std::pair(QStringLiteral("SKLSPOLAKTMIES"), QStringLiteral("1")));
    EXPECT_EQ(found[1], std::pair(QStringLiteral("SKLSPOLAKTMIES"), QStringLiteral("2")));
    // January has no earlier month in its year, and November 2005 (607) is not carried over.
    EXPECT_TRUE(EarlierMonthsNamedValues(Kind::Pit5, 7, 2006, 1, names).empty());
}

TEST_F(LookupsTest, AMonthsFirstDeclarationWithoutNamedValuesAddsNothingFromTheNextOne) {
    Add({611, "P5", 9, 2006, 1});
    Add({612, "P5", 9, 2006, 1});
    // Only the second declaration, 612, has the value. The month's first one is chosen by its
    // header alone, so 611 is taken and the result stays empty.
    OpenZmienne(612);
    SetZmienna(612, QStringLiteral("SKLSPOLAKTMIES"), QStringLiteral("5"));
    CloseZmienne();
    EXPECT_TRUE(EarlierMonthsNamedValues(Kind::Pit5, 9, 2006, 2, {QStringLiteral("SKLSPOLAKTMIES")}).empty());
}

// The amounts of a period come from its first declaration (the lowest id), found in the same
// statement: a position it lacks is 0 even when the period's other declaration has it, and a
// period without a declaration of the kind gives 0 everywhere.
TEST_F(LookupsTest, PeriodAmountsComeFromThePeriodsFirstDeclaration) {
    Add({623, "P5", 10, 2006, 5});
    Add({622, "P5", 10, 2006, 5});
    Add({621, "P5", 10, 2006, 4});
    Add({624, "V7", 10, 2006, 5});
    const std::tuple<int, int, Currency> rows[] = {{621, 34, 1_zl}, {622, 34, 5_zl},  {622, 52, 7.25_zl},
                                                   {623, 34, 9_zl}, {623, 40, 11_zl}, {624, 34, 13_zl}};
    for (const auto& [pitId, pole, amount] : rows) {
        OpenKwoty(pitId);
        SetKwota(pitId, pole, amount);
        CloseKwoty();
    }
    // Deliberately not in ascending order: the amounts come back in the order asked. For May, 622
    // gives 7.25 for 52 and 5 for 34, and 0 for 40, although 623 holds 11 there.
    const int poles[] = {52, 34, 40};
    EXPECT_EQ(PeriodAmounts(Kind::Pit5, 10, 2006, 5, poles), (std::vector<Currency>{7.25_zl, 5_zl, 0_zl}));
    EXPECT_EQ(PeriodAmounts(Kind::Pit5, 10, 2006, 4, poles), (std::vector<Currency>{0_zl, 1_zl, 0_zl}));
    // Three default amounts, which are zeros: the result has one entry per position asked for even
    // when no declaration exists.
    EXPECT_EQ(PeriodAmounts(Kind::Pit5, 10, 2006, 6, poles), (std::vector<Currency>(3)));
    EXPECT_EQ(PeriodAmounts(Kind::Vat7, 10, 2006, 5, poles), (std::vector<Currency>{0_zl, 13_zl, 0_zl}));
}

} // namespace
