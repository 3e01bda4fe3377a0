#pragma once
// A product base (number 0) over a file of the test's folder with one two-number table
// "DEUX" (module 900 in the test orders), and small test orders on it: create, change,
// delete one record, delete an array, and faulty ones (writes two records then fails, a
// check-only order that writes).
#include <cstdint>
#include <string>
#include <vector>

#include "common/ArticleDeuxNombres.h"
#include "common/ReglagesTemporaires.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Interlocuteurs.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor::test {

inline constexpr std::uint32_t ModuleOrdresEssai = 900;
// A record of this value is protected: it cannot be deleted (38).
inline constexpr std::uint32_t ValeurProtegee = 99;
// A change to this value is refused (code 12).
inline constexpr std::uint32_t ValeurRefusee = 13;

class TTypeInterlocuteurOrdres : public TTypeInterlocuteur {
  BV_CLASSE_TYPE_INTERLOCUTEUR(TTypeInterlocuteurOrdres)
};

class TSessionOrdres : public TNetSessionDeTravail {
  BV_CLASSE(TSessionOrdres)

 public:
  bool PeutOuvrir() override { return true; }
};

// Creates a record of the value (published 0); a value already present: 37 with its number.
class TOrdreEssaiCreer : public TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreEssaiCreer)

 public:
  using TOrdreDBReseauCreation::TOrdreDBReseauCreation;
  TResultat* Traiter() override;
};

// Changes the value of its record (published 0).
class TOrdreEssaiModifier : public TOrdreDBReseauUnitaire {
  BV_CLASSE(TOrdreEssaiModifier)

 public:
  using TOrdreDBReseauUnitaire::TOrdreDBReseauUnitaire;
  TResultat* Traiter() override;
};

// Deletes its record; a protected one: 38.
class TOrdreEssaiSupprimer : public TOrdreDBReseauUnitaire {
  BV_CLASSE(TOrdreEssaiSupprimer)

 public:
  using TOrdreDBReseauUnitaire::TOrdreDBReseauUnitaire;
  TResultat* Traiter() override;
};

// Deletes every record of its array (code 9 for the array).
class TOrdreEssaiSupprimerTableau : public TOrdreDBReseauTableau {
  BV_CLASSE(TOrdreEssaiSupprimerTableau)

 public:
  using TOrdreDBReseauTableau::TOrdreDBReseauTableau;
  TOrdreDBReseauUnitaire* CreerOrdreUnitaire(std::uint8_t mode) override;
  std::uint32_t ModuleGenre() const override { return ModuleOrdresEssai; }
  std::uint32_t CodeErreurTableau() const override { return 9; }
};

// Creates two records (values 1000 and 1001), then fails its last check.
class TOrdreEssaiDeuxPuisEchec : public TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreEssaiDeuxPuisEchec)

 public:
  using TOrdreDBReseauCreation::TOrdreDBReseauCreation;
  TResultat* Traiter() override;
};

// Writes a record whatever its mode, then succeeds.
class TOrdreEssaiEcritToujours : public TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreEssaiEcritToujours)

 public:
  using TOrdreDBReseauCreation::TOrdreDBReseauCreation;
  TResultat* Traiter() override;
};

// Writes a record, then lets a plain exception pass.
class TOrdreEssaiExceptionApresEcriture : public TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreEssaiExceptionApresEcriture)

 public:
  using TOrdreDBReseauCreation::TOrdreDBReseauCreation;
  TResultat* Traiter() override;
};

// Records the batch state it saw and runs a nested creation.
class TOrdreEssaiImbrique : public TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreEssaiImbrique)

 public:
  using TOrdreDBReseauCreation::TOrdreDBReseauCreation;
  TResultat* Traiter() override;
  bool LotPendantImbrique = false;
  bool ImbriqueAOuvertLeLot = true;
};

// Counts its runs (it changes nothing).
class TOrdreEssaiDiffusable : public TOrdreDBReseauDiffusable {
  BV_CLASSE(TOrdreEssaiDiffusable)

 public:
  using TOrdreDBReseauDiffusable::TOrdreDBReseauDiffusable;
  TResultat* Traiter() override {
    ++Traitements;
    return nullptr;
  }
  bool EstEcriture() const override { return false; }
  int Traitements = 0;
};

void InitialiserOrdresEssai();

class BaseOrdres : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Chemin() const { return (reglages.Dossier() / "ordres.ZOK").string(); }
  // A record of that value; its number.
  std::uint32_t Ajouter(std::uint32_t valeur);
  // The values of every record, in number order.
  std::vector<std::uint32_t> Valeurs();
  std::uint32_t Valeur(std::uint32_t numero);
  // Writes the base file, then records changes through to its journal.
  void EcrireEtJournaliser();
  std::vector<std::uint8_t> Fichier() const;
  // The base written to its file then opened again for consultation (number 0).
  void RouvrirEnConsultation();

  TReglagesTemporaires reglages;
  TContexteApplication contexte;
  TNetBaseZoK* base = nullptr;
  TNetQoZoK* table = nullptr;
};

// The three values of a result by code (nil: 0, 0, 0).
struct TTroisCodes {
  std::uint32_t Code = 0, CodeSecondaire = 0, Numero = 0;
  bool operator==(const TTroisCodes&) const = default;
};
TTroisCodes Codes(TResultat* r);
// The codes of a call's result by code, read once the call is made (whatever order the
// arguments go): none when it succeeded; the result is freed and the pointer cleared.
TTroisCodes CodesApresAppel(bool fait, TResultatParCode*& r);
std::ostream& operator<<(std::ostream& o, const TTroisCodes& c);
// The results directly under a result by code.
std::vector<TTroisCodes> SousCodes(TResultat* r);
// Runs the order (nil: a failure) and frees it; the three codes of its result.
TTroisCodes ExecuterOrdreCodes(TOrdreDBReseauModal* ordre);
// The same for a creation; its new record in cree.
TTroisCodes ExecuterCreationCodes(TOrdreDBReseauModal* ordre, std::uint32_t& cree);

}  // namespace brevanor::test
