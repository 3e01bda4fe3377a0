/*
 * Keeps one shared list of context-menu entries, built lazily from the current main menu form, and
 * copies chosen kinds of it into a display's menu. Liste checks freshness at each call and
 * rebuilds when needed; Remplir goes through it, so menus are filled from a current list.
 */
#include "app/windows/MenuContextuelPrincipal.h"

#include <QAction>
#include <QPointer>
#include <memory>

#include "app/application/menus/MenusContextuels.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "ui/kit/displays/Affichages.h"

namespace brevanor {

namespace {

// The guarded pointer turns nil when the form is destroyed, which makes the comparison with a new
// form fail.
struct TRegistreContextuel {
  std::unique_ptr<TListeMenuContextuelItem> Liste;
  QPointer<TFicheMenus> Fiche;  // the form it was built from
};

TRegistreContextuel& registreContextuel() {
  static TRegistreContextuel registre;
  return registre;
}

TFicheMenus* ficheMenusCourante() { return dynamic_cast<TFicheMenus*>(FicheMenusProgramme()); }

// Built from another form, or an item of the form remade since.
bool registrePerime(const TRegistreContextuel& r) {
  // With no form then or now both sides are nil, so an empty list stays valid until a form
  // appears.
  if (!r.Liste || r.Fiche != ficheMenusCourante()) return true;
  for (const auto& e : r.Liste->Entrees)
    if (!e->Source) return true;
  return false;
}

}  // namespace

const TListeMenuContextuelItem& TMainMenuContextuel::Liste() {
  if (registrePerime(registreContextuel())) ConstruireListe();
  // The reference holds only until the next rebuild or Liberer.
  return *registreContextuel().Liste;
}

void TMainMenuContextuel::ConstruireListe() {
  TRegistreContextuel& r = registreContextuel();
  r.Liste = std::make_unique<TListeMenuContextuelItem>();
  TFicheMenus* fiche = ficheMenusCourante();
  r.Fiche = fiche;
  if (fiche == nullptr) return;
  for (const TEntreeMenuContextuel& e : EntreesMenusContextuels()) {
    QAction* element = fiche->Action(e.Element);
    // A row whose item the form lacks is skipped.
    if (element == nullptr) continue;
    // -1 stands for an entry that names no picture source.
    const int image = e.ImageDe != nullptr ? IndexImageAction(fiche->Action(e.ImageDe)) : -1;
    const QString libelle = e.Legende.Vide() ? QString() : QString::fromStdString(e.Legende.Texte());
    r.Liste->Ajouter(element, e.Genre, -1, image, libelle, e.Ordre);
  }
  r.Liste->Images = fiche->ListeImagesCharge();
}

void TMainMenuContextuel::Remplir(TMenuContextuel* menu, std::uint32_t genres) {
  if (menu == nullptr) return;
  menu->CopierGroupes(GenresMenuContextuel(genres), Liste());
}

QAction* TMainMenuContextuel::Item(TMenuContextuel* menu, int genre, int valeur) {
  return menu != nullptr ? menu->Item(genre, valeur) : nullptr;
}

void TMainMenuContextuel::Liberer() {
  // A later call to Liste finds no list and builds it again.
  registreContextuel().Liste.reset();
  registreContextuel().Fiche = nullptr;
}

}  // namespace brevanor
