#pragma once
// The layout, presentation and content frames of the grid print dialogs on the kit. Their
// rules are the models of print/timetables (CadreDispositionGrille.h, CadrePresentationGrille.h,
// CadreContenuGrille.h); a frame shows them, forwards the user's clicks and choices, and sets
// its initial states without firing its controls' handlers. A host moves the frames' panels
// into its own group boxes.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/CadrePresentationGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinImpressionPrevi;
class TBVSkinRadioButton;
class TBVSkinTreeControl;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TContexteApplication;
class TRapport;

// The application's side of the frames in the program: the parameters window of the running
// application and the hours page's view of the context's parameters.
class TApplicationCadresGrilleProgramme : public IApplicationCadresGrille {
 public:
  explicit TApplicationCadresGrilleProgramme(TContexteApplication& contexte) : contexte_(contexte) {}
  void ModifierParametre(const std::string& groupe, const std::string& onglet) override;
  bool VueHorairesImprimes() const override;
  void SetVueHorairesImprimes(bool v) override;

 private:
  TContexteApplication& contexte_;
};

class TFrameImpGrilleDisposition : public TBVSkinFrame {
 public:
  explicit TFrameImpGrilleDisposition(QWidget* parent = nullptr);
  TCadreDispositionGrille Modele;

  // The preview, not owned, may be none.
  void Initialiser(TOptionsRapport& rapport, TOptionsImprimableGrille& grille, ISourceCadresGrille& source,
                   TBVSkinImpressionPrevi* apercu, std::function<void()> surChangement);
  void SetLibelleRessources(const std::string& texte);
  void SetLibelleHoraires(const std::string& texte);
  void RemplirHoraires();
  void DecalerSequences(bool appliquer) { Modele.DecalerSequences(appliquer); }
  // The four range lists side by side, 80 pixels each.
  void CompacterPlages();
  // Shows the model's state without firing a handler.
  void Montrer();

  QLabel *LabelEnColonne = nullptr, *LabelEnLigne = nullptr;
  QWidget *PanneauJours = nullptr, *PanneauHeures = nullptr;
  QLabel *LabelJours = nullptr, *LabelHeures = nullptr;
  TBVFlatBoutonImage *BtnPermuterAxesFlecheHaut = nullptr, *BtnPermuterAxesFlecheBas = nullptr;
  TBVSkinCheckBox *CBAGauche = nullptr, *CBADroite = nullptr, *CBEnHaut = nullptr, *CBEnBas = nullptr;
  TBVSkinRadioButton *RadioButtonPortrait = nullptr, *RadioButtonPaysage = nullptr;
  QLabel *LabelDu = nullptr, *LabelAu = nullptr, *LabelDe = nullptr, *LabelA = nullptr;
  TBVbsSkinComboBox *ComboBoxJourDebut = nullptr, *ComboBoxJourFin = nullptr, *ComboBoxHeureDebut = nullptr,
                    *ComboBoxHeureFin = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Montrer(const TApercuDispositionGrille& a);
  TBVSkinImpressionPrevi* apercu_ = nullptr;  // not owned
};

// The swatch of the plain colour: raised while it can be clicked, flat otherwise.
class TPastilleCouleurGrille : public QWidget {
 public:
  using QWidget::QWidget;
  TColor Couleur = 0;
  bool Relief = false;
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TFrameImpGrillePresentation : public TBVSkinFrame {
 public:
  explicit TFrameImpGrillePresentation(QWidget* parent = nullptr);
  TCadrePresentationGrille Modele;

  // The fonts offered are the installed ones; the preview, not owned, may be none.
  void Initialiser(TRapport& rapport, ISourceCadresGrille& source, TBVSkinImpressionPrevi* apercu,
                   std::function<void()> surChangement);
  void AfficherHoraires();
  void SetLibelleCadreJours(const std::string& texte);
  void SetLibelleCadreHoraires(const std::string& texte);
  void SetCadreHorairesVisible(bool v);
  void SetLibelleTailleTranche(const std::string& texte);
  void SetPoliceTranchesVisible(bool v);
  void ActiverLargeurMaxTranche(bool v);
  void SetHorairesDansCoursVisible(bool v);
  void SetHorairesSequenceVisible(bool v);
  void SupprimerCouleurAucune();
  void ValiderLargeurMaxTranche();
  // The width typed in its in-place editor.
  bool SaisirLargeurMaxTranche(const std::string& texte);
  void Montrer();

  TBVbsSkinComboBox* ComboBoxNomPolice = nullptr;
  // By TTaillePoliceGrille.
  std::array<TBVbsSkinComboBox*, NombreTaillesPoliceGrille> ComboTailles{};
  TBVSkinGroupBox *GroupeCours = nullptr, *GroupeTitre = nullptr, *GroupeAutres = nullptr, *GroupeHoraires = nullptr,
                  *GroupeLignes = nullptr, *GroupeCouleurs = nullptr;
  TBVSkinGroupBox* PanelTaillePoliceTranche = nullptr;
  QLabel *LabelLargeurMaxTranche = nullptr, *EditLargeurMaxTranche = nullptr, *LabelUniteLargeur = nullptr;
  std::array<TBVSkinRadioButton*, 3> BoutonsHoraires{};  // grid, courses, sequence
  TBVbsSkinButton* BtnModifierHoraire = nullptr;
  std::array<TBVSkinCheckBox*, 4> CasesLignes{};  // by TLigneGrille
  std::array<TBVSkinRadioButton*, 3> BoutonsCouleur{};  // none, background, text
  std::array<TBVSkinRadioButton*, 3> BoutonsFond{};     // subject, site, other
  std::array<TBVSkinRadioButton*, 2> BoutonsTexte{};    // subject, site
  TPastilleCouleurGrille* PanelCouleurFondUni = nullptr;
  QWidget *PanneauFond = nullptr, *PanneauTexte = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PlacerAutresTailles();
  TBVSkinImpressionPrevi* apercu_ = nullptr;  // not owned
  std::unique_ptr<TApplicationCadresGrilleProgramme> application_;
};

// The kit's option tree as the tree a frame fills and reads (the tree not owned).
class TArbreContenuKit : public IArbreContenuGrille {
 public:
  explicit TArbreContenuKit(TBVSkinTreeControl& arbre) : arbre_(arbre) {}
  void Vider() override;
  TNoeudOptions* AjouterNoeud(TNoeudOptions* parent, int genre, bool reductible, int ordre,
                              TOrdresNodeTreeControl* ordres, int tag, const std::string& texte, bool coche) override;
  void Cocher(int tag, bool coche) override;
  void Activer(int tag, bool actif) override;
  const TArbreOptions& Noeuds() const override;

 private:
  TBVSkinTreeControl& arbre_;
};

class TFrameImpGrilleContenu : public TBVSkinFrame {
 public:
  explicit TFrameImpGrilleContenu(QWidget* parent = nullptr);
  ~TFrameImpGrilleContenu() override;
  TCadreContenuGrille Modele;

  void Initialiser(TOptionsImprimableGrilleZOK& options, TRenduCoursZOK& rendu, std::uint8_t drapeaux,
                   std::function<void()> surChangement);
  void SetOptions(TOptionsImprimableGrilleZOK& options);
  void RemplirArbre();
  void AppliquerArbre(bool effectifSeulement) { Modele.AppliquerArbre(effectifSeulement); }
  void SetOccupationVisible(bool v);
  void SetLibelleOccupation(const std::string& texte);
  void Montrer();

  // The replacement priorities' boxes and their legend shown (a host without them clears it).
  bool PrioritesVisibles = true;
  TBVSkinGroupBox* GroupeMarques = nullptr;
  TBVSkinCheckBox *CheckBoxIndispo = nullptr, *CheckBoxVoeux = nullptr, *CheckBoxIndispoSouple = nullptr,
                  *CheckBoxOccupation = nullptr, *CBPriorite1 = nullptr, *CBPriorite2 = nullptr,
                  *CheckBoxDemiJourneesNonTravaillees = nullptr, *CBPrioriteLegende = nullptr;
  TBVSkinGroupBox* GroupeArbre = nullptr;
  TBVSkinTreeControl* TreeControlRenduCours = nullptr;

 private:
  std::unique_ptr<TArbreContenuKit> arbre_;
};

class TFrameImpGrilleCible;
class TFrameImpGrillePage;
class TListeCibleRapport;
class TRapport;
class TBVbsSkinButton;

// The target chosen in a grid dialog's target frame: the report bound to it, the print button
// captioned for the printer or the PDF file, the page's minimum margins applied, and the
// orientation buttons of the layout frame disabled on the orientation a target imposes.
// The three buttons at the foot of a grid dialog at height y: close at the left, preview and
// print at the right; lancer runs the preview (true) or the print.
struct TBoutonsDialogueGrille {
  TBVbsSkinButton *Fermer = nullptr, *Apercu = nullptr, *Imprimer = nullptr;
};
TBoutonsDialogueGrille CreerBoutonsDialogueGrille(QWidget& fiche, int y, std::function<void(bool apercu)> lancer);

std::uint8_t AppliquerCibleGrille(TFrameImpGrilleCible& cible, TFrameImpGrillePage& page,
                                  TFrameImpGrilleDisposition& disposition, TListeCibleRapport& cibles, TRapport& rapport,
                                  TBVbsSkinButton& imprimer);

}  // namespace brevanor
