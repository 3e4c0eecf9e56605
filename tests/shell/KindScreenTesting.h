#pragma once

// Shared by the tests of one kind's entry screens over the table of editions: each row of
// the kind whose record is written over the family's engine is a case of its own, its
// screen opened on a new declaration of March of the first year the row makes new
// declarations for (the last, for an edition that serves every year up to one); the
// declaration as stored is read back with the same keys. An edition added to the table is a
// case without a word here.

#include "screens/ScreenTesting.h"
#include "shell/EditionRows.h"
#include "support/EditionKept.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace kind_screens {

template <class Screen, class R, KeyOrder Keys>
Screen ScreenOf(const declaration_forms::EditionRow<Screen, R, Keys>&);

// The rows' editions of the kind, as test names ("Edition17").
template <template <class> class Form> std::vector<std::string> EditionNames(std::uint8_t kind) {
    std::vector<std::string> names;
    declaration_forms::RowsOfKind<Form>(
        kind, [&names](const auto& row) { names.push_back(std::string("Edition") + row.Edition); });
    return names;
}

} // namespace kind_screens

// Form is the family's record engine (Pit4Form), FormKind the kind of its declarations, Keys the
// order its screens and records take the keys in; a case's parameter is the index of its row
// among the kind's.
template <template <class> class Form, std::uint8_t FormKind, KeyOrder Keys>
class KindScreenTest : public ScreenTest, public ::testing::WithParamInterface<std::size_t> {
public:
    // The cases' names, by their rows' editions.
    static std::vector<std::string> Names() { return kind_screens::EditionNames<Form>(FormKind); }

protected:
    // Calls test(std::type_identity<Screen>{}) with the screen of the case's row, its year
    // and edition set for the calls below.
    template <class Test> void ForRow(Test&& test) {
        std::size_t n = 0;
        declaration_forms::RowsOfKind<Form>(FormKind, [&](const auto& row) {
            if (n++ != GetParam())
                return;
            const EditionMatch& made = row.Rules.New;
            keys_.Rok = made.Low != declaration_forms::Since ? made.Low : made.High;
            edition_ = row.Edition;
            test(std::type_identity<decltype(kind_screens::ScreenOf(row))>{});
        });
        ASSERT_GT(n, GetParam()) << "no such row";
    }

    // The screen opened on the declaration of March (a new one unless saved) and shown.
    template <class S> S& Open() {
        return declaration_forms::WithKeys<Keys>(
            keys_, [this](auto... keys) -> S& { return Opened(std::make_unique<S>(), keys...); });
    }
    // The record class of screen S.
    template <class S> using RecordOf = std::remove_cvref_t<decltype(std::declval<S&>().Record())>;
    // The declaration of March as stored, read into a fresh record of the screen's class.
    template <class S> auto Stored() const {
        RecordOf<S> r;
        declaration_forms::WithKeys<Keys>(keys_, [&r](auto... keys) { r.Load(keys...); });
        return r;
    }
    int StoredId() const { return FindPitId(FormKind, keys_.PodatId, keys_.Rok, keys_.Mies); }

    // A save the database refuses (a surname its code page cannot hold) keeps the window open
    // with everything typed and stores nothing; put right, it saves; then changes followed by
    // a visit to the findings and cancel are not written. Typed into the amount of position
    // `amount`, the surname kept in the record's member `surname`.
    template <class S, class M> void ExpectFailedSaveKeptAndCancelUnwritten(int amount, M surname) {
        using namespace currency_literals;
        const QString field = QStringLiteral("F%1").arg(amount), name = QStringLiteral("FNazwisko");
        S& screen = Open<S>();
        Enter(screen, field, QStringLiteral("500"));
        Enter(screen, name, QStringLiteral("Nowak漢"));
        screen.PostBtn()->click();
        EXPECT_NE(screen.result(), QDialog::Accepted);
        EXPECT_TRUE(screen.isVisible());
        ASSERT_EQ(Shown().Messages().size(), 1u);
        EXPECT_FALSE(Shown().Messages()[0].text.isEmpty());
        EXPECT_EQ(Control<QLineEdit>(screen, name)->text(), QStringLiteral("Nowak漢"));
        EXPECT_EQ(screen.Record().GetValue(amount), 500_zl);
        EXPECT_EQ(StoredId(), 0);

        Enter(screen, name, QStringLiteral("Nowak"));
        screen.PostBtn()->click();
        EXPECT_EQ(screen.result(), QDialog::Accepted);
        EXPECT_EQ(Stored<S>().*surname, QStringLiteral("Nowak"));

        S& again = Open<S>();
        Enter(again, field, QStringLiteral("900"));
        Enter(again, name, QStringLiteral("Kowal"));
        again.PageControl()->setCurrentWidget(again.TabWeryf());
        again.CancelBtn()->click();
        EXPECT_EQ(again.result(), QDialog::Rejected);
        EXPECT_EQ(Stored<S>().GetValue(amount), 500_zl);
        EXPECT_EQ(Stored<S>().*surname, QStringLiteral("Nowak"));
    }
    int Rok() const { return keys_.Rok; }
    int RowEdition() const { return EditionNumber(edition_); }

    // Of data kept by edition (each entry with its Edition), the case's edition's, else that of
    // the edition numbered next below it (KeptForEdition). A failure for an edition older than
    // every entry.
    template <class T, std::size_t N> const T* OfRowEdition(const T (&data)[N]) const {
        const T* found = KeptForEdition(data, RowEdition());
        if (!found)
            ADD_FAILURE() << "no data of edition " << edition_;
        return found;
    }

    DeclarationKeys keys_{.Mies = 3};

private:
    const char* edition_ = "";
};
