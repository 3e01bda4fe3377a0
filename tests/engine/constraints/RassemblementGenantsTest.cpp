#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsMoteurSurBase.h"
#include "engine/OutilsRegles.h"
#include "engine/OutilsSourceRelais.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEcole;

namespace {
// An indirect rule that notes, for each resource, the list of hindering relations it is given
// and, for each one applied, the relation and course the context holds.
class TGenantsVusEssai : public TContrainteIndirecteCours {
 public:
  TGenantsVusEssai() : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr) {}
  struct TVu {
    std::uint32_t Relation = 0;
    TCoursMoteur Cours;
  };
  void AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces& valeurs,
                             TMotSemaines semaines) override {
    Listes.emplace_back(genants.begin(), genants.end());
    Appliques.emplace_back();
    TContrainteIndirecteCours::AppliquerCoursGenants(genants, valeurs, semaines);
  }
  void Appliquer(TValeursPlaces&, TMotSemaines) override {
    const TContexteContraintesCours& ctx = *ContexteCours();
    Appliques.back().push_back({ctx.RelationGenante().Numero, ctx.CoursGenant()});
  }
  void Vider() {
    Listes.clear();
    Appliques.clear();
  }
  std::vector<std::vector<std::uint32_t>> Listes;
  std::vector<std::vector<TVu>> Appliques;
};

// Adds to the set a group of one rule that notes what it is given, and gives that rule.
TGenantsVusEssai& AjouterGenantsVus(TJeuDeContraintesCours& jeu) {
  std::vector<std::unique_ptr<TContrainte>> indirectes;
  auto vus = std::make_unique<TGenantsVusEssai>();
  TGenantsVusEssai& spy = *vus;
  indirectes.push_back(std::move(vus));
  jeu.AjouterGroupe(3, std::move(indirectes));
  return spy;
}

// Two days of ten steps, the fortnights the even and the odd weeks.
TParametresGrilleMoteur grilleDeuxJours() {
  TParametresGrilleMoteur parametres;
  EXPECT_TRUE(DimensionsGrille(2, 10, 2, parametres.Dimensions));
  parametres.Frequences = {MotAnnee, MotAnnee & 0x5555555555555554ull, MotAnnee & 0xAAAAAAAAAAAAAAAAull};
  return parametres;
}

}  // namespace

// The hindering courses of a resource come to its rules in relation order, each relation once,
// each with its own course, whatever order the walk of the linked resources met them in: a
// class part whose class, own and linked part's relations interleave (one linked part met
// twice), then a teacher whose relations come in order, then the part again.
TEST(RassemblementGenants, EnOrdreDesRelationsQuelQueSoitLOrdreDuParcours) {
  TEcole ecole;
  const TParametresGrilleMoteur parametres = grilleDeuxJours();
  TEtatEvaluation etat;
  TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
  TGenantsVusEssai& spy = AjouterGenantsVus(jeu);

  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t p1 = ecole.AjouterPartie(classe), p2 = ecole.AjouterPartie(classe);
  ecole.LierParties(p1, p2);
  ecole.LierParties(p1, p2);
  const TMotSemaines w = MotSemaine(3) | MotSemaine(4);
  auto ajouter = [&](TCoursMoteur c, std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines = 0) {
    const std::uint32_t n = ecole.AjouterCours(c);
    return std::pair(n, ecole.Lier(n, genre, ressource, semaines));
  };
  const auto a = ajouter(CoursRegle(1, 1), GenreMoteurPartie, p1);
  const auto b = ajouter(CoursRegle(2, 1), GenreMoteurClasse, classe);
  const auto d = ajouter(CoursRegle(3, 1), GenreMoteurPartie, p2);
  const auto f = ajouter(CoursRegle(4, 1), GenreMoteurClasse, classe);
  ajouter(CoursRegle(5, 1, EtatNonPlace), GenreMoteurClasse, classe);  // not placed
  ajouter(CoursRegle(6, 1), GenreMoteurPartie, p1, MotSemaine(20));  // other weeks
  ajouter(CoursRegle(7, 1, EtatPose, MotSemaine(30)), GenreMoteurPartie, p2, MotAnnee);  // placed on other weeks
  const auto k = ajouter(CoursRegle(8, 1), GenreMoteurPartie, p1);
  const auto t1 = ajouter(CoursRegle(11, 1), GenreMoteurProfesseur, prof);
  const auto t2 = ajouter(CoursRegle(12, 1), GenreMoteurProfesseur, prof);
  const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  ecole.Lier(evalue, GenreMoteurPartie, p1);
  const std::uint32_t evalueProf = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  ecole.Lier(evalueProf, GenreMoteurProfesseur, prof);

  using TAttendu = std::vector<std::pair<std::uint32_t, std::uint32_t>>;  // (relation, course)
  const TAttendu partie{{a.second, a.first}, {b.second, b.first}, {d.second, d.first}, {f.second, f.first},
                        {k.second, k.first}};
  const TAttendu professeur{{t1.second, t1.first}, {t2.second, t2.first}};
  for (const auto& [cours, attendu] : {std::pair{evalue, partie}, {evalueProf, professeur}, {evalue, partie}}) {
    spy.Vider();
    TValeursPlaces valeurs{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(cours, w, 1, false, {}, valeurs);
    ASSERT_EQ(spy.Listes.size(), 1u) << cours;
    std::vector<std::uint32_t> relations;
    for (const auto& [r, c] : attendu) relations.push_back(r);
    EXPECT_EQ(spy.Listes[0], relations) << cours;
    ASSERT_EQ(spy.Appliques[0].size(), attendu.size()) << cours;
    for (std::size_t i = 0; i < attendu.size(); ++i) {
      const TGenantsVusEssai::TVu& vu = spy.Appliques[0][i];
      EXPECT_EQ(vu.Relation, attendu[i].first) << cours << " " << i;
      TCoursMoteur lu;
      ASSERT_TRUE(ecole.LireCours(attendu[i].second, lu));
      EXPECT_EQ(vu.Cours, lu) << cours << " " << i;
    }
  }
}

// The relations of a class and its parts met as one ascending run per resource walked (each
// resource's first relation below the last of the one before, the runs of unlike lengths), from
// 2 to 13 runs, odd and even numbers, a part whose sister parts are each met twice: the rules
// get every relation once, in relation order, each with its own course.
TEST(RassemblementGenants, LesSuitesDuParcoursViennentEnOrdreDesRelations) {
  struct TCas {
    std::uint32_t Parties;
    bool SurPartie;  // the course evaluated on the first part, its sisters linked to it twice
  };
  // Runs walked: parts + 1 for the class, 2 x parts for a part (class, itself, each sister twice).
  for (const TCas cas : {TCas{1, false}, {6, false}, {7, false}, {8, false}, {12, false}, {2, true}, {4, true},
                         {5, true}}) {
    TEcole ecole;
    const TParametresGrilleMoteur parametres = grilleDeuxJours();
    TEtatEvaluation etat;
    TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
    TGenantsVusEssai& spy = AjouterGenantsVus(jeu);
    const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources{{GenreMoteurClasse, classe}};
    for (std::uint32_t j = 0; j < cas.Parties; ++j) ressources.emplace_back(GenreMoteurPartie, ecole.AjouterPartie(classe));
    if (cas.SurPartie)
      for (std::size_t j = 2; j < ressources.size(); ++j) {
        ecole.LierParties(ressources[1].second, ressources[j].second);
        ecole.LierParties(ressources[1].second, ressources[j].second);
      }
    // Resource j holds 2 + j % 3 relations, made round after round.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> attendus;  // (relation, course)
    for (std::uint32_t tour = 0; tour < 4; ++tour)
      for (std::size_t j = 0; j < ressources.size(); ++j) {
        if (tour >= 2 + j % 3) continue;
        const std::uint32_t n = ecole.AjouterCours(CoursRegle(static_cast<std::uint32_t>(attendus.size() % 20), 1));
        attendus.emplace_back(ecole.Lier(n, ressources[j].first, ressources[j].second), n);
      }
    const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
    ecole.Lier(evalue, ressources[cas.SurPartie ? 1 : 0].first, ressources[cas.SurPartie ? 1 : 0].second);
    TValeursPlaces valeurs{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, MotSemaine(3) | MotSemaine(4), 1, false, {}, valeurs);
    const std::string nom = std::to_string(cas.Parties) + (cas.SurPartie ? " on a part" : " on the class");
    ASSERT_EQ(spy.Listes.size(), 1u) << nom;
    std::vector<std::uint32_t> relations;
    for (const auto& [r, c] : attendus) relations.push_back(r);
    EXPECT_EQ(spy.Listes[0], relations) << nom;
    ASSERT_EQ(spy.Appliques[0].size(), attendus.size()) << nom;
    for (std::size_t i = 0; i < attendus.size(); ++i) {
      EXPECT_EQ(spy.Appliques[0][i].Relation, attendus[i].first) << nom << " " << i;
      TCoursMoteur lu;
      ASSERT_TRUE(ecole.LireCours(attendus[i].second, lu));
      EXPECT_EQ(spy.Appliques[0][i].Cours, lu) << nom << " " << i;
    }
  }
}

// Each course in the way comes with its own reading only, however unlike the courses read
// before it and not kept: a teacher whose kept courses (one plain, one a child of a father
// placed every week) follow a failed course and a course not placed whose records differ from
// theirs in every field, and a course that cannot be read (all zero, as every source gives it).
TEST(RassemblementGenants, ChaqueGenantPorteSaSeuleLecture) {
  essai::TEcoleCoursIlisible ecole;
  const TParametresGrilleMoteur parametres = grilleDeuxJours();
  TEtatEvaluation etat;
  TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
  TGenantsVusEssai& spy = AjouterGenantsVus(jeu);

  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  const auto different = [](std::uint8_t e) {
    TCoursMoteur c = CoursRegle(17, 3, e, MotSemaine(3) | MotSemaine(5));
    c.Periode = 2;
    c.Homogeneite = 3;
    c.ChoixSemaine = 1;
    c.Site = 4;
    c.Matiere = 9;
    c.Calendrier = 5;
    c.EstExtrait = c.DansDomaine = true;
    return c;
  };
  const std::uint32_t pere = ecole.AjouterCours(CoursRegle(1, 2));
  TCoursMoteur enfant = CoursRegle(3, 1);
  enfant.Parente = ParenteFils;
  enfant.CoursPere = pere;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> attendus;  // (relation, course) kept
  // (course, kept, unreadable), in relation order.
  for (const auto& [c, garde, ilisible] : std::initializer_list<std::tuple<TCoursMoteur, bool, bool>>{
           {CoursRegle(2, 1), true, false},
           {different(EtatEnEchec), false, false},
           {enfant, true, false},
           {different(EtatNonPlace), false, false},
           {different(EtatPose), false, true},
           {CoursRegle(6, 1), true, false}}) {
    const std::uint32_t n = ecole.AjouterCours(c);
    const std::uint32_t r = ecole.Lier(n, GenreMoteurProfesseur, prof);
    if (ilisible) ecole.Absent = n;
    if (garde) attendus.emplace_back(r, n);
  }
  const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  ecole.Lier(evalue, GenreMoteurProfesseur, prof);
  for (int fois = 0; fois < 2; ++fois) {
    spy.Vider();
    TValeursPlaces valeurs{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, MotSemaine(3), 1, false, {}, valeurs);
    ASSERT_EQ(spy.Listes.size(), 1u);
    ASSERT_EQ(spy.Appliques[0].size(), attendus.size()) << fois;
    for (std::size_t i = 0; i < attendus.size(); ++i) {
      EXPECT_EQ(spy.Listes[0][i], attendus[i].first) << fois << " " << i;
      EXPECT_EQ(spy.Appliques[0][i].Relation, attendus[i].first) << fois << " " << i;
      TCoursMoteur lu;
      ASSERT_TRUE(ecole.LireCours(attendus[i].second, lu));
      EXPECT_EQ(spy.Appliques[0][i].Cours, lu) << fois << " " << i;
    }
  }
}


// ---- The gathering over a base, against a plain gathering.

namespace brevanor {
namespace {

// The base's source, each class part linked once more to each other part of its class, the
// last first: a part evaluated reaches its sister parts through two links, their relations
// met after those of the class and the part and out of their order.
class TSourceLiensDoublesEssai final : public TSourceCoursBase {
 public:
  using TSourceCoursBase::TSourceCoursBase;
  std::span<const std::uint32_t> PartiesLiees(std::uint32_t partie) override {
    std::vector<std::uint32_t>& l = Liees[partie];
    l.assign(TSourceCoursBase::PartiesLiees(partie).begin(), TSourceCoursBase::PartiesLiees(partie).end());
    const std::span<const std::uint32_t> soeurs = PartiesDeClasse(ClasseDePartie(partie));
    for (auto it = soeurs.rbegin(); it != soeurs.rend(); ++it)
      if (*it != partie) l.insert(l.end(), {*it, *it});
    return l;
  }

 private:
  std::map<std::uint32_t, std::vector<std::uint32_t>> Liees;
};

// A rule of the resources (and of their room groups) that notes, for each list of courses in
// the way it is given, what the gathering was asked and what it read.
class TGenantsRassemblesEssai : public TContrainteIndirecteCours {
 public:
  struct TVu;
  explicit TGenantsRassemblesEssai(std::vector<TVu>& vus)
      : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr), Vus(vus) {}
  struct TVu {
    std::uint8_t Genre = 0;
    std::uint32_t Numero = 0;
    bool Groupe = false;
    TMotSemaines Semaines = 0;
    std::uint32_t Element = 0, CoursPere = 0;
    bool Potentielles = false;
    std::vector<std::uint32_t> Ignores;
    TMotSemaines SemainesIgnorees = 0;
    std::vector<std::uint32_t> Liste;
    std::vector<TContexteContraintesCours::TGenantLu> Lus;
    // The filter before the rules looked up the entries' domains.
    bool DomainesCherches = false;
  };
  void AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces&, TMotSemaines semaines) override {
    const TContexteContraintesCours& ctx = *ContexteCours();
    TVu& v = Vus.emplace_back();
    v.Groupe = ctx.GroupeDeSallesCourant != 0;
    v.Genre = v.Groupe ? std::uint8_t{GenreMoteurSalle} : ctx.GenreRessource;
    v.Numero = v.Groupe ? ctx.GroupeDeSallesCourant : ctx.NumeroRessource;
    v.Semaines = semaines;
    v.Element = ctx.Element;
    v.CoursPere = ctx.CoursPere;
    v.Potentielles = ctx.SemainesPotentielles;
    if (ctx.CoursIgnores != nullptr) v.Ignores = *ctx.CoursIgnores;
    v.SemainesIgnorees = ctx.SemainesIgnorees;
    v.Liste.assign(genants.begin(), genants.end());
    const std::span<const TContexteContraintesCours::TGenantLu> lus = ctx.GenantsLusDe(genants);
    v.Lus.assign(lus.begin(), lus.end());
    v.DomainesCherches = (ctx.Indicateurs & (AvecDiagnostics | GarderDomainesGenants)) != 0 ||
                         ctx.CoursEvalue.Parente == ParentePere;
  }
  std::vector<TVu>& Vus;
};

struct TComptesRassemblementEssai {
  std::size_t Doubles = 0, PeresTenus = 0, PeresGardes = 0, Potentiels = 0, Ignores = 0, NonPlaces = 0,
              HorsSemaines = 0;
};

// A rule set of the courses, yearly or week by week, whose groups 3 and 4 each hold the rule that
// notes the courses in the way it is given.
struct TJeuRassemblementEssai {
  TJeuRassemblementEssai(const TParametresGrilleMoteur& p, ISourceCours& s, bool parSemaine)
      : Jeu(p, s, Etat, parSemaine, TypeDiagnostics{}), ParSemaine(parSemaine) {
    // The answers of every list kept between gatherings, however short.
    Etat.OptionsDebug.GenantsToujoursGardes = true;
    for (const std::uint32_t groupe : {3u, 4u}) {
      std::vector<std::unique_ptr<TContrainte>> regles;
      regles.push_back(std::make_unique<TGenantsRassemblesEssai>(Vus));
      Jeu.AjouterGroupe(groupe, std::move(regles));
    }
  }
  TEtatEvaluation Etat;
  TJeuDeContraintesCours Jeu;
  bool ParSemaine;
  std::vector<TGenantsRassemblesEssai::TVu> Vus;
};

// The gathering written plainly: every relation of the resources walked, read again, its course
// read whole, kept by the rules of the courses in the way; then in relation order, each once.
std::vector<std::pair<std::uint32_t, TContexteContraintesCours::TGenantLu>> GenantsPlains(
    TJeuDeContraintesCours& jeu, ISourceCours& source, bool parSemaine, const TGenantsRassemblesEssai::TVu& v,
    TComptesRassemblementEssai& vus) {
  std::vector<std::pair<std::uint32_t, TContexteContraintesCours::TGenantLu>> liste;
  std::uint8_t liens = LiensMembres;
  if (!v.Groupe && v.Genre != GenreMoteurSalle) liens |= LiensClasse;
  const auto ignore = [&](std::uint32_t c) { return std::ranges::find(v.Ignores, c) != v.Ignores.end(); };
  ParcourirRessourcesLiees(source, v.Genre, v.Numero, liens, [&](const TRessourceLiee& lie) {
    if (lie.Genre == GenreMoteurGroupe) return false;
    for (const std::uint32_t r : source.RelationsDeRessource(lie.Genre, lie.Numero)) {
      TContexteContraintesCours::TGenantLu lu;
      if (!source.LireRelation(r, lu.Relation) || (lu.Relation.Domaine & v.Semaines) == 0) continue;
      TCoursMoteur& h = lu.Cours;
      if (!source.LireCours(lu.Relation.Cours, h)) continue;
      const bool statut = parSemaine ? (h.StatutCours == StatutEnseignement &&
                                        !source.CoursModifieSurDomaine(h.Numero, v.Semaines)) ||
                                           h.StatutCours == StatutRemplacement || h.StatutCours == StatutAnnule ||
                                           h.StatutCours == StatutPermanence
                                     : h.StatutCours == StatutEnseignement;
      if (!statut || jeu.FilsIgnore(h)) continue;
      if (h.Numero == v.Element || (h.Parente == ParenteFils && h.CoursPere == v.Element)) continue;
      if ((v.Semaines & ~v.SemainesIgnorees) == 0 && (ignore(h.Numero) || (h.CoursPere != 0 && ignore(h.CoursPere)))) {
        ++vus.Ignores;
        continue;
      }
      if (v.Potentielles) {
        // Over the potential weeks, only the sisters hinder, placed or not.
        if (h.CoursPere != v.CoursPere) continue;
        if (h.Etat == EtatNonPlace || h.Etat == EtatEnEchec) ++vus.Potentiels;
      } else if (h.Etat == EtatEnEchec || h.Etat == EtatNonPlace) {
        ++vus.NonPlaces;
        continue;
      } else if (h.EstPlace() && (h.DomaineCours & v.Semaines) == 0) {
        ++vus.HorsSemaines;
        continue;
      }
      if (jeu.PereParParties(h)) {
        if (RessourceTenueParUnFils(source, h.Numero, lu.Relation.Genre, lu.Relation.Ressource)) {
          ++vus.PeresTenus;
          continue;
        }
        ++vus.PeresGardes;
      }
      lu.RelationLue = lu.CoursLu = true;
      liste.emplace_back(r, lu);
    }
    return false;
  });
  std::ranges::stable_sort(liste, {}, &std::pair<std::uint32_t, TContexteContraintesCours::TGenantLu>::first);
  const auto fin =
      std::unique(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first == b.first; });
  vus.Doubles += static_cast<std::size_t>(liste.end() - fin);
  liste.erase(fin, liste.end());
  return liste;
}

// A list of courses in the way a rule was given, checked against the plain gathering's: the same
// relations in the same order, each with its relation and its course read; `nombre` is set to the
// plain list's length.
void verifierCommeGenantsPlains(TJeuDeContraintesCours& jeu, ISourceCours& source, bool parSemaine,
                                const TGenantsRassemblesEssai::TVu& v, TComptesRassemblementEssai& comptes,
                                const std::string& ou, std::size_t& nombre) {
  const auto attendu = GenantsPlains(jeu, source, parSemaine, v, comptes);
  nombre = attendu.size();
  ASSERT_EQ(v.Liste.size(), attendu.size()) << ou;
  ASSERT_EQ(v.Lus.size(), attendu.size()) << ou;
  for (std::size_t k = 0; k < attendu.size(); ++k) {
    EXPECT_EQ(v.Liste[k], attendu[k].first) << ou << " " << k;
    EXPECT_EQ(v.Lus[k].Relation, attendu[k].second.Relation) << ou << " " << k;
    EXPECT_EQ(v.Lus[k].Cours, attendu[k].second.Cours) << ou << " " << k;
    EXPECT_TRUE(v.Lus[k].RelationLue && v.Lus[k].CoursLu) << ou << " " << k;
  }
}

// A follower of the automatic placement that asks it to stop once it was polled more than a
// bound of times: a gathering that hands the search wrong lists may keep it from ending.
class TSuiviBorneEssai : public TObjetInterfacable, public ISuiviCalculPlacement {
  BV_CLASSE(TSuiviBorneEssai)

 public:
  explicit TSuiviBorneEssai(std::uint64_t borne) : TObjetInterfacable(nullptr, false), Borne(borne) {}
  bool EstInterrompu() override { return ++Sondages > Borne; }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t, bool) override {}
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  std::uint64_t Borne, Sondages = 0;
};

class RassemblementGenantsBaseEssai : public essai::TMoteurSurBaseEssai {
 protected:
  // The small school with a quarter of fathers, built through the orders, extracted and placed,
  // and the engine's grid settings read. The placement, which asks whether to stop about 400 times,
  // fails the test past a bound far above (in place of running on).
  void ConstruireEcolePlacee(TParametresGrilleMoteur& parametres, std::uint32_t pourcentPeres = 25) {
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.PourcentPeres = pourcentPeres;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ExtraireTousLesCours(contexte, 0);
    ASSERT_NO_FATAL_FAILURE(PlacerDansLaBorne());
    ASSERT_TRUE(LireParametresMoteur(contexte, 0, parametres));
  }
  void PlacerDansLaBorne() {
    TSuiviBorneEssai suivi(BorneSondages);
    LancerPlacementAutomatique(contexte, 0, &suivi, 0);
    ASSERT_LE(suivi.Sondages, suivi.Borne) << "the automatic placement did not end within its bound";
  }
  static constexpr std::uint64_t BorneSondages = 20'000;
};

// Every course of a placed school with fathers evaluated, yearly and week by week, alone and
// with the next course ignored, over the year and over two weeks, in a school where courses in
// the way are placed (one on week 30 alone, one on week 40 alone), not placed or failed, where
// a father and one of its children are not placed (its sister evaluated over its potential
// weeks), where relations hold some weeks only, where each class part is linked twice to its
// sister parts and a course was deleted with its relations left; through the base's source
// (which looks at a course before reading it whole and keeps the fathers' answers) and through
// a relay of it: each list of courses in the way, and what was read for each, is that of the
// plain gathering; again, with the same rule sets, after a child was given a resource of its
// father's, inside a transaction that gives it back, after the rollback, after that child was
// taken from its father and given back, after it was deleted, after courses were placed again
// or no longer placed, and after a relation was given to another course.
TEST_F(RassemblementGenantsBaseEssai, LesGenantsSontCeuxDuRassemblementSimple) {
  TParametresGrilleMoteur parametres;
  ASSERT_NO_FATAL_FAILURE(ConstruireEcolePlacee(parametres));
  ASSERT_GE(ecole.Peres.size(), 2u);
  ASSERT_GE(ecole.Cours.size(), 16u);
  const char* relations = GenreRelationCoursRessource.Nom;
  const auto etat = [&](std::uint32_t cours, std::uint8_t e) {
    Reecrire<TypeCours>(GenreCours.Nom, cours, [&](TypeCours& c) { c.Etat = e; });
  };
  // A father and its first child not placed; a course failed, two not placed, one placed on a
  // single week; two courses' relations over weeks 3 and 4.
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, ecole.Peres[0]);
  ASSERT_GE(fils.size(), 2u);
  etat(ecole.Peres[0], EtatNonPlace);
  etat(fils[0], EtatNonPlace);
  // The child not placed given its sister's resources over the year, so that it is in its way.
  const std::vector<std::uint32_t> siennes = TRelationCoursRessource::RelationsDuCours(base, fils[0]),
                                   soeur = TRelationCoursRessource::RelationsDuCours(base, fils[1]);
  ASSERT_FALSE(soeur.empty());
  for (std::size_t i = 0; i < siennes.size(); ++i) {
    TypeRelationCoursRessource autre;
    ASSERT_TRUE(TypeQo::LireArticle(Table(relations), soeur[i % soeur.size()], &autre));
    Reecrire<TypeRelationCoursRessource>(relations, siennes[i], [&](TypeRelationCoursRessource& rel) {
      rel.GenreRessource = autre.GenreRessource;
      rel.Ressource = autre.Ressource;
      rel.DomaineRelation = DomaineDe(MotAnnee);
    });
  }
  etat(ecole.Cours[3], EtatEnEchec);
  etat(ecole.Cours[5], EtatNonPlace);
  etat(ecole.Cours[8], EtatNonPlace);
  Reecrire<TypeCours>(GenreCours.Nom, ecole.Cours[12], [&](TypeCours& c) { c.DomaineCours = DomaineDe(MotSemaine(30)); });
  // A placed course on week 40 alone, its relations over the year: over weeks 3 and 30 it is
  // not in the way, though the look before its read keeps it.
  std::uint32_t semaine40 = 0;
  for (std::size_t i = 15; i < ecole.Cours.size() && semaine40 == 0; ++i) {
    TypeCours c;
    if (TypeQo::LireArticle(Table(GenreCours.Nom), ecole.Cours[i], &c) && c.Etat >= EtatImpose && c.Etat <= EtatPose)
      semaine40 = ecole.Cours[i];
  }
  ASSERT_NE(semaine40, 0u);
  Reecrire<TypeCours>(GenreCours.Nom, semaine40, [&](TypeCours& c) { c.DomaineCours = DomaineDe(MotSemaine(40)); });
  for (const std::uint32_t c : {ecole.Cours[6], ecole.Cours[14]})
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, c))
      Reecrire<TypeRelationCoursRessource>(relations, r, [&](TypeRelationCoursRessource& rel) {
        rel.DomaineRelation = DomaineDe(MotSemaine(3) | MotSemaine(4));
      });
  const std::uint32_t supprime = ecole.Cours[10];
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreCours.Nom), supprime));

  TSourceLiensDoublesEssai source(base);
  // Forwarded, the engine reads the courses whole before looking at them.
  essai::TSourceRelaisEssai relais(source, false);
  // The rule sets live through the base's changes: what they keep between evaluations must
  // follow them.
  std::vector<std::unique_ptr<TJeuRassemblementEssai>> jeux;
  for (ISourceCours* s : {static_cast<ISourceCours*>(&source), static_cast<ISourceCours*>(&relais)})
    for (const bool parSemaine : {false, true}) jeux.push_back(std::make_unique<TJeuRassemblementEssai>(parametres, *s, parSemaine));
  TComptesRassemblementEssai comptes;
  std::size_t listes = 0, lus = 0, groupes = 0;
  std::vector<std::uint32_t> supprimes{supprime};
  const auto comparer = [&](const std::string& etape) {
    for (const auto& j : jeux)
      for (std::size_t i = 0; i < ecole.Cours.size(); ++i) {
        const std::uint32_t cours = ecole.Cours[i];
        if (std::ranges::find(supprimes, cours) != supprimes.end()) continue;
        for (const std::uint32_t ignore : {0u, ecole.Cours[(i + 1) % ecole.Cours.size()]})
          for (const TMotSemaines semaines : {MotAnnee, MotSemaine(3) | MotSemaine(30)}) {
            j->Vus.clear();
            TValeursPlaces valeurs{j->Etat, parametres.Dimensions};
            j->Jeu.RemplirValeursPlaces(cours, semaines, 1, false, {}, valeurs, ignore, MotAnnee);
            for (const TGenantsRassemblesEssai::TVu& v : j->Vus) {
              const std::string ou = etape + (j == jeux[0] || j == jeux[1] ? ", base" : ", relay") +
                                     (j->ParSemaine ? " by week" : " yearly") + ", course " + std::to_string(cours) +
                                     " ignoring " + std::to_string(ignore) + ", kind " + std::to_string(v.Genre) +
                                     " number " + std::to_string(v.Numero);
              std::size_t nombre = 0;
              verifierCommeGenantsPlains(j->Jeu, source, j->ParSemaine, v, comptes, ou, nombre);
              if (::testing::Test::HasFatalFailure()) return;
              ++listes;
              lus += nombre;
              groupes += v.Groupe ? 1 : 0;
            }
          }
      }
  };
  ASSERT_NO_FATAL_FAILURE(comparer("built"));

  // A placed father's resource that none of its children holds given to a child's relation:
  // the father no longer hinders there; again inside a transaction that gives the relation
  // back, and after its rollback; then that child deleted (its relations left), the father's
  // children changing alone.
  std::uint32_t pere = 0, relationFils = 0;
  TRelationMoteur propre;
  for (const std::uint32_t p : ecole.Peres) {
    const std::vector<std::uint32_t> f = TCours::GetCoursFils(base, p);
    TCoursMoteur c;
    if (p == ecole.Peres[0] || !source.LireCours(p, c) || !c.EstPlace() || f.empty() ||
        TRelationCoursRessource::RelationsDuCours(base, f[0]).empty())
      continue;
    for (const std::uint32_t r : source.RelationsDuCours(p)) {
      TRelationMoteur rel;
      if (source.LireRelation(r, rel) && !RessourceTenueParUnFils(source, p, rel.Genre, rel.Ressource)) {
        pere = p;
        propre = rel;
        relationFils = TRelationCoursRessource::RelationsDuCours(base, f[0])[0];
        break;
      }
    }
    if (pere != 0) break;
  }
  ASSERT_NE(pere, 0u);
  TypeRelationCoursRessource avant;
  ASSERT_TRUE(TypeQo::LireArticle(Table(relations), relationFils, &avant));
  Reecrire<TypeRelationCoursRessource>(relations, relationFils, [&](TypeRelationCoursRessource& rel) {
    rel.GenreRessource = propre.Genre;
    rel.Ressource = propre.Ressource;
    rel.DomaineRelation = DomaineDe(MotAnnee);
  });
  ASSERT_TRUE(RessourceTenueParUnFils(source, pere, propre.Genre, propre.Ressource));
  ASSERT_NO_FATAL_FAILURE(comparer("a child given its father's resource"));
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    ASSERT_TRUE(TypeQo::Modifier(Table(relations), relationFils, &avant));
    ASSERT_FALSE(RessourceTenueParUnFils(source, pere, propre.Genre, propre.Ressource));
    ASSERT_NO_FATAL_FAILURE(comparer("in the transaction"));
    transaction.Annuler();
  }
  ASSERT_TRUE(RessourceTenueParUnFils(source, pere, propre.Genre, propre.Ressource));
  ASSERT_NO_FATAL_FAILURE(comparer("rolled back"));
  // That child taken from its father and given back, the father-child relations changing
  // alone (the course table as it was): the father hinders there again, then no longer.
  const std::uint32_t filsSupprime = TCours::GetCoursFils(base, pere)[0];
  std::uint32_t lien = 0;
  TypeRelationCours relationPere;
  ParcourirArticlesEnPlace(Table(GenreRelationCours.Nom), [&](std::uint32_t n, const void* a) {
    const auto& r = *static_cast<const TypeRelationCours*>(a);
    if (r.NumeroCoursFils == filsSupprime) {
      lien = n;
      relationPere = r;
    }
  });
  ASSERT_NE(lien, 0u);
  TypeRelationCours sansPere = relationPere;
  sansPere.NumeroCoursPere = 0;
  const std::uint64_t estampilleCours = TypeQo::EstampilleDe(Table(GenreCours.Nom));
  ASSERT_TRUE(TypeQo::Modifier(Table(GenreRelationCours.Nom), lien, &sansPere));
  ASSERT_FALSE(RessourceTenueParUnFils(source, pere, propre.Genre, propre.Ressource));
  ASSERT_NO_FATAL_FAILURE(comparer("the child taken from its father"));
  ASSERT_TRUE(TypeQo::Modifier(Table(GenreRelationCours.Nom), lien, &relationPere));
  ASSERT_EQ(TypeQo::EstampilleDe(Table(GenreCours.Nom)), estampilleCours);
  ASSERT_TRUE(RessourceTenueParUnFils(source, pere, propre.Genre, propre.Ressource));
  ASSERT_NO_FATAL_FAILURE(comparer("the child given back"));
  ASSERT_TRUE(TypeQo::Supprimer(Table(GenreCours.Nom), filsSupprime));
  supprimes.push_back(filsSupprime);
  ASSERT_FALSE(RessourceTenueParUnFils(source, pere, propre.Genre, propre.Ressource));
  ASSERT_NO_FATAL_FAILURE(comparer("the child deleted"));
  // The states changed alone: a course not placed placed again, a failed one placed, a placed
  // one no longer placed; the relations as they were.
  const std::uint64_t estampilleRelations = TypeQo::EstampilleDe(Table(relations));
  etat(ecole.Cours[5], EtatPose);
  etat(ecole.Cours[3], EtatPose);
  etat(ecole.Cours[7], EtatNonPlace);
  ASSERT_EQ(TypeQo::EstampilleDe(Table(relations)), estampilleRelations);
  ASSERT_NO_FATAL_FAILURE(comparer("states changed"));
  // A relation of the course no longer placed given to a placed course, its resource and the
  // courses' states as they were: the placed course is in the way there.
  const std::vector<std::uint32_t> deCours7 = TRelationCoursRessource::RelationsDuCours(base, ecole.Cours[7]);
  ASSERT_FALSE(deCours7.empty());
  const std::uint64_t estampilleCours2 = TypeQo::EstampilleDe(Table(GenreCours.Nom));
  Reecrire<TypeRelationCoursRessource>(relations, deCours7[0], [&](TypeRelationCoursRessource& rel) {
    rel.Cours = ecole.Cours[5];
    rel.DomaineRelation = DomaineDe(MotAnnee);
  });
  ASSERT_EQ(TypeQo::EstampilleDe(Table(GenreCours.Nom)), estampilleCours2);
  ASSERT_NO_FATAL_FAILURE(comparer("a relation given to another course"));

  // The school exercises every rule of the gathering.
  EXPECT_GT(listes, 500u);
  EXPECT_GT(lus, 2000u);
  EXPECT_GT(groupes, 0u);
  EXPECT_GT(comptes.Doubles, 0u);
  EXPECT_GT(comptes.PeresTenus, 0u);
  EXPECT_GT(comptes.PeresGardes, 0u);
  EXPECT_GT(comptes.Potentiels, 0u);
  EXPECT_GT(comptes.Ignores, 0u);
  EXPECT_GT(comptes.NonPlaces, 0u);
  EXPECT_GT(comptes.HorsSemaines, 0u);
}


// A resource's list of the courses its relations name, kept by the gathering, holds until one
// of those courses is written, and then looks again at the courses written alone: a course in a
// teacher's way changed in place to not placed, where the table is not told of it, stays in the
// teacher's way while other courses are written (the list kept), and while another course of the
// teacher is written (its relations alone looked at again); it leaves the teacher's way once it
// is written itself (its relation looked at again, which reads the course in place). So does the
// teacher's first course by number, as the last was.
TEST_F(RassemblementGenantsBaseEssai, UneListeGardeeNeRelitQueLesCoursEcrits) {
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionPetiteEcole(), ecole)) << ecole.Erreur;
  ExtraireTousLesCours(contexte, 0);
  ASSERT_NO_FATAL_FAILURE(PlacerDansLaBorne());
  TParametresGrilleMoteur parametres;
  ASSERT_TRUE(LireParametresMoteur(contexte, 0, parametres));
  TSourceCoursBase source(base);
  // A teacher with three placed courses over the year, one evaluated, the others in its way, and
  // a course that names none of the teacher's resources.
  std::uint32_t prof = 0, evalue = 0, genant = 0, relationGenant = 0, autre = 0;
  const auto relationsDe = [&](std::uint32_t cours) {
    std::vector<TRelationMoteur> v;
    for (const std::uint32_t r : source.RelationsDuCours(cours)) {
      TRelationMoteur rel;
      if (source.LireRelation(r, rel)) v.push_back(rel);
    }
    return v;
  };
  // The teacher's courses in the way are its first and its last course by number, so that
  // both ends of the list's courses are written.
  std::uint32_t relationPremier = 0, premier = 0;
  for (const std::uint32_t p : ecole.Professeurs) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places;  // (course, relation)
    std::uint32_t plusPetit = ~0u, plusGrand = 0;
    for (const std::uint32_t r : source.RelationsDeRessource(GenreMoteurProfesseur, p)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!source.LireRelation(r, rel)) continue;
      plusPetit = std::min(plusPetit, rel.Cours);
      plusGrand = std::max(plusGrand, rel.Cours);
      if (source.LireCours(rel.Cours, c) && c.EstPlace() && c.Parente == ParenteSimple &&
          (c.DomaineCours & rel.Domaine) != 0)
        places.emplace_back(rel.Cours, r);
    }
    std::ranges::sort(places);
    if (places.size() < 3 || places.front().first != plusPetit || places.back().first != plusGrand) continue;
    prof = p;
    evalue = places[1].first;
    genant = places.back().first;
    relationGenant = places.back().second;
    premier = places.front().first;
    relationPremier = places.front().second;
    break;
  }
  ASSERT_NE(prof, 0u);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const TRelationMoteur& rel : relationsDe(evalue)) ressources.emplace_back(rel.Genre, rel.Ressource);
  for (const TRelationMoteur& rel : relationsDe(genant)) ressources.emplace_back(rel.Genre, rel.Ressource);
  for (const std::uint32_t c : ecole.Cours) {
    bool partage = c == evalue || c == genant;
    for (const TRelationMoteur& rel : relationsDe(c))
      partage = partage || std::ranges::find(ressources, std::pair(rel.Genre, rel.Ressource)) != ressources.end();
    if (!partage) {
      autre = c;
      break;
    }
  }
  ASSERT_NE(autre, 0u);

  std::vector<TGenantsRassemblesEssai::TVu> vus;
  TEtatEvaluation etat;
  TJeuDeContraintesCours jeu(parametres, source, etat, false, TypeDiagnostics{});
  std::vector<std::unique_ptr<TContrainte>> regles;
  regles.push_back(std::make_unique<TGenantsRassemblesEssai>(vus));
  jeu.AjouterGroupe(3, std::move(regles));
  // Whether the course in the way is in the teacher's list.
  const auto genantVu = [&] {
    vus.clear();
    TValeursPlaces valeurs{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, MotAnnee, 1, false, {}, valeurs, 0, MotAnnee);
    std::size_t listes = 0;
    bool vu = false;
    for (const TGenantsRassemblesEssai::TVu& v : vus)
      if (v.Genre == GenreMoteurProfesseur && v.Numero == prof) {
        ++listes;
        vu = vu || std::ranges::find(v.Liste, relationGenant) != v.Liste.end();
      }
    EXPECT_EQ(listes, 1u);
    return vu;
  };
  ASSERT_TRUE(genantVu());
  static_cast<TypeCours*>(const_cast<void*>(TypeQo::ArticleEnPlace(Table(GenreCours.Nom), genant)))->Etat = EtatNonPlace;
  EXPECT_TRUE(genantVu());
  Reecrire<TypeCours>(GenreCours.Nom, autre, [](TypeCours& c) { c.Matiere += 1; });
  EXPECT_TRUE(genantVu()) << "another course written";
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    Reecrire<TypeCours>(GenreCours.Nom, autre, [](TypeCours& c) { c.Matiere += 1; });
    transaction.Annuler();
  }
  EXPECT_TRUE(genantVu()) << "another course written and rolled back";
  Reecrire<TypeCours>(GenreCours.Nom, evalue, [](TypeCours& c) { c.Matiere += 1; });
  EXPECT_TRUE(genantVu()) << "another course of the teacher written";
  Reecrire<TypeCours>(GenreCours.Nom, genant, [](TypeCours& c) { c.Matiere += 1; });
  EXPECT_FALSE(genantVu()) << "the course in the way written";
  // The teacher's first course, now the one in the way.
  genant = premier;
  relationGenant = relationPremier;
  ASSERT_TRUE(genantVu());
  static_cast<TypeCours*>(const_cast<void*>(TypeQo::ArticleEnPlace(Table(GenreCours.Nom), genant)))->Etat = EtatNonPlace;
  EXPECT_TRUE(genantVu());
  Reecrire<TypeCours>(GenreCours.Nom, genant, [](TypeCours& c) { c.Matiere += 1; });
  EXPECT_FALSE(genantVu()) << "the teacher's first course written";
}


// A rule set in the calculation's mode, prepared and kept through the base's changes, keeps
// what each relation of a resource gave its gathering from one gathering to the next (for
// every list, however short): every
// list of courses in the way, with each entry's relation and course, is that of the plain
// gathering, the school evaluated twice as it is; after a father is marked to be placed whole
// (its children, not written, no longer hinder where they are) and marked back; after placed
// courses were taken off and placed again through the orders, one at a time and checked at
// each step; after a child was set not placed where the table records it.
TEST_F(RassemblementGenantsBaseEssai, LesReponsesGardeesSuiventLesEcrituresCommeLeRassemblementSimple) {
  TParametresGrilleMoteur parametres;
  ASSERT_NO_FATAL_FAILURE(ConstruireEcolePlacee(parametres));
  ASSERT_GE(ecole.Peres.size(), 2u);
  TSourceCoursBase source(base);
  TJeuRassemblementEssai j(parametres, source, false);
  j.Jeu.ActiverModeCalcul(true);
  j.Jeu.PreparerCalcul(MotAnnee);
  TComptesRassemblementEssai comptes;
  std::size_t listes = 0;
  const auto comparer = [&](const std::string& etape) {
    for (const std::uint32_t cours : ecole.Cours) {
      j.Vus.clear();
      TValeursPlaces valeurs{j.Etat, parametres.Dimensions};
      j.Jeu.RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, valeurs, 0, MotAnnee);
      for (const TGenantsRassemblesEssai::TVu& v : j.Vus) {
        std::size_t nombre = 0;
        verifierCommeGenantsPlains(j.Jeu, source, false, v, comptes,
                                   etape + ", course " + std::to_string(cours) + ", kind " + std::to_string(v.Genre) +
                                       " number " + std::to_string(v.Numero),
                                   nombre);
        if (::testing::Test::HasFatalFailure()) return;
        ++listes;
      }
    }
  };
  ASSERT_NO_FATAL_FAILURE(comparer("prepared"));
  ASSERT_NO_FATAL_FAILURE(comparer("again"));
  for (const std::uint32_t pere : {ecole.Peres[0], ecole.Peres[1]}) {
    Reecrire<TypeCours>(GenreCours.Nom, pere, [](TypeCours& c) { c.IndicateursContraintes |= HomogeneTout; });
    ASSERT_NO_FATAL_FAILURE(comparer("father " + std::to_string(pere) + " whole"));
    Reecrire<TypeCours>(GenreCours.Nom, pere, [](TypeCours& c) { c.IndicateursContraintes &= ~HomogeneTout; });
    ASSERT_NO_FATAL_FAILURE(comparer("father " + std::to_string(pere) + " by its parts"));
  }
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  std::size_t deplaces = 0;
  for (const std::uint32_t c : ecole.Cours) {
    TypeCours r;
    if (deplaces == 4 || !TypeQo::LireArticle(Table(GenreCours.Nom), c, &r) || r.Etat < EtatImpose ||
        r.Etat > EtatPose || r.Parente != PC_CoursSimple)
      continue;
    const std::uint32_t place = r.Place;
    ASSERT_EQ(DeposerUnCours(edt, c, TypeDomaineHebdomadaire::AnneeEntiere(), 0), 0u) << c;
    ASSERT_NO_FATAL_FAILURE(comparer("course " + std::to_string(c) + " taken off"));
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(
        PlacerCours(edt, c, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)));
    ASSERT_NO_FATAL_FAILURE(comparer("course " + std::to_string(c) + " placed again"));
    ++deplaces;
  }
  EXPECT_EQ(deplaces, 4u);
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, ecole.Peres[1]);
  ASSERT_FALSE(fils.empty());
  Reecrire<TypeCours>(GenreCours.Nom, fils[0], [](TypeCours& c) { c.Etat = EtatNonPlace; });
  ASSERT_NO_FATAL_FAILURE(comparer("a child not placed"));
  EXPECT_GT(listes, 200u);
  EXPECT_GT(comptes.PeresGardes, 0u);
}


// The entries served from the answers kept between gatherings are as new for the rules: in a
// placed school with a few fathers and fortnights (where most lists hold no child and are served
// from the kept answers as they are), each placed course is taken off through the orders,
// evaluated once keeping the domains of the courses in the way (the filter looks each entry's
// domain up and writes its answer into the entry) and once not, then placed again: each list is
// that of the plain gathering, and where the filter looked nothing up every entry holds no
// domain answer, whatever the evaluation before wrote into the entries of the same list. Again
// with a child set not placed.
TEST_F(RassemblementGenantsBaseEssai, LesEntreesServiesNeGardentAucuneReponseDUneEvaluationAvant) {
  TParametresGrilleMoteur parametres;
  ASSERT_NO_FATAL_FAILURE(ConstruireEcolePlacee(parametres, 5));
  ASSERT_FALSE(ecole.Peres.empty());
  TSourceCoursBase source(base);
  TJeuRassemblementEssai j(parametres, source, false);
  j.Jeu.ActiverModeCalcul(true);
  j.Jeu.PreparerCalcul(MotAnnee);
  TComptesRassemblementEssai comptes;
  std::size_t sansRecherche = 0;
  const auto comparer = [&](std::uint32_t cours, const std::string& etape) {
    for (const std::uint8_t mode : {std::uint8_t{2}, std::uint8_t{1}}) {
      j.Vus.clear();
      TValeursPlaces valeurs{j.Etat, parametres.Dimensions};
      j.Jeu.RemplirValeursPlaces(cours, MotAnnee, mode, false, {}, valeurs, 0, MotAnnee);
      for (const TGenantsRassemblesEssai::TVu& v : j.Vus) {
        const std::string ou = etape + ", course " + std::to_string(cours) + ", mode " + std::to_string(mode) +
                               ", kind " + std::to_string(v.Genre) + " number " + std::to_string(v.Numero);
        std::size_t nombre = 0;
        verifierCommeGenantsPlains(j.Jeu, source, false, v, comptes, ou, nombre);
        if (::testing::Test::HasFatalFailure()) return;
        if (v.DomainesCherches) continue;
        sansRecherche += v.Lus.empty() ? 0 : 1;
        for (std::size_t k = 0; k < v.Lus.size(); ++k) {
          EXPECT_EQ(v.Lus[k].Domaine.Etat, 0u) << ou << " " << k;
          EXPECT_EQ(v.Lus[k].Domaine.Indice, TDomainesGenants::Absent) << ou << " " << k;
          EXPECT_EQ(v.Lus[k].PereDomaine, 0u) << ou << " " << k;
        }
      }
    }
  };
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  const auto deplacerTous = [&](const std::string& etape) {
    for (const std::uint32_t c : ecole.Cours) {
      TypeCours r;
      if (!TypeQo::LireArticle(Table(GenreCours.Nom), c, &r) || r.Etat < EtatImpose || r.Etat > EtatPose ||
          r.Parente != PC_CoursSimple)
        continue;
      const std::uint32_t place = r.Place;
      const std::uint8_t periode = TCours::PeriodeEffective(base, r);
      ASSERT_EQ(DeposerUnCours(edt, c, TypeDomaineHebdomadaire::AnneeEntiere(), 0), 0u) << c;
      ASSERT_NO_FATAL_FAILURE(comparer(c, etape + ", taken off"));
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(edt, c, place, periode, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)))
          << c;
    }
  };
  ASSERT_NO_FATAL_FAILURE(deplacerTous("placed"));
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, ecole.Peres[0]);
  ASSERT_FALSE(fils.empty());
  Reecrire<TypeCours>(GenreCours.Nom, fils[0], [](TypeCours& c) { c.Etat = EtatNonPlace; });
  ASSERT_NO_FATAL_FAILURE(deplacerTous("a child not placed"));
  // Lists given to an evaluation that looks no domain up, each after one that wrote them.
  EXPECT_GT(sansRecherche, 100u);
}

// Over the base's own source the gathering builds each entry from the reading the source keeps
// of its course, where LireCours would hand that reading out, and drops the entry when the
// rules do not keep the course: every list of courses in the way, with each entry's relation
// and course, is that of the plain gathering (read through LireCours), yearly and week by week,
// over the year and over two weeks, with the next course ignored or not, each evaluation made
// twice (the second over the readings kept by the first); the courses dropped after their
// entry is built (ignored, placed off the weeks, fathers held by a child) leave none. Again
// after placed courses were written where the look before the read does not see it (their
// subject): their readings kept no longer hold, and the entries give the records as written.
TEST_F(RassemblementGenantsBaseEssai, LesEntreesPrisesDesLecturesGardeesSontCellesDeLireCours) {
  TParametresGrilleMoteur parametres;
  ASSERT_NO_FATAL_FAILURE(ConstruireEcolePlacee(parametres));
  std::vector<std::uint32_t> places;
  for (const std::uint32_t c : ecole.Cours) {
    TypeCours r;
    if (TypeQo::LireArticle(Table(GenreCours.Nom), c, &r) && r.Etat >= EtatImpose && r.Etat <= EtatPose &&
        r.Parente == PC_CoursSimple)
      places.push_back(c);
  }
  ASSERT_GE(places.size(), 4u);
  // Placed on week 40 alone: over weeks 3 and 30 it is dropped once read.
  Reecrire<TypeCours>(GenreCours.Nom, places[0], [](TypeCours& c) { c.DomaineCours = DomaineDe(MotSemaine(40)); });

  TSourceCoursBase source(base);
  std::vector<std::unique_ptr<TJeuRassemblementEssai>> jeux;
  for (const bool parSemaine : {false, true}) jeux.push_back(std::make_unique<TJeuRassemblementEssai>(parametres, source, parSemaine));
  TComptesRassemblementEssai comptes;
  std::vector<std::uint32_t> ecrits;
  std::size_t lus = 0, lusEcrits = 0;
  const auto comparer = [&](const std::string& etape) {
    for (const auto& j : jeux)
      for (std::size_t i = 0; i < ecole.Cours.size(); ++i)
        for (const std::uint32_t ignore : {0u, ecole.Cours[(i + 1) % ecole.Cours.size()]})
          for (const TMotSemaines semaines : {MotAnnee, MotSemaine(3) | MotSemaine(30)})
            for (int fois = 0; fois < 2; ++fois) {
              j->Vus.clear();
              TValeursPlaces valeurs{j->Etat, parametres.Dimensions};
              j->Jeu.RemplirValeursPlaces(ecole.Cours[i], semaines, 1, false, {}, valeurs, ignore, MotAnnee);
              for (const TGenantsRassemblesEssai::TVu& v : j->Vus) {
                const std::string ou = etape + (j->ParSemaine ? ", by week" : ", yearly") + ", course " +
                                       std::to_string(ecole.Cours[i]) + " ignoring " + std::to_string(ignore) +
                                       ", time " + std::to_string(fois) + ", kind " + std::to_string(v.Genre) +
                                       " number " + std::to_string(v.Numero);
                std::size_t nombre = 0;
                verifierCommeGenantsPlains(j->Jeu, source, j->ParSemaine, v, comptes, ou, nombre);
                if (::testing::Test::HasFatalFailure()) return;
                for (const TContexteContraintesCours::TGenantLu& lu : v.Lus)
                  lusEcrits += std::ranges::find(ecrits, lu.Cours.Numero) != ecrits.end() ? 1 : 0;
                lus += nombre;
              }
            }
  };
  ASSERT_NO_FATAL_FAILURE(comparer("built"));
  EXPECT_GT(lus, 1000u);
  EXPECT_GT(comptes.Ignores, 0u);
  EXPECT_GT(comptes.HorsSemaines, 0u);
  EXPECT_GT(comptes.PeresTenus, 0u);
  ecrits.assign(places.begin() + 1, places.begin() + 4);
  for (const std::uint32_t c : ecrits) Reecrire<TypeCours>(GenreCours.Nom, c, [](TypeCours& r) { r.Matiere += 7; });
  ASSERT_NO_FATAL_FAILURE(comparer("subjects written"));
  EXPECT_GT(lusEcrits, 0u);
}

// Over the base's own source the walk of a resource's linked resources is kept from one
// evaluation to the next while the tables it reads keep their stamps: with the same rule sets,
// yearly and week by week, every list of courses in the way, with each entry's relation and
// course, is that of the plain gathering (which walks the links again) once built, after two
// parts of different classes were linked, after a part was moved to another class, after a
// room was put in a second room group, after a relation was given to another teacher and after
// a teacher was deleted (its relations left).
TEST_F(RassemblementGenantsBaseEssai, UnParcoursGardeSuitLesTablesDesLiens) {
  TParametresGrilleMoteur parametres;
  ASSERT_NO_FATAL_FAILURE(ConstruireEcolePlacee(parametres));
  ASSERT_GE(ecole.Parties.size(), 4u);
  ASSERT_GE(ecole.Classes.size(), 2u);
  ASSERT_GE(ecole.Salles.size(), 4u);
  ASSERT_FALSE(ecole.GroupesDeSalles.empty());
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  const std::vector<std::uint32_t> siennes =
      TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, ecole.Professeurs[0]);
  ASSERT_FALSE(siennes.empty());
  TSourceCoursBase source(base);
  std::vector<std::unique_ptr<TJeuRassemblementEssai>> jeux;
  for (const bool parSemaine : {false, true}) jeux.push_back(std::make_unique<TJeuRassemblementEssai>(parametres, source, parSemaine));
  TComptesRassemblementEssai comptes;
  // The courses in the way listed for each resource at the step, to see that each change
  // changed some list.
  std::map<std::tuple<bool, std::uint32_t, std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>> avant, apres;
  const auto comparer = [&](const std::string& etape) {
    apres.clear();
    for (const auto& j : jeux)
      for (const std::uint32_t cours : ecole.Cours) {
        j->Vus.clear();
        TValeursPlaces valeurs{j->Etat, parametres.Dimensions};
        j->Jeu.RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, valeurs);
        for (const TGenantsRassemblesEssai::TVu& v : j->Vus) {
          const std::string ou = etape + (j->ParSemaine ? ", by week" : ", yearly") + ", course " +
                                 std::to_string(cours) + ", kind " + std::to_string(v.Genre) + " number " +
                                 std::to_string(v.Numero);
          std::size_t nombre = 0;
          verifierCommeGenantsPlains(j->Jeu, source, j->ParSemaine, v, comptes, ou, nombre);
          if (::testing::Test::HasFatalFailure()) return;
          apres[{j->ParSemaine, cours, v.Genre, v.Numero}] = v.Liste;
        }
      }
    if (!avant.empty()) EXPECT_TRUE(avant != apres) << etape << ": no list changed";
    avant = apres;
  };
  ASSERT_NO_FATAL_FAILURE(comparer("built"));
  // A record created in its table as the base creates one.
  const auto creer = [&](const TGenreTable& genre, void* article) {
    std::uint32_t numero = 0;
    TNetGenre* table = TableDuGenre(base, genre);
    TErreur* e = table != nullptr ? table->Creer(article, numero) : nullptr;
    EXPECT_EQ(e, nullptr) << genre.Nom << ": " << (e != nullptr ? e->Message() : "");
    return numero;
  };
  // Stored both ways, as the links are.
  for (const auto& [a, b] : {std::pair{ecole.Parties[0], ecole.Parties[2]}, std::pair{ecole.Parties[2], ecole.Parties[0]}}) {
    TypeRelationPartiesDeClasse lien;
    lien.Partie1 = a;
    lien.Partie2 = b;
    ASSERT_NE(creer(GenreRelationPartiesDeClasse, &lien), 0u);
  }
  ASSERT_NO_FATAL_FAILURE(comparer("parts linked"));
  Reecrire<TypePartieDeClasse>("PARTIEDECLASSE", ecole.Parties[1],
                               [&](TypePartieDeClasse& p) { p.Classe = ecole.Classes[1]; });
  ASSERT_NO_FATAL_FAILURE(comparer("part moved"));
  TypeRelationSalles membre;
  membre.NumeroGroupe = ecole.GroupesDeSalles[0];
  membre.NumeroSalle = ecole.Salles.back();
  membre.Priorite = 9;
  ASSERT_NE(creer(GenreRelationSalles, &membre), 0u);
  ASSERT_NO_FATAL_FAILURE(comparer("room grouped"));
  Reecrire<TypeRelationCoursRessource>(GenreRelationCoursRessource.Nom, siennes[0],
                                       [&](TypeRelationCoursRessource& r) { r.Ressource = ecole.Professeurs[1]; });
  ASSERT_NO_FATAL_FAILURE(comparer("relation moved"));
  ASSERT_TRUE(TypeQo::Supprimer(Table("PROFESSEUR"), ecole.Professeurs[1]));
  ASSERT_NO_FATAL_FAILURE(comparer("teacher deleted"));
}

}  // namespace
BV_DEFINIR_CLASSE(TSuiviBorneEssai, TObjetInterfacable, ISuiviCalculPlacement, IInterruptible)
}  // namespace brevanor
