#pragma once
// The program's own pseudo-random stream: a lagged Fibonacci generator with a pool, seeded
// by a key text. The scrambler draws its XOR stream from it, so the same key always gives
// the same stream; it is no source of secrets (see platform/Aleatoire.h for those).
#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "core/objects/Comparaison.h"

namespace brevanor {

// The stream's state is one for the whole process. Seeding and drawing run under its lock;
// a caller that needs a run of draws under one seed holds a TVerrou for the whole run.
class TGraineFibonacci : public TClasseNonInstanciable {
  BV_CLASSE(TGraineFibonacci)

 public:
  class TVerrou {
   public:
    TVerrou();
    TVerrou(const TVerrou&) = delete;
    TVerrou& operator=(const TVerrou&) = delete;

   private:
    std::lock_guard<std::mutex> verrou_;
  };

  static constexpr std::size_t TaillePool = 146;
  // The built-in seeds, used when the settings give none.
  static constexpr std::array<std::uint16_t, 4> GrainesParDefaut{0x5A17, 0xC3E9, 0x2B84, 0x9D61};
  // Where the settings keep the seeds (machine hive): values "Graine1" to "Graine4".
  static constexpr const char* CleReglages = "Software\\Brevanor\\Cryptage";

  // Key given as its bytes.
  static void Semer(const TVerrou&, std::string_view cle);
  // Seeds with an empty key first when the stream was never seeded.
  static std::uint16_t Suivant(const TVerrou&);
  static bool EstSeme(const TVerrou&);

  // Reads the seeds from the settings again (the built-in seed for each one missing or not
  // a 16-bit number); they are otherwise read once, on first use.
  static void ChargerGraines();
  static std::array<std::uint16_t, 4> Graines();
};

class TNombreAleatoire : public TClasseNonInstanciable {
  BV_CLASSE(TNombreAleatoire)

 public:
  static void Semer(std::string_view cle);
  static std::uint16_t Suivant();
};

// Module start-up: seeds the stream with an empty key.
void InitialiserNombreAleatoire();

}  // namespace brevanor
