/*
 * Joins the form editions of four families into one table and searches it for the row that serves
 * a declaration. FormEditions builds the table on its first call and hands out the same one
 * afterwards. FindEdition walks it from the top, and the caller's member pointer names which
 * command's rule of each row is asked. A rule looks at the edition text or at the year, not at
 * both.
 */
#include "DeclarationForms.h"

#include "EditionTable.h"
#include "core/Kinds.h"

#include <iterator>
#include <utility>

bool EditionMatch::Accepts(const QString& wersja, int rok) const {
    switch (Rule) {
    case By::Never:
        return false;
    case By::Any:
        return true;
    case By::Text:
        return wersja == Text;
    case By::Number: {
        // Text that is no number counts as 0 here, so a range from INT_MIN to 4 takes an empty
        // edition too, while 1 to 4 refuses it.
        const int n = EditionNumber(wersja);
        return n >= Low && n <= High;
    }
    case By::Year:
        return rok >= Low && rok <= High;
    }
    return false;
}

EditionMatch AnyEdition() {
    return {EditionMatch::By::Any, {}, 0, 0};
}
EditionMatch EditionText(const QString& text) {
    return {EditionMatch::By::Text, text, 0, 0};
}
EditionMatch EditionNumbers(int low, int high) {
    return {EditionMatch::By::Number, {}, low, high};
}
EditionMatch Edition(int number) {
    return EditionNumbers(number, number);
}
EditionMatch Years(int first, int last) {
    return {EditionMatch::By::Year, {}, first, last};
}

int EditionNumber(const QString& wersja) {
    bool ok = false;
    // " 9 " gives 9, "9a" fails and gives 0.
    const int n = wersja.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString EditionTitle(std::uint8_t kind, const QString& edition) {
    const QString name = KindNames[kind];
    return edition.isEmpty() ? name : name + QStringLiteral(" (") + edition + u')';
}

QString FormEdition::Title() const {
    return EditionTitle(Kind, Edition);
}

namespace {

// The rows of every family, each family made in a unit of its own.
std::vector<FormEdition> BuildTable() {
    using namespace declaration_forms;
    std::vector<FormEdition> table;
    for (std::vector<FormEdition> (*family)() : {NipEditions, PitEditions, VatEditions, PccCitIftEditions}) {
        std::vector<FormEdition> rows = family();
        table.insert(table.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    return table;
}

} // namespace

const std::vector<FormEdition>& FormEditions() {
    // The rows stay in place once built, so pointers from FindEdition hold until the program
    // exits.
    static const std::vector<FormEdition> table = BuildTable();
    return table;
}

const FormEdition* FindEdition(std::uint8_t kind, EditionMatch FormEdition::*command, const QString& wersja,
                               int rok) {
    for (const FormEdition& row : FormEditions())
        if (row.Kind == kind && (row.*command).Accepts(wersja, rok))
            return &row;
    return nullptr;
}
