/*
 * Opens a product base, has a school built into it, installs the constraint engine, then places
 * the first course found with a class and moves that class to standard level 4. Tests deriving
 * from the fixture start with cours, classe and libelle filled. The steps depend on each other,
 * and a failed ASSERT leaves SetUp at once with the later fields still zero or empty.
 */
#pragma once
// A school built through the orders on a product base (whose kinds are the program's own, levels
// included) with one class course placed every week and its class at the fourth standard level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DossierEssai.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

class EcoleNiveauxEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(20, 2, 3, 2, 3), ecole))
        << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    moteur = true;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    // Zero means no course found yet, so the first match is kept; the same condition ensures that
    // front() below has a class to return.
    for (const std::uint32_t c : ecole.Cours)
      if (cours == 0 && !TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, GenreClasse, annee).empty())
        cours = c;
    ASSERT_NE(cours, 0u);
    ASSERT_EQ(PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), cours, 2, PS_SemaineAB, annee, 0, 0).Refuse, 0);
    classe = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreClasse, annee).front();
    const std::uint32_t niveau = TNiveau::Standard(base, 4);
    ASSERT_NE(niveau, 0u);
    // The level change receives the table and no class number, so the table must first stand on
    // the class.
    ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(classe));
    ASSERT_TRUE(ModifierNiveauClasse(TAccesClasses::Table(base), niveau, false, nullptr));
    libelle = TNiveau::Libelle(base, niveau);
    ASSERT_FALSE(libelle.empty());
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal failure in SetUp; the flag avoids releasing an
    // engine that was not installed.
    if (moteur) LibererMoteurBase(contexte, 0);
  }

  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  bool moteur = false;
  std::uint32_t cours = 0, classe = 0;
  std::string libelle;  // the class's level
};

}  // namespace brevanor::test
