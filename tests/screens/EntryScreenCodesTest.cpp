// The engine's cells of positions with many boxes or codes, on a small record: the codes of
// one position each picked from a list (" ", "+", "-") and stored through the record's
// setter when the list is left, a code that is no item shown as the blank; boxes laid out in
// columns filled column by column, a caption going on below its box.

#include "ScreenTesting.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class TCodesProbe : public TDeklaracja {
public:
    TCodesProbe() : TDeklaracja(::Kind::Nip2) {}

    QString P38_1, P38_2, P38_3;
    bool P36_1 = false, P36_2 = false, P36_3 = false, P36_4 = false, P36_5 = false;
    std::vector<std::pair<int, QString>> Taken; // the codes the setter was given

    static constexpr const char* Wersja = "4";
    static FieldTable<TCodesProbe> Fields();

    void Load(int pitId, int podatId) {
        PitId = pitId;
        PodatId = podatId;
    }
    QString Caption() const { return QStringLiteral("Próba"); }
    void Validate() const {}
    bool Save() { return true; }
    // Code k takes a blank, a sign or nothing; anything else is refused.
    void SetKod(int k, const QString& code) {
        Taken.emplace_back(k, code);
        if (k < 1 || k > 3 || !(code.isEmpty() || code == u" " || code == u"+" || code == u"-"))
            return;
        (k == 1 ? P38_1 : k == 2 ? P38_2 : P38_3) = code;
    }
    void SetForma(int box, bool value) { record::SetBox(*this, 36, box, value); }
};

using F = FieldsOf<TCodesProbe>;
constexpr FieldEntry<TCodesProbe> Code(int k, QString TCodesProbe::*member) {
    FieldEntry<TCodesProbe> f = F::Text(38, member);
    f.Numer = static_cast<std::int8_t>(k);
    return f;
}
constexpr FieldEntry<TCodesProbe> CodesProbeFields[] = {
    Code(1, &TCodesProbe::P38_1),         Code(2, &TCodesProbe::P38_2),
    Code(3, &TCodesProbe::P38_3),         F::Check(36, 1, &TCodesProbe::P36_1),
    F::Check(36, 2, &TCodesProbe::P36_2), F::Check(36, 3, &TCodesProbe::P36_3),
    F::Check(36, 4, &TCodesProbe::P36_4), F::Check(36, 5, &TCodesProbe::P36_5),
};
FieldTable<TCodesProbe> TCodesProbe::Fields() {
    return CodesProbeFields;
}

using C = ScreenCells<TCodesProbe>;

ScreenDescription<TCodesProbe> Described() {
    ScreenDescription<TCodesProbe> s;
    s.FormName = QStringLiteral("CodesProbeFrm");
    s.Findings = FindingsView::Grid;
    ScreenPageDescription<TCodesProbe>& one = s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("Tab1"));
    one.Add(QStringLiteral("A."))
        .Row({C::Boxes(36, QStringLiteral("Forma"), &TCodesProbe::SetForma,
                       {QStringLiteral("1. a"), QStringLiteral("2. b"), QStringLiteral("3. c ciąg"),
                        QStringLiteral("4. d"), QStringLiteral("5. e")})
                  .Continued(3, QStringLiteral("dalszy"))
                  .InColumns(2)
                  .Span(12)});
    ScreenPageDescription<TCodesProbe>& two = s.AddPage(QStringLiteral("Strona &2"), QStringLiteral("Tab2"));
    two.Add(QStringLiteral("B."))
        .Row({C::Codes(38, QStringLiteral("Status"), &TCodesProbe::SetKod,
                       {QStringLiteral("1. bank"), QStringLiteral("2. zakład"), QStringLiteral("3. spółka")})
                  .Span(12)});
    return s;
}

class EntryScreenCodesTest : public ScreenTest {
protected:
    EntryScreen<TCodesProbe>& Open() {
        return Opened(std::make_unique<EntryScreen<TCodesProbe>>(Described()), 0, 1);
    }
    static QComboBox* List(QWidget& screen, int k) {
        return Control<QComboBox>(screen, QStringLiteral("F38_%1").arg(k));
    }
    // Picks item `index` of list k by the keyboard, as the user does.
    static void Pick(QWidget& screen, int k, int index) {
        QComboBox* list = List(screen, k);
        FocusOn(screen, list);
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }
};

TEST_F(EntryScreenCodesTest, DescriptionIsConsistent) {
    ExpectScreenConsistent(Described(), false);
}

// Each list shows its code: a sign as that item, a blank, nothing or any other text as the
// blank item; every list offers the same three items and its frame stays grey.
TEST_F(EntryScreenCodesTest, ListsShowTheCodesTheRecordHolds) {
    EntryScreen<TCodesProbe>& screen = Open();
    struct Case {
        QString held;
        int item;
    };
    for (const Case& c : {Case{QStringLiteral("+"), 1}, Case{QStringLiteral("-"), 2},
                          Case{QStringLiteral(" "), 0}, Case{QString(), 0}, Case{QStringLiteral("x"), 0}}) {
        screen.Record().P38_2 = c.held;
        screen.ShowRecord();
        EXPECT_EQ(List(screen, 2)->currentIndex(), c.item) << c.held.toStdString();
        EXPECT_EQ(screens::CodeIndex(CellDescription<TCodesProbe>().Items, c.held), c.item);
    }
    QComboBox* list = List(screen, 1);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral(" "));
    EXPECT_EQ(list->itemText(1), QStringLiteral("+"));
    EXPECT_EQ(list->itemText(2), QStringLiteral("-"));
    auto* frame = Control<TKrata>(screen, QStringLiteral("b38"));
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->Brush().color(), screen.palette().color(QPalette::Base));
}

// Leaving a list hands its item to the setter with the code's number; the blank item is a
// single blank. A keyboard save keeps the item picked last; the findings lead to the first list.
TEST_F(EntryScreenCodesTest, ALeftListStoresItsItemThroughTheSetter) {
    EntryScreen<TCodesProbe>& screen = Open();
    Pick(screen, 3, 1);
    EXPECT_TRUE(screen.Record().P38_3.isEmpty()); // not yet left
    Pick(screen, 1, 2);
    EXPECT_EQ(screen.Record().P38_3, QStringLiteral("+"));
    Pick(screen, 3, 0);
    EXPECT_EQ(screen.Record().P38_1, QStringLiteral("-"));
    QTest::keyClick(List(screen, 3), Qt::Key_Return);
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.Record().P38_3, QStringLiteral(" "));
    ASSERT_FALSE(screen.Record().Taken.empty());
    EXPECT_EQ(screen.Record().Taken.back(), std::make_pair(3, QStringLiteral(" ")));
    EXPECT_EQ(screen.PositionControl(38), List(screen, 1));
}

// Five boxes in two columns: 1 to 3 down the first, 4 and 5 down the second; box 3's caption
// goes on below it; the boxes keep their group's rule.
TEST_F(EntryScreenCodesTest, BoxesInColumnsAreFilledColumnByColumn) {
    EntryScreen<TCodesProbe>& screen = Open();
    auto box = [&](int k) { return Control<QCheckBox>(screen, QStringLiteral("F36_%1").arg(k)); };
    auto at = [&](int k) { return box(k)->mapTo(&screen, QPoint(0, 0)); };
    EXPECT_EQ(at(1).x(), at(3).x());
    EXPECT_LT(at(1).y(), at(2).y());
    EXPECT_LT(at(2).y(), at(3).y());
    EXPECT_GT(at(4).x(), at(1).x());
    EXPECT_EQ(at(4).y(), at(1).y());
    EXPECT_EQ(at(5).x(), at(4).x());
    EXPECT_EQ(box(3)->text(), QStringLiteral("3. c ciąg"));
    QLabel* note = nullptr;
    for (QLabel* label : box(3)->parentWidget()->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("dalszy"))
            note = label;
    ASSERT_NE(note, nullptr);
    EXPECT_GT(note->mapTo(&screen, QPoint(0, 0)).y(), at(3).y());
    Click(screen, QStringLiteral("F36_4"));
    Click(screen, QStringLiteral("F36_3"));
    EXPECT_TRUE(screen.Record().P36_3 && screen.Record().P36_4);
    EXPECT_EQ(screen.PositionControl(36), box(1));
}

} // namespace
