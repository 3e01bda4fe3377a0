#pragma once
// The subject-pole planning: for the pole selected in the poles list, the timetables of its
// teachers one per row over the chosen range of days, and the "+/-" button that chooses the
// pole's teachers. Its rules are models/PlanningPole.h; the range of days is the second day set
// of the application's planning settings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/displays/models/PlanningPole.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TGrilleZoom;
class TNetBase;
class TReglagesPlanning;

// What the window asks of the application.
class IApplicationPlanningPole {
 public:
  virtual ~IApplicationPlanningPole() = default;
  virtual IPolesDisciplinaires& Poles() = 0;
  virtual bool ModeConsultation() { return false; }
  // The teachers' selection dialog (kind 13) opened on the ticked teachers: the teachers
  // ticked when accepted, none when cancelled.
  virtual std::optional<std::vector<std::uint32_t>> ChoisirProfesseurs(const std::vector<std::uint32_t>& coches) {
    (void)coches;
    return std::nullopt;
  }
  // The pole configuration dialog over the three item indices, shown modally on the grids'
  // base; false when it was not accepted.
  virtual bool ConfigurerJours(int& premier, int& dernier, int& indiceNombre);
  // The refusal of a teacher choice shown to the user.
  virtual void AfficherRefus(const std::string& texte) { (void)texte; }
  // The displays refreshed after the teacher choice (c: the coordinator was cleared).
  virtual void ActualiserAffichages(bool coordinateurRetire) { (void)coordinateurRetire; }
};

// The pole's day configuration: the first and last day shown among the open days and how many
// fit on screen; the caller reads the three combos' item indices once it is closed.
class TFicheConfigPlanningPole : public TBVSkinFormArrondie {
 public:
  std::string NomClasse() const override { return "TFicheConfigPlanningPole"; }
  // Built in two phases, its design made on the base's open days.
  static TFicheConfigPlanningPole* Creer(TNetBase* base);
  void PremierJourChange();
  void DernierJourChange();

  TBVSkinGroupBox *JourAAfficher = nullptr, *GroupBox1 = nullptr;
  TBVLabel *Label21 = nullptr, *Label22 = nullptr;
  TBVbsSkinComboBox *PremierJour = nullptr, *DernierJour = nullptr, *NombreJours = nullptr;
  TBVbsSkinButton* BoutonFermer = nullptr;
  TNetBase* Base = nullptr;  // not owned

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  QWidget* Corps = nullptr;
};

// The dialog shown modally on the three item indices; false when it was not accepted.
bool ConfigurerJoursPole(TNetBase* base, int& premier, int& dernier, int& indiceNombre);

class TFichePlanningPole : public TFormAffichageZOK {
 public:
  // The planning settings and the application outlive the window (not owned).
  TFichePlanningPole(TReglagesPlanning& reglages, IApplicationPlanningPole& application, QWidget* parent = nullptr);
  ~TFichePlanningPole() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  void PanelPlanningPreResize();
  void BtnProfesseurClick();
  void BtnConfigurerClick();
  const TEtatPlanningPole& Etat() const { return EtatPole; }

  TBVSkinPanel* PanelPlanning = nullptr;
  TBVSkinPanelTitre* TitrePlanning = nullptr;
  TBVbsSkinButton* BtnProfesseur = nullptr;
  TGrilleZoom* Grille = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TNetBase* Base() const;
  int PasParJour() const;

  TReglagesPlanning& Reglages;
  IApplicationPlanningPole& Application;
  TEtatPlanningPole EtatPole;
};

}  // namespace brevanor
