// The lunch information of the days emptied at the start of each evaluation whatever an
// evaluation before left in it: a single day and week whose window list or split list holds
// records, or lists emptied but still holding their memory, on days whose weeks all have the
// window, none, or some only.
#include <gtest/gtest.h>

#include <string>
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
        sale.DebutFenetre = 77;
        sale.FinFenetre = 88;
        if (k.Fenetres) sale.Fenetres.push_back({1, 2});
        if (k.Repartitions) sale.Repartitions.push_back({3});
        if (k.Vides) {
          sale.Fenetres.clear();
          sale.Repartitions.clear();
        }
        for (essai::TEvaluationRegles* e : {&f, &temoin}) {
          if (unique)
            e->EvaluerALaPlace(c, pj + 1, semaines);
          else
            e->Evaluer(c, semaines);
        }
        for (std::size_t i = 0; i < ctx.InfosDJ.size(); ++i) {
          const TypeInfoDJ &info = ctx.InfosDJ[i], &attendue = propre.InfosDJ[i];
          ASSERT_EQ(info.DebutFenetre, attendue.DebutFenetre) << "entry " << i;
          ASSERT_EQ(info.FinFenetre, attendue.FinFenetre) << "entry " << i;
          ASSERT_TRUE(info.Fenetres.empty() && info.Repartitions.empty()) << "entry " << i;
        }
      }
}
