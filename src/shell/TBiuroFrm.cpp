/*
 * Edits the office data in one modal dialog. The constructor builds three groups of edits and
 * creates the TBiuro object, Execute loads that object and copies it into the controls, and
 * PostBtnClick copies the controls back and saves. Each plain edit is also entered in texts_, the
 * list checked against the code page before anything is copied back. The two NIP edits stay
 * outside that list and go back through setters of their own. A refused text or a failed save
 * leaves the dialog open.
 */
#include "TBiuroFrm.h"

#include "DialogLayout.h"
#include "ErrorBox.h"
#include "FieldGrid.h"
#include "controls/FormInput.h"
#include "controls/MaskEditW.h"
#include "controls/TextInput.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A group of labelled edits, each label above its edit, `columns` to a row. Every edit
// holds at most what a named value holds, drops control characters and is listed in
// `texts` under its label and its group's caption, as a message names it.
class Fields : public TFieldGrid {
public:
    Fields(QVBoxLayout* layout, const QString& caption, int columns, std::vector<TextField>& texts)
        : TFieldGrid(layout, caption, columns), caption_(caption), texts_(texts) {}

    QLineEdit* Edit(const char* name, const QString& label, int maxLength = TBiuro::ValueWidth,
                    int span = 1) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        // The smaller limit wins: a field asking for 10 characters gets 10, or ValueWidth where
        // that is less.
        edit->setMaxLength(std::min(maxLength, TBiuro::ValueWidth));
        FilterControlCharacters(edit);
        Place(edit, label, span);
        // The entry goes in first, because the next call reads its Field back. The caption is
        // needed to tell fields apart: "Adres do korespondencji" is a label in two of the groups.
        // The text stays empty until PostBtnClick fills it.
        texts_.push_back({edit, caption_ + QStringLiteral(": ") + label, QString()});
        RefuseOutsideCodePage(edit, QStringLiteral("Pole „%1”").arg(texts_.back().Field));
        return edit;
    }

    // A NIP typed with or without its dashes: thirteen optional digits or signs.
    TMaskEditW* Nip(const char* name) {
        auto* edit = new TMaskEditW(QStringLiteral("#############;1;_"), nullptr);
        edit->setObjectName(QLatin1String(name));
        Place(edit, QStringLiteral("NIP"));
        return edit;
    }

private:
    QString caption_;
    // Refers to the dialog's own list, which outlives the Fields objects: those last only while
    // the constructor runs.
    std::vector<TextField>& texts_;
};
} // namespace

TBiuroFrm::TBiuroFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BiuroFrm"));
    setWindowTitle(QStringLiteral("Dane biura podatkowego"));
    setModal(true);
    auto* fields = new QVBoxLayout;

    // The spans are chosen to fill rows of three columns: the NIP takes one and FNazwa two, then
    // FAdresKor takes a whole row.
    Fields basic(fields, QStringLiteral("Dane podstawowe biura podatkowego"), 3, texts_);
    FNIP = basic.Nip("FNIP");
    FNazwa = basic.Edit("FNazwa", QStringLiteral("Nazwa"), TBiuro::ValueWidth, 2);
    FAdresKor = basic.Edit("FAdresKor", QStringLiteral("Adres do korespondencji"), TBiuro::ValueWidth, 3);

    Fields address(fields, QStringLiteral("Adres biura podatkowego"), 3, texts_);
    FKraj = address.Edit("FKraj", QStringLiteral("Kraj"));
    FWojew = address.Edit("FWojew", QStringLiteral("Województwo"));
    FPowiat = address.Edit("FPowiat", QStringLiteral("Powiat"));
    FGmina = address.Edit("FGmina", QStringLiteral("Gmina"));
    FUlica = address.Edit("FUlica", QStringLiteral("Ulica"), TBiuro::ValueWidth, 2);
    FPosesja = address.Edit("FPosesja", QStringLiteral("Nr domu"), 10);
    FLokal = address.Edit("FLokal", QStringLiteral("Nr lokalu"), 10);
    FMiasto = address.Edit("FMiasto", QStringLiteral("Miejscowość"));
    FKodPoczt = address.Edit("FKodPoczt", QStringLiteral("Kod pocztowy"), 10);
    FPoczta = address.Edit("FPoczta", QStringLiteral("Poczta"));

    Fields person(fields, QStringLiteral("Dane osoby reprezentującej składającego formularz"), 3, texts_);
    FNipFiz = person.Nip("FNipFiz");
    FNazwisko = person.Edit("FNazwisko", QStringLiteral("Nazwisko"));
    FImie = person.Edit("FImie", QStringLiteral("Imię"));
    FAdresFiz = person.Edit("FAdresFiz", QStringLiteral("Adres do korespondencji"), TBiuro::ValueWidth, 3);

    fields->addWidget(InfoGroup(
        QStringLiteral("Dane tutaj zawarte mogą być w łatwy sposób wykorzystane w formularzach, w których "
                       "wymagane jest podanie\ninformacji dotyczących:\n"
                       "- podmiotu prowadzącego dokumentację rachunkową składającego,\n"
                       "- adresu miejsca przechowywania dokumentacji rachunkowej,\n"
                       "- osoby reprezentującej składającego.")));

    const SideButtons buttons = AddSideButtons(this, fields, QStringLiteral("&Zapisz"));
    PostBtn = buttons.Ok;
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    CancelBtn = buttons.Cancel;
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // A push button in a dialog is auto-default unless told otherwise, and would answer Enter
    // whenever it has the focus; that is turned off for both.
    for (QPushButton* b : {PostBtn, CancelBtn})
        b->setAutoDefault(false);
    connect(PostBtn, &QPushButton::clicked, this, &TBiuroFrm::PostBtnClick);
    FormCreate();
}

TBiuroFrm::~TBiuroFrm() {
    FormDestroy();
}

void TBiuroFrm::FormCreate() {
    Biuro = std::make_unique<TBiuro>();
}

void TBiuroFrm::FormDestroy() {
    Biuro.reset();
}

void TBiuroFrm::Execute() {
    // Load has to come before LoadControls, which reads nothing itself and only copies what the
    // object holds at that moment.
    Biuro->Load();
    LoadControls();
    exec();
}

void TBiuroFrm::LoadControls() {
    FNIP->SetText(Biuro->Nip);
    FNazwa->setText(Biuro->Nazwa);
    FAdresKor->setText(Biuro->AdresKor);
    FKraj->setText(Biuro->Kraj);
    FWojew->setText(Biuro->Wojew);
    FPowiat->setText(Biuro->Powiat);
    FGmina->setText(Biuro->Gmina);
    FUlica->setText(Biuro->Ulica);
    FPosesja->setText(Biuro->Posesja);
    FLokal->setText(Biuro->Lokal);
    FMiasto->setText(Biuro->Miasto);
    FKodPoczt->setText(Biuro->KodPoczt);
    FPoczta->setText(Biuro->Poczta);
    FNipFiz->SetText(Biuro->NipFiz);
    FNazwisko->setText(Biuro->Nazwisko);
    FImie->setText(Biuro->Imie);
    FAdresFiz->setText(Biuro->AdresFiz);
}

void TBiuroFrm::PostBtnClick() {
    CommitFocusedInput(this);
    // The cast is used without a null check because only Fields::Edit adds to this list, and it
    // adds line edits; another kind of control entered there would break this loop.
    for (TextField& t : texts_)
        t.Text = qobject_cast<QLineEdit*>(t.Control)->text();
    // Checked before the first assignment below, so a refusal leaves Biuro as it was.
    if (!CheckCodePage(texts_))
        return;
    Biuro->SetNip(FNIP->Text());
    Biuro->Nazwa = FNazwa->text();
    Biuro->AdresKor = FAdresKor->text();
    Biuro->Kraj = FKraj->text();
    Biuro->Wojew = FWojew->text();
    Biuro->Powiat = FPowiat->text();
    Biuro->Gmina = FGmina->text();
    Biuro->Ulica = FUlica->text();
    Biuro->Posesja = FPosesja->text();
    Biuro->Lokal = FLokal->text();
    Biuro->Miasto = FMiasto->text();
    Biuro->KodPoczt = FKodPoczt->text();
    Biuro->Poczta = FPoczta->text();
    Biuro->SetNipFiz(FNipFiz->Text());
    Biuro->Nazwisko = FNazwisko->text();
    Biuro->Imie = FImie->text();
    Biuro->AdresFiz = FAdresFiz->text();
    // Biuro already holds the typed values when Save throws. The controls keep them too, so
    // pressing the button again copies them afresh and makes another attempt.
    try {
        Biuro->Save();
    } catch (const std::exception& e) {
        ShowError(e);
        return;
    }
    accept();
}
