#include "containers/AssociationCardinalObjet.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsCardinalObjet>;

BV_DEFINIR_CLASSE(TAssociationCardinalObjet, TObjetInterfacable)
BV_DEFINIR_CLASSE(TMultiAssociationCardinalObjet, TObjetInterfacable)

}  // namespace brevanor
