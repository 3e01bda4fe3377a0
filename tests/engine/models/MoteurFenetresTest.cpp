// The calculation windows' launcher and optimiser over a real base, with scripted strategies:
// the fixed courses' extraction taken out and given back, the counters, the failed courses
// put back, a launch that places, and an optimisation run that reports to the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/MoteurFenetres.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/Optimiseur.h"
#include "engine/search/OutilsStrategies.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/DomaineAffiche.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class MoteurFenetresEssai : public CalculEssai {
 protected:
  void Extraire(std::uint32_t c, bool extrait, bool fixe = false) {
    TypeCours a = Lire(c);
    a.EstExtrait = extrait ? 1 : 0;
    if (fixe) {
      a.InfosCours = 1;
      a.Parente = PC_CoursPere;
    }
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
};

// What the optimisation window hears.
class TEcouteMoteurEssai : public IEcouteOptimisation {
 public:
  bool Interrompu() override { return false; }
  void Etape(const std::string& texte) override { Etapes.push_back(texte); }
  void ModifierJauge(std::uint8_t, std::int32_t) override {}
  void Amelioration() override { ++Ameliorations; }
  std::vector<std::string> Etapes;
  std::uint32_t Ameliorations = 0;
};

}  // namespace

TEST_F(MoteurFenetresEssai, LeLanceurRetireCompteRemetEtPlace) {
  const std::uint32_t pere = CoursCalcul(2, {{GenreClasse, classe}});
  const std::uint32_t fils = CreerFils(pere);
  ASSERT_NE(fils, 0u);
  Extraire(pere, true, true);
  Extraire(fils, true);
  const std::uint32_t echoue = CoursCalcul(1, {{GenreProfesseur, prof}});
  Etat(echoue, EC_EnEchec);
  const std::uint32_t libre = CoursCalcul(1, {{GenreProfesseur, prof2}});

  TLanceurCalculBase lanceur(contexte, 0);
  const std::vector<std::uint32_t> retires = lanceur.RetirerCoursFixesDeLExtraction();
  EXPECT_EQ(retires, (std::vector<std::uint32_t>{pere}));
  EXPECT_EQ(Lire(pere).EstExtrait, 0);
  EXPECT_EQ(Lire(fils).EstExtrait, 0);

  TComptesEtats comptes = lanceur.CompterEtatsCours();
  EXPECT_EQ(comptes.Tous[EC_EnEchec], 1u);
  EXPECT_EQ(comptes.Extraits[EC_NonPlace], 1u) << "the fixed father is out of the extraction";
  EXPECT_EQ(comptes.Tous[EC_NonPlace], 2u);

  lanceur.RemettreEchecsANonPlaces();
  EXPECT_EQ(Lire(echoue).Etat, EC_NonPlace);

  lanceur.LancerPlacementAutomatique(nullptr, 0);
  EXPECT_EQ(Lire(echoue).Etat, EC_Pose);
  EXPECT_EQ(Lire(libre).Etat, EC_Pose);
  EXPECT_EQ(Lire(pere).Etat, EC_NonPlace) << "out of the extraction, not placed by the run";
  comptes = lanceur.CompterEtatsCours();
  EXPECT_EQ(comptes.Extraits[EC_Pose], 2u);
  EXPECT_EQ(comptes.TotalExtraits, 2u);

  // The fixed father comes back, and the children with the setting they had.
  lanceur.RestaurerExtraction(retires);
  EXPECT_EQ(Lire(pere).EstExtrait, 1);
  EXPECT_EQ(Lire(fils).EstExtrait, 1);
}

// Around a run the course list's selection is emptied, then the list is sorted again after its
// sort columns and the current display refreshed.
TEST_F(MoteurFenetresEssai, LeLanceurTrieLaListeDesCours) {
  struct Cas {
    std::uint8_t Premiere, Seconde;
    const char* Tri;
  } const cas[] = {{7, 2, "trier 2"}, {3, 7, "trier 4"}, {1, 2, "trier 0"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Tri);
    TJournalAffichagesEssai journal;
    journal.Brancher(Moteur(), EtatCalcul(contexte, 0));
    Moteur().ColonnesTriListeCours = [&] { return std::pair{c.Premiere, c.Seconde}; };
    TLanceurCalculBase lanceur(contexte, 0);
    const std::vector<std::uint32_t> retires = lanceur.RetirerCoursFixesDeLExtraction();
    EXPECT_EQ(journal.Appels, std::vector<std::string>{"selection 7"});
    journal.Appels.clear();
    lanceur.RestaurerExtraction(retires);
    EXPECT_EQ(journal.Appels, (std::vector<std::string>{c.Tri, "affichages"}));
    Moteur().ColonnesTriListeCours = nullptr;
    TJournalAffichagesEssai::Debrancher(Moteur(), EtatCalcul(contexte, 0));
  }
}

TEST_F(MoteurFenetresEssai, LesFilsHorsExtractionLeRestent) {
  const std::uint32_t pere = CoursCalcul(2, {{GenreClasse, classe}});
  const std::uint32_t fils = CreerFils(pere);
  ASSERT_NE(fils, 0u);
  Extraire(pere, true, true);
  Extraire(fils, false);
  TLanceurCalculBase lanceur(contexte, 0);
  const std::vector<std::uint32_t> retires = lanceur.RetirerCoursFixesDeLExtraction();
  // The window may give them back in any order.
  lanceur.RestaurerExtraction(std::vector<std::uint32_t>(retires.rbegin(), retires.rend()));
  EXPECT_EQ(Lire(pere).EstExtrait, 1);
  EXPECT_EQ(Lire(fils).EstExtrait, 0);
}

// The factory's optimiser reports to the window's progress, runs with the window's
// parameters, criteria and strategy, and reads the criteria on the current statistics.
TEST_F(MoteurFenetresEssai, LOptimiseurDeLaFenetreSurLaBase) {
  for (const std::uint32_t p : {0u, 4u}) {
    const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, p)));
    Etat(c, EC_Pose);
  }
  std::uint32_t essais = 0;
  strategies->ScriptRecherche = [&](TRechercheScriptee&, std::uint32_t) {
    ++essais;
    return false;
  };
  TEcouteMoteurEssai ecoute;
  TPossede<TProgressionFenetreOptim> progression(CreerPossede<TProgressionFenetreOptim>(&ecoute));
  const std::unique_ptr<IOptimiseurCalcul> optimiseur = FabriqueOptimiseurBase(contexte, 0)(*progression);
  auto& moteur = dynamic_cast<TOptimiseurCalculBase&>(*optimiseur).Optimiseur();

  TParametresOptimisation parametres{};
  parametres[GenreMoteurClasse].PerteQualiteToleree = 17;
  optimiseur->DefinirParametres(parametres);
  optimiseur->DefinirCriteres({2, 0, 3});
  EXPECT_EQ(moteur.Parametres[GenreMoteurClasse].PerteQualiteToleree, 17);
  EXPECT_EQ(moteur.Critere1, 2);
  EXPECT_EQ(moteur.Critere2, 0);
  EXPECT_EQ(moteur.Critere3, 3);

  EXPECT_TRUE(optimiseur->PreparerOptimisation()) << "every course is placed";
  EXPECT_TRUE(optimiseur->Optimiser(DomaineDe(MotAnnee), 2, 0, false));
  EXPECT_EQ(strategies->StrategiesRecherche, (std::vector<std::uint8_t>{2}));
  EXPECT_EQ(moteur.Strategie, 2);
  EXPECT_EQ(essais, 2u) << "one pass over the two courses of the class";
  ASSERT_FALSE(ecoute.Etapes.empty());
  std::string premiere;
  TraduireCle("WinOptim1erPasse", premiere);
  EXPECT_EQ(ecoute.Etapes.front(), premiere) << "the first pass told to the window";
  EXPECT_EQ(ecoute.Ameliorations, 0u);

  for (std::uint8_t principal : {0, 1})
    for (std::uint8_t critere : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << int(principal) << "/" << int(critere));
      const auto attendu = moteur.ValeurCritere(moteur.StatsCourantes(), critere, principal);
      const TFractionCritere f = optimiseur->ValeurCritere(critere, principal);
      EXPECT_EQ(f.Numerateur, attendu.first);
      EXPECT_EQ(f.Denominateur, attendu.second);
    }
  EXPECT_GT(optimiseur->ValeurCritere(0, 0).Denominateur, 0) << "the teacher's weeks";
}
