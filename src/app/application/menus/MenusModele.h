#pragma once
// The menus of the main menu form as a model without windows: every item by its component
// name, with its parent, caption, shortcut, Tag, handler name, picture and its state (Visible,
// Enabled, Checked). Each menu is a constant table, one row per item in the order of the
// menu, its depth given by the row's level; one routine declares any table. The windows show
// the model; the menu rules act on it; commands run through `ExecuterMenuParNom`.
//
// A row, in the order of the columns of a menu's table:
//
//   {1, "CmdEnregistrer", "FicMenusMenuEnregistrer", "&Enregistrer", nullptr,
//    "FicMenusSCCmdEnregistrer", 0, "CmdEnregistrerClick"},
//
// Level 0 rows hang under the menu the table is declared in, a row of level n + 1 under the
// last row of level n above it. A caption is the translation of its key or resource string,
// the default text where none is given or the translation is empty. A shortcut is fixed
// ("Ctrl+Alt+Z"), or Ctrl plus the first character of a key's translation, none when that
// translation is empty.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/TablesAffichages.h"

namespace brevanor {

struct TLigneMenu {
  std::uint8_t Niveau;
  const char* Nom;
  TTexteAffichage Legende;           // caption key or resource string (empty: the default text)
  const char* TexteDefaut;           // design-time text; a separator has "-"
  const char* Raccourci = nullptr;   // a fixed shortcut
  const char* CleRaccourci = nullptr;  // Ctrl + the first character of this key's translation
  std::int32_t Tag = 0;
  const char* Gestionnaire = nullptr;  // handler name (nil: none)
  bool Cache = false;                  // hidden at creation
};

// The menus' tables.
extern const std::span<const TLigneMenu> TableMenuDebut;   // the start menu `MenuDebut`
extern const std::span<const TLigneMenu> TableMenuFichier;  // `FileMenu` of `MenuCharge`
// The other menus of `MenuCharge`, in the order of its bar: `Editer1`; `Extraire1`; `Verrous`,
// `Placement`, `Resoluteur`, `Optimiser`; `Options1`, `Assistance2`, `Aide1` and the developer
// menu `cmdTestsAutomatiquesCh`; the hidden `PopUpTestEvaluation` and `PopupDebugCalcul`.
extern const std::span<const TLigneMenu> TableMenuEditer;
extern const std::span<const TLigneMenu> TableMenuExtraire;
extern const std::span<const TLigneMenu> TableMenusPlacement;
extern const std::span<const TLigneMenu> TableMenusOptions;
extern const std::span<const TLigneMenu> TableMenusCaches;

struct TElementMenu {
  std::string Nom;
  std::string Parent;  // empty for a menu
  std::string CleLegende;
  std::string TexteDefaut;
  std::string Legende;
  std::string Raccourci;
  std::int32_t Tag = 0;
  std::string Gestionnaire;
  // The handler its table gives (kept when sub-items made at run time replace its click).
  std::string GestionnaireDeclare;
  std::int32_t Image = -1;  // index in the menu's picture list, -1: none
  bool Separateur = false;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  std::vector<std::string> Enfants;  // in the order of the menu
};

class TModeleMenus {
 public:
  // Declares the rows under the menu or item `parent` (a menu is made when it is absent).
  // A name given twice or a level deeper by more than one than the row above raises
  // std::invalid_argument naming the row.
  void Declarer(std::string_view parent, std::span<const TLigneMenu> lignes);

  // The item of that name; nil when the model has none.
  TElementMenu* Element(std::string_view nom);
  const TElementMenu* Element(std::string_view nom) const;
  // The item of that name; std::out_of_range naming it when the model has none.
  TElementMenu& Item(std::string_view nom);
  const TElementMenu& Item(std::string_view nom) const;

  // The item, its parents and its menu are all visible and the item is enabled: a click or a
  // shortcut may run it.
  bool Accessible(std::string_view nom) const;
  // At least one of the item's sub-items is visible (false for an item without sub-items).
  bool ADesSousMenusVisibles(std::string_view nom) const;

  // A sub-item made at run time, added last under `parent`; a name already in the model or
  // an unknown parent raises std::invalid_argument.
  TElementMenu& Ajouter(std::string_view parent, TElementMenu element);
  // The item moved just before (or after) `repere`, an item of the same menu; std::invalid_argument
  // when `repere` is the item itself or lies in another menu. The windows follow the model's order.
  void Deplacer(std::string_view nom, std::string_view repere, bool apres = false);
  // Every sub-item of the item removed, with their own sub-items.
  void RetirerEnfants(std::string_view parent);

  // The menus, in the order of their declaration.
  const std::vector<std::string>& Menus() const { return MenusDeclares; }
  // Every item of every menu (the menus themselves aside), depth first in the order of the
  // menus.
  void PourChaque(const std::function<void(const TElementMenu& element)>& f) const;

 private:
  std::map<std::string, TElementMenu, std::less<>> Elements;
  std::vector<std::string> MenusDeclares;
};

// The shortcut made of the modifiers ("Ctrl+") and the first character of a text, written as a
// key sequence writes it: a letter in capitals ("Ctrl+O", "Ctrl+É"). Empty, no shortcut, for
// an empty text.
std::string RaccourciPremierCaractere(std::string_view modificateurs, std::string_view texte);
// The shortcut of a row (fixed, from a key's first character, or empty).
std::string RaccourciDeLigne(const TLigneMenu& ligne);
// The caption without its accelerator marks ("&&" stays one "&").
std::string LegendeSansAccelerateur(std::string_view legende);

// The handlers of the menu commands, by name.
using TGestionnaireMenu = std::function<void(const TElementMenu& element)>;

class TGestionnairesMenus {
 public:
  void Definir(std::string nom, TGestionnaireMenu gestionnaire);
  const TGestionnaireMenu* Trouver(std::string_view nom) const;
  // Shows a message to the user; called with "Commande non disponible dans cette version : %s"
  // and the item's caption for a command whose handler is not built. Nil: nothing shown.
  std::function<void(const std::string& message)> Avertir;

 private:
  std::map<std::string, TGestionnaireMenu, std::less<>> Gestionnaires;
};

enum class TResultatMenu : std::uint8_t {
  Execute,        // the handler ran
  NonDisponible,  // no handler of that name is built: the message was shown
  Refuse,         // the item is hidden, under a hidden item or disabled: nothing ran
  SansCommande,   // the item has no handler (a submenu, a separator)
  Inconnu,        // no item of that name
};

// The message of a command whose handler is not built in this version.
std::string MessageCommandeNonDisponible(const TElementMenu& element);

// Runs the handler of the item of that name, only when the item is accessible (visible with
// its parents, enabled): the rules that hide or disable an item also guard its command.
TResultatMenu ExecuterMenuParNom(const TModeleMenus& modele, std::string_view nom,
                                 const TGestionnairesMenus& gestionnaires);

// What the captions made of several texts read at the creation of the menus.
struct TCreationMenus {
  bool LecturePROSEC = false;
  // The display name of the outside administration base ("STS", "GEP" or "PROECO").
  std::string NomBaseAdministrative = "GEP";
  bool ImportKLUDA = false;
  // The developer menus show (see `MenusDeveloppeurAutorises`).
  bool MenusDeveloppeur = false;
};

// The developer menus show only when the session value "TestsAutomatiques" or, failing it,
// "MenuBREVANOR" is a non-empty text, and the program runs in debug mode for a user with
// the administrator right.
bool MenusDeveloppeurAutorises(std::string_view testsAutomatiques, std::string_view menuBrevanor, bool modeDebug,
                               bool administrateur);

// The pictures of `MenuCharge`'s list, by index: the lock and course pictures and, at 7, the
// country flag ("DrapeauBelge" with `LecturePROSEC`, else "DrapeauSuisse" with `ImportKLUDA`,
// else empty). `MenuDebut`'s list holds the flag alone.
std::vector<std::string> ImagesMenuCharge(const TCreationMenus& creation);
std::string DrapeauMenus(const TCreationMenus& creation);

// The model of the main menu form: `MenuDebut` and `MenuCharge` from their tables, then the
// captions made of several texts: `GEP3` reads "PROECO" with `LecturePROSEC` (else "GEP"),
// `GEP` the administrative base name, `STSWEBTitre` "SCONET / STS" and
// `ConstruireUneBaseDepuisPROSEC1` its key's text, the administrative base name and " ...";
// the developer menu `cmdTestsAutomatiques` shows with `MenusDeveloppeur`; the export items of
// KLUDA show the flag (index 7), and with `LecturePROSEC` `GEP` too and
// `ConstruireUneBaseDepuisPROSEC1` the flag of its menu's own list (index 0).
TModeleMenus CreerModeleMenus(const TCreationMenus& creation = {});

}  // namespace brevanor
