#pragma once
// The course creation dialog ("Création de cours"): the characteristics (duration, frequency,
// site), the six resource lists of its working sheet (a click opens the selection of the
// list's kind, Delete takes the row out), the inter-class choice, the placement properties
// and the period lists of the two calendars (shown when the base has more than one period),
// the three brushes and the availability grid (each cell split into week A and week B), the
// number of copies, "Créer" (enabled once the sheet holds one subject and one resource) and
// "Annuler". In merge mode it is filled with the courses of the course sheet and "Fusionner"
// replaces them by one course. The rules are in models/CreationCours.h.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/coursedialogs/models/CreationCours.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;
class QPainter;

namespace brevanor {

class TBVCustomGrille;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVMultiListes;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TEmploiDuTemps;
class TListePeriodesCreationVue;
struct TRect;

// The course operations of the program behind the road (the running course operations'
// context, ContexteFichesCours): the all-or-nothing creation from a sheet, the precision
// entries of the merged courses carried to the merged course, the deletion of the merged
// normal teaching courses through the facade.
class TServicesCreationCoursProgramme : public IServicesCreationCours {
 public:
  bool CreerCours(const TDemandeCreationCours& demande, std::vector<std::uint32_t>& crees) override;
  bool ReporterPrecisions(std::uint32_t cours, const std::vector<std::uint32_t>& fusionnes,
                          const TypeDomaineHebdomadaire& semaines) override;
  bool SupprimerCoursFusionnes(const std::vector<std::uint32_t>& fusionnes) override;
  void AnnoncerCoursDisparus(const std::vector<std::uint32_t>& cours) override;
};

class TFicheCreation : public TBVSkinFormArrondie {
 public:
  // The dialog over the context's base, in creation (1) or merge (4) mode; the services of
  // the road are not owned (nil: the program's).
  TFicheCreation(TContexteDialoguesCours& contexte, std::uint8_t mode, IServicesCreationCours* services,
                 QWidget* owner = nullptr);
  ~TFicheCreation() override;
  std::string NomClasse() const override { return "FicheCreation"; }
  static TFicheCreation* Creer(TContexteDialoguesCours& contexte, std::uint8_t mode,
                               IServicesCreationCours* services = nullptr);

  TCreationCours& Modele() { return *Etat; }
  // The lists show the sheet's rows and "Créer" follows the sheet.
  void ActualiserListes();
  // The calendar imposed by the sheet's groups, classes or parts; the period lists redrawn.
  void ActualiserCalendrier();
  // The list (1 to 6) clicked: the selection of its kind, what is picked added.
  void GererListe(int liste);
  // Deletes row `ligne` (from 1, the empty row excepted) of list `liste`.
  void SupprimerLigne(int liste, std::uint32_t ligne);
  void ChoisirPinceau(std::uint8_t pinceau);
  void ComboBoxFrequenceChange();
  void BtnValiderClick();
  // The creation filled from the selected resources of a list (genre 0 teachers, 1 groups,
  // 2 classes, 4 rooms): false when the dialog is not to be shown (incoherent calendars, or
  // only groups without components), after its message.
  bool PreRemplir(std::uint8_t genreListe, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection);
  // The subject selected on the subjects list becomes the course's subject.
  void PreRemplirMatiere(std::uint32_t matiere);
  // The merge fills the sheet with the course sheet's courses (before the show).
  void PreparerFusion(const std::vector<std::uint32_t>& cours);
  // The courses the last validation made.
  const std::vector<std::uint32_t>& CoursCrees() const { return Crees; }
  // The rectangle of a cell in the dialog's coordinates.
  QRect RectangleCellule(int colonne, int ligne) const;

  TBVSkinGroupBox *PanelDureeFrequence = nullptr, *PanelFicheCreation = nullptr, *PanelProprietesPlacement = nullptr,
                  *PanelPeriodes = nullptr, *GroupBoxDisponibilite = nullptr;
  TBVLabel *LabelDuree = nullptr, *LabelFrequence = nullptr, *LabelSite = nullptr, *LabelExemplaire = nullptr;
  TBVbsSkinComboBox *ComboBoxDuree = nullptr, *ComboBoxFrequence = nullptr, *ComboBoxSite = nullptr,
                    *ComboBoxExemplaire = nullptr;
  TBVMultiListes* MultiListesCreation = nullptr;
  TBVSkinCheckBox* CheckBoxInterClasse = nullptr;
  TBVSkinRadioButton *RadioButtonPlaceFixe = nullptr, *RadioButtonPlaceVariable = nullptr;
  TBVFlatBoutonImage* BoutonInterrogationCoursFixe = nullptr;
  QLabel *ImageF = nullptr, *ImageV = nullptr;  // the pictures "CoursFixe", "CoursVariable"
  std::array<TListePeriodesCreationVue*, 2> ListesPeriodes{};
  std::array<TBVFlatBoutonImage*, 3> Pinceaux{};  // unavailability, optional, wish
  std::array<TBVLabel*, 3> LabelsPinceaux{};
  TBVCustomGrille* GrilleCreation = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  bool AvecPeriodes = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  void ConstruireCaracteristiques(int gauche);
  void ConstruireListes(int gauche);
  void ConstruirePeriodes();
  void ConstruireDisponibilites(int gauche);
  void ChargerPeriodes();
  void DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r);
  void RedessinerGrille();
  // After the courses are made: all the weeks shown when the first one lies outside those
  // shown and the user wants it, then the timetable of the current list's resource shown.
  void ApresCreation();
  TContexteDialoguesCours& Contexte;
  std::unique_ptr<TCreationCours> Etat;
  std::unique_ptr<TServicesCreationCoursProgramme> ServicesPropres;
  IServicesCreationCours* Services;
  std::vector<std::uint32_t> Crees;
  std::uint32_t PasParJour = 1, Jours = 1;
};

// The opening commands: the creation dialog, and the merge of the course sheet's courses
// (nothing without courses in the sheet); the dialog runs modally; answers its modal result.
int OuvrirFicheCreationCours(TContexteDialoguesCours& contexte);
int OuvrirFicheFusionCours(TContexteDialoguesCours& contexte);

}  // namespace brevanor
