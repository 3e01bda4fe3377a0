#include "containers/AssociationCardinalCardinal.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsCardinalCardinal>;

BV_DEFINIR_CLASSE(TAssociationCardinalCardinal, TObjetInterfacable)
BV_DEFINIR_CLASSE(TMultiAssociationCardinalCardinal, TObjetInterfacable)

}  // namespace brevanor
