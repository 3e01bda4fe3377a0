#pragma once
// The room list window: a list window whose rows are the room list's contents (a tree of room
// groups, members indented and in italics under their group), its columns painted from the room
// column descriptors, its selection read and applied as room numbers. The concrete forms make
// the list control and call EnregistrerColonnesSalles.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/EditionSalles.h"
#include "ui/resources/models/ListeSalles.h"

namespace brevanor {

class TNetBase;
class TBVSkinListe;
class IContextePeintresListes;

// The cell painter of a room column: the standard painter on the row's room; the name in bold
// for a group's row, italic added for a member's row; the publication column filled with the
// list's background and the picture "ImprimanteRouge" centred for a room with the mark.
TPeintreCellule PeintreCelluleSalle(TContenuListeSalles& contenu, std::int32_t colonne);

// Gives the rooms' entry (6) of the current kit context's selections its conversions on the
// rooms of the base.
void InscrireConversionsListeSalles(TNetBase* base);

// The room editing actions' answers from the displays: the rooms of the current display
// genre's selection (through that genre's conversion) and of the room genre's kept list
// selection, the rooms made selected again in the genre and the current list, the displays'
// and the current list's refreshes, the work session told of a change, the beep.
class TServicesEditionSallesKit : public IServicesEditionSalles {
 public:
  explicit TServicesEditionSallesKit(TNetBase* base) : Base(base) {}
  std::vector<std::uint32_t> SallesSelectionnees() override;
  std::vector<std::uint32_t> SelectionListeSalles() override;
  void SelectionnerSalles(const std::vector<std::uint32_t>& salles) override;
  void ActualiserAffichages(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) override;
  void ActualiserListe() override;
  void SignalerModification() override;
  void Bip() override;

 private:
  TNetBase* Base;
};

class TCustomFicheListeSalles : public TCustomFicheListe {
 public:
  explicit TCustomFicheListeSalles(TNetBase* base, ISourcesListeSalles* sources = nullptr, QWidget* parent = nullptr);
  ~TCustomFicheListeSalles() override;

  TContenuListeSalles& Contenu() { return *Lignes; }
  // The columns 1 to 7 with the widths 92, 92, 42, 42, 42, 42, 42, their painters and their
  // in-place editors (name, capacity, number of rooms, information; the site by its chooser).
  void EnregistrerColonnesSalles();
  // Fills the rows again with the options and sets the list control's row count.
  void Remplir(std::uint8_t options);
  // The room of a grid row (the data rows below the title row and, with creation, the
  // creation row); 0 when none. Whether a grid row is the creation row.
  std::uint32_t SalleDeLigne(int ligne);
  bool LigneCreation(int ligne);

  void LireSelection(TypeTableauIndices& selection) override;
  void AppliquerSelection(const TypeTableauIndices& selection) override;
  // A listed room: its outermost group shown and itself held, both of genre 4.
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  void Actualiser(std::uint8_t option) override;
  // A new sort column for the room lists: the rows' keys computed again, the row count set.
  void ChangerCritereTri(std::uint8_t colonne);

  // The in-place editor of a column: the cell's value typed (in number mode for the capacity
  // and the number of rooms), then the room's editing action and the pending sort.
  TRappelEdition EditeurColonne(std::int32_t colonne);

  std::uint8_t Options = 216;  // the room list's options
  TContexteEditionSalles Edition;  // the editing actions' context (its base and contents: this list's)
  // The titles' context (the column catalogue); none: no titles drawn.
  IContextePeintresListes* ContextePeintres = nullptr;

 private:
  void AjusterLignes();
  int PremiereLigne();
  std::unique_ptr<TContenuListeSalles> Lignes;
  TServicesEditionSallesKit ServicesKit;
};

}  // namespace brevanor
