#pragma once
// The registry of the right-click menus: the kit's catalogue of context entries built once
// from the main menu form's items (`EntreesMenusContextuels`) and its picture list, from which
// a display's context menu fills itself with the kinds of context that apply to it. An entry
// is the main item itself: it shows that item's state and runs its command.
#include <cstdint>

class QAction;

namespace brevanor {

class TListeMenuContextuelItem;
class TMenuContextuel;

class TMainMenuContextuel {
 public:
  TMainMenuContextuel() = delete;
  // The registry, built at the first call (and again once the main menu form that it was
  // built from is gone or has remade one of its items).
  static const TListeMenuContextuelItem& Liste();
  // Frees any previous registry and builds it from the main menu form now living: one entry
  // per row of the table with its translated caption, the pictures of kind 12 taken from the
  // items named, and the form's picture list of `MenuCharge`. Without a form, empty.
  static void ConstruireListe();
  // The menu given the entries of the kinds of the 32-bit set (bit i for kind i), kinds in
  // increasing order; nothing for no menu.
  static void Remplir(TMenuContextuel* menu, std::uint32_t genres);
  // The item the menu shows for an entry of that kind and that order (nil: none, or no menu).
  static QAction* Item(TMenuContextuel* menu, int genre, int valeur);
  // The registry freed (the end of the module).
  static void Liberer();
};

}  // namespace brevanor
