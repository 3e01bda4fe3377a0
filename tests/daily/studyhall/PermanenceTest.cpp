// The study-hall models on a school built through the orders: the class model over the year
// (busy parts covering the class, uncertain parts, statistics, sorting), over one week
// (cancelled courses, absences, merged ranges), the student model, the comparison of two
// measures and the computations the prints read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OutilsPermanence.h"
#include "daily/studyhall/CalculPermanences.h"
#include "daily/studyhall/InfosElevesPermanence.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Eleves.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/HeuresPlaces.h"
#include "platform/Dates.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {
namespace {

// The week-by-week layer's cancellations: the weeks each course is cancelled on.
class AnnulationsEssai : public IAbsencesParSemaine {
 public:
  std::map<std::uint32_t, TypeDomaineHebdomadaire> Annules;
  std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t) override { return nullptr; }
  bool RessourceAbsente(std::uint32_t, const TypeOccupation&) override { return false; }
  bool JourFerie(const TypeOccupation&) override { return false; }
  bool LireAbsence(std::int32_t, TAbsenceParSemaine&) override { return false; }
  TypeDomaineHebdomadaire AnnulerCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override { return {}; }
  TypeDomaineHebdomadaire RetablirCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override { return {}; }
  std::vector<TAnnulationCours> Annulations(std::uint32_t cours) override {
    if (Annules.count(cours) == 0) return {};
    TAnnulationCours a;
    a.Numero = 1, a.Cours = cours, a.Cause = CauseAnnulationTemporaire, a.Domaine = Annules[cours];
    return {a};
  }
  void ModifierDomaineAnnulation(std::uint32_t, const TypeDomaineHebdomadaire&) override {}
  void SupprimerAnnulations(const std::vector<std::uint32_t>&) override {}
  TypeDomaineHebdomadaire DomaineSubstitutions(std::uint32_t) override { return {}; }
};

class PermanenceEcole : public essai::TEcolePermanenceEssai {
 protected:
  void TearDown() override {
    TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).Services().Absences = nullptr;
    essai::TEcolePermanenceEssai::TearDown();
  }
  // The class in its lessons at steps 0 and 6 of day 0: its span is steps 1 to 5.
  void CoursDeLaClasse() {
    CoursA(GenreClasse, classe, 0);
    CoursA(GenreClasse, classe, 6);
  }
  std::vector<std::uint32_t> Parties(const TPlagePermanenceClasse& p) const { return p.PartiesDeClasse; }
  static TPlagePermanenceClasse& Classe(TPlagePermanence* p) { return dynamic_cast<TPlagePermanenceClasse&>(*p); }
  std::int32_t SemaineDeLAnnee() const { return TMethodesDomaine::PremiereSemaine(GrilleDeBase(base).DomainesFrequences[0]); }
};

TEST_F(PermanenceEcole, SansMotifRienNEstCalcule) {
  CoursDeLaClasse();
  for (const bool uneSemaine : {false, true}) {
    std::unique_ptr<TPermanence> m = Modele(uneSemaine, false, 0);
    EXPECT_FALSE(m->Calculer());
    EXPECT_EQ(m->GetPlage(1), nullptr);
    EXPECT_EQ(m->GetMaximum(), 0u);
    EXPECT_EQ(m->GetMoyenne(), 0.0);
    EXPECT_EQ(m->GetMinimum(), MinimumNonCalcule);
  }
}

TEST_F(PermanenceEcole, LesPartiesOccupeesDecidentDeLaClasseSurLAnnee) {
  CoursDeLaClasse();
  CoursA(GenrePartieDeClasse, a, 2);
  CoursA(GenrePartieDeClasse, b, 2);
  CoursA(GenrePartieDeClasse, g1, 3);
  std::unique_ptr<TPermanence> m = Modele(false, false, MotifPlacesSansCours);
  ASSERT_TRUE(m->Calculer());
  // Nothing at step 1: the whole class.
  TPlagePermanenceClasse& libre = Classe(m->GetPlage(1));
  EXPECT_EQ(libre.Classes, std::vector<std::uint32_t>{classe});
  EXPECT_EQ(libre.TexteEffectif(), "20");
  // A and B busy at step 2 add up to the class: nobody.
  EXPECT_EQ(m->GetPlage(2)->NombreRessources(), 0u);
  // G1 busy at step 3: the free parts, A uncertain as linked to G1; the class less G1.
  TPlagePermanenceClasse& partielle = Classe(m->GetPlage(3));
  EXPECT_TRUE(partielle.Classes.empty());
  EXPECT_EQ(Parties(partielle), (std::vector<std::uint32_t>{a, b, g2}));
  EXPECT_EQ(partielle.PartiesIncertaines, std::vector<std::uint32_t>{a});
  EXPECT_EQ(partielle.TexteEffectif(), "8?");
  EXPECT_EQ(partielle.NombreClasses(), 1u);
  // After the last lesson of the day, and on a day without lessons: nobody.
  EXPECT_EQ(m->GetPlage(7)->NombreRessources(), 0u);
  EXPECT_EQ(m->GetPlage(ppj + 3)->NombreRessources(), 0u);

  // Counted: the places of the span and those with a lesson (0, 20, 0, 8, 20, 20, 0).
  double moyenne = 0, ecart = 0;
  std::uint32_t nombreMaximum = 0, maximum = 0, minimum = 0;
  m->Statistiques(moyenne, ecart, nombreMaximum, maximum, minimum);
  EXPECT_EQ(maximum, 20u);
  EXPECT_EQ(nombreMaximum, 3u);
  EXPECT_EQ(minimum, 0u);
  EXPECT_DOUBLE_EQ(moyenne, 68.0 / 7);
  EXPECT_NEAR(ecart, std::sqrt(1264.0 / 7 - (68.0 / 7) * (68.0 / 7)), 1e-9);
  // Counted in classes the maximum is one class.
  m->SetEntite(EntiteClasses);
  EXPECT_EQ(m->GetMaximum(), 1u);

  // The busiest first; equal headcounts by day, then by step.
  m->SetEntite(EntiteClasseEleves);
  std::unique_ptr<TListePlagePermanence> liste = m->ListePlages();
  liste->Trier();
  ASSERT_GE(liste->Nombre(), 4u);
  EXPECT_EQ(liste->Element(0)->GetPlace(), 1u);
  EXPECT_EQ(liste->Element(1)->GetPlace(), 4u);
  EXPECT_EQ(liste->Element(2)->GetPlace(), 5u);
  EXPECT_EQ(liste->Element(3)->GetPlace(), 3u);
}

// Each class keeps its own day span, over the year and over one week, by class and by student: a
// second class whose lessons run later (steps 0, 3 and 9) neither widens nor narrows the first
// one's (steps 1 to 5).
TEST_F(PermanenceEcole, ChaqueClasseGardeSaPropreJournee) {
  CoursDeLaClasse();
  const std::uint32_t autre = essai::TEcolePermanenceEssai::Classe("3B", 15);
  for (std::uint32_t pas : {0u, 3u, 9u}) CoursA(GenreClasse, autre, pas);
  for (const bool uneSemaine : {false, true}) {
    SCOPED_TRACE(uneSemaine);
    std::unique_ptr<TPermanence> m =
        Modele(uneSemaine, false, MotifPlacesSansCours, uneSemaine ? SemaineDeLAnnee() : 0);
    ASSERT_TRUE(m->Calculer());
    struct TCas {
      std::uint32_t Pas;
      std::vector<std::uint32_t> Classes;
    };
    for (const TCas& c : {TCas{1, {classe, autre}}, TCas{3, {classe}}, TCas{5, {classe, autre}}, TCas{6, {autre}},
                          TCas{7, {autre}}, TCas{9, {}}}) {
      SCOPED_TRACE(c.Pas);
      TPlagePermanence* p = m->GetPlage(c.Pas);
      if (c.Classes.empty()) {
        EXPECT_TRUE(p == nullptr || p->NombreRessources() == 0u);
        continue;
      }
      ASSERT_NE(p, nullptr);
      std::vector<std::uint32_t> classes = Classe(p).Classes;
      std::sort(classes.begin(), classes.end());
      std::vector<std::uint32_t> attendues = c.Classes;
      std::sort(attendues.begin(), attendues.end());
      EXPECT_EQ(classes, attendues);
    }
  }

  // The same spans by student: one student in each class.
  std::vector<std::uint32_t> eleves;
  for (const std::uint32_t c : {classe, autre}) {
    TypeEleve el = TEleve::Vierge(base);
    EcrireTexteCourt(&el.Nom, LongueurNomEleve, "E" + std::to_string(c));
    const std::uint32_t e = essai::detail::ecoleOrdresCreer(base, "ELEVE", "TOrdreCreerEleveSurModele", el, ecole);
    ASSERT_NE(e, 0u) << ecole.Erreur;
    ASSERT_TRUE(AffecterEleveARessource(base, c, e, GenreClasse, false));
    eleves.push_back(e);
  }
  TypeEleve lu;
  ASSERT_TRUE(TEleve::LireArticle(base, eleves[0], lu));
  const std::uint32_t deA = eleves[0], deB = eleves[1];
  for (const bool uneSemaine : {false, true}) {
    SCOPED_TRACE(uneSemaine);
    std::unique_ptr<TPermanence> m =
        Modele(uneSemaine, true, MotifPlacesSansCours, uneSemaine ? SemaineDeLAnnee() : 0);
    m->SetRegimes({lu.InfosScolarite[0].Regime});
    ASSERT_TRUE(m->Calculer());
    struct TCas {
      std::uint32_t Pas;
      std::vector<std::uint32_t> Eleves;
    };
    for (const TCas& c : {TCas{1, {deA, deB}}, TCas{3, {deA}}, TCas{5, {deA, deB}}, TCas{6, {deB}}, TCas{7, {deB}},
                          TCas{9, {}}}) {
      SCOPED_TRACE(c.Pas);
      TPlagePermanence* p = m->GetPlage(c.Pas);
      if (c.Eleves.empty()) {
        EXPECT_TRUE(p == nullptr || p->NombreRessources() == 0u);
        continue;
      }
      ASSERT_NE(p, nullptr);
      std::vector<std::uint32_t> trouves = dynamic_cast<TPlagePermanenceEleve&>(*p).Eleves;
      std::sort(trouves.begin(), trouves.end());
      std::vector<std::uint32_t> attendus = c.Eleves;
      std::sort(attendus.begin(), attendus.end());
      EXPECT_EQ(trouves, attendus);
    }
  }
}

// A second class with a lesson on week A only and a busy part, beside the first: over the year
// and on a week B it is in study hall at its week-A step, not on a week A; where its part is busy
// only its other part joins the first class; after the first class's day it stands alone.
TEST_F(PermanenceEcole, UneSecondeClasseAvecQuinzaineEtPartieGardeSesPropresPlages) {
  CoursDeLaClasse();
  const std::uint32_t autre = essai::TEcolePermanenceEssai::Classe("3B", 15);
  const std::vector<std::uint32_t> parties = CreerPartitionEssai(base, autre, "Moitiés B", {"3B-a", "3B-b"}, ecole, {9, 6});
  ASSERT_EQ(parties.size(), 2u);
  for (std::uint32_t pas : {0u, 8u}) CoursA(GenreClasse, autre, pas);
  CoursA(GenreClasse, autre, 2, true);
  CoursA(GenrePartieDeClasse, parties[0], 4);
  struct TCas {
    std::uint32_t Pas;
    std::vector<std::uint32_t> Classes, Parties;
    std::string Effectif;
  };
  const std::int32_t semaineA = SemaineDeLAnnee();
  for (const std::int32_t semaine : {0, semaineA, semaineA + 1}) {
    SCOPED_TRACE(semaine);
    std::unique_ptr<TPermanence> m = Modele(semaine != 0, false, MotifPlacesSansCours, semaine);
    ASSERT_TRUE(m->Calculer());
    const bool libreEnA = semaine != semaineA;
    const std::vector<TCas> cas{
        {1, {classe, autre}, {}, "35"},
        {2, libreEnA ? std::vector<std::uint32_t>{classe, autre} : std::vector<std::uint32_t>{classe}, {},
         libreEnA ? "35" : "20"},
        {4, {classe}, {parties[1]}, "26"},
        {7, {autre}, {}, "15"},
    };
    for (const TCas& c : cas) {
      SCOPED_TRACE(c.Pas);
      ASSERT_NE(m->GetPlage(c.Pas), nullptr);
      TPlagePermanenceClasse& p = Classe(m->GetPlage(c.Pas));
      std::vector<std::uint32_t> classes = p.Classes, attendues = c.Classes;
      std::sort(classes.begin(), classes.end());
      std::sort(attendues.begin(), attendues.end());
      EXPECT_EQ(classes, attendues);
      EXPECT_EQ(Parties(p), c.Parties);
      EXPECT_EQ(p.TexteEffectif(), c.Effectif);
    }
    EXPECT_TRUE(m->GetPlage(8) == nullptr || m->GetPlage(8)->NombreRessources() == 0u);
  }
}

TEST_F(PermanenceEcole, UneClasseOccupeeEnSemaineASeulementEstEvalueeEnSemaineB) {
  CoursDeLaClasse();
  CoursA(GenreClasse, classe, 2, true);
  std::unique_ptr<TPermanence> m = Modele(false, false, MotifPlacesSansCours);
  ASSERT_TRUE(m->Calculer());
  TPlagePermanenceClasse& p = Classe(m->GetPlage(2));
  EXPECT_EQ(p.Classes, std::vector<std::uint32_t>{classe});
  EXPECT_TRUE(p.Occupee);
}

TEST_F(PermanenceEcole, UneSemaineSuitSesAnnulationsEtSesAbsences) {
  CoursDeLaClasse();
  const std::uint32_t cg1 = CoursA(GenrePartieDeClasse, g1, 3), cg2 = CoursA(GenrePartieDeClasse, g2, 3);
  const std::int32_t semaine = SemaineDeLAnnee();
  const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
  AnnulationsEssai annulations;
  TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).Services().Absences = &annulations;
  for (std::uint32_t c : {cg1, cg2}) annulations.Annules[c] = w;

  // Courses not replaced only: both language groups are sent, 20 students, not 24; a free
  // place sends nobody; another week has no cancellation.
  std::unique_ptr<TPermanence> annules = Modele(true, false, MotifCoursNonRemplaces, semaine);
  ASSERT_TRUE(annules->Calculer());
  ASSERT_NE(annules->GetPlage(3), nullptr);
  EXPECT_EQ(Parties(Classe(annules->GetPlage(3))), (std::vector<std::uint32_t>{g1, g2}));
  EXPECT_EQ(annules->GetPlage(3)->NombreEleves(), 20u);
  EXPECT_EQ(annules->GetPlage(1), nullptr);
  std::unique_ptr<TPermanence> autre = Modele(true, false, MotifCoursNonRemplaces, semaine + 1);
  ASSERT_TRUE(autre->Calculer());
  EXPECT_EQ(autre->GetPlage(3), nullptr);

  // Places without course: equal neighbours make one range; the class absent at step 1 of
  // that week is never in study hall there.
  const TPlacesAnnuelles places(base);
  const std::uint32_t annuelle = places.PlaceAnnuelle(1, semaine);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerAbsence(base, GA_AbsClasse, classe, 1, annuelle, annuelle, false, &r)) << essai::detail::ecoleOrdresTexte(r);
  std::unique_ptr<TPermanence> libres = Modele(true, false, MotifPlacesSansCours, semaine);
  ASSERT_TRUE(libres->Calculer());
  EXPECT_EQ(libres->GetPlage(1), nullptr);
  TPlagePermanence* fusion = libres->GetPlage(4);
  ASSERT_NE(fusion, nullptr);
  EXPECT_EQ(fusion, libres->GetPlage(5));
  EXPECT_EQ(fusion->GetPlace(), 4u);
  EXPECT_EQ(fusion->GetDuree(), 2u);
  EXPECT_EQ(fusion->NombreEleves(), 20u);
  // Its label: the day, its date in the week, the start of step 4 and the end of step 5.
  const std::string date =
      platform::FormaterDate("dd/mm/yyyy", TPlacesAnnuelles(base).DateDePlace(4, semaine));
  EXPECT_EQ(fusion->Libelle(), TJoursOuvres::NomJourCapitalise(contexte, 0, true, true) + " " + date + " " +
                                   TexteHeurePlace(contexte, base->GetNumero(), 0, 4) + " - " +
                                   TexteHeurePlace(contexte, base->GetNumero(), 1, 5));
  EXPECT_EQ(fusion->Libelle().rfind("Lundi ", 0), 0u) << fusion->Libelle();
}

TEST_F(PermanenceEcole, UnEleveLibreDansSaClasseMaisPrisDansUnePartieNEstPasEnPermanence) {
  CoursDeLaClasse();
  CoursA(GenrePartieDeClasse, a, 2);
  std::vector<std::uint32_t> eleves;
  for (const std::uint32_t partie : {a, b}) {
    TypeEleve el = TEleve::Vierge(base);
    EcrireTexteCourt(&el.Nom, LongueurNomEleve, "E" + std::to_string(partie));
    const std::uint32_t e = essai::detail::ecoleOrdresCreer(base, "ELEVE", "TOrdreCreerEleveSurModele", el, ecole);
    ASSERT_NE(e, 0u) << ecole.Erreur;
    ASSERT_TRUE(AffecterEleveARessource(base, classe, e, GenreClasse, false));
    ASSERT_TRUE(AffecterEleveARessource(base, partie, e, GenrePartieDeClasse, false));
    eleves.push_back(e);
  }
  TypeEleve lu;
  ASSERT_TRUE(TEleve::LireArticle(base, eleves[0], lu));
  ASSERT_NE(lu.InfosScolarite[0].Regime, 0u);
  for (const bool uneSemaine : {true, false}) {
    std::unique_ptr<TPermanence> m = Modele(uneSemaine, true, MotifPlacesSansCours, uneSemaine ? SemaineDeLAnnee() : 0);
    m->SetRegimes({lu.InfosScolarite[0].Regime});
    ASSERT_TRUE(m->Calculer()) << uneSemaine;
    ASSERT_NE(m->GetPlage(2), nullptr);
    EXPECT_EQ(dynamic_cast<TPlagePermanenceEleve&>(*m->GetPlage(2)).Eleves, std::vector<std::uint32_t>{eleves[1]});
    EXPECT_EQ(dynamic_cast<TPlagePermanenceEleve&>(*m->GetPlage(1)).Eleves, eleves);
    EXPECT_EQ(m->GetPlage(1)->NombreClasses(), 1u);
  }
  // The list's rows: the class, then its students of the exit regimes accepted.
  std::unique_ptr<TPermanence> semaine = Modele(true, true, MotifPlacesSansCours, SemaineDeLAnnee());
  semaine->SetRegimes({lu.InfosScolarite[0].Regime});
  ASSERT_TRUE(semaine->Calculer());
  TInfosElevesPermanence infos(base);
  const std::vector<std::uint32_t> sorties{lu.InfosScolarite[0].RegimeSortie}, autres{lu.InfosScolarite[0].RegimeSortie + 1000};
  infos.Remplir(semaine->GetPlage(1), &sorties);
  ASSERT_EQ(infos.NombreLignes(), 3);
  EXPECT_FALSE(infos.Ligne(1).Eleve);
  EXPECT_EQ(infos.Ligne(1).Classe, "3A");
  EXPECT_EQ(infos.Ligne(1).NombreConcernes, 2);
  EXPECT_TRUE(infos.Ligne(2).Eleve);
  EXPECT_EQ(infos.Ligne(2).Nom, "E" + std::to_string(a));
  EXPECT_EQ(infos.Ligne(3).Nom, "E" + std::to_string(b));
  infos.Remplir(semaine->GetPlage(1), &autres);
  ASSERT_EQ(infos.NombreLignes(), 1);
  EXPECT_EQ(infos.Ligne(1).NombreConcernes, 0);
  infos.Remplir(semaine->GetPlage(1), nullptr);
  EXPECT_EQ(infos.NombreLignes(), 0);

  // A regime nobody has: nobody.
  std::unique_ptr<TPermanence> aucun = Modele(true, true, MotifPlacesSansCours, SemaineDeLAnnee());
  aucun->SetRegimes({lu.InfosScolarite[0].Regime + 1000});
  ASSERT_TRUE(aucun->Calculer());
  EXPECT_EQ(aucun->GetPlage(1), nullptr);
}

// A measure of given statistics.
class MesureEssai : public TObjetInterfacable, public IOptimiseurEvaluationPermanence {
  BV_CLASSE(MesureEssai)

 public:
  MesureEssai(std::uint32_t maximum, std::uint32_t nombre, double moyenne, double ecart)
      : maximum_(maximum), nombre_(nombre), moyenne_(moyenne), ecart_(ecart) {}
  bool EstMeilleurQue(IOptimiseurEvaluation*) override { return false; }
  double Moyenne() override { return moyenne_; }
  double EcartType() override { return ecart_; }
  std::uint32_t Minimum() override { return 0; }
  std::uint32_t Maximum() override { return maximum_; }
  std::uint32_t NombreMaximum() override { return nombre_; }

 private:
  std::uint32_t maximum_, nombre_;
  double moyenne_, ecart_;
};
BV_DEFINIR_CLASSE(MesureEssai, TObjetInterfacable, IOptimiseurEvaluationPermanence, IOptimiseurEvaluation)

TEST_F(PermanenceEcole, UnMaximumPlusBasEstMeilleurAvantLeNombreEtLaMoyenne) {
  CoursDeLaClasse();
  std::unique_ptr<TPermanence> m = Modele(false, false, MotifPlacesSansCours);
  ASSERT_TRUE(m->Calculer());
  IOptimiseurEvaluationPermanence* e = m->GetEvaluation();
  ASSERT_NE(e, nullptr);
  // The model: maximum 20 at 5 places (steps 1 to 5), the lessons counted at 0.
  ASSERT_EQ(e->Maximum(), 20u);
  ASSERT_EQ(e->NombreMaximum(), 5u);
  const double somme = e->Moyenne() + e->EcartType();
  struct Cas {
    std::uint32_t Maximum, Nombre;
    double Moyenne, Ecart;
    bool Meilleur;
  };
  for (const Cas& c : {Cas{21, 1, 0.5, 0.1, true}, Cas{19, 9, 30, 10, false}, Cas{20, 6, 0, 0, true},
                       Cas{20, 4, 40, 0, false}, Cas{20, 5, somme + 1, 0, true}, Cas{20, 5, somme - 1, 0, false},
                       Cas{20, 5, somme, 0, false}}) {
    MesureEssai autre(c.Maximum, c.Nombre, c.Moyenne, c.Ecart);
    EXPECT_EQ(e->EstMeilleurQue(&autre), c.Meilleur) << c.Maximum << " " << c.Nombre << " " << c.Moyenne;
  }
  // Equal statistics are not better either way.
  std::unique_ptr<TPermanence> pareil = Modele(false, false, MotifPlacesSansCours);
  ASSERT_TRUE(pareil->Calculer());
  EXPECT_FALSE(e->EstMeilleurQue(pareil->GetEvaluation()));
  EXPECT_FALSE(pareil->GetEvaluation()->EstMeilleurQue(e));
  EXPECT_EQ(Modele(true, false, MotifPlacesSansCours)->GetEvaluation(), nullptr);
}

TEST_F(PermanenceEcole, LesBornesDeRamassageGardentLeurOrdre) {
  std::unique_ptr<TPermanence> m = Modele(false, false, MotifPlacesSansCours);
  EXPECT_EQ(m->GetBorneRamassage(false), ppj);
  EXPECT_EQ(m->SetBorneRamassage(true, 3), 3u);
  EXPECT_EQ(m->SetBorneRamassage(true, ppj), 3u);       // not below the departure
  EXPECT_EQ(m->SetBorneRamassage(false, 2), ppj);       // not above the arrival
  EXPECT_EQ(m->SetBorneRamassage(false, ppj + 1), ppj);  // beyond the day
  EXPECT_EQ(m->SetBorneRamassage(false, 8), 8u);
  // A one-week model keeps one week, a week set adds it.
  std::unique_ptr<TPermanence> semaine = Modele(true, false, MotifPlacesSansCours, 5);
  semaine->SetSemaine(7);
  EXPECT_EQ(semaine->GetDomaine(), TypeDomaineHebdomadaire::Intervalle(7, 7));
  std::unique_ptr<TPermanence> domaine = TPermanence::Creer(base, TypeDomaineHebdomadaire::Intervalle(5, 5), false, false);
  domaine->SetSemaine(7);
  EXPECT_TRUE(domaine->GetDomaine().Contient(5));
  EXPECT_TRUE(domaine->GetDomaine().Contient(7));
}

TEST_F(PermanenceEcole, LesImpressionsLisentLesCreneauxDuModele) {
  CoursDeLaClasse();
  CoursA(GenrePartieDeClasse, g1, 3);
  TFabriquePermanencesBase fabrique(base);
  std::unique_ptr<ICalculPermanences> calcul = fabrique.CreerToutesSemaines();
  TParametresPermanences p;
  p.TypesCours = MotifPlacesSansCours;
  calcul->Calculer(p);
  TCreneauPermanence c;
  ASSERT_TRUE(calcul->Creneau(1, c));
  EXPECT_EQ(c.Chiffre, 1);
  EXPECT_EQ(c.SecondChiffre, "20");
  EXPECT_EQ(c.Longueur, 1u);
  EXPECT_EQ(c.Elements, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{2, classe}}));
  ASSERT_TRUE(calcul->Creneau(3, c));
  EXPECT_EQ(c.SecondChiffre, "8?");
  EXPECT_EQ(c.Elements.size(), 3u);
  EXPECT_FALSE(calcul->Creneau(7, c));
  EXPECT_EQ(fabrique.CreerSemaine(0, {}), nullptr);
}

}  // namespace
}  // namespace brevanor
