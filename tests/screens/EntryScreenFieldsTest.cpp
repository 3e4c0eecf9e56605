// Cells bound through the record's field table (ByField): values a record keeps in slots by
// position rather than in members of their own, shown, stored when the screen's mode says,
// and held to what the value table keeps.

#include "ScreenTesting.h"
#include "screens/TextLimits.h"

#include <QPlainTextEdit>

namespace {

// Binds screen cells to a record through its field table alone: a cell names a position, and the
// record answers with the slot for that position and type. TSlotProbe holds the slots, Probe()
// lays three cells over them, and the fixture's Open loads the record into a fresh screen. The
// tests then type into the controls and read the slots back, before and after the verification
// page is entered.
class TSlotProbe : public TDeklaracja {
public:
    TSlotProbe() : TDeklaracja(::Kind::Nip1A) {}

    std::array<QString, 2> Teksty{};
    QDate Data;

    // The last parameter is only a tag that picks the overload by value type. Position 30 gives
    // index 0 and 31 gives index 1; at() throws for a position outside that pair.
    QString& SlotOf(int pole, int, std::type_identity<QString>) { return Teksty.at(std::size_t(pole - 30)); }
    QDate& SlotOf(int, int, std::type_identity<QDate>) { return Data; }

    static constexpr const char* Wersja = "1";
    static FieldTable<TSlotProbe> Fields();

    // Only position 30 gets a text, so the other two start empty and a later value in them can
    // only come from typing.
    void Load(int) { Teksty[0] = QStringLiteral("zapisany"); }
    QString Caption() const { return QStringLiteral("Próba"); }
    FindingLines Findings() const { return {}; }
    void Validate() const {}
    bool Save() { return true; }
};

using F = FieldsOf<TSlotProbe>;
constexpr FieldEntry<TSlotProbe> SlotFields[] = {
    F::Slot(ValueKind::Tekst, 30),
    F::Slot(ValueKind::Tekst, 31),
    F::Slot(ValueKind::Data, 32),
};
FieldTable<TSlotProbe> TSlotProbe::Fields() {
    return SlotFields;
}

using C = ScreenCells<TSlotProbe>;

ScreenDescription<TSlotProbe> Probe(StoreMode mode) {
    ScreenDescription<TSlotProbe> s;
    s.FormName = QStringLiteral("SlotProbeFrm");
    s.Store = mode;
    SectionDescription<TSlotProbe>& a =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("Tab1")).Add(QStringLiteral("A."));
    a.Row({C::Field(CellKind::Text, 30, QStringLiteral("Tekst")).Span(4),
           C::Field(CellKind::Text, 31, QStringLiteral("Krótki")).MaxLen(11).Span(4),
           C::Field(CellKind::Date, 32, QStringLiteral("Data")).Span(4)});
    return s;
}

class EntryScreenFieldsTest : public ScreenTest {
protected:
    EntryScreen<TSlotProbe>& Open(StoreMode mode) {
        return Opened(std::make_unique<EntryScreen<TSlotProbe>>(Probe(mode)), 1);
    }
};

TEST_F(EntryScreenFieldsTest, DescriptionIsConsistent) {
    ExpectScreenConsistent(Probe(StoreMode::OnExit), false);
}

TEST_F(EntryScreenFieldsTest, SlotsAreShownAndStoredWhenTheModeSays) {
    for (const bool onExit : {true, false}) {
        EntryScreen<TSlotProbe>& screen = Open(onExit ? StoreMode::OnExit : StoreMode::BeforeVerify);
        EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F30"))->text(), QStringLiteral("zapisany"));
        Enter(screen, QStringLiteral("F31"), QStringLiteral("abc"));
        Enter(screen, QStringLiteral("F32"), QStringLiteral("05032006"));
        // Before the verification page is entered, the typed text is in the record only under
        // OnExit, so the comparison must equal onExit.
        EXPECT_EQ(screen.Record().Teksty[1] == QStringLiteral("abc"), onExit);
        EXPECT_EQ(screen.Record().Data.isValid(), onExit);
        // Entering the verification page stores what is still pending, so from here both modes
        // expect the same values.
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        EXPECT_EQ(screen.Record().Teksty[1], QStringLiteral("abc"));
        EXPECT_EQ(screen.Record().Data, QDate(2006, 3, 5));
    }
}

TEST_F(EntryScreenFieldsTest, SlotTextsHoldWhatTheValueTableKeeps) {
    EntryScreen<TSlotProbe>& screen = Open(StoreMode::OnExit);
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F30"))->maxLength(), text_limits::Tekst);
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F31"))->maxLength(), 11);
}

} // namespace
