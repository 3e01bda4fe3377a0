#pragma once
// The guardian lists' actions and painters: the in-place edit of a guardian cell (the text
// editor, the civility chooser, the city and country list editors, the flags toggled) with its
// orders and its refusals, the end of an edit (the pending re-sort), the deletion of the
// genre's kept list selection with its question and failure report, the cell and title
// painters, and the conversions of the guardians' entry of the selection record.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor {

class IContextePeintresListes;
class IEditeurListeReference;
class TBVSkinListe;

// What the guardian list actions need of the list forms and the displays; defaults: nothing
// open, nothing chosen.
class IServicesListeResponsables : public ISourcesListeResponsables {
 public:
  // The kit's in-place text editor on the cell with the current value and the maximum
  // length; false when the user did not validate.
  virtual bool EditerTexte(std::int32_t colonne, const std::string& valeur, std::uint32_t longueur, std::string& texte) {
    (void)colonne;
    (void)valeur;
    (void)longueur;
    (void)texte;
    return false;
  }
  // The shared selection dialog of the civilities over the cell; true with the civility of the
  // row chosen (in the civilities' name order) when it closed with OK on a row.
  virtual bool ChoisirCivilite(std::uint32_t& civilite) {
    (void)civilite;
    return false;
  }
  // The city and country list editor; none: nothing chosen.
  virtual IEditeurListeReference* EditeurListeReference() { return nullptr; }
  virtual void Bip() {}
  // ActualiserAffichages with its four arguments.
  virtual void ActualiserAffichages(int a, int b, int c, int d) {
    (void)a;
    (void)b;
    (void)c;
    (void)d;
  }
  // The genre's list asked to refresh; the genre's selection replaced and the list selecting it.
  virtual void ActualiserListe() {}
  virtual void SelectionnerResponsables(const std::vector<std::uint32_t>& responsables) { (void)responsables; }
  // The sort command of the lists on the two sort columns (with its wait message and refresh);
  // it clears the pending re-sort.
  virtual void TrierListe() {}
  // Whether the current display is the guardian list (work group "ZOK" or "ZOKANNUEL", tab
  // "RESP", display "FICHE"), and its refresh.
  virtual bool AffichageListeResponsables() { return false; }
  virtual void ActualiserAffichageCourant() {}
  // The guardian-list form's class filter set back to no class.
  virtual void ViderFiltreClasse() {}
};

// The edit request on a guardian's cell: the column's editor, then its order on the guardian.
// After a change the displays are refreshed and, for columns 1 to 14 that are a sort column,
// the re-sort marked pending. A refused change of civility, name, first names or address 1
// beeps and says "FicRessoNomDejaDansListe". Answers whether the editor moves on to the next
// row: only after a civility given to a guardian that had none (number below 2).
bool ModifierCelluleResponsable(IServicesListeResponsables& s, TEtatTriResponsables& etat, TNetBase* base,
                                std::uint32_t responsable, std::int32_t colonne);
// The end of an in-place edit: the pending re-sort, then the guardian list's display refreshed
// when it is the current one.
void ValiderEditionListeResponsables(IServicesListeResponsables& s, TEtatTriResponsables& etat);

// The deletion of the guardians of the genre's kept list selection: asked (the one guardian by
// its civility, first names and name, several by their count; Yes by default), deleted by one
// order; on failure the guardians left are selected again and the failure said.
void SupprimerSelectionResponsables(IServicesListeResponsables& s, TNetBase* base);

// Extraction by the selection (0 also empties the form's class filter), then the displays
// refreshed.
void ExtraireResponsablesListe(IServicesListeResponsables& s, TNetBase* base, std::uint8_t mode);

// The painters of the guardian columns. The cell painter reads the row's guardian without
// moving the guardian table: the skin's background for a read-only cell not selected, the
// text (margin 3, the cell's alignment, top offset 2), and for the two flags when set the
// green tick, 16 by 16, centred.
struct TPeintresColonnesResponsables {
  TNetBase* Base = nullptr;
  const TContenuListe* Contenu = nullptr;  // not owned; its row at the grid row less the fixed rows
  int LignesFixes = 1;
  TPeintreCellule PeintreCellule(std::int32_t colonne) const;
  // The title row: bold, the long caption of the column's catalogue row (list 38) when it fits
  // in the cell less 10 pixels, else the short one, centred.
  IContextePeintresListes* Contexte = nullptr;  // not owned
  TPeintreCellule PeintreTitre() const;
};
// The guardian columns 1 to 16 of a guardian list, 92 pixels wide, with their painters and the
// edit callback given; the last one with the hint "WinAffResponsableExportSCONET"; two sort
// levels captioned "WinConstTri1" and "WinConstTri2".
void AjouterColonnesResponsables(TBVSkinListe& liste, const TPeintresColonnesResponsables& peintres,
                                 const TRappelEdition& rappel = {});
void DessinerCelluleResponsable(TZoKCustomList* liste, TLigneColonnesResponsables& ligne, std::int32_t colonne,
                                TListZoKDrawState etat, TRect& rect);

// Gives the guardians' entry of the current kit context's selections its conversions.
void InscrireConversionsListeResponsables();

}  // namespace brevanor
