#pragma once
// The orders of partitions (module 64), teaching modalities and levels, declared ahead of
// their kinds: for each order its concrete class name, the generic order base it stands on
// (whole table, creation, one record, array), its published parameters and the width each
// text is cut to. A kind, when it comes, declares a row of that class name (its own Traiter
// where the generic one does not do); its request form is the generic one (a reference that is
// not 0 travels as the record's ident, a number without ident sets ErreurConversion, which
// answers code 11). The constructors build the order of the kind's table by class name, in
// the mode given (a unit order on the table's current record, an array order on the array
// given), their texts cut.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brevanor {

class TArrayOfNumero;
class TNetGenre;
class TOrdreDBReseauModal;
struct TGenreTable;

inline constexpr std::uint32_t ModulePartition = 64;
inline constexpr std::uint32_t LongueurNomPartition = 12;
inline constexpr std::uint32_t LongueurCodeModalite = 2;
inline constexpr std::uint32_t LongueurLibelleModalite = 15;
inline constexpr std::uint32_t LongueurLibelleNiveau = 10;

// One published parameter of an order and its value.
struct TParametreOrdre {
  const char* Nom;
  // A signed number goes to an Integer parameter, a real to a TDateTime or a Double one.
  std::variant<std::uint32_t, bool, std::string_view, std::int32_t, double> Valeur;
};

// The generic order base of an abstract order.
enum class BaseOrdreAbstrait : std::uint8_t { Modal, Creation, Unitaire, Tableau };
// A published parameter of an abstract order: its name, for a text the width it is cut to (0:
// not a text) and, where the list fixes it, its declared type ("INTEGER", "BOOLEAN",
// "TDateTime"; nil: any).
struct TParametreAbstrait {
  const char* Nom = nullptr;
  std::uint32_t Largeur = 0;
  const char* Type = nullptr;
};
struct TOrdreAbstrait {
  const char* Classe = nullptr;
  BaseOrdreAbstrait Base = BaseOrdreAbstrait::Modal;
  std::array<TParametreAbstrait, 8> Parametres = {};
};

std::span<const TOrdreAbstrait> OrdresAbstraitsPartitions();
std::span<const TOrdreAbstrait> OrdresAbstraitsModalites();
std::span<const TOrdreAbstrait> OrdresAbstraitsNiveaux();
// The abstract order of a class name among the lists (the classes' too); nil when none.
const TOrdreAbstrait* OrdreAbstrait(std::string_view classe);
// Why a kind's declaration does not give these orders (a row missing, on another base, a
// parameter not published or of another type), one line each; empty when it gives them all.
std::string DefautOrdresAbstraits(const TGenreTable& genre, std::span<const TOrdreAbstrait> ordres);

// The order of that class name on the kind's table, its parameters set by name (a text cut
// to its abstract width); nil when the table or its kind's row is missing. Owned by the caller.
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreAbstrait(TNetGenre* table, std::string_view classe,
                                                      std::span<const TParametreOrdre> valeurs, std::uint8_t mode,
                                                      TArrayOfNumero* tableau = nullptr);

// The constructors that cut a text.
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerPartition(TNetGenre* table, std::string_view nom,
                                                            std::uint32_t classe, std::uint8_t generation,
                                                            std::uint8_t mode);
// The whole-table colour update of the partitions of a class: a row of the Table form whose
// parameter is the class (travelling as its ident; one without ident answers 11).
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(TNetGenre* table,
                                                                                      std::uint32_t classe,
                                                                                      std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierNomPartition(TNetGenre* table, std::string_view nom,
                                                                  std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerModalite(TNetGenre* table, std::uint32_t modaliteGEP,
                                                           std::string_view code, std::string_view libelle,
                                                           std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierCodeModalite(TNetGenre* table, std::string_view code,
                                                                  std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierLibelleModalite(TNetGenre* table, std::string_view libelle,
                                                                     std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerNiveau(TNetGenre* table, std::string_view libelle,
                                                         std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierLibelleNiveau(TNetGenre* table, std::string_view libelle,
                                                                   std::uint8_t mode);

}  // namespace brevanor
