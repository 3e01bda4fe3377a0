#pragma once
// The teaching sheet of the selected teacher: the post (discipline, function, status, nature of
// support, support, contribution, comment), the service in another establishment, the teaching
// hours computed from the timetable with their totals, the complementary activities and the
// overtime with its formula. One window, made on demand, lends its main panel to a host panel
// of the teacher information display; the window given back is released through the collector
// at the next hosting. The computation and the texts are models/EnseignementProfesseur.h.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/kit/displays/Composition.h"
#include "ui/sheets/teachers/models/EnseignementProfesseur.h"

namespace brevanor {

class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TResultatParCode;
class TNetBase;
class TZoKCustomList;
class TZoKPanel;
struct TRect;

// What the window reads of the application and of the teacher display that hosts it.
struct IContexteEnseignementProfesseur {
  virtual ~IContexteEnseignementProfesseur() = default;
  virtual TNetBase* Base() = 0;
  // The teachers selected in the teachers' display, in selection order.
  virtual std::vector<std::uint32_t> ProfesseursSelectionnes() = 0;
  virtual bool ModeConsultation() = 0;
  // The service displays' zero-weighting option, the part-name format, "GestionAHE".
  virtual TOptionsEnseignementProfesseur Options() = 0;
  // The kit's list sizes: list size (widths), row size (row height) and font size; by default
  // those the composition gives a host of that size.
  virtual TInfosDisposition Disposition(int largeur, int hauteur) { return CalculerDisposition(largeur, hauteur, false); }
  // The teachers' display repaints its list after a change of the post.
  virtual void RepeindreListeProfesseurs() {}
  // The reference buttons for the teacher: the discipline, status and establishment choosers,
  // the nature of support and function edits over the selection (0 discipline, 1 nature, 2
  // function, 3 status, 4 establishment); false when nothing was chosen. By default the status
  // goes through the teacher list's status chooser, which sends the order itself; the others
  // choose nothing until their windows are given.
  virtual bool ChoisirReference(std::int32_t bouton, std::uint32_t professeur);
};

class TFicheAffichageInfosProfesseurEnseignement : public QWidget {
 public:
  explicit TFicheAffichageInfosProfesseurEnseignement(IContexteEnseignementProfesseur& contexte,
                                                      QWidget* parent = nullptr);
  ~TFicheAffichageInfosProfesseurEnseignement() override;

  // Set by the printed teacher sheet around its computations: only the tables and totals.
  bool CalculSeul = false;
  TEnseignementProfesseur Enseignement;

  // The current teacher's sheet computed and shown again.
  void RemplirInfosEnseignementProfesseurCourant();
  void PanelInfosProfesseurEnseignementPostResize();
  // The change handlers of the post's lists.
  void CBDisciplineChange();
  void CBFonctionChange();
  void CBNatureSupportChange();
  void CBSupportChange();
  void CBStatutChange();
  void ComboBoxEtablissementVSChange();
  // The in-place editors of the contribution, the complementary duration and the comment (an
  // editor already open is only closed); the reference buttons.
  void ZoKPanelApprtDblClick();
  void PanelDureeServiceComplementaireDblClick();
  void PanelCommentaireDblClick();
  void BoutonReferenceClick(std::int32_t bouton);

  TZoKPanel* PanelInfosProfesseurEnseignement = nullptr;
  TZoKPanel* PanelProfesseurEnseignement = nullptr;
  TBVSkinGroupBox *ZoKPanelPresentationPoste = nullptr, *ZoKPanelDetailHeures = nullptr, *ZoKPanelAHE = nullptr,
                  *ZoKPanelComplementService = nullptr;
  TBVbsSkinComboBox *CBDiscipline = nullptr, *CBFonction = nullptr, *CBStatut = nullptr, *CBNatureSupport = nullptr,
                    *CBSupport = nullptr, *ComboBoxEtablissementVS = nullptr;
  TBVbsSkinButton *BtnDiscipline = nullptr, *BtnFonction = nullptr, *BtnStatut = nullptr, *BtnNatureSupport = nullptr,
                  *BtnEtablissementVS = nullptr;
  TZoKPanel *PanelCommentaire = nullptr, *ZoKPanelApprt = nullptr, *PanelDureeServiceComplementaire = nullptr;
  TZoKPanel *PanelListeHeures = nullptr, *PanelAHEProfesseur = nullptr, *PanelHSA = nullptr;
  TBVSkinListe *ListeDetailHeures = nullptr, *ListeTotaliteHeures = nullptr, *ListeAHEProfesseur = nullptr,
               *ListeTotaliteAHEProfesseur = nullptr;
  TBVLabel *LabelHSA = nullptr, *LabelDefinitionHSA = nullptr, *LabelDefinitionHSASuite = nullptr;

 private:
  void FormCreate();
  void CreerListes();
  void DimensionnerListes();
  void RemplirCombo(TBVbsSkinComboBox* combo, const TChoixPoste& choix);
  void PeindreDetail(TZoKCustomList* liste, int colonne, int ligne, TRect& rect, bool titre);
  void PeindreTotal(TZoKCustomList* liste, int colonne, TRect& rect, bool ahe);
  void PeindreAHE(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  // The shown teacher made current again (with the selection's first teacher) before an order.
  std::uint32_t ReactualiserSelectionProfesseur();
  void Modifier(const std::function<bool(TNetBase*)>& ordre, bool repeindreListe);
  void SaisirDuree(QWidget* panneau, TDuree valeur,
                   bool (*ordre)(TNetBase*, double, TResultatParCode**, std::uint8_t), bool repeindreListe);

  IContexteEnseignementProfesseur& Contexte;
  std::uint32_t Professeur = 0;
  bool Remplissage = false;  // the combos are being filled: their changes send nothing
};

// The hosting of the single window by the teacher information display.
void HebergerFicheEnseignementProfesseur(QWidget* hote, IContexteEnseignementProfesseur& contexte);
void LibererFicheEnseignementProfesseur();
void PlacerFicheEnseignementProfesseur();
void ActualiserFicheEnseignementProfesseur();
// The window (nil until the first hosting) and whether its panel is hosted.
TFicheAffichageInfosProfesseurEnseignement* FicheAffichageInfosProfesseurEnseignement();
bool FicheEnseignementProfesseurHebergee();

}  // namespace brevanor
