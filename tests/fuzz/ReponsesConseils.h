#pragma once
// The council orders that answer with a list of councils (those a new-council order created,
// those the mandatory-teacher order had to un-place), made over a base whose council table holds
// two records, as a client makes the order it sends and then reads the answer into.
#include <array>
#include <cstdint>

#include "containers/ArraysValeurs.h"
#include "core/services/Resultat.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace fuzz {

struct TMondeReponsesConseils {
  brevanor::TContexteApplication Contexte;
  brevanor::TNetBaseZoK* Base = nullptr;  // owned by the context's factory
  std::array<std::uint32_t, 2> Conseils{};
};

// Made once, after the program's modules: the councils' orders registered, the base and its two councils.
inline TMondeReponsesConseils& MondeReponsesConseils() {
  using namespace brevanor;
  static TMondeReponsesConseils* monde = [] {
    auto* m = new TMondeReponsesConseils;
    InitialiserOrdresConseilsRencontres();
    m->Contexte.DefinirFabrique([](TContexteApplication& c, std::int32_t numero) -> TNetBase* {
      if (numero != 0) return nullptr;
      auto* base = Creer<TNetBaseZoK>(&c, 0, "/brevanor-fuzz/conseils.ZOK");
      base->DeclarerTablesDe(RegistreGenresTables());
      return base;
    });
    m->Base = dynamic_cast<TNetBaseZoK*>(m->Contexte.BaseParNumero(0));
    if (TNetGenre* t = TConseilDeClasse::Table(m->Base))
      for (std::uint32_t i = 0; i < m->Conseils.size(); ++i) {
        // Each on a course of its own (a course holds one council).
        TypeConseilDeClasse c{};
        c.Cours = i + 1;
        if (TResultat* r = t->Creer(&c, m->Conseils[i])) Liberer(r);
      }
    return m;
  }();
  return *monde;
}

// The order chosen by bit 0 of the choice: the new councils' creation, or the array form of
// the mandatory teacher; nil without the council table.
inline brevanor::TOrdreDBReseauModal* OrdreReponsesConseils(std::uint8_t choix, brevanor::TArrayOfNumero* tableau) {
  using namespace brevanor;
  TNetGenre* t = TConseilDeClasse::Table(MondeReponsesConseils().Base);
  if (t == nullptr) return nullptr;
  const bool obligatoire = (choix & 1) != 0;
  return CreerOrdreGenre(GenreConseilDeClasse,
                         obligatoire ? "TOrdreRendreObligatoireProfesseurNumeroDansTableauConseilsDeClasse"
                                     : "TOrdreNouveauConseilsDeClasse",
                         t, 0, obligatoire ? tableau : nullptr);
}

}  // namespace fuzz
