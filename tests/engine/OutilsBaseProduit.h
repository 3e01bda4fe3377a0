#pragma once
// A product base as a timetabler creates one, in memory: every kind's table and a new school's
// records, its work session always open. Installed as a context's base maker.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/objects/Classe.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor::essai {

class TSessionBaseProduitEssai : public TNetSessionDeTravail {
 public:
  bool PeutOuvrir() override { return true; }
};
inline TNetSessionDeTravail* SessionBaseProduitEssai(TNetBase*) { return Creer<TSessionBaseProduitEssai>(); }

class TBaseProduitEssai : public TNetBaseZoK {
 public:
  TBaseProduitEssai(TContexteApplication* contexte, std::int32_t numero)
      : TNetBaseZoK(contexte, numero, std::string(), ".ZOK", nullptr, &SessionBaseProduitEssai) {}
  void DeclarerTables() override { DeclarerTablesDe(RegistreGenresTables()); }
  void ChargerFichiers(TClasseFormat, IProgressionBase*) override { Liberer(LireFichiers(nullptr)); }
};

inline TNetBase* CreerBaseProduitEssai(TContexteApplication& contexte, std::int32_t numero) {
  return Creer<TBaseProduitEssai>(&contexte, numero);
}

// Base 0 of the context (made by CreerBaseProduitEssai) created as a new school in that file and
// made the current base.
inline TNetBaseZoK* OuvrirBaseProduitEssai(TContexteApplication& contexte, const std::filesystem::path& fichier) {
  auto* base = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(0));
  base->CreerBase(fichier.string(), {}, nullptr);
  contexte.DefinirNumeroBaseCourante(0);
  return base;
}

}  // namespace brevanor::essai
