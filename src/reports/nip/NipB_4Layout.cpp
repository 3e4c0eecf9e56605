#include "NipB_4Layout.h"

#include "Nip4Attachment.h"
#include "sheets/nip/FNipB_4Captions.h"
#include "sheets/nip/FNipB_4Wsp.h"

namespace {

using namespace nip4;

// How the paper NIP-B captions its entries: its sheet.
constexpr Grid NipBGrid{NipB_4Wsp, NipB_4Captions};

// The rows of the form are 8.5 mm apart, some a little closer: every row takes 8.
constexpr double Row8 = 8;
// How far left of an account's closing square its frame begins.
constexpr double ClosingW = 16;

// Where an account block has its entries: the country's line and the four columns.
struct Account {
    double Y;
    double Country, Name, Number, Square;
    double SquareY;
};

// Account block j from position k = 5j - 1: country, bank, holder, number, liquidation.
void AccountBlock(Sheet& s, const Grid& g, int j, const Account& a) {
    const int k = 5 * j - 1;
    s.Row(a.Y, {Text(g, k, a.Country)}, Row8);
    s.BlockNumber(a.Y, QByteArray::number(j).constData(), Row8);
    s.Row(a.Y + 8.5, {Text(g, k + 1, a.Name)}, Row8);
    s.Row(a.Y + 17, {Text(g, k + 2, a.Name)}, Row8);
    // The last row reaches up to the one above: the square may stand higher than the row's
    // line. Its frame is wide enough for its caption on one line left of the square's top.
    s.Row(a.Y + 25.5, {Text(g, k + 3, a.Number), Frame(a.Square - ClosingW, g, k + 4)}, RowH);
    const QByteArray member = QStringLiteral("P%1_1").arg(k + 4).toLatin1();
    s.Squares(a.SquareY, {{member.constData(), a.Square, ""}});
    s.Rename(QStringLiteral("F%1_1").arg(k + 4).toLatin1().constData(),
             QStringLiteral("F%1").arg(k + 4).toLatin1().constData());
}

} // namespace

const PageDescription& NipB_4Page1() {
    static const PageDescription page =
        Drawn(AttachmentPage("NIP-B", 1), NipBGrid, [](Sheet& s, const Grid& g) {
            AttachmentSectionA(s, g, "NIP-B", 24);
            s.Head(80.5, "B. WYKAZ RACHUNKÓW BANKOWYCH");
            s.Note(85.5, 3.5, "Należy podać rachunki związane z prowadzoną działalnością gospodarczą.", 7);
            static constexpr Account accounts[] = {{93, 28, 20, 35, 184, 119.5},
                                                   {127.5, 28, 20, 35, 184, 153.5},
                                                   {161.5, 28, 20, 35, 184, 188.5},
                                                   {195.5, 28, 20, 35, 184, 221.5},
                                                   {229, 28, 20, 35, 184, 255.5}};
            for (int j = 1; j <= 5; ++j)
                AccountBlock(s, g, j, accounts[j - 1]);
            s.Rename("F26", "f26");
        });
    return page;
}

const PageDescription& NipB_4Page2() {
    static const PageDescription page =
        Drawn(AttachmentPage("NIP-B", 2), NipBGrid, [](Sheet& s, const Grid& g) {
            static constexpr Account accounts[] = {{16.5, 25, 17, 33, 182, 42.5},
                                                   {50.5, 25, 17, 33, 182, 76.5},
                                                   {84.5, 25, 17, 33, 182, 110.5},
                                                   {118.5, 25, 17, 33, 182, 143.5},
                                                   {152.5, 25, 17, 33, 182, 177.5}};
            for (int j = 6; j <= 10; ++j)
                AccountBlock(s, g, j, accounts[j - 6]);
            AttachmentClosing(s, g, 54, 84, 194);
        });
    return page;
}
