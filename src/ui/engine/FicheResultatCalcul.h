#pragma once
// The results window of a multi-calculation ("Resultats d'un multicalcul"): the form of
// TModeleResultatsCalcul. Its menu loads, saves, deletes and prints; its grid shows the result
// file's rows in the order of the two sort levels; the chosen row's criteria are shown above
// it, and the relaunch closes the window once they are written into the base's options. The
// program answers the model over the application object and its main base; the print draws
// the model's pages on the kit's printer.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/models/ModeleResultatsCalcul.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/engine/FenetresMoteur.h"

class QAction;
class QWidget;

namespace brevanor {

class TBVLabel;
class TBVMainMenu;
class TBVPopupMenu;
class TBVSkinListe;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinEdit;
class TZoKCustomList;
class TZoKPrinter;

// The results window's answers of the program: the main base's path and grid, the session
// value "Base RES", the kit's file dialogs for ".RES" files and the options order.
class TApplicationResultatsProgramme : public IApplicationResultats {
 public:
  TApplicationResultatsProgramme(TContexteApplication& contexte, std::int32_t numeroBase, QWidget* proprietaire = nullptr);
  std::string CheminBaseCourante() override;
  bool UnPasParHeure() override;
  std::string DossierSessionResultats() override;
  std::optional<std::string> ChoisirFichierAOuvrir(const std::string& dossier) override;
  std::optional<std::string> ChoisirFichierAEnregistrer(const std::string& dossier) override;
  bool EcrireOptionsCalcul(const TOptionsCalcul& options) override;
  QWidget* Proprietaire = nullptr;  // of the dialogs, not owned

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// The pages of a printed document drawn on the printer, one page after another, in page
// pixels; the document's title is the printer's. Nothing when the document has no page.
void ImprimerDocument(TZoKPrinter& imprimante, const TDocumentImprimeResultats& document);
// The page of the printer as the model lays its print out (width, height, orientation, the
// current year).
TPageImpression PageImprimante(TZoKPrinter& imprimante);

class TFicheResultatCalcul : public TFenetreCalcul {
 public:
  // The services are not owned and outlive the window.
  TFicheResultatCalcul(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationResultats& application);
  ~TFicheResultatCalcul() override;
  std::string NomClasse() const override { return "TFicheResultatCalcul"; }
  static TFicheResultatCalcul* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                     IApplicationResultats& application, TBVbsSkinData* skin);

  // A close asks first to save a modified file.
  bool PeutFermer() override;
  TModeleResultatsCalcul& Modele() { return ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();
  // The relaunch closed the window (the calculation window is to follow).
  std::function<void()> SurRelance;

  // The menu's commands.
  TBVMainMenu* MainMenu1 = nullptr;
  TBVPopupMenu *Fichier1 = nullptr, *Editer1 = nullptr, *Imprimer1 = nullptr;
  QAction *Charger1 = nullptr, *Sauvegarder1 = nullptr, *Sauvegardersous1 = nullptr,
          *Sauvegarderlaselection1 = nullptr, *Exporter1 = nullptr;
  QAction *Supprimerlaselection1 = nullptr, *Supprimerleslignesselectionnes1 = nullptr, *Toutselectionner1 = nullptr;
  QAction *Imprimerlefichier1 = nullptr, *Imprimerlaselection1 = nullptr;
  TBVSkinPanel* Panel1 = nullptr;
  TBVLabel *LabelNomFicBaseZoK = nullptr, *LabelNomFicRes = nullptr, *FichierEnCours = nullptr;
  TBVbsSkinEdit* EditNomFicRes = nullptr;
  TBVLabel* LabelCritereSelec = nullptr;
  // The criteria's names and their values Label1 to Label8 (criteria 1, 2, 3, 4, 5, 6, 7, 9).
  std::array<TBVLabel*, 8> LabelsNomsCriteres{};
  std::array<TBVLabel*, 8> LabelsCriteres{};
  TBVSkinPanel* Panel2 = nullptr;
  TBVSkinListe* GrilleResultats = nullptr;
  TBVbsSkinButton *LancerCalcul = nullptr, *ButtonFermer = nullptr;
  QWidget* Corps = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  template <class F>
  void Transmettre(F&& evenement);
  void PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreCellule(TZoKCustomList* liste, std::size_t colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  // The grid's selection read back into the model, and the model's written into the grid.
  void LireSelection();
  void EcrireSelection();
  void Imprimer(bool selection);

  TContexteApplication& Contexte;
  TModeleResultatsCalcul ModeleFenetre;
  std::vector<TLigneResultats> Lignes;
  bool Montree = false, EcritureSelection = false;
};

// The results window over the application's main base, shown modally and freed; when it was
// closed by the relaunch, the calculation window follows. False when no base is open.
bool ExecuterFicheResultatCalcul(TApplicationClientServeur& application, TBVbsSkinData* skin);
// The same over that base of that context.
bool ExecuterFicheResultatCalcul(TApplicationClientServeur& application, TContexteApplication& contexte,
                                 std::int32_t numeroBase, TBVbsSkinData* skin);

}  // namespace brevanor
