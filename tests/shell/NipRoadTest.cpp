// The NIP registration forms the whole way through the real windows on the embedded
// database: a taxpayer's NIP-1 of the edition new ones are made in ("Dodaj"), given a NIP-B and
// a NIP-C ("Dodaj" of the attachments), reopened ("Popraw") with their counts, previewed and
// overprinted into a PDF file; a company's NIP-2 with a NIP-2/A and a NIP-D the same way;
// and a NIP-1 of edition 3 stored before edition 4, reopened in its own screen, given a
// NIP-B, previewed and overprinted.

#include "RoadSteps.h"
#include "ShellFixture.h"
#include "records/nip/Nip1Form.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD_4.h"
#include "reports/CompositeReport.h"
#include "shell/DeclarationForms.h"
#include "shell/EditionRows.h"
#include "shell/RadioGroup.h"
#include "shell/TEwidarFrm.h"
#include "shell/TWyborZalaczFrm.h"

#include <QTemporaryDir>
#include <optional>
#include <type_traits>

using namespace road;

namespace {

// The edition of a NIP form "Dodaj" makes: a NIP form has no year, so it is the newest edition
// of its kind in the table of editions.
QString NewestEdition(std::uint8_t kind) {
    QString newest;
    declaration_forms::RowsOfKind(kind, [&newest](const auto& row) {
        if (newest.isEmpty() || EditionNumber(QString::fromLatin1(row.Edition)) > EditionNumber(newest))
            newest = QString::fromLatin1(row.Edition);
    });
    return newest;
}

// Calls f with the current record of the NIP-1 edition "Dodaj" makes; a failure when that
// edition's record is not a NIP-1 of edition 4's design (Nip1Form).
template <class F> void WithNewNip1(F&& f) {
    const QString newest = NewestEdition(Kind::Nip1);
    bool met = false;
    declaration_forms::EveryRow([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        if constexpr (declaration_forms::edition_rows::RecordOf<R, Nip1Form>)
            if (row.Kind == Kind::Nip1 && QString::fromLatin1(row.Edition) == newest) {
                met = true;
                f(**row.Current);
            }
    });
    EXPECT_TRUE(met) << "no NIP-1 of edition " << newest.toStdString() << " over Nip1Form";
}

// New NIP-1, NIP-2 and NIP-3 are of their newest edition (edition 4 and later editions of its
// design) whatever the year; a stored one reopens in its edition; an attachment goes with its
// main's design, a later edition of the main included.
TEST(NipEditions, NewOnesAreOfTheNewestEditionAndAttachmentsFollowTheirMainsDesign) {
    using F = FormEdition;
    struct Case {
        std::uint8_t kind;
        EditionMatch F::*command;
        const char* wersja;
        int rok;
        std::optional<QString> chosen; // none when empty
    };
    for (const Case& c :
         {Case{Kind::Nip1, &F::New, "", 2004, NewestEdition(Kind::Nip1)},
          Case{Kind::Nip2, &F::New, "", 2030, NewestEdition(Kind::Nip2)},
          Case{Kind::Nip3, &F::New, "", 0, NewestEdition(Kind::Nip3)},
          Case{Kind::Nip1, &F::Edit, "04", 0, "4"}, Case{Kind::Nip2, &F::Edit, "3", 0, "3"},
          Case{Kind::NipB, &F::Edit, "4", 0, "4"}, Case{Kind::NipB, &F::Edit, "5", 0, "4"},
          Case{Kind::NipC, &F::Preview, "5", 0, "4"}, Case{Kind::NipD, &F::Print, "3", 0, "3"},
          Case{Kind::Nip2A, &F::Edit, "5", 0, "4"}, Case{Kind::Nip2A, &F::Edit, "2", 0, std::nullopt}}) {
        const FormEdition* row = FindEdition(c.kind, c.command, QString::fromLatin1(c.wersja), c.rok);
        const QString title = EditionTitle(c.kind, QString::fromLatin1(c.wersja));
        if (!c.chosen) {
            EXPECT_EQ(row, nullptr) << title.toStdString();
            continue;
        }
        ASSERT_NE(row, nullptr) << title.toStdString();
        EXPECT_EQ(row->Edition, *c.chosen) << title.toStdString() << " " << c.rok;
    }
}

class NipRoadTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        previous_ = TQRCompositeReport::SetPreviewFunction([this](TQRCompositeReport& report) {
            previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
        });
    }
    void TearDown() override {
        TQRCompositeReport::SetPreviewFunction(previous_);
        ShellFixture::TearDown();
    }

    // The client in its register, the main window on its tab.
    void StartWith(bool firma) {
        if (firma)
            FillDatabase({{QStringLiteral(
                               "insert into FIRMY (PODATID, NAZWA, NIP, MIASTO) values (:ID, :N, :NIP, :M)"),
                           {{5001, QStringLiteral("Łąka Sp. z o.o."), QStringLiteral("123-456-32-18"),
                             QStringLiteral("Gdańsk")}}}});
        else
            FillDatabase({{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1, NIP, MIASTO) "
                                          "values (:ID, :N, :I, :NIP, :M)"),
                           {{5001, QStringLiteral("Żółkiewski"), QStringLiteral("Jan"),
                             QStringLiteral("123-456-32-18"), QStringLiteral("Gdańsk")}}}});
        ASSERT_TRUE(Start());
        MainForm->show();
        MainForm->PageControl1->setCurrentWidget(firma ? MainForm->TabFirma : MainForm->TabPodat);
    }

    QStringList previews;
    QTemporaryDir dir;

private:
    std::function<void(TQRCompositeReport&)> previous_;
};

// "Dodaj" of the attachments, the kind of the chooser's row, and the attachment's screen
// filled and saved.
std::vector<ModalStep> AddAttachment(int row, const char* screenName, std::function<void(QWidget*)> fill) {
    return {{"TEwidarFrm", [](QWidget*) { Later(EwidarFrm, [] { EwidarFrm->DodajZalaczBtn->click(); }); }},
            {"TWyborZalaczFrm",
             [row](QWidget* w) {
                 auto* chooser = static_cast<TWyborZalaczFrm*>(w);
                 chooser->ZalaczBox->SetItemIndex(row);
                 chooser->OkBtn->click();
             }},
            {screenName, [fill](QWidget* screen) {
                 QApplication::setActiveWindow(screen);
                 fill(screen);
                 screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
             }}};
}

void Append(std::vector<ModalStep>& steps, std::vector<ModalStep> more) {
    for (ModalStep& s : more)
        steps.push_back(std::move(s));
}

// Whether the page of the PDF file holds the word; the words it holds when not.
::testing::AssertionResult HasWord(const QString& pdf, int page, const QString& text) {
    QStringList all;
    for (const pdf_reading::Word& w : pdf_reading::WordsOf(pdf, page)) {
        if (w.Text == text)
            return ::testing::AssertionSuccess();
        all << w.Text;
    }
    return ::testing::AssertionFailure() << "page " << page << " holds " << all.join(u' ').toStdString();
}

TEST_F(NipRoadTest, ANip1WithANipBAndANipCIsMadeReopenedPreviewedAndPrinted) {
    StartWith(false);
    const QString pdf = dir.filePath(QStringLiteral("nip1.pdf"));
    QString surname, counts;
    std::vector<ModalStep> steps = NewDeclaration(
        QStringLiteral("NIP-1"), "Nip1_4Frm",
        [&](QWidget* screen) {
            surname = Shown(screen, "F9");
            Type(screen, "FUrzad", "Urzad Skarbowy Gdansk");
            // Saved while the place of birth is still being typed.
            Type(screen, "F15", "Sopot", false);
            screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
        },
        2006);
    Append(steps, AddAttachment(0, "NipB_4Frm", [](QWidget* screen) { Type(screen, "F3", "123456789"); }));
    Append(steps, AddAttachment(1, "NipC_4Frm", [](QWidget* screen) { Type(screen, "F5", "Polska"); }));
    Append(steps, ReopenPreviewPrint(
                      "Nip1_4Frm",
                      [&](QWidget* screen) {
                          counts = Shown(screen, "F122Lbl") + u'/' + Shown(screen, "F123Lbl");
                          EXPECT_EQ(Shown(screen, "F15"), QStringLiteral("Sopot"));
                      },
                      pdf, 4));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps), 60000);

    EXPECT_EQ(surname, QStringLiteral("Żółkiewski"));
    EXPECT_EQ(counts, QStringLiteral("1/1"));
    EXPECT_EQ(previews, QStringList({"NIP-1 4"}));
    WithNewNip1([&](const auto& made) {
        EXPECT_EQ(made.P15, QStringLiteral("Sopot"));
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Pity where GlPitId = %1").arg(made.PitId))
                      .AsInteger(),
                  2);
    });
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    EXPECT_EQ(pdf_reading::PageCount(pdf), 4);
    EXPECT_TRUE(HasWord(pdf, 1, QStringLiteral("ŻÓŁKIEWSKI")));
}

TEST_F(NipRoadTest, ANip2WithANip2AAndANipDIsMadeReopenedPreviewedAndPrinted) {
    StartWith(true);
    const QString pdf = dir.filePath(QStringLiteral("nip2.pdf"));
    QString name, counts;
    std::vector<ModalStep> steps = NewDeclaration(
        QStringLiteral("NIP-2"), "Nip2_4Frm",
        [&](QWidget* screen) {
            name = Shown(screen, "FNazwa");
            Type(screen, "FUrzad", "Urzad Skarbowy Gdansk");
            Type(screen, "FNazwaSkr", "Laka", false);
            screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
        },
        2006);
    Append(steps,
           AddAttachment(0, "Nip2A_4Frm", [](QWidget* screen) { Type(screen, "F6", "Oddzial Gdynia"); }));
    Append(steps,
           AddAttachment(3, "NipD_4Frm", [](QWidget* screen) { Type(screen, "F9", "Spolka Baltyk"); }));
    Append(steps, ReopenPreviewPrint(
                      "Nip2_4Frm",
                      [&](QWidget* screen) {
                          counts = Shown(screen, "F106Lbl") + u'/' + Shown(screen, "F109Lbl");
                          EXPECT_EQ(Shown(screen, "FNazwaSkr"), QStringLiteral("Laka"));
                      },
                      pdf, 4));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps), 60000);

    EXPECT_EQ(name, QStringLiteral("Łąka Sp. z o.o."));
    EXPECT_EQ(counts, QStringLiteral("1/1"));
    EXPECT_EQ(previews, QStringList({"NIP-2 4"}));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    EXPECT_EQ(pdf_reading::PageCount(pdf), 4);
    EXPECT_TRUE(HasWord(pdf, 1, QStringLiteral("ŁĄKA")));
}

TEST_F(NipRoadTest, AStoredEdition3Nip1IsReopenedGivenANipBPreviewedAndPrinted) {
    StartWith(false);
    int stored = 0;
    {
        TNip1 r;
        r.Load(0, 5001);
        r.P9 = QStringLiteral("Żółkiewski");
        r.P15 = QStringLiteral("Sopot");
        r.Save();
        stored = r.PitId;
    }
    ASSERT_GT(stored, 0);
    EXPECT_EQ(Scalar(QStringLiteral("select Wersja from Pity where PitId = %1").arg(stored)).AsString(),
              QStringLiteral("3"));
    const QString pdf = dir.filePath(QStringLiteral("nip1-3.pdf"));
    QString place;
    std::vector<ModalStep> steps = {{"TEwidarFrm",
                                     [](QWidget*) {
                                         EwidarFrm->FEwidar->setCurrentText(QStringLiteral("NIP-1"));
                                         Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); });
                                     }},
                                    {"Nip1_3Frm", [&](QWidget* screen) {
                                         place = Shown(screen, "F15");
                                         static_cast<QDialog*>(screen)->reject();
                                     }}};
    // Edition 3 offers NIP-1/A, NIP-B and NIP-C.
    Append(steps, AddAttachment(1, "NipBFrm", [](QWidget* screen) { Type(screen, "F4", "12345678901"); }));
    steps.push_back({"TEwidarFrm", [](QWidget*) {
                         EwidarFrm->PreviewBtn->click();
                         EwidarFrm->PodgladZalaczBtn->click();
                         Later(EwidarFrm, [] { EwidarFrm->PrintBtn->click(); });
                     }});
    Append(steps, PrintSteps(pdf, 4));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps), 60000);

    EXPECT_EQ(place, QStringLiteral("Sopot"));
    EXPECT_EQ(previews, QStringList({"NIP-1 4", "NIP-B 2"}));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Pity where GlPitId = %1").arg(stored)).AsInteger(),
              1);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    EXPECT_EQ(pdf_reading::PageCount(pdf), 4);
    // Edition 3 prints the surname as stored and the place of birth in capitals.
    EXPECT_TRUE(HasWord(pdf, 1, QStringLiteral("Żółkiewski")));
    EXPECT_TRUE(HasWord(pdf, 1, QStringLiteral("SOPOT")));
}

} // namespace
