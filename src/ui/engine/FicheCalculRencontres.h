#pragma once
// The meetings calculation window ("Placement automatique des rencontres"): the form of
// TModeleCalculRencontres, shown modelessly while it keeps the other task windows disabled,
// and freed when it closes. It binds the model's state to its controls, forwards their events
// and decides nothing. What the meetings give the engine windows (the scheduler of a base, its
// meetings as the displacement solver sees them, the session and the meeting card) is a named
// interface the meetings subsystem installs; the program answers the rest over the
// application object and its main base.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/models/ModeleRencontres.h"
#include "ui/engine/FenetresMoteur.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinPanel;
class TDesactivationFenetres;
class TJauge;
class TPatienter;

// What the meeting windows read over a base. The meetings scheduler and the meeting sessions
// are the meetings subsystem's: it installs the maker of these sources when it runs.
class ISourcesRencontres {
 public:
  virtual ~ISourcesRencontres() = default;
  // The scheduler instance of the base (made first when there is none), on the current session.
  virtual ICalculateurRencontres& Calculateur() = 0;
  // The meetings of the current session as the displacement solver works on them, and their
  // failure analysers (none: no failure is proved before a search).
  virtual IRencontresResoluteur& Rencontres() = 0;
  virtual IAnalyseursEchecRencontres* Analyseurs() = 0;
  virtual void MasquerFicheRencontre() = 0;
  // The base's meeting placement preference byte (bit 1 compact for teachers, 2 for parents).
  virtual std::uint8_t PreferencePlacementRencontres() = 0;
  virtual void ModifierPreferencePlacementRencontres(std::uint8_t preference) = 0;
  // The current session's label and its date in the short date format.
  virtual std::string LibelleSession() = 0;
  virtual std::string DateSession() = 0;
};
// The maker gives the sources over that base of that context, or null when it has none.
using TFabriqueSourcesRencontres = std::unique_ptr<ISourcesRencontres> (*)(TContexteApplication& contexte,
                                                                           std::int32_t numeroBase);
// The maker used from now on (null: none, the meeting windows are not available).
void InstallerSourcesRencontres(TFabriqueSourcesRencontres fabrique);
// The sources over that base from the installed maker; null without one.
std::unique_ptr<ISourcesRencontres> SourcesRencontres(TContexteApplication& contexte, std::int32_t numeroBase);

// The answers of the program both meeting windows share: the meeting card of the sources, the
// base's modified state and its save, the pending messages (the window's own display first).
class TServicesRencontres {
 public:
  TServicesRencontres(TServicesApplicationCalcul& services, ISourcesRencontres& sources)
      : Services(services), Sources(sources) {}
  bool BaseModifiee();
  // The current base saved through the main window (the main menu form), else directly.
  void EnregistrerBase();
  void TraiterMessagesEnAttente();

  TServicesApplicationCalcul& Services;
  ISourcesRencontres& Sources;
};

template <class I>
class TApplicationRencontresSur : public TApplicationCalculSur<I> {
 public:
  TApplicationRencontresSur(TApplicationClientServeur& application, TContexteApplication& contexte,
                            std::int32_t numeroBase, ISourcesRencontres& sources)
      : TApplicationCalculSur<I>(application, contexte, numeroBase), Rencontres(this->Services, sources) {}
  void MasquerFicheRencontre() override { Rencontres.Sources.MasquerFicheRencontre(); }
  bool BaseModifiee() override { return Rencontres.BaseModifiee(); }
  void EnregistrerBase() override { Rencontres.EnregistrerBase(); }
  void TraiterMessagesEnAttente() override { Rencontres.TraiterMessagesEnAttente(); }

 protected:
  TServicesRencontres Rencontres;
};

// The calculation window's own answers of the program.
class TApplicationCalculRencontresProgramme : public TApplicationRencontresSur<IApplicationCalculRencontres> {
 public:
  using TApplicationRencontresSur::TApplicationRencontresSur;
  ~TApplicationCalculRencontresProgramme() override;
  std::uint8_t PreferencePlacementRencontres() override { return Rencontres.Sources.PreferencePlacementRencontres(); }
  void ModifierPreferencePlacementRencontres(std::uint8_t p) override {
    Rencontres.Sources.ModifierPreferencePlacementRencontres(p);
  }
  std::string LibelleSession() override { return Rencontres.Sources.LibelleSession(); }
  std::string DateSession() override { return Rencontres.Sources.DateSession(); }
  // Every other visible top-level window but the calculation window (Fenetre).
  void DesactiverAutresFenetres(bool desactiver) override;
  // The kit's waiting window, made at the first text and freed by MasquerAttente.
  void AfficherAttente(const std::string& texte) override;
  void MasquerAttente() override;

  QWidget* Fenetre = nullptr;  // not owned
  TPatienter* Attente() const { return FenetreAttente.get(); }

 private:
  std::unique_ptr<TDesactivationFenetres> Desactivation;
  std::unique_ptr<TPatienter> FenetreAttente;
};

class TFicheCalculRencontres : public TFenetreCalcul {
 public:
  // The services and the scheduler are not owned and outlive the window (unless handed over
  // with Posseder).
  TFicheCalculRencontres(TContexteApplication& contexte, std::int32_t numeroBase,
                         IApplicationCalculRencontres& application, ICalculateurRencontres& calculateur);
  ~TFicheCalculRencontres() override;
  std::string NomClasse() const override { return "TFicheCalculRencontres"; }
  static TFicheCalculRencontres* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                       IApplicationCalculRencontres& application, ICalculateurRencontres& calculateur,
                                       TBVbsSkinData* skin);
  // The window keeps what it was made over and frees itself once closed.
  void Posseder(std::unique_ptr<ISourcesRencontres> sources,
                std::unique_ptr<TApplicationCalculRencontresProgramme> services);

  bool PeutFermer() override;
  TModeleCalculRencontres& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();

  TBVLabel* LabelTitre = nullptr;
  TBVSkinGroupBox* PanelResultats = nullptr;
  TBVLabel *LabelExtraites = nullptr, *LabelTotal = nullptr;
  TBVLabel *LabelEchecs = nullptr, *LabelVerrous = nullptr, *LabelPoses = nullptr, *LabelReste = nullptr;
  TBVLabel *LabEchecsExt = nullptr, *LabEchecsTot = nullptr, *LabVerrousExt = nullptr, *LabVerrousTot = nullptr,
           *LabPosesExt = nullptr, *LabPosesTot = nullptr, *LabResteExt = nullptr, *LabResteTot = nullptr;
  TBVSkinPanel* PanelAReclasser = nullptr;
  TBVLabel *LabelCoursAReclasser = nullptr, *LabelAReclasser = nullptr;
  TJauge* GaugeCalculateur = nullptr;
  TBVSkinGroupBox* GroupBoxCompacter = nullptr;
  TBVSkinCheckBox *CheckBoxCompacterPourProfs = nullptr, *CheckBoxCompacterPourParents = nullptr;
  TBVSkinGroupBox* GroupBoxOptions = nullptr;
  TBVSkinCheckBox* CheckBoxArretSur1erEchec = nullptr;
  TBVbsSkinButton *BoutonAnnuler = nullptr, *BoutonLancerCalcul = nullptr;
  // The client area the controls lie in.
  QWidget* Corps = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  template <class F>
  void Transmettre(F&& evenement);

  // Declared before the model: freed after it.
  std::unique_ptr<ISourcesRencontres> SourcesPossedees;
  std::unique_ptr<TApplicationCalculRencontresProgramme> ServicesPossedes;
  std::unique_ptr<TModeleCalculRencontres> ModeleFenetre;
  bool LibererALaFermeture = false;
};

// The meetings calculation window over the application's main base, shown modelessly (it frees
// itself when closed); false when no base is open or no meetings' sources are given for it.
bool OuvrirFicheCalculRencontres(TApplicationClientServeur& application, TBVbsSkinData* skin);
// The same over that base of that context: the window shown, or null.
TFicheCalculRencontres* OuvrirFicheCalculRencontres(TApplicationClientServeur& application,
                                                    TContexteApplication& contexte, std::int32_t numeroBase,
                                                    TBVbsSkinData* skin);

}  // namespace brevanor
