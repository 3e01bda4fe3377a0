#pragma once
// The subject list window: one row per extracted subject, in the subject table's list order
// (index 7), below the title row and the list control's creation row. It reads and writes the
// selection of rows as subject numbers, answers which subject an element is, gives the three
// counts of the footer, and registers the subject columns in its list control: the title
// painters, the cell painters from the columns' descriptors, the creation-row painters and the
// edit handlers, which run the subject list's changes (ListeMatieres.h). The concrete list
// forms make the list control.
#include <QPainter>
#include <cstdint>
#include <functional>
#include <vector>

#include "kernel/TableauIndices.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/ListeMatieres.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {

class ICatalogueColonnes;
class TBVSkinListe;

class TCustomFicheListeMatieres : public TCustomFicheListe {
 public:
  // The subject list's running state is not owned.
  explicit TCustomFicheListeMatieres(TContexteListeMatieres& liste, QWidget* parent = nullptr);
  ~TCustomFicheListeMatieres() override;

  TContexteListeMatieres& ContexteListe() const { return *Contexte; }
  TNetBase* Base() const { return Contexte->Base; }

  // ---- Rows (data row r, 1 first, below the list control's fixed rows)
  // Reads the list order again and sets the list control's row count.
  void ReconstruireLignes();
  int NombreLignesMatieres() const { return static_cast<int>(Lignes.size()); }
  std::uint32_t MatiereDeLigne(int ligne) const;  // 0: none
  int LigneDeMatiere(std::uint32_t matiere) const;  // 0: not a row

  // ---- The list-form operations
  // The subjects of the selected rows, sorted; the subject table's position kept.
  void LireSelection(TypeTableauIndices& selection) override;
  // The selection emptied, then the rows of the given subjects that exist and are extracted.
  void AppliquerSelection(const TypeTableauIndices& selection) override;
  // A subject gives its number in the first and third outputs (genres 0); false and zeros
  // otherwise.
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                         std::uint32_t& secondNumero, std::uint8_t& secondGenre) override;
  void Actualiser(std::uint8_t option) override;
  // The subjects but the no-subject article, the data rows, the selected rows; all 0 when the
  // subject table is empty.
  TypeComptesMatieres Compter();

  // ---- Columns
  // Registers the six subject columns with their widths, hints, painters and edit handlers;
  // one sort level.
  void EnregistrerColonnes();
  // After an edit of the current subject: the course list's sort mark, the subject list sorted
  // again under the waiting window, then only the subject's row selected.
  void SelectionnerMatiereCourante(std::uint32_t matiere);
  // The subject list sorted again under the waiting window ("WinTriEnCours"), its rows read
  // again.
  void TrierListe();

  ICatalogueColonnes* Catalogue = nullptr;  // the columns' titles; nil: the identifiers
  bool PoliceReduite = false;               // the application's small-font setting
  bool LectureSeule = false;                // no cell is drawn as editable
  bool PasDeContinuation = false;           // the list's no-continue state
  // The family editor of the family column (nil: nothing happens and the entry stops).
  std::function<void(TCustomFicheListeMatieres& fiche, int rangee, bool& continuer, TypeToucheDeValidation& touche)>
      EditeurFamilles;

 private:
  TPeintreCellule PeintreCellule(std::int32_t colonne);
  void PeindreTitre(std::int32_t colonne, QPainter& p, TRect& rect);
  void PeindreCreation(std::int32_t colonne, TZoKCustomList* liste, QPainter& p, TRect& rect);
  TRappelEdition Rappel(std::int32_t colonne);
  void EditerTexte(std::int32_t colonne, TZoKCustomList* liste, int c, int r, bool& continuer,
                   TypeToucheDeValidation& touche);
  void EditerParDialogue(std::int32_t colonne, TZoKCustomList* liste, int r, bool& continuer);
  TBVSkinListe* ListeDuGenre(std::uint8_t genre);

  TContexteListeMatieres* Contexte;
  std::vector<std::uint32_t> Lignes;  // data row r: Lignes[r - 1]
};

// Gives the subjects' entry of the current kit context's selections the course genre's two
// conversions, for subject numbers.
void InscrireConversionsListeMatieres();

}  // namespace brevanor
