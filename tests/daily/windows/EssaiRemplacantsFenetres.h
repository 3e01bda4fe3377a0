// The base the replacement windows are opened over, with its engine: a 10-step day in two
// half-days, an absent teacher's two-step course at place 2 on weeks 3 and 4 with its class, a
// free teacher, and a teacher busy every week at the place the test gives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/constraints/MoteurBase.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/timetable/ServicesMoteur.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {

class EssaiRemplacantsFenetres : public BaseParSemaineEssai {
 protected:
  explicit EssaiRemplacantsFenetres(std::uint32_t placePartiel) : PlacePartiel(placePartiel) {}
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    grilleMoteur.Valeur = GrilleEssai(60, 10, {0, 1});
    grilleMoteur.Valeur.FinMatin = grilleMoteur.Valeur.DebutApresMidi = 5;
    for (auto& jour : grilleMoteur.Valeur.DemiJourneeOuvree) jour = {true, true};
    ServicesParametres(contexte, 0).Grille = &grilleMoteur;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    absent = AjouterRessource(GenreProfesseur);
    libre = AjouterRessource(GenreProfesseur);
    partiel = AjouterRessource(GenreProfesseur);
    const std::uint32_t classe = AjouterRessource(GenreClasse);
    cours = CoursA(2, 2, TypeDomaineHebdomadaire::Intervalle(3, 4));
    AjouterRelation(cours, GenreProfesseur, absent);
    AjouterRelation(cours, GenreClasse, classe);
    AjouterRelation(CoursA(PlacePartiel, 1, TypeDomaineHebdomadaire::AnneeEntiere()), GenreProfesseur, partiel);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    Kit.reset();
    BaseParSemaineEssai::TearDown();
  }
  const std::uint32_t PlacePartiel;
  std::unique_ptr<TContexteKit> Kit;
  TGrilleFixe grilleMoteur;
  TFauxMoteur moteur;
  std::uint32_t absent = 0, libre = 0, partiel = 0, cours = 0;
};

}  // namespace brevanor::test
