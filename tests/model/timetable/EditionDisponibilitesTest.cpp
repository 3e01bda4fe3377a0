// Editing availabilities (merging, splitting, giving way between kinds), course ranges, week
// grids and back, week tables, the checks of the kind and the adaptations to a change of the
// school year, on a grid of 5 days of 10 steps whose Q1 holds the odd and Q2 the even weeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

// Tests pass 52 to stay inside the school year; the default of 55 goes past its end.
TDH Impaires(std::int32_t fin = 55) {
  TDH d;
  for (std::int32_t s = 1; s <= fin; s += 2) d.Inclure(s);
  return d;
}
TDH Paires(std::int32_t fin = 55) {
  TDH d;
  for (std::int32_t s = 2; s <= fin; s += 2) d.Inclure(s);
  return d;
}
// The expected values below rely on the whole year being weeks 1 to 52: taking 1 to 10 out of it
// must leave 11 to 52.
TDH Annee() { return TDH::AnneeEntiere(); }
TDH De(std::int32_t premiere, std::int32_t derniere) { return TDH::Intervalle(premiere, derniere); }

// An availability as the tests compare it.
using TPlage = std::tuple<std::uint32_t, std::uint32_t, std::int64_t>;  // start, end, weeks
// The weeks are packed into an integer so that the tuple has an order and can be sorted and
// compared: by start, then end, then weeks. Both places are inclusive.
TPlage P(std::uint32_t debut, std::uint32_t fin, const TDH& semaines) {
  return {debut, fin, TMethodesDomaine::VersInt64(semaines)};
}

// Every test works on a week of 50 places, where place = day * 10 + step: place 13 is step 3 of
// day 1, and day 4 covers 40 to 49. The helpers write records directly or through the edit
// procedures, then read them back sorted.
class EditionDisponibilites : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    grille.Valeur = GrilleEssai(60, 10, {0, 1, 2, 3, 4});
    // Index 0 holds the whole year, 1 the weeks of Q1 and 2 those of Q2. Tests that lengthen the
    // year or swap the fortnights depend on this order.
    grille.Valeur.DomainesFrequences = {Annee(), Impaires(52), Paires(52)};
    ServicesParametres(contexte, 0).Grille = &grille;
    prof = AjouterRessource(0);
    classes.Ressources.insert({0, prof});
  }
  void TearDown() override {
    // The context holds a plain pointer to a member of this fixture, so it is cleared before the
    // rest is taken down; otherwise it would outlive the grid it points to.
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseClassesEssai::TearDown();
  }
  TNetGenre* Dispos() const { return TableDisponibilite(base); }
  // An availability written straight in the table.
  std::uint32_t Dispo(std::uint8_t ga, std::uint32_t article, std::uint8_t genre, std::uint32_t debut,
                      std::uint32_t fin, const TDH& semaines = Annee()) {
    // Nothing is merged, cut or checked on this path, which lets a test store overlapping ranges,
    // places outside the week or unknown articles. The number returned is used later to see
    // whether the very same record survived.
    TypeDisponibilite d;
    d.GenreArticle = ga;
    d.NumeroArticle = article;
    d.GenreDisponibilite = genre;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.DomaineDisponibilite = semaines;
    return Ajouter(GenreDisponibilite, &d);
  }
  // The article's availabilities of the kind, sorted.
  std::vector<TPlage> Plages(std::uint8_t ga, std::uint32_t article, std::uint8_t genre) const {
    // Weeks 0 to 55 are asked for rather than the year, so that records lying wholly on weeks 53
    // to 55 are listed too.
    std::vector<TPlage> plages;
    for (std::uint32_t n : DisponibilitesDeArticle(base, ga, article, TDH::Intervalle(0, 55), genre)) {
      TypeDisponibilite d;
      EXPECT_TRUE(TypeQo::LireArticle(Dispos()->Curseur(), n, &d));
      plages.push_back(P(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite));
    }
    // The order in which records are found depends on their numbers; sorting makes the comparison
    // depend on the ranges alone.
    std::sort(plages.begin(), plages.end());
    return plages;
  }
  std::vector<TPlage> DuProf(std::uint8_t genre) const { return Plages(GA_Professeur, prof, genre); }
  // Goes through the edit procedure, with its merging and its priority between kinds. It expects
  // success even when a stronger kind leaves nothing to store.
  void Ajout(std::uint8_t genre, std::uint32_t debut, std::uint32_t fin, const TDH& semaines = Annee()) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(AjouterDisponibilite(base, GA_Professeur, prof, genre, semaines, debut, fin, &r)) << TexteResultat(r);
    Liberer(r);
  }
  void Retrait(std::uint8_t genre, std::uint32_t debut, std::uint32_t fin, const TDH& semaines = Annee()) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(RetirerDisponibilite(base, GA_Professeur, prof, genre, semaines, debut, fin, &r)) << TexteResultat(r);
    Liberer(r);
  }
  // Writes the base out and returns the bytes of its file. Comparing two such images proves that a
  // call changed nothing at all, which reading back a few records would not.
  std::vector<std::uint8_t> Fichier() {
    TResultat* r = base->EcrireFichiers(nullptr);
    EXPECT_EQ(r, nullptr);
    Liberer(r);
    std::ifstream f(Chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  TGrilleFixe grille;
  std::uint32_t prof = 0;
};

// ---------------------------------------------------------------------------
// Adding and removing ranges

struct CasEdition {
  // Avant and Apres are complete lists: a leftover or an extra record in the result fails the case
  // just as a wrong range does.
  const char* Nom;
  std::vector<TPlage> Avant;  // wishes of the teacher
  bool Ajout;
  TPlage Demande;
  std::vector<TPlage> Apres;
};

TEST_F(EditionDisponibilites, AddingMergesAndRemovingSplitsRangesOfOneKind) {
  // In the case split in three, 0-10 on weeks 1-10 meets 5-15 on weeks 5-20. The cuts fall at 5
  // and 11: 0-4 keeps weeks 1-10, the shared 5-10 takes the union 1-20, and 11-15 gets 5-20.
  // Ranges that touch are joined when their weeks are equal, hence 13-20 and 10-12 becoming 10-20,
  // while the same places on different weeks stay two records.
  const std::vector<CasEdition> cas{
      {"beside on the same weeks", {P(13, 20, Annee())}, true, P(10, 12, Annee()), {P(10, 20, Annee())}},
      {"overlapping widens", {P(0, 10, Annee())}, true, P(5, 20, Annee()), {P(0, 20, Annee())}},
      {"inside changes nothing", {P(0, 10, Annee())}, true, P(3, 4, Annee()), {P(0, 10, Annee())}},
      {"joins two", {P(0, 4, Annee()), P(10, 14, Annee())}, true, P(5, 9, Annee()), {P(0, 14, Annee())}},
      {"other weeks split in three",
       {P(0, 10, De(1, 10))},
       true,
       P(5, 15, De(5, 20)),
       {P(0, 4, De(1, 10)), P(5, 10, De(1, 20)), P(11, 15, De(5, 20))}},
      {"beside on other weeks stays apart",
       {P(13, 20, De(1, 10))},
       true,
       P(10, 12, De(11, 20)),
       {P(10, 12, De(11, 20)), P(13, 20, De(1, 10))}},
      {"removing the middle", {P(0, 10, Annee())}, false, P(5, 6, Annee()), {P(0, 4, Annee()), P(7, 10, Annee())}},
      {"removing on some weeks",
       {P(0, 10, Annee())},
       false,
       P(5, 6, De(1, 10)),
       {P(0, 4, Annee()), P(5, 6, De(11, 52)), P(7, 10, Annee())}},
      {"removing across two", {P(0, 4, Annee()), P(10, 14, Annee())}, false, P(3, 11, Annee()),
       {P(0, 2, Annee()), P(12, 14, Annee())}},
      {"removing elsewhere", {P(0, 4, De(1, 10))}, false, P(0, 4, De(11, 20)), {P(0, 4, De(1, 10))}},
  };
  for (const CasEdition& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The cases share one teacher and one base, so what the previous case left must go first;
    // otherwise it would merge with the ranges of this one.
    for (std::uint32_t n : DisponibilitesDeArticle(base, GA_Professeur, prof, Annee())) {
      TErreur* e = Dispos()->Detruire(n);
      ASSERT_EQ(e, nullptr);
    }
    // Ranges are compared with packed weeks but stored as a week set, hence the conversion back
    // before writing.
    for (const auto& [debut, fin, semaines] : c.Avant)
      Dispo(GA_Professeur, prof, GD_Voeu, debut, fin, TMethodesDomaine::DepuisInt64(semaines));
    const auto& [debut, fin, semaines] = c.Demande;
    if (c.Ajout)
      Ajout(GD_Voeu, debut, fin, TMethodesDomaine::DepuisInt64(semaines));
    else
      Retrait(GD_Voeu, debut, fin, TMethodesDomaine::DepuisInt64(semaines));
    EXPECT_EQ(DuProf(GD_Voeu), c.Apres);
  }
}

// Follows one wish through successive additions of stronger kinds: each takes its places and weeks
// away from the weaker records, which are cut by place and by week.
TEST_F(EditionDisponibilites, StrongerKindsTakeThePlaceOfWeakerOnes) {
  Dispo(GA_Professeur, prof, GD_Voeu, 0, 10);
  Ajout(GD_IndisponibiliteSouple, 3, 5);
  // The soft range 3-5 is taken out of the wish 0-10 on all its weeks, leaving 0-2 and 6-10.
  EXPECT_EQ(DuProf(GD_Voeu), (std::vector{P(0, 2, Annee()), P(6, 10, Annee())}));
  EXPECT_EQ(DuProf(GD_IndisponibiliteSouple), std::vector{P(3, 5, Annee())});
  // A hard one removes both weaker kinds there, on its weeks only.
  Ajout(GD_IndisponibiliteDure, 0, 4, De(1, 10));
  // The hard range covers 0-4 on weeks 1-10. The wish 0-2 therefore keeps weeks 11-52, and 6-10 is
  // out of reach. The soft range 3-5 is split by place as well: 3-4 loses weeks 1-10, while 5
  // keeps the whole year.
  EXPECT_EQ(DuProf(GD_Voeu), (std::vector{P(0, 2, De(11, 52)), P(6, 10, Annee())}));
  EXPECT_EQ(DuProf(GD_IndisponibiliteSouple), (std::vector{P(3, 4, De(11, 52)), P(5, 5, Annee())}));
  // The two replacement priorities exclude each other.
  Ajout(GD_RemplacementPriorite1, 20, 30);
  // Neither priority is the stronger one: the range added last wins, so 25-26 is cut out of 20-30
  // and leaves 20-24 and 27-30.
  Ajout(GD_RemplacementPriorite2, 25, 26);
  EXPECT_EQ(DuProf(GD_RemplacementPriorite1), (std::vector{P(20, 24, Annee()), P(27, 30, Annee())}));
  EXPECT_EQ(DuProf(GD_RemplacementPriorite2), std::vector{P(25, 26, Annee())});
}

TEST_F(EditionDisponibilites, AWeakerKindYieldsWhereAStrongerOneHoldsTheWeeks) {
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 0, 10, De(1, 10));
  // The hard range holds these places on exactly the weeks asked, so no wish is stored, and the
  // call still reports success.
  Ajout(GD_Voeu, 2, 4, De(1, 10));
  EXPECT_TRUE(DuProf(GD_Voeu).empty());
  // On other weeks too: the wish for those weeks only; beyond the range on every week.
  Ajout(GD_Voeu, 2, 4, De(1, 20));
  // The request was for weeks 1-20; the hard range holds 1-10, which leaves 11-20.
  EXPECT_EQ(DuProf(GD_Voeu), std::vector{P(2, 4, De(11, 20))});
  // Here the cut is by place: 8 to 10 are held on the same weeks, 11 to 14 are free.
  Ajout(GD_IndisponibiliteSouple, 8, 14, De(1, 10));
  EXPECT_EQ(DuProf(GD_IndisponibiliteSouple), std::vector{P(11, 14, De(1, 10))});
  // The stronger record itself must come through the three additions unchanged.
  EXPECT_EQ(DuProf(GD_IndisponibiliteDure), std::vector{P(0, 10, De(1, 10))});
}

TEST_F(EditionDisponibilites, AFailedStepRollsTheWholeEditBackAndIsReported) {
  // An article the base does not have: merging deletes the neighbour, then cannot create.
  const std::uint32_t absent = prof + 100;
  // The neighbour starts at 13, right after the requested 10-12 and on the same weeks, so the
  // addition has to merge the two. That makes it delete this record before the creation fails.
  const std::uint32_t voisine = Dispo(GA_Professeur, absent, GD_Voeu, 13, 20);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(AjouterDisponibilite(base, GA_Professeur, absent, GD_Voeu, Annee(), 10, 12, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), ModuleDisponibilite);
  Liberer(r);
  // The same record number must exist again: the deletion is undone, not made good by a new record
  // with the same content.
  EXPECT_TRUE(Dispos()->Existe(voisine));
  EXPECT_EQ(Plages(GA_Professeur, absent, GD_Voeu), std::vector{P(13, 20, Annee())});
  // Taking 15-16 out of 13-20 has to leave two ranges, so this edit also needs a write on the
  // absent article and must be undone as a whole.
  EXPECT_FALSE(RetirerDisponibilite(base, GA_Professeur, absent, GD_Voeu, Annee(), 15, 16, &r));
  ASSERT_NE(r, nullptr);
  Liberer(r);
  EXPECT_EQ(Plages(GA_Professeur, absent, GD_Voeu), std::vector{P(13, 20, Annee())});
}

// ---------------------------------------------------------------------------
// Course ranges

TEST_F(EditionDisponibilites, ACourseRangeIsCutByDayUnlessItCoversWholeDays) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t fils = CreerFils(cours);
  ASSERT_NE(fils, 0u);
  // The procedures for the current course take no course number: they act on the record the course
  // table stands on, so each change of course below starts with a move of that cursor.
  ASSERT_TRUE(TCours::Table(base)->AllerA(cours));
  TResultatParCode* r = nullptr;
  // The last four numbers are first day, first step, last day and last step. Days 1 to 3 with
  // steps 2 to 5 form a rectangle: 12-15, 22-25 and 32-35, not the single run 12-35.
  EXPECT_TRUE(AjouterDisponibiliteCoursCourant(base, GD_IndisponibiliteDure, Annee(), 1, 2, 3, 5, &r));
  EXPECT_EQ(Plages(GA_Cours, cours, GD_IndisponibiliteDure),
            (std::vector{P(12, 15, Annee()), P(22, 25, Annee()), P(32, 35, Annee())}));
  // Whole days: one range, the wish yielding where the hard unavailability stands.
  EXPECT_TRUE(AjouterDisponibiliteCoursCourant(base, GD_Voeu, Annee(), 1, 0, 2, 9, &r));
  // Days 1 and 2 from step 0 to step 9 form the run 10-29. The hard ranges 12-15 and 22-25 are cut
  // out of it, and the piece 16-21 crosses the day limit, which shows that the run was not split
  // by day.
  EXPECT_EQ(Plages(GA_Cours, cours, GD_Voeu),
            (std::vector{P(10, 11, Annee()), P(16, 21, Annee()), P(26, 29, Annee())}));
  // A child adds nothing of its own and removes from its father.
  ASSERT_TRUE(TCours::Table(base)->AllerA(fils));
  // The call succeeds although nothing is stored for the child. The removal that follows, made
  // with the child still current, takes 22-25 from the father.
  EXPECT_TRUE(AjouterDisponibiliteCoursCourant(base, GD_Voeu, Annee(), 4, 0, 4, 3, &r));
  EXPECT_TRUE(Plages(GA_Cours, fils, GD_Voeu).empty());
  EXPECT_TRUE(RetirerDisponibiliteCoursCourant(base, GD_IndisponibiliteDure, Annee(), 2, 0, 2, 9, &r));
  EXPECT_EQ(Plages(GA_Cours, cours, GD_IndisponibiliteDure), (std::vector{P(12, 15, Annee()), P(32, 35, Annee())}));
  EXPECT_EQ(r, nullptr);
  // Over an array of courses, a missing one undoes the others.
  std::uint32_t faits = 9;
  // The count starts at 9 to show that the call resets it. The first course exists and could be
  // changed, yet the failure on the second takes its change back too, and the count is 0.
  EXPECT_FALSE(AjouterDisponibiliteCours(base, {cours, cours + 1000}, GD_IndisponibiliteSouple, Annee(), 0, 0, 0, 1,
                                         faits, &r));
  EXPECT_EQ(faits, 0u);
  Liberer(r);
  EXPECT_TRUE(Plages(GA_Cours, cours, GD_IndisponibiliteSouple).empty());
}

// ---------------------------------------------------------------------------
// Grids and tables

TEST_F(EditionDisponibilites, AGridBecomesAvailabilitiesAndComesBack) {
  // The grid has one cell per place for each fortnight: Quinzaines[0] for Q1 and Quinzaines[1] for
  // Q2. On the way in, bit 30 stands for a hard unavailability, bit 29 for a soft one and bit 28
  // for a wish.
  TGrilleDisponibilites g(50);
  for (std::uint32_t p = 0; p <= 2; ++p) g.Quinzaines[0][p] = g.Quinzaines[1][p] = BitGrille30;
  for (std::uint32_t p = 3; p <= 4; ++p) g.Quinzaines[0][p] = BitGrille29;
  g.Quinzaines[1][7] = BitGrille28;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(DisponibilitesDepuisGrille(base, prof, GA_Professeur, g, Annee(), &r)) << TexteResultat(r);
  // Places 0-2 are marked in both fortnights, so one record on every week comes out, not one for
  // each fortnight. Places 3-4 are marked in Q1 alone and get the odd weeks; place 7, in Q2 alone,
  // gets the even ones.
  EXPECT_EQ(DuProf(GD_IndisponibiliteDure), std::vector{P(0, 2, De(1, 52))});
  EXPECT_EQ(DuProf(GD_IndisponibiliteSouple), std::vector{P(3, 4, Impaires(52))});
  EXPECT_EQ(DuProf(GD_Voeu), std::vector{P(7, 7, Paires(52))});

  TGrilleDisponibilites retour(50);
  GrilleDisponibilitesRessource(base, 0, prof, Annee(), retour);
  // Reading back adds bit 27 where the availability covers all the requested weeks of the
  // fortnight. The grid read is thus not bit for bit the grid that was written.
  EXPECT_EQ(retour.Quinzaines[0][1], BitGrille30 | BitGrille27);
  EXPECT_EQ(retour.Quinzaines[1][1], BitGrille30 | BitGrille27);
  EXPECT_EQ(retour.Quinzaines[0][3], BitGrille29 | BitGrille27);
  EXPECT_EQ(retour.Quinzaines[1][3], 0u);
  EXPECT_EQ(retour.Quinzaines[1][7], BitGrille28 | BitGrille27);
  // A part of a fortnight's weeks: the kind without the full-coverage bit.
  TGrilleDisponibilites partielle(50);
  // The request is for weeks 1-4 and the record covers 1-3. In Q1, weeks 1 and 3 are both covered,
  // so the kind's bit 26 comes with bit 24. In Q2, week 2 is covered but week 4 is not, so bit 26
  // stands alone. For this replacement kind, bit 24 plays the part that bit 27 plays for the
  // others.
  Dispo(GA_Professeur, prof, GD_RemplacementPriorite1, 40, 41, De(1, 3));
  GrilleDisponibilitesRessource(base, 0, prof, De(1, 4), partielle);
  EXPECT_EQ(partielle.Quinzaines[0][40], BitGrille26 | BitGrille24);
  EXPECT_EQ(partielle.Quinzaines[1][40], BitGrille26);
}

// Stored places are used as indexes, so a record that does not fit the week of 50 places has to be
// left out before the table is touched. Three such records sit beside two good ones here.
TEST_F(EditionDisponibilites, TablesSkipAvailabilitiesWhosePlacesIndexNoGrid) {
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 5, 6, De(1, 10));
  Dispo(GA_Professeur, prof, GD_IndisponibiliteSouple, 6, 7, De(3, 4));
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 48, 70);          // past the week
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 9, 8);            // end before start
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 0xFFFFFFF0u, 3);  // far beyond
  // The table gives, for each place, the unavailable weeks among those asked: the hard range on
  // weeks 1-10 shows as 1-5.
  const std::vector<TDH> table = TableIndisponibilitesRessource(base, 0, prof, De(1, 5));
  ASSERT_EQ(table.size(), 50u);
  EXPECT_EQ(table[5], De(1, 5));
  // Place 6 lies in both ranges: weeks 1-5 of the hard one and 3-4 of the soft one unite to 1-5.
  EXPECT_EQ(table[6], De(1, 5));
  EXPECT_EQ(table[7], De(3, 4));
  EXPECT_TRUE(table[8].EstVide());
  // The range 48-70 is dropped whole rather than cut at the last place, so 49 stays empty.
  EXPECT_TRUE(table[49].EstVide());
  // With the final true the table keeps hard unavailabilities alone, so place 7, which has a soft
  // one, is empty.
  EXPECT_TRUE(TableIndisponibilitesRessource(base, 0, prof, De(1, 5), true)[7].EstVide());
  EXPECT_TRUE(TableIndisponibilitesRessource(base, 0, prof, {})[5].EstVide());
  EXPECT_TRUE(IndisponibleAPlace(base, 0, prof, De(9, 9), false, 6));
  // The flag works the other way round from the table's: here false ignores soft unavailabilities
  // and true counts them, as the next line shows for the same place and week.
  EXPECT_FALSE(IndisponibleAPlace(base, 0, prof, De(3, 3), false, 7));
  EXPECT_TRUE(IndisponibleAPlace(base, 0, prof, De(3, 3), true, 7));
  EXPECT_EQ(DisponibilitesAPlaceSurDomaine(base, 0, prof, 49, Annee()), 0u);
  TGrilleDisponibilites g(50);
  GrilleDisponibilitesRessource(base, 0, prof, Annee(), g);
  EXPECT_EQ(g.Quinzaines[0][49], 0u);
}

TEST_F(EditionDisponibilites, APartStandsForItsClassAndARoomForItsOutermostGroup) {
  const std::uint32_t classe = NouvelleClasse();
  const std::uint32_t partie = NouvellePartie(classe);
  Dispo(GA_Classe, classe, GD_IndisponibiliteDure, 4, 4);
  // The record belongs to the class, yet asking for the part finds it: kind 3 is read through its
  // class.
  EXPECT_TRUE(IndisponibleAPlace(base, 3, partie, Annee(), false, 4));
  // This query returns the kind's bit without the coverage bit 27 that the grid reading adds.
  EXPECT_EQ(DisponibilitesAPlaceSurDomaine(base, 3, partie, 4, Annee()), BitGrille30);

  const std::uint32_t salle = AjouterRessource(4), groupe = AjouterRessource(4), externe = AjouterRessource(4);
  const auto relier = [&](std::uint32_t g, std::uint32_t s) {
    TypeRelationSalles r;
    r.NumeroGroupe = g;
    r.NumeroSalle = s;
    r.Priorite = 1;
    return Ajouter(GenreRelationSalles, &r);
  };
  relier(groupe, salle);
  relier(externe, groupe);
  // The climb goes from the room to its group, then to the group holding that group, and stops
  // where no further group exists. A resource that is not a room, as on the next line, stands for
  // itself.
  EXPECT_EQ(NumeroPrincipalDisponibilite(base, 4, salle), externe);
  EXPECT_EQ(NumeroPrincipalDisponibilite(base, 2, classe), classe);
  // A loop of groups ends where it closes.
  relier(salle, externe);
  const std::uint32_t racine = NumeroPrincipalDisponibilite(base, 4, salle);
  // With externe placed inside salle the three links close a ring that has no outermost group. The
  // test asks that the climb ends on a member of the ring and leaves open which one.
  EXPECT_TRUE(racine == salle || racine == groupe || racine == externe);
}

// ---------------------------------------------------------------------------
// Checks

TEST_F(EditionDisponibilites, ChecksReportAndDeleteWrongAvailabilities) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t fils = CreerFils(cours);
  struct Cas {
    const char* Message;
    std::uint32_t Numero;
  };
  // Each record breaks one rule and is otherwise plausible, so that each message can be tied to
  // its own record. Place 50 is the first one outside a week numbered 0 to 49. The last record is
  // correct in itself but belongs to a child course, whose availabilities are held by the father.
  const std::vector<Cas> cas{
      {"GenreArticle incorrect pour le Disponibilite ", Dispo(4, prof, GD_Voeu, 1, 1)},
      {"GenreDisponibilite incorrect pour le Disponibilite ", Dispo(GA_Professeur, prof, 5, 1, 1)},
      {"NumeroArticle incorrect pour le Disponibilite ", Dispo(GA_Professeur, prof + 100, GD_Voeu, 1, 1)},
      {"PlaceDebut incorrect pour le Disponibilite ", Dispo(GA_Professeur, prof, GD_Voeu, 50, 50)},
      {"PlaceFin incorrect pour le Disponibilite ", Dispo(GA_Professeur, prof, GD_Voeu, 2, 50)},
      {"PlaceDebut > PlaceFin pour le Disponibilite ", Dispo(GA_Professeur, prof, GD_Voeu, 10, 9)},
      {"DomaineDisponibilite incorrect pour le Disponibilite ", Dispo(GA_Professeur, prof, GD_Voeu, 3, 3, TDH{})},
      {"Il existe des disponibilités affectées à un cours fils : Disponibilite ",
       Dispo(GA_Cours, fils, GD_Voeu, 1, 1)},
  };
  const std::uint32_t bonne = Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 20, 29);
  // With false the check reports and leaves the table alone: every wrong record is still there in
  // the loop below.
  const std::string signale = VerifierTable(Dispos(), false);
  for (const Cas& c : cas) {
    EXPECT_NE(signale.find(c.Message), std::string::npos) << c.Message << "\n" << signale;
    EXPECT_TRUE(Dispos()->Existe(c.Numero));
  }
  // The semicolon in the searched text keeps a number from matching the start of a longer one,
  // such as 1 in 10.
  EXPECT_EQ(signale.find("N°" + std::to_string(bonne) + ";"), std::string::npos) << signale;
  const std::string corrige = VerifierTable(Dispos(), true);
  EXPECT_NE(corrige.find("Suppression du Disponibilite"), std::string::npos) << corrige;
  for (const Cas& c : cas) EXPECT_FALSE(Dispos()->Existe(c.Numero)) << c.Message;
  EXPECT_TRUE(Dispos()->Existe(bonne));
  // A second check must have nothing to say, so the deletions neither left nor caused another
  // fault.
  EXPECT_EQ(VerifierTable(Dispos(), false), "");
}

TEST_F(EditionDisponibilites, ChecksTrimWeeksBeyondTheYearAndKeepOneOfIdenticalRecords) {
  // Weeks 50-54 still hold 50-52 once trimmed to the year, so this record is kept and shortened.
  // The next one, on 53-55, would have no week left and is deleted instead.
  const std::uint32_t longue = Dispo(GA_Professeur, prof, GD_Voeu, 1, 2, De(50, 54));
  const std::uint32_t hors = Dispo(GA_Professeur, prof, GD_Voeu, 5, 5, De(53, 55));
  const std::uint32_t premiere = Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 8, 9);
  // Same article, kind, places and weeks as the record before. The first of the two is the one
  // that must survive.
  const std::uint32_t seconde = Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 8, 9);
  const std::string signale = VerifierTable(Dispos(), false);
  EXPECT_NE(signale.find("DomaineDisponibilite plus grand que domaine plein pour la Disponibilite "), std::string::npos);
  EXPECT_NE(signale.find("Il existe des doublons pour la disponibilite "), std::string::npos);
  const std::string corrige = VerifierTable(Dispos(), true);
  EXPECT_NE(corrige.find("Correction doublons pour le Disponibilite "), std::string::npos) << corrige;
  EXPECT_EQ(Plages(GA_Professeur, prof, GD_Voeu), std::vector{P(1, 2, De(50, 52))});
  EXPECT_TRUE(Dispos()->Existe(longue));
  EXPECT_FALSE(Dispos()->Existe(hors));
  EXPECT_TRUE(Dispos()->Existe(premiere));
  EXPECT_FALSE(Dispos()->Existe(seconde));
  EXPECT_EQ(VerifierTable(Dispos(), false), "");
}

TEST_F(EditionDisponibilites, DumpNamesTheKinds) {
  const std::uint32_t salle = AjouterRessource(4);
  const std::uint32_t n = Dispo(GA_Salle, salle, GD_IndisponibiliteSouple, 1, 2);
  // The mask chooses the fields to print. 0x1FF asks for the nine lowest ones, and bit 4 alone,
  // used further down, gives the article's number under the name of its kind.
  const std::string texte = DecrireArticle(Dispos(), n, 0x1FF);
  EXPECT_NE(texte.find("GenreArticle = GA_Salle;"), std::string::npos) << texte;
  EXPECT_NE(texte.find("GenreDisponibilite = GD_IndisponibiliteSouple;"), std::string::npos) << texte;
  // The article under its kind's name, by number or by ident.
  EXPECT_NE(texte.find(" Salle = " + std::to_string(salle) + ";"), std::string::npos) << texte;
  std::uint32_t ident = 0;
  ASSERT_TRUE(TableDuGenre(base, "SALLE")->IdentDeNumero(salle, ident));
  // The final true prints the ident of the room where the number stood before.
  const std::string parIdent = DecrireArticle(Dispos(), n, 1u << 4, {}, 0, 0, true);
  EXPECT_NE(parIdent.find(" Salle = " + std::to_string(ident) + ";"), std::string::npos) << parIdent;
  const std::uint32_t p = Dispo(GA_Professeur, prof, GD_Voeu, 1, 2);
  EXPECT_NE(DecrireArticle(Dispos(), p, 1u << 4).find(" Professeur = " + std::to_string(prof) + ";"), std::string::npos);
  // With a depth, the article's own dump follows on its line.
  const std::string detail = DecrireArticle(Dispos(), p, 1u << 4, {}, 0, 1);
  EXPECT_NE(detail.find("\r\n"), std::string::npos) << detail;
  EXPECT_NE(detail.find(TAccesProfesseurs::GetNom(base, prof)), std::string::npos) << detail;
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ModifierDomaineDisponibiliteNumero(base, n, Annee(), &r, 0));  // the same weeks: no order
  // No record has this number, and the secondary code 3 says so. The line before succeeds without
  // writing, because the record already has the whole year.
  EXPECT_FALSE(ModifierDomaineDisponibiliteNumero(base, n + 50, Annee(), &r, 0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCodeSecondaire(), 3u);
  Liberer(r);
}

// ---------------------------------------------------------------------------
// Changes of the school year

TEST_F(EditionDisponibilites, ALongerYearExtendsEachFortnightAndAShorterOneCutsIt) {
  // The fortnights of the longer year are set before the call, since they tell to which fortnight
  // week 53 (Q1) and week 54 (Q2) belong.
  grille.Valeur.DomainesFrequences = {De(1, 54), Impaires(54), Paires(54)};
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t impaire = Dispo(GA_Professeur, prof, GD_Voeu, 1, 1, De(51, 51));
  const std::uint32_t paire = Dispo(GA_Professeur, prof, GD_Voeu, 2, 2, De(50, 50) | De(52, 52));
  const std::uint32_t duCours = Dispo(GA_Cours, cours, GD_Voeu, 3, 3, De(51, 52));
  TResultatParCode* r = nullptr;
  // Week 53 copies week 51, the last of Q1 in the old year, and week 54 copies 52, the last of Q2.
  // The first record held 51 and gains 53; the second held 52 and gains 54.
  ASSERT_TRUE(AjusterDisponibilitesNombreSemaines(base, 52, 54, &r)) << TexteResultat(r);
  EXPECT_EQ(DuProf(GD_Voeu),
            (std::vector{P(1, 1, De(51, 51) | De(53, 53)), P(2, 2, De(50, 50) | De(52, 52) | De(54, 54))}));
  // The course held both 51 and 52, so it would have gained both new weeks if courses were
  // extended; they are left as they are.
  EXPECT_EQ(Plages(GA_Cours, cours, GD_Voeu), std::vector{P(3, 3, De(51, 52))});

  // Checking (mode 1) leaves the base file as it was.
  const std::vector<std::uint8_t> avant = Fichier();
  ASSERT_TRUE(AjusterDisponibilitesNombreSemaines(base, 54, 50, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(Fichier(), avant);

  // Shorter: weeks up to 52 go; those beyond wait for the check, which trims or deletes.
  ASSERT_TRUE(AjusterDisponibilitesNombreSemaines(base, 54, 50, &r)) << TexteResultat(r);
  // The year goes from 54 to 50 weeks: 51 and 52 are removed here, leaving 53 in the first record
  // and 50 with 54 in the second.
  EXPECT_EQ(DuProf(GD_Voeu), (std::vector{P(1, 1, De(53, 53)), P(2, 2, De(50, 50) | De(54, 54))}));
  (void)VerifierTable(Dispos(), true);
  // Once the check trims week 53 the first record has no week left and is deleted. The second
  // still has week 50 and keeps its number.
  EXPECT_FALSE(Dispos()->Existe(impaire));
  EXPECT_TRUE(Dispos()->Existe(paire));
  EXPECT_EQ(DuProf(GD_Voeu), std::vector{P(2, 2, De(50, 50))});
  EXPECT_EQ(Plages(GA_Cours, cours, GD_Voeu), std::vector{P(3, 3, De(51, 52))});
  EXPECT_TRUE(Dispos()->Existe(duCours));
}

TEST_F(EditionDisponibilites, AMovedPeriodBoundaryFollowsTheFortnightsReferenceWeeks) {
  const std::uint32_t calendrier = 7;
  const std::uint32_t classe = NouvelleClasse(), autre = NouvelleClasse();
  // The two classes follow different calendars, so a change to the first calendar must reach one
  // of them and not the other. The teacher belongs to neither.
  classes.Calendriers[{2, classe}] = calendrier;
  classes.Calendriers[{2, autre}] = calendrier + 1;
  Dispo(GA_Professeur, prof, GD_Voeu, 1, 1, De(9, 9));
  Dispo(GA_Classe, classe, GD_Voeu, 1, 1, De(8, 10));
  Dispo(GA_Classe, autre, GD_Voeu, 1, 1, De(9, 9));
  TResultatParCode* r = nullptr;
  // The boundary after week 10 moves one week later. Week 11 is odd, so it takes what week 9, the
  // last Q1 week before it, had: the teacher and the first class both held week 9 and gain 11. The
  // other class held it too but follows another calendar.
  ASSERT_TRUE(AjusterDisponibilitesLimitePeriode(base, calendrier, true, 10, 1, &r)) << TexteResultat(r);
  EXPECT_EQ(DuProf(GD_Voeu), std::vector{P(1, 1, De(9, 9) | De(11, 11))});
  EXPECT_EQ(Plages(GA_Classe, classe, GD_Voeu), std::vector{P(1, 1, De(8, 11))});
  EXPECT_EQ(Plages(GA_Classe, autre, GD_Voeu), std::vector{P(1, 1, De(9, 9))});
  // Earlier: weeks 8 and 9 follow the first week of each fortnight from week 10.
  ASSERT_TRUE(AjusterDisponibilitesLimitePeriode(base, calendrier, false, 10, 2, &r)) << TexteResultat(r);
  // Week 8 takes the state of week 10 and week 9 that of week 11. The teacher has 11 but not 10,
  // so 9 stays and 8 stays out; the class has both and keeps 8-11.
  EXPECT_EQ(DuProf(GD_Voeu), std::vector{P(1, 1, De(9, 9) | De(11, 11))});
  EXPECT_EQ(Plages(GA_Classe, classe, GD_Voeu), std::vector{P(1, 1, De(8, 11))});
}

TEST_F(EditionDisponibilites, AShiftedYearRenumbersTheWeeksAndFillsTheGainedOnes) {
  // The year starts two weeks later and keeps 52 weeks: old 3 becomes 1, old 52 becomes 50,
  // new weeks 51 and 52 follow the old last week of their fortnight.
  Dispo(GA_Professeur, prof, GD_Voeu, 1, 1, De(3, 4));
  Dispo(GA_Professeur, prof, GD_Voeu, 2, 2, De(51, 52));
  Dispo(GA_Professeur, prof, GD_Voeu, 4, 4, De(1, 2));
  TResultatParCode* r = nullptr;
  // The arguments are the first and last weeks of the new year in the old numbering, then the old
  // number of weeks. Weeks 3 to 54 make 52 weeks, each old number dropping by 2.
  ASSERT_TRUE(DecalerDisponibilites(base, 3, 54, 52, &r)) << TexteResultat(r);
  const std::vector<TPlage> apres = DuProf(GD_Voeu);
  // Weeks 1 and 2 fall before the new start, so the third record has nothing left and disappears.
  ASSERT_EQ(apres.size(), 2u);
  EXPECT_EQ(apres[0], P(1, 1, De(1, 2)));
  EXPECT_EQ(std::get<0>(apres[1]), 2u);
  const TDH fin = TMethodesDomaine::DepuisInt64(std::get<2>(apres[1]));
  EXPECT_TRUE(fin.Contient(49) && fin.Contient(50));
  // Old weeks 51 and 52 are now 49 and 50, the last of each fortnight. Both were held, so both
  // gained weeks must be held as well.
  EXPECT_EQ((fin & De(51, 52)).Compter(), 2);
}

TEST_F(EditionDisponibilites, AYearLengthenedPastWeek52GivesTheNewWeeksByFortnight) {
  // Q1 the odd weeks, Q2 the even ones; the year grows at its end from 52 to 54 weeks: week 53
  // follows week 51 (Q1's last), week 54 follows week 52 (Q2's last).
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 1, 1, De(51, 51));
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 2, 2, De(52, 52));
  // Holds neither 51 nor 52, the weeks that the new ones copy, and so must not gain any.
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 3, 3, De(1, 50));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(DecalerDisponibilites(base, 1, 54, 52, &r)) << TexteResultat(r);
  EXPECT_EQ(DuProf(GD_IndisponibiliteDure),
            (std::vector{P(1, 1, De(51, 51) | De(53, 53)), P(2, 2, De(52, 52) | De(54, 54)), P(3, 3, De(1, 50))}));
}

TEST_F(EditionDisponibilites, FreeDaysNeedARunOfFreeStepsAsLongAsAsked) {
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 2, 7, De(1, 5));  // day 0: steps 0-1 and 8-9 free
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 10, 19, De(1, 1));
  // Results are indexed by week, then by day. A run of 2 steps is asked for on weeks 1 to 6.
  const TJoursLibres deux = JoursLibresRessource(base, 0, prof, 2, De(1, 6));
  EXPECT_TRUE(deux[1][0]);
  // Place 10 to 19 is the whole of day 1, blocked on week 1 alone, so the same day is free on week
  // 2.
  EXPECT_FALSE(deux[1][1]);
  EXPECT_TRUE(deux[2][1]);
  const TJoursLibres trois = JoursLibresRessource(base, 0, prof, 3, De(1, 6));
  // Steps 0-1 and 8-9 add up to 4 free steps, but neither run reaches 3: the steps have to follow
  // one another. Week 6 lies outside the range's weeks and has the whole day.
  EXPECT_FALSE(trois[5][0]);
  EXPECT_TRUE(trois[6][0]);
  EXPECT_FALSE(trois[7][0]);  // not asked
  const TJoursLibres aucune = JoursLibresRessource(base, 0, prof, 1, {});
  EXPECT_FALSE(aucune[1][0]);
  // A course's own length (3 steps): 2 free steps on day 0 are too few, 3 on day 4 enough.
  TypeCours modele = Modele(0, 3);
  const std::uint32_t cours = CreerCours(modele);
  // Blocks places 2 to 46, which leaves 0 and 1 on day 0 and 47 to 49 on day 4.
  Dispo(GA_Cours, cours, GD_IndisponibiliteDure, 2, 46, De(1, 52));
  const TJoursLibres libres = JoursLibresCours(base, cours, De(1, 2));
  EXPECT_FALSE(libres[1][0]);
  EXPECT_TRUE(libres[1][4]);
  // For a course that does not exist the table still has its cells, all empty, so indexing it by
  // place remains valid.
  EXPECT_TRUE(TableIndisponibilitesCours(base, cours + 1000, Annee())[5].EstVide());
  ASSERT_TRUE(TCours::Table(base)->AllerA(cours));
  // The course is the current one and no weeks are passed; place 47 is the first one free after
  // the blocked range.
  EXPECT_TRUE(CoursIndisponibleAPlace(base, 2));
  EXPECT_FALSE(CoursIndisponibleAPlace(base, 47));
}

TEST_F(EditionDisponibilites, ACourseGridReplacesTheCoursesAvailabilitiesOnTheWeeks) {
  const std::uint32_t cours = CreerCours(Modele());
  Dispo(GA_Cours, cours, GD_Voeu, 40, 45, Annee());
  Dispo(GA_Cours, cours, GD_IndisponibiliteDure, 0, 9, Annee());
  // The bits of a course grid differ from those of a resource grid: bit 30 is still the hard
  // unavailability, but bit 25 is the soft one and bit 29 the wish.
  TGrilleDisponibilites g(50);
  g.Quinzaines[0][1] = g.Quinzaines[0][2] = BitGrille30;
  // A cell counts for the requested weeks of both fortnights, not for its own alone: this Q2 mark
  // gives a soft record on weeks 1-10, odd and even.
  g.Quinzaines[1][3] = BitGrille25;  // Q1's cell empty: Q2's is taken
  g.Quinzaines[0][4] = BitGrille29;
  ASSERT_TRUE(TCours::Table(base)->AllerA(cours));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierDisponibilitesCoursCourant(base, g, De(1, 10), &r)) << TexteResultat(r);
  // On weeks 1-10 the old hard range gives way to the grid's 1-2, and outside them it goes on as
  // 0-9 on weeks 11-52. The wish 40-45, absent from the grid, likewise keeps 11-52 alone.
  EXPECT_EQ(Plages(GA_Cours, cours, GD_IndisponibiliteDure),
            (std::vector{P(0, 9, De(11, 52)), P(1, 2, De(1, 10))}));
  EXPECT_EQ(Plages(GA_Cours, cours, GD_IndisponibiliteSouple), std::vector{P(3, 3, De(1, 10))});
  EXPECT_EQ(Plages(GA_Cours, cours, GD_Voeu), (std::vector{P(4, 4, De(1, 10)), P(40, 45, De(11, 52))}));
  // On the whole year the grid alone stays.
  ASSERT_TRUE(ModifierDisponibilitesCoursCourant(base, g, Annee(), &r)) << TexteResultat(r);
  // With every week covered by the request nothing of the former ranges 0-9 and 40-45 can remain.
  EXPECT_EQ(Plages(GA_Cours, cours, GD_IndisponibiliteDure), std::vector{P(1, 2, Annee())});
  EXPECT_EQ(Plages(GA_Cours, cours, GD_Voeu), std::vector{P(4, 4, Annee())});
}

TEST_F(EditionDisponibilites, TheCourseSheetGridShowsTheFathersAvailabilitiesAndTheFortnightItDoesNotRunIn) {
  const std::uint32_t cours = CreerCours(Modele());
  // The child's own week choice counts: "S1".
  TypeCours modeleFils = Modele(0, 1);
  modeleFils.Parente = PC_CoursFils;
  modeleFils.CoursPere = cours;
  modeleFils.ChoixSemaine = 1;
  const std::uint32_t fils = CreerCours(modeleFils);
  ASSERT_NE(fils, 0u);
  // One record of each kind is laid on weeks 1-10, then one on weeks that will not be asked for
  // and one whose end does not fit the week. They belong to the father, while the child is made
  // current.
  Dispo(GA_Cours, cours, GD_Voeu, 4, 5, De(1, 10));
  Dispo(GA_Cours, cours, GD_IndisponibiliteSouple, 6, 6, De(1, 10));
  Dispo(GA_Cours, cours, GD_IndisponibiliteDure, 7, 8, De(1, 10));
  Dispo(GA_Cours, cours, GD_IndisponibiliteDure, 20, 20, De(30, 40));  // other weeks
  Dispo(GA_Cours, cours, GD_IndisponibiliteDure, 40, 99, De(1, 10));   // places beyond the week
  // The sheet of the child shows its father's availabilities.
  ASSERT_TRUE(TCours::Table(base)->AllerA(fils));

  // Marked: each cell takes the working flags with bit 26; the value bits stay.
  TGrilleDisponibilites g(50);
  // The cells are filled beforehand to tell what is kept from what is replaced: the 5 in the low
  // bits must survive, the old hard mark must not.
  g.Quinzaines[0][4] = 5 | BitGrille30;
  g.Quinzaines[0][9] = BitGrille28;
  GrilleDisponibilitesCours(base, g, De(1, 20), true);
  // The father's wish (bit 29) replaces the old bit 30, and bit 26 is set, as it is on every cell
  // checked after this call.
  EXPECT_EQ(g.Quinzaines[0][4], 5 | BitGrille29 | BitGrille26);
  EXPECT_EQ(g.Quinzaines[0][6], BitGrille25 | BitGrille26);
  EXPECT_EQ(g.Quinzaines[0][8], BitGrille30 | BitGrille26);
  // The former bit 28 has gone although no availability covers the place: the flags are rebuilt,
  // not added to.
  EXPECT_EQ(g.Quinzaines[0][9], BitGrille26);
  EXPECT_EQ(g.Quinzaines[0][20], BitGrille26);
  // The range 40-99 is skipped entirely, so even its places inside the week carry no hard mark.
  EXPECT_EQ(g.Quinzaines[0][45], BitGrille26);
  // An "S1" course does not run in Q2.
  EXPECT_EQ(g.Quinzaines[1][0], BitGrille24 | BitGrille26);
  // The marks add up: the father's hard unavailability and bit 24 for the fortnight in which the
  // course does not run.
  EXPECT_EQ(g.Quinzaines[1][7], BitGrille30 | BitGrille24 | BitGrille26);

  // Unmarked: bit 24 goes; the cells the sheet changed lose bit 26 and keep both marks.
  g.Quinzaines[0][9] = BitGrille30;                // a hard unavailability put on the sheet
  g.Quinzaines[0][7] = BitGrille26;                // the sheet took one away
  g.Quinzaines[1][5] = BitGrille29 | BitGrille25;  // one mark more than the wish
  // With false the call compares each cell with the availabilities again to find those edited
  // since the marking.
  GrilleDisponibilitesCours(base, g, De(1, 20), false);
  EXPECT_EQ(g.Quinzaines[0][4], 5 | BitGrille29 | BitGrille26);  // as the availabilities say
  // No availability covers place 9, so the hard mark comes from the sheet: it stays, and the loss
  // of bit 26 tells that the cell was changed.
  EXPECT_EQ(g.Quinzaines[0][9], BitGrille30);
  // The sheet has no mark here but the father's hard range still covers the place. The two are
  // united, so bit 30 is back, and the difference shows by the missing bit 26.
  EXPECT_EQ(g.Quinzaines[0][7], BitGrille30);
  // The availability gives bit 29 and the sheet 29 with 25; the union keeps both and bit 26 goes.
  EXPECT_EQ(g.Quinzaines[1][5], BitGrille29 | BitGrille25);
  EXPECT_EQ(g.Quinzaines[1][0], BitGrille26);
  EXPECT_EQ(g.Quinzaines[1][7], BitGrille30 | BitGrille26);

  // "S2" marks Q1; on weeks the availabilities miss only the fortnight mark is left.
  TypeCours s2 = Modele();
  s2.ChoixSemaine = 2;
  const std::uint32_t autre = CreerCours(s2);
  Dispo(GA_Cours, autre, GD_Voeu, 1, 1, De(1, 10));
  ASSERT_TRUE(TCours::Table(base)->AllerA(autre));
  TGrilleDisponibilites h(50);
  // The wish holds weeks 1-10 and 11-20 are asked for, so it does not show. Asking for 1-20
  // afterwards brings it in.
  GrilleDisponibilitesCours(base, h, De(11, 20), true);
  EXPECT_EQ(h.Quinzaines[0][1], BitGrille24 | BitGrille26);
  EXPECT_EQ(h.Quinzaines[1][1], BitGrille26);
  GrilleDisponibilitesCours(base, h, De(1, 20), true);
  EXPECT_EQ(h.Quinzaines[1][1], BitGrille29 | BitGrille26);
}

TEST_F(EditionDisponibilites, StandardResetWritesEachGridBackOnEveryWeekAndKeepsReplacementRanges) {
  // Both teachers are registered like the others, then one is put among the empty ones and the
  // other among the not designated ones. The deletion near the end has to pass over both.
  const std::uint32_t vide = AjouterRessource(0), nonDesigne = AjouterRessource(0);
  classes.Ressources.insert({0, vide});
  classes.Vides.insert({0, vide});
  classes.Ressources.insert({0, nonDesigne});
  classes.NonDesignes.insert(nonDesigne);
  const std::uint32_t salle = AjouterRessource(4), groupe = AjouterRessource(4);
  classes.Ressources.insert({4, salle});
  classes.Ressources.insert({4, groupe});
  TypeRelationSalles rel;
  rel.NumeroGroupe = groupe;
  rel.NumeroSalle = salle;
  rel.Priorite = 1;
  Ajouter(GenreRelationSalles, &rel);
  // Weeks 1 and 2 touch one week of each fortnight, so the reset widens this range to the whole
  // year. The wish is on odd weeks alone and must stay in Q1.
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 0, 2, De(1, 2));
  Dispo(GA_Professeur, prof, GD_Voeu, 3, 4, Impaires(52));
  Dispo(GA_Professeur, prof, GD_RemplacementPriorite1, 5, 6, De(1, 3));
  const std::uint32_t enGroupe = Dispo(GA_Salle, salle, GD_Voeu, 7, 7, De(1, 1));

  // Checking writes nothing.
  const std::vector<std::uint8_t> avant = Fichier();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ReinitialiserDisponibilitesStandards(base, Annee(), Annee(), &r, 1)) << TexteResultat(r);
  EXPECT_EQ(Fichier(), avant);

  ASSERT_TRUE(ReinitialiserDisponibilitesStandards(base, Annee(), Annee(), &r)) << TexteResultat(r);
  EXPECT_EQ(DuProf(GD_IndisponibiliteDure), std::vector{P(0, 2, Annee())});
  EXPECT_EQ(DuProf(GD_Voeu), std::vector{P(3, 4, Impaires(52))});
  // Weeks 1-3 would have been widened if this kind went through the grid; the replacement range
  // keeps its weeks instead.
  EXPECT_EQ(DuProf(GD_RemplacementPriorite1), std::vector{P(5, 6, De(1, 3))});
  // The room belongs to a group, whose availabilities stand for it, so the record of the room
  // itself is passed over.
  EXPECT_TRUE(Dispos()->Existe(enGroupe));

  // Deleting every teacher's: the empty and the not-designated teachers keep theirs.
  Dispo(GA_Professeur, vide, GD_Voeu, 1, 1);
  Dispo(GA_Professeur, nonDesigne, GD_Voeu, 1, 1);
  ASSERT_TRUE(SupprimerDisponibilitesDesRessources(base, 0, &r)) << TexteResultat(r);
  EXPECT_TRUE(DisponibilitesDeArticle(base, GA_Professeur, prof, Annee()).empty());
  EXPECT_EQ(Plages(GA_Professeur, vide, GD_Voeu).size(), 1u);
  EXPECT_EQ(Plages(GA_Professeur, nonDesigne, GD_Voeu).size(), 1u);

  // Without the class services nothing is done.
  ServicesClasses(contexte, 0).Classes = nullptr;
  EXPECT_FALSE(ReinitialiserDisponibilitesStandards(base, Annee(), Annee(), &r));
  EXPECT_NE(r, nullptr);
  Liberer(r);
}

// ---------------------------------------------------------------------------
// Merge of another base

TEST_F(EditionDisponibilites, MergedAvailabilitiesFollowTheirArticleIntoThisGrid) {
  // The source works Monday to Friday in 20 steps of 30 minutes; this base 10 steps of an hour.
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TGrilleFixe grilleSource;
  // The source has 100 places: day 1 runs from 20 to 39, two places for each one of this base.
  grilleSource.Valeur = GrilleEssai(30, 20, {0, 1, 2, 3, 4});
  grilleSource.Valeur.DomainesFrequences = grille.Valeur.DomainesFrequences;
  ServicesParametres(contexte, autre->GetNumero()).Grille = &grilleSource;
  TypeNombreEssai vierge;
  const std::uint32_t profSource = AjouterDans(autre, GenresRessourcesEssai[0], &vierge);
  const std::uint32_t salleSource = AjouterDans(autre, GenresRessourcesEssai[4], &vierge);
  const std::uint32_t groupeSource = AjouterDans(autre, GenresRessourcesEssai[4], &vierge);
  TypeRelationSalles rel;
  rel.NumeroGroupe = groupeSource;
  rel.NumeroSalle = salleSource;
  rel.Priorite = 1;
  AjouterDans(autre, GenreRelationSalles, &rel);
  const auto dispo = [&](std::uint8_t ga, std::uint32_t article, std::uint32_t debut, std::uint32_t fin) {
    TypeDisponibilite d;
    d.GenreArticle = ga;
    d.NumeroArticle = article;
    d.GenreDisponibilite = GD_IndisponibiliteDure;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.DomaineDisponibilite = De(1, 10);
    AjouterDans(autre, GenreDisponibilite, &d);
  };
  // Steps 4 to 7 of day 1 in half hours are steps 2 and 3 in hours, so places 12-13. The next
  // range becomes 14-19, and as both touch on the same weeks they end as one record, 12-19.
  dispo(GA_Professeur, profSource, 24, 27);  // day 1, 12:00-14:00 in half hours
  dispo(GA_Professeur, profSource, 28, 39);  // to the end of day 1: joins the one before
  dispo(GA_Salle, salleSource, 0, 3);        // a room in a group: the group's stand for it
  dispo(GA_Salle, groupeSource, 0, 3);

  // The resources found again in this base (their kinds note it when they merge).
  const std::uint32_t groupe = AjouterRessource(4);
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  // 1 is a merge; the tests below use 3 for a conversion, which treats the week's limits and the
  // calendars differently.
  parametres->Genre = 1;
  parametres->Correspondances.NoterCorrespondanceFusion(TableDuGenre(autre, GenresRessourcesEssai[0].Nom), profSource,
                                                        prof);
  parametres->Correspondances.NoterCorrespondanceFusion(TableDuGenre(autre, GenresRessourcesEssai[4].Nom),
                                                        groupeSource, groupe);
  // The room is mapped to a number that no room of this base has. Its own availability must not be
  // transferred at all, which the total of two records confirms.
  parametres->Correspondances.NoterCorrespondanceFusion(TableDuGenre(autre, GenresRessourcesEssai[4].Nom),
                                                        salleSource, groupe + 1000);
  (void)TCustomNetTable::Fusionner(Dispos(), TableDuGenre(autre, GenreDisponibilite.Nom), parametres.get());
  TResultat* erreurs = nullptr;
  parametres->TransfererResultat(erreurs);
  EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
  Liberer(erreurs);
  EXPECT_EQ(DuProf(GD_IndisponibiliteDure), std::vector{P(12, 19, De(1, 10))});
  EXPECT_EQ(Plages(GA_Salle, groupe, GD_IndisponibiliteDure), std::vector{P(0, 1, De(1, 10))});
  EXPECT_EQ(Dispos()->NombreArticles(), 2u);
  // The order matters: the parameters refer to the source base, and clearing its grid reads the
  // base's number, so the base is freed last.
  parametres.reset();
  ServicesParametres(contexte, autre->GetNumero()).Grille = nullptr;
  Liberer(autre);
}

TEST_F(EditionDisponibilites, APlaceRangeCrossesIntoAGridOfOtherDays) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TGrilleFixe grilleSource;
  // Monday to Saturday in the source; this base does not work Wednesday (its day 2).
  grilleSource.Valeur = GrilleEssai(60, 10, {0, 1, 2, 3, 4, 5});
  ServicesParametres(contexte, autre->GetNumero()).Grille = &grilleSource;
  // Places count worked days alone: without day 2, Thursday has index 2 and covers 20 to 29, where
  // the source has Wednesday.
  grille.Valeur = GrilleEssai(60, 10, {0, 1, 3, 4});
  struct Cas {
    std::uint32_t Debut, Fin;
    bool Donne;
    std::uint32_t DebutCible, FinCible;
  };
  const std::vector<Cas> cas{
      {12, 15, true, 12, 15},  // Tuesday stays Tuesday
      {22, 25, false, 0, 0},   // Wednesday alone: nothing left
      {23, 34, true, 20, 24},  // Wednesday to Thursday: from Thursday's start
      {15, 23, true, 15, 19},  // Tuesday to Wednesday: to Tuesday's end
      {52, 55, false, 0, 0},   // Saturday: beyond the week
      {9, 8, false, 0, 0},     // end before start
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Debut);
    std::uint32_t debut = 0, fin = 0;
    // Places are converted through the day they stand for. For 23-34 the start falls on a
    // Wednesday and moves to Thursday's first place, 20; the end, step 4 of Thursday, becomes 24.
    EXPECT_EQ(ConvertirPlagesEntreBases(autre, base, c.Debut, c.Fin, debut, fin), c.Donne);
    if (c.Donne) {
      EXPECT_EQ(debut, c.DebutCible);
      EXPECT_EQ(fin, c.FinCible);
    }
  }
  ServicesParametres(contexte, autre->GetNumero()).Grille = nullptr;
  Liberer(autre);
}

TEST_F(EditionDisponibilites, AnOffsetShiftsTheStepsAndAConversionWrapsPastTheWeeksEnd) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TGrilleFixe grilleSource;
  grilleSource.Valeur = GrilleEssai(60, 10, {0, 1, 2, 3, 4});  // Monday to Friday
  ServicesParametres(contexte, autre->GetNumero()).Grille = &grilleSource;
  const TGrilleSemaine lundi = grille.Valeur;
  // A week from Wednesday: Wednesday, Thursday, Friday, Monday, Tuesday worked (days 0, 1, 2,
  // 5, 6), indexes 0 to 4; without Tuesday, Monday is the last one.
  const TGrilleSemaine mercredi = GrilleEssai(60, 10, {0, 1, 2, 5, 6}, 4);
  const TGrilleSemaine mercrediSansMardi = GrilleEssai(60, 10, {0, 1, 2, 5}, 4);
  struct Cas {
    const char* Nom;
    const TGrilleSemaine* Cible;
    std::int32_t Decalage;
    bool Conversion;
    std::uint32_t Debut, Fin;
    bool Donne, Enveloppe;
    std::uint32_t DebutCible, FinCible;
  };
  // With an offset of 2, the range 8-19 starts at step 10 of day 0, past its end, hence place 10;
  // its end, step 11 of day 1, is held at 19. With -3, the range 11-11 would start at 10, the
  // limit of its day, and end at 9 on the day before: nothing is left.
  const std::vector<Cas> cas{
      {"two hours later", &lundi, 2, false, 3, 5, true, false, 5, 7},
      {"a day's first step stays under a later offset", &lundi, 2, false, 0, 4, true, false, 0, 6},
      {"a start past the day's end: the next day's first place", &lundi, 2, false, 8, 19, true, false, 10, 19},
      {"earlier, held at the day's start", &lundi, -3, false, 12, 13, true, false, 10, 10},
      {"an end before its day's start falls on the day before", &lundi, -3, false, 5, 11, true, false, 2, 9},
      {"nothing left of one day", &lundi, -3, false, 11, 11, false, false, 0, 0},
      {"a merge cuts at the week's start", &mercredi, 0, false, 2, 35, true, false, 0, 15},
      {"a conversion wraps", &mercredi, 0, true, 2, 35, true, true, 32, 15},
      {"before the week, refused by a merge", &mercredi, 0, false, 2, 15, false, false, 0, 0},
      {"before the week, at its end in a conversion", &mercredi, 0, true, 2, 15, true, false, 32, 45},
      {"a day of the week stays", &mercredi, 0, true, 40, 45, true, false, 20, 25},
      {"a wrapping start on a free day goes round once", &mercrediSansMardi, 0, true, 12, 35, true, false, 0, 15},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    grille.Valeur = *c.Cible;
    std::uint32_t debut = 0, fin = 0;
    // Starts at true so that the cases expecting false prove that the function writes the flag.
    bool enveloppe = true;
    // In the week from Wednesday, Monday is index 3 and Thursday index 1. The source range 2-35,
    // Monday step 2 to Thursday step 5, thus becomes 32 to 15: the end is before the start, and
    // the flag tells the caller that the range goes round the end of the week.
    EXPECT_EQ(ConvertirPlagesEntreBases(autre, base, c.Debut, c.Fin, debut, fin, c.Decalage, c.Conversion, &enveloppe),
              c.Donne);
    if (!c.Donne) continue;
    EXPECT_EQ(enveloppe, c.Enveloppe);
    EXPECT_EQ(debut, c.DebutCible);
    EXPECT_EQ(fin, c.FinCible);
  }
  grille.Valeur = lundi;

  // The merge takes the offset from its options; a converted range that wraps gives two.
  TypeNombreEssai vierge;
  const std::uint32_t profSource = AjouterDans(autre, GenresRessourcesEssai[0], &vierge);
  TypeDisponibilite d;
  d.GenreArticle = GA_Professeur;
  d.NumeroArticle = profSource;
  d.GenreDisponibilite = GD_IndisponibiliteDure;
  d.PlaceDebut = 2;
  d.PlaceFin = 35;
  d.DomaineDisponibilite = De(1, 10);
  AjouterDans(autre, GenreDisponibilite, &d);
  // Runs one transfer of the source's availabilities, with the mode and options given, and expects
  // no error. Records add up between calls, so the caller clears the table when it needs a fresh
  // start.
  const auto fusionner = [&](std::uint8_t genre, TOptionsFusion* options) {
    auto parametres = CreerPossede<TNetParametresFusion>(0, options);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = genre;
    parametres->Correspondances.NoterCorrespondanceFusion(TableDuGenre(autre, GenresRessourcesEssai[0].Nom),
                                                          profSource, prof);
    (void)TCustomNetTable::Fusionner(Dispos(), TableDuGenre(autre, GenreDisponibilite.Nom), parametres.get());
    TResultat* erreurs = nullptr;
    parametres->TransfererResultat(erreurs);
    EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
    Liberer(erreurs);
  };
  auto options = CreerPossede<TOptionsFusion>();
  options->DecalagePas = 1;
  fusionner(1, options.get());
  // One step later, 2-35 becomes 3-36.
  EXPECT_EQ(DuProf(GD_IndisponibiliteDure), std::vector{P(3, 36, De(1, 10))});
  ASSERT_TRUE(SupprimerDisponibilitesDuGenre(base, GA_Professeur, prof, GD_IndisponibiliteDure));
  grille.Valeur = mercredi;
  fusionner(3, nullptr);
  // The wrapping 32 to 15 is stored as two records, from 32 to the last place of the week and from
  // 0 to 15, because a record's start may not exceed its end.
  EXPECT_EQ(DuProf(GD_IndisponibiliteDure), (std::vector{P(0, 15, De(1, 10)), P(32, 49, De(1, 10))}));
  grille.Valeur = lundi;
  ServicesParametres(contexte, autre->GetNumero()).Grille = nullptr;
  Liberer(autre);
}

TEST_F(EditionDisponibilites, AMergedClassAvailabilityFollowsTheCalendarChecksOfTheOptions) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TGrilleFixe grilleSource;
  grilleSource.Valeur = grille.Valeur;
  ServicesParametres(contexte, autre->GetNumero()).Grille = &grilleSource;
  // The source needs class services of its own, as the calendar check reads the calendar of the
  // source class too. They are local to the test and are detached before the base is freed.
  TFaussesClasses classesSource;
  ServicesClasses(contexte, autre->GetNumero()).Classes = &classesSource;
  // This base: two calendars, class A on the first, class B on the second; in the source both
  // classes on its one calendar, which became the first.
  const std::uint32_t premier = CalendrierEssai(base, 1, "C1"), second = CalendrierEssai(base, 2, "C2");
  const std::uint32_t a = NouvelleClasse(), b = NouvelleClasse();
  // The source's one calendar is mapped to the first calendar here. Class a therefore agrees with
  // its source class, while b, on the second calendar, does not.
  classes.Calendriers[{2, a}] = premier;
  classes.Calendriers[{2, b}] = second;
  const std::uint32_t calendrierSource = CalendrierEssai(autre, 1, "S");
  TNetGenre* classesTable = TableDuGenre(autre, "CLASSE");
  std::uint32_t sources[2] = {};
  for (std::uint32_t i = 0; i < 2; ++i) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(autre, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, "s" + std::to_string(i));
    sources[i] = AjouterDans(autre, GenreTableClasse, &c);
    classesSource.Calendriers[{2, sources[i]}] = calendrierSource;
    TypeDisponibilite d;
    d.GenreArticle = GA_Classe;
    d.NumeroArticle = sources[i];
    d.GenreDisponibilite = GD_Voeu;
    d.PlaceDebut = d.PlaceFin = 4;
    d.DomaineDisponibilite = De(1, 20);
    AjouterDans(autre, GenreDisponibilite, &d);
  }
  struct Cas {
    const char* Nom;
    std::uint8_t Options, Genre;
    bool AvecOptions;
    std::vector<TPlage> DeA, DeB;
  };
  // The week option uses the calendar and weeks of the options object: class b alone is on that
  // calendar, and weeks 1-20 of the source cut by 11-30 give 11-20. With the option set but no
  // object, there are no weeks to transfer.
  const std::vector<Cas> cas{
      {"no check", 0, 1, false, {P(4, 4, De(1, 20))}, {P(4, 4, De(1, 20))}},
      {"a class whose calendar differs is left out", 1, 1, false, {P(4, 4, De(1, 20))}, {}},
      {"a conversion does not check", 1, 3, false, {P(4, 4, De(1, 20))}, {P(4, 4, De(1, 20))}},
      {"on weeks of a calendar: its classes only, on those weeks", OptionFusionSurSemaines, 1, true, {},
       {P(4, 4, De(11, 20))}},
      {"on weeks without options: none", OptionFusionSurSemaines, 1, false, {}, {}},
  };
  auto options = CreerPossede<TOptionsFusion>();
  options->Calendrier = second;
  options->Semaines = De(11, 30);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case starts from two classes without availabilities; a record kept from the case before
    // would hide one that was not transferred.
    for (std::uint32_t classe : {a, b})
      for (std::uint32_t n : DisponibilitesDeArticle(base, GA_Classe, classe, Annee())) ASSERT_EQ(Dispos()->Detruire(n), nullptr);
    auto parametres = CreerPossede<TNetParametresFusion>(c.Options, c.AvecOptions ? options.get() : nullptr);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = c.Genre;
    parametres->Correspondances.NoterCorrespondanceFusion(TCalendrier::Table(autre), calendrierSource, premier);
    parametres->Correspondances.NoterCorrespondanceFusion(classesTable, sources[0], a);
    parametres->Correspondances.NoterCorrespondanceFusion(classesTable, sources[1], b);
    (void)TCustomNetTable::Fusionner(Dispos(), TableDuGenre(autre, GenreDisponibilite.Nom), parametres.get());
    TResultat* erreurs = nullptr;
    parametres->TransfererResultat(erreurs);
    EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
    Liberer(erreurs);
    EXPECT_EQ(Plages(GA_Classe, a, GD_Voeu), c.DeA);
    EXPECT_EQ(Plages(GA_Classe, b, GD_Voeu), c.DeB);
  }
  ServicesClasses(contexte, autre->GetNumero()) = {};
  ServicesParametres(contexte, autre->GetNumero()).Grille = nullptr;
  Liberer(autre);
}

TEST_F(EditionDisponibilites, ANewFortnightPatternKeepsWhatWasWholeInEachSegment) {
  TResultatParCode* r = nullptr;
  std::uint32_t n = 0;
  // The two periods cut the year into segments 1-20 and 21-52, and each fortnight is judged inside
  // each segment.
  ASSERT_TRUE(CreerPeriode(base, "A", De(1, 20), &r, 0, &n)) << TexteResultat(r);
  ASSERT_TRUE(CreerPeriode(base, "B", De(21, 52), &r, 0, &n)) << TexteResultat(r);
  // The odd weeks up to 20 are all of Q1 in the first segment and none of it in the second. After
  // the swap the record holds the new Q1 of that segment, the even weeks up to 20, and keeps its
  // number.
  const std::uint32_t q1Debut = Dispo(GA_Professeur, prof, GD_Voeu, 1, 1, Impaires(20));
  // Weeks 1-3 fill no fortnight of the segment, so there is nothing whole to carry over and the
  // record is deleted.
  const std::uint32_t partielle = Dispo(GA_Professeur, prof, GD_Voeu, 2, 2, De(1, 3));
  Dispo(GA_Professeur, prof, GD_Voeu, 3, 3, Annee());
  // The fortnights swap: odd weeks become Q2, even ones Q1.
  ASSERT_TRUE(AjusterDisponibilitesQuinzaines(base, Annee(), Paires(52), Impaires(52), &r)) << TexteResultat(r);
  EXPECT_EQ(DuProf(GD_Voeu), (std::vector{P(1, 1, Paires(20)), P(3, 3, Annee())}));
  EXPECT_TRUE(Dispos()->Existe(q1Debut));
  EXPECT_FALSE(Dispos()->Existe(partielle));

  TGrilleDisponibilites g(50);
  Dispo(GA_Professeur, prof, GD_IndisponibiliteSouple, 10, 11, De(5, 5));
  Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 11, 12, De(5, 5));
  // In this grid bit 27 marks a soft unavailability and bit 28 a hard one, unlike the grids above.
  GrilleContraintesRessource(base, 0, prof, De(1, 10), g);
  // Week 5 is odd, yet the Q2 cell is marked too: the constraint is not split by fortnight. Place
  // 11, covered by both kinds, carries both bits, and the wish on place 3 gives none.
  EXPECT_EQ(g.Quinzaines[1][10], BitGrille27);
  EXPECT_EQ(g.Quinzaines[0][11], BitGrille27 | BitGrille28);
  EXPECT_EQ(g.Quinzaines[0][3], 0u);
}

TEST_F(EditionDisponibilites, VisitsMayDeleteAndStopAtTheFirstTrue) {
  const std::uint32_t classe = NouvelleClasse();
  const std::uint32_t partie = NouvellePartie(classe);
  const std::uint32_t a = Dispo(GA_Classe, classe, GD_Voeu, 1, 1, De(1, 4));
  const std::uint32_t b = Dispo(GA_Classe, classe, GD_Voeu, 3, 3, De(20, 30));
  const std::uint32_t c = Dispo(GA_Classe, classe, GD_IndisponibiliteDure, 5, 5, De(1, 4));
  std::vector<std::uint32_t> vues;
  // The callback deletes the record it is given. The visit must still reach c after a has gone,
  // and must pass over b, whose weeks 20-30 miss those asked. Kind -1 takes all kinds, and false
  // is returned since no callback answered true.
  EXPECT_FALSE(PourChaqueDisponibiliteDeRessource(base, 3, partie, -1, De(1, 10), false, [&](std::uint32_t n) {
    vues.push_back(n);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerDisponibilite(base, n, &r));
    Liberer(r);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector{a, c}));
  EXPECT_TRUE(Dispos()->Existe(b));
  const std::uint32_t d = Dispo(GA_Classe, classe, GD_Voeu, 7, 7, De(1, 4));
  vues.clear();
  // The true after the empty week set lifts the filter on weeks; otherwise an empty set could
  // match nothing. The first callback that returns true ends the visit, so one record is seen,
  // whichever comes first.
  EXPECT_TRUE(PourChaqueDisponibilite(base, GA_Classe, classe, GD_Voeu, {}, true, [&](std::uint32_t n) {
    vues.push_back(n);
    return true;
  }));
  EXPECT_EQ(vues.size(), 1u);
  EXPECT_TRUE(vues[0] == b || vues[0] == d);
  // Week sets that hold a whole fortnight do not depend on the periods; others do.
  const auto horsPeriodes = [&] {
    std::vector<std::uint32_t> l = DisponibilitesHorsPeriodesDeCalendrier(base, GA_Classe, classe, {}, true, 0);
    std::sort(l.begin(), l.end());
    return l;
  };
  const std::vector<std::uint32_t> attendues = b < d ? std::vector{b, d} : std::vector{d, b};
  EXPECT_EQ(horsPeriodes(), attendues);
  // The odd weeks hold a whole fortnight, so this record does not join the list, which stays as it
  // was.
  Dispo(GA_Classe, classe, GD_Voeu, 9, 9, Impaires(52));
  EXPECT_EQ(horsPeriodes(), attendues);
  EXPECT_EQ(GenreArticleDeGenre(4), GA_Salle);
  EXPECT_EQ(GenreArticleDeGenre(1), GA_Professeur);
}

TEST_F(EditionDisponibilites, AGroupIsVisitedThroughItsLinkedResourcesAndCurrentArticlesByTheirTables) {
  const std::uint32_t classe = NouvelleClasse(), autreClasse = NouvelleClasse();
  const std::uint32_t partie = NouvellePartie(classe);
  const std::uint32_t groupe = NouveauGroupe(), interieur = NouveauGroupe();
  // The group holds a part and its class, a teacher and a group that holds another class and,
  // in a loop, the first group.
  ressources.Liees[{1, groupe}] = {{3, partie}, {2, classe}, {1, interieur}, {0, prof}};
  ressources.Liees[{1, interieur}] = {{2, autreClasse}, {1, groupe}};
  const std::uint32_t a = Dispo(GA_Classe, classe, GD_Voeu, 1, 1);
  const std::uint32_t b = Dispo(GA_Classe, autreClasse, GD_Voeu, 2, 2);
  const std::uint32_t c = Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 3, 3);
  std::vector<std::uint32_t> vues;
  const auto noter = [&](std::uint32_t n) {
    vues.push_back(n);
    return false;
  };
  EXPECT_FALSE(PourChaqueDisponibiliteDeRessource(base, 1, groupe, -1, Annee(), false, noter, true));
  std::sort(vues.begin(), vues.end());
  EXPECT_EQ(vues, (std::vector{a, b, c}));
  vues.clear();
  // Without the last argument the linked resources are not followed, and the group has no
  // availability of its own.
  EXPECT_FALSE(PourChaqueDisponibiliteDeRessource(base, 1, groupe, -1, Annee(), false, noter));
  EXPECT_TRUE(vues.empty());
  EXPECT_TRUE(PourChaqueDisponibiliteDeRessource(base, 1, groupe, GD_Voeu, Annee(), false,
                                                 [&](std::uint32_t n) {
                                                   vues.push_back(n);
                                                   return true;
                                                 },
                                                 true));
  // The stop must carry through the nested visits: two wishes can be reached, but the first true
  // ends the whole walk.
  EXPECT_EQ(vues.size(), 1u);

  // The current class; the current course, of every kind or of one.
  vues.clear();
  ASSERT_TRUE(TableDuGenre(base, "CLASSE")->AllerA(autreClasse));
  EXPECT_FALSE(PourChaqueDeArticleCourant(base, GA_Classe, -1, Annee(), false, noter));
  EXPECT_EQ(vues, std::vector{b});
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t dure = Dispo(GA_Cours, cours, GD_IndisponibiliteDure, 4, 4);
  const std::uint32_t voeu = Dispo(GA_Cours, cours, GD_Voeu, 5, 5, De(1, 10));
  ASSERT_TRUE(TCours::Table(base)->AllerA(cours));
  vues.clear();
  EXPECT_FALSE(PourChaqueGenreDeCoursCourant(base, GD_Voeu, {}, true, noter));
  EXPECT_EQ(vues, std::vector{voeu});
  vues.clear();
  // The wish is on weeks 1-10 and does not meet 20-30, so the hard unavailability alone is
  // visited.
  EXPECT_FALSE(PourChaqueDeCoursCourant(base, De(20, 30), false, noter));
  EXPECT_EQ(vues, std::vector{dure});
}

}  // namespace

// The procedures on the current availability and the creation from fields: the weeks already
// held send no order, a check-only creation makes nothing, no current availability is (26, 3).
TEST_F(EditionDisponibilites, ProceduresOnTheCurrentAvailabilityAndCreationFromItsFields) {
  TResultatParCode* r = nullptr;
  // A creation in mode 1 returns false although nothing is wrong with the request: no record comes
  // out of it.
  EXPECT_FALSE(CreerDisponibilite(base, GA_Professeur, prof, GD_Voeu, De(1, 4), 2, 5, &r, 1));
  Liberer(r);
  EXPECT_TRUE(DuProf(GD_Voeu).empty());
  ASSERT_TRUE(CreerDisponibilite(base, GA_Professeur, prof, GD_Voeu, De(1, 4), 2, 5, &r)) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(DuProf(GD_Voeu), (std::vector{P(2, 5, De(1, 4))}));
  // The number is kept because the procedures below act on the current record, and the table has
  // to be placed on it again before each one.
  const std::uint32_t creee = TypeQo::ArticleCourant(Dispos()->Curseur());
  const std::vector<std::uint8_t> avant = Fichier();
  EXPECT_TRUE(ModifierDomaineDisponibilite(base, De(1, 4), &r));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(Fichier(), avant);
  ASSERT_TRUE(Dispos()->AllerA(creee));
  // The weeks replace the former ones and are not added to them: 1-4 becomes 3-9, without 1 and 2.
  EXPECT_TRUE(ModifierDomaineDisponibilite(base, De(3, 9), &r)) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(DuProf(GD_Voeu), (std::vector{P(2, 5, De(3, 9))}));
  ASSERT_TRUE(Dispos()->AllerA(creee));
  EXPECT_TRUE(SupprimerDisponibiliteCourante(base, &r)) << TexteResultat(r);
  Liberer(r);
  EXPECT_TRUE(DuProf(GD_Voeu).empty());
  // The deletion leaves the table without a current record, so the same call now fails with a
  // result to free.
  EXPECT_FALSE(SupprimerDisponibiliteCourante(base, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleDisponibilite, 3, 0}));
  Liberer(r);
}
