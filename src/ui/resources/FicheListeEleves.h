#pragma once
// The student list windows: the part of every student list window that lists the extracted
// students on the student list's contents (models/ListeElevesRessources.h), maps the list's rows,
// selection and counts to students, answers the hints and the type-ahead and paints the student
// columns (a student without class or part in red, a leaver in italics); and the student list
// window itself with its creation line.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "kernel/TableauIndices.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

class IContextePeintresListes;
class TBVbsSkinComboBox;
struct TReglagesListes;

class TCustomFicheListeEleves : public TCustomFicheListe {
 public:
  // The contents and the settings are not owned and must outlive the window.
  TCustomFicheListeEleves(TContenuListeElevesRessources& contenu, TReglagesListes& reglages, QWidget* parent = nullptr);

  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;

  // Registers the student columns in their order with the student painters and titles (in
  // place of the columns registered before).
  void EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes);
  IContextePeintresListes* ContextePeintres = nullptr;  // not owned; none: no titles
  // The in-place editor of a column code (set before the columns are registered); none: no
  // column is edited.
  std::function<TRappelEdition(std::int32_t colonne)> Edition;
  // The rows cannot be edited (the read-only background).
  bool LignesLectureSeule = false;
  // The work-group type the keys are computed for (0: none).
  std::uint8_t TypeGroupeTri = 0;

  // The extracted students' rows made again and sorted, the selection kept.
  void Remplir();
  void Trier();
  std::uint32_t NombreLignesEleves() const { return Contenu.NombreLignes(); }
  // The student of a grid row (0 for a fixed row or past the rows); the grid row of a student
  // (-1 when not listed). A list with rows of its own maps them itself.
  virtual std::uint32_t EleveDeLigne(int ligne) const;
  virtual int LigneDEleve(std::uint32_t eleve) const;
  // The student column code shown at a grid column (from 0); 0 for another column.
  std::uint8_t CodeColonne(int colonne) const;
  // The text of the cell at a grid column and row.
  std::string TexteCellule(int colonne, int ligne) const;

  // ---- The list-form operations
  void LireSelection(TypeTableauIndices& elements) override;
  void AppliquerSelection(const TypeTableauIndices& elements) override;
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  void Actualiser(std::uint8_t option) override;
  TComptesListeEleves Compter() const;
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;
  // The hint of the cell at a display column (from 1) and a grid row: empty when the catalogue
  // does not know the column (no painters' context: none known).
  std::string TexteBulle(int colonne, int ligne) const;
  // Every data row selected, the list repainted, then the displays refreshed; the student
  // display's selection and the list's emptied.
  void SelectionnerTousLesEleves();
  void ViderSelectionEleves();
  // The display position of the typed text's student (the row count when he has no row).
  int RechercherTexte(const QString& texte);

  TContenuListeElevesRessources& GetContenu() const { return Contenu; }

 protected:
  void CompterLignes();
  TContenuListeElevesRessources& Contenu;
  TReglagesListes& Reglages;
  TBVSkinListe* Controle;  // owned by the window
};

// What the student list asks of the application, over the displays of the kit: the student
// display's selection, the refreshes of its list, of the current display's list and of the
// displays (nothing outside the kit's life).
class TServicesListeElevesKit : public IServicesListeElevesRessources {
 public:
  void ActualiserListeEleves() override;
  void ActualiserListeCourante() override;
  void ActualiserAffichages() override;
  std::vector<std::uint32_t> SelectionAffichageEleves() override;
  void ViderSelectionAffichageEleves() override;
  std::vector<std::uint32_t> SelectionAffichageCourant() override;
};

// The student list window: multi-selection and the creation line.
class TFicheListeEleves : public TCustomFicheListeEleves {
 public:
  TFicheListeEleves(TContenuListeElevesRessources& contenu, TReglagesListes& reglages, QWidget* parent = nullptr);
};

// The filter's combo boxes. The genres (item index = genre - 1; the stored genre shown); the
// resources of the stored genre, enabled when there are items (the stored choice then its item
// index), disabled otherwise, the change handler called in both cases.
void RemplirComboGenreFiltreEleves(TBVbsSkinComboBox& combo, const TContenuListeElevesRessources& c, bool gestionNiveaux);
void RemplirComboRessourcesFiltreEleves(TBVbsSkinComboBox& combo, TContenuListeElevesRessources& c,
                                        const std::function<void()>& surChangement);
// The refresh of the filter before the list is filled again: the genre combo back to the stored
// genre; when the resources combo differs from the stored choice, it takes it and the filter is
// applied.
void ActualiserFiltreEleves(TBVbsSkinComboBox& genres, TBVbsSkinComboBox& ressources, TContenuListeElevesRessources& c);

// The student genre's conversions of the displays' selection (display genre 4): a resource pair
// gives its number when both numbers are equal (none otherwise), an element (element, 0,
// element, 0). The window registers them when it is made.
void InscrireConversionsListeEleves();

// The painter of a student column: the text with a margin of 2 and a top offset of 2; the name
// black for a student with a class or part, red otherwise, in italics for a leaver; the
// read-only background on a read-only list.
TPeintreCellule PeintreColonneEleve(const TCustomFicheListeEleves& fiche, std::uint8_t code);

}  // namespace brevanor
