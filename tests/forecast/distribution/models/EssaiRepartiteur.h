#pragma once
// What the distribution window's tests share: a product base declaring the distribution
// services, services made through their order, the application's and the user's answers
// scripted, and a distribution run played by the test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/models/OutilsModelesCalculEssai.h"
#include "forecast/distribution/models/ModeleRepartiteur.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

inline constexpr double heureRepartiteur = 1.0 / 24;

// A run played by the test: its calls counted.
struct TRunRepartiteurEssai : IRepartitionServices {
  void Repartir(const TContexteRepartition& c) override {
    ++Appels;
    if (Jouer) Jouer(c.Fiche);
  }
  std::function<void(IFicheRepartiteur&)> Jouer;
  int Appels = 0;
};

class RepartiteurEssai : public BasePrevisionEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreServiceRepartition, &GenreRelationServicesRepartition,
                                 &GenreRelationServiceRepartClasse, &GenreRelationServiceRepartCours})
      ASSERT_EQ(DefautDeclaration(*g), "") << g->Nom;
    BasePrevisionEssai::SetUp();
    maths = AjouterMatiere("Maths");
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
  }
  // A service of that many hours and state, top-level or the child of a father; its number.
  std::uint32_t Service(double heures, std::uint8_t etat = EtatNonAttribue, std::uint32_t pere = 0) {
    TypeServiceRepartition s;
    InitialiserServiceRepartition(base, s);
    s.Matiere = maths;
    s.DureeService = heures * heureRepartiteur;
    s.EtatService = etat;
    if (pere != 0) {
      s.EstPere = 0;
      s.NumeroServicePere = pere;
    }
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterCreerServiceRepartitionSurModele(base, s, &r), r), TTroisCodes{});
    return NumeroCourantTable(Table(GenreServiceRepartition));
  }
  // A service given to the teacher in that state, with its wished teacher; a service read.
  std::uint32_t Donne(double heures, std::uint32_t prof, std::uint8_t etat, std::uint32_t souhaite = 0) {
    const std::uint32_t n = Service(heures, etat);
    TypeServiceRepartition s = Lu(n);
    s.Professeur = prof;
    s.ProfInitial = souhaite;
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
    return n;
  }
  TypeServiceRepartition Lu(std::uint32_t n) {
    TypeServiceRepartition s;
    EXPECT_TRUE(LireServiceRepartition(base, n, s)) << n;
    return s;
  }
  // A teacher of that weekly quota, AHE and discipline, written into his table.
  std::uint32_t Prof(const std::string& nom, double quota, double ahe = 0, std::uint32_t discipline = 0) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, nom);
    p.QuotiteService = quota * heureRepartiteur;
    p.AHE = ahe * heureRepartiteur;
    p.Discipline = discipline;
    return Ajouter(GenreTableProfesseur, &p);
  }
  bool Indisponibilites() { return InfosBases(contexte, 0)->RepartiteurIndisponibilites() != 0; }

  std::uint32_t maths = 0;
  essai::TApplicationModeleEssai<IApplicationCalcul> Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  TRunRepartiteurEssai Run;
};

}  // namespace brevanor::test
