// The pictures of the CIT-2 and IFT-1 entry screens: each opened on a new declaration of a
// sample company, filled with the sample of the report pages, its first page saved as
// "cit2-16-page1.png" and "ift1-page1.png".

#include "../reportshots/Cit2Sample.h"
#include "../reportshots/Ift1Sample.h"
#include "Shots.h"
#include "screens/PccCitIftScreens.h"

#include <QDir>
#include <QString>
#include <functional>

bool ShootCitIft(const QString& folder, int company, const ShootScreen& shoot) {
    bool ok = true;
    {
        TCit2_16Frm screen;
        screen.Open(0, company);
        FillCit2Sample(screen.Record());
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("cit2-16-page1.png"))) && ok;
    }
    TIft1Frm screen;
    screen.Open(0, company);
    FillIft1Sample(screen.Record());
    screen.ShowRecord();
    return shoot(screen, QDir(folder).filePath(QStringLiteral("ift1-page1.png"))) && ok;
}
