#pragma once
// A small hand-declared shared record table and a base over a file of the test's folder.
#include <cstdint>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"
#include "netbase/SessionTravail.h"

namespace brevanor::test {

// Memory form: position, ident, value, name (20 bytes). Wire form: ident, value, name (16).
struct TArticleEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Valeur = 0;
  char Nom[8] = {};
};
constexpr std::uint32_t TailleReseauEssai = 16;
// A value whose conversion to the wire form fails.
constexpr std::uint32_t ValeurRefusee = 666;

// The conversions, declaration and lookups of the test record.
TRoutinesNetQo RoutinesArticleEssai();

// Index 1: ident (unique); index 2: position.
class TNetQoEssai : public TNetQo {
  BV_CLASSE(TNetQoEssai)

 public:
  TNetQoEssai() = default;
  TNetQoEssai(TNetBase* base, std::string nom, bool identsAutomatiques = true);

  // Adds a record (its ident given by the table when 0); its number.
  std::uint32_t Ajouter(std::uint32_t valeur, const char* nom = "x", std::uint32_t ident = 0);
  // The value of the record of that ident; -1 when none.
  std::int64_t ValeurDIdent(std::uint32_t ident);
  // The idents in record-number order.
  std::vector<std::uint32_t> Idents();
};

// A subscriber that notes the events it receives and their objects.
class TEcouteurEssai : public TObjetAbonne {
  BV_CLASSE(TEcouteurEssai)

 public:
  TEcouteurEssai() = default;
  bool Notification(TObject*, TypeEventId evenement, TObject* objet) override {
    Recus.emplace_back(evenement, objet);
    return true;
  }
  // The objects received with that event.
  std::vector<TObject*> Objets(TypeEventId evenement) const;
  std::vector<std::pair<TypeEventId, TObject*>> Recus;
};

// Every message of a result tree, depth first, joined by " | ".
std::string TexteComplet(TResultat* r);

// The bytes of a file; writes bytes to a file.
std::vector<std::uint8_t> LireOctets(const std::string& chemin);
void EcrireOctets(const std::string& chemin, const std::vector<std::uint8_t>& octets);
std::uint32_t LireU32(const std::vector<std::uint8_t>& o, std::size_t position);
void EcrireU32(std::vector<std::uint8_t>& o, std::size_t position, std::uint32_t v);

// A work session that opens, as the application's does.
class TSessionEssai : public TNetSessionDeTravail {
  BV_CLASSE(TSessionEssai)

 public:
  bool PeutOuvrir() override { return true; }
};
TNetSessionDeTravail* CreerSessionEssai(TNetBase* base);

// A folder of the test's own (and its settings), a base "essai.ZOK" in it (number 7, made
// current) with one table "ESSAI", and a pause of retries that counts instead of sleeping.
class BaseEssai : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new base over the same path (number 8) with the table, freeing the former one.
  TNetBase* NouvelleBase(std::int32_t numero = 8);
  std::string Chemin() const { return (reglages.Dossier() / "essai.ZOK").string(); }

  TReglagesTemporaires reglages;
  TContexteApplication contexte;
  TNetBase* base = nullptr;
  TNetQoEssai* table = nullptr;
  static int pauses;
  static bool annuler;
  static bool Pause(std::int32_t) {
    ++pauses;
    return !annuler;
  }
};

}  // namespace brevanor::test
