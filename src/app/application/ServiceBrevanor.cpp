/*
 * Runs the program's service side on a thread of its own. DemarrerService hands the dispatcher a
 * table of one service; the dispatcher calls back ProcedurePrincipale, which registers the control
 * handler and reports the running state. A stop, from that handler or from ArreterService, goes
 * through SignalerArret, which reports it once. When the dispatcher returns, its thread posts the
 * quit message to the main one. Etat and Handle are shared between threads under Verrou, and
 * VerrouArret puts competing stops in order.
 */
#include "app/application/ServiceBrevanor.h"

#include "platform/Casse.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TServiceStartThread, TObject)
BV_DEFINIR_CLASSE(TServiceNTBrevanor, TObject)

bool TrouverCommutateur(const std::vector<std::string>& arguments, std::string_view commutateur) {
  const std::string cherche = platform::MajusculesAnsi(commutateur);
  for (const std::string& argument : arguments) {
    if (argument.empty() || (argument[0] != '-' && argument[0] != '/')) continue;
    // One sign is dropped, no more: "/Svc" matches "svc", but "--svc" is compared as "-SVC" and
    // does not.
    if (platform::MajusculesAnsi(std::string_view(argument).substr(1)) == cherche) return true;
  }
  return false;
}

std::vector<std::string> SansCommutateur(const std::vector<std::string>& arguments, std::string_view commutateur) {
  std::vector<std::string> restants;
  // Each argument is tested as a list of one, so removal follows the same matching rule as the
  // search; repeats of the switch all go and the order of the rest is kept.
  for (const std::string& argument : arguments)
    if (!TrouverCommutateur({argument}, commutateur)) restants.push_back(argument);
  return restants;
}

TServiceStartThread::TServiceStartThread(std::vector<TEntreeTableService> table, IRepartiteurServices& repartiteur,
                                         IApplicationService& application)
    : Table(std::move(table)), Repartiteur(repartiteur), Application(application), Fil([this] { Executer(); }) {}

TServiceStartThread::~TServiceStartThread() { Attendre(); }

void TServiceStartThread::Attendre() {
  // After a first join the thread is no longer joinable, so the destructor's wait after
  // ArreterService's does nothing.
  if (Fil.joinable()) Fil.join();
}

void TServiceStartThread::Executer() {
  std::uint32_t erreur = 0;
  Retour = Repartiteur.Repartir(Table, erreur) ? 0 : erreur;
  // Posted on failure too: a dispatcher that could not run still ends the program.
  Application.PosterQuitterAuThreadPrincipal();
}

TServiceNTBrevanor::TServiceNTBrevanor(IRepartiteurServices& repartiteur, IApplicationService& application)
    : Repartiteur(repartiteur), Application(application) {}

TServiceNTBrevanor::~TServiceNTBrevanor() {
  if (Fil) ArreterService();
}

void TServiceNTBrevanor::DeterminerModeService(const std::vector<std::string>& arguments) {
  Mode = (!NomService.empty() || !NomAffiche.empty()) && TrouverCommutateur(arguments, "svc");
}

void TServiceNTBrevanor::DemarrerService() {
  if (Fil) return;  // started already
  std::vector<TEntreeTableService> table;
  table.push_back({NomService, [this] { ProcedurePrincipale(); }});
  table.push_back({});  // the end of the table
  Fil = CreerPossede<TServiceStartThread>(std::move(table), Repartiteur, Application);
}

void TServiceNTBrevanor::ArreterService() {
  // The stop must be reported before the wait: the dispatcher returns once its services have
  // stopped, so the reverse order could wait for ever.
  SignalerArret();
  if (Fil) Fil->Attendre();
  Fil.reset();
}

TStatutService TServiceNTBrevanor::Statut() const {
  std::lock_guard verrou(Verrou);
  return Etat;
}

THandleStatutService TServiceNTBrevanor::HandleStatut() const {
  std::lock_guard verrou(Verrou);
  return Handle;
}

void TServiceNTBrevanor::ProcedurePrincipale() {
  {
    // Verrou covers the writes to Etat and is released before each call to the dispatcher, which
    // may call back into code that takes this non-recursive mutex.
    std::lock_guard verrou(Verrou);
    Etat.TypeService = SERVICE_PROCESSUS_PROPRE_ET_PARTAGE;
    Etat.EtatCourant = SERVICE_DEMARRAGE_EN_COURS;
    Etat.ControlesAcceptes = SERVICE_ACCEPTE_ARRET;
  }
  const THandleStatutService handle =
      Repartiteur.EnregistrerGestionnaire(NomService, [this](std::uint32_t controle) { GestionnaireControle(controle); });
  TStatutService statut;
  {
    std::lock_guard verrou(Verrou);
    Handle = handle;
    Etat.EtatCourant = SERVICE_EN_COURS;
    Etat.PointControle = 0;
    Etat.AttenteIndiquee = 0;
    statut = Etat;
  }
  // A refused report leaves the service manager waiting for the start: nothing to mend here.
  (void)Repartiteur.SignalerStatut(handle, statut);
}

void TServiceNTBrevanor::GestionnaireControle(std::uint32_t controle) {
  if (controle == SERVICE_CONTROLE_ARRET) SignalerArret();
}

void TServiceNTBrevanor::SignalerArret() {
  // The stop from the service manager and the one at the program's end may come at once,
  // from the two threads: the first one reports it, the other finds it reported.
  std::lock_guard arret(VerrouArret);
  if (Arrete.load(std::memory_order_acquire)) return;
  TStatutService statut;
  THandleStatutService handle;
  {
    std::lock_guard verrou(Verrou);
    Etat.EtatCourant = SERVICE_ARRETE;
    Etat.CodeSortie = 0;
    Etat.PointControle = 0;
    Etat.AttenteIndiquee = 0;
    statut = Etat;
    handle = Handle;
  }
  // The stop counts as reported even when the service manager refuses it: there is no
  // other report to try.
  (void)Repartiteur.SignalerStatut(handle, statut);
  // Set after the report and still under VerrouArret: once EstArrete answers true, the report's
  // call has returned.
  Arrete.store(true, std::memory_order_release);
}

}  // namespace brevanor
