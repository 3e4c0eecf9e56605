/*
 * Asks how a form is to be overprinted: the printer or PDF file, the number of copies, sorting and
 * which of up to four pages. Execute must be given the form's kind first, because the page boxes,
 * the window title, the suggested file name and the margins dialog all depend on it. The printer
 * and PDF buttons change the shared current printer at once, so cancelling the dialog afterwards
 * does not undo them. Copies, sorting and pages reach the public fields only when PrintBtnClick
 * accepts, and the caller learns the outcome from the result of Execute.
 */
#include "TDrukFrm.h"

#include "ErrorBox.h"
#include "TMarginFrm.h"
#include "controls/FormInput.h"
#include "core/DataModule.h"
#include "platform/PrinterCanvas.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Auto-default is off for each button made here, so that the one set as default keeps the Enter
// key even while another has the focus.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TDrukFrm::TDrukFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DrukFrm"));

    auto* printerBox = new QGroupBox(QStringLiteral("Aktualna drukarka"), this);
    CurrentPrinterLbl = new QLabel(printerBox);
    CurrentPrinterLbl->setObjectName(QStringLiteral("CurrentPrinterLbl"));
    QFont bold = CurrentPrinterLbl->font();
    bold.setBold(true);
    CurrentPrinterLbl->setFont(bold);
    (new QHBoxLayout(printerBox))->addWidget(CurrentPrinterLbl);

    auto* copiesBox = new QGroupBox(QStringLiteral("Kopie"), this);
    auto* copiesLabel = new QLabel(QStringLiteral("&Liczba kopii"), copiesBox);
    EdKopie = new QSpinBox(copiesBox);
    EdKopie->setObjectName(QStringLiteral("EdKopie"));
    EdKopie->setRange(1, 99);
    copiesLabel->setBuddy(EdKopie);
    SortBox = new QCheckBox(QStringLiteral("&Sortuj"), copiesBox);
    SortBox->setObjectName(QStringLiteral("SortBox"));
    auto* copies = new QGridLayout(copiesBox);
    copies->addWidget(copiesLabel, 0, 0);
    copies->addWidget(EdKopie, 0, 1);
    copies->addWidget(SortBox, 1, 0, 1, 2);

    auto* pagesBox = new QGroupBox(QStringLiteral("Zakres stron"), this);
    auto* pages = new QGridLayout(pagesBox);
    for (int i = 0; i < 4; ++i) {
        EdStr[std::size_t(i)] = new QCheckBox(QStringLiteral("Strona %1").arg(i + 1), pagesBox);
        EdStr[std::size_t(i)]->setObjectName(QStringLiteral("EdStr%1").arg(i + 1));
        // Fills the grid by columns: pages 1 and 2 stand in the left one, 3 and 4 in the right.
        // For page 3, i is 2, which gives row 0, column 1.
        pages->addWidget(EdStr[std::size_t(i)], i % 2, i / 2);
    }

    PrintBtn = Button(this, "PrintBtn", QStringLiteral("D&rukuj"));
    PrintBtn->setDefault(true);
    PrinterSetupBtn = Button(this, "PrinterSetupBtn", QStringLiteral("&Drukarka"));
    PdfBtn = Button(this, "PdfBtn", QStringLiteral("Do pliku &PDF..."));
    MarginBtn = Button(this, "MarginBtn", QStringLiteral("&Marginesy"));
    Button3 = Button(this, "Button3", QStringLiteral("&Anuluj"));

    auto* left = new QVBoxLayout;
    left->addWidget(printerBox);
    auto* middle = new QHBoxLayout;
    middle->addWidget(copiesBox);
    middle->addWidget(pagesBox);
    left->addLayout(middle);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {PrintBtn, PrinterSetupBtn, PdfBtn, MarginBtn, Button3})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(391, 173);

    connect(EdKopie, &QSpinBox::valueChanged, this, &TDrukFrm::EdKopieChange);
    // Input still being edited is committed before PrintBtnClick reads the controls; a direct call
    // to PrintBtnClick skips this step.
    connect(PrintBtn, &QPushButton::clicked, this, [this] {
        CommitFocusedInput(this);
        PrintBtnClick();
    });
    connect(PrinterSetupBtn, &QPushButton::clicked, this,
            [this] { Guarded([&] { PrinterSetupBtnClick(); }); });
    connect(PdfBtn, &QPushButton::clicked, this, [this] { Guarded([&] { PdfBtnClick(); }); });
    connect(MarginBtn, &QPushButton::clicked, this, [this] { Guarded([&] { MarginBtnClick(); }); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

int TDrukFrm::Execute(std::uint8_t kind) {
    // The kind is set before SetupPages, which takes the page count from deklInfo_.
    deklInfo_.SetKind(kind);
    SetupPages();
    return exec();
}

void TDrukFrm::SetupPages() {
    // A form of one page always prints it: its box is checked and cannot be cleared.
    const int n = deklInfo_.PageCount();
    EdStr[0]->setEnabled(n > 1);
    // With three pages, boxes 1 to 3 show and the fourth is hidden. Hiding does not clear a box,
    // so a tick made for a longer form stays when the dialog is used again for a shorter one.
    for (int i = 1; i < 4; ++i)
        EdStr[std::size_t(i)]->setVisible(n > i);
    if (n == 1)
        EdStr[0]->setChecked(true);
}

bool TDrukFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TDrukFrm::FormActivate() {
    // Sorting means something only from two copies up. Disabling the box keeps its tick, which
    // counts again once the number is raised.
    SortBox->setEnabled(EdKopie->value() > 1);
    CurrentPrinterLbl->setText(TargetName(CurrentPrinter()));
    setWindowTitle(deklInfo_.KindName() + QStringLiteral(" - nadruk na oryginalnym formularzu"));
}

void TDrukFrm::EdKopieChange() {
    SortBox->setEnabled(EdKopie->value() > 1);
}

void TDrukFrm::PrinterSetupBtnClick() {
    // The dialog works on the shared printer itself, so an accepted choice needs no copying back.
    QPrintDialog setup(&CurrentPrinter(), this);
    if (setup.exec() != QDialog::Accepted)
        return;
    const PrintTarget target = TargetOf(CurrentPrinter());
    // Accepting a file that already exists is taken as leave to overwrite it, and its name is kept
    // so that the later printing can tell.
    if (target.Type == PrintTarget::Kind::File && QFileInfo::exists(target.Name))
        OverwriteAccepted = target.Name;
    CurrentPrinterLbl->setText(TargetName(CurrentPrinter()));
}

void TDrukFrm::PdfBtnClick() {
    // The file last chosen, or one named after the form in the user's documents (or home).
    const PrintTarget target = TargetOf(CurrentPrinter());
    QString suggested = target.Type == PrintTarget::Kind::File ? target.Name : QString();
    if (suggested.isEmpty()) {
        QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        if (!folder.exists())
            folder = QDir::home();
        // A slash in the form's name would be read as a folder separator, so it becomes a dash:
        // "A/B" would give "A-B.pdf".
        suggested = folder.filePath(deklInfo_.KindName().replace(u'/', u'-') + QStringLiteral(".pdf"));
    }
    QFileDialog choose(this, QStringLiteral("Nadruk do pliku PDF"));
    choose.setObjectName(QStringLiteral("PdfFileDialog"));
    choose.setAcceptMode(QFileDialog::AcceptSave);
    choose.setNameFilter(QStringLiteral("Pliki PDF (*.pdf)"));
    choose.setDefaultSuffix(QStringLiteral("pdf"));
    // Whether an existing file may be overwritten is asked when the sheets are printed.
    choose.setOption(QFileDialog::DontConfirmOverwrite);
    choose.selectFile(suggested);
    if (choose.exec() != QDialog::Accepted || choose.selectedFiles().isEmpty())
        return;
    // Reached only with a file chosen; a cancelled dialog leaves the printer's target unchanged.
    PrintToFile(CurrentPrinter(), choose.selectedFiles().constFirst());
    // The file dialog was told not to ask about overwriting, so leave given earlier for another
    // file must not carry over to this one.
    OverwriteAccepted.clear();
    CurrentPrinterLbl->setText(TargetName(CurrentPrinter()));
}

void TDrukFrm::MarginBtnClick() {
    TMarginFrm margins(this);
    // The margins are those of the form being printed, hence its kind is passed on.
    margins.Execute(deklInfo_.Kind);
}

void TDrukFrm::PrintBtnClick() {
    // A request without a page of the form would print nothing: the user is told, and the
    // dialog stays open for the choice.
    const int pages = deklInfo_.PageCount() > 0 ? std::min(deklInfo_.PageCount(), 4) : 4;
    if (std::none_of(EdStr.begin(), EdStr.begin() + pages,
                     [](const QCheckBox* box) { return box->isChecked(); })) {
        DM->ShowWarning(QStringLiteral("Nie zaznaczono żadnej strony do wydruku."));
        return;
    }
    Sortuj = SortBox->isChecked();
    Kopie = EdKopie->value();
    // All four states are copied, hidden boxes included, so entries beyond the form's page count
    // can be true.
    for (std::size_t i = 0; i < 4; ++i)
        Strony[i] = EdStr[i]->isChecked();
    accept();
}
