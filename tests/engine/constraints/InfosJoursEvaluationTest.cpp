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

TEST(InfosJoursEvaluation, ChaqueJourEtSemaineVideQuoiQueLaisseLEvaluationAvant) {
  essai::TEvaluationRegles f;
  f.Parametres.FinMatin = 4;
  f.Parametres.DebutApresMidi = 6;
  const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, prof}});
  f.Construire();
  const std::uint32_t jours = f.Parametres.Dimensions.NombreJours, pj = f.Parametres.Dimensions.PlacesParJour;
  ASSERT_LT(jours, 7u);
  TContexteContraintesCours& ctx = f.Jeu->ContexteCours();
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
        const std::uint32_t jourPlace = 1;
        if (unique)
          f.EvaluerALaPlace(c, jourPlace * pj + 1, semaines);
        else
          f.Evaluer(c, semaines);
        for (std::uint32_t jour = 0; jour < 7; ++jour)
          for (std::int32_t w = 1; w <= 52; ++w) {
            const TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
            const bool fenetre = jour < jours && (!unique || jour == jourPlace) && MotContient(semaines, w);
            ASSERT_EQ(info.DebutFenetre, fenetre ? 6u : 0u) << "day " << jour << " week " << w;
            ASSERT_EQ(info.FinFenetre, fenetre ? 4u : 0u) << "day " << jour << " week " << w;
            ASSERT_TRUE(info.Fenetres.empty()) << "day " << jour << " week " << w;
            ASSERT_TRUE(info.Repartitions.empty()) << "day " << jour << " week " << w;
          }
      }
}
