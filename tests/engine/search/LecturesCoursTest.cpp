// What the automatic placement keeps between two evaluations of a course and between two
// free-place moves of it: a reading of the course is found changed by every change that an
// evaluation reads (a course of a resource sharing its timetable placed or taken off, through
// the timetable), and unchanged again once a rolled-back attempt has put the base back; a run
// that computes again everything it would take from what it kept finds no difference, and takes
// something from it. A calculation run inside an attempt neither writes the settings record nor
// has it saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCours.h"
#include "engine/placement/LecturesCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "netbase/InfosBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

class LecturesCours : public ::testing::Test {
 protected:
  void Construire(const essai::TDescriptionEcole& d) {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    contexte.DefinirHorloge([] { return 46000.5; });
    std::string erreur;
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ExtraireTousLesCours(contexte, 0);
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }

  static essai::TDescriptionEcole PetiteEcole() { return essai::DescriptionPetiteEcole(); }

  std::vector<TRelationMoteur> Relations(std::uint32_t cours) {
    std::vector<TRelationMoteur> liste;
    ISourceCours& source = moteurBase->Source();
    for (std::uint32_t r : source.RelationsDuCours(cours)) {
      TRelationMoteur rel;
      if (source.LireRelation(r, rel)) liste.push_back(rel);
    }
    return liste;
  }
  // A course other than x (not a child) with a relation that answers true with one of x's.
  std::uint32_t CoursLie(std::uint32_t x,
                         const std::function<bool(const TRelationMoteur&, const TRelationMoteur&)>& lies) {
    for (std::uint32_t y : ecole.Cours) {
      TypeCours c;
      if (y == x || !TCours::Lire(base, y, c) || c.Parente == PC_CoursFils) continue;
      for (const TRelationMoteur& rx : Relations(x))
        for (const TRelationMoteur& ry : Relations(y))
          if (lies(rx, ry)) return y;
    }
    return 0;
  }
  // The course placed at the first place the timetable takes it.
  void Placer(std::uint32_t cours) {
    TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
    const std::uint32_t places = moteurBase->Parametres().Dimensions.NombrePlaces;
    for (std::uint32_t p = 0; p < places; ++p)
      if (!TEmploiDuTemps::EstRefuse(
              PlacerCours(*facade, cours, p, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, OPB_ALaMain)))
        return;
    FAIL() << "course " << cours << " placed nowhere";
  }
  void Deposer(std::uint32_t cours) {
    TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
    (void)DeposerUnCours(*facade, cours, TypeDomaineHebdomadaire::AnneeEntiere(), 0);
  }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TContexteEvaluation* moteurBase = nullptr;
  essai::TEcoleConstruite ecole;
};

TEST_F(LecturesCours, UnChangementLuParLEvaluationEstVuEtUnEssaiAnnuleNeLaissePasDeTrace) {
  ASSERT_NO_FATAL_FAILURE(Construire(PetiteEcole()));
  ISourceCours& source = moteurBase->Source();
  const auto memeRessource = [](std::uint8_t genre) {
    return [genre](const TRelationMoteur& a, const TRelationMoteur& b) {
      return a.Genre == genre && b.Genre == genre && a.Ressource == b.Ressource;
    };
  };
  struct Cas {
    const char* Nom;
    std::function<bool(const TRelationMoteur&, const TRelationMoteur&)> Lies;
  } const cas[] = {
      {"the same teacher", memeRessource(GenreMoteurProfesseur)},
      {"the same room", memeRessource(GenreMoteurSalle)},
      {"a part of the class",
       [&](const TRelationMoteur& a, const TRelationMoteur& b) {
         return a.Genre == GenreMoteurClasse && b.Genre == GenreMoteurPartie &&
                source.ClasseDePartie(b.Ressource) == a.Ressource;
       }},
      {"the class of the part",
       [&](const TRelationMoteur& a, const TRelationMoteur& b) {
         return a.Genre == GenreMoteurPartie && b.Genre == GenreMoteurClasse &&
                source.ClasseDePartie(a.Ressource) == b.Ressource;
       }},
      {"a group holding the class",
       [&](const TRelationMoteur& a, const TRelationMoteur& b) {
         if (a.Genre != GenreMoteurClasse || b.Genre != GenreMoteurGroupe) return false;
         for (const TGenreNumeroMoteur& m : source.ComposantesGroupe(b.Ressource))
           if (m.Genre == GenreMoteurClasse && m.Numero == a.Ressource) return true;
         return false;
       }},
      {"a room of the room group",
       [&](const TRelationMoteur& a, const TRelationMoteur& b) {
         return a.Genre == GenreMoteurSalle && b.Genre == GenreMoteurSalle && source.GroupeDeSalle(b.Ressource) == a.Ressource;
       }},
  };
  TLecturesCours lectures(contexte, 0);
  std::size_t vus = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::uint32_t x = 0, y = 0;
    for (std::uint32_t candidat : ecole.Cours) {
      TypeCours lu;
      if (!TCours::Lire(base, candidat, lu) || lu.Parente == PC_CoursFils || lu.Etat != EC_NonPlace) continue;
      if ((y = CoursLie(candidat, c.Lies)) != 0) {
        x = candidat;
        break;
      }
    }
    if (x == 0) continue;  // the school has no such pair
    ++vus;
    ASSERT_FALSE(lectures.Inchangees(x, MotAnnee)) << "never kept";
    lectures.Garder(x);
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee & ~MotSemaine(1))) << "other weeks asked";

    // Placed and taken back by a rolled-back attempt: the reading is as it was.
    TNetTransaction* essai = base->DebuterTransaction(false);
    ASSERT_NE(essai, nullptr);
    ASSERT_NO_FATAL_FAILURE(Placer(y));
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee)) << "course " << y << " placed in the attempt";
    essai->Annuler();
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee)) << "after the rollback";

    // Placed for good, then taken off: each change seen.
    ASSERT_NO_FATAL_FAILURE(Placer(y));
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee)) << "course " << y << " placed";
    lectures.Garder(x);
    Deposer(y);
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee)) << "course " << y << " taken off";
    lectures.Garder(x);
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
    lectures.Oublier(x);
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee)) << "forgotten";
  }
  EXPECT_GE(vus, 4u);
}

// A course that shares two resources with the course read is met twice in the reading (once
// through each resource) and read at its first meeting: each change of it is seen all the same,
// in every reading after the first.
TEST_F(LecturesCours, UnCoursRencontreParDeuxRessourcesEstVuAChaqueLecture) {
  ASSERT_NO_FATAL_FAILURE(Construire(PetiteEcole()));
  const auto partagees = [&](std::uint32_t x, std::uint32_t y) {
    std::size_t n = 0;
    for (const TRelationMoteur& rx : Relations(x))
      for (const TRelationMoteur& ry : Relations(y))
        if (rx.Genre == ry.Genre && rx.Ressource == ry.Ressource) ++n;
    return n;
  };
  std::uint32_t x = 0, y = 0;
  for (std::uint32_t a : ecole.Cours) {
    TypeCours la;
    if (!TCours::Lire(base, a, la) || la.Parente != PC_CoursSimple || la.Etat != EC_NonPlace) continue;
    for (std::uint32_t b : ecole.Cours) {
      TypeCours lb;
      if (b == a || !TCours::Lire(base, b, lb) || lb.Parente != PC_CoursSimple || partagees(a, b) < 2) continue;
      x = a;
      y = b;
      break;
    }
    if (x != 0) break;
  }
  ASSERT_NE(x, 0u) << "the school has no two courses sharing two resources";
  TLecturesCours lectures(contexte, 0);
  ASSERT_FALSE(lectures.Inchangees(x, MotAnnee));
  lectures.Garder(x);
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
    TNetTransaction* essai = base->DebuterTransaction(false);
    ASSERT_NE(essai, nullptr);
    ASSERT_NO_FATAL_FAILURE(Placer(y));
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee)) << "course " << y << " placed in the attempt";
    essai->Annuler();
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee)) << "after the rollback";
  }
  ASSERT_NO_FATAL_FAILURE(Placer(y));
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee)) << "course " << y << " placed";
  lectures.Garder(x);
  Deposer(y);
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee)) << "course " << y << " taken off";
}

TEST_F(LecturesCours, UnChangementDUneAutreTableOublieTout) {
  ASSERT_NO_FATAL_FAILURE(Construire(PetiteEcole()));
  TLecturesCours lectures(contexte, 0);
  const std::uint32_t x = ecole.Cours.front();
  (void)lectures.Inchangees(x, MotAnnee);
  lectures.Garder(x);
  ASSERT_TRUE(lectures.Inchangees(x, MotAnnee));
  // A teacher's record written: its table's stamp moves.
  void* professeurs = *base->CelluleTable("PROFESSEUR");
  ASSERT_NE(professeurs, nullptr);
  const std::uint32_t n = ecole.Professeurs.front();
  std::vector<std::uint8_t> article(TypeQo::TailleArticle(professeurs));
  ASSERT_TRUE(TypeQo::LireArticle(professeurs, n, article.data()));
  ASSERT_TRUE(TypeQo::Modifier(professeurs, n, article.data()));
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
}

// The run tries again each free-place move it would skip: none moves a course, on a school of
// plain courses and on one with fortnights, fathers and room groups.
void VerifierCalculEcole(TContexteEvaluation* moteur, TContexteApplication& contexte) {
  moteur->Etat().OptionsDebug.VerifierLecturesGardees = true;
  TPiloteCalcul pilote(contexte, 0);
  pilote.PlacerCoursAutomatiquement(nullptr, 0);
  const TStatistiquesLecturesGardees& s = pilote.LecturesGardees();
  EXPECT_EQ(s.Differences, 0u);
  EXPECT_GT(s.DeplacementsTentes, 0u);
  EXPECT_GT(s.DeplacementsEvites, 0u);
}

TEST_F(LecturesCours, UnCalculQuiRetenteLesDeplacementsEvitesNeDeplaceRien) {
  essai::TDescriptionEcole d = PetiteEcole();
  d.PourcentQuinzaines = 0;
  d.PourcentPeres = 0;
  ASSERT_NO_FATAL_FAILURE(Construire(d));
  VerifierCalculEcole(moteurBase, contexte);
}

TEST_F(LecturesCours, UnCalculQuiRetenteLesDeplacementsEvitesAvecQuinzainesPeresEtGroupesDeSalles) {
  essai::TDescriptionEcole d = PetiteEcole();
  d.PourcentQuinzaines = 30;
  d.PourcentPeres = 10;
  d.GroupesDeSalles = 2;
  ASSERT_NO_FATAL_FAILURE(Construire(d));
  VerifierCalculEcole(moteurBase, contexte);
}

// The rules of a resource take its hindering courses as the evaluation read them once for all
// of them: read again at every rule of every evaluation of a whole run, each is the same, on a
// school of plain courses and on one with fortnights, fathers and room groups. So is each list
// the gathering serves from the answers it kept for a resource since its last gathering (the
// courses written since looked at again), against the walk of all its relations, the answers
// of every list kept, however short.
void VerifierGenantsLusEcole(TContexteEvaluation* moteur, TContexteApplication& contexte) {
  TEtatEvaluation& etat = moteur->Etat();
  etat.OptionsDebug.VerifierGenantsLus = true;
  etat.OptionsDebug.GenantsToujoursGardes = true;
  etat.GenantsLusVerifies = etat.GenantsLusDifferents = etat.GenantsGardesVerifies = 0;
  TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  EXPECT_GT(etat.GenantsLusVerifies, 1000u);
  EXPECT_GT(etat.GenantsGardesVerifies, 500u);
  EXPECT_EQ(etat.GenantsLusDifferents, 0u);
}

TEST_F(LecturesCours, LesReglesDUneRessourcePrennentSesCoursGenantsTelsQuIlsSont) {
  essai::TDescriptionEcole d = PetiteEcole();
  d.PourcentQuinzaines = 0;
  d.PourcentPeres = 0;
  ASSERT_NO_FATAL_FAILURE(Construire(d));
  VerifierGenantsLusEcole(moteurBase, contexte);
}

TEST_F(LecturesCours, LesReglesDUneRessourcePrennentSesCoursGenantsAvecQuinzainesPeresEtGroupesDeSalles) {
  essai::TDescriptionEcole d = PetiteEcole();
  d.PourcentQuinzaines = 30;
  d.PourcentPeres = 10;
  d.GroupesDeSalles = 2;
  ASSERT_NO_FATAL_FAILURE(Construire(d));
  VerifierGenantsLusEcole(moteurBase, contexte);
}

// The settings record is neither written nor read through its writer by a calculation: run
// inside an attempt, the whole automatic placement leaves the attempt without a saved record
// (each of its own attempts and orders opened inside would have saved it on a write), and the
// attempt's rollback takes every course back to where it was.
TEST_F(LecturesCours, UnCalculDansUnEssaiNeSauveNiNeChangeLesReglages) {
  ASSERT_NO_FATAL_FAILURE(Construire(PetiteEcole()));
  const TypeInfosBase reglagesAvant = base->InfosLues();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> avant;
  ParcourirCoursIndex0(base, [&](std::uint32_t, const TypeCours& c) { avant.emplace_back(c.Etat, c.Place); });
  TNetTransaction* essai = base->DebuterEssai(false);
  LancerPlacementAutomatique(contexte, 0, nullptr, 0);
  TCompteursEtatsCours etats;
  CompterEtatsCours(base, etats);
  EXPECT_GT(etats.Tous[EC_Pose], 20u);
  ASSERT_NE(essai->GetReglages(), nullptr);
  EXPECT_FALSE(essai->GetReglages()->EstSauve());
  EXPECT_TRUE(base->InfosLues() == reglagesAvant);
  essai->Annuler();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> apres;
  ParcourirCoursIndex0(base, [&](std::uint32_t, const TypeCours& c) { apres.emplace_back(c.Etat, c.Place); });
  EXPECT_EQ(apres, avant);
  EXPECT_TRUE(base->InfosLues() == reglagesAvant);
}

}  // namespace
}  // namespace brevanor
