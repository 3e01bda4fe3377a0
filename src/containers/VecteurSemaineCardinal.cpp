/*
 * Provides the one explicit instantiation matching the header's extern template, which the map's
 * users link against, beside three class definitions.
 */
#include "containers/VecteurSemaineCardinal.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurVecteurOccupation>>;

BV_DEFINIR_CLASSE(TVecteurSemaineCardinal, TEMPLATE_VECTEUR<std::uint32_t>)
BV_DEFINIR_CLASSE(TVecteursSemaineCardinal, TEMPLATE_LISTE_VECTEURS<TVecteurSemaineCardinal>)
BV_DEFINIR_CLASSE(TAssociationCardinalOccupation, TObjetInterfacable)

}  // namespace brevanor
