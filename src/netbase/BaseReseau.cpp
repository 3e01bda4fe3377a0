#include "netbase/BaseReseau.h"

#include <algorithm>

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

void TBaseReseau::AvantDestruction() {
  TGestionnaireIdentificationReseau::Retirer(this);
  TBase::AvantDestruction();
}

TTable* TBaseReseau::CreerTable(const TClasseArticleMeta& classeArticle) {
  return Creer<TTableReseau>(classeArticle, this, 1024);
}

TTable* TBasePersistante::CreerTable(const TClasseArticleMeta& classeArticle) {
  return Creer<TTablePersistante>(classeArticle, this, 1024);
}

TTypeInterlocuteur* TBaseReseau::EnregistrerTypeInterlocuteur(const TClasseTypeInterlocuteurMeta& classe) {
  const std::string nom(classe.Nom());
  if (std::find(NomsTypes.begin(), NomsTypes.end(), nom) == NomsTypes.end()) NomsTypes.push_back(nom);
  return TGestionnaireTypesInterlocuteur::TypeDeClasse(classe);
}

TTypeInterlocuteur* TBaseReseau::TypeInterlocuteur(const TClasse& classe) {
  if (std::find(NomsTypes.begin(), NomsTypes.end(), classe.Nom()) == NomsTypes.end()) return nullptr;
  return TGestionnaireTypesInterlocuteur::TrouverType(classe);
}

void TBaseReseau::DebutTransaction() {
  FEnTransaction = true;
  for (const std::string& nom : NomsTypes)
    if (TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TrouverTypeParNom(nom)) t->DebutTransaction();
}

void TBaseReseau::FinTransaction() {
  FEnTransaction = false;
  for (const std::string& nom : NomsTypes)
    if (TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TrouverTypeParNom(nom)) t->FinTransaction();
}

TResultat* TBaseReseau::ValiderTransaction() {
  TResultat* erreur = nullptr;
  const std::string titre = std::string(NomClasse()) + " : ValiderTransaction";
  for (const std::string& nom : NomsTypes)
    if (TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TrouverTypeParNom(nom))
      TErreur::AjouterA(t->ValiderTransaction(), erreur, titre);
  return erreur;
}

void TBaseReseau::EcrireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) mode->Ecrire(this, f);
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
  TPossede<TCustomInfoDeclaration> d(declarations->Extraire(0));
  if (d) d->Appliquer(this);
  TraiterTables([declarations](TCustomTable* table) {
    if (auto* reseau = table != nullptr ? table->Comme<IObjetReseau>() : nullptr)
      reseau->AppliquerDeclaration(declarations);
    return false;  // the walk goes on
  });
}

TInfoDeclarationBaseReseau::TInfoDeclarationBaseReseau(TObject* objet) : TInfoDeclarationObjetReseau(objet) {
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
