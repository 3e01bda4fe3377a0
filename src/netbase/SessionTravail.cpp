/*
 * Holds a session that is open or closed, a command made of other commands, and a queue that turns
 * record changes into asynchronous sends. NotifierCommande queues a copy and, at the threshold,
 * EnvoyerLot takes commands from the front and sends them, alone or inside a TNotificationsReseau.
 * Ownership follows that path: the queue owns the copies, then the composite does, and
 * AvantDestruction frees whatever is left in either. The session publishes its changes through a
 * publisher and an event number that are both made on demand.
 */
#include "netbase/SessionTravail.h"

#include "netbase/Interlocuteurs.h"
#include "netbase/Modes.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetSessionDeTravail, TObjetInterfacable, ISessionDeTravail)
BV_DEFINIR_CLASSE(TCommandeReseauComposee, TCommandeReseau)
BV_DEFINIR_CLASSE(TNotificationsReseau, TCommandeReseauComposee, IComportementAsynchrone)
BV_DEFINIR_CLASSE(TNetNotifiantReseau, TObject)

namespace {

TypeEventId evtSessionDeTravail = 0;

}  // namespace

// ---------------------------------------------------------------------------
// TNetSessionDeTravail

TNetSessionDeTravail::~TNetSessionDeTravail() = default;

// Zero means that no number was allocated yet; later calls return the same number for all
// sessions.
TypeEventId TNetSessionDeTravail::EvtSessionDeTravail() {
  if (evtSessionDeTravail == 0) evtSessionDeTravail = TObjetAbonnant::NouvelEventId();
  return evtSessionDeTravail;
}

TObjetAbonnant* TNetSessionDeTravail::Editeur() {
  if (!EditeurSession) EditeurSession = CreerPossede<TObjetAbonnant>(nullptr);
  return EditeurSession.get();
}

// The publisher answers for IObjetAbonnant in place of the session, so asking for that interface
// creates it when it does not exist yet.
void* TNetSessionDeTravail::InterfaceDeleguee(const TGUID& iid) {
  if (iid == IObjetAbonnant::IID) return static_cast<IObjetAbonnant*>(Editeur());
  return TObjetInterfacable::InterfaceDeleguee(iid);
}

// The state changes before the notification, so a subscriber that reads EstOuverte sees the new
// value. Opening an open session, or one that PeutOuvrir refuses, publishes nothing.
void TNetSessionDeTravail::Ouvrir() {
  if (Ouverte || !PeutOuvrir()) return;
  Ouverte = true;
  Editeur()->Notifier(EvtSessionDeTravail(), this);
}

void TNetSessionDeTravail::Fermer() {
  if (!Ouverte) return;
  Ouverte = false;
  Editeur()->Notifier(EvtSessionDeTravail(), this);
}

// ---------------------------------------------------------------------------
// TCommandeReseauComposee

TCommandeReseauComposee::TCommandeReseauComposee(bool avecReponse, bool synchrone, TInterlocuteur* interlocuteur)
    : TCommandeReseau(interlocuteur) {
  AvecReponse = avecReponse;
  Synchrone = synchrone;
}

TCommandeReseauComposee::~TCommandeReseauComposee() = default;

// The orders are freed while this object is still whole, before the parent's step; the destructor
// itself does not free them.
void TCommandeReseauComposee::AvantDestruction() {
  LibererOrdres();
  TCommandeReseau::AvantDestruction();
}

void TCommandeReseauComposee::LibererOrdres() {
  for (TOrdreReseau* o : Ordres) Liberer(o);
  Ordres.clear();
}

// Takes ownership of the order; nil is ignored.
void TCommandeReseauComposee::Ajouter(TOrdreReseau* ordre) {
  if (ordre == nullptr) return;
  // An order read from a stream is a temporary one: the list holds it now.
  if (EstDansRamasseMiettes(ordre)) RetirerDuRamasseMiettes(ordre);
  Ordres.push_back(ordre);
}

// Each order runs with the local behaviour, whatever the interlocutor of the composite.
TResultat* TCommandeReseauComposee::Traiter() {
  for (TOrdreReseau* o : Ordres) (void)o->Executer(&TComportementLocal::ClasseStatique());  // not gathered
  return nullptr;
}

void TCommandeReseauComposee::SerialiserModeRequete(IFormatter* f) {
  TCommandeReseau::SerialiserModeRequete(f);
  f->EcrireCardinal(static_cast<std::uint32_t>(Ordres.size()));
  for (TOrdreReseau* o : Ordres) f->EcrireObjet(o, &TFSModeRequete::ClasseStatique());
}

// The orders are read into a local list first, so an error while reading leaves the current orders
// as they were and frees those already read.
void TCommandeReseauComposee::DeserialiserModeRequete(IFormatter* f) {
  TCommandeReseau::DeserialiserModeRequete(f);
  std::uint32_t nombre = 0;
  // The count must come as 4 whole bytes. The check that follows bounds the loop: a count of 1000
  // with 200 bytes left is refused before any order is read.
  if (f->LireCardinal(nombre) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // Each order takes at least one byte.
  if (static_cast<std::int64_t>(nombre) > f->GetTaille() - f->GetPosition())
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  std::vector<TOrdreReseau*> lus;
  try {
    for (std::uint32_t i = 0; i < nombre; ++i) {
      TOrdreReseau* o = LireObjetDe<TOrdreReseau>(f);
      if (o != nullptr && EstDansRamasseMiettes(o)) RetirerDuRamasseMiettes(o);
      lus.push_back(o);
    }
  } catch (...) {
    for (TOrdreReseau* o : lus) Liberer(o);
    throw;
  }
  // The old orders go only once the whole list was read. Nil entries were counted but are not
  // kept: a count of 3 with one nil gives 2 orders.
  LibererOrdres();
  for (TOrdreReseau* o : lus)
    if (o != nullptr) Ordres.push_back(o);
}

// ---------------------------------------------------------------------------
// TNotificationsReseau

TResultat* TNotificationsReseau::Diffuser() {
  // Nothing is sent, and nil is returned, when the interlocutor is not a network one or its
  // behaviour is not exactly the asynchronous class.
  auto* reseau = dynamic_cast<TInterlocuteurReseau*>(Interlocuteur);
  if (reseau != nullptr && reseau->GetComportement() == &TComportementAsynchrone::ClasseStatique())
    return reseau->EnvoyerOrdre(this);
  return nullptr;
}

// ---------------------------------------------------------------------------
// TNetNotifiantReseau

TNetNotifiantReseau::TNetNotifiantReseau(std::int32_t seuil, std::int32_t tailleLot) {
  // The threshold comes first, because the batch size is checked against it. With 10 and 20, the
  // batch size is refused and stays 0, which sends the whole queue.
  DefinirSeuil(seuil);
  DefinirTailleLot(tailleLot);
}

TNetNotifiantReseau::~TNetNotifiantReseau() = default;

void TNetNotifiantReseau::AvantDestruction() {
  for (TCommandeModificationArticle* c : File) Liberer(c);
  File.clear();
  TObject::AvantDestruction();
}

void TNetNotifiantReseau::DefinirSeuil(std::int32_t n) {
  if (n <= 0) return;
  Seuil = n;
  if (TailleLot > n) TailleLot = n;
}

void TNetNotifiantReseau::DefinirTailleLot(std::int32_t n) {
  if (n > 0 && n <= Seuil) TailleLot = n;
}

// Works on a copy, so the caller keeps its command. With a threshold of 10 and a batch size of 4,
// the tenth command sends 4 and leaves 6, and the next send comes after 4 more.
void TNetNotifiantReseau::NotifierCommande(TCommandeModificationArticle* commande) {
  if (commande == nullptr) return;
  File.push_back(commande->CreerCopie());
  if (static_cast<std::int32_t>(File.size()) >= Seuil) EnvoyerLot(TailleLot);
}

void TNetNotifiantReseau::EnvoyerLot(std::int32_t n) {
  if (File.empty()) return;
  if (n == 1) {
    // The command is owned here before it leaves the queue, and freed at the end of the block.
    TPossede<TCommandeModificationArticle> c(File.front());
    File.pop_front();
    (void)c->Executer(&TComportementAsynchrone::ClasseStatique());  // sent; nothing waits for it
    return;
  }
  auto lot = CreerPossede<TNotificationsReseau>(TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut());
  // The composite takes each command as it leaves the queue. An n of zero or less empties the
  // queue; a larger n stops early when the queue runs out.
  for (std::int32_t i = 0; !File.empty() && (n <= 0 || i < n); ++i) {
    lot->Ajouter(File.front());
    File.pop_front();
  }
  (void)lot->Executer(&TComportementAsynchrone::ClasseStatique());
}

void InitialiserSessionTravail() {
  (void)TNetSessionDeTravail::EvtSessionDeTravail();  // allocated now, not on first use
  EnregistrerClasse(TCommandeReseauComposee::ClasseStatique());
  EnregistrerClasse(TNotificationsReseau::ClasseStatique());
}

}  // namespace brevanor
