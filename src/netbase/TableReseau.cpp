#include "netbase/TableReseau.h"

#include "kernel/Base.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TTableReseau, TTable, IObjetReseau, ISerialisableParReference, ISerialisableDeclaration,
                  ISerializable)
BV_DEFINIR_CLASSE(TTablePersistante, TTableReseau)
BV_DEFINIR_CLASSE_META(TInfoDeclarationTableReseau, TInfoDeclarationObjetReseau, TInfoDeclarationTableReseau::TMeta)
namespace {
constexpr TProprieteDeclaree champsArticleReseau[] = {champs::Cardinal("Ident")};
}  // namespace
BV_DEFINIR_ARTICLE(TArticleReseau, TArticle, champsArticleReseau)

void TTableReseau::Construire() {
  TTable::Construire();
  TGestionnaireIdentificationReseau::Enregistrer(this);
}

void TTableReseau::AvantDestruction() {
  TGestionnaireIdentificationReseau::Retirer(this);
  TTable::AvantDestruction();
}

void TTableReseau::EcrireDeclaration(IFormatter* f) {
  EcrireIdentifiant(f, Identifiant);
  f->EcrireChaine(GetClasseArticle() != nullptr ? GetClasseArticle()->Nom() : std::string_view());
}

void TTableReseau::LireDeclaration(IFormatter* f) {
  LireIdentifiant(f, Identifiant);
  std::string nom;
  f->LireChaine(nom);
  if (dynamic_cast<const TClasseArticleMeta*>(TGestionnaireNomsDeClasse::Trouver(nom)) == nullptr)
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  NomClasseArticleDeclare = nom;
}

void TTableReseau::EcrireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) mode->Ecrire(this, f);
  if (mode != &TFSObjetParReference::ClasseStatique() && mode != &TFSDeclarationObjet::ClasseStatique())
    f->EcrireObjet(GetBase(), mode);
}

void TTableReseau::LireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) {
  if (mode != nullptr) mode->Lire(this, f);
  if (mode != &TFSObjetParReference::ClasseStatique() && mode != &TFSDeclarationObjet::ClasseStatique()) {
    // The table keeps its own base: a base that the stream built is freed.
    TObject* base = LireObjetAttendu(f, TBase::ClasseStatique());
    if (base != nullptr && base != static_cast<TObject*>(GetBase())) {
      TIdentifiantReseau id{};
      auto* reseau = dynamic_cast<IObjetReseau*>(base);
      if (reseau != nullptr) reseau->GetIdentifiant(id);
      if (reseau == nullptr || TGestionnaireIdentificationReseau::Trouver(id) != base) Liberer(base);
    }
  }
}

void TTableReseau::Declarer(TDeclarationObjetsReseau* declarations) {
  if (declarations != nullptr) declarations->Ajouter(Creer<TInfoDeclarationTableReseau>(this));
}

void TTableReseau::AppliquerDeclaration(TDeclarationObjetsReseau* declarations) {
  if (declarations == nullptr || GetClasseArticle() == nullptr) return;
  for (std::int32_t i = 0; i < declarations->Nombre(); ++i) {
    auto* d = dynamic_cast<TInfoDeclarationTableReseau*>(declarations->Element(i));
    if (d != nullptr && d->GetNomClasseArticle() == GetClasseArticle()->Nom()) {
      TPossede<TCustomInfoDeclaration> pris(declarations->Extraire(i));
      pris->Appliquer(this);
      return;
    }
  }
}

TInfoDeclarationTableReseau::TInfoDeclarationTableReseau(TObject* objet) : TInfoDeclarationObjetReseau(objet) {
  if (auto* table = dynamic_cast<TCustomTable*>(objet); table != nullptr && table->GetClasseArticle() != nullptr)
    NomClasseArticle = table->GetClasseArticle()->Nom();
}

void TInfoDeclarationTableReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TInfoDeclarationObjetReseau::Ecrire(f, s);
  f->EcrireChaine(NomClasseArticle);
}

void TInfoDeclarationTableReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TInfoDeclarationObjetReseau::Lire(f, s);
  f->LireChaine(NomClasseArticle);
}

void TArticleReseau::DeclarerIndex(TTable* table) {
  const std::int32_t n = table->AjouterIndex("ArticleParIdent", {{0}}, ruiCleUnique);
  if (auto* reseau = dynamic_cast<TTableReseau*>(table)) reseau->SetIndexParIdent(n);
}

TErreur* TArticleReseau::Creer(TTable* table) {
  auto* reseau = dynamic_cast<TTableReseau*>(table);
  if (reseau == nullptr) return TArticle::Creer(table);
  SetIdent(reseau->GetIdentMax() + 1);
  TErreur* erreur = TArticle::Creer(table);
  if (erreur == nullptr) reseau->SetIdentMax(reseau->GetIdentMax() + 1);
  return erreur;
}

void InitialiserTableReseau() {
  EnregistrerClasse(TTableReseau::ClasseStatique());
  EnregistrerClasse(TTablePersistante::ClasseStatique());
  EnregistrerClasse(TInfoDeclarationTableReseau::ClasseStatique());
  EnregistrerClasse(TArticleReseau::ClasseStatique());
}

}  // namespace brevanor
