// The course sheet record's place map marked with its courses' availabilities, on a school
// built through the product's orders: rebuilt from a one-course sheet's course, merged over
// the courses of a larger sheet, rebuilt again when the sheet is back to one course, with the
// conflict counts of a creation context kept beside the marks.
#include <gtest/gtest.h>

#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

class FicheCoursMarquesTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Dialogues.Base = Base;
    InitialiserTypeFicheCours(Dialogues, Fiche);
  }
  void TearDown() override { LibererMoteurBase(Contexte, 0); }
  std::uint32_t Cours(std::uint32_t professeur) {
    return CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[professeur]}, {});
  }
  void Dispo(std::uint32_t cours, std::uint8_t genre, std::uint32_t debut, std::uint32_t fin) {
    ASSERT_TRUE(CreerDisponibilite(Base, GA_Cours, cours, genre, TDH::AnneeEntiere(), debut, fin, nullptr));
  }
  void Ajouter(std::uint32_t c) { AjouterCoursFicheCours(Dialogues, c, true, Fiche, TDH::AnneeEntiere()); }
  void Retirer(std::uint32_t c) { RetirerCoursFicheCours(Dialogues, c, true, Fiche, TDH::AnneeEntiere()); }
  std::uint32_t Marques(std::size_t quinzaine, std::uint32_t place) const {
    return Fiche.Places[quinzaine][place] & (BitGrille24 | BitGrille25 | BitGrille29 | BitGrille30);
  }

  TContexteDialoguesCours Dialogues;
  TypeFicheCours Fiche;
};

TEST_F(FicheCoursMarquesTest, OneCourseRebuildsTheMapSeveralMergeTheirMarks) {
  const std::uint32_t a = Cours(0), b = Cours(1);
  Dispo(a, GD_IndisponibiliteDure, 3, 4);
  Dispo(b, GD_Voeu, 7, 7);
  Dispo(b, GD_IndisponibiliteSouple, 9, 9);
  const std::uint32_t courant = TCours::Courant(Base);

  Ajouter(a);
  for (std::size_t q = 0; q < 2; ++q) {
    EXPECT_EQ(Marques(q, 3), BitGrille30) << q;
    EXPECT_EQ(Marques(q, 4), BitGrille30) << q;
    EXPECT_EQ(Marques(q, 7), 0u) << q;
    EXPECT_EQ(Marques(q, 5), 0u) << q;
  }
  // The course table's position is kept.
  EXPECT_EQ(TCours::Courant(Base), courant);

  // Two courses: the marks of both.
  Ajouter(b);
  EXPECT_EQ(Marques(0, 3), BitGrille30);
  EXPECT_EQ(Marques(0, 7), BitGrille29);
  EXPECT_EQ(Marques(1, 9), BitGrille25);
  EXPECT_EQ(TCours::Courant(Base), courant);

  // Back to one course: rebuilt from it alone.
  Retirer(a);
  EXPECT_EQ(Marques(0, 3), 0u);
  EXPECT_EQ(Marques(0, 7), BitGrille29);
  EXPECT_EQ(Marques(1, 9), BitGrille25);
  // The last course gone, no mark of it is left.
  Retirer(b);
  for (std::size_t q = 0; q < 2; ++q)
    for (std::uint32_t v : Fiche.Places[q]) EXPECT_EQ(v, 0u);
}

TEST_F(FicheCoursMarquesTest, ConflictCountsOfACreationContextStandBesideTheMarks) {
  const TGrilleSemaine g = GrilleDeBase(Base);
  const std::uint32_t place = g.PasParJour + 2;
  // The teacher is busy at the place; the sheet's course is unavailable there too.
  const std::uint32_t occupe = Cours(0);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, occupe, place, 2, TDH::AnneeEntiere(), 0, 3)));
  const std::uint32_t nouveau = Cours(0);
  Dispo(nouveau, GD_IndisponibiliteDure, place, place);
  Dialogues.ContexteFicheCours = ContexteFicheCreation;
  Ajouter(nouveau);
  EXPECT_EQ(Fiche.Places[0][place] & 0xFFFFFFu, 1u);
  EXPECT_EQ(Marques(0, place), BitGrille30);
  EXPECT_EQ(Fiche.Places[0][place + 1] & 0xFFFFFFu, 0u);
  EXPECT_EQ(Marques(0, place + 1), 0u);
}

TEST_F(FicheCoursMarquesTest, AFathersSheetCountsOnlyTheResourcesRelatedToItsChildren) {
  const TGrilleSemaine g = GrilleDeBase(Base);
  const std::uint32_t placeProfesseur = g.PasParJour + 2, placeClasse = g.PasParJour + 4;
  const std::uint32_t classe = Ecole.Classes[0], professeur = Ecole.Professeurs[0];
  // The father has the teacher; its child has the class only.
  const std::uint32_t pere = Cours(0);
  const std::uint32_t fils = CreerCoursFils(*Edt, pere, PS_SemaineAB, 0, 0);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(
      ModifierRessourcesCours(*Edt, cible, GenreClasse, {}, {classe}, TDH::AnneeEntiere())));
  // The teacher is busy at one place, the class at another.
  const std::uint32_t occupeProfesseur = Cours(0);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, occupeProfesseur, placeProfesseur, 2, TDH::AnneeEntiere(), 0, 3)));
  const std::uint32_t occupeClasse = CreerCoursContenu(Ecole.Matieres[1], {Ecole.Professeurs[1]}, {{GenreClasse, {classe}}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, occupeClasse, placeClasse, 2, TDH::AnneeEntiere(), 0, 3)));
  Dialogues.ContexteFicheCours = ContexteFicheCreation;

  // A plain course of the teacher conflicts with the teacher's course.
  const std::uint32_t simple = Cours(0);
  Ajouter(simple);
  EXPECT_EQ(Fiche.Places[0][placeProfesseur] & 0xFFFFFFu, 1u);
  Retirer(simple);

  // The father lists the teacher, but only the class is related to its child: the class's
  // course counts, the teacher's does not.
  Ajouter(pere);
  bool professeurListe = false;
  for (const TypeElementFicheCours& e : Fiche.Elements)
    professeurListe = professeurListe || (e.Liste == ListeDeGenreFicheCours(GenreProfesseur) && e.Numero == professeur);
  EXPECT_TRUE(professeurListe);
  EXPECT_EQ(Fiche.Places[0][placeProfesseur] & 0xFFFFFFu, 0u);
  EXPECT_EQ(Fiche.Places[0][placeClasse] & 0xFFFFFFu, 1u);
}

}  // namespace
