#include "netbase/Transactions.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "core/services/QoCouches.h"
#include "netbase/FichierBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/SessionTravail.h"

namespace brevanor {


BV_DEFINIR_CLASSE(TInfosRollback, TObject)
BV_DEFINIR_CLASSE(TNetTransaction, TObject)

TInfosRollback::~TInfosRollback() = default;

TNetTransaction::~TNetTransaction() = default;

void TNetTransaction::Construire() {
  TObject::Construire();
  Englobante = Base->GetTransactionCourante();
  Base->SetTransactionCourante(this);
  SansJournal = SansJournalDemande || (Englobante != nullptr && Englobante->GetSansJournal());
  // The orders run inside open the work session at once; a rollback closes it again when it
  // was closed at the opening, so that nothing undone counts as a change to save.
  ModifieeALOuverture = Base->GetModifiee();
  // One layer per record table of the base, in the order of its files and data. Two table
  // objects over one record table open two layers of it, ended together: the same as one.
  // The tables are those the cells hold now: one made or put in a cell later stays outside.
  // A table's layer is begun at its first change inside (TNiveauCouchesQo): a table only read
  // is read as it is, and only the tables changed have a layer to end.
  Couches.Ouvrir(Base->CellulesEnregistrements());
}

void TNetTransaction::AnnulerInterieures() {
  if (Base == nullptr) return;
  bool englobeLesOuvertes = false;
  for (TNetTransaction* t = Base->GetTransactionCourante(); t != nullptr; t = t->Englobante)
    if (t == this) englobeLesOuvertes = true;
  // The transactions opened inside this one cannot outlive it: they are rolled back first.
  while (englobeLesOuvertes && Base->GetTransactionCourante() != this) Base->GetTransactionCourante()->Annuler();
}

void TNetTransaction::AvantDestruction() {
  AnnulerInterieures();
  Couches.Annuler();
  Liberer();
  TObject::AvantDestruction();
}

void TNetTransaction::Reprendre(TNetBaseZoK* base, bool sansJournal) {
  Base = base;
  SansJournalDemande = sansJournal;
  Englobante = nullptr;
  Construire();
}

void TNetTransaction::Terminer() {
  TNetBaseZoK* base = Base;
  Liberer();
  if (base != nullptr)
    base->RendreTransaction(this);
  else
    Free();
}

void TNetTransaction::Liberer() {
  Couches.Fermer();
  Commandes.clear();
  // The reusable undo records wait for the object's next use; the others are freed (in order).
  InfosGardees.clear();
  for (auto& infos : InfosRollback)
    if (!infos->Reutilisable()) infos.reset();
  for (auto& infos : InfosRollback)
    if (infos) InfosGardees.push_back(std::move(infos));
  InfosRollback.clear();
  Reglages = nullptr;
  Essai = false;
  IdentsMax.clear();
  if (Base != nullptr && Base->GetTransactionCourante() == this) Base->SetTransactionCourante(Englobante);
  Base = nullptr;
}

TNetTransaction* TNetTransaction::DebuterSousTransaction() { return Base->DebuterTransaction(false); }

bool TNetTransaction::Couvre(const TNetQo* table) const {
  return Couches.Couvre(table->Curseur());
}

void TNetTransaction::InscrireTable(TNetQo* table) {
  for (const auto& [t, ident] : IdentsMax)
    if (t == table) return;
  // A table outside the transaction's layers keeps its records through a rollback: it keeps
  // its highest ident with them.
  if (!Couvre(table)) return;
  IdentsMax.emplace_back(table, table->GetIdentMax());
}

void TNetTransaction::AjouterCommande(TCommandeModificationArticle* commande) { Commandes.emplace_back(commande); }

void TNetTransaction::AjouterCommandes(std::vector<TPossede<TCommandeModificationArticle>>&& commandes) {
  for (auto& c : commandes) Commandes.push_back(std::move(c));
  commandes.clear();
}

void TNetTransaction::AjouterInfosRollback(TInfosRollback* infos) { InfosRollback.emplace_back(infos); }

TErreur* TNetTransaction::Valider() {
  AnnulerInterieures();
  Couches.Valider();
  TErreur* erreur = nullptr;
  if (Englobante != nullptr) {
    Englobante->AjouterCommandes(std::move(Commandes));
    // A table first changed inside this transaction: the enclosing one restores its highest
    // ident too when it is rolled back, so that no ident given in between stays taken. A
    // table the enclosing one does not cover keeps its records, and so its ident, through
    // that rollback.
    for (const auto& [table, ident] : IdentsMax) {
      if (!Englobante->Couvre(table)) continue;
      bool inscrite = false;
      for (const auto& [t, i] : Englobante->IdentsMax) inscrite = inscrite || t == table;
      if (!inscrite) Englobante->IdentsMax.emplace_back(table, ident);
    }
  } else {
    TNetBaseZoK* base = Base;
    for (auto& commande : Commandes) {
      erreur = EcrireCommandeBase(base, commande.get());
      if (erreur != nullptr) {
        // The changes are in memory but not all in the journal: only a whole save keeps them.
        base->OuvrirSession();
        break;
      }
    }
  }
  Terminer();
  return erreur;
}

void TNetTransaction::Annuler() {
  AnnulerInterieures();
  for (const auto& [table, ident] : IdentsMax) table->SetIdentMax(ident);
  Couches.Annuler();
  TNetBaseZoK* base = Base;
  // An undo record's failure is its own: the others still run and the transaction ends.
  std::exception_ptr echec;
  for (auto& infos : InfosRollback) {
    try {
      infos->Annuler(base);
    } catch (...) {
      if (!echec) echec = std::current_exception();
    }
  }
  if (base != nullptr && !ModifieeALOuverture && base->GetModifiee()) base->Session()->Fermer();
  // What the base keeps beside its tables (the engine's in-memory settings) follows them back.
  if (base != nullptr) {
    try {
      base->Notifier(EvenementsNetBase().ApresAnnulerTransaction, base);
    } catch (...) {
      if (!echec) echec = std::current_exception();
    }
  }
  Terminer();
  if (echec) std::rethrow_exception(echec);
}

TTransactionGardee::~TTransactionGardee() {
  if (Transaction != nullptr) Transaction->Annuler();
}

TErreur* TTransactionGardee::Valider() {
  TNetTransaction* t = std::exchange(Transaction, nullptr);
  return t != nullptr ? t->Valider() : nullptr;
}

void TTransactionGardee::Annuler() {
  if (TNetTransaction* t = std::exchange(Transaction, nullptr)) t->Annuler();
}

namespace {
bool essayerDans(TNetBase* base, const std::function<bool()>& travail, bool essai) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return travail();
  TTransactionGardee transaction(essai ? zok->DebuterEssai(false) : zok->DebuterTransaction(false));
  if (!travail()) {
    transaction.Annuler();
    return false;
  }
  if (TErreur* erreur = transaction.Valider()) {
    erreur->Free();
    return false;
  }
  return true;
}
}  // namespace

bool EssayerDansTransaction(TNetBase* base, const std::function<bool()>& travail) {
  return essayerDans(base, travail, false);
}

bool EssayerDansEssai(TNetBase* base, const std::function<bool()>& travail) { return essayerDans(base, travail, true); }

}  // namespace brevanor
