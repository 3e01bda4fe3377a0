#pragma once
// The commands of the Edit, Extract, Locks, Placement, Resolver, Optimiser, Options,
// Assistance, help and developer menus. Their handlers are Qt-free: they read the current
// display and ask their questions through `IContexteCommandes`, and hand the work to named
// operations of the subsystems that own it, one interface per subsystem, each a slot of the
// application that its subsystem fills. Until then every operation shows "Commande non
// disponible dans cette version : %s" with the item's caption and answers false (or none).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/CommandesCommunes.h"
#include "app/application/MenusModele.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBaseZoK;

// Each interface has one block for the Edit menu's operations and one for those of the other
// menus; an operation belongs to the interface of the subsystem that owns its work.

// Data records and their orders (subsystems 5, 6, 9, 19: links of class parts, permutations,
// relations, groups of courses and distributions).
class ICommandesDonnees : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The engine's windows (subsystem 10): calculation, multi-calculation, results, resolver,
// optimisation, coherence checker, meeting calculation, features editor.
class ICommandesCalcul : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// Extractions, families and grids (subsystem 14).
class ICommandesExtractions : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The lists of the displays and what they change of their selection (subsystem 15).
class ICommandesListes : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The display windows (subsystem 16).
class ICommandesFenetresAffichage : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The course dialogs and entry windows (subsystem 20).
class ICommandesDialoguesCours : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The parameters of the base and their windows (subsystem 21).
class ICommandesParametres : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The list forms (subsystem 22).
class ICommandesFormesListes : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// Users of a base, passwords and protection (subsystem 27).
class ICommandesUtilisateurs : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The forecast, the distribution of services and the class alignments (subsystems 34, 35).
class ICommandesPrevision : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// Councils and meetings (subsystems 36, 37).
class ICommandesConseilsRencontres : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// Absences and replacements (subsystem 38).
class ICommandesAbsences : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// Letters (subsystem 40).
class ICommandesLettres : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// The slots, one per subsystem, each with its default until its subsystem sets its own.
struct TCommandesMenus {
  std::unique_ptr<ICommandesDonnees> Donnees = std::make_unique<ICommandesDonnees>();
  std::unique_ptr<ICommandesCalcul> Calcul = std::make_unique<ICommandesCalcul>();
  std::unique_ptr<ICommandesExtractions> Extractions = std::make_unique<ICommandesExtractions>();
  std::unique_ptr<ICommandesListes> Listes = std::make_unique<ICommandesListes>();
  std::unique_ptr<ICommandesFenetresAffichage> FenetresAffichage = std::make_unique<ICommandesFenetresAffichage>();
  std::unique_ptr<ICommandesDialoguesCours> DialoguesCours = std::make_unique<ICommandesDialoguesCours>();
  std::unique_ptr<ICommandesParametres> Parametres = std::make_unique<ICommandesParametres>();
  std::unique_ptr<ICommandesFormesListes> FormesListes = std::make_unique<ICommandesFormesListes>();
  std::unique_ptr<ICommandesUtilisateurs> Utilisateurs = std::make_unique<ICommandesUtilisateurs>();
  std::unique_ptr<ICommandesPrevision> Prevision = std::make_unique<ICommandesPrevision>();
  std::unique_ptr<ICommandesConseilsRencontres> ConseilsRencontres = std::make_unique<ICommandesConseilsRencontres>();
  std::unique_ptr<ICommandesAbsences> Absences = std::make_unique<ICommandesAbsences>();
  std::unique_ptr<ICommandesLettres> Lettres = std::make_unique<ICommandesLettres>();
};

// The menu slots of that application object, made at first use and freed with it.
TCommandesMenus& CommandesMenus(TApplicationClientServeur& application);

// The answer to a question.
enum class TReponseQuestion : std::uint8_t { Oui, Non, Annuler };

// What the handlers read of the program and ask of the user. The window layer answers for
// the program; the tests give their own.
class IContexteCommandes {
 public:
  virtual ~IContexteCommandes() = default;
  // The slots of the subsystems (those of the application for the program).
  virtual TCommandesMenus& Commandes() = 0;
  // The slots of the File menu's subsystems (users, communication, developer).
  virtual TCommandesApplication& CommandesCommunes() = 0;

  // --- Messages and questions (texts already translated).
  virtual void Afficher(const std::string& texte, const std::string& titre = {}) = 0;
  virtual TReponseQuestion Demander(const std::string& texte, const std::string& titre = {},
                                    bool avecAnnuler = false) = 0;

  // --- The current display.
  // K: the kind of the current work group; G: the genre of the current display.
  virtual std::uint8_t TypeAffichageCourant() const { return 0; }
  virtual std::uint8_t GenreAffichageCourant() const { return 0; }
  virtual bool EstGroupeCourant(std::string_view groupe) const { return (void)groupe, false; }
  virtual bool EstOngletCourant(std::string_view groupe, std::string_view onglet) const {
    return (void)groupe, (void)onglet, false;
  }
  virtual bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) const {
    return (void)groupe, (void)onglet, (void)affichage, false;
  }
  // The window of the current display is of that class ("TFicheAffichageIndispoProf").
  virtual bool FicheCouranteEst(std::string_view classe) const { return (void)classe, false; }
  // The display of that tab (empty: the tab's current display) activated in the work group
  // that holds the timetable displays ("ZOK").
  virtual void ActiverAffichage(std::string_view onglet, std::string_view affichage = {}) {
    (void)onglet, (void)affichage;
  }

  // --- Refreshes.
  virtual void ActualiserAffichages() {}
  virtual void ActualiserAffichageCourant() {}
  // The list of that genre's selection record refreshed (with its option set when asked).
  virtual void ActualiserListe(std::uint8_t genre, bool option = false) { (void)genre, (void)option; }
  // The list of the current display's selection record refreshed; given the keyboard focus.
  virtual void ActualiserListeCourante(bool option = false) { (void)option; }
  virtual void FocaliserListeCourante() {}

  // --- The current base (nil without one).
  virtual TNetBaseZoK* Base() { return nullptr; }
  // The base has changes not saved yet.
  virtual bool SessionDeTravailOuverte() const { return false; }
  virtual std::string NomFichierBase() const { return {}; }
  virtual std::string DossierBase() const { return {}; }

  // --- Working weeks and the current period.
  virtual bool SemainesAnneeComplete() const { return true; }
  virtual std::string NomPeriodeCourante() const { return {}; }

  // --- The course sheet (the selection of courses) and the courses-of-a-resource window.
  virtual std::vector<std::uint32_t> CoursFicheCours() const { return {}; }
  // The sheet emptied and given these courses over the working weeks, its summary recomputed.
  virtual void RemplirFicheCours(const std::vector<std::uint32_t>& cours) { (void)cours; }
  // The sheet shown (when its switch is on) and refreshed; hidden.
  virtual void AfficherFicheCours() {}
  virtual void CacherFicheCours() {}
  // The courses shown in the course windows.
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) { (void)cours; }
  // The courses listed by the courses-of-a-resource window over the working weeks.
  virtual std::vector<std::uint32_t> CoursDeRessource() const { return {}; }
  // The course-sheet switch (kept with the display preferences of the base, on by default).
  virtual bool FicheCoursActive() const { return true; }
  virtual void DefinirFicheCoursActive(bool active) { (void)active; }

  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
};

// Declares the handlers of the Edit menu, and those of the Extract, Locks, Placement,
// Resolver, Optimiser, Options, Assistance, help and developer menus, under their names;
// each runs over the context given (which outlives the handlers).
void DeclarerCommandesEditer(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte);
void DeclarerCommandesPlacement(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte);

}  // namespace brevanor
