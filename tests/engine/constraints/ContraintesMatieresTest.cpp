// The subject pairs of a class and the half-day cumulative rules: incompatible subjects,
// two days, successions, the maximum hours of a pair and of a resource, pedagogical weights.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteContraintesCours.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
struct MatieresFixture : TEvaluationRegles {
  explicit MatieresFixture(TParametresGrilleMoteur p = essai::ParametresRegles()) : TEvaluationRegles(p) {}
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t CoursDe(std::uint32_t matiere, std::uint32_t place, std::uint32_t duree, std::uint8_t etat = EtatPose) {
    TCoursMoteur c = CoursRegle(place, duree, etat);
    c.Matiere = matiere;
    return Cours(c, {{GenreMoteurClasse, Classe}});
  }
  // The teacher's mornings of at most that many hours, weeks paired 1 and 2, 3 and 4...
  void MatinsDuProfesseurParQuinzaines(std::int32_t heures) {
    auto& p = Regles.Parametres[{GenreMoteurProfesseur, Prof}];
    p.MaxHeuresMatin = heures;
    p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
    for (std::int32_t w = 1; w < 52; w += 2) {
      Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
  }
  // Day 0's lunch window set week by week (its first step and the one after it) by a rule
  // applied before the others read it.
  void FenetresDuJour0(std::function<std::pair<std::uint32_t, std::uint32_t>(std::int32_t)> fenetre) {
    struct TFenetresEssai : TContrainteCours {
      std::function<std::pair<std::uint32_t, std::uint32_t>(std::int32_t)> Fenetre;
      TFenetresEssai() : TContrainteCours(TypeDiagnostics{}, 0, nullptr) {}
      void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
        TContrainteCours::Appliquer(valeurs, semaines);
        ContexteCours()->MarquerInfosDJ();
        PourChaqueSemaine(semaines, [&](std::int32_t w) {
          TFenetreDJ& info = *ContexteCours()->FenetreDJ(0, w);
          std::tie(info.DebutFenetre, info.FinFenetre) = Fenetre(w);
        });
      }
    };
    auto fenetres = std::make_unique<TFenetresEssai>();
    fenetres->Fenetre = std::move(fenetre);
    std::vector<std::unique_ptr<TContrainte>> groupe;
    groupe.push_back(std::move(fenetres));
    Construire().AjouterGroupe(0, std::move(groupe));
  }
  TMotSemaines Refusees(std::uint32_t premiere, std::uint32_t derniere, std::uint32_t cause) const {
    TMotSemaines places = 0;
    for (std::uint32_t p = premiere; p <= derniere; ++p)
      if (RefusePour(p, 1, cause)) places |= TMotSemaines{1} << (p - premiere);
    return places;
  }
};
}  // namespace

TEST(ContraintesMatieres, IncompatiblesDansLaJournee) {
  MatieresFixture f;
  f.Parametres.Regles.Poids[8] = 6;
  f.CoursDe(2, 12, 1);
  const std::uint32_t c = f.CoursDe(1, 0, 1, EtatNonPlace);
  // A record of kind 6 alone makes no couple: nothing.
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 6);
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(0, 49, DiagMatieresIncompatiblesJournee), 0u);
  // Not in the same day: the day of the other subject (its own place is the occupation's),
  // the days around cost 3.
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 1);
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(10, 19, DiagMatieresIncompatiblesJournee), 0x3FBu);
  EXPECT_EQ(f.Refusees(0, 9, DiagMatieresIncompatiblesJournee) | f.Refusees(20, 49, DiagMatieresIncompatiblesJournee), 0u);
  EXPECT_EQ(f.Valeur(3, 1), 3);
  EXPECT_EQ(f.Valeur(25, 1), 3);
  EXPECT_EQ(f.Valeur(35, 1), 0);
  // The course of the second subject reads the pairs of its own subject only.
  const std::uint32_t d = f.CoursDe(2, 0, 1, EtatNonPlace);
  f.CoursDe(1, 31, 1);
  f.Evaluer(d);
  EXPECT_EQ(f.Refusees(30, 39, DiagMatieresIncompatiblesJournee), 0u);
  f.Regles.AjouterContrainteMatiere(f.Classe, 2, 1, 1);
  f.Evaluer(d);
  EXPECT_EQ(f.Refusees(30, 39, DiagMatieresIncompatiblesJournee), 0x3FDu);
  // Its cause ignored, the record gives no sub-rule.
  f.Evaluer(c, MotAnnee, TypeDiagnostics::De({DiagMatieresIncompatiblesJournee}));
  EXPECT_EQ(f.Refusees(10, 19, DiagMatieresIncompatiblesJournee), 0u);
}

// The day of the other subject is refused on that course's weeks only, the neighbouring days
// cost half the weight there; a course in the way of the evaluated course's own subject finds no
// presence of the paired subject on any week and adds nothing: the values are those the course
// of the other subject alone gives (but for its own steps). With and without the weight, every
// week or some.
TEST(ContraintesMatieres, IncompatiblesSurLesSemainesDuCoursGenant) {
  for (const std::int32_t poids : {0, 6})
    for (const TMotSemaines semaines : {MotAnnee, essai::SemainesEntre(3, 6)}) {
      SCOPED_TRACE(testing::Message() << "weight " << poids << ", weeks " << semaines);
      MatieresFixture avec, sans;
      std::uint32_t evalue = 0;
      for (MatieresFixture* f : {&avec, &sans}) {
        f->Parametres.Regles.Poids[8] = poids;
        f->Regles.AjouterContrainteMatiere(f->Classe, 1, 2, 1);
        TCoursMoteur autre = CoursRegle(12, 1, EtatPose, semaines);
        autre.Matiere = 2;
        f->Cours(autre, {{GenreMoteurClasse, f->Classe}});
        evalue = f->CoursDe(1, 0, 1, EtatNonPlace);
      }
      TCoursMoteur memeMatiere = CoursRegle(21, 2, EtatPose, semaines);
      memeMatiere.Matiere = 1;
      avec.Cours(memeMatiere, {{GenreMoteurClasse, avec.Classe}});
      avec.Evaluer(evalue);
      sans.Evaluer(evalue);
      for (const std::uint32_t p : {10u, 11u, 19u})
        EXPECT_EQ(avec.SemainesCause(p, DiagMatieresIncompatiblesJournee), semaines) << "place " << p;
      for (std::int32_t w : {1, 4, 30}) {
        EXPECT_EQ(avec.Valeur(3, w), MotContient(semaines, w) ? poids / 2 : 0) << "week " << w;
        for (std::uint32_t p = 0; p < 50; ++p) {
          // Its own steps are the class's occupation.
          if ((p != 21 && p != 22) || !MotContient(semaines, w))
            EXPECT_EQ(avec.Valeur(p, w), sans.Valeur(p, w)) << "week " << w << " place " << p;
          EXPECT_EQ(avec.RefusePour(p, w, DiagMatieresIncompatiblesJournee),
                    sans.RefusePour(p, w, DiagMatieresIncompatiblesJournee))
              << "week " << w << " place " << p;
        }
      }
    }
}

// The day's capacity of a week follows from the course's occupied steps: evaluated on all its
// weeks at once, where a week takes the capacity of the week before while they have as many
// steps, a father of 6 steps whose children (3 steps each, subject 1 on weeks 1 to 30, subject 3
// on weeks 21 to 52) leave 3, 6 and 3 steps refuses and costs on each week what it refuses and
// costs evaluated on that week alone. Taken whole in the calculation mode (of subject 1) and by
// its parts in the placement (of subject 4: its children's subjects count), with and without
// the weight of the neighbouring days.
TEST(ContraintesMatieres, IncompatiblesSurSemainesDePasOccupesDifferents) {
  for (const bool calcul : {false, true})
    for (const std::int32_t poids : {0, 6}) {
      SCOPED_TRACE(testing::Message() << (calcul ? "calculation" : "placement") << ", weight " << poids);
      MatieresFixture f;
      f.Parametres.Regles.Poids[8] = poids;
      f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 1);
      TCoursMoteur autre = CoursRegle(12, 1);
      autre.Matiere = 2;
      f.Cours(autre, {{GenreMoteurClasse, f.Classe}});
      TCoursMoteur tard = CoursRegle(31, 1, EtatPose, essai::SemainesEntre(10, 40));
      tard.Matiere = 2;
      f.Cours(tard, {{GenreMoteurClasse, f.Classe}});
      TCoursMoteur pere = CoursRegle(0, 6, EtatNonPlace);
      pere.Parente = ParentePere;
      pere.Homogeneite = HomogeneTout;
      pere.Matiere = calcul ? 1 : 4;
      const std::uint32_t evalue = f.Cours(pere, {{GenreMoteurClasse, f.Classe}});
      for (const auto& [debut, matiere, premiere, derniere] :
           {std::tuple{0u, 1u, 1, 30}, std::tuple{3u, 3u, 21, 52}}) {
        TCoursMoteur fils = CoursRegle(debut, 3, EtatNonPlace, essai::SemainesEntre(premiere, derniere));
        fils.Parente = ParenteFils;
        fils.CoursPere = evalue;
        fils.Matiere = matiere;
        const std::uint32_t n = f.Ecole.AjouterCours(fils);
        f.Ecole.Lier(n, GenreMoteurClasse, f.Classe, essai::SemainesEntre(premiere, derniere));
      }
      TJeuDeContraintesCours& jeu = f.Construire();
      if (calcul) {
        jeu.ActiverModeCalcul(true);
        jeu.PreparerCalcul(MotAnnee);
      }
      const auto semaine = [&](std::int32_t w) {
        std::vector<std::tuple<bool, std::int32_t, bool>> r;
        for (std::uint32_t p = 0; p < 50; ++p)
          r.emplace_back(f.Refuse(p, w), f.Valeur(p, w), f.RefusePour(p, w, DiagMatieresIncompatiblesJournee));
        return r;
      };
      f.Evaluer(evalue);
      std::vector<std::vector<std::tuple<bool, std::int32_t, bool>>> ensemble;
      for (std::int32_t w = 1; w <= 52; ++w) ensemble.push_back(semaine(w));
      TMotSemaines refusees = 0;
      for (std::int32_t w = 1; w <= 52; ++w) {
        f.Evaluer(evalue, MotSemaine(w));
        EXPECT_EQ(ensemble[static_cast<std::size_t>(w - 1)], semaine(w)) << "week " << w;
        if (f.RefusePour(13, w, DiagMatieresIncompatiblesJournee)) refusees |= MotSemaine(w);
      }
      // Day 1 is refused on the weeks the father holds subject 1: all of them taken whole, the
      // first child's by its parts (a start clear of the course in the way's own step).
      EXPECT_EQ(refusees, calcul ? MotAnnee : essai::SemainesEntre(1, 30));
    }
}

TEST(ContraintesMatieres, IncompatiblesDansLaDemiJournee) {
  MatieresFixture f;
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 0);
  f.CoursDe(2, 11, 1);
  const std::uint32_t c = f.CoursDe(1, 0, 1, EtatNonPlace);
  f.Evaluer(c);
  // Morning of day 1 (steps 0 to 4): refused with the morning cause; its afternoon free.
  EXPECT_EQ(f.Refusees(10, 19, DiagMatieresIncompatiblesMatin), 0x1Du);
  EXPECT_EQ(f.Refusees(10, 19, DiagMatieresIncompatiblesSoir), 0u);
  // Causes 16 to 18 ignored: no sub-rule.
  f.Evaluer(c, MotAnnee, TypeDiagnostics::Intervalle(16, 18));
  EXPECT_EQ(f.Refusees(10, 19, DiagMatieresIncompatiblesMatin), 0u);
}

TEST(ContraintesMatieres, DeuxJoursEtSemaineQuiBoucle) {
  TParametresGrilleMoteur p = essai::ParametresRegles(7, 10);
  p.Regles.JoursOuvres.fill(true);
  MatieresFixture f(p);
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 2);
  f.CoursDe(2, 3, 1);
  const std::uint32_t c = f.CoursDe(1, 0, 1, EtatNonPlace);
  f.Evaluer(c);
  // The first open day, the next one, and the last day of the week (the week wraps).
  EXPECT_EQ(f.Refusees(0, 9, DiagMatieresIncompatiblesDeuxJours), 0x3F7u);
  EXPECT_EQ(f.Refusees(10, 19, DiagMatieresIncompatiblesDeuxJours), 0x3FFu);
  EXPECT_EQ(f.Refusees(60, 69, DiagMatieresIncompatiblesDeuxJours), 0x3FFu);
  EXPECT_EQ(f.Refusees(20, 59, DiagMatieresIncompatiblesDeuxJours), 0u);
  // Preferences: days 0 and 1 marked, one free run of days 2 to 6 (the second is empty, so
  // o = -400): positions 0 and 4 get 0 + o, 1 and 3 -10000 + o, 2 -4000 + o; the last day,
  // not marked, gains 1000.
  EXPECT_EQ(f.Valeur(25, 1), -400);
  EXPECT_EQ(f.Valeur(35, 1), -10400);
  EXPECT_EQ(f.Valeur(45, 1), -4400);
  EXPECT_EQ(f.Valeur(55, 1), -10400);
  EXPECT_EQ(f.Valeur(65, 1), 600);
}

// A pair with records of two kinds drops only the kind whose causes are all ignored: the day's
// incompatibility (cause 15) and the two days (cause 19) each without the other, then both, on
// the same rules; the evaluation after them, with nothing ignored, has both again.
TEST(ContraintesMatieres, ChaqueGenreDuCoupleTombeAvecSesCausesSeules) {
  MatieresFixture f;
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 1);
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 2);
  f.CoursDe(2, 22, 1);
  const std::uint32_t c = f.CoursDe(1, 0, 1, EtatNonPlace);
  const struct {
    TypeDiagnostics Ignores;
    bool Journee, DeuxJours;
  } cas[] = {
      {TypeDiagnostics{}, true, true},
      {TypeDiagnostics::De({DiagMatieresIncompatiblesJournee}), false, true},
      {TypeDiagnostics::De({DiagMatieresIncompatiblesDeuxJours}), true, false},
      {TypeDiagnostics::De({DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours}), false, false},
      {TypeDiagnostics{}, true, true},
  };
  for (const auto& x : cas) {
    f.Evaluer(c, MotAnnee, x.Ignores);
    // The day of the course in the way (day 2) for the incompatibility; days 1 to 3 for the two days.
    EXPECT_EQ(f.Refusees(20, 29, DiagMatieresIncompatiblesJournee) != 0, x.Journee) << x.Journee << x.DeuxJours;
    EXPECT_EQ(f.Refusees(10, 39, DiagMatieresIncompatiblesDeuxJours) != 0, x.DeuxJours) << x.Journee << x.DeuxJours;
    EXPECT_EQ(f.Refusees(0, 9, DiagMatieresIncompatiblesJournee) | f.Refusees(40, 49, DiagMatieresIncompatiblesDeuxJours),
              0u);
  }
}

// A father whose parts hold subject 1 on weeks 1 to 30 and subject 2 on weeks 21 to 52, at the
// same steps (on weeks 21 to 30 both hold them, which then count as the father's own subject, 4):
// a course in the way of either subject refuses its day and the two around it on the weeks the
// father holds the other subject alone, whichever subject of the pair it has.
TEST(ContraintesMatieres, DeuxJoursSelonLesSemainesDesPartiesDuPere) {
  for (const std::uint32_t matiereGenant : {1u, 2u}) {
    SCOPED_TRACE(testing::Message() << "subject in the way " << matiereGenant);
    TParametresGrilleMoteur p = essai::ParametresRegles(7, 10);
    p.Regles.JoursOuvres.fill(true);
    MatieresFixture f(p);
    f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 2);
    f.CoursDe(matiereGenant, 33, 1);
    TCoursMoteur pere = CoursRegle(0, 3, EtatNonPlace);
    pere.Parente = ParentePere;
    pere.Homogeneite = HomogeneTout;
    pere.Matiere = 4;
    const std::uint32_t evalue = f.Cours(pere, {{GenreMoteurClasse, f.Classe}});
    for (const auto& [matiere, premiere, derniere] : {std::tuple{1u, 1, 30}, std::tuple{2u, 21, 52}}) {
      TCoursMoteur fils = CoursRegle(0, 3, EtatNonPlace, essai::SemainesEntre(premiere, derniere));
      fils.Parente = ParenteFils;
      fils.CoursPere = evalue;
      fils.Matiere = matiere;
      const std::uint32_t n = f.Ecole.AjouterCours(fils);
      f.Ecole.Lier(n, GenreMoteurClasse, f.Classe, essai::SemainesEntre(premiere, derniere));
    }
    f.Evaluer(evalue);
    const TMotSemaines attendues = matiereGenant == 1 ? essai::SemainesEntre(31, 52) : essai::SemainesEntre(1, 20);
    for (const std::uint32_t place : {20u, 35u, 45u}) {
      TMotSemaines refusees = 0;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (f.RefusePour(place, w, DiagMatieresIncompatiblesDeuxJours)) refusees |= MotSemaine(w);
      EXPECT_EQ(refusees, attendues) << "place " << place;
    }
    for (std::int32_t w = 1; w <= 52; ++w) EXPECT_FALSE(f.RefusePour(5, w, DiagMatieresIncompatiblesDeuxJours)) << w;
  }
}

TEST(ContraintesMatieres, SuccessionInterdite) {
  MatieresFixture f;
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 3);
  f.CoursDe(1, 2, 2);
  f.CoursDe(1, 18, 2);
  const std::uint32_t c = f.CoursDe(2, 0, 1, EtatNonPlace);
  f.Evaluer(c);
  // Less than an hour (2 steps) after subject 1 ends at step 4.
  EXPECT_EQ(f.Refusees(0, 9, DiagSuccessionMatiere), 0b110000u);
  // Ending at the last step of the day: nothing after it.
  EXPECT_EQ(f.Refusees(10, 19, DiagSuccessionMatiere), 0u);
  // Subject 1 right before subject 2 would be followed by it: refused there too.
  const std::uint32_t d = f.CoursDe(1, 0, 1, EtatNonPlace);
  f.CoursDe(2, 25, 1);
  f.Evaluer(d);
  EXPECT_EQ(f.Refusees(20, 29, DiagSuccessionMatiere), 0b11000u);
}

TEST(ContraintesMatieres, MaximumHoraireDuCouple) {
  MatieresFixture f;
  f.Parametres.Regles.OptionsMaxima = MaximaChaqueSemaineMatieres;
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 4, 3);
  f.CoursDe(2, 10, 2);
  const std::uint32_t c = f.CoursDe(1, 0, 2, EtatNonPlace);
  f.Evaluer(c);
  // 2 + 2 steps in the morning of day 1 against 3: refused with the weekly morning cause.
  EXPECT_TRUE(f.RefusePour(12, 1, DiagMaximumHoraireMatiereMatinQ));
  EXPECT_FALSE(f.RefusePour(15, 1, DiagMaximumHoraireMatiereMatinQ));
}

TEST(ContraintesMatieres, MaximumHoraireDuProfesseurParSemaineOuEnMoyenne) {
  MatieresFixture f;
  f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}].MaxHeuresMatin = 4;
  auto& p = f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}];
  p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
  f.Cours(CoursRegle(0, 3), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  // Each week: 3 + 2 steps against 4.
  f.Parametres.Regles.OptionsMaxima = MaximaChaqueSemaineProfesseurs;
  f.Evaluer(c);
  EXPECT_TRUE(f.RefusePour(3, 1, DiagMaximumHoraireRessourceMatinQ));
  EXPECT_FALSE(f.RefusePour(4, 1, DiagMaximumHoraireRessourceMatinQ));
  // On average over two weeks: half an hour more each week, but 5 + 5 over the fortnight
  // against 8.
  f.Parametres.Regles.OptionsMaxima = 0;
  f.Evaluer(c);
  EXPECT_FALSE(f.RefusePour(3, 1, DiagMaximumHoraireRessourceMatinQ));
  EXPECT_TRUE(f.RefusePour(3, 1, DiagMaximumHoraireRessourceMatinAB));
}

TEST(ContraintesMatieres, MaximumHoraireDuProfesseurSelonLesSemainesDesCoursGenants) {
  MatieresFixture f;
  f.MatinsDuProfesseurParQuinzaines(3);
  const auto semaines = [](std::int32_t premiere, std::int32_t derniere) {
    TMotSemaines m = 0;
    for (std::int32_t w = premiere; w <= derniere; ++w) m |= MotSemaine(w);
    return m;
  };
  // The morning (steps 0 to 4) holds 2 steps in weeks 1 to 10, 3 in weeks 11 to 20, 1 in weeks
  // 21 to 30 and nothing after.
  f.Cours(CoursRegle(0, 2, EtatPose, semaines(1, 20)), {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(CoursRegle(2, 1, EtatPose, semaines(11, 30)), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  // Start 3 puts 2 steps in the morning, start 4 one.
  struct TCas {
    std::uint8_t Options;
    std::uint32_t Cause;
    TMotSemaines Debut3, Debut4;
  };
  for (const TCas& cas : {
           // Each week against 3.
           TCas{MaximaChaqueSemaineProfesseurs, DiagMaximumHoraireRessourceMatinQ, semaines(1, 20), semaines(11, 20)},
           // Each week against 3 and a half hour (4).
           TCas{0, DiagMaximumHoraireRessourceMatinQ, semaines(11, 20), 0},
           // Each fortnight against 6: 2 + 2 + 2 x 2 at start 3 in weeks 1 to 10.
           TCas{0, DiagMaximumHoraireRessourceMatinAB, semaines(1, 20), semaines(11, 20)},
       }) {
    f.Parametres.Regles.OptionsMaxima = cas.Options;
    f.Evaluer(c);
    EXPECT_EQ(f.SemainesCause(3, cas.Cause), cas.Debut3) << int{cas.Options} << " " << cas.Cause;
    EXPECT_EQ(f.SemainesCause(4, cas.Cause), cas.Debut4) << int{cas.Options} << " " << cas.Cause;
  }
}

// A fortnight maximum with a weekly hindering course, evaluated on weeks 1 to 21: week 21, whose
// partner is not evaluated, counts the course once where the weeks before count it for both
// weeks of their fortnight, so its amounts change from the week before in the same lunch window.
TEST(ContraintesMatieres, MaximumHoraireParQuinzaineDUneSemaineSansPartenaire) {
  MatieresFixture f;
  f.MatinsDuProfesseurParQuinzaines(3);
  TMotSemaines semaines = 0, avant = 0;
  for (std::int32_t w = 1; w <= 21; ++w) semaines |= MotSemaine(w);
  for (std::int32_t w = 1; w <= 20; ++w) avant |= MotSemaine(w);
  f.Cours(CoursRegle(0, 2, EtatPose, semaines), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  f.Parametres.Regles.OptionsMaxima = 0;
  f.Evaluer(c, semaines);
  // In the morning (steps 0 to 4) the two-step course at steps 2 and 3 over a fortnight: 2 + 2
  // hindering and 2 + 2 of its own against 6, refused in weeks 1 to 20; in week 21 alone 2 + 2.
  for (std::uint32_t cause = 4; cause <= 7; ++cause)
    for (std::uint32_t place = 0; place < 10; ++place) {
      const bool refusee = cause == DiagMaximumHoraireRessourceMatinAB && (place == 2 || place == 3);
      EXPECT_EQ(f.SemainesCause(place, cause), refusee ? avant : 0) << "cause " << cause << " at " << place;
    }
}

// The daily maximum of a teacher with the lunch window changing from week to week: weeks 11 to
// 20 and week 30 have day 0's lunch window at steps 4 and 5, the others at step 5 alone, so a
// course in the way at step 4 counts in the morning on those other weeks only. Two steps at 2
// and 3 and the course's two at 0 and 1 make 4 steps against 4 in the window's weeks, 5 in
// the others: the start at 0 is refused on those, in blocks of weeks and alone.
TEST(ContraintesMatieres, MaximumHoraireSelonLaFenetreDeMidiDeChaqueSemaine) {
  MatieresFixture f;
  f.Parametres.FinMatin = 4;
  f.Parametres.DebutApresMidi = 6;
  f.Parametres.Regles.OptionsMaxima = MaximaChaqueSemaineProfesseurs;
  auto& p = f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}];
  p.MaxHeuresMatin = 4;
  p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
  f.Cours(CoursRegle(2, 2), {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(CoursRegle(4, 1), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  TMotSemaines larges = MotSemaine(30);
  for (std::int32_t w = 11; w <= 20; ++w) larges |= MotSemaine(w);
  f.FenetresDuJour0([larges](std::int32_t w) { return std::pair{MotContient(larges, w) ? 4u : 5u, 6u}; });
  f.Evaluer(c);
  EXPECT_EQ(f.SemainesCause(0, DiagMaximumHoraireRessourceMatinQ), MotAnnee & ~larges);
  EXPECT_EQ(f.SemainesCause(5, DiagMaximumHoraireRessourceMatinQ), 0u);
}

// A fortnight's morning maximum with a weekly course in the way on most weeks: its weeks whose
// partner it is not on count it once, the others twice (their own and their partner's), and day
// 0's lunch window moves every two weeks over six places, so that the course's amounts take up
// to twelve values over the year, more than the sets of equal amounts a day keeps at once. The
// starts refused are the same as when each week was cumulated on its own, one after the other.
TEST(ContraintesMatieres, MaximumHoraireParQuinzaineSelonLesFenetresEtLesPartenaires) {
  MatieresFixture f;
  f.Parametres.FinMatin = 4;
  f.Parametres.DebutApresMidi = 6;
  f.MatinsDuProfesseurParQuinzaines(2);
  f.Parametres.Regles.OptionsMaxima = 0;
  TMotSemaines genant = MotAnnee;
  for (std::int32_t w : {7, 10, 15, 20, 27, 32, 39, 44}) genant &= ~MotSemaine(w);
  f.Cours(CoursRegle(3, 2, EtatPose, genant), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 6> fenetres{
      {{4, 6}, {5, 6}, {3, 6}, {2, 4}, {1, 3}, {5, 5}}};
  f.FenetresDuJour0([&](std::int32_t w) { return fenetres[static_cast<std::size_t>(w / 2) % 6]; });
  // By the teacher's morning maximum: the weeks refused at starts 0, 1 and 2 for the morning over
  // the fortnight (cause 5), none for another cause or elsewhere.
  const struct {
    std::int32_t Heures;
    std::array<TMotSemaines, 3> Refusees;
  } cas[] = {
      {1, {0x1fe07e07e0781eull, 0x1fc07c07c0781eull, 0x1fc07c07c0781eull}},
      {2, {0x7807807807806ull, 0x7807807807806ull, 0x7807807807806ull}},
      {3, {0, 0, 0}},
  };
  for (const auto& un : cas) {
    f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}].MaxHeuresMatin = un.Heures;
    f.Evaluer(c);
    for (std::uint32_t cause = 4; cause <= 7; ++cause)
      for (std::uint32_t place = 0; place < 10; ++place)
        EXPECT_EQ(f.SemainesCause(place, cause), cause == DiagMaximumHoraireRessourceMatinAB && place < 3
                                                     ? un.Refusees[place]
                                                     : TMotSemaines{0})
            << un.Heures << " hours, cause " << cause << " at " << place;
  }
}

TEST(ContraintesMatieres, PoidsPedagogiques) {
  MatieresFixture f;
  f.Parametres.Regles.LimiteMatin = 2;  // weight 2 an hour: 4 in weight x steps
  f.Regles.Poids[{f.Classe, 1}] = 2;
  f.CoursDe(1, 10, 1);
  const std::uint32_t c = f.CoursDe(1, 0, 1, EtatNonPlace);
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(10, 19, DiagPoidsPedagogiquesMatin), 0u);
  f.CoursDe(1, 11, 1);
  f.Poids.ReinitialiserCachePoidsCours();
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(10, 19, DiagPoidsPedagogiquesMatin), 0x1Cu);
  EXPECT_EQ(f.Refusees(0, 9, DiagPoidsPedagogiquesMatin), 0u);
}

TEST(ContraintesMatieres, LesCoursGenantsNeSontLusQuePourLesCouplesDuCours) {
  // Subject 3 has no pair in the class; subject 1 has one against subject 2. Evaluating them
  // in turn on the same rules, the course of subject 3 is refused nothing while the course of
  // subject 1 keeps the refusals that the subject of the course in the way brings.
  MatieresFixture f;
  f.Parametres.Regles.Poids[8] = 6;
  f.Regles.AjouterContrainteMatiere(f.Classe, 1, 2, 1);
  f.CoursDe(2, 12, 1);
  const std::uint32_t sansCouple = f.CoursDe(3, 0, 1, EtatNonPlace);
  const std::uint32_t avecCouple = f.CoursDe(1, 0, 1, EtatNonPlace);
  for (int tour = 0; tour < 2; ++tour) {
    f.Evaluer(sansCouple);
    EXPECT_EQ(f.Refusees(0, 49, DiagMatieresIncompatiblesJournee), 0u) << tour;
    EXPECT_EQ(f.Valeur(3, 1), 0) << tour;
    f.Evaluer(avecCouple);
    EXPECT_EQ(f.Refusees(10, 19, DiagMatieresIncompatiblesJournee), 0x3FBu) << tour;
    EXPECT_EQ(f.Valeur(3, 1), 3) << tour;
  }
}
