/*
 * Gives timetable orders their wire form, their access to a base's services and a transactional
 * way to run. Requests and replies carry the base number after the inherited fields, and a reading
 * stream that also implements IContexteOrdres supplies the context. Context and number together
 * lead to the base and its services, through which courses are turned into idents for the wire and
 * back into numbers on reading. Malformed input raises EErreurFlux from the shared read helpers.
 * Work passed to ExecuterAvecRefus signals a refusal by throwing ETransmetteurRefus, which cancels
 * the transaction and becomes entries in the refusal list.
 */
#include "model/orders/OrdreEmploiDuTemps.h"

#include <cstring>
#include <map>
#include <memory>

#include "core/objects/Format.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "core/objects/ConversionDynamique.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreEmploiDuTemps, TOrdreDBReseau)

namespace {

constexpr const char* MessageTransmetteurRefus =
    "ETransmetteurRefus : raisons de refus transmises hors du travail d'un ordre";

[[noreturn]] void fluxEdtErreurLecture() { throw platform::EErreurFlux(MsgErreurLectureFlux); }

std::int64_t fluxEdtOctetsRestants(IFormatter* f) { return f->GetTaille() - f->GetPosition(); }

// A count read from the stream, for elements of that size: never negative, never more
// than the bytes left.
std::size_t fluxEdtLireCompte(IFormatter* f, std::size_t tailleElement) {
  std::int32_t compte = 0;
  if (f->LireEntier(compte) != 4 || compte < 0) fluxEdtErreurLecture();
  // The product is computed in 64 bits so that a large count cannot wrap past the test. Callers
  // allocate from this count, so a false one must fail here: 1000 elements of 4 bytes need 4000
  // bytes still unread.
  if (static_cast<std::int64_t>(compte) * static_cast<std::int64_t>(tailleElement) > fluxEdtOctetsRestants(f))
    fluxEdtErreurLecture();
  return static_cast<std::size_t>(compte);
}

void fluxEdtLireExactement(IFormatter* f, void* tampon, std::size_t taille) {
  if (taille == 0) return;
  if (f->LireTampon(tampon, static_cast<std::int32_t>(taille)) != static_cast<std::int32_t>(taille))
    fluxEdtErreurLecture();
}

// The services of the bases of one context.
using TExtensionServicesEdt = TEtatsParBase<TServicesEmploiDuTemps>;
// Only the address of this constant is used, as the key of this extension in the context.
const char cleServicesEdt = 0;

}  // namespace

TServicesEmploiDuTemps& ServicesEmploiDuTemps(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionServicesEdt::Obtenir(contexte, &cleServicesEdt, numeroBase);
}

// ---------------------------------------------------------------------------
// Refusals and walks

ETransmetteurRefus::ETransmetteurRefus(std::uint8_t raison) : std::runtime_error(MessageTransmetteurRefus) {
  // Reasons are bits of a 32-bit mask, so reason 5 gives 0x20. A code of 32 or more sets no bit,
  // because shifting that far is undefined.
  if (raison < 32) Raisons = 1u << raison;
}

ETransmetteurRefus::ETransmetteurRefus(std::span<const std::uint8_t> raisons)
    : std::runtime_error(MessageTransmetteurRefus) {
  // Repeated reasons collapse into one bit: 1, 3 and 3 set bits 1 and 3.
  for (std::uint8_t r : raisons)
    if (r < 32) Raisons |= 1u << r;
}

void TypeParcoursNumerosEtDomaines::Vider() {
  Elements.clear();
  Nombre = 0;
}

// `Elements` may be longer than the walk; `Nombre` alone tells how many entries are filled.
// Storage grows in steps, giving sizes 10, 20, 30, then 130, so readers must not rely on
// `Elements.size()` before Extraire has trimmed it.
void TypeParcoursNumerosEtDomaines::Ajouter(std::uint32_t numero, const TypeDomaineHebdomadaire& domaine,
                                            std::uint32_t valeur) {
  if (static_cast<std::int64_t>(Elements.size()) <= Nombre)
    Elements.resize(static_cast<std::size_t>(Nombre + (Nombre < 30 ? 10 : 100)));
  Elements[static_cast<std::size_t>(Nombre)] = TypeNumeroEtDomaine{numero, domaine, valeur};
  ++Nombre;
}

void TypeParcoursNumerosEtDomaines::Extraire(TypeNumerosEtDomaines& sortie) {
  // Drops the spare entries so that the caller receives exactly `Nombre` elements.
  Elements.resize(static_cast<std::size_t>(Nombre));
  sortie = std::move(Elements);
  // A moved-from vector has unspecified contents; clearing it makes the walk ready for reuse.
  Elements.clear();
  Nombre = 0;
}

// ---------------------------------------------------------------------------
// Shared wire forms

namespace fluxemploidutemps {

// Trailing zero bytes are left out and the kept length goes first. The bytes 05 00 01 00 are sent
// as length 3 and 05 00 01; a set of zeros is sent as length 0 alone.
void EcrireEnsemble(IFormatter* f, const void* valeur, std::size_t taille) {
  const auto* octets = static_cast<const std::uint8_t*>(valeur);
  std::size_t k = taille;
  while (k > 0 && octets[k - 1] == 0) --k;
  f->EcrireEntier(static_cast<std::int32_t>(k));
  if (k > 0) f->EcrireTampon(octets, static_cast<std::int32_t>(k));
}

void LireEnsemble(IFormatter* f, void* valeur, std::size_t taille) {
  std::int32_t k = 0;
  // A length above `taille` would overrun the destination, so it is refused rather than cut.
  if (f->LireEntier(k) != 4 || k < 0 || static_cast<std::size_t>(k) > taille || k > fluxEdtOctetsRestants(f))
    fluxEdtErreurLecture();
  // The zero-filled buffer restores the trailing bytes the writer left out, and `valeur` stays
  // unchanged if the read fails.
  std::vector<std::uint8_t> lu(taille, 0);
  fluxEdtLireExactement(f, lu.data(), static_cast<std::size_t>(k));
  std::memcpy(valeur, lu.data(), taille);
}

void EcrireDomaine(IFormatter* f, const TypeDomaineHebdomadaire& domaine) {
  EcrireEnsemble(f, domaine.Octets.data(), domaine.Octets.size());
}

void LireDomaine(IFormatter* f, TypeDomaineHebdomadaire& domaine) {
  LireEnsemble(f, domaine.Octets.data(), domaine.Octets.size());
}

// The byte travels as a four-byte integer, unlike with the formatter's own EcrireOctet, which
// LireRefusPlacement matches with a one-byte read. The two forms cannot be mixed between a writer
// and its reader.
void EcrireOctet(IFormatter* f, std::uint8_t valeur) { f->EcrireEntier(valeur); }

void LireOctet(IFormatter* f, std::uint8_t& valeur) {
  std::int32_t v = 0;
  if (f->LireEntier(v) != 4) fluxEdtErreurLecture();
  // Only the low eight bits are kept: 300 would be read as 44.
  valeur = static_cast<std::uint8_t>(v & 0xFF);
}

void EcrireTableauCardinal(IFormatter* f, std::span<const std::uint32_t> valeurs) {
  f->EcrireEntier(static_cast<std::int32_t>(valeurs.size()));
  for (std::uint32_t v : valeurs) f->EcrireCardinal(v);
}

void LireTableauCardinal(IFormatter* f, std::vector<std::uint32_t>& valeurs) {
  const std::size_t compte = fluxEdtLireCompte(f, 4);
  // Values are gathered apart and moved at the end, so a short read leaves the caller's vector as
  // it was.
  std::vector<std::uint32_t> lu(compte);
  for (std::uint32_t& v : lu)
    if (f->LireCardinal(v) != 4) fluxEdtErreurLecture();
  valeurs = std::move(lu);
}

std::uint32_t LireCardinal(IFormatter* f) {
  std::uint32_t v = 0;
  if (f->LireCardinal(v) != 4) fluxEdtErreurLecture();
  return v;
}

std::int32_t LireEntier(IFormatter* f) {
  std::int32_t v = 0;
  if (f->LireEntier(v) != 4) fluxEdtErreurLecture();
  return v;
}

// Record numbers are replaced by the table's idents before sending, one for one and in the same
// order, so LireIdents can rebuild the list by position.
void EcrireIdents(IFormatter* f, TNetGenre* table, std::span<const std::uint32_t> numeros) {
  std::vector<std::uint32_t> idents;
  idents.reserve(numeros.size());
  for (const std::uint32_t n : numeros) idents.push_back(TNetQo::IdentDeNumeroDe(table, n));
  EcrireTableauCardinal(f, idents);
}

void LireIdents(IFormatter* f, TNetGenre* table, std::vector<std::uint32_t>& numeros) {
  std::vector<std::uint32_t> idents;
  LireTableauCardinal(f, idents);
  // Cleared only once the whole array has been read, so a stream error leaves `numeros` intact.
  numeros.clear();
  for (const std::uint32_t ident : idents) numeros.push_back(TNetQo::NumeroDIdentDe(table, ident));
}

}  // namespace fluxemploidutemps

// ---------------------------------------------------------------------------
// TOrdreEmploiDuTemps

TOrdreEmploiDuTemps::TOrdreEmploiDuTemps(TContexteApplication* contexte, std::uint32_t numeroBase)
    : TOrdreDBReseau(nullptr), ContexteOrdre(contexte), NumeroBase(numeroBase) {}

// The inherited part comes first and the base number follows; DeserialiserModeRequete must read in
// that same order.
void TOrdreEmploiDuTemps::SerialiserModeRequete(IFormatter* f) {
  TOrdreDBReseau::SerialiserModeRequete(f);
  f->EcrireCardinal(NumeroBase);
}

void TOrdreEmploiDuTemps::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseau::DeserialiserModeRequete(f);
  if (f->LireCardinal(NumeroBase) != 4) fluxEdtErreurLecture();
  // When the stream carries no context, the one already held by the order is kept.
  if (auto* lecteur = dynamic_cast<IContexteOrdres*>(f)) ContexteOrdre = lecteur->ContexteOrdres();
}

void TOrdreEmploiDuTemps::SerialiserModeReponse(IFormatter* f) {
  TOrdreDBReseau::SerialiserModeReponse(f);
  f->EcrireCardinal(NumeroBase);
}

// Mirrors the request side: a reply also brings the base number and, where the stream has one, the
// context, so that services can be reached while later fields are read.
void TOrdreEmploiDuTemps::DeserialiserModeReponse(IFormatter* f) {
  TOrdreDBReseau::DeserialiserModeReponse(f);
  if (f->LireCardinal(NumeroBase) != 4) fluxEdtErreurLecture();
  if (auto* lecteur = dynamic_cast<IContexteOrdres*>(f)) ContexteOrdre = lecteur->ContexteOrdres();
}

// The base is looked up on each call from the context and `NumeroBase`, so a number changed by
// deserialising takes effect at once. Without a context the result is null, and callers must test
// it.
TNetBaseZoK* TOrdreEmploiDuTemps::NetBase() const {
  if (ContexteOrdre == nullptr) return nullptr;
  return ConversionDynamique<TNetBaseZoK>(ContexteOrdre->BaseExistante(static_cast<std::int32_t>(NumeroBase)));
}

TNetBase* TOrdreEmploiDuTemps::InterfaceBase() const { return NetBase(); }

// Null only when the order has no context. The members of the returned services may still be null,
// which is why the methods below test each one they use.
TServicesEmploiDuTemps* TOrdreEmploiDuTemps::Services() const {
  if (ContexteOrdre == nullptr) return nullptr;
  return &ServicesEmploiDuTemps(*ContexteOrdre, static_cast<std::int32_t>(NumeroBase));
}

TAccesEmploiDuTemps* TOrdreEmploiDuTemps::AccesEmploiDuTemps() const {
  TServicesEmploiDuTemps* s = Services();
  return s != nullptr ? s->Acces : nullptr;
}

// Splits the mask into bytes, lowest first, so the wire form does not depend on the machine's byte
// order. A mask of 0x120 gives 20 01 00 00, sent as length 2 and those two bytes.
void TOrdreEmploiDuTemps::EcrireEnsembleRefus(IFormatter* f, TypeEnsembleRaisonsRefus raisons) {
  const std::uint8_t octets[4] = {static_cast<std::uint8_t>(raisons), static_cast<std::uint8_t>(raisons >> 8),
                                  static_cast<std::uint8_t>(raisons >> 16), static_cast<std::uint8_t>(raisons >> 24)};
  fluxemploidutemps::EcrireEnsemble(f, octets, 4);
}

void TOrdreEmploiDuTemps::LireEnsembleRefus(IFormatter* f, TypeEnsembleRaisonsRefus& raisons) {
  std::uint8_t octets[4] = {};
  fluxemploidutemps::LireEnsemble(f, octets, 4);
  // The bytes are widened to unsigned before shifting, since a high byte shifted by 24 as a signed
  // int could reach the sign bit.
  raisons = octets[0] | (std::uint32_t{octets[1]} << 8) | (std::uint32_t{octets[2]} << 16) |
            (std::uint32_t{octets[3]} << 24);
}

// The result has one entry per course, in order. A zero course, or an order without course
// services, gives ident 0 instead of dropping the entry, so positions still match the input.
std::vector<std::uint32_t> TOrdreEmploiDuTemps::CoursEnIdents(std::span<const std::uint32_t> cours) const {
  TServicesEmploiDuTemps* s = Services();
  std::vector<std::uint32_t> idents;
  idents.reserve(cours.size());
  for (std::uint32_t c : cours)
    idents.push_back(c != 0 && s != nullptr && s->Cours != nullptr ? s->Cours->GetIdent(c) : 0);
  return idents;
}

// The reverse of CoursEnIdents, with the same rule: ident 0 becomes course 0 and keeps its place.
std::vector<std::uint32_t> TOrdreEmploiDuTemps::IdentsEnCours(std::span<const std::uint32_t> idents) const {
  TServicesEmploiDuTemps* s = Services();
  std::vector<std::uint32_t> cours;
  cours.reserve(idents.size());
  for (std::uint32_t i : idents)
    cours.push_back(i != 0 && s != nullptr && s->Cours != nullptr ? s->Cours->NumeroDIdent(i) : 0);
  return cours;
}

void TOrdreEmploiDuTemps::EcrireCours(IFormatter* f, std::span<const std::uint32_t> cours) const {
  fluxemploidutemps::EcrireTableauCardinal(f, CoursEnIdents(cours));
}

// The services must be reachable when this runs, or every ident is read as course 0. The context
// therefore has to be set before course lists are read.
void TOrdreEmploiDuTemps::LireCours(IFormatter* f, std::vector<std::uint32_t>& cours) const {
  std::vector<std::uint32_t> idents;
  fluxemploidutemps::LireTableauCardinal(f, idents);
  cours = IdentsEnCours(idents);
}

void TOrdreEmploiDuTemps::EcrireRefusMultiple(IFormatter* f, const TypeRefusMultiple& refus) {
  f->EcrireEntier(static_cast<std::int32_t>(refus.size()));
  for (const TypeElementRefusMultiple& e : refus) {
    const auto n = static_cast<std::uint32_t>(e.Nombre);
    // Each element is a fixed eight-byte record: the reason, three zero bytes, then the count with
    // its lowest byte first. Reason 7 with count 258 gives 07 00 00 00 02 01 00 00.
    const std::uint8_t octets[8] = {e.Raison,
                                    0,
                                    0,
                                    0,
                                    static_cast<std::uint8_t>(n),
                                    static_cast<std::uint8_t>(n >> 8),
                                    static_cast<std::uint8_t>(n >> 16),
                                    static_cast<std::uint8_t>(n >> 24)};
    f->EcrireTampon(octets, 8);
  }
}

void TOrdreEmploiDuTemps::LireRefusMultiple(IFormatter* f, TypeRefusMultiple& refus) {
  // The count is checked with the size of the struct, which fits the eight-byte records read below
  // only while the struct itself takes eight bytes.
  const std::size_t compte = fluxEdtLireCompte(f, sizeof(TypeElementRefusMultiple));
  TypeRefusMultiple lu(compte);
  for (TypeElementRefusMultiple& e : lu) {
    std::uint8_t octets[8] = {};
    fluxEdtLireExactement(f, octets, 8);
    e.Raison = octets[0];  // the three bytes after the code are filler
    e.Nombre = static_cast<std::int32_t>(octets[4] | (std::uint32_t{octets[5]} << 8) |
                                         (std::uint32_t{octets[6]} << 16) | (std::uint32_t{octets[7]} << 24));
  }
  refus = std::move(lu);
}

// The 16-bit reason set goes out in the shortened set form, then the refusal flag as one real
// byte, then the hindering courses as idents. LireRefusPlacement depends on this order.
void TOrdreEmploiDuTemps::EcrireRefusPlacement(IFormatter* f, const TypeRefusPlacement& refus) const {
  const std::uint8_t raison[2] = {static_cast<std::uint8_t>(refus.Raison), static_cast<std::uint8_t>(refus.Raison >> 8)};
  fluxemploidutemps::EcrireEnsemble(f, raison, 2);
  f->EcrireOctet(refus.Refuse);
  EcrireCours(f, refus.CoursGenants);
}

void TOrdreEmploiDuTemps::LireRefusPlacement(IFormatter* f, TypeRefusPlacement& refus) const {
  // Filled apart so that `refus` is replaced only after all three parts have been read.
  TypeRefusPlacement lu;
  std::uint8_t raison[2] = {};
  fluxemploidutemps::LireEnsemble(f, raison, 2);
  lu.Raison = static_cast<std::uint16_t>(raison[0] | (raison[1] << 8));
  if (f->LireOctet(lu.Refuse) != 1) fluxEdtErreurLecture();
  LireCours(f, lu.CoursGenants);
  refus = std::move(lu);
}

// Goes from the course to its calendar, then to the calendar's rank, whose week set is returned. A
// missing service or a failed calendar read gives a default week set, not an error.
TypeDomaineHebdomadaire TOrdreEmploiDuTemps::DomaineCalendrierDuCours(std::uint32_t cours) const {
  TServicesEmploiDuTemps* s = Services();
  std::uint32_t calendrier = 0;
  if (s == nullptr || s->Cours == nullptr || s->Calendriers == nullptr || !s->Cours->LireCalendrier(cours, calendrier))
    return {};
  return s->Calendriers->DomaineDeRang(s->Calendriers->GetRang(calendrier));
}

// An empty week set returns at once without consulting the calendars. Note that the service takes
// the calendar first and the weeks second, the reverse of this method.
TypeDomaineHebdomadaire TOrdreEmploiDuTemps::DomaineDansPeriodes(const TypeDomaineHebdomadaire& domaine,
                                                                 std::uint32_t calendrier) const {
  TServicesEmploiDuTemps* s = Services();
  if (domaine.EstVide() || s == nullptr || s->Calendriers == nullptr) return {};
  return s->Calendriers->DomaineDansPeriodes(calendrier, domaine);
}

// Runs `travail` inside a transaction on the order's base and returns what validation gives. A
// refusal also returns null after its reasons are merged into `refus`, so null alone does not tell
// the caller that the work was kept.
TErreur* TOrdreEmploiDuTemps::ExecuterAvecRefus(TypeRefusMultiple& refus, const std::function<void()>& travail) {
  TNetBaseZoK* base = NetBase();
  std::unique_ptr<TTransactionGardee> transaction;
  // Without a base the work still runs, but with no transaction there is nothing to undo on a
  // refusal.
  if (base != nullptr) transaction = std::make_unique<TTransactionGardee>(base->DebuterTransaction(false));
  try {
    travail();
  } catch (const ETransmetteurRefus& e) {
    // The work is undone before the refusal is reported, so none of the refused changes are
    // validated.
    if (transaction) transaction->Annuler();
    TServicesEmploiDuTemps* s = Services();
    if (s != nullptr && s->Facade != nullptr) s->Facade->FusionnerRefus(refus, e.Raisons);
    return nullptr;
  }  // any other exception: the guard undoes the work as it passes
  return transaction ? transaction->Valider() : nullptr;
}

void InitialiserOrdreEmploiDuTemps() { EnregistrerClasse(TOrdreEmploiDuTemps::ClasseStatique()); }

}  // namespace brevanor
