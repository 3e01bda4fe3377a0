/*
 * Builds access paths step by step and evaluates them from a starting article, by turning one list
 * of article references into the next for each step. The first evaluation looks up the tables of
 * each step and subscribes to the columns concerned; a notification then marks the result stale
 * until the next evaluation. One treatment object is reused for all steps: the walk of the list
 * gives it each article, and it gathers the articles reached in its own result list, which becomes
 * the input of the following step.
 */
#include "kernel/InfosAcces.h"

#include <algorithm>

#include "core/objects/ListePossedante.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/ChampReference.h"
#include "kernel/FiltreArticle.h"
#include "kernel/ListeArticles.h"
#include "kernel/Referentiel.h"
#include "kernel/Table.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TInfosAcces, TArrayOfItemInfoAcces)
BV_DEFINIR_CLASSE(TInfosAccesPourChamp, TObjetAbonne)
BV_DEFINIR_CLASSE(TTraitementInfosAcces, TCustomTraiterArticle)

TChampPublie::TChampPublie() = default;
TChampPublie::TChampPublie(const TClasse* proprietaire, bool stocke, const TClasse* classe, std::uint8_t type,
                           std::string_view nomDuType, std::string_view libelle)
    : TProprietePubliee(proprietaire, stocke, classe, type, nomDuType, libelle) {}
TChampPublie::TChampPublie(const TClasse* proprietaire, std::string_view libelle, std::string_view nomDuType,
                           std::uint8_t type, const TClasse* classe, bool stocke, bool referenceIndexee,
                           bool referenceNulle, TypeRegleSuppressionReference regle)
    : TProprietePubliee(proprietaire, stocke, classe, type, nomDuType, libelle),
      ReferenceIndexee(referenceIndexee),
      ReferenceNulle(referenceNulle),
      RegleSuppressionReference(regle) {}

TChampPublie::~TChampPublie() = default;

// Takes ownership of the path. The equality test must come first, since releasing the old path
// would otherwise destroy the one being set. A field with a path is no longer stored; setting null
// later leaves Stocke at false.
void TChampPublie::SetInfosAcces(TInfosAcces* infosAcces) {
  if (infosAcces == InfosAcces.get()) return;
  InfosAcces.reset();
  InfosAcces.reset(infosAcces);
  if (InfosAcces != nullptr) Stocke = false;
}

TInfosAcces::~TInfosAcces() { LibererObjetsDe(*this, &TypeItemInfoAcces::Filtre); }

void TInfosAcces::AjouterEtape(const TClasse& classeArticle, std::int32_t numeroChamp, TCustomFiltreArticle* filtre) {
  if (filtre == nullptr) filtre = Creer<TCustomFiltreArticle>(false, false);
  // The destructor of the path frees the filters of its steps, so the collector must not hold this
  // one.
  filtre->RendrePermanent();
  Ajouter({&classeArticle, numeroChamp, filtre});
}

// ---------------------------------------------------------------------------
// Evaluation

TInfosAccesPourChamp::~TInfosAccesPourChamp() {
  // A column freed since the first evaluation took its subscriptions with it: only the
  // columns of the tables that the base still holds are asked, by address.
  for (const TAbonnement& a : Abonnements) {
    const auto* meta = dynamic_cast<const TClasseArticleMeta*>(a.Classe);
    if (meta == nullptr) continue;
    for (TCustomTable* t : TReferentiel::TablesDeClasse(*meta, Base))
      if (a.NumeroChamp >= 0 && a.NumeroChamp < t->NombreChamps() && t->Champ(a.NumeroChamp) == a.Champ)
        SeDesabonner(a.Champ);
  }
}

bool TInfosAccesPourChamp::Notification(TObject*, TypeEventId, TObject*) {
  Perime = true;
  return true;
}

TListeArticles* TInfosAccesPourChamp::Evaluer(const TypeReferenceArticle& depart) {
  auto* liste = Creer<TListeArticles>(true, 32, true);
  // Without a path or a starting table the list stays empty; a path without steps gives the
  // starting article itself.
  if (InfosAcces == nullptr || depart.Table == nullptr) return liste;
  liste->Ajouter(depart);
  if (!Prepare) {
    Prepare = true;
    Base = depart.Table->GetBase();
    for (std::int32_t i = 0; i < InfosAcces->NombreElements(); ++i) {
      const TypeItemInfoAcces etape = InfosAcces->ElementDeRang(i);
      const auto* meta = dynamic_cast<const TClasseArticleMeta*>(etape.ClasseArticle);
      // An entry is added even for a class that is not an article class, because the loop below
      // reads this vector by step index.
      TablesParEtape.push_back(meta != nullptr ? TReferentiel::TablesDeClasse(*meta, Base) : std::vector<TCustomTable*>());
      for (TCustomTable* t : TablesParEtape.back()) {
        if (etape.NumeroChamp < 0 || etape.NumeroChamp >= t->NombreChamps()) continue;
        TCustomChamp* c = t->Champ(etape.NumeroChamp);
        const TypeEventId ids[] = {c->GetIdEvenement()};
        SAbonner(c, ids);
        Abonnements.push_back({etape.ClasseArticle, etape.NumeroChamp, c});
      }
    }
  }
  TTraitementInfosAcces traitement;
  for (std::int32_t i = 0; i < InfosAcces->NombreElements() && liste->NombreElements() > 0; ++i) {
    const TypeItemInfoAcces etape = InfosAcces->ElementDeRang(i);
    traitement.ClasseArticle = etape.ClasseArticle;
    traitement.NumeroChamp = etape.NumeroChamp;
    traitement.Filtre = etape.Filtre;
    traitement.Tables = &TablesParEtape[static_cast<std::size_t>(i)];
    liste->Traiter(&traitement, 0);
    // The walk is over, so the list can be refilled for the next step. Resultat is emptied as
    // well, or the articles of this step would be mixed with those of the next.
    liste->Vider();
    if (traitement.Resultat != nullptr) {
      for (std::int32_t k = 0; k < traitement.Resultat->NombreElements(); ++k)
        liste->Ajouter(traitement.Resultat->ElementDeRang(k));
      traitement.Resultat->Vider();
    }
  }
  Perime = false;
  return liste;
}

// ---------------------------------------------------------------------------
// One step

TTraitementInfosAcces::TTraitementInfosAcces() : TCustomTraiterArticle(false) {}
TTraitementInfosAcces::~TTraitementInfosAcces() = default;

std::uint8_t TTraitementInfosAcces::Traiter(TListeArticles*) {
  const TypeReferenceArticle courant = GetReference();
  TCustomTable* table = courant.Table;
  if (table == nullptr || ClasseArticle == nullptr) return 0;
  if (Resultat == nullptr) Resultat = CreerPossede<TListeArticles>(false, 32, true);
  // The direction is chosen for each article: forwards when its table's class descends from the
  // step's class, backwards otherwise.
  if (table->GetClasseArticle() == nullptr || !table->GetClasseArticle()->HeriteDe(*ClasseArticle)) {
    // Backwards: the articles of the step's tables whose column holds the current one.
    if (Tables != nullptr)
      for (TCustomTable* t : *Tables)
        if (auto* tt = dynamic_cast<TTable*>(t)) {
          TPossede<TListeArticles> referencants(tt->ListeReferencants(courant, NumeroChamp, Filtre));
          for (std::int32_t k = 0; k < referencants->NombreElements(); ++k) Resultat->Ajouter(referencants->ElementDeRang(k));
        }
    return 0;
  }
  if (NumeroChamp < 0 || NumeroChamp >= table->NombreChamps()) return 0;
  TCustomChamp* colonne = table->Champ(NumeroChamp);
  // A column that is not a reference leads nowhere, so the article itself goes on: this lets a
  // path end on a value column and give the article that holds the value.
  TypeReferenceArticle suivant = courant;
  if (colonne->EstReference()) {
    const TypeReferenceArticle r = colonne->GetReference(courant.Position);
    suivant.Position = r.Position;
    suivant.Table = r.Table;
  }
  if (EstReferenceNulle(suivant)) return 0;
  if (Filtre != nullptr) {
    // The filter judges the article reached, not the one the step starts from; the column it
    // receives is null when the column is not a reference.
    Filtre->SetReference(suivant);
    if (!Filtre->Accepte(dynamic_cast<TChampReference*>(colonne))) return 0;
  }
  Resultat->Ajouter(suivant);
  return 0;
}

}  // namespace brevanor
