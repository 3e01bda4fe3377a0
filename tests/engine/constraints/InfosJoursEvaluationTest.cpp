// The lunch information of the days emptied at the start of each evaluation whatever an
// evaluation before left in it: a single day and week whose window list or split list holds
// records, or lists emptied but still holding their memory, on days whose weeks all have the
// window, none, or some only.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;

namespace {
struct TCasInfos {
  std::string Nom;
  std::uint32_t Jour;
  std::int32_t Semaine;
  bool Fenetres, Repartitions;  // which list of the entry holds a record
  bool Vides;                   // the records then taken off, the memory kept
};
}  // namespace

// The same evaluation on a set whose lunch information no one wrote into gives the windows
// expected; each list must be empty.
TEST(InfosJoursEvaluation, ChaqueJourEtSemaineVideQuoiQueLaisseLEvaluationAvant) {
  const auto ecole = [](essai::TEvaluationRegles& e) {
    e.Parametres.FinMatin = 4;
    e.Parametres.DebutApresMidi = 6;
    const std::uint32_t prof = e.Ecole.AjouterRessource(GenreMoteurProfesseur);
    const std::uint32_t c = e.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, prof}});
    e.Construire();
    return c;
  };
  essai::TEvaluationRegles f, temoin;
  const std::uint32_t c = ecole(f);
  ASSERT_EQ(ecole(temoin), c);
  const std::uint32_t pj = f.Parametres.Dimensions.PlacesParJour;
  ASSERT_LT(f.Parametres.Dimensions.NombreJours, 7u);
  TContexteContraintesCours& ctx = f.Jeu->ContexteCours();
  const TContexteContraintesCours& propre = temoin.Jeu->ContexteCours();
  TMotSemaines quelques = 0;
  for (const std::int32_t w : {2, 5, 27, 52}) quelques |= MotSemaine(w);
  const std::vector<TCasInfos> cas{
      {"first week, windows", 0, 1, true, false, false},
      {"inner week, splits", 1, 27, false, true, false},
      {"last week, both", 2, 52, true, true, false},
      {"day past the grid", 6, 30, false, true, false},
      {"memory kept, none held", 1, 9, true, true, true},
  };
  for (const TCasInfos& k : cas)
    for (const TMotSemaines semaines : {MotAnnee, quelques, essai::SemainesQ1})
      for (const bool unique : {false, true}) {
        SCOPED_TRACE(testing::Message() << k.Nom << ", weeks " << semaines << ", single place " << unique);
        TypeInfoDJ& sale = *ctx.InfoDJ(k.Jour, k.Semaine);
        *ctx.FenetreDJ(k.Jour, k.Semaine) = {77, 88};
        if (k.Fenetres) sale.Fenetres.push_back({1, 2});
        if (k.Repartitions) sale.Repartitions.push_back({3});
        if (k.Vides) {
          sale.Fenetres.clear();
          sale.Repartitions.clear();
        }
        // A write of the table from outside the rules marks it, as every writer does.
        ctx.MarquerInfosDJ();
        for (essai::TEvaluationRegles* e : {&f, &temoin}) {
          if (unique)
            e->EvaluerALaPlace(c, pj + 1, semaines);
          else
            e->Evaluer(c, semaines);
        }
        for (std::size_t i = 0; i < ctx.InfosDJ.size(); ++i) {
          const TypeInfoDJ &info = ctx.InfosDJ[i], &attendue = propre.InfosDJ[i];
          ASSERT_EQ(ctx.FenetresDJ[i].DebutFenetre, propre.FenetresDJ[i].DebutFenetre) << "entry " << i;
          ASSERT_EQ(ctx.FenetresDJ[i].FinFenetre, propre.FenetresDJ[i].FinFenetre) << "entry " << i;
          ASSERT_TRUE(info.Fenetres.empty() && info.Repartitions.empty()) << "entry " << i;
        }
      }
}

// Evaluations one after another on the same set, a lunch rule on for one teacher's course and
// off for the other's (too long for any service), the weeks and the day admitted changing or not: after each, the lunch
// information is the one a full write of every day gives (a second set whose table is marked
// written before each evaluation), and after a course without a lunch rule it is the window
// on the weeks evaluated of the days admitted, every list empty.
TEST(InfosJoursEvaluation, FenetresGardeesEgalesAUneEcritureComplete) {
  const auto ecole = [](essai::TEvaluationRegles& e) {
    e.Parametres.FinMatin = 4;
    e.Parametres.DebutApresMidi = 6;
    e.Parametres.AvecDemiPension = true;
    e.Parametres.JourDemiPension.fill(true);
    e.Parametres.ServicesDemiPension[0] = {true, 4, 5, 10};
    e.Parametres.ServicesDemiPension[1] = {true, 5, 6, 10};
    const std::uint32_t avec = e.Ecole.AjouterRessource(GenreMoteurProfesseur);
    const std::uint32_t sans = e.Ecole.AjouterRessource(GenreMoteurProfesseur);
    e.Regles.JoursDP[{GenreMoteurProfesseur, avec}] = 0b111;
    const std::uint32_t a = e.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, avec}});
    // Six steps hold both services whatever the start: the lunch rule stays out of that course.
    const std::uint32_t s = e.Cours(CoursRegle(0, 6, EtatNonPlace), {{GenreMoteurProfesseur, sans}});
    e.Construire();
    return std::pair{a, s};
  };
  essai::TEvaluationRegles f, temoin;
  const auto [avec, sans] = ecole(f);
  ASSERT_EQ(ecole(temoin), std::pair(avec, sans));
  const std::uint32_t jours = f.Parametres.Dimensions.NombreJours, pj = f.Parametres.Dimensions.PlacesParJour;
  ASSERT_LT(jours, 7u);
  TContexteContraintesCours& ctx = f.Jeu->ContexteCours();
  TContexteContraintesCours& complet = temoin.Jeu->ContexteCours();
  struct TEtape {
    bool Repas;           // the course whose teacher has the lunch rule
    TMotSemaines Semaines;
    std::int32_t Jour;    // the single day admitted, -1 for all
  };
  const std::vector<TEtape> etapes{
      {false, MotAnnee, -1},          {false, MotAnnee, -1},         {false, essai::SemainesQ1, -1},
      {false, essai::SemainesQ1, 2},  {false, essai::SemainesQ1, 2}, {false, essai::SemainesQ1, 1},
      {true, MotAnnee, -1},           {false, MotAnnee, -1},         {true, essai::SemainesQ1, 1},
      {false, essai::SemainesQ1, 1},  {false, MotAnnee, 3},          {true, MotAnnee, 0},
      {false, essai::SemainesQ2, -1}, {false, MotAnnee, -1},
  };
  bool repasEcrit = false;
  for (std::size_t n = 0; n < etapes.size(); ++n) {
    const TEtape& e = etapes[n];
    SCOPED_TRACE(testing::Message() << "step " << n);
    complet.MarquerInfosDJ();
    for (essai::TEvaluationRegles* x : {&f, &temoin}) {
      if (e.Jour >= 0)
        x->EvaluerALaPlace(e.Repas ? avec : sans, static_cast<std::uint32_t>(e.Jour) * pj + 1, e.Semaines);
      else
        x->Evaluer(e.Repas ? avec : sans, e.Semaines);
    }
    for (std::uint32_t jour = 0; jour < 7; ++jour)
      for (std::int32_t w = 1; w <= 52; ++w) {
        const TypeInfoDJ &info = *ctx.InfoDJ(jour, w), &attendue = *complet.InfoDJ(jour, w);
        const TFenetreDJ &ecrite = *ctx.FenetreDJ(jour, w), &attendueEcrite = *complet.FenetreDJ(jour, w);
        ASSERT_EQ(ecrite.DebutFenetre, attendueEcrite.DebutFenetre) << "day " << jour << " week " << w;
        ASSERT_EQ(ecrite.FinFenetre, attendueEcrite.FinFenetre) << "day " << jour << " week " << w;
        ASSERT_EQ(info.Fenetres, attendue.Fenetres) << "day " << jour << " week " << w;
        ASSERT_EQ(info.Repartitions, attendue.Repartitions) << "day " << jour << " week " << w;
        if (e.Repas) {
          repasEcrit = repasEcrit || !info.Repartitions.empty();
          continue;
        }
        const bool fenetre = jour < jours && (e.Jour < 0 || jour == static_cast<std::uint32_t>(e.Jour)) &&
                             MotContient(e.Semaines, w);
        ASSERT_EQ(ecrite.DebutFenetre, fenetre ? 6u : 0u) << "day " << jour << " week " << w;
        ASSERT_EQ(ecrite.FinFenetre, fenetre ? 4u : 0u) << "day " << jour << " week " << w;
        ASSERT_TRUE(info.Fenetres.empty() && info.Repartitions.empty()) << "day " << jour << " week " << w;
      }
  }
  // The lunch rule did write its lists, so the evaluations after it had them to empty.
  EXPECT_TRUE(repasEcrit);
}
