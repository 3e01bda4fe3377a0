#pragma once
// The AHE hours editor's window: the reference-list editor's window (FicheListeEdition.h) with
// its AHE parts shown (the STS filter panel above the list, the totals list below it), driven
// by the AHE editor without window (models/EditeurHeuresAHE.h): the AHE columns and their
// painters, the creation row, the in-place code and label entries, the duration entry of the
// hours cell, deletion and type-ahead.
#include <cstdint>
#include <memory>

#include "ui/lists/FicheListeEdition.h"
#include "ui/lists/models/EditeurHeuresAHE.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
struct TContexteModificationsListes;

class TFenetreHeuresAHE {
 public:
  // The window is made and laid out at once; its caption is the editor's title.
  TFenetreHeuresAHE(TNetBase* base, TypeListeEdition genre, TProfesseursAHE professeurs, bool consultation);
  ~TFenetreHeuresAHE();
  TFenetreHeuresAHE(const TFenetreHeuresAHE&) = delete;
  TFenetreHeuresAHE& operator=(const TFenetreHeuresAHE&) = delete;

  TFicheListeEdition& Fiche() const { return *Fenetre; }
  TEditeurHeuresAHE& Editeur() const { return *Modele; }
  TBVSkinListe* Liste() const { return Fenetre->ListeEdition; }
  TBVSkinListe* Totaux() const { return Fenetre->ListeTotalite; }
  TBVSkinCheckBox* CaseFiltre = nullptr;

  // The list's rows and options again; the window sized from them.
  void Dimensionner();
  void CliquerFiltre();
  int RangeeDeLigne(std::uint32_t ligne) const;
  std::uint32_t LigneDeRangee(int rangee) const;

  static constexpr int HauteurHaut = 20;

 private:
  void Preparer();
  void PreparerHaut();
  void PreparerTotaux();
  void Editer(TZoKCustomList* liste, std::size_t colonne, int rangee, bool& continuer, TypeToucheDeValidation& touche);
  void PeindreCellule(TZoKCustomList* liste, std::size_t colonne, int rangee, TListZoKDrawState etat, TRect& rect);
  void PeindreCreation(TZoKCustomList* liste, std::size_t colonne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, std::size_t colonne, TRect& rect);
  void PeindreTotal(TZoKCustomList* liste, bool duree, TRect& rect);
  void SurSelection();
  void SurSuppression();

  std::unique_ptr<TFicheListeEdition> Fenetre;
  std::unique_ptr<TEditeurHeuresAHE> Modele;
};

// The entry routines of the menu commands "CmdAffecterAHE" (genre 0) and "CmdAffecterHD"
// (genre 1), of the teachers list's AHE columns and of the needs of a discipline: the editor
// opened modally at the screen point 100, 100 on the current teacher, or in teacher mode on the
// teachers selected in the current display (whose list is refreshed afterwards); true when
// closed with its button.
bool EditerAHEGenreE(TNetBase* base, bool modeProfesseur, TContexteModificationsListes* affichages = nullptr);
bool EditerAHEGenreA(TNetBase* base, bool modeProfesseur, TContexteModificationsListes* affichages = nullptr);

}  // namespace brevanor
