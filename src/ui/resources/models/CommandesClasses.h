#pragma once
// The edits and commands of the class list, without a window: what each cell handler does with
// the value accepted in the list (a new class or a new name, a headcount, the free text, a
// level, a calendar, the outside-teaching flag of a part, the MEF, the establishment, the
// half-board days, the main teacher, the time limits) and the main menu's commands on the
// classes selected in the class display (MEF, establishment, half-board days, main teacher).
// Each answers whether the cell is refused, whether its value changed and whether the editing
// goes on to a new entry; on success the list is asked to sort again when the changed column is
// its sort column, and the displays are refreshed. Every writing command refuses on a base open
// for consultation only before any dialog opens; the orders of one change run in one base
// transaction, rolled back whole on a refusal or an exception. The dialogs, the windows and what
// other subsystems keep (the class-MEF links) come through interfaces, faked in tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

class TNetBase;
struct TContexteListeClasses;
struct TContexteCalendrierClasses;
struct TLigneValeurClasse;

// ---- The bits the handlers read
// The list's state: its new-element state, and a state in which it forbids going on.
inline constexpr std::uint32_t EtatListeNouvelElement = 0x02, EtatListeSansSuite = 0x08;
// The in-place editor's exit: left with Escape (2), left by moving out of the cell (0x10).
inline constexpr std::uint32_t SortieEditeurEchap = 0x02, SortieEditeurQuitte = 0x10;
// The edit result that lets an editor left by moving out go on.
inline constexpr std::int32_t ResultatEditionSuite = 2;
// The lengths of the name and free-text editors, and of the headcount editor.
inline constexpr int LongueurSaisieNomClasse = 16, LongueurSaisieInfosClasse = 40, LongueurSaisieEffectifClasse = 3;

// What a cell handler answers the list.
struct TReponseCelluleClasse {
  bool Refusee = true;   // the cell is left as it was
  bool Modifiee = false;  // the value changed
  bool Suite = false;     // the editing goes on to a new entry
};

// The cell a handler is called for: the row's element (0 in the new-element state), the list's
// state, and the editor's exit bits and result once an in-place editor closed.
struct TCelluleClasse {
  std::uint32_t Element = 0;
  std::uint32_t EtatListe = 0;
  std::uint32_t Sortie = 0;
  std::int32_t Resultat = 0;
};

// Whether an edit of a name goes on: not when the list forbids it, nor after Escape, nor when
// the editor was left by moving out while the edit result is not the one that goes on.
bool SuiteEditionNomClasse(const TCelluleClasse& c);

// ---- The MEF of classes
// The class-MEF link table (kept by the forecast's subsystem): the MEF of a class, a link
// added, a link removed (false when refused).
struct ILiensClassesMEF {
  virtual ~ILiensClassesMEF() = default;
  virtual std::vector<std::uint32_t> MEFDeClasse(std::uint32_t classe) = 0;
  virtual bool AjouterLien(std::uint32_t classe, std::uint32_t mef) = 0;
  virtual bool RetirerLien(std::uint32_t classe, std::uint32_t mef) = 0;
};

// Every MEF of the base (in the order of its third index, its codes) with a three-state mark
// for a set of classes: held by every class, by none, by some.
class TListeSelectionMef {
 public:
  enum TEtat : std::uint8_t { Aucune = 0, Toutes = 1, Certaines = 2 };
  struct TElementMef {
    std::uint32_t Mef = 0;
    TEtat Etat = Aucune;
    TEtat EtatInitial = Aucune;
  };
  TListeSelectionMef(TNetBase* base, ILiensClassesMEF& liens, std::vector<std::uint32_t> classes);
  int Nombre() const { return static_cast<int>(Elements.size()); }
  const TElementMef& ElementMef(int index) const { return Elements.at(static_cast<std::size_t>(index)); }
  // Cycles a mark: none to every class, every class to some (only for a MEF that some held at
  // first), else to none; some to none.
  void BasculerEtatMef(int index);
  // Every mark set to none.
  void ToutSelectionner(TEtat etat);
  bool AucunMef() const;
  // The MEF marked as held by every class added to each class that lacks it, those marked as
  // held by none removed from each class that has it; false at the first refused link.
  bool Appliquer();
  const std::vector<std::uint32_t>& Classes() const { return ClassesMef; }

 private:
  ILiensClassesMEF& Liens;
  std::vector<std::uint32_t> ClassesMef;
  std::vector<TElementMef> Elements;
};

// The MEF dialog's row (0 "FicRessoAucun"): clicking row 0 marks every MEF as held by none,
// another row cycles its MEF.
void BasculerLigneMef(TListeSelectionMef& liste, std::int32_t ligne);
// The tick of a row: 0 none, 1 green ("CocheVerte"), 2 grey ("CocheGrise").
std::uint8_t CocheLigneMef(const TListeSelectionMef& liste, std::int32_t ligne);

// ---- The half-board days of classes
// The half-board days dialog's class variant: the days byte of a class (read from a copy of
// its record) and the change of a set of classes (the days added, or taken away).
class TAffichageDemiPensionPourClasse {
 public:
  TAffichageDemiPensionPourClasse(TNetBase* base, std::vector<std::uint32_t> classes)
      : Base(base), Ressources(std::move(classes)) {}
  std::uint8_t JoursDeRessource(std::uint32_t classe) const;
  bool ModifierJours(const std::vector<std::uint32_t>& classes, std::uint8_t jours, bool ajout);
  const std::vector<std::uint32_t>& Classes() const { return Ressources; }

 private:
  TNetBase* Base;
  std::vector<std::uint32_t> Ressources;
};

// ---- What the handlers ask of the windows and of other subsystems; every answer has a
// "none" default (nothing chosen, nothing opened).
struct IServicesCommandesClasses {
  virtual ~IServicesCommandesClasses() = default;
  virtual void Bip() {}
  // ActualiserAffichages with its four options: the list flag, the full-refresh value (RL_Niveaux
  // where the level rows are to be computed again), the list option, the application option.
  virtual void ActualiserAffichages(bool liste, std::uint16_t complet, bool optionListe, bool optionApplication) {
    (void)liste, (void)complet, (void)optionListe, (void)optionApplication;
  }
  // Is the current display that work group, tab and display; the current display refreshed.
  virtual bool EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
    (void)groupe, (void)onglet, (void)affichage;
    return false;
  }
  virtual void ActualiserAffichageCourant() {}
  // The marked elements of the class display.
  virtual std::vector<std::uint32_t> ElementsMarques() { return {}; }
  // The establishment list, with that establishment preselected (0: none) and the caption;
  // false when cancelled.
  virtual bool ChoisirEtablissement(std::uint32_t preselection, const std::string& legende, std::uint32_t& choisi) {
    (void)preselection, (void)legende, (void)choisi;
    return false;
  }
  // The display name of the staff-and-structure administration base.
  virtual std::string NomBaseAdministrative() { return "GEP"; }
  // The MEF dialog over the marks (its rows toggle them while it is open): the row validated
  // from 1, 0 when cancelled.
  virtual std::int32_t ChoisirMEF(TListeSelectionMef& liste, const TChoixListe& choix) {
    (void)liste, (void)choix;
    return 0;
  }
  // The half-board days dialog on the classes; true when it changed something.
  virtual bool ChoisirJoursDemiPension(TAffichageDemiPensionPourClasse& affichage) {
    (void)affichage;
    return false;
  }
  // The window of guaranteed shortened days and maximum hours of the class: its modal result.
  virtual std::int32_t OuvrirJoursGarantis(std::uint32_t classe) {
    (void)classe;
    return 0;
  }
  // The main-teacher choice of the class; true when validated.
  virtual bool ChoisirProfPrincipal(std::uint32_t classe) {
    (void)classe;
    return false;
  }
  // The outside-administration correspondences of the class and of its groups removed (the
  // class's GEP division, its groups' GEP groups); false when refused. Joins the transaction
  // of its caller.
  virtual bool SupprimerCorrespondancesGEP(TNetBase* base, std::uint32_t classe);
};

struct TContexteCommandesClasses {
  TContexteModificationsListes* Listes = nullptr;   // the base, the selection, the dialogs, the settings
  TContexteListeClasses* Classes = nullptr;         // the class lists' contents
  TContexteCalendrierClasses* Calendrier = nullptr;  // nil: the calendar cell does nothing
  IServicesCommandesClasses* Services = nullptr;     // nil: the defaults
  ILiensClassesMEF* LiensMEF = nullptr;              // nil: no MEF command
  IServicesCommandesClasses& Servir();

 private:
  IServicesCommandesClasses ServicesDefaut;
};

// The calendar a class created from the list takes: the calendar of rank 1 when the current
// period is the whole year or takes part in several calendars, else the one it takes part in.
std::uint32_t CalendrierNouvelleClasse(TContexteCommandesClasses& k);

// ---- The cell handlers (a value accepted by the list's in-place editor, or nothing to type)
// The name of a new class, a class or a part, trimmed: a new class is created with its calendar
// and its extraction mark, listed first and the list sorted; a class or a part is renamed when
// the text differs. A name taken (or an empty part name) beeps and says "FicRessoNomDejaDansListe".
TReponseCelluleClasse ValiderNomClasse(TContexteCommandesClasses& k, const TCelluleClasse& c, const std::string& texte);
// The headcount typed (empty: 0), of a class or a part; goes on when there was none before.
TReponseCelluleClasse ValiderEffectifClasse(TContexteCommandesClasses& k, const TCelluleClasse& c,
                                            const std::string& texte);
// The free text of a class, trimmed; goes on when there was none before.
TReponseCelluleClasse ValiderInfosClasse(TContexteCommandesClasses& k, const TCelluleClasse& c,
                                         const std::string& texte);
// The starting text of those editors: the name, the headcount, the free text; false when the
// cell is refused.
bool TexteInitialCelluleClasse(TContexteCommandesClasses& k, const TCelluleClasse& c, std::int32_t colonne,
                               std::string& texte);
// The level chosen in the levels' list; a class in groups asks whether the groups follow,
// whatever the confirmations.
TReponseCelluleClasse EditerNiveauClasse(TContexteCommandesClasses& k, const TCelluleClasse& c);
TReponseCelluleClasse EditerDemiPensionClasse(TContexteCommandesClasses& k, const TCelluleClasse& c);
TReponseCelluleClasse EditerMEFClasse(TContexteCommandesClasses& k, const TCelluleClasse& c);
TReponseCelluleClasse BasculerCalendrierCelluleClasse(TContexteCommandesClasses& k, const TCelluleClasse& c);
TReponseCelluleClasse EditerProfPrincipalClasse(TContexteCommandesClasses& k, const TCelluleClasse& c);
TReponseCelluleClasse BasculerHorsEnseignementPartie(TContexteCommandesClasses& k, const TCelluleClasse& c);
TReponseCelluleClasse EditerContraintesClasse(TContexteCommandesClasses& k, const TCelluleClasse& c);
TReponseCelluleClasse EditerEtablissementClasse(TContexteCommandesClasses& k, const TCelluleClasse& c);

// ---- The commands
bool ChoisirMEFClassesSelectionnees(TContexteCommandesClasses& k);
bool ChoisirMEFEtActualiser(TContexteCommandesClasses& k);
bool ModifierEtablissementClassesSelectionnees(TContexteCommandesClasses& k);
bool ModifierDemiPensionClassesSelectionnees(TContexteCommandesClasses& k);
void AffecterProfPrincipalClasseMarquee(TContexteCommandesClasses& k);
// Whether the class may move to the establishment: it has no GEP division or its division is of
// that establishment; otherwise after a question the class's and its groups' correspondences
// are removed (true on Yes, false on No or a refused removal).
bool VerifierCorrespondanceEtablissement(TContexteCommandesClasses& k, std::uint32_t classe,
                                         std::uint32_t etablissement);

}  // namespace brevanor
