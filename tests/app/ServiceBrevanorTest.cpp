#include "app/application/ServiceBrevanor.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace brevanor::test {
namespace {

// A service manager in the test's hands: the dispatcher runs the table's main procedure, then
// hands the controls the test sends to the registered handler, on the dispatcher's thread,
// until a stopped status is reported; a failing one returns at once with its error.
class TRepartiteurFactice : public IRepartiteurServices {
 public:
  std::uint32_t ErreurDepart = 0;  // not 0: the dispatcher fails with it

  bool Repartir(const std::vector<TEntreeTableService>& table, std::uint32_t& erreur) override {
    {
      std::lock_guard v(M);
      Table = table;
    }
    if (ErreurDepart != 0) {
      erreur = ErreurDepart;
      return false;
    }
    table.front().ProcedurePrincipale();
    for (;;) {
      std::function<void(std::uint32_t)> gestionnaire;
      std::uint32_t controle = 0;
      {
        std::unique_lock v(M);
        C.wait(v, [&] { return Arrete || !Controles.empty(); });
        if (Arrete) return true;
        controle = Controles.front();
        Controles.pop_front();
        gestionnaire = Gestionnaire;
      }
      gestionnaire(controle);
    }
  }
  THandleStatutService EnregistrerGestionnaire(const std::string& nom,
                                               std::function<void(std::uint32_t)> gestionnaire) override {
    std::lock_guard v(M);
    NomEnregistre = nom;
    Gestionnaire = std::move(gestionnaire);
    return 77;
  }
  bool SignalerStatut(THandleStatutService handle, const TStatutService& statut) override {
    std::lock_guard v(M);
    Signales.push_back({handle, statut});
    if (statut.EtatCourant == SERVICE_ARRETE) Arrete = true;
    C.notify_all();
    return true;
  }

  // Waits until the service has reported that it runs.
  void AttendreEnCours() {
    std::unique_lock v(M);
    C.wait(v, [&] {
      for (const auto& s : Signales)
        if (s.second.EtatCourant == SERVICE_EN_COURS) return true;
      return false;
    });
  }
  void EnvoyerControle(std::uint32_t controle) {
    std::lock_guard v(M);
    Controles.push_back(controle);
    C.notify_all();
  }
  std::vector<std::pair<THandleStatutService, TStatutService>> StatutsSignales() {
    std::lock_guard v(M);
    return Signales;
  }
  std::vector<TEntreeTableService> TableRecue() {
    std::lock_guard v(M);
    return Table;
  }
  std::string NomDuGestionnaire() {
    std::lock_guard v(M);
    return NomEnregistre;
  }

 private:
  std::mutex M;
  std::condition_variable C;
  std::deque<std::uint32_t> Controles;
  std::function<void(std::uint32_t)> Gestionnaire;
  std::vector<TEntreeTableService> Table;
  std::string NomEnregistre;
  std::vector<std::pair<THandleStatutService, TStatutService>> Signales;
  bool Arrete = false;
};

// The main thread's message loop, reduced to its quit message.
class TApplicationFactice : public IApplicationService {
 public:
  void PosterQuitterAuThreadPrincipal() override {
    std::lock_guard v(M);
    ++Quitter;
    C.notify_all();
  }
  // The loop: runs until the quit message comes.
  void Boucle() {
    std::unique_lock v(M);
    C.wait(v, [&] { return Quitter > 0; });
  }
  int MessagesQuitter() {
    std::lock_guard v(M);
    return Quitter;
  }

 private:
  std::mutex M;
  std::condition_variable C;
  int Quitter = 0;
};

constexpr TStatutService statutEnCours{SERVICE_PROCESSUS_PROPRE_ET_PARTAGE, SERVICE_EN_COURS, SERVICE_ACCEPTE_ARRET, 0, 0, 0, 0};
constexpr TStatutService statutArrete{SERVICE_PROCESSUS_PROPRE_ET_PARTAGE, SERVICE_ARRETE, SERVICE_ACCEPTE_ARRET, 0, 0, 0, 0};

TEST(ServiceBrevanor, LeModeServiceDemandeUnNomEtLeCommutateurSvcApresUnTiretOuUneBarre) {
  struct Cas {
    const char* nomService;
    const char* nomAffiche;
    std::vector<std::string> arguments;
    bool mode;
  };
  const Cas cas[] = {
      {"", "", {"/svc"}, false},  // no service configured: the normal program
      {"", "", {"-SVC"}, false},
      {"Brevanor", "", {"/svc"}, true},
      {"Brevanor", "", {"-svc"}, true},
      {"Brevanor", "", {"fichier", "/SvC"}, true},
      {"", "Brevanor Service", {"-Svc"}, true},
      {"Brevanor", "", {}, false},
      {"Brevanor", "", {"svc"}, false},
      {"Brevanor", "", {"--svc"}, false},
      {"Brevanor", "", {"/svcx"}, false},
      {"Brevanor", "", {"/sv"}, false},
      {"Brevanor", "", {"", "/"}, false},
  };
  TRepartiteurFactice repartiteur;
  TApplicationFactice application;
  for (const Cas& c : cas) {
    auto service = CreerPossede<TServiceNTBrevanor>(repartiteur, application);
    service->SetNomService(c.nomService);
    service->SetNomAffiche(c.nomAffiche);
    EXPECT_FALSE(service->ModeService());
    service->DeterminerModeService(c.arguments);
    EXPECT_EQ(service->ModeService(), c.mode) << c.nomService << "|" << c.nomAffiche << "|"
                                              << (c.arguments.empty() ? "" : c.arguments.back());
  }
}

TEST(ServiceBrevanor, LArretDuGestionnaireFinitLaBoucleEtNEstPasSignaleUneSecondeFois) {
  TRepartiteurFactice repartiteur;
  TApplicationFactice application;
  auto service = CreerPossede<TServiceNTBrevanor>(repartiteur, application);
  service->SetNomService("Brevanor");
  service->DemarrerService();
  repartiteur.EnvoyerControle(2);  // pause: ignored
  repartiteur.EnvoyerControle(4);  // interrogate: ignored
  repartiteur.EnvoyerControle(SERVICE_CONTROLE_ARRET);
  application.Boucle();  // ends on the quit message posted by the dispatcher's thread

  EXPECT_TRUE(service->EstArrete());
  EXPECT_EQ(repartiteur.NomDuGestionnaire(), "Brevanor");
  const auto table = repartiteur.TableRecue();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].NomService, "Brevanor");
  EXPECT_TRUE(table[1].NomService.empty());
  EXPECT_FALSE(table[1].ProcedurePrincipale);

  service->ArreterService();  // the end of the program
  const auto signales = repartiteur.StatutsSignales();
  ASSERT_EQ(signales.size(), 2u);
  EXPECT_EQ(signales[0].first, 77u);
  EXPECT_EQ(signales[0].second, statutEnCours);
  EXPECT_EQ(signales[1].first, 77u);
  EXPECT_EQ(signales[1].second, statutArrete);
  EXPECT_EQ(service->Statut(), statutArrete);
  EXPECT_EQ(application.MessagesQuitter(), 1);
}

TEST(ServiceBrevanor, LaFinDuProgrammeSignaleLArretUneFoisEtAttendLeRepartiteur) {
  TRepartiteurFactice repartiteur;
  TApplicationFactice application;
  auto service = CreerPossede<TServiceNTBrevanor>(repartiteur, application);
  service->SetNomService("Brevanor");
  service->DemarrerService();
  repartiteur.AttendreEnCours();
  repartiteur.EnvoyerControle(4);
  service->ArreterService();       // returns once the dispatcher's thread has ended
  EXPECT_TRUE(service->EstArrete());
  EXPECT_EQ(application.MessagesQuitter(), 1);
  const auto signales = repartiteur.StatutsSignales();
  std::size_t arrets = 0;
  for (const auto& s : signales) arrets += s.second.EtatCourant == SERVICE_ARRETE ? 1 : 0;
  EXPECT_EQ(arrets, 1u);
  EXPECT_EQ(signales.back().second.EtatCourant, SERVICE_ARRETE);
  service->ArreterService();  // a second end reports nothing more
  EXPECT_EQ(repartiteur.StatutsSignales().size(), signales.size());
}

TEST(ServiceBrevanor, LeFilDuRepartiteurRendSonErreurEtPosteToujoursQuitter) {
  for (const std::uint32_t erreur : {0u, 1063u}) {
    TRepartiteurFactice repartiteur;
    repartiteur.ErreurDepart = erreur;
    TApplicationFactice application;
    std::vector<TEntreeTableService> table;
    bool principale = false;
    table.push_back({"Brevanor", [&] { principale = true; }});
    table.push_back({});
    auto fil = CreerPossede<TServiceStartThread>(table, repartiteur, application);
    // The fake dispatcher returns once a stopped status is reported.
    if (erreur == 0) (void)repartiteur.SignalerStatut(0, statutArrete);
    application.Boucle();
    fil->Attendre();
    EXPECT_EQ(fil->ValeurRetour(), erreur);
    EXPECT_EQ(principale, erreur == 0);
    EXPECT_EQ(application.MessagesQuitter(), 1);
  }
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST(ServiceBrevanor, LeCommutateurSvcSeRetireDeLaLigneDeCommandeEnToutesCasses) {
  EXPECT_EQ(SansCommutateur({"/svc"}, "svc"), std::vector<std::string>{});
  EXPECT_EQ(SansCommutateur({"-SvC", "verifier", "B.ZOK"}, "svc"), (std::vector<std::string>{"verifier", "B.ZOK"}));
  EXPECT_EQ(SansCommutateur({"svc", "--svc", "/svcx", "/"}, "svc"),
            (std::vector<std::string>{"svc", "--svc", "/svcx", "/"}));
}

}  // namespace
}  // namespace brevanor::test
