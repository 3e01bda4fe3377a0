/*
 * Ties the resident course sheet window to the timetable grids, the dialogues' context and the
 * selection session. The grids act on the sheet through an adapter that shows, hides, rebuilds and
 * locates it. The link object builds the window, its list actions and the adapter once, then fills
 * or clears the shared pointers as its numbered base opens and closes. Those contexts hold plain
 * pointers to objects owned here, so they are detached before the objects go.
 */
#include "ui/coursedialogs/LiaisonFicheCours.h"

#include <utility>
#include <vector>

#include "model/timetable/OperationsCours.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/ListesFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"
#include "ui/coursedialogs/models/OptionsSelection.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// ---- The grids' adapter.

TFicheCoursGrilles::~TFicheCoursGrilles() {
  // Clears the source only while it is still this adapter, so a source set by another object
  // survives.
  if (Fiche.SourceDiagnostic() == this) Fiche.DefinirSourceDiagnostic(nullptr);
}

void TFicheCoursGrilles::DefinirBlocFlottant(TBloc* bloc) { Fiche.DefinirSourceDiagnostic(bloc != nullptr ? this : nullptr); }

void TFicheCoursGrilles::Rafraichir() {
  TContexteDialoguesCours& d = Fiche.Dialogues();
  TypeFicheCours& fiche = d.FicheCours();
  // Without an open base there is nothing to rebuild from, so the window is hidden and the sheet's
  // content stays as it was.
  if (d.Base == nullptr) {
    Fiche.hide();
    return;
  }
  std::vector<std::uint32_t> cours;
  const auto nombre = static_cast<std::int32_t>(fiche.Cours.GetNombreElements());
  // Element counts from 1: a sheet of three courses reads elements 1, 2 and 3, and an empty one
  // gives an empty list.
  for (std::int32_t i = 1; i <= nombre; ++i) cours.push_back(fiche.Cours.Element(i));
  // An empty week domain is replaced by the whole year; any other is kept.
  const TypeDomaineHebdomadaire semaines =
      fiche.Domaine.EstVide() ? TypeDomaineHebdomadaire::AnneeEntiere() : fiche.Domaine;
  (void)ConstruireFicheCours(d.Base, Fiche, cours, semaines);
  d.FicheCoursARafraichir = true;
  Fiche.ActualiserFicheCours(fiche, true);
}

void TFicheCoursGrilles::Masquer() { Fiche.hide(); }

bool TFicheCoursGrilles::CoinFenetre(int& x, int& y) {
  // On false, x and y keep the caller's values. On true they hold the corner of the outer frame,
  // title bar included.
  if (!Fiche.isVisible()) return false;
  const QPoint coin = Fiche.frameGeometry().topLeft();
  x = coin.x();
  y = coin.y();
  return true;
}

bool TFicheCoursGrilles::EstVisible() { return Fiche.isVisible(); }

void TFicheCoursGrilles::Afficher() {
  TContexteDialoguesCours& d = Fiche.Dialogues();
  // A request to show is ignored while the sheet is inactive or holds no course.
  if (d.FicheCoursActive && !d.FicheCours().EstVide()) Fiche.show();
}

bool TFicheCoursGrilles::AUnCours() { return !Fiche.Dialogues().FicheCours().EstVide(); }

// ---- The windows' answers and the lists' surroundings.

namespace {
TFenetresFicheCours& fenetresInscrites() {
  // Built at first use and kept at one address, so a later registration, which assigns in place,
  // is seen through pointers taken earlier.
  static TFenetresFicheCours fenetres;
  return fenetres;
}
}  // namespace

void InscrireFenetresFicheCours(TFenetresFicheCours fenetres) { fenetresInscrites() = std::move(fenetres); }
const TFenetresFicheCours& FenetresFicheCoursInscrites() { return fenetresInscrites(); }

void TEnvironnementListesFicheCoursProgramme::AfficherInformation(const std::string& titre, const std::string& texte) {
  (void)AfficherMessage(true, texte, titre, 5, MDBOk);
}

// ---- The resident sheet.

TLiaisonFicheCours::TLiaisonFicheCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                       TContexteGrilles* grilles)
    : ContexteApp(contexte),
      Numero(numeroBase),
      Dialogues(ContexteDialoguesCours(contexte)),
      Grilles(grilles),
      Application(std::make_unique<TApplicationFicheCoursBase>(contexte, numeroBase, &fenetresInscrites())) {
  // Must come before the actions are built, as they are bound to whatever Dialogues.FicheCours()
  // returns then.
  if (Grilles != nullptr) Dialogues.InstallerFicheCours(&Grilles->FicheCours);
  Fiche = std::make_unique<TFicheCours>(ContexteApp, Dialogues, *Application, Numero);
  Fiche->hide();
  Actions = std::make_unique<TActionsListesFicheCoursCours>(Dialogues.FicheCours());
  Fiche->ListesFiche().SetActions(Actions.get());
  Environnement = std::make_unique<TEnvironnementListesFicheCoursProgramme>(Dialogues, &fenetresInscrites());
  Fiche->ListesFiche().SetEnvironnement(Environnement.get());
  Adaptateur = std::make_unique<TFicheCoursGrilles>(*Fiche);
  if (Grilles != nullptr) Grilles->FenetreFicheCours = Adaptateur.get();
}

TLiaisonFicheCours::~TLiaisonFicheCours() {
  // The stored pointer is compared with the current grids' context before it is followed, since
  // that context may have been replaced or removed.
  if (Grilles != nullptr && Grilles == ContexteGrilles()) {
    if (Grilles->FenetreFicheCours == Adaptateur.get()) Grilles->FenetreFicheCours = nullptr;
  }
  TSessionSelection& s = SessionSelection(Dialogues);
  // The session is shared, so only pointers still leading to this object are cleared.
  if (s.Relations == Relations.get()) s.Relations = nullptr;
  if (s.ContexteOffre == &Dialogues) s.ContexteOffre = nullptr;
  Fiche->ListesFiche().SetActions(nullptr);
  Fiche->ListesFiche().SetEnvironnement(nullptr);
  // The adapter goes first because its destructor still uses the window; the actions outlive the
  // window whose lists used them.
  Adaptateur.reset();
  Fiche.reset();
  Actions.reset();
  if (Grilles != nullptr) Dialogues.InstallerFicheCours(nullptr);
}

void TLiaisonFicheCours::BaseOuverte(TNetBase& base) {
  // Bases with another number are ignored.
  if (base.GetNumero() != Numero) return;
  Dialogues.Base = &base;
  Dialogues.SourceDonnee = nullptr;
  if (Grilles != nullptr) Grilles->Base = &base;
  InitialiserTypeFicheCours(Dialogues, Dialogues.FicheCours());
  TSessionSelection& s = SessionSelection(Dialogues);
  s.ContexteOffre = &Dialogues;
  s.MoteurOffre = nullptr;
  // Created after Dialogues.Base is set, since it reads the source from that context. A second
  // opening replaces the previous object, and the session is pointed at the new one.
  Relations = std::make_unique<TRelationsSelectionMoteur>(Dialogues.Source());
  s.Relations = Relations.get();
  // The school parameters give no reading of these settings yet: each keeps the value of a
  // base that does not use it.
  s.ParametresBase = {};
}

void TLiaisonFicheCours::BaseFermee(TNetBase& base) {
  // Compared by address: closing a base other than the current one changes nothing.
  if (Dialogues.Base != &base) return;
  Fiche->DefinirSourceDiagnostic(nullptr);
  Fiche->hide();
  TSessionSelection& s = SessionSelection(Dialogues);
  s.ContexteOffre = nullptr;
  s.MoteurOffre = nullptr;
  // Cleared before Relations is destroyed, so the session never keeps a dangling pointer.
  s.Relations = nullptr;
  s.ParametresBase = {};
  Relations.reset();
  Dialogues.FicheCours().Vider();
  Dialogues.Base = nullptr;
  Dialogues.SourceDonnee = nullptr;
  if (Grilles != nullptr && Grilles->Base == &base) Grilles->Base = nullptr;
}

}  // namespace brevanor
