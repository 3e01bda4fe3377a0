#pragma once
// The group list windows: the part of every group list window that lists the groups and, on
// demand, their components on the group display's contents (ContenuListeGroupes of the
// list-module context), maps the list's rows, selection and counts to group elements and paints
// the group columns; and the group list window itself, which fills with the group display's
// flags. The in-place edits and the commands are in ActionsGroupes.h.
#include <cstdint>
#include <span>
#include <string>

#include "kernel/TableauIndices.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/models/ListeGroupes.h"

namespace brevanor {

class IContextePeintresListes;

// What the group painters read besides the column values; every answer has a "none" default.
class IPeintresColonnesGroupes {
 public:
  virtual ~IPeintresColonnesGroupes() = default;
  // The parts colour of the part's partition.
  virtual std::uint32_t CouleurParties(std::uint32_t /*partie*/) { return 0; }
};

// The painters' answers read in the base: the colour value of the part's partition record (0
// for a part or a partition that does not exist). The list paints with them unless it is given
// others.
class TPeintresColonnesGroupesBase : public IPeintresColonnesGroupes {
 public:
  explicit TPeintresColonnesGroupesBase(TNetBase* base) : Base(base) {}
  std::uint32_t CouleurParties(std::uint32_t partie) override;

 private:
  TNetBase* Base;
};

// Gives the groups' entry (5) of the current kit context's selections its conversions on the
// groups and group components of the base.
void InscrireConversionsListeGroupes(TNetBase* base);

class TCustomFicheListeGroupes : public TCustomFicheListe {
 public:
  // The list-module context's group share is not owned and must outlive the window.
  explicit TCustomFicheListeGroupes(TContexteListeGroupes& contexte, QWidget* parent = nullptr);

  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;

  // Registers the group columns in their order with the group painters and the groups' title
  // painter; the edit handlers, when given, for each column number.
  void EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes,
                           std::function<TRappelEdition(std::int32_t)> edition = {});
  // The edit handlers the columns take when EnregistrerColonnes is given none (the list made
  // editable by its form); unset: no cell is edited.
  std::function<TRappelEdition(std::int32_t)> Edition;
  IContextePeintresListes* ContextePeintres = nullptr;   // not owned; none: no titles
  IPeintresColonnesGroupes* ServicesPeintres = nullptr;  // not owned; none: "none"

  // Fills the shared contents again with the flags on the current sort column (read-only on a
  // base open for consultation only).
  void Remplir(std::uint16_t drapeaux);
  void ChangerCritereTri(std::uint8_t colonne);
  // The deploy button: the toggle switched, the contents filled again with the last flags.
  void Deployer(bool deployee);
  std::uint32_t NombreLignesGroupes() const { return Contenu().Contenu.NombreLignes(); }
  // The element of a grid row (0 for a fixed row or past the rows); the grid row of an element
  // (-1 when it is not listed).
  std::uint32_t ElementDeLigne(int ligne) const;
  int LigneDElement(std::uint32_t element) const;
  // The value of the cell at a grid column and row; an empty value for a column that is no
  // group column.
  TValeurCelluleGroupe ValeurCellule(int colonne, int ligne) const;
  // The row count given to the list control again.
  void CompterLignes();

  // ---- The list-form operations
  void LireSelection(TypeTableauIndices& elements) override;
  void AppliquerSelection(const TypeTableauIndices& elements) override;
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  void Actualiser(std::uint8_t option) override;
  TComptesListeGroupes Compter();
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;
  // The hint of the cell at a display column (from 1) and a display position.
  std::string TexteBulle(int colonne, std::uint32_t position) const;
  int RechercherTexte(const QString& texte);

  TContenuListeGroupes& Contenu() const { return Contexte.ContenuListeGroupes; }
  TContexteListeGroupes& ContexteGroupes() const { return Contexte; }

 protected:
  TContexteListeGroupes& Contexte;
  TBVSkinListe* Controle;  // owned by the window
  std::uint16_t Drapeaux = DrapeauxListeGroupes;
};

// The group list window: the group display's flags.
class TFicheListeGroupes : public TCustomFicheListeGroupes {
 public:
  explicit TFicheListeGroupes(TContexteListeGroupes& contexte, QWidget* parent = nullptr);
  void Remplir() { TCustomFicheListeGroupes::Remplir(DrapeauxListeGroupes); }
};

// The painter of a group column: the skin's background for a greyed cell, a row outside the
// period or a list of marked elements (not for a selected cell nor on a base open for
// consultation only), the text with a margin of 3 and a top offset of 2; a group without
// component in red in the name column, a part's square after its name, the contract in red when
// it says the contract is wrong, the red printer of the publication mark.
TPeintreCellule PeintreColonneGroupe(const TCustomFicheListeGroupes& fiche, std::int32_t colonne,
                                     IPeintresColonnesGroupes* services);

}  // namespace brevanor
