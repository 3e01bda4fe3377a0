// The course permutation search over a base of two days of ten steps with the engine
// installed: the week kinds combined, the candidates blocked by an overlap on shared weeks,
// the causes as the displayed kind sees them (an occupied room turned into a room problem),
// the clashes that remove a candidate either way, the courses never offered, the slot search,
// and a base left byte for byte as it was.
#include <gtest/gtest.h>

#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/OutilsPlacement.h"
#include "engine/search/PermutationCours.h"
#include "model/OutilsFusion.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class PermutationEssai : public PlacementEssai {
 protected:
  // A placed course of one step of every week, with its resources.
  std::uint32_t Pose(std::uint32_t place, std::initializer_list<TGenreRessourceEtNumero> ressources,
                     std::uint32_t duree = 1) {
    const std::uint32_t c = Cours(duree, ressources);
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, place)));
    return c;
  }
  void Chercher(std::uint32_t ressource, std::uint32_t source, std::uint8_t genre = GenreProfesseur,
                std::uint32_t place = 0, std::uint8_t periode = PS_SemaineAB) {
    TPermutationCours(contexte, 0).ChercherPermutations(genre, ressource, source, MotAnnee, place, periode);
  }
  std::vector<std::uint32_t> Candidats() {
    std::vector<std::uint32_t> v;
    for (const TCandidatPermutation& c : Moteur().Permutables->Candidats())
      if (InfosPermutable(contexte, 0, c.Cours)) v.push_back(c.Cours);
    return v;
  }
  std::uint32_t Salle() { return AjouterRessource(GenreSalle); }
};

TCandidatPermutation permutationCandidat(std::uint32_t cours, std::uint32_t debut, std::uint32_t duree,
                                         std::uint8_t periode) {
  TCandidatPermutation c;
  c.Cours = cours;
  c.Debut = debut;
  c.Fin = debut + duree - 1;
  c.Periode = periode;
  return c;
}

}  // namespace

TEST(PermutationCours, PeriodeCombinee) {
  struct Cas {
    std::uint8_t A, B, Attendu;
  } const cas[] = {
      {PS_SemaineAB, PS_SemaineA, PS_SemaineAB}, {PS_SemaineA, PS_SemaineAB, PS_SemaineA},
      {PS_SemaineA, PS_SemaineB, PS_SemaineB},   {PS_SemaineB, PS_SemaineB, PS_SemaineB},
      {PS_SemaineAB, PS_SemaineAB, PS_SemaineAB},
  };
  for (const Cas& c : cas) EXPECT_EQ(PeriodeCombinee(c.A, c.B), c.Attendu) << int{c.A} << " " << int{c.B};
}

// Two candidates overlapping the place the source would take: blocked when their weeks meet
// the source's there, both in the same way.
TEST(PermutationCours, BlocagesParChevauchementSurSemainesCommunes) {
  struct Cas {
    std::uint8_t Source, Premier, Second;
    std::uint32_t DebutSecond;
    bool Bloques;
  } const cas[] = {
      {PS_SemaineA, PS_SemaineA, PS_SemaineB, 3, false},     // week A and week B at one place
      {PS_SemaineA, PS_SemaineAB, PS_SemaineAB, 3, true},    // two every-week ones
      {PS_SemaineAB, PS_SemaineA, PS_SemaineB, 3, true},     // an every-week source meets both
      {PS_SemaineA, PS_SemaineAB, PS_SemaineAB, 5, false},   // no overlap
      {PS_SemaineA, PS_SemaineAB, PS_SemaineAB, 13, false},  // another day
  };
  for (const Cas& c : cas) {
    TTablePermutables table;
    TCandidatPermutation premier = permutationCandidat(10, 3, 2, c.Premier);
    table.MarquerBlocages(premier, 2, c.Source, 10);
    ASSERT_TRUE(table.Ajouter(premier));
    TCandidatPermutation second = permutationCandidat(11, c.DebutSecond, 1, c.Second);
    table.MarquerBlocages(second, 2, c.Source, 10);
    ASSERT_TRUE(table.Ajouter(second));
    EXPECT_FALSE(table.Ajouter(second));
    EXPECT_EQ(table.Trouver(10)->Bloque, c.Bloques) << int{c.Source} << int{c.Premier} << int{c.Second};
    EXPECT_EQ(table.Trouver(11)->Bloque, c.Bloques) << int{c.Source} << int{c.Premier} << int{c.Second};
  }
}

TEST_F(PermutationEssai, LaRechercheLaisseLaBaseIntacteEtRetireLesCoursEnConflit) {
  const std::uint32_t source = Pose(2, {{GenreProfesseur, prof}});
  // Free to swap.
  const std::uint32_t libre = Pose(4, {{GenreProfesseur, prof}});
  const std::uint32_t libre2 = Pose(13, {{GenreProfesseur, prof}}, 2);
  // Its class has another course at the source's place: no swap.
  const std::uint32_t classeOccupee = Pose(12, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  (void)Pose(2, {{GenreProfesseur, prof2}, {GenreClasse, classe}});
  // The source's class is busy at this course's place: no swap either.
  const std::uint32_t sourceGenee = Pose(6, {{GenreProfesseur, prof}});
  (void)Pose(6, {{GenreProfesseur, prof2}, {GenreClasse, classe2}});
  AjouterRelation(source, GenreClasse, classe2);
  // Not placed: never offered.
  const std::uint32_t nonPlace = Cours(1, {{GenreProfesseur, prof}});

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const bool modifiee = base->GetModifiee();
  Chercher(prof, source);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(base->GetModifiee(), modifiee);

  EXPECT_EQ(Candidats(), (std::vector<std::uint32_t>{libre, libre2}));
  for (std::uint32_t c : {classeOccupee, sourceGenee, nonPlace, source})
    EXPECT_FALSE(InfosPermutable(contexte, 0, c)) << c;
  TypeDiagnostics deSource, versSource;
  ASSERT_TRUE(InfosPermutable(contexte, 0, libre, &deSource, &versSource));
  EXPECT_TRUE(deSource.EstVide());
  EXPECT_TRUE(versSource.EstVide());

  // Freed: nothing answers any more.
  LibererTablePermutables(contexte, 0);
  EXPECT_FALSE(InfosPermutable(contexte, 0, libre));
}

// The causes at a place as the displayed resource's kind sees them: for a teacher, an occupied
// room becomes a room problem, a site conflict of a room stays as it is for a course without
// a site, the course's own refusals and the other resources' are added, and the wishes go;
// for a room, the course's whole table is read.
TEST_F(PermutationEssai, CausesVuesParLeGenreAffiche) {
  const std::uint32_t c = Pose(2, {{GenreProfesseur, prof}});
  Chercher(prof, 0, GenreProfesseur, 6);  // the course's values are the last computed
  ASSERT_TRUE(InfosPermutable(contexte, 0, c));
  TDiagnostics& d = moteurBase->DiagnosticsCourants();
  d.TableDeRessource(GenreMoteurSalle, 901, true)->AjouterCause(MotAnnee, 7, DiagOccupe, 0, 0);
  d.TableDeRessource(GenreMoteurSalle, 902, true)->AjouterCause(MotAnnee, 8, DiagSitesIncompatiblesDureeTrajet, 0, 0);
  d.RefuserSemaines(MotAnnee, 7, DiagIndisponibiliteCours, 0, 0, 0);
  d.TableDeRessource(GenreMoteurProfesseur, prof, true)->AjouterCause(MotAnnee, 7, DiagVoeuRessource, 0, 0);
  d.TableDeRessource(GenreMoteurProfesseur, prof, true)->AjouterCause(MotAnnee, 7, DiagRecreation, 0, 0);
  TPermutationCours p(contexte, 0);
  const TypeDiagnostics vues = p.CausesPermutation(PS_SemaineAB, 7, GenreMoteurProfesseur);
  EXPECT_EQ(vues, TypeDiagnostics::De({DiagProblemeSurSalle, DiagIndisponibiliteCours, DiagRecreation}));
  // Only the break blocks.
  EXPECT_EQ(vues - CausesTolereesPermutation, TypeDiagnostics::De({DiagRecreation}));
  EXPECT_EQ(p.CausesPermutation(PS_SemaineAB, 8, GenreMoteurProfesseur),
            TypeDiagnostics::De({DiagSitesIncompatiblesDureeTrajet}));
  EXPECT_EQ(p.CausesPermutation(PS_SemaineAB, 7, GenreMoteurSalle), TypeDiagnostics::De({DiagIndisponibiliteCours}));
}

// Father and child courses are never offered, nor the source itself; without a source the
// courses that may move into the slot are listed.
TEST_F(PermutationEssai, CoursPereFilsEtCreneauLibre) {
  const std::uint32_t source = Pose(2, {{GenreProfesseur, prof}});
  const std::uint32_t simple = Pose(4, {{GenreProfesseur, prof}});
  TypeCours m = Modele(10, 1);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  AjouterRelation(pere, GenreProfesseur, prof);
  TypeCours f = Modele(10, 1);
  f.Parente = PC_CoursFils;
  f.CoursPere = pere;
  const std::uint32_t fils = CreerCours(f);
  AjouterRelation(fils, GenreProfesseur, prof);

  Chercher(prof, source);
  EXPECT_EQ(Candidats(), (std::vector<std::uint32_t>{simple}));
  EXPECT_FALSE(InfosPermutable(contexte, 0, pere));
  EXPECT_FALSE(InfosPermutable(contexte, 0, fils));

  // The slot at place 6: both plain courses may go there; a course whose class is busy there
  // may not.
  const std::uint32_t occupee = Pose(14, {{GenreProfesseur, prof}, {GenreClasse, classe2}});
  (void)Pose(6, {{GenreProfesseur, prof2}, {GenreClasse, classe2}});
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  Chercher(prof, 0, GenreProfesseur, 6);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Candidats(), (std::vector<std::uint32_t>{source, simple}));
  EXPECT_FALSE(InfosPermutable(contexte, 0, occupee));
}

// The candidate's room is taken at the source's place by another course: for the teacher's
// display that is only a room problem, tolerated, and the swap is still offered.
TEST_F(PermutationEssai, UneSalleOccupeeDeLAutreCoursResteUnProblemeDeSalleTolere) {
  const std::uint32_t s1 = Salle(), s2 = Salle();
  const std::uint32_t source = Pose(2, {{GenreProfesseur, prof}, {GenreSalle, s1}});
  const std::uint32_t candidat = Pose(4, {{GenreProfesseur, prof}, {GenreSalle, s2}});
  (void)Pose(2, {{GenreProfesseur, prof2}, {GenreSalle, s2}});
  Chercher(prof, source);
  TypeDiagnostics deSource, versSource;
  ASSERT_TRUE(InfosPermutable(contexte, 0, candidat, &deSource, &versSource));
  EXPECT_TRUE(versSource.Contient(DiagProblemeSurSalle)) << versSource.Bits;
  EXPECT_FALSE(versSource.Contient(DiagOccupe));
  EXPECT_TRUE(deSource.EstVide()) << deSource.Bits;
}

// A course of the permutation table is a course being moved for the rules: the source's values
// computed without the domain filter leave it the candidate's own place, and refuse the other
// starts that would meet the candidate; with the table freed the candidate refuses its own
// place as any course in the way.
TEST_F(PermutationEssai, UnCandidatLaisseSaPlaceALaSourceEtAucunAutreDebutQuiLeRencontre) {
  const std::uint32_t source = Pose(0, {{GenreProfesseur, prof}}, 2);
  const std::uint32_t candidat = Pose(4, {{GenreProfesseur, prof}}, 2);
  Chercher(prof, source);
  ASSERT_EQ(Candidats(), (std::vector<std::uint32_t>{candidat}));
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, 0);
  ASSERT_NE(evaluation, nullptr);
  const TypeDiagnostics occupe = TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure});
  const auto occupees = [&] {
    TValeursPlaces valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions);
    evaluation->JeuAnnuel().RemplirValeursPlaces(source, MotAnnee, 4, true, {}, valeurs);
    std::vector<std::uint32_t> places;
    for (std::uint32_t p = 2; p < 8; ++p)
      if (evaluation->DiagnosticsCourants().CausesDeLaPlace(MotAnnee, p, brevanor::TableCours).Rencontre(occupe)) places.push_back(p);
    return places;
  };
  EXPECT_EQ(occupees(), (std::vector<std::uint32_t>{3, 5}));
  LibererTablePermutables(contexte, 0);
  EXPECT_EQ(occupees(), (std::vector<std::uint32_t>{3, 4, 5}));
}
