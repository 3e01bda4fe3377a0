#pragma once
// The base of every order that changes the timetable of one open base: the base number on
// the wire, the base and its timetable services, the wire forms the timetable orders share
// (sets, week sets, refusals, course lists), the refusal exception and the calendar helpers.
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "model/orders/OrdresDB.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor {

class TNetGenre;

class TNetBaseZoK;

// A placement refusal: the courses in the way, the reason, whether it was refused.
struct TypeRefusPlacement {
  std::vector<std::uint32_t> CoursGenants;
  std::uint16_t Raison = 0;
  std::uint8_t Refuse = 0;
  bool operator==(const TypeRefusPlacement&) const = default;
};

// Carries refusal reasons out of an order's work.
class ETransmetteurRefus : public std::runtime_error {
 public:
  explicit ETransmetteurRefus(std::uint8_t raison);
  // Every reason below 32; the others are dropped.
  explicit ETransmetteurRefus(std::span<const std::uint8_t> raisons);
  TypeEnsembleRaisonsRefus Raisons = 0;
};

// (number, week set, value) triples gathered by the walks of course-resource relations.
struct TypeNumeroEtDomaine {
  std::uint32_t Numero = 0;
  TypeDomaineHebdomadaire Domaine;
  std::uint32_t Valeur = 0;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

struct TypeParcoursNumerosEtDomaines {
  TypeNumerosEtDomaines Elements;  // may be longer than Nombre
  std::int32_t Nombre = 0;
  void Vider();
  // Grows by 10 while fewer than 30 are held, then by 100.
  void Ajouter(std::uint32_t numero, const TypeDomaineHebdomadaire& domaine, std::uint32_t valeur);
  // The elements in use, handed to the caller.
  void Extraire(TypeNumerosEtDomaines& sortie);
};

// The wire forms shared by the timetable orders. Every count read is checked against the
// value or the bytes left before anything is allocated: a bad one is the stream read error.
namespace fluxemploidutemps {
// Set form: a 4-byte count K (the value less its trailing zero bytes), then K bytes.
void EcrireEnsemble(IFormatter* f, const void* valeur, std::size_t taille);
void LireEnsemble(IFormatter* f, void* valeur, std::size_t taille);
void EcrireDomaine(IFormatter* f, const TypeDomaineHebdomadaire& domaine);
void LireDomaine(IFormatter* f, TypeDomaineHebdomadaire& domaine);
// A one-byte value as a 4-byte integer; the reader keeps the low byte.
void EcrireOctet(IFormatter* f, std::uint8_t valeur);
void LireOctet(IFormatter* f, std::uint8_t& valeur);
// A 4-byte count C, then C cardinals.
void EcrireTableauCardinal(IFormatter* f, std::span<const std::uint32_t> valeurs);
void LireTableauCardinal(IFormatter* f, std::vector<std::uint32_t>& valeurs);
// One 4-byte value, the stream read error when missing.
std::uint32_t LireCardinal(IFormatter* f);
std::int32_t LireEntier(IFormatter* f);
// Records of a table sent by their idents, in the array form above.
void EcrireIdents(IFormatter* f, TNetGenre* table, std::span<const std::uint32_t> numeros);
void LireIdents(IFormatter* f, TNetGenre* table, std::vector<std::uint32_t>& numeros);
}  // namespace fluxemploidutemps

class TOrdreEmploiDuTemps : public TOrdreDBReseau {
  BV_CLASSE(TOrdreEmploiDuTemps)

 public:
  TOrdreEmploiDuTemps() = default;
  // An order of the default interlocutor on that base of the context.
  TOrdreEmploiDuTemps(TContexteApplication* contexte, std::uint32_t numeroBase);

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // The base when it exists (no base: no batch, no transaction).
  TNetBase* InterfaceBase() const override;

  std::uint32_t GetNumeroBase() const { return NumeroBase; }
  TContexteApplication* Contexte() const { return ContexteOrdre; }
  TNetBaseZoK* NetBase() const;
  TAccesEmploiDuTemps* AccesEmploiDuTemps() const;
  // The timetable services of the order's base; nil without a context.
  TServicesEmploiDuTemps* Services() const;

  // The shared wire forms that need the base: refusal sets, course lists (as idents),
  // refusal arrays and placement refusals.
  static void EcrireEnsembleRefus(IFormatter* f, TypeEnsembleRaisonsRefus raisons);
  static void LireEnsembleRefus(IFormatter* f, TypeEnsembleRaisonsRefus& raisons);
  void EcrireCours(IFormatter* f, std::span<const std::uint32_t> cours) const;
  void LireCours(IFormatter* f, std::vector<std::uint32_t>& cours) const;
  static void EcrireRefusMultiple(IFormatter* f, const TypeRefusMultiple& refus);
  static void LireRefusMultiple(IFormatter* f, TypeRefusMultiple& refus);
  void EcrireRefusPlacement(IFormatter* f, const TypeRefusPlacement& refus) const;
  void LireRefusPlacement(IFormatter* f, TypeRefusPlacement& refus) const;
  // Element by element through the course accessors; a course that does not exist is 0.
  std::vector<std::uint32_t> CoursEnIdents(std::span<const std::uint32_t> cours) const;
  std::vector<std::uint32_t> IdentsEnCours(std::span<const std::uint32_t> idents) const;

  // The week set of the course's calendar (empty when the course does not exist).
  TypeDomaineHebdomadaire DomaineCalendrierDuCours(std::uint32_t cours) const;
  // The weeks of the set within the calendar's periods (an empty set stays empty).
  TypeDomaineHebdomadaire DomaineDansPeriodes(const TypeDomaineHebdomadaire& domaine, std::uint32_t calendrier) const;

  // Runs the work in a transaction of its own: a refusal raised inside is merged into the
  // refusals by the facade and nothing of the work stays; any other exception also undoes
  // the work and passes on. The answer is the error of a journal that could not be written.
  [[nodiscard]] TErreur* ExecuterAvecRefus(TypeRefusMultiple& refus, const std::function<void()>& travail);

 protected:
  TContexteApplication* ContexteOrdre = nullptr;  // not owned
  std::uint32_t NumeroBase = 0;
};

void InitialiserOrdreEmploiDuTemps();

}  // namespace brevanor
