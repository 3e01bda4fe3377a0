#pragma once
// The frame-in-dialog shape without its window: "edit a copy, validate, hand back flags".
// A person sheet's edit frame works on copies of the records it shows and sets one modified
// flag per copy it changed (a flag only ever becomes true); it stores nothing itself. Its
// skinned dialog (Cancel, Validate) opens with Validate disabled; the first change enables
// it, even one typed back to the old value (TEtatValidation).
// The whole dialog runs in one base transaction (TTransactionCadre), opened before the
// loading (which may create a missing record) and ended by the orders the caller builds from
// the copies and flags: on Validate they run in turn and the transaction is committed; the
// first refusal shows its own message (a uniqueness refusal, code 37, shows the sheet's own
// text) and the whole is rolled back, journal and modified mark included. A cancel rolls back
// the same way. On a base opened for consultation the frames create nothing, and a Validate
// without change sends nothing.
// The window side, ui/sheets/CadreEnDialogue.h, runs these steps around the modal dialog.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultatParCode;
class TTransactionGardee;

// One order of a validation: a procedure answering its success, its refusal into the place.
using TEnvoiCadre = std::function<bool(TResultatParCode** resultat)>;
using TEnvoisCadre = std::vector<TEnvoiCadre>;

// The reason code of a uniqueness refusal.
inline constexpr std::uint32_t CodeRefusUnicite = 37;

// The text a refusal shows: texteUnicite for a uniqueness refusal (or a refusal without
// result), else the result's own message.
std::string TexteRefusCadre(TResultatParCode* resultat, std::string_view texteUnicite);

// A flag that only ever becomes true.
inline void MarquerSi(bool& drapeau, bool change) { drapeau = drapeau || change; }

// The Validate button's state: disabled at loading, enabled by the first change.
class TEtatValidation {
 public:
  bool Active = false;
  // Told each change of state (the dialog's button).
  std::function<void(bool active)> SurChangement;
  void Desactiver();
  void SignalerChangement();
};

// The dialog's base transaction, from its loading to its orders.
class TTransactionCadre {
 public:
  // Opened on a product base (without one the orders run as they are).
  explicit TTransactionCadre(TNetBase* base);
  // Rolled back when still open.
  ~TTransactionCadre();
  TTransactionCadre(const TTransactionCadre&) = delete;
  TTransactionCadre& operator=(const TTransactionCadre&) = delete;

  TNetBase* Base() const { return LaBase; }
  bool Ouverte() const;
  // Runs the orders in turn, then commits. The first refusal: its text shown through the data
  // layers' message hook, everything done since the opening rolled back; false. A failed
  // commit shows its error; false. True with no order (the transaction then rolled back:
  // nothing was to be stored).
  bool Enregistrer(const TEnvoisCadre& envois, std::string_view texteUnicite);
  void Annuler();
  // What was done so far kept whatever the dialog's end (a step another window stored with
  // the user's own validation): committed, and a new transaction opened for the rest. False
  // when the commit failed.
  bool ValiderEtape();

 private:
  TNetBase* LaBase;
  std::unique_ptr<TTransactionGardee> Transaction;
};

}  // namespace brevanor
