/*
 * Turns points of the paper form into band places through the Grid and adds the address boxes and
 * check squares there. Both functions append to the page behind the Sheet and keep no state of
 * their own.
 */
#include "Pit8ASheet.h"

namespace pit8asheet {

void Address(Sheet& s, const Grid& g, const AddressPlan& plan) {
    static const char* const roles[] = {"FKraj",    "FWojew", "FPowiat", "FGmina",    "FUlica",
                                        "FPosesja", "FLokal", "FMiasto", "FKodPoczt", "FPoczta"};
    static const char* const words[] = {"Kraj",    "Województwo", "Powiat",      "Gmina",        "Ulica",
                                        "Nr domu", "Nr lokalu",   "Miejscowość", "Kod pocztowy", "Poczta"};
    // Equal rows must stay adjacent, as a row's ends are found by comparing neighbours.
    constexpr int rowOf[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2};
    for (int i = 0; i < 10; ++i) {
        const int row = rowOf[i];
        const bool firstOfRow = i == 0 || rowOf[i - 1] != row;
        const bool lastOfRow = i == 9 || rowOf[i + 1] != row;
        // A box ends where the next begins, 4 mm before that one's value, so a row has no gaps.
        // Xs[0], Xs[3] and Xs[7] are never read, since those boxes start at 0.
        const double left = firstOfRow ? 0 : g.X(plan.Xs[static_cast<std::size_t>(i)]) - 4;
        const double right = lastOfRow ? BandW : g.X(plan.Xs[static_cast<std::size_t>(i) + 1]) - 4;
        const int pole = plan.First + i;
        const QString name = plan.ByRole ? QString::fromLatin1(roles[i]) : Field(pole);
        const bool centred = plan.CentredNumbers && (i == 5 || i == 6);
        s.Add(page::Text(name, Member(pole), left, g.Top(plan.Ys[static_cast<std::size_t>(row)]),
                         right - left, Row, Numbered(pole, words[i]))
                  .Aligned(centred ? TAlignment::taCenter : TAlignment::taLeftJustify));
    }
}

void Check(Sheet& s, const Grid& g, const char* member, double x, double y, const char* words,
           double wordsWidth, int size, int lines) {
    const double left = g.CheckX(x), top = g.CheckTop(y);
    s.Add(page::Check(QString::fromLatin1(member), left, top));
    PageComponent& text = s.Add(page::Label(left + 4.5, top - 0.2, wordsWidth, 4, Utf8(words)).Font(size));
    // Several lines need more than the 4 mm set above: two at size 8 get 0.42 * 8 * 2 = 6.72 mm.
    if (lines > 1)
        text.At(left + 4.5, top - 0.2, wordsWidth, 0.42 * size * lines).Wrapped();
}

} // namespace pit8asheet
