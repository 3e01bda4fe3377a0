// Softenings: the arithmetic of tallies and contributions, the standard set and its lookups,
// each kind's evaluation and threshold, the stored block in its three layouts, the rules that
// keep the active flag and the allowed count consistent, and the softening orders.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/OutilsAssouplissements.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/softenings/OrdresAssouplissement.h"
#include "model/orders/FormatterOrdres.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::essai;

namespace {

// Builds a weekly tally from its first counters. The counters not listed stay at 0, so
// assouplCumul({5}) is 5 followed by zeros. The index is not checked, so the list must not be
// longer than the tally.
TypeCumulSemaine assouplCumul(std::initializer_list<int> octets) {
  TypeCumulSemaine c{};
  std::size_t i = 0;
  for (int v : octets) c[i++] = static_cast<std::int8_t>(v);
  return c;
}

// Fills the four excesses only; Respecte keeps the default of its type. Comparisons built with it
// therefore look at Exces, or at the verdict of the code under test, not at this Respecte.
TypeEvaluationAssouplissement assouplEval(int e1, int e2 = 0, int e3 = 0, int e4 = 0) {
  TypeEvaluationAssouplissement e;
  e.Exces = {static_cast<std::int8_t>(e1), static_cast<std::int8_t>(e2), static_cast<std::int8_t>(e3),
             static_cast<std::int8_t>(e4)};
  return e;
}

}  // namespace

TEST(AssouplissementsArithmetique, ContributionsParFamille) {
  const TypeCumulSemaine un = [] {
    TypeCumulSemaine c;
    c.fill(1);
    return c;
  }();
  struct Cas {
    std::uint8_t Diagnostic;
    std::size_t OctetsTouches;
  };
  // 12 and 13: 21 counters; 54: 14; one-count diagnostics: byte 0; the others: nothing.
  for (const Cas& cas : {Cas{12, 21}, Cas{13, 21}, Cas{54, 14}, Cas{4, 1}, Cas{14, 1}, Cas{37, 1}, Cas{45, 1},
                         Cas{33, 1}, Cas{20, 0}, Cas{39, 0}, Cas{41, 0}, Cas{46, 0}, Cas{3, 0}}) {
    TypeCumulSemaine c{};
    // Byte 0 starts at 5 so that the addition is seen on a counter already in use, and so that the
    // removal has a non-zero state to come back to.
    c[0] = 5;
    AjouterContribution(cas.Diagnostic, c, un);
    // For diagnostic 54, byte 0 must be 6, bytes 1 to 13 must be 1 and the rest 0. For 20, which
    // counts nothing, the tally stays 5 followed by zeros.
    for (std::size_t i = 0; i < 21; ++i)
      EXPECT_EQ(c[i], (i == 0 ? 5 : 0) + (i < cas.OctetsTouches ? 1 : 0)) << int(cas.Diagnostic) << " " << i;
    RetirerContribution(cas.Diagnostic, c, un);
    EXPECT_EQ(c, assouplCumul({5})) << int(cas.Diagnostic);
  }
  // 40: the first four bytes are a set of services.
  TypeCumulSemaine services = assouplCumul({0b0101, 0, 0, 0, 9});
  // The union is a bitwise or: 0b0101 with 0b0011 gives 0b0111, where an addition would give
  // 0b1000. Byte 3 takes the new bit, and byte 4 keeps its 9 although the contribution has a 1
  // there, being outside the set.
  AjouterContribution(40, services, assouplCumul({0b0011, 0, 0, 1, 1}));
  EXPECT_EQ(services, assouplCumul({0b0111, 0, 0, 1, 9}));
  // Removing clears the bits given: 0b0111 less 0b0001 leaves 0b0110. Unlike a counter, a bit set
  // twice goes at the first removal.
  RetirerContribution(40, services, assouplCumul({0b0001}));
  EXPECT_EQ(services, assouplCumul({0b0110, 0, 0, 1, 9}));
}

TEST(AssouplissementsArithmetique, CouvertureParFamille) {
  struct Cas {
    std::uint8_t Diagnostic;
    TypeEvaluationAssouplissement Evaluation, Entree;
    bool Couvre;
  };
  // The diagnostic decides how many excesses are compared. For 4 only the first counts, so the 9
  // in second place does not matter; 12 and 54 compare two, and 54 ignores the third; 13 compares
  // four, so 2 against 1 in the last place is enough to refuse. For 40 and 14 an excess of 9 is
  // still covered by an entry of 0.
  for (const Cas& c : {Cas{4, assouplEval(2, 9), assouplEval(2, 0), true}, Cas{21, assouplEval(3), assouplEval(2), false},
                       Cas{35, assouplEval(1), assouplEval(1), true}, Cas{12, assouplEval(1, 2), assouplEval(1, 1), false},
                       Cas{54, assouplEval(1, 1, 9), assouplEval(1, 1), true},
                       Cas{13, assouplEval(1, 1, 1, 2), assouplEval(1, 1, 1, 1), false},
                       Cas{13, assouplEval(0, 0, 0, 0), assouplEval(1, 1, 1, 1), true},
                       Cas{40, assouplEval(9), assouplEval(0), true}, Cas{14, assouplEval(9), assouplEval(0), true}})
    EXPECT_EQ(CouvreEvaluation(c.Diagnostic, c.Evaluation, c.Entree), c.Couvre) << int(c.Diagnostic);
}

TEST(AssouplissementsArithmetique, IdentitesEtChevauchements) {
  // The arguments are genre, resource, diagnostic, slot and subject constraint. The calls further
  // down that leave out the last one give a text with no "contmat".
  TypeIdentiteViolation a = IdentiteEssai(2, 3, 21, PlageMatin, 7), b = a;
  EXPECT_EQ(ComparerIdentitesViolation(a, b), 0);
  b.Ressource = 4;
  // The order is strict on the resource: with the other fields equal, 3 comes before 4.
  EXPECT_LT(ComparerIdentitesViolation(a, b), 0);
  EXPECT_NE(TexteIdentiteViolation(a).find("jours 0-4 plage matin contmat 7"), std::string::npos);
  EXPECT_EQ(TexteIdentiteViolation(IdentiteEssai(0, 1, 4, 9)).find("contmat"), std::string::npos);
  EXPECT_NE(TexteIdentiteViolation(IdentiteEssai(0, 1, 4, 9)).find("plage BUG!"), std::string::npos);
  const TypeIdentiteViolation d = IdentiteViolationParDefaut();
  // The default identity is checked as raw memory, five words of 32 bits. Moving or resizing a
  // field changes these words even when the field values stay the same.
  std::uint32_t mots[5];
  std::memcpy(mots, &d, sizeof mots);
  EXPECT_EQ(std::vector<std::uint32_t>(mots, mots + 5), (std::vector<std::uint32_t>{1, 0, 1536, 0, 0}));
  // The arguments are two pairs of start and length. Start 2 with length 3 covers 2, 3 and 4, so
  // it meets a span at 4 but not one at 5. A length of 0 covers nothing, even inside the other
  // span.
  EXPECT_TRUE(Chevauchent(2, 3, 4, 1));
  EXPECT_FALSE(Chevauchent(2, 3, 5, 1));
  EXPECT_FALSE(Chevauchent(2, 0, 2, 3));
}

TEST(AssouplissementsJeu, EnsembleStandardEtRecherche) {
  TEcoleAssouplie e;
  ASSERT_EQ(e.Jeu->Nombre(), 11u);
  // Expected diagnostics in the order of the set. A diagnostic that appears twice has one
  // softening per genre group, which is why the lookups below need the genre as well as the
  // diagnostic.
  const std::uint8_t diagnostics[] = {4, 4, 12, 13, 13, 14, 15, 21, 33, 54, 54};
  for (std::size_t i = 0; i < 11; ++i) {
    const TAssouplissement& a = e.No(i + 1);
    EXPECT_EQ(a.Diagnostic(), diagnostics[i]) << i;
    EXPECT_FALSE(a.Actif());
    EXPECT_EQ(a.NbViolationsAutoriseesParRessource(), 0);
    EXPECT_EQ(a.Seuil(), 0);
    EXPECT_EQ(a.Semaines(), MotAnnee);
  }
  // AssouplissementNo counts from 0, so 11 is one past the last softening and gives null, while
  // the helper No counts from 1.
  EXPECT_EQ(e.Jeu->AssouplissementNo(11), nullptr);
  EXPECT_EQ(e.Jeu->ChercherAssouplissement(4, 0, MotAnnee), &e.No(1));
  EXPECT_EQ(e.Jeu->ChercherAssouplissement(4, 3, MotSemaine(7)), &e.No(2));  // a class part is of the classes
  EXPECT_EQ(e.Jeu->ChercherAssouplissement(54, 2, MotAnnee), &e.No(11));
  EXPECT_EQ(e.Jeu->ChercherAssouplissement(16, 2, MotAnnee), nullptr);  // only the exact diagnostics
  EXPECT_EQ(e.Jeu->ChercherAssouplissement(4, 4, MotAnnee), nullptr);
  EXPECT_EQ(e.Jeu->ChercherAssouplissement(4, 8, MotAnnee), nullptr);
  EXPECT_EQ(e.Jeu->ChercherAssouplissement(4, 0, MotSemaine(53)), nullptr);
  // This softening serves genres 2 and 3, but an order and the stored block have room for one
  // genre, so both use 2.
  EXPECT_EQ(e.No(2).GenreOrdre(), 2);
  EXPECT_EQ(e.No(2).GenreStocke(), 2);
}

TEST(AssouplissementsEvaluation, LimitesDesRessources) {
  TEcoleAssouplie e;
  const std::uint32_t prof = e.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = e.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = e.Ecole.AjouterPartie(classe);
  auto& p = e.Reglages(GenreMoteurProfesseur, prof);
  p.MaxHeuresParJour = 6;
  p.MaxHeuresMatin = 3;
  p.MaxHeuresApresMidi = 2;
  auto& c = e.Reglages(GenreMoteurClasse, classe);
  c.MaxHeuresParJour = 8;
  c.MaxHeuresMatin = 4;
  struct Cas {
    std::uint8_t Genre;
    std::uint32_t Ressource;
    std::uint8_t Plage;
    int T, E1;
  };
  // E1 is T less the limit for the slot, and it may be negative: 7 hours against the class's 8
  // give -1. A part uses its class's limits, so 9 gives 1 on the day and 6 gives 2 in the morning.
  // Where no limit applies the whole count is the excess, as for the week (5) and for genre 1 (3).
  for (const Cas& k : {Cas{0, prof, PlageJournee, 7, 1}, Cas{0, prof, PlageMatin, 3, 0}, Cas{0, prof, PlageSoir, 4, 2},
                       Cas{0, prof, PlageJoker, 5, 0}, Cas{0, prof, PlageSemaine, 5, 5}, Cas{2, classe, PlageJournee, 7, -1},
                       Cas{3, partie, PlageJournee, 9, 1}, Cas{3, partie, PlageMatin, 6, 2}, Cas{1, 1, PlageJournee, 3, 3}}) {
    const TypeEvaluationAssouplissement r =
        e.No(k.Genre == 0 ? 1 : 2).Evaluer(IdentiteEssai(k.Genre, k.Ressource, 4, k.Plage), assouplCumul({k.T}));
    EXPECT_EQ(r.Exces[0], k.E1) << int(k.Genre) << " " << int(k.Plage);
    EXPECT_EQ(r.Respecte, k.E1 < 1);
  }
  // Pedagogical weights: T against 2 steps an hour times the school's limits.
  e.Parametres.Regles.LimiteMatin = 3;
  e.Parametres.Regles.LimiteApMidi = 2;
  e.Parametres.Regles.LimiteJournee = 4;
  // The limits count in steps: the morning allows 2 x 3 = 6, so 7 is 1 too many, and the day
  // allows 2 x 4 = 8. The joker slot adds morning and afternoon, 2 x (3 + 2) = 10, so 11 exceeds
  // by 1.
  for (auto [plage, t, e1] : {std::tuple{PlageMatin, 7, 1}, {PlageSoir, 4, 0}, {PlageJoker, 11, 1}, {PlageJournee, 8, 0}})
    EXPECT_EQ(e.No(9).Evaluer(IdentiteEssai(2, classe, 33, plage), assouplCumul({t})).Exces[0], e1) << int(plage);
}

TEST(AssouplissementsEvaluation, MatieresEtApplicabilite) {
  TEcoleAssouplie e;
  const std::uint32_t classe = e.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = e.Ecole.AjouterPartie(classe);
  // The constraint joins subjects 5 and 6 of the class. Its last value, 3, is the maximum used by
  // diagnostic 21 below, where 5 - 3 = 2. For the same tally of 2, diagnostic 14 counts everything
  // and 15 lets one pass.
  const std::uint32_t cm = e.Regles.AjouterContrainteMatiere(classe, 5, 6, 5, 3);
  EXPECT_EQ(e.No(6).Evaluer(IdentiteEssai(2, classe, 14, PlageJournee, cm), assouplCumul({2})).Exces[0], 2);
  EXPECT_EQ(e.No(7).Evaluer(IdentiteEssai(2, classe, 15, PlageJournee, cm), assouplCumul({2})).Exces[0], 1);
  EXPECT_EQ(e.No(8).Evaluer(IdentiteEssai(3, partie, 21, PlageJournee, cm), assouplCumul({5})).Exces[0], 2);
  // Applicable only when both subjects of the constraint are softened for the class.
  const TypeIdentiteViolation i = IdentiteEssai(3, partie, 21, PlageJournee, cm);
  // An identity without a subject constraint needs no relation, so it is applicable while the
  // relation set is still empty.
  EXPECT_TRUE(e.No(8).EstApplicable(IdentiteEssai(2, classe, 4)));
  EXPECT_FALSE(e.No(8).EstApplicable(i));
  // The relation is recorded for the class (genre 2), while the identity tested names a part
  // (genre 3). The check therefore has to go from the part to its class, which is also why an
  // unknown part is not applicable.
  e.Relations.Relations.insert({21, 2, classe, 5});
  EXPECT_FALSE(e.No(8).EstApplicable(i));
  e.Relations.Relations.insert({21, 2, classe, 6});
  EXPECT_TRUE(e.No(8).EstApplicable(i));
  EXPECT_FALSE(e.No(8).EstApplicable(IdentiteEssai(3, partie + 9, 21, PlageJournee, cm)));  // no such part
}

TEST(AssouplissementsEvaluation, DemiJourneesEtJoursGarantis) {
  TEcoleAssouplie e;
  const std::uint32_t prof = e.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = e.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = e.Ecole.AjouterPartie(classe);
  auto& c = e.Reglages(GenreMoteurClasse, classe);
  c.MaxMatinsTravailles = SansMaxDemiJournees;
  c.MaxApresMidisTravailles = 2;
  c.TravailEnDemiJournee = true;
  // Five worked mornings, three afternoons of which two on worked mornings, a midday-only day.
  const TypeCumulSemaine semaine = CumulJours({{1, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
  // The columns of each day are morning, midday, afternoon. The four excesses are mornings,
  // afternoons, half-days in total, and days worked on both halves when the class works by
  // half-days.
  const TypeEvaluationAssouplissement djt = e.No(5).Evaluer(IdentiteEssai(3, partie, 13), semaine);
  EXPECT_EQ(djt.Exces[0], 5 - 8);  // 8 mornings: no maximum, never an excess
  EXPECT_EQ(djt.Exces[1], 1);
  // The midday-only day counts as one half-day here, though it is neither a morning nor an
  // afternoon: 9 worked against 8 + 2 allowed gives -1.
  EXPECT_EQ(djt.Exces[2], 5 + 3 + 1 - 8 - 2);
  // Days 0 and 1 have both a morning and an afternoon. Day 3 has a morning and a midday only, so
  // it does not count.
  EXPECT_EQ(djt.Exces[3], 2);
  EXPECT_FALSE(djt.Respecte);
  // Guaranteed free days and half-days of a teacher: day 4's afternoon is closed, day 3 never
  // counts as free.
  auto& p = e.Reglages(GenreMoteurProfesseur, prof);
  p.JoursLibresGarantis = 2;
  p.DemiJoursLibresGarantis = 2;
  // The first index is the day and the second the half-day, 1 being the afternoon. A closed
  // half-day cannot be given as free time, so day 4 offers only its morning.
  e.Parametres.DemiJourneeLibre[4][1] = true;
  e.Parametres.Regles.JoursJamaisLibres = 1 << 3;
  const TypeCumulSemaine plg = CumulJours({{1, 0, 1}, {0, 1, 1}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}});
  const TypeEvaluationAssouplissement libres = e.No(3).Evaluer(IdentiteEssai(0, prof, 12), plg);
  // Day 4 (one half-day open) is the first free day; no other: D = 1. Day 1's morning and day
  // 3's two half-days (midday empty) count: H = 2 - 1 - 2 = -1.
  EXPECT_EQ(libres.Exces[0], 1);
  EXPECT_EQ(libres.Exces[1], -1);
  // Guaranteed shortened days: 2 required at the start, none at the end (no length).
  p.JoursEcourtesMatin = {2, 1};
  p.JoursEcourtesApresMidi = {3, 0};
  const TypeCumulSemaine jeg = CumulJours({{1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 1}}, 2);
  // The columns are now the start and the end of each day, and a 0 means that end is free. Only
  // day 1 is free at the start, so 1 of the 2 required is missing. Days 0 and 3 are free at the
  // end where none is required, which gives -2.
  const TypeEvaluationAssouplissement ecourtes = e.No(10).Evaluer(IdentiteEssai(0, prof, 54), jeg);
  EXPECT_EQ(ecourtes.Exces[0], 2 - 1);
  EXPECT_EQ(ecourtes.Exces[1], 0 - 2);
}

TEST(AssouplissementsEvaluation, SeuilsParGenre) {
  TEcoleAssouplie e;
  struct Cas {
    std::size_t Rang;
    std::int8_t S1, S2;
    TypeEvaluationAssouplissement Avant, Apres;
    bool Respecte;
  };
  // The way a threshold is taken off depends on the kind. For rank 4, the first excess loses S1,
  // the second S2 and the third their sum: with 2 and 0, (2, 1, 3) becomes (0, 1, 1). For rank 10,
  // a threshold of 2 serves both ends together: (2, 3) becomes (2, 1), not (0, 1).
  for (const Cas& c : {Cas{1, 2, 0, assouplEval(3), assouplEval(1), false}, Cas{9, 1, 0, assouplEval(1), assouplEval(0), true},
                       Cas{3, 2, 0, assouplEval(1, 0), assouplEval(0, 0), true},
                       Cas{3, 3, 0, assouplEval(2, -1), assouplEval(0, 0), true},
                       Cas{10, 2, 0, assouplEval(2, 3), assouplEval(2, 1), false},
                       Cas{10, 1, 0, assouplEval(0, 0), assouplEval(0, 0), true},
                       Cas{4, 2, 0, assouplEval(2, 1, 3, 1), assouplEval(0, 1, 1, -1), false},
                       Cas{4, 1, 1, assouplEval(1, 1, 2, 1), assouplEval(0, 0, 0, 0), true}}) {
    TAssouplissement& a = e.No(c.Rang);
    // Several cases use the same softening, and the previous one leaves it active. Without this
    // line the check on an inactive softening would fail from the second case of a rank on.
    a.EcrireActif(false);
    a.EcrireSeuils(c.S1, c.S2);
    TypeEvaluationAssouplissement v = c.Avant;
    // AppliquerSeuil changes the evaluation in place, hence the copy, and it does so even though
    // the softening is inactive at this point. The active flag matters to RespecteSeuil only.
    a.AppliquerSeuil(v);
    EXPECT_EQ(v.Exces, c.Apres.Exces) << c.Rang;
    EXPECT_EQ(v.Respecte != 0, c.Respecte) << c.Rang;
    // The threshold applies only to an active softening.
    EXPECT_EQ(a.RespecteSeuil(c.Avant), false) << c.Rang;
    a.EcrireActif(true);
    EXPECT_EQ(a.RespecteSeuil(c.Avant), c.Respecte) << c.Rang;
  }
  // Softening 1 still has the threshold of 2 and the active flag given by the first case of the
  // loop, so these calls depend on what the loop left behind.
  std::int32_t marge = 0;
  EXPECT_TRUE(e.No(1).MargeSurReference(2, assouplEval(3), marge));
  EXPECT_EQ(marge, 2);
  EXPECT_FALSE(e.No(1).MargeSurReference(4, assouplEval(3), marge));
}

TEST(AssouplissementsEtats, ActivationEtNombreAutorise) {
  TEcoleAssouplie e;
  TAssouplissement& a = e.No(4);
  // Activating a softening that allows nothing yet raises its count and its thresholds from 0 to
  // 1; otherwise it would be active without any effect.
  a.SetActif(true);
  EXPECT_TRUE(a.Actif());
  EXPECT_EQ(a.NbViolationsAutoriseesParRessource(), 1);
  EXPECT_EQ(a.Seuil(0), 1);
  EXPECT_EQ(a.Seuil(1), 1);
  // A threshold already set is kept.
  TAssouplissement& b = e.No(1);
  // The Ecrire methods store a value as it is, without touching the flag or the count. The Set
  // methods below keep these consistent.
  b.EcrireSeuils(3, 0);
  b.EcrireNbViolationsAutorisees(2);
  b.SetActif(true);
  EXPECT_EQ(b.Seuil(), 3);
  EXPECT_EQ(b.NbViolationsAutoriseesParRessource(), 2);
  // A count of 0 and an active softening exclude each other, so setting the count to 0 switches
  // the softening off.
  b.SetNbViolationsAutoriseesParRessource(0);
  EXPECT_FALSE(b.Actif());
  EXPECT_EQ(b.NbViolationsAutoriseesParRessource(), 0);
  // The standard values are not those of a new set, whose counts and thresholds are 0. Here the
  // threshold comes back from 3 to 1 and the count from 0 to 1.
  e.Jeu->ValeursStandards();
  EXPECT_EQ(b.Seuil(), 1);
  EXPECT_EQ(b.NbViolationsAutoriseesParRessource(), 1);
}

TEST(AssouplissementsBloc, EcritPuisLuDansLesTroisFormes) {
  TEcoleAssouplie e;
  for (std::size_t r = 1; r <= 11; ++r) {
    // Each rank gets its own values, so an entry read into the wrong softening would show. The
    // direct writes also allow an inactive softening with a non-zero count, and the block must
    // keep that state as it is.
    e.No(r).EcrireActif(r % 2 == 0);
    e.No(r).EcrireNbViolationsAutorisees(static_cast<std::uint8_t>(r));
    e.No(r).EcrireSeuils(static_cast<std::int8_t>(r + 1), static_cast<std::int8_t>(-static_cast<int>(r)));
  }
  e.Jeu->DefinirNbMaxContraintesAssoupliesParRessource(3);
  std::array<std::uint8_t, TailleBlocAssouplissements> bloc{};
  e.Jeu->EcrireBloc(bloc);
  // An entry takes 16 bytes: the weeks in bytes 0 to 6, the genre in 7, the diagnostic in 8, the
  // flag in 9, the count in 10 and the first threshold in 11. Rank 2 therefore starts at byte 16.
  EXPECT_EQ(bloc[16 + 7], 2);  // the lowest genre of {2, 3}
  EXPECT_EQ(bloc[16 + 8], 4);

  TEcoleAssouplie lu;
  lu.Jeu->LireBloc(bloc);
  for (std::size_t r = 1; r <= 11; ++r) {
    EXPECT_EQ(lu.No(r).Actif(), r % 2 == 0) << r;
    EXPECT_EQ(lu.No(r).NbViolationsAutoriseesParRessource(), r) << r;
    EXPECT_EQ(lu.No(r).Seuil(0), static_cast<int>(r + 1)) << r;
    // Only the DJT family has a second threshold. For the others the value written above is not
    // kept: rank 1 was given -1 and reads 0.
    EXPECT_EQ(lu.No(r).Seuil(1), lu.No(r).Famille() == FamilleAssouplissement::DJT ? -static_cast<int>(r) : 0) << r;
  }
  EXPECT_EQ(lu.Jeu->NbMaxContraintesAssoupliesParRessource(), 3u);
  // A stored maximum of 0 reads as 1; a block cut short is a read error.
  std::memset(bloc.data() + 192, 0, 4);
  lu.Jeu->LireBloc(bloc);
  EXPECT_EQ(lu.Jeu->NbMaxContraintesAssoupliesParRessource(), 1u);
  // The maximum fills bytes 192 to 195, so 195 bytes lack just its last one.
  EXPECT_THROW(lu.Jeu->LireBloc(std::span<const std::uint8_t>(bloc.data(), 195)), platform::EErreurFlux);

  // 11.x: the old numbering (5 is 12 today; 21 and 22 are 46, which no softening carries).
  EXPECT_EQ(DiagnosticAvant1200(5), 12);
  EXPECT_EQ(DiagnosticAvant1200(21), 46);
  EXPECT_EQ(DiagnosticAvant1200(22), 46);
  // The high bit is ignored when the old number is converted. A number outside the old table, such
  // as 30, gives 0.
  EXPECT_EQ(DiagnosticAvant1200(5 | 0x80), 12);
  EXPECT_EQ(DiagnosticAvant1200(30), 0);
  std::array<std::uint8_t, TailleBlocAssouplissements> ancien{};
  std::memcpy(ancien.data(), bloc.data(), 16);  // the first entry only: diagnostic 4 stays 4
  std::memset(ancien.data() + 16, 0xFF, 7);
  ancien[16 + 7] = 0;
  ancien[16 + 8] = 5;  // guaranteed free time of the teachers
  ancien[16 + 9] = 1;
  ancien[16 + 10] = 7;
  ancien[16 + 11] = 4;
  TEcoleAssouplie onze;
  onze.Jeu->LireBlocAvant1200(ancien);
  // The entry is second in the block but lands in softening 3: it is matched by its converted
  // diagnostic and its genre, not by its position.
  EXPECT_EQ(onze.No(3).NbViolationsAutoriseesParRessource(), 7);
  EXPECT_EQ(onze.No(3).Seuil(), 4);
  EXPECT_TRUE(onze.No(3).Actif());
  EXPECT_EQ(onze.No(1).NbViolationsAutoriseesParRessource(), 1);

  // 10.x: a byte, 8 entries, the maximum at 129; the ninth softening keeps its values.
  std::vector<std::uint8_t> dix(TailleBlocAssouplissementsAvant1100, 0);
  for (std::size_t i = 0; i < 8; ++i) {
    std::uint8_t* entree = dix.data() + 1 + 16 * i;
    std::memset(entree, 0xFF, 7);
    // The first entry is for the teachers and the other seven for the classes, all with diagnostic
    // 4. Seven entries thus compete for softening 2, with counts 11 to 17.
    entree[7] = i == 0 ? 0 : 2;
    entree[8] = 4;  // the same old and new number
    entree[10] = static_cast<std::uint8_t>(10 + i);
  }
  dix[129] = 2;
  TEcoleAssouplie vieux;
  vieux.No(9).EcrireNbViolationsAutorisees(5);
  vieux.Jeu->LireBlocAvant1100(dix);
  EXPECT_EQ(vieux.No(1).NbViolationsAutoriseesParRessource(), 10);
  EXPECT_EQ(vieux.No(2).NbViolationsAutoriseesParRessource(), 17);  // the last entry of class genre wins
  EXPECT_EQ(vieux.No(9).NbViolationsAutoriseesParRessource(), 5);
  EXPECT_EQ(vieux.Jeu->NbMaxContraintesAssoupliesParRessource(), 2u);
  // The maximum starts at byte 129 and takes four bytes, so 133 are needed and 132 end inside it.
  EXPECT_THROW(vieux.Jeu->LireBlocAvant1100(std::span<const std::uint8_t>(dix.data(), 132)), platform::EErreurFlux);
}

namespace {

// A context whose base 0 holds the school's softening set.
struct TContexteAssoupli {
  TContexteApplication Application;
  TEcoleAssouplie Ecole;
  // Not owned: the set belongs to the evaluation context once the constructor has run.
  TJeuDAssouplissements* Jeu = nullptr;
  TContexteAssoupli() {
    TContexteEvaluation* e = CreerContexteEvaluation(Application, 0, Ecole.Parametres, Ecole.Ecole);
    Ecole.Jeu->LierALaBase(&Application, 0);
    // The pointer must be taken before the move below, which leaves Ecole.Jeu empty. From then on
    // softenings are reached through No of this struct, not through that of Ecole.
    Jeu = Ecole.Jeu.get();
    e->DefinirAssouplissements(std::move(Ecole.Jeu));
  }
  // The body runs before the members are destroyed, so the application and the school still exist
  // while the context is released.
  ~TContexteAssoupli() { LibererContexteEvaluation(Application, 0); }
  // The rank counts from 1 and must exist in the set, since the result is dereferenced without a
  // check.
  TAssouplissement& No(std::size_t rang) { return *Jeu->AssouplissementNo(rang - 1); }
};

// Gives the bytes of an order's request part. The formatter is created without a stream, and the
// unchecked cast relies on the one it then uses being a memory stream. The bytes are returned by
// value, so they outlive the formatter.
std::vector<std::uint8_t> assouplRequete(TContexteApplication& contexte, TOrdreAssouplissement& ordre) {
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  ordre.SerialiserModeRequete(f.get());
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

}  // namespace

TEST(AssouplissementsOrdres, RetrouventLeurAssouplissement) {
  TContexteAssoupli c;
  // Genres {2, 3}: the order carries 2 and finds the same softening again.
  TPossede<TOrdreAssouplissement> actif(CreerOrdreAssouplissementSetActif(c.Application, c.No(5), true));
  EXPECT_EQ(actif->Genre, 2);
  EXPECT_EQ(actif->Diagnostic, 13);
  EXPECT_EQ(actif->Traiter(), nullptr);
  EXPECT_TRUE(c.No(5).Actif());
  // Ranks 4 and 5 share diagnostic 13, so only the genre in the order tells them apart.
  EXPECT_FALSE(c.No(4).Actif());
  // Two extra mornings, none in the afternoon.
  TPossede<TOrdreAssouplissement> seuil(CreerOrdreAssouplissementSetSeuilPlus(c.Application, c.No(4), 2, 0));
  EXPECT_EQ(seuil->Traiter(), nullptr);
  EXPECT_EQ(c.No(4).Seuil(0), 2);
  EXPECT_EQ(c.No(4).Seuil(1), 0);
  // The setters of a set of a base go through the orders.
  c.No(1).SetActif(true);
  EXPECT_TRUE(c.No(1).Actif());
  EXPECT_EQ(c.No(1).NbViolationsAutoriseesParRessource(), 1);
  EXPECT_EQ(c.No(1).Seuil(), 1);
  // A softening gone (another genre) is an invalid argument.
  actif->Genre = 4;
  // The order looks up its softening when it is carried out, from its own fields. Diagnostic 13
  // has no softening for genre 4, so it returns an error object instead of null.
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(actif->Traiter()), nullptr);
}

TEST(AssouplissementsOrdres, PartieRequete) {
  TContexteAssoupli c;
  TPossede<TOrdreAssouplissement> ordre(CreerOrdreAssouplissementSetSeuilPlus(c.Application, c.No(4), -2, 3));
  const std::vector<std::uint8_t> plein = assouplRequete(c.Application, *ordre);
  // ... base, genre 0, diagnostic 13, a count of 7 and the 7 bytes of weeks 1 to 52, -2, 3.
  ASSERT_GE(plein.size(), 25u);
  // Weeks are bits 1 to 52 of a 7-byte set: bit 0 is unused, hence 0xFE first, and the last byte
  // holds bits 48 to 52, hence 0x1F. The next 0xFE is the threshold -2 as a signed byte.
  const std::vector<std::uint8_t> fin(plein.end() - 25, plein.end());
  EXPECT_EQ(fin, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0, 7, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF,
                                            0xFF, 0xFF, 0x1F, 0xFE, 3}));
  auto lire = [&](const std::vector<std::uint8_t>& o) {
    auto g = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(o), &c.Application, true);
    auto lu = CreerPossede<TOrdreAssouplissementSetSeuilPlus>();
    lu->DeserialiserModeRequete(g.get());
    return lu;
  };
  auto lu = lire(plein);
  EXPECT_EQ(lu->Diagnostic, 13);
  EXPECT_EQ(MotDe(lu->Semaines), MotAnnee);
  EXPECT_EQ(lu->Seuil1, -2);
  EXPECT_EQ(lu->Seuil2, 3);
  // No week: a count of 0; a count above 7 fails the read.
  ordre->Semaines = {};
  const std::vector<std::uint8_t> vide = assouplRequete(c.Application, *ordre);
  // With no week the count is four zero bytes and the thresholds follow at once, with no bytes for
  // the set.
  EXPECT_EQ(std::vector<std::uint8_t>(vide.end() - 6, vide.end()), (std::vector<std::uint8_t>{0, 0, 0, 0, 0xFE, 3}));
  std::vector<std::uint8_t> huit = plein;
  // From the end come 2 threshold bytes, 7 week bytes and the 4 bytes of the count, so size - 13
  // is the low byte of the count.
  huit[huit.size() - 13] = 8;
  EXPECT_THROW(lire(huit), platform::EErreurFlux);
  EXPECT_THROW(lire(std::vector<std::uint8_t>(plein.begin(), plein.end() - 1)), platform::EErreurFlux);
}
