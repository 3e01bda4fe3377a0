/*
 * Lists rooms and room groups with a counter in the title bar, and reuses that list in a modal
 * window that extracts rooms or takes them away. The kind logic holds the grid, the form adds the
 * counter, and the window's variant moves just the list panel into a host. Selection and the
 * current list display are shared through SelectionsParGenre(), and the showing of groups' rooms
 * through AfficherSallesDesGroupes(). While it lives, the window puts its own list in the shared
 * entry, and its destructor must undo this before the list is freed.
 */
#include "ui/sheets/members/FicheListeSalles.h"

#include <QResizeEvent>
#include <utility>

#include "kernel/Traduire.h"
#include "model/people/Salles.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/models/CatalogueListes.h"

namespace brevanor {

namespace {

QString flsTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The height is a 23-pixel button with 4 pixels above and below: 4 + 23 + 4 = 31.
constexpr int flsHauteurBoutons = 31, flsLargeurBoutons = 460;

}  // namespace

// Copies the shared selection, so the result stays valid if that selection changes; without a kit
// context there is none to read and the result is empty.
std::vector<std::uint32_t> TSourcesSallesSelectionnees::Selectionnes() {
  std::vector<std::uint32_t> r;
  if (ContexteKit() == nullptr) return r;
  const TypeTableauIndices& s = SelectionsParGenre()[EntreeSelectionsSalles].Selection;
  for (std::uint32_t i = 0; i < s.Nombre(); ++i) r.push_back(s.Elements()[i]);
  return r;
}

// ---- The kind logic

TLogiqueListeSalles::TLogiqueListeSalles(TNetBase* base)
    : TCustomFicheListeSalles(base, &Sources), Controle(new TBVSkinListe(this)) {
  Controle->SetFixedRows(2);
  Controle->SetZoKOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
  Controle->SetNombreTris(1);
  Controle->SetAvecBoutonCle(true);
  Controle->SetAvecBoutonDeploiement(true);
  Controle->SetAideBoutonCle(flsTexte("FicListeSalleHintPersonnaliserListe"));
  // The creation row's texts belong to the inner list, so they are set only when it exists.
  if (TZoKStringList* interne = Controle->ListeInterne()) {
    interne->LibelleCreationCourt = flsTexte("FicListeSalleNouveauCourt");
    interne->LibelleCreationLong = flsTexte("FicListeSalleNouveauLong");
  }
  // ApresSelection is looked up at each event, so it can be set after construction, as the
  // extraction window does.
  Controle->SurSelection = [this](QWidget*) {
    if (ApresSelection) ApresSelection();
  };
  // The switch is shared, so with a composition the displays are refreshed together; otherwise
  // this list refreshes itself. The button is updated last, from the new value. The extraction
  // window replaces this handler with its own.
  Controle->OnBoutonDeploiementClick = [this](QWidget*) {
    AfficherSallesDesGroupes() = !AfficherSallesDesGroupes();
    if (Composition() != nullptr) ActualiserAffichages(true, false, 1);
    else Actualiser(0);
    MettreAJourBoutonComposantes();
  };
  Titre = flsTexte("FicListeSalleTitre");
  TitreSelection = flsTexte("FicListeSalleTitreLong");
}

void TLogiqueListeSalles::EnregistrerColonnes(std::span<const TColonneFicheListe>) {
  // The old columns go first, so registering again does not add the same columns twice.
  Controle->SupprimerColonnes();
  EnregistrerColonnesSalles();
}

// The handler is taken off while the rows are selected, then put back. Left in place, a selection
// set by code would be reported as if the user had made it.
void TLogiqueListeSalles::AppliquerSelection(const TypeTableauIndices& selection) {
  TSelectEvent signal = std::exchange(Controle->SurSelection, nullptr);
  TCustomFicheListeSalles::AppliquerSelection(selection);
  Controle->SurSelection = std::move(signal);
}

void TLogiqueListeSalles::MettreAJourBoutonComposantes() {
  const bool deployee = AfficherSallesDesGroupes();
  // The hint tells what the next click does, not the current state: when the rooms are shown, it
  // offers to hide them.
  Controle->SetAideBoutonDeploiement(
      flsTexte(deployee ? "FicListeSallesMasquerSallesDuGroupe" : "FicListeSallesAfficherSallesDuGroupe"));
  Controle->SetEstDeployee(deployee);
}

// Positions run from 1 to the row count included. Rows flagged LigneSalleMembre are left out: 10
// rows of which 3 carry the flag count as 7.
std::uint32_t TLogiqueListeSalles::SallesListees() {
  std::uint32_t n = 0;
  TContenuListe& c = Contenu().Contenu;
  for (std::uint32_t p = 1; p <= c.NombreLignes(); ++p)
    if (const TypeLigneListe* l = c.LigneALaPosition(p); l != nullptr && (l->GenreLigne & LigneSalleMembre) == 0) ++n;
  return n;
}

// Counts the selection as it stands in the grid, whereas the window's buttons use the shared
// selection.
TComptesListeSalles TLogiqueListeSalles::Comptes() {
  TypeTableauIndices selection;
  selection.Initialiser();
  LireSelection(selection);
  return CompterListeSalles(Contenu().Genre.GetBase(), selection.Nombre());
}

QString TLogiqueListeSalles::TexteCompteur() {
  TNetBase* base = Contenu().Genre.GetBase();
  return QString::fromStdString(
      TexteCompteurSalles(SallesListees(), TAccesSalles::NombreSallesExtraites(base, true), TAccesSalles::Nombre(base)));
}

// ---- The room list form

TFicheListeSalles::TFicheListeSalles(TServicesFichesListes& services, TNetBase* base, const char* membre)
    : TFicheListe<TLogiqueListeSalles>(*MembreFicheListe(membre), {}, services, base) {
  Forme.LibelleExtraction->setToolTip(flsTexte("FicListeSalleHintExtraction"));
  // Whenever the list asks for its information to be shown, the counter is written again.
  Liste()->SurAfficherInfos = [this](QWidget*) { Compter(); };
}

void TFicheListeSalles::Compter() {
  // The form writes its own counter first and this one replaces it, so the order matters. With an
  // application present but no base loaded, the form's text stays; without a kit context or
  // application, that test is skipped and the counter is written.
  Forme.Compter();
  if (ContexteKit() != nullptr && EtatAffichages().Application != nullptr && !ApplicationKit().BaseChargee()) return;
  Forme.LibelleExtraction->SetCaption(TexteCompteur());
}

// The base installation comes first; the counter and the deploy button then reflect the list it
// has set up.
void TFicheListeSalles::Installer(QWidget* hote, std::uint16_t options) {
  TFicheListe<TLogiqueListeSalles>::Installer(hote, options);
  Compter();
  MettreAJourBoutonComposantes();
}

void TFicheListeSalles::Actualiser(std::uint8_t option) {
  TFicheListe<TLogiqueListeSalles>::Actualiser(option);
  Compter();
}

// ---- The extracted rooms' list

TListeSalleExtraite::TListeSalleExtraite(TServicesFichesListes& services, TNetBase* base)
    : TFicheListeSalles(services, base, "TListeSalleExtraite") {}

// Does not go through the form's own installation, since the host receives the list panel and
// nothing else of the form. Bit 8 is removed from the options and the rest kept: 12 becomes 4.
void TListeSalleExtraite::Installer(QWidget* hote, std::uint16_t options) {
  Forme.Preparer(options & static_cast<std::uint16_t>(~8u));
  Forme.LectureSeule = true;
  InitialiserColonnes(0);
  TBVSkinListe& l = *Liste();
  // Deletion is removed here, after the constructor of the kind logic has set it; the window
  // itself removes creation.
  l.SetZoKOptions(l.ZoKOptions() & static_cast<TZoKOptions>(~AvecSuppression));
  Forme.PanneauListe->setParent(hote);
  PlacerDansHote();
  // Qt hides a widget when its parent changes, so the panel must be shown again after the move.
  Forme.PanneauListe->show();
  // Applied last, once the columns and the panel are in place.
  if (ContexteKit() != nullptr) AppliquerSelection(SelectionsParGenre()[Forme.Membre.GenreSelection].Selection);
}

void TListeSalleExtraite::PlacerDansHote() {
  QWidget* hote = Forme.PanneauListe->parentWidget();
  // The window lays itself out once before the list is installed; the panel is then still in its
  // own form and must not be resized.
  if (hote == nullptr || hote == Forme.PanneauFenetre) return;
  Forme.PanneauListe->setGeometry(0, 0, hote->width(), hote->height());
  const int b = Forme.PanneauListe->EpaisseurBordure();
  // The list sits inside the border on each side: a host of 460 by 300 with a border of 2 gives
  // 456 by 296. The floor of 0 covers a host smaller than its two borders.
  Liste()->setGeometry(b, b, std::max(0, hote->width() - 2 * b), std::max(0, hote->height() - 2 * b));
}

void TListeSalleExtraite::Actualiser(std::uint8_t option) {
  // Calls the list form directly and writes the counter itself, then fits the panel to the host
  // again in case the refresh moved it.
  TFicheListe<TLogiqueListeSalles>::Actualiser(option);
  Compter();
  PlacerDansHote();
}

// The panel goes back to its own form because a Qt parent deletes its children: left in the host,
// it would be destroyed with it.
void TListeSalleExtraite::Detacher() {
  Contenu().Contenu.Vider();
  Forme.PanneauListe->hide();
  Forme.PanneauListe->setParent(Forme.PanneauFenetre);
}

// ---- The extracted rooms window

TFormSalleExtraite* TFormSalleExtraite::Creer(TNetBase* base, TServicesFichesListes& services) {
  // Dessiner is registered under the class name as the step that builds the window's content. The
  // cast leaves a window of another type untouched.
  EnregistrerConstructeurFenetreArrondie("TFormSalleExtraite", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFormSalleExtraite*>(fenetre)) f->Dessiner();
  });
  auto f = std::make_unique<TFormSalleExtraite>();
  // Dessiner reads both pointers to build the list, so they must be set before Initialiser.
  f->Base = base;
  f->Services = &services;
  f->Initialiser();
  f->Disposer();
  f->ActualiserFenetre();
  // Ownership passes to the caller, which must free the window.
  return f.release();
}

void TFormSalleExtraite::Dessiner() {
  setObjectName("FormSalleExtraite");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(flsTexte("FicListeSalleExtraiteTitre"));
  PanelListe = new TBVSkinPanel(this);
  PanelListe->setObjectName("PanelListe");
  PanelListe->BevelOuter = bvNone;
  PanelBoutons = new TBVSkinPanel(this);
  PanelBoutons->setObjectName("PanelBoutons");
  PanelBoutons->BevelOuter = bvNone;
  PanelBoutons->resize(flsLargeurBoutons, flsHauteurBoutons);
  const auto bouton = [this](const char* nom, const char* cle, int gauche, int largeur) {
    auto* b = new TBVbsSkinButton(PanelBoutons);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(flsTexte(cle));
    b->setGeometry(gauche, 4, largeur, 23);
    return b;
  };
  // Each button starts 4 pixels after the end of the previous one: 4 + 100 + 4 = 108, 108 + 130 +
  // 4 = 242, 242 + 130 + 4 = 376. The last ends at 456, which leaves 4 of the bar's 460.
  BtnToutExtraire = bouton("BtnToutExtraire", "FicListeSalleExtraiteToutExtraire", 4, 100);
  BtnExtraireSelec = bouton("BtnExtraireSelec", "FicListeSalleExtraiteExtraireSelec", 108, 130);
  BtnEnleverSelec = bouton("BtnEnleverSelec", "FicListeSalleExtraiteEnleverSelec", 242, 130);
  BtnFermer = bouton("BtnFermer", "FicListeSalleExtraiteFermer", 376, 80);
  BtnFermer->ModalResult = 1;
  BtnToutExtraire->OnClick = [this](QWidget*) { ExtractionSalle(ExtraireToutesSalles); };
  BtnExtraireSelec->OnClick = [this](QWidget*) { ExtractionSalle(ExtraireSallesSelection); };
  BtnEnleverSelec->OnClick = [this](QWidget*) { ExtractionSalle(EnleverSallesSelection); };

  ListeSalles = std::make_unique<TListeSalleExtraite>(*Services, Base);
  ListeSalles->ApresSelection = [this] { MettreAJourBoutons(); };
  // Replaces the kind logic's handler, so that the deploy button refreshes this window and its
  // buttons and not the program's other displays.
  ListeSalles->Liste()->OnBoutonDeploiementClick = [this](QWidget*) { BasculerSallesDesGroupes(); };
  // The room genre's list display is this list while the window lives.
  TypeInfosListe& genre = SelectionsParGenre()[EntreeSelectionsSalles];
  ListePrecedente = genre.ListeCourante;
  // The empty deleter makes this a reference that owns nothing: ListeSalles alone frees the list.
  // The shared entry must therefore let go of it before ListeSalles is reset.
  ReferencePropre = std::shared_ptr<IAffichageListe>(ListeSalles.get(), [](IAffichageListe*) {});
  genre.ListeCourante = ReferencePropre;
  TBVSkinListe& l = *ListeSalles->Liste();
  // Without creation, the list needs one fixed row instead of the two set by the kind logic.
  l.SetZoKOptions(l.ZoKOptions() & static_cast<TZoKOptions>(~AvecCreation));
  l.SetFixedRows(1);
  l.SetAvecBoutonCle(false);
  // PanelListe gets its size first, because installing the list fits it to that panel.
  Disposer();
  ListeSalles->Installer(PanelListe, 0);
}

TFormSalleExtraite::~TFormSalleExtraite() {
  if (ListeSalles) {
    // Detached while PanelListe still exists, so the list panel is back in its own form before the
    // window's children are destroyed.
    ListeSalles->Detacher();
    TypeInfosListe& genre = SelectionsParGenre()[EntreeSelectionsSalles];
    // The former display is given back only if the entry still holds this window's list; one set
    // by someone else in the meantime is kept.
    if (genre.ListeCourante == ReferencePropre) genre.ListeCourante = ListePrecedente;
    ReferencePropre.reset();
    ListeSalles.reset();
  }
}

void TFormSalleExtraite::Disposer() {
  // Can be called before Dessiner has made the panels; there is then nothing to place.
  if (PanelListe == nullptr) return;
  // The layout is worked out from the button bar's size and moved to the origin of the contents
  // area. The list is fitted last, to the panel's new size.
  const TDispositionSallesExtraites d = DisposerSallesExtraites(PanelBoutons->width(), PanelBoutons->height());
  const QRect client = contentsRect();
  PanelListe->setGeometry(VersQRect(d.Liste).translated(client.topLeft()));
  PanelBoutons->setGeometry(VersQRect(d.Boutons).translated(client.topLeft()));
  SetClientWidth(d.LargeurClient);
  SetClientHeight(d.HauteurClient);
  if (ListeSalles) ListeSalles->PlacerDansHote();
}

void TFormSalleExtraite::ActualiserFenetre() {
  if (!ListeSalles) return;
  ListeSalles->Actualiser(0);
  TBVSkinListe& l = *ListeSalles->Liste();
  // Set again after each refresh, so the list keeps its single fixed row.
  l.SetFixedRows(1);
  MettreAJourBoutons();
}

void TFormSalleExtraite::MettreAJourBoutons() {
  if (!ListeSalles) return;
  const TComptesListeSalles c = ListeSalles->Comptes();
  // The selection is the shared one, which the extraction works on; without a kit context it
  // counts as 0.
  const std::uint32_t selection = ContexteKit() != nullptr ? SelectionsParGenre()[EntreeSelectionsSalles].Selection.Nombre() : 0;
  const TEtatBoutonsSallesExtraites e = EtatBoutonsSallesExtraites(c.Total, ListeSalles->SallesListees(), selection);
  BtnToutExtraire->SetEnabled(e.ToutExtraire);
  BtnExtraireSelec->SetEnabled(e.ExtraireSelection);
  BtnEnleverSelec->SetEnabled(e.EnleverSelection);
  ListeSalles->Compter();
}

void TFormSalleExtraite::ExtractionSalle(std::uint8_t tag) {
  if (!ListeSalles) return;
  // Qualified because the method hides the free function of the same name. The tag is one of the
  // three values given by the buttons, and the refresh that follows shows the new extraction and
  // button states.
  brevanor::ExtractionSalle(ListeSalles->Contenu().Genre, tag);
  ActualiserFenetre();
}

void TFormSalleExtraite::BasculerSallesDesGroupes() {
  // Changed before the refresh, because refilling the list reads the switch through its sources.
  AfficherSallesDesGroupes() = !AfficherSallesDesGroupes();
  ActualiserFenetre();
  ListeSalles->MettreAJourBoutonComposantes();
}

int OuvrirSallesExtraites(TNetBase* base, TServicesFichesListes& services) {
  // The window is freed after Executer has given its result, and its destructor then restores the
  // former list display.
  const std::unique_ptr<TFormSalleExtraite> f(TFormSalleExtraite::Creer(base, services));
  return f->Executer();
}

}  // namespace brevanor
