#pragma once
// The menu rules: one context, computed once from the state of the program, applies the
// rules of each menu in a fixed order to the menu model, and is dropped after the update.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/MenusEtablissements.h"
#include "app/application/MenusModele.h"

namespace brevanor {

// What the rules read of the program, of the current base and of the current display.
class IEtatMenus {
 public:
  virtual ~IEtatMenus() = default;
  // The current base is open in consultation (read-only) mode.
  virtual bool EnConsultation() const = 0;
  // A feature of the application, by its key ("LectureGEP").
  virtual bool Fonctionnalite(std::string_view cle) const = 0;
  // The work session of the current base is open.
  virtual bool SessionOuverte() const = 0;
  // The file name of the current base.
  virtual std::string NomFichierBase() const = 0;
  // What the current base was built from: 0 nothing, 1 GEP, 2 STSWEB.
  virtual std::uint8_t BaseConstruiteDepuis() const = 0;
  virtual std::uint32_t NombreEtablissements() const = 0;
  // The establishments of the base, for the sub-menus by establishment (none: no sub-menu).
  virtual std::vector<TEtablissementMenu> EtablissementsDeLaBase() const { return {}; }
  // The single establishment of the base may take a second base.
  virtual bool EtablissementQualifie() const = 0;
  virtual bool AvecEleves() const = 0;
  virtual std::uint32_t NombreProfesseurs() const = 0;
  // Both GEP teacher tables of the base hold records.
  virtual bool EnseignantsGEPPresents() const = 0;
  // The genre of the current display (0 without one).
  virtual std::uint8_t GenreAffichageCourant() const = 0;
  // The logged user may export calendars or is an administrator.
  virtual bool DroitExportCalendriers() const = 0;
  // The current window can print.
  virtual bool FenetreCourantePeutImprimer() const = 0;
  // The clipboard holds text.
  virtual bool PressePapierAvecTexte() const = 0;
  // The HTML publication has something to publish: a timetable display of teachers,
  // classes, students or rooms in "ZOK" or "ZOKANNUEL", the week grid of those groups
  // (group timetables aside), the council planning, or the week grid of an absences or
  // daily-life group.
  virtual bool PublicationHTMLPossible() const = 0;
  // The list of recent bases is shown.
  virtual bool BasesRecentesAffichees() const = 0;
  // The main window shows the start menu.
  virtual bool MenuDebutAffiche() const = 0;
  // The current display's composition can send letters, print labels, send SMS.
  virtual bool PeutEnvoyerCourrier() const { return false; }
  virtual bool PeutImprimerEtiquettes() const { return false; }
  virtual bool PeutEnvoyerSMS() const { return false; }
};

// The state of the main window's controls that follow the menus.
struct TEtatBoutonsOutils {
  bool CollectionAffichages = false;  // the strip of displays is enabled
  bool Enregistrer = false, Imprimer = false;
  bool CourrierVisible = false, CourrierActif = false;
  bool EtiquetteVisible = false, EtiquetteActif = false;
  bool SMSVisible = false, SMSActif = false;
  bool operator==(const TEtatBoutonsOutils&) const = default;
};

class TContexteMiseAJourMenus {
 public:
  TContexteMiseAJourMenus(const IEtatMenus& etat, bool avecBase);
  virtual ~TContexteMiseAJourMenus() = default;

  // The whole update: with a base, the rules of the full menu; without, the start menu.
  void MettreAJour(TModeleMenus& modele);

  virtual void MettreAJourMenuDebut(TModeleMenus& modele);
  virtual void MettreAJourMenuFichier(TModeleMenus& modele);

  const bool AvecBase;
  const bool Modifiable;
  // What the update gives the main window's tool buttons (`BtnCourrier`, `BtnEtiquette`,
  // `BtnSMS` shown by the features; with a base, the save button enabled as `CmdEnregistrer`,
  // the print button as `CmdImprimer1`, the mail-merge buttons when the display can, never
  // in consultation).
  TEtatBoutonsOutils Boutons;

 protected:
  bool Fonction(std::string_view cle) const { return Etat.Fonctionnalite(cle); }
  const IEtatMenus& Etat;
};

// The single-user rules.
class TContexteMiseAJourMenusVedaderir : public TContexteMiseAJourMenus {
 public:
  using TContexteMiseAJourMenus::TContexteMiseAJourMenus;
  void MettreAJourMenuDebut(TModeleMenus& modele) override;
  void MettreAJourMenuFichier(TModeleMenus& modele) override;
};

}  // namespace brevanor
