// The pictures of the NIP entry screens of editions 4 and 3: each main form opened for a
// sample taxpayer (NIP-1, NIP-3) or company (NIP-2), filled with the sample of the report
// pages and saved, each attachment opened on its main declaration and filled the same
// way; the first page of each saved as "<form>-<edition>-page1.png".

#include "../reportshots/NipSample.h"
#include "Shots.h"
#include "screens/nip/NipScreens.h"

#include <QDir>
#include <QString>
#include <functional>

// The screen opened on (first, second), filled, saved when asked, shown and shot; answers
// the saved declaration's id (0 when not saved or when the picture failed).
template <class Screen>
int ShootNip(const QString& folder, const char* name, int first, int second, bool save,
             const ShootScreen& shoot) {
    Screen screen;
    screen.Open(first, second);
    const int client = screen.Record().PodatId;
    FillNipSample(screen.Record());
    screen.Record().PodatId = client;
    if (save)
        screen.Record().Save();
    screen.ShowRecord();
    const bool ok =
        shoot(screen, QDir(folder).filePath(QStringLiteral("%1-page1.png").arg(QLatin1String(name))));
    return ok ? (save ? screen.Record().PitId : 1) : 0;
}

bool ShootNip(const QString& folder, int taxpayer, int company, const ShootScreen& shoot) {
    bool ok = true;
    const int nip1 = ShootNip<TNip1_4Frm>(folder, "nip1-4", 0, taxpayer, true, shoot);
    const int nip2 = ShootNip<TNip2_4Frm>(folder, "nip2-4", 0, company, true, shoot);
    ok = ShootNip<TNip3_4Frm>(folder, "nip3-4", 0, taxpayer, false, shoot) != 0 && ok;
    ok = ShootNip<TNip2A_4Frm>(folder, "nip2a-4", nip2, 0, false, shoot) != 0 && ok;
    ok = ShootNip<TNipB_4Frm>(folder, "nipb-4", nip1, 0, false, shoot) != 0 && ok;
    ok = ShootNip<TNipC_4Frm>(folder, "nipc-4", nip1, 0, false, shoot) != 0 && ok;
    ok = ShootNip<TNipD_4Frm>(folder, "nipd-4", nip2, 0, false, shoot) != 0 && ok;
    const int nip1ed3 = ShootNip<TNip1_3Frm>(folder, "nip1-3", 0, taxpayer, true, shoot);
    const int nip2ed3 = ShootNip<TNip2Frm>(folder, "nip2-3", 0, company, true, shoot);
    ok = ShootNip<TNip3_3Frm>(folder, "nip3-3", 0, taxpayer, false, shoot) != 0 && ok;
    ok = ShootNip<TNip1AFrm>(folder, "nip1a", nip1ed3, 0, false, shoot) != 0 && ok;
    ok = ShootNip<TNip2AFrm>(folder, "nip2a-3", nip2ed3, 0, false, shoot) != 0 && ok;
    ok = ShootNip<TNipBFrm>(folder, "nipb-3", nip1ed3, 0, false, shoot) != 0 && ok;
    ok = ShootNip<TNipCFrm>(folder, "nipc-3", nip1ed3, 0, false, shoot) != 0 && ok;
    ok = ShootNip<TNipDFrm>(folder, "nipd-3", nip2ed3, 0, false, shoot) != 0 && ok;
    return ok && nip1 && nip2 && nip1ed3 && nip2ed3;
}
