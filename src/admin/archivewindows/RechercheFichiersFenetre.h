#pragma once
// The search of a drive for base files: the pattern and the drive, the buttons that start,
// stop and close, the results with their folder, size and date, sorted by a click on a
// column's title, a file deleted with the Delete key, the selected base opened. Its rules are
// TModeleRechercheFichiers (admin/archives/RechercheFichiers.h).
#include <QIcon>
#include <QString>
#include <map>
#include <memory>

#include "admin/archives/RechercheFichiers.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TContexteApplication;
class TZoKPanel;
struct TMontage;

class TRechercheFichiers : public TBVSkinFormArrondie {
 public:
  explicit TRechercheFichiers(TContexteApplication& contexte, QWidget* owner = nullptr);
  ~TRechercheFichiers() override;
  std::string NomClasse() const override { return "TRechercheFichiers"; }
  // The window with its design; its drives are the mounts of the kit's file probe.
  static TRechercheFichiers* Creer(TContexteApplication& contexte);
  // The drives offered: the mounts that are not removable media.
  void DefinirLecteurs(const std::vector<TMontage>& montages);

  TModeleRechercheFichiers& Modele() { return *Etat; }

  // The window's events.
  void RechercherClick();
  void ArreterClick();
  void ListeRechercheColumnClick(int colonne);
  void ListeRechercheClick(int ligne);  // a row shown, from 0; -1: none
  void ListeRechercheKeyDown(int touche);
  void OuvrirFichierClick();
  void LecteurChange();
  void ComboRechChange();
  // The form follows the model.
  void Actualiser();

  TBVSkinGroupBox* GroupBox1 = nullptr;
  TBVLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  TBVbsSkinComboBox *ComboRech = nullptr, *Lecteur = nullptr;
  TBVbsSkinButton *Rechercher = nullptr, *Arreter = nullptr, *Annuler = nullptr, *OuvrirFichier = nullptr;
  TZoKPanel* PanelTrouve = nullptr;
  TBVSkinListe* ListeRecherche = nullptr;

 protected:
  // A window closed while it searches stops the walk before the next folder.
  void hideEvent(QHideEvent* e) override;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  void FormCreate();
  void DessinerCellule(int colonne, int ligne, TListZoKDrawState etat, TRect& rect);

  std::unique_ptr<TModeleRechercheFichiers> Etat;
  std::map<QString, QIcon> Icones;  // the desktop's small icons, by extension
};

}  // namespace brevanor
