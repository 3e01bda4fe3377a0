/*
 * Checks how the displayed weeks of a base are worked out from its calendars, and how resources
 * are taken out of courses or replaced in them. The first fixture plugs two fake calendar services
 * into the context. Its tests set weeks in the fakes, call a recalculation, then read the shared
 * displayed state or the stored courses. That state is kept between calls, so a change in a fake
 * shows only after a recalculation. The second fixture starts from one course, and its tests look
 * at the relations left in the base and at what the fake facade recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/OutilsControles.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RemplacementRessource.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TRel = TRelationCoursRessource;

class DomaineAfficheEssai : public BaseControlesEssai {
 protected:
  void SetUp() override {
    BaseControlesEssai::SetUp();
    ServicesRemplacement(contexte, 0).Calendriers = &calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &periodes;
    // Period 1 covers the whole year. It is the one the display falls back on when its current
    // period disappears.
    calendriers.Periodes[1] = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  void TearDown() override {
    // The fake is a member of this fixture, so the service lets go of it before the base teardown
    // runs.
    ServicesEmploiDuTemps(contexte, 0).Calendriers = nullptr;
    BaseControlesEssai::TearDown();
  }
  TFauxCalendriersAffiches calendriers;
  TFauxCalendriersEdt periodes;
};

TEST_F(DomaineAfficheEssai, LesSemainesDesCalendriers) {
  // Calendar 7 gets rank 1 and calendar 8 rank 2 in the results. Set 0 stands for all the
  // calendars together.
  calendriers.Calendriers = {7, 8};
  periodes.Periodes[7] = periodes.Periodes[8] = TypeDomaineHebdomadaire::AnneeEntiere();
  calendriers.Annee = Semaines(1, 40);
  ReinitialiserDomaineAffiche(contexte, 0);
  CalculerDomainesDesCalendriers(contexte, 0);
  // Kept as a reference, so the later expectations see the values recalculated in place.
  const TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  for (const auto& s : d.ParCalendrier) EXPECT_EQ(s, TypeDomaineHebdomadaire::AnneeEntiere());  // not cut to the year

  // Closed weeks: each calendar loses its own; set 0 only those all calendars close, then the year.
  calendriers.Cloturees = {Semaines(10, 20), Semaines(10, 15), Semaines(12, 20)};
  periodes.Periodes[8] = Semaines(1, 30);
  ActualiserApresChangementDomaine(contexte, 0);
  EXPECT_EQ(d.ParCalendrier[1], TypeDomaineHebdomadaire::AnneeEntiere() - Semaines(10, 15));
  EXPECT_EQ(d.ParCalendrier[2], Semaines(1, 30) - Semaines(12, 20));
  // The calendars close weeks 10 to 15 and 12 to 20, which overlap on 12 to 15. Set 0 thus keeps 1
  // to 11 and 16 to 40. It does not lose 10, 11 or 16 to 20, although the first entry of the
  // closed weeks lists them.
  EXPECT_EQ(d.ParCalendrier[0], Semaines(1, 40) - Semaines(12, 15));
  // The open weeks of the active period by rank; a rank beyond the calendars reads set 0.
  EXPECT_EQ(SemainesOuvertesPeriodeActive(contexte, 0, 1), TypeDomaineHebdomadaire::AnneeEntiere() - Semaines(10, 15));
  EXPECT_EQ(SemainesOuvertesPeriodeActive(contexte, 0, 2), Semaines(1, 30) - Semaines(12, 20));
  for (const std::int32_t rang : {0, 3, -1})
    EXPECT_EQ(SemainesOuvertesPeriodeActive(contexte, 0, rang), Semaines(1, 40) - Semaines(12, 15)) << rang;

  calendriers.RangsRessources[{GenreClasse, 3}] = 2;
  EXPECT_EQ(DomaineAfficheDeRessource(contexte, 0, GenreClasse, 3), d.ParCalendrier[2]);
  // Class 4 was given no rank, so it reads set 0, while class 3 reads the set of its rank.
  EXPECT_EQ(DomaineAfficheDeRessource(contexte, 0, GenreClasse, 4), d.ParCalendrier[0]);
}

TEST_F(DomaineAfficheEssai, LeDrapeauDansDomaineDesCours) {
  // Period 2 is weeks 20 to 30, and the potential weeks of each course below are chosen against
  // it.
  calendriers.Periodes[2] = Semaines(20, 30);
  TypeCours m = Modele();
  m.DomaineCours = Semaines(1, 10);
  // Meets the period on weeks 20 to 25, whereas the placed weeks 1 to 10 do not meet it.
  m.DomainePotentiel = Semaines(1, 25);
  const std::uint32_t place = CreerCours(m);
  m.DomainePotentiel = Semaines(1, 10);
  const std::uint32_t dehors = CreerCours(m);
  m.Etat = EC_NonPlace;
  // Meets the period on weeks 28 to 30.
  m.DomainePotentiel = Semaines(28, 40);
  const std::uint32_t nonPlace = CreerCours(m);
  m.Calendrier = 0;
  m.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t refuse = CreerCours(m);
  calendriers.Refus.insert({0, 2});  // the calendar 0 does not admit period 2: no course is in it
  RecalculerDansDomaineDesCours(contexte, 0, 2);
  // Even the courses whose weeks meet the period get 0, so the refusal overrides the comparison of
  // weeks.
  for (const std::uint32_t c : {place, dehors, nonPlace, refuse}) EXPECT_EQ(Lire(c).DansDomaine, 0) << c;
  calendriers.Refus.clear();
  // The same call once the refusal is lifted: now the weeks alone decide.
  RecalculerDansDomaineDesCours(contexte, 0, 2);
  EXPECT_EQ(Lire(place).DansDomaine, 1);  // its placed weeks miss the period, its potential ones meet it
  EXPECT_EQ(Lire(dehors).DansDomaine, 0);
  EXPECT_EQ(Lire(nonPlace).DansDomaine, 1);
  // This flag was just seen at 1, so the 0 below proves that an unknown period clears it instead
  // of leaving it alone.
  RecalculerDansDomaineDuCours(contexte, 0, nonPlace, 9);  // no such period
  EXPECT_EQ(Lire(nonPlace).DansDomaine, 0);
}

TEST_F(DomaineAfficheEssai, UnPerePlaceSuitSesFils) {
  calendriers.Periodes[2] = Semaines(20, 30);
  TypeCours m = Modele();
  m.Parente = PC_CoursPere;
  m.DomainePotentiel = m.DomaineCours = Semaines(1, 10);
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t f1 = CreerFils(pere), f2 = CreerFils(pere, 1);
  TNetGenre* t = TableCours();
  // The first child gets potential weeks outside the period, the second gets weeks 22 to 24 inside
  // it. Their placed weeks are the same and miss the period, so only the potential weeks can tell
  // them apart.
  for (const auto& [fils, semaines] : {std::pair{f1, Semaines(1, 10)}, std::pair{f2, Semaines(22, 24)}}) {
    // The article pointer gives the record under the cursor. The child must be made current before
    // it is changed, then saved before moving on.
    ASSERT_TRUE(t->AllerA(fils));
    auto* c = reinterpret_cast<TypeCours*>(t->Article());
    c->DomainePotentiel = semaines;
    c->DomaineCours = Semaines(1, 10);
    ASSERT_EQ(Acces()->EnregistrerCoursCourant(), nullptr);
  }
  // Only the first child is named, yet the flags of the father and of both children are expected
  // to be right afterwards.
  RecalculerDansDomaineDuCours(contexte, 0, f1, 2);  // a child is judged through its father
  EXPECT_EQ(Lire(f1).DansDomaine, 0);
  EXPECT_EQ(Lire(f2).DansDomaine, 1);
  // The father was given weeks 1 to 10, which miss the period, but it is flagged along with its
  // second child.
  EXPECT_EQ(Lire(pere).DansDomaine, 1);
}

TEST_F(DomaineAfficheEssai, LesAffichagesApresUnChangement) {
  int patiences = 0;
  // The hook receives the work to do and must run it. Without that call nothing would be refreshed
  // and the lists below would stay empty.
  DialoguesDonnees(contexte).ExecuterAvecPatience = [&](const std::string&, const std::function<void()>& travail) {
    ++patiences;
    travail();
  };
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  affichages.Fiche = true;
  ActualiserApresChangementDomaine(contexte, 0);
  EXPECT_EQ(patiences, 1);
  // The whole sequence is compared, so the order of the refreshes counts as well as their
  // presence.
  EXPECT_EQ(affichages.Appels,
            (std::vector<std::string>{"Redessiner", "Durees", "Moteur", "Affichages+listes", "Fiche"}));
  EXPECT_TRUE(listes.Ressources.count({GenreProfesseur, prof}) != 0);

  affichages.Appels.clear();
  affichages.Genre = 7;
  ActualiserApresChangementDomaine(contexte, 0);
  // With Genre at 7, the lists and the last call are both left out, although Fiche is still true.
  EXPECT_EQ(affichages.Appels, (std::vector<std::string>{"Redessiner", "Durees", "Moteur", "Affichages"}));

  // A change of periods: the planning windows get their period back; the displayed weeks
  // follow the current period, the whole year when it is gone.
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  // Differs on purpose from period 4, weeks 3 to 12, so that the update of the displayed weeks can
  // be seen.
  d.Domaine = Semaines(3, 9);
  d.PeriodeCourante = 4;
  calendriers.Periodes[4] = Semaines(3, 12);
  affichages.Plannings = {4, 5};
  ActualiserApresChangementPeriodes(contexte, 0, true);
  EXPECT_EQ(d.Domaine, Semaines(3, 12));
  EXPECT_EQ(affichages.Plannings, (std::vector<std::uint32_t>{4, 5}));
  calendriers.Periodes.erase(4);
  ActualiserApresChangementPeriodes(contexte, 0, true);
  // Period 4 no longer exists, so the current period returns to 1, whose weeks the fixture set to
  // the whole year.
  EXPECT_EQ(d.PeriodeCourante, 1u);
  EXPECT_EQ(d.Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
}

class RemplacementEssai : public BaseControlesEssai {
 protected:
  void SetUp() override {
    BaseControlesEssai::SetUp();
    cours = CreerCours(Modele());
  }
  // Counts the relations of the whole base, which lets a test see that a failed operation left
  // nothing half done.
  std::size_t NombreRelations() const { return TypeQo::NombreArticles(TRel::Table(base)->Curseur()); }
  std::uint32_t cours = 0;
};

TEST_F(RemplacementEssai, RetirerUnePartieRetireLesGroupesDontElleEstComposante) {
  const std::uint32_t classe = NouvelleClasse(), partie = NouvellePartie(classe);
  // One group is made of the part, the other of the whole class. Only the first has the part
  // itself as a component, so only it should follow the removal.
  const std::uint32_t gPartie = NouveauGroupe(), gClasse = NouveauGroupe();
  Composantes(gPartie, {{GenrePartieDeClasse, partie}});
  Composantes(gClasse, {{GenreClasse, classe}});
  (void)AjouterRelation(cours, GenrePartieDeClasse, partie);
  (void)AjouterRelation(cours, GenreGroupe, gPartie);
  (void)AjouterRelation(cours, GenreGroupe, gClasse);

  // Returns 0 when nothing was refused. Taking out weeks 1 to 20 does not delete the relation, it
  // leaves weeks 21 to 52.
  EXPECT_EQ(RetirerRessourceDuCoursCourant(contexte, 0, cours, {Semaines(1, 20), GenrePartieDeClasse, partie}), 0u);
  EXPECT_EQ(TRel::DomaineRessourceDansCours(base, cours, GenrePartieDeClasse, partie,
                                            TypeDomaineHebdomadaire::AnneeEntiere()),
            Semaines(21, 52));
  EXPECT_EQ(TRel::DomaineRessourceDansCours(base, cours, GenreGroupe, gPartie, TypeDomaineHebdomadaire::AnneeEntiere()),
            Semaines(21, 52));
  EXPECT_EQ(TRel::DomaineRessourceDansCours(base, cours, GenreGroupe, gClasse, TypeDomaineHebdomadaire::AnneeEntiere()),
            TypeDomaineHebdomadaire::AnneeEntiere());
  // Two calls reached the facade, one for the part and one for its group. The group of the class
  // caused none.
  EXPECT_EQ(facade.Options, (std::vector<std::uint8_t>{24, 24}));
  EXPECT_EQ(affichages.Appels.back(), "Tri " + std::to_string(cours));

  // A refusal of the part itself takes nothing out, not even the group.
  facade.RessourcesRefusees.insert({GenrePartieDeClasse, partie});
  // A code other than 0 reports the refusal. The group still has weeks 21 to 52, so the part is
  // settled before its groups are touched.
  EXPECT_EQ(RetirerRessourceDuCoursCourant(contexte, 0, cours, {Semaines(21, 52), GenrePartieDeClasse, partie}), 3u);
  EXPECT_EQ(TRel::DomaineRessourceDansCours(base, cours, GenreGroupe, gPartie, TypeDomaineHebdomadaire::AnneeEntiere()),
            Semaines(21, 52));
}

TEST_F(RemplacementEssai, RetirerUneRessourceDeTousSesCoursEstEntierOuNul) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t autre = CreerCours(Modele(5));
  (void)AjouterRelation(cours, GenreProfesseur, prof);
  const std::uint32_t seconde = AjouterRelation(autre, GenreProfesseur, prof);
  const std::size_t avant = NombreRelations();
  // Only the relation of the second course is refused, so the failure comes when the first course
  // may already have been dealt with.
  facade.RelationsRefusees.insert(seconde);
  try {
    RetirerRessourceDeTousSesCours(contexte, 0, GenreProfesseur, prof);
    // Without this line the test would pass when no exception is thrown.
    ADD_FAILURE() << "no failure raised";
  } catch (const TExceptionInfosResultatParCode& e) {
    EXPECT_EQ(e.GetCodeSecondaire(), 105u);
    // The exception carries the number of the resource, not that of the course or of the refused
    // relation.
    EXPECT_EQ(e.GetNumero(), prof);
  }
  EXPECT_EQ(NombreRelations(), avant);  // the first removal rolled back too

  facade.RelationsRefusees.clear();
  RetirerRessourceDeTousSesCours(contexte, 0, GenreProfesseur, prof);
  EXPECT_TRUE(TRel::RelationsDeRessource(base, GenreProfesseur, prof).empty());
}

// Remembers the weeks it was last asked about and never refuses in the diagnosis. Only Accepte
// makes it say no, so the two questions can be tested apart.
class TFaussesContraintesRemplacement : public IContraintesRemplacement {
 public:
  TypeDomaineHebdomadaire Semaines;
  bool Accepte = true;
  void Diagnostiquer(std::uint32_t, std::uint8_t, std::uint32_t, std::uint32_t, const TypeDomaineHebdomadaire& s,
                     bool& refuse, std::uint64_t& causes) override {
    Semaines = s;
    refuse = false;
    causes = 0;
  }
  bool AccepteRemplacement(std::uint8_t, std::uint32_t, std::uint32_t) override { return Accepte; }
};

TEST_F(RemplacementEssai, LeDiagnosticDUnRemplacement) {
  TFaussesContraintesRemplacement contraintes;
  ServicesRemplacement(contexte, 0).Contraintes = &contraintes;
  TypeCours m = Modele();
  m.DomaineCours = Semaines(5, 30);
  const std::uint32_t place = CreerCours(m);
  DomaineAffiche(contexte, 0).Domaine = Semaines(20, 40);
  TRemplacementRessource remplacement(contexte, 0, place, 4, GenreSalle);
  remplacement.Remplacante = 6;
  EXPECT_TRUE(remplacement.EstPossible());
  // The course is placed on weeks 5 to 30 and weeks 20 to 40 are displayed. The constraints are
  // asked only about the overlap, 20 to 30.
  EXPECT_EQ(contraintes.Semaines, Semaines(20, 30));
  contraintes.Accepte = false;
  // A clear diagnosis is not enough: the replacement must also be accepted.
  EXPECT_FALSE(remplacement.EstPossible());

  // A deleted course: refused, no cause, the constraint set not asked.
  TRemplacementRessource perdu(contexte, 0, place + 30, 4, GenreSalle);
  contraintes.Semaines = {};
  bool refuse = false;
  // Both variables start with the opposite of what is expected, so the test sees that each is
  // written even for a missing course.
  std::uint64_t causes = 7;
  perdu.Diagnostiquer(refuse, causes);
  EXPECT_TRUE(refuse);
  EXPECT_EQ(causes, 0u);
  EXPECT_TRUE(contraintes.Semaines.EstVide());
}

TEST_F(RemplacementEssai, LesOptionsDuChangementDeRessources) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const TypeDomaineHebdomadaire s = Semaines(1, 4);
  EXPECT_EQ(ModifierDomaineCours(contexte, 0, cours, GenreSalle, 0, false, false, s, salle), 0u);
  EXPECT_EQ(ModifierDomaineCours(contexte, 0, cours, GenreSalle, 0, true, false, s, 0), 0u);
  EXPECT_EQ(ModifierDomaineCours(contexte, 0, cours, GenreSalle, 0, true, true, s, 0), 0u);
  EXPECT_EQ(AjouterRessourceAuCoursCourant(contexte, 0, cours, {Semaines(10, 12), GenreSalle, salle}), 0u);
  // One option byte per call, in order: 8 with both flags false, 0 with only the first true, 16
  // with both true. Adding a resource gives 24, which is 8 + 16.
  EXPECT_EQ(facade.Options, (std::vector<std::uint8_t>{8, 0, 16, 24}));
  // The two additions are joined and weeks 5 to 9 stay free. The calls with resource 0 in between
  // took nothing from the room.
  EXPECT_EQ(TRel::DomaineRessourceDansCours(base, cours, GenreSalle, salle, TypeDomaineHebdomadaire::AnneeEntiere()),
            Semaines(1, 4) | Semaines(10, 12));
}

}  // namespace
