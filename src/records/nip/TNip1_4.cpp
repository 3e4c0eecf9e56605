/*
 * Generates the template code of TNip1_4 once for the whole program.
 */
#include "TNip1_4.h"

#include "Nip1FormBody.h"

template class Nip1Form<TNip1_4>;
template class TNipMain<TNip1_4>;
