#pragma once
// The planning-by-week print dialog on the kit: the data choice and target frames at the top,
// the week selector with the period button and label, the content, layout, presentation, page
// and e-mail tabs hosting the grid frames, the timetable dialog's options frame and this
// dialog's own controls (weeks per grid, weeks without course, maximised bands). Its rules are
// the model of print/timetables/FichePlanningParSemaine.h; the dialog wires the frames, runs the
// report on its target with the options in their run form and saves its options at closing.
#include <functional>
#include <memory>
#include <string>

#include "print/outputs/FamilleFicheEmploiForme.h"
#include "print/timetables/models/FichePlanningParSemaine.h"

class QLabel;

namespace brevanor {

class IServicesRapportListe;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinImpressionPrevi;
class TBVbsSkinComboBox;
class TModeleSelectionPeriodes;
class TObjetDomaine;

// What the dialog prints with: the timetable dialog's, the school year's first and last days,
// the first day of a week as a text (the selector's hint) and the period selection window
// (none: the kit's).
struct TEnvironnementPlanningParSemaine : TEnvironnementFicheEmploi {
  std::uint32_t Periode = 0;  // the display's period; 0: the options'
  double PremierJour = 0, DernierJour = 0;
  // The week cells' colours: a chosen week its fortnight's, the others darkened or grey.
  TQuinzainesImp Quinzaines;
  std::function<std::string(int semaine)> DebutSemaine;
  std::function<bool(TModeleSelectionPeriodes&)> ChoisirPeriodes;
  // The wait box of a run (none: none shown).
  IServicesRapportListe* Services = nullptr;
  // What the program made for the dialog (its report, targets and sources), freed with it.
  std::shared_ptr<void> Possessions;
};

struct TFabriqueFichePlanning;
class IEnvoiEmailEmploi;
// Registers "TFicheImpressionPlanningParSemaine" with the kit for the display genre the maker
// gives (2 teachers, 3 classes, 6 rooms); without the maker's resource lists the dialog refuses
// to open with the no-data message; without a sender it offers no e-mail target. An empty
// maker takes it out.
void EnregistrerFicheImpressionPlanningParSemaine(TFabriqueFichePlanning fabrique, IEnvoiEmailEmploi* envoi = nullptr);

class TFicheImpressionPlanningParSemaine : public TBVSkinFormImpression, public TCadresFicheEmploi {
 public:
  TFicheImpressionPlanningParSemaine(TModeleFichePlanningParSemaine modele, TEnvironnementPlanningParSemaine environnement,
                                     QWidget* owner = nullptr);
  ~TFicheImpressionPlanningParSemaine() override;
  static std::unique_ptr<TFicheImpressionPlanningParSemaine> Creer(TModeleFichePlanningParSemaine modele,
                                                                   TEnvironnementPlanningParSemaine environnement);
  std::string NomClasse() const override { return "TFicheImpressionPlanningParSemaine"; }

  TModeleFichePlanningParSemaine Modele;
  TEnvironnementPlanningParSemaine Environnement;

  // Builds the frames on the options (the saved ones read first).
  void Afficher();
  // The preview (true) or the print button.
  TIssueRunFicheEmploi Lancer(bool apercu);
  // The week selector's choice changed to these weeks.
  void ChoisirSemaines(const TypeDomaineHebdomadaire& semaines);
  // The period button.
  void ChoisirPeriodes();
  // The options back into the property set, as at closing.
  void Enregistrer();

  TBVSkinGroupBox* GroupeSemaines = nullptr;
  TObjetDomaine* DomaineImpression = nullptr;
  QLabel *LabelPeriodes = nullptr, *LabelSelPeriode = nullptr;
  TBVbsSkinButton* BtnPeriode = nullptr;
  TBVSkinGroupBox* GroupeTranches = nullptr;
  QLabel* LabelNombreSemaines = nullptr;
  TBVbsSkinComboBox* ComboBoxNombreGrilleParPage = nullptr;
  TBVSkinCheckBox *CheckBoxSemaineSansCours = nullptr, *CheckBoxMaximiserTranche = nullptr;
  TBVSkinImpressionPrevi* Visualisation = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CibleChangee();
  void MontrerSemaines();
  void MontrerTranches();
  void MontrerApercu();
  void Dessiner();
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  bool affiche_ = false, enregistre_ = false, enCours_ = false;
};

}  // namespace brevanor
