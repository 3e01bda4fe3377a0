/*
 * Ties a data base to its network identifier and passes transactions, serialisation and
 * declarations on to what the base holds. The identification manager knows the base from
 * construction to destruction, and a copy from another network base moves that registration to the
 * copied identifier. The base keeps only the names of its interlocutor types; the type objects
 * come from the types manager, and each transaction step looks them up again by name. Declarations
 * go through one list, the base's own entry before those of its tables, both when written and when
 * applied.
 */
#include "netbase/BaseReseau.h"

#include <string_view>

#include "netbase/TableReseau.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TBaseReseau, TBase, ISerialisableParReference, ISerialisableDeclaration, ITransactionInterlocuteur,
                  IObjetReseau)
BV_DEFINIR_CLASSE_META(TInfoDeclarationBaseReseau, TInfoDeclarationObjetReseau, TInfoDeclarationBaseReseau::TMeta)
BV_DEFINIR_CLASSE(TBasePersistante, TBaseReseau)

void TBaseReseau::Construire() {
  TBase::Construire();
  TGestionnaireIdentificationReseau::Enregistrer(this);
}

// The reverse of Construire: the base leaves the manager while its inherited part is still whole,
// so that a search by identifier cannot reach a half-destroyed base.
void TBaseReseau::AvantDestruction() {
  TGestionnaireIdentificationReseau::Retirer(this);
  TBase::AvantDestruction();
}

TTable* TBaseReseau::CreerTable(const TClasseArticleMeta& classeArticle) {
  return Creer<TTableReseau>(classeArticle, this, 1024);
}

void TBaseReseau::Assigner(TBase* source, bool sansTables) {
  TBase::Assigner(source, sansTables);
  auto* reseau = dynamic_cast<TBaseReseau*>(source);
  // A null source, one that is not a network base, or this base itself leaves the identifier and
  // its registration untouched; the inherited copy has been made all the same.
  if (reseau == nullptr || reseau == this) return;
  // Registered under the new identifier, so that the old one never points to this base.
  TGestionnaireIdentificationReseau::Retirer(this);
  Identifiant = reseau->Identifiant;
  TGestionnaireIdentificationReseau::Enregistrer(this);
}

TTable* TBasePersistante::CreerTable(const TClasseArticleMeta& classeArticle) {
  return Creer<TTablePersistante>(classeArticle, this, 1024);
}

bool TBaseReseau::ListeType(std::string_view nom) const {
  for (std::int32_t i = 0; i < NomsTypes->NombreElements(); ++i)
    if (NomsTypes->ElementDeRang(i) == nom) return true;
  return false;
}

TTypeInterlocuteur* TBaseReseau::EnregistrerTypeInterlocuteur(const TClasseTypeInterlocuteurMeta& classe) {
  // Listing a name once matters: PourChaqueType would otherwise run every transaction step twice
  // on the same type.
  if (!ListeType(classe.Nom())) NomsTypes->Ajouter(std::string(classe.Nom()));
  return TGestionnaireTypesInterlocuteur::TypeDeClasse(classe);
}

TTypeInterlocuteur* TBaseReseau::TypeInterlocuteur(const TClasse& classe) {
  // A type known to the manager but not listed by this base is refused, even if another base uses
  // it.
  if (!ListeType(classe.Nom())) return nullptr;
  return TGestionnaireTypesInterlocuteur::TrouverType(classe);
}

// A listed name for which the manager finds no type is passed over silently.
template <class F>
void TBaseReseau::PourChaqueType(F&& f) const {
  for (std::int32_t i = 0; i < NomsTypes->NombreElements(); ++i)
    if (TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TrouverTypeParNom(NomsTypes->ElementDeRang(i))) f(t);
}

void TBaseReseau::DebutTransaction() {
  // A flag and not a depth: transactions do not nest, and one FinTransaction ends them whatever
  // the number of starts. It is set before the types are told, so that they already see the base
  // in transaction.
  FEnTransaction = true;
  PourChaqueType([](TTypeInterlocuteur* t) { t->DebutTransaction(); });
}

void TBaseReseau::FinTransaction() {
  FEnTransaction = false;
  PourChaqueType([](TTypeInterlocuteur* t) { t->FinTransaction(); });
}

TResultat* TBaseReseau::ValiderTransaction() {
  TResultat* erreur = nullptr;
  const std::string titre = std::string(NomClasse()) + " : ValiderTransaction";
  // A failure does not stop the walk: every type found is validated, and each result goes to the
  // same error.
  PourChaqueType([&](TTypeInterlocuteur* t) { TErreur::AjouterA(t->ValiderTransaction(), erreur, titre); });
  return erreur;
}

void TBaseReseau::EcrireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) mode->Ecrire(this, f);
  // The reference form stops at what the mode wrote. Any other mode, null included, is followed by
  // the inherited content; LireReseau must keep the same condition and order, or it would read out
  // of step.
  if (mode != &TFSObjetParReference::ClasseStatique()) TBase::Ecrire(f, mode);
}

void TBaseReseau::LireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) mode->Lire(this, f);
  if (mode != &TFSObjetParReference::ClasseStatique()) TBase::Lire(f, mode);
}

void TBaseReseau::Declarer(TDeclarationObjetsReseau* declarations) {
  if (declarations == nullptr) return;
  declarations->Ajouter(Creer<TInfoDeclarationBaseReseau>(this));
  TraiterTables([declarations](TCustomTable* table) {
    if (auto* reseau = table != nullptr ? table->Comme<IObjetReseau>() : nullptr) reseau->Declarer(declarations);
    return false;  // the walk goes on
  });
}

void TBaseReseau::AppliquerDeclaration(TDeclarationObjetsReseau* declarations) {
  if (declarations == nullptr) return;
  // Takes out the entry that Declarer put first in an empty list, so that the tables then find
  // only the rest.
  TPossede<TCustomInfoDeclaration> d(declarations->Extraire(0));
  if (d) d->Appliquer(this);
  TraiterTables([declarations](TCustomTable* table) {
    if (auto* reseau = table != nullptr ? table->Comme<IObjetReseau>() : nullptr)
      reseau->AppliquerDeclaration(declarations);
    return false;  // the walk goes on
  });
}

TInfoDeclarationBaseReseau::TInfoDeclarationBaseReseau(TObject* objet) : TInfoDeclarationObjetReseau(objet) {
  // An object that is not a base leaves both names empty.
  if (auto* base = dynamic_cast<TBase*>(objet)) {
    NomBase = base->GetNom();
    NomBaseDeclare = base->GetNom();
  }
}

void TInfoDeclarationBaseReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TInfoDeclarationObjetReseau::Ecrire(f, s);
  f->EcrireChaine(NomBase);
  f->EcrireChaine(NomBaseDeclare);
  f->EcrireCardinal(NumeroReferentiel);
}

// Reads the fields in the exact order Ecrire puts them; a change to one needs the same change to
// the other.
void TInfoDeclarationBaseReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TInfoDeclarationObjetReseau::Lire(f, s);
  f->LireChaine(NomBase);
  f->LireChaine(NomBaseDeclare);
  f->LireCardinal(NumeroReferentiel);
}

void InitialiserBaseReseau() {
  EnregistrerClasse(TBaseReseau::ClasseStatique());
  EnregistrerClasse(TInfoDeclarationBaseReseau::ClasseStatique());
  EnregistrerClasse(TBasePersistante::ClasseStatique());
}

}  // namespace brevanor
