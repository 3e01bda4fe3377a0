#pragma once
// Painters of the resource lists: the title painters of the groups' and classes' lists (the
// long title, or the short one when the long does not fit), a civility choice with a "none"
// row, and a duration in half-hours. They draw on the list's canvas while it paints.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ui/kit/Kit.h"
#include "ui/kit/models/CatalogueColonnes.h"

namespace brevanor {

class ICatalogueColonnes;
struct TLigneCatalogueColonne;
class TZoKCustomList;

// What the painters read, given by the application, faked in tests.
class IContextePeintresListes {
 public:
  virtual ~IContextePeintresListes() = default;
  virtual ICatalogueColonnes& Catalogue() = 0;
  virtual std::uint8_t ModeAffichageCourant() = 0;
  virtual bool GestionCivilite() = 0;
  // The label of the civility at that position of the civility table's index 3.
  virtual std::string LibelleCivilite(std::int32_t position) = 0;
  // A duration in minutes as the durations tool writes it.
  virtual std::string FormaterMinutes(std::int32_t minutes) = 0;
};

// The painters' view of the list windows' catalogue (an empty one until the program gives it),
// under the work-group kind the function answers; no civility, minutes as a number.
class TContextePeintresCatalogue : public IContextePeintresListes {
 public:
  explicit TContextePeintresCatalogue(std::function<std::uint8_t()> groupe) : Groupe(std::move(groupe)) {}
  ICatalogueColonnes& Catalogue() override;
  std::uint8_t ModeAffichageCourant() override { return Groupe ? Groupe() : 0; }
  bool GestionCivilite() override { return false; }
  std::string LibelleCivilite(std::int32_t) override { return {}; }
  std::string FormaterMinutes(std::int32_t minutes) override { return std::to_string(minutes); }

 private:
  std::function<std::uint8_t()> Groupe;
  TCatalogueColonnesMemoire Vide;
};

// The title a column shows in a cell of that width: the long one, or the short one when the
// long one is wider than the width less 10 pixels (widths measured by the caller).
const std::string& TitreSelonLargeur(const std::string& titreCourt, const std::string& titreLong,
                                     int largeurTitreLong, int largeurCellule);

// The catalogue row of the column a list shows at grid column c (in the current display mode);
// false when the catalogue has none.
bool TrouverTitreColonneListe(IContextePeintresListes& contexte, TZoKCustomList* liste, std::uint8_t numeroListe,
                              int colonne, TLigneCatalogueColonne& ligne);

// The title row of a list's column, in bold: the catalogue's long or short title (as above),
// centred with a margin of 3 and a top offset of 2; the painter's font is kept. Other rows and a
// column the catalogue lacks are not drawn.
void DessinerTitreColonneListe(IContextePeintresListes& contexte, TZoKCustomList* liste, std::uint8_t numeroListe,
                               int colonne, int ligne, const TRect& rect);
// The title row of the groups' list (6) and of the classes' list (8); other rows are not drawn.
void DessinerTitreColonneGroupes(IContextePeintresListes& contexte, TZoKCustomList* liste, int colonne, int ligne,
                                 const TRect& rect);
void DessinerTitreColonneClasses(IContextePeintresListes& contexte, TZoKCustomList* liste, int colonne, int ligne,
                                 const TRect& rect);
// The title row of the room list (14).
void DessinerTitreColonneSalles(IContextePeintresListes& contexte, TZoKCustomList* liste, int colonne, int ligne,
                                const TRect& rect);
// Row 0: the translation of "FicRessoRien"; row a: the civility at position a + 1 (empty
// without civility management).
void DessinerCiviliteOuRien(IContextePeintresListes& contexte, TZoKCustomList* liste, int ligne, const TRect& rect);
// Row a: a × 30 minutes, centred.
void DessinerDureeDemiHeures(IContextePeintresListes& contexte, TZoKCustomList* liste, int ligne, const TRect& rect);

}  // namespace brevanor
