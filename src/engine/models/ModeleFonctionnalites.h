#pragma once
// The feature settings editor of the developers' menu: the feature switches of the program,
// edited in the typed option editor of the debug options and applied at once. The editor and
// the two feature records (the stored settings and the effective features the program reads)
// are the application's; this file declares what it asks of them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "model/orders/ParametresModele.h"

namespace brevanor {

struct TypeInfosBase;

// The feature record: one byte a field, each switch at its place (`TableFonctionnalites`).
// The bytes the editor does not declare (40, 44, 45 and 47 to 50) are read elsewhere in the
// program and carried through an edit unchanged.
inline constexpr std::size_t TailleFonctionnalites = 51;
struct TypeFonctionnalites {
  std::array<std::uint8_t, TailleFonctionnalites> Octets{};
  bool operator==(const TypeFonctionnalites&) const = default;
};

// The feature settings a base keeps: its record; without one (or with a block of another
// size), every feature off. An all-off record keeps no block.
TypeFonctionnalites FonctionnalitesDeLaBase(const TypeInfosBase& infos);
void DefinirFonctionnalitesDeLaBase(TypeInfosBase& infos, const TypeFonctionnalites& fonctionnalites);
// Whether the record turns the feature of that key on (a set feature: any member); false for a
// key of no switch.
bool FonctionnaliteActive(const TypeFonctionnalites& fonctionnalites, std::string_view cle);
// Whether the record holds that member of the set feature of that key ("GestionAHE", "AHE_E");
// false for a key of no set switch or a name of no member.
bool MembreFonctionnaliteActif(const TypeFonctionnalites& fonctionnalites, std::string_view cle,
                               std::string_view membre);
// The record with the feature of that key turned on or off (a set feature: all its members or
// none); unchanged for a key of no switch.
void DefinirFonctionnalite(TypeFonctionnalites& fonctionnalites, std::string_view cle, bool active);

// A switch of the editor: its option name and its byte in the record; a set switch holds
// the members of `TypeFonctionnalitesAHE` ("GestionAHE"), the others a Boolean.
struct TFonctionnaliteDeclaree {
  std::string_view Nom;
  std::uint8_t Octet;
  bool Ensemble = false;
};
// The 44 switches, in the editor's order.
std::span<const TFonctionnaliteDeclaree> TableFonctionnalites();

// The typed option editor of the debug options as the feature settings use it.
class IEditeurOptions {
 public:
  virtual ~IEditeurOptions();
  // Declares the next option: its name, its place, its built-in default; a set option names
  // its members (bit k the k-th). Mode 0 loads the value at its place into the editor, mode 1
  // writes the edited value back to its place.
  virtual void DeclarerBooleen(std::string_view nom, std::uint8_t& valeur, bool defaut, std::int32_t mode) = 0;
  virtual void DeclarerEnsemble(std::string_view nom, std::uint8_t& valeur, std::uint8_t defaut,
                                std::span<const std::string_view> membres, std::int32_t mode) = 0;
  // Shows the editor modally under that title; true when the user confirmed.
  [[nodiscard]] virtual bool Montrer(const std::string& titre) = 0;
};
// Makes a new option editor, which the caller owns.
using TCreationEditeurOptions = std::function<std::unique_ptr<IEditeurOptions>()>;

inline constexpr std::int32_t ModeChargerOptions = 0, ModeRelireOptions = 1;

// What the feature settings ask of the application.
class IApplicationFonctionnalites {
 public:
  virtual ~IApplicationFonctionnalites();
  // A record of the built-in values of the program's country.
  virtual TypeFonctionnalites FonctionnalitesParDefaut() = 0;
  // The stored feature settings: a copy; replaced.
  virtual TypeFonctionnalites LireFonctionnalites() = 0;
  virtual void EcrireFonctionnalites(const TypeFonctionnalites& fonctionnalites) = 0;
  // The effective features replaced by a copy of that record; recomputed from the stored ones.
  virtual void EcrireFonctionnalitesEffectives(const TypeFonctionnalites& fonctionnalites) = 0;
  virtual void CalculerFonctionnalitesEffectives() = 0;
  // The main menu and the main window refreshed; the current display activated again.
  virtual void ActualiserMenuPrincipal() = 0;
  virtual void ActualiserFenetrePrincipale() = 0;
  virtual void ReactiverAffichageCourant() = 0;
};

// Declares every switch of the table, in its order, with its place in `fonctionnalites` and
// the country's built-in value as its default; mode 0 loads, mode 1 reads back.
void DeclarerFonctionnalites(IEditeurOptions& editeur, TypeFonctionnalites& fonctionnalites,
                             const TypeFonctionnalites& defauts, std::int32_t mode);

// The effective features recomputed from the stored ones, the main menu and window refreshed,
// the current display activated again.
void AppliquerFonctionnalites(IApplicationFonctionnalites& application);

// The command: the stored settings edited in a new option editor titled "Paramétrage des
// fonctionnalités"; confirmed, the edited record becomes the stored settings and the
// effective features, then is applied: true. Cancelled, neither record changes: false. The
// editor is freed in every case; false when none could be made.
[[nodiscard]] bool EditerFonctionnalites(IApplicationFonctionnalites& application, const TCreationEditeurOptions& creer);

}  // namespace brevanor
