/*
 * Gives access to the guardian services and runs their default work on a student's meetings. A
 * change of guardians first collects the sessions where the student has meetings, then applies one
 * order to each inside a single transaction, and ends with either a refusal message or a report.
 * The steps go through virtual methods of the installed object, so an override of the session
 * list, the notice or the report is used here too. The installed pointer and the identification
 * function are state shared by the whole program.
 */
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/courses/ElevesRecherche.h"
#include "model/meetings/GenerationRencontres.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/Transactions.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
IServicesFichesResponsables* sfrInstalles = nullptr;
// A function-local static is built at the first call, so setting the function during start-up
// cannot meet an unbuilt object.
TIdentificationResponsable& sfrIdentification() {
  static TIdentificationResponsable f;
  return f;
}
}  // namespace

void DefinirIdentificationResponsable(TIdentificationResponsable identification) {
  sfrIdentification() = std::move(identification);
}
const TIdentificationResponsable& IdentificationResponsable() { return sfrIdentification(); }

IServicesFichesResponsables& ServicesFichesResponsables() {
  static IServicesFichesResponsables programme;
  return sfrInstalles != nullptr ? *sfrInstalles : programme;
}

std::string TexteRencontresEleveMisesAJour(TNetBase* base, std::uint32_t eleve,
                                           const std::vector<std::uint32_t>& sessions) {
  std::string texte = Formater(TraduireOuCle("WinAffRencontreRencontresEleveMisesAJour"),
                               {eleve::GetNomPrenom(base, eleve)});
  // Each session opens its own line, so an empty list leaves the heading alone.
  for (const std::uint32_t s : sessions)
    texte += "\r\n   - " + TSessionRencontre::GetLibelle(base, s) + " " + TraduireOuCle("WinAffRencontreDu") + " " +
             periodes::TexteDateCourte(TSessionRencontre::GetJour(base, s));
  return texte;
}

std::vector<std::uint32_t> IServicesFichesResponsables::SessionsRencontresEleve(TNetBase* base, std::uint32_t eleve) {
  std::vector<std::uint32_t> sessions;
  // Without a session table the list is empty, which the update methods treat as nothing to do.
  if (TSessionRencontre::Table(base) == nullptr) return sessions;
  (void)TSessionRencontre::PourChaque(base, 1, [&](std::uint32_t s) {
    if (!TRencontre::RencontresDEleveDansSession(base, eleve, s).empty()) sessions.push_back(s);
    return false;
  });
  return sessions;
}

bool IServicesFichesResponsables::ConvocationsSessionRencontre(TNetBase* base, std::uint32_t eleve,
                                                               std::uint32_t session, bool separees,
                                                               TResultatParCode** resultat) {
  return separees ? SeparerResponsablesDElevePourSession(base, eleve, session, resultat, 0)
                  : ReunirResponsablesDElevePourSession(base, eleve, session, resultat, 0);
}

namespace {

// Each session of the student's meetings through the step, in one transaction; the refusal
// shown, else the report.
bool sfrPourChaqueSession(IServicesFichesResponsables& services, TNetBase* base, std::uint32_t eleve,
                          const std::function<bool(std::uint32_t, TResultatParCode**)>& etape) {
  const std::vector<std::uint32_t> sessions = services.SessionsRencontresEleve(base, eleve);
  // No session counts as success: no transaction is opened and nothing is shown.
  if (sessions.empty()) return true;
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(base, [&] {
    // The first refusal ends the loop and fails the transaction: with sessions 3, 5 and 8 and 5
    // refused, 8 is not tried and the change to 3 is undone.
    for (const std::uint32_t s : sessions)
      if (!etape(s, &r)) return false;
    return true;
  });
  // A refusal may leave no object or an empty message; the general text then stands in.
  if (!fait)
    services.Informer(base, r != nullptr && !r->Message().empty() ? r->Message()
                                                                  : TraduireOuCle("WinAffRencontreAucuneModif"));
  // The refusal belongs to this function and is freed only once its message has been read;
  // deleting null does nothing.
  delete r;
  if (fait) services.SignalerRencontresEleveMisesAJour(base, eleve, sessions);
  return fait;
}

}  // namespace

bool IServicesFichesResponsables::MettreAJourRencontresEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t valeur,
                                                             bool reunir) {
  // With reunir set, valeur is not used.
  return sfrPourChaqueSession(*this, base, eleve, [&](std::uint32_t s, TResultatParCode** r) {
    return reunir ? ReunirResponsablesDElevePourSession(base, eleve, s, r, 0)
                  : MAJRencontreDElevePourSession(base, eleve, s, valeur, r, 0);
  });
}

bool IServicesFichesResponsables::SeparerResponsablesEleve(TNetBase* base, std::uint32_t eleve, bool separer) {
  return sfrPourChaqueSession(*this, base, eleve, [&](std::uint32_t s, TResultatParCode** r) {
    // Passing through the virtual method lets an installed service replace the order for one
    // session while keeping the common transaction and report.
    return ConvocationsSessionRencontre(base, eleve, s, separer, r);
  });
}

void IServicesFichesResponsables::Informer(TNetBase* base, const std::string& texte) {
  (void)AfficherMessageDonnees(base != nullptr ? base->Contexte() : nullptr, texte);
}

void IServicesFichesResponsables::SignalerRencontresEleveMisesAJour(TNetBase* base, std::uint32_t eleve,
                                                                    const std::vector<std::uint32_t>& sessions) {
  // The update methods have already returned on an empty list; this test covers direct callers.
  if (!sessions.empty()) Informer(base, TexteRencontresEleveMisesAJour(base, eleve, sessions));
}

// The object must outlive its installation, since later calls dereference this pointer.
void InstallerServicesFichesResponsables(IServicesFichesResponsables* services) { sfrInstalles = services; }

}  // namespace brevanor
