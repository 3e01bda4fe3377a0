#pragma once
// Nested transactions of a product base. Opening one opens a transaction layer on every
// record table of the base, begun at the table's first change inside (a layer copies a record
// only when it is first written), so that opening many silent ones stays cheap. A transaction remembers the highest ident of each
// changed table it covers, holds back the journaled commands and carries undo records for state kept outside
// the tables. Committing hands its commands and the highest idents it saved (for the tables
// the enclosing transaction has not saved yet) to the enclosing transaction, or writes the
// commands when it is the outermost; rolling back restores every table, every highest ident and runs
// the undo records; the held commands are dropped unwritten and a work session closed at the
// opening is closed again.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/objects/Classe.h"
#include "core/services/Qo.h"
#include "core/services/QoCouches.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

class TNetBase;
class TNetBaseZoK;
class TNetQo;
class TErreur;
class TInfosRollbackPreferencesZOK;

// Puts back, when a transaction is rolled back, what it saved when it was attached.
class TInfosRollback : public TObject {
  BV_CLASSE(TInfosRollback)

 public:
  TInfosRollback() = default;
  ~TInfosRollback() override;
  virtual void Annuler(TNetBaseZoK*) {}
  // Kept by its transaction when it ends, for the next use of the transaction object to take
  // again (InfosGardee); the others are freed when the transaction ends.
  virtual bool Reutilisable() const { return false; }
};

class TNetTransaction : public TObject {
  BV_CLASSE(TNetTransaction)

 public:
  TNetTransaction() = default;
  // Callers open one through the base (TNetBaseZoK::DebuterTransaction).
  TNetTransaction(TNetBaseZoK* base, bool sansJournal) : Base(base), SansJournalDemande(sansJournal) {}
  ~TNetTransaction() override;
  // Becomes the base's innermost transaction and opens its layers.
  void Construire() override;
  // Frees the held commands and undo records; the enclosing transaction becomes the
  // innermost again. The layers still open are rolled back: a transaction freed without
  // Valider or Annuler leaves nothing half done.
  void AvantDestruction() override;

  TNetBaseZoK* GetBase() const { return Base; }
  TNetTransaction* GetTransactionEnglobante() const { return Englobante; }
  // Opened without journal, or nested in one that is.
  bool GetSansJournal() const { return SansJournal; }
  // A transaction with journal nested in the base's innermost one.
  TNetTransaction* DebuterSousTransaction();

  // Valider, Annuler and the freeing first roll back the transactions still open inside.
  // Commits and frees the transaction. The outermost writes its held commands in order;
  // when one cannot be written the rest are not, the transaction is freed all the same,
  // the base stays modified (its next save writes everything) and the error is the answer.
  [[nodiscard]] TErreur* Valider();
  // Rolls back and frees the transaction.
  void Annuler();

  // Remembers the table's highest ident at its first change in this transaction, when the
  // transaction covers the table (it held the table's records when it opened).
  void InscrireTable(TNetQo* table);
  bool Couvre(const TNetQo* table) const;
  // Takes the commands, appended in the order given.
  void AjouterCommande(TCommandeModificationArticle* commande);
  void AjouterCommandes(std::vector<TPossede<TCommandeModificationArticle>>&& commandes);
  std::size_t NombreCommandes() const { return Commandes.size(); }
  // Takes the undo record.
  void AjouterInfosRollback(TInfosRollback* infos);
  // The undo record of the base's settings record among the transaction's (given by the base
  // when it opens the transaction), or nil.
  TInfosRollbackPreferencesZOK* GetReglages() const { return Reglages; }
  void SetReglages(TInfosRollbackPreferencesZOK* reglages) { Reglages = reglages; }
  // Opened as an attempt, or inside one (TNetBaseZoK::DebuterEssai).
  bool GetEssai() const { return Essai; }
  void SetEssai() { Essai = true; }

  // The base's transaction objects are used again: an ended one keeps the room of its lists
  // and its reusable undo records. Opens the object again for the base, as a new one.
  void Reprendre(TNetBaseZoK* base, bool sansJournal);
  // A reusable undo record of exactly the class T kept from the object's last use (given to
  // the caller, who adds it again), or nil.
  template <class T>
  T* InfosGardee() {
    for (auto it = InfosGardees.begin(); it != InfosGardees.end(); ++it)
      if (&(*it)->Classe() == &T::ClasseStatique()) {
        T* infos = static_cast<T*>(it->release());
        InfosGardees.erase(it);
        return infos;
      }
    return nullptr;
  }

 private:
  void Liberer();
  // Ends the transaction: the object goes back to its base, or is freed without one.
  void Terminer();
  void AnnulerInterieures();

  TNetBaseZoK* Base = nullptr;  // not owned
  bool SansJournalDemande = false;
  bool SansJournal = false;
  bool ModifieeALOuverture = false;  // the base's work session was open when it opened
  TNetTransaction* Englobante = nullptr;
  std::vector<std::pair<TNetQo*, std::uint32_t>> IdentsMax;
  TNiveauCouchesQo Couches;  // a layer on each record table, begun at the table's first change
  std::vector<TPossede<TCommandeModificationArticle>> Commandes;
  std::vector<TPossede<TInfosRollback>> InfosRollback;
  std::vector<TPossede<TInfosRollback>> InfosGardees;
  TInfosRollbackPreferencesZOK* Reglages = nullptr;  // one of InfosRollback
  bool Essai = false;
};

// Holds a transaction for a scope: one left open when the scope ends (an exception passing)
// is rolled back.
class TTransactionGardee {
 public:
  explicit TTransactionGardee(TNetTransaction* transaction) : Transaction(transaction) {}
  ~TTransactionGardee();
  TTransactionGardee(const TTransactionGardee&) = delete;
  TTransactionGardee& operator=(const TTransactionGardee&) = delete;

  TNetTransaction* get() const { return Transaction; }
  [[nodiscard]] TErreur* Valider();
  void Annuler();

 private:
  TNetTransaction* Transaction;
};

// Runs the work in a nested transaction of the base: committed when the work answers true,
// rolled back whole when it answers false or raises (the exception then goes on). False when
// the work answered false or the commit failed (a failed commit leaves the base as a rollback
// does). Without a product base the work runs as it is.
bool EssayerDansTransaction(TNetBase* base, const std::function<bool()>& travail);
// The same in an attempt of the base (TNetBaseZoK::DebuterEssai).
bool EssayerDansEssai(TNetBase* base, const std::function<bool()>& travail);

}  // namespace brevanor
