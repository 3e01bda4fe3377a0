#include "kernel/FabriqueArticles.h"

#include "core/objects/Format.h"
#include "kernel/Collectables.h"
#include "kernel/TableDeTransitoires.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TFabriqueArticles, TCustomCollectable)
BV_DEFINIR_CLASSE(TFabriqueTransitoires, TFabriqueArticles)

namespace {

TArrayOfArticle* EnsembleParHandle() {
  auto* a = Creer<TArrayOfArticle>(32, true, false, false);
  a->SetCritereComparaison(1);
  a->SetAvecDoublons(false);
  a->SetToujoursTrie(true);
  return a;
}

void LibererArticle(TArticle* a) {
  if (a == nullptr) return;
  if (a->GetEtat() != EA_Transitoire) a->Detacher();
  a->Free();
}

}  // namespace

void TFabriqueArticles::Construire() {
  TCustomCollectable::Construire();
  if (!Vivants) Vivants.reset(Creer<TArrayOfArticle>(32, true, false, false));
  if (!Oublies) Oublies.reset(Creer<TArrayOfArticle>(32, true, false, false));
  TSingletonCollectables::Service()->Ajouter(static_cast<ICollectable*>(this));
}

TFabriqueArticles::~TFabriqueArticles() {
  if (TServiceCollectables* s = TSingletonCollectables::ServiceExistant()) s->Retirer(static_cast<ICollectable*>(this));
  LibererArticles();
}

void TFabriqueArticles::LibererArticles() {
  if (Vivants) {
    std::vector<TArticle*> a;
    for (std::int32_t i = 0; i < Vivants->NombreElements(); ++i) a.push_back(Vivants->ElementDeRang(i));
    Vivants->Vider();
    for (TArticle* x : a) LibererArticle(x);
  }
  if (Oublies) {
    std::vector<TArticle*> a;
    for (std::int32_t i = 0; i < Oublies->NombreElements(); ++i) a.push_back(Oublies->ElementDeRang(i));
    Oublies->Vider();
    for (TArticle* x : a) LibererArticle(x);
  }
}

TArticle* TFabriqueArticles::ArticleDePosition(std::int32_t position) {
  if (position < 0 || position == MaxInt) return FabriquerArticle(position);
  if (!Vivants->EmplacementLibre(position)) {
    TArticle* a = Vivants->GetElement(position);
    if (a != nullptr && a->EstValide() && a->GetPosition() == position) return a;
    // An object that no longer designates its position waits for the collection.
    Vivants->SupprimerEnPosition(position, true);
    if (a != nullptr) {
      a->MarquerMort();
      Oublies->Ajouter(a);
    }
  }
  TArticle* a = FabriquerArticle(position);
  if (a != nullptr) Vivants->SetElement(a, position);
  return a;
}

TArticle* TFabriqueArticles::FabriquerArticle(std::int32_t position) {
  if (Table == nullptr || !Table->Existe(position) || Table->GetClasseArticle() == nullptr) {
    if (Table != nullptr) Table->SetDerniereErreur(ErreurArticleInexistant);
    return nullptr;
  }
  return Table->GetClasseArticle()->CreerArticle(Table, position + 1, EA_Table);
}

void TFabriqueArticles::Oublier(std::int32_t position) {
  if (position < 0 || position == MaxInt || Vivants->EmplacementLibre(position)) return;
  TArticle* a = Vivants->GetElement(position);
  Vivants->SupprimerEnPosition(position, true);
  if (a == nullptr) return;
  a->MarquerMort();
  Oublies->Ajouter(a);
}

void TFabriqueArticles::Collecter(TypeOptionsCollecte, TResultat*&) {
  for (std::int32_t i = 0; i < Vivants->NombreElements(); ++i) {
    TArticle* a = Vivants->ElementDeRang(i);
    if (a != nullptr && a->GetEtat() == EA_Transitoire)
      TraceurParDefaut()->Ecrire(Formater("Attention : Collecter d'une instance valide : Class = %s; Handle = %d",
                                          {std::string(a->NomClasse()), a->GetHandle()}));
  }
  LibererArticles();
  Vivants->Vider();
  Oublies->Vider();
}

// ---------------------------------------------------------------------------
// Working copies

void TFabriqueTransitoires::Construire() {
  Vivants.reset(EnsembleParHandle());
  Oublies.reset(EnsembleParHandle());
  TFabriqueArticles::Construire();
}

TArticle* TFabriqueTransitoires::FabriquerCopie(TCustomTable* table, std::int32_t numero) {
  auto* transitoires = static_cast<TTableDeTransitoires*>(Table);
  TArticle* copie = nullptr;
  if (const std::int32_t n = Oublies->NombreElements(); n > 0) {
    copie = Oublies->ElementDeRang(n - 1);
    Oublies->SupprimerEtDecaler(n - 1, false);
  } else {
    copie = transitoires->GetClasseArticle()->CreerArticle(nullptr, MaxInt, EA_Transitoire);
  }
  if (numero != MaxInt && table != nullptr) {
    transitoires->AffecterOrigine(numero - 1, table, true, copie->GetPosition());
  } else {
    // A copy without source starts from the default values, also when it is recycled.
    copie->InitialiserValeurs();
  }
  copie->SetIndiceHint(0);
  Vivants->Ajouter(copie);
  return copie;
}

bool TFabriqueTransitoires::Detient(const TArticle* article) const {
  for (std::int32_t i = 0; i < Vivants->NombreElements(); ++i)
    if (Vivants->ElementDeRang(i) == article) return true;
  return false;
}

void TFabriqueTransitoires::Reprendre(TArticle* article) {
  if (article == nullptr) return;
  if (Vivants->Supprimer(article)) Oublies->Ajouter(article);
}

}  // namespace brevanor
