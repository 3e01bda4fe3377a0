// Failure reasons over a base of two days of ten steps: the texts, the table of forbidden
// starts, and the ordered tests (closed weeks, ranges too small, inter-class breaks, the
// periods of a divisible course).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "engine/OutilsContraintesEnseignants.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/SourceRegles.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/softenings/Violations.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/OutilsPlacement.h"
#include "engine/search/RaisonsEchec.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Calendars with closed weeks.
class TCalendriersClotures : public TFauxCalendriersEdt {
 public:
  TypeDomaineHebdomadaire Cloturees;
  TypeDomaineHebdomadaire SemainesCloturees(std::int32_t) override { return Cloturees; }
};

// The availability records of the resources; nothing else.
class TReglesDisponibilites : public ISourceRegles {
 public:
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TDisponibiliteMoteur>> Dispos;
  TCoursRegles LireCoursRegles(std::uint32_t) override { return {}; }
  std::span<const std::uint32_t> CoursDeMemeIdentifiant(std::uint32_t) override { return {}; }
  TMotSemaines SemainesClotureesDuCours(std::uint32_t) override { return 0; }
  TMotSemaines SemainesChoixCoursPere(std::uint32_t, TMotSemaines) override { return 0; }
  std::span<const TDisponibiliteMoteur> Disponibilites(std::uint8_t proprietaire, std::uint32_t numero) override {
    const auto it = Dispos.find({proprietaire, numero});
    if (it == Dispos.end()) return {};
    return it->second;
  }
  std::span<const TPlageSemainesMoteur> JoursFeries() override { return {}; }
  std::span<const TPlageSemainesMoteur> Absences(std::uint8_t, std::uint32_t) override { return {}; }
  std::uint8_t JoursDemiPension(std::uint8_t, std::uint32_t) override { return 0; }
  void FrequentationDemiPension(bool, TMotSemaines, TFrequentationServices& table) override { table = {}; }
  std::span<const TMotSemaines> PeriodesCalendrierClasse(std::uint32_t) override { return {}; }
  std::uint32_t PartitionDePartie(std::uint32_t) override { return 0; }
};

// The occupancy rates of the resources, with the option they were asked with.
class TTauxFixes : public ITauxOccupation {
 public:
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Taux;
  std::uint8_t DerniereOption = 0;
  std::uint32_t TauxOccupation(std::uint8_t genre, std::uint32_t ressource, TMotSemaines, std::uint8_t option) override {
    DerniereOption = option;
    const auto it = Taux.find({genre, ressource});
    return it != Taux.end() ? it->second : 0;
  }
};

// A midday window of steps 4 and 5 (half-board in use).
class TDemiPensionFenetre : public IParametresDemiPensionMoteur {
 public:
  bool Geree() override { return true; }
  bool AvecMaxima() override { return false; }
  bool EquilibrerServices() override { return false; }
  std::uint32_t DebutPauseMeridienne() override { return 4; }
  std::uint32_t FinPauseMeridienne() override { return 6; }
  TServiceRepas Service(std::uint32_t) override { return {}; }
  void LireService(std::uint32_t, TCompteursService& compteurs) override { compteurs = {}; }
  void EcrireService(std::uint32_t, const TCompteursService&) override {}
};

// The subject constraints of the classes; no weight.
class TContraintesMatieresClasses : public ISourceMatieresMoteur {
 public:
  std::vector<TContrainteMatiereMoteur> Toutes;
  bool PoidsRelation(std::uint32_t, std::uint32_t, std::uint32_t&) override { return false; }
  std::span<const TContrainteMatiereMoteur> ContraintesDeClasse(std::uint32_t classe) override {
    DeLaClasse.clear();
    for (const TContrainteMatiereMoteur& k : Toutes)
      if (k.Classe == classe) DeLaClasse.push_back(k);
    return DeLaClasse;
  }

 private:
  std::vector<TContrainteMatiereMoteur> DeLaClasse;
};

constexpr std::uint32_t raisonsCalendrier = 7;

class RaisonsEchecEssai : public PlacementEssai {
 protected:
  void SetUp() override {
    PlacementEssai::SetUp();
    cloturesCalendriers.Rangs[raisonsCalendrier] = 1;
    cloturesCalendriers.Periodes[raisonsCalendrier] = TypeDomaineHebdomadaire::AnneeEntiere();
    cloturesCalendriers.Periodes[0] = TypeDomaineHebdomadaire::AnneeEntiere();
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &cloturesCalendriers;
    Brancher();
  }
  void TearDown() override {
    moteurBase->Services().Regles = nullptr;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    PlacementEssai::TearDown();
  }
  void Brancher() { moteurBase->Services().Regles = &disponibilites; }
  TEvaluationCours& Evaluateur() { return EvaluationCours(contexte, 0); }
  // A course of the calendar with closed weeks, not placed, of the teacher.
  std::uint32_t CoursDuCalendrier(std::uint32_t duree, bool fractionnable, std::uint32_t enseignant) {
    const std::uint32_t c = Cours(duree, {{GenreProfesseur, enseignant}});
    TypeCours a = Lire(c);
    a.Calendrier = raisonsCalendrier;
    a.Fractionnable = fractionnable ? 1 : 0;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    return c;
  }
  std::uint8_t Raison(std::uint32_t c, TMotSemaines semaines = MotAnnee) {
    std::uint8_t raison = 99;
    (void)DeterminerRaisonEchec(Evaluateur(), c, semaines, raison);
    return raison;
  }
  void Indisponible(std::uint32_t enseignant, std::uint32_t place, std::uint8_t genre = 2) {
    disponibilites.Dispos[{ProprietaireProfesseur, enseignant}].push_back({place, place, genre, MotAnnee});
  }

  TCalendriersClotures cloturesCalendriers;
  TReglesDisponibilites disponibilites;
};

}  // namespace

TEST(TexteRaisonEchec, ChaqueRaisonASonTexte) {
  const std::pair<std::uint8_t, const char*> cas[] = {
      {0, "Indéterminé"},   {1, "DomaineCloturé"},      {3, "PlageTropPetite"},
      {6, "PlageAvecInterclasse"}, {10, "QuinzaineCoursFilsIncompatibleDomaine"},
      {11, "?"},            {12, "?"},                  {255, "?"}};
  for (const auto& [raison, texte] : cas) EXPECT_EQ(TexteRaisonEchec(raison), texte) << int{raison};
}

// The table of forbidden starts: a start forbidden in one week of the set is forbidden; a day
// whose every start is forbidden is flagged, and cleared again; a grid of more than 256 steps
// a day is refused.
TEST_F(RaisonsEchecEssai, LaTableDesDebutsInterdits) {
  TRecherchePlace r;
  ASSERT_TRUE(r.Construire(Evaluateur(), 4, true, 0, MotAnnee, 2));
  r.InterdireSurSemaines(MotSemaine(3), 1, false, 2);
  EXPECT_TRUE(r.DebutInterdit(MotSemaine(3) | MotSemaine(4), 1, 2));
  EXPECT_FALSE(r.DebutInterdit(MotSemaine(4), 1, 2));
  EXPECT_FALSE(r.DebutInterdit(0, 1, 2));
  for (std::uint32_t s = 0; s < 4; ++s) r.Interdire(5, 0, false, s);
  EXPECT_TRUE(r.JourInterdit(5, 0));
  r.Interdire(5, 0, true, 1);
  EXPECT_FALSE(r.JourInterdit(5, 0));
  // A course of three steps may not start on the last two steps of a day.
  const std::uint32_t c = Cours(3, {{GenreProfesseur, prof}});
  ASSERT_TRUE(r.Construire(Evaluateur(), 10, true, c, MotAnnee, 2));
  for (std::uint32_t s = 0; s < 10; ++s) EXPECT_EQ(r.DebutInterdit(MotAnnee, 1, s), s >= 8) << s;
  std::string erreur;
  EXPECT_FALSE(r.Construire(Evaluateur(), 257, true, 0, MotAnnee, 2, &erreur));
  EXPECT_FALSE(erreur.empty());
}

// Closed weeks come first: a course that cannot be split fails on any closed week of its
// weeks, a divisible one only when all are closed; a course too long for any day then fails
// for its range.
// A table built again for another course, other weeks or another grid holds what a new table
// built the same way holds: no start or whole day left from before, in any week.
TEST_F(RaisonsEchecEssai, UneTableConstruiteDeNouveauNeGardeRienDAvant) {
  const std::uint32_t long3 = Cours(3, {{GenreProfesseur, prof}});
  const std::uint32_t trop = Cours(12, {{GenreProfesseur, prof}});
  const std::uint32_t court = Cours(1, {{GenreProfesseur, prof}});
  const auto memes = [](const TRecherchePlace& a, const TRecherchePlace& b) {
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t j = 0; j < 7; ++j) {
        ASSERT_EQ(a.JourInterdit(w, j), b.JourInterdit(w, j)) << w << " " << j;
        for (std::uint32_t s = 0; s < 12; ++s)
          ASSERT_EQ(a.DebutInterdit(MotSemaine(w), j, s), b.DebutInterdit(MotSemaine(w), j, s)) << w << " " << j << " " << s;
      }
  };
  struct Construction {
    std::uint32_t Pas, Cours;
    TMotSemaines Semaines;
    std::uint32_t Jours;
  } const suite[] = {{10, long3, MotAnnee, 5}, {10, trop, MotAnnee, 5},      {10, court, MotSemaine(20), 2},
                     {4, long3, MotSemaine(7) | MotSemaine(40), 3},        {0, long3, MotAnnee, 5},
                     {10, trop, MotSemaine(52), 7},                        {10, 0, MotAnnee, 5}};
  TRecherchePlace reprise;
  bool jourEntier = false;
  for (const Construction& k : suite) {
    SCOPED_TRACE(k.Pas);
    SCOPED_TRACE(k.Cours);
    // Marks by hand in weeks the next course does not have, and a whole day allowed again.
    for (std::uint32_t s = 0; s < 12; ++s) reprise.Interdire(45, 3, false, s);
    reprise.Interdire(45, 3, true, 0);
    ASSERT_TRUE(reprise.Construire(Evaluateur(), k.Pas, true, k.Cours, k.Semaines, k.Jours));
    TRecherchePlace neuve;
    ASSERT_TRUE(neuve.Construire(Evaluateur(), k.Pas, true, k.Cours, k.Semaines, k.Jours));
    memes(reprise, neuve);
    for (std::int32_t w = 1; w <= 52; ++w) jourEntier = jourEntier || neuve.JourInterdit(w, 1);
  }
  // The course longer than the day leaves whole days forbidden, and some were compared.
  EXPECT_TRUE(jourEntier);
  TRecherchePlace r;
  ASSERT_TRUE(r.Construire(Evaluateur(), 4, true, 0, MotAnnee, 2));
  for (std::uint32_t s = 0; s < 3; ++s) r.Interdire(9, 1, false, s);
  EXPECT_FALSE(r.JourInterdit(9, 1));
  r.Interdire(9, 1, false, 3);
  EXPECT_TRUE(r.JourInterdit(9, 1));
  r.Interdire(9, 1, false, 7);  // past the day: nothing
  EXPECT_TRUE(r.JourInterdit(9, 1));
  ASSERT_TRUE(r.Construire(Evaluateur(), 0, true, 0, MotAnnee, 2));
  EXPECT_FALSE(r.JourInterdit(9, 1));
}

// A table made over memory left holding a pattern answers, once built, as a table made over
// cleared memory: built for a course with unavailabilities, for one longer than the day, for
// none, built again, with marks by hand (a step allowed) in a week the course does not have, and
// with starts forbidden on weeks given to the table once built.
TEST_F(RaisonsEchecEssai, UneTableFaiteSurUneMemoireSaleRepondCommeSurUneMemoireVidee) {
  const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
  for (std::uint32_t place : {2u, 13u, 17u}) Indisponible(enseignant, place);
  const std::uint32_t indisponible = Cours(2, {{GenreProfesseur, enseignant}});
  const std::uint32_t trop = Cours(12, {{GenreProfesseur, prof}});
  struct Construction {
    std::uint32_t Pas, Cours;
    TMotSemaines Semaines;
    bool SansOccupations;
  } const suite[] = {{10, indisponible, MotAnnee, false},
                     {10, trop, MotSemaine(3) | MotSemaine(30), true},
                     {10, indisponible, MotSemaine(30), false},
                     {4, 0, MotAnnee, true}};
  // Answers differing between the two tables, over every week, day and step.
  const auto ecarts = [](const TRecherchePlace& a, const TRecherchePlace& b) {
    std::uint32_t n = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t j = 0; j < 7; ++j) {
        n += a.JourInterdit(w, j) != b.JourInterdit(w, j);
        for (std::uint32_t s = 0; s < TRecherchePlace::PasMaximum; ++s)
          n += a.DebutInterdit(MotSemaine(w), j, s) != b.DebutInterdit(MotSemaine(w), j, s);
      }
    return n;
  };
  for (const unsigned char motif : {0xFF, 0xA5}) {
    SCOPED_TRACE(int{motif});
    alignas(TRecherchePlace) unsigned char sale[sizeof(TRecherchePlace)];
    alignas(TRecherchePlace) unsigned char videe[sizeof(TRecherchePlace)];
    std::memset(sale, motif, sizeof sale);
    std::memset(videe, 0, sizeof videe);
    // Made without a value: the memory under the table is what it held.
    TRecherchePlace* const r = new (sale) TRecherchePlace;
    TRecherchePlace* const v = new (videe) TRecherchePlace;
    bool interdits = false, joursEntiers = false;
    for (const Construction& k : suite) {
      SCOPED_TRACE(k.Cours);
      for (TRecherchePlace* t : {r, v}) {
        ASSERT_TRUE(t->Construire(Evaluateur(), k.Pas, k.SansOccupations, k.Cours, k.Semaines, 5));
        t->Interdire(45, 3, true, 0);
        t->Interdire(45, 3, false, 1);
        // Weeks given to the table after it was built, as the ordered tests give theirs.
        const TMotSemaines avant = t->Semaines;
        t->Semaines = MotAnnee;
        t->InterdireSurSemaines(MotSemaine(3) | MotSemaine(50), 2, false, 3);
        t->Semaines = avant;
      }
      EXPECT_EQ(ecarts(*r, *v), 0u);
      EXPECT_TRUE(r->DebutInterdit(MotSemaine(50), 2, 3));
      EXPECT_TRUE(r->DebutInterdit(MotSemaine(45), 3, 1));
      EXPECT_FALSE(r->DebutInterdit(MotSemaine(45), 3, 0));
      for (std::int32_t w = 1; w <= 52; ++w) {
        interdits = interdits || v->DebutInterdit(MotSemaine(w), 0, 2);
        joursEntiers = joursEntiers || v->JourInterdit(w, 1);
      }
    }
    // Starts forbidden by an unavailability and whole days were among the answers compared.
    EXPECT_TRUE(interdits);
    EXPECT_TRUE(joursEntiers);
    r->~TRecherchePlace();
    v->~TRecherchePlace();
  }
}

TEST_F(RaisonsEchecEssai, LesSemainesClotureesDonnentLaPremiereRaison) {
  struct Cas {
    const char* Nom;
    bool Fractionnable;
    TypeDomaineHebdomadaire Cloturees;
    std::uint32_t Duree;
    std::uint8_t Attendue;
  } const cas[] = {
      {"all closed, too long as well", true, TypeDomaineHebdomadaire::AnneeEntiere(), 11, RaisonDomaineCloture},
      {"all closed, not divisible", false, TypeDomaineHebdomadaire::AnneeEntiere(), 1, RaisonDomaineCloture},
      {"one closed, not divisible", false, TypeDomaineHebdomadaire::Intervalle(10, 10), 1, RaisonDomaineCloture},
      {"one closed, divisible", true, TypeDomaineHebdomadaire::Intervalle(10, 10), 1, RaisonIndeterminee},
      {"one closed, divisible, too long", true, TypeDomaineHebdomadaire::Intervalle(10, 10), 11,
       RaisonPlageTropPetite},
      {"none closed", false, {}, 1, RaisonIndeterminee},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    cloturesCalendriers.Cloturees = k.Cloturees;
    const std::uint32_t c = CoursDuCalendrier(k.Duree, k.Fractionnable, prof);
    std::uint8_t raison = 99;
    TMotSemaines semaines = 0;
    EXPECT_EQ(DeterminerRaisonEchec(Evaluateur(), c, MotAnnee, raison, &semaines), k.Attendue == 0);
    EXPECT_EQ(raison, k.Attendue);
    if (k.Attendue == 0) {
      EXPECT_EQ(semaines, MotAnnee & ~MotDe(k.Cloturees));
    }
  }
}

// A teacher whose every day offers at most two consecutive available steps: a course of
// three steps fails for its range, one of two does not; soft unavailabilities count unless
// their cause is tolerated.
TEST_F(RaisonsEchecEssai, UnePlageTropPetite) {
  struct Cas {
    const char* Nom;
    std::uint8_t GenreDispo;
    bool Tolere;
    std::uint32_t Duree;
    std::uint8_t Attendue;
  } const cas[] = {
      {"hard, three steps", 2, false, 3, RaisonPlageTropPetite},
      {"hard, two steps", 2, false, 2, RaisonIndeterminee},
      {"hard, tolerated soft cause", 2, true, 3, RaisonPlageTropPetite},
      {"soft, three steps", 1, false, 3, RaisonPlageTropPetite},
      {"soft, tolerated", 1, true, 3, RaisonIndeterminee},
      {"a wish", 0, false, 3, RaisonIndeterminee},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
    for (std::uint32_t jour = 0; jour < 2; ++jour)
      for (std::uint32_t pas : {2u, 5u, 8u}) Indisponible(enseignant, jour * 10 + pas, k.GenreDispo);
    Moteur().CausesTolerees = k.Tolere ? TypeDiagnostics::De({30}) : TypeDiagnostics{};
    const std::uint32_t c = Cours(k.Duree, {{GenreProfesseur, enseignant}});
    EXPECT_EQ(Raison(c), k.Attendue);
  }
}

// The establishment's closed half-days forbid every start whose course would cover them, in
// every week: the first day closed whole and the second day's afternoon leave five morning
// steps of the second day.
TEST_F(RaisonsEchecEssai, LesDemiJourneesFermeesDeLEtablissementInterdisentLesDebuts) {
  TParametresGrilleMoteur& grille = moteurBase->ParametresModifiables();
  const TParametresGrilleMoteur avant = grille;
  grille.FinMatin = 5;
  grille.DebutApresMidi = 5;
  grille.DemiJourneeLibre = {};
  grille.DemiJourneeLibre[0] = {true, true};
  grille.DemiJourneeLibre[1] = {false, true};
  struct Cas {
    std::uint32_t Duree;
    std::uint8_t Attendue;
  } const cas[] = {{5, RaisonIndeterminee}, {6, RaisonPlageTropPetite}, {1, RaisonIndeterminee}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Duree);
    const std::uint32_t c = Cours(k.Duree, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}});
    EXPECT_EQ(Raison(c), k.Attendue);
    TRecherchePlace r;
    ASSERT_TRUE(r.Construire(Evaluateur(), 10, false, c, MotAnnee, 2));
    for (std::uint32_t s = 0; s < 10; ++s) {
      EXPECT_TRUE(r.DebutInterdit(MotSemaine(20), 0, s)) << s;
      EXPECT_EQ(r.DebutInterdit(MotSemaine(20), 1, s), s + k.Duree > 5) << s;
    }
  }
  grille = avant;
}

// The starts a built table forbids, in every week, day and step, are those of the course's
// weeks whose course would run past the day, cover a closed half-day (the second day's
// afternoon) or cover a place its teacher is unavailable on that week: unavailabilities of one
// place, of a range, on some weeks, several on one day, a soft one not tolerated, then
// tolerated (it forbids nothing then); week 4 is not among the course's weeks.
TEST_F(RaisonsEchecEssai, LesDebutsInterditsSontCeuxQuiCouvrentUneIndisponibiliteDeLeursSemaines) {
  TParametresGrilleMoteur& grille = moteurBase->ParametresModifiables();
  const TParametresGrilleMoteur avant = grille;
  grille.FinMatin = 5;
  grille.DebutApresMidi = 5;
  grille.DemiJourneeLibre = {};
  grille.DemiJourneeLibre[1] = {false, true};
  const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
  struct Indispo {
    std::uint32_t Premiere, Derniere;
    std::uint8_t Genre;
    TMotSemaines Semaines;
  } const indispos[] = {{2, 3, 2, MotSemaine(3) | MotSemaine(4)}, {13, 13, 2, MotAnnee},
                        {6, 7, 2, MotSemaine(30)},                 {8, 8, 2, MotSemaine(3)},
                        {11, 11, 1, MotSemaine(10) | MotSemaine(11)}, {0, 0, 0, MotAnnee}};
  for (const Indispo& d : indispos)
    disponibilites.Dispos[{ProprietaireProfesseur, enseignant}].push_back({d.Premiere, d.Derniere, d.Genre, d.Semaines});
  Moteur().CausesTolerees = TypeDiagnostics{};
  const TMotSemaines semaines = MotAnnee & ~MotSemaine(4);
  for (const std::uint32_t duree : {1u, 2u, 3u}) {
    SCOPED_TRACE(duree);
    const std::uint32_t c = Cours(duree, {{GenreProfesseur, enseignant}});
    TRecherchePlace r;
    ASSERT_TRUE(r.Construire(Evaluateur(), 10, false, c, semaines, 2));
    std::uint32_t interdits = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t j = 0; j < 2; ++j)
        for (std::uint32_t s = 0; s < 10; ++s) {
          const auto couvre = [&](std::uint32_t place) {
            return place / 10 == j && s <= place % 10 && place % 10 < s + duree;
          };
          bool attendu = s + duree > 10 || (j == 1 && s + duree > 5);
          for (const Indispo& d : indispos)
            for (std::uint32_t p = d.Premiere; p <= d.Derniere; ++p)
              attendu = attendu || (d.Genre != 0 && (d.Semaines & MotSemaine(w)) != 0 && couvre(p));
          attendu = attendu && w != 4;
          interdits += attendu;
          ASSERT_EQ(r.DebutInterdit(MotSemaine(w), j, s), attendu) << w << " " << j << " " << s;
        }
    EXPECT_GT(interdits, 0u);
    // Tolerated, the soft unavailability forbids nothing (a start at step 1 of the second day
    // reaches the hard one of step 3 with three steps); the hard ones still forbid.
    Moteur().CausesTolerees = TypeDiagnostics::De({30});
    ASSERT_TRUE(r.Construire(Evaluateur(), 10, false, c, semaines, 2));
    EXPECT_EQ(r.DebutInterdit(MotSemaine(10), 1, 1), duree == 3);
    EXPECT_TRUE(r.DebutInterdit(MotSemaine(30), 0, 6));
    Moteur().CausesTolerees = TypeDiagnostics{};
  }
  grille = avant;
}

// The subject maxima of a class: the placed courses of the subject for the class and its parts
// (3 steps on the first day, some on the second) leave room, or not, for a 2-step course. The
// daily maximum is the smaller of the per-day one and twice the per-half-day one; with only
// "not the same day", a day must be free of the subject. A course placed every week fails on
// one week without such a day, a fortnight course only when every week has none.
TEST_F(RaisonsEchecEssai, LesMaximaDeMatiereDonnentLesRaisons4Et5) {
  TContraintesMatieresClasses contraintes;
  ISourceMatieresMoteur* avant = moteurBase->Services().Matieres;
  moteurBase->Services().Matieres = &contraintes;
  constexpr std::uint32_t matiere = 5;
  struct Cas {
    const char* Nom;
    std::vector<std::pair<std::uint8_t, std::uint32_t>> Contraintes;  // kind, maximum
    std::uint32_t DureeSecondJour;  // 0: no course on the second day
    bool SurLaPartie;               // the second day's course is the class part's
    std::uint32_t MatiereSecondJour;
    bool SecondJourSemainesA;       // the second day's course only on week A weeks
    std::uint8_t Periode;           // of the course tested
    std::uint8_t Attendue;
  } const cas[] = {
      {"per day 4, no room", {{5, 4}}, 3, false, matiere, false, PS_SemaineAB, RaisonTropDureeCoursMM},
      {"per day 5, room", {{5, 5}}, 3, false, matiere, false, PS_SemaineAB, RaisonIndeterminee},
      {"per half-day 2 is 4 a day", {{4, 2}}, 3, false, matiere, false, PS_SemaineAB, RaisonTropDureeCoursMM},
      {"the smaller of the two", {{5, 6}, {4, 2}}, 3, false, matiere, false, PS_SemaineAB, RaisonTropDureeCoursMM},
      {"the part's course counts", {{5, 4}}, 3, true, matiere, false, PS_SemaineAB, RaisonTropDureeCoursMM},
      {"another subject does not", {{5, 4}}, 3, false, matiere + 1, false, PS_SemaineAB, RaisonIndeterminee},
      {"not the same day, both days taken", {{1, 0}}, 1, false, matiere, false, PS_SemaineAB, RaisonTropCoursMM},
      {"not the same day, a free day", {{1, 0}}, 0, false, matiere, false, PS_SemaineAB, RaisonIndeterminee},
      {"no constraint", {}, 3, false, matiere, false, PS_SemaineAB, RaisonIndeterminee},
      {"every week: one week without room", {{5, 4}}, 3, false, matiere, true, PS_SemaineAB, RaisonTropDureeCoursMM},
      {"fortnight: the other weeks have room", {{5, 4}}, 3, false, matiere, true, PS_SemaineQ, RaisonIndeterminee},
  };
  const auto poser = [&](std::uint32_t ressource, std::uint8_t genre, std::uint32_t place, std::uint32_t duree,
                         std::uint32_t sujet, TypeDomaineHebdomadaire semaines) {
    const std::uint32_t c = Cours(duree, {{genre, ressource}});
    TypeCours a = Lire(c);
    a.Etat = EC_Pose;
    a.Place = place;
    a.DomaineCours = semaines;
    a.Matiere = sujet;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t c1 = AjouterRessource(GenreClasse);
    const std::uint32_t p1 = Partie(c1);
    contraintes.Toutes.clear();
    for (const auto& [genre, maximum] : k.Contraintes) contraintes.Toutes.push_back({0, c1, matiere, matiere, genre, maximum});
    poser(c1, GenreClasse, 0, 3, matiere, TypeDomaineHebdomadaire::AnneeEntiere());
    if (k.DureeSecondJour > 0)
      poser(k.SurLaPartie ? p1 : c1, k.SurLaPartie ? GenrePartieDeClasse : GenreClasse, 10, k.DureeSecondJour,
            k.MatiereSecondJour,
            k.SecondJourSemainesA ? grille.Valeur.DomainesFrequences[1] : TypeDomaineHebdomadaire::AnneeEntiere());
    const std::uint32_t c = Cours(2, {{GenreClasse, c1}});
    TypeCours a = Lire(c);
    a.Matiere = matiere;
    a.Periode = k.Periode;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    EXPECT_EQ(Raison(c), k.Attendue);
  }
  {
    // Asked again once a course of the subject is placed on the free second day, the count reads
    // the class's relations as they are then.
    SCOPED_TRACE("a course placed after a first ask");
    const std::uint32_t c1 = AjouterRessource(GenreClasse);
    contraintes.Toutes = {{0, c1, matiere, matiere, 5, 4}};
    poser(c1, GenreClasse, 0, 3, matiere, TypeDomaineHebdomadaire::AnneeEntiere());
    const std::uint32_t c = Cours(2, {{GenreClasse, c1}});
    TypeCours a = Lire(c);
    a.Matiere = matiere;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    EXPECT_EQ(Raison(c), RaisonIndeterminee);
    poser(c1, GenreClasse, 10, 3, matiere, TypeDomaineHebdomadaire::AnneeEntiere());
    EXPECT_EQ(Raison(c), RaisonTropDureeCoursMM);
  }
  {
    // A course of two parts of one class, each on its own weeks, the class's courses of the
    // subject on the even weeks only: the part on the odd weeks finds room, the part on every
    // week none on the even weeks, whichever relation the class's count was made for first.
    SCOPED_TRACE("two parts of one class on their own weeks");
    const std::uint32_t c1 = AjouterRessource(GenreClasse);
    const std::uint32_t impaires = Partie(c1), toutes = Partie(c1);
    contraintes.Toutes = {{0, c1, matiere, matiere, 5, 4}};
    for (const std::uint32_t place : {0u, 10u}) poser(c1, GenreClasse, place, 3, matiere, grille.Valeur.DomainesFrequences[2]);
    for (const bool toutesDAbord : {false, true}) {
      const std::uint32_t c = Cours(2, {});
      TypeCours a = Lire(c);
      a.Matiere = matiere;
      ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
      if (toutesDAbord) AjouterRelation(c, GenrePartieDeClasse, toutes);
      AjouterRelation(c, GenrePartieDeClasse, impaires, grille.Valeur.DomainesFrequences[1]);
      if (!toutesDAbord) AjouterRelation(c, GenrePartieDeClasse, toutes);
      EXPECT_EQ(Raison(c), RaisonTropDureeCoursMM) << toutesDAbord;
    }
  }
  moteurBase->Services().Matieres = avant;
}

// A resource occupied beyond 99 percent: reason 2, before the range test; the rate asked with
// option 7 when the soft unavailability cause of its kind is tolerated.
TEST_F(RaisonsEchecEssai, UneRessourceSatureeDonneLaRaison2) {
  TTauxFixes taux;
  moteurBase->Services().Taux = &taux;
  const std::uint32_t c = Cours(11, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  struct Cas {
    std::uint32_t TauxClasse;
    bool Tolere;
    std::uint8_t Attendue;
    std::uint8_t Option;
  } const cas[] = {{100, false, RaisonPasDePlace, 6}, {99, false, RaisonPlageTropPetite, 6},
                   {100, true, RaisonPasDePlace, 7}};
  for (const Cas& k : cas) {
    taux.Taux[{GenreMoteurClasse, classe}] = k.TauxClasse;
    Moteur().CausesTolerees = k.Tolere ? TypeDiagnostics::De({29}) : TypeDiagnostics{};
    EXPECT_EQ(Raison(c), k.Attendue) << k.TauxClasse;
    EXPECT_EQ(taux.DerniereOption, k.Option) << k.TauxClasse;
  }
  moteurBase->Services().Taux = nullptr;
}

// Every start of a six-step course crosses one of the breaks after steps 3 and 7: reason 6
// only for a course marked to respect them while softenings are not in force.
TEST_F(RaisonsEchecEssai, LaRecreationSeulementSansAssouplissements) {
  // An active violation manager, and the softening set switched on.
  DemanderReconstructionViolations(contexte, 0);
  LibererMoteurBase(contexte, 0);
  std::string erreur;
  moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  Brancher();
  ASSERT_TRUE(moteurBase->GestionViolations()->EstActif());
  TParametresRegles& regles = moteurBase->ParametresModifiables().Regles;
  regles.AvecInterClasse = {true, true};
  regles.PlaceInterClasse = {3, 7};
  struct Cas {
    const char* Nom;
    bool AvecInterClasse;
    bool Assouplissements;
    std::uint8_t Contexte;
    std::uint8_t Attendue;
  } const cas[] = {
      {"marked, softenings off", true, false, CalculAucun, RaisonPlageAvecInterclasse},
      {"marked, softenings in force", true, true, CalculAucun, RaisonIndeterminee},
      {"marked, softenings on in a step-by-step search", true, true, CalculPasAPas, RaisonPlageAvecInterclasse},
      {"not marked", false, false, CalculAucun, RaisonIndeterminee},
  };
  const std::uint32_t c = Cours(6, {{GenreProfesseur, prof}});
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TypeCours a = Lire(c);
    a.AvecInterClasse = k.AvecInterClasse ? 1 : 0;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    moteurBase->Assouplissements()->AvecAssouplissement = k.Assouplissements;
    Moteur().ContexteCalcul = k.Contexte;
    EXPECT_EQ(Raison(c), k.Attendue);
  }
  Moteur().ContexteCalcul = CalculAucun;
}

// With half-board in use, a course that can only start where it covers the whole midday
// window of a half-board day fails with reason 8; on a day without half-board it fits.
TEST_F(RaisonsEchecEssai, LaDemiPensionCouverteDonneLaRaison8) {
  TDemiPensionFenetre fenetre;
  Moteur().DemiPension = &fenetre;
  TParametresGrilleMoteur& grille = moteurBase->ParametresModifiables();
  grille.AvecDemiPension = true;
  struct Cas {
    const char* Nom;
    std::uint32_t Duree;
    bool SecondJourDemiPension;
    std::uint8_t Attendue;
  } const cas[] = {
      {"every start of a 9-step course covers the window", 9, true, RaisonPlageAvecDP},
      {"the second day has no half-board", 9, false, RaisonIndeterminee},
      {"a 3-step course fits beside it", 3, true, RaisonIndeterminee},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    grille.JourDemiPension = {true, k.SecondJourDemiPension};
    EXPECT_EQ(Raison(Cours(k.Duree, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}})), k.Attendue);
  }
  grille.AvecDemiPension = false;
  Moteur().DemiPension = nullptr;
}

// A divisible course: the periods of its calendar in turn; the first without a reason is
// searched on its weeks, the course marked failed with no reason. When every period has a
// reason, the last one stays.
TEST_F(RaisonsEchecEssai, UnCoursDivisibleEstCherchePeriodeParPeriode) {
  const TypeDomaineHebdomadaire premiere = TypeDomaineHebdomadaire::Intervalle(1, 26);
  const TypeDomaineHebdomadaire seconde = TypeDomaineHebdomadaire::Intervalle(27, 52);
  cloturesCalendriers.SemainesPeriodes[0] = {premiere, seconde};
  // The teacher is unavailable all through the first period.
  disponibilites.Dispos[{ProprietaireProfesseur, prof}].push_back({0, 19, 2, MotDe(premiere)});
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  TMotSemaines recherche = 0;
  EXPECT_TRUE(AnalyserEchecCours(Evaluateur(), c, MotAnnee, &recherche));
  EXPECT_EQ(recherche, MotDe(seconde));
  EXPECT_EQ(Lire(c).Etat, EC_EnEchec);
  EXPECT_EQ(Lire(c).RaisonEchec, RaisonIndeterminee);
  // Unavailable all year: the reason of the last period stays.
  disponibilites.Dispos[{ProprietaireProfesseur, prof2}].push_back({0, 19, 2, MotAnnee});
  const std::uint32_t ferme = Cours(2, {{GenreProfesseur, prof2}});
  EXPECT_FALSE(AnalyserEchecCours(Evaluateur(), ferme, MotAnnee));
  EXPECT_EQ(Lire(ferme).Etat, EC_EnEchec);
  EXPECT_EQ(Lire(ferme).RaisonEchec, RaisonPlageTropPetite);
  // No weeks at all: closed.
  const std::uint32_t vide = Cours(1, {{GenreProfesseur, prof}});
  EXPECT_FALSE(AnalyserEchecCours(Evaluateur(), vide, 0));
  EXPECT_EQ(Lire(vide).RaisonEchec, RaisonDomaineCloture);
}

// A father placed every week whose fortnight children have no week of their own fortnight in
// the weeks asked (week A: odd weeks, week B: even ones) gets reason 10, after the closed weeks.
TEST_F(RaisonsEchecEssai, LesFilsDeQuinzaineSansLeursSemainesDonnentLaRaison10) {
  const auto pereAvecFils = [&](std::uint8_t periodePere, std::initializer_list<std::uint8_t> periodesFils) {
    TypeCours m = Modele(NonPlace(), 2);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.Parente = PC_CoursPere;
    m.Periode = periodePere;
    m.Fractionnable = 1;  // searched on the weeks asked, not on its whole year
    const std::uint32_t pere = CreerCours(m);
    AjouterRelation(pere, GenreProfesseur, prof);
    for (std::uint8_t periode : periodesFils) {
      TypeCours f = Modele(0, 2);
      f.Etat = EC_NonPlace;
      f.DomaineCours = {};
      f.Parente = PC_CoursFils;
      f.CoursPere = pere;
      f.Periode = periode;
      AjouterRelation(CreerCours(f), GenreProfesseur, prof);
    }
    return pere;
  };
  TMotSemaines impaires = 0, paires = 0;
  for (std::int32_t s = 1; s <= 52; ++s) (s % 2 != 0 ? impaires : paires) |= MotSemaine(s);
  const std::uint32_t ab = pereAvecFils(2, {0, 1});
  const std::uint32_t seulA = pereAvecFils(2, {0});
  const std::uint32_t hebdomadaires = pereAvecFils(2, {2, 2});
  const std::uint32_t pereDeQuinzaine = pereAvecFils(0, {0, 1});
  struct Cas {
    std::uint32_t Pere;
    TMotSemaines Semaines;
    TMotSemaines Incompatibles;
  };
  const Cas cas[] = {
      {ab, MotAnnee, 0},                       // both fortnights present
      {ab, impaires, impaires},                // the week-B child has only week-A weeks
      {ab, paires, paires},                    // and the reverse
      {ab, impaires | MotSemaine(2), 0},       // one week of its fortnight is enough
      {seulA, paires, paires},
      {seulA, impaires, 0},
      {hebdomadaires, impaires, 0},            // children of every week always fit
      {pereDeQuinzaine, impaires, 0},          // only a father placed every week is judged
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(MotDe(TCours::SemainesFilsQuinzaineIncompatibles(base, k.Pere, DomaineDe(k.Semaines))),
              k.Incompatibles)
        << k.Pere << " " << k.Semaines;
    const std::uint8_t raison = Raison(k.Pere, k.Semaines);
    EXPECT_EQ(raison == RaisonQuinzaineFils, k.Incompatibles != 0) << k.Pere << " " << k.Semaines << " " << int{raison};
  }
  EXPECT_EQ(MotDe(TCours::SemainesFilsQuinzaineIncompatibles(base, 9999, DomaineDe(paires))), 0u);
  // Closed weeks come first.
  TypeCours a = Lire(ab);
  a.Calendrier = raisonsCalendrier;
  a.Fractionnable = 0;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), ab, &a));
  cloturesCalendriers.Cloturees = DomaineDe(MotSemaine(3));
  EXPECT_EQ(Raison(ab, impaires), RaisonDomaineCloture);
}

// Guaranteed free ranges, on week 3 alone, on two days of two half-days of 5 steps. With its
// lessons (a one-step course at steps 0, 5 and 10) the teacher has 4 free steps in each of the
// first three half-days and 5 in the second afternoon, which it does not work yet but may:
// every half-day the grid keeps open counts. Its guaranteed free days and half-days are kept free
// first, the slot with the fewest free steps taken first; the steps left must hold the course,
// twice for a course placed every week. Without lessons, an empty week keeps room. Hard
// unavailabilities on steps 3 and 4 and on day 1 take those steps, a soft one unless its
// cause is tolerated; the softening of the guaranteed free ranges lowers both counts.
TEST_F(RaisonsEchecEssai, LesPlagesLibresGarantiesDonnentLaRaison7) {
  essai::TContraintesEnseignantsEssai garanties;  // the teachers' guaranteed free days and half-days
  ISourceContraintes* avant = moteurBase->Services().Contraintes;
  const auto brancherGaranties = [&] { moteurBase->Services().Contraintes = &garanties; };
  brancherGaranties();
  struct Cas {
    const char* Nom;
    std::int32_t Jours, DemiJours;
    std::uint32_t Duree;
    std::uint8_t Periode;
    bool Lecons;                  // the three lessons placed
    std::int8_t Indisponibilite;  // -1 none, else its kind (0 a wish, 1 soft, 2 hard)
    bool SoupleTolere;
    std::int8_t Assouplissement;  // 0: softenings not in force
    std::uint8_t Attendue;
  };
  const auto essayer = [&](const Cas& k) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
    garanties.Enseignant(enseignant).JoursLibresGarantis = k.Jours;
    garanties.Enseignant(enseignant).DemiJoursLibresGarantis = k.DemiJours;
    for (std::uint32_t place : {0u, 5u, 10u}) {
      if (!k.Lecons) break;
      const std::uint32_t fixe = Cours(1, {{GenreProfesseur, enseignant}});
      TypeCours a = Lire(fixe);
      a.Etat = EC_Pose;
      a.Place = place;
      a.DomaineCours = TypeDomaineHebdomadaire::AnneeEntiere();
      ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fixe, &a));
    }
    if (k.Indisponibilite >= 0)
      for (const auto& [premiere, derniere] : {std::pair{3u, 4u}, std::pair{10u, 19u}})
        disponibilites.Dispos[{ProprietaireProfesseur, enseignant}].push_back(
            {premiere, derniere, static_cast<std::uint8_t>(k.Indisponibilite), MotAnnee});
    Moteur().CausesTolerees = k.SoupleTolere ? TypeDiagnostics::De({30}) : TypeDiagnostics{};
    const std::uint32_t c = Cours(k.Duree, {{GenreProfesseur, enseignant}});
    TypeCours a = Lire(c);
    a.Periode = k.Periode;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    EXPECT_EQ(Raison(c, MotSemaine(3)), k.Attendue);
  };
  const Cas sansAssouplissement[] = {
      {"nothing guaranteed", 0, 0, 3, PS_SemaineAB, true, -1, false, 0, RaisonIndeterminee},
      {"an empty week keeps room beside a free day", 1, 0, 3, PS_SemaineAB, false, -1, false, 0, RaisonIndeterminee},
      {"an empty week whose four half-days are kept", 0, 4, 1, PS_SemaineQ, false, -1, false, 0,
       RaisonPasDePlaceAvecPlagesLibres},
      {"four half-days take every one", 0, 4, 1, PS_SemaineQ, true, -1, false, 0, RaisonPasDePlaceAvecPlagesLibres},
      {"three half-days, the fullest first, leave five steps: five once", 0, 3, 5, PS_SemaineQ, true, -1, false, 0,
       RaisonIndeterminee},
      {"three half-days leave five steps: three twice", 0, 3, 3, PS_SemaineAB, true, -1, false, 0,
       RaisonPasDePlaceAvecPlagesLibres},
      {"a free day and a half-day leave an afternoon: three twice", 1, 1, 3, PS_SemaineAB, true, -1, false, 0,
       RaisonPasDePlaceAvecPlagesLibres},
      {"a free day and a half-day leave an afternoon: three once", 1, 1, 3, PS_SemaineQ, true, -1, false, 0,
       RaisonIndeterminee},
      {"hard unavailabilities leave eight steps beside a free day", 1, 0, 5, PS_SemaineAB, false, 2, false, 0,
       RaisonPasDePlaceAvecPlagesLibres},
      {"soft ones too", 1, 0, 5, PS_SemaineAB, false, 1, false, 0, RaisonPasDePlaceAvecPlagesLibres},
      {"soft ones whose cause is tolerated do not", 1, 0, 5, PS_SemaineAB, false, 1, true, 0, RaisonIndeterminee},
      {"wishes do not", 1, 0, 5, PS_SemaineAB, false, 0, false, 0, RaisonIndeterminee},
  };
  for (const Cas& k : sansAssouplissement) essayer(k);
  // The softening set switched on with an active violation manager.
  DemanderReconstructionViolations(contexte, 0);
  LibererMoteurBase(contexte, 0);
  std::string erreur;
  moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  Brancher();
  brancherGaranties();
  ASSERT_TRUE(moteurBase->GestionViolations()->EstActif());
  TJeuDAssouplissements* jeu = moteurBase->Assouplissements();
  ASSERT_NE(jeu, nullptr);
  jeu->AvecAssouplissement = true;
  TAssouplissement* plages = jeu->ChercherAssouplissement(DiagPlageHoraireGarantie, GenreMoteurProfesseur, MotAnnee);
  ASSERT_NE(plages, nullptr);
  const Cas avecAssouplissement[] = {
      {"softened by one: three half-days of four", 0, 4, 1, PS_SemaineQ, true, -1, false, 1, RaisonIndeterminee},
      {"softened by one: two half-days, no free day", 1, 1, 3, PS_SemaineAB, true, -1, false, 1,
       RaisonIndeterminee},
      {"softened by two: nothing kept", 0, 2, 6, PS_SemaineAB, true, -1, false, 2, RaisonIndeterminee},
      {"an inactive softening lowers nothing", 0, 4, 1, PS_SemaineQ, true, -1, false, 0,
       RaisonPasDePlaceAvecPlagesLibres},
  };
  for (const Cas& k : avecAssouplissement) {
    plages->EcrireActif(k.Assouplissement != 0);
    plages->EcrireSeuils(k.Assouplissement, 0);
    essayer(k);
  }
  // In a step-by-step search softenings are not in force.
  plages->EcrireActif(true);
  plages->EcrireSeuils(1, 0);
  Moteur().ContexteCalcul = CalculPasAPas;
  essayer({"softening out of force", 0, 4, 1, PS_SemaineQ, true, -1, false, 1, RaisonPasDePlaceAvecPlagesLibres});
  Moteur().ContexteCalcul = CalculAucun;
  Moteur().CausesTolerees = TypeDiagnostics{};
  moteurBase->Services().Contraintes = avant;
}
