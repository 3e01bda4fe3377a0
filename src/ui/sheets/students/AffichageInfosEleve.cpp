/*
 * Fills two displays from the students' selection by lending panels to the student identity and
 * guardians windows. The kit context answers from the running application what the displays ask:
 * base, selected students, current genre and work group. The information sheet swaps the hosted
 * window when its page changes, and a refresh recomputes title, visible parts and hosted content
 * in that order. Hosting and releasing go through free functions, so a display releases what it
 * hosted when it is left. The builders and the hosted windows refer to one context, which has to
 * outlive them.
 */
#include "ui/sheets/students/AffichageInfosEleve.h"

#include <QEvent>
#include <memory>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/models/AffichageInfosEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

QString aieTraduire(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The panel belongs to its Qt parent, which deletes it; callers keep a plain pointer.
TZoKPanel* aiePanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

}  // namespace

// ---- Contexts

std::string IContexteFichesEleves::MessageAucuneSession() { return ServicesFichesEleves().MessageAucuneSession(); }

TNetBase* TContexteFichesElevesKit::Base() { return BaseApplicationFiches(); }

// Without a running kit the list is empty, which the displays treat as nobody selected.
std::vector<std::uint32_t> TContexteFichesElevesKit::ElevesSelectionnes() {
  std::vector<std::uint32_t> eleves;
  if (ContexteKit() == nullptr) return eleves;
  // The selection's elements as the students' list reads them (elements it gives no student
  // for are left out); before any students' list has said how, the elements are the students.
  const TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageEleves];
  TypeTableauIndices ressources;
  if (infos.RessourceDElement)
    (void)RessourcesSelectionnees(GenreAffichageEleves, ressources);
  else
    for (std::uint32_t i = 1; i <= infos.Selection.Nombre(); ++i) (void)ressources.Ajouter(infos.Selection.Element(i));
  // Element() counts from 1 while Elements() is a plain run of Nombre() values, so the copy needs
  // no index shift.
  eleves.assign(ressources.Elements(), ressources.Elements() + ressources.Nombre());
  return eleves;
}

bool TContexteFichesElevesKit::ModeConsultation() { return ConsultationCadres(); }

// The cast yields null both for no base and for a base of another class, so either case reads as
// students not managed.
bool TContexteFichesElevesKit::GestionEleves() {
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base());
  return zok != nullptr && LireChamp<ChampGestionEleves>(zok->Infos());
}

std::uint8_t TContexteFichesElevesKit::GenreAffichage() { return ContexteKit() != nullptr ? GenreAffichageCourant() : 0; }

// The genre indexes the table of selections, so its bound is tested before the table is read.
bool TContexteFichesElevesKit::SelectionAffichage() {
  const std::uint8_t g = GenreAffichage();
  return g < NombreGenresAffichage && SelectionsParGenre()[g].Selection.Nombre() > 0;
}

// Any link of the chain may be absent: the kit, the work groups, the current display or its group.
// The first one missing makes the answer 0.
std::uint8_t TContexteFichesElevesKit::TypeGroupe() {
  TGroupesDeTravailApp* groupes = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  TAffichage* affichage = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
  auto* groupe = affichage != nullptr ? dynamic_cast<TGroupeDeTravailApp*>(affichage->GroupeDeTravail()) : nullptr;
  return groupe != nullptr ? groupe->TypeGroupe : 0;
}

bool TContexteFichesElevesKit::GestionCourrier() { return FonctionnaliteApplicationFiches("GestionCourrier"); }

void TContexteFichesElevesKit::CliquerBoutonPrincipal(const std::string& nom) { CliquerBoutonPrincipalFiches(nom); }

void TContexteFichesElevesKit::ActualiserListe(bool notifier) { ActualiserListeApplicationFiches(notifier); }

// ---- What both displays share

TFicheAffichageEleve::TFicheAffichageEleve(IContexteFichesEleves& contexte, QWidget* parent)
    : TFicheAffichagePersonne("PanelInfosEleve", parent), PanelInfosEleve(PanelInfos), Contexte(contexte) {}

TFicheAffichageEleve::~TFicheAffichageEleve() = default;

// The hosted identity content is placed again when its panel changes size, but not while nothing
// is hosted. The event then goes on to the base class, so the resize itself still takes effect.
bool TFicheAffichageEleve::eventFilter(QObject* o, QEvent* e) {
  if (o == PanelIdentiteEleve && e->type() == QEvent::Resize && IdentiteEleveHebergee()) PlacerIdentiteEleve();
  return TFicheAffichagePersonne::eventFilter(o, e);
}

// The display's own work group comes first; the context's current one serves a display that has
// none or isn't attached yet, as during construction.
std::uint8_t TFicheAffichageEleve::TypeGroupeAffichage() {
  auto* g = Affichage != nullptr ? dynamic_cast<TGroupeDeTravailApp*>(Affichage->GroupeDeTravail()) : nullptr;
  return g != nullptr ? g->TypeGroupe : Contexte.TypeGroupe();
}

// ---- The information sheet

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(IContexteFichesEleves& contexte, QWidget* parent)
    : TFicheAffichageEleve(contexte, parent) {
  FormCreate();
}

TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve() = default;

// Builds the widgets before the first AfficherFiche, which uses the page control and both the
// identity and message panels without testing them. Nothing is hosted here: that waits for
// Heberger or a page change.
void TFicheAffichageInfosEleve::FormCreate() {
  PanelInfosEleve->hide();
  OngletInfosEleve = new TBVbsSkinPageControl(PanelInfosEleve);
  OngletInfosEleve->setObjectName("OngletInfosEleve");
  TabIdentite = new TBVbsSkinTabSheet(OngletInfosEleve, aieTraduire("FicAffInfosEleveIdentite"));
  TabIdentite->setObjectName("TabIdentite");
  TabResponsable = new TBVbsSkinTabSheet(OngletInfosEleve, aieTraduire("FicAffInfosEleveResponsables"));
  TabResponsable->setObjectName("TabResponsable");
  PanelIdentiteEleve = aiePanneau(TabIdentite, "PanelIdentiteEleve");
  PanelResponsable = aiePanneau(TabResponsable, "PanelResponsable");
  for (TZoKPanel* p : {PanelIdentiteEleve, PanelResponsable}) SetAlign(p, alClient);
  PanelIdentiteEleve->installEventFilter(this);
  PanelMessage = aiePanneau(PanelInfosEleve, "PanelMessage");
  // Every change of page is allowed.
  OngletInfosEleve->OnChange = [this](QWidget*) {
    if (!Chargement) OngletInfosEleveChange();
  };
  // Lowered once the pages exist; from here on a page change hosts the matching window.
  Chargement = false;
  AfficherFiche(false);
}

// Records the management state in Gestion, which DisposerCorps reads later to know whether the
// identity panel is placed by its page or by hand. The session message is asked of the context for
// the meetings' work group alone; other groups pass an empty text.
void TFicheAffichageInfosEleve::AfficherFiche(bool visible) {
  const bool rencontres = TypeGroupeAffichage() == TypeGroupeRENC;
  PanelMessage->Caption = aieTraduire(CleMessageInfosEleve(rencontres, rencontres ? Contexte.MessageAucuneSession() : std::string()));
  PanelMessage->update();
  Gestion = Contexte.GestionEleves();
  const TFacesInfosEleve faces = FacesInfosEleve(Gestion, visible);
  // The identity part in its page while the students are managed, else directly in the sheet.
  QWidget* parent = Gestion ? static_cast<QWidget*>(TabIdentite) : PanelInfosEleve;
  // Moving is done only when the parent really changes. Qt hides a widget given a new parent,
  // hence the show() afterwards. Outside the page the alignment is dropped because DisposerCorps
  // sets the geometry itself. The hosted content moves along with its panel.
  if (PanelIdentiteEleve->parentWidget() != parent) {
    PanelIdentiteEleve->setParent(parent);
    SetAlign(PanelIdentiteEleve, Gestion ? alClient : alNone);
    PanelIdentiteEleve->show();
  }
  OngletInfosEleve->setVisible(faces.Onglets);
  // While students are managed the page control decides what is seen, so the panel's own
  // visibility is left alone; the show() above restores it when it returns to its page.
  if (!Gestion) PanelIdentiteEleve->setVisible(faces.IdentiteSeule);
  PanelMessage->setVisible(faces.Message);
  PanelInfosPreResize();
}

void TFicheAffichageInfosEleve::Entrer() { Actualiser(0); }

// Either window may be hosted, depending on the page, so both are released.
void TFicheAffichageInfosEleve::Sortir() {
  LibererIdentiteEleve();
  RetirerResponsablesEleve();
}

// Students may be selected while the current display is about something else: the title is then
// emptied and the message replaces the sheet, whatever the list holds. Rehosting comes before the
// two refreshes, so that they reach the window just hosted.
void TFicheAffichageInfosEleve::Actualiser(std::uint8_t) {
  const std::vector<std::uint32_t> eleves = Contexte.ElevesSelectionnes();
  const bool concerne = AffichageConcerneEleves(Contexte.GenreAffichage(), Contexte.SelectionAffichage());
  AppliquerTitre(concerne ? TitreAffichageEleves(Contexte.Base(), eleves) : TTitreAffichageFiche{});
  const bool gestion = Contexte.GestionEleves();
  AfficherFiche(concerne && !eleves.empty());
  // The management switched off while the guardians' page was shown: the identity part alone.
  if (!gestion && ResponsablesEleveHeberges()) OngletInfosEleveChange();
  ActualiserIdentiteEleve();
  ActualiserResponsablesEleve();
}

void TFicheAffichageInfosEleve::Heberger(QWidget* parent) {
  TFormAffichageZOK::Heberger(parent);
  // The page the display remembers, the first one when it names none.
  Chargement = true;
  // SetTabIndex may fire OnChange; with Chargement raised the handler ignores it. The explicit
  // call below then hosts exactly once, even when the index was already the right one and no
  // change is signalled.
  OngletInfosEleve->SetTabIndex(PageAffichageInfosEleve(PageMemorisee(), Contexte.GestionEleves()));
  Chargement = false;
  OngletInfosEleveChange();
}

// Releases both windows before hosting the one of the page, so the identity and guardians windows
// are not hosted here together. Entered from a page change, from Heberger and from a refresh that
// finds management switched off.
void TFicheAffichageInfosEleve::OngletInfosEleveChange() {
  LibererIdentiteEleve();
  RetirerResponsablesEleve();
  const bool gestion = Contexte.GestionEleves();
  // Without management the page control is hidden and its index means nothing, so the identity
  // page is forced.
  const int page = gestion ? OngletInfosEleve->TabIndex() : PageIdentiteEleve;
  PanelInfosPreResize();
  if (page == PageIdentiteEleve)
    HebergerIdentiteEleve(PanelIdentiteEleve, Contexte);
  else if (page == PageResponsablesEleve)
    AfficherResponsablesEleve(PanelResponsable, Contexte);
  // The forced identity page is not remembered. If the guardians' page was remembered and
  // management goes off, the display shows the identity part but the memory still names the
  // guardians.
  if (gestion) MemoriserPage(page);
}

// Sets the width alone; the height in taille stays as the caller gave it. The meetings' work group
// has its own width rule.
void TFicheAffichageInfosEleve::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(LargeurAffichageInfosEleve(disposition.NiveauLargeur,
                                             TypeGroupeAffichage() == TypeGroupeRENC));
}

// Sheet and message share the same zone since AfficherFiche shows one in place of the other.
// Inside its page the identity panel is aligned to fill it and needs no geometry here.
void TFicheAffichageInfosEleve::DisposerCorps(const QRect& zone) {
  OngletInfosEleve->setGeometry(zone);
  PanelMessage->setGeometry(zone);
  if (!Gestion) PanelIdentiteEleve->setGeometry(zone);
}

// ---- The identity-only display

TFicheAffichageIdentiteEleve::TFicheAffichageIdentiteEleve(IContexteFichesEleves& contexte, QWidget* parent)
    : TFicheAffichageEleve(contexte, parent) {
  PanelIdentiteEleve = aiePanneau(PanelInfosEleve, "PanelIdentiteEleve");
  PanelIdentiteEleve->installEventFilter(this);
  Chargement = false;
}

TFicheAffichageIdentiteEleve::~TFicheAffichageIdentiteEleve() = default;

// Hosting comes first so that the refresh finds the identity window in place. There are no pages
// here, hence no page change to do it.
void TFicheAffichageIdentiteEleve::Entrer() {
  HebergerIdentiteEleve(PanelIdentiteEleve, Contexte);
  Actualiser(0);
}

void TFicheAffichageIdentiteEleve::Sortir() { LibererIdentiteEleve(); }

void TFicheAffichageIdentiteEleve::Actualiser(std::uint8_t) {
  const std::vector<std::uint32_t> eleves = Contexte.ElevesSelectionnes();
  PanelIdentiteEleve->setVisible(!eleves.empty());
  // Several students give a count in the title, so three selected go through
  // TexteElevesSelectionnes(3); one or none go through the common title rule. With none the
  // identity panel is hidden as well.
  if (eleves.size() > 1)
    PanelTitre->SetCaption(QString::fromStdString(TexteElevesSelectionnes(eleves.size())));
  else
    AppliquerTitre(TitreAffichageEleves(Contexte.Base(), eleves));
  ActualiserIdentiteEleve();
}

void TFicheAffichageIdentiteEleve::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(LargeurAffichageIdentiteEleve(disposition.NiveauLargeur));
}

void TFicheAffichageIdentiteEleve::DisposerCorps(const QRect& zone) { PanelIdentiteEleve->setGeometry(zone); }

// ---- Registration

void EnregistrerAffichagesInfosEleve(IContexteFichesEleves& contexte) {
  // The builder keeps a reference to the context, not a copy, and makes a new parentless display
  // at each call. The class name must match the one given to RetirerClasseFiche.
  EnregistrerClasseFiche("TFicheAffichageInfosEleve",
                         [&contexte] { return static_cast<QWidget*>(new TFicheAffichageInfosEleve(contexte)); });
  EnregistrerClasseFiche("TFicheAffichageIdentiteEleve",
                         [&contexte] { return static_cast<QWidget*>(new TFicheAffichageIdentiteEleve(contexte)); });
}

void RetirerAffichagesInfosEleve() {
  RetirerClasseFiche("TFicheAffichageInfosEleve");
  RetirerClasseFiche("TFicheAffichageIdentiteEleve");
}

namespace {
// Empty until the start function fills it, which lets the stop function tell whether there is
// anything to undo.
std::unique_ptr<TContexteFichesElevesKit>& aieContexte() {
  static std::unique_ptr<TContexteFichesElevesKit> contexte;
  return contexte;
}
}  // namespace

// The context is made first because the builders registered next refer to it.
void DemarrerAffichagesInfosEleve() {
  aieContexte() = std::make_unique<TContexteFichesElevesKit>();
  EnregistrerAffichagesInfosEleve(*aieContexte());
}

// Does nothing when not started or already stopped. The builders are taken out first, so no new
// display can be made over the context while it is being dismantled.
void ArreterAffichagesInfosEleve() {
  if (!aieContexte()) return;
  RetirerAffichagesInfosEleve();
  // The windows hosted over the program's context give their panels back before it goes.
  LibererIdentiteEleve();
  RetirerResponsablesEleve();
  aieContexte().reset();
}

}  // namespace brevanor
