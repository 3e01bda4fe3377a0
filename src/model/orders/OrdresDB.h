#pragma once
// Database orders: every change of a base's data is an order bound to one table of one
// base, with a mode (0 check then write, 1 check only, 2 check every element then write
// those that passed). The chain TRequeteReseau -> TOrdreDBReseau -> the broadcastable and
// the modal orders -> creation, unit and array orders; the order path every order takes when
// it runs in place; and the helpers of the common shape of a kind's Traiter.
#include <cstdint>
#include <functional>
#include <string>

#include "model/orders/DroitsOrdres.h"
#include "netbase/Ordres.h"

namespace brevanor {

class TNetBase;
class TNetQo;
class TArrayOfNumero;
class TResultatParCode;
class TContexteApplication;

// What a formatter that reads orders knows of the program: the context whose current base
// holds the tables that orders name. A formatter without it finds no table.
struct IContexteOrdres {
  virtual ~IContexteOrdres() = default;
  virtual TContexteApplication* ContexteOrdres() = 0;
};

// The order's base: it opens the base's batch of modifications around the outermost order,
// runs in place when the base is local, and takes every local run through the order path:
//  1. on a base opened for consultation a writing order answers (2, 4, none), not run,
//     unless the load's conversion runs (TNetBase::ConversionChargementEnCours);
//  2. a check-only order runs inside a transaction without journal, always rolled back;
//  3. any other runs inside a base transaction, rolled back whole on an exception or an
//     error (orders whose elements are orders of their own keep what those wrote);
//  4. a writing order that succeeds outside a transaction without journal marks its base
//     modified; a failed or check-only one leaves the mark as it was.
// Right after step 1, a writing order sent on its own (not run inside another order of its
// base, nor while the base itself writes: EnPorteeSysteme) passes the rights check installed for
// the base's context (DroitsOrdres.h); a refusal answers without running.
class TRequeteReseau : public TOrdreReseau {
  BV_CLASSE(TRequeteReseau)

 public:
  TRequeteReseau() = default;
  explicit TRequeteReseau(TInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {}

  void AvantTraiter() override;
  void ApresTraiter() override;
  // No behaviour: in place when the order's base is local.
  TResultat* Executer(TComportement comportement = nullptr) override;
  TResultat* TraiterLocalement(TObject*) override { return TraiterParLeChemin(); }
  // The order's base; none at this level.
  virtual TNetBase* InterfaceBase() const { return nullptr; }
  // The order changes data when it runs (every order unless it says otherwise).
  virtual bool EstEcriture() const { return true; }
  // The order checks only: it runs in a transaction without journal, always rolled back.
  virtual bool EstControleSeul() const { return false; }
  // The order runs whole in a base transaction; false for orders made of orders of their own.
  virtual bool TransactionEntiere() const { return true; }
  // The order holds a failure that its result does not show (a refusal it carries back to
  // its caller): the order path rolls it back as it does an error result.
  virtual bool EchecRetenu() const { return false; }
  // The right the order needs (a writing order of the base by default), and the module its
  // refusal answers under.
  virtual DroitOrdre DroitRequis() const { return DroitOrdre::Ecriture; }
  virtual std::uint32_t ModuleDroits() const { return 2; }
  bool GetModificationsDebutees() const { return ModificationsDebutees; }

 protected:
  // The order path (see the class), around AvantTraiter, Traiter and ApresTraiter.
  TResultat* TraiterParLeChemin();
  // Closes the batch this order opened.
  void TerminerLot();

  bool ModificationsDebutees = false;

 private:
  TResultat* TraiterGarde(TNetBase* base);
};

class TOrdreDBReseau : public TRequeteReseau {
  BV_CLASSE(TOrdreDBReseau)

 public:
  using TRequeteReseau::TRequeteReseau;
};

// An order that may be broadcast once after it ran (published parameter 0 "Diffusable",
// true at creation); this program sets no notifications interlocutor: nothing is sent.
class TOrdreDBReseauDiffusable : public TOrdreDBReseau, public IComportementAsynchrone {
  BV_CLASSE(TOrdreDBReseauDiffusable)

 public:
  TOrdreDBReseauDiffusable() = default;
  explicit TOrdreDBReseauDiffusable(TInterlocuteur* interlocuteur) : TOrdreDBReseau(interlocuteur) {}
  void Construire() override;
  void ApresTraiter() override;
  virtual TResultat* Diffuser();
  TResultat* EnvoyerAsynchrone(TObject*) override { return Diffuser(); }
  bool GetDiffusable() const;
  void SetDiffusable(bool v);
};

// An order on one table of one base, with its mode.
class TOrdreDBReseauModal : public TOrdreDBReseau {
  BV_CLASSE(TOrdreDBReseauModal)

 public:
  TOrdreDBReseauModal() = default;
  TOrdreDBReseauModal(TNetQo* table, std::uint8_t mode);

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  TNetBase* InterfaceBase() const override;
  bool EstEcriture() const override { return Mode != 1; }
  bool EstControleSeul() const override { return Mode == 1; }

  TNetQo* Table() const { return TableOrdre; }
  TNetBase* Base() const;
  // Sets the table and the base number (-1 when the table has no base).
  void AffecterTable(TNetQo* table);
  std::uint8_t GetMode() const { return Mode; }
  void SetMode(std::uint8_t mode) { Mode = mode; }
  std::int32_t GetNumeroBase() const { return NumeroBase; }
  bool GetErreurConversion() const { return ErreurConversion; }
  void SetErreurConversion(bool v) { ErreurConversion = v; }
  // Writes happen in modes 0 and 2.
  bool AvecEcriture() const { return Mode != 1; }

  // Colour parameters by published index (TParametreColor).
  std::int32_t GetCouleur(std::int32_t index) const;
  void SetCouleur(std::int32_t index, std::int32_t couleur);

  // Run in place then freed (also when an exception passes); an error result is raised as
  // TExceptionResultatParCode.
  void ExecuterEnLocal();
  // Run in place then freed; an error goes under the cumulated result (made of the three
  // values when nil). True when no error.
  bool ExecuterEnLocalEtCumuler(TResultatParCode*& cumul, std::uint32_t code, std::uint32_t codeSecondaire,
                                std::uint32_t numero);

  // The common shape of a kind's Traiter: the table's current record is pushed, the body
  // runs (checks raise LeverErreurParCode, writes through the helpers below), the record
  // is popped in every case; a failed check becomes (module, code, element); a result
  // raised by a nested order goes under (module, codeOrdre, numero). Nil on success.
  [[nodiscard]] TResultat* TraiterForme(std::uint32_t module, std::uint32_t codeOrdre, std::uint32_t numero,
                                        const std::function<void()>& corps);
  // Checks of the common shape.
  void ControlerConversion() const;                   // code 11, element none
  void AllerAExistant(std::uint32_t numero) const;    // code 3 with the number
  // The table's current-record buffer (also with no current record); nil without a table.
  std::uint8_t* Tampon() const;
  // Writes of the common shape (from the table's current-record buffer).
  void EcrireCreation(std::uint32_t& numeroCree);     // code 5, element none
  void EcrireModification(std::uint32_t numero);      // code 4 with the number
  void EcrireSuppression(std::uint32_t numero);       // code 9 with the number

 protected:
  bool ErreurConversion = false;
  TNetQo* TableOrdre = nullptr;  // not owned
  std::uint8_t Mode = 0;
  std::int32_t NumeroBase = -1;

 private:
  TNetQo* LireTable(IFormatter* f);
};

// Creates one record.
class TOrdreDBReseauCreation : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreDBReseauCreation)

 public:
  TOrdreDBReseauCreation() = default;
  TOrdreDBReseauCreation(TNetQo* table, std::uint8_t mode) : TOrdreDBReseauModal(table, mode) {}
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::uint32_t GetNumeroCree() const { return NumeroCree; }
  void SetNumeroCree(std::uint32_t n) { NumeroCree = n; }
  // Bit 0 of the options: the created record becomes the table's current one. Raises an
  // error after the order is freed.
  std::uint32_t ExecuterEnLocal(std::uint8_t options);
  std::uint32_t ExecuterEnLocalEtCumuler(std::uint8_t options, TResultatParCode*& cumul, std::uint32_t code,
                                         std::uint32_t codeSecondaire, std::uint32_t numero);

 protected:
  std::uint32_t NumeroCree = 0;
};

// Acts on one record (the table's current one at creation).
class TOrdreDBReseauUnitaire : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreDBReseauUnitaire)

 public:
  TOrdreDBReseauUnitaire() = default;
  TOrdreDBReseauUnitaire(TNetQo* table, std::uint8_t mode);
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;

  std::uint32_t GetNumeroCible() const { return NumeroCible; }
  void SetNumeroCible(std::uint32_t n) { NumeroCible = n; }
  // On that record (0 keeps the one set at creation).
  void ExecuterEnLocalSur(std::uint32_t numero);
  bool ExecuterEnLocalSurEtCumuler(std::uint32_t numero, TResultatParCode*& cumul, std::uint32_t code,
                                   std::uint32_t codeSecondaire, std::uint32_t numeroCumul);

 protected:
  std::uint32_t NumeroCible = 0;
};

// Acts on an array of records, element by element, each element its own unit order.
class TOrdreDBReseauTableau : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreDBReseauTableau)

 public:
  TOrdreDBReseauTableau() = default;
  // The caller's array itself: not copied, not owned.
  TOrdreDBReseauTableau(TArrayOfNumero* tableau, TNetQo* table, std::uint8_t mode);
  ~TOrdreDBReseauTableau() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Each element keeps what it wrote.
  bool TransactionEntiere() const override { return false; }

  TArrayOfNumero* GetTableau() const { return Tableau; }
  bool GetTableauPossede() const { return TableauPossede; }
  // Replaces the array; owned when asked (the former one freed when owned).
  void DefinirTableau(TArrayOfNumero* tableau, bool possede);

  // Runs the check order (when given) on a copy of the array, then the unit order on every
  // element that did not fail; the array then holds the failed numbers (also when an
  // exception passes). Neither order is freed. Nil when every element succeeded.
  [[nodiscard]] TResultatParCode* ExecuterParOrdresUnitaires(TOrdreDBReseauTableau* controle,
                                                              TOrdreDBReseauUnitaire* unitaire, std::uint32_t code,
                                                              std::uint32_t codeSecondaire);
  // The array form of Traiter: in mode 2 a check-only copy of this order first; the unit
  // order of the kind on every element; errors under (ModuleGenre, CodeErreurTableau).
  TResultat* Traiter() override;
  // What a kind's array order gives: its unit order (record 0, the given mode; owned by
  // the caller), its module number and its error code for this operation.
  [[nodiscard]] virtual TOrdreDBReseauUnitaire* CreerOrdreUnitaire(std::uint8_t mode) { return nullptr; }
  virtual std::uint32_t ModuleGenre() const { return 0; }
  virtual std::uint32_t CodeErreurTableau() const { return 0; }
  // A copy of this order (same class, same parameters, same array, not owned) in mode 1.
  [[nodiscard]] virtual TOrdreDBReseauTableau* CreerCopieControle();

 protected:
  TArrayOfNumero* Tableau = nullptr;
  bool TableauPossede = false;
};

// Empties an array of numbers keeping its room, for the next order that runs on it.
void ViderTableauEnPlace(TArrayOfNumero& tableau);

void InitialiserOrdresDB();

}  // namespace brevanor
