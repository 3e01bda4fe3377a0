#pragma once
// The shape of the windows' procedures on a kind's orders, written once: a procedure builds
// one order of the kind by its class name on the kind's table (a unit order on the table's
// current record, an array order on the caller's array), sets its published parameters by
// name, runs it through the order path, gives its result to the caller's place (nil on
// success, the error otherwise), frees it and, for a creation, makes the new record current;
// it answers true on success (a creation: only when the new record exists).
//
//   return TProcedureOrdre(table, "TOrdreModifierCodeMatiere", mode).Chaine("Code", code, 6).Executer(resultat);
//
// A procedure whose table or order is missing answers false with no result. A parameter the
// order does not publish is a fault of the kind's declaration (std::logic_error).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/objects/Classe.h"

namespace brevanor {

class TArrayOfNumero;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultatParCode;

class TProcedureOrdre {
 public:
  TProcedureOrdre(TNetGenre* table, std::string_view classe, std::uint8_t mode, TArrayOfNumero* tableau = nullptr);
  ~TProcedureOrdre();
  TProcedureOrdre(const TProcedureOrdre&) = delete;
  TProcedureOrdre& operator=(const TProcedureOrdre&) = delete;

  // A text parameter, cut to its first `largeur` characters.
  TProcedureOrdre& Chaine(std::string_view nom, std::string_view texte, std::size_t largeur = std::size_t(-1));
  TProcedureOrdre& Cardinal(std::string_view nom, std::uint32_t valeur);
  TProcedureOrdre& Entier(std::string_view nom, std::int32_t valeur);
  TProcedureOrdre& Booleen(std::string_view nom, bool valeur);
  TProcedureOrdre& Reel(std::string_view nom, double valeur);
  TProcedureOrdre& DateHeure(std::string_view nom, double valeur);
  // A stored duration, in days.
  TProcedureOrdre& Duree(std::string_view nom, double jours);
  // The model record of a creation or a modification on model (the kind's memory form).
  TProcedureOrdre& Modele(const void* modele);

  // The order being built (nil when the table or the order is missing), for what the setters
  // above do not cover.
  TOrdreDBReseauModal* Ordre() const { return OrdreConstruit.get(); }

  // Runs the order, gives its result, frees it; true on success.
  bool Executer(TResultatParCode** resultat);
  // The same for a creation: true only when the new record exists, then current.
  bool ExecuterCreation(TResultatParCode** resultat);

 private:
  std::int32_t Parametre(std::string_view nom) const;
  TNetGenre* Table;
  TPossede<TOrdreDBReseauModal> OrdreConstruit;
};

}  // namespace brevanor
