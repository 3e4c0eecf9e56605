#pragma once

// Which entry screen, current record, overprint page routines and report pages serve a
// declaration of one kind and edition. One row per kind and edition; each command of the
// declarations list picks the first row of the kind whose rule for that command accepts
// the declaration:
// - a new declaration by the year chosen in the list (one-off kinds take their newest
//   edition whatever the year);
// - reopening by the edition stored with the declaration (PIT-5 by its year);
// - preview and overprint by the stored edition, each with its own rule (the overprint
//   prints older editions with the oldest routines it has, the preview only exact ones).
// A row whose screen, pages or routines are not part of the program yet leaves them
// empty, and the list says so when such a command is given.

#include "core/CutValues.h"
#include "reports/ReportPage.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// The keys of one command, from the list and its selected row.
struct DeclarationKeys {
    bool Firma = false; // the client is a company
    int PodatId = 0;    // the client the list was opened for
    int PitId = 0;      // the declaration; 0 asks for a new one
    int GlPitId = 0;    // an attachment's main declaration
    int Rok = 0;
    int Mies = 0; // the month, or the quarter of a quarterly kind
};

// The order in which a screen's Execute and a record's Load take the keys.
enum class KeyOrder : std::uint8_t {
    PitClient,         // (PITID, client id)
    FirmaClientPeriod, // (company flag, client id, year, month)
    ClientPeriod,      // (client id, year, month or quarter)
    PitClientPeriod,   // (PITID, client id, year, month)
    MainPit,           // (main PITID, PITID)
};

// Which declarations a row serves for one command.
struct EditionMatch {
    enum class By : std::uint8_t { Never, Any, Text, Number, Year };
    By Rule = By::Never;
    QString Text;          // By::Text: the stored edition exactly
    int Low = 0, High = 0; // By::Number: the stored edition read as a whole number
                           // (0 when it is not one); By::Year: the declaration's year
    bool Accepts(const QString& wersja, int rok) const;
};

EditionMatch AnyEdition();
EditionMatch EditionText(const QString& text);
EditionMatch EditionNumbers(int low, int high);
EditionMatch Edition(int number);
EditionMatch Years(int first, int last);

// The stored edition text read as a whole number; 0 when it is not one.
int EditionNumber(const QString& wersja);

using ScreenOpener = std::function<int(QWidget* parent, const DeclarationKeys&)>;
using RecordLoader = std::function<void(const DeclarationKeys&)>;
using PageRoutine = void (*)();
// Creates the report pages of an edition for one preview.
using PageMaker = ReportPages (*)();

struct FormEdition {
    std::uint8_t Kind = 0;
    QString Edition; // as the user knows it: "9", "4"; empty for a form of one edition
    EditionMatch New, Edit, Preview, Print;
    ScreenOpener Open;                   // empty until the screen is part of the program
    RecordLoader LoadCurrent;            // loads the current record of this edition
    std::vector<PageRoutine> PrintPages; // overprint routines, page 1 first
    PageMaker ReportPagesOf = nullptr;   // the report pages of the preview
    // The texts the current record took from the register and holds cut.
    std::function<std::vector<CutValue>()> RegisterCuts;

    // "VAT-7 (9)", or the kind's name alone for a form of one edition.
    QString Title() const;
};

// "VAT-7 (9)", or the kind's name alone for a form of one edition.
QString EditionTitle(std::uint8_t kind, const QString& edition);

// Every kind and edition the list knows.
const std::vector<FormEdition>& FormEditions();

// The first row of the kind whose rule for the command accepts the declaration; null
// when none does.
const FormEdition* FindEdition(std::uint8_t kind, EditionMatch FormEdition::*command, const QString& wersja,
                               int rok);
