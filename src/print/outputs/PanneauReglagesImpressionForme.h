#pragma once
// The print settings panel of the list print dialogs on the kit: the data band, the target
// band with each target's settings, the pages (page setup, columns, two pages of the dialog's
// own options, e-mail settings) and the buttons Preview, Print and Close. Its rules are the
// model's (print/framework/PanneauReglagesImpression.h); the form shows them and forwards the
// user's clicks.
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/PanneauReglagesImpression.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Couleurs.h"

class QLabel;

namespace brevanor {

class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVSkinCheckBox;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVbsSkinButton;
class TBVbsSkinPageControl;
class TBVbsSkinTabSheet;
class TBVSkinTransfert;
class TBVSkinListeParametrable;
class TBVbsSkinData;

class TBVSkinImprimanteListe : public TAvecLienSkin<QWidget> {
 public:
  explicit TBVSkinImprimanteListe(QWidget* parent = nullptr);
  ~TBVSkinImprimanteListe() override;

  static constexpr int HauteurBandeDonnees = 40, HauteurBandeDonneesDetail = 60, HauteurBandeCible = 24,
                       HauteurReglagesCible = 64, HauteurBandeMiseEnPage = 65, HauteurBoutons = 32;

  TPanneauReglagesImpression& Modele() { return Panneau; }
  // The loading: fonts, sizes and copies filled, OnDefinirContenuListe, the guard released,
  // the captions translated.
  void Charger();
  void AppliquerSkin(TBVbsSkinData* donnees);
  // Shows the model's state in every control.
  void ActualiserControles();

  // Published switches.
  bool AvecChoixOrientation = true, AvecChoixMarges = true, AvecChoixPolice = true, AvecChoixDonnees = true;
  bool AffichagePDFUnDocumentParRessource = false, B_DetailRessources = false;
  bool Contenu_Affichage = false, Options_Affichage = false, Options2_Affichage = false;
  // Pixels the box of the data choices gains under its choices (a dialog's own control there).
  int HauteurDonneesAjoutee = 0;
  void SetListeParametrable(TBVSkinListeParametrable* liste);
  TBVSkinListeParametrable* ListeParametrable() const { return Organisateur; }
  std::function<void(TBVSkinTransfert* Transfert)> OnDefinirContenuListe;

  // Counts and captions, through the model, shown at once.
  void SetNombreSelection(std::int32_t n, bool afficher);
  void SetNombreExtraction(std::int32_t n, bool afficher);
  void SetNombreTout(std::int32_t n, bool afficher);
  void SetCible(std::int32_t numero);
  // Puts a control of the dialog on page 1 to 5.
  void PlacerDansPage(int page, QWidget* controle);
  void PlacerDansMiseEnPage(QWidget* c) { PlacerDansPage(1, c); }
  void PlacerDansContenu(QWidget* c) { PlacerDansPage(2, c); }
  void PlacerDansOptions(QWidget* c) { PlacerDansPage(3, c); }
  void PlacerDansAutresOptions(QWidget* c) { PlacerDansPage(4, c); }
  void PlacerDansParametresEmail(QWidget* c) { PlacerDansPage(5, c); }
  // A check box with a caption, a position and a width inside a group (or page) of the panel.
  TBVSkinCheckBox* CreerCaseACocher(QWidget* groupe, const QString& caption, int x, int y, int largeur);
  // The three detail texts and their font size: the detail label shows the current one.
  void SetDetails(const std::string& selection, const std::string& extraction, const std::string& tout,
                  int taillePolice);
  void SetSelectionActive(bool v);
  void SetExtractionActive(bool v);
  void SetToutActive(bool v);
  void SetToutVisible(bool v);
  void SetLibelleSelection(const std::string& t);
  void SetLibelleExtraction(const std::string& t);
  void SetLibelleTout(const std::string& t);
  // The data choices one under the other in a band twice as high, captioned, each of its width
  // and moved down by its step, aligned on the left of the first.
  void EmpilerChoixDonnees(const std::string& legende, const std::array<int, 3>& largeurs, int pas);
  void SetTitreContenu(const QString& t);
  void SetTexteOptions(const QString& t);
  // The column area's height, kept at each layout (0 or less: the page's).
  void SetHauteurContenu(int h);
  // The column transfer list at the top of the column area with that height (0 or less: the
  // whole area), and a control of the dialog put in the column area at its own position.
  void SetHauteurTransfert(int h);
  void AttacherCaseACocher(QWidget* controle);
  void SetTitre(const std::string& t);
  void SetAvecTitre(bool v);
  void SetTitreActif(bool v);
  void SetEnTetePiedVisible(bool v);
  void SetPortrait(bool v);
  bool EstPortrait() const { return Panneau.EstPortrait(); }
  void SetNoirEtBlanc(bool v);
  void SetNombreCopies(int n);
  void SetGestionnaireColonnes(IGestionnaireColonnesImp* gestionnaire) { Panneau.SetGestionnaireColonnes(gestionnaire); }
  // Before loading: the bounds of the size list (see the model).
  void SetTailleFontMin(int v) { Panneau.SetTailleFontMin(v); }
  void SetTailleFontMax(int v) { Panneau.SetTailleFontMax(v); }
  QLabel* Detail() const { return LibelleDetail; }
  TBVbsSkinComboBox* ListeGenrePieceJointe() const { return GenrePieceJointe; }
  // The margin field of a side opened in the in-place number editor; Enter opens the next
  // (top, bottom, left, right, then the date check takes the focus).
  void OuvrirMarge(int cote);

  // The controls, for the dialogs and the tests.
  TBVSkinRadioButton* ChoixDonnee(int i) const { return RadioDonnees[static_cast<std::size_t>(i)]; }
  TBVSkinRadioButton* ChoixCible(int numero) const { return RadioCibles[static_cast<std::size_t>(numero)]; }
  TBVbsSkinButton* BoutonApercu() const { return BtnApercu; }
  TBVbsSkinButton* BoutonImprimer() const { return BtnImprimer; }
  TBVbsSkinButton* BoutonFermer() const { return BtnFermer; }
  TBVbsSkinComboBox* ListePolices() const { return Polices; }
  TBVbsSkinComboBox* ListeTailles() const { return Tailles; }
  QLabel* Marge(int cote) const { return Marges[static_cast<std::size_t>(cote)]; }
  TBVbsSkinPageControl* Pages() const { return PagesReglages; }
  TBVbsSkinTabSheet* Page(int i) const { return PagesListe[static_cast<std::size_t>(i)]; }
  TBVSkinTransfert* Transfert() const { return TransfertColonnes; }
  QWidget* BandeDonnees() const { return GroupeDonnees; }
  QWidget* ReglagesImprimante() const { return PanneauImprimante; }
  QWidget* ReglagesEmail() const { return PanneauEmail; }
  QWidget* ReglagesPDF() const { return PanneauPDF; }
  const TJeuxCouleurs& Couleurs() const { return Jeu; }
  // The in-place editor of a margin field: the typed text validated by the model.
  bool SaisirMarge(int cote, const std::string& saisie);
  // The size typed in a custom picture's width or height field.
  bool SaisirTailleImage(std::int32_t cible, bool largeur, const std::string& saisie);
  // The printer setup: the platform's dialog on the printer target (injectable; none: Qt's
  // print dialog on its printer), whether the user confirmed.
  std::function<bool(TCibleRapport&)> DialogueImpression;
  void ConfigurerImprimante();
  TBVbsSkinButton* BoutonConfiguration() const { return BtnConfiguration; }
  QLabel* NomDeLImprimante() const { return NomImprimante; }
  // The picture settings of the e-mail (0) and PDF (1) targets.
  struct TReglagesImage {
    std::array<TBVSkinRadioButton*, 4> Formats{};
    std::array<QLabel*, 2> Tailles{};            // width, height
    std::array<TBVbsSkinComboBox*, 2> Unites{};  // "mm", "px"
  };
  const TReglagesImage& ReglagesImage(std::int32_t cible) const { return Images[cible == CibleImpPDF ? 1 : 0]; }
  // The column transfer list's events, asked of the dialog first (then the column manager,
  // then allowed).
  std::function<void(QWidget*)> OnZokSelectionListeChange;
  std::function<bool(QWidget*, std::uint32_t)> OnZokSelectionSurRequetePassage;
  std::function<bool(QWidget*)> OnZokSelectionSurAutoriserBoutonBas, OnZokSelectionSurAutoriserBoutonHaut;
  std::function<void(QWidget*, std::uint32_t, std::uint32_t)> OnZokSelectionClickBoutonBas,
      OnZokSelectionClickBoutonHaut;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Disposer();
  void MontrerDonnees();
  void MontrerCible();
  void MontrerPage();
  void TraduireLegendes();
  struct TLegende {
    std::function<void(const QString&)> Poser;
    const char* Cle;
    const char* Avant;
    const char* Apres;
  };

  TPanneauReglagesImpression Panneau;
  TBVSkinListeParametrable* Organisateur = nullptr;  // not owned
  TJeuxCouleurs Jeu;
  std::vector<TLegende> Legendes;
  TBVSkinGroupBox* GroupeDonnees = nullptr;
  bool ChoixEmpiles = false;
  std::array<TBVSkinRadioButton*, 3> RadioDonnees{};
  QLabel* LibelleDetail = nullptr;
  QWidget* BandeCible = nullptr;
  QLabel* TitreCible = nullptr;
  std::array<TBVSkinRadioButton*, 4> RadioCibles{};
  QWidget* PanneauImprimante = nullptr;
  QLabel* NomImprimante = nullptr;
  TBVbsSkinComboBox* Copies = nullptr;
  TBVSkinCheckBox* CaseNoirEtBlanc = nullptr;
  QWidget* PanneauEmail = nullptr;
  TBVSkinCheckBox *CaseImprimable = nullptr, *CaseApercu = nullptr, *CaseAjuster = nullptr;
  QWidget* PanneauPDF = nullptr;
  TBVSkinCheckBox *CaseUnDocument = nullptr, *CaseOuverture = nullptr;
  TBVbsSkinPageControl* PagesReglages = nullptr;
  std::array<TBVbsSkinTabSheet*, 5> PagesListe{};
  TBVSkinGroupBox *GroupePolice = nullptr, *GroupeOrientation = nullptr, *GroupeMarges = nullptr,
                  *GroupeEntete = nullptr, *GroupeColonnes = nullptr;
  TBVbsSkinComboBox *Polices = nullptr, *Tailles = nullptr;
  TBVSkinRadioButton *RadioPortrait = nullptr, *RadioPaysage = nullptr;
  std::array<QLabel*, 4> Marges{};
  std::array<TBVSkinCheckBox*, 4> CasesEntete{};
  TBVSkinCheckBox *CaseTitre = nullptr, *CasePied = nullptr;
  TBVbsSkinEdit *EditionTitre = nullptr, *EditionPied = nullptr;
  TBVSkinTransfert* TransfertColonnes = nullptr;
  int HauteurColonnes = 0, HauteurTransfertColonnes = 0;
  void DisposerColonnes();
  QWidget* BandeBoutons = nullptr;
  TBVbsSkinButton *BtnApercu = nullptr, *BtnImprimer = nullptr, *BtnFermer = nullptr;
  TBVbsSkinButton* BtnConfiguration = nullptr;
  TBVbsSkinComboBox* GenrePieceJointe = nullptr;
  QLabel* NomPapier = nullptr;
  std::array<TReglagesImage, 2> Images{};
  void CreerReglagesImage(QWidget* panneau, std::int32_t cible);
  void MontrerImage(std::int32_t cible);
  void MontrerImprimante();
  bool EnActualisation = false;
};

}  // namespace brevanor
