#pragma once
// The multi-calculation window ("Multicalcul d'emploi du temps"): the form of
// TModeleMultiCalcul. Its grid edits the criteria's ranges (or the information panel covers
// it), its boxes two options of the base, its group the result file's folder and name; its
// launch runs the series, which it follows (run number on the gauge, the criteria of the run,
// the time left) and its cancel interrupts. The program answers the model over the
// application object and its main base; the series is the engine's over copies of the base.
#include <cstdint>
#include <string>

#include "engine/models/ModeleMultiCalcul.h"
#include "ui/engine/FenetresMoteur.h"
#include "ui/engine/FicheCalcul.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinEdit;
class TJauge;
class TZoKCustomList;

// The multi-calculation window's own answers of the program.
class TApplicationMultiCalculProgramme : public TApplicationCalculSur<IApplicationMultiCalcul> {
 public:
  TApplicationMultiCalculProgramme(TApplicationClientServeur& application, TContexteApplication& contexte,
                                   std::int32_t numeroBase);
  std::string CheminBaseCourante() override;
  bool SequenceUneHeure() override;
  // "Base RES" in the session.
  std::string DossierSessionResultats() override;
  void DefinirDossierSessionResultats(const std::string& dossier) override;
  bool FichierExiste(const std::string& chemin) override;
  TOptionsCalcul OptionsCalcul() override;
  bool EcrireOptionsCalcul(const TOptionsCalcul& options) override;
  // As the calculation window reads them.
  bool DemiPensionActive() override { return Placement.DemiPensionActive(); }
  bool MaximaDemiPension() override { return Placement.MaximaDemiPension(); }
  std::uint32_t LimiteCalculs() override;
  // The kit's save dialog for ".res" files.
  std::optional<std::string> ChoisirFichierResultat(const std::string& dossier, const std::string& nom) override;
  QWidget* Proprietaire = nullptr;  // of the dialog, not owned

 private:
  TApplicationCalculPlacementProgramme Placement;
};

// The engine's series over copies of the base.
class TLanceurMultiCalculBase : public ILanceurMultiCalcul {
 public:
  TLanceurMultiCalculBase(TContexteApplication& contexte, std::int32_t numeroBase, TParametresMultiCalcul parametres = {})
      : Contexte(contexte), Numero(numeroBase), Parametres(std::move(parametres)) {}
  TBilanMultiCalcul Lancer(const TEmplacementResultats& ou, TCriteresMultiCalcul& criteres,
                           ISuiviMultiCalcul* suivi) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
  TParametresMultiCalcul Parametres;
};

class TFicheMultiCalcul : public TFenetreCalcul {
 public:
  // Both services are not owned and outlive the window.
  TFicheMultiCalcul(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationMultiCalcul& application,
                    ILanceurMultiCalcul& lanceur);
  ~TFicheMultiCalcul() override;
  std::string NomClasse() const override { return "TFicheMultiCalcul"; }
  static TFicheMultiCalcul* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                  IApplicationMultiCalcul& application, ILanceurMultiCalcul& lanceur,
                                  TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleMultiCalcul& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();
  // The in-place edit of a grid cell (row from 1, column 2 to 4) validated with that text.
  void ValiderEdition(int ligne, int colonne, const QString& texte);

  TBVSkinPanel* PanelCriteres = nullptr;
  TBVSkinPanel* BordureGrille = nullptr;
  TBVSkinListe* GrilleCriteres = nullptr;
  TBVSkinPanel* PanelInfo = nullptr;
  TBVLabel *LeMulticalculateur = nullptr, *ZOKRealise = nullptr, *Professeurs = nullptr, *Classes = nullptr,
           *Cours = nullptr, *CetteOperation = nullptr, *PersonnaliserLesCriteres = nullptr;
  TBVSkinPanel* Panel1 = nullptr;
  TBVLabel *LabTotal = nullptr, *LabValTotal = nullptr, *LabMaximum = nullptr;
  TBVSkinCheckBox* CBIconifier = nullptr;
  TBVbsSkinButton *BtnDefault = nullptr, *BoutonAnnuler = nullptr, *BoutonLancerCalcul = nullptr;
  TBVSkinGroupBox* GroupBox2 = nullptr;
  TBVLabel *TempsRestant = nullptr, *TempsEstime = nullptr;
  TJauge* Jauge1 = nullptr;
  TBVSkinGroupBox* Option = nullptr;
  TBVSkinCheckBox *BoutonSuperposition = nullptr, *LaisserDemiHeureStupide = nullptr;
  TBVSkinGroupBox* GroupBoxRappel = nullptr;
  TBVLabel *Repartition = nullptr, *RepartitionEtat = nullptr, *Demipension = nullptr, *DemiPensionEtat = nullptr;
  TBVSkinGroupBox* GroupBox3 = nullptr;
  TBVLabel *LabelNomFichier = nullptr, *Label3 = nullptr, *CheminRepertoire = nullptr;
  TBVbsSkinButton* ButtonChoixRepertoire = nullptr;
  TBVbsSkinEdit* GBFichierResultat = nullptr;
  QWidget* Corps = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  template <class F>
  void Transmettre(F&& evenement);
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);

  TPossede<TModeleMultiCalcul> ModeleFenetre;
  std::vector<TLigneCritereFenetre> Lignes;
  bool Montree = false, EnAffichage = false;
};

// The multi-calculation window over the application's main base, shown modally and freed;
// false when no base is open.
bool ExecuterFicheMultiCalcul(TApplicationClientServeur& application, TBVbsSkinData* skin);
// The same over that base of that context, with the series' parameters.
bool ExecuterFicheMultiCalcul(TApplicationClientServeur& application, TContexteApplication& contexte,
                              std::int32_t numeroBase, TBVbsSkinData* skin, TParametresMultiCalcul parametres = {});

}  // namespace brevanor
