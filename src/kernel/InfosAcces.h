#pragma once
// Access paths: chains of steps through reference columns, from an article to other
// articles. A step forwards follows the reference held in a column; a step backwards (to a
// class the current article is not of) collects the articles whose column references it.
#include <cstdint>
#include <vector>

#include "core/services/ObjetEvent.h"
#include "kernel/ArrayOfItemInfoAcces.h"
#include "kernel/TraiterArticle.h"

namespace brevanor {

class TBase;
class TCustomChamp;
class TCustomTable;

// The steps of a path; it frees the filters of its steps.
class TInfosAcces : public TArrayOfItemInfoAcces {
  BV_CLASSE(TInfosAcces)

 public:
  TInfosAcces() : TArrayOfItemInfoAcces(32, true, false, false) {}
  ~TInfosAcces() override;
  // Appends a step; the path takes the filter (nil: an accept-all filter).
  void AjouterEtape(const TClasse& classeArticle, std::int32_t numeroChamp, TCustomFiltreArticle* filtre = nullptr);
};

// The evaluation of a path for one computed column: stale once a column on the path has
// notified a change since the last evaluation.
class TInfosAccesPourChamp : public TObjetAbonne {
  BV_CLASSE(TInfosAccesPourChamp)

 public:
  explicit TInfosAccesPourChamp(TInfosAcces* infosAcces = nullptr) : InfosAcces(infosAcces) {}
  // Withdraws the subscriptions from the columns that still exist.
  ~TInfosAccesPourChamp() override;
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override;
  // The articles at the end of the path from the starting article (a temporary list).
  TListeArticles* Evaluer(const TypeReferenceArticle& depart);

  bool Perime = false;
  TInfosAcces* InfosAcces;  // not owned
  TBase* Base = nullptr;
  // The tables of each step's class in the base, found at the first evaluation.
  std::vector<std::vector<TCustomTable*>> TablesParEtape;

 private:
  struct TAbonnement {
    const TClasse* Classe;
    std::int32_t NumeroChamp;
    TCustomChamp* Champ;
  };
  std::vector<TAbonnement> Abonnements;
  bool Prepare = false;
};

// Moves the articles of a list one step along a path.
class TTraitementInfosAcces : public TCustomTraiterArticle {
  BV_CLASSE(TTraitementInfosAcces)

 public:
  TTraitementInfosAcces();
  ~TTraitementInfosAcces() override;
  std::uint8_t Traiter(TListeArticles* liste) override;

  const TClasse* ClasseArticle = nullptr;
  std::int32_t NumeroChamp = 0;
  TCustomFiltreArticle* Filtre = nullptr;
  const std::vector<TCustomTable*>* Tables = nullptr;
  TPossede<TListeArticles> Resultat;
};

}  // namespace brevanor
