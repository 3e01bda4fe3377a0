#pragma once
// The program run as a system service: the service control dispatcher runs on a thread of its
// own while the user-interface thread keeps the normal message loop, and stopping the service
// ends the program. Service mode needs a service name or a display name, which an edition that
// runs as a service gives; without one the switch "svc" has no effect. The system's dispatcher
// and the application's side (the quit message to the main thread) are interfaces: this
// program has no dispatcher on Linux, and the tests fake both.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/objects/Classe.h"

namespace brevanor {

// The system's service status record.
struct TStatutService {
  std::uint32_t TypeService = 0;
  std::uint32_t EtatCourant = 0;
  std::uint32_t ControlesAcceptes = 0;
  std::uint32_t CodeSortie = 0;
  std::uint32_t CodeSortieSpecifique = 0;
  std::uint32_t PointControle = 0;
  std::uint32_t AttenteIndiquee = 0;
  bool operator==(const TStatutService&) const = default;
};

// The system's codes that the service uses.
inline constexpr std::uint32_t SERVICE_PROCESSUS_PROPRE_ET_PARTAGE = 0x30;
inline constexpr std::uint32_t SERVICE_ARRETE = 1;
inline constexpr std::uint32_t SERVICE_DEMARRAGE_EN_COURS = 2;
inline constexpr std::uint32_t SERVICE_EN_COURS = 4;
inline constexpr std::uint32_t SERVICE_ACCEPTE_ARRET = 1;
inline constexpr std::uint32_t SERVICE_CONTROLE_ARRET = 1;

// The handle that the service manager answers for a control handler (0: none).
using THandleStatutService = std::uintptr_t;

// One entry of the service table: the service's name and its main procedure.
struct TEntreeTableService {
  std::string NomService;
  std::function<void()> ProcedurePrincipale;
};

// The system's service control dispatcher and service manager.
struct IRepartiteurServices {
  virtual ~IRepartiteurServices() = default;
  // Runs the table's services (the list ends with an empty entry) on the calling thread and
  // returns only once they have stopped: true then, else false with the system's last error.
  [[nodiscard]] virtual bool Repartir(const std::vector<TEntreeTableService>& table, std::uint32_t& erreur) = 0;
  // Registers the control handler of the named service; the handle of its status (0 on failure).
  [[nodiscard]] virtual THandleStatutService EnregistrerGestionnaire(const std::string& nomService,
                                                                     std::function<void(std::uint32_t)> gestionnaire) = 0;
  // Reports a service's status to the service manager; false when refused.
  [[nodiscard]] virtual bool SignalerStatut(THandleStatutService handle, const TStatutService& statut) = 0;
};

// What the service needs of the application object.
struct IApplicationService {
  virtual ~IApplicationService() = default;
  // Posts the quit message to the program's main thread: its message loop then ends. Called
  // from the dispatcher's thread.
  virtual void PosterQuitterAuThreadPrincipal() = 0;
};

// The dispatcher's thread: it runs the dispatcher on its service table at once, then, once
// the dispatcher has returned, posts the quit message to the main thread. Its owner frees it
// after it has ended.
class TServiceStartThread : public TObject {
  BV_CLASSE(TServiceStartThread)

 public:
  TServiceStartThread(std::vector<TEntreeTableService> table, IRepartiteurServices& repartiteur,
                      IApplicationService& application);

  // Waits for the thread to end (once it has, at once).
  void Attendre();
  // 0 when the dispatcher returned normally, else the system's last error; read after Attendre.
  std::uint32_t ValeurRetour() const { return Retour; }

 protected:
  // Waits for the thread to end.
  ~TServiceStartThread() override;

 private:
  void Executer();

  std::vector<TEntreeTableService> Table;
  IRepartiteurServices& Repartiteur;
  IApplicationService& Application;
  std::uint32_t Retour = 0;
  std::thread Fil;  // last: it starts once the rest is set
};

class TServiceNTBrevanor : public TObject {
  BV_CLASSE(TServiceNTBrevanor)

 public:
  // Neither the dispatcher nor the application is owned.
  TServiceNTBrevanor(IRepartiteurServices& repartiteur, IApplicationService& application);

  const std::string& GetNomService() const { return NomService; }
  void SetNomService(std::string nom) { NomService = std::move(nom); }
  const std::string& GetNomAffiche() const { return NomAffiche; }
  void SetNomAffiche(std::string nom) { NomAffiche = std::move(nom); }
  // The two further texts of the service (index 0 or 1), empty at creation.
  const std::string& GetTexte(int indice) const { return Textes[indice]; }
  void SetTexte(int indice, std::string texte) { Textes[indice] = std::move(texte); }

  // Service mode is on when the service name or the display name is given and the arguments
  // (those after the program's name) hold the switch "svc" after "-" or "/", in any case.
  void DeterminerModeService(const std::vector<std::string>& arguments);
  bool ModeService() const { return Mode; }

  // Starts the dispatcher's thread on the service's table.
  void DemarrerService();
  // Reports the stop when it has not been yet, waits for the dispatcher's thread to end and
  // frees it.
  void ArreterService();

  // The stop has been reported to the service manager.
  bool EstArrete() const { return Arrete.load(std::memory_order_acquire); }
  // The service status last set (a copy: the dispatcher's thread writes it).
  TStatutService Statut() const;
  THandleStatutService HandleStatut() const;

 protected:
  // A service still started is stopped first (ArreterService).
  ~TServiceNTBrevanor() override;

 private:
  // Run by the dispatcher, on its thread.
  void ProcedurePrincipale();
  void GestionnaireControle(std::uint32_t controle);
  // Reports the stop once, whichever thread asks first.
  void SignalerArret();

  IRepartiteurServices& Repartiteur;
  IApplicationService& Application;
  std::string NomService;
  std::string NomAffiche;
  std::string Textes[2];
  std::atomic<bool> Arrete{false};
  bool Mode = false;
  std::mutex VerrouArret;     // makes the stop's report one
  mutable std::mutex Verrou;  // guards Handle and Etat
  THandleStatutService Handle = 0;
  TStatutService Etat;
  TPossede<TServiceStartThread> Fil;  // while started
};

// Whether the arguments hold the switch (after "-" or "/", the rest equal to it in any case).
bool TrouverCommutateur(const std::vector<std::string>& arguments, std::string_view commutateur);
// The arguments without that switch (after "-" or "/", in any case).
std::vector<std::string> SansCommutateur(const std::vector<std::string>& arguments, std::string_view commutateur);

}  // namespace brevanor
