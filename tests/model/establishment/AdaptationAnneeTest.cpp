// The week sets following a new school year: the shift rule as a table, the courses and their
// relations shifted in one transaction (deleted when no week is left, the fortnight weeks
// followed), rolled back whole by a fault half-way, refused on a base opened for consultation;
// the removal of the week-by-week changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFusion.h"
#include "model/OutilsPeriodes.h"
#include "model/OutilsRepartition.h"
#include "model/OutilsSubstituts.h"
#include "model/courses/Calendriers.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

using TDHAdapt = TypeDomaineHebdomadaire;

TDHAdapt adaptSemaines(std::initializer_list<std::int32_t> semaines) {
  TDHAdapt d;
  for (std::int32_t s : semaines) d = d | TDHAdapt::Intervalle(s, s);
  return d;
}

TEST(DecalageAnnee, TheShiftRuleOnTheYearsExamples) {
  struct Cas {
    TDecalageAnnee Decalage;
    TDHAdapt Avant;
    bool Prolonger;
    bool Reste;
    TDHAdapt Apres;
  };
  const TDecalageAnnee d = TDecalageAnnee::DepuisPremiereSemaine(3, 40, 36);  // S = 2, E = 40, W = 36
  const TDecalageAnnee plusTot{-2, 36, 36};
  const Cas cas[] = {
      {d, TDHAdapt::Intervalle(3, 10), false, true, TDHAdapt::Intervalle(1, 8)},
      {d, TDHAdapt::Intervalle(30, 36), false, true, TDHAdapt::Intervalle(28, 34)},
      {d, TDHAdapt::Intervalle(30, 36), true, true, TDHAdapt::Intervalle(28, 38)},
      {d, TDHAdapt::AnneeEntiere(), true, true, TDHAdapt::AnneeEntiere()},
      {d, adaptSemaines({1, 2}), true, false, TDHAdapt{}},
      {d, adaptSemaines({41, 45}), true, false, TDHAdapt{}},
      // The whole old year becomes the whole new one, which is the whole year.
      {d, TDHAdapt::Intervalle(1, 36), false, true, TDHAdapt::AnneeEntiere()},
      // A year starting two weeks earlier: a set from week 1 gets the new first weeks.
      {plusTot, TDHAdapt::Intervalle(1, 5), true, true, TDHAdapt::Intervalle(1, 7)},
      {plusTot, TDHAdapt::Intervalle(1, 5), false, true, TDHAdapt::Intervalle(3, 7)},
  };
  for (const Cas& c : cas) {
    TDHAdapt s = c.Avant;
    const std::string avant = TMethodesDomaine::EnTexte(c.Avant, 52);
    EXPECT_EQ(DecalerSemainesAnnee(s, c.Decalage, c.Prolonger), c.Reste) << avant;
    EXPECT_EQ(s, c.Apres) << avant << " -> " << TMethodesDomaine::EnTexte(s, 52);
  }
}

class AdaptationEssai : public RepartitionEssai {
 protected:
  void SetUp() override {
    RepartitionEssai::SetUp();
    quinzaines.Semaines = TDHAdapt::AnneeEntiere();
    for (std::int32_t s = 1; s <= 52; ++s)
      (s % 2 != 0 ? quinzaines.Q1 : quinzaines.Q2) = (s % 2 != 0 ? quinzaines.Q1 : quinzaines.Q2) | adaptSemaines({s});
  }
  void TearDown() override {
    DialoguesDonnees(contexte).TraiterMessagesEnAttente = nullptr;
    RepartitionEssai::TearDown();
  }
  // A course placed on the weeks (every week, or the fortnight given), with a teacher there.
  std::uint32_t Place(const TDHAdapt& semaines, std::uint8_t periode = PS_SemaineAB, std::uint32_t place = 3) {
    TypeCours m = Modele(place, 1);
    m.DomainePotentiel = semaines;
    m.DomaineCours = semaines;
    m.Periode = periode;
    const std::uint32_t n = CreerCours(m);
    (void)AjouterRelation(n, GenreProfesseur, p1, semaines);
    return n;
  }
  ResultatAdaptation Adapter() { return AdapterCoursALaNouvelleAnnee(base, 3, 40, 36, quinzaines); }
  TQuinzaines quinzaines;
};

TEST_F(AdaptationEssai, CoursesAndTheirRelationsFollowTheNewYear) {
  const std::uint32_t debut = Place(TDHAdapt::Intervalle(3, 10));
  const std::uint32_t fin = Place(TDHAdapt::Intervalle(30, 36), PS_SemaineAB, 10);
  const std::uint32_t annee = Place(TDHAdapt::AnneeEntiere(), PS_SemaineAB, 20);
  const std::uint32_t perdu = Place(adaptSemaines({1, 2}), PS_SemaineAB, 30);
  const std::uint32_t q1 = Place(TDHAdapt::Intervalle(3, 10), PS_SemaineA, 40);
  TypeCours m = Modele(50, 1);
  m.Etat = EC_NonPlace;
  m.DomainePotentiel = TDHAdapt::Intervalle(5, 6);
  m.DomaineCours = {};
  const std::uint32_t nonPlace = CreerCours(m);

  ASSERT_EQ(Adapter(), ResultatAdaptation::Faite);
  EXPECT_EQ(Lire(debut).DomainePotentiel, TDHAdapt::Intervalle(1, 8));
  EXPECT_EQ(Lire(debut).DomaineCours, TDHAdapt::Intervalle(1, 8));
  EXPECT_EQ(Relation(TRelationCoursRessource::RelationsDuCours(base, debut)[0]).DomaineRelation, TDHAdapt::Intervalle(1, 8));
  EXPECT_EQ(Lire(fin).DomainePotentiel, TDHAdapt::Intervalle(28, 38));
  EXPECT_EQ(Relation(TRelationCoursRessource::RelationsDuCours(base, fin)[0]).DomaineRelation, TDHAdapt::Intervalle(28, 38));
  EXPECT_EQ(Lire(annee).DomainePotentiel, TDHAdapt::AnneeEntiere());
  EXPECT_EQ(Lire(annee).DomaineCours, TDHAdapt::AnneeEntiere());
  EXPECT_FALSE(TCours::Existe(base, perdu));
  // A first-fortnight course keeps only the odd weeks of the new year placed.
  EXPECT_EQ(Lire(q1).DomainePotentiel, TDHAdapt::Intervalle(1, 8));
  EXPECT_EQ(Lire(q1).DomaineCours, adaptSemaines({1, 3, 5, 7}));
  EXPECT_EQ(Lire(nonPlace).DomainePotentiel, TDHAdapt::Intervalle(3, 4));
  EXPECT_TRUE(Lire(nonPlace).DomaineCours.EstVide());
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"places", "ressources"}));
}

// A child whose weeks all vanish takes its father with it; a father whose children keep weeks
// has them shifted with it.
TEST_F(AdaptationEssai, AChildLeftWithoutWeeksDeletesItsFather) {
  std::vector<std::uint32_t> fils, filsGarde;
  const std::uint32_t pere = Pere(10, fils);
  for (std::uint32_t n : {pere, fils[0], fils[1]}) {
    TypeCours c = Lire(n);
    c.DomainePotentiel = n == fils[1] ? adaptSemaines({1, 2}) : TDHAdapt::Intervalle(1, 10);
    c.DomaineCours = c.DomainePotentiel;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &c));
  }
  const std::uint32_t garde = Pere(30, filsGarde);
  for (std::uint32_t n : {garde, filsGarde[0], filsGarde[1]}) {
    TypeCours c = Lire(n);
    c.DomainePotentiel = TDHAdapt::Intervalle(3, 12);
    c.DomaineCours = c.DomainePotentiel;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &c));
  }
  ASSERT_EQ(Adapter(), ResultatAdaptation::Faite);
  EXPECT_FALSE(TCours::Existe(base, pere));
  EXPECT_FALSE(TCours::Existe(base, fils[0]));
  EXPECT_TRUE(TCours::Existe(base, garde));
  EXPECT_EQ(Lire(garde).DomainePotentiel, TDHAdapt::Intervalle(1, 10));
  for (std::uint32_t f : filsGarde) EXPECT_EQ(Lire(f).DomainePotentiel, TDHAdapt::Intervalle(1, 10));
}

// A fault after the first course was changed leaves the base exactly as it was; a base opened
// for consultation is refused before anything starts.
TEST_F(AdaptationEssai, AFaultHalfWayLeavesTheBaseAsItWasAndAReadOnlyBaseIsRefused) {
  (void)Place(TDHAdapt::Intervalle(3, 10));
  (void)Place(adaptSemaines({1, 2}), PS_SemaineAB, 20);
  (void)Place(TDHAdapt::Intervalle(30, 36), PS_SemaineAB, 30);
  const auto avant = InstantaneGenres(base);
  int appels = 0;
  DialoguesDonnees(contexte).TraiterMessagesEnAttente = [&] {
    if (++appels == 3) throw std::runtime_error("panne");
  };
  EXPECT_THROW((void)Adapter(), std::runtime_error);
  EXPECT_EQ(appels, 3);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(services.Appels.empty());

  DialoguesDonnees(contexte).TraiterMessagesEnAttente = nullptr;
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  const auto enregistree = InstantaneGenres(base);
  EXPECT_EQ(Adapter(), ResultatAdaptation::LectureSeule);
  EXPECT_EQ(SupprimerModificationsHebdomadaires(base), ResultatAdaptation::LectureSeule);
  EXPECT_EQ(InstantaneGenres(base), enregistree);
}

// New school-year parameters: a year of 30 weeks (36 before) cuts the weeks at week 30, a course
// beyond it goes, weeks 1 to 30 become the whole year; a year of 40 weeks extends the sets that
// ended at week 36.
TEST_F(AdaptationEssai, NewParametersCutOrExtendTheWeeksOfCoursesAndRelations) {
  const std::uint32_t debut = Place(TDHAdapt::Intervalle(3, 10));
  const std::uint32_t coupe = Place(TDHAdapt::Intervalle(20, 36), PS_SemaineAB, 10);
  const std::uint32_t perdu = Place(TDHAdapt::Intervalle(31, 36), PS_SemaineAB, 20);
  const std::uint32_t annee = Place(TDHAdapt::Intervalle(1, 36), PS_SemaineAB, 30);
  const std::uint32_t q1 = Place(TDHAdapt::Intervalle(20, 36), PS_SemaineA, 40);
  const TOptionsAdaptationParametres aucune;

  ASSERT_EQ(AdapterCoursAuxParametres(base, aucune, 30, 36, quinzaines), ResultatAdaptation::Faite);
  EXPECT_EQ(Lire(debut).DomainePotentiel, TDHAdapt::Intervalle(3, 10));
  EXPECT_EQ(Lire(debut).DomaineCours, TDHAdapt::Intervalle(3, 10));
  EXPECT_EQ(Lire(coupe).DomainePotentiel, TDHAdapt::Intervalle(20, 30));
  EXPECT_EQ(Lire(coupe).DomaineCours, TDHAdapt::Intervalle(20, 30));
  EXPECT_EQ(Relation(TRelationCoursRessource::RelationsDuCours(base, coupe)[0]).DomaineRelation,
            TDHAdapt::Intervalle(20, 30));
  EXPECT_FALSE(TCours::Existe(base, perdu));
  EXPECT_EQ(Lire(annee).DomainePotentiel, TDHAdapt::AnneeEntiere());
  EXPECT_EQ(Relation(TRelationCoursRessource::RelationsDuCours(base, annee)[0]).DomaineRelation,
            TDHAdapt::AnneeEntiere());
  EXPECT_EQ(Lire(q1).DomainePotentiel, TDHAdapt::Intervalle(20, 30));
  EXPECT_EQ(Lire(q1).DomaineCours, adaptSemaines({21, 23, 25, 27, 29}));
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"places", "ressources"}));

  const std::uint32_t fin = Place(TDHAdapt::Intervalle(30, 36), PS_SemaineAB, 50);
  ASSERT_EQ(AdapterCoursAuxParametres(base, aucune, 40, 36, quinzaines), ResultatAdaptation::Faite);
  EXPECT_EQ(Lire(fin).DomainePotentiel, TDHAdapt::Intervalle(30, 40));
  EXPECT_EQ(Relation(TRelationCoursRessource::RelationsDuCours(base, fin)[0]).DomaineRelation,
            TDHAdapt::Intervalle(30, 40));
  EXPECT_EQ(Lire(coupe).DomainePotentiel, TDHAdapt::Intervalle(20, 30));  // it did not end at week 36
  EXPECT_EQ(Lire(annee).DomainePotentiel, TDHAdapt::AnneeEntiere());
}

TEST_F(AdaptationEssai, NewParametersDeleteFathersThenEveryCourse) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, fils);
  const std::uint32_t simple = Place(TDHAdapt::Intervalle(3, 10), PS_SemaineAB, 40);
  TOptionsAdaptationParametres options;
  options.SupprimerPeres = true;
  ASSERT_EQ(AdapterCoursAuxParametres(base, options, 36, 36, quinzaines), ResultatAdaptation::Faite);
  EXPECT_FALSE(TCours::Existe(base, pere));
  for (std::uint32_t f : fils) EXPECT_FALSE(TCours::Existe(base, f));
  EXPECT_TRUE(TCours::Existe(base, simple));
  options.SupprimerTout = true;
  ASSERT_EQ(AdapterCoursAuxParametres(base, options, 36, 36, quinzaines), ResultatAdaptation::Faite);
  EXPECT_FALSE(TCours::Existe(base, simple));
}

// Un-placing takes every placed course off the grid (a father through its children); with the
// de-personalising option a father of real mode "Simple" becomes a simple course, another stays.
TEST_F(AdaptationEssai, NewParametersUnplaceAndDepersonalise) {
  std::vector<std::uint32_t> fils, filsAlterne;
  const std::uint32_t simplifie = Pere(10, fils);
  const std::uint32_t alterne = Pere(30, filsAlterne, MR_Alterne);
  const std::uint32_t simple = Place(TDHAdapt::Intervalle(3, 10), PS_SemaineAB, 50);
  TOptionsAdaptationParametres options;
  options.Deposer = true;
  options.Depersonnaliser = true;
  ASSERT_EQ(AdapterCoursAuxParametres(base, options, 36, 36, quinzaines), ResultatAdaptation::Faite);
  EXPECT_EQ(Lire(simplifie).Parente, PC_CoursSimple);
  EXPECT_EQ(Lire(alterne).Parente, PC_CoursPere);
  for (std::uint32_t n : {simplifie, alterne, simple}) {
    EXPECT_TRUE(Lire(n).DomaineCours.EstVide()) << n;
    EXPECT_FALSE(Lire(n).DomainePotentiel.EstVide()) << n;
  }
  EXPECT_EQ(Lire(simple).Etat, EC_NonPlace);
}

// Per-calendar weeks: a course of rank 1 (or of no calendar) is kept when it meets set A, a
// course of rank 2 when it meets set B; a kept course gets the whole year and is placed again at
// its place and frequency with its lock, unless its place no longer holds its duration; the
// grid's fortnight table is put back.
TEST_F(AdaptationEssai, PerCalendarWeeksKeepOrDeleteAndPlaceAgain) {
  (void)CalendrierEssai(base, 1);
  const std::uint32_t second = CalendrierEssai(base, 2);
  const std::uint32_t impose = Place(TDHAdapt::Intervalle(3, 10), PS_SemaineAB, 3);
  {
    TypeCours c = Lire(impose);
    c.Etat = EC_Impose;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), impose, &c));
  }
  const std::uint32_t horsA = Place(TDHAdapt::Intervalle(30, 36), PS_SemaineAB, 20);
  const std::uint32_t deB = Place(TDHAdapt::Intervalle(3, 10), PS_SemaineAB, 40);
  {
    TypeCours c = Lire(deB);
    c.Calendrier = second;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), deB, &c));
  }
  TypeCours m = Modele(19, 2);  // the last step of day 0 cannot hold two steps
  m.DomainePotentiel = m.DomaineCours = TDHAdapt::Intervalle(3, 10);
  const std::uint32_t debordant = CreerCours(m);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  const auto frequences = zok->Infos().DomainesFrequences;

  TOptionsAdaptationParametres options;
  options.ParCalendrier = true;
  options.SemainesA = TDHAdapt::Intervalle(1, 20);
  options.SemainesB = TDHAdapt::Intervalle(30, 40);
  ASSERT_EQ(AdapterCoursAuxParametres(base, options, 36, 36, quinzaines), ResultatAdaptation::Faite);
  EXPECT_FALSE(TCours::Existe(base, horsA));
  EXPECT_FALSE(TCours::Existe(base, deB));
  EXPECT_EQ(Lire(impose).DomainePotentiel, TDHAdapt::AnneeEntiere());
  EXPECT_EQ(Lire(impose).DomaineCours, TDHAdapt::AnneeEntiere());
  EXPECT_EQ(Lire(impose).Place, 3u);
  EXPECT_EQ(Lire(impose).Etat, EC_Impose);
  EXPECT_EQ(Lire(debordant).DomainePotentiel, TDHAdapt::AnneeEntiere());
  EXPECT_TRUE(Lire(debordant).DomaineCours.EstVide());
  EXPECT_EQ(zok->Infos().DomainesFrequences, frequences);
}

TEST_F(AdaptationEssai, NewParametersRollBackWholeOnAFaultAndRefuseAReadOnlyBase) {
  (void)Place(TDHAdapt::Intervalle(3, 10));
  (void)Place(TDHAdapt::Intervalle(20, 36), PS_SemaineAB, 20);
  (void)Place(TDHAdapt::Intervalle(31, 36), PS_SemaineAB, 30);
  const auto avant = InstantaneGenres(base);
  int appels = 0;
  DialoguesDonnees(contexte).TraiterMessagesEnAttente = [&] {
    if (++appels == 3) throw std::runtime_error("panne");
  };
  const TOptionsAdaptationParametres aucune;
  EXPECT_THROW((void)AdapterCoursAuxParametres(base, aucune, 30, 36, quinzaines), std::runtime_error);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(services.Appels.empty());

  // A year of no week is bad input: refused, nothing deleted.
  DialoguesDonnees(contexte).TraiterMessagesEnAttente = nullptr;
  EXPECT_EQ(AdapterCoursAuxParametres(base, aucune, 0, 36, quinzaines), ResultatAdaptation::Refusee);
  EXPECT_EQ(AdapterPeriodesAuxParametres(base, true, 30, 53), ResultatAdaptation::Refusee);
  EXPECT_EQ(InstantaneGenres(base), avant);

  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  const auto enregistree = InstantaneGenres(base);
  EXPECT_EQ(AdapterCoursAuxParametres(base, aucune, 30, 36, quinzaines), ResultatAdaptation::LectureSeule);
  EXPECT_EQ(AdapterPeriodesAuxParametres(base, false, 30, 36), ResultatAdaptation::LectureSeule);
  EXPECT_EQ(InstantaneGenres(base), enregistree);
}

// Without per-calendar weeks every calendar goes, its classes and courses left without one; a
// class the class services refuse rolls the whole of it back.
TEST_F(AdaptationEssai, WithoutPerCalendarWeeksEveryCalendarGoes) {
  const std::uint32_t premier = CalendrierEssai(base, 1);
  const std::uint32_t second = CalendrierEssai(base, 2);
  const std::uint32_t classe = NouvelleClasse();
  classes.Calendriers[{2, classe}] = premier;
  const std::uint32_t cours = Place(TDHAdapt::Intervalle(3, 10));
  TypeCours c = Lire(cours);
  c.Calendrier = second;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));

  classes.CalendriersRefuses.insert(classe);
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(AdapterPeriodesAuxParametres(base, false, 30, 36), ResultatAdaptation::Refusee);
  EXPECT_EQ(InstantaneGenres(base), avant);

  classes.CalendriersRefuses.clear();
  classes.Calendriers[{2, classe}] = premier;
  ASSERT_EQ(AdapterPeriodesAuxParametres(base, false, 30, 36), ResultatAdaptation::Faite);
  EXPECT_EQ(TCalendrier::Nombre(base), 0u);
  EXPECT_EQ(classes.Calendrier(2, classe), 0u);
  EXPECT_EQ(Lire(cours).Calendrier, 0u);
}

// The cancellations of the base, held here; the other reads answer nothing.
class TAnnulationsAdaptation : public IAbsencesParSemaine {
 public:
  std::vector<TAnnulationCours> Liste;
  std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t) override { return nullptr; }
  bool RessourceAbsente(std::uint32_t, const TypeOccupation&) override { return false; }
  bool JourFerie(const TypeOccupation&) override { return false; }
  bool LireAbsence(std::int32_t, TAbsenceParSemaine&) override { return false; }
  TDHAdapt AnnulerCours(std::uint32_t, std::int32_t, const TDHAdapt&) override { return {}; }
  TDHAdapt RetablirCours(std::uint32_t, std::int32_t, const TDHAdapt&) override { return {}; }
  std::vector<TAnnulationCours> Annulations(std::uint32_t cours) override {
    std::vector<TAnnulationCours> r;
    for (const TAnnulationCours& a : Liste)
      if (cours == 0 || a.Cours == cours) r.push_back(a);
    return r;
  }
  void ModifierDomaineAnnulation(std::uint32_t annulation, const TDHAdapt& semaines) override {
    for (TAnnulationCours& a : Liste)
      if (a.Numero == annulation) a.Domaine = semaines;
  }
  void SupprimerAnnulations(const std::vector<std::uint32_t>& annulations) override {
    std::erase_if(Liste, [&](const TAnnulationCours& a) {
      return std::find(annulations.begin(), annulations.end(), a.Numero) != annulations.end();
    });
  }
  TDHAdapt DomaineSubstitutions(std::uint32_t) override { return {}; }
};

// The substitution links, their placement and the cancellations installed for the base.
class SubstitutsAdaptation : public AdaptationEssai {
 protected:
  void SetUp() override {
    AdaptationEssai::SetUp();
    liens = TFauxLiensSubstitut(base);
    TServicesSubstituts& s = ServicesSubstituts(contexte, 0);
    s.Liens = &liens;
    s.Placement = &placement;
    s.NombrePlacesGrille = 100;
    TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = &annulations;
    normal = Place(TDHAdapt::AnneeEntiere());
  }
  void TearDown() override {
    TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = nullptr;
    ServicesSubstituts(contexte, 0) = {};
    AdaptationEssai::TearDown();
  }
  // A substitution course of the status on the weeks, with a teacher there, linked to the normal one.
  std::uint32_t Substitut(std::uint8_t statut, const TDHAdapt& semaines) {
    TypeCours m = Modele(20 + statut, 1);
    m.StatutCours = statut;
    m.DomaineCours = m.DomainePotentiel = semaines;
    const std::uint32_t n = CreerCours(m);
    (void)AjouterRelation(n, GenreProfesseur, p2, semaines);
    liens.Liens.push_back({normal, n, semaines});
    return n;
  }
  TFauxLiensSubstitut liens{nullptr};
  TFauxPlacementSubstitut placement;
  TAnnulationsAdaptation annulations;
  std::uint32_t normal = 0;
};

// Every replacement, cancelled and study-hall course leaves all its weeks and every
// cancellation loses its weeks; normal courses stay.
TEST_F(SubstitutsAdaptation, RemovingWeekByWeekChangesTakesEverySubstitutionCourseOffAndClearsTheCancellations) {
  std::vector<std::uint32_t> substituts;
  for (std::uint8_t statut : {SC_Remplacement, SC_Annule, SC_Permanence})
    substituts.push_back(Substitut(statut, adaptSemaines({4, 5})));
  annulations.Liste = {{1, normal, 3, adaptSemaines({4, 5})}, {2, normal, -1, adaptSemaines({9})}};

  EXPECT_EQ(SupprimerModificationsHebdomadaires(base), ResultatAdaptation::Faite);
  for (std::uint32_t n : substituts) EXPECT_FALSE(TCours::Existe(base, n)) << n;
  EXPECT_TRUE(TCours::Existe(base, normal));
  for (const TAnnulationCours& a : annulations.Liste) EXPECT_TRUE(a.Domaine.EstVide()) << a.Numero;
}

// Without the extension: a link, its substitution course and its relations keep their shifted
// weeks; a substitution course whose weeks all vanish is taken off them; a cancellation keeps its
// shifted weeks or goes.
TEST_F(SubstitutsAdaptation, SubstitutionsAndCancellationsFollowTheNewYearWithoutTheExtension) {
  const std::uint32_t garde = Substitut(SC_Remplacement, adaptSemaines({4, 5, 36}));
  const std::uint32_t perdu = Substitut(SC_Permanence, adaptSemaines({1, 2}));
  annulations.Liste = {{1, normal, 3, adaptSemaines({4, 5})}, {2, normal, 4, adaptSemaines({2})}};

  EXPECT_EQ(AdapterSubstitutsALaNouvelleAnnee(base, 3, 40, 36), ResultatAdaptation::Faite);
  EXPECT_EQ(Lire(garde).DomaineCours, adaptSemaines({2, 3, 34}));
  EXPECT_EQ(Lire(garde).DomainePotentiel, adaptSemaines({2, 3, 34}));
  EXPECT_EQ(liens.DomaineDuLien(garde), adaptSemaines({2, 3, 34}));
  EXPECT_EQ(Relation(TRelationCoursRessource::RelationsDuCours(base, garde)[0]).DomaineRelation,
            adaptSemaines({2, 3, 34}));
  EXPECT_FALSE(TCours::Existe(base, perdu));
  ASSERT_EQ(annulations.Liste.size(), 1u);
  EXPECT_EQ(annulations.Liste[0].Domaine, adaptSemaines({2, 3}));
  // The normal course is not a week-by-week record: left as it was.
  EXPECT_EQ(Lire(normal).DomainePotentiel, TDHAdapt::AnneeEntiere());
}

class PeriodesAdaptation : public BasePeriodesEssai {};

// The whole-year period alone is left; other periods follow the shift (with the extension) or go
// when no week is left; the whole-year period never moves.
TEST_F(PeriodesAdaptation, PeriodsFollowTheNewYearAndTheWholeYearAloneIsLeft) {
  if (TPeriode::NumeroAnneeComplete(base) == 0) {
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
  }
  ASSERT_EQ(TPeriode::Nombre(base), 1u);
  const auto seule = InstantaneGenres(base);
  EXPECT_EQ(AdapterPeriodesALaNouvelleAnnee(base, 3, 40, 36), ResultatAdaptation::Faite);
  EXPECT_EQ(InstantaneGenres(base), seule);

  const std::uint32_t debut = Periode("T1", TDHAdapt::Intervalle(3, 10));
  const std::uint32_t fin = Periode("T3", TDHAdapt::Intervalle(30, 36));
  const std::uint32_t perdue = Periode("X", adaptSemaines({1, 2}));
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  EXPECT_EQ(AdapterPeriodesALaNouvelleAnnee(base, 3, 40, 36), ResultatAdaptation::Faite);
  EXPECT_EQ(TPeriode::GetDomaine(base, debut), TDHAdapt::Intervalle(1, 8));
  EXPECT_EQ(TPeriode::GetDomaine(base, fin), TDHAdapt::Intervalle(28, 38));
  EXPECT_FALSE(TPeriode::Existe(base, perdue));
  ASSERT_NE(annee, 0u);
  EXPECT_EQ(TPeriode::GetDomaine(base, annee), TDHAdapt::AnneeEntiere());
}

// The school year 2024-2025 (from Monday 2 September, 45 weeks), the answers scripted.
class JoursFeriesProposition : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    base->Infos().DatesHeures[0] = 45537;  // 2 September 2024
    base->Infos().DatesHeures[1] = 45537 + 7 * 45 - 1;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string&) {
      questions.emplace_back(texte, boutons);
      return reponse;
    };
  }
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    InstallerChangementSemainesFeriees(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  static std::string Texte(const char* cle) {
    std::string t;
    TraduireCle(cle, t);
    return t;
  }
  std::vector<std::pair<std::string, std::uint8_t>> questions;
  std::int32_t reponse = 7;
};

TEST_F(JoursFeriesProposition, TheQuestionDependsOnTheHolidaysAlreadyThereAndItsAnswerDecides) {
  const std::string tete = Texte("WinAffJourFerie/VacancesNonDisponibles") + "\r\n";
  EXPECT_FALSE(ProposerCalculJoursFeries(base, true, false));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].first, tete + Texte("WinAffJourFerie/VoulezVousCalculerJoursFeries"));
  EXPECT_EQ(questions[0].second, 1 | 2);
  EXPECT_EQ(NombreJoursFeries(base), 0u);

  reponse = 6;
  EXPECT_TRUE(ProposerCalculJoursFeries(base, true, false));
  const std::uint32_t calcules = NombreJoursFeries(base);
  EXPECT_GT(calcules, 0u);

  // Holidays there: Yes, No and Cancel; Cancel does nothing.
  questions.clear();
  reponse = 2;
  EXPECT_FALSE(ProposerCalculJoursFeries(base, true, false));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].first, tete + Texte("WinAffJourFerie/ZoKRecalculeLesJoursFeries"));
  EXPECT_EQ(questions[0].second, 1 | 2 | 4);
  EXPECT_EQ(NombreJoursFeries(base), calcules);
  reponse = 7;
  EXPECT_TRUE(ProposerCalculJoursFeries(base, true, true));
  EXPECT_EQ(NombreJoursFeries(base), calcules);

  // Without asking: computed at once, nothing shown.
  questions.clear();
  EXPECT_TRUE(ProposerCalculJoursFeries(base, false, true));
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(NombreJoursFeries(base), calcules);
}

// The change of the holiday weeks handed to the school parameters, recorded.
class TChangementFerieesEssai : public IChangementSemainesFeriees {
 public:
  struct TAppel {
    TDHAdapt Anciennes, Nouvelles;
    bool Appliquer;
    std::uint8_t Option;
  };
  std::vector<TAppel> Appels;
  void AppliquerChangementSemainesFeriees(const TDHAdapt& anciennes, const TDHAdapt& nouvelles, bool appliquer,
                                          std::uint8_t option) override {
    Appels.push_back({anciennes, nouvelles, appliquer, option});
  }
};

// Without the school parameters a change is neither stored nor applied, and said so; with them
// it is stored and handed on, the confirmation deciding the apply flag when asked; unchanged
// weeks do nothing.
TEST_F(JoursFeriesProposition, HolidayWeeksAreStoredAndTheirChangeHandedToTheSchoolParameters) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  const TDHAdapt calculees = SemainesFeriees(base);
  ASSERT_FALSE(calculees.EstVide());  // the weeks after the 45th at least
  EXPECT_EQ(MettreAJourSemainesFeriees(base, true, false, 0), ResultatSemainesFeriees::SansService);
  EXPECT_TRUE(zok->Infos().SemainesVacances.EstVide());
  EXPECT_TRUE(questions.empty());

  TChangementFerieesEssai service;
  InstallerChangementSemainesFeriees(contexte, 0, &service);
  reponse = 7;
  EXPECT_EQ(MettreAJourSemainesFeriees(base, true, false, 1), ResultatSemainesFeriees::Modifiees);
  EXPECT_EQ(zok->Infos().SemainesVacances, calculees);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].first, Texte("FicEtatModifSemainesFeriees"));
  EXPECT_EQ(questions[0].second, 1 | 2);
  ASSERT_EQ(service.Appels.size(), 1u);
  EXPECT_TRUE(service.Appels[0].Anciennes.EstVide());
  EXPECT_EQ(service.Appels[0].Nouvelles, calculees);
  EXPECT_FALSE(service.Appels[0].Appliquer);
  EXPECT_EQ(service.Appels[0].Option, 1);

  EXPECT_EQ(MettreAJourSemainesFeriees(base, true, true, 0), ResultatSemainesFeriees::Inchangees);
  EXPECT_EQ(service.Appels.size(), 1u);

  zok->Infos().SemainesVacances = adaptSemaines({1});
  reponse = 6;
  EXPECT_EQ(MettreAJourSemainesFeriees(base, true, true, 0), ResultatSemainesFeriees::Modifiees);
  ASSERT_EQ(service.Appels.size(), 2u);
  EXPECT_TRUE(service.Appels[1].Appliquer);
  EXPECT_EQ(service.Appels[1].Anciennes, adaptSemaines({1}));

  // Without the question nothing is shown and the change is not applied.
  questions.clear();
  zok->Infos().SemainesVacances = {};
  EXPECT_EQ(MettreAJourSemainesFeriees(base, false, false, 0), ResultatSemainesFeriees::Modifiees);
  EXPECT_TRUE(questions.empty());
  ASSERT_EQ(service.Appels.size(), 3u);
  EXPECT_FALSE(service.Appels[2].Appliquer);
}

}  // namespace
}  // namespace brevanor::test
