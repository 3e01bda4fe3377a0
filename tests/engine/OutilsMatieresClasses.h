#pragma once
// A product base for the subject records of classes: real classes and subjects made through
// the test kinds' helpers, and the reads of a base's constraint and relation tables as keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"

namespace brevanor::test {

// A constraint as its key and maximum: (class, subject 1, subject 2, kind, maximum).
using TCleContrainteEssai = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;

inline std::string VerifierTableMatieresClasses(TNetGenre* table, bool corriger) {
  return VerifierTableGenre(table, corriger);
}

class BaseMatieresClasses : public BaseGenresEssai {
 protected:
  std::uint32_t Classe() { return AjouterNombre(GenreTableClasse, 20); }
  // The no-class article (the class of an empty name), made when the base lacks it.
  std::uint32_t ClasseVide() {
    if (const std::uint32_t n = TAccesClasses::NumeroVide(base)) return n;
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    return Ajouter(GenreTableClasse, &c);
  }
  // The no-subject article (empty code and label), made when the base lacks it.
  std::uint32_t MatiereVide() {
    if (const std::uint32_t n = TMatiere::NumeroVide(base)) return n;
    return AjouterMatiere("");
  }
  std::uint32_t Matiere(const std::string& libelle, std::uint32_t maxHeures = 0) {
    const std::uint32_t m = AjouterMatiere(libelle);
    if (maxHeures != 0) {
      TNetGenre* t = TMatiere::Table(base);
      TypeMatiere article;
      EXPECT_TRUE(TMatiere::Lire(base, m, article));
      article.MaxHeures = maxHeures;
      EXPECT_EQ(t->Modifier(m, &article), nullptr);
    }
    return m;
  }
  TNetGenre* Contraintes() const { return TContrainteMatiereClasse::Table(base); }
  TNetGenre* Relations() const { return TRelationClasseMatiere::Table(base); }
  // Every constraint of the base, sorted.
  std::vector<TCleContrainteEssai> ToutesLesContraintes() const {
    std::vector<TCleContrainteEssai> cles;
    TNetGenre* t = Contraintes();
    TypeContrainteMatiereClasse c;
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
      if (TypeQo::LireALaPosition(t->Curseur(), 0, p, &c) != 0)
        cles.emplace_back(c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures);
    std::sort(cles.begin(), cles.end());
    return cles;
  }
  // The creation from parameters run in the mode; its codes (none when it succeeded).
  TTroisCodes CreerContrainte(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre,
                              std::uint32_t max = 0, bool supprimer = false, bool uniquement = false,
                              std::uint8_t mode = 0) {
    TOrdreDBReseauModal* o =
        CreerOrdreGenre(GenreContrainteMatiereClasse, "TOrdreCreerContrainteMatiereClasse", Contraintes(), mode);
    o->SetCardinal(0, classe);
    o->SetCardinal(1, m1);
    o->SetCardinal(2, m2);
    o->SetCardinal(3, genre);
    o->SetCardinal(4, max);
    o->SetBooleen(5, supprimer);
    o->SetBooleen(6, uniquement);
    return ExecuterOrdreCodes(o);
  }
  void Contrainte(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre, std::uint32_t max = 0,
                  bool supprimer = false) {
    EXPECT_EQ(CreerContrainte(classe, m1, m2, genre, max, supprimer), TTroisCodes{});
  }
  // A record written straight into the table, without its twin or catalogue.
  std::uint32_t ContrainteSeule(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre,
                                std::uint32_t max = 0) {
    TypeContrainteMatiereClasse c = TContrainteMatiereClasse::Initialiser();
    c.NumeroClasse = classe;
    c.NumeroMatiere1 = m1;
    c.NumeroMatiere2 = m2;
    c.Incompatibilite = genre;
    c.MaxHeures = max;
    std::uint32_t n = 0;
    EXPECT_EQ(Contraintes()->Creer(&c, n), nullptr);
    return n;
  }
};

}  // namespace brevanor::test
