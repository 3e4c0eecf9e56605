#include "EditionTable.h"

namespace declaration_forms {

EditionRules OneEdition() {
    return {AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition()};
}

EditionRules Numbered(int n, int first, int last) {
    return {Years(first, last), Edition(n), Edition(n), Edition(n)};
}

EditionRules AttachedAs(const QString& edition) {
    const EditionMatch m = EditionText(edition);
    return {m, m, m, m};
}

} // namespace declaration_forms
