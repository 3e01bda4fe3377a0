// The school-life work groups declared by the generic routine, with their own handlers: the
// councils' period listener, the meetings' prerequisites and sheet, the captions of "QUOTI"
// and "SERV", and the statistics tab that needs a base.
#include <gtest/gtest.h>

#include <string>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeConseil.h"
#include "app/application/GroupesDeTravail.h"
#include "app/windows/GestionnairesVieScolaire.h"
#include "app/windows/OutilsGroupes.h"
#include "core/services/Services.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {
namespace {

constexpr std::uint8_t AvecNotification = 1;

class TRencontresEssai : public IRencontres {
 public:
  bool Possible = true;
  int Messages = 0;
  int Fiches = 0;
  bool VerifierConditionsRencontres() override {
    if (!Possible) ++Messages;  // the check tells what is missing
    return Possible;
  }
  bool FicheRencontreExiste() const override { return Fiches > 0; }
  void CreerFicheRencontre() override { ++Fiches; }
};

class TSemainesEssai : public ISemainesConseils {
 public:
  TypeDomaineHebdomadaire DomaineConseil() const override { return TypeDomaineHebdomadaire::Intervalle(10, 12); }
};

// The application the councils' listener registers with: one of the client-server chain.
class TApplicationConseilEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The set of the fixture, the application of the listener, and the neighbours' slots, given
// back at the end.
class GestionnairesVieScolaire : public GroupesDeTravailBase {
 protected:
  void SetUp() override {
    GroupesDeTravailBase::SetUp();
    Contexte.Fonctionnalites = {"GestionConseils", "GestionRencontre", "GestionCourrier", "GestionAbsences"};
    DefinirRencontres(&RencontresEssai);
    DefinirSemainesConseils(&Semaines);
  }
  void TearDown() override {
    GroupesDeTravailBase::TearDown();
    DefinirRencontres(nullptr);
    DefinirSemainesConseils(nullptr);
  }
  void Declarer(std::initializer_list<const char*> cles) {
    for (const char* cle : cles) ASSERT_NE(Groupes->DeclarerGroupe(cle, *DeclarationGroupeDeTravail(cle)), nullptr) << cle;
    MettreAJour();
  }
  void MettreAJour() {
    bool change = false;
    Groupes->MettreAJourArborescence(change);
  }
  TObjetAffichage* Groupe(const char* cle) const { return Groupes->Chercher(cle); }
  int Ecouteurs() const { return ApplicationClient->InterfacesSupportant(IEcouteurPeriode::IID)->Nombre(); }
  std::string Courant() const { return Groupes->Courant() != nullptr ? Groupes->Courant()->Nom : std::string(); }

  TPossede<TApplicationConseilEssai> ApplicationClient = CreerPossede<TApplicationConseilEssai>();
  TRencontresEssai RencontresEssai;
  TSemainesEssai Semaines;
};

TEST_F(GestionnairesVieScolaire, LesSixGroupesSeDeclarentParLaRoutineCommune) {
  Declarer({"ABS", "QUOTI", "CONS", "RENC", "SERV", "COUR"});
  // The default layout: "SERV" and "ABS" are declared but absent.
  for (const auto& [cle, present] : {std::pair{"ABS", false}, std::pair{"SERV", false}, std::pair{"QUOTI", true},
                                     std::pair{"CONS", true}, std::pair{"RENC", true}, std::pair{"COUR", true}}) {
    TObjetAffichage* g = Groupe(cle);
    ASSERT_NE(g, nullptr) << cle;
    EXPECT_EQ(g->Visible, present) << cle;
  }
}

// The tabs whose first displays may be absent open on the present one: the delegates' card
// without student management, the unavailabilities without the students' personal data;
// in "RENC" the later of the two defaults of "PROF".
TEST_F(GestionnairesVieScolaire, LesOngletsOuvrentSurLeurAffichagePresent) {
  Declarer({"CONS", "RENC"});
  auto courant = [&](const char* groupe, const char* onglet) {
    TObjetAffichage* o = Groupe(groupe)->Enfants->Chercher(onglet);
    return o && o->Enfants->Courant() ? o->Enfants->Courant()->Nom : std::string();
  };
  EXPECT_EQ(courant("CONS", "ELEVE"), "LISTEDELEGUE");
  EXPECT_EQ(courant("CONS", "RESP"), "LISTE");
  EXPECT_EQ(courant("RENC", "PROF"), "INDISPO");
  Contexte.Consultation = true;
  Contexte.DroitsEssai.AutoriserConseils = Contexte.DroitsEssai.AutoriserRencontres = 1;
  Contexte.DroitsEssai.AutoriserDonneesPersoProf = 1;
  MettreAJour();
  EXPECT_EQ(courant("CONS", "ELEVE"), "INDISPO");
  EXPECT_EQ(courant("CONS", "RESP"), "INDISPO");
  EXPECT_EQ(courant("CONS", "PROF"), "LISTE");
}

TEST_F(GestionnairesVieScolaire, ConseilsCourantsUnRecalculRemetLesSemainesDesConseilsPuisPlusApresLesAvoirQuittes) {
  Declarer({"CONS", "COUR"});
  TDomaineAffiche& domaine = DomaineAffiche(ApplicationClient->Contexte(), ApplicationClient->Contexte().NumeroBaseCourante());
  ASSERT_TRUE(Groupe("CONS")->Activer(false, AvecNotification));
  EXPECT_EQ(Ecouteurs(), 1);
  NotifierPeriodeRecalculee(*ApplicationClient, 2);
  EXPECT_EQ(domaine.PeriodeCourante, 2U);
  EXPECT_EQ(domaine.Domaine, Semaines.DomaineConseil());

  ASSERT_TRUE(Groupe("COUR")->Activer(false, AvecNotification));
  EXPECT_EQ(Ecouteurs(), 0);
  domaine.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  NotifierPeriodeRecalculee(*ApplicationClient, 1);
  EXPECT_EQ(domaine.Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
}

// A tree update that makes "CONS" absent replaces it without notification: it stops listening.
TEST_F(GestionnairesVieScolaire, ConseilsRemplacesParLaMiseAJourNEcoutentPlus) {
  Declarer({"COUR", "CONS"});
  ASSERT_TRUE(Groupe("CONS")->Activer(false, AvecNotification));
  ASSERT_EQ(Ecouteurs(), 1);
  Contexte.Fonctionnalites.erase("GestionConseils");
  MettreAJour();
  EXPECT_EQ(Courant(), "COUR");
  EXPECT_EQ(Ecouteurs(), 0);
}

// Freed while current, the work group leaves no interface of its own with the application.
TEST_F(GestionnairesVieScolaire, ConseilsLibresNeLaissentPasDEcouteurALApplication) {
  Declarer({"CONS"});
  ASSERT_TRUE(Groupe("CONS")->Activer(false, AvecNotification));
  ASSERT_EQ(Ecouteurs(), 1);
  Groupes.reset();
  EXPECT_EQ(Ecouteurs(), 0);
  NotifierPeriodeRecalculee(*ApplicationClient, 1);
}

TEST_F(GestionnairesVieScolaire, RencontresSansPrerequisMontrentLeMessageEtLeGroupePrecedentReste) {
  Declarer({"COUR", "RENC"});
  ASSERT_TRUE(Groupe("COUR")->Activer(false, AvecNotification));
  RencontresEssai.Possible = false;
  EXPECT_FALSE(Groupe("RENC")->Activer(false, AvecNotification));
  EXPECT_EQ(RencontresEssai.Messages, 1);
  EXPECT_EQ(Courant(), "COUR");
  EXPECT_EQ(RencontresEssai.Fiches, 0);
  // Without notification (a program's activation) the check is not asked.
  EXPECT_TRUE(Groupe("RENC")->Activer(false, 0));
  EXPECT_EQ(RencontresEssai.Messages, 1);
}

TEST_F(GestionnairesVieScolaire, LaFicheDesRencontresEstCreeeUneSeuleFois) {
  Declarer({"COUR", "RENC"});
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Groupe("RENC")->Activer(false, AvecNotification));
    ASSERT_TRUE(Groupe("COUR")->Activer(false, AvecNotification));
  }
  EXPECT_EQ(RencontresEssai.Fiches, 1);
  EXPECT_EQ(Groupes->Valeurs.TypeAffichageCourant, 12);
  ASSERT_TRUE(Groupe("RENC")->Activer(false, AvecNotification));
  EXPECT_EQ(Groupes->Valeurs.TypeAffichageCourant, 11);
}

TEST_F(GestionnairesVieScolaire, LaVieQuotidienneSansAbsencesSAppelleGestionParSemaine) {
  Declarer({"QUOTI"});
  TObjetAffichage* quoti = Groupe("QUOTI");
  const QString avecAbsences = quoti->Libelle;
  Contexte.Fonctionnalites.erase("GestionAbsences");
  MettreAJour();
  EXPECT_EQ(quoti->Libelle, QString("Gestion par semaine"));
  EXPECT_EQ(quoti->LibelleCourt, QString("Gestion par semaine"));
  Contexte.Fonctionnalites.insert("GestionAbsences");
  MettreAJour();
  EXPECT_EQ(quoti->Libelle, avecAbsences);
  EXPECT_NE(quoti->Libelle, QString("Gestion par semaine"));
}

// "SERV" sets its captions again at every update, and a caption that changed is a change of
// the tree even while the work group stays absent.
TEST_F(GestionnairesVieScolaire, LesServicesRemettentLeursLibellesEtLeSignalent) {
  Declarer({"SERV"});
  TObjetAffichage* serv = Groupe("SERV");
  const QString libelle = serv->Libelle, court = serv->LibelleCourt;
  bool change = true;
  Groupes->MettreAJourArborescence(change);
  EXPECT_FALSE(change);
  serv->Libelle = "autre";
  serv->LibelleCourt = "aut";
  Groupes->MettreAJourArborescence(change);
  EXPECT_TRUE(change);
  EXPECT_FALSE(serv->Visible);
  EXPECT_EQ(serv->Libelle, libelle);
  EXPECT_EQ(serv->LibelleCourt, court);
}

TEST_F(GestionnairesVieScolaire, SansBaseLesGroupesSontMontresMaisNonChoisisEtLesStatistiquesRefusees) {
  Contexte.Chargee = false;
  Application.Chargee = false;
  Declarer({"QUOTI", "COUR"});
  TObjetAffichage* quoti = Groupe("QUOTI");
  EXPECT_TRUE(quoti->Visible);
  EXPECT_FALSE(quoti->Actif);
  TObjetAffichage* stat = quoti->Enfants->Chercher("STAT");
  ASSERT_NE(stat, nullptr);
  EXPECT_TRUE(stat->Visible);
  EXPECT_FALSE(stat->Activer(false, AvecNotification));
  Contexte.Chargee = Application.Chargee = true;
  MettreAJour();
  EXPECT_TRUE(stat->Activer(false, AvecNotification));
}

}  // namespace
}  // namespace brevanor::test
