// The best-place search over a base of two days of ten steps with the engine installed: the
// budgets of the strategies, the order in which places are tried, displacing the courses in
// the way (never an imposed one), the budget exhausted, the step-by-step listing that keeps
// nothing, the user's own place of strategy 6, a better place of strategy 10, and the
// rollback of every open level on an interruption or an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/OutilsPlacement.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/RechercheMeilleurePlace.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
// Stops after the given number of polls.
class TInterruptionRechercheEssai : public TObjetInterfacable, public IInterruptible {
  BV_CLASSE(TInterruptionRechercheEssai)

 public:
  TInterruptionRechercheEssai() : TObjetInterfacable(nullptr, false) {}
  bool EstInterrompu() override { return ++Appels > Permis; }
  int Appels = 0;
  int Permis = 1000000;
};

// Keeps a solution or not, noting the displaced courses it was shown.
class TAcceptationRechercheEssai : public TObjetInterfacable, public IAmeliorationOptim {
  BV_CLASSE(TAcceptationRechercheEssai)

 public:
  TAcceptationRechercheEssai() : TObjetInterfacable(nullptr, false) {}
  bool EstAmelioration(const std::vector<std::uint32_t>& cours) override {
    Montres.push_back(cours);
    return Accepter;
  }
  bool Accepter = false;
  std::vector<std::vector<std::uint32_t>> Montres;
};

// The gauge of the place-and-arrange window.
class TProgressionRechercheEssai : public TObjetInterfacable, public IProgressionOptimiseur {
  BV_CLASSE(TProgressionRechercheEssai)

 public:
  TProgressionRechercheEssai() : TObjetInterfacable(nullptr, false) {}
  bool EstInterrompu() override { return false; }
  void AfficherEtape(const std::string&) override {}
  void PositionnerJauge(std::int32_t valeur) override { Position = valeur; }
  void FixerMinimumJauge(std::int32_t) override {}
  void FixerMaximumJauge(std::int32_t valeur) override { Maximum = valeur; }
  void AvancerJauge(std::int32_t pas) override { Avance += pas; }
  void SignalerAmelioration() override {}
  std::int32_t Position = -1, Maximum = 0, Avance = 0;
};

class RechercheEssai : public PlacementEssai {
 protected:
  // No depth limit unless a test sets one.
  TRechercheMeilleurePlace Recherche(std::uint8_t strategie) {
    return TRechercheMeilleurePlace(contexte, 0, nullptr, MotAnnee, strategie);
  }
  // A listing's entry at the grid's last place (19) on both weeks, and its parameters: that
  // place the last one, the third period's mask, no penalty.
  static void EntreeALaDernierePlace(TypeCoursDepose& entree, TRechercheMeilleurePlace::TParametresCandidats& par) {
    entree.Place = 19;
    entree.Periode = PS_SemaineAB;
    par.MasquePeriodes = 4;
    par.DernierePlace = 19;
    par.SansPenalite = true;
  }
  TypeCoursDepose Entree(TRechercheMeilleurePlace& r, std::uint32_t c) {
    TypeCoursDepose e = r.InitialiserCoursDepose(c, 1);
    e.Semaines = MotAnnee;
    return e;
  }
  void Periode(std::uint32_t c, std::uint8_t periode) {
    TypeCours a = Lire(c);
    a.Periode = periode;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
  // Where each course stands: place and state.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Positions(std::initializer_list<std::uint32_t> cours) {
    std::vector<std::pair<std::uint32_t, std::uint8_t>> p;
    for (std::uint32_t c : cours) p.emplace_back(Lire(c).Place, Lire(c).Etat);
    return p;
  }
};
}  // namespace
BV_DEFINIR_CLASSE(TInterruptionRechercheEssai, TObjetInterfacable, IInterruptible)
BV_DEFINIR_CLASSE(TAcceptationRechercheEssai, TObjetInterfacable, IAmeliorationOptim)
BV_DEFINIR_CLASSE(TProgressionRechercheEssai, TObjetInterfacable, IProgressionOptimiseur, IInterruptible)

TEST_F(RechercheEssai, BudgetsParStrategieEtOptions) {
  struct Cas {
    std::uint8_t Strategie, Options;
    std::int32_t ProfondeurMax;
    std::array<std::int32_t, 5> Budgets;  // depths 1 to 5
  } const cas[] = {
      {8, 0, 10, {5, 1, 1, 1, 1}},
      {6, 0, 10, {6, 3, 3, 2, 2}},
      {9, 0, 10, {4, 0, 0, 0, 0}},
      {7, 0, 10, {4, 2, 1, 1, 1}},
      {10, ORP_UnDePlusProfondeur1 | ORP_UnDePlusAuDela, 10, {1, 1, 1, 1, 1}},
      {10, 0, 10, {0, 0, 0, 0, 0}},
      {3, 0, 10, {3, 1, 1, 1, 1}},
      {3, ORP_UnDePlusProfondeur1, 10, {4, 1, 1, 1, 1}},
      {3, ORP_UnDePlusAuDela, 10, {3, 2, 2, 2, 2}},
      {6, ORP_CinqSansPenalite | ORP_UnDePlusProfondeur1, 10, {5, 3, 3, 2, 2}},
      {8, 0, 3, {5, 1, 0, 1, 1}},
      {8, 0, 1, {0, 1, 1, 1, 1}},
  };
  for (const Cas& c : cas) {
    TRechercheMeilleurePlace r = Recherche(c.Strategie);
    r.ProfondeurMax = c.ProfondeurMax;
    r.Options = c.Options;
    for (std::int32_t p = 1; p <= 5; ++p)
      EXPECT_EQ(r.BudgetDeplacements(p, 0), c.Budgets[static_cast<std::size_t>(p - 1)])
          << int{c.Strategie} << " options " << int{c.Options} << " depth " << p;
  }
  // Step by step: what is left of the most a solution may displace.
  TRechercheMeilleurePlace pas = Recherche(13);
  pas.DeplacementsMax = 3;
  EXPECT_EQ(pas.BudgetDeplacements(1, 1), 2);
  EXPECT_EQ(pas.BudgetDeplacements(2, 3), 0);
  EXPECT_EQ(pas.BudgetDeplacements(2, 5), 0);
}

TEST_F(RechercheEssai, FusionEtCausesToleres) {
  TRechercheMeilleurePlace huit = Recherche(8), quatre = Recherche(4), sept = Recherche(7), six = Recherche(6);
  EXPECT_FALSE(huit.FusionnerDeplaces(1, 3, 1));
  EXPECT_TRUE(quatre.FusionnerDeplaces(5, 0, 4));
  EXPECT_TRUE(sept.FusionnerDeplaces(2, 1, 1));
  EXPECT_FALSE(sept.FusionnerDeplaces(3, 1, 1));
  EXPECT_FALSE(sept.FusionnerDeplaces(1, 0, 1));
  EXPECT_FALSE(sept.FusionnerDeplaces(1, 2, 2));
  // The course placed by hand may go on unavailabilities, at depth 1 only.
  Moteur().CausesTolerees = TypeDiagnostics::De({DiagRecreation});
  EXPECT_EQ(six.CausesToleresPour(1), TypeDiagnostics::De({DiagRecreation, 29, 30, 31, 32, 42, 44}));
  EXPECT_EQ(six.CausesToleresPour(2), TypeDiagnostics::De({DiagRecreation}));
  EXPECT_EQ(huit.CausesToleresPour(1), TypeDiagnostics::De({DiagRecreation}));
}

TEST_F(RechercheEssai, TriParEchangeSurProfondeurEtPoids) {
  TRechercheMeilleurePlace r = Recherche(8);
  const auto e = [](std::int32_t profondeur, std::uint32_t cours, std::int32_t poids) {
    TypeCoursDepose d;
    d.Profondeur = profondeur;
    d.Cours = cours;
    d.Poids = poids;
    return d;
  };
  const TypeListeCoursDeposes reste{e(1, 1, 0)};
  // The sort by exchange is not stable: of the equal entries 10 and 13, 13 ends first.
  const TypeListeCoursDeposes deplaces{e(3, 10, 4), e(2, 11, 7), e(2, 12, 5), e(3, 13, 4), e(2, 14, 5)};
  TypeListeCoursDeposes reste2, deplaces2;
  r.TrierCoursDeposes(reste, deplaces, MotAnnee, false, false, reste2, deplaces2);
  std::vector<std::uint32_t> ordre;
  for (const TypeCoursDepose& d : deplaces2) ordre.push_back(d.Cours);
  EXPECT_EQ(ordre, (std::vector<std::uint32_t>{12, 14, 11, 13, 10}));
  ASSERT_EQ(reste2.size(), 1u);
  // Merged: the rest first, then the sorted entries, and nothing left apart.
  r.TrierCoursDeposes(reste, deplaces, MotAnnee, true, false, reste2, deplaces2);
  EXPECT_TRUE(deplaces2.empty());
  ASSERT_EQ(reste2.size(), 6u);
  EXPECT_EQ(reste2[0].Cours, 1u);
  EXPECT_EQ(reste2[1].Cours, 12u);
  EXPECT_EQ(reste2[5].Cours, 10u);
}

namespace {
// Place values written by hand, with the softened refusal the softened values write (the
// weeks refused, not forbidden, the cause noted).
class TValeursPlacesEssai : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  void RefuserSouplement(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause) {
    Refuses[place] |= semaines;
    NoterEtape(semaines, place, false);
    NoterCause(semaines, place, cause);
  }
};

using TCandidatsLus = std::vector<std::array<std::int32_t, 2>>;  // (value, key) in the order tried

// The candidates of the listing read week by week: a place's causes the union of its causes of
// each week of its kind (40 dropping 41 over that union), free when no week is forbidden,
// without refusal when none is refused, its value its lowest over those weeks.
std::array<TCandidatsLus, 2> CandidatsSemaineParSemaine(const TValeursPlaces& v, TMotSemaines semaines,
                                                        const std::array<TMotSemaines, 3>& frequences,
                                                        const TypeCoursDepose& entree,
                                                        std::span<const std::uint32_t> nePasDeplacer,
                                                        std::span<const std::uint32_t> imposes,
                                                        const TRechercheMeilleurePlace::TParametresCandidats& par) {
  std::array<TCandidatsLus, 4> groupes;  // A1, A2, B1, B2
  const TypeDiagnostics retirees = par.Tolerees | TypeDiagnostics::De({0, 1, 2});
  for (std::uint8_t periode = 0; periode < 3; ++periode) {
    if ((par.MasquePeriodes >> periode & 1) == 0) continue;
    const TMotSemaines w = semaines & frequences[periode == PS_SemaineA ? 1 : periode == PS_SemaineB ? 2 : 0];
    if (w == 0) continue;
    for (std::uint32_t p = par.PremierePlace; p <= par.DernierePlace && p < v.NombrePlaces(); ++p) {
      if (static_cast<std::int32_t>(p) == entree.Place && periode == entree.Periode) continue;
      TypeDiagnostics causes;
      bool libre = true, sansRefus = true;
      std::int32_t valeur = ValeurMaximale;
      for (std::int32_t s = 1; s <= 52; ++s) {
        if (!MotContient(w, s)) continue;
        causes = causes | v.Causes(s, p);
        libre = libre && v.EstLibre(s, p);
        sansRefus = sansRefus && !MotContient(v.SemainesRefusees(p), s);
        valeur = std::min(valeur, v.Valeur(s, p));
      }
      causes = SansMaximaDemiPensionSiPasDeService(causes) - retirees;
      if (causes.Rencontre(CausesDuresRecherche)) continue;
      const std::int32_t cle = periode == PS_SemaineB ? -static_cast<std::int32_t>(p + 1) : static_cast<std::int32_t>(p + 1);
      if (sansRefus || libre) {
        groupes[sansRefus ? 0 : 1].push_back({valeur, cle});
        continue;
      }
      const bool souple = causes.Rencontre(CausesAssouplissablesRecherche);
      if (par.LibresSeules || (souple && !par.AssouplissementsPermis)) continue;
      std::vector<std::uint32_t> genants;
      bool bloque = false;
      for (const TGenantsPlaces::TGenant& g : v.Genants().DeLaPlace(p)) {
        if ((g.Semaines & w) == 0) continue;
        bloque = bloque || ContientCours(nePasDeplacer, g.Cours) || ContientCours(imposes, g.Cours);
        InclureCours(genants, g.Cours);
      }
      if (bloque) continue;
      std::int64_t indirects = 0;
      for (const TGenantsPlaces::TGenant& g : v.GenantsCollectifs().DeLaPlace(p)) indirects += (g.Semaines & w) != 0;
      if (!par.SansPenalite)
        valeur = static_cast<std::int32_t>(
            std::max<std::int64_t>(valeur - 10000 * (static_cast<std::int64_t>(genants.size()) + indirects), ValeurMinimale));
      groupes[indirects != 0 || souple ? 3 : 2].push_back({valeur, cle});
    }
  }
  for (TCandidatsLus& g : groupes) std::sort(g.begin(), g.end(), std::greater<>());
  std::array<TCandidatsLus, 2> r{groupes[0], groupes[2]};
  r[0].insert(r[0].end(), groupes[1].begin(), groupes[1].end());
  r[1].insert(r[1].end(), groupes[3].begin(), groupes[3].end());
  return r;
}
}  // namespace

// Place values with refusals of causes that exclude a place, that a softening may cover and
// that neither do, on the whole year, on one fortnight, on a few weeks or on one week, some
// softened, some with courses in the way (alone or together, imposed, not to be displaced):
// for every set of tolerated causes, week kinds and option, the candidates listed are those
// the causes read week by week give, in the same order with the same values.
TEST_F(RechercheEssai, LesCandidatsSontCeuxDesCausesLuesSemaineParSemaine) {
  const std::uint32_t genant = Cours(1, {{GenreClasse, classe}}), autre = Cours(1, {{GenreClasse, classe}});
  const std::uint32_t impose = Cours(1, {{GenreClasse, classe2}}), fige = Cours(1, {{GenreClasse, classe2}});
  Etat(impose, EC_Impose);
  TContexteEvaluation* evaluation = EvaluationCours(contexte, 0).Evaluation();
  ASSERT_NE(evaluation, nullptr);
  const auto& frequences = evaluation->Parametres().Frequences;
  TValeursPlacesEssai v(evaluation->Etat(), evaluation->Parametres().Dimensions);
  ASSERT_EQ(v.NombrePlaces(), 20u);
  TMotSemaines quelques = 0;
  for (std::int32_t s = 3; s <= 6; ++s) quelques |= MotSemaine(s);
  const std::array<TMotSemaines, 6> semaines{MotAnnee, frequences[1], frequences[2], quelques, MotSemaine(52),
                                             MotSemaine(1)};
  const std::array<std::uint32_t, 10> causes{DiagIndisponibiliteSoupleProf, DiagHorsGrille,
                                             DiagDemiPensionMaximaDepasses, DiagDemiPensionPasDeService,
                                             DiagMaximumHoraireRessourceSoirAB, DiagRepartitionQuinzaine,
                                             DiagVoeuCours, DiagOccupe, DiagOccupe, DiagOccupe};
  // Place 0 held by one course in week A and another in week B; place 1 by one course noted
  // twice, in week A and in week 52. Three refusals at most at the other places, drawn from a
  // fixed sequence.
  const std::uint32_t seul[] = {genant}, seulAutre[] = {autre};
  v.InterdireUnePlaceSurSemaines(frequences[1], 0, DiagOccupe, 0, false, seul);
  v.InterdireUnePlaceSurSemaines(frequences[2], 0, DiagOccupe, 0, false, seulAutre);
  v.InterdireUnePlaceSurSemaines(frequences[1], 1, DiagOccupe, 0, false, seul);
  v.InterdireUnePlaceSurSemaines(MotSemaine(52), 1, DiagOccupe, 0, false, seul);
  ASSERT_EQ(v.Genants().DeLaPlace(1).size(), 1u);
  std::uint32_t tirage = 12345;
  const auto suivant = [&](std::uint32_t n) {
    tirage = tirage * 1103515245u + 12345u;
    return (tirage >> 16) % n;
  };
  for (std::uint32_t p = 2; p < 20; ++p) {
    v.AjouterValeurSurSemaines(frequences[1], p, static_cast<std::int32_t>(suivant(7)) - 3);
    v.AjouterValeurSurSemaines(frequences[2], p, static_cast<std::int32_t>(suivant(7)) - 3);
    for (std::uint32_t k = suivant(4); k > 0; --k) {
      const std::uint32_t cause = causes[suivant(static_cast<std::uint32_t>(causes.size()))];
      const TMotSemaines w = semaines[suivant(static_cast<std::uint32_t>(semaines.size()))];
      if (cause == DiagOccupe) {
        const std::uint32_t un[] = {std::array{genant, autre, impose, fige}[suivant(4)]}, deux[] = {genant, autre};
        const bool ensemble = suivant(3) == 0;
        v.InterdireUnePlaceSurSemaines(w, p, cause, 0, false,
                                       ensemble ? std::span<const std::uint32_t>(deux) : std::span<const std::uint32_t>(un));
      } else if (suivant(3) == 0) {
        v.RefuserSouplement(w, p, cause);
      } else {
        v.InterdireUnePlaceSurSemaines(w, p, cause, 0, false);
      }
    }
  }
  TRechercheMeilleurePlace r = Recherche(8);
  TNiveauRecherche niveau;
  const std::vector<std::uint32_t> nePasDeplacer{fige}, imposes{impose};
  TypeCoursDepose entree;
  entree.Place = 7;
  entree.Periode = PS_SemaineA;
  const TypeDiagnostics tolerees[] = {{},
                                      TypeDiagnostics::De({DiagIndisponibiliteSoupleProf}),
                                      TypeDiagnostics::De({DiagDemiPensionPasDeService}),
                                      TypeDiagnostics::De({DiagDemiPensionMaximaDepasses}),
                                      TypeDiagnostics::De({DiagHorsGrille, DiagMaximumHoraireRessourceSoirAB})};
  std::array<std::size_t, 2> vus{};  // listings with free places, with displacements
  for (const TypeDiagnostics& t : tolerees)
    for (std::uint8_t masque : {std::uint8_t{3}, std::uint8_t{4}})
      for (int options = 0; options < 8; ++options) {
        TRechercheMeilleurePlace::TParametresCandidats par;
        par.MasquePeriodes = masque;
        par.DernierePlace = 19;
        par.Tolerees = t;
        par.LibresSeules = (options & 1) != 0;
        par.AssouplissementsPermis = (options & 2) != 0;
        par.SansPenalite = (options & 4) != 0;
        SCOPED_TRACE(::testing::Message() << "tolerated " << t.Bits << " kinds " << int{masque} << " options "
                                          << options);
        r.ListerPlacesCandidates(v, MotAnnee, entree, nePasDeplacer, par, niveau);
        const std::array<TCandidatsLus, 2> attendus =
            CandidatsSemaineParSemaine(v, MotAnnee, frequences, entree, nePasDeplacer, imposes, par);
        const auto lus = [](const std::vector<TCandidatRecherche>& l) {
          TCandidatsLus c;
          for (const TCandidatRecherche& k : l) c.push_back({k.Valeur, k.Cle});
          return c;
        };
        EXPECT_EQ(lus(niveau.Libres), attendus[0]);
        EXPECT_EQ(lus(niveau.AvecDeplacements), attendus[1]);
        vus[0] += !attendus[0].empty();
        vus[1] += !attendus[1].empty();
      }
  EXPECT_GT(vus[0], 0u);
  EXPECT_GT(vus[1], 0u);
}

// Listings one after another on one level: which courses in the way keep their places off the
// candidates (not to be displaced, imposed) is found again at each, from the courses not to be
// displaced of that listing and the courses' states of then.
TEST_F(RechercheEssai, ChaqueListeRetrouveLesCoursGenantsQuiBloquent) {
  const std::uint32_t a = Cours(1, {{GenreClasse, classe}}), b = Cours(1, {{GenreClasse, classe2}});
  TContexteEvaluation* evaluation = EvaluationCours(contexte, 0).Evaluation();
  ASSERT_NE(evaluation, nullptr);
  TValeursPlacesEssai v(evaluation->Etat(), evaluation->Parametres().Dimensions);
  const std::uint32_t seulA[] = {a}, seulB[] = {b};
  v.InterdireUnePlaceSurSemaines(MotAnnee, 3, DiagOccupe, 0, false, seulA);
  v.InterdireUnePlaceSurSemaines(MotAnnee, 4, DiagOccupe, 0, false, seulA);
  v.InterdireUnePlaceSurSemaines(MotAnnee, 5, DiagOccupe, 0, false, seulB);
  TRechercheMeilleurePlace r = Recherche(8);
  TNiveauRecherche niveau;
  TypeCoursDepose entree;
  TRechercheMeilleurePlace::TParametresCandidats par;
  EntreeALaDernierePlace(entree, par);
  const auto avecDeplacements = [&](std::span<const std::uint32_t> nePasDeplacer) {
    r.ListerPlacesCandidates(v, MotAnnee, entree, nePasDeplacer, par, niveau);
    std::vector<std::int32_t> places;
    for (const TCandidatRecherche& k : niveau.AvecDeplacements) places.push_back(k.Cle - 1);
    std::sort(places.begin(), places.end());
    return places;
  };
  using P = std::vector<std::int32_t>;
  EXPECT_EQ(avecDeplacements({}), (P{3, 4, 5}));
  EXPECT_EQ(avecDeplacements(seulA), (P{5}));
  EXPECT_EQ(avecDeplacements({}), (P{3, 4, 5}));
  const std::uint8_t etat = Lire(b).Etat;
  ASSERT_NE(etat, EC_Impose);
  Etat(b, EC_Impose);
  EXPECT_EQ(avecDeplacements({}), (P{3, 4}));
  EXPECT_EQ(avecDeplacements(seulA), P{});
  Etat(b, etat);
  EXPECT_EQ(avecDeplacements({}), (P{3, 4, 5}));
}

// The search reads a course's fields where the course table holds its record: a course in the
// way keeps a place off the candidates by its own state alone, a number without a record
// (within the marks' reach or beyond it) never does, and the entry of a course found afresh
// after each change of its record; a number without a record gives an empty entry and no weeks.
TEST_F(RechercheEssai, LesCoursLusLaOuLaTableLesTient) {
  const std::uint32_t a = Cours(1, {{GenreClasse, classe}}), b = Cours(2, {{GenreClasse, classe2}});
  const std::uint32_t sansArticle = b + 40, auDela = TNiveauRecherche::BloquantsPortee + 3;
  TContexteEvaluation* evaluation = EvaluationCours(contexte, 0).Evaluation();
  ASSERT_NE(evaluation, nullptr);
  TValeursPlacesEssai v(evaluation->Etat(), evaluation->Parametres().Dimensions);
  const std::uint32_t genants[][1] = {{a}, {b}, {sansArticle}, {auDela}};
  for (std::uint32_t k = 0; k < 4; ++k) v.InterdireUnePlaceSurSemaines(MotAnnee, 3 + k, DiagOccupe, 0, false, genants[k]);
  TRechercheMeilleurePlace r = Recherche(8);
  TNiveauRecherche niveau;
  TypeCoursDepose entree;
  TRechercheMeilleurePlace::TParametresCandidats par;
  EntreeALaDernierePlace(entree, par);
  const auto avecDeplacements = [&] {
    r.ListerPlacesCandidates(v, MotAnnee, entree, {}, par, niveau);
    std::vector<std::int32_t> places;
    for (const TCandidatRecherche& k : niveau.AvecDeplacements) places.push_back(k.Cle - 1);
    std::sort(places.begin(), places.end());
    return places;
  };
  using P = std::vector<std::int32_t>;
  struct Cas {
    std::uint8_t EtatA, EtatB;
    P Places;
  } const cas[] = {
      {EC_NonPlace, EC_NonPlace, {3, 4, 5, 6}},
      {EC_Impose, EC_NonPlace, {4, 5, 6}},
      {EC_NonPlace, EC_Impose, {3, 5, 6}},
      {EC_Impose, EC_Impose, {5, 6}},
      {EC_ToujoursPose, EC_Pose, {3, 4, 5, 6}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "states " << int{c.EtatA} << " " << int{c.EtatB});
    Etat(a, c.EtatA);
    Etat(b, c.EtatB);
    EXPECT_EQ(avecDeplacements(), c.Places);
    const TypeCoursDepose e = r.InitialiserCoursDepose(b, 2);
    EXPECT_EQ(e.Etat, c.EtatB);
    EXPECT_EQ(e.ToujoursPose, c.EtatB == EC_ToujoursPose);
    EXPECT_EQ(e.Duree, 2);
    EXPECT_EQ(e.Profondeur, 2);
  }
  Etat(a, EC_NonPlace);
  Etat(b, EC_NonPlace);
  for (const std::uint32_t n : {sansArticle, auDela, std::uint32_t{0}}) {
    const TypeCoursDepose e = r.InitialiserCoursDepose(n, 2);
    EXPECT_EQ(e.Cours, n);
    EXPECT_EQ(e.Duree, 0);
    EXPECT_EQ(e.Poids, 0);
    EXPECT_EQ(r.SemainesDuCoursDepose(n, MotAnnee), 0u);
  }
  EXPECT_NE(r.SemainesDuCoursDepose(b, MotAnnee), 0u);
}

// Of equal places the later one is tried first; kind 0 keys before kind 1 keys.
TEST_F(RechercheEssai, LaPlaceLaPlusTardiveDAbordAValeursEgales) {
  const std::uint32_t chaque = Cours(2, {{GenreProfesseur, prof}});
  const std::uint32_t quinzaine = Cours(3, {{GenreProfesseur, prof2}});
  Periode(quinzaine, PS_SemaineQ);
  TRechercheMeilleurePlace r = Recherche(8);
  ASSERT_TRUE(r.PlacerElement(Entree(r, chaque)));
  EXPECT_EQ(Lire(chaque).Place, 18u);
  EXPECT_EQ(Lire(chaque).Periode, PS_SemaineAB);
  ASSERT_TRUE(r.PlacerElement(Entree(r, quinzaine)));
  EXPECT_EQ(Lire(quinzaine).Place, 17u);
  EXPECT_EQ(Lire(quinzaine).Periode, PS_SemaineA);
  EXPECT_TRUE(r.CoursDeplaces.empty());
}

// Step by step lists every place that works, in the order tried, and keeps none: a place
// outside the grid is never tried, even with softenable places allowed.
TEST_F(RechercheEssai, PasAPasListeLesSolutionsSansRienGarder) {
  const std::uint32_t c = Cours(6, {{GenreProfesseur, prof}});
  TRechercheMeilleurePlace r = Recherche(13);
  r.CoursEtudie = c;
  r.DeplacementsMax = 0;
  r.Options = ORP_PlacesAssouplies;
  ASSERT_TRUE(r.PlacerElement(Entree(r, c)));
  std::vector<std::int32_t> places;
  for (const TypeSolutionPasAPas& s : r.Solutions) {
    places.push_back(s.Place);
    EXPECT_EQ(s.Periode, PS_SemaineAB);
    EXPECT_TRUE(s.CoursDeplaces.empty());
  }
  EXPECT_EQ(places, (std::vector<std::int32_t>{14, 13, 12, 11, 10, 4, 3, 2, 1, 0}));
  EXPECT_EQ(Lire(c).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(c).Place, NonPlace());
}

// No free place and no displacement allowed: the budget is exhausted, the course fails and
// nothing moves.
TEST_F(RechercheEssai, BudgetNulSansPlaceLibre) {
  const std::uint32_t a = Cours(10, {{GenreProfesseur, prof}});
  const std::uint32_t b = Cours(10, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
  const std::uint32_t c = Cours(1, {{GenreProfesseur, prof}});
  TRechercheMeilleurePlace r = Recherche(10);
  std::vector<std::uint32_t> echecs;
  const TypeCoursDepose e = Entree(r, c);
  EXPECT_FALSE(r.Chercher({}, false, echecs, std::span<const TypeCoursDepose>(&e, 1)));
  EXPECT_TRUE(r.BudgetEpuise);
  EXPECT_EQ(echecs, std::vector<std::uint32_t>{c});
  EXPECT_EQ(Positions({a, b, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                      {0, EC_Pose}, {10, EC_Pose}, {NonPlace(), EC_NonPlace}}));
}

// The teacher's day 0 is held by an imposed course; the class's day 1 by a course that may
// move to day 0 (it has no teacher). Imposed, that course is never displaced either, with or
// without softenable places.
TEST_F(RechercheEssai, UnCoursImposeNEstJamaisDeplace) {
  for (bool impose : {false, true})
    for (std::uint8_t options : {std::uint8_t{0}, std::uint8_t{ORP_PlacesAssouplies}}) {
      SCOPED_TRACE(testing::Message() << "imposed " << impose << " options " << int{options});
      const std::uint32_t a = Cours(10, {{GenreProfesseur, prof}});
      const std::uint32_t b = Cours(10, {{GenreClasse, classe}});
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
      Etat(a, EC_Impose);
      if (impose) Etat(b, EC_Impose);
      const std::uint32_t c = Cours(5, {{GenreProfesseur, prof}, {GenreClasse, classe}});
      TRechercheMeilleurePlace r = Recherche(8);
      r.Options = options;
      const bool place = r.PlacerElement(Entree(r, c));
      EXPECT_EQ(place, !impose);
      if (impose) {
        EXPECT_EQ(Positions({a, b, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                            {0, EC_Impose}, {10, EC_Impose}, {NonPlace(), EC_NonPlace}}));
      } else {
        EXPECT_EQ(Positions({a, b, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                            {0, EC_Impose}, {0, EC_Pose}, {15, EC_Pose}}));
        EXPECT_EQ(r.CoursDeplaces, std::vector<std::uint32_t>{b});
      }
      for (std::uint32_t k : {a, b, c}) Deposer(k);
      Etat(a, EC_NonPlace);
      Etat(b, EC_NonPlace);
    }
}

// A complete solution is kept only when the acceptance test takes it, shown the displaced
// courses; refused, the whole branch is undone.
TEST_F(RechercheEssai, LAcceptationDecideDeLaSolution) {
  const std::uint32_t a = Cours(10, {{GenreProfesseur, prof}});
  const std::uint32_t b = Cours(10, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
  Etat(a, EC_Impose);
  const std::uint32_t c = Cours(5, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  TPossede<TAcceptationRechercheEssai> acceptation(Creer<TAcceptationRechercheEssai>());
  TRechercheMeilleurePlace r = Recherche(8);
  r.Acceptation = acceptation.get();
  EXPECT_FALSE(r.PlacerElement(Entree(r, c)));
  ASSERT_FALSE(acceptation->Montres.empty());
  EXPECT_EQ(acceptation->Montres.front(), std::vector<std::uint32_t>{b});
  EXPECT_EQ(Positions({b, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                   {10, EC_Pose}, {NonPlace(), EC_NonPlace}}));
  acceptation->Accepter = true;
  EXPECT_TRUE(r.PlacerElement(Entree(r, c)));
  EXPECT_EQ(r.CoursDeplaces, std::vector<std::uint32_t>{b});
  EXPECT_EQ(Lire(c).Place, 15u);
}

// Strategy 6 tries the user's place and kind only, displacing what stands there; the gauge
// follows the displaced course's attempts to 100.
TEST_F(RechercheEssai, PlacerEtAmenagerALaPlaceDeLUtilisateur) {
  const std::uint32_t b = Cours(2, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 3)));
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  TPossede<TProgressionRechercheEssai> progression(Creer<TProgressionRechercheEssai>());
  TRechercheMeilleurePlace r = Recherche(6);
  r.Progression = progression.get();
  ASSERT_TRUE(r.PlacerEtAmenager(c, MotAnnee, PS_SemaineAB, 3));
  EXPECT_EQ(progression->Avance, 100);
  EXPECT_EQ(Lire(c).Place, 3u);
  EXPECT_EQ(Lire(c).Periode, PS_SemaineAB);
  EXPECT_NE(Lire(b).Place, 3u);
  EXPECT_EQ(Lire(b).Etat, EC_Pose);
  EXPECT_EQ(r.CoursDeplaces, std::vector<std::uint32_t>{b});
  // A place the course cannot take (past the day's end): refused, nothing changed.
  const std::uint32_t d = Cours(4, {{GenreProfesseur, prof2}});
  EXPECT_FALSE(r.PlacerEtAmenager(d, MotAnnee, PS_SemaineAB, 8));
  EXPECT_EQ(Lire(d).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(c).Place, 3u);
}

// Strategy 10 moves a course to a better free place, never displacing anything.
TEST_F(RechercheEssai, AmeliorerPlaceSansDeplacer) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3)));
  TRechercheMeilleurePlace r = Recherche(10);
  ASSERT_TRUE(r.AmeliorerPlace(c, MotAnnee));
  EXPECT_EQ(Lire(c).Place, 18u);
  // The only place left is its own: no success, the course where it was.
  const std::uint32_t a = Cours(10, {{GenreProfesseur, prof2}});
  const std::uint32_t b = Cours(9, {{GenreProfesseur, prof2}});
  const std::uint32_t seul = Cours(1, {{GenreProfesseur, prof2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(seul, 19)));
  EXPECT_FALSE(r.AmeliorerPlace(seul, MotAnnee));
  EXPECT_EQ(Positions({a, b, seul}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                         {0, EC_Pose}, {10, EC_Pose}, {19, EC_Pose}}));
}

// An interruption or an exception deep in a branch rolls back every open level: the base is
// as it was.
TEST_F(RechercheEssai, InterruptionEtExceptionAnnulentToutNiveauOuvert) {
  const std::uint32_t a = Cours(10, {{GenreProfesseur, prof}});
  const std::uint32_t b = Cours(10, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
  Etat(a, EC_Impose);
  const std::uint32_t c = Cours(5, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  const auto avant = Positions({a, b, c});
  // The displaced course's search is interrupted: the branch that took b off is undone.
  TPossede<TInterruptionRechercheEssai> interruption(Creer<TInterruptionRechercheEssai>());
  interruption->Permis = 3;
  {
    TRechercheMeilleurePlace r(contexte, 0, interruption.get(), MotAnnee, 8);
    EXPECT_FALSE(r.PlacerElement(Entree(r, c)));
  }
  EXPECT_GT(interruption->Appels, 3);
  EXPECT_EQ(Positions({a, b, c}), avant);
  // The pending-messages hook throws in the displaced course's call.
  int appels = 0;
  Moteur().TraiterMessagesEnAttente = [&] {
    if (++appels == 2) throw std::runtime_error("arrêt");
  };
  {
    TRechercheMeilleurePlace r = Recherche(8);
    EXPECT_THROW((void)r.PlacerElement(Entree(r, c)), std::runtime_error);
  }
  Moteur().TraiterMessagesEnAttente = nullptr;
  EXPECT_EQ(Positions({a, b, c}), avant);
  // Left alone, the same search succeeds.
  TRechercheMeilleurePlace r = Recherche(8);
  EXPECT_TRUE(r.PlacerElement(Entree(r, c)));
  EXPECT_EQ(Lire(c).Place, 15u);
}

// The evaluation context freed while the engine that searched over it stays: the search's
// scratch (two levels, the course in the way displaced) and the evaluator let go of their values
// over it first, and the engine installed again, the former one freed, searches over the new one.
TEST_F(RechercheEssai, LeContexteDEvaluationPartAvantLeMoteurQuiYACherche) {
  const std::uint32_t a = Cours(10, {{GenreProfesseur, prof}});
  const std::uint32_t b = Cours(10, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
  Etat(a, EC_Impose);
  const std::uint32_t c = Cours(5, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  {
    TRechercheMeilleurePlace r = Recherche(8);
    ASSERT_TRUE(r.PlacerElement(Entree(r, c)));
    ASSERT_EQ(r.CoursDeplaces, std::vector<std::uint32_t>{b});
  }
  LibererContexteEvaluation(contexte, 0);
  std::string erreur;
  moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  Deposer(c);
  TRechercheMeilleurePlace r = Recherche(8);
  EXPECT_TRUE(r.PlacerElement(Entree(r, c)));
  EXPECT_EQ(Positions({a, b, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                      {0, EC_Impose}, {0, EC_Pose}, {15, EC_Pose}}));
}

// A list is placed from its last entry: that one takes the best place; a negative limit of
// displacements refuses the list at once.
TEST_F(RechercheEssai, UneListeSePlaceDepuisSaDerniereEntree) {
  const std::uint32_t premier = Cours(10, {{GenreProfesseur, prof}});
  const std::uint32_t dernier = Cours(10, {{GenreProfesseur, prof}});
  TRechercheMeilleurePlace r = Recherche(3);
  const TypeListeCoursDeposes liste{Entree(r, premier), Entree(r, dernier)};
  r.DeplacementsMax = -1;
  EXPECT_FALSE(r.PlacerListe(liste));
  EXPECT_EQ(Lire(dernier).Etat, EC_NonPlace);
  r.DeplacementsMax = 0;
  ASSERT_TRUE(r.PlacerListe(liste));
  EXPECT_EQ(Lire(dernier).Place, 10u);
  EXPECT_EQ(Lire(premier).Place, 0u);
  EXPECT_EQ(r.CoursDeplaces, (std::vector<std::uint32_t>{premier, dernier}));
}

// With the violation manager active and every softening in force, the softened place values
// serve the search: with softenable places allowed, the course in the way is displaced as
// with plain values, and the violation manager's records follow the courses.
TEST_F(RechercheEssai, AvecLesAssouplissementsEnVigueur) {
  LibererMoteurBase(contexte, 0);
  DemanderReconstructionViolations(contexte, 0);
  std::string erreur;
  moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
  ASSERT_NE(moteurBase, nullptr) << erreur;
  ASSERT_NE(moteurBase->Assouplissements(), nullptr);
  ASSERT_NE(moteurBase->GestionViolations(), nullptr);
  ASSERT_TRUE(moteurBase->GestionViolations()->EstActif());
  moteurBase->Assouplissements()->AvecAssouplissement = true;
  const std::uint32_t a = Cours(10, {{GenreProfesseur, prof}});
  const std::uint32_t b = Cours(10, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
  Etat(a, EC_Impose);
  const std::uint32_t c = Cours(5, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  TRechercheMeilleurePlace r = Recherche(8);
  r.Options = ORP_PlacesAssouplies | ORP_TabouParJour;
  ASSERT_TRUE(r.PlacerElement(Entree(r, c)));
  EXPECT_EQ(Positions({a, b, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                      {0, EC_Impose}, {0, EC_Pose}, {15, EC_Pose}}));
  EXPECT_EQ(r.CoursDeplaces, std::vector<std::uint32_t>{b});
}

#include <functional>
#include <map>

#include "engine/OutilsContraintesEnseignants.h"
#include "engine/constraints/ParametresContraintes.h"
#include "model/OutilsFusion.h"

namespace {
// The violation manager tracking (the engine installed again after asking for a rebuild) and
// the teacher at most 5 steps a day.
class ComplicesRechercheEssai : public RechercheEssai {
 protected:
  void SetUp() override {
    RechercheEssai::SetUp();
    LibererMoteurBase(contexte, 0);
    DemanderReconstructionViolations(contexte, 0);
    std::string erreur;
    moteurBase = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteurBase, nullptr) << erreur;
    ASSERT_NE(moteurBase->GestionViolations(), nullptr);
    ASSERT_TRUE(moteurBase->GestionViolations()->EstActif());
    maxima.Enseignant(prof).MaxHeuresParJour = 5;
    moteurBase->Services().Contraintes = &maxima;
  }
  void TearDown() override {
    if (moteurBase != nullptr) moteurBase->Services().Contraintes = nullptr;
    RechercheEssai::TearDown();
  }
  // The causes that gave courses, with them.
  static std::map<std::uint8_t, std::vector<std::uint32_t>> NonVides(const TComplicesParCause& r) {
    std::map<std::uint8_t, std::vector<std::uint32_t>> m;
    for (std::size_t k = 0; k < r.size(); ++k)
      if (!r[k].empty()) m[static_cast<std::uint8_t>(k)] = r[k];
    return m;
  }
  essai::TContraintesEnseignantsEssai maxima;  // the teachers' daily maxima, in steps
};
}  // namespace

// The teacher's first day holds a course of 4 steps: at a place of that day a course of 2
// steps takes it over its maximum, and the course already there stands in the way under the
// maximum's cause; on the second day nothing does. The course asked about is placed itself
// (taken off for the analysis) and the base, violations included, is left as it was.
TEST_F(ComplicesRechercheEssai, QuiGeneUnCoursALaPlaceCauseParCause) {
  const std::uint32_t a = Cours(4, {{GenreProfesseur, prof}});
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 12)));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TRechercheMeilleurePlace r = Recherche(8);
  TComplicesParCause resultat;
  resultat[DiagVoeuCours] = {99};
  ASSERT_TRUE(r.ComplicesParCause(c, MotAnnee, CausesComplicesRecherche, resultat, PS_SemaineAB, 5));
  EXPECT_EQ(NonVides(resultat), (std::map<std::uint8_t, std::vector<std::uint32_t>>{
                                    {DiagMaximumHoraireRessourceJourneeAB, {a}}}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Positions({a, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{0, EC_Pose}, {12, EC_Pose}}));
  // The maximum left out of the causes asked; a place of the second day.
  EXPECT_FALSE(r.ComplicesParCause(c, MotAnnee, TypeDiagnostics::De({DiagVoeuCours}), resultat, PS_SemaineAB, 5));
  EXPECT_TRUE(NonVides(resultat).empty());
  EXPECT_FALSE(r.ComplicesParCause(c, MotAnnee, CausesComplicesRecherche, resultat, PS_SemaineAB, 14));
  EXPECT_EQ(InstantaneGenres(base), avant);
}

// The course of 2 steps shares the second class with an imposed course that fills the second
// day, so it can only go on the first day, where the teacher's two courses of 2 steps would
// take the teacher over the maximum together: neither blocks the place alone. Without
// softenable places the course fails; with them the two are accomplices of the maximum (with
// no softening to weigh it, the violation stays without either one alone, so they go as a
// group), taken off together and placed again on the second day.
TEST_F(ComplicesRechercheEssai, LesComplicesDUnMaximumSontDeplaces) {
  const std::uint32_t d = Cours(10, {{GenreClasse, classe2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(d, 10)));
  Etat(d, EC_Impose);
  const std::uint32_t a = Cours(2, {{GenreProfesseur, prof}});
  const std::uint32_t b = Cours(2, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 2)));
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe2}});
  {
    TRechercheMeilleurePlace r = Recherche(8);
    EXPECT_FALSE(r.PlacerElement(Entree(r, c)));
    EXPECT_EQ(Positions({a, b, c}), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{
                                        {0, EC_Pose}, {2, EC_Pose}, {NonPlace(), EC_NonPlace}}));
  }
  TRechercheMeilleurePlace r = Recherche(8);
  r.Options = ORP_PlacesAssouplies;
  ASSERT_TRUE(r.PlacerElement(Entree(r, c)));
  EXPECT_EQ(r.CoursDeplaces, (std::vector<std::uint32_t>{a, b}));
  const TypeCours la = Lire(a), lb = Lire(b), lc = Lire(c);
  EXPECT_EQ(lc.Place / 10, 0u);
  EXPECT_EQ(la.Place / 10, 1u);
  EXPECT_EQ(lb.Place / 10, 1u);
  EXPECT_EQ(std::vector<std::uint8_t>({la.Etat, lb.Etat, lc.Etat}), std::vector<std::uint8_t>(3, EC_Pose));
}
