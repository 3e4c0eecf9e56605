/*
 * Fills the rules of all four commands; with Numbered, the year counts only for new declarations.
 */
#include "EditionTable.h"

namespace declaration_forms {

EditionRules OneEdition() {
    return {AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition()};
}

EditionRules Numbered(int n, int first, int last) {
    return {Years(first, last), Edition(n), Edition(n), Edition(n)};
}

} // namespace declaration_forms
