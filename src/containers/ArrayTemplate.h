#pragma once
// The typed-array template: one family of classes per element type.
//
// An array is a row of slots (0 to the capacity - 1), each free or occupied, with an
// occupancy map. The element of index i is the one in the (i+1)-th occupied slot; while
// no free slot lies below the last element (the array is compact) slot and index agree.
// Operations taking a position and ParEmplacement read it as a slot when true, as an
// index otherwise.
//
// An instance is declared by its element hooks M (a struct of static functions deriving
// from TMethodesDonnees) and the public classes of BV_DECLARER_TABLEAU and its kin:
//   TCustomArrayOf<M>   the options and every operation common to the storage variants
//   TPlainArrayOf<M>    one block of slots               (public: TArrayOfXxx)
//   TPagedArrayOf<M>    pages of ElementsParPage slots   (public: TPagedArrayOfXxx)
//   TFixedArrayOf<M>    exact size, every slot occupied  (public: TFixedArrayOfXxx)
// The hooks supply: TElement, TTableau (the public plain class), Vide (the value that a
// slot freed by LibererEmplacement holds), Copier, Comparer (-1, 0, 1), Ecrire, Lire,
// Tracer (an element as a block), LibererElement (for elements an owning array releases),
// AvecIterateur, AvecCreerTableau.
//
// The template is split by role: ArrayInterface.h (hooks, interface), ArrayIterateur.h,
// ArrayLecture.h (checked reads), ArrayBase.h, ArrayPlain.h, ArrayPaged.h, ArrayFixed.h;
// the slot arithmetic that does not depend on the element type is in ArrayEmplacements.cpp.
// Each instance is compiled once: its header declares it with BV_DECLARER_TABLEAU... (which
// holds the extern template declarations), its source file defines it with
// BV_DEFINIR_TABLEAU... (the explicit instantiations).
#include "containers/ArrayBase.h"
#include "containers/ArrayFixed.h"
#include "containers/ArrayInterface.h"
#include "containers/ArrayIterateur.h"
#include "containers/ArrayPaged.h"
#include "containers/ArrayPlain.h"

// The instantiations of an instance's templates: with Mot = extern in its header (every
// unit that includes it then calls the members compiled in the instance's source file),
// with Mot empty in that source file. BV_INSTANCES_TABLEAU covers the plain variant,
// BV_INSTANCES_TABLEAUX the three variants, BV_INSTANCE_VARIANTE one more.
#define BV_INSTANCE_VARIANTE(Mot, Variante, M) Mot template class ::brevanor::Variante<M>;
#define BV_INSTANCES_TABLEAU(Mot, M)                     \
  BV_INSTANCE_VARIANTE(Mot, TArrayIteratorOf, M)         \
  BV_INSTANCE_VARIANTE(Mot, TCustomArrayOf, M)           \
  BV_INSTANCE_VARIANTE(Mot, TPlainArrayOf, M)
#define BV_INSTANCES_TABLEAUX(Mot, M)          \
  BV_INSTANCES_TABLEAU(Mot, M)                 \
  BV_INSTANCE_VARIANTE(Mot, TPagedArrayOf, M)  \
  BV_INSTANCE_VARIANTE(Mot, TFixedArrayOf, M)

// Declares the public classes of an instance (Nom: the element type's name in the class
// names; M: its element hooks). Each needs its BV_DEFINIR_TABLEAU... in a source file.
#define BV_DECLARER_TABLEAU_PUBLIC(NomClasse, Variante, M) \
  class NomClasse : public ::brevanor::Variante<M> {       \
    BV_CLASSE(NomClasse)                                   \
                                                           \
   public:                                                 \
    using ::brevanor::Variante<M>::Variante;               \
  };

#define BV_DECLARER_TABLEAU(Nom, M) \
  BV_INSTANCES_TABLEAU(extern, M)   \
  BV_DECLARER_TABLEAU_PUBLIC(TArrayOf##Nom, TPlainArrayOf, M)
#define BV_DECLARER_TABLEAUX(Nom, M)                               \
  BV_INSTANCES_TABLEAUX(extern, M)                                 \
  BV_DECLARER_TABLEAU_PUBLIC(TArrayOf##Nom, TPlainArrayOf, M)      \
  BV_DECLARER_TABLEAU_PUBLIC(TPagedArrayOf##Nom, TPagedArrayOf, M) \
  BV_DECLARER_TABLEAU_PUBLIC(TFixedArrayOf##Nom, TFixedArrayOf, M)

#define BV_DEFINIR_TABLEAU(Nom, M) \
  BV_INSTANCES_TABLEAU(, M)        \
  BV_DEFINIR_CLASSE(TArrayOf##Nom, ::brevanor::TPlainArrayOf<M>)
#define BV_DEFINIR_TABLEAUX(Nom, M)                                   \
  BV_INSTANCES_TABLEAUX(, M)                                          \
  BV_DEFINIR_CLASSE(TArrayOf##Nom, ::brevanor::TPlainArrayOf<M>)      \
  BV_DEFINIR_CLASSE(TPagedArrayOf##Nom, ::brevanor::TPagedArrayOf<M>) \
  BV_DEFINIR_CLASSE(TFixedArrayOf##Nom, ::brevanor::TFixedArrayOf<M>)
