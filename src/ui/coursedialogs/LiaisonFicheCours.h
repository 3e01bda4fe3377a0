#pragma once
// The course sheet joined to the running program: the grids' services over the sheet window
// (IFicheCoursGrilles), and the resident sheet of an application context, made hidden and
// kept for the whole run, with the lists' course actions, the sheet services and the grids'
// adapter installed, and the course dialogs' base-dependent state set when a base opens and
// cleared when it closes.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/coursedialogs/FenetreFicheCours.h"
#include "ui/grid/ServicesGrilles.h"

namespace brevanor {

class IRelationsSelection;
class TActionsListesFicheCoursCours;
class TContexteGrilles;
class TNetBase;

// What the grids ask of the course sheet, answered by the window. While a grid has a floating
// card (a course dragged or a place tried), the adapter is the window's diagnostic source; it
// never reads the card itself, which the grid may free.
class TFicheCoursGrilles : public IFicheCoursGrilles, public ISourceDiagnosticFicheCours {
 public:
  explicit TFicheCoursGrilles(TFicheCours& fiche) : Fiche(fiche) {}
  ~TFicheCoursGrilles() override;
  TFicheCoursGrilles(const TFicheCoursGrilles&) = delete;
  TFicheCoursGrilles& operator=(const TFicheCoursGrilles&) = delete;

  void DefinirBlocFlottant(TBloc* bloc) override;
  // The grid changed the record's courses: the record is made again from them (on the weeks
  // it holds) and the sheet refreshed, hidden when no course is left.
  void Rafraichir() override;
  void Masquer() override;
  bool CoinFenetre(int& x, int& y) override;
  bool EstVisible() override;
  // Shown again when the sheet is on and its record holds courses.
  void Afficher() override;
  // ISourceDiagnosticFicheCours: the sheet's record holds a course.
  bool AUnCours() override;

 private:
  TFicheCours& Fiche;
};

// What the windows around the course sheet know, as the displays give it while they run (the
// composition installs it; empty hooks at start and after Inscrire({})). Every resident sheet
// reads the one installed.
void InscrireFenetresFicheCours(TFenetresFicheCours fenetres);
const TFenetresFicheCours& FenetresFicheCoursInscrites();

// The program's surroundings of the sheet lists: those over the open base, and the message box
// of the window kit (information, OK only).
class TEnvironnementListesFicheCoursProgramme final : public TEnvironnementListesFicheCoursBase {
 public:
  using TEnvironnementListesFicheCoursBase::TEnvironnementListesFicheCoursBase;
  void AfficherInformation(const std::string& titre, const std::string& texte) override;
};

// The resident sheet of one application context and base number.
class TLiaisonFicheCours {
 public:
  // The grids' context (not owned; nil: none) shares its record with the sheet and takes the
  // adapter; both are given back when the joining ends.
  TLiaisonFicheCours(TContexteApplication& contexte, std::int32_t numeroBase, TContexteGrilles* grilles);
  ~TLiaisonFicheCours();
  TLiaisonFicheCours(const TLiaisonFicheCours&) = delete;
  TLiaisonFicheCours& operator=(const TLiaisonFicheCours&) = delete;

  // The base of the joined number opened: the sheet, the grids and the selection dialog read
  // it; closed: they read nothing, the sheet is emptied and hidden.
  void BaseOuverte(TNetBase& base);
  void BaseFermee(TNetBase& base);

  TContexteApplication& Contexte() { return ContexteApp; }
  std::int32_t NumeroBase() const { return Numero; }
  TFicheCours& Fenetre() { return *Fiche; }
  TFicheCoursGrilles& AdaptateurGrilles() { return *Adaptateur; }

 private:
  TContexteApplication& ContexteApp;
  std::int32_t Numero;
  TContexteDialoguesCours& Dialogues;
  TContexteGrilles* Grilles;
  std::unique_ptr<IApplicationFicheCours> Application;
  std::unique_ptr<TFicheCours> Fiche;
  std::unique_ptr<TActionsListesFicheCoursCours> Actions;
  std::unique_ptr<TEnvironnementListesFicheCoursProgramme> Environnement;
  std::unique_ptr<TFicheCoursGrilles> Adaptateur;
  std::unique_ptr<IRelationsSelection> Relations;
};

}  // namespace brevanor
