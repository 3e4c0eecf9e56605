// The pictures of the PCC-1 and PCC-2 entry screens: each opened on a new declaration of a
// sample company, filled with the sample of the report pages, its first page saved as
// "pcc1-page1.png" and "pcc2-page1.png".

#include "../reportshots/PccSample.h"
#include "Shots.h"
#include "screens/PccCitIftScreens.h"

#include <QDir>
#include <QString>
#include <functional>

bool ShootPcc(const QString& folder, int company, const ShootScreen& shoot) {
    bool ok = true;
    {
        TPcc1Frm screen;
        screen.Open(0, company);
        FillPcc1Sample(screen.Record());
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("pcc1-page1.png"))) && ok;
    }
    TPcc2Frm screen;
    screen.Open(0, company);
    FillPcc2Sample(screen.Record());
    screen.ShowRecord();
    return shoot(screen, QDir(folder).filePath(QStringLiteral("pcc2-page1.png"))) && ok;
}
