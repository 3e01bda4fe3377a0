/*
 * Exercises the working records that an evaluation of the timetable puts in the tables for a
 * while: temporary courses and relations, marked by negative idents, and stored courses moved
 * provisionally. The tests prepare stored records, let the object given by Edt() create or move,
 * then have it free or restore and compare the tables with their former state. Temporary records
 * are freed through their number, whereas moves are remembered by the timetable object itself and
 * undone from there. The last test saves the base in between and compares the stored bytes file by
 * file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsParSemaine.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/RelationCours.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
TypeDomaineHebdomadaire semainesTP(std::int32_t a, std::int32_t b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
}  // namespace

class TemporairesParSemaineTest : public BaseParSemaineEssai {
 protected:
  // Reads the cursor without testing it, so the course table must already be open with a cursor,
  // unlike a count that accepts an empty base.
  std::uint32_t NombreCours() const { return TypeQo::NombreArticles(TableCours()->Curseur()); }
  std::uint32_t NombreRelations() const {
    return TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur());
  }
  // Saves the base and gives the bytes of its files by name, so two saves can be compared whole
  // with a single equality.
  std::map<std::string, std::vector<std::uint8_t>> Enregistrer() { return OctetsFichiersBase(base); }
};

// The source has a teacher on weeks 1 to 26 and a room on 27 to 52. Copying with weeks 1 to 10 as
// the selection must take the teacher alone, and the copied relation receives the temporary
// course's weeks, 5 and 6, rather than those of the source.
TEST_F(TemporairesParSemaineTest, IdentsNegatifsRelationsCopieesRienNeReste) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t source = CoursA(12, 2, semainesTP(1, 52));
  AjouterRelation(source, GenreProfesseur, prof, semainesTP(1, 26));
  AjouterRelation(source, GenreSalle, salle, semainesTP(27, 52));
  const std::uint32_t cours = NombreCours(), relations = NombreRelations();
  const std::uint32_t identMax = TableCours()->GetIdentMax();

  const std::uint32_t t1 = Edt().CreerCoursTemporaire(source, semainesTP(1, 10), 3, semainesTP(5, 6));
  const std::uint32_t t2 = Edt().CreerCoursTemporaire(0, {}, 1, semainesTP(5, 6));
  ASSERT_NE(t1, 0u);
  // Idents are unsigned, so the negative values show as the highest ones: -1 is 0xFFFFFFFF and -2
  // is 0xFFFFFFFE.
  EXPECT_EQ(TCours::GetIdent(base, t1), 0xFFFFFFFFu);  // -1
  EXPECT_EQ(TCours::GetIdent(base, t2), 0xFFFFFFFEu);  // -2
  const TypeCours c = Lire(t1);
  EXPECT_EQ(c.StatutCours, SC_Remplacement);
  EXPECT_EQ(c.Duree, 3u);
  // A temporary course starts unplaced: its weeks are empty and the weeks asked for are only its
  // possible ones.
  EXPECT_EQ(c.Etat, EC_NonPlace);
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_EQ(c.DomainePotentiel, semainesTP(5, 6));
  const auto copiees = TRelationCoursRessource::RelationsDuCours(base, t1);
  ASSERT_EQ(copiees.size(), 1u);  // the room's weeks do not meet 1-10
  EXPECT_EQ(Relation(copiees[0]).Ressource, prof);
  EXPECT_EQ(Relation(copiees[0]).DomaineRelation, semainesTP(5, 6));
  // Counted as unsigned numbers, the temporary idents would be the largest of the table. The
  // maximum must ignore them, or the next stored course would be numbered from there.
  EXPECT_EQ(TableCours()->GetIdentMax(), identMax);

  Edt().LibererCoursTemporaire(source);  // not a temporary course: stays
  Edt().LibererCoursTemporaire(t1);
  Edt().LibererCoursTemporaire(t2);
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(NombreRelations(), relations);
  EXPECT_TRUE(TCours::Existe(base, source));
  // A father gives none.
  TypeCours p = Modele(30, 1);
  p.Parente = PC_CoursPere;
  EXPECT_EQ(Edt().CreerCoursTemporaire(CreerCours(p), semainesTP(1, 52), 1, semainesTP(1, 52)), 0u);
}

// The temporary course exists only during the call, whether it ends with an exception or not.
// Place 13 is the second place of the normal course, which starts at 12 with duration 2, so the
// two meet on weeks 7 and 8.
TEST_F(TemporairesParSemaineTest, PlacerAvecRessourceFaitPlacePuisLibere) {
  const std::uint32_t normal = CoursA(12, 2, semainesTP(1, 52));
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t cours = NombreCours(), relations = NombreRelations();
  // Without the forcing flag the meeting is an error, and no cancellation may have been recorded
  // by the time it is thrown.
  EXPECT_THROW(Edt().PlacerCoursTemporaireAvecRessource(GenreProfesseur, prof, false, 0, 1, 13, semainesTP(7, 8)),
               EErreurPoseSubstitutFairePlace);
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_TRUE(absences.Annulations(0).empty());
  Edt().PlacerCoursTemporaireAvecRessource(GenreProfesseur, prof, true, 0, 1, 13, semainesTP(7, 8));
  // With the flag, the normal course is cancelled on the two weeks of the placement only, under
  // the temporary cause, and this outlives the course that provoked it.
  EXPECT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), semainesTP(7, 8));
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(NombreRelations(), relations);
}

// Temporary relations take the first free negative ident: -1, -2, then -1 again once the first
// is gone; taking resources off a working course touches its temporary relations on the weeks
// only, and a relation's derived relations go with it.
TEST_F(TemporairesParSemaineTest, TemporaryRelationsReuseTheFirstFreeNegativeIdent) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur), autre = AjouterRessource(GenreProfesseur);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t t = Edt().CreerCoursTemporaire(0, {}, 1, semainesTP(1, 52));
  const std::uint32_t r1 = Edt().AjouterRelationTemporaire(t, GenreProfesseur, prof, semainesTP(1, 10));
  const std::uint32_t r2 = Edt().AjouterRelationTemporaire(t, GenreProfesseur, autre, semainesTP(20, 30));
  EXPECT_EQ(TRelationCoursRessource::GetIdent(base, r1), 0xFFFFFFFFu);
  EXPECT_EQ(TRelationCoursRessource::GetIdent(base, r2), 0xFFFFFFFEu);
  Edt().SupprimerRelationEtDerivees(r1);
  EXPECT_FALSE(TRelationCoursRessource::ExisteNumero(base, r1));
  const std::uint32_t r3 = Edt().AjouterRelationTemporaire(t, GenreSalle, salle, semainesTP(1, 10));
  EXPECT_EQ(TRelationCoursRessource::GetIdent(base, r3), 0xFFFFFFFFu);
  // True here means that there was nothing left to do, so a caller cannot take it as a sign that
  // relations were added.
  EXPECT_TRUE(Edt().AjouterComposantesDuGroupe(r3)) << "not a group: nothing to add";

  TypeRessourcesParGenre ressources;
  ressources[GenreProfesseur] = {autre};
  ressources[GenreSalle] = {salle};
  // The weeks decide as well as the resources: r3 on 1 to 10 goes, whereas r2 on 20 to 30 stays
  // although its teacher is listed.
  Edt().SupprimerRessourcesDuCours(t, ressources, semainesTP(1, 10));
  EXPECT_TRUE(TRelationCoursRessource::ExisteNumero(base, r2)) << "its weeks do not meet";
  EXPECT_FALSE(TRelationCoursRessource::ExisteNumero(base, r3));
  // One common week is enough to remove the relation whole; it is not cut down to its other weeks.
  Edt().SupprimerRessourcesDuCours(t, ressources, semainesTP(25, 25));
  EXPECT_FALSE(TRelationCoursRessource::ExisteNumero(base, r2));

  // A stored relation is never taken off by these.
  const std::uint32_t normal = CoursA(12, 2, semainesTP(1, 52));
  const std::uint32_t stockee = AjouterRelation(normal, GenreProfesseur, prof, semainesTP(1, 52));
  // Both ways of removing are tried on a stored relation, by its number and by its resource, and
  // neither may touch it.
  Edt().SupprimerRelationEtDerivees(stockee);
  ressources[GenreProfesseur] = {prof};
  Edt().SupprimerRessourcesDuCours(normal, ressources, semainesTP(1, 52));
  EXPECT_TRUE(TRelationCoursRessource::ExisteNumero(base, stockee));
  Edt().LibererCoursTemporaire(t);
}

// A move keeps the occupation before the first move whatever follows; unplacing empties the
// weeks, placing a course on no week gives it its possible weeks; a course never moved comes
// back to zero values; a father moves and restores its children.
TEST_F(TemporairesParSemaineTest, AMovedCourseComesBackToItsStateBeforeTheFirstMove) {
  const std::uint32_t c = CoursA(12, 2, semainesTP(1, 20));
  const TypeCours avant = Lire(c);
  Edt().DeplacerCoursTemporairement(c, EC_Pose, 30, PS_SemaineB);
  EXPECT_EQ(Lire(c).Place, 30u);
  EXPECT_EQ(Lire(c).Periode, PS_SemaineB);
  EXPECT_EQ(Lire(c).DomaineCours, avant.DomaineCours);
  // The second move must not replace the remembered state, otherwise restoring would bring back
  // place 30 instead of 12.
  Edt().DeplacerCoursTemporairement(c, EC_NonPlace, 40, PS_SemaineAB);
  EXPECT_TRUE(Lire(c).DomaineCours.EstVide());
  Edt().DeplacerCoursTemporairement(c, EC_Pose, 41, PS_SemaineAB);
  // The course has just lost its weeks, so placing it again has to take them from its possible
  // weeks.
  EXPECT_EQ(Lire(c).DomaineCours, avant.DomainePotentiel);
  EXPECT_TRUE(Edt().ACoursDeplaces());
  Edt().RestaurerCoursDeplace(c);
  // Restoring also forgets the course, which is why a second call finds nothing remembered for it.
  EXPECT_FALSE(Edt().ACoursDeplaces());
  const TypeCours apres = Lire(c);
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_EQ(apres.Etat, avant.Etat);
  EXPECT_EQ(apres.Periode, avant.Periode);
  EXPECT_EQ(apres.DomaineCours, avant.DomaineCours);

  Edt().RestaurerCoursDeplace(c);  // never moved since: zero values
  EXPECT_EQ(Lire(c).Place, 0u);
  EXPECT_EQ(Lire(c).Etat, EC_EnEchec);
  EXPECT_TRUE(Lire(c).DomaineCours.EstVide());

  // Period given to the father and the one its child must take: Q gives the child A, B passes as
  // it is, and AB leaves the child with its own.
  struct TCas {
    std::uint8_t PeriodePere, PeriodeFils;
  };
  for (const TCas cas : {TCas{PS_SemaineQ, PS_SemaineA}, TCas{PS_SemaineB, PS_SemaineB}, TCas{PS_SemaineAB, PS_SemaineAB}}) {
    TypeCours p = Modele(50, 1);
    p.Parente = PC_CoursPere;
    const std::uint32_t pere = CreerCours(p);
    const std::uint32_t fils = CreerFils(pere, 52);
    // The link is added only if CreerFils has not made it, so the father has this child exactly
    // once.
    if (!ExisteRelationCours(base, pere, fils)) ASSERT_TRUE(CreerRelationCours(base, pere, fils));
    const TypeCours filsAvant = Lire(fils);
    Edt().DeplacerCoursTemporairement(pere, EC_Pose, 60, cas.PeriodePere);
    EXPECT_EQ(Lire(fils).Periode, cas.PeriodeFils == PS_SemaineAB ? filsAvant.Periode : cas.PeriodeFils);
    // The father goes to place 60 but the child keeps its place; only the period is handed down in
    // this case.
    EXPECT_EQ(Lire(fils).Place, filsAvant.Place);
    Edt().RestaurerCoursDeplaces();
    EXPECT_EQ(Lire(fils).Periode, filsAvant.Periode);
    EXPECT_FALSE(Edt().ACoursDeplaces());
  }
}

// Two fathers each linked as the other's child (a damaged base): the move and the restore end.
TEST_F(TemporairesParSemaineTest, ACycleOfFatherChildLinksEndsTheMove) {
  TypeCours p = Modele(50, 1);
  p.Parente = PC_CoursPere;
  const std::uint32_t a = CreerCours(p), b = CreerCours(p);
  for (const auto& [pere, fils] : {std::pair{a, b}, std::pair{b, a}}) {
    TypeRelationCours r;
    // The two links need different idents, and adding the father's number to 900 gives that since
    // a and b differ.
    r.Ident = 900 + pere;
    r.NumeroCoursPere = pere;
    r.NumeroCoursFils = fils;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(TableRelationCours(base)->Curseur(), &r), 0u);
  }
  // Reaching b from a and then a from b again would never stop unless courses already moved are
  // passed over. The state of b shows that the links were still followed once.
  Edt().DeplacerCoursTemporairement(a, EC_NonPlace, 0, PS_SemaineAB);
  EXPECT_EQ(Lire(b).Etat, EC_NonPlace);
  Edt().RestaurerCoursDeplace(a);
  EXPECT_EQ(Lire(b).Etat, p.Etat);
  EXPECT_FALSE(Edt().ACoursDeplaces());
}

// A working course's group brings the group's components it lacks on the group's weeks, and
// they go with the group's relation; a component's relation takes the groups it belongs to.
TEST_F(TemporairesParSemaineTest, AGroupBringsItsComponentsAndTakesThemAway) {
  const std::uint32_t groupe = AjouterRessource(GenreGroupe);
  const std::uint32_t classe = AjouterRessource(GenreClasse), autre = AjouterRessource(GenreClasse);
  for (const std::uint32_t c : {classe, autre}) {
    TypeRelationGroupeComposante composante;
    composante.Groupe = groupe;
    composante.Composante = c;
    composante.GenreComposante = GenreClasse;
    ASSERT_NE(Ajouter(GenreRelationGroupeComposante, &composante), 0u);
  }
  const std::uint32_t t = Edt().CreerCoursTemporaire(0, {}, 1, semainesTP(1, 52));
  // Present on the whole year before the group arrives, so the group brings only the other class,
  // and on its own weeks 3 and 4.
  const std::uint32_t dejaLa = Edt().AjouterRelationTemporaire(t, GenreClasse, classe, semainesTP(1, 52));
  const std::uint32_t g = Edt().AjouterRelationTemporaire(t, GenreGroupe, groupe, semainesTP(3, 4));
  ASSERT_TRUE(Edt().AjouterComposantesDuGroupe(g));
  const auto classes = TRelationCoursRessource::RelationsDuCoursDeGenre(base, t, GenreClasse);
  ASSERT_EQ(classes.size(), 2u) << "the class already there is not added again";
  for (const std::uint32_t r : classes)
    if (r != dejaLa) {
      EXPECT_EQ(Relation(r).Ressource, autre);
      EXPECT_EQ(Relation(r).DomaineRelation, semainesTP(3, 4));
    }
  Edt().SupprimerRelationEtDerivees(g);
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCoursDeGenre(base, t, GenreGroupe).empty());
  // Both classes leave with the group, including the one added directly beforehand: what counts is
  // belonging to the group, not how the relation came.
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCoursDeGenre(base, t, GenreClasse).empty());

  const std::uint32_t g2 = Edt().AjouterRelationTemporaire(t, GenreGroupe, groupe, semainesTP(1, 52));
  const std::uint32_t c2 = Edt().AjouterRelationTemporaire(t, GenreClasse, autre, semainesTP(1, 52));
  // The other direction: a group cannot stay on the course once one of its components is taken
  // off.
  Edt().SupprimerRelationEtDerivees(c2);
  EXPECT_FALSE(TRelationCoursRessource::ExisteNumero(base, g2));
  Edt().LibererCoursTemporaire(t);
}

// While an evaluation's working records stand in the tables (a temporary course with a
// temporary relation, a course and a father with its child moved), a save stores the base as
// it was before: the same bytes, file by file; memory keeps the working state until it is
// undone, and the records saved before stay saved after.
TEST_F(TemporairesParSemaineTest, ASaveDuringAnEvaluationStoresTheBaseAsItWasBefore) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur), remplacant = AjouterRessource(GenreProfesseur);
  const std::uint32_t source = CoursA(12, 2, semainesTP(1, 30));
  AjouterRelation(source, GenreProfesseur, prof, semainesTP(1, 30));
  const std::uint32_t autre = CoursA(20, 1, semainesTP(3, 8));
  TypeCours p = Modele(50, 1);
  p.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(p);
  const std::uint32_t fils = CreerFils(pere, 52);
  if (!ExisteRelationCours(base, pere, fils)) ASSERT_TRUE(CreerRelationCours(base, pere, fils));
  // Taken before any working record exists; the save made in the middle and the one made after the
  // undoing are both held against it.
  const auto avant = Enregistrer();
  ASSERT_FALSE(avant.empty());
  const std::uint32_t cours = NombreCours(), relations = NombreRelations();

  const std::uint32_t temporaire = Edt().CreerCoursTemporaire(source, semainesTP(1, 30), 2, semainesTP(5, 6));
  ASSERT_NE(temporaire, 0u);
  ASSERT_NE(Edt().AjouterRelationTemporaire(temporaire, GenreProfesseur, remplacant, semainesTP(5, 6)), 0u);
  Edt().DeplacerCoursTemporairement(source, EC_Pose, 40, PS_SemaineB);
  // Moved twice on purpose: the save must write the state before the first move, not the one
  // between the two.
  Edt().DeplacerCoursTemporairement(source, EC_NonPlace, 41, PS_SemaineAB);
  Edt().DeplacerCoursTemporairement(pere, EC_Pose, 60, PS_SemaineQ);
  const TypeCours filsDeplace = Lire(fils);
  const std::uint32_t coursPendant = NombreCours(), relationsPendant = NombreRelations();
  ASSERT_GT(coursPendant, cours);
  ASSERT_GT(relationsPendant, relations);

  const auto pendant = Enregistrer();
  // Equal bytes require that the temporary course and relation be left out and that the three
  // moved courses be written with their former values.
  EXPECT_EQ(pendant, avant);
  // Memory still holds the working state: nothing was undone by the save.
  EXPECT_EQ(NombreCours(), coursPendant);
  EXPECT_EQ(NombreRelations(), relationsPendant);
  // Unplacing still wrote the place it was given, so 41 with no weeks is the latest working state,
  // untouched by the save.
  EXPECT_EQ(Lire(source).Place, 41u);
  EXPECT_TRUE(Lire(source).DomaineCours.EstVide());
  EXPECT_EQ(Lire(fils).Periode, filsDeplace.Periode);
  // The source counts once despite its two moves; the father and the child moved with it make
  // three.
  EXPECT_EQ(Edt().CoursDeplaces().size(), 3u);

  Edt().RestaurerCoursDeplaces();
  Edt().LibererCoursTemporaire(temporaire);
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(Enregistrer(), avant);
  // A course changed for good is saved as it now is.
  TypeCours change = Lire(autre);
  change.Place = 22;
  // Written straight to the table, not through a temporary move, so nothing remembers the former
  // place and the save must store 22.
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), autre, &change));
  EXPECT_NE(Enregistrer(), avant);
}
