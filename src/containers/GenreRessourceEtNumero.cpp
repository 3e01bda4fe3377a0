/*
 * Instantiates the pair list, searched with ==, and the pair set, ordered by <.
 */
#include "containers/GenreRessourceEtNumero.h"

namespace brevanor {

template class TEMPLATE_LISTE<TGenreRessourceEtNumero>;
template class TEMPLATE_ENSEMBLE<TGenreRessourceEtNumero>;

}  // namespace brevanor
