#pragma once
// The fixture of the course action tests: the course sheet's fixture with a timetable facade
// over a base whose orders run (a fake engine, the calendars of one whole-year period, the
// fixture's "none" records), the whole-year period, and displays that can stop a change.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "core/services/Qo.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/resources/OutilsFichesCours.h"
#include "ui/resources/courses/models/TraductionIdentite.h"

namespace brevanor::test {

// The displays: a course's cards shown again can stop the change once.
class TAffichagesActions : public TFauxAffichagesFiches {
 public:
  std::uint32_t Refuse = 0;  // the course whose cards shown again raise an error
  std::vector<std::uint32_t> Retries;
  std::vector<std::uint8_t> ColonnesRetri;  // the columns of the last re-sort
  // The choosers' answers and the preferences.
  int Statut = -1, EntreeMonoBloc = 0, EntreeSeances = 0;
  std::vector<std::string> Choix;  // the choosers opened
  int ChoisirStatutExportCours() override {
    Choix.push_back("statut");
    return Statut;
  }
  int ChoisirImpressionMonoBlocCours() override {
    Choix.push_back("monobloc");
    return EntreeMonoBloc;
  }
  int ChoisirImpressionSeancesCours() override {
    Choix.push_back("seances");
    return EntreeSeances;
  }
  std::function<bool()> DialoguePeriodes;  // edits the record; none: cancelled
  bool ChoisirPeriodesCours() override { return DialoguePeriodes && DialoguePeriodes(); }
  bool Confirmer = true, Reinitialiser = false;
  bool ConfirmerModificationSelection(const std::string& texte, bool& reinitialiser) override {
    Choix.push_back(texte);
    reinitialiser = Reinitialiser;
    return Confirmer;
  }
  std::set<std::uint32_t> Standards;  // the courses of standard distribution
  bool RepartitionStandardCours(std::uint32_t cours) override { return Standards.count(cours) != 0; }
  bool DeplacementVerrouilles = true;  // the placement preference
  bool DeplacementCoursVerrouilles() override { return DeplacementVerrouilles; }
  std::function<void()> Pendant;  // called when a course's cards are hidden for its change
  void DiffuserAffichageCours(std::uint32_t cours, bool visible) override {
    if (!visible && Pendant) Pendant();
    if (visible && cours == Refuse) throw std::runtime_error("affichage");
  }
  void RecalculerTriCours(std::uint32_t cours, const std::vector<std::uint8_t>& colonnes) override {
    Retries.push_back(cours);
    ColonnesRetri = colonnes;
  }
};

// The base's "none" records: the fixture's own subject, alternation and weighting.
class TReferencesFixture : public IReferencesEmploiDuTemps {
 public:
  std::uint32_t Matiere = 0, Alternance = 0, Ponderation = 0;
  std::uint32_t MatiereVide() override { return Matiere; }
  std::uint32_t AlternanceVide() override { return Alternance; }
  std::uint32_t PonderationNeutre() override { return Ponderation; }
};

class ActionsCoursEssai : public FichesCoursEssai {
 protected:
  void SetUp() override {
    FichesCoursEssai::SetUp();
    fiches->Affichages = &actions;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    calendriers.Periodes[0] = TypeDomaineHebdomadaire::AnneeEntiere();
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    references.Matiere = matiere;
    references.Alternance = alternance;
    references.Ponderation = ponderation;
    referencesReelles = ServicesEmploiDuTemps(contexte, 0).References;
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    fiches->Facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(fiches->Facade, nullptr);
    kit->GestionnaireExceptions = [&](const std::exception& e) { erreurs.push_back(e.what()); };
    const TypePeriode annee = ArticleAnneeComplete();
    anneeComplete = Ajouter(GenrePeriode, &annee);
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = alternance;
    rel.NumeroPeriode = anneeComplete;
    ASSERT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel), 0u);
    fiches->TraductionCours = TraductionIdentite;
    ASSERT_EQ(TPeriode::NumeroAnneeComplete(base), anneeComplete);
  }
  // A course not placed on the weeks.
  std::uint32_t Cours(const TypeDomaineHebdomadaire& semaines) {
    TypeCours m = Marque(Modele(TCours::NonPlace(base), 1));
    m.Etat = EC_NonPlace;
    m.DomainePotentiel = semaines;
    m.DomaineCours = {};
    return CreerCours(m);
  }
  std::uint32_t Periode(const char* libelle, const TypeDomaineHebdomadaire& semaines, bool cloturee) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerPeriode(base, libelle, semaines, &r, 0, &n)) << TexteResultat(r);
    Liberer(r);
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = alternance;
    rel.NumeroPeriode = n;
    EXPECT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel), 0u);
    if (cloturee) {
      TypePeriode p;
      EXPECT_TRUE(TPeriode::LireArticle(base, n, p));
      p.EstCloturee = 1;
      EXPECT_TRUE(TypeQo::Modifier(TablePeriodes(base)->Curseur(), n, &p));
    }
    return n;
  }
  void Selection(std::initializer_list<std::uint32_t> cours) { Remplir(fiche.Cours, cours); }
  TypeDomaineHebdomadaire Semaines(std::uint32_t cours) { return Lire(cours).DomainePotentiel; }
  TDomaineAffiche& Affiche() { return DomaineAffiche(contexte, 0); }

  void TearDown() override {
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    ServicesEmploiDuTemps(contexte, 0).References = referencesReelles;
    FichesCoursEssai::TearDown();
  }

  TAffichagesActions actions;
  TFauxMoteur moteur;
  TFauxCalendriersEdt calendriers;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  TReferencesFixture references;
  IReferencesEmploiDuTemps* referencesReelles = nullptr;
  std::uint32_t anneeComplete = 0;
  std::vector<std::string> erreurs;
};

}  // namespace brevanor::test
