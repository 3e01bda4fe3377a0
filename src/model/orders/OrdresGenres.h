#pragma once
// The orders a kind's declaration makes: one compiled class per order form (creation,
// unit, array, whole table), each instance bound to the row of its concrete order, whose
// metaclass it answers, so that it travels and is re-created under its exact class name.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

class TNetGenre;

// Creation from a model record, or from parameters (the model built first).
class TOrdreGenreCreation : public TOrdreDBReseauCreation {
 public:
  static const TClasse& ClasseStatique();
  const TClasse& Classe() const override;
  explicit TOrdreGenreCreation(const TClasseOrdreGenre& ligne) : Ligne(&ligne) {}
  TOrdreGenreCreation(const TClasseOrdreGenre& ligne, TNetQo* table, std::uint8_t mode);

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
  // The generic Traiter of the row's form, for a kind's own Traiter that adds to it.
  [[nodiscard]] TResultat* TraiterSelonForme();

  DroitOrdre DroitRequis() const override { return DroitDeLigne(*Ligne); }
  std::uint32_t ModuleDroits() const override { return Ligne->Genre->Module; }
  const TClasseOrdreGenre& GetLigne() const { return *Ligne; }
  // The model record (memory form, the kind's memory size).
  std::vector<std::uint8_t> Modele;
  // The array parameter of a row that has one (TableauIdents): record numbers.
  std::vector<std::uint32_t> Tableau;
  // The records the order answers with (ReponseIdents): record numbers.
  std::vector<std::uint32_t> ListeReponse;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

 private:
  const TClasseOrdreGenre* Ligne;
};

// On one record: modification from a model, deletion, one field.
class TOrdreGenreUnitaire : public TOrdreDBReseauUnitaire {
 public:
  static const TClasse& ClasseStatique();
  const TClasse& Classe() const override;
  explicit TOrdreGenreUnitaire(const TClasseOrdreGenre& ligne) : Ligne(&ligne) {}
  TOrdreGenreUnitaire(const TClasseOrdreGenre& ligne, TNetQo* table, std::uint8_t mode);

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TListeParametresPublies* CreerParametres() override;
  TResultat* Traiter() override;
  // The generic Traiter of the row's form, for a kind's own Traiter that adds to it.
  [[nodiscard]] TResultat* TraiterSelonForme();

  DroitOrdre DroitRequis() const override { return DroitDeLigne(*Ligne); }
  std::uint32_t ModuleDroits() const override { return Ligne->Genre->Module; }
  const TClasseOrdreGenre& GetLigne() const { return *Ligne; }
  std::vector<std::uint8_t> Modele;

 private:
  const TClasseOrdreGenre* Ligne;
};

// On each record of an array: deletion (code 9) or one field (code 4), each element run by
// the row's unit order.
class TOrdreGenreTableau : public TOrdreDBReseauTableau {
 public:
  static const TClasse& ClasseStatique();
  const TClasse& Classe() const override;
  explicit TOrdreGenreTableau(const TClasseOrdreGenre& ligne) : Ligne(&ligne) {}
  TOrdreGenreTableau(const TClasseOrdreGenre& ligne, TArrayOfNumero* tableau, TNetQo* table, std::uint8_t mode);

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TListeParametresPublies* CreerParametres() override;
  TResultat* Traiter() override;
  // The generic Traiter of the array form, for a kind's own Traiter that adds to it.
  [[nodiscard]] TResultat* TraiterSelonForme();
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // The records the order answers with (ReponseIdents): record numbers.
  std::vector<std::uint32_t> ListeReponse;
  [[nodiscard]] TOrdreDBReseauUnitaire* CreerOrdreUnitaire(std::uint8_t mode) override;
  std::uint32_t ModuleGenre() const override;
  std::uint32_t CodeErreurTableau() const override;
  [[nodiscard]] TOrdreDBReseauTableau* CreerCopieControle() override;
  // An array order of the kind's own work (no unit order) is all or nothing.
  bool TransactionEntiere() const override { return Ligne->ClasseUnitaire == nullptr && Ligne->Traiter != nullptr; }

  DroitOrdre DroitRequis() const override { return DroitDeLigne(*Ligne); }
  std::uint32_t ModuleDroits() const override { return Ligne->Genre->Module; }
  const TClasseOrdreGenre& GetLigne() const { return *Ligne; }

 private:
  const TClasseOrdreGenre* Ligne;
};

// On the whole table: deletion of every record, creation of the default records.
class TOrdreGenreModal : public TOrdreDBReseauModal {
 public:
  static const TClasse& ClasseStatique();
  const TClasse& Classe() const override;
  explicit TOrdreGenreModal(const TClasseOrdreGenre& ligne) : Ligne(&ligne) {}
  TOrdreGenreModal(const TClasseOrdreGenre& ligne, TNetQo* table, std::uint8_t mode);

  // The row's parameters (the Table form's), references as idents.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
  // The default records are each an order of their own: each keeps what it wrote.
  bool TransactionEntiere() const override;

  DroitOrdre DroitRequis() const override { return DroitDeLigne(*Ligne); }
  std::uint32_t ModuleDroits() const override { return Ligne->Genre->Module; }
  const TClasseOrdreGenre& GetLigne() const { return *Ligne; }

 private:
  const TClasseOrdreGenre* Ligne;
};

// The row of that class name of the kind: one of its own rows, or a row of the kind registered by
// another module under its class name; nil when there is none.
const TClasseOrdreGenre* LigneOrdreDuGenre(const TGenreTable& genre, std::string_view classe);
// A new order of the kind's row of that class name, on the table, in the mode (a unit order
// on the table's current record, an array order on the array given, not owned); nil when
// the kind has no such order.
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreGenre(const TGenreTable& genre, std::string_view classe, TNetQo* table,
                                                   std::uint8_t mode, TArrayOfNumero* tableau = nullptr);
// The steps of the deletion of record numero by a deleting order of the kind (the kind's
// cascade rows, in the order's mode); the first refusal raised, so that the order's
// TraiterForme gives it under (module, 9, numero).
void ExecuterCascadesGenre(TOrdreDBReseauModal* ordre, std::uint32_t numero);
// Runs the order of that class name of the kind of a table (network name) on the records given
// (found by ArticlesReferencant or ArticlesNommant), locally in the mode of the order given and
// inside its transaction: an array order on all of them, a unit order on each one still there,
// after parametres set its parameters. Its refusal raised. Nothing when there are no records;
// a base without that table, or a kind without that order, refuses (code, element). Every step
// that re-points or deletes what names a record runs through it: the deleted kind's cascade
// rows, the cascading references of the kinds above, a kind's own deletion.
void ExecuterSurReferencants(TOrdreDBReseauModal* ordre, std::string_view table, std::string_view classe,
                             const std::vector<std::uint32_t>& numeros,
                             const std::function<void(TOrdreDBReseauModal*)>& parametres, std::uint32_t code,
                             std::uint32_t element);
// Sets a whole-number parameter of an order (Integer, Cardinal or, as not 0, Boolean: as it is
// declared).
void DefinirNombreOrdre(TOrdreDBReseauModal* ordre, std::int32_t indice, std::uint32_t valeur);
// The row of an order of the kind's generic forms; nil for another order.
const TClasseOrdreGenre* LigneDeOrdre(const TObject* ordre);
// A reference field's order (the field of the order's row among the kind's fields): a value
// that names nothing (0 passes unless the field is required and zeroAdmis is not set) 11 with
// it; missing 3; then, unless checking only, the field written (4 when the write fails, a
// unique key taken included), all under the module.
TResultat* ModifierReferenceGenre(TOrdreDBReseauModal* ordre, std::uint32_t module, std::span<const TChampGenre> champs,
                                  bool zeroAdmis = false);
// Builds the order, runs it with Executer and no behaviour, hands its result to
// TResultatParCode::Succes (an error into resultat), frees it; true on success. A created
// record becomes current.
bool ExecuterOrdreGenre(TOrdreDBReseauModal* ordre, TResultatParCode** resultat);
// The same for a creation: true only when the order succeeded and its new record exists
// (then current).
bool ExecuterCreationGenre(TOrdreDBReseauModal* ordre, TResultatParCode** resultat);

}  // namespace brevanor
