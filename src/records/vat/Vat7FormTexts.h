#pragma once

// The texts of the VAT-7 paper form that its entry screens and its report pages both show
// beside its positions' captions (which its sheets hold): the title, the legal basis, the
// declaration and the instruction.

#include <QString>

namespace vat7texts {

QString Tytul();
QString PodstawaPrawna();
QString Oswiadczenie();
QString Pouczenie();

} // namespace vat7texts
