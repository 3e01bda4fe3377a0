// The daily maximum of a teacher over a fortnight and of a class by week, evaluated for course
// after course by one set of rules while the courses' steps, the weeks evaluated, the maxima and
// the partners of the weeks change from one evaluation to the next: each evaluation refuses the
// same places and weeks, with the same causes and values, as a set built for it alone.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;

namespace maximum_journee_capacites_gardees {

constexpr std::uint32_t PasParJour = 10, Jours = 5;

// A teacher limited by fortnight (weeks paired 1 and 2, 3 and 4...; 51 and 52 without
// partner), a class by week. In the way: the teacher on steps 6 and 7 of day 0 on most weeks,
// the class on steps 2 and 3 of day 1 on weeks 1 to 30 and the two on step 0 of day 3 on
// weeks 20 to 52; courses of the teacher of those weeks and lengths on days 2 and 4.
struct TCas : essai::TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  std::vector<std::uint32_t> Evalues;
  TCas(std::int32_t heuresProf, std::int32_t heuresClasse, bool decalees) {
    Parametres.Regles.OptionsMaxima = MaximaChaqueSemaineClasses;
    auto& prof = Regles.Parametres[{GenreMoteurProfesseur, Prof}];
    auto& classe = Regles.Parametres[{GenreMoteurClasse, Classe}];
    prof.MaxHeuresParJour = heuresProf;
    classe.MaxHeuresParJour = heuresClasse;
    prof.MaxMatinsTravailles = prof.MaxApresMidisTravailles = SansMaxDemiJournees;
    classe.MaxMatinsTravailles = classe.MaxApresMidisTravailles = SansMaxDemiJournees;
    Apparier(decalees);
    TMotSemaines genant = MotAnnee;
    for (std::int32_t w : {7, 10, 15, 20, 27, 44}) genant &= ~MotSemaine(w);
    Cours(CoursRegle(6, 2, EtatPose, genant), {{GenreMoteurProfesseur, Prof}});
    Cours(CoursRegle(PasParJour + 2, 2, EtatPose, essai::SemainesEntre(1, 30)), {{GenreMoteurClasse, Classe}});
    Cours(CoursRegle(3 * PasParJour, 1, EtatPose, essai::SemainesEntre(20, 52)),
          {{GenreMoteurProfesseur, Prof}, {GenreMoteurClasse, Classe}});
    // The teacher's weeks and length again elsewhere: at step 5 of day 2, the same on the weeks
    // of one fortnight at step 4 of day 4, and 3 steps at step 1 of day 4.
    Cours(CoursRegle(2 * PasParJour + 5, 2, EtatPose, genant), {{GenreMoteurProfesseur, Prof}});
    Cours(CoursRegle(4 * PasParJour + 4, 2, EtatPose, genant, PeriodeSemaineA), {{GenreMoteurProfesseur, Prof}});
    Cours(CoursRegle(4 * PasParJour + 1, 3, EtatPose, genant), {{GenreMoteurProfesseur, Prof}});
    // Evaluated: 3 steps of the two, 3 and 2 steps of the teacher, 6 steps of the two, 3 steps
    // of the two on weeks 5 to 40 only, and fathers of 6 steps whose children (3 steps each)
    // fill all 6 on weeks 21 to 30 only or on every week (and one more at the end).
    for (const auto& [duree, semaines, deux] : {std::tuple{3u, MotAnnee, true}, {3u, MotAnnee, false},
                                                 {2u, MotAnnee, false}, {6u, MotAnnee, true},
                                                 {3u, essai::SemainesEntre(5, 40), true}})
      Evalues.push_back(deux ? Cours(CoursRegle(0, duree, EtatNonPlace, semaines),
                                     {{GenreMoteurProfesseur, Prof}, {GenreMoteurClasse, Classe}})
                             : Cours(CoursRegle(0, duree, EtatNonPlace, semaines), {{GenreMoteurProfesseur, Prof}}));
    Evalues.push_back(Pere(1, 30, 21, 52));
    Evalues.push_back(Pere(1, 52, 1, 52));
    // One step of the two: a day refuses nothing while the amounts in the way stay below the
    // lowest capacity.
    Evalues.push_back(
        Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, Prof}, {GenreMoteurClasse, Classe}}));
    // A father like the first one whose 6 steps are full on weeks 11 to 20: the same weeks,
    // length and maxima as that one, another number of occupied steps on some weeks.
    Evalues.push_back(Pere(1, 20, 11, 52));
  }
  void Apparier(bool decalees) {
    auto& partenaires = Parametres.Regles.SemainesPartenaires;
    partenaires = {};
    for (std::int32_t w = decalees ? 2 : 1; w + 1 <= 50; w += 2) {
      partenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      partenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
  }
  std::uint32_t Pere(std::int32_t premiere0, std::int32_t derniere0, std::int32_t premiere3, std::int32_t derniere3) {
    TCoursMoteur pere = CoursRegle(0, 6, EtatNonPlace);
    pere.Parente = ParentePere;
    const std::uint32_t numero = Cours(pere, {{GenreMoteurProfesseur, Prof}, {GenreMoteurClasse, Classe}});
    for (const auto& [debut, premiere, derniere] :
         {std::tuple{0u, premiere0, derniere0}, {3u, premiere3, derniere3}}) {
      TCoursMoteur fils = CoursRegle(debut, 3, EtatNonPlace, essai::SemainesEntre(premiere, derniere));
      fils.Parente = ParenteFils;
      fils.CoursPere = numero;
      const std::uint32_t n = Ecole.AjouterCours(fils);
      Ecole.Lier(n, GenreMoteurProfesseur, Prof, essai::SemainesEntre(premiere, derniere));
      Ecole.Lier(n, GenreMoteurClasse, Classe, essai::SemainesEntre(premiere, derniere));
    }
    return numero;
  }
  enum TMode { SansDiagnostics, AvecDiagnostics, ALaPlace };
  void Lancer(std::uint32_t cours, TMotSemaines semaines, TMode mode) {
    if (Jeu == nullptr) Construire();
    if (mode == SansDiagnostics)
      Jeu->RemplirValeursPlaces(cours, semaines, 1, false, {}, *Valeurs);
    else if (mode == AvecDiagnostics)
      Evaluer(cours, semaines);
    else
      EvaluerALaPlace(cours, 2 * PasParJour + 1, semaines);
  }
  // Per place and week: refused or not, the value; per place and cause of the two maxima
  // (fortnight 4 to 7, week 8 to 11), the weeks refused for it.
  struct TResultat {
    std::vector<bool> Refus;
    std::vector<std::int32_t> Valeurs;
    std::vector<TMotSemaines> Causes;
    bool operator==(const TResultat&) const = default;
  };
  TResultat Resultat() const {
    TResultat r;
    for (std::uint32_t p = 0; p < Jours * PasParJour; ++p) {
      for (std::int32_t w = 1; w <= 52; ++w) {
        r.Refus.push_back(Refuse(p, w));
        r.Valeurs.push_back(Valeur(p, w));
      }
      for (std::uint32_t cause = 4; cause <= 11; ++cause) r.Causes.push_back(SemainesCause(p, cause));
    }
    return r;
  }
};

struct TEtape {
  std::size_t Cours;  // in Evalues
  TMotSemaines Semaines;
  TCas::TMode Mode;
  std::int32_t HeuresProf, HeuresClasse;
  bool Decalees;
};

// The evaluations one after the other by one set of rules, each against a set built for it
// alone; the places and causes refused for the maxima, counted.
std::size_t Suivre(const std::vector<TEtape>& suite) {
  TCas suivie(4, 5, false);
  std::size_t refusees = 0;
  for (std::size_t k = 0; k < suite.size(); ++k) {
    const auto& e = suite[k];
    suivie.Regles.Parametres[{GenreMoteurProfesseur, suivie.Prof}].MaxHeuresParJour = e.HeuresProf;
    suivie.Regles.Parametres[{GenreMoteurClasse, suivie.Classe}].MaxHeuresParJour = e.HeuresClasse;
    suivie.Apparier(e.Decalees);
    suivie.Lancer(suivie.Evalues[e.Cours], e.Semaines, e.Mode);
    TCas seule(e.HeuresProf, e.HeuresClasse, e.Decalees);
    seule.Lancer(seule.Evalues[e.Cours], e.Semaines, e.Mode);
    const TCas::TResultat attendu = seule.Resultat();
    EXPECT_TRUE(suivie.Resultat() == attendu) << "evaluation " << k;
    for (const TMotSemaines c : attendu.Causes) refusees += c != 0;
  }
  return refusees;
}

TEST(MaximumJourneeCapacitesGardees, ChaqueEvaluationRefuseCommeUnJeuNeuf) {
  const TMotSemaines toutes = MotAnnee, debut = essai::SemainesEntre(1, 30);
  std::vector<TEtape> suite = {
      // The same steps again, for the teacher alone, then fewer steps.
      {0, toutes, TCas::SansDiagnostics, 4, 5, false},
      {1, toutes, TCas::SansDiagnostics, 4, 5, false},
      {0, toutes, TCas::AvecDiagnostics, 4, 5, false},
      {2, toutes, TCas::SansDiagnostics, 4, 5, false},
      // Steps on some weeks only between two courses of the same steps.
      {0, toutes, TCas::SansDiagnostics, 4, 5, false},
      {5, toutes, TCas::SansDiagnostics, 4, 5, false},
      {0, toutes, TCas::SansDiagnostics, 4, 5, false},
      {4, toutes, TCas::SansDiagnostics, 4, 5, false},
      {1, toutes, TCas::AvecDiagnostics, 4, 5, false},
      // Fewer weeks evaluated, then all again; the partners moved.
      {0, debut, TCas::SansDiagnostics, 4, 5, false},
      {0, toutes, TCas::SansDiagnostics, 4, 5, false},
      {0, toutes, TCas::SansDiagnostics, 4, 5, true},
      {1, toutes, TCas::SansDiagnostics, 4, 5, true},
      {1, toutes, TCas::SansDiagnostics, 4, 5, false},
      // The maxima changed: the same steps then leave another capacity.
      {0, toutes, TCas::SansDiagnostics, 3, 5, false},
      {0, toutes, TCas::SansDiagnostics, 3, 4, false},
      {0, toutes, TCas::SansDiagnostics, 4, 5, false},
      // More steps than the maximum, the fathers full on every week and on some weeks.
      {3, toutes, TCas::SansDiagnostics, 4, 5, false},
      {6, toutes, TCas::SansDiagnostics, 4, 5, false},
      {3, toutes, TCas::AvecDiagnostics, 4, 5, false},
      {6, debut, TCas::AvecDiagnostics, 4, 5, false},
      {0, debut, TCas::ALaPlace, 4, 5, false},
      {5, toutes, TCas::SansDiagnostics, 4, 5, false},
      {6, toutes, TCas::SansDiagnostics, 4, 5, false},
      {1, toutes, TCas::ALaPlace, 4, 5, false},
      {2, toutes, TCas::AvecDiagnostics, 4, 5, false},
      // Two fathers of the same weeks and length in turn, full on other weeks.
      {5, toutes, TCas::SansDiagnostics, 4, 5, false},
      {8, toutes, TCas::SansDiagnostics, 4, 5, false},
      {5, toutes, TCas::SansDiagnostics, 4, 5, false},
      {8, toutes, TCas::AvecDiagnostics, 4, 5, false},
      {5, toutes, TCas::SansDiagnostics, 4, 5, true},
      {8, toutes, TCas::SansDiagnostics, 4, 5, true},
  };
  // The teacher alone at 2 to 8 steps a day, courses of 3 and 2 steps: the partners moved, then
  // the weeks evaluated changed, between two evaluations of the same steps; without and with
  // diagnostics (where each maximum names its own refusals).
  for (const std::int32_t heures : {2, 3, 6, 8})
    for (const std::size_t cours : {1u, 2u})
      for (const auto& [semaines, decalees] : {std::pair{toutes, false}, {toutes, true}, {debut, true}, {toutes, true}})
        for (const TCas::TMode mode : {TCas::SansDiagnostics, TCas::AvecDiagnostics})
          suite.push_back({cours, semaines, mode, heures, 5, decalees});
  // The sequence holds refusals of the maxima.
  EXPECT_GT(Suivre(suite), 0u);
}

// The lines of one capacity kept from one evaluation to the next: courses of 1, 3 and 6 steps
// of the two under maxima that give more capacities than are kept, above and below 1, each met
// again after others, and the partners moved between two runs of the same capacities.
TEST(MaximumJourneeCapacitesGardees, CapacitesEnAlternanceRefusentCommeUnJeuNeuf) {
  std::vector<TEtape> suite;
  for (const bool decalees : {false, true, false})
    for (const auto& [prof, classe] : {std::pair{4, 5}, {2, 1}, {6, 3}, {1, 2}, {3, 6}, {5, 4}, {4, 5}, {2, 1}})
      for (const std::size_t cours : {7u, 0u, 3u, 7u})
        suite.push_back({cours, MotAnnee, TCas::SansDiagnostics, prof, classe, decalees});
  EXPECT_GT(Suivre(suite), 0u);
}

// A teacher whose courses in the way share their weeks but not their length or kind: 2 steps
// of one fortnight's kind on day 0, 2 steps of the weekly kind on day 1 and 5 on day 3, all on
// every week; 4 steps of the fortnight's kind on its odd weeks on day 2 (those of the days
// given only).
struct TLongueurs : essai::TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Evalue = 0;
  TLongueurs(std::int32_t heures, std::initializer_list<std::uint32_t> jours) {
    Parametres.Regles.OptionsMaxima = 0;
    auto& prof = Regles.Parametres[{GenreMoteurProfesseur, Prof}];
    prof.MaxHeuresParJour = heures;
    prof.MaxMatinsTravailles = prof.MaxApresMidisTravailles = SansMaxDemiJournees;
    for (std::int32_t w = 1; w + 1 <= 52; w += 2) {
      Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
    const TCoursMoteur genants[] = {
        CoursRegle(1, 2, EtatPose, MotAnnee, PeriodeSemaineA), CoursRegle(PasParJour + 1, 2, EtatPose),
        CoursRegle(2 * PasParJour + 1, 4, EtatPose, essai::SemainesQ1, PeriodeSemaineA),
        CoursRegle(3 * PasParJour + 1, 5, EtatPose)};
    for (const std::uint32_t jour : jours) Cours(genants[jour], {{GenreMoteurProfesseur, Prof}});
    Evalue = Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, Prof}});
  }
  void Lancer(bool diagnostics) {
    if (Jeu == nullptr) Construire();
    if (diagnostics)
      Evaluer(Evalue);
    else
      Jeu->RemplirValeursPlaces(Evalue, MotAnnee, 1, false, {}, *Valeurs);
  }
  // Per place of the day, the weeks refused, then those refused for each cause of the two
  // maxima.
  std::vector<TMotSemaines> Jour(std::uint32_t jour) const {
    std::vector<TMotSemaines> r;
    for (std::uint32_t p = jour * PasParJour; p < (jour + 1) * PasParJour; ++p) {
      TMotSemaines refusees = 0;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (Refuse(p, w)) refusees |= MotSemaine(w);
      r.push_back(refusees);
      for (std::uint32_t cause = 4; cause <= 11; ++cause) r.push_back(SemainesCause(p, cause));
    }
    return r;
  }
};

// The four courses in the way cumulated in one evaluation: each day refuses as with its own
// course in the way alone, at 1 to 9 steps a day, with and without diagnostics.
TEST(MaximumJourneeCapacitesGardees, CoursGenantsDesMemesSemainesDAutresLongueurs) {
  std::size_t refusees = 0;
  for (const bool diagnostics : {false, true})
    for (const std::int32_t heures : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
      TLongueurs tous(heures, {0, 1, 2, 3});
      tous.Lancer(diagnostics);
      for (const std::uint32_t jour : {0u, 1u, 2u, 3u}) {
        TLongueurs seul(heures, {jour});
        seul.Lancer(diagnostics);
        EXPECT_EQ(tous.Jour(jour), seul.Jour(jour))
            << heures << " steps, day " << jour << ", diagnostics " << diagnostics;
        for (const TMotSemaines m : seul.Jour(jour)) refusees += m != 0;
      }
    }
  EXPECT_GT(refusees, 0u);
}

}  // namespace maximum_journee_capacites_gardees
