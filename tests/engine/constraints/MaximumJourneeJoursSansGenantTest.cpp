// The daily maximum of a resource on the days no course in the way reaches: such a day still
// refuses the weeks whose capacity the course alone takes up, and only those; the days a
// course in the way reaches refuse as its amounts say. The evaluation without diagnostics
// (the weeks of a day consumed together) refuses every place and week as the evaluation
// with diagnostics (week by week) does.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/ContraintesCumul.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ReglesCours.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace maximum_journee_sans_genant {

constexpr std::uint32_t PasParJour = 10, Jours = 5;

// A class of at most 5 steps a day, each week on its own. Courses of the class in the way:
// steps 6 and 7 of day 0 every week, steps 6 and 7 of day 2 on weeks 1 to 10 only; days 1, 3
// and 4 hold none.
struct JoursSansGenantFixture : essai::TMaximumJourneeClasse {
  JoursSansGenantFixture() {
    Cours(CoursRegle(2 * PasParJour + 6, 2, EtatPose, essai::SemainesEntre(1, 10)), {{GenreMoteurClasse, Classe}});
  }
  // A father of 6 steps whose children, of the class, hold steps 0-2 and 3-5 on the weeks
  // given.
  std::uint32_t Pere(std::int32_t premiere0, std::int32_t derniere0, std::int32_t premiere3, std::int32_t derniere3) {
    TCoursMoteur pere = CoursRegle(0, 6, EtatNonPlace);
    pere.Parente = ParentePere;
    const std::uint32_t numero = Cours(pere, {{GenreMoteurClasse, Classe}});
    for (const auto& [debut, premiere, derniere] :
         {std::tuple{0u, premiere0, derniere0}, {3u, premiere3, derniere3}}) {
      TCoursMoteur fils = CoursRegle(debut, 3, EtatNonPlace, essai::SemainesEntre(premiere, derniere));
      fils.Parente = ParenteFils;
      fils.CoursPere = numero;
      Ecole.Lier(Ecole.AjouterCours(fils), GenreMoteurClasse, Classe, essai::SemainesEntre(premiere, derniere));
    }
    return numero;
  }
  // Per place, the weeks refused with the day's maximum as cause, then those not free.
  std::vector<std::pair<TMotSemaines, TMotSemaines>> Refus() const {
    std::vector<std::pair<TMotSemaines, TMotSemaines>> r;
    for (std::uint32_t p = 0; p < Jours * PasParJour; ++p) {
      TMotSemaines refusees = 0;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (Refuse(p, w)) refusees |= MotSemaine(w);
      r.emplace_back(SemainesCause(p, DiagMaximumHoraireRessourceJourneeQ), refusees);
    }
    return r;
  }
  void EvaluerSansDiagnostics(std::uint32_t cours) {
    if (Jeu == nullptr) Construire();
    Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, *Valeurs);
  }
};
}  // namespace maximum_journee_sans_genant
using namespace maximum_journee_sans_genant;

TEST(MaximumJourneeJoursSansGenant, LesJoursSansCoursGenantRefusentCeQueLeCoursPrendSeul) {
  JoursSansGenantFixture f;
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t six = f.Cours(CoursRegle(0, 6, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t trois = f.Cours(CoursRegle(0, 3, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  // Six steps on weeks 21 to 30 (three on the others), on week 1 alone, on week 52 alone.
  const std::uint32_t pere = f.Pere(1, 30, 21, 52);
  const std::uint32_t premiere = f.Pere(1, 52, 1, 1);
  const std::uint32_t derniere = f.Pere(1, 52, 52, 52);
  const struct {
    std::uint32_t Cours;
    // The weeks the maximum refuses at the first start of days 0 to 4.
    std::array<TMotSemaines, Jours> Refusees;
  } cas[] = {
      // 4 steps: 2 left, taken by the course in the way of day 0 (every week) and of day 2
      // (weeks 1 to 10); the other days refuse nothing.
      {quatre, {MotAnnee, 0, essai::SemainesEntre(1, 10), 0, 0}},
      // 6 steps: more than the maximum on its own, every day and week.
      {six, {MotAnnee, MotAnnee, MotAnnee, MotAnnee, MotAnnee}},
      // 3 steps: 3 left, the 2 steps in the way fit.
      {trois, {0, 0, 0, 0, 0}},
      // Six steps on weeks 21 to 30 alone: those weeks every day, whatever is in the way; the
      // others with the course in the way only where 3 + 2 is not above 5 (never).
      {pere, {essai::SemainesEntre(21, 30), essai::SemainesEntre(21, 30), essai::SemainesEntre(21, 30), essai::SemainesEntre(21, 30), essai::SemainesEntre(21, 30)}},
      {premiere, {MotSemaine(1), MotSemaine(1), MotSemaine(1), MotSemaine(1), MotSemaine(1)}},
      {derniere, {MotSemaine(52), MotSemaine(52), MotSemaine(52), MotSemaine(52), MotSemaine(52)}},
      // Again after the others: nothing is kept from one evaluation to the next.
      {quatre, {MotAnnee, 0, essai::SemainesEntre(1, 10), 0, 0}},
  };
  for (const auto& un : cas) {
    f.EvaluerSansDiagnostics(un.Cours);
    const auto groupee = f.Refus();
    for (std::uint32_t jour = 0; jour < Jours; ++jour)
      EXPECT_EQ(groupee[jour * PasParJour].first, un.Refusees[jour]) << un.Cours << " day " << jour;
    f.Evaluer(un.Cours);
    const auto semaineParSemaine = f.Refus();
    // The refusals everywhere; the causes on the days no course in the way reaches (where a
    // course in the way stands, the walk with diagnostics names other causes first).
    for (std::uint32_t p = 0; p < Jours * PasParJour; ++p) {
      EXPECT_EQ(groupee[p].second, semaineParSemaine[p].second) << un.Cours << " at " << p;
      const std::uint32_t jour = p / PasParJour;
      if (jour != 0 && jour != 2) {
        EXPECT_EQ(groupee[p].first, semaineParSemaine[p].first) << un.Cours << " at " << p;
      }
    }
  }
}

// The daily maximum of a teacher over a fortnight against weekly courses in the way: each week
// of a course in the way counts once for itself and once for the week it is the partner of,
// a week without partner twice for itself, a week that two weeks name as partner for both.
namespace maximum_journee_sans_genant {

// Weeks paired 1 and 2, 3 and 4... up to 40 and from 47; 41 and 42 paired, 42 the partner of
// 43, 44 and 45 too, 46 without partner. Courses of the teacher in the way: steps 6 and 7 of
// day 0 on most weeks, step 8 of day 0 on weeks 41 to 46, steps 2 and 3 of day 1 on weeks 1
// to 30.
struct QuinzaineFixture : TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  QuinzaineFixture() {
    Parametres.Regles.OptionsMaxima = 0;
    auto& p = Regles.Parametres[{GenreMoteurProfesseur, Prof}];
    p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
    auto& partenaires = Parametres.Regles.SemainesPartenaires;
    for (std::int32_t w = 1; w < 52; w += 2) {
      if (w >= 41 && w <= 45) continue;
      partenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      partenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
    partenaires[41] = 42;
    for (std::size_t w : {42u, 43u, 44u, 45u}) partenaires[w] = w == 42 ? 41 : 42;
    TMotSemaines genant = MotAnnee;
    for (std::int32_t w : {7, 10, 15, 20, 27, 32, 39, 44}) genant &= ~MotSemaine(w);
    Cours(CoursRegle(6, 2, EtatPose, genant), {{GenreMoteurProfesseur, Prof}});
    Cours(CoursRegle(8, 1, EtatPose, essai::SemainesEntre(41, 46)), {{GenreMoteurProfesseur, Prof}});
    Cours(CoursRegle(12, 2, EtatPose, essai::SemainesEntre(1, 30)), {{GenreMoteurProfesseur, Prof}});
  }
};
}  // namespace maximum_journee_sans_genant

// At 1 to 8 hours a day, the weeks refused at each place of days 0 and 1, by cause (4: the
// fortnight's day, 8: the week's day; none for another cause). Week 42, the partner of four
// weeks, is refused up to 7 hours.
TEST(MaximumJourneeQuinzaine, ChaqueSemaineGenanteCompteAvecSaPartenaire) {
  QuinzaineFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  const struct {
    std::int32_t Heures;
    std::uint32_t Cause, Premiere, Derniere;
    TMotSemaines Refusees;
  } refus[] = {
      {1, 4, 0, 9, 0x1fff7ef7ef7b7eull}, {1, 4, 10, 19, 0x7ffffffeull}, {1, 8, 0, 9, 0x1fef7ef7ef7b7eull},
      {1, 8, 10, 19, 0x7ffffffeull}, {2, 4, 0, 9, 0x1fee7e67e6787eull}, {2, 4, 10, 19, 0x7ffffffeull},
      {2, 8, 0, 9, 0x6e0000000000ull}, {3, 4, 0, 9, 0x6e0000000000ull}, {4, 4, 0, 9, 0x40000000000ull},
      {5, 4, 0, 9, 0x40000000000ull}, {6, 4, 0, 9, 0x40000000000ull}, {7, 4, 0, 9, 0x40000000000ull},
  };
  for (const std::int32_t heures : {1, 2, 3, 4, 5, 6, 7, 8}) {
    f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}].MaxHeuresParJour = heures;
    if (f.Jeu == nullptr) f.Construire();
    f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, false, {}, *f.Valeurs);
    for (std::uint32_t cause = 4; cause <= 11; ++cause)
      for (std::uint32_t place = 0; place < 20; ++place) {
        TMotSemaines attendu = 0;
        for (const auto& r : refus)
          if (r.Heures == heures && r.Cause == cause && r.Premiere <= place && place <= r.Derniere) attendu = r.Refusees;
        EXPECT_EQ(f.SemainesCause(place, cause), attendu) << heures << " hours, cause " << cause << " at " << place;
      }
  }
}

// The daily maximum of a teacher over a fortnight on the days no course in the way reaches
// (days 2 to 4), for weekly courses of 1 to 4 steps at 1 to 3 hours a day, one set evaluating
// them one after the other on the whole year, on weeks 1 to 40 (all paired) and on weeks 2 to 45
// (week 2 then without its partner; weeks 43 to 46 never paired): a paired week and a week alone
// are both refused exactly when the course alone takes more than the maximum, and every place and
// week is refused as the evaluation with diagnostics refuses it.
TEST(MaximumJourneeQuinzaine, JoursSansGenantSelonLeCoursSeul) {
  QuinzaineFixture f;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cours;
  for (const std::uint32_t d : {1u, 2u, 3u, 4u})
    cours.emplace_back(d, f.Cours(CoursRegle(0, d, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}}));
  const auto refus = [&f] {
    std::vector<TMotSemaines> r;
    for (std::uint32_t p = 0; p < 50; ++p) {
      TMotSemaines m = 0;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (f.Refuse(p, w)) m |= MotSemaine(w);
      r.push_back(m);
    }
    return r;
  };
  bool refusVus = false, libresVus = false;
  for (const std::int32_t heures : {1, 2, 3})
    for (const TMotSemaines semaines : {MotAnnee, essai::SemainesEntre(1, 40), essai::SemainesEntre(2, 45)})
      for (const auto& [d, c] : cours) {
        f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}].MaxHeuresParJour = heures;
        if (f.Jeu == nullptr) f.Construire();
        f.Jeu->RemplirValeursPlaces(c, semaines, 1, false, {}, *f.Valeurs);
        const std::vector<TMotSemaines> groupes = refus();
        const TMotSemaines attendu = d > static_cast<std::uint32_t>(heures) ? semaines : 0;
        (attendu != 0 ? refusVus : libresVus) = true;
        for (const std::uint32_t jour : {2u, 3u, 4u})
          EXPECT_EQ(f.SemainesCause(jour * 10, DiagMaximumHoraireRessourceJourneeAB), attendu)
              << heures << " hours, " << d << " steps, day " << jour;
        f.Evaluer(c, semaines);
        EXPECT_EQ(groupes, refus()) << heures << " hours, " << d << " steps";
      }
  EXPECT_TRUE(refusVus && libresVus);
}

// One set evaluating the course again and again, its weeks or the partners of the weeks changed
// between two evaluations, refuses each time as a set built for that evaluation alone.
TEST(MaximumJourneeQuinzaine, SemainesEtPartenairesChangesEntreDeuxEvaluations) {
  const auto decaler = [](TParametresGrilleMoteur& p) {
    auto& partenaires = p.Regles.SemainesPartenaires;
    partenaires = {};
    for (std::int32_t w = 2; w < 52; w += 2) {
      partenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      partenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
  };
  const struct {
    TMotSemaines Semaines;
    bool Decalees;
  } etapes[] = {
      {MotAnnee, false},          {MotAnnee, true},           {essai::SemainesEntre(1, 30), true}, {essai::SemainesEntre(1, 30), false},
      {essai::SemainesEntre(3, 45), true}, {essai::SemainesEntre(3, 45), true}, {MotAnnee, true},           {MotAnnee, false},
  };
  QuinzaineFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  const TParametresGrilleMoteur initiaux = f.Parametres;
  for (const std::int32_t heures : {1, 2, 3})
    for (const auto& e : etapes) {
      f.Parametres.Regles.SemainesPartenaires = initiaux.Regles.SemainesPartenaires;
      if (e.Decalees) decaler(f.Parametres);
      f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}].MaxHeuresParJour = heures;
      if (f.Jeu == nullptr) f.Construire();
      f.Jeu->RemplirValeursPlaces(c, e.Semaines, 1, false, {}, *f.Valeurs);
      QuinzaineFixture seul;
      const std::uint32_t c2 = seul.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, seul.Prof}});
      ASSERT_EQ(c2, c);
      if (e.Decalees) decaler(seul.Parametres);
      seul.Regles.Parametres[{GenreMoteurProfesseur, seul.Prof}].MaxHeuresParJour = heures;
      seul.Construire();
      seul.Jeu->RemplirValeursPlaces(c2, e.Semaines, 1, false, {}, *seul.Valeurs);
      for (std::uint32_t place = 0; place < 20; ++place) {
        for (std::uint32_t cause = 4; cause <= 11; ++cause)
          EXPECT_EQ(f.SemainesCause(place, cause), seul.SemainesCause(place, cause))
              << heures << " hours, cause " << cause << " at " << place;
        for (std::int32_t w = 1; w <= 52; ++w) EXPECT_EQ(f.Refuse(place, w), seul.Refuse(place, w)) << place << " " << w;
      }
    }
}

// A course in the way met through a part of the class counts against the class's daily maximum
// only where the class itself takes part in it: the part's own course not, the course of both
// and the class's own course yes.
TEST(MaximumJourneeJoursSansGenant, CoursDUnePartieSansLaClasseNeComptePas) {
  TEvaluationRegles f;
  f.Parametres.Regles.OptionsMaxima = MaximaChaqueSemaineClasses;
  const std::uint32_t classe = f.Ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = f.Ecole.AjouterPartie(classe);
  auto& p = f.Regles.Parametres[{GenreMoteurClasse, classe}];
  p.MaxHeuresParJour = 5;
  p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
  // Steps 6 and 7 of day 0: the part alone; of day 1: the part and the class; of day 2: the class.
  f.Cours(CoursRegle(6, 2), {{GenreMoteurPartie, partie}});
  f.Cours(CoursRegle(PasParJour + 6, 2), {{GenreMoteurPartie, partie}, {GenreMoteurClasse, classe}});
  f.Cours(CoursRegle(2 * PasParJour + 6, 2), {{GenreMoteurClasse, classe}});
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, classe}});
  f.Evaluer(quatre);
  for (std::uint32_t jour = 0; jour < Jours; ++jour)
    for (std::uint32_t s = 0; s < 3; ++s)
      EXPECT_EQ(f.SemainesCause(jour * PasParJour + s, DiagMaximumHoraireRessourceJourneeQ),
                jour == 1 || jour == 2 ? MotAnnee : 0)
          << "day " << jour << " at " << s;
}

// Courses in the way of the same weeks, one after the other in an evaluation and from one
// evaluation to the next, the partners of the weeks changed between two evaluations: each
// evaluation refuses as a set built for it alone.
TEST(MaximumJourneeQuinzaine, GenantsDesMemesSemainesPartenairesChanges) {
  const auto ecole = [](TEvaluationRegles& e) {
    const std::uint32_t prof = e.Ecole.AjouterRessource(GenreMoteurProfesseur);
    e.Parametres.Regles.OptionsMaxima = 0;
    auto& p = e.Regles.Parametres[{GenreMoteurProfesseur, prof}];
    p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
    for (std::uint32_t jour = 0; jour < 3; ++jour)
      e.Cours(CoursRegle(jour * PasParJour + 6, 2), {{GenreMoteurProfesseur, prof}});
    return std::pair{prof, e.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, prof}})};
  };
  const auto partenaires = [](TParametresGrilleMoteur& p, bool decalees) {
    p.Regles.SemainesPartenaires = {};
    for (std::int32_t w = decalees ? 2 : 1; w < 52; w += 2) {
      p.Regles.SemainesPartenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      p.Regles.SemainesPartenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
  };
  TEvaluationRegles f;
  const auto [prof, c] = ecole(f);
  for (const std::int32_t heures : {1, 2, 3})
    for (const bool decalees : {false, true, false, true}) {
      partenaires(f.Parametres, decalees);
      f.Regles.Parametres[{GenreMoteurProfesseur, prof}].MaxHeuresParJour = heures;
      if (f.Jeu == nullptr) f.Construire();
      f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, false, {}, *f.Valeurs);
      TEvaluationRegles seul;
      ecole(seul);
      partenaires(seul.Parametres, decalees);
      seul.Regles.Parametres[{GenreMoteurProfesseur, prof}].MaxHeuresParJour = heures;
      seul.Construire();
      seul.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, false, {}, *seul.Valeurs);
      for (std::uint32_t place = 0; place < Jours * PasParJour; ++place)
        for (std::uint32_t cause = 4; cause <= 11; ++cause)
          EXPECT_EQ(f.SemainesCause(place, cause), seul.SemainesCause(place, cause))
              << heures << " hours, " << decalees << ", cause " << cause << " at " << place;
    }
}

// A course of one step has no place too late to start: a day whose amounts in the way, all
// summed, stay below its capacity refuses nothing, and one whose amounts reach it on some week
// refuses those weeks, however the amounts were cumulated (courses in the way alike cumulate
// as the first of them did). Courses of the class in the way, besides steps 6 and 7 of day 0:
// 4 steps on day 1 (2 at 4, 2 at 7), 5 on day 2 (2 at 3, 2 at 5, 1 at 7), on day 3 2 steps at 3
// and 3 at 5 on weeks 1 to 10; day 4 holds none. Without diagnostics each day's weeks are
// consumed together; every place ends refused as the week-by-week walk refuses it, and a day's
// last place with its causes.
TEST(MaximumJourneeJoursSansGenant, CoursDUnPasSousLaCapaciteDuJourNeRefuseRien) {
  JoursSansGenantFixture f;
  const TMotSemaines dix = essai::SemainesEntre(1, 10), trente = essai::SemainesEntre(1, 30);
  for (const auto& [place, duree, semaines] :
       {std::tuple{14u, 2u, MotAnnee}, {17u, 2u, MotAnnee}, {23u, 2u, MotAnnee}, {25u, 2u, MotAnnee},
        {27u, 1u, MotAnnee}, {33u, 2u, MotAnnee}, {35u, 3u, dix}})
    f.Cours(CoursRegle(place, duree, EtatPose, semaines), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t un = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t deux = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  // A father of one step whose child holds it on weeks 1 to 30: evaluated on those weeks.
  TCoursMoteur pere = CoursRegle(0, 1, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t partiel = f.Cours(pere, {{GenreMoteurClasse, f.Classe}});
  TCoursMoteur fils = CoursRegle(0, 1, EtatNonPlace, trente);
  fils.Parente = ParenteFils;
  fils.CoursPere = partiel;
  f.Ecole.Lier(f.Ecole.AjouterCours(fils), GenreMoteurClasse, f.Classe, trente);
  const struct {
    std::uint32_t Cours;
    // The weeks the maximum refuses at the first start of days 0 to 4.
    std::array<TMotSemaines, Jours> Refusees;
  } cas[] = {
      // A capacity of 5: the days of 4 steps and less refuse nothing, 5 every week or weeks 1 to 10.
      {un, {0, 0, MotAnnee, dix, 0}},
      // A capacity of 4: 4 steps in the way and more refused (its last place is too late).
      {deux, {0, MotAnnee, MotAnnee, dix, 0}},
      {partiel, {0, 0, trente, dix, 0}},
      {un, {0, 0, MotAnnee, dix, 0}},
  };
  for (const auto& c : cas) {
    f.EvaluerSansDiagnostics(c.Cours);
    const auto groupee = f.Refus();
    for (std::uint32_t jour = 0; jour < Jours; ++jour)
      EXPECT_EQ(groupee[jour * PasParJour].first, c.Refusees[jour]) << c.Cours << " day " << jour;
    f.Evaluer(c.Cours);
    const auto semaineParSemaine = f.Refus();
    for (std::uint32_t p = 0; p < Jours * PasParJour; ++p) {
      EXPECT_EQ(groupee[p].second, semaineParSemaine[p].second) << c.Cours << " at " << p;
      // A day's last place, which no course in the way holds, with the same causes too (too late
      // for two steps, it is refused wherever an amount stands).
      if (p % PasParJour == PasParJour - 1)
        EXPECT_EQ(groupee[p].first, semaineParSemaine[p].first) << c.Cours << " at " << p;
    }
  }
}

// The daily maximum's violation as an evaluation leaves it: the days consumed together (no
// diagnostics) leave the description of the last day walked, as the walk week by week (with
// diagnostics) does, and refuse the same weeks. Courses of 1 to 4 steps, evaluated at every
// place (the last day walked is the grid's last) or at one place (its day alone walked: the
// first, a middle one, the last), on every week and on weeks 1 to 10.
TEST(MaximumJourneeJoursSansGenant, LaViolationDecriteEstCelleDuDernierJourParcouru) {
  JoursSansGenantFixture f;
  for (const auto& [place, duree] : {std::pair{14u, 2u}, {23u, 3u}, {35u, 1u}})
    f.Cours(CoursRegle(place, duree, EtatPose), {{GenreMoteurClasse, f.Classe}});
  std::vector<std::uint32_t> evalues;
  for (const std::uint32_t duree : {1u, 2u, 4u})
    evalues.push_back(f.Cours(CoursRegle(0, duree, EtatNonPlace), {{GenreMoteurClasse, f.Classe}}));
  f.Construire();
  // The rules of the set, by week and by fortnight (those the class's settings keep active).
  std::vector<const TContrainteMaxHeureRessource*> regles;
  for (std::uint32_t g = 0; g < NombreGroupesContraintes; ++g)
    for (const auto& c : f.Jeu->Groupe(g))
      if (const auto* r = dynamic_cast<const TContrainteMaxHeureRessource*>(c.get())) regles.push_back(r);
  constexpr std::uint32_t Partout = Jours * PasParJour;
  for (const std::uint32_t cours : evalues)
    for (const TMotSemaines semaines : {MotAnnee, essai::SemainesEntre(1, 10)})
      for (const std::uint32_t place : {Partout, 3u, 2 * PasParJour + 4, 4 * PasParJour + 1}) {
        const std::uint32_t jour = (place == Partout ? Partout - 1 : place) / PasParJour;
        auto evaluer = [&](bool diagnostics) {
          if (place == Partout)
            f.Jeu->RemplirValeursPlaces(cours, semaines, 1, diagnostics, {}, *f.Valeurs);
          else
            f.Jeu->RemplirValeursPlacesALaPlace(cours, semaines, place, *f.Valeurs, {}, diagnostics);
          std::vector<TEnregistrementViolation> v;
          for (const TContrainteMaxHeureRessource* r : regles) v.push_back(r->Violable.Violation);
          return std::pair{v, f.Refus()};
        };
        const auto [groupees, refusGroupes] = evaluer(false);
        const auto [semaineParSemaine, refus] = evaluer(true);
        std::size_t actives = 0;
        for (std::size_t k = 0; k < regles.size(); ++k) {
          const TEnregistrementViolation& v = groupees[k];
          if (v.Semaines == 0) continue;  // a rule the settings leave out
          ++actives;
          EXPECT_EQ(v.PremierePlace, jour * PasParJour) << cours << " " << place << " " << k;
          EXPECT_EQ(v.PremierJour, jour) << cours << " " << place << " " << k;
          EXPECT_EQ(v.DernierJour, jour) << cours << " " << place << " " << k;
          EXPECT_EQ(v.GenreViolation, 4) << cours << " " << place << " " << k;
          EXPECT_TRUE(v == semaineParSemaine[k]) << cours << " " << place << " " << k;
        }
        EXPECT_GE(actives, 1u) << cours << " " << place;
        for (std::uint32_t p = 0; p < Partout; ++p)
          EXPECT_EQ(refusGroupes[p].second, refus[p].second) << cours << " " << place << " at " << p;
      }
}

// The daily maximum's step as its end leaves it, noted by a rule of the same kind: the days
// consumed together (no diagnostics) leave the step of the last day's last week, as the walk
// week by week (with diagnostics) does, however many earlier days refused other weeks. Courses
// refused on every day (the last day's step then the last week alone), on days 0 and 2 only (the
// last day refusing nothing) and on some weeks of every day, on every week and on weeks 3 to 40.
namespace maximum_journee_sans_genant {
class TMaxHeureEtapeNotee : public TContrainteMaxHeureRessource {
 public:
  using TContrainteMaxHeureRessource::TContrainteMaxHeureRessource;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteMaxHeureRessource::Terminer(valeurs, semaines);
    Etape.clear();
    for (std::uint32_t p = 0; p < Jours * PasParJour; ++p)
      Etape.emplace_back(valeurs.SemainesInterditesEtape(p), valeurs.SemainesRefuseesEtape(p));
  }
  std::vector<std::pair<TMotSemaines, TMotSemaines>> Etape;
};
}  // namespace maximum_journee_sans_genant

TEST(MaximumJourneeJoursSansGenant, EtapeLaisseeParLaDerniereSemaineDuDernierJour) {
  JoursSansGenantFixture f;
  const std::uint32_t six = f.Cours(CoursRegle(0, 6, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t pere = f.Pere(1, 30, 21, 52);
  f.Construire();
  TJeuDeContraintesCours jeu{f.Parametres, f.Ecole, f.Etat, false, ExclusJeuAnnuel, &f.Services};
  auto regle = std::make_unique<TMaxHeureEtapeNotee>(false);
  regle->DeclarerGenres(TContrainteMaxHeureRessource::DeclarationSemaine.Genres);
  TMaxHeureEtapeNotee& notee = *regle;
  std::vector<std::unique_ptr<TContrainte>> groupe;
  groupe.push_back(std::move(regle));
  jeu.AjouterGroupe(TContrainteMaxHeureRessource::DeclarationSemaine.Groupe, std::move(groupe));
  const struct {
    std::uint32_t Cours;
    TMotSemaines Semaines;
    // The step at the last day's first start.
    TMotSemaines Derniere;
  } cas[] = {{six, MotAnnee, MotSemaine(52)},
             {six, essai::SemainesEntre(3, 40), MotSemaine(40)},
             {quatre, MotAnnee, 0},
             {quatre, essai::SemainesEntre(3, 40), 0},
             {pere, MotAnnee, 0},
             {pere, essai::SemainesEntre(3, 25), MotSemaine(25)}};
  for (const auto& c : cas) {
    jeu.RemplirValeursPlaces(c.Cours, c.Semaines, 1, false, {}, *f.Valeurs);
    const auto groupee = notee.Etape;
    jeu.RemplirValeursPlaces(c.Cours, c.Semaines, 1, true, {}, *f.Valeurs);
    const auto semaineParSemaine = notee.Etape;
    ASSERT_EQ(groupee.size(), std::size_t{Jours * PasParJour}) << c.Cours;
    EXPECT_EQ(groupee[4 * PasParJour].first, c.Derniere) << c.Cours << " " << c.Semaines;
    for (std::uint32_t p = 0; p < Jours * PasParJour; ++p)
      EXPECT_EQ(groupee[p], semaineParSemaine[p]) << c.Cours << " " << c.Semaines << " at " << p;
  }
}

// The daily maximum's calls for the courses in the way leave its violable as they found it (its
// violation is described by its end alone), which lets the walk on plain values skip setting it
// back before each call. Noted around each call by a rule of the same kind, by week and by
// fortnight, with diagnostics and without: courses in the way every week, on weeks 1 to 10, on
// a fortnight's weeks and children of a father, for courses of 1 and 4 steps and the father.
namespace maximum_journee_sans_genant {
class TMaxHeureViolableNote : public TContrainteMaxHeureRessource {
 public:
  using TContrainteMaxHeureRessource::TContrainteMaxHeureRessource;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    const TViolable avant = Violable;
    TContrainteMaxHeureRessource::Appliquer(valeurs, semaines);
    ++Appels;
    if (!(Violable.Violation == avant.Violation) || Violable.Actif != avant.Actif || Violable.Octets != avant.Octets ||
        Violable.MotSuivant != avant.MotSuivant)
      ++Ecrits;
  }
  std::size_t Appels = 0, Ecrits = 0;
};
}  // namespace maximum_journee_sans_genant

TEST(MaximumJourneeJoursSansGenant, LesCoursGenantsLaissentLeViolableIntact) {
  for (const bool quinzaine : {false, true}) {
    SCOPED_TRACE(quinzaine ? "fortnight" : "week");
    JoursSansGenantFixture f;
    for (const auto& [place, duree, periode] :
         {std::tuple{PasParJour + 2, 3u, PeriodeSemaineA}, std::tuple{3 * PasParJour + 1, 2u, PeriodeSemaineB}})
      f.Cours(CoursRegle(place, duree, EtatPose, essai::SemainesDePeriode(periode), periode),
              {{GenreMoteurClasse, f.Classe}});
    const std::uint32_t un = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
    const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
    const std::uint32_t pere = f.Pere(1, 30, 21, 52);
    f.Construire();
    const TDeclarationRegle& declaration =
        quinzaine ? TContrainteMaxHeureRessource::DeclarationQuinzaine : TContrainteMaxHeureRessource::DeclarationSemaine;
    TJeuDeContraintesCours jeu{f.Parametres, f.Ecole, f.Etat, false, ExclusJeuAnnuel, &f.Services};
    auto regle = std::make_unique<TMaxHeureViolableNote>(quinzaine);
    regle->DeclarerGenres(declaration.Genres);
    TMaxHeureViolableNote& notee = *regle;
    std::vector<std::unique_ptr<TContrainte>> groupe;
    groupe.push_back(std::move(regle));
    jeu.AjouterGroupe(declaration.Groupe, std::move(groupe));
    for (const std::uint32_t cours : {un, quatre, pere})
      for (const bool diagnostics : {false, true})
        for (const TMotSemaines semaines : {MotAnnee, essai::SemainesEntre(3, 40)})
          jeu.RemplirValeursPlaces(cours, semaines, 1, diagnostics, {}, *f.Valeurs);
    EXPECT_GE(notee.Appels, 24u);
    EXPECT_EQ(notee.Ecrits, 0u);
  }
}
