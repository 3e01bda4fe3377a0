// The course sheet record over a small school built through the product's orders: the empty
// record, adding and removing courses (subjects merged by modality, frequency, the entry a
// course added taken off again), the conflicts of a one-course sheet's resources in the
// creation contexts, the group cover and links, and the reads by row.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

// The base's source, with one room taking several courses at once and some courses read as
// placed at one place (the base's own room takes one course at a time).
class TSourceCapaciteEssai : public TSourceCoursBase {
 public:
  using TSourceCoursBase::TSourceCoursBase;
  // With Places empty, courses are read exactly as the base has them. Place applies to the courses
  // listed in Places, and Capacite to the one room named by Salle.
  std::uint32_t Salle = 0, Capacite = 1, Place = 0;
  std::vector<std::uint32_t> Places;
  std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) override {
    return genre == GenreSalle && ressource == Salle ? Capacite : TSourceCoursBase::NombreSimultane(genre, ressource);
  }
  bool LireCours(std::uint32_t cours, TCoursMoteur& lu) override {
    // The base fills the record first, so the lines below override just the placement and a course
    // that cannot be read stays unread.
    if (!TSourceCoursBase::LireCours(cours, lu)) return false;
    if (std::find(Places.begin(), Places.end(), cours) != Places.end()) {
      lu.Place = Place;
      lu.Etat = EC_Pose;
      // The course is made to occupy all its potential weeks, so it counts as present in whichever
      // week is examined.
      lu.DomaineCours = lu.DomainePotentiel;
    }
    return true;
  }
};

class FicheCoursTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Source = std::make_unique<TSourceCapaciteEssai>(Base);
    Dialogues.Base = Base;
    Dialogues.SourceDonnee = Source.get();
    // Comes last because the empty record takes its duration from the grid of the base set just
    // above.
    InitialiserTypeFicheCours(Dialogues, Fiche);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the source built on the base goes before the engine is released.
    Source.reset();
    LibererMoteurBase(Contexte, 0);
  }

  // The course is created with its subject and teacher. A modality other than 0 needs a second
  // order, which answers 0 on success.
  std::uint32_t Cours(std::uint32_t matiere, std::uint32_t professeur, std::int32_t frequence = FC_Hebdomadaire,
                      std::int32_t modalite = 0, std::uint32_t duree = 1) {
    const std::uint32_t p[] = {professeur};
    const std::uint32_t c = CreerUnCoursSimple(*Edt, 1, frequence, TDH::AnneeEntiere(), duree, matiere, 0,
                                               GenreProfesseur, p);
    EXPECT_NE(c, 0u);
    if (modalite != 0) {
      EXPECT_EQ(ModifierMatiereUnCours(*Edt, c, 0, modalite), 0u);
    }
    return c;
  }
  void Ajouter(std::uint32_t c) { AjouterCoursFicheCours(Dialogues, c, true, Fiche, TDH::AnneeEntiere()); }
  void Retirer(std::uint32_t c) { RetirerCoursFicheCours(Dialogues, c, true, Fiche, TDH::AnneeEntiere()); }
  // The entry of the list with that number and value; nil when none.
  const TypeElementFicheCours* Entree(std::uint8_t liste, std::uint32_t numero, std::uint32_t valeur = 0) const {
    for (const TypeElementFicheCours& e : Fiche.Elements)
      if (e.Liste == liste && e.Numero == numero && e.Valeur == valeur) return &e;
    return nullptr;
  }
  // The chain keeps its lists in order, each from its DebutListe over its TailleListe.
  void VerifierChaine() const {
    // Rows are numbered from 1 while the vector is indexed from 0, hence the position - 1 below.
    // Each list keeps an empty first row with number 0, so a list's size is its entries plus one,
    // and the starts of an empty record are 1 to 6.
    std::uint32_t position = 1;
    for (std::uint8_t k = 0; k < NombreListesFicheCours; ++k) {
      EXPECT_EQ(Fiche.DebutListe[k], position) << int(k);
      ASSERT_GE(Fiche.TailleListe[k], 1u);
      EXPECT_EQ(Fiche.Elements[position - 1].Numero, 0u) << "empty first row of " << int(k);
      for (std::uint32_t i = 0; i < Fiche.TailleListe[k]; ++i) EXPECT_EQ(Fiche.Elements[position - 1 + i].Liste, k);
      position += Fiche.TailleListe[k];
    }
    EXPECT_EQ(Fiche.NbElements(), position - 1);
  }
  // Used both on a fresh record and after the last course is removed, so removal has to bring back
  // the duration, type and flags as well as the rows.
  void VerifierVide() const {
    // One empty row for each of the six lists.
    EXPECT_EQ(Fiche.NbElements(), 6u);
    EXPECT_EQ(Fiche.Type, PS_SemaineAB);
    EXPECT_EQ(Fiche.Duree, GrilleDeBase(Base).PasParHeure);
    EXPECT_EQ(Fiche.VolumeHoraire.Valeur(), 0.0);
    EXPECT_FALSE(Fiche.GroupeComplet || Fiche.AvecInterClasse || Fiche.TousFils || Fiche.NonPlace);
    EXPECT_TRUE(Fiche.Domaine.EstVide());
    VerifierChaine();
  }

  TContexteDialoguesCours Dialogues;
  std::unique_ptr<TSourceCapaciteEssai> Source;
  TypeFicheCours Fiche;
};

TEST_F(FicheCoursTest, EmptyRecordAndAddingTwiceOrAMissingCourse) {
  VerifierVide();
  // 9 is no valid list, so the check after the call proves that the function wrote its result.
  std::uint8_t liste = 9;
  // In the empty record rows 1 to 6 are the first rows of lists 0 to 5, so row 4 falls on the
  // classes. The answer is true for a list's empty first row; row 7 lies past the end and gives
  // false.
  EXPECT_TRUE(ListeDeLigneFicheCours(4, Fiche, liste));
  EXPECT_EQ(liste, ListeFicheClasses);
  EXPECT_FALSE(ListeDeLigneFicheCours(7, Fiche, liste));
  EXPECT_EQ(ElementDeListeFicheCours(2, ListeFicheSalles, Fiche), nullptr);

  Ajouter(999);  // no such course
  VerifierVide();
  const std::uint32_t c = Cours(Ecole.Matieres[0], Ecole.Professeurs[0], FC_Hebdomadaire, 0, 3);
  Ajouter(c);
  // Kept to show that adding the same course again changes neither the rows nor, below, the
  // teacher's count.
  const std::vector<TypeElementFicheCours> apres = Fiche.Elements;
  Ajouter(c);
  ASSERT_EQ(Fiche.Elements.size(), apres.size());
  // The first course's duration replaces the default of the empty record instead of being added to
  // it.
  EXPECT_EQ(Fiche.Duree, 3u);
  EXPECT_EQ(Fiche.Cours.GetNombreElements(), 1);
  ASSERT_NE(Entree(ListeFicheProfesseurs, Ecole.Professeurs[0]), nullptr);
  EXPECT_EQ(Entree(ListeFicheProfesseurs, Ecole.Professeurs[0])->Nombre, 1u);
  EXPECT_TRUE(Fiche.NonPlace);  // a new course is not placed
  // Row reads: the teacher is row 2 of list 1, absolute row 3.
  EXPECT_FALSE(ListeDeLigneFicheCours(4, Fiche, liste));
  EXPECT_EQ(liste, ListeFicheProfesseurs);
  ASSERT_NE(ElementDeListeFicheCours(2, ListeFicheProfesseurs, Fiche), nullptr);
  EXPECT_EQ(ElementDeListeFicheCours(2, ListeFicheProfesseurs, Fiche)->Numero, Ecole.Professeurs[0]);
  // Compares addresses: both searches must reach the same element of the chain, not two equal
  // ones.
  EXPECT_EQ(ChercherRessourceFicheCours(GenreProfesseur, Ecole.Professeurs[0], Fiche),
            ElementDeListeFicheCours(2, ListeFicheProfesseurs, Fiche));
  VerifierChaine();
}

TEST_F(FicheCoursTest, SubjectsMergeByModalityAndRemovingTakesOffTheCoursesOwnEntry) {
  const std::uint32_t m = Ecole.Matieres[0];
  const std::uint32_t a = Cours(m, Ecole.Professeurs[0], FC_Hebdomadaire, 1);
  const std::uint32_t b = Cours(m, Ecole.Professeurs[0], FC_Hebdomadaire, 1);
  const std::uint32_t c = Cours(m, Ecole.Professeurs[1], FC_Hebdomadaire, 2);
  Ajouter(a);
  Ajouter(b);
  ASSERT_NE(Entree(ListeFicheMatieres, m, 1), nullptr);
  // Same subject and same modality share one entry, which counts the two courses.
  EXPECT_EQ(Entree(ListeFicheMatieres, m, 1)->Nombre, 2u);
  EXPECT_EQ(Entree(ListeFicheProfesseurs, Ecole.Professeurs[0])->Nombre, 2u);
  Ajouter(c);
  ASSERT_NE(Entree(ListeFicheMatieres, m, 2), nullptr);
  // The empty row, modality 1 and modality 2.
  EXPECT_EQ(Fiche.TailleListe[ListeFicheMatieres], 3u);
  VerifierChaine();

  // Removing the course of modality 2 takes off its own entry, whatever the context, and
  // leaves the entry of modality 1 as it was.
  for (const std::uint8_t contexte : {ContexteFicheNormal, ContexteFicheExtraction}) {
    // Each pass ends by adding the course back, so the next context, and the removals after the
    // loop, find it in the sheet.
    Dialogues.ContexteFicheCours = contexte;
    Retirer(c);
    EXPECT_EQ(Entree(ListeFicheMatieres, m, 2), nullptr) << int(contexte);
    ASSERT_NE(Entree(ListeFicheMatieres, m, 1), nullptr);
    EXPECT_EQ(Entree(ListeFicheMatieres, m, 1)->Nombre, 2u);
    EXPECT_EQ(Entree(ListeFicheProfesseurs, Ecole.Professeurs[1]), nullptr);
    VerifierChaine();
    Ajouter(c);
  }
  // The shared entry goes from 2 to 1 here and disappears when b is removed.
  Retirer(a);
  EXPECT_EQ(Entree(ListeFicheMatieres, m, 1)->Nombre, 1u);
  Retirer(b);
  Retirer(c);
  // Removing a course the sheet does not hold must leave the emptied record untouched.
  Retirer(c);  // no longer there
  VerifierVide();
}

TEST_F(FicheCoursTest, FrequencyDurationAndChildren) {
  const std::uint32_t q1 = Cours(Ecole.Matieres[0], Ecole.Professeurs[0], FC_Quinzaine1, 0, 2);
  const std::uint32_t h = Cours(Ecole.Matieres[1], Ecole.Professeurs[1], FC_Hebdomadaire, 0, 3);
  const std::uint8_t quinzaine = TCours::GetPeriode(Base, q1);
  ASSERT_NE(quinzaine, PS_SemaineAB);
  Ajouter(q1);
  EXPECT_EQ(Fiche.Type, quinzaine);
  Ajouter(h);
  // A fortnightly course and a weekly one together make the sheet cover both weeks.
  EXPECT_EQ(Fiche.Type, PS_SemaineAB);
  // Durations add up over the courses, 2 + 3, and removing h subtracts its 3 again.
  EXPECT_EQ(Fiche.Duree, 5u);
  EXPECT_FALSE(Fiche.NonPlace);  // several courses
  Retirer(h);
  EXPECT_EQ(Fiche.Type, quinzaine);
  EXPECT_EQ(Fiche.Duree, 2u);
  EXPECT_TRUE(Fiche.NonPlace);  // one course left, not placed
  EXPECT_FALSE(Fiche.TousFils);
  EXPECT_EQ(Fiche.VolumeHoraire.Valeur(), 0.0);  // no course extracted

  // The hours of the extracted courses, taken off with the course.
  ExtraireTousLesCours(Base, true, true);
  Ajouter(h);
  EXPECT_GT(Fiche.VolumeHoraire.Valeur(), 0.0);
  const double deux = Fiche.VolumeHoraire.Valeur();
  Retirer(h);
  EXPECT_EQ(Fiche.VolumeHoraire.Valeur(), 0.0);  // q1 was added before its extraction
  Retirer(q1);
  Ajouter(h);
  // This time h is alone in the sheet from the start. The equal volume shows that q1 had
  // contributed no hours to the first reading.
  EXPECT_DOUBLE_EQ(Fiche.VolumeHoraire.Valeur(), deux);
  Retirer(h);
  EXPECT_EQ(Fiche.VolumeHoraire.Valeur(), 0.0);
  EXPECT_EQ(Fiche.Duree, GrilleDeBase(Base).PasParHeure);
}

TEST_F(FicheCoursTest, ConflictsOfAOneCourseSheetInTheCreationContexts) {
  const TGrilleSemaine g = GrilleDeBase(Base);
  // Step 3 of day 2, both counted from 0, which leaves place 0 free for the sheet's own course.
  const std::uint32_t place = 2 * g.PasParJour + 3;
  const std::uint32_t salle = Ecole.Salles[0];
  // The teacher has a course at the place; the room, taking 3 courses at once, holds 3 there.
  const std::uint32_t occupe = Cours(Ecole.Matieres[0], Ecole.Professeurs[0]);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, occupe, place, 2, TDH::AnneeEntiere(), 0, 3)));
  // These courses use another teacher, so the room is all they share with the new course. They are
  // not placed in the base; the test source reports them as placed.
  for (int i = 0; i < 3; ++i)
    Source->Places.push_back(CreerCoursContenu(Ecole.Matieres[1], {Ecole.Professeurs[1]}, {{GenreSalle, {salle}}}));
  Source->Salle = salle;
  Source->Capacite = 3;
  // Away from the teacher's place, so that each of the two conflicts is counted on its own.
  Source->Place = place + 5;
  const std::uint32_t nouveau = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreSalle, {salle}}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, nouveau, 0, 2, TDH::AnneeEntiere(), 0, 3)));
  // The low 24 bits hold the number of conflicts; the higher bits are left to the marks.
  auto compte = [&](std::uint32_t p) { return Fiche.Places[0][p] & 0xFFFFFFu; };

  // In the normal context a placed course counts nothing.
  Ajouter(nouveau);
  EXPECT_EQ(compte(place), 0u);
  for (const std::uint8_t contexte : {ContexteFicheCreation, ContexteFicheCreationSelection, ContexteFicheCreationAutre}) {
    Dialogues.ContexteFicheCours = contexte;
    // The course stays in the sheet while the context changes, so the counts are recomputed
    // explicitly.
    ActualiserSyntheseFicheCours(Dialogues, Fiche);
    EXPECT_EQ(compte(place), 1u) << "busy teacher, context " << int(contexte);
    // With three courses already in a room that takes three, the new one would be the fourth,
    // which gives one conflict.
    EXPECT_EQ(compte(place + 5), 1u) << "room one over its capacity";
    EXPECT_EQ(compte(place + 1), 0u);
    EXPECT_EQ(compte(0), 0u) << "the course itself is no conflict";
    EXPECT_TRUE(Fiche.AvecComptes);
    EXPECT_EQ(Fiche.Occupation1[place], 1u);
  }
  // Several courses count nothing.
  Ajouter(occupe);
  // The context is still a creation one, so the count falls to 0 because of the second course
  // alone.
  EXPECT_EQ(compte(place), 0u);
  EXPECT_FALSE(Fiche.AvecComptes);
}

TEST_F(FicheCoursTest, GroupCoverAndLinks) {
  const std::uint32_t classe = Ecole.Classes[0];
  const std::uint32_t groupe = CreerGroupeContenu("G1", GenreClasse, classe);
  // A group brings its components into the course.
  const std::uint32_t c = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {{GenreGroupe, {groupe}}});
  Ajouter(c);
  // The course's one class is exactly the group's one component, so the group covers everything.
  EXPECT_TRUE(Fiche.GroupeComplet);
  CalculerGroupesFicheCours(Dialogues, Fiche);
  const TypeElementFicheCours* g = ChercherRessourceFicheCours(GenreGroupe, groupe, Fiche);
  const TypeElementFicheCours* k = ChercherRessourceFicheCours(GenreClasse, classe, Fiche);
  ASSERT_TRUE(g && k);
  // Links are read both ways: the group points to its class and the class back to the group.
  // Asking for index 1 when there is a single link gives false.
  ASSERT_EQ(NombreLiensElement(*g), 1u);
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  ASSERT_TRUE(LienElement(*g, 0, genre, numero));
  EXPECT_EQ(genre, GenreClasse);
  EXPECT_EQ(numero, classe);
  ASSERT_TRUE(LienElement(*k, 0, genre, numero));
  EXPECT_EQ(genre, GenreGroupe);
  EXPECT_EQ(numero, groupe);
  EXPECT_FALSE(LienElement(*k, 1, genre, numero));

  // An extra class clears it.
  const std::uint32_t d = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]},
                                            {{GenreGroupe, {groupe}}, {GenreClasse, {Ecole.Classes[1]}}});
  // The record is reset so that d is judged alone; its second class belongs to no group of the
  // course.
  InitialiserTypeFicheCours(Dialogues, Fiche);
  Ajouter(d);
  EXPECT_FALSE(Fiche.GroupeComplet);
}

TEST(FicheCoursListes, GenresOfListsAndChoiceOfTheCurrentResource) {
  // Lists 1 to 5 give genres 0 to 4, list 0 gives 0 and 255 gives 4 like the last list. 0x102
  // gives the same genre as 2, its low byte.
  const std::pair<std::uint32_t, std::uint8_t> genres[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {255, 4}, {0x102, 1}};
  for (const auto& [liste, genre] : genres) EXPECT_EQ(GenreDeListeFicheCours(liste), genre) << liste;
  // The way back: genres 0 to 3 give lists 1 to 4, and 4 and above all fall on list 5, the rooms.
  for (std::uint8_t g = 0; g < 7; ++g) EXPECT_EQ(ListeDeGenreFicheCours(g), g <= 3 ? g + 1 : 5) << int(g);

  TypeFicheCours f;
  using P = std::pair<std::uint8_t, std::uint32_t>;
  // With no course in the sheet the current resource comes back unchanged, even though no entry
  // matches it. A course number is therefore inserted before the next choices.
  EXPECT_EQ(SelectionnerRessourceFicheCours(f, 0, 7, 0), P(0, 7));
  (void)f.Cours.Inserer(1);
  CreerElementFicheCours(5, 0, 1, f, ListeFicheSalles);
  CreerElementFicheCours(8, 0, 1, f, ListeFicheClasses);
  CreerElementFicheCours(3, 0, 1, f, ListeFicheProfesseurs);
  // Entries were created from the last list to the first, and each one pushes back the lists after
  // it. The teachers, classes and rooms have two rows each, so the starts run 1, 2, 4, 5, 7, 8.
  EXPECT_EQ(f.DebutListe, (std::array<std::uint32_t, 6>{1, 2, 4, 5, 7, 8}));
  EXPECT_EQ(SelectionnerRessourceFicheCours(f, 4, 5, 0), P(4, 5));   // the current one is there
  // Room 6 is not in the sheet, so genre 4 of the selection leads to room 5.
  EXPECT_EQ(SelectionnerRessourceFicheCours(f, 4, 6, 4), P(4, 5));   // first of the selection's genre
  EXPECT_EQ(SelectionnerRessourceFicheCours(f, 0, 0, 3), P(2, 8));   // a part asked: the class met
  // No group is in the sheet, so the choice falls on teacher 3, the first resource in the chain.
  EXPECT_EQ(SelectionnerRessourceFicheCours(f, 0, 0, 1), P(0, 3));   // else the first
  // Removing by count, forcing, and the empty rows staying.
  CreerElementFicheCours(3, 0, 1, f, ListeFicheProfesseurs);
  EXPECT_TRUE(RetirerElementFicheCours(3, 0, 1, f, false, ListeFicheProfesseurs));
  EXPECT_NE(ChercherRessourceFicheCours(0, 3, f), nullptr);
  EXPECT_TRUE(RetirerElementFicheCours(3, 0, 1, f, false, ListeFicheProfesseurs));
  EXPECT_EQ(ChercherRessourceFicheCours(0, 3, f), nullptr);
  // The count is 1 and 5 are taken off: forcing removes the entry whatever its count, and the next
  // attempt finds nothing.
  EXPECT_TRUE(RetirerElementFicheCours(8, 0, 5, f, true, ListeFicheClasses));
  EXPECT_FALSE(RetirerElementFicheCours(8, 0, 1, f, false, ListeFicheClasses));
  // Number 0 designates the empty row. The call answers true, yet the rooms keep two rows, the
  // empty one and room 5, as the last check shows.
  EXPECT_TRUE(RetirerElementFicheCours(0, 0, 1, f, true, ListeFicheSalles));
  EXPECT_EQ(f.DebutListe, (std::array<std::uint32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(f.TailleListe[5], 2u);
}

TEST(FicheCoursListes, MarksCarriedIntoThePlaceMap) {
  TSemaineFicheCours ressource{std::vector<std::uint32_t>{1u << 30, (1u << 29) | (1u << 27), 1u << 29},
                               std::vector<std::uint32_t>{0, 0, 0}};
  TSemaineFicheCours places{std::vector<std::uint32_t>(3, 0), std::vector<std::uint32_t>(3, 0)};
  // Without the last argument set, bit 27 is carried over and bits 29 and 30 are ignored.
  ReporterMarquesFicheCours(ressource, places, false);
  EXPECT_EQ(places[0], (std::vector<std::uint32_t>{0, 1u << 27, 0}));
  // Now bit 30 arrives as bit 28 and bit 29 as bit 27. The map already held bit 27 at index 1, and
  // it is still there after this second pass.
  ReporterMarquesFicheCours(ressource, places, true);
  EXPECT_EQ(places[0], (std::vector<std::uint32_t>{1u << 28, 1u << 27, 1u << 27}));
}

}  // namespace
