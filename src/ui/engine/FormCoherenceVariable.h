#pragma once
// The resolution panel of the coherence checker: a form that is never shown and only holds the
// group boxes the checker docks, left to right, into its resolution scroll box, one box per
// family of constraints of the failure shown (maxima, half-days worked, guaranteed free slots,
// shortened days, the course box, the pedagogical weights, the subject constraints and the
// course list). The boxes bind TModeleCoherenceVariable and TModeleListesResolution over the
// base: they show the data of the failure's teacher, class or course, forward every change to
// the models (which give the orders) and refill themselves from the base afterwards. A base
// open for consultation leaves them disabled.
//
// The checker, for each failure shown: ReprendreControles(), then PreparerResolution(), then
// the Docker... operations left to right (each given the scroll box and the box docked last,
// or null, and returning the box it docked, or null), or Docker() for the editors its model
// chose. SurModification tells it of every change the panel made to the base.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/models/ModeleCoherenceVariable.h"
#include "engine/models/ModeleListesResolution.h"
#include "engine/models/ModeleVerificationCoherence.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVbsSkinButton;
class TBVSkinGroupBox;
class TBVbsSkinComboBox;
class TBVSkinPuceTitre;
class TBVSkinListe;
class TBVCustomFormArrondie;
class TZoKCustomList;
class TContexteApplication;
class TInterpretationEchec;
struct TSourcesCoherenceBase;
class IGrilleIndisponibilitesVariable;

class TFormCoherenceVariable : public QWidget {
 public:
  // Over the base of that number of the context; the form has no owner and is never shown.
  TFormCoherenceVariable(TContexteApplication& contexte, std::int32_t numeroBase);
  ~TFormCoherenceVariable() override;
  TFormCoherenceVariable(const TFormCoherenceVariable&) = delete;
  TFormCoherenceVariable& operator=(const TFormCoherenceVariable&) = delete;

  // --- The failure shown ---
  // mode: the unavailability mode of the failure (0 to 3); numeroSecondaire: the single
  // secondary resource or 0, secondaires the list of them when there are several.
  void PreparerResolution(std::uint8_t mode, std::uint8_t genre, std::uint32_t numero, std::uint8_t genreSecondaire,
                          std::uint32_t numeroSecondaire, const std::vector<std::uint32_t>& secondaires,
                          const std::vector<std::uint32_t>& cours, const TypeDomaineHebdomadaire& semaines);
  // The same from an interpretation: its refused rules' mode, genre, number, secondary
  // resources, courses and weeks.
  void PreparerResolution(const TInterpretationEchec& echec);

  // --- Docking (into the scroll box's content widget) ---
  QWidget* DockerIndisponibilites(QScrollArea* boite, QWidget* dernier);
  QWidget* DockerMaxima(QScrollArea* boite, QWidget* dernier);
  QWidget* DockerHorairesAmenages(QScrollArea* boite, QWidget* dernier);
  QWidget* DockerPlagesLibres(QScrollArea* boite, QWidget* dernier);
  QWidget* DockerDemiJournees(QScrollArea* boite, QWidget* dernier);
  QWidget* DockerCours(QScrollArea* boite, QWidget* dernier);
  // contraintes: the failure's subject-constraint records.
  QWidget* DockerContraintesMatieres(QScrollArea* boite, QWidget* dernier,
                                     const std::vector<std::uint32_t>& contraintes);
  QWidget* DockerPoids(QScrollArea* boite, QWidget* dernier);
  // grille: the unavailability grid's box, or null. Docks the course list box, or, when 400
  // pixels or less are left, the button that opens it in a window of its own.
  QWidget* DockerListeCours(QScrollArea* boite, QWidget* dernier, QWidget* grille);
  // Every editor of the list, left to right, for the failure prepared from that interpretation;
  // the box docked last.
  QWidget* Docker(QScrollArea* boite, const std::vector<TEditeurResolution>& editeurs,
                  const TInterpretationEchec& echec);
  // Every docked control goes back to this form.
  void ReprendreControles();

  // A change the panel made to the base (fired only when set).
  std::function<void()> SurModification;

  TModeleCoherenceVariable& Modele() { return *ModeleVariable; }
  TModeleListesResolution& ModeleListes() { return *ModeleLignes; }

  // The choosers of the lists' cells: a title, the texts offered, the current one, the cell's
  // screen rectangle; the index chosen, or -1. The kit's chooser unless replaced.
  std::function<int(const QString& titre, const std::vector<std::string>& textes, int courant, const TRect& ancre)>
      Choisir;
  // Shows the floating course list's window modally (its Executer unless replaced).
  std::function<int(TBVCustomFormArrondie& fenetre)> MontrerFenetre;

  // --- The controls' events ---
  // Every time combo box.
  void SkinComboBoxContrainteChange(TBVbsSkinComboBox* combo);
  // Both "one half-day a day" boxes.
  void SkinCheckBoxUneDJParJour1Click(TBVSkinCheckBox* coche);
  void SkinComboBoxDureeCoursChange();
  void SkinCheckBoxRecreationClick();
  // A click in a cell of one of the three lists (grid column and row).
  void CliquerCellule(TBVSkinListe* liste, int colonne, int ligne);
  void SkinListeCoursSurSelection();
  void SkinButtonSupprimerCoursClick();
  void SkinButtonListeCoursClick();
  void SkinComboBoxPPChange();
  // The picture of an incompatibility.
  QImage ImageCroix;

  // --- The group boxes and their controls (named as the form's controls) ---
  TBVSkinGroupBox* SkinGroupBoxMaxHRess = nullptr;
  TBVSkinPuceTitre *SkinPuceMaxH1 = nullptr, *SkinPuceMaxH2 = nullptr;
  TBVLabel *LabelTotalCalcule1 = nullptr, *LabelTotalCalcule2 = nullptr;
  TBVbsSkinComboBox *SkinComboBoxMaxHj1 = nullptr, *SkinComboBoxMaxHm1 = nullptr, *SkinComboBoxMaxHs1 = nullptr,
                    *SkinComboBoxMaxHj2 = nullptr, *SkinComboBoxMaxHm2 = nullptr, *SkinComboBoxMaxHs2 = nullptr;

  TBVSkinGroupBox* SkinGroupBoxDJT = nullptr;
  TBVSkinPuceTitre *SkinPuceDJT1 = nullptr, *SkinPuceDJT2 = nullptr;
  TBVbsSkinComboBox *SkinComboBoxDJTm1 = nullptr, *SkinComboBoxDJTm2 = nullptr, *SkinComboBoxDJTs1 = nullptr,
                    *SkinComboBoxDJTs2 = nullptr;
  TBVSkinCheckBox *SkinCheckBoxUneDJParJour1 = nullptr, *SkinCheckBoxUneDJParJour2 = nullptr;

  TBVSkinGroupBox* SkinGroupBoxPLG = nullptr;
  TBVSkinPuceTitre* SkinPucePLG = nullptr;
  TBVbsSkinComboBox *SkinComboBoxPLGj = nullptr, *SkinComboBoxPLGdj = nullptr;

  TBVSkinGroupBox* SkinGroupBoxJEG = nullptr;
  TBVSkinPuceTitre *SkinPuceJEG1 = nullptr, *SkinPuceJEG2 = nullptr;
  TBVbsSkinComboBox *SkinComboBoxHeuresEcourteesMatin1 = nullptr, *SkinComboBoxHeuresEcourteesMatin2 = nullptr,
                    *SkinComboBoxJoursEcourtesGarantisMatin1 = nullptr,
                    *SkinComboBoxJoursEcourtesGarantisMatin2 = nullptr,
                    *SkinComboBoxHeuresEcourteesApresMidi1 = nullptr, *SkinComboBoxHeuresEcourteesApresMidi2 = nullptr,
                    *SkinComboBoxJoursEcourtesGarantisApresMidi1 = nullptr,
                    *SkinComboBoxJoursEcourtesGarantisApresMidi2 = nullptr;

  TBVSkinGroupBox* SkinGroupBoxModifCours = nullptr;
  TBVLabel* LabelDureeCours = nullptr;
  TBVbsSkinComboBox* SkinComboBoxDureeCours = nullptr;
  TBVSkinCheckBox* SkinCheckBoxRecreation = nullptr;

  TBVSkinGroupBox* SkinGroupBoxCours = nullptr;
  TBVSkinListe* SkinListeCours = nullptr;
  TBVbsSkinButton* SkinButtonSupprimerCours = nullptr;
  TBVbsSkinButton* SkinButtonListeCours = nullptr;

  TBVSkinGroupBox* SkinGroupBoxPoidsPeda = nullptr;
  TBVSkinListe* SkinListePoids = nullptr;
  std::array<TBVLabel*, 3> LibellesLimites{};
  TBVbsSkinComboBox *SkinComboBoxPPjour = nullptr, *SkinComboBoxPPmatin = nullptr, *SkinComboBoxPPsoir = nullptr;

  TBVSkinGroupBox* SkinGroupBoxContraintesMat = nullptr;
  TBVSkinListe* SkinListeContraintesMat = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // A box docked in the scroll box and how it follows the scroll box's size.
  struct TDockageResolution {
    QPointer<QWidget> Controle;
    bool Bas = false, Droite = false;
    int MargeBas = 0, MargeDroite = 0;
  };
  struct TEtat {
    QPointer<QScrollArea> Boite;
    std::vector<TDockageResolution> Dockes;
    TDispositionColonnes HorairesAmenages, DemiJournees;
    bool ListeFlottante = false;
    // Where the form reads, and the unavailability grid of the failure shown (null: none).
    TContexteApplication* Contexte = nullptr;
    std::int32_t NumeroBase = 0;
    std::unique_ptr<IGrilleIndisponibilitesVariable> Indisponibilites;
  };

  void FormCreate();
  void CreerListes(TModeleListesResolution& l);
  TBVSkinGroupBox* CreerBoite(const char* nom, const std::string& titre, int largeur, int hauteur);
  TBVbsSkinComboBox* CreerCombo(QWidget* parent, const char* nom, QRect zone, bool contrainte);
  void DisposerListes();
  std::vector<QWidget*> Boites() const;
  void AfficherMaxima();
  void AfficherDemiJournees();
  void AfficherPlagesLibres();
  void AfficherHorairesAmenages();
  void AfficherCours();
  void AfficherEditeurs();
  void Modifie();
  QWidget* DockerBoite(QWidget* controle, QScrollArea* boite, QWidget* dernier, int haut, int hauteur, bool bas);
  void AjusterContenu();
  void PeindreCours(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  QString TextePoids(int colonne, int ligne) const;
  void PeindreEnTeteContraintes(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreContrainte(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  std::vector<std::int32_t> LignesSelectionnees() const;

  std::unique_ptr<TEtat> Etat;
  std::unique_ptr<TSourcesCoherenceBase> Sources;
  std::unique_ptr<TModeleCoherenceVariable> ModeleVariable;
  std::unique_ptr<TModeleListesResolution> ModeleLignes;
};

}  // namespace brevanor
