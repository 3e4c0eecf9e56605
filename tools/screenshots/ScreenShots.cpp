// Pictures of the entry screens for the documentation: each screen opened on a new
// declaration of a sample client, filled with sample values, its first page shown whole
// and saved as a PNG. Runs on a real X server (scripts/screenshots.sh starts one).
//
// Usage: ewidar_screenshots DATABASE OUTPUT_FOLDER

#include "Shots.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "screens/pit/PitScreens.h"
#include "screens/vat/VatScreens.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTabWidget>
#include <QThread>
#include <cstdio>

namespace {

// A client in one of the registers, with an address.
int AddClient(Table& reg, Transaction& tr, const std::function<void(Table&)>& fill) {
    const int id = NewPodatId();
    // Registers are shared between calls and each call ends in a commit, so a second client in the
    // same register needs a new transaction here. One that is already running is joined instead,
    // and the commit below ends it.
    if (!tr.InTransaction())
        tr.StartTransaction();
    if (!reg.Active())
        reg.Open();
    reg.Insert();
    reg.FieldByName(u"PODATID").SetAsInteger(id);
    reg.FieldByName(u"ULICA").SetAsString(QStringLiteral("Długa"));
    reg.FieldByName(u"POSESJA").SetAsString(QStringLiteral("7"));
    reg.FieldByName(u"LOKAL").SetAsString(QStringLiteral("3"));
    reg.FieldByName(u"KODPOCZT").SetAsString(QStringLiteral("31-147"));
    reg.FieldByName(u"MIASTO").SetAsString(QStringLiteral("Kraków"));
    reg.FieldByName(u"POCZTA").SetAsString(QStringLiteral("Kraków"));
    reg.FieldByName(u"KRAJ").SetAsString(QStringLiteral("Polska"));
    reg.FieldByName(u"WOJEW").SetAsString(QStringLiteral("Małopolskie"));
    reg.FieldByName(u"POWIAT").SetAsString(QStringLiteral("Kraków"));
    reg.FieldByName(u"GMINA").SetAsString(QStringLiteral("Kraków"));
    // Runs between Insert and Post, so the callback must only set fields of the row being added.
    // Coming after the shared address, it can also override any of it.
    fill(reg);
    reg.Post();
    // The row is committed before its id is returned, so a screen opens on a stored client.
    // Nothing here deletes it: each run adds its clients again.
    tr.Commit();
    return id;
}

// Shows the screen with its first page tall enough to be seen whole, and saves it.
bool Shoot(TEntryScreen& screen, const QString& file) {
    // Shown before measuring, because the viewport has its real height only once the window is
    // laid out.
    screen.show();
    screen.PageControl()->setCurrentIndex(0);
    auto* scroll = qobject_cast<QScrollArea*>(screen.PageControl()->widget(0));
    // Height of the page that the scroll area cuts off. With content of 900 and a viewport of 600,
    // 300 is hidden and the window grows by 304; zero or less leaves its size alone.
    const int hidden = scroll->widget()->sizeHint().height() - scroll->viewport()->height();
    if (hidden > 0)
        screen.resize(screen.width(), screen.height() + hidden + 4);
    // The resize goes through the X server and comes back as events, so one pass could end too
    // early. Twenty rounds wait at least 200 ms in all.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    // The image format follows from the file's suffix, and save answers false if the file cannot
    // be written.
    const bool ok = screen.grab().save(file);
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
    return ok;
}

bool ShootVat7_9(const QString& folder) {
    const int client = AddClient(DM->Firmy, DM->trFirmy, [](Table& t) {
        t.FieldByName(u"NAZWA").SetAsString(QStringLiteral("Alfa Handel Sp. z o.o."));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("6762001234"));
    });
    TVat7_9Frm screen;
    screen.Open(client, 2006, 3);
    TVat7_9& r = screen.Record();
    r.P6 = QStringLiteral("Pierwszy Urząd Skarbowy Kraków");
    // Pairs of field number and whole zlotys. The tax agrees with its base: 560 is 7% of 8000 in
    // 26 and 27, 9240 is 22% of 42000 in 28 and 29.
    const std::pair<int, int> amounts[] = {{20, 12500}, {22, 3000}, {26, 8000},  {27, 560},
                                           {28, 42000}, {29, 9240}, {46, 30000}, {47, 6600}};
    for (const auto& [pole, zloty] : amounts)
        r.SetValue(static_cast<unsigned>(pole), Currency::FromZloty(zloty));
    screen.ShowRecord();
    return Shoot(screen, QDir(folder).filePath(QStringLiteral("vat7-9-page1.png")));
}

bool ShootPit5_15(const QString& folder) {
    const int client = AddClient(DM->Podatnik, DM->trPodatnik, [](Table& t) {
        t.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Kowalski"));
        t.FieldByName(u"IMIE1").SetAsString(QStringLiteral("Jan"));
        t.FieldByName(u"DATAUR").SetAsDate(QDate(1970, 5, 17));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("526-000-12-46"));
    });
    TPit5_15Frm screen;
    screen.Open(client, 2006, 3);
    TPit5_15& r = screen.Record();
    r.P5 = QStringLiteral("Pierwszy Urząd Skarbowy Kraków");
    r.SetPrzychAktMies(1, Currency::FromZloty(18000));
    r.SetKosztAktMies(1, Currency::FromZloty(7250));
    // The totals come from the record's own sums, so both entries above must be set first.
    r.SetValue(19, r.SumPrzychod());
    r.SetValue(20, r.SumKoszt());
    screen.ShowRecord();
    return Shoot(screen, QDir(folder).filePath(QStringLiteral("pit5-15-page1.png")));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication has already taken out the options it knows, such as -platform, so only the
    // program's own arguments are counted.
    if (argc != 3) {
        std::fprintf(stderr, "usage: ewidar_screenshots DATABASE OUTPUT_FOLDER\n");
        return 2;
    }
    TDM dm;
    // The helpers reach the registers through this global, so it is set before the first client is
    // added.
    DM = &dm;
    dm.Connect(QString::fromLocal8Bit(argv[1]), QStringLiteral("SYSDBA"), QString());
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    bool ok = ShootVat7_9(folder);
    // The call stands left of && so that it runs even after a failure: one bad picture makes the
    // result false but does not stop the rest.
    ok = ShootPit5_15(folder) && ok;
    const int pit5l = AddClient(DM->Podatnik, DM->trPodatnik, [](Table& t) {
        t.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Zielińska"));
        t.FieldByName(u"IMIE1").SetAsString(QStringLiteral("Małgorzata"));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("951-207-33-18"));
    });
    ok = ShootPit5L(folder, pit5l, Shoot) && ok;
    const int pit4 = AddClient(DM->Firmy, DM->trFirmy, [](Table& t) {
        t.FieldByName(u"NAZWA").SetAsString(QStringLiteral("Drukarnia Wisła Sp. z o.o."));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("526-104-08-29"));
    });
    ok = ShootPit4(folder, pit4, Shoot) && ok;
    ok = ShootCitIft(folder, pit4, Shoot) && ok;
    ok = ShootPcc(folder, pit4, Shoot) && ok;
    ok = ShootPit8A(folder, pit4, pit5l, Shoot) && ok;
    ok = ShootVatUE(folder, pit4, Shoot) && ok;
    ok = ShootVatR(folder, pit4, Shoot) && ok;
    // Here the person comes before the company, the reverse of ShootPit8A. Both are plain ints, so
    // the compiler would not notice a swap.
    ok = ShootNip(folder, pit5l, pit4, Shoot) && ok;
    // Cleared while dm still exists, so the global never points at a destroyed object.
    DM = nullptr;
    return ok ? 0 : 1;
}
