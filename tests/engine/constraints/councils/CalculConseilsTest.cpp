/*
 * Checks how a council session's places are valued and how councils are then placed. Each place
 * gets a value, the values are summed over the council's duration into start values, and the
 * number of starts with the best values gives one key that ranks the councils. The placement loop
 * takes the most constrained council, places it or marks it failed, and evaluates the rest again.
 * The tests fill a fake school and session first, then evaluate, because the calculation reads
 * both when it is called. Normal values steer ordinary placement; strict values leave open the
 * places blocked only by councils that could be displaced.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/OutilsConseils.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;
using essai::TSessionConseilsEssai;

namespace {
// Marks a forbidden place, a forbidden start and the key of a council without any start, so the
// tests compare against it and never add to it.
constexpr std::int32_t calculF = ValeurConseilInterdite;

// A school, a session of `jours` days of `pas` places and a calculation holding both arrays
// when asked (so the start values stay readable after an evaluation).
struct CalculFixture {
  // Places are numbered through the whole session: with 2 days of 4, places 0 to 3 are the first
  // day and 4 to 7 the second. nbMax caps the councils held at the same time, and 0 sets no cap:
  // two councils can then share a place and cost only a penalty.
  explicit CalculFixture(std::uint32_t jours = 2, std::uint32_t pas = 4, std::uint32_t nbMax = 0)
      : Session(Ecole), Calcul(Ecole, Session, Niveaux, &Contexte) {
    Numero = Session.AjouterSession(jours, pas, nbMax);
    Calcul.DefinirSession(Numero);
  }
  // Must run before EvaluerConseil: an evaluation fills the arrays it finds engaged, but one it
  // had to create is gone afterwards. With strictes false the second array stays empty, so
  // Strictes() has nothing to read.
  void Tenir(bool strictes = true) {
    Calcul.ValeursPlacesConseil.emplace();
    if (strictes) Calcul.ValeursStrictesConseil.emplace();
  }
  std::vector<std::int32_t> Normales() const { return *Calcul.ValeursPlacesConseil; }
  std::vector<std::int32_t> Strictes() const { return *Calcul.ValeursStrictesConseil; }

  essai::TEcole Ecole;
  TSessionConseilsEssai Session;
  essai::TNiveauxConseilsEssai Niveaux;
  TContexteApplication Contexte;
  // Has to stay declared after the four members above, since it is built from them and members are
  // constructed in declaration order.
  TCalculConseils Calcul;
  std::uint32_t Numero = 0;
};
}  // namespace

// Example with p = 4, d = 2 and places -1, -2, forbidden, -4: start 0 is worth -3, starts 1 and 2
// touch the forbidden place, and start 3 would run into the next day, so only start 0 is valid.
TEST(CalculConseilsDebuts, SommeGlissanteEgaleSommeDesPlaces) {
  // Start values against the plain sum of the places, on drawn values with forbidden places.
  std::mt19937 hasard(32);
  for (std::uint32_t essai = 0; essai < 200; ++essai) {
    // d goes up to 7 while a day has at most 6 places, so councils longer than a day are drawn
    // too.
    const std::uint32_t p = 1 + hasard() % 6, jours = 1 + hasard() % 3, d = 1 + hasard() % 7;
    std::vector<std::int32_t> places(p * jours);
    // The cast comes before the minus sign because the generator's result is unsigned and negating
    // it directly would wrap.
    for (auto& v : places) v = hasard() % 5 == 0 ? calculF : -static_cast<std::int32_t>(hasard() % 40);
    // The start values replace the place values in the same array, so the untouched copy is kept
    // for the plain sum below.
    std::vector<std::int32_t> debuts = places;
    std::int32_t prec = 0;
    // The walk goes upward from 0, with prec shared by successive calls. Going upward, the places
    // after i still hold their own values when start i is worked out.
    for (std::uint32_t i = 0; i < debuts.size(); ++i) ValeurDebutConseil(debuts, i, prec, d, p);
    for (std::uint32_t i = 0; i < places.size(); ++i) {
      std::int32_t attendu = 0;
      // The test d > p comes first because p - d is unsigned and would wrap to a huge number. The
      // last valid start of a day is p - d, for example 2 for p = 4 and d = 2.
      if (d > p || i % p > p - d) attendu = calculF;
      // The check above keeps i + d within the day, so places[k] stays inside the array. The loop
      // stops at the first forbidden place, which must not be added to the sum.
      for (std::uint32_t k = i; attendu != calculF && k < i + d; ++k)
        attendu = places[k] == calculF ? calculF : attendu + places[k];
      ASSERT_EQ(debuts[i], attendu) << "p=" << p << " d=" << d << " i=" << i;
    }
  }
}

TEST(CalculConseilsDebuts, DureeDuJourUnSeulDebutParJour) {
  CalculFixture f(3, 4);
  const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 4);
  f.Tenir();
  const TEvaluationConseil e = f.Calcul.EvaluerConseil(c);
  EXPECT_EQ(e.NombreDebuts, 3u);
  // The three starts are worth the same, and the earliest place wins the tie.
  EXPECT_EQ(e.MeilleurePlace, 0u);
  for (std::uint32_t i = 0; i < 12; ++i) EXPECT_EQ(f.Normales()[i] != calculF, i % 4 == 0) << i;
  // The strict values get their start values too.
  for (std::uint32_t i = 0; i < 12; ++i) EXPECT_EQ(f.Strictes()[i] != calculF, i % 4 == 0) << i;
}

TEST(CalculConseilsCle, CleSurSoixanteQuatreBitsRameneeATrenteDeux) {
  // The key is (ln n rounded - 10) * 100000000 - best * 100000 + n, with second + 3000 added when
  // that term applies. For n = 3, best -30 and second -33 this gives -900000000 + 3000000 + 3 +
  // 2967 = -896997030. The sum is made on 64 bits and cut to 32: 4000000001 - 4294967296 =
  // -294967295. With no start the key is the forbidden value.
  struct Cas {
    std::uint32_t n;
    std::int32_t meilleure, seconde, cle;
  };
  const Cas cas[] = {
      {0, 0, 0, calculF},
      {1, -3, calculF, -1000000000 + 300000 + 1},        // no second-value term
      {3, -30, -33, -900000000 + 3000000 + 3 + (-33 + 3000)},  // ln 3 rounds to 1
      {8, 0, 0, -800000000 + 8},                           // ln 8 = 2.08
      {1, -50000, calculF, -294967295},                    // 4,000,000,001 wrapped
  };
  for (const Cas& c : cas) EXPECT_EQ(CleConseil(c.n, c.meilleure, c.seconde), c.cle) << c.n << " " << c.meilleure;
}

TEST(CalculConseilsCle, UnSeulDebutValide) {
  // A council of the whole day with a teacher participant (not mandatory) away on place 1.
  CalculFixture f(1, 3);
  const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 3);
  f.Session.Participants[c] = {{ParticipantProfesseur, 4}};
  // Ranges hold their first and last place, both included, so {1, 1} is a single place.
  f.Session.IndisposParticipant[{f.Numero, ParticipantProfesseur, 4}] = {{1, 1}};
  const TEvaluationConseil e = f.Calcul.EvaluerConseil(c);
  EXPECT_EQ(e.NombreDebuts, 1u);
  EXPECT_EQ(e.MeilleurePlace, 0u);
  // The only start covers all three places and is worth 0 - 30 + 0 = -30. With ln 1 = 0 the key is
  // -1000000000 + 3000000 + 1, without a second-value term.
  EXPECT_EQ(e.Cle, (0 - 10) * 100000000 - (-30) * 100000 + 1);
  EXPECT_FALSE(f.Calcul.ValeursPlacesConseil.has_value());  // made for the evaluation only
}

TEST(CalculConseilsValeurs, JourFerieInterditSonJourDansLesValeursNormalesSeules) {
  CalculFixture f(2, 3);
  f.Session.Feries.insert(static_cast<int>(essai::LundiConseils) + 1);  // the Tuesday
  const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 1);
  f.Tenir();
  const TEvaluationConseil e = f.Calcul.EvaluerConseil(c);
  EXPECT_EQ(f.Normales(), (std::vector<std::int32_t>{0, 0, 0, calculF, calculF, calculF}));
  EXPECT_EQ(f.Strictes(), (std::vector<std::int32_t>(6, 0)));
  // Starts are counted on the normal values, so the three open strict places of the holiday add
  // nothing.
  EXPECT_EQ(e.NombreDebuts, 3u);
}

TEST(CalculConseilsValeurs, JourFerieApresUnWeekEnd) {
  // A session from Thursday: its third day is the Monday; a holiday there forbids places 6-8.
  CalculFixture f(3, 3);
  // The dates change after DefinirSession has run, and the evaluation must still follow them. The
  // days are Thursday, Friday and Monday, so the weekend takes up no places.
  f.Session.Sessions[0].DateDebut = essai::LundiConseils + 3;
  f.Session.Sessions[0].DateFin = essai::LundiConseils + 7;
  f.Session.Feries.insert(static_cast<int>(essai::LundiConseils) + 7);
  const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 1);
  f.Tenir(false);
  (void)f.Calcul.EvaluerConseil(c);
  EXPECT_EQ(f.Normales(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, calculF, calculF, calculF}));
}

TEST(CalculConseilsValeurs, ConseilsSimultanesSelonObstacles) {
  // NbMaxConseils 1: A shares the president (an obstacle the solver may displace), B does not.
  for (const bool strictes : {true, false}) {
    CalculFixture f(1, 4, 1);
    const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 1, 7);
    const std::uint32_t a = f.Session.AjouterConseil(f.Numero, 1, 7);
    const std::uint32_t b = f.Session.AjouterConseil(f.Numero, 1, 8);
    f.Session.Poser(a, 0);
    f.Session.Poser(b, 2);
    f.Tenir(strictes);
    (void)f.Calcul.EvaluerConseil(c);
    // Both placed councils fill the cap of one, so places 0 and 2 are closed whatever arrays are
    // held. In the strict values place 0 reopens because A can be moved away, while B still fills
    // the cap at place 2.
    EXPECT_EQ(f.Normales(), (std::vector<std::int32_t>{calculF, 0, calculF, 0})) << strictes;
    if (strictes) {
      EXPECT_EQ(f.Strictes(), (std::vector<std::int32_t>{0, 0, calculF, 0}));
    }
  }
}

TEST(CalculConseilsValeurs, EspacesHorsSessionBornesSansEcriture) {
  // Unavailabilities and a placed council reaching past the session, and a council whose place
  // is none: nothing is written outside the arrays.
  CalculFixture f(1, 4, 1);
  const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 1, 7);
  const std::uint32_t a = f.Session.AjouterConseil(f.Numero, 3, 7);
  const std::uint32_t b = f.Session.AjouterConseil(f.Numero, 2);
  f.Session.Poser(a, 2);
  f.Session.Poser(b, PlaceAucuneConseil);
  // The first range is cut to place 3, the second lies wholly outside, and the third ends before
  // it starts and so covers nothing: place 1 stays at 0. Place 2 is closed by the council placed
  // there, which would run on to place 4.
  f.Session.IndisposConseil[{f.Numero, c}] = {{3, 400}, {70000, 70010}, {2, 1}};
  f.Tenir();
  const TEvaluationConseil e = f.Calcul.EvaluerConseil(c);
  EXPECT_EQ(f.Normales(), (std::vector<std::int32_t>{0, 0, calculF, calculF}));
  EXPECT_EQ(e.NombreDebuts, 2u);
}

TEST(CalculConseilsValeurs, PenalitesEtInterdictionsParRessource) {
  struct Cas {
    const char* nom;
    // conseil chooses whether the teacher is held by another council or by a lesson; genant is
    // read only for lessons.
    bool obligatoire, genant, conseil;
    std::int32_t normale, stricte;
  };
  const Cas cas[] = {
      {"cours genant d'une ressource obligatoire", true, true, false, calculF, calculF},
      {"cours non genant d'une ressource obligatoire", true, false, false, -10, -10},
      {"cours genant d'une ressource facultative", false, true, false, -30, -30},
      {"cours non genant d'une ressource facultative", false, false, false, -3, -3},
      {"conseil d'une ressource obligatoire", true, true, true, calculF, 0},
      {"conseil d'une ressource facultative", false, true, true, -30, -30},
  };
  for (const Cas& k : cas) {
    CalculFixture f(1, 3);
    const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
    const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 1);
    // The mandatory flag that counts is the one on the evaluated council's own link; the other
    // council is linked as optional in both council cases.
    f.Session.LierConseil(c, GenreMoteurProfesseur, prof, k.obligatoire);
    std::uint32_t autre = 0;
    if (k.conseil) {
      autre = f.Session.AjouterConseil(f.Numero, 1);
      f.Session.LierConseil(autre, GenreMoteurProfesseur, prof, false);
      f.Session.Poser(autre, 1);
    } else {
      TCoursMoteur lecon;
      lecon.Etat = EtatPose;
      lecon.DomaineCours = MotAnnee;
      autre = f.Ecole.AjouterCours(lecon);
      f.Ecole.Lier(autre, GenreMoteurProfesseur, prof, MotAnnee);
      f.Session.Occupations[{f.Numero, autre}] = {{1, 1, k.genant}};
    }
    f.Tenir();
    (void)f.Calcul.EvaluerConseil(c);
    // The council lasts one place, so its start values are the place values and show each penalty
    // as it is.
    EXPECT_EQ(f.Normales(), (std::vector<std::int32_t>{0, k.normale, 0})) << k.nom;
    EXPECT_EQ(f.Strictes(), (std::vector<std::int32_t>{0, k.stricte, 0})) << k.nom;
  }
}

TEST(CalculConseilsValeurs, ParticipantsEtPresident) {
  CalculFixture f(1, 5);
  const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t obligatoire = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t c = f.Session.AjouterConseil(f.Numero, 1, 9);
  f.Session.LierConseil(c, GenreMoteurProfesseur, obligatoire, true);
  f.Session.Participants[c] = {{ParticipantProfesseur, prof}, {ParticipantProfesseur, obligatoire}, {3, 1}};
  f.Session.IndisposParticipant[{f.Numero, ParticipantProfesseur, prof}] = {{0, 0}};
  f.Session.IndisposParticipant[{f.Numero, 3, 1}] = {{2, 2}};
  // The president is not in the participant list: the evaluation finds him through the council's
  // own president, 9.
  f.Session.IndisposParticipant[{f.Numero, ParticipantPresident, 9}] = {{4, 4}};
  const std::uint32_t autrePresident = f.Session.AjouterConseil(f.Numero, 1, 9);
  f.Session.Poser(autrePresident, 3);
  f.Tenir();
  (void)f.Calcul.EvaluerConseil(c);
  // The obligatory teacher's unavailability also counts through the relation: none here.
  EXPECT_EQ(f.Normales(), (std::vector<std::int32_t>{-30, 0, calculF, calculF, calculF}));
  EXPECT_EQ(f.Strictes(), (std::vector<std::int32_t>{-30, 0, calculF, 0, calculF}));
  // A participant teacher who is mandatory forbids.
  f.Session.IndisposParticipant[{f.Numero, ParticipantProfesseur, obligatoire}] = {{1, 1}};
  (void)f.Calcul.EvaluerConseil(c);
  EXPECT_EQ(f.Normales()[1], calculF);
}

TEST(CalculConseilsPlacement, PlusContraintDAbordPuisEchecSansDebut) {
  CalculFixture f(1, 4);
  std::uint32_t messages = 0;
  DialoguesDonnees(f.Contexte).TraiterMessagesEnAttente = [&] { ++messages; };
  const std::uint32_t libre = f.Session.AjouterConseil(f.Numero, 1, 5);
  const std::uint32_t contraint = f.Session.AjouterConseil(f.Numero, 1, 5);
  const std::uint32_t impossible = f.Session.AjouterConseil(f.Numero, 1);
  const std::uint32_t horsSelection = f.Session.AjouterConseil(f.Numero, 1);
  // Clearing this flag takes the council out of the walk, so it is neither evaluated nor counted
  // as progress.
  f.Session.DansSession[horsSelection].second = false;
  f.Session.IndisposConseil[{f.Numero, contraint}] = {{0, 1}};
  f.Session.IndisposConseil[{f.Numero, impossible}] = {{0, 3}};
  f.Session.Ecole.Un(libre).Etat = EtatEnEchec;  // back to unplaced first
  essai::TFenetreConseilsEssai fenetre;
  f.Calcul.CalculerConseils(&fenetre, 0);
  // The council without a start first (key forbidden), then the one with two starts at 2.
  EXPECT_EQ(f.Ecole.Un(impossible).Etat, EtatEnEchec);
  EXPECT_EQ(f.Ecole.Un(impossible).Place, PlaceAucuneConseil);
  EXPECT_EQ(f.Ecole.Un(contraint).Etat, EtatPose);
  EXPECT_EQ(f.Ecole.Un(contraint).Place, 2u);
  EXPECT_EQ(f.Ecole.Un(libre).Etat, EtatPose);
  // Once the constrained council holds place 2, their shared president leaves this one places 0, 1
  // and 3, and the first of these equal starts is taken.
  EXPECT_EQ(f.Ecole.Un(libre).Place, 0u);
  EXPECT_EQ(f.Ecole.Un(horsSelection).Etat, EtatNonPlace);
  // A council that fails counts as a step just like one that is placed, hence 3 for two placements
  // and one failure.
  EXPECT_EQ(fenetre.Avancements, 3u);
  EXPECT_EQ(messages, 3u);
  EXPECT_EQ(fenetre.Phases, (std::vector<std::uint32_t>{1, 5}));
}

TEST(CalculConseilsPlacement, ClesEgalesLePremierDansLIndex) {
  CalculFixture f(1, 4);
  const std::uint32_t a = f.Session.AjouterConseil(f.Numero, 1);
  const std::uint32_t b = f.Session.AjouterConseil(f.Numero, 1);
  TMappingCardinalCardinal meilleures;
  // Both councils have the same four starts and so the same key; only their order in the index
  // separates them.
  EXPECT_EQ(f.Calcul.ConseilLePlusContraint(meilleures), a);
  EXPECT_TRUE(meilleures.Contient(b));  // every candidate evaluated
  // A higher parentage comes later in the index whatever its number.
  f.Ecole.Un(a).Parente = ParenteFils;
  EXPECT_EQ(f.Calcul.ConseilLePlusContraint(meilleures), b);
}

TEST(CalculConseilsPlacement, InterruptionEtOrdreRefuse) {
  {
    CalculFixture f(1, 4);
    const std::uint32_t a = f.Session.AjouterConseil(f.Numero, 1);
    essai::TFenetreConseilsEssai fenetre;
    fenetre.Limite = 0;
    // The solver is asked for, but the stop at the first poll skips its phase; the closing phase 5
    // is still announced.
    f.Calcul.CalculerConseils(&fenetre, OptionConseilsSolveur);
    EXPECT_EQ(f.Ecole.Un(a).Etat, EtatNonPlace);
    EXPECT_EQ(fenetre.Phases, (std::vector<std::uint32_t>{1, 5}));  // no solver
  }
  {
    // A council whose order is refused stays unplaced and the calculation goes on and ends.
    CalculFixture f(1, 4);
    const std::uint32_t a = f.Session.AjouterConseil(f.Numero, 1);
    const std::uint32_t b = f.Session.AjouterConseil(f.Numero, 1);
    f.Session.Refuses.insert(a);
    f.Calcul.CalculerConseils(nullptr, 0);
    EXPECT_EQ(f.Ecole.Un(a).Etat, EtatNonPlace);
    EXPECT_EQ(f.Ecole.Un(b).Etat, EtatPose);
    // The refused order is counted as well. A total of 2 shows that a was tried once and then
    // dropped from the candidates, which is what lets the loop end.
    EXPECT_EQ(f.Session.Ordres, 2u);
  }
}

TEST(CalculConseilsPlacement, ReinitialisationDesConseilsExtraits) {
  CalculFixture f(1, 4);
  const std::uint32_t echec = f.Session.AjouterConseil(f.Numero, 1);
  const std::uint32_t pose = f.Session.AjouterConseil(f.Numero, 1);
  const std::uint32_t nonExtrait = f.Session.AjouterConseil(f.Numero, 1);
  f.Session.Poser(echec, PlaceAucuneConseil, EtatEnEchec);
  f.Session.Poser(pose, 1);
  f.Session.Poser(nonExtrait, PlaceAucuneConseil, EtatEnEchec);
  f.Ecole.Un(nonExtrait).EstExtrait = false;
  // A nonzero reason on all three shows which ones the reset clears: the placed council loses its
  // reason but keeps its place.
  for (std::uint32_t k : {echec, pose, nonExtrait}) f.Session.Raisons[k] = 9;
  f.Calcul.ReinitialiserConseils();
  EXPECT_EQ(f.Ecole.Un(echec).Etat, EtatNonPlace);
  EXPECT_EQ(f.Ecole.Un(pose).Etat, EtatPose);
  EXPECT_EQ(f.Ecole.Un(nonExtrait).Etat, EtatEnEchec);
  EXPECT_EQ(f.Session.Raisons[echec], 0);
  EXPECT_EQ(f.Session.Raisons[pose], 0);
  EXPECT_EQ(f.Session.Raisons[nonExtrait], 9);
  EXPECT_EQ(f.Session.Ordres, 0u);  // direct writes
}
