// The availability rules: the lunch windows given at each evaluation, fortnight choice, the
// course's and the resources' records, closed periods, public holidays, closed half-days and
// inter-class breaks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/OutilsRefus.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
constexpr TMotSemaines dispoSemaines(std::initializer_list<std::int32_t> w) {
  TMotSemaines m = 0;
  for (std::int32_t s : w) m |= MotSemaine(s);
  return m;
}

struct DispoFixture : TEvaluationRegles {
  DispoFixture() = default;
  explicit DispoFixture(TParametresGrilleMoteur parametres) : TEvaluationRegles(parametres) {}
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  std::uint32_t Salle = Ecole.AjouterRessource(GenreMoteurSalle);
  std::uint32_t CoursProf(std::uint32_t duree = 2) {
    return Cours(CoursRegle(0, duree, EtatNonPlace), {{GenreMoteurProfesseur, Prof}});
  }
};
}  // namespace

TEST(ContraintesDisponibilites, ChoixDeQuinzaineDuCours) {
  DispoFixture f;
  const std::uint32_t c = f.CoursProf();
  f.Regles.CoursRegles[c] = {false, false};
  // A course accepting neither fortnight loses every week of both at every place.
  f.Evaluer(c);
  for (std::uint32_t p : {0u, 7u, 33u}) EXPECT_EQ(f.SemainesCause(p, DiagChoixSemaineCours), MotAnnee) << p;
  // One accepted fortnight: only the other one is lost, and its records read only on the rest.
  f.Regles.CoursRegles[c] = {true, false};
  f.Regles.Dispos[{ProprietaireCours, c}] = {{12, 12, 2, MotAnnee}};
  f.Evaluer(c);
  EXPECT_EQ(f.SemainesCause(3, DiagChoixSemaineCours), essai::SemainesQ2);
  EXPECT_EQ(f.SemainesCause(12, DiagIndisponibiliteCours), essai::SemainesQ1);
  // A child course reads its father's choice.
  TCoursMoteur pere = CoursRegle(0, 2, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, {});
  TCoursMoteur fils = CoursRegle(0, 2, EtatNonPlace);
  fils.Parente = ParenteFils;
  fils.CoursPere = p;
  const std::uint32_t e = f.Cours(fils, {{GenreMoteurProfesseur, f.Prof}});
  f.Regles.CoursRegles[p] = {false, true};
  f.Evaluer(e);
  EXPECT_EQ(f.SemainesCause(3, DiagChoixSemaineCours), essai::SemainesQ1);
}

TEST(ContraintesDisponibilites, DisponibilitesDuCours) {
  DispoFixture f;
  f.Parametres.Regles.Poids[7] = 5;
  const std::uint32_t c = f.CoursProf();
  f.Regles.Dispos[{ProprietaireCours, c}] = {{4, 4, 1, MotAnnee}, {12, 13, 0, MotAnnee}};
  // A kept soft unavailability refuses the starts covering its place, with -10.
  f.Evaluer(c);
  for (std::uint32_t s : {3u, 4u}) {
    EXPECT_TRUE(f.RefusePour(s, 10, DiagIndisponibiliteSoupleCours)) << s;
    EXPECT_EQ(f.Valeur(s, 10), -10);
  }
  EXPECT_FALSE(f.Refuse(5, 10));
  // The wish adds weight 7 once to each start covering it.
  EXPECT_EQ(f.Valeur(10, 10), 0);
  for (std::uint32_t s : {11u, 12u, 13u}) EXPECT_EQ(f.Valeur(s, 10), 5) << s;
  EXPECT_EQ(f.Valeur(14, 10), 0);
  // Ignored, the soft unavailability leaves the place possible at -10.
  f.Evaluer(c, MotAnnee, TypeDiagnostics::De({DiagIndisponibiliteSoupleCours}));
  EXPECT_FALSE(f.Refuse(4, 10));
  EXPECT_EQ(f.Valeur(4, 10), -10);
  // At one place, wishes add nothing, and an ignored soft unavailability costs nothing.
  f.EvaluerALaPlace(c, 12);
  EXPECT_EQ(f.Valeur(12, 10), 0);
  f.EvaluerALaPlace(c, 4, MotAnnee, TypeDiagnostics::De({DiagIndisponibiliteSoupleCours}));
  EXPECT_EQ(f.Valeur(4, 10), 0);
  EXPECT_FALSE(f.Refuse(4, 10));
}

TEST(ContraintesDisponibilites, AttractionDuMemeIdentifiant) {
  DispoFixture f;
  f.Parametres.Regles.Poids[1] = 9;
  const std::uint32_t c = f.CoursProf(1);
  const std::uint32_t frere = f.Cours(CoursRegle(14, 1), {});
  const std::uint32_t nonPlace = f.Cours(CoursRegle(30, 1, EtatNonPlace), {});
  f.Regles.Identifiants[1] = {c, frere, nonPlace};
  f.Evaluer(c);
  EXPECT_EQ(f.Valeur(14, 3), 4);  // 9 div 2
  EXPECT_EQ(f.Valeur(30, 3), 0);
}

// The same weight draws a part's course to the places of the courses of its class's other parts,
// but for a part linked to it; without the weight nothing is added.
TEST(ContraintesDisponibilites, AttractionDesCoursDesAutresParties) {
  for (const std::int32_t poids : {0, 9}) {
    DispoFixture f;
    f.Parametres.Regles.Poids[1] = poids;
    const std::uint32_t classe = f.Classe;
    const std::uint32_t a = f.Ecole.AjouterPartie(classe), b = f.Ecole.AjouterPartie(classe),
                        liee = f.Ecole.AjouterPartie(classe);
    f.Ecole.LierParties(liee, a);
    const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurPartie, a}});
    f.Cours(CoursRegle(14, 2), {{GenreMoteurPartie, b}});
    f.Cours(CoursRegle(20, 1), {{GenreMoteurPartie, liee}});
    f.Cours(CoursRegle(30, 1, EtatNonPlace), {{GenreMoteurPartie, b}});
    // The rule reads the resources' courses: the evaluation of the search's candidates.
    f.Evaluer(c, MotAnnee, {}, 0);
    for (std::uint32_t p : {14u, 15u}) EXPECT_EQ(f.Valeur(p, 3), poids / 2) << poids << " place " << p;
    for (std::uint32_t p : {13u, 16u, 20u, 30u}) EXPECT_EQ(f.Valeur(p, 3), 0) << poids << " place " << p;
  }
}

TEST(ContraintesDisponibilites, PeriodesCloturees) {
  DispoFixture f;
  const std::uint32_t c = f.CoursProf();
  f.Regles.Cloturees[c] = dispoSemaines({40, 41});
  f.Regles.Choix[c] = MotAnnee;
  f.Evaluer(c, dispoSemaines({3, 40}));
  EXPECT_EQ(f.SemainesCause(0, DiagPeriodeCloturee), MotSemaine(40));
  // The week choice refuses only a request wholly inside it.
  EXPECT_EQ(f.SemainesCause(0, DiagChoixSemaineCours), dispoSemaines({3, 40}));
  f.Regles.Choix[c] = MotSemaine(3);
  f.Evaluer(c, dispoSemaines({3, 40}));
  EXPECT_EQ(f.SemainesCause(0, DiagChoixSemaineCours), 0u);
}

TEST(ContraintesDisponibilites, JoursFeries) {
  DispoFixture f;
  f.Parametres.SemainesFeriees = MotSemaine(30);
  const std::uint32_t c = f.CoursProf(1);
  // From day 2 step 3 of week 5 to day 1 step 2 of week 7; one within week 20.
  f.Regles.Feries = {{5, 23, 7, 12}, {20, 11, 20, 15}};
  f.Construire(true);
  f.Evaluer(c);
  EXPECT_FALSE(f.RefusePour(22, 5, DiagJourFerie));
  EXPECT_TRUE(f.RefusePour(23, 5, DiagJourFerie));
  EXPECT_TRUE(f.RefusePour(49, 5, DiagJourFerie));
  for (std::uint32_t p : {0u, 25u, 49u}) EXPECT_TRUE(f.RefusePour(p, 6, DiagJourFerie)) << p;
  // The last place moves to the end of its day: the whole of day 1 in week 7.
  EXPECT_TRUE(f.RefusePour(0, 7, DiagJourFerie));
  EXPECT_TRUE(f.RefusePour(19, 7, DiagJourFerie));
  EXPECT_FALSE(f.RefusePour(20, 7, DiagJourFerie));
  EXPECT_FALSE(f.RefusePour(23, 4, DiagJourFerie));
  EXPECT_EQ(f.SemainesCause(13, DiagJourFerie), dispoSemaines({6, 7, 20, 30}));
  // Weeks outside the request are kept by a record spanning weeks, not by one within a week.
  f.Evaluer(c, MotSemaine(8));
  EXPECT_FALSE(f.RefusePour(30, 6, DiagJourFerie));
  EXPECT_TRUE(f.RefusePour(13, 20, DiagJourFerie));
}

TEST(ContraintesDisponibilites, JoursFeriesSeulementParSemaine) {
  DispoFixture f;
  f.Parametres.SemainesFeriees = MotSemaine(30);
  const std::uint32_t c = f.CoursProf(1);
  f.Evaluer(c);
  EXPECT_EQ(f.SemainesCause(0, DiagJourFerie), 0u);
}

TEST(ContraintesDisponibilites, DisponibilitesDesRessources) {
  DispoFixture f;
  f.Parametres.Regles.Poids[6] = 3;
  const std::uint32_t partie = f.Ecole.AjouterPartie(f.Classe);
  const std::uint32_t groupeSalles = f.Ecole.AjouterRessource(GenreMoteurSalle);
  f.Ecole.MettreDansGroupe(f.Salle, groupeSalles);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof},
                                                                    {GenreMoteurPartie, partie},
                                                                    {GenreMoteurSalle, f.Salle}});
  f.Regles.Dispos[{ProprietaireProfesseur, f.Prof}] = {{1, 1, 1, MotAnnee}, {2, 2, 0, MotAnnee}};
  f.Regles.Dispos[{ProprietaireClasse, f.Classe}] = {{5, 5, 2, MotAnnee}, {6, 6, 1, MotAnnee}};
  f.Regles.Dispos[{ProprietaireSalle, groupeSalles}] = {{7, 7, 1, MotAnnee}};
  f.Evaluer(c);
  EXPECT_TRUE(f.RefusePour(1, 1, DiagIndisponibiliteSoupleProf));
  EXPECT_EQ(f.Valeur(2, 1), 3);
  // A part reads its class's records, a room those of its outermost room group.
  EXPECT_TRUE(f.RefusePour(5, 1, DiagIndisponibiliteDureRessource));
  EXPECT_TRUE(f.RefusePour(6, 1, DiagIndisponibiliteSoupleClasse));
  EXPECT_TRUE(f.RefusePour(7, 1, DiagIndisponibiliteSoupleSalle));
  // Ignoring the hard cause stops the rule.
  f.Evaluer(c, MotAnnee, TypeDiagnostics::De({DiagIndisponibiliteDureRessource}));
  for (std::uint32_t p : {1u, 5u, 6u, 7u}) EXPECT_FALSE(f.Refuse(p, 1)) << p;
}

// The resources' records refuse the same starts, weeks, causes and steps in the plain place
// values (which refuse a record's starts as one run where the mask holds every step on every
// week evaluated) as in place values refusing start by start through the mask: a simple course
// on its weeks, and a father whose children hold the teacher at some of its steps, or at each
// step on some weeks only.
TEST(ContraintesDisponibilites, RefusDesRessourcesCommeDebutParDebutSelonLeMasque) {
  enum TForme { Simple, PereUnFils, PereFilsDeSemaines };
  struct TCas {
    TForme Forme;
    std::uint32_t Duree;
    TMotSemaines Relation;  // the teacher's weeks in a simple course (0: the course's)
    TMotSemaines Evaluees;
    bool ALaPlace;
  };
  const TCas cas[] = {
      {Simple, 1, 0, MotAnnee, false},
      {Simple, 2, 0, MotAnnee, false},
      {Simple, 3, 0, essai::SemainesEntre(10, 40), false},
      {Simple, 2, essai::SemainesEntre(1, 20), MotAnnee, false},
      {Simple, 3, essai::SemainesEntre(15, 52), essai::SemainesEntre(10, 40), false},
      {Simple, 2, 0, MotAnnee, true},
      {PereUnFils, 4, 0, MotAnnee, false},
      {PereUnFils, 4, 0, essai::SemainesEntre(10, 40), true},
      {PereFilsDeSemaines, 4, 0, MotAnnee, false},
      {PereFilsDeSemaines, 4, 0, MotAnnee, true},
  };
  for (const TCas& k : cas) {
    const std::string quoi = "forme " + std::to_string(k.Forme) + " duree " + std::to_string(k.Duree) +
                             (k.Relation != 0 ? " partie de l'annee" : "") + (k.ALaPlace ? " a la place" : "");
    DispoFixture f;
    std::uint32_t c = 0;
    if (k.Forme == Simple) {
      c = f.Cours(CoursRegle(0, k.Duree, EtatNonPlace), {});
      f.Ecole.Lier(c, GenreMoteurProfesseur, f.Prof, k.Relation);
      f.Ecole.Lier(c, GenreMoteurClasse, f.Classe);
    } else {
      TCoursMoteur pere = CoursRegle(0, k.Duree, EtatNonPlace);
      pere.Parente = ParentePere;
      c = f.Cours(pere, {{GenreMoteurClasse, f.Classe}});
      const std::uint32_t partie = f.Ecole.AjouterPartie(f.Classe);
      for (const std::uint32_t decalage : {0u, 2u}) {
        const bool premier = decalage == 0;
        TCoursMoteur fils = CoursRegle(decalage, 2, EtatNonPlace,
                                       k.Forme == PereUnFils ? MotAnnee
                                       : premier             ? essai::SemainesEntre(1, 20)
                                                             : essai::SemainesEntre(21, 52));
        fils.Parente = ParenteFils;
        fils.CoursPere = c;
        const std::uint32_t e = f.Cours(fils, {{GenreMoteurPartie, partie}});
        if (premier || k.Forme == PereFilsDeSemaines) f.Ecole.Lier(e, GenreMoteurProfesseur, f.Prof);
      }
    }
    // One place, a run, a run over a day's end, weeks of the year, a soft one kept, the class's.
    f.Regles.Dispos[{ProprietaireProfesseur, f.Prof}] = {{3, 3, 2, MotAnnee},
                                                         {12, 14, 2, essai::SemainesEntre(5, 30)},
                                                         {18, 21, 2, MotAnnee},
                                                         {33, 34, 1, MotAnnee}};
    f.Regles.Dispos[{ProprietaireClasse, f.Classe}] = {{40, 42, 2, essai::SemainesEntre(20, 45)}};
    f.Construire();
    const auto evaluer = [&](TValeursPlaces& valeurs) {
      if (k.ALaPlace)
        f.Jeu->RemplirValeursPlacesALaPlace(c, k.Evaluees, 13, valeurs, {}, false);
      else
        f.Jeu->RemplirValeursPlaces(c, k.Evaluees, 1, false, {}, valeurs);
    };
    TValeursPlaces plaines(f.Etat, f.Parametres.Dimensions);
    essai::TValeursPlacesTemoin temoin(f.Etat, f.Parametres.Dimensions);
    evaluer(plaines);
    evaluer(temoin);
    EXPECT_GT(temoin.Appels, 0) << quoi;
    essai::RefusComparer(plaines, temoin, quoi);
    if (k.Forme != Simple) continue;
    // The start refused by the teacher's first records holds the weeks the teacher is in the
    // course.
    const TMotSemaines attendues = (k.Relation != 0 ? k.Relation : MotAnnee) & k.Evaluees &
                                   (k.ALaPlace ? essai::SemainesEntre(5, 30) : MotAnnee);
    const std::uint32_t debut = k.ALaPlace ? 13 : 3;
    TMotSemaines refusees = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (plaines.Causes(w, debut).Contient(DiagIndisponibiliteDureRessource)) refusees |= MotSemaine(w);
    EXPECT_EQ(refusees, attendues) << quoi;
  }
}

TEST(ContraintesDisponibilites, CreneauxDeRemplacementLevesParSemaine) {
  DispoFixture f;
  const std::uint32_t c = f.CoursProf(1);
  f.Regles.Dispos[{ProprietaireProfesseur, f.Prof}] = {{3, 4, 2, MotAnnee}, {4, 4, 3, MotSemaine(9)}};
  f.Construire(true);
  f.Evaluer(c);
  EXPECT_TRUE(f.RefusePour(3, 9, DiagIndisponibiliteDureRessource));
  EXPECT_FALSE(f.RefusePour(4, 9, DiagIndisponibiliteDureRessource));
  EXPECT_TRUE(f.RefusePour(4, 8, DiagIndisponibiliteDureRessource));
}

TEST(ContraintesDisponibilites, DemiJourneesFermees) {
  DispoFixture f;
  f.Parametres.DemiJourneeLibre[1] = {true, true};
  f.Parametres.DemiJourneeLibre[2] = {true, false};
  const std::uint32_t c = f.CoursProf(3);
  f.Evaluer(c);
  for (std::uint32_t p = 10; p < 20; ++p) EXPECT_TRUE(f.RefusePour(p, 1, DiagIndisponibiliteEtablissement)) << p;
  // A closed morning refuses every start reaching into it (steps 0 to 4 of day 2).
  EXPECT_TRUE(f.RefusePour(24, 1, DiagIndisponibiliteEtablissement));
  EXPECT_FALSE(f.RefusePour(25, 1, DiagIndisponibiliteEtablissement));
  EXPECT_FALSE(f.Refuse(25, 1));
}

// Closed half-days on any of the seven days, the grid's days only, and the one day of a course
// at its place: each day's starts 0 to 7 (steps 0 to 3 the morning, 6 to 9 the afternoon, a
// course of 3 steps) refused on every week as its flags say.
TEST(ContraintesDisponibilites, DemiJourneesFermeesDeChaqueJour) {
  struct TCas {
    std::uint32_t Jours;
    std::vector<std::pair<std::uint32_t, std::array<bool, 2>>> Fermees;
    std::int32_t Place;  // -1: every place
  };
  const std::vector<TCas> cas = {
      {7, {{0, {true, false}}, {3, {false, true}}, {4, {true, true}}, {6, {true, false}}}, -1},
      {7, {{5, {false, true}}, {6, {true, true}}}, -1},
      {7, {{1, {true, true}}, {2, {false, true}}, {5, {true, false}}}, -1},
      // Flags past the grid's days are not read.
      {5, {{1, {false, true}}, {5, {true, true}}, {6, {true, true}}}, -1},
      // A course at one place of day 5 refuses only that day's closed half-days.
      {7, {{2, {true, true}}, {5, {true, false}}}, 51},
      {7, {{2, {true, true}}, {5, {true, false}}}, 23},
      // The last day's flags, read from the second word, at a place of that day or not.
      {7, {{0, {false, true}}, {6, {true, true}}}, 64},
      {7, {{0, {false, true}}, {6, {false, true}}}, 3},
      // The grid's last day closed, the one past it not read.
      {6, {{5, {false, true}}, {6, {true, true}}}, -1},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    TParametresGrilleMoteur parametres = essai::ParametresRegles(cas[i].Jours, 10);
    parametres.FinMatin = 4;
    parametres.DebutApresMidi = 6;
    std::array<std::array<bool, 2>, 7> fermees{};
    for (const auto& [jour, demi] : cas[i].Fermees) fermees[jour] = demi;
    parametres.DemiJourneeLibre = fermees;
    DispoFixture f{parametres};
    const std::uint32_t c = f.CoursProf(3);
    if (cas[i].Place < 0)
      f.Evaluer(c);
    else
      f.EvaluerALaPlace(c, static_cast<std::uint32_t>(cas[i].Place));
    std::size_t refusees = 0;
    for (std::uint32_t jour = 0; jour < cas[i].Jours; ++jour) {
      const bool admis = cas[i].Place < 0 || static_cast<std::uint32_t>(cas[i].Place) / 10 == jour;
      for (std::uint32_t s = 0; s < 8; ++s) {
        const bool attendu = admis && ((fermees[jour][0] && s < 4) || (fermees[jour][1] && s >= 4));
        const bool refusee = f.RefusePour(jour * 10 + s, 1, DiagIndisponibiliteEtablissement);
        EXPECT_EQ(refusee, attendu) << "case " << i << " day " << jour << " step " << s;
        if (refusee) EXPECT_EQ(f.SemainesCause(jour * 10 + s, DiagIndisponibiliteEtablissement), MotAnnee) << i;
        refusees += refusee ? 1 : 0;
      }
    }
    EXPECT_GT(refusees, 0u) << i;
  }
}

TEST(ContraintesDisponibilites, Recreations) {
  DispoFixture f;
  f.Parametres.Regles.AvecInterClasse = {true, false};
  f.Parametres.Regles.PlaceInterClasse = {3, 0};
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t court = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.Regles.CoursRegles[c].InterClasse = true;
  f.Regles.CoursRegles[court].InterClasse = true;
  f.Evaluer(c);
  // Only the start holding steps 2 and 3 of each day crosses the break.
  EXPECT_TRUE(f.RefusePour(2, 1, DiagRecreation));
  EXPECT_TRUE(f.RefusePour(12, 1, DiagRecreation));
  EXPECT_FALSE(f.Refuse(1, 1));
  EXPECT_FALSE(f.Refuse(3, 1));
  f.Evaluer(court);
  EXPECT_FALSE(f.Refuse(2, 1));
  // Without the course's flag the rule does not run.
  f.Regles.CoursRegles[c].InterClasse = false;
  f.Evaluer(c);
  EXPECT_FALSE(f.Refuse(2, 1));
}

TEST(ContraintesDisponibilites, RecreationsDesFilsDunPere) {
  DispoFixture f;
  f.Parametres.Regles.AvecInterClasse = {true, false};
  f.Parametres.Regles.PlaceInterClasse = {4, 0};
  TCoursMoteur pere = CoursRegle(0, 4, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, {{GenreMoteurClasse, f.Classe}});
  f.Regles.CoursRegles[p].InterClasse = true;
  const std::uint32_t partie = f.Ecole.AjouterPartie(f.Classe);
  for (std::uint32_t decalage : {0u, 2u}) {
    TCoursMoteur fils = CoursRegle(decalage, 2, EtatNonPlace);
    fils.Parente = ParenteFils;
    fils.CoursPere = p;
    f.Cours(fils, {{GenreMoteurPartie, partie}});
  }
  f.Evaluer(p);
  // The child at offset 0 holds steps 3 and 4 from start 3; the one at offset 2 from start 1.
  EXPECT_TRUE(f.RefusePour(3, 1, DiagRecreation));
  EXPECT_TRUE(f.RefusePour(1, 1, DiagRecreation));
  EXPECT_FALSE(f.RefusePour(0, 1, DiagRecreation));
  EXPECT_FALSE(f.RefusePour(2, 1, DiagRecreation));
}

// The lunch windows given at the start of each evaluation to an entry left dirty at any week
// (so at each place of a turn of four weeks) of a day otherwise clean: its window written over
// and its lists emptied,
// whether they hold records or only their memory, on days whose weeks all have the window,
// none (a day not admitted, a day past the grid) or some only (a fortnight).
TEST(ContraintesDisponibilites, FenetresDeDemiPensionDonneesAChaqueSemaine) {
  DispoFixture f;
  f.Parametres.FinMatin = 4;
  f.Parametres.DebutApresMidi = 6;
  const std::uint32_t c = f.CoursProf(1);
  f.Construire();
  const std::uint32_t jours = f.Parametres.Dimensions.NombreJours, pj = f.Parametres.Dimensions.PlacesParJour;
  ASSERT_LT(jours, 7u);
  ASSERT_GT(jours, 1u);
  TContexteContraintesCours& ctx = f.Jeu->ContexteCours();
  // (weeks evaluated, day 1 alone admitted or all)
  const std::vector<std::pair<TMotSemaines, bool>> cas{{MotAnnee, false}, {MotAnnee, true}, {essai::SemainesQ1, false}};
  for (const auto& [semaines, unique] : cas)
    for (const bool vides : {false, true})
      for (std::int32_t sale = 1; sale <= 52; ++sale) {
        SCOPED_TRACE(testing::Message() << "weeks " << semaines << ", day 1 alone " << unique << ", memory only "
                                        << vides << ", dirty week " << sale);
        // Each case from a table whose lists hold no memory, the dirty entry the only one.
        for (TypeInfoDJ& info : ctx.InfosDJ) info = TypeInfoDJ{};
        ctx.FenetresDJ.fill({});
        for (const std::uint32_t jour : {0u, 1u, 6u}) {
          TypeInfoDJ& info = *ctx.InfoDJ(jour, sale);
          *ctx.FenetreDJ(jour, sale) = {77, 88};
          info.Fenetres.push_back({1, 2});
          info.Repartitions.push_back({3});
          if (vides) {
            info.Fenetres.clear();
            info.Repartitions.clear();
          }
        }
        ctx.MarquerInfosDJ();
        if (unique)
          f.EvaluerALaPlace(c, pj + 1, semaines);
        else
          f.Evaluer(c, semaines);
        for (std::uint32_t jour = 0; jour < 7; ++jour)
          for (std::int32_t w = 1; w <= 52; ++w) {
            const TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
            const TFenetreDJ& ecrite = *ctx.FenetreDJ(jour, w);
            const bool fenetre = jour < jours && (!unique || jour == 1) && MotContient(semaines, w);
            ASSERT_EQ(ecrite.DebutFenetre, fenetre ? 6u : 0u) << "day " << jour << " week " << w;
            ASSERT_EQ(ecrite.FinFenetre, fenetre ? 4u : 0u) << "day " << jour << " week " << w;
            ASSERT_TRUE(info.Fenetres.empty() && info.Repartitions.empty()) << "day " << jour << " week " << w;
          }
      }
}
