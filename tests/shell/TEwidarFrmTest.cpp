// The declarations list: the kinds offered, how each kind is listed, the edition a new or
// a stored declaration opens in, deleting, the attachments of the selected row, preview and
// overprint (to a printer, to a PDF file, with no printer at all).

#include "shell/TEwidarFrm.h"

#include "shell/DeclarationForms.h"

// Before any header that declares the window system's names (X11's Display).
#include "ModalSteps.h"
#include "core/Lookups.h"
#include "overprint/RecordingCanvas.h"
#include "platform/DatasetModel.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentPit.h"
#include "records/CurrentVat.h"
#include "records/pit/TPit5_14.h"
#include "records/vat/TVatZ_4.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/CompositeReport.h"
#include "screens/ScreenTesting.h"
#include "shell/CutNotice.h"
#include "shell/RadioGroup.h"
#include "shell/TDrukFrm.h"
#include "shell/TWyborMiesFrm.h"
#include "shell/TWyborZalaczFrm.h"
#include "support/DirectSql.h"
#include "support/PdfReading.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

using namespace currency_literals;

namespace {

// Holds one list window for the whole test. WithList opens that same window each time, so what the
// user left in it, such as the chosen year, carries over from one opening to the next, and several
// tests count on that.
class EwidarFrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        list_ = std::make_unique<TEwidarFrm>();
    }
    // The window goes before the base fixture is taken down, the reverse of the order in SetUp, so
    // it never outlives what the base set up for it.
    void TearDown() override {
        list_.reset();
        ScreenTest::TearDown();
    }

    // A declaration header as the program writes it; returns its id.
    static int AddHeader(int podatId, const char* symbol, const char* wersja, int rok = 0, int mies = 0,
                         std::optional<Currency> doZaplaty = {}, int glPitId = 0) {
        // Zero for the year, the month or the parent id, and an absent amount, are stored as an
        // empty FieldValue instead of a number. AddHeader(firma, "VR", "7") thus writes a header
        // with no period, no amount and no parent. The amount is an optional because zero is a
        // real amount: 0_zl is stored as 0, while leaving the argument out stores none.
        const int pitId = NewPitId();
        Transaction tr(&DM->Baza);
        Query q(&DM->Baza, &tr);
        q.SetSQL(
            {QStringLiteral("insert into Pity (PitId, GlPitId, PodatId, Firma, Symbol, Wersja, Rok, Mies, "
                            "DoZaplaty, Data_Wpr)"),
             QStringLiteral("values (:PitId, :GlPitId, :PodatId, 'T', :Symbol, :Wersja, :Rok, :Mies, "
                            ":DoZaplaty, :DataWpr)")});
        q.ParamByName(QStringLiteral("PitId")) = pitId;
        // A parent id makes the row an attachment: the list shows it in the lower grid under the
        // declaration with that PitId, not as a declaration of its own.
        q.ParamByName(QStringLiteral("GlPitId")) = glPitId > 0 ? FieldValue(glPitId) : FieldValue();
        q.ParamByName(QStringLiteral("PodatId")) = podatId;
        q.ParamByName(QStringLiteral("Symbol")) = QString::fromLatin1(symbol);
        q.ParamByName(QStringLiteral("Wersja")) = QString::fromLatin1(wersja);
        q.ParamByName(QStringLiteral("Rok")) = rok > 0 ? FieldValue(rok) : FieldValue();
        q.ParamByName(QStringLiteral("Mies")) = mies > 0 ? FieldValue(mies) : FieldValue();
        q.ParamByName(QStringLiteral("DoZaplaty")) = doZaplaty ? FieldValue(*doZaplaty) : FieldValue();
        // The date is fixed, so the tests can expect 15.04.2006 in the date column whatever day
        // they run.
        q.ParamByName(QStringLiteral("DataWpr")) = QDate(2006, 4, 15);
        q.ExecSQL();
        // Committed before the id is returned, since a row still inside this transaction could not
        // be seen by the list, which reads through its own.
        tr.Commit();
        return pitId;
    }

    // Opens the list for the client with the steps run inside it; the first step acts on
    // the list, which is closed after the last step.
    void WithList(int podatId, bool firma, std::vector<ModalStep> steps) {
        // The list takes its caption from the client's register row.
        OpenRegister(firma).Rows.Locate(QStringLiteral("PODATID"), podatId);
        // Execute does not return until the list is closed, so the checks have to run as steps
        // inside it. The steps are moved in, and whatever they capture by reference must live
        // until this call returns.
        RunModalSteps([&] { list_->Execute(podatId, firma); }, std::move(steps));
    }

    // Picks a kind the way the combo offers it. A year of 0 leaves the year box untouched, which
    // the tests use both for one-off kinds and to show that an earlier year is kept.
    void Choose(const QString& kind, int year = 0) {
        if (year > 0)
            list_->FRok->setValue(year);
        // On a combo that cannot be edited, setCurrentText with a text it does not hold changes
        // nothing. The assertion after it therefore catches a kind that is not offered, which
        // would otherwise leave the test working on the previous kind. It returns from Choose
        // only; the calling step goes on.
        list_->FEwidar->setCurrentText(kind);
        ASSERT_EQ(list_->FEwidar->currentText(), kind);
    }
    // The list's first step: the kind and year chosen, then "&Nadruk".
    ModalStep PrintFromList(const QString& kind, int year) {
        // The kind and the year are captured by value because the step runs long after
        // PrintFromList has returned. The click is handed to Later instead of being made in the
        // step, since it opens the print dialog, and that dialog belongs to the next step.
        return {"TEwidarFrm", [this, kind, year](QWidget*) {
                    Choose(kind, year);
                    Later(list_.get(), [this] { list_->PrintBtn->click(); });
                }};
    }

    // Reads the model's display text, not the stored value, so a comparison also checks how dates,
    // amounts and editions are formatted.
    QString Cell(int row, int column) const {
        const QAbstractItemModel* m = list_->MainGrid->model();
        return m->data(m->index(row, column)).toString();
    }
    // The texts come in the grid's row order, so comparing a whole column checks the sorting and
    // the number of rows along with the values.
    QStringList Column(int column) const {
        QStringList texts;
        for (int r = 0; r < list_->MainGrid->model()->rowCount(); ++r)
            texts << Cell(r, column);
        return texts;
    }
    // Keeps the order of the combo, so a kind offered in the wrong place fails the comparison just
    // as a missing one does.
    QStringList Offered() const {
        QStringList kinds;
        for (int i = 0; i < list_->FEwidar->count(); ++i)
            kinds << list_->FEwidar->itemText(i);
        return kinds;
    }
    // A click on a row of the main list.
    void Select(int row) const { list_->MainGrid->setCurrentIndex(list_->MainGrid->model()->index(row, 0)); }
    // Tells whether the kind chosen last shows the column. The model keeps its columns when the
    // grid hides them, so Cell can still read a hidden one.
    bool Shows(int column) const { return !list_->MainGrid->isColumnHidden(column); }

    std::unique_ptr<TEwidarFrm> list_;
};

// At the window's default size every column is as wide as its title needs, every column
// but the last, "Opis", as its values need (the amount due the largest a declaration can
// owe), and the last title is in view, for a monthly, a quarterly and a one-off kind.
TEST_F(EwidarFrmTest, ColumnsFitTheirTitlesAndValuesAtTheDefaultWidth) {
    const int osoba = AddTaxpayer();
    // Month 12 and the largest Currency give the widest texts for their columns. The one-off kind
    // gets no row at all, so for NIP-1 only the titles are measured.
    AddHeader(osoba, "V7", "9", 2006, 12, Currency::Max());
    AddHeader(osoba, "VUE", "1", 2006, 4, Currency::Max());
    // Measures one grid as it stands for the current kind. The caller runs it for both grids after
    // each change of kind, because hidden columns and titles change with the kind.
    const auto fits = [](const QTableView* grid) {
        const QHeaderView* header = grid->horizontalHeader();
        const QAbstractItemModel* m = grid->model();
        // The room an item view leaves beside a text: the style's focus margin plus one pixel, on
        // both sides. With a focus margin of 2 this is 2 * (2 + 1) = 6 pixels on top of the text's
        // own width.
        const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        // Becomes the last column that is not hidden. It stays at -1 when all are hidden, which
        // the assertion after the loop reports before the header is asked about a column that does
        // not exist.
        int last = -1;
        for (int c = 0; c < header->count(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            SCOPED_TRACE(m->headerData(c, Qt::Horizontal).toString().toStdString());
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
            // The condition c + 1 < count leaves the values of the last column out, since
            // descriptions may be longer than the room they get. Its title is still checked, above
            // and after the loop.
            for (int r = 0; r < m->rowCount() && c + 1 < header->count(); ++r) {
                const QString value = m->data(m->index(r, c)).toString();
                SCOPED_TRACE(value.toStdString());
                EXPECT_LE(grid->fontMetrics().horizontalAdvance(value) + margin, header->sectionSize(c));
            }
            last = c;
        }
        ASSERT_GE(last, 0);
        // Adds the width the title needs, not the width the section has: the last section may run
        // past the edge as long as its title can be read without scrolling.
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSizeHint(last),
                  header->viewport()->width());
    };
    WithList(osoba, false, {{"TEwidarFrm", [&](QWidget*) {
                                 for (const char* kind : {"VAT-7", "VAT-UE", "NIP-1"}) {
                                     SCOPED_TRACE(kind);
                                     Choose(QString::fromLatin1(kind), 2006);
                                     fits(list_->MainGrid);
                                     fits(list_->DetailGrid);
                                 }
                             }}});
}

// The two openings share the window on purpose: the first leaves the year at 2004, and the second
// checks that the year is still there while the combo has gone back to its first kind.
TEST_F(EwidarFrmTest, KindsOfferedToACompanyAndToATaxpayer) {
    const int firma = AddCompany();
    const int osoba = AddTaxpayer();
    WithList(firma, true,
             {{"TEwidarFrm", [&](QWidget*) {
                   EXPECT_EQ(Offered(),
                             QStringList({"CIT-2", "PIT-4", "PIT-8A", "PIT-11/8B", "VAT-7", "VAT-UE", "NIP-2",
                                          "VAT-R", "VAT-Z", "PCC-1", "PCC-2", "IFT-1/IFT-1R"}));
                   EXPECT_EQ(list_->windowTitle(), QStringLiteral("Alfa Sp. z o.o."));
                   EXPECT_FALSE(list_->RokBox->isVisibleTo(list_.get())); // CIT-2 is one-off
                   // Set while the year's box is hidden. The value must survive until a periodic
                   // kind shows the box again, and also the second opening of the list.
                   list_->FRok->setValue(2004);
                   // The year's box appears in its kept place: nothing else moves.
                   const QRect window = list_->geometry(), close = list_->CloseBtn->geometry();
                   Choose(QStringLiteral("VAT-7"));
                   // Layout changes are applied through posted events. Without this pass the
                   // geometry compared below could still be the one from before the box appeared,
                   // and the test would pass without proving anything.
                   QApplication::processEvents();
                   EXPECT_TRUE(list_->RokBox->isVisibleTo(list_.get()));
                   EXPECT_EQ(list_->geometry(), window);
                   EXPECT_EQ(list_->CloseBtn->geometry(), close);
               }}});
    WithList(osoba, false, {{"TEwidarFrm", [&](QWidget*) {
                                 EXPECT_EQ(Offered(),
                                           QStringList({"PIT-4", "PIT-5", "PIT-5L", "PIT-8A", "PIT-11/8B",
                                                        "PIT-13", "VAT-7", "VAT-UE", "NIP-1", "NIP-3",
                                                        "VAT-R", "VAT-Z", "PCC-1", "PCC-2", "IFT-1/IFT-1R"}));
                                 EXPECT_EQ(list_->windowTitle(), QStringLiteral("Kowalski Jan"));
                                 // The combo starts again at its first kind; the year is kept.
                                 EXPECT_EQ(list_->FEwidar->currentText(), QStringLiteral("PIT-4"));
                                 // No year was chosen in this opening; 2004 comes from the
                                 // company's opening above.
                                 EXPECT_EQ(list_->FRok->value(), 2004);
                                 EXPECT_TRUE(list_->RokBox->isVisibleTo(list_.get()));
                             }}});
}

// Walks one open list through a periodic, a quarterly, an empty and a one-off kind, then back to
// the first. The rows are written beforehand, so each change of kind has to select the right ones
// and rearrange the columns by itself.
TEST_F(EwidarFrmTest, EachKindIsListedWithItsColumnsAndFormats) {
    const int firma = AddCompany();
    // The months are written as 5, 1, 2, so the expected order 1, 2, 5 can come only from sorting
    // by month and not from the order of insertion.
    const int may = AddHeader(firma, "V7", "9", 2006, 5, 1234.5_zl);
    AddHeader(firma, "V7", "9", 2006, 1, 0_zl);
    // The edition is stored with spaces around it, yet its row must read "(9)" like the others.
    AddHeader(firma, "V7", " 9 ", 2006, 2);
    // A declaration of another year and edition, which must stay out of the 2006 list.
    AddHeader(firma, "V7", "8", 2005, 3);
    AddHeader(firma, "VUE", "1", 2006, 2);
    AddHeader(firma, "VR", "7");
    WithList(firma, true,
             {{"TEwidarFrm", [&](QWidget*) {
                   // Periodic: the year's rows by month, with the amount due as money.
                   Choose(QStringLiteral("VAT-7"), 2006);
                   EXPECT_EQ(Column(3), QStringList({"1", "2", "5"}));
                   EXPECT_EQ(Column(1), QStringList({"(9)", "(9)", "(9)"}));
                   EXPECT_EQ(Cell(2, 0), QStringLiteral("VAT-7"));
                   EXPECT_EQ(Cell(2, 5), Grouped("1 234,50") + QStringLiteral(" zł"));
                   EXPECT_EQ(Cell(2, 6), QStringLiteral("Deklaracja dla podatku od towarów i usług"));
                   EXPECT_EQ(Cell(2, 2), QStringLiteral("15.04.2006"));
                   EXPECT_TRUE(Shows(3) && Shows(4) && Shows(5));
                   // The last month is read without moving the selection.
                   Select(0);
                   // The first row, January, is selected and the answer is still 5, the highest
                   // month in the list. The check after it makes sure that finding the month left
                   // the current row at 0, as a moved selection would change what the buttons act
                   // on.
                   EXPECT_EQ(list_->LastMonthInList(), 5);
                   EXPECT_EQ(list_->MainSource().CurrentIndex(), 0);
                   EXPECT_TRUE(list_->EditBtn->isEnabled());

                   // Quarterly: the period column is titled as a quarter, no amount.
                   Choose(QStringLiteral("VAT-UE"));
                   // The pointer is kept and read again after the change to PIT-4, so the grid has
                   // to go on using the same model object when the kind changes.
                   const QAbstractItemModel* m = list_->MainGrid->model();
                   EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Kwartał"));
                   EXPECT_TRUE(Shows(3) && Shows(4) && !Shows(5));
                   Choose(QStringLiteral("PIT-4"));
                   EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Miesiąc"));
                   EXPECT_TRUE(Shows(3) && Shows(4) && Shows(5));
                   // A year without declarations: only creating and closing.
                   EXPECT_EQ(list_->LastMonthInList(), 0);
                   for (QPushButton* b : {list_->EditBtn, list_->DeleteBtn, list_->PreviewBtn,
                                          list_->PrintBtn, list_->DodajZalaczBtn})
                       EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
                   EXPECT_TRUE(list_->InsertBtn->isEnabled());

                   // One-off: no year, no period or amount columns; dates as in the other lists.
                   Choose(QStringLiteral("VAT-R"));
                   EXPECT_FALSE(list_->RokBox->isVisibleTo(list_.get()));
                   EXPECT_TRUE(!Shows(3) && !Shows(4) && !Shows(5));
                   EXPECT_EQ(Column(0), QStringList({"VAT-R"}));
                   EXPECT_EQ(Cell(0, 2), QStringLiteral("15.04.2006"));
                   // The year is still the one chosen: back to VAT-7 lists 2006.
                   Choose(QStringLiteral("VAT-7"));
                   // May is the third of the months 1, 2, 5, so finding it by its id must make row
                   // 2 current. The year was not given again, so this also needs the 2006 chosen
                   // at the start.
                   list_->LocateDeclaration(may);
                   EXPECT_EQ(list_->MainSource().CurrentIndex(), 2);
               }}});
}

// The name of the screen a command opened, recorded, and the screen cancelled.
ModalStep ScreenOpened(const char* className, QString& opened) {
    // The name is written through a reference, so the caller's string must outlive the run of the
    // steps. It stays empty when the screen never opens, and then the caller's comparison fails.
    // The window is cast to QDialog unchecked, so the step is for dialogs only.
    return {className, [&opened](QWidget* w) {
                opened = w->objectName();
                static_cast<QDialog*>(w)->reject();
            }};
}

// Each case goes the whole way of a new declaration: the list's button, the month chooser accepted
// with the month it proposes, then the entry screen, which is cancelled at once.
TEST_F(EwidarFrmTest, NewDeclarationsOpenTheEditionOfTheYear) {
    const int osoba = AddTaxpayer();
    struct Case {
        const char* kind;
        int year;
        const char* screen;
    };
    // The cases sit on both sides of a change of edition: VAT-7 changes between 2005 and 2006, and
    // PIT-5 between 2004 and 2005 and again by 2007. A new record has no stored edition, so the
    // year alone decides.
    for (const Case& c :
         {Case{"VAT-7", 2006, "Vat7_9Frm"}, Case{"VAT-7", 2005, "Vat7Frm"}, Case{"PIT-5", 2007, "Pit5_15Frm"},
          Case{"PIT-5", 2005, "Pit5_14Frm"}, Case{"PIT-5", 2004, "Pit5Frm"}}) {
        QString opened;
        WithList(osoba, false,
                 {{"TEwidarFrm",
                   [&](QWidget*) {
                       Choose(QString::fromLatin1(c.kind), c.year);
                       // Deferred because the click leads into the month chooser, which the next
                       // step has to drive while this step has already returned.
                       Later(list_.get(), [&] { list_->InsertBtn->click(); });
                   }},
                  {"TWyborMiesFrm", [](QWidget* w) { static_cast<TWyborMiesFrm*>(w)->OkBtn->click(); }},
                  ScreenOpened(c.screen, opened)});
        EXPECT_EQ(opened, QString::fromLatin1(c.screen)) << c.kind << " " << c.year;
        // Cancelled: nothing was written.
        EXPECT_EQ(list_->MainGrid->model()->rowCount(), 0);
    }
}

// The proposal is the last month of the chosen year plus one, held at 12.
TEST_F(EwidarFrmTest, AddProposesTheMonthAfterTheLastAndCancellingOpensNothing) {
    const int osoba = AddTaxpayer();
    AddHeader(osoba, "V7", "9", 2006, 1);
    // January and May are stored with a gap between them. The proposal for 2006 is 5 + 1 = 6, so
    // the missing months from February to April are not offered first.
    AddHeader(osoba, "V7", "9", 2006, 5);
    AddHeader(osoba, "V7", "9", 2007, 12);
    struct Case {
        int year;
        int proposed;
    };
    // In 2007 the last month is 12 and the proposal stays at 12, since 13 is no month. In 2008
    // nothing is stored, so the last month counts as 0 and the proposal is 1.
    for (const Case& c : {Case{2006, 6}, Case{2007, 12}, Case{2008, 1}}) {
        // No month has this value, so a chooser that never opened cannot pass for a proposal.
        int proposed = -1;
        WithList(osoba, false,
                 {{"TEwidarFrm",
                   [&](QWidget*) {
                       Choose(QStringLiteral("VAT-7"), c.year);
                       Later(list_.get(), [&] { list_->InsertBtn->click(); });
                   }},
                  {"TWyborMiesFrm", [&](QWidget* w) {
                       proposed = static_cast<TWyborMiesFrm*>(w)->GetMonth();
                       // Cancelling the chooser ends the command. No step for an entry screen
                       // follows, as none may open.
                       static_cast<QDialog*>(w)->reject();
                   }}});
        EXPECT_EQ(proposed, c.proposed) << c.year;
    }
}

// Stores one header per case with its edition written as the database holds it, opens it with the
// edit button and compares the name of the screen that comes up.
TEST_F(EwidarFrmTest, StoredDeclarationsReopenInTheirEdition) {
    const int osoba = AddTaxpayer();
    struct Case {
        const char* kind;
        const char* symbol;
        const char* wersja;
        int year;
        const char* screen;
    };
    // VAT-7 follows its stored edition (only "9" is edition 9); PIT-5 follows its year; a NIP
    // form its edition read as a number.
    for (const Case& c :
         {Case{"VAT-7", "V7", "9", 2006, "Vat7_9Frm"}, Case{"VAT-7", "V7", "8", 2006, "Vat7Frm"},
          Case{"VAT-7", "V7", "7", 2004, "Vat7Frm"}, Case{"VAT-7", "V7", "x", 2006, "Vat7Frm"},
          Case{"PIT-5", "P5", "15", 2005, "Pit5_14Frm"}, Case{"PIT-5", "P5", "14", 2003, "Pit5Frm"},
          Case{"PIT-5", "P5", "15", 2006, "Pit5_15Frm"}, Case{"NIP-1", "N1", "04", 2006, "Nip1_4Frm"},
          Case{"NIP-3", "N3", "03", 2006, "Nip3_3Frm"}}) {
        // The year matters even where the edition decides, because a periodic kind lists only the
        // chosen year. A PIT-5 stored as "15" for 2005 opens the screen of edition 14: there the
        // year outweighs the stored text.
        const int pitId = AddHeader(osoba, c.symbol, c.wersja, c.year, 1);
        QString opened;
        WithList(osoba, false,
                 {{"TEwidarFrm",
                   [&](QWidget*) {
                       Choose(QString::fromLatin1(c.kind), c.year);
                       // Makes the stored row current by its id before the edit button is clicked,
                       // since the button acts on the current row.
                       list_->LocateDeclaration(pitId);
                       Later(list_.get(), [&] { list_->EditBtn->click(); });
                   }},
                  ScreenOpened(c.screen, opened)});
        EXPECT_EQ(opened, QString::fromLatin1(c.screen)) << c.kind << " " << c.wersja << " " << c.year;
        // Clears the table so that the next case lists its own declaration alone. The whole table
        // can go because this test wrote everything in it.
        Exec(QStringLiteral("delete from Pity"));
    }
}

// Needs no window and no database: it only checks that each row of the table has its functions and
// pages filled in, without calling them. A row added with an entry left out fails here under its
// title, before a user reaches the command that needs it.
TEST(DeclarationFormsTable, EveryEditionTheListOffersHasItsScreenOverprintAndReportPages) {
    for (const FormEdition& row : FormEditions()) {
        SCOPED_TRACE(row.Title().toStdString());
        EXPECT_TRUE(row.Open);
        EXPECT_TRUE(row.LoadCurrent);
        EXPECT_FALSE(row.PrintPages.empty());
        EXPECT_NE(row.ReportPagesOf, nullptr);
    }
}

// Goes through the three ways the question can end: answered no, answered yes, and left without a
// queued answer, which counts as no.
TEST_F(EwidarFrmTest, DeletingAsksFirstAndRemovesOnlyTheHeaderRow) {
    const int firma = AddCompany();
    AddHeader(firma, "V7", "9", 2006, 1);
    const int feb = AddHeader(firma, "V7", "9", 2006, 2);
    // An amount that belongs to the February declaration. It is there to show that the delete
    // command touches the header alone, so this row must still be found at the end.
    Exec(QStringLiteral("insert into Kwoty (PitId, Pole, Kwota) values (%1, 20, 100)").arg(feb));
    WithList(firma, true, {{"TEwidarFrm", [&](QWidget*) {
                                Choose(QStringLiteral("VAT-7"), 2006);
                                // The rows are sorted by month, so row 1 is February.
                                Select(1);
                                EXPECT_EQ(list_->MainSource().CurrentIndex(), 1);
                                Shown().QueueAnswer(false);
                                // Clicked directly and not through Later: the question is answered
                                // from the queue, so no window opens that another step would have
                                // to handle.
                                list_->DeleteBtn->click();
                                EXPECT_EQ(Shown().LastText(),
                                          QStringLiteral("Usunąć zaznaczony formularz VAT-7 z wykazu?"));
                                EXPECT_EQ(list_->MainGrid->model()->rowCount(), 2);
                                Shown().QueueAnswer(true);
                                list_->DeleteBtn->click();
                                EXPECT_EQ(Column(3), QStringList({"1"}));
                                list_->DeleteBtn->click(); // the default answer is no
                                EXPECT_EQ(Column(3), QStringList({"1"}));
                            }}});
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Pity where PitId = %1").arg(feb)).AsInteger(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Kwoty where PitId = %1").arg(feb)).AsInteger(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Pity")).AsInteger(), 1);
}

// Two NIP-2 declarations of different editions have attachments of their own, so a lower grid that
// failed to follow the selection would show the other one's rows.
TEST_F(EwidarFrmTest, TheAttachmentsFollowTheSelectedDeclaration) {
    const int firma = AddCompany();
    const int first = AddHeader(firma, "N2", "4");
    const int second = AddHeader(firma, "N2", "3");
    AddHeader(firma, "NB", "4", 0, 0, {}, first);
    AddHeader(firma, "NC", "4", 0, 0, {}, first);
    const int partners = AddHeader(firma, "ND", "3", 0, 0, {}, second);
    // Null until the step sets it from the open list. The attachments lambda reads it by reference
    // and may therefore be called only after that.
    const QAbstractItemModel* detail = nullptr;
    // Joins the kind and the edition of each row, so an attachment reads as "NIP-B(4)" and one
    // comparison covers both columns.
    auto attachments = [&] {
        QStringList kinds;
        for (int r = 0; r < detail->rowCount(); ++r)
            kinds << detail->data(detail->index(r, 0)).toString() +
                         detail->data(detail->index(r, 1)).toString();
        return kinds;
    };
    // The states in the order add, edit, delete, preview, print. Adding depends on the kind of the
    // declaration, the other four on there being an attachment to act on.
    auto attachmentCommands = [&] {
        return QList<bool>{list_->DodajZalaczBtn->isEnabled(), list_->PoprawZalaczBtn->isEnabled(),
                           list_->UsunZalaczBtn->isEnabled(), list_->PodgladZalaczBtn->isEnabled(),
                           list_->DrukujZalaczBtn->isEnabled()};
    };
    WithList(firma, true,
             {{"TEwidarFrm", [&](QWidget*) {
                   detail = list_->DetailGrid->model();
                   Choose(QStringLiteral("NIP-2"));
                   Select(0);
                   EXPECT_EQ(attachments(), QStringList({"NIP-B(4)", "NIP-C(4)"}));
                   EXPECT_EQ(attachmentCommands(), QList<bool>({true, true, true, true, true}));
                   // The declaration and its attachments give their dates alike.
                   EXPECT_EQ(Cell(0, 2), QStringLiteral("15.04.2006"));
                   EXPECT_EQ(detail->data(detail->index(0, 2)).toString(), QStringLiteral("15.04.2006"));
                   Select(1);
                   EXPECT_EQ(attachments(), QStringList({"NIP-D(3)"}));
                   // The delete command acts on the current attachment, so the row is made current
                   // first.
                   list_->LocateAttachment(partners);
                   Shown().QueueAnswer(true);
                   list_->UsunZalaczBtn->click();
                   EXPECT_EQ(Shown().LastText(), QStringLiteral("Usunąć NIP-D z wykazu?"));
                   EXPECT_EQ(attachments(), QStringList());
                   // With the last attachment gone only adding is left, because the declaration
                   // itself is still there and can take a new one.
                   EXPECT_EQ(attachmentCommands(), QList<bool>({true, false, false, false, false}));
                   // Deleting a declaration leaves the attachments of the row that
                   // becomes current.
                   Shown().QueueAnswer(true);
                   // Removes the second declaration while its lower grid is empty. The first
                   // becomes current, and its two attachments have to be read again without a
                   // click on the row.
                   list_->DeleteBtn->click();
                   EXPECT_EQ(attachments(), QStringList({"NIP-B(4)", "NIP-C(4)"}));
                   // A kind without attachments offers none.
                   Choose(QStringLiteral("CIT-2"));
                   // CIT-2 takes no attachments, so even the add button is off, unlike the NIP-2
                   // with an empty lower grid above.
                   EXPECT_EQ(attachmentCommands(), QList<bool>({false, false, false, false, false}));
               }}});
}

// The steps alternate between the list and the windows it opens: a NIP-2 asks which attachment is
// wanted, while a VAT-R goes straight to its single kind.
TEST_F(EwidarFrmTest, NewAttachmentsFollowTheMainDeclarationAndAVatRTakesOneVatRUE) {
    const int firma = AddCompany();
    AddHeader(firma, "N2", "4");
    const int vatR = AddHeader(firma, "VR", "7");
    QStringList offered;
    WithList(firma, true,
             {{"TEwidarFrm",
               [&](QWidget*) {
                   Choose(QStringLiteral("NIP-2"));
                   Later(list_.get(), [&] { list_->DodajZalaczBtn->click(); });
               }},
              {"TWyborZalaczFrm",
               [&](QWidget* w) {
                   auto* chooser = static_cast<TWyborZalaczFrm*>(w);
                   offered = chooser->Rows();
                   // Index 1 is the second row offered, NIP-B. The next step waits for the edition
                   // 4 screen of that kind, so a wrong row or a wrong edition shows there.
                   chooser->ZalaczBox->SetItemIndex(1);
                   chooser->OkBtn->click();
               }},
              // A new NIP-B under a NIP-2 of edition 4 is a NIP-B of edition 4.
              {"NipB_4Frm", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }},
              {"TEwidarFrm",
               [&](QWidget*) {
                   // A VAT-R without its VAT-R/UE opens the attachment's screen.
                   Choose(QStringLiteral("VAT-R"));
                   Later(list_.get(), [&] { list_->DodajZalaczBtn->click(); });
               }},
              {"VatRUE_1Frm", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }},
              {"TEwidarFrm", [&](QWidget*) {
                   // The screen above was cancelled and stored nothing, so the attachment is
                   // written straight to the database. The open list does not know of it until
                   // RefreshList reads the rows again.
                   AddHeader(firma, "VRUE", "1", 0, 0, {}, vatR);
                   list_->RefreshList();
                   Shown().Clear();
                   // Clicked directly, as a refusal shows only a message and opens no screen.
                   list_->DodajZalaczBtn->click();
                   EXPECT_EQ(Shown().LastText(), QStringLiteral("Nie można utworzyć kolejnej deklaracji "
                                                                "VAT-R/UE. "));
               }}});
    EXPECT_EQ(offered, QStringList({"NIP-2/A", "NIP-B", "NIP-C", "NIP-D"}));
}

// What the print dialog is given: the pages checked, the copies, the collation.
struct PrintRequest {
    // Each character is one page number, so "" asks for no page and "2" for the second page alone.
    const char* pages; // "12": pages 1 and 2
    int copies = 1;
    bool collate = false;
};

// The request is copied into the step, but the pages text is only pointed to and must outlive the
// run; the callers pass literals. The caption is optional and is filled while the dialog is open.
ModalStep PrintDialog(const PrintRequest& request, QString* caption = nullptr) {
    return {"DrukFrm", [request, caption](QWidget* w) {
                auto* dialog = static_cast<TDrukFrm*>(w);
                if (caption)
                    *caption = dialog->windowTitle();
                dialog->EdKopie->setValue(request.copies);
                // The box is set even for one copy, when the dialog keeps it disabled. setChecked
                // works on a disabled box, which lets a test ask for collation where it must have
                // no effect.
                dialog->SortBox->setChecked(request.collate);
                // A page's digit becomes an index from zero: '1' - '1' = 0 is the first box and
                // '2' - '1' = 1 the second.
                for (const char* page = request.pages; *page; ++page)
                    dialog->EdStr[std::size_t(*page - '1')]->setChecked(true);
                dialog->PrintBtn->click();
            }};
}

// The order of the jobs is read from the titles a recording canvas is given, so nothing reaches a
// printer.
TEST_F(EwidarFrmTest, PrintingRunsOneJobPerSheetInTheOrderOfTheCopies) {
    const int firma = AddCompany();
    const int pitId = AddHeader(firma, "V7", "9", 2006, 3);
    RecordingCanvas canvas;
    ScopedCanvas scoped(canvas);
    struct Case {
        PrintRequest request;
        QStringList jobs; // the pages, in the order printed
    };
    // The case without pages has to come first. It expects no record to be loaded, and the cases
    // after it leave CurrentVat7_9 holding the declaration. Two pages in three collated copies
    // give 1, 2, 1, 2, 1, 2; uncollated they give 1, 1, 1, 2, 2, 2.
    const Case cases[] = {
        {{"", 2, true}, {}}, // no page: nothing loaded or printed
        {{"12", 3, true}, {"1", "2", "1", "2", "1", "2"}},
        {{"12", 3, false}, {"1", "1", "1", "2", "2", "2"}},
        {{"2", 2, true}, {"2", "2"}},
        {{"12", 1, true}, {"1", "2"}}, // one copy prints as uncollated
    };
    for (const Case& c : cases) {
        // The canvas is shared by all the cases, so the jobs of the one before are dropped first.
        canvas.Events.clear();
        QString caption;
        WithList(firma, true,
                 {PrintFromList(QStringLiteral("VAT-7"), 2006), PrintDialog(c.request, &caption)});
        // The text before the page number is 21 characters long, "begin VAT-7 - Strona ", so
        // mid(21) leaves just the number. Other events of the canvas, such as the drawing itself,
        // do not match and are passed over.
        QStringList jobs;
        for (const QString& e : canvas.Events)
            if (e.startsWith(QLatin1String("begin VAT-7 - Strona ")))
                jobs << e.mid(21);
        EXPECT_EQ(jobs, c.jobs) << c.request.copies << (c.request.collate ? " collated" : "");
        EXPECT_EQ(caption, QStringLiteral("VAT-7 - nadruk na oryginalnym formularzu"));
        EXPECT_EQ(CurrentVat7_9->PitId, c.jobs.isEmpty() ? 0 : pitId); // loaded only to print
    }
}

// "D&rukuj" with no page of the form ticked prints nothing: the dialog says so and stays
// open for the choice, and a page ticked then prints.
TEST_F(EwidarFrmTest, APrintWithNoPageTickedIsRefusedAndTheDialogStaysOpen) {
    const int firma = AddCompany();
    AddHeader(firma, "V7", "9", 2006, 3);
    RecordingCanvas canvas;
    ScopedCanvas scoped(canvas);
    Shown().Clear();
    bool open = false;
    WithList(firma, true,
             {PrintFromList(QStringLiteral("VAT-7"), 2006), {"DrukFrm", [&](QWidget* w) {
                                                                 auto* dialog = static_cast<TDrukFrm*>(w);
                                                                 dialog->PrintBtn->click();
                                                                 // Read right after the refused click and before the
                                                                 // second one, which prints and may close the dialog.
                                                                 open = dialog->isVisible();
                                                                 EXPECT_TRUE(canvas.Events.isEmpty());
                                                                 // Index 1 is page 2. Only that page was ticked, so
                                                                 // the job of page 2 must appear and that of page 1
                                                                 // must not.
                                                                 dialog->EdStr[1]->setChecked(true);
                                                                 dialog->PrintBtn->click();
                                                             }}});
    EXPECT_TRUE(open);
    // One message for two clicks: the refusal speaks once and the successful print adds nothing.
    ASSERT_EQ(Shown().Messages().size(), 1u);
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Nie zaznaczono żadnej strony do wydruku."));
    EXPECT_TRUE(canvas.Events.contains(QStringLiteral("begin VAT-7 - Strona 2")));
    EXPECT_FALSE(canvas.Events.contains(QStringLiteral("begin VAT-7 - Strona 1")));
}

// The list opens in the middle of the screen at the size it is shown at, the first time
// as every time after.
TEST_F(EwidarFrmTest, TheListOpensCentredOnTheScreen) {
    const int osoba = AddTaxpayer();
    std::vector<QRect> shown;
    // The same window is opened twice, because the first showing and a later one can take
    // different paths: a window not shown before may not have its final size yet when it is
    // placed.
    for (int opening = 0; opening < 2; ++opening)
        WithList(osoba, false, {{"TEwidarFrm", [&](QWidget*) { shown.push_back(list_->geometry()); }}});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    const QRect screen = list_->screen()->availableGeometry();
    EXPECT_LE(std::abs(shown[0].center().x() - screen.center().x()), 4); // the frame aside
    EXPECT_LE(std::abs(shown[0].center().y() - screen.center().y()), 4);
}

// A stored edition 7 is loaded into CurrentVat7, the record shared by the older editions, while
// the record of edition 9 stays unloaded with PitId 0.
TEST_F(EwidarFrmTest, OlderVat7EditionsPrintWithTheRoutinesOfEdition8) {
    const int firma = AddCompany();
    const int seventh = AddHeader(firma, "V7", "7", 2004, 5);
    RecordingCanvas canvas;
    ScopedCanvas scoped(canvas);
    WithList(firma, true, {PrintFromList(QStringLiteral("VAT-7"), 2004), PrintDialog({"1"})});
    EXPECT_EQ(CurrentVat7->PitId, seventh);
    EXPECT_EQ(CurrentVat7_9->PitId, 0);
    EXPECT_TRUE(canvas.Events.contains(QStringLiteral("begin VAT-7 - Strona 1")));
}

// No recording canvas is set here, so the page goes through the real printer object, which is
// pointed at a file in a temporary directory.
TEST_F(EwidarFrmTest, ThePrintDialogOffersThePagesOfTheKindAndAPdfPrinterReceivesThem) {
    const int firma = AddCompany();
    AddHeader(firma, "V7", "9", 2006, 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vat7.pdf"));
    // The printer is shared by the whole process. The file name is taken off again after the run,
    // or later prints would go to a directory that is removed when this test ends.
    CurrentPrinter().setOutputFileName(pdf);
    QString printer;
    std::vector<bool> shown, enabled;
    WithList(firma, true,
             {PrintFromList(QStringLiteral("VAT-7"), 2006), {"DrukFrm", [&](QWidget* w) {
                                                                 auto* dialog = static_cast<TDrukFrm*>(w);
                                                                 // Called by hand so that the printer's name is
                                                                 // certain to have been filled in before it is read.
                                                                 dialog->FormActivate();
                                                                 printer = dialog->CurrentPrinterLbl->text();
                                                                 for (QCheckBox* box : dialog->EdStr) {
                                                                     shown.push_back(
                                                                         box->isVisibleTo(dialog));
                                                                     enabled.push_back(box->isEnabled());
                                                                 }
                                                                 // Collating needs more than one copy.
                                                                 EXPECT_FALSE(dialog->SortBox->isEnabled());
                                                                 // Goes from one copy to two and back, so the
                                                                 // collation box is seen to follow the number both
                                                                 // ways.
                                                                 dialog->EdKopie->setValue(2);
                                                                 EXPECT_TRUE(dialog->SortBox->isEnabled());
                                                                 dialog->EdKopie->setValue(1);
                                                                 dialog->EdStr[1]->setChecked(true);
                                                                 dialog->PrintBtn->click();
                                                             }}});
    CurrentPrinter().setOutputFileName(QString());
    EXPECT_EQ(printer, pdf);
    // The dialog has four page boxes and VAT-7 of 2006 has two pages, so the last two are hidden.
    // They stay enabled, as the next check shows: being hidden is what keeps them from the user.
    EXPECT_EQ(shown, std::vector<bool>({true, true, false, false}));
    EXPECT_EQ(enabled, std::vector<bool>({true, true, true, true}));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// The print dialog's steps that send the pages to a PDF file chosen through "Do pliku PDF";
// `shown` is what the dialog named as the printer when it opened.
std::vector<ModalStep> PrintToPdfFile(const char* pages, const QString& pdf, QString* shown) {
    // The steps copy the two pointers, not what they point to, so the pages text and the string
    // behind shown must live until the steps have run. The print dialog appears twice in the
    // sequence because the file dialog opens on top of it and then hands control back.
    return {{"DrukFrm",
             [=](QWidget* w) {
                 auto* dialog = static_cast<TDrukFrm*>(w);
                 dialog->FormActivate();
                 *shown = dialog->CurrentPrinterLbl->text();
                 for (const char* page = pages; *page; ++page)
                     dialog->EdStr[std::size_t(*page - '1')]->setChecked(true);
                 // Deferred, since the click opens the file dialog, and the next step can fill
                 // that in only once this one has returned.
                 Later(dialog, [dialog] { dialog->PdfBtn->click(); });
             }},
            {"PdfFileDialog",
             [=](QWidget* w) {
                 // The path typed in, as a user does.
                 auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 ASSERT_NE(name, nullptr);
                 name->setText(pdf);
                 static_cast<QDialog*>(w)->accept();
             }},
            {"DrukFrm", [=](QWidget* w) {
                 auto* dialog = static_cast<TDrukFrm*>(w);
                 // Back in the print dialog, the chosen file must stand in the printer's place
                 // before anything is printed.
                 EXPECT_EQ(dialog->CurrentPrinterLbl->text(), pdf);
                 dialog->PrintBtn->click();
             }}};
}

// Every sheet of a command goes into the chosen file, which serves that command only: the
// next one starts from the printer as it was, and a file that exists is overwritten only
// when the user says so.
TEST_F(EwidarFrmTest, APdfFileKeepsEverySheetOfOneCommandAndIsOverwrittenOnlyWhenConfirmed) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    const int osoba = AddTaxpayer();
    AddHeader(osoba, "P5", "15", 2006, 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pit5.pdf"));
    // Taken before the first command, as the name to which the printer must return after every
    // case.
    const QString printer = TargetName(CurrentPrinter());
    struct Case {
        const char* pages;
        std::optional<bool> overwrite; // the answer to the question; none when none is asked
        int sheets;                    // in the file afterwards
    };
    // The cases build on one another through the same file. The first writes four sheets without a
    // question; the second asks, is told no, and leaves the four; the third is told yes and puts
    // two sheets in their place, not six in all.
    for (const Case& c : {Case{"1234", {}, 4}, Case{"1", false, 4}, Case{"12", true, 2}}) {
        Shown().Clear();
        if (c.overwrite)
            Shown().QueueAnswer(*c.overwrite);
        QString shown;
        std::vector<ModalStep> steps = {PrintFromList(QStringLiteral("PIT-5"), 2006)};
        // The steps of the file dialog are added after the list's own step, so one run covers the
        // whole command from the list to the closed print dialog.
        for (ModalStep& step : PrintToPdfFile(c.pages, pdf, &shown))
            steps.push_back(std::move(step));
        WithList(osoba, false, std::move(steps));
        // Checked in every case: the dialog opens with the original printer's name, so the file
        // chosen by the command before has not been kept.
        EXPECT_EQ(shown, printer) << c.pages;
        EXPECT_EQ(pdf_reading::PageCount(pdf), c.sheets) << c.pages;
        EXPECT_EQ(Shown().Messages().size(), c.overwrite ? 1U : 0U) << c.pages;
        if (c.overwrite) {
            EXPECT_EQ(Shown().LastText(),
                      QStringLiteral("Plik %1 już istnieje.\rCzy zastąpić go nowym wydrukiem?").arg(pdf));
        }
        EXPECT_EQ(TargetName(CurrentPrinter()), printer);
    }
}

// With no printer to print on, the dialog says so, and printing says why it cannot start.
TEST_F(EwidarFrmTest, WithoutAPrinterTheDialogSaysSoAndPrintingSaysWhy) {
    const int firma = AddCompany();
    AddHeader(firma, "V7", "9", 2006, 3);
    // No file: the system's default printer, which the list below does not hold.
    CurrentPrinter().setOutputFileName(QString());
    struct Case {
        QStringList installed;
        QString shown, message;
    };
    // Two ways to have nowhere to print: nothing is installed at all, or something is installed
    // but the current printer is not among it. Each has its own label and its own message, and
    // only the first points to the PDF file.
    const Case cases[] = {
        {{},
         QStringLiteral("Brak zainstalowanej drukarki"),
         QStringLiteral("Nie udało się rozpocząć wydruku: brak zainstalowanej drukarki. "
                        "Nadruk można zapisać do pliku PDF.")},
        {{QStringLiteral("Biuro")},
         QStringLiteral("Nie wybrano drukarki"),
         QStringLiteral("Nie udało się rozpocząć wydruku: nie wybrano drukarki.")},
    };
    for (const Case& c : cases) {
        // Swaps in a list of printers for the program to find and keeps the function it replaces,
        // which is put back before the loop moves on. The lambda refers to the current case, so it
        // must not stay in place longer than that.
        const PrinterListFunction system = SetInstalledPrinters([&] { return c.installed; });
        Shown().Clear();
        QString shown;
        WithList(firma, true,
                 {PrintFromList(QStringLiteral("VAT-7"), 2006), {"DrukFrm", [&](QWidget* w) {
                                                                     auto* dialog = static_cast<TDrukFrm*>(w);
                                                                     dialog->FormActivate();
                                                                     shown =
                                                                         dialog->CurrentPrinterLbl->text();
                                                                     dialog->EdStr[0]->setChecked(true);
                                                                     dialog->PrintBtn->click();
                                                                 }}});
        SetInstalledPrinters(system);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Shown().LastText(), c.message);
    }
}

// The values the sheets chosen cannot show whole are named in one message before the first
// sheet prints ("&Nadruk"), and those the report pages cut before the preview shows them
// ("P&odgląd"), a line for each position in the screens' words.
TEST_F(EwidarFrmTest, CutValuesAreNamedBeforeTheSheetsPrintAndBeforeThePreview) {
    // Covers the two sources of cuts in turn: first the sheets, where the message must agree with
    // what was drawn, then the report pages, where a made-up list of cuts checks the wording.
    const int firma = AddCompany();
    {
        TVatZ_4 r;
        // Loaded with id 0 the record is a new one for this client, which Save then stores for the
        // list to show.
        r.Load(0, firma);
        r.P19 = QString(100, u'e'); // VAT-Z's last text on its line, past the printable area
        r.P4 = QStringLiteral("Urząd");
        ASSERT_TRUE(r.Save());
    }
    // Each sheet's job notes how many messages had been shown when it began.
    struct NotingCanvas : RecordingCanvas {
        std::vector<std::size_t> ShownAtBegin;
        void BeginJob(const QString& title) override {
            // Counted before the job is passed on to the base, so each entry is the number of
            // messages the user had seen when that sheet began.
            ShownAtBegin.push_back(ShownMessages().Messages().size());
            RecordingCanvas::BeginJob(title);
        }
    } canvas;
    ScopedCanvas scoped(canvas);
    Shown().Clear();
    WithList(firma, true, {PrintFromList(QStringLiteral("VAT-Z"), 0), PrintDialog({"1", 2})});
    ASSERT_EQ(Shown().Messages().size(), 1u);
    // The number of characters kept depends on the paper and the font, so it is captured instead
    // of written out. It is then held against the text actually drawn.
    static const QRegularExpression cut(QStringLiteral("^Pozycja 19 - tekst skrócony do (\\d+) znaków$"));
    const QRegularExpressionMatch m = cut.match(Shown().LastText());
    ASSERT_TRUE(m.hasMatch()) << Shown().LastText().toStdString();
    EXPECT_LT(m.captured(1).toInt(), 100);
    EXPECT_EQ(canvas.ShownAtBegin, (std::vector<std::size_t>{1, 1})); // two copies, after the message
    // The value was entered as small letters and is looked for in capitals, the form in which it
    // is printed.
    const auto printed =
        std::ranges::find_if(canvas.Texts, [](const Drawn& d) { return d.Text.startsWith(u"EEE"); });
    ASSERT_NE(printed, canvas.Texts.end());
    EXPECT_EQ(printed->Text.size(), m.captured(1).toInt());

    // The report pages' cuts, as their collector finds them.
    Shown().Clear();
    // The cuts are given out of order, position 21 before 8, and one keeps a single character. The
    // message must sort them by position and use the singular "1 znaku" beside "30 znaków".
    const ReportPageCutsFunction previous = SetReportPageCuts([](const ReportPages& pages) {
        EXPECT_FALSE(pages.empty());
        return std::vector<CutValue>{{21, 30, 31}, {8, 1, 40}};
    });
    std::size_t shownAtPreview = 0;
    // The replacement returns at once instead of showing a window, which is why the preview button
    // can be clicked directly inside the step. It notes how many messages came before it; exactly
    // one is expected.
    const auto previewFunction = TQRCompositeReport::SetPreviewFunction(
        [&](TQRCompositeReport&) { shownAtPreview = Shown().Messages().size(); });
    WithList(firma, true, {{"TEwidarFrm", [&](QWidget*) {
                                Choose(QStringLiteral("VAT-Z"));
                                list_->PreviewBtn->click();
                            }}});
    TQRCompositeReport::SetPreviewFunction(previewFunction);
    SetReportPageCuts(previous);
    EXPECT_EQ(shownAtPreview, 1u);
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Pozycja 8 - tekst skrócony do 1 znaku\n"
                                                 "Pozycja 21 - tekst skrócony do 30 znaków"));
}

// A name the declaration took from the register cut to the 80 characters its field holds
// prints as another name: "&Nadruk" and "P&odgląd" name it before the paper and the pages
// show it, as a value the paper cuts.
TEST_F(EwidarFrmTest, AValueTakenFromTheRegisterCutIsNamedBeforePrintingAndBeforeThePreview) {
    // The register's name has 92 characters and the declaration keeps the first 80, so the two
    // differ before any paper is involved.
    const int firma = AddCompany(QString(92, u'n'));
    {
        TVatZ_4 r;
        r.Load(0, firma);
        r.P6 = r.P6.left(80); // as the entry screen keeps it
        ASSERT_TRUE(r.Save());
    }
    RecordingCanvas canvas;
    ScopedCanvas scoped(canvas);
    Shown().Clear();
    WithList(firma, true, {PrintFromList(QStringLiteral("VAT-Z"), 0), PrintDialog({"1", 1})});
    ASSERT_EQ(Shown().Messages().size(), 1u);
    // The multiline option lets ^ and $ match at each line, so the line for position 6 is found
    // even when the message names other positions too.
    static const QRegularExpression told(QStringLiteral("^Pozycja 6 - tekst skrócony do (\\d+) znaków$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = told.match(Shown().LastText());
    ASSERT_TRUE(m.hasMatch()) << Shown().LastText().toStdString();
    EXPECT_LE(m.captured(1).toInt(), 80); // fewer when the paper cuts it further

    Shown().Clear();
    // The collector of the report pages finds nothing here, so the line expected below can come
    // only from comparing the declaration with the register. No paper shortens the value further,
    // hence exactly 80.
    const ReportPageCutsFunction previous =
        SetReportPageCuts([](const ReportPages&) { return std::vector<CutValue>{}; });
    const auto previewFunction = TQRCompositeReport::SetPreviewFunction([](TQRCompositeReport&) {});
    WithList(firma, true, {{"TEwidarFrm", [&](QWidget*) {
                                Choose(QStringLiteral("VAT-Z"));
                                list_->PreviewBtn->click();
                            }}});
    TQRCompositeReport::SetPreviewFunction(previewFunction);
    SetReportPageCuts(previous);
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Pozycja 6 - tekst skrócony do 80 znaków"));
}

// Four declarations are previewed and only two have report pages of their own edition. The other
// two must be passed over silently and not shown on the pages of a neighbouring edition.
TEST_F(EwidarFrmTest, PreviewShowsThePagesOfTheStoredEditionOnly) {
    const int firma = AddCompany();
    const int osoba = AddTaxpayer();
    const int vat9 = AddHeader(firma, "V7", "9", 2006, 3);
    AddHeader(firma, "V7", "7", 2004, 3);
    const int pit14 = AddHeader(osoba, "P5", "14", 2005, 2);
    AddHeader(osoba, "P5", "12", 2003, 2);
    QStringList previews; // "<title> <pages>"
    // Stands in for the preview window and records the title with the number of pages. The
    // function it replaces is put back before the results are checked.
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
    });
    WithList(firma, true, {{"TEwidarFrm", [&](QWidget*) {
                                Choose(QStringLiteral("VAT-7"), 2006);
                                list_->PreviewBtn->click();
                                // Edition 7 has no pages of its own: nothing, and no message.
                                Choose(QStringLiteral("VAT-7"), 2004);
                                list_->PreviewBtn->click();
                            }}});
    WithList(osoba, false, {{"TEwidarFrm", [&](QWidget*) {
                                 Choose(QStringLiteral("PIT-5"), 2005);
                                 list_->PreviewBtn->click();
                                 Choose(QStringLiteral("PIT-5"), 2003);
                                 list_->PreviewBtn->click();
                             }}});
    TQRCompositeReport::SetPreviewFunction(previous);
    // Two entries for four clicks: edition 9 of VAT-7 with two pages and edition 14 of PIT-5 with
    // four. The stored editions 7 and 12 leave no trace.
    EXPECT_EQ(previews, QStringList({"VAT-7 2", "PIT-5 4"}));
    EXPECT_EQ(CurrentVat7_9->PitId, vat9);
    // Still 0, so the edition without pages was not even loaded, although printing the same
    // edition does load it into this record.
    EXPECT_EQ(CurrentVat7->PitId, 0);
    EXPECT_EQ(CurrentPit5_14->PitId, pit14);
    EXPECT_TRUE(Shown().Messages().empty());
}

} // namespace
