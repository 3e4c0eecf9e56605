// Month to month through the database: a chain of declarations January -> February ->
// March saved and loaded, the January rule (texts from the previous year, no amounts), the
// prefill of a new declaration from the previous one of each edition, the advances of the
// earlier months, the named values of the current month in their one written form, and a
// taxpayer missing from the register.

#include "Pit5Testing.h"

#include <functional>

using namespace currency_literals;

namespace {

class Pit5CarryOverTest : public Pit5Test {
protected:
    static void WriteNamed(int pitId, const char* name, const char* text) {
        OpenZmienne(pitId);
        SetZmienna(pitId, QLatin1String(name), QString::fromUtf8(text));
        CloseZmienne();
    }
    static Currency DoZaplaty(int pitId) {
        OpenPity(pitId);
        const Currency amount = DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency();
        ClosePity();
        return amount;
    }
};

// A business in row 1 of part K, three months of 2006 in edition 15.
TEST_F(Pit5CarryOverTest, AChainJanuaryFebruaryMarchSavedAndLoaded) {
    const int client = AddTaxpayer();
    const int january = SaveMonth<TPit5_15>(client, 2006, 1, [](TPit5_15& r) {
        EXPECT_EQ(r.PitId, 0);
        EXPECT_EQ(r.Nazwisko, QStringLiteral("Kowalski")); // from the register
        r.P5 = QStringLiteral("US Kraków-Krowodrza");
        r.P64 = QStringLiteral("123-456-32-18");
        r.P66 = QStringLiteral("Sklep „Pod Lipą”");
        r.SetValue(68, 100_zl);
        r.SetPrzychAktMies(1, 10000_zl);
        r.SetKosztAktMies(1, 4000_zl);
        r.SetSklSpolAktMies(300_zl);
        r.SetSklZdrowAktMies(200.5_zl);
        r.SetValue(19, 10000_zl);
        r.SetValue(20, 4000_zl);
        EXPECT_EQ(r.GetValue(34), 300_zl);
        EXPECT_EQ(r.GetValue(45), 552.92_zl); // 19 % of 5,700 less 530.08
        EXPECT_EQ(r.GetValue(46), 200.5_zl);
        EXPECT_EQ(r.GetValue(53), 352_zl); // 352.42 in whole zloty
        EXPECT_EQ(r.GetValue(62), 352_zl);
    });
    EXPECT_EQ(DoZaplaty(january), 352_zl);
    // The named values in their one written form, all fourteen of them.
    EXPECT_EQ(Named(january, "SKLZDROWAKTMIES"), QStringLiteral("200,5"));
    EXPECT_EQ(Named(january, "PRZYCH1AKTMIES"), QStringLiteral("10000"));
    EXPECT_EQ(Named(january, "KOSZT6AKTMIES"), QStringLiteral("0"));

    const int february = SaveMonth<TPit5_15>(client, 2006, 2, [](TPit5_15& r) {
        EXPECT_EQ(r.P5, QStringLiteral("US Kraków-Krowodrza")); // the office of the latest declaration
        EXPECT_EQ(r.P66, QStringLiteral("Sklep „Pod Lipą”"));   // the texts and shares of parts K to M
        EXPECT_EQ(r.GetValue(68), 100_zl);
        EXPECT_EQ(r.PrzychPopMies[1], 10000_zl);
        EXPECT_EQ(r.KosztPopMies[1], 4000_zl);
        EXPECT_EQ(r.SklSpolPopMies, 300_zl);
        EXPECT_EQ(r.SklZdrowPopMies, 200.5_zl);
        EXPECT_EQ(r.GetValue(52), 352_zl); // January's advances since January
        EXPECT_EQ(r.PrzychAktMies[1], 0_zl);
        r.SetPrzychAktMies(1, 5000_zl);
        r.SetKosztAktMies(1, 1000_zl);
        r.SetSklSpolAktMies(300_zl);
        r.SetSklZdrowAktMies(200.5_zl);
        r.SetValue(19, 15000_zl);
        r.SetValue(20, 5000_zl);
        EXPECT_EQ(r.GetValue(69), 15000_zl);
        EXPECT_EQ(r.GetValue(70), 5000_zl);
        EXPECT_EQ(r.GetValue(34), 600_zl);
        EXPECT_EQ(r.GetValue(45), 1255.92_zl); // on 9,400
        EXPECT_EQ(r.GetValue(46), 401_zl);
        EXPECT_EQ(r.GetValue(53), 503_zl); // 854.92 less 352, in whole zloty
        EXPECT_EQ(r.GetValue(54), 855_zl);
        EXPECT_FALSE(r.Status19.ShowHint);
    });

    const int march = SaveMonth<TPit5_15>(client, 2006, 3, [](TPit5_15& r) {
        EXPECT_EQ(r.PrzychPopMies[1], 15000_zl);
        EXPECT_EQ(r.GetValue(52), 855_zl);
        r.SetPrzychAktMies(1, 2000_zl);
        r.SetSklSpolAktMies(350_zl);
        EXPECT_EQ(r.SumSklSpol(), 950_zl);
        EXPECT_EQ(r.SumSklZdrow(), 401_zl);
        r.SetValue(19, 17000_zl);
        r.SetValue(20, 5000_zl);
    });
    EXPECT_GT(march, february);

    TPit5_15 again = Loaded<TPit5_15>(client, 2006, 3);
    EXPECT_EQ(again.PitId, march);
    EXPECT_EQ(again.PrzychAktMies[1], 2000_zl);
    EXPECT_EQ(again.SklSpolAktMies, 350_zl);
    EXPECT_EQ(again.GetValue(69), 17000_zl);
    EXPECT_EQ(again.GetValue(34), 950_zl);
    EXPECT_EQ(again.GetValue(52), 855_zl);
    EXPECT_EQ(again.GetValue(54), 855_zl + again.GetValue(53));

    // An earlier month saved again changes what the later one shows at its next load.
    SaveMonth<TPit5_15>(client, 2006, 2, [](TPit5_15& r) { r.SetSklSpolAktMies(400_zl); });
    EXPECT_EQ(Loaded<TPit5_15>(client, 2006, 3).GetValue(34), 1050_zl);
}

// Another user's changes, committed on a connection of its own while this record stays
// loaded: a recalculation reads the earlier months' contributions afresh, and the next load
// carries the month before as it is stored now.
TEST_F(Pit5CarryOverTest, AnotherConnectionsChangesAreSeenByTheNextRecalculationAndLoad) {
    const int client = AddTaxpayer();
    const int january = SaveMonth<TPit5_15>(client, 2006, 1, [](TPit5_15& r) {
        r.SetSklSpolAktMies(300_zl);
        r.SetValue(19, 10000_zl);
    });
    const int february = SaveMonth<TPit5_15>(client, 2006, 2, [](TPit5_15& r) { r.SetValue(19, 12000_zl); });
    TPit5_15 march = Loaded<TPit5_15>(client, 2006, 3);
    march.SetValue(19, 20000_zl);
    EXPECT_EQ(march.GetValue(34), 300_zl);
    EXPECT_EQ(march.GetValue(52), StoredAmount(february, 54));

    Database other;
    other.DatabaseName = DatabasePath();
    other.UserName = QStringLiteral("SYSDBA");
    other.Connect();
    Transaction tr(&other);
    Query q(&other, &tr);
    q.SetSQL({QStringLiteral(
        "update ZMIENNE set WART = '450' where PITID = :PITID and NAZWA = 'SKLSPOLAKTMIES'")});
    q.ParamByName(QStringLiteral("PITID")) = january;
    EXPECT_EQ(q.ExecSQL(), 1u);
    q.SetSQL({QStringLiteral("update KWOTY set KWOTA = 1234.5 where PITID = :PITID and POLE = 54")});
    q.ParamByName(QStringLiteral("PITID")) = february;
    EXPECT_EQ(q.ExecSQL(), 1u);
    tr.Commit();

    march.Recalc();
    EXPECT_EQ(march.GetValue(34), 450_zl);
    EXPECT_EQ(march.SumSklSpol(), 450_zl);
    const TPit5_15 again = Loaded<TPit5_15>(client, 2006, 3);
    EXPECT_EQ(again.GetValue(52), 1234.5_zl);
    EXPECT_EQ(again.SumSklSpol(), 450_zl);
}

// No declaration is filed for December: a new January one takes its texts from November,
// and no amount is carried over the turn of the year.
TEST_F(Pit5CarryOverTest, JanuaryTakesTheTextsOfNovemberAndNoAmount) {
    const int client = AddTaxpayer();
    auto fill = [](const char* name) {
        return [name](TPit5_15& r) {
            r.P82 = QString::fromUtf8(name);
            r.SetValue(86, 40_zl);
            r.P100 = QString::fromUtf8(name);
            r.P106 = QDate(2004, 3, 1);
            r.SetPreferencjeL1(2, true);
            r.P139 = QString::fromUtf8(name);
            r.SetPrzychAktMies(3, 1000_zl);
            r.SetSklSpolAktMies(300_zl);
            r.SetValue(19, 1000_zl);
        };
    };
    SaveMonth<TPit5_15>(client, 2005, 11, fill("listopad"));
    SaveMonth<TPit5_15>(client, 2005, 12, fill("grudzień"));

    TPit5_15 r = Loaded<TPit5_15>(client, 2006, 1);
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(r.P82, QStringLiteral("listopad"));
    EXPECT_EQ(r.P100, QStringLiteral("listopad"));
    EXPECT_EQ(r.P139, QStringLiteral("listopad"));
    EXPECT_EQ(r.GetValue(86), 40_zl);
    EXPECT_EQ(r.P106, QDate(2004, 3, 1));
    EXPECT_TRUE(r.P108_2);
    EXPECT_FALSE(r.P108_1);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(r.PrzychPopMies[k], 0_zl) << k;
    EXPECT_EQ(r.SklSpolPopMies, 0_zl);
    EXPECT_EQ(r.GetValue(87), 0_zl);
    EXPECT_EQ(r.GetValue(52), 0_zl);
    r.SetSklSpolAktMies(100_zl);
    r.SetValue(19, 5000_zl);
    EXPECT_EQ(r.GetValue(34), 100_zl); // the month's own contributions only

    // A November declaration of another edition gives nothing.
    const int other = AddTaxpayer();
    SaveMonth<TPit5>(other, 2005, 11, [](TPit5& r13) { r13.P68 = QStringLiteral("stara"); });
    const TPit5_15 fresh = Loaded<TPit5_15>(other, 2006, 1);
    EXPECT_TRUE(fresh.P66.isEmpty());
    EXPECT_TRUE(fresh.P84.isEmpty());
}

// Edition 14 starts 2005 from a December 2004 declaration laid out as edition 13.
TEST_F(Pit5CarryOverTest, Edition14TakesTheDescriptiveDataOfEdition13FromDecember2004) {
    const int client = AddTaxpayer();
    SaveMonth<TPit5>(client, 2004, 12, [](TPit5& r) {
        r.P66 = QStringLiteral("K1 NIP");
        r.P69 = QStringLiteral("K1 miejsce");
        r.P78 = QStringLiteral("K2 miejsce");
        r.SetValue(70, 60_zl);
        r.SetValue(79, 40_zl);
        r.P84 = QStringLiteral("L1 rodzaj");
        r.P89 = QStringLiteral("L1 zezwolenie");
        r.P90 = QDate(2003, 1, 2);
        r.P91 = QDate(2003, 2, 3);
        r.SetPreferencjeL1(3, true);
        r.SetValue(93, 100_zl);
        r.P105 = QStringLiteral("L2 zezwolenie");
        r.P107 = QDate(2003, 4, 5);
        r.SetPreferencjeL2(1, true);
        r.SetValue(109, 30_zl);
        r.P116 = QStringLiteral("M1 źródło");
        r.P124 = QStringLiteral("M2 miejsce");
        r.SetValue(118, 20_zl);
        r.SetValue(125, 10_zl);
        r.SetPrzychAktMies(1, 999_zl);
    });
    const TPit5_14 r = Loaded<TPit5_14>(client, 2005, 1);
    EXPECT_EQ(r.P64, QStringLiteral("K1 NIP"));
    EXPECT_EQ(r.P67, QStringLiteral("K1 miejsce"));
    EXPECT_EQ(r.P76, QStringLiteral("K2 miejsce"));
    EXPECT_EQ(r.GetValue(68), 60_zl);
    EXPECT_EQ(r.GetValue(77), 40_zl);
    EXPECT_EQ(r.P100, QStringLiteral("L1 rodzaj"));
    EXPECT_EQ(r.P105, QStringLiteral("L1 zezwolenie"));
    EXPECT_EQ(r.P106, QDate(2003, 1, 2));
    EXPECT_EQ(r.P107, QDate(2003, 2, 3));
    EXPECT_TRUE(r.P108_3);
    EXPECT_EQ(r.GetValue(109), 100_zl);
    EXPECT_EQ(r.P121, QStringLiteral("L2 zezwolenie"));
    EXPECT_EQ(r.P123, QDate(2003, 4, 5));
    EXPECT_TRUE(r.P124_1);
    EXPECT_EQ(r.GetValue(125), 30_zl);
    EXPECT_EQ(r.P132, QStringLiteral("M1 źródło"));
    EXPECT_EQ(r.P140, QStringLiteral("M2 miejsce"));
    EXPECT_EQ(r.GetValue(134), 20_zl);
    EXPECT_EQ(r.GetValue(141), 10_zl);
    // Rows 3 and 4 of part K have no counterpart; nothing is carried into January.
    EXPECT_FALSE(r.IsK3Used());
    EXPECT_FALSE(r.IsK4Used());
    EXPECT_EQ(r.PrzychPopMies[1], 0_zl);
    EXPECT_EQ(r.GetValue(52), 0_zl);
}

TEST_F(Pit5CarryOverTest, Edition14CarriesTheEarlierAdvancesAfreshAtEveryLoad) {
    const int client = AddTaxpayer();
    SaveMonth<TPit5_14>(client, 2005, 1, [](TPit5_14& r) {
        r.P73 = QStringLiteral("Warsztat");
        r.SetValue(77, 100_zl);
        r.SetValue(19, 10000_zl);
        EXPECT_EQ(r.GetValue(53), 1369.90_zl); // 1,369.92 to 10 grosze
    });
    const TPit5_14 february = Loaded<TPit5_14>(client, 2005, 2);
    EXPECT_EQ(february.P73, QStringLiteral("Warsztat"));
    EXPECT_EQ(february.GetValue(77), 100_zl);
    EXPECT_EQ(february.GetValue(52), 1369.90_zl);

    // A stored declaration whose previous month has none: 52 is 0 after every load.
    SaveMonth<TPit5_14>(client, 2005, 4, [](TPit5_14& r) { r.SetValue(19, 2000_zl); });
    TPit5_14 april = Loaded<TPit5_14>(client, 2005, 4);
    EXPECT_GT(april.PitId, 0);
    EXPECT_EQ(april.GetValue(52), 0_zl);
}

// Edition 15 keeps advances of the earlier months that were entered and saved; an empty one
// is carried from the previous month.
TEST_F(Pit5CarryOverTest, Edition15KeepsEnteredEarlierAdvances) {
    const int client = AddTaxpayer();
    SaveMonth<TPit5_15>(client, 2006, 1, [](TPit5_15& r) { r.SetValue(19, 10000_zl); }); // 54 = 1,370
    SaveMonth<TPit5_15>(client, 2006, 2, [](TPit5_15& r) {
        EXPECT_EQ(r.GetValue(52), 1370_zl);
        r.SetValue(52, 500.75_zl);
    });
    EXPECT_EQ(Loaded<TPit5_15>(client, 2006, 2).GetValue(52), 500_zl);
    SaveMonth<TPit5_15>(client, 2006, 2, [](TPit5_15& r) { r.SetValue(52, 0_zl); });
    EXPECT_EQ(Loaded<TPit5_15>(client, 2006, 2).GetValue(52), 1370_zl);
}

// Edition 13: the advances of the earlier months (54) and the sources since January come from
// the previous month of the year; January takes December's texts but no amount.
TEST_F(Pit5CarryOverTest, Edition13CarriesFromThePreviousMonthOfTheYear) {
    const int client = AddTaxpayer();
    SaveMonth<TPit5>(client, 2003, 12, [](TPit5& r) {
        r.P75 = QStringLiteral("grudzień");
        r.SetPrzychAktMies(2, 700_zl);
        r.SetValue(19, 700_zl);
    });
    const Currency contributions[] = {300_zl, 300_zl, 350_zl};
    for (int mies = 1; mies <= 3; ++mies) {
        SaveMonth<TPit5>(client, 2004, mies, [&](TPit5& r) {
            if (mies == 1) {
                EXPECT_EQ(r.P75, QStringLiteral("grudzień"));
                EXPECT_EQ(r.PrzychPopMies[2], 0_zl);
                EXPECT_EQ(r.GetValue(54), 0_zl);
            }
            r.SetPrzychAktMies(1, 1000_zl);
            r.SetSklSpolAktMies(contributions[mies - 1]);
            r.SetValue(19, Currency::FromZloty(10000 * mies));
        });
    }
    TPit5 february = Loaded<TPit5>(client, 2004, 2);
    TPit5 march = Loaded<TPit5>(client, 2004, 3);
    EXPECT_EQ(march.GetValue(54), february.GetValue(56));
    EXPECT_EQ(march.GetValue(71), february.GetValue(71) + 1000_zl);
    EXPECT_EQ(march.GetValue(71), 3000_zl);
    EXPECT_EQ(march.GetValue(34), 950_zl);
    EXPECT_EQ(march.P75, QStringLiteral("grudzień"));
}

// Named values written under another locale read back; one that is not an amount reads 0 in
// the declaration being loaded and stops the computation when an earlier month holds it.
TEST_F(Pit5CarryOverTest, NamedValuesReadEitherSeparatorAndRefuseWhatIsNoAmount) {
    const int client = AddTaxpayer();
    const int january = SaveMonth<TPit5_15>(client, 2006, 1, [](TPit5_15&) {});
    WriteNamed(january, "SKLSPOLAKTMIES", "150.25");
    WriteNamed(january, "PRZYCH2AKTMIES", "abc");
    EXPECT_EQ(TPit5_15::GetZmiennaOf(january, QStringLiteral("SKLSPOLAKTMIES")), 150.25_zl);
    EXPECT_EQ(TPit5_15::GetZmiennaOf(january, QStringLiteral("BRAK")), 0_zl);

    const TPit5_15 own = Loaded<TPit5_15>(client, 2006, 1);
    EXPECT_EQ(own.SklSpolAktMies, 150.25_zl);
    EXPECT_EQ(own.PrzychAktMies[2], 0_zl);

    TPit5_15 february = Loaded<TPit5_15>(client, 2006, 2);
    february.SetSklSpolAktMies(49.75_zl);
    EXPECT_EQ(february.SumSklSpol(), 200_zl);

    WriteNamed(january, "SKLZDROWAKTMIES", "12 zł");
    TPit5_15 march;
    try {
        march.Load(client, 2006, 3);
        ADD_FAILURE() << "an earlier month's value that is no amount must stop the computation";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Fault(), QStringLiteral("'12 zł' is not a valid amount value"));
        EXPECT_EQ(e.Message(), DbError::InternalText) << "the program's own words never reach the clerk";
    }
}

TEST_F(Pit5CarryOverTest, ATaxpayerMissingFromTheRegister) {
    const int client = AddTaxpayer();
    SaveMonth<TPit5_15>(client, 2006, 1, [](TPit5_15& r) { r.P5 = QStringLiteral("US Tarnów"); });
    if (!DM->trPodatnik.InTransaction())
        DM->trPodatnik.StartTransaction();
    if (!DM->Podatnik.Active())
        DM->Podatnik.Open();
    ASSERT_TRUE(DM->Podatnik.Locate(QStringLiteral("PodatId"), FieldValue(client)));
    DM->Podatnik.Delete();
    DM->trPodatnik.Commit();

    Shown().Clear();
    TPit5_15 r = Loaded<TPit5_15>(client, 2006, 2);
    EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Brak podatnika o identyfikatorze %1.").arg(client)});
    EXPECT_TRUE(r.Nazwisko.isEmpty());
    EXPECT_TRUE(r.P1.isEmpty());
    EXPECT_EQ(r.P5, QStringLiteral("US Tarnów")); // the load goes on
    EXPECT_EQ(r.PitId, 0);
    r.Save();
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(FindPitId(Kind::Pit5, client, 2006, 2), 0);
    EXPECT_EQ(Warnings().size(), 2);
}

} // namespace
