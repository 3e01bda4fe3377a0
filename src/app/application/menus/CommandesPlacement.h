#pragma once
// What the commands of the Extract, Locks, calculation, Options, Assistance, help and
// developer menus share beyond their handlers: the parameter pages the Options items are
// bound to, the ticks of the language items, and the communication slot that answers the
// assistance items without downloading anything.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

// The parameter groups of the application and their tabs, each named by a key and known by
// a number (the Tag an Options item is given). A Tag names a group or a tab, never both.
class TRepertoireParametres {
 public:
  // The numbers are the application's; a number or key given twice raises std::invalid_argument,
  // and so does a tab of an unknown group.
  void AjouterGroupe(std::string cle, std::int32_t tag);
  void AjouterOnglet(std::string_view groupe, std::string cle, std::int32_t tag);

  std::optional<std::int32_t> TagGroupe(std::string_view groupe) const;
  std::optional<std::int32_t> TagOnglet(std::string_view groupe, std::string_view onglet) const;

  // The page a Tag names: the group's key and, for a tab, the tab's key (empty for a group).
  struct TPage {
    std::string Groupe, Onglet;
  };
  std::optional<TPage> Page(std::int32_t tag) const;

 private:
  std::map<std::int32_t, TPage> Pages;
};

// The Tag of an Options item whose tab does not exist: it opens no page.
inline constexpr std::int32_t TagSansPageParametres = -1;

// Binds the parameter items of `Options1` to their pages (run once, after the groups exist):
// an item that names a group takes the group's number, the others the number of their tab;
// a group that does not exist leaves its items' Tags as they were, a missing tab leaves its
// item without a page.
void LierMenuParametres(TModeleMenus& modele, const TRepertoireParametres& parametres);

// The locale the resource module declares: its resource string "WinParametre_RS_Locale" read
// as a number (0 when it is not one, or without a resource module).
std::uint32_t CodeLangueModuleRessources();
// The language item whose Tag is that locale ticked, the other language items unticked.
void CocherLangue(TModeleMenus& modele, std::uint32_t locale);
// At the creation of the menus: `CmdLangue` shown, with the item of the resource module's
// locale ticked, when the translation module offers a change of language; hidden otherwise.
void PreparerMenuLangue(TModeleMenus& modele, bool changementPossible, std::uint32_t locale);

// A file whose owner may not write it.
bool FichierEnLectureSeule(const std::filesystem::path& fichier);

// The address of the questions and answers may be opened: an https address with a host, and
// neither blank, control character, quote, backslash, query nor fragment.
bool AdresseFAQSure(std::string_view adresse);

// The communication slot of the assistance items: the questions and answers open only a sure
// address of the settings (anything else is refused with a message); the program's updates
// come from the system's package manager, which the update command says: it downloads nothing
// and never needs the program to close. The other operations keep their defaults.
class TCommunicationMenus : public ICommandesCommunication {
 public:
  explicit TCommunicationMenus(IContexteCommandes& contexte) : Contexte(contexte) {}
  bool OuvrirFAQ(const TCommandeMenu& c) override;
  bool TelechargerMiseAJour(const TCommandeMenu& c) override;

 private:
  IContexteCommandes& Contexte;  // not owned
};

// A handler written out: its name and what it does over the context with the item clicked.
struct TCommandeNommee {
  const char* Gestionnaire;
  void (*Executer)(IContexteCommandes& contexte, const TElementMenu& element);
};
// Those of the Options, Assistance, help and developer menus that are not plain delegations
// (declared by `DeclarerCommandesPlacement`).
std::span<const TCommandeNommee> CommandesOptions();

}  // namespace brevanor
