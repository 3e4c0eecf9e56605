// Every entry screen the declarations list opens, opened as the list opens it on a new
// declaration at its window's default size, every value control filled with the widest
// value it takes: each page inside the window, each tab in view, and every caption,
// heading, column title, value and edited text shown whole, each box's caption in its
// frame.

#include "screens/ScreenFit.h"

#include "core/Kinds.h"
#include "records/nip/NipTesting.h"
#include "screens/ScreenTesting.h"
#include "shell/DeclarationForms.h"

#include <QTimer>

namespace {

// The main declaration an attachment kind belongs to.
std::uint8_t MainKindOf(std::uint8_t kind) {
    switch (kind) {
    case Kind::Nip1A:
        return Kind::Nip1;
    case Kind::Nip2A:
    case Kind::NipB:
    case Kind::NipC:
    case Kind::NipD:
        return Kind::Nip2;
    case Kind::VatUEA:
    case Kind::VatUEB:
        return Kind::VatUE;
    case Kind::VatRUE:
        return Kind::VatR;
    default:
        return kind;
    }
}

bool OfPerson(std::uint8_t kind) {
    switch (kind) {
    case Kind::Nip1:
    case Kind::Nip3:
    case Kind::Pit5:
    case Kind::Pit5L:
    case Kind::Pit11:
    case Kind::Pit13:
        return true;
    default:
        return false;
    }
}

class ScreenFitTest : public ScreenTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ScreenFitTest, EveryPageAndTextIsShownWholeAtTheDefaultSize) {
    const FormEdition& row = FormEditions().at(GetParam());
    SCOPED_TRACE(row.Title().toStdString());
    const std::uint8_t main = MainKindOf(row.Kind);
    DeclarationKeys keys;
    keys.Firma = !OfPerson(main);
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
    for (const QChar c : FormEditions().at(info.param).Title())
        if (c.isLetterOrNumber())
            name += static_cast<char>(c.toLatin1());
    return name;
}

INSTANTIATE_TEST_SUITE_P(FormsTable, ScreenFitTest, ::testing::Range<std::size_t>(0, FormEditions().size()),
                         RowName);

} // namespace
