// The pictures of the PIT-5L entry screens: each edition opened on a new March declaration
// of a sample taxpayer, a business of part H with this month's income and costs, the
// ">" pressed, its first page saved as "pit5l-<edition>-page1.png".

#include "Shots.h"
#include "screens/pit/PitScreens.h"

#include <QDir>
#include <QString>
#include <functional>

namespace pit5l_shots {

template <class Screen>
bool ShootEdition(const QString& folder, int client, int rok, const char* file, const ShootScreen& shoot) {
    Screen screen;
    screen.Open(client, rok, 3);
    auto& r = screen.Record();
    r.P5 = QStringLiteral("Pierwszy Urząd Skarbowy Kraków");
    r.P45 = QStringLiteral("Hurtownia Spożywcza");
    r.SetPrzychAktMies(1, Currency::FromZloty(24000));
    r.SetKosztAktMies(1, Currency::FromZloty(16500));
    r.SetValue(19, r.SumPrzychod());
    r.SetValue(20, r.SumKoszt());
    screen.ShowRecord();
    return shoot(screen, QDir(folder).filePath(QLatin1String(file)));
}

} // namespace pit5l_shots

// The three editions' screens of the taxpayer `client`.
bool ShootPit5L(const QString& folder, int client, const ShootScreen& shoot) {
    bool ok = pit5l_shots::ShootEdition<TPit5L_3Frm>(folder, client, 2006, "pit5l-3-page1.png", shoot);
    ok = pit5l_shots::ShootEdition<TPit5L_2Frm>(folder, client, 2005, "pit5l-2-page1.png", shoot) && ok;
    return pit5l_shots::ShootEdition<TPit5LFrm>(folder, client, 2004, "pit5l-1-page1.png", shoot) && ok;
}
