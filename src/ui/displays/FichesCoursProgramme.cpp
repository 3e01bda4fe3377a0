/*
 * Answers the course sheet routines from what the program holds at the moment of the call, on base
 * 0 alone. Display queries and commands look up their window, interfacer or module again each time
 * and fall back to false, 0, an empty list or no action when it is absent. TFichesCoursProgramme
 * holds the routines' context and realigns its base, facade and global record before its
 * operations, and also when the chained base hooks report an opening or a closing. The hooks reach
 * the contexts through a list that the constructor and destructor keep up to date. The main menu
 * form's adapter goes through the displays' module to the same context.
 */
#include "ui/displays/FichesCoursProgramme.h"

#include <QWidget>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationZOK.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/courses/Cours.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/ChoixListesFicheDialogue.h"
#include "ui/coursedialogs/FicheMatieresRemplacement.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/displays/FicheAffCoursRessource.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/ModuleAffichages.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FicheCrsNonPlaces.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/DialoguesImpressionListes.h"
#include "ui/resources/courses/ListeCours.h"

namespace brevanor {

namespace {

// The displays and the course sheet work on the main base.
constexpr std::int32_t fcpBase = 0;

// The link is looked up at each call and may be null, so callers test the result and do not keep
// it.
TFicheCours* fcpFenetre(TApplicationClientServeur& application) {
  TLiaisonFicheCours* liaison = LiaisonFicheCoursDe(application.Contexte(), fcpBase);
  return liaison != nullptr ? &liaison->Fenetre() : nullptr;
}

// The resident sheet's session context once its base is open; nil otherwise.
TContexteDialoguesCours* fcpDialogues(TApplicationClientServeur& application) {
  // Two separate conditions: the window can exist while its session has no base, and the routines
  // given this context work on that base.
  TFicheCours* fenetre = fcpFenetre(application);
  return fenetre != nullptr && fenetre->Dialogues().Base != nullptr ? &fenetre->Dialogues() : nullptr;
}

}  // namespace

// The grids' record comes first, the dialogs' own is the fallback. The record returned can
// therefore change when a grid context appears or goes, which is why Synchroniser takes its
// address again instead of relying on the one it had.
TypeFicheCours& FicheCoursGlobaleProgramme(TApplicationClientServeur& application) {
  if (TContexteGrilles* grilles = ContexteGrilles()) return grilles->FicheCours;
  return ContexteDialoguesCours(application.Contexte()).FicheCours();
}

// --- The displays -------------------------------------------------------------------------------

bool TAffichagesFichesCoursProgramme::GrilleZoomOuverte() { return FicheAffGrilleZoomOuverte(); }

bool TAffichagesFichesCoursProgramme::GrilleZoomVisible() { return FicheAffGrilleZoomVisible(); }

bool TAffichagesFichesCoursProgramme::PlanningOuvert() { return FicheAffPlanningOuverte(); }

bool TAffichagesFichesCoursProgramme::CoursDUneRessourceOuvert() { return FicheAffCoursDeRessourceOuverte(); }

std::uint8_t TypeGroupeDeTravailCourant() { return TypeGroupeDeTravailAffiche(); }

std::uint8_t TAffichagesFichesCoursProgramme::GenreGroupeDeTravail() { return TypeGroupeDeTravailCourant(); }

bool TAffichagesFichesCoursProgramme::EstAffichageCourant(const char* groupe, const char* onglet,
                                                          const char* affichage) {
  // The application may be of another kind than the graphical one; no display is then current.
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application);
  return zok != nullptr && zok->EstAffichageCourant(groupe, onglet, affichage);
}

std::uint8_t TAffichagesFichesCoursProgramme::GenreAffichageCourant() {
  // The qualified name reaches the free function; unqualified, the method would call itself
  // without end. The 0 given without a kit context lies outside 2, 3, 5 and 6, so Synchroniser
  // then notes a display without a course sheet.
  return ContexteKit() != nullptr ? brevanor::GenreAffichageCourant() : 0;
}

void TAffichagesFichesCoursProgramme::MasquerFicheCours() {
  if (TFicheCours* fenetre = fcpFenetre(Application)) fenetre->hide();
}

void TAffichagesFichesCoursProgramme::ChoisirModeFicheCours(std::uint8_t mode) {
  if (TFicheCours* fenetre = fcpFenetre(Application)) fenetre->ChoisirMode(mode);
}

void TAffichagesFichesCoursProgramme::ActualiserFicheCours(bool afficher) {
  TLiaisonFicheCours* liaison = LiaisonFicheCoursDe(Application.Contexte(), fcpBase);
  // The link is enough to reach the adapter, but nothing is refreshed until the sheet's session
  // has its base.
  if (liaison == nullptr || fcpDialogues(Application) == nullptr) return;
  // The grids' adapter makes the record again from its courses and refreshes the window.
  liaison->AdaptateurGrilles().Rafraichir();
  // Second pass for a refresh that must not bring the window up. The mark is raised after the
  // adapter's refresh and just before the window's own, so this call finds it set whatever the
  // first pass left there.
  if (!afficher) {
    TContexteDialoguesCours& d = liaison->Fenetre().Dialogues();
    d.FicheCoursARafraichir = true;
    liaison->Fenetre().ActualiserFicheCours(d.FicheCours(), false);
  }
}

void TAffichagesFichesCoursProgramme::ActualiserSyntheseFicheCours(TypeFicheCours& fiche) {
  // The summary is made for the record received, which need not be the global one; the qualified
  // name avoids a call back into this method.
  if (TContexteDialoguesCours* d = fcpDialogues(Application)) brevanor::ActualiserSyntheseFicheCours(*d, fiche);
}

void TAffichagesFichesCoursProgramme::MasquerBlocsFlottants() {
  if (TModuleAffichagesApplication* module = ModuleAffichagesDe(Application))
    TInterfaceurDeFicheZOK::MasquerBlocsFlottants(module->Affichages(), PorteeToutesGrilles);
}

void TAffichagesFichesCoursProgramme::ExecuterTraitementGrilleZoom(const char* traitement) {
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  // The search fills the pointer and its result says whether it may be used; with no zoomed grid
  // the treatment is dropped silently.
  if (TrouverInterfaceurAffGrilleZoom(zoom)) zoom->ExecuterTraitement(traitement, nullptr, false);
}

void TAffichagesFichesCoursProgramme::ExecuterTraitementPlanning(const char* traitement) {
  TInterfaceurAffPlanning* planning = nullptr;
  if (TrouverInterfaceurAffPlanning(planning)) planning->ExecuterTraitement(traitement, nullptr, false);
}

void TAffichagesFichesCoursProgramme::ActualiserCoursNonPlaces() { ActualiserCrsNonPlaces(); }

void TAffichagesFichesCoursProgramme::ActualiserAffichages() {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true);
}

void TAffichagesFichesCoursProgramme::ActualiserAffichageCourant() {
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application)) zok->ActualiserAffichageCourant(0);
}

// --- The course sheet's choosers -----------------------------------------------------------------

TAffichagesFichesCoursProgramme::TAffichagesFichesCoursProgramme(TApplicationClientServeur& application)
    : Application(application) {}

// Defined here because the header only declares the types its unique_ptr members own. Members are
// destroyed in reverse order of declaration: the dialog first, then the application and source
// objects it was made on.
TAffichagesFichesCoursProgramme::~TAffichagesFichesCoursProgramme() = default;

// Keeps one dialog for as long as the base pointer stays the same, so successive choices reuse it.
// The pointer returned remains owned here and is no longer valid once a call with another base has
// remade the dialog.
TFicheSelection* TAffichagesFichesCoursProgramme::DialogueSelection() {
  TContexteDialoguesCours& d = ContexteDialoguesCours(Application.Contexte());
  if (d.Base == nullptr) return nullptr;
  if (Dialogue == nullptr || BaseSelection != d.Base) {
    // The old dialog must go before the two assignments below destroy the source and the
    // application object it was created with.
    Dialogue.reset();
    BaseSelection = d.Base;
    SourceSelection = std::make_unique<TSourceSelectionBase>(d.Base);
    ApplicationSelection = std::make_unique<TApplicationSelectionContexte>(d);
    // The source is lent by reference and the application object by plain pointer; both stay owned
    // by this object and must live as long as the dialog.
    Dialogue.reset(TFicheSelection::Creer(SessionSelection(d), *SourceSelection, ApplicationSelection.get()));
    Dialogue->hide();
  }
  return Dialogue.get();
}

// Builds a request, runs the shared dialog on it and lets the request's validation routine fill
// the result. For a room with a weight of 3 the result holds {number, 3}; with a weight of 0 it
// holds {number, 1}; other genres count 1 whatever the weight.
std::vector<IAffichagesFichesCours::TRessourceChoisieFiche> TAffichagesFichesCoursProgramme::ChoisirRessourcesFiche(
    std::uint8_t genre) {
  std::vector<TRessourceChoisieFiche> choisies;
  TFicheSelection* dialogue = DialogueSelection();
  if (dialogue == nullptr) return choisies;
  TContexteDialoguesCours& d = ContexteDialoguesCours(Application.Contexte());
  TDemandeChoixLibre demande;
  demande.Genre = genre;
  // A dialog's list asks with its working sheet; otherwise the course sheet window itself.
  if (const TDemandeListeFiche* liste = DemandeListeFicheEnCours(); liste != nullptr && liste->Fiche != nullptr) {
    demande.FicheControle = liste->Fiche;
    // A list that names no control of its own is replaced by the dialog itself.
    demande.Controle = liste->Controle != nullptr ? liste->Controle : dialogue;
  } else if (TFicheCours* fenetre = fcpFenetre(Application)) {
    demande.FenetreFicheCours = fenetre;
  }
  // The rows picked, read while the dialog still shows: a room as many times as asked.
  demande.Validation = [dialogue, &choisies, genre] {
    // This routine works on references to locals of the method, so it must not be called after the
    // method has returned.
    TListeSelection& table = dialogue->Session->Liste;
    // Selected rows are numbered from 1, hence the inclusive bound.
    for (int i = 1; i <= dialogue->ListeSelection->NombreLignesSelectionnees(); ++i) {
      const std::uint32_t ligne = dialogue->ListeSelection->LigneSelectionnee(i);
      // The move must succeed and also end on the row asked for; otherwise the current article
      // would belong to another row.
      if (!table.AllerALigne(ligne) || table.LigneDeArticle() != ligne) continue;
      const TypeLigneSelection* l = table.Courante();
      // Rows of another genre, partition rows and rows without a number are selectable in the list
      // but name no resource to add.
      if (l == nullptr || l->Genre != genre || l->EstPartition != 0 || l->Numero == 0) continue;
      choisies.push_back({l->Numero, genre == GenreSalle ? std::max<std::uint32_t>(l->Poids, 1) : 1});
    }
    return true;
  };
  // The validation may already have filled the list when the dialog ends with another result than
  // 1, so the picks are dropped here.
  if (ChoisirRessourceLibre(*dialogue, d, EtatChoix, demande) != 1) choisies.clear();
  return choisies;
}

void TAffichagesFichesCoursProgramme::ActualiserCoursPlanningConseils(std::uint32_t cours, bool visible) {
  TInterfaceurAffPlanningConseil* planning = nullptr;
  if (!TrouverInterfaceurAffPlanningConseil(planning)) return;
  // The interfacer can be found without a sheet behind it, so the sheet is tested on its own. The
  // update's result is deliberately ignored.
  if (const TRef<IFicheAffPlanningConseil> fiche = planning->Fiche())
    (void)fiche->MettreAJourCoursDansPlanningConseils(cours, visible);
}

void TAffichagesFichesCoursProgramme::MasquerSelectionRessourcesFiche() {
  if (Dialogue != nullptr) Dialogue->hide();
}

// Unlike the resource chooser, this one makes its dialog, session and source for a single call.
// The picks are returned as {subject, 0}, in the order of the selected rows.
std::vector<std::pair<std::uint32_t, std::int32_t>> TAffichagesFichesCoursProgramme::ChoisirMatieresFiche() {
  std::vector<std::pair<std::uint32_t, std::int32_t>> choisies;
  TContexteDialoguesCours& d = ContexteDialoguesCours(Application.Contexte());
  if (d.Base == nullptr) return choisies;
  // Every subject but the empty one, codes as the grids' preference shows them.
  TSourceSelectionBase toutes(d.Base);
  std::vector<std::uint32_t> matieres = toutes.Elements(GenreSourceMatieres);
  // The empty subject is an element of the source like the others and has to be taken out by its
  // number.
  std::erase(matieres, toutes.Vide(GenreSourceMatieres));
  TContexteGrilles* grilles = ContexteGrilles();
  const bool codes = grilles != nullptr && grilles->GetPreferences().AfficherCodesMatieres();
  // The session and the source are declared before the dialog made on them, so they are destroyed
  // after it.
  TSessionSelection session;
  TSourceMatieresAffichees source(d.Base, std::move(matieres));
  std::unique_ptr<TFicheSelection> f = PreparerSelectionMatieresRemplacement(session, source, codes);
  f->SetCaption(QString::fromStdString(TraduireOuCle("FicMatieMatieres")));
  if (f->BoutonAnnuler != nullptr) f->BoutonAnnuler->SetCaption(QString::fromStdString(TraduireOuCle("FicMatieBoutonFermer")));
  // Beside the list asking, or the course sheet window.
  const TDemandeListeFiche* liste = DemandeListeFicheEnCours();
  // The control of the asking list wins over the course sheet window; both may be missing, and the
  // rectangle below then stays at zero.
  QWidget* reference = liste != nullptr && liste->Controle != nullptr ? liste->Controle : fcpFenetre(Application);
  TRect ancre{};
  if (reference != nullptr && reference->isVisible()) {
    // The rectangle is in screen coordinates with its right and bottom edges excluded: a control
    // 300 wide whose left edge is at 100 gives 100 to 400.
    const QPoint o = reference->mapToGlobal(QPoint(0, 0));
    ancre = {o.x(), o.y(), o.x() + reference->width(), o.y() + reference->height()};
  }
  session.Etat.PlacerPresDuRectangle = true;
  if (f->Executer(ancre, f->NombreLignesListe(), {}, {}, false, 0) != 1 || f->ListeSelection == nullptr) return choisies;
  // The rows are read after the dialog has closed but while it and its session still exist.
  for (int i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
    if (session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(i)) && session.Liste.Courante() != nullptr)
      choisies.emplace_back(session.Liste.Courante()->Numero, 0);
  return choisies;
}

// --- The context --------------------------------------------------------------------------------

namespace {

// Plain pointers, not owned: the constructor adds its object and the destructor removes it. The
// class forbids copying, so an entry's address stays right for the object's life.
std::vector<TFichesCoursProgramme*> fichesProgramme;  // the live ones, in their making order

// One link in the chain of base hooks. It passes the events to all live contexts and to the hooks
// that were registered before it.
class TCrochetsFichesCoursProgramme : public ICrochetsAffichagesBase {
 public:
  explicit TCrochetsFichesCoursProgramme(ICrochetsAffichagesBase* suivants) : Suivants(suivants) {}
  // The hooks registered before first at an opening (the resident sheet is there), last at a
  // closing.
  void BaseOuverte(TNetBase& base) override {
    if (Suivants != nullptr) Suivants->BaseOuverte(base);
    for (TFichesCoursProgramme* f : fichesProgramme) f->BaseOuverte(base);
  }
  void BaseFermee(TNetBase& base) override {
    // The contexts drop their pointers to the base before the earlier hooks handle its closing.
    for (TFichesCoursProgramme* f : fichesProgramme) f->BaseFermee(base);
    if (Suivants != nullptr) Suivants->BaseFermee(base);
  }
  // The hooks found at registration, possibly null; they are not owned and are put back at
  // removal.
  ICrochetsAffichagesBase* Suivants;
};

// Non-null exactly while the hooks are registered; both routines below rely on it.
TCrochetsFichesCoursProgramme* crochetsFichesProgramme = nullptr;

}  // namespace

void InscrireCrochetsFichesCoursProgramme() {
  // A second registration would chain a new object before the first, and the contexts would
  // receive the events twice.
  if (crochetsFichesProgramme != nullptr) return;
  crochetsFichesProgramme = new TCrochetsFichesCoursProgramme(CrochetsAffichagesModule());
  InscrireCrochetsAffichagesModule(crochetsFichesProgramme);
}

void RetirerCrochetsFichesCoursProgramme() {
  if (crochetsFichesProgramme == nullptr) return;
  if (CrochetsAffichagesModule() == crochetsFichesProgramme)
    InscrireCrochetsAffichagesModule(crochetsFichesProgramme->Suivants);
  delete crochetsFichesProgramme;
  crochetsFichesProgramme = nullptr;
}

// The displays are attached before the first alignment, which asks them for the current genre.
// That alignment is needed for a base already open, since its opening event has passed.
TFichesCoursProgramme::TFichesCoursProgramme(TApplicationClientServeur& application)
    : Application(application), Affichages(application) {
  Fiches.Affichages = &Affichages;
  fichesProgramme.push_back(this);
  Synchroniser();
}

TFichesCoursProgramme::~TFichesCoursProgramme() {
  fichesProgramme.erase(std::remove(fichesProgramme.begin(), fichesProgramme.end(), this), fichesProgramme.end());
}

// Base, facade and global record are set together: without a base all three are null, so testing
// the base or the record is enough for the operations below. The base is looked up without being
// required to exist.
void TFichesCoursProgramme::Synchroniser() {
  TNetBase* base = Application.Contexte().BaseExistante(fcpBase);
  Fiches.Base = base;
  Fiches.Facade = base != nullptr ? TEmploiDuTemps::Instance(Application.Contexte(), fcpBase) : nullptr;
  Fiches.FicheGlobale = base != nullptr ? &FicheCoursGlobaleProgramme(Application) : nullptr;
  // What the menu rules keep: the current display's genre is 2, 3, 5 or 6.
  const std::uint8_t genre = Affichages.GenreAffichageCourant();
  // Genre 3, for instance, gives true, while 7 or the 0 of an absent display gives false.
  Fiches.GenreAffichageAvecFicheCours = genre == 2 || genre == 3 || genre == 5 || genre == 6;
}

// The same object is returned for the life of this one; calling again refreshes its contents,
// including through references already held.
TContexteFichesCours& TFichesCoursProgramme::Contexte() {
  Synchroniser();
  return Fiches;
}

void TFichesCoursProgramme::BaseOuverte(TNetBase& base) {
  // Base numbers repeat from one application context to another, so the context is compared as
  // well as the number.
  if (base.Contexte() == &Application.Contexte() && base.GetNumero() == fcpBase) Synchroniser();
}

void TFichesCoursProgramme::BaseFermee(TNetBase& base) {
  // The pointer is compared, not the number: a base this context never held changes nothing here.
  if (Fiches.Base != &base) return;
  Fiches.Base = nullptr;
  Fiches.Facade = nullptr;
  Fiches.FicheGlobale = nullptr;
  // The selected courses and the one being processed are numbers of the closed base and would
  // designate other courses in the next one.
  Fiches.CoursSelectionnes.Vider();
  Fiches.CoursEnTraitement = 0;
}

void TFichesCoursProgramme::RestreindreFicheCoursARessource(std::uint8_t genre, std::uint32_t ressource) {
  TContexteFichesCours& k = Contexte();
  if (k.Base != nullptr && k.FicheGlobale != nullptr) RetirerCoursHorsRessourceFiche(genre, ressource, *k.FicheGlobale);
}

std::vector<std::uint32_t> TFichesCoursProgramme::CopierSelectionFicheCours() {
  TTableauIndices cours;
  // The method of the same name hides the free routine, hence the qualified call. Without a global
  // record the table stays empty and so does the result.
  if (Contexte().FicheGlobale != nullptr) brevanor::CopierSelectionFicheCours(cours);
  std::vector<std::uint32_t> numeros;
  cours.VersTableauCardinal(numeros);
  return numeros;
}

void TFichesCoursProgramme::AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) {
  TContexteFichesCours& k = Contexte();
  // Showing courses needs the kit as well as the base; if either is missing, the selection and the
  // sheet are left as they were.
  if (k.Base == nullptr || ContexteKit() == nullptr) return;
  TTableauIndices numeros;
  for (const std::uint32_t n : cours) numeros.Inserer(n);
  brevanor::AfficherCoursDansFiches(numeros, k.FicheGlobale);
}

// Replaces the sheet's contents rather than adding to them. The order matters: record reset,
// courses added on the given weeks, summary computed from the full record, window refreshed last.
void TFichesCoursProgramme::ReinitialiserFicheCours(const std::vector<std::uint32_t>& cours,
                                                    const TypeDomaineHebdomadaire& semaines) {
  TContexteFichesCours& k = Contexte();
  TContexteDialoguesCours* d = fcpDialogues(Application);
  // Tested before the record is touched, so its contents survive when the session is not open.
  if (k.FicheGlobale == nullptr || d == nullptr) return;
  TypeFicheCours& fiche = *k.FicheGlobale;
  InitialiserTypeFicheCours(*d, fiche);
  for (const std::uint32_t n : cours) brevanor::AjouterCoursFicheCours(*d, n, false, fiche, semaines);
  brevanor::ActualiserSyntheseFicheCours(*d, fiche);
  if (TFicheCours* fenetre = fcpFenetre(Application)) fenetre->RafraichirFicheCours(fiche);
}

void TFichesCoursProgramme::RouvrirGrilleZoom() {
  TContexteFichesCours& k = Contexte();
  if (ContexteKit() != nullptr) OuvrirGrilleCoursSelectionnesListe(k);
}

// ---- The main menu form's course sheet.

TFichesCoursProgramme* TFichesCoursEtConseilsProgramme::Fiches() const {
  // Looked up at each call because the module can come and go; the callers accept null.
  TModuleAffichagesApplication* module = ModuleAffichagesDe(Application);
  return module != nullptr ? &module->FichesCours : nullptr;
}

namespace {
// A local static is built on first use, so the routine can be installed at any moment, even during
// the program's static initialisation.
std::function<void()>& fcpCacheFicheConseils() {
  static std::function<void()> cacher;
  return cacher;
}
}  // namespace

// A new routine replaces the previous one, and an empty one withdraws it.
void DefinirCacheFicheConseils(std::function<void()> cacher) { fcpCacheFicheConseils() = std::move(cacher); }

void TFichesCoursEtConseilsProgramme::CacherFicheConseils() {
  // Calling an empty std::function throws, hence the test.
  if (fcpCacheFicheConseils()) fcpCacheFicheConseils()();
}

void TFichesCoursEtConseilsProgramme::CacherFicheCours() {
  if (TFichesCoursProgramme* f = Fiches()) f->Contexte().GetAffichages().MasquerFicheCours();
}

std::vector<std::uint32_t> TFichesCoursEtConseilsProgramme::CoursAffiches() const {
  TFichesCoursProgramme* f = Fiches();
  return f != nullptr ? f->CopierSelectionFicheCours() : std::vector<std::uint32_t>{};
}

void TFichesCoursEtConseilsProgramme::RemplirFicheCours(const std::vector<std::uint32_t>& cours) {
  TFichesCoursProgramme* f = Fiches();
  TNetBase* base = Application.Contexte().BaseParNumero(fcpBase);
  // Without the module or the base the sheet keeps its present courses.
  if (f == nullptr || base == nullptr) return;
  f->ReinitialiserFicheCours(cours, DomaineAffiche(Application.Contexte(), fcpBase).Domaine);
}

void TFichesCoursEtConseilsProgramme::AfficherFicheCours() {
  if (TFichesCoursProgramme* f = Fiches()) f->Contexte().GetAffichages().ActualiserFicheCours(true);
}

std::vector<std::uint32_t> TFichesCoursEtConseilsProgramme::CoursDeRessource() const {
  std::vector<std::uint32_t> cours;
  const TFicheAffCoursRessource* fiche = FicheAffCoursDeRessource();
  if (fiche == nullptr) return cours;
  // Repeated courses are dropped and the order of first appearance is kept: rows for 12, 7 and 12
  // give 12, 7.
  for (const TLigneCoursDeRessource& l : fiche->Contenu().Lignes())
    if (l.EstLigneCours() && std::find(cours.begin(), cours.end(), l.Cours) == cours.end()) cours.push_back(l.Cours);
  return cours;
}

bool TFichesCoursEtConseilsProgramme::CoursExiste(std::uint32_t cours) const {
  TNetBase* base = Application.Contexte().BaseParNumero(fcpBase);
  return base != nullptr && TCours::Existe(base, cours);
}

}  // namespace brevanor
