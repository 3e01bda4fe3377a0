#pragma once
// The class list windows: the part of every class list window that lists the classes, their
// parts and the levels on the contents record the class lists share (ContenuListeClasses of the
// list-module context), maps the list's rows, selection and counts to class elements and paints
// the class columns; and the class list window itself, which fills with the class list's flags.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "kernel/TableauIndices.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/models/CommandesClasses.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor {

class IContextePeintresListes;

// What the class painters read besides the column values; every answer has a "none" default.
class IPeintresColonnesClasses {
 public:
  virtual ~IPeintresColonnesClasses() = default;
  // The colour of a partition's parts (the partition record's colour value).
  virtual std::uint32_t CouleurPartition(std::uint32_t /*partie*/) { return 0; }
  // The name of the family type chosen for the current display's genre; empty: none chosen.
  virtual std::string NomTypeFamille() { return {}; }
};

// The painters' answers read in the base: the colour value of the part's partition record (0
// for a part or a partition that does not exist); the name of the family held for the classes
// in the current display context (the class list is shown on the class displays), or the
// translation of "WinAffFamilleFamille" when none is held. The list paints with them unless it
// is given others.
class TPeintresColonnesClassesBase : public IPeintresColonnesClasses {
 public:
  explicit TPeintresColonnesClassesBase(TNetBase* base) : Base(base) {}
  std::uint32_t CouleurPartition(std::uint32_t partie) override;
  std::string NomTypeFamille() override;

 private:
  TNetBase* Base;
};

class TCustomFicheListeClasses : public TCustomFicheListe {
 public:
  // The list-module context's class share is not owned and must outlive the window.
  explicit TCustomFicheListeClasses(TContexteListeClasses& contexte, QWidget* parent = nullptr);

  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;

  // Registers the class columns in their order with the class painters and the classes'
  // title painter.
  void EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes);
  IContextePeintresListes* ContextePeintres = nullptr;  // not owned; none: no titles
  IPeintresColonnesClasses* ServicesPeintres = nullptr;  // not owned; none: "none"

  // The cell edits over the class commands (not owned; none: no cell is edited), given before
  // the columns are registered: the cells become modifiable and, when a class can be added
  // from the list, the list gets its creation row.
  void ActiverEdition(TContexteCommandesClasses& commandes);
  TContexteCommandesClasses* Commandes = nullptr;
  // The edit handler of a class column (none for a column no handler edits).
  TRappelEdition EditeurColonne(std::int32_t colonne);
  // The family column's editor (the family choice), given before the columns are registered;
  // none: the family column is not edited.
  TRappelEdition EditeurFamille;

  // The parts button brought in line with the parts switch, on request of another window (the
  // links display); unset: nothing to bring in line.
  std::function<void()> LegenderBoutonComposantes;
  void MettreAJourBoutonComposantes() override {
    if (LegenderBoutonComposantes) LegenderBoutonComposantes();
  }

  // Fills the shared contents again with the flags on the current sort column.
  void Remplir(std::uint16_t drapeaux);
  void ChangerCritereTri(std::uint8_t colonne);
  std::uint32_t NombreLignesClasses() const { return Contenu().Contenu.NombreLignes(); }
  // The element of a grid row (0 for a fixed row or past the rows); the grid row of an element
  // (-1 when it is not listed).
  std::uint32_t ElementDeLigne(int ligne) const;
  int LigneDElement(std::uint32_t element) const;
  // The value of the cell at a grid column and row (the column's identifier read from the
  // list control); an empty value for a column that is no class column.
  TValeurCelluleClasse ValeurCellule(int colonne, int ligne) const;

  // ---- The list-form operations
  void LireSelection(TypeTableauIndices& elements) override;
  void AppliquerSelection(const TypeTableauIndices& elements) override;
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  void Actualiser(std::uint8_t option) override;
  // Only while the current display is a class display (genre 3) or there is no composition,
  // and the contents have a table; the counts untouched otherwise.
  bool Compter(TComptesListeClasses& comptes);
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;
  // The hint of the cell at a display column (from 1) and a display position: empty when the
  // catalogue does not know the column (no painters' context: none known).
  std::string TexteBulle(int colonne, std::uint32_t position) const;
  // The display position of a typed text's row.
  int RechercherTexte(const QString& texte);

  TContenuListeClasses& Contenu() const { return Contexte.ContenuListeClasses; }

 protected:
  void CompterLignes();
  void EditerCellule(std::int32_t colonne, TZoKCustomList* liste, int c, int r, bool& continuer,
                     TypeToucheDeValidation& touche);
  TContexteListeClasses& Contexte;
  TBVSkinListe* Controle;  // owned by the window
};

// The class list window: the class list's flags.
class TFicheListeClasses : public TCustomFicheListeClasses {
 public:
  explicit TFicheListeClasses(TContexteListeClasses& contexte, QWidget* parent = nullptr);
  void Remplir() { TCustomFicheListeClasses::Remplir(DrapeauxListeClasses); }
};

// Paints one class cell of the row's element: the skin's background for a cell that cannot be
// edited (unless selected, or the base is open for consultation only), out of period or in a
// read-only list; a level row across the whole row in bold on the skin's row colour; the text
// with a margin of 3 and a top offset of 2 in the value's alignment.
void DessinerCelluleClasse(TZoKCustomList* liste, const TContenuListeClasses& contenu, std::uint32_t element,
                           std::int32_t colonne, TListZoKDrawState etat, TRect& rect);
// The painter of a class column: DessinerCelluleClasse and the column's additions (bold names
// of classes with parts, the part marker, the red rate above 100, the check pictures, the
// printer of changes not printed).
TPeintreCellule PeintreColonneClasse(const TCustomFicheListeClasses& fiche, std::int32_t colonne,
                                     IPeintresColonnesClasses* services);
// The family column's title: the pencil, then the family type's name or "WinAffFamilleFamille".
void DessinerTitreFamille(TZoKCustomList* liste, const std::string& nomTypeFamille, const TRect& rect);

}  // namespace brevanor
