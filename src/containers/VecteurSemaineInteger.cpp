/*
 * Holds the class definitions of the signed week vector and its list.
 */
#include "containers/VecteurSemaineInteger.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TVecteurSemaineInteger, TEMPLATE_VECTEUR<std::int32_t>)
BV_DEFINIR_CLASSE(TListeVecteursSemaineInteger, TEMPLATE_LISTE_VECTEURS<TVecteurSemaineInteger>)

}  // namespace brevanor
