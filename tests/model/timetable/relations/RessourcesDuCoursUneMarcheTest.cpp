// A course's resources found by one walk of its relations: the same (genre, resource) list,
// in the same order, as the walks of each genre one after another, and the records a course's
// stamp makes follow that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "model/OutilsRelations.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

class RessourcesDuCoursUneMarche : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
    const std::uint32_t groupe = AjouterRessource(GenreGroupe), classe = AjouterRessource(GenreClasse);
    const std::uint32_t partie = AjouterPartieDeClasse(classe);
    s1 = AjouterRessource(GenreSalle);
    const std::uint32_t s2 = AjouterRessource(GenreSalle);
    avant = CreerCours(Modele());
    cours = CreerCours(Modele());
    apres = CreerCours(Modele());
    // Made out of genre order, one professor twice on other weeks, a relation of no resource
    // genre (after the last in the index) and one without resource, the resources of the
    // neighbouring courses the same.
    (void)AjouterRelation(apres, GenreProfesseur, p1);
    (void)AjouterRelation(cours, NombreGenresRessources, groupe);
    (void)AjouterRelation(cours, GenreSalle, s2, Semaines(5, 8));
    (void)AjouterRelation(cours, GenreProfesseur, p2, Semaines(1, 10));
    (void)AjouterRelation(cours, GenrePartieDeClasse, partie, Semaines(30, 35));
    (void)AjouterRelation(cours, GenreProfesseur, p1, Semaines(20, 30));
    (void)AjouterRelation(avant, GenreSalle, s1);
    (void)AjouterRelation(cours, GenreClasse, classe, Semaines(1, 52));
    (void)AjouterRelation(cours, GenreSalle, s1, Semaines(9, 9));
    (void)AjouterRelation(cours, GenreGroupe, groupe);
    (void)AjouterRelation(cours, GenreClasse, 0, Semaines(40, 45));
    (void)AjouterRelation(cours, GenreProfesseur, p2, Semaines(15, 40));
    (void)AjouterRelation(apres, GenreSalle, s2);
  }

  // The walks of each genre in turn, as pairs.
  std::vector<TGenreRessourceEtNumero> ParGenre(const TypeDomaineHebdomadaire& semaines) const {
    std::vector<TGenreRessourceEtNumero> liste;
    for (std::uint8_t genre = 0; genre < NombreGenresRessources; ++genre) {
      std::vector<std::uint32_t> duGenre;
      TRelationCoursRessource::AjouterRessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines, duGenre);
      for (std::uint32_t r : duGenre) liste.push_back({genre, r});
    }
    return liste;
  }

  // (resource genre, resource, kind) of every record, by number.
  std::vector<std::tuple<int, std::uint32_t, int>> Enregistrements() const {
    std::vector<std::tuple<int, std::uint32_t, int>> liste;
    for (std::uint32_t n = 1; n <= TableModificationRessource(base)->NombreArticles(); ++n) {
      TypeModificationRessource m;
      EXPECT_TRUE(LireModificationRessource(base, n, m));
      liste.emplace_back(m.GenreRessource, m.NumeroRessource, m.GenreModification);
    }
    return liste;
  }

  std::uint32_t avant = 0, cours = 0, apres = 0, s1 = 0;
};

TEST_F(RessourcesDuCoursUneMarche, TheSingleWalkListsWhatTheWalksPerGenreList) {
  TypeDomaineHebdomadaire bords = Semaines(1, 1);
  bords.Inclure(52);
  const TypeDomaineHebdomadaire ensembles[] = {TypeDomaineHebdomadaire::AnneeEntiere(), Semaines(9, 22),
                                               Semaines(31, 31), bords, TypeDomaineHebdomadaire{}};
  for (std::size_t i = 0; i < std::size(ensembles); ++i) {
    SCOPED_TRACE(i);
    const TypeDomaineHebdomadaire& semaines = ensembles[i];
    // Appended after what the list holds, twice over the same list.
    std::vector<TGenreRessourceEtNumero> liste{{GenreSalle, 999}};
    std::vector<TGenreRessourceEtNumero> attendu = liste;
    for (int fois = 0; fois < 2; ++fois) {
      const std::vector<TGenreRessourceEtNumero> parGenre = ParGenre(semaines);
      attendu.insert(attendu.end(), parGenre.begin(), parGenre.end());
      TRelationCoursRessource::AjouterRessourcesDuCoursSurDomaine(base, cours, semaines, liste);
      EXPECT_EQ(liste, attendu);
    }
  }
  // The nine relations of the course's resource genres over the year, four on week 9.
  EXPECT_EQ(ParGenre(TypeDomaineHebdomadaire::AnneeEntiere()).size(), 9u);
  EXPECT_EQ(ParGenre(Semaines(9, 9)).size(), 4u);
}

// A stamp on part of the year, then on the whole year: the records of each resource once, in
// the order the walks per genre give, each with its kinds, none for the relation without
// resource; those already there are kept.
TEST_F(RessourcesDuCoursUneMarche, TheStampMakesTheRecordsInTheOrderOfTheGenres) {
  std::vector<std::tuple<int, std::uint32_t, int>> attendu;
  for (const TypeDomaineHebdomadaire& semaines : {Semaines(9, 22), TypeDomaineHebdomadaire::AnneeEntiere()}) {
    for (const auto& [genre, r] : ParGenre(semaines))
      for (int k = 0; k < 8 && r != 0; ++k) {
        if ((ModificationsZokEtActualise & (1u << k)) == 0) continue;
        const std::tuple<int, std::uint32_t, int> e{genre, r, k};
        if (std::find(attendu.begin(), attendu.end(), e) == attendu.end()) attendu.push_back(e);
      }
    ASSERT_TRUE(MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, semaines));
    EXPECT_EQ(Enregistrements(), attendu);
  }
  EXPECT_EQ(attendu.size(), 14u);  // seven resources, two kinds
}

// A stamp of no kind reads the course's resources and makes nothing: the next stamp, of a
// course whose one room is the first course's too, makes the records of that room alone.
TEST_F(RessourcesDuCoursUneMarche, EachStampStartsFromItsOwnCourse) {
  ASSERT_TRUE(MarquerModificationRessourcesCours(base, cours, 0, TypeDomaineHebdomadaire::AnneeEntiere()));
  EXPECT_TRUE(Enregistrements().empty());
  ASSERT_TRUE(MarquerModificationRessourcesCours(base, avant, ModificationsZokEtActualise,
                                                 TypeDomaineHebdomadaire::AnneeEntiere()));
  const std::vector<std::tuple<int, std::uint32_t, int>> attendu{{GenreSalle, s1, 0}, {GenreSalle, s1, 1}};
  EXPECT_EQ(Enregistrements(), attendu);
}

}  // namespace brevanor::test
