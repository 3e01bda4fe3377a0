#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/ContraintesRepartition.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/OutilsRefus.h"
#include "engine/constraints/SemainesMoteur.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEcole;

namespace {

// A grid of two days of ten hours in two half-days, the year and its two fortnights as its week
// frequencies.
const TMotSemaines QuinzaineA = MotAnnee & 0x5555555555555554ull, QuinzaineB = MotAnnee & 0xAAAAAAAAAAAAAAAAull;
TParametresGrilleMoteur ParametresQuinzaines() {
  TParametresGrilleMoteur parametres;
  EXPECT_TRUE(DimensionsGrille(2, 10, 2, parametres.Dimensions));
  parametres.Frequences = {MotAnnee, QuinzaineA, QuinzaineB};
  return parametres;
}

// What an indirect rule was given for one resource: the resource, whether its start and end
// ran, and for each course in the way it was applied to, the relation, the course and weeks.
struct TParcoursNote {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  bool Prepare = false, Termine = false;
  struct TAppel {
    std::uint32_t Relation = 0;
    TCoursMoteur Cours;
    TMotSemaines Semaines = 0;
    bool operator==(const TAppel&) const = default;
  };
  std::vector<TAppel> Appels;
};

// An indirect rule noting its walks. Its start decides, for the resource, whether it applies
// to the courses in the way (Pour: the resource kind it applies for; 0: every kind).
class TRegleNotee : public TContrainteIndirecteCours {
 public:
  explicit TRegleNotee(std::uint8_t pour = 0)
      : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr), Pour(pour) {}
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteIndirecteCours::Preparer(valeurs, semaines);
    const TContexteContraintesCours& ctx = *ContexteCours();
    Parcours.push_back({ctx.GenreRessource, ctx.NumeroRessource, true, false, {}});
    Applique = Pour == 0 || Pour == ctx.GenreRessource;
  }
  bool AppliqueAuxGenants() const override { return Applique; }
  void Appliquer(TValeursPlaces&, TMotSemaines semaines) override {
    // A rule that answered false would return at once here: it notes nothing.
    if (!Applique) return;
    const TContexteContraintesCours& ctx = *ContexteCours();
    Parcours.back().Appels.push_back({ctx.RelationGenante().Numero, ctx.CoursGenant(), semaines});
  }
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    Parcours.back().Termine = true;
    TContrainteIndirecteCours::Terminer(valeurs, semaines);
  }
  std::uint8_t Pour;
  bool Applique = true;
  std::vector<TParcoursNote> Parcours;
};

// Place values noting each violable they are handed (plain values are handed none along a
// walk: theirs does nothing).
class TValeursViolablesNotes : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  void DefinirViolableCourant(TViolable* violable) override { Donnes.push_back(violable); }
  std::vector<TViolable*> Donnes;
};

// An indirect rule that, at each course in the way, notes the violable it finds and the
// violables its values were handed so far, then writes a violation, an excess and an inactive
// flag of its own there (unless it is declared to leave its violable intact), hands the values
// another violable (as a rule run inside its call would) and refuses the course in the way's
// place. It looks the course in the way's domain up or not, as it says.
class TRegleViolableNote : public TContrainteIndirecteCours {
 public:
  explicit TRegleViolableNote(bool litDomaine = true, bool intact = false)
      : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr, intact),
        LitDomaine(litDomaine),
        Intact(intact) {}
  bool LitDomaineGenant() const override { return LitDomaine; }
  struct TVu {
    TEnregistrementViolation Violation;
    std::uint8_t Actif = 0;
    std::uint32_t MotSuivant = 0;
    std::vector<TViolable*> Donnes;
    bool operator==(const TVu&) const = default;
  };
  TVu Lu(const TValeursPlaces& valeurs) const {
    const auto* notees = dynamic_cast<const TValeursViolablesNotes*>(&valeurs);
    return {Violable.Violation, Violable.Actif, Violable.MotSuivant,
            notees != nullptr ? notees->Donnes : std::vector<TViolable*>{}};
  }
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteIndirecteCours::Preparer(valeurs, semaines);
    Debuts.push_back(Lu(valeurs));
  }
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    const TContexteContraintesCours& ctx = *ContexteCours();
    Vus.push_back(Lu(valeurs));
    const std::uint32_t p = ctx.CoursGenant().Place;
    if (!Intact) {
      Violable.DecrireViolation(p, p + 1, 3, 1, 2);
      Violable.DefinirExces(5, -2);
      Violable.Actif = 0;
    }
    valeurs.DefinirViolableCourant(&Autre);
    valeurs.InterdireDebutsDUnGenant(semaines & MotAnnee, p, p, 1, DiagOccupe, ctx.CoursGenant().Numero);
  }
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    Fins.push_back(Lu(valeurs));
    TContrainteIndirecteCours::Terminer(valeurs, semaines);
  }
  TViolable Autre{DiagOccupe, nullptr};
  bool LitDomaine, Intact;
  std::vector<TVu> Debuts, Vus, Fins;
};

}  // namespace

// Each course in the way's call finds the violable as the walk's start set it, whatever the
// calls before it wrote there; values of a derived class are handed the rule's violable again
// before each call (the softened values read the violable they were handed last), plain values
// none (theirs does nothing), and both refuse the same places and weeks; the walk's end finds
// the violable as the walk started. Courses in the way on a fortnight, on a few weeks and on
// every week, at several places; rules that look the domain up or not, that write their
// violable or leave it intact (on plain values, the walk then does not set it again).
TEST(ApplicationGenants, ChaqueGenantTrouveLeViolableDuDebutDuParcours) {
  for (const auto& [litDomaine, intact] :
       {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}, std::pair{true, true}}) {
    SCOPED_TRACE(testing::Message() << "domain looked up " << litDomaine << ", violable intact " << intact);
    TEcole ecole;
    const TParametresGrilleMoteur parametres = ParametresQuinzaines();
    const TMotSemaines a = QuinzaineA;
    TEtatEvaluation etat;
    TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
    std::vector<std::unique_ptr<TContrainte>> indirectes;
    indirectes.push_back(std::make_unique<TRegleViolableNote>(litDomaine, intact));
    auto& regle = static_cast<TRegleViolableNote&>(*indirectes.back());
    jeu.AjouterGroupe(3, std::move(indirectes));
    const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
    for (const auto& [place, semaines, periode] :
         {std::tuple{1u, MotAnnee, PeriodeSemaineAB}, std::tuple{4u, a, PeriodeSemaineA},
          std::tuple{7u, MotSemaine(3) | MotSemaine(5), PeriodeSemaineAB},
          std::tuple{12u, MotAnnee, PeriodeSemaineAB}}) {
      const std::uint32_t n = ecole.AjouterCours(CoursRegle(place, 1, EtatPose, semaines, periode));
      ecole.Lier(n, GenreMoteurProfesseur, prof, semaines);
    }
    const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
    ecole.Lier(evalue, GenreMoteurProfesseur, prof);
    const TMotSemaines w = MotSemaine(3) | MotSemaine(4) | MotSemaine(5);

    TValeursViolablesNotes derivees{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, w, 1, false, {}, derivees);
    ASSERT_EQ(regle.Debuts.size(), 1u);
    ASSERT_EQ(regle.Vus.size(), 4u);
    TRegleViolableNote::TVu debut = regle.Debuts[0];
    EXPECT_EQ(debut.Actif, 1);
    EXPECT_EQ(debut.MotSuivant, 0u);
    ASSERT_FALSE(debut.Donnes.empty());
    EXPECT_EQ(debut.Donnes.back(), &regle.Violable);
    for (std::size_t k = 0; k < regle.Vus.size(); ++k) {
      const TRegleViolableNote::TVu& vu = regle.Vus[k];
      EXPECT_TRUE(vu.Violation == debut.Violation) << k;
      EXPECT_EQ(vu.Actif, 1) << k;
      EXPECT_EQ(vu.MotSuivant, 0u) << k;
      // Handed again since the last call's other violable.
      ASSERT_EQ(vu.Donnes.size(), debut.Donnes.size() + 1 + 2 * k) << k;
      EXPECT_EQ(vu.Donnes.back(), &regle.Violable) << k;
    }
    ASSERT_EQ(regle.Fins.size(), 1u);
    EXPECT_TRUE(regle.Fins[0].Violation == debut.Violation);
    EXPECT_EQ(regle.Fins[0].Donnes.back(), &regle.Violable);

    regle.Debuts.clear();
    regle.Vus.clear();
    regle.Fins.clear();
    TValeursPlaces simples{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, w, 1, false, {}, simples);
    ASSERT_EQ(regle.Vus.size(), 4u);
    debut.Donnes.clear();
    for (const std::vector<TRegleViolableNote::TVu>* l : {&regle.Debuts, &regle.Vus, &regle.Fins})
      for (const TRegleViolableNote::TVu& vu : *l) EXPECT_EQ(vu, debut);
    essai::RefusComparer(simples, derivees, "simples");
    for (const std::uint32_t p : {1u, 4u, 7u, 12u})
      EXPECT_NE(simples.SemainesInterdites(p) | simples.SemainesRefusees(p), 0u) << p;
  }
}

// Rules answering, from their start, whether they apply for the resource: a rule that does is
// given every course in the way with the same weeks as a rule that always applies (fortnights,
// a course met on part of its weeks, children of a father, courses outside the weeks); one
// that does not still has its start and end; the rules after it are given the same courses.
// The evaluated course is linked to a class part and a teacher, evaluated twice over.
TEST(ApplicationGenants, UneRegleQuiNAppliqueRienGardeSonDebutEtSaFin) {
  TEcole ecole;
  const TParametresGrilleMoteur parametres = ParametresQuinzaines();
  const TMotSemaines a = QuinzaineA, b = QuinzaineB;
  TEtatEvaluation etat;
  TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
  std::vector<std::unique_ptr<TContrainte>> indirectes;
  indirectes.push_back(std::make_unique<TRegleNotee>());
  indirectes.push_back(std::make_unique<TRegleNotee>(GenreMoteurProfesseur));
  indirectes.push_back(std::make_unique<TRegleNotee>(GenreMoteurPartie));
  indirectes.push_back(std::make_unique<TRegleNotee>());
  std::vector<TRegleNotee*> regles;
  for (auto& c : indirectes) regles.push_back(static_cast<TRegleNotee*>(c.get()));
  jeu.AjouterGroupe(3, std::move(indirectes));

  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = ecole.AjouterPartie(classe);
  auto ajouter = [&](TCoursMoteur c, TMotSemaines semainesProf, TMotSemaines semainesPartie) {
    const std::uint32_t n = ecole.AjouterCours(c);
    if (semainesProf != 0) ecole.Lier(n, GenreMoteurProfesseur, prof, semainesProf);
    if (semainesPartie != 0) ecole.Lier(n, GenreMoteurPartie, partie, semainesPartie);
    return n;
  };
  ajouter(CoursRegle(1, 1), MotAnnee, MotAnnee);
  ajouter(CoursRegle(3, 2, EtatPose, a, PeriodeSemaineA), a, 0);
  ajouter(CoursRegle(5, 1, EtatPose, b, PeriodeSemaineB), 0, b);
  ajouter(CoursRegle(12, 1), MotSemaine(3) | MotSemaine(40), MotSemaine(3));
  ajouter(CoursRegle(14, 1, EtatPose, MotSemaine(50)), MotAnnee, MotAnnee);  // outside the weeks
  TCoursMoteur pere = CoursRegle(16, 2);
  pere.Parente = ParentePere;
  const std::uint32_t p = ajouter(pere, 0, 0);
  for (std::uint32_t k = 0; k < 2; ++k) {
    TCoursMoteur fils = CoursRegle(16, 2, EtatPose, k == 0 ? a : b, k == 0 ? PeriodeSemaineA : PeriodeSemaineB);
    fils.Parente = ParenteFils;
    fils.CoursPere = p;
    ajouter(fils, k == 0 ? a : 0, k == 0 ? 0 : b);
  }
  const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  ecole.Lier(evalue, GenreMoteurProfesseur, prof);
  ecole.Lier(evalue, GenreMoteurPartie, partie);

  const TMotSemaines w = MotSemaine(3) | MotSemaine(4) | MotSemaine(5) | MotSemaine(50);
  for (std::uint32_t fois = 0; fois < 2; ++fois) {
    for (TRegleNotee* r : regles) r->Parcours.clear();
    TValeursPlaces valeurs{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, w, 1, false, {}, valeurs);
    const std::vector<TParcoursNote>& toujours = regles[0]->Parcours;
    ASSERT_EQ(toujours.size(), 2u) << fois;
    std::size_t appels = 0;
    for (const TParcoursNote& t : toujours) appels += t.Appels.size();
    EXPECT_GE(appels, 6u) << fois;  // the fixture reaches the rules through both resources
    for (TRegleNotee* r : regles) {
      ASSERT_EQ(r->Parcours.size(), toujours.size()) << fois;
      for (std::size_t k = 0; k < toujours.size(); ++k) {
        const TParcoursNote& n = r->Parcours[k];
        EXPECT_EQ(n.Genre, toujours[k].Genre);
        EXPECT_EQ(n.Ressource, toujours[k].Ressource);
        EXPECT_TRUE(n.Prepare && n.Termine) << fois << " " << k;
        if (r->Pour == 0 || r->Pour == n.Genre)
          EXPECT_EQ(n.Appels, toujours[k].Appels) << fois << " " << k << " " << int{r->Pour};
        else
          EXPECT_TRUE(n.Appels.empty());
      }
    }
  }
}

// The non-simultaneity walks a resource's courses in the way on plain values reading its
// settings, the evaluation's flags and the grid once for the walk: it refuses what its call at
// each course in the way refuses, where each call reads them again (values of a derived class
// are handed the violable at each course in the way, and their walk calls the rule so).
// Courses in the way on each fortnight, on every week and on a few weeks, long ones reaching a
// day's or the grid's end, a child of a placed father, on both days; courses of one and of two
// steps evaluated over the week and at one place (its day alone admitted). Most of them are in
// the way through a class too, so that its walk meets runs the teacher's walk wrote; each walk
// leaves the same course in the way designated.
TEST(ApplicationGenants, NonSimultaneiteLueUneFoisParParcoursCommeAChaqueGenant) {
  TEcole ecole;
  const TParametresGrilleMoteur parametres = ParametresQuinzaines();
  TEtatEvaluation etat;
  TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
  std::vector<std::unique_ptr<TContrainte>> indirectes;
  indirectes.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>());
  jeu.AjouterGroupe(3, std::move(indirectes));
  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  for (const auto& [place, duree, semaines, periode] :
       {std::tuple{1u, 1u, MotAnnee, PeriodeSemaineAB}, std::tuple{4u, 2u, QuinzaineA, PeriodeSemaineA},
        std::tuple{5u, 1u, QuinzaineB, PeriodeSemaineB}, std::tuple{8u, 3u, MotSemaine(3) | MotSemaine(5), PeriodeSemaineAB},
        std::tuple{13u, 1u, QuinzaineA, PeriodeSemaineAB}, std::tuple{18u, 3u, MotAnnee, PeriodeSemaineAB}}) {
    const std::uint32_t n = ecole.AjouterCours(CoursRegle(place, duree, EtatPose, semaines, periode));
    ecole.Lier(n, GenreMoteurProfesseur, prof, semaines);
    if (place != 5) ecole.Lier(n, GenreMoteurClasse, classe, place == 8 ? MotSemaine(3) : semaines);
  }
  TCoursMoteur pere = CoursRegle(10, 4, EtatPose);
  pere.Parente = ParentePere;
  const std::uint32_t numeroPere = ecole.AjouterCours(pere);
  TCoursMoteur fils = CoursRegle(1, 2, EtatPose);
  fils.Parente = ParenteFils;
  fils.CoursPere = numeroPere;
  ecole.Lier(ecole.AjouterCours(fils), GenreMoteurProfesseur, prof);
  for (const std::uint32_t duree : {1u, 2u}) {
    const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, duree, EtatNonPlace));
    ecole.Lier(evalue, GenreMoteurProfesseur, prof);
    ecole.Lier(evalue, GenreMoteurClasse, classe);
    for (const TMotSemaines w : {MotAnnee, essai::SemainesDe(3, 8)})
      for (const bool unePlace : {false, true}) {
        SCOPED_TRACE(testing::Message() << "length " << duree << ", weeks " << w << ", one place " << unePlace);
        TValeursViolablesNotes derivees{etat, parametres.Dimensions};
        TValeursPlaces simples{etat, parametres.Dimensions};
        std::vector<std::uint32_t> designes;
        for (TValeursPlaces* v : {static_cast<TValeursPlaces*>(&derivees), &simples}) {
          if (unePlace)
            jeu.RemplirValeursPlacesALaPlace(evalue, w, 12, *v, {}, false);
          else
            jeu.RemplirValeursPlaces(evalue, w, 1, false, {}, *v);
          designes.push_back(jeu.ContexteCours().CoursGenant().Numero);
        }
        EXPECT_EQ(designes[0], designes[1]);
        ASSERT_FALSE(derivees.Donnes.empty());
        essai::RefusComparer(simples, derivees, "simples");
        // The child in the way refused the place its father's gives it; over the week, the
        // courses in the way of the other day were refused too.
        EXPECT_NE(simples.SemainesInterdites(12) & w, 0u);
        if (!unePlace)
          for (const std::uint32_t p : {1u, 5u, 13u, 18u}) EXPECT_NE(simples.SemainesInterdites(p) & w, 0u) << p;
      }
  }
}
