// The pictures of the VAT-UE entry screen and of the screen of its sheets: each opened on
// a sample company's declaration (a sheet: on a VAT-UE/A of that declaration), filled with
// the sample of the report pages, its first page saved as "vatue-page1.png" and
// "vatuea-page1.png".

#include "../reportshots/VatUESample.h"
#include "Shots.h"
#include "screens/vat/VatScreens.h"

#include <QDir>
#include <QString>
#include <functional>

bool ShootVatUE(const QString& folder, int company, const ShootScreen& shoot) {
    bool ok = true;
    int main = 0;
    {
        TVatUEFrm screen;
        screen.Open(company, 2006, 2);
        FillVatUESample(screen.Record());
        screen.Record().PodatId = company;
        screen.Record().Save();
        main = screen.Record().PitId;
        screen.ShowRecord();
        ok = shoot(screen, QDir(folder).filePath(QStringLiteral("vatue-page1.png"))) && ok;
    }
    TVatUEAFrm screen;
    screen.OpenA(main, 0);
    for (int k = 0; k < 12; ++k)
        vat_ue_sample::FillRow(screen.Record(), k);
    screen.ShowRecord();
    return shoot(screen, QDir(folder).filePath(QStringLiteral("vatuea-page1.png"))) && ok;
}
