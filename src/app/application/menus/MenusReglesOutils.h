#pragma once
// The small steps every menu rule is made of.
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/application/menus/MenusModele.h"
#include "core/objects/Traduction.h"

namespace brevanor {

inline void reglesMontrer(TModeleMenus& m, std::string_view nom, bool visible) { m.Item(nom).Visible = visible; }

// Shown, and enabled exactly when shown.
inline void reglesMontrerActif(TModeleMenus& m, std::string_view nom, bool visible) {
  TElementMenu& e = m.Item(nom);
  e.Visible = visible;
  e.Enabled = visible;
}

inline bool reglesUnVisible(const TModeleMenus& m, std::initializer_list<std::string_view> noms) {
  for (std::string_view n : noms)
    if (m.Item(n).Visible) return true;
  return false;
}

// The caption of a key's translation (the default text when the dictionary lacks it).
inline void reglesLegende(TModeleMenus& m, std::string_view nom, const char* cle) {
  TElementMenu& e = m.Item(nom);
  std::string t = TexteTraduit(cle);
  e.CleLegende = cle;
  e.Legende = t.empty() ? e.TexteDefaut : t;
}

// Shown when `visible`, and enabled when shown and `actif`.
inline void reglesMontrerSi(TModeleMenus& m, std::string_view nom, bool visible, bool actif) {
  TElementMenu& e = m.Item(nom);
  e.Visible = visible;
  e.Enabled = visible && actif;
}

}  // namespace brevanor
