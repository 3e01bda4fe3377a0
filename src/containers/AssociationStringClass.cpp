/*
 * Instantiates the association from texts to class references and defines its metaclass.
 */
#include "containers/AssociationStringClass.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurClasse>>;

BV_DEFINIR_CLASSE(TAssociationStringClass, TObjetInterfacable)

}  // namespace brevanor
