// The associations: each instance of the association template is compiled once, here, with
// the metaclasses of its classes.
#include "containers/AssociationCardinalCardinal.h"
#include "containers/AssociationCardinalDomaine.h"
#include "containers/AssociationCardinalObjet.h"
#include "containers/AssociationCardinalString.h"
#include "containers/AssociationStringCardinal.h"
#include "containers/AssociationStringClass.h"
#include "containers/AssociationStringObject.h"

namespace brevanor {

// An explicit instantiation compiles every ordinary member of the template, even those that no
// caller uses, so the traits type must support them all.
template class TTemplateAssociation<TTraitsCardinalCardinal>;
BV_DEFINIR_CLASSE(TAssociationCardinalCardinal, TObjetInterfacable)
BV_DEFINIR_CLASSE(TMultiAssociationCardinalCardinal, TObjetInterfacable)

template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurDomaine>>;
BV_DEFINIR_CLASSE(TAssociationCardinalDomaine, TObjetInterfacable)

template class TTemplateAssociation<TTraitsCardinalObjet>;
BV_DEFINIR_CLASSE(TAssociationCardinalObjet, TObjetInterfacable)
BV_DEFINIR_CLASSE(TMultiAssociationCardinalObjet, TObjetInterfacable)

template class TTemplateAssociation<TTraitsAssociation<TCleCardinal, TValeurChaineCourte>>;
// The argument that the class and object associations fill with libererValeurs is fixed to false
// here, since the values are texts.
BV_DEFINIR_CLASSE(TAssociationCardinalString, TObjetInterfacable)

template class TTemplateAssociation<TTraitsAssociation<TCleChaineCourte, TValeurCardinal>>;
// The null value is 0 unless the constructor's caller chooses another.
BV_DEFINIR_CLASSE(TAssociationStringCardinal, TObjetInterfacable)

template class TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurClasse>>;
// TValeurClasse compares addresses, so the order of the values says nothing about class names and
// may change between runs.
BV_DEFINIR_CLASSE(TAssociationStringClass, TObjetInterfacable)

template class TTemplateAssociation<TTraitsAssociation<TCleChaine, TValeurObjetLibere>>;
// The null value is fixed to nullptr, and libererValeurs stays false unless requested.
BV_DEFINIR_CLASSE(TAssociationStringObject, TObjetInterfacable)

}  // namespace brevanor
