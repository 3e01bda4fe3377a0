// The coherence checks over a real base: the school built through the orders, its engine
// installed, and the verifier reading the base through the source the engine installs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsMoteurSurBase.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/verifier/SourceVerificateurBase.h"
#include "engine/verifier/VerificateurAcces.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor {
namespace {

class VerificateurSurBase : public essai::TMoteurSurBaseEssai {
 protected:
  // A small school: every teacher at most 6 steps a day, no unavailability; with quinzaines,
  // a fifth of week-A or week-B courses and a tenth of fathers with a week-A and a week-B child.
  void Ecole(bool quinzaines = false) {
    essai::TDescriptionEcole d;
    d.NombreCours = 30;
    d.Professeurs = 10;
    d.Classes = 4;
    d.Groupes = 1;
    d.Salles = 12;
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    d.PourcentQuinzaines = quinzaines ? 20 : 0;
    d.PourcentPeres = quinzaines ? 10 : 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }

  void VerifierSansEchec();

};

TEST_F(VerificateurSurBase, TheEngineInstallsTheSourceOfTheBaseAndTakesItBack) {
  ISourceRessourcesVerificateur* source = SourceVerificateur(contexte, 0);
  ASSERT_NE(nullptr, dynamic_cast<TSourceVerificateurBase*>(source));
  Ecole();
  // The empty articles are never checked.
  const std::vector<std::uint32_t> professeurs = source->Ressources(0);
  EXPECT_EQ(ecole.Professeurs, professeurs);
  EXPECT_EQ(ecole.Classes, source->Ressources(2));
  // A facade made before the engine is installed again reads the base through the new source.
  TVerificateurAcces acces(contexte, 0);
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierCours(ecole.Cours.front())) << acces.TexteErreur();
  std::string erreur;
  ASSERT_NE(nullptr, InstallerMoteurBase(contexte, 0, &erreur)) << erreur;
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierCours(ecole.Cours.front())) << acces.TexteErreur();
  EXPECT_EQ(SourceVerificateur(contexte, 0), acces.Verificateur()->SourceRessources());
  LibererMoteurBase(contexte, 0);
  EXPECT_EQ(nullptr, SourceVerificateur(contexte, 0));
  EXPECT_EQ(TReponseVerification::Erreur, acces.VerifierCours());
}

// Every check walks the school's records (its progress passes below 100) and finds nothing,
// with and without fortnight and father courses.
TEST_F(VerificateurSurBase, ACoherentSchoolChecksWithoutFailure) {
  Ecole();
  VerifierSansEchec();
}

TEST_F(VerificateurSurBase, ACoherentSchoolWithFortnightsAndFathersChecksWithoutFailure) {
  Ecole(true);
  ASSERT_FALSE(ecole.Peres.empty());
  // The teachers' courses are read with their fortnights and their fathers.
  ISourceRessourcesVerificateur* source = SourceVerificateur(contexte, 0);
  bool quinzaine = false, fils = false;
  for (std::uint32_t p : ecole.Professeurs) {
    std::vector<TCoursRessourceLu> cours;
    source->Cours(0, p, TypeDomaineHebdomadaire::AnneeEntiere(), cours);
    for (const TCoursRessourceLu& c : cours) {
      quinzaine = quinzaine || c.Periode != 2;
      fils = fils || (c.Pere != 0 && c.DureePere > 0);
    }
  }
  EXPECT_TRUE(quinzaine);
  EXPECT_TRUE(fils);
  VerifierSansEchec();
}

void VerificateurSurBase::VerifierSansEchec() {
  TVerificateurAcces acces(contexte, 0);
  bool parcouru = false;
  acces.DefinirRappels([&](std::int32_t p) { parcouru = parcouru || p < 100; }, nullptr);
  const auto verifier = [&](const char* quoi, auto&& controle) {
    parcouru = false;
    EXPECT_EQ(TReponseVerification::SansEchec, controle()) << quoi << " " << acces.TexteErreur();
    EXPECT_TRUE(parcouru) << quoi;
  };
  verifier("teachers", [&] { return acces.VerifierRessources(0); });
  verifier("classes", [&] { return acces.VerifierRessources(2); });
  verifier("rooms", [&] { return acces.VerifierRessources(4); });
  verifier("services", [&] { return acces.VerifierProfesseursAvecService(); });
  verifier("subjects", [&] { return acces.VerifierClassesMatieres(); });
  verifier("courses", [&] { return acces.VerifierCours(); });
}

// The teacher of the most hours may work one morning only: more hours than that morning
// holds fail, named with the rule of worked half-days and the hours left over.
TEST_F(VerificateurSurBase, ATeacherWithMoreHoursThanItsHalfDaysAllowFails) {
  Ecole();
  ISourceRessourcesVerificateur* source = SourceVerificateur(contexte, 0);
  std::uint32_t professeur = 0, heures = 0;
  for (std::uint32_t p : ecole.Professeurs) {
    std::vector<TCoursRessourceLu> cours;
    source->Cours(0, p, TypeDomaineHebdomadaire::AnneeEntiere(), cours);
    std::uint32_t total = 0;
    for (const TCoursRessourceLu& c : cours) total += c.Duree;
    if (total > heures) {
      heures = total;
      professeur = p;
    }
  }
  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_GT(heures, grille.FinMatin);
  TVerificateurAcces acces(contexte, 0);
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierRessources(0, professeur));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierMaxMatinsTravaillesProfesseurNumero(base, professeur, 1, &r));
  ASSERT_TRUE(ModifierMaxApresMidisTravaillesProfesseurNumero(base, professeur, 0, &r));

  ASSERT_EQ(TReponseVerification::Echec, acces.VerifierRessources(0)) << acces.TexteErreur();
  const TVerificateurEchecAcces* echec = acces.EchecCourant();
  ASSERT_NE(nullptr, echec);
  EXPECT_EQ(variantev::RessourcesSeules, echec->Variante);
  EXPECT_EQ(0, echec->GenreRessource);
  EXPECT_EQ(professeur, echec->Numero);
  EXPECT_TRUE(echec->EnsembleReduit.Contient(DiagDemiJourneeTravaillee));
  EXPECT_GT(echec->HeuresNonPlacees, 0u);
  EXPECT_LT(echec->HeuresNonPlacees, 2 * heures);
  // The other teachers pass: collected, the one failure only.
  std::unique_ptr<TCollecteEchecs> collecte;
  ASSERT_EQ(TReponseVerification::Echec, acces.CollecterEchecsRessources(0, collecte));
  std::vector<std::uint32_t> enEchec;
  for (const auto& [type, liste] : *collecte)
    for (const auto& e : liste) enEchec.push_back(e->Numero);
  EXPECT_EQ(std::vector<std::uint32_t>{professeur}, enEchec);
}

// A teacher hard unavailable the whole week: its course finds no place, for the teacher's
// unavailability, and the teacher fails as well; its other courses' teachers are not named.
TEST_F(VerificateurSurBase, ACourseWhoseTeacherIsNeverFreeFailsOnTheTeachersUnavailability) {
  Ecole();
  ISourceRessourcesVerificateur* source = SourceVerificateur(contexte, 0);
  const std::uint32_t professeur = ecole.Professeurs.front();
  std::vector<TCoursRessourceLu> cours;
  source->Cours(0, professeur, TypeDomaineHebdomadaire::AnneeEntiere(), cours);
  ASSERT_FALSE(cours.empty());
  TVerificateurAcces acces(contexte, 0);
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierCours(cours.front().Numero)) << acces.TexteErreur();

  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_NE(0u, essai::CreerIndisponibiliteDure(base, GA_Professeur, professeur, 0,
                                                 grille.NombreJours * grille.PasParJour - 1, ecole))
      << ecole.Erreur;

  ASSERT_EQ(TReponseVerification::Echec, acces.VerifierCours(cours.front().Numero)) << acces.TexteErreur();
  const TVerificateurEchecAcces* echec = acces.EchecCourant();
  ASSERT_NE(nullptr, echec);
  EXPECT_EQ(GenreEchecCours, echec->GenreRessource);
  EXPECT_EQ(cours.front().Numero, echec->Numero);
  EXPECT_TRUE(echec->EnsembleReduit.Contient(DiagIndisponibiliteDureRessource));
  EXPECT_FALSE(echec->EnsembleReduit.Contient(DiagIndisponibiliteCours));
  EXPECT_EQ(TReponseVerification::Echec, acces.VerifierRessources(0, professeur)) << acces.TexteErreur();
  EXPECT_EQ(TReponseVerification::SansEchec, acces.VerifierRessources(0, ecole.Professeurs.back()))
      << acces.TexteErreur();
}

// A base whose tables are gone cannot be read: every check answers an error with its text.
TEST_F(VerificateurSurBase, ACheckOfABaseThatCannotBeReadAnswersAnError) {
  Ecole();
  TVerificateurAcces acces(contexte, 0);
  base->ViderTables();
  for (TReponseVerification r : {acces.VerifierRessources(0), acces.VerifierRessources(2), acces.VerifierCours(),
                                 acces.VerifierClassesMatieres()}) {
    EXPECT_EQ(TReponseVerification::Erreur, r);
    EXPECT_NE(std::string::npos, acces.TexteErreur().find("ne peuvent pas")) << acces.TexteErreur();
  }
}

}  // namespace
}  // namespace brevanor
