#include "app/application/TachesPlanifiees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "OutilsTaches.h"

namespace brevanor {
namespace {

using test::THorlogeEssai;

constexpr double uneHeure = 1.0 / 24.0;
constexpr double msParJour = 86400000.0;

// A task that counts its runs and answers the error it is given.
class TTacheComptee : public TCustomTachePlanifiee {
 public:
  using TCustomTachePlanifiee::TCustomTachePlanifiee;
  int Executions = 0;
  std::string Erreur;

 protected:
  TErreur* Executer() override {
    ++Executions;
    return Erreur.empty() ? nullptr : Creer<TErreur>(Erreur);
  }
};

// A task of actions whose permission the test gives.
class TTacheAutorisable : public TTacheSauvegarde {
 public:
  using TTacheSauvegarde::TTacheSauvegarde;
  bool Permise = false;
  bool Autorisee() override { return Permise; }
};

class TActionComptee : public TObjetInterfacable, public IActionSauvegarde {
 public:
  TActionComptee() : TObjetInterfacable(nullptr, false) {}
  int Executions = 0;
  TErreur* Executer() override {
    ++Executions;
    return nullptr;
  }
};

TEST(TachesPlanifiees, LaMargeEstDe5MsPar100MsAuPlus60s) {
  struct Cas {
    double Attente;  // in days
    std::uint32_t Intervalle;
  };
  const Cas cas[] = {
      {2 * uneHeure, 7200000u + 60000u},  // 360 s of margin, held to 60 s
      {10000 / msParJour, 10000u + 500u},
      {99 / msParJour, 99u},  // under 100 ms: no margin
      {0, 0u},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<std::uint32_t>::max()},
      {1e9, std::numeric_limits<std::uint32_t>::max()},  // beyond what a timer holds
  };
  for (const Cas& c : cas) EXPECT_EQ(IntervalleAvecMarge(c.Attente), c.Intervalle) << c.Attente;
}

TEST(TachesPlanifiees, LaMinuterieEstArmeePourLaPremiereOccurrenceApresMaintenant) {
  THorlogeEssai horloge{45000.5};
  struct Cas {
    const char* Nom;
    double Debut;  // from now, in periods
    double Attente;  // expected, in periods
  };
  const double periode = uneHeure;
  const Cas cas[] = {
      {"3,5 periodes en arriere: la 4e occurrence", -3.5, 0.5},
      {"dans une demi-periode", 0.5, 0.5},
      {"a l'instant meme: un jour", 0.0, 24.0},
  };
  for (const Cas& c : cas) {
    auto tache = CreerPossede<TTacheComptee>(false, horloge.Environnement());
    tache->SetPeriode(periode);
    tache->SetDebut(horloge.Maintenant + c.Debut * periode);
    tache->SetActive(true);
    EXPECT_TRUE(tache->Minuterie()->EstActive()) << c.Nom;
    EXPECT_EQ(tache->Minuterie()->GetIntervalle(), IntervalleAvecMarge(c.Attente * periode)) << c.Nom;
  }
  // A start that is no finite date counts as now; a start of 0 arms nothing.
  auto infini = CreerPossede<TTacheComptee>(false, horloge.Environnement());
  infini->SetPeriode(periode);
  infini->SetDebut(std::numeric_limits<double>::infinity());
  infini->SetActive(true);
  EXPECT_EQ(infini->Minuterie()->GetIntervalle(), IntervalleAvecMarge(1.0));
  auto sansDebut = CreerPossede<TTacheComptee>(false, horloge.Environnement());
  sansDebut->SetPeriode(periode);
  sansDebut->SetActive(true);
  EXPECT_FALSE(sansDebut->Minuterie()->EstActive());
  sansDebut->SetActive(false);
}

TEST(TachesPlanifiees, UneEcheanceManqueeNeCourtQuUneFoisEtUneTacheSansPeriodeSArrete) {
  THorlogeEssai horloge{45000.5};
  auto tache = CreerPossede<TTacheComptee>(false, horloge.Environnement());
  tache->SetPeriode(uneHeure);
  tache->SetDebut(horloge.Maintenant - 10 * uneHeure - uneHeure / 3);
  tache->SetActive(true);
  TPossede<TErreur> e(tache->ExecuterSiEcheance());
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(tache->Executions, 1);
  EXPECT_GT(tache->GetProchaine(), horloge.Maintenant);
  EXPECT_LT(tache->GetProchaine(), horloge.Maintenant + uneHeure);
  EXPECT_EQ(TPossede<TErreur>(tache->ExecuterSiEcheance()), nullptr);  // not due again
  EXPECT_EQ(tache->Executions, 1);

  // The timer's tick runs a due one-shot task once; it is then inactive and its timer off.
  auto unique = CreerPossede<TTacheComptee>(false, horloge.Environnement());
  unique->SetDebut(horloge.Maintenant - uneHeure);
  unique->SetUneSeuleFois(true);
  EXPECT_TRUE(unique->GetActive());
  static_cast<TMinuterieManuelle*>(unique->Minuterie())->Top();
  EXPECT_EQ(unique->Executions, 1);
  EXPECT_FALSE(unique->GetActive());
  EXPECT_FALSE(unique->Minuterie()->EstActive());
  unique->SetActive(true);
  EXPECT_EQ(TPossede<TErreur>(unique->ExecuterSiEcheance()), nullptr);  // still due: runs again
  EXPECT_EQ(unique->Executions, 2);

  // A next run time that is no finite date counts as now: no run, no endless step.
  auto infini = CreerPossede<TTacheComptee>(false, horloge.Environnement());
  infini->SetPeriode(uneHeure);
  infini->SetDebut(std::numeric_limits<double>::quiet_NaN());
  infini->SetActive(true);
  EXPECT_EQ(TPossede<TErreur>(infini->ExecuterSiEcheance()), nullptr);
  EXPECT_EQ(infini->Executions, 0);
}

// A next run time a whole number of periods back: one run, the next run time one period past
// now (not now itself, which would make the task due again at the next idle pass), and a task
// started that many periods back is armed for one period.
TEST(TachesPlanifiees, UneEcheanceDePeriodesEntieresEnArriereNeCourtQuUneFois) {
  struct Cas {
    double Periode;
    int Periodes;  // how many periods back
  };
  const double quartDHeure = uneHeure / 4;
  for (const Cas c : {Cas{quartDHeure, 1}, Cas{quartDHeure, 10}, Cas{quartDHeure, 96}, Cas{uneHeure, 10},
                      Cas{uneHeure, 3}, Cas{1.0, 7}}) {
    for (const double maintenant : {45000.5, 45000.5137, 46387.0415}) {
      THorlogeEssai horloge{maintenant};
      auto tache = CreerPossede<TTacheComptee>(false, horloge.Environnement());
      tache->SetPeriode(c.Periode);
      tache->SetDebut(maintenant - c.Periodes * c.Periode);
      tache->SetActive(true);
      EXPECT_EQ(tache->Minuterie()->GetIntervalle(), IntervalleAvecMarge(c.Periode))
          << c.Periodes << " x " << c.Periode << " at " << maintenant;
      EXPECT_EQ(TPossede<TErreur>(tache->ExecuterSiEcheance()), nullptr);
      EXPECT_EQ(tache->Executions, 1);
      EXPECT_NEAR(tache->GetProchaine() - maintenant, c.Periode, 1e-9) << c.Periodes << " x " << c.Periode;
      // A minute later it is not due again.
      horloge.Maintenant += 1.0 / 1440;
      EXPECT_EQ(TPossede<TErreur>(tache->ExecuterSiEcheance()), nullptr);
      EXPECT_EQ(tache->Executions, 1) << c.Periodes << " x " << c.Periode << " at " << maintenant;
    }
  }
}

TEST(TachesPlanifiees, UnLancementRefuseEstReessayeToutesLes10Secondes) {
  THorlogeEssai horloge{45000.5};
  auto tache = CreerPossede<TTacheAutorisable>(false, horloge.Environnement());
  auto* action = Creer<TActionComptee>();
  EXPECT_TRUE(tache->AjouterAction(action));
  EXPECT_FALSE(tache->AjouterAction(action));
  action->ActiverComptageReferences();  // the task's list holds it from now on
  tache->SetPeriode(uneHeure);
  tache->SetDebut(horloge.Maintenant - uneHeure / 2);
  tache->SetActive(true);
  auto* reessai = static_cast<TMinuterieManuelle*>(tache->MinuterieReessai());

  static_cast<TMinuterieManuelle*>(tache->Minuterie())->Top();  // due, refused
  EXPECT_EQ(action->Executions, 0);
  EXPECT_TRUE(reessai->EstActive());
  EXPECT_EQ(reessai->GetIntervalle(), 10000u);
  reessai->Top();  // still refused: still waiting
  EXPECT_TRUE(reessai->EstActive());
  tache->Permise = true;
  reessai->Top();
  EXPECT_EQ(action->Executions, 1);
  EXPECT_EQ(tache->GetNombreExecutions(), 1);
  EXPECT_FALSE(reessai->EstActive());

  // Deactivation stops a waiting retry; a waiting run is run by ExecuterEnAttente.
  tache->Permise = false;
  tache->Lancer();
  EXPECT_TRUE(reessai->EstActive());
  tache->SetActive(false);
  EXPECT_FALSE(reessai->EstActive());
  tache->Lancer();
  tache->Permise = true;
  tache->ExecuterEnAttente();
  EXPECT_EQ(action->Executions, 2);
  tache->ExecuterEnAttente();  // nothing waits any more
  EXPECT_EQ(action->Executions, 2);
}

TEST(TachesPlanifiees, LeServiceNeTientQueDesTachesEtLesFaitCourirAuRepos) {
  THorlogeEssai horloge{45000.5};
  auto tache = CreerPossede<TTacheComptee>(true, horloge.Environnement());
  EXPECT_EQ(tache->Minuterie(), nullptr);
  TServiceTachesPlanifiees* service = TSingletonTachesPlanifiees::Service();
  EXPECT_GE(service->Indice(tache.get()), 0);
  auto autre = CreerPossede<TObjetInterfacable>();
  EXPECT_FALSE(TSingletonTachesPlanifiees::ClasseStatique().Ajouter(autre.get()));
  EXPECT_LT(service->Indice(autre.get()), 0);

  tache->SetPeriode(uneHeure);
  tache->SetDebut(horloge.Maintenant - uneHeure / 2);
  tache->SetActive(true);
  tache->Erreur = "Echec de la tache";
  TPossede<TErreur> erreur(service->Travailler());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "Erreur de TServiceTachesPlanifiees");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultat(0)->Message(), "Echec de la tache");
  EXPECT_EQ(tache->Executions, 1);
  erreur.reset();

  // The idle pass of the application (group 0) runs the service.
  tache->Erreur.clear();
  horloge.Maintenant += uneHeure;
  TServicesApplication::ExecuterServices(0);
  EXPECT_EQ(tache->Executions, 2);
  tache.reset();
  EXPECT_EQ(service->ListeObjets()->Nombre(), 0);

  // In timer mode a run's error is published on the service's event.
  struct TEcouteurService : TObjetAbonne {
    bool Notification(TObject*, TypeEventId evenement, TObject* objet) override {
      if (auto* e = dynamic_cast<TErreur*>(objet); e != nullptr && evenement == EvenementTraitement)
        Messages.push_back(e->Message());
      return true;
    }
    std::vector<std::string> Messages;
  } ecouteur;
  const TypeEventId evenements[] = {EvenementTraitement};
  TSingletonTachesPlanifiees::ClasseStatique().Abonner(&ecouteur, evenements);
  auto minuterie = CreerPossede<TTacheComptee>(false, horloge.Environnement());
  minuterie->SetPeriode(uneHeure);
  minuterie->SetDebut(horloge.Maintenant - uneHeure / 2);
  minuterie->SetActive(true);
  minuterie->Erreur = "Echec en mode minuterie";
  static_cast<TMinuterieManuelle*>(minuterie->Minuterie())->Top();
  TSingletonTachesPlanifiees::ClasseStatique().Desabonner(&ecouteur);
  EXPECT_EQ(ecouteur.Messages, std::vector<std::string>{"Echec en mode minuterie"});
  EXPECT_TRUE(minuterie->Minuterie()->EstActive());  // armed again for the next occurrence
}

}  // namespace
}  // namespace brevanor
