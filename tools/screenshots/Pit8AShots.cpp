// The pictures of the PIT-8A, PIT-11/8B and PIT-13 entry screens: each opened on a new
// declaration of a sample client, its office filled in, its first page saved as
// "pit8a-page1.png", "pit11-page1.png" and "pit13-page1.png".

#include "Shots.h"
#include "screens/pit/PitScreens.h"

#include <QDir>
#include <QString>
#include <functional>

// `company` pays PIT-8A and PIT-11/8B, `person` files PIT-13.
bool ShootPit8A(const QString& folder, int company, int person, const ShootScreen& shoot) {
    const QString office = QStringLiteral("Pierwszy Urząd Skarbowy Kraków");
    bool ok = true;
    {
        TPit8AFrm screen;
        screen.Open(0, company, 2006, 5);
        screen.Record().P6 = office;
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("pit8a-page1.png"))) && ok;
    }
    {
        TPit11Frm screen;
        screen.Open(0, company);
        screen.Record().P6 = office;
        screen.Record().P4 = QDate(2006, 1, 1);
        screen.Record().P5 = QDate(2006, 12, 31);
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("pit11-page1.png"))) && ok;
    }
    {
        TPit13Frm screen;
        screen.Open(0, person, 2006, 5);
        screen.Record().P6 = office;
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("pit13-page1.png"))) && ok;
    }
    return ok;
}
