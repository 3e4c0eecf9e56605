// The pictures of the entry screens of the VAT notices: VAT-R and its VAT-R/UE opened for a
// sample company, VAT-Z for a sample company, each filled with the sample of the report
// pages, its first page saved as "vatr-page1.png", "vatrue-page1.png" and "vatz-page1.png".

#include "../reportshots/VatRSample.h"
#include "Shots.h"
#include "screens/vat/VatScreens.h"

#include <QDir>
#include <QString>
#include <functional>

bool ShootVatR(const QString& folder, int company, const ShootScreen& shoot) {
    bool ok = true;
    int main = 0;
    {
        TVatR_7Frm screen;
        screen.Open(0, company);
        FillVatRSample(screen.Record());
        screen.Record().PodatId = company;
        screen.Record().Firma = true;
        screen.Record().Save();
        main = screen.Record().PitId;
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("vatr-page1.png"))) && ok;
    }
    {
        TVatRUE_1Frm screen;
        screen.Open(main, 0);
        FillVatRUESample(screen.Record());
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("vatrue-page1.png"))) && ok;
    }
    TVatZ_4Frm screen;
    screen.Open(0, company);
    FillVatZSample(screen.Record());
    screen.ShowRecord();
    return shoot(screen, QDir(folder).filePath(QStringLiteral("vatz-page1.png"))) && ok;
}
