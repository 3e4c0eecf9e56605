#pragma once

// Shared by the tests of the edition-4 NIP screens: a taxpayer in the register, the office's
// data stored as the office dialog stores it, the number statuses shown on the edits, the
// frames of the form, and the findings grid of the verification page.

#include "../ScreenTesting.h"
#include "core/Findings.h"
#include "core/TBiuro.h"
#include "records/nip/NipTesting.h"

#include <QTabBar>
#include <QTableView>
#include <QToolButton>

class NipScreenTest : public ScreenTest {
protected:
    static int AddPerson() { return AddRegisteredPerson({{"POCZTA", "Kraków 1"}}); }

    // The office's data as TBiuroFrm saves it.
    static TBiuro StoredOffice() {
        TBiuro b;
        b.Nip = QStringLiteral("526-104-08-28");
        b.Nazwa = QStringLiteral("Biuro Rachunkowe Lex");
        b.Imie = QStringLiteral("Maria");
        b.Nazwisko = QStringLiteral("Kowalska");
        b.NipFiz = QStringLiteral("111-111-11-12"); // fails the check
        b.AdresFiz = QStringLiteral("ul. Polna 2, Kraków");
        b.Kraj = QStringLiteral("Polska");
        b.Wojew = QStringLiteral("Małopolskie");
        b.Powiat = QStringLiteral("krakowski");
        b.Gmina = QStringLiteral("Kraków");
        b.Ulica = QStringLiteral("Długa");
        b.Posesja = QStringLiteral("5");
        b.Lokal = QStringLiteral("7");
        b.Miasto = QStringLiteral("Kraków");
        b.KodPoczt = QStringLiteral("31-100");
        b.Poczta = QStringLiteral("Kraków 1");
        b.Save();
        return b;
    }

    static void PressButton(QWidget& screen, const char* name) {
        auto* button = Control<QToolButton>(screen, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        FocusOn(screen, button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The edit's status: its hint when red, "" when black without a hint; "?" otherwise.
    static QString Status(QWidget& screen, const QString& name) {
        QWidget* edit = Control(screen, name);
        if (edit == nullptr)
            return QStringLiteral("?");
        const QColor color = edit->palette().color(QPalette::Text);
        if (color == QColor(Qt::red) && !edit->toolTip().isEmpty())
            return edit->toolTip();
        return color == QColor(Qt::black) && edit->toolTip().isEmpty() ? QString() : QStringLiteral("?");
    }

    static TKrata* Frame(QWidget& screen, const QString& name) { return Control<TKrata>(screen, name); }
    static bool White(QWidget& screen, const QString& name) {
        TKrata* frame = Frame(screen, name);
        return frame != nullptr && frame->Brush().color() == screen.palette().color(QPalette::Base);
    }

    // Switches to the verification page by a click on its tab, as the user does.
    static void ClickWeryf(TEntryScreen& screen) {
        QTabBar* tabs = screen.PageControl()->tabBar();
        const int index = screen.PageControl()->indexOf(screen.TabWeryf());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QApplication::processEvents();
    }

    // Double-clicks the first finding of position n in the grid; false when none is listed.
    static bool DoubleClickFinding(TEntryScreen& screen, int n) {
        QTableView* grid = screen.BledyGrid();
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            const QModelIndex cell = grid->model()->index(row, 1);
            if (grid->model()->index(row, 0).data().toInt() != n)
                continue;
            grid->scrollTo(cell);
            const QPoint at = grid->visualRect(cell).center();
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
        return false;
    }
};

// A NIP screen of a person (NIP-1, NIP-3), opened for a registered taxpayer.
template <class Screen> class NipPersonScreenTest : public NipScreenTest {
protected:
    void SetUp() override {
        NipScreenTest::SetUp();
        client_ = AddPerson();
    }
    Screen& Open(int pitId = 0) { return Opened(std::make_unique<Screen>(), pitId, client_); }
    // What an edit shows; of a masked one, its text without the blanks of open positions.
    static QString Shown(QWidget& screen, const char* name) {
        auto* edit = Control<QLineEdit>(screen, QString::fromLatin1(name));
        if (auto* mask = qobject_cast<TMaskEditW*>(edit))
            return mask->Text().trimmed();
        return edit ? edit->text() : QString();
    }

    int client_ = 0;
};
