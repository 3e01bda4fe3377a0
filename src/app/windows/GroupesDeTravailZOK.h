#pragma once
// The client's work groups on the kit's display model: the set that creates the twelve work
// groups in the order of the work-group bar, the generic routine that declares any work
// group's table (tabs, displays, their defaults, their state and activation handlers), the
// client's tab and display classes, and the composition that places the period bar, keeps the
// period across displays without one and owns the mail-merge actions of the current display.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "app/application/ClesAffichages.h"
#include "app/application/GroupeGEP.h"
#include "app/application/PeriodesAffichages.h"
#include "app/application/TablesAffichages.h"
#include "app/windows/GestionnairesGroupes.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TGroupesDeTravailZOK;

class TAffichageZOK : public TAffichageApp {
 public:
  using TAffichageApp::TAffichageApp;
  ~TAffichageZOK() override;
  // 0 never; 1 when periods matter; 2 as 1, the display window deciding.
  std::uint8_t AvecPeriodes = 0;
  std::uint32_t MenuContextuel = 0;
  bool AvecCourrier = false, AvecSMS = false;
  std::uint8_t ParametreCourrier = 0, ParametreSMS = 0;
  // The mail-merge source class given to the letters and SMS actions.
  std::string ClasseSourcePublipostage = ClasseSourcePublipostageListe;
};

class TAffichageZOKTabs : public TAffichageZOK {
 public:
  using TAffichageZOK::TAffichageZOK;
  ~TAffichageZOKTabs() override;
  // The active sub-tab of the display window, kept across changes of display.
  TMemorisableTabs OngletsMemorises;
};

class TOngletZOK : public TOngletApp {
 public:
  using TOngletApp::TOngletApp;
  ~TOngletZOK() override;
  std::uint8_t GenreOnglet = TValeursAffichages::SansGenreOnglet;
  // With notification, the tab's genre (when it has one) becomes the current tab genre.
  void Activation(std::uint8_t valeur) override;
};

class TGroupeDeTravailZOK : public TGroupeDeTravailApp {
 public:
  using TGroupeDeTravailApp::TGroupeDeTravailApp;
  // The work group's deactivation handler is called once more (by its set, before the set
  // goes, when it has one).
  ~TGroupeDeTravailZOK() override;
  const TDeclarationGroupe* Declaration = nullptr;
  std::uint8_t TypeAffichage() const { return Declaration ? Declaration->TypeAffichage : TypeGroupe; }
};

// The work group "GEP", with its state (the establishment its lists show, 1 at creation).
class TGroupeDeTravailGEP : public TGroupeDeTravailZOK {
 public:
  using TGroupeDeTravailZOK::TGroupeDeTravailZOK;
  ~TGroupeDeTravailGEP() override;
  TEtatGroupeGEP Etat;
};

// The mail-merge actions of a display (letters, SMS) and the labels printed from the letters'
// source. No action class exists yet: the factory makes none, so the buttons stay disabled.
class IActionPublipostage {
 public:
  virtual ~IActionPublipostage() = default;
  virtual bool Disponible() = 0;
  virtual bool Executer() = 0;
};
class IPublipostage {
 public:
  virtual ~IPublipostage() = default;
  // The letters (sms false) or SMS action of a display, given its argument and the class of
  // its mail-merge source; nil when none.
  virtual std::unique_ptr<IActionPublipostage> CreerAction(bool sms, std::uint8_t parametre,
                                                           const std::string& source) = 0;
  // Runs the labels action over the letters action's source; its result.
  virtual bool ImprimerEtiquettes(IActionPublipostage& courrier) = 0;
};

class TCompositionAffichageClientZOK : public TCompositionAffichage {
 public:
  explicit TCompositionAffichageClientZOK(TGroupesDeTravailApp* groupes);
  ~TCompositionAffichageClientZOK() override;

  [[nodiscard]] bool QuitterAffichage(bool garderPourPlusTard) override;
  // The base build (a window or list class without builder is hosted as the "not available"
  // panel), then the context menu of the genre's list and the mail-merge actions.
  [[nodiscard]] bool ConstruireAffichage() override;
  void ZoneAffichage(QWidget* hote, TRect& rectangle) override;
  void ChangementAffichage(TAffichageApp* ancien, TAffichageApp* nouveau) override;

  bool SMSDisponible() const;
  bool CourrierDisponible() const;
  bool EtiquettesDisponibles() const;
  bool EnvoyerCourrier();
  bool ImprimerEtiquettes();
  bool EnvoyerSMS();

  // The period number kept while a display without periods is shown.
  std::uint32_t PeriodeMemorisee = 0;
  std::unique_ptr<IActionPublipostage> ActionSMS, ActionCourrier;

 private:
  TGroupesDeTravailZOK* GroupesZOK() const;
};

// What the display windows of a range of dates offer (absences, courses not held,
// replacements, study hall, timetable changes, sent mail and SMS): told when the user changed
// the range.
class IAffichageParDates {
 public:
  virtual ~IAffichageParDates() = default;
  virtual void DatesModifiees() = 0;
};
// Tells the current display window of the set, when it offers it.
void SignalerChangementDates(const TGroupesDeTravailApp* groupes);

// The text of the panel that hosts a display whose class has no builder in this version.
std::string TexteAffichageNonDisponible(const std::string& classe);

// The client's set of work groups. Its conditions read the context given at creation; the
// program-wide values of the displays live here, so each set has its own.
class TGroupesDeTravailZOK : public TGroupesDeTravailApp {
 public:
  // The context must outlive the set. The registry holds the common handlers, then those of
  // the work groups' own.
  explicit TGroupesDeTravailZOK(const IContexteAffichages& contexte);
  ~TGroupesDeTravailZOK() override;

  // The twelve work groups in the order of the work-group bar, which depends on the
  // daily-management layout.
  void CreerGroupesDeTravail() override;
  // Declares a work group from its table and adds it to the set; std::invalid_argument for a
  // malformed note or an unknown handler name, std::logic_error for a key already taken.
  TGroupeDeTravailZOK* DeclarerGroupe(const std::string& cle, const TDeclarationGroupe& declaration);

  // The period bar of the main window (not owned).
  void DefinirPeriodes(TBVSkinPanel* panneau, TBVChoixPeriodes* choix);
  TBVSkinPanel* PanneauPeriodes() const { return Panneau; }
  TBVChoixPeriodes* ChoixPeriodes() const { return Choix; }

  // The state of the work group "GEP"; nil when the set has none.
  TEtatGroupeGEP* EtatGEP() const;
  // The establishment whose data "GEP" shows (its state's, else the base's main one).
  std::uint32_t EtablissementGEPCourant() const { return brevanor::EtablissementGEPCourant(ContexteConditions, EtatGEP()); }

  // The key of the first tab of that work group whose genre is that one; empty when none.
  std::string CleOngletDeGenre(const std::string& groupe, std::uint8_t genre) const;

  // The tree update; an object that stops being current through it gets its deactivation.
  void MettreAJourArborescence(bool& change);

  // Activates the display of those keys (empty tab or display: the current one is kept) and
  // refreshes the bar that changed. A target that is missing or stays unavailable gives way to
  // the subjects list (the work group CleGroupeDeTravail gives for "ZOK", "MAT", "LISTE"),
  // which never gives way again; false then.
  bool ActiverAffichage(const std::string& groupe, const std::string& onglet, bool forcer, const std::string& affichage);
  // The display type the current display stands for; 0 without one.
  std::uint8_t TypeDeLAffichageCourant() const;
  // The translations of the older layout, over this set's context.
  std::string CleGroupeDeTravail(const std::string& cle, const std::string& onglet, const std::string& affichage) const;
  std::uint8_t TypeGroupeDeTravail(std::uint8_t type, const std::string& onglet, const std::string& affichage) const;

  const IContexteAffichages& Contexte() const { return ContexteConditions; }
  TRegistreGestionnaires& Registre() { return Gestionnaires; }
  TValeursAffichages Valeurs;
  std::unique_ptr<IPublipostage> Publipostage;
  // The current base's calendars and periods (nil: none, the bar is never shown).
  std::unique_ptr<IPeriodesAffichages> Periodes;
  TCompositionAffichageClientZOK* CompositionClient() const;

  // The set of an object of the tree (nil outside a client set).
  static TGroupesDeTravailZOK* DeObjet(const TObjetAffichage* objet);

 private:
  void EnregistrerGestionnairesCommuns();
  bool ActiverAffichage(const std::string& groupe, const std::string& onglet, bool forcer,
                        const std::string& affichage, bool avecRepli);

  const IContexteAffichages& ContexteConditions;
  TRegistreGestionnaires Gestionnaires;
  QPointer<TBVSkinPanel> Panneau;
  QPointer<TBVChoixPeriodes> Choix;
};

}  // namespace brevanor
