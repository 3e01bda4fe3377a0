#pragma once
// The school hours page of the parameters window (tab "HORAIRES"): a title bar whose two
// radios choose the screen face or the print face; on each face the rows of the places of the
// day over a three-column grid (the start and end time fields, their display check boxes and,
// on the last place of each sequence, the sequence's check box and name), the propagate option
// and the reinitialisation; the preview grid of the screen face and the two print previews of
// the print face. What the page shows and does is its model (models/PageHoraires.h).
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/controls/Libelles.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PageHoraires.h"

class QScrollArea;

namespace brevanor {

class TBVCustomGrille;
class TBVSkinCheckBox;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinScrollBox;
class TZoKPanel;
struct TDemandePageParametres;

// A time or sequence-name field: a label that answers a double click, a press and the focus.
class TChampHoraire : public TBVLabel {
 public:
  explicit TChampHoraire(QWidget* parent);
  std::function<void()> OnDblClick, OnMouseDown, OnClick, OnEnter;
  // A single border (the sequence names).
  bool Bordure = false;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
};

// The three-column grid under a face's rows: columns 0 and 2 in the skin's first colour, the
// middle one in the grid's colour, the separators of the week grids between the places.
class TGrilleSaisieHoraires : public QWidget {
 public:
  TGrilleSaisieHoraires(QWidget* parent, const TModelePageHoraires& modele);
  static constexpr int LargeurColonnes[3] = {144, 24, 92};
  TColor CouleurColonnes = clBtnFace;
  TColor CouleurGrille = 0xC0C0C0;
  // The left of a column.
  static int XColonne(int colonne);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const TModelePageHoraires& Modele;
};

// A print preview ("Sur la grille" or "Par séquence"): one row per sequence, two columns, the
// times or names in the first, the sample cards in the second.
class TApercuImpressionHoraires : public QWidget {
 public:
  TApercuImpressionHoraires(QWidget* parent, const TModelePageHoraires& modele, bool parSequence);
  // The row of the preview at the top (the scroll of the list).
  int LigneHaut = 0;
  int RowCount() const;
  int HauteurLigne() const { return Modele.HauteurLigneApercu(); }
  // The rectangle of a cell (column 0 or 1) in the control.
  QRect RectangleCellule(int colonne, int ligne) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  const TModelePageHoraires& Modele;
  const bool ParSequence;
};

class TFicheParametreEtablissementHoraires : public TBVSkinFrame, private IServicesPageHoraires {
 public:
  // The page over the current base of the application context.
  TFicheParametreEtablissementHoraires(QWidget* owner, TContexteApplication& application,
                                       TContexteParametres& parametres, bool consultation);
  ~TFicheParametreEtablissementHoraires() override;
  // The maker registered for the tab "HORAIRES".
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TModelePageHoraires& Modele() { return *ModelePage; }

  // The controls of one row of a face.
  struct TControlesLigne {
    TBVSkinCheckBox* CaseDebut = nullptr;
    TBVSkinCheckBox* CaseFin = nullptr;
    TChampHoraire* ChampDebut = nullptr;
    TChampHoraire* ChampFin = nullptr;
    TBVSkinCheckBox* CaseSequence = nullptr;
    TChampHoraire* ChampSequence = nullptr;
  };
  std::array<std::vector<TControlesLigne>, 2> Lignes;

  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVSkinRadioButton* CmdHorairesAffichees = nullptr;
  TBVSkinRadioButton* CmdHorairesImprimees = nullptr;
  std::array<TBVSkinPanel*, 2> PanneauxFaces{};  // PanelHoraires, PanelHorairesImprimees
  TBVLabel* LabelHorairesGrilles = nullptr;
  TBVSkinRadioButton* RadioAfficherHoraires = nullptr;
  TBVSkinRadioButton* RadioAfficherSequences = nullptr;
  std::array<TBVSkinCheckBox*, 2> CasesRepartir{};    // CheckRepartir, CBModifHorairesImprimees
  std::array<TBVbsSkinButton*, 2> BoutonsReinit{};    // ReinitialiserHoraires, BtnReinitHoraireImp
  std::array<TBVbsSkinScrollBox*, 2> Defilements{};   // ScrollBox, ScrollBoxImp
  std::array<TGrilleSaisieHoraires*, 2> Grilles{};    // GrilleSaisieHoraire, GrilleSaisieImpression
  std::array<TZoKPanel*, 2> BarresMiJournee{};        // PanelBarreHoraireDPE, PanelBarreHoraireDPI
  TBVSkinCheckBox* CaseFinJournee = nullptr;          // under the last row of the screen face
  TBVCustomGrille* GrilleExemple = nullptr;
  TApercuImpressionHoraires* ListeImpression = nullptr;
  TApercuImpressionHoraires* ListeSequences = nullptr;

  // The handlers.
  void CmdHorairesAfficheesClick(TFaceHoraires face);
  void MettreAJourPanelAffichageHoraire();
  // The controls of a face loaded from the model's rows.
  void AfficherFace(TFaceHoraires face);
  void EntrerSaisieHoraire(TFaceHoraires face, std::uint32_t bord, std::uint32_t place);
  void SaisirLibelleSequence(TFaceHoraires face, std::uint32_t sequence);
  void SortieSiEnSaisie();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void SignalerModification() override;
  void ActualiserApercus() override;
  void ConstruireFace(TFaceHoraires face);
  void ActualiserGrilleExemple();
  void Disposer();
  // Runs a modal entry with the window's close button kept from answering Escape.
  template <class F>
  auto SansEchappementFermer(F&& f);

  TContexteApplication& Application;
  std::unique_ptr<TModelePageHoraires> ModelePage;
};

}  // namespace brevanor
