#pragma once
// The list selection window: a small window that stays on top of the others, opens at a given
// screen point, shows one list in which the user picks one row or several, and answers OK or
// Cancel; losing its activation cancels, as with a drop-down (in the student lists, not once
// OK was pressed). It knows nothing of what it shows: the initialiser given fills the list,
// sets its columns and installs its handlers. It lives after ChoisirDansListe returns, so that
// the caller can read the list's selection, until the next use.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/coursedialogs/models/ListeSelectionFenetre.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinButton;
class TBVSkinCheckBox;
class TBVSkinMemo;
class TZoKPanel;
struct TEtatListeSelection;
class TFicheListeSelection;

using TInitialiseurListe = std::function<void(TFicheListeSelection& fenetre, void* liste)>;

class TFicheListeSelection : public TBVSkinFormArrondie {
 public:
  explicit TFicheListeSelection(TEtatListeSelection& etat, QWidget* owner = nullptr);
  ~TFicheListeSelection() override;
  std::string NomClasse() const override { return "TFicheListeSelection"; }
  static TFicheListeSelection* Creer(TEtatListeSelection& etat);

  // A filter check box in the filter panel; its click calls the handler with the object.
  TBVSkinCheckBox* AjouterFiltre(const QString& libelle, bool coche, std::function<void(void*)> gestionnaire,
                                 void* objet, bool colonneDroite, bool actif);
  // Lays the window out for its rows and moves it to the point.
  void Disposer(QPoint point, const QString& commentaire);
  // The selection handler: OK enabled only with a selected row.
  void MettreAJourValider();
  // The rows of the current mode rebuilt (the installed handler), laid out again.
  void Actualiser();
  TEtatListeSelection& Etat() { return EtatFenetre; }
  // The window lost its activation (a click outside): Cancel, except in the student lists
  // once OK was pressed; the window hidden.
  void FormDeactivate();

  TBVSkinListe* ListeSelection = nullptr;
  TZoKPanel *PanelBouton = nullptr, *PanelFiltre = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  TBVSkinMemo* MemoCommentaire = nullptr;
  std::vector<TBVSkinCheckBox*> Filtres;
  TFiltresListe CompteFiltres;
  int NombreLignes = 0;
  // The handlers the initialiser installs: the number of rows to show (10 without), the
  // rebuild of the rows (Actualiser), the selection, and the window's closing (called with
  // the result once the window's loop ended).
  std::function<int()> NombreLignesAAfficher;
  std::function<void()> SurActualiser, SurSelectionLignes;
  // The student lists: the sort keys recomputed over the present rows.
  std::function<void()> SurRecalculerCles;
  std::function<void(QWidget* sender, int resultat)> SurFermeture;
  QString Commentaire;

 protected:
  void Activer(bool actif) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void Placer();
  void Touche(int& touche, Qt::KeyboardModifiers modificateurs);
  TEtatListeSelection& EtatFenetre;
};

// Shows the list chosen by the initialiser at the point; 1 for OK, 2 for Cancel (2 at once
// without initialiser, and without showing a window when the list is empty and forcer is
// false: surRienAChoisir is then called). fenetre is the previous window (freed) on entry and
// the new one on return.
int ChoisirDansListe(TFicheListeSelection*& fenetre, TEtatListeSelection& etat, void* liste, QPoint point,
                     const QString& titre, std::function<int()> nombreLignesAffichees,
                     std::function<void(void*, int)> surRienAChoisir, bool forcer,
                     std::function<void(QWidget*, int)> surFermeture, const TInitialiseurListe& initialiser,
                     const QString& commentaire = {});

}  // namespace brevanor
