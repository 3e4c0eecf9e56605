// Every entry screen of the forms table (FormTable.h), opened as the declarations list opens
// it on a new declaration at its window's default size, every value control filled with the
// widest value it takes: each page inside the window, each tab in view, and every caption,
// heading, column title, value and edited text shown whole, each box's caption in its frame.

#include "screens/ScreenFit.h"

#include "FormSides.h"
#include "core/Kinds.h"
#include "records/nip/NipTesting.h"
#include "screens/ScreenTesting.h"
#include "shell/DeclarationForms.h"

#include <QTimer>
#include <stdexcept>

namespace {

// The declarations list's row of an edition of the forms table.
const FormEdition& RowOf(const form_sides::FormCase& c) {
    for (const FormEdition& row : FormEditions())
        if (row.Kind == c.Kind && row.Edition == QLatin1String(c.Edition))
            return row;
    throw std::out_of_range(c.Name);
}

class ScreenFitTest : public ScreenTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ScreenFitTest, EveryPageAndTextIsShownWholeAtTheDefaultSize) {
    const form_sides::FormCase& c = form_sides::FormCases().at(GetParam());
    const FormEdition& row = RowOf(c);
    SCOPED_TRACE(row.Title().toStdString());
    const std::uint8_t main = c.Main;
    DeclarationKeys keys;
    keys.Firma = !c.OfPerson;
    keys.PodatId = keys.Firma ? AddCompany() : AddRegisteredPerson({});
    keys.Rok = 2006;
    keys.Mies = 3;
    if (main != row.Kind) {
        StoredDeclaration stored;
        stored.PodatId = keys.PodatId;
        const QByteArray symbol = KindSymbols[main].toLatin1();
        const QByteArray edition = row.Edition.toLatin1();
        stored.Symbol = symbol.constData();
        stored.Wersja = edition.constData();
        keys.GlPitId = stored.Store();
    }

    bool shown = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* screen = qobject_cast<TEntryScreen*>(QApplication::activeModalWidget());
        if (screen == nullptr || shown)
            return;
        shown = true;
        QTimer::singleShot(0, screen, [screen] {
            const QStringList missing = screen_fit::ShowLargestValues(*screen);
            EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
            const QStringList cut = screen_fit::CutOnScreen(*screen);
            EXPECT_TRUE(cut.isEmpty()) << screen->objectName().toStdString() << " " << screen->width() << "x"
                                       << screen->height() << "\n"
                                       << cut.join(QLatin1Char('\n')).toStdString();
            screen->reject();
        });
    });
    poll.start();
    row.Open(nullptr, keys);
    EXPECT_TRUE(shown);
}

std::string RowName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name;
    for (const QChar c : RowOf(form_sides::FormCases().at(info.param)).Title())
        if (c.isLetterOrNumber())
            name += static_cast<char>(c.toLatin1());
    return name;
}

INSTANTIATE_TEST_SUITE_P(FormsTable, ScreenFitTest,
                         ::testing::Range<std::size_t>(0, form_sides::FormCases().size()), RowName);

} // namespace
