/*
 * Produces a repeatable stream of 16-bit words from one process-wide state. Seeding loads four
 * starting words, stirs in the key byte by byte and fills the pool; a draw then picks a pool slot
 * with the pair B, D, answers the word found there and refills the slot with the pair A, C. The
 * order of these steps defines the stream, so moving one changes what a key gives. The calls that
 * take a TVerrou rely on the caller's lock; the others lock for themselves.
 */
#include "core/objects/NombreAleatoire.h"

#include <string>

#include "platform/Reglages.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TGraineFibonacci, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TNombreAleatoire, TClasseNonInstanciable)

namespace {

struct TEtat {
  std::uint16_t A = 0, B = 0, C = 0, D = 0;
  std::uint16_t E = 0, F = 1;
  std::array<std::uint16_t, TGraineFibonacci::TaillePool> pool{};
  bool seme = false;
  std::array<std::uint16_t, 4> graines{};
  bool grainesLues = false;
};

// Constant-initialised: nothing runs before main.
constinit std::mutex verrou;
constinit TEtat etat;

std::uint16_t Echanger(std::uint16_t v) { return static_cast<std::uint16_t>((v << 8) | (v >> 8)); }

// One step: t := x + y + counter; the counter moves on; x := y; y := t byte-swapped, which
// is also the answer.
std::uint16_t Pas(std::uint16_t& x, std::uint16_t& y, std::uint16_t& compteur) {
  // With x = 1, y = 2 and the counter at 0, t is 3: the counter becomes 1, x becomes 2 and y
  // becomes 0x0300. Sums wrap at 16 bits.
  const auto t = static_cast<std::uint16_t>(x + y + compteur);
  compteur = static_cast<std::uint16_t>(compteur + 1);
  x = y;
  y = Echanger(t);
  return y;
}

// Under the lock.
void LireGraines() {
  for (std::size_t i = 0; i < 4; ++i) {
    etat.graines[i] = TGraineFibonacci::GrainesParDefaut[i];
    const auto v = platform::TReglages::LireEntier(platform::TRuche::Machine, TGraineFibonacci::CleReglages,
                                                   "Graine" + std::to_string(i + 1));
    if (v && *v >= 0 && *v <= 0xFFFF) etat.graines[i] = static_cast<std::uint16_t>(*v);
  }
  etat.grainesLues = true;
}

}  // namespace

// The mutex is not recursive: a thread that holds a TVerrou must not call TNombreAleatoire,
// ChargerGraines or Graines, which lock it again.
TGraineFibonacci::TVerrou::TVerrou() : verrou_(verrou) {}

void TGraineFibonacci::Semer(const TVerrou&, std::string_view cle) {
  if (!etat.grainesLues) LireGraines();
  etat.A = etat.graines[0];
  etat.B = etat.graines[1];
  etat.C = etat.graines[2];
  etat.D = etat.graines[3];
  etat.E = 0;
  etat.F = 1;
  for (const char c : cle) {
    // Taken as unsigned, the byte 0xE9 adds 0x00E9; a signed char would add 0xFFE9 and give
    // another stream.
    const auto k = static_cast<std::uint8_t>(c);
    // Each step moves its two words and the counter; the word on the left is then overwritten.
    std::uint16_t r = Pas(etat.A, etat.C, etat.E);
    etat.A = static_cast<std::uint16_t>(r + k);
    r = Pas(etat.A, etat.D, etat.E);
    etat.B = static_cast<std::uint16_t>(k + r);
    r = Pas(etat.B, etat.C, etat.E);
    etat.C = static_cast<std::uint16_t>(k + r);
    r = Pas(etat.B, etat.D, etat.E);
    etat.D = static_cast<std::uint16_t>(k + r);
  }
  // Each key byte has moved E by 4, so a 3-byte key arrives here with E at 12 and leaves with 158.
  for (auto& v : etat.pool) v = Pas(etat.A, etat.C, etat.E);
  etat.seme = true;
}

std::uint16_t TGraineFibonacci::Suivant(const TVerrou& v) {
  if (!etat.seme) Semer(v, {});
  if (etat.E == 65534) etat.E = 0;
  const std::size_t i = Pas(etat.B, etat.D, etat.F) % TaillePool;
  const std::uint16_t r = etat.pool[i];
  etat.pool[i] = Pas(etat.A, etat.C, etat.E);
  return r;
}

bool TGraineFibonacci::EstSeme(const TVerrou&) { return etat.seme; }

void TGraineFibonacci::ChargerGraines() {
  std::lock_guard<std::mutex> l(verrou);
  // Replaces the stored seeds alone: the running stream keeps its words and its pool until the
  // next Semer.
  LireGraines();
}

std::array<std::uint16_t, 4> TGraineFibonacci::Graines() {
  std::lock_guard<std::mutex> l(verrou);
  if (!etat.grainesLues) LireGraines();
  return etat.graines;
}

void TNombreAleatoire::Semer(std::string_view cle) {
  const TGraineFibonacci::TVerrou v;
  TGraineFibonacci::Semer(v, cle);
}

std::uint16_t TNombreAleatoire::Suivant() {
  const TGraineFibonacci::TVerrou v;
  return TGraineFibonacci::Suivant(v);
}

void InitialiserNombreAleatoire() { TNombreAleatoire::Semer({}); }

}  // namespace brevanor
