#pragma once
// Treatments of articles: visitors that a list of articles calls for each live article.
// Traiter answers 0 to go on; any other answer stops the walk and is handed back.
#include <cstdint>
#include <string>

#include "core/services/Verification.h"
#include "kernel/ListeArticles.h"

namespace brevanor {

class TCustomTraceur;
class TErreur;
class TResultat;

class TCustomTraiterArticle : public TArticleEtReference {
  BV_CLASSE(TCustomTraiterArticle)

 public:
  explicit TCustomTraiterArticle(bool temporaire = true) : TArticleEtReference(temporaire) {}
  virtual std::uint8_t Traiter(TListeArticles* liste) { return 0; }
  std::int32_t IndiceCourant = -1;
};

// Lists the articles that may be deleted.
class TListerArticleSupprimable : public TCustomTraiterArticle {
  BV_CLASSE(TListerArticleSupprimable)

 public:
  TListerArticleSupprimable();
  ~TListerArticleSupprimable() override;
  std::uint8_t Traiter(TListeArticles* liste) override;
  TPossede<TListeArticles> Liste;  // made by the first article listed
};

// Deletes each article; one that cannot be deleted stays.
class TSupprimerArticle : public TCustomTraiterArticle {
  BV_CLASSE(TSupprimerArticle)

 public:
  TSupprimerArticle() : TCustomTraiterArticle(true) {}
  std::uint8_t Traiter(TListeArticles* liste) override;
};

// The reference-integrity check and the own check of each article, gathered.
class TVerifierArticle : public TCustomTraiterArticle {
  BV_CLASSE(TVerifierArticle)

 public:
  explicit TVerifierArticle(TOptionsVerification* options) : TCustomTraiterArticle(true), Options(options) {}
  std::uint8_t Traiter(TListeArticles* liste) override;
  TOptionsVerification* Options;
  TResultat* Resultat = nullptr;
};

// The traces (or one-line texts) of the articles, appended.
class TTracerArticle : public TCustomTraiterArticle {
  BV_CLASSE(TTracerArticle)

 public:
  TTracerArticle(TCustomTraceur* traceur, std::uint8_t detail, bool enLigne)
      : TCustomTraiterArticle(true), Traceur(traceur), Detail(detail), EnLigne(enLigne) {}
  std::uint8_t Traiter(TListeArticles* liste) override;
  TCustomTraceur* Traceur;
  std::uint8_t Detail;
  std::string Texte;
  bool EnLigne;
};

// Stops at the first article that cannot be deleted, keeping its error.
class TTesterSuppressionImpossible : public TCustomTraiterArticle {
  BV_CLASSE(TTesterSuppressionImpossible)

 public:
  TTesterSuppressionImpossible() : TCustomTraiterArticle(true) {}
  std::uint8_t Traiter(TListeArticles* liste) override;
  TErreur* Resultat = nullptr;
};

// Deletes each article by number from its table; stops at the first failure.
class TTraiterDestruction : public TCustomTraiterArticle {
  BV_CLASSE(TTraiterDestruction)

 public:
  TTraiterDestruction() : TCustomTraiterArticle(true) {}
  std::uint8_t Traiter(TListeArticles* liste) override;
};

}  // namespace brevanor
