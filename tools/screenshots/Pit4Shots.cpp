// The pictures of the PIT-4 entry screens: each edition opened on a new March declaration
// of a sample company, two rows of part C filled, its first page saved as
// "pit4-<edition>-page1.png".

#include "Shots.h"
#include "screens/pit/PitScreens.h"

#include <QDir>
#include <QString>
#include <functional>
#include <utility>

namespace pit4_shots {

template <class Screen>
bool ShootEdition(const QString& folder, int company, int rok, const char* file, const ShootScreen& shoot) {
    Screen screen;
    screen.Open(true, company, rok, 3);
    auto& r = screen.Record();
    r.P6 = QStringLiteral("Pierwszy Urząd Skarbowy Kraków");
    const std::pair<int, int> amounts[] = {{19, 14}, {20, 48632}, {21, 3721},
                                           {40, 3},  {41, 7200},  {42, 1152}};
    for (const auto& [pole, zloty] : amounts)
        r.SetValue(static_cast<unsigned>(pole), Currency::FromZloty(zloty));
    r.P55 = QStringLiteral("Anna");
    r.P56 = QStringLiteral("Zielińska");
    screen.ShowRecord();
    return shoot(screen, QDir(folder).filePath(QLatin1String(file)));
}

} // namespace pit4_shots

// The three editions' screens of the company `company`.
bool ShootPit4(const QString& folder, int company, const ShootScreen& shoot) {
    bool ok = pit4_shots::ShootEdition<TPit4_17Frm>(folder, company, 2006, "pit4-17-page1.png", shoot);
    ok = pit4_shots::ShootEdition<TPit4_16Frm>(folder, company, 2005, "pit4-16-page1.png", shoot) && ok;
    return pit4_shots::ShootEdition<TPit4Frm>(folder, company, 2004, "pit4-15-page1.png", shoot) && ok;
}
