#pragma once
// Shared record tables: a shared table whose records live in a Qo record table held in a
// cell of its base (every table object of one base shares them), converted between their
// memory form and their wire form by the kind's routines. A record has three names: its
// record number, its ident (offset 4, stable, never 0) and its position (offset 0, where
// its wire form stood in the stream last read or written).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

class TNetQo;
class TVerificationArticle;
class TTableauIndices;

// The declaration information of a table kept across a re-declaration of the tables.
class TInfoNetQo : public TInfoCustomNetTable {
  BV_CLASSE(TInfoNetQo)

 public:
  TInfoNetQo() = default;
  bool IdentsAutomatiques = false;
  std::uint32_t IdentMax = 0;
};

// The kind's routines, each optional.
// The conversions, like the others, get the table they work for.
struct TRoutinesNetQo {
  bool (*ConvertionNetQoToQo)(TNetQo* table, const void* reseau, void* memoire, std::int32_t drapeau) = nullptr;
  bool (*ConvertionQoToNetQo)(TNetQo* table, const void* memoire, void* reseau, std::int32_t drapeau) = nullptr;
  // True when the table is in error after a file was loaded.
  bool (*VerificationApresChargement)(TNetQo* table) = nullptr;
  void (*Initialisation)(TNetQo* table) = nullptr;
  TResultat* (*ApresLectureArticle)(TNetQo* table, const void* reseau, void* curseur) = nullptr;
  TResultat* (*AvantModification)(TNetQo* table, const void* reseau, void* curseur, std::int32_t genre) = nullptr;
  TResultat* (*ApresModification)(TNetQo* table, const void* reseau, void* curseur, std::int32_t genre) = nullptr;
  std::int32_t (*AvantEcriture)(TNetQo* table, std::int32_t genre, std::int32_t index) = nullptr;
  std::int32_t (*ApresEcriture)(TNetQo* table, std::int32_t genre, std::int32_t index) = nullptr;
  // Creates the record table in the table's cell.
  TResultat* (*Declaration)(TNetQo* table) = nullptr;
  void (*Liberation)(TNetQo* table) = nullptr;
  bool (*AllerAPosition)(TNetQo* table, std::uint32_t position) = nullptr;
  bool (*AllerAIdent)(TNetQo* table, std::uint32_t ident) = nullptr;
};

class TNetQo : public TCustomNetTable {
  BV_CLASSE(TNetQo)

 public:
  // The conversion flag of a record read from the base file (0: any other conversion).
  static constexpr std::int32_t DrapeauLectureFichier = 1;
  TNetQo() = default;
  TNetQo(TNetBase* base, std::string extension, std::string nom, std::uint32_t tailleReseau,
         const TRoutinesNetQo& routines, bool identsAutomatiques);
  ~TNetQo() override;
  // The cell of the table's name in its base, then the record table (Declaration).
  void Construire() override;
  void AvantDestruction() override;

  // The record table (the content of the cell) and the cell.
  void* Curseur() const { return Cellule != nullptr ? *Cellule : nullptr; }
  void* TableEnregistrements() const override { return Curseur(); }
  void** CelluleEnregistrements() const override { return Cellule; }
  void** CelluleCurseur() const { return Cellule; }
  const TRoutinesNetQo& Routines() const { return Proc; }
  std::uint32_t GetIdentMax() const { return IdentMax; }
  void SetIdentMax(std::uint32_t v) { IdentMax = v; }
  bool GetIdentsAutomatiques() const { return IdentsAutomatiques; }
  std::uint32_t NombreArticles() const;
  // The current record's buffer of the record table; nil without one.
  std::uint8_t* TamponCourant() const;
  static std::int32_t PositionDe(const void* memoire);
  static std::uint32_t IdentDe(const void* memoire);
  static void FixerPosition(void* memoire, std::int32_t position);
  static void FixerIdent(void* memoire, std::uint32_t ident);
  // A negative ident names a temporary working record: it lives in memory only and is never
  // written to a base file.
  static bool EstIdentTemporaire(std::uint32_t ident) { return ident > 0x7FFFFFFFu; }

  // Structure.
  [[nodiscard]] TResultat* DeclarerStructure();
  void LibererStructure();
  void Initialiser();

  // Conversions of one record with the kind's routines.
  [[nodiscard]] TErreur* DeserialiserArticle(const void* reseau, void* memoire, std::int32_t drapeau);
  [[nodiscard]] TErreur* SerialiserArticle(const void* memoire, void* reseau, std::int32_t drapeau);

  // The body in a base file: highest ident, record count N, then N wire records. The count
  // and the records are bounded by the body's size. Temporary records are left out of both;
  // the others are written through the base's write adjustment.
  [[nodiscard]] TResultat* LireEnteteDonnee(TNetFormatter* f) override;
  [[nodiscard]] TResultat* LireDonnee(TNetFormatter* f) override;
  [[nodiscard]] TResultat* EcrireEnteteDonnee(TNetFormatter* f) override;
  [[nodiscard]] TResultat* EcrireDonnee(TNetFormatter* f) override;
  [[nodiscard]] TResultat* VerifierEntete(TNetFormatter* f) override;
  [[nodiscard]] TResultat* VerifierDonnee(TNetFormatter* f) override;
  [[nodiscard]] TResultat* FaireApresChargementFichier() override;
  [[nodiscard]] TResultat* AvantApplication(const void* reseau, void* curseur, std::int32_t genre) override;
  [[nodiscard]] TResultat* ApresApplication(const void* reseau, void* curseur, std::int32_t genre) override;
  std::int32_t AvantJournal(std::int32_t genre) override;
  std::int32_t ApresJournal(std::int32_t genre) override;
  void Reinitialiser() override;
  // One wire record at the stream position into the record table; an all-0xFF record is a
  // free place.
  [[nodiscard]] TResultat* LireArticle(TNetFormatter* f);
  // The current record's wire form at the stream position (its position is kept).
  [[nodiscard]] TResultat* EcrireArticle(TNetFormatter* f);
  // Applies a record command read from a journal (creation, modification or deletion by ident).
  [[nodiscard]] TResultat* AppliquerCommande(TCommandeModification* commande) override;

  // Changes; each is journaled (when the base's control asks for immediate writing) and
  // marks the base modified. Detruire journals the record before it disappears.
  [[nodiscard]] TErreur* Creer(void* tampon, std::uint32_t& numero);
  [[nodiscard]] TErreur* Modifier(std::uint32_t numero, const void* tampon);
  [[nodiscard]] TErreur* Detruire(std::uint32_t numero);
  [[nodiscard]] TErreur* CreerArticleCourant();
  [[nodiscard]] TErreur* ModifierArticleCourant();
  [[nodiscard]] TErreur* SupprimerArticleCourant();
  // The current buffer's ident := highest + 1; with stocker, written back and journaled.
  [[nodiscard]] TErreur* AttribuerIdent(bool stocker);
  virtual std::int32_t AvantModificationArticle(std::int32_t, std::uint32_t, const void*) { return 0; }
  virtual std::int32_t ApresModificationArticle(std::int32_t, std::uint32_t) { return 0; }
  // Journals one record change; the product's tables replace it.
  virtual void EcrireArticleDansFichier(std::int32_t genre, std::uint32_t numero);

  bool AllerAPosition(std::uint32_t position);
  bool AllerAIdent(std::uint32_t ident);
  void EmpilerPosition();
  void DepilerPosition();

  // Names of a record; the current record is left as it was. "Found" is the answer.
  bool PositionDIdent(std::uint32_t ident, std::uint32_t& position);
  bool IdentDePosition(std::uint32_t position, std::uint32_t& ident);
  bool IdentDeNumero(std::uint32_t numero, std::uint32_t& ident);
  bool NumeroDIdent(std::uint32_t ident, std::uint32_t& numero);
  // The number of the record of that ident; 0 when none (ident 0 names none). Also on a nil table.
  static std::uint32_t NumeroDIdentDe(TNetQo* table, std::uint32_t ident);
  // The ident of record N; 0 when it does not exist. Also on a nil table.
  static std::uint32_t IdentDeNumeroDe(TNetQo* table, std::uint32_t numero);
  bool NumeroDePositionArticle(std::uint32_t position, std::uint32_t& numero);
  bool PositionDeNumeroArticle(std::uint32_t numero, std::uint32_t& position);
  // A new array of the numbers of the idents found (owned by the caller); false when one is missing.
  bool NumerosDIdents(const TArrayOfNumero& idents, TArrayOfNumero*& numeros);
  bool IdentsDeNumerosArticles(const TArrayOfNumero& numeros, TArrayOfNumero*& idents);
  // The same over plain lists: the results of those found, in the order given, in a
  // cleared list.
  void NumerosDePositions(std::span<const std::uint32_t> positions, std::vector<std::uint32_t>& numeros);
  void PositionsDeNumeros(std::span<const std::uint32_t> numeros, std::vector<std::uint32_t>& positions);
  void NumerosDIdentsTableau(std::span<const std::uint32_t> idents, std::vector<std::uint32_t>& numeros);
  void IdentsDeNumeros(std::span<const std::uint32_t> numeros, std::vector<std::uint32_t>& idents);
  // Sorted: a new array (owned by the caller, growing by 16) of the results of those found.
  [[nodiscard]] TTableauIndices* NumerosDIdentsTries(std::span<const std::uint32_t> idents);
  [[nodiscard]] TTableauIndices* IdentsDeNumerosTries(std::span<const std::uint32_t> numeros);

  // Record by record in the order of the merge index: the destination merges each source
  // record, its errors gathered in the parameters.
  [[nodiscard]] TResultat* FusionnerTableGenre1(TNetParametresFusion* parametres) override;
  std::int32_t IndexFusion = 0;

  // Save points: the free places and a copy of the record table.
  void SauverTable() override;
  [[nodiscard]] TErreur* RestaurerTable(bool garder) override;
  [[nodiscard]] TErreur* LibererTableSauvee() override;

  // The idents written alone while the table's partial sending is on.
  TArrayOfNumero* GetSelection();

  // Checkers of the records (owned).
  void AjouterVerificateur(TVerificationArticle* verificateur);
  // Runs the checkers on every record in the order of index 0; the messages are gathered
  // under "Erreur Verification Articles : %s".
  // The numbers kept between two checks (mode 0 frees them, mode 1 empties them and every
  // change then adds its record, a deletion takes it out); none before the first check.
  const std::optional<std::vector<std::uint32_t>>& GetNumerosTravail() const { return NumerosTravail; }
  [[nodiscard]] virtual TErreur* Verifier(TOptionsVerification* options);
  // Verifier with other checkers in place of the table's own (given back afterwards; not owned).
  [[nodiscard]] TErreur* VerifierAvec(TOptionsVerification* options, TCustomVerifiable* verificateurs);

  // The automatic-ident flag and the highest ident, kept across a re-declaration.
  [[nodiscard]] TInfoCustomNetTable* CreerInfos() override;
  void SauverInfos(TInfoCustomNetTable* info) override;
  void RestaurerInfos(TInfoCustomNetTable* info) override;

  // Applies a record notification naming its record by its position: creation, modification
  // or deletion, between AvantApplication and ApresApplication.
  [[nodiscard]] TResultat* AppliquerNotification(std::span<const std::uint8_t> notification) override;

 protected:
  TRoutinesNetQo Proc;
  bool IdentsAutomatiques = false;
  std::uint32_t IdentMax = 0;
  std::uint32_t NombreAnnonce = 0;
  std::uint32_t TemporairesEcartes = 0;  // temporary records left out of the body being written
  void** Cellule = nullptr;  // held by the base
  void* TableSauvee = nullptr;
  std::vector<std::uint8_t> Vide;  // a wire record of 0xFF bytes
  TPossede<TCustomVerifiable> Verificateurs;
  TPossede<TArrayOfNumero> Selection;
  std::optional<std::vector<std::uint32_t>> NumerosTravail;

 private:
  [[nodiscard]] TErreur* VerifierPar(TCustomVerifiable* verificateurs, TOptionsVerification* options);
};

// The state of one record's check.
class TOptionsVerificationArticle : public TOptionsVerification {
  BV_CLASSE(TOptionsVerificationArticle)

 public:
  TOptionsVerificationArticle(TypeVerification type, TypeOptionsVerification options)
      : TOptionsVerification(type, options, false) {}
  std::int32_t NombreCorrections = 0;
  bool Continuer = true;
  bool Verifie = true;
  TNetQo* Table = nullptr;  // whose current record is checked; not owned
};

// The state of one table's check: the table, the mode and checks asked, the messages gathered.
class TOptionsVerificationTable : public TOptionsVerificationArticle {
  BV_CLASSE(TOptionsVerificationTable)

 public:
  TOptionsVerificationTable(TNetQo* table, TypeVerification mode, TypeOptionsVerification options)
      : TOptionsVerificationArticle(mode, options) {
    Table = table;
  }
  std::string Texte;
};

// A check of a table's current record that may correct it and check again.
class TVerificationArticle : public TCustomVerifiable {
  BV_CLASSE(TVerificationArticle)

 public:
  TVerificationArticle() : TCustomVerifiable(true) {}
  // A checker stays active after reporting.
  void ApresErreurs(TOptionsVerification*, TErreur*) override {}
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override;
  // The error describing the current record; nil when it is good.
  [[nodiscard]] virtual TErreur* VerifierArticle(TOptionsVerificationArticle*) { return nullptr; }
  // Corrects the current record; a message or nil. Here it stops the check.
  [[nodiscard]] virtual TErreur* CorrigerArticle(TOptionsVerificationArticle* etat);
};

}  // namespace brevanor
