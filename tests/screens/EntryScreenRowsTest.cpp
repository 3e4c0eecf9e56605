// The engine's rows of counterparties on a small record of three rows: a row grid
// generated from one row description, the country picker bound to a row's code (a code the
// picker lacks comes back unchanged), a mark named after its position, and one screen
// serving a record class and a class derived from it, creating the record when it opens
// and freeing it when its window closes.

#include "ScreenTesting.h"
#include "records/vat/WierszeUE.h"

#include <QPushButton>

namespace {

class TRows : public TDeklaracja, public AmountSlots<3, 11> {
public:
    TRows() : TDeklaracja(::Kind::VatUEA) {}
    virtual ~TRows() = default;
    TRows(const TRows&) = default;
    TRows& operator=(const TRows&) = default;

    static constexpr int Wierszy = 3, PierwszyWiersz = 1;
    std::array<TWierszUE, Wierszy> Wiersze{};
    static inline int Saved = 0; // the kind of the record saved last
    static constexpr const char* Wersja = "1";
    static FieldTable<TRows> Fields();

    void Load(int, int) {}
    virtual QString Caption() const { return QStringLiteral("Wiersze"); }
    Currency GetValue(unsigned n) const { return record::GetValue(*this, n); }
    void SetValue(unsigned n, Currency x) { record::SetValue(*this, n, x); }
    bool PrintCheck(unsigned n) const { return record::PrintCheck(*this, n); }
    FindingLines Findings() const { return {}; }
    void Validate() const {}
    bool Save() {
        Saved = Kind;
        return true;
    }
};

class TRowsB : public TRows {
public:
    TRowsB() { Kind = ::Kind::VatUEB; }
    QString Caption() const override { return QStringLiteral("Wiersze B"); }
};

constexpr FieldEntry<TRows> Amount(int pole) {
    return FieldsOf<TRows>::Amount(pole).Entered().PrintNonZero();
}
constexpr auto RowsFields = wiersze_ue::RowFields<TRows, TRows::PierwszyWiersz, TRows::Wierszy>(&Amount);
FieldTable<TRows> TRows::Fields() {
    return RowsFields;
}

using C = ScreenCells<TRows>;

constexpr QString& (*Kody[])(TRows&) = {&wiersze_ue::Kod<TRows, 0>, &wiersze_ue::Kod<TRows, 1>,
                                        &wiersze_ue::Kod<TRows, 2>};

ScreenDescription<TRows> Rows() {
    ScreenDescription<TRows> s;
    s.FormName = QStringLiteral("RowsFrm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Labelled;
    s.RecordPerExecute = true;
    ScreenPageDescription<TRows>& page = s.AddPage(QStringLiteral("Wiersze"), QStringLiteral("Tab1"));
    page.Add(QStringLiteral("B."), SectionStyle::Group)
        .Named(QStringLiteral("BoxRows"))
        .RowGrid(0, 2, [](int k) {
            const int p = 1 + 4 * k;
            return std::vector<CellDescription<TRows>>{
                C::Country(p, Kody[k]).Span(4), C::Amount(p + 2).Span(4), C::Mark(p + 3).Unframed().Span(4)};
        });
    return s;
}

class EntryScreenRowsTest : public ScreenTest {};

TEST_F(EntryScreenRowsTest, TheRowGridIsConsistentWithTheRecord) {
    ExpectScreenConsistent(Rows());
    EntryScreen<TRows> screen(Rows());
    for (const char* name : {"F1", "F3", "F4", "F5", "F9", "F12", "BoxRows"})
        EXPECT_NE(screen.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(screen.findChild<QWidget*>(QStringLiteral("F12_1")), nullptr);
}

TEST_F(EntryScreenRowsTest, PickedCodesAndMarksReachTheRecordAndStoredCodesComeBack) {
    auto made = std::make_unique<EntryScreen<TRows>>(Rows());
    EntryScreen<TRows>& screen = *made;
    EXPECT_FALSE(screen.HasRecord());
    screen.OpenAs<TRows>(1, 0);
    screen.Record().Wiersze[1].Kod = QStringLiteral("XX");
    screen.Record().Wiersze[2].Kod = QStringLiteral("si");
    screen.ShowRecord();
    ShowActive(screen);
    EXPECT_EQ(Control<TUECountry>(screen, QStringLiteral("F5"))->CountryCode(), QStringLiteral("XX"));
    EXPECT_EQ(Control<TUECountry>(screen, QStringLiteral("F9"))->CountryCode(), QStringLiteral("SI"));
    Control<TUECountry>(screen, QStringLiteral("F1"))->SetCountryCode(QStringLiteral("PT"));
    Click(screen, QStringLiteral("F4"));
    EXPECT_TRUE(screen.Record().Wiersze[0].Trojstronna);
    screen.StoreRecord();
    EXPECT_EQ(screen.Record().Wiersze[0].Kod, QStringLiteral("PT"));
    EXPECT_EQ(screen.Record().Wiersze[1].Kod, QStringLiteral("XX"));
    EXPECT_EQ(screen.Record().Wiersze[2].Kod, QStringLiteral("SI"));
}

// The record of the class asked for, created by each opening and gone with the window.
TEST_F(EntryScreenRowsTest, OneScreenServesTheDerivedClassAndFreesItsRecord) {
    auto made = std::make_unique<EntryScreen<TRows>>(Rows());
    EntryScreen<TRows>& screen = *made;
    screen.OpenAs<TRowsB>(1, 0);
    ShowActive(screen);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Wiersze B"));
    EXPECT_TRUE(screen.HasRecord());
    screen.PostBtn()->click();
    EXPECT_EQ(TRows::Saved, ::Kind::VatUEB);
    EXPECT_FALSE(screen.HasRecord());
    screen.OpenAs<TRows>(1, 0);
    ShowActive(screen);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Wiersze"));
    screen.CancelBtn()->click();
    EXPECT_FALSE(screen.HasRecord());
}

} // namespace
