// Volatile child courses: the cousins among the children of a father, the enumeration of
// their arrangements, the count of arrangements, the arrangements valued for the best places
// and the application of an arrangement, all or nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/DispositionsFils.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/OutilsPlacement.h"
#include "model/conversion/ConversionBasesAnciennes.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class DispositionsFilsEssai : public PlacementEssai {
 protected:
  TEvaluationCours& Evaluateur() { return EvaluationCours(contexte, 0); }
  std::uint32_t Pere(std::uint32_t duree, std::uint8_t periode) {
    TypeCours m = Modele(NonPlace(), duree);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.Parente = PC_CoursPere;
    m.Periode = periode;
    m.CoursFilsVolatiles = 1;
    return CreerCours(m);
  }
  std::uint32_t Fils(std::uint32_t pere, std::uint32_t duree, std::uint8_t periode, std::uint32_t enseignant,
                     std::uint32_t place = 0) {
    TypeCours f = Modele(place, duree);
    f.Etat = EC_NonPlace;
    f.DomaineCours = {};
    f.Parente = PC_CoursFils;
    f.CoursPere = pere;
    f.Periode = periode;
    const std::uint32_t c = CreerCours(f);
    AjouterRelation(c, GenreProfesseur, enseignant);
    // The father holds its children's resources too.
    AjouterRelation(pere, GenreProfesseur, enseignant);
    return c;
  }
  // Every arrangement the enumeration gives, in its order.
  std::vector<std::u16string> Enumerer(std::uint32_t pere) {
    std::vector<std::u16string> textes;
    EXPECT_TRUE(EnumererDispositionsFilsVolatils(
        Evaluateur(), pere, [&](const std::u16string& t) { return textes.push_back(t), false; }, false, MotAnnee));
    return textes;
  }
  static std::u16string T(const char* s) { return {s, s + std::char_traits<char>::length(s)}; }
};

// The current record of every genre's table; no settings.
class TRessourceCouranteDispositions : public ISourceContraintes {
 public:
  std::uint32_t Numero = 0;
  std::uint32_t NumeroCourant(std::uint8_t) override { return Numero; }
  bool Lire(std::uint8_t, std::uint32_t, TypeParametresContraintesRessource&, std::uint32_t&) override { return false; }
  void PourChaque(std::uint8_t, const std::function<void(std::uint32_t)>&) override {}
  void PourChaqueContrainteMatiere(const std::function<void(const TContrainteMatiereClasseLue&)>&) override {}
  std::uint32_t EnseignantVide() override { return 0; }
  std::uint32_t EnseignantNonDesigne() override { return 0; }
  std::uint32_t ClasseVide() override { return 0; }
  std::uint32_t MatiereVide() override { return 0; }
  bool DJTPourClasse() override { return true; }
  void LimitesPoids(std::int32_t& matin, std::int32_t& jour, std::int32_t& apresMidi) override {
    matin = jour = apresMidi = 0;
  }
};

}  // namespace

// Two every-week cousins never overlap; a week-A and a week-B cousin may; children that are
// not cousins may share any step.
TEST_F(DispositionsFilsEssai, LesCousinsNeSeChevauchentQueSiLeursSemainesSeRencontrent) {
  struct Cas {
    const char* Nom;
    std::uint8_t Periode1, Periode2;
    bool MemeProfesseur;
    std::set<std::u16string> Attendues;
  } const cas[] = {
      {"every-week cousins", PS_SemaineAB, PS_SemaineAB, true, {T("AC"), T("CA")}},
      {"every-week strangers", PS_SemaineAB, PS_SemaineAB, false, {T("AA"), T("AC"), T("CA"), T("CC")}},
      {"fortnight cousins",
       PS_SemaineA,
       PS_SemaineB,
       true,
       {T("AB"), T("AC"), T("AD"), T("BA"), T("BC"), T("BD"), T("CA"), T("CB"), T("CD"), T("DA"), T("DB"), T("DC")}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t pere = Pere(2, PS_SemaineAB);
    const std::uint32_t f1 = Fils(pere, 1, k.Periode1, prof);
    const std::uint32_t f2 = Fils(pere, 1, k.Periode2, k.MemeProfesseur ? prof : prof2);
    const std::vector<std::u16string> textes = Enumerer(pere);
    EXPECT_EQ(std::set<std::u16string>(textes.begin(), textes.end()), k.Attendues);
    EXPECT_EQ(textes.size(), k.Attendues.size());
    TCousinage cousinage;
    cousinage.Construire(moteurBase->Source(), pere);
    EXPECT_EQ(cousinage.SontCousins(f2, f1), k.MemeProfesseur);
    // The trial positions are not kept.
    EXPECT_EQ(Lire(f1).Periode, k.Periode1);
    EXPECT_EQ(Lire(f2).Periode, k.Periode2);
    EXPECT_EQ(Lire(f2).Place, 0u);
  }
}

// Under a father of either fortnight every child takes the fortnight of the first.
TEST_F(DispositionsFilsEssai, SousUnPereDeQuinzaineLesFilsPrennentLaQuinzaineDuPremier) {
  const std::uint32_t pere = Pere(2, PS_SemaineQ);
  (void)Fils(pere, 1, PS_SemaineA, prof);
  (void)Fils(pere, 1, PS_SemaineAB, prof2);
  (void)Fils(pere, 2, PS_SemaineB, AjouterRessource(GenreProfesseur));
  const std::vector<std::u16string> textes = Enumerer(pere);
  // Two fortnights, two places for each of the first two children, one for the third.
  EXPECT_EQ(textes.size(), 8u);
  for (const std::u16string& t : textes) {
    SCOPED_TRACE(std::string(t.begin(), t.end()));
    for (char16_t c : t) EXPECT_EQ((c - 65) % 2, (t[0] - 65) % 2);
  }
}

// A child as long as its father has one arrangement per fortnight choice; the estimate
// stops past the limit.
TEST_F(DispositionsFilsEssai, LeNombreDeDispositions) {
  const std::uint32_t seul = Pere(3, PS_SemaineAB);
  (void)Fils(seul, 3, PS_SemaineQ, prof);
  EXPECT_EQ(Enumerer(seul).size(), 2u);
  EXPECT_EQ(NombreDispositions(base, moteurBase->Source(), seul), 2u);
  // Two every-week cousins of one step in three: each child counts its 3 places less the
  // other's step (the estimate), while 3 x 2 arrangements exist.
  const std::uint32_t cousins = Pere(3, PS_SemaineAB);
  (void)Fils(cousins, 1, PS_SemaineAB, prof2);
  (void)Fils(cousins, 1, PS_SemaineAB, prof2);
  EXPECT_EQ(NombreDispositions(base, moteurBase->Source(), cousins), 4u);
  EXPECT_EQ(Enumerer(cousins).size(), 6u);
  EXPECT_FALSE(TropDeDispositions(base, moteurBase->Source(), cousins));
  const std::uint32_t grand = Pere(10, PS_SemaineAB);
  for (int i = 0; i < 3; ++i) (void)Fils(grand, 1, PS_SemaineQ, AjouterRessource(GenreProfesseur));
  EXPECT_TRUE(TropDeDispositions(base, moteurBase->Source(), grand));
  // The current-course form reads the course table's current record.
  ASSERT_TRUE(TCours::Table(base)->AllerA(grand));
  EXPECT_TRUE(TropDeDispositionsCourant(base, moteurBase->Source()));
  ASSERT_TRUE(TCours::Table(base)->AllerA(cousins));
  EXPECT_FALSE(TropDeDispositionsCourant(base, moteurBase->Source()));
  // The course orders ask the engine services the same question.
  std::uint32_t nombre = 0;
  EXPECT_TRUE(ServicesMoteur(contexte, 0)->TropArrangementsFils(grand, nombre));
  EXPECT_GT(nombre, LimiteDispositions);
  EXPECT_FALSE(ServicesMoteur(contexte, 0)->TropArrangementsFils(cousins, nombre));
  EXPECT_EQ(nombre, 4u);
  EXPECT_EQ(NombreDispositions(base, moteurBase->Source(), Cours(1, {})), 1u);
}

// The conversion of a base before 13.0.2.5 takes the flag of volatile children off a father
// whose children admit too many arrangements; a father of few keeps it, and a base of 13.0.2.5
// is left.
TEST_F(DispositionsFilsEssai, LaConversionRetireLeDrapeauDesPeresDeTropDeDispositions) {
  const std::uint32_t peu = Pere(3, PS_SemaineAB);
  (void)Fils(peu, 3, PS_SemaineQ, prof);
  const std::uint32_t grand = Pere(10, PS_SemaineAB);
  for (int i = 0; i < 3; ++i) (void)Fils(grand, 1, PS_SemaineQ, AjouterRessource(GenreProfesseur));
  for (const std::uint32_t build : {5u, 4u}) {
    base->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, build));
    ConvertirBaseAncienne(contexte, 0);
    EXPECT_EQ(TCours::GetCoursFilsVolatiles(base, grand), build == 5 ? 1 : 0);
    EXPECT_EQ(TCours::GetCoursFilsVolatiles(base, peu), 1);
  }
}

// With 200 possible arrangements only the first 121 that differ from the current one are
// valued; every place of each fortnight then holds an arrangement whose children fit there.
TEST_F(DispositionsFilsEssai, AuPlus121DispositionsSontEvaluees) {
  const std::uint32_t pere = Pere(10, PS_SemaineAB);
  (void)Fils(pere, 1, PS_SemaineAB, prof);
  (void)Fils(pere, 1, PS_SemaineQ, prof2);
  ASSERT_EQ(Enumerer(pere).size(), 200u);
  TValeursPlaces& meilleures = Evaluateur().Valeurs();
  EXPECT_EQ(CalculerMeilleuresDispositions(Evaluateur(), pere, MotAnnee, 0, meilleures, {}), 121u);
  const TMeilleuresDispositions& d = Moteur().MeilleuresDispositions;
  EXPECT_EQ(d.Pere, pere);
  EXPECT_EQ(d.Longueur, 2u);
  EXPECT_EQ(d.Textes[0].size(), 2u * 20);
  // A few arrangements only: the current one (both at the father's start) is not valued.
  const std::vector<std::u16string> toutes = Enumerer(pere);
  EXPECT_EQ(toutes.front(), T("AA"));
  EXPECT_EQ(std::count(toutes.begin(), toutes.begin() + 122, DispositionCourante(base, pere)), 1);
}

// With diagnostics, each arrangement is valued into fresh diagnostics and the shared ones keep,
// place by place, those of the arrangement kept there. The child's teacher is busy at step 2 of
// the first day and steps 2 to 4 of the second: a father at 0 keeps an arrangement that fits
// (the last one valued, the child at step 2, does not), a father at 2 one that moves the child
// off step 2, a father at 12 has none; the diagnostics shared before are given back.
TEST_F(DispositionsFilsEssai, LesDiagnosticsSontCeuxDeLaDispositionRetenue) {
  const std::uint32_t pere = Pere(3, PS_SemaineAB);
  (void)Fils(pere, 1, PS_SemaineAB, prof2);
  for (std::uint32_t place : {2u, 12u, 13u, 14u})
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(Cours(1, {{GenreProfesseur, prof2}}), place)));
  TEtatEvaluation& etat = moteurBase->Etat();
  TDiagnostics* const partages = etat.DiagnosticsCourants;
  TDiagnostics* const secondaires = etat.DiagnosticsSecondaires;
  ASSERT_NE(partages, nullptr);
  TValeursPlaces& meilleures = Evaluateur().Valeurs();
  EXPECT_EQ(CalculerMeilleuresDispositions(Evaluateur(), pere, MotAnnee, 0, meilleures, {}, true), 2u);
  EXPECT_EQ(etat.DiagnosticsCourants, partages);
  EXPECT_EQ(etat.DiagnosticsSecondaires, secondaires);
  const TMeilleuresDispositions& d = Moteur().MeilleuresDispositions;
  EXPECT_NE(LireMeilleureDisposition(d, 0, PS_SemaineAB), T("E"));
  EXPECT_NE(LireMeilleureDisposition(d, 2, PS_SemaineAB), T("A"));
  for (std::uint32_t place : {0u, 2u}) {
    EXPECT_TRUE(meilleures.EstSansRefusSurSemaines(MotAnnee, place)) << place;
    EXPECT_TRUE(partages->CausesDeLaPlace(MotAnnee, place, brevanor::TableCours).EstVide()) << place;
  }
  EXPECT_FALSE(meilleures.EstSansRefusSurSemaines(MotAnnee, 12));
  EXPECT_FALSE(partages->CausesDeLaPlace(MotAnnee, 12, brevanor::TableCours).EstVide());
}

// The best arrangement applied with the father: a child the arrangement puts in the way of
// a course of its teacher is moved out of it.
TEST_F(DispositionsFilsEssai, PlacerLePereAppliqueLaMeilleureDisposition) {
  const std::uint32_t pere = Pere(3, PS_SemaineAB);
  const std::uint32_t f1 = Fils(pere, 1, PS_SemaineAB, prof);
  const std::uint32_t f2 = Fils(pere, 1, PS_SemaineAB, prof2);
  // The second teacher is busy at step 2 of the first day: with both children at the
  // father's start the father could not begin there.
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(Cours(1, {{GenreProfesseur, prof2}}), 2)));
  TypeEvaluationCours r;
  Evaluateur().EvaluerCoursAvecRecherche(pere, MotAnnee, r);
  EXPECT_EQ(r.Place, 2u);  // ending at midday once its children are arranged
  const std::u16string meilleure = LireMeilleureDisposition(Moteur().MeilleuresDispositions, 2, PS_SemaineAB);
  ASSERT_EQ(meilleure.size(), 2u);
  EXPECT_NE(meilleure[1], u'A');
  // Elsewhere the current arrangement stays the best.
  EXPECT_EQ(LireMeilleureDisposition(Moteur().MeilleuresDispositions, 12, PS_SemaineAB), T("AA"));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, 2)));
  ReposerCoursFilsVolatils(Evaluateur(), pere, PS_SemaineAB, 2, MotAnnee);
  EXPECT_EQ(DispositionCourante(base, pere), meilleure);
  EXPECT_EQ(Lire(f1).Etat, EC_Pose);
  EXPECT_NE(Lire(f2).Place, 0u);
}

// Placing a father with the volatile-children option takes the best arrangement of the place
// first, so nothing is displaced; without it, the children keep theirs and the course in the
// way is taken off.
TEST_F(DispositionsFilsEssai, PlacerAvecLOptionDesFilsVolatilsLesRepose) {
  for (const bool volatils : {true, false}) {
    SCOPED_TRACE(volatils);
    const std::uint32_t pere = Pere(3, PS_SemaineAB);
    (void)Fils(pere, 1, PS_SemaineAB, prof);
    const std::uint32_t f2 = Fils(pere, 1, PS_SemaineAB, prof2);
    const std::uint32_t genant = Cours(1, {{GenreProfesseur, prof2}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(genant, 2)));
    const std::uint8_t options = volatils ? std::uint8_t{OPB_ALaMain | OPB_FilsVolatiles} : std::uint8_t{OPB_ALaMain};
    const TypeRefusPlacement refus = Placer(pere, 2, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), options);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(refus));
    EXPECT_EQ(Lire(pere).Etat, EC_Pose);
    EXPECT_EQ(Lire(f2).Etat, EC_Pose);
    EXPECT_EQ(Lire(f2).Place != 0, volatils);
    EXPECT_EQ(refus.CoursGenants.empty(), volatils);
    EXPECT_EQ(Lire(genant).Etat == EC_NonPlace, !volatils);
    Deposer(pere);
    Deposer(genant);
  }
}

// A refusal while applying leaves every child where it was.
TEST_F(DispositionsFilsEssai, UnRefusLaisseChaqueFilsOuIlEtait) {
  const std::uint32_t pere = Pere(2, PS_SemaineAB);
  const std::uint32_t f1 = Fils(pere, 1, PS_SemaineAB, prof, 1);
  const std::uint32_t f2 = Fils(pere, 2, PS_SemaineAB, prof2, 0);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, 8)));
  // The first child moves, then the second one step further would run past the end of the day.
  EXPECT_FALSE(AppliquerDisposition(base, pere, T("AC")));
  EXPECT_EQ(Lire(f1).Place, 1u);
  EXPECT_EQ(Lire(f2).Place, 0u);
  EXPECT_EQ(Lire(f1).Etat, EC_Pose);
  EXPECT_EQ(Lire(f2).Etat, EC_Pose);
  EXPECT_TRUE(AppliquerDisposition(base, pere, T("AA")));
  EXPECT_EQ(Lire(f1).Place, 0u);
  EXPECT_EQ(Lire(f2).Place, 0u);
}

// The courses to reclassify: a child stands for its father, only normal teaching courses,
// the courses of a resource gathered; emptied at once.
TEST_F(DispositionsFilsEssai, LesCoursAReclasser) {
  const std::uint32_t pere = Pere(2, PS_SemaineAB);
  const std::uint32_t fils = Fils(pere, 1, PS_SemaineAB, prof);
  const std::uint32_t annule = Cours(1, {{GenreProfesseur, prof2}}, SC_Annule);
  const std::uint32_t duProf2 = Cours(1, {{GenreProfesseur, prof2}});
  AjouterCoursAReclasser(base, Moteur(), fils);
  AjouterCoursAReclasser(base, Moteur(), annule);
  EXPECT_EQ(Moteur().CoursAReclasser, std::vector<std::uint32_t>{pere});
  AjouterCoursDesRessourcesLieesDeAReclasser(Evaluateur(), GenreProfesseur, prof2, MotAnnee);
  EXPECT_EQ(Moteur().CoursAReclasser, (std::vector<std::uint32_t>{pere, duProf2}));
  EXPECT_TRUE(EstAReclasser(Moteur(), duProf2));
  // The current forms: the course table's current record (a child for its father), the
  // current record of a genre's table.
  ViderCoursAReclasser(Moteur());
  ASSERT_TRUE(TCours::Table(base)->AllerA(fils));
  AjouterCoursCourantAReclasser(base, Moteur());
  EXPECT_EQ(Moteur().CoursAReclasser, std::vector<std::uint32_t>{pere});
  TRessourceCouranteDispositions courante;
  ISourceContraintes* avant = moteurBase->Services().Contraintes;
  moteurBase->Services().Contraintes = &courante;
  AjouterCoursDesRessourcesLieesAReclasser(Evaluateur(), GenreProfesseur, MotAnnee);
  EXPECT_EQ(Moteur().CoursAReclasser, std::vector<std::uint32_t>{pere});
  courante.Numero = prof2;
  AjouterCoursDesRessourcesLieesAReclasser(Evaluateur(), GenreProfesseur, MotAnnee);
  moteurBase->Services().Contraintes = avant;
  EXPECT_EQ(Moteur().CoursAReclasser, (std::vector<std::uint32_t>{pere, duProf2}));
  // Re-evaluating the father keeps its children where they are and its volatile mark.
  ReclasserCours(Evaluateur(), pere);
  EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 1);
  EXPECT_EQ(DispositionCourante(base, pere), T("A"));
  ViderCoursAReclasser(Moteur());
  EXPECT_TRUE(Moteur().CoursAReclasser.empty());
}
