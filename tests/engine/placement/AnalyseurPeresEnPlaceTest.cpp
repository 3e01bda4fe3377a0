// The collision analysis against fathers and their children read where the course table holds
// them: a father over the place stands in the way through its own resources only, a father off
// the place never, a child at its father's place, and the records read as the table holds them
// after each change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/placement/OutilsPeresPlacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class AnalyseurPeresEssai : public PlacementPeresEssai {
 protected:
  TypeGenes Analyser(std::uint32_t cours, std::uint32_t place, std::uint32_t duree) {
    TAnalyseurSuperposition analyseur(moteurBase->Source(), base, moteurBase->Parametres(), 1);
    const TypeGenes g = analyseur.Analyser(
        cours, TypeOccupation{place, duree, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()}, 0);
    rencontres = analyseur.Collision();
    return g;
  }
  std::vector<std::uint32_t> rencontres;
};

// A father of three steps holding the teacher of its first child (at offset 0) and a class of
// its own; the courses analysed are of that teacher or of that class, at each step around it.
TEST_F(AnalyseurPeresEssai, UnPereGeneParSesRessourcesPropresSurSaPlaceSeulement) {
  const std::uint32_t pere = Pere(3);
  const std::uint32_t fils = Fils(pere, 0, prof);
  AjouterRelation(pere, GenreProfesseur, prof);
  AjouterRelation(pere, GenreClasse, classe2);
  const std::uint32_t duProfesseur = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t deLaClasse = Cours(2, {{GenreClasse, classe2}});
  const TypeGenes gene = GS_Collision | GS_PlaceNormalement;
  struct Cas {
    std::uint32_t PlacePere;
    std::uint32_t Cours, Place;
    TypeGenes Attendu;
    std::vector<std::uint32_t> Rencontres;
  };
  const std::vector<Cas> cas = {
      {3, duProfesseur, 2, 0, {}},
      {3, duProfesseur, 3, gene, {fils}},  // the child at its father's place
      {3, duProfesseur, 4, 0, {}},         // over the father, but its child holds the teacher
      {3, duProfesseur, 5, 0, {}},
      {3, duProfesseur, 6, 0, {}},
      {3, deLaClasse, 1, 0, {}},
      {3, deLaClasse, 2, gene, {pere}},  // the class is the father's own
      {3, deLaClasse, 5, gene, {pere}},
      {3, deLaClasse, 6, 0, {}},
      {12, duProfesseur, 3, 0, {}},  // the father moved: the records read again
      {12, duProfesseur, 12, gene, {fils}},
      {12, duProfesseur, 13, 0, {}},
      {12, deLaClasse, 4, 0, {}},
      {12, deLaClasse, 13, gene, {pere}},
      {NonPlace(), deLaClasse, 13, 0, {}},  // taken off
      {NonPlace(), duProfesseur, 12, 0, {}},
  };
  std::uint32_t placePere = NonPlace();
  for (const Cas& k : cas) {
    SCOPED_TRACE(::testing::Message() << "father at " << k.PlacePere << ", course " << k.Cours << " at " << k.Place);
    if (k.PlacePere != placePere) {
      if (k.PlacePere == NonPlace())
        Deposer(pere);
      else
        ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, k.PlacePere)));
      placePere = k.PlacePere;
    }
    EXPECT_EQ(Analyser(k.Cours, k.Place, k.Cours == deLaClasse ? 2 : 1), k.Attendu);
    EXPECT_EQ(rencontres, k.Rencontres);
  }
}

}  // namespace
