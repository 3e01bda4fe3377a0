/*
 * Puts a list control in a titled frame, with a foldable page of not-placed courses under it, and
 * ties it to the column catalogue, the selection sets kept by genre and the displays. The form
 * wires the list's events when it is built; Preparer then fixes the options and the read-only
 * state that PreparerColonnes turns into list options, Heberger moves the frame into its host and
 * Quitter takes it back. Events go out through the services and through hooks such as Trier or
 * SupprimerSelection, which may be unset. EnregistrerFichesListes fills the unset services and
 * registers a builder for each window class, and RetirerFichesListes removes the same classes.
 */
#include "ui/sheets/FormeFicheListe.h"

#include <QMouseEvent>
#include <memory>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "app/application/ApplicationClientServeur.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FicheCrsNonPlaces.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EditeurColonnes.h"
#include "ui/resources/FicheListeClasses.h"
#include "ui/resources/FicheListeGroupes.h"
#include "ui/resources/SuppressionClasses.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/FicheListeCours.h"
#include "ui/sheets/members/ListesClassesGroupes.h"

namespace brevanor {

namespace {

constexpr std::uint8_t fflGenreCours = 7;
constexpr int fflHauteurTitre = 20, fflLargeurCompteur = 70;

// The kit context is tested first, so without one the displays' state is not read. Without a kit
// or an application the answer is false, and the form counts as editable.
bool fflModeConsultation() {
  const TContexteKit* k = ContexteKit();
  return k != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().ModeConsultation();
}

// False also means that there is no application at all; Compter therefore tests for the
// application itself before it takes false as "no base".
bool fflBaseChargee() {
  const TContexteKit* k = ContexteKit();
  return k != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().BaseChargee();
}

}  // namespace

// The catalogue is looked up at each call, so one installed later is picked up; without one the
// empty catalogue keeps the returned reference valid.
ICatalogueColonnes& TContextePeintresForme::Catalogue() {
  ICatalogueColonnes* c = CatalogueColonnesListes();
  return c != nullptr ? *c : Vide;
}

std::uint8_t TContextePeintresForme::ModeAffichageCourant() { return Forme.Groupe(); }

std::string TContextePeintresForme::FormaterMinutes(std::int32_t minutes) {
  // The sign is taken off first because -30 / 60 is 0 and would lose it. -75 gives "-1h15", -30
  // gives "-0h30" and 65 gives "1h05", the minutes padded to two digits.
  const std::int32_t m = minutes < 0 ? -minutes : minutes;
  const std::string reste = std::to_string(m % 60);
  return (minutes < 0 ? "-" : "") + std::to_string(m / 60) + "h" + (reste.size() < 2 ? "0" : "") + reste;
}

ICatalogueColonnes& TContexteEditeurFicheListe::Catalogue() {
  ICatalogueColonnes* c = CatalogueColonnesListes();
  return c != nullptr ? *c : Vide;
}

std::uint8_t TContexteEditeurFicheListe::ModeAffichageCourant() { return Forme.Groupe(); }

std::string TContexteEditeurFicheListe::ColonneTri(std::uint8_t, int niveau) { return Forme.Liste.GetColonneTri(niveau); }

void TContexteEditeurFicheListe::SetColonneTri(std::uint8_t, int niveau, const std::string& identifiant) {
  // Only the first sort level is taken from the editor; others are dropped. Without a Trier hook
  // the criterion is still stored, and the next AppliquerCatalogueColonnes uses it.
  if (niveau != 1) return;
  Forme.CritereTri = CritereDeColonne(Forme.Membre, identifiant);
  if (Forme.Trier) Forme.Trier(Forme.CritereTri);
}

bool TContexteEditeurFicheListe::LargeursParDefaut(std::uint8_t, const std::string& identifiant,
                                                   std::array<std::int32_t, 10>& largeurs) {
  const std::uint8_t numero = CritereDeColonne(Forme.Membre, identifiant);
  // 0 means that the identifier is not a column of this member; largeurs is then left as it was.
  if (numero == 0) return false;
  // The qualified name is needed: inside this method the plain name finds the method itself and
  // hides the free function.
  largeurs = brevanor::LargeursParDefaut(Forme.Membre.Table, numero);
  return true;
}

int TContexteEditeurFicheListe::EntreeLargeurCourante() { return Forme.Niveau(); }

void TContexteEditeurFicheListe::RafraichirGroupesDeTravail() {
  // Outside a composition there is no layout to redo, for instance when the form is used on its
  // own.
  if (Forme.Fiche.Composition() != nullptr) RedisposerAffichage();
}

void TContexteEditeurFicheListe::RafraichirAffichageCourant() {
  if (Forme.Fiche.Composition() != nullptr) ActualiserAffichages(false);
}

// The panels and labels form a tree of Qt children under the form and are destroyed with it. The
// list is made by the caller and only moved into PanneauListe here. Brancher comes last, once the
// controls that the handlers use exist.
TFormeFicheListe::TFormeFicheListe(TCustomFicheListe& fiche, TBVSkinListe& liste, const TMembreFicheListe& membre,
                                   std::vector<TColonneFicheListe> colonnes, TServicesFichesListes& services)
    : Membre(membre),
      ColonnesDessin(std::move(colonnes)),
      Services(services),
      PanneauFenetre(new TBVSkinPanel(&fiche)),
      PanneauTitre(new TBVSkinPanelTitre(PanneauFenetre)),
      LibelleExtraction(new TBVLabel(PanneauTitre)),
      LibelleSelection(new TBVLabel(PanneauTitre)),
      PanneauListe(new TBVSkinPanel(PanneauFenetre)),
      PanneauCoursNonPlaces(new TBVSkinPanel(PanneauFenetre)),
      PageCoursNonPlaces(new TBVbsSkinPageControlPopup(PanneauCoursNonPlaces)),
      TabCoursNonPlaces(new TBVbsSkinTabSheet(PageCoursNonPlaces, QString::fromStdString(TraduireOuCle("FicCrsNPCoursNonPlaces")))),
      TabEleve(new TBVbsSkinTabSheet(PageCoursNonPlaces, QString::fromStdString(TraduireOuCle("FicListeOngletEleves")))),
      Fiche(fiche),
      Liste(liste) {
  PanneauFenetre->BevelOuter = bvNone;
  PanneauTitre->SetTypeTitre(TT_Principal);
  LibelleExtraction->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LibelleSelection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Liste.setParent(PanneauListe);
  Liste.SetAvecBoutonCle(true);
  PanneauCoursNonPlaces->BevelOuter = bvNone;
  // The pupils' tab is created but kept hidden, so the not-placed courses are the page that shows.
  TabEleve->SetTabVisible(false);
  PageCoursNonPlaces->SetActivePage(TabCoursNonPlaces);
  PageCoursNonPlaces->SetHauteurDeployee(HauteurPageDeployee);
  PageCoursNonPlaces->FinChargement();
  PageCoursNonPlaces->SurDeploiement = [this](QWidget*) { ChangementPliage(); };
  // Both panels start hidden: Heberger shows the frame, and Disposer decides whether the
  // not-placed courses appear.
  PanneauCoursNonPlaces->hide();
  PanneauFenetre->hide();
  Brancher();
}

TFormeFicheListe::~TFormeFicheListe() {
  // Quitter clears the flag when it releases the window, so leaving and then destroying the form
  // does not release it twice.
  if (NonPlacesInstalles && Services.LibererCoursNonPlaces) Services.LibererCoursNonPlaces();
}

void TFormeFicheListe::ChangementPliage() {
  // The fold is remembered by member class, and only while the page is active, so a fold made
  // while it is inactive does not replace the user's choice.
  if (NonPlaces.Active) Services.Etat.SetRepliee(Membre.Classe, !PageCoursNonPlaces->Deploye());
  Disposer();
}

std::uint8_t TFormeFicheListe::Groupe() const {
  // Both the composition and the display must exist before the form is asked for its group;
  // otherwise the services' default group stands in for it.
  return Fiche.Composition() != nullptr && Fiche.Affichage() != nullptr ? Fiche.TypeGroupe() : Services.GroupeSansComposition;
}

std::uint8_t NiveauLargeurCourant() {
  // Without a kit the level is 0. The column widths are read and written for this level.
  return ContexteKit() != nullptr ? EtatAffichages().DispositionCourante.IndexNiveau : 0;
}

std::uint8_t TFormeFicheListe::Niveau() const { return NiveauLargeurCourant(); }

bool TFormeFicheListe::Consultation() const { return fflModeConsultation(); }

void TFormeFicheListe::Brancher() {
  // The three requests share one rule. They read LectureSeule through the form when the event
  // comes, so a state set later by Preparer counts without wiring them again.
  Liste.SurRequeteCreation = [this](QWidget*, TListCoord) { return RequeteEditionAcceptee(Consultation(), !LectureSeule); };
  Liste.SurRequeteModification = [this](QWidget*, TListCoord) {
    return RequeteEditionAcceptee(Consultation(), !LectureSeule);
  };
  Liste.SurRequeteSuppression = [this](QWidget*, TListCoord) {
    return RequeteEditionAcceptee(Consultation(), !LectureSeule);
  };
  Liste.SurSuppression = [this](QWidget*) {
    // A deletion that does not come from the keyboard is first offered to the zoomed grid as a
    // drop. The order of the tests keeps a key press from ever calling DeposerSurGrilleZoom, and
    // IssueSuppression then decides from the source, the drop's result and the read-only state.
    const bool clavier = Liste.SuppressionClavierEnCours();
    const bool depose = !clavier && Services.DeposerSurGrilleZoom && Services.DeposerSurGrilleZoom();
    if (IssueSuppression(clavier, depose, Consultation() || LectureSeule) == TIssueSuppression::Supprimer &&
        SupprimerSelection)
      SupprimerSelection();
  };
  // The handler already on the list is captured before it is replaced, and runs last. The grid's
  // mark is cleared before NotifierSelection, which refreshes the displays; in the other order
  // they would be refreshed with the mark still set.
  Liste.SurSelection = [this, suite = Liste.SurSelection](QWidget* emetteur) {
    if (Services.SelectionHorsGrille) Services.SelectionHorsGrille();
    NotifierSelection(true);
    if (suite) suite(emetteur);
  };
  Liste.SurAfficherInfos = [this](QWidget*) { Compter(); };
  Liste.OnBoutonCleClick = [this](QWidget*) { PersonnaliserListe(); };
  // The group and the level go in as functions because both can change after construction; a
  // column change is then written under those in force at that moment.
  EnregistrerChangementsColonnes(Liste, Membre, [this] { return Groupe(); }, [this] { return Niveau(); });
  Liste.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    // The list has already changed its sort column; this turns that column into the member's
    // criterion. The list is redrawn even when no Trier hook is set.
    CritereTri = CritereDeColonne(Membre, Liste.GetColonneTri(1));
    if (Trier) Trier(CritereTri);
    Liste.Invalidate();
  };
  Liste.OnMouseDown = [this, suite = Liste.OnMouseDown](QWidget* emetteur, Qt::MouseButton bouton,
                                                        Qt::KeyboardModifiers touches, int x, int y) {
    // The list's earlier handler runs first, so the cell and the column under the pointer are
    // worked out from the state it leaves.
    if (suite) suite(emetteur, bouton, touches, x, y);
    const TListCoord cellule = Liste.CelluleAuPoint(x, y, Liste.CalculerInfosDessin());
    const bool famille = Membre.ColonneFamille != nullptr && Liste.NomColonneEnX(x) == Membre.ColonneFamille;
    if (!OuvreMenuFamilles(Membre, bouton == Qt::LeftButton, cellule.Y, famille) || !Services.OuvrirMenuFamilles) return;
    // Row 0 is the title row: the menu opens at the lower left corner of the clicked column's
    // title, turned into screen coordinates.
    const TRect titre = Liste.RectangleDeCellule(cellule.X, 0);
    const QPoint coin = Liste.ListeInterne()->mapToGlobal(QPoint(titre.Left, titre.Bottom));
    Services.OuvrirMenuFamilles(MenuFamilles(Services.Familles ? Services.Familles() : std::vector<std::string>{}), coin);
  };
}

void TFormeFicheListe::PersonnaliserListe() {
  // Both editors get the same follow-up, which puts the edited catalogue back on the list; a set
  // service replaces the standard editor entirely.
  auto apres = [this] { AppliquerCatalogueColonnes(); };
  if (Services.PersonnaliserColonnes)
    Services.PersonnaliserColonnes(ContexteEditeur, &Liste, Membre.NumeroListe, apres);
  else
    TFicheEditionDesListes::Personnaliser(ContexteEditeur, &Liste, Membre.NumeroListe, apres);
}

void TFormeFicheListe::Preparer(std::uint16_t options) {
  OptionsInstallation = options;
  // The member must allow the page and the installation must ask for it with bit 8: options of 12
  // ask for it (12 & 8 is 8), options of 4 do not.
  AvecNonPlaces = Membre.AvecNonPlaces && (options & 8) != 0;
  if (AvecNonPlaces && !NonPlacesInstalles && Services.IntegrerCoursNonPlaces) {
    // Its multi-selection title shows while more than one row of the list is selected.
    Services.IntegrerCoursNonPlaces(
        TabCoursNonPlaces, [this] { return Liste.NombreLignesSelectionnees() > 1; }, [this] { Disposer(); });
    // The flag keeps a second Preparer from integrating the window again before Quitter has
    // released it.
    NonPlacesInstalles = true;
  }
  PanneauFenetre->hide();
  // Editing rights depend on the group, which can differ between installations, so they are worked
  // out again each time. PreparerColonnes reads the result and must therefore run after this.
  LectureSeule = !ListeEditable(Membre, Groupe());
}

void TFormeFicheListe::PreparerColonnes() {
  TZoKOptions o = Liste.ZoKOptions() | AvecSuppression;
  if (LectureSeule) {
    // The creation line is counted among the fixed rows, so one goes with it: 2 becomes 1, and the
    // title row always stays. Testing the option first keeps a second call from removing another
    // row.
    if (o & AvecCreation) {
      Liste.SetFixedRows(std::max(1, Liste.FixedRows() - 1));
      o &= static_cast<TZoKOptions>(~AvecCreation);
    }
    // This also takes off the deletion option added at the top. The cast is needed because ~ works
    // on a promoted integer.
    o &= static_cast<TZoKOptions>(~(AvecSuppression | AvecModification));
  }
  Liste.SetZoKOptions(o);
}

// Takes a snapshot of the named columns, numbered from 1, in the order of their numbers; the
// display order is in Position.
std::vector<TColonneFiche> ColonnesDeListe(TBVSkinListe& liste) {
  std::vector<TColonneFiche> r;
  for (int n = 1; n <= liste.NombreColonnesNommees(); ++n) {
    TColonneFiche c;
    c.Identifiant = liste.GetNomColonne(n);
    c.Largeur = liste.GetLargeurColonne(n);
    c.Position = liste.GetRangColonne(n);
    c.Autorisee = liste.ColonneAffichableParNumero(n);
    c.Affichee = liste.ColonneVisibleParNumero(n);
    r.push_back(std::move(c));
  }
  return r;
}

std::vector<TColonneFiche> AppliquerCatalogueAListe(TBVSkinListe& liste, ICatalogueColonnes* catalogue,
                                                    std::uint8_t groupe, const TMembreFicheListe& membre,
                                                    std::uint8_t niveau) {
  std::vector<TColonneFiche> colonnes = ColonnesDeListe(liste);
  // Without a catalogue the list's own settings are written back to it unchanged.
  if (catalogue != nullptr) colonnes = AppliquerCatalogue(*catalogue, groupe, membre, niveau, std::move(colonnes));
  for (const TColonneFiche& c : colonnes) {
    liste.SetLargeurColonneNommee(c.Identifiant, c.Largeur);
    liste.SetColonneAffichable(c.Identifiant, c.Autorisee);
    // A column shows only if it is both allowed and chosen: one marked as shown but not allowed
    // stays hidden.
    liste.AfficherColonne(c.Identifiant, c.Autorisee && c.Affichee);
  }
  // In display order, each at its rank (a column without row keeps its place among the others).
  for (std::size_t i = 0; i < colonnes.size(); ++i) liste.SetRangColonne(colonnes[i].Identifiant, static_cast<int>(i) + 1);
  // The caller gets the columns as applied, which AppliquerCatalogueColonnes needs to choose a
  // sort column.
  return colonnes;
}

// Writes the user's column changes to the catalogue as they happen. The handlers hold the list and
// the member by reference, so the member must live as long as they stay set. Without a catalogue
// the changes are not saved.
void EnregistrerChangementsColonnes(TBVSkinListe& liste, const TMembreFicheListe& membre,
                                    std::function<std::uint8_t()> groupe, std::function<std::uint8_t()> niveau) {
  // Moving one column shifts the rank of others, so the whole set is written and not just the
  // moved column.
  liste.OnColumnMoved = [&liste, &membre, groupe](QWidget*, int, int) {
    if (ICatalogueColonnes* c = CatalogueColonnesListes())
      EcrireDeplacementColonnes(*c, groupe(), membre, ColonnesDeListe(liste));
  };
  liste.SurTailleColonneChangee = [&liste, &membre, groupe, niveau](QWidget*, int numero) {
    ICatalogueColonnes* c = CatalogueColonnesListes();
    // Numbers outside 1 to the count of named columns have no identifier to save under and are
    // ignored.
    if (c == nullptr || numero < 1 || numero > liste.NombreColonnesNommees()) return;
    TColonneFiche colonne;
    colonne.Identifiant = liste.GetNomColonne(numero);
    colonne.Largeur = liste.GetLargeurColonne(numero);
    EcrireLargeurColonne(*c, groupe(), membre, colonne, niveau());
  };
}

std::vector<TColonneFiche> TFormeFicheListe::ColonnesListe() const { return ColonnesDeListe(Liste); }

void TFormeFicheListe::AppliquerCatalogueColonnes() {
  // The list is hidden while its columns change, so the steps in between are not painted.
  // AvantCatalogue runs before the catalogue is read, and ApresCatalogue once the list is back.
  Liste.hide();
  if (AvantCatalogue) AvantCatalogue();
  const std::vector<TColonneFiche> colonnes =
      AppliquerCatalogueAListe(Liste, CatalogueColonnesListes(), Groupe(), Membre, Niveau());
  // The choice starts from the current criterion and the columns as just applied. An empty answer
  // leaves the list's sort alone; in either case CritereTri is not changed here and Trier is not
  // called.
  const std::string tri = ColonneTriEffective(colonnes, CritereTri, Membre);
  if (!tri.empty()) Liste.SetColonneTri(1, tri);
  Liste.ReappliquerColonnes();
  Liste.show();
  if (ApresCatalogue) ApresCatalogue();
}

void TFormeFicheListe::Heberger(QWidget* hote, std::uint16_t options) {
  // Without a host the frame keeps its parent and its size.
  if (hote != nullptr) {
    PanneauFenetre->setParent(hote);
    PanneauFenetre->setGeometry(0, 0, hote->width(), hote->height());
  }
  // The caption is set before Disposer, which places the counters from the width of the title.
  PanneauTitre->SetCaption(Fiche.GetTitre(options));
  PanneauFenetre->show();
  Disposer();
}

void TFormeFicheListe::Compter() {
  // Only on a loaded base (a form outside the program counts its contents).
  if (ContexteKit() != nullptr && EtatAffichages().Application != nullptr && !fflBaseChargee()) return;
  TypeTableauIndices tous, listes;
  // The sets are initialised before the form's logic fills them; the counts come from the values
  // its two calls return.
  tous.Initialiser();
  listes.Initialiser();
  const int total = Fiche.TousLesElements(tous), listees = Fiche.ElementsAffiches(listes);
  LibelleExtraction->SetCaption(QString::fromStdString(
      TexteCompteurExtraction(static_cast<std::uint32_t>(listees), static_cast<std::uint32_t>(total))));
  // This counts the selected rows of the control, not the elements of the published selection set.
  LibelleSelection->SetCaption(QString::number(Liste.NombreLignesSelectionnees()));
  // The hook runs last so that a member can put its own text over these captions.
  if (ApresCompter) ApresCompter();
}

void TFormeFicheListe::Disposer() {
  const int l = PanneauFenetre->width(), h = PanneauFenetre->height();
  // Worked out again at each layout. An unset service counts as a single grid or as no course, and
  // a form without the page gets an empty state.
  if (AvecNonPlaces)
    NonPlaces = EtatNonPlaces(Services.PlusieursGrillesZoom && Services.PlusieursGrillesZoom(),
                              Services.NombreCoursNonPlaces ? Services.NombreCoursNonPlaces() : 0,
                              Services.Etat.Repliee(Membre.Classe));
  else
    NonPlaces = {};
  // The page takes the member's remembered fold while it has courses, folds without any.
  if (NonPlaces.Visible && PageCoursNonPlaces->Deploye() == NonPlaces.Repliee) PageCoursNonPlaces->Deployer(!NonPlaces.Repliee);
  // The open height depends on the frame's height, so it is set before the needed height is read;
  // the fold has also been settled by then.
  PageCoursNonPlaces->SetHauteurDeployee(HauteurPageNonPlaces(h));
  const int hauteurPage = PageCoursNonPlaces->HauteurNecessaire();
  // isHidden() tells whether the title itself was hidden. A title whose parents are not shown yet
  // still takes its 20 pixels, which isVisible() would miss.
  const TDispositionFicheListe d = DisposerFicheListe(Membre, l, h, PanneauTitre->isHidden() ? 0 : fflHauteurTitre,
                                                      PanneauListe->EpaisseurBordure(), NonPlaces.Visible, hauteurPage);
  PanneauTitre->setGeometry(VersQRect(d.Titre));
  const TCompteursTitreListe compteurs =
      DisposerCompteursTitre(d.Titre.Largeur(), fflHauteurTitre, PanneauTitre->LargeurTitre(), fflLargeurCompteur);
  for (const auto& [libelle, zone] : {std::pair{LibelleSelection, compteurs.Selection},
                                      std::pair{LibelleExtraction, compteurs.Extraction}}) {
    // An empty zone means that the title bar has no room for that counter, so its label is hidden
    // instead of being squeezed.
    libelle->setVisible(!zone.Vide());
    if (!zone.Vide()) libelle->setGeometry(VersQRect(zone));
  }
  PanneauListe->setGeometry(VersQRect(d.PanneauListe));
  Liste.setGeometry(VersQRect(d.Liste));
  PanneauCoursNonPlaces->setVisible(NonPlaces.Visible);
  if (NonPlaces.Visible) {
    // The rectangle is relative to the list panel, but the two panels are siblings in the frame,
    // so the list panel's top is added: with a top of 20, 300 to 400 becomes 320 to 420.
    TRect p = d.PanneauNonPlaces;
    p.Top += d.PanneauListe.Top;
    p.Bottom += d.PanneauListe.Top;
    PanneauCoursNonPlaces->setGeometry(VersQRect(p));
    // The page 10 pixels below the list, its tabs and the page area across the panel.
    PageCoursNonPlaces->setGeometry(d.Liste.Left, 10, std::max(0, d.Liste.Largeur()), hauteurPage);
    // An inactive page can still be visible: it is then disabled and its title has no count. With
    // 4 courses, an active page has " 4" after its title.
    DefinirActivation(PageCoursNonPlaces, NonPlaces.Active);
    DefinirActivation(TabCoursNonPlaces, NonPlaces.Active);
    QString titre = QString::fromStdString(TraduireOuCle(NonPlaces.Cle));
    if (NonPlaces.Active) titre += QStringLiteral(" ") + QString::number(NonPlaces.Nombre);
    TabCoursNonPlaces->SetCaption(titre);
    PageCoursNonPlaces->ActiverBouton();
  }
}

// Without a kit the reference selection always follows the selection.
bool SelectionSynchronisee() { return ContexteKit() == nullptr || EtatAffichages().MarquageSelection; }

void TFormeFicheListe::NotifierSelection(bool actualiser, bool ressourceCourante) {
  // This is a reference into the shared sets, so the selection is published by filling it in
  // place.
  TypeInfosListe& infos = SelectionsParGenre()[Membre.GenreSelection];
  infos.Selection.Initialiser();
  Fiche.LireSelection(infos.Selection);
  Fiche.AppliquerSelection(infos.Selection);
  // While marking is off, the reference keeps its earlier content. After {4, 9} was published with
  // marking on, selecting {7} with it off gives a selection of {7} and a reference of {4, 9}.
  if (SelectionSynchronisee()) {
    // The elements are appended below, so the set has to be emptied first or earlier selections
    // would pile up.
    infos.SelectionReference.Initialiser();
    for (std::uint32_t i = 0; i < infos.Selection.Nombre(); ++i)
      infos.SelectionReference.AjouterALaFin(infos.Selection.Elements()[i]);
  }
  if (ressourceCourante && Services.DefinirRessourceCourante) {
    const TRessourceCouranteListe r = RessourceCouranteDeSelection(
        infos.Selection, infos.SelectionReference, [this](std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) {
          std::uint32_t second = 0;
          std::uint8_t secondGenre = 0;
          return Fiche.RessourceDElement(element, numero, genre, second, secondGenre);
        });
    Services.DefinirRessourceCourante(r.Genre, r.Numero);
  }
  // The refresh comes last, so the displays find the new selection and the new current resource
  // already in place.
  if (actualiser && Fiche.Composition() != nullptr) ActualiserAffichages(false);
}

void TFormeFicheListe::Quitter() {
  if (NonPlacesInstalles && Services.LibererCoursNonPlaces) Services.LibererCoursNonPlaces();
  // Clearing the flag stops the destructor from releasing the window again and lets the next
  // Preparer integrate it afresh.
  NonPlacesInstalles = false;
  PanneauFenetre->hide();
  // The frame goes back under the form; left as a child of the host, it would be destroyed with
  // it.
  PanneauFenetre->setParent(&Fiche);
}

// ---- Display as a list

TFicheAffichageEnListe::TFicheAffichageEnListe(TServicesFichesListes& services)
    : PanelEnListe(new TBVSkinPanel(this)), Services(services) {
  PanelEnListe->hide();
}

void TFicheAffichageEnListe::Entrer() {
  AffichageListeActif = true;
  Actualiser(0);
}

void TFicheAffichageEnListe::Sortir() {
  // The course sheet is hidden while the display still counts as active; the flag drops
  // afterwards.
  if (Services.CacherFicheCours) Services.CacherFicheCours();
  AffichageListeActif = false;
}

void TFicheAffichageEnListe::Actualiser(std::uint8_t) {
  // The argument is not used. Only the course genre has a sheet to refresh here; for any other the
  // call does nothing.
  if (ContexteKit() != nullptr && GenreAffichageCourant() == fflGenreCours && Services.ActualiserFicheCours)
    Services.ActualiserFicheCours();
}

QWidget* TFicheAffichageEnListe::ControlePrincipal() { return PanelEnListe; }

// ---- The program's members

namespace {

// A window class name with the function that builds it. The name is a bare pointer, so it must
// come from a string literal or other lasting text.
struct TDeclarationFiche {
  const char* Classe;
  std::function<QWidget*(TContexteListes&, TServicesFichesListes&)> Construire;
};

// A member over its kind logic: its titles, its columns, its kind's share of the list module's
// context (none while no base is open: the build raises) and what it adds of its own.
template <class TLogique, class TContexte>
TDeclarationFiche fflMembre(const char* classe, const char* titre, const char* titreLong,
                            const std::vector<TColonneFicheListe>& colonnes, TContexte* (*part)(TContexteListes&),
                            void (*suite)(TFicheListe<TLogique>&) = nullptr) {
  // Everything is captured by copy except the columns, held by reference: the vector passed must
  // outlive the registration, as the constants and the static vector used below do.
  return {classe, [=, &colonnes](TContexteListes& contexte, TServicesFichesListes& services) -> QWidget* {
            // The kind's context is asked for when the window is built, not when it is registered,
            // so a base opened in between is found. The test comes before anything is allocated.
            TContexte* c = part(contexte);
            if (c == nullptr) throw std::runtime_error(std::string("liste sans base ouverte : ") + classe);
            // The member found is dereferenced at once, so each class name declared below must be
            // one that MembreFicheListe knows.
            auto* f = new TFicheListe<TLogique>(*MembreFicheListe(classe), colonnes, services, *c);
            f->Titre = QString::fromStdString(TraduireOuCle(titre));
            f->TitreSelection = QString::fromStdString(TraduireOuCle(titreLong));
            // The member's own additions come last, on a form that already has its titles.
            if (suite != nullptr) suite(*f);
            return f;
          }};
}

const std::vector<TColonneFicheListe> fflColonnesGroupes{
    {ColGroupeNom, 92, "FicListeGroupeHintNom"},         {ColGroupeEff, 42, "FicListeClasseHintEffectif"},
    {ColGroupeOcc, 42, "FicListeGroupeHintOccupation"},  {ColGroupeCalendrier, 42, "FicListeGroupeHintCalendrier"},
    {ColGroupePublicationImp, 42, "FicListeRessourceHintPublicationImp"}};

// The distribution displays' class list: name, level and headcount.
const std::vector<TColonneFicheListe> fflColonnesRepartitionClasses{
    {ColClasseNom, 80, "FicListeRepartitionClasseHintLibelle"},
    {ColClasseNiv, 50, "FicListeRepartitionClasseHintNiveau"},
    {ColClasseEff, 50, "FicListeRepartitionClasseHintEffectif"}};

// The course list registers the course columns of its own table (ColonnesCours.h).
const std::vector<TColonneFicheListe> fflColonnesCours;

// A fresh list at each call. Registration and removal both walk it, so a member added here is
// covered by both. The class list logic serves two names with different columns; the distribution
// one has no addition, hence no deletion hook from here.
std::vector<TDeclarationFiche> fflDeclarations() {
  return {
      fflMembre<TFicheListeClasses>(
          "TFicheListeClasses", "FicListeClasseTitre", "FicListeClasseTitreLongNonDeployee", ColonnesFicheListeClasses(),
          +[](TContexteListes& c) { return c.Classes.get(); },
          +[](TFicheListe<TFicheListeClasses>& f) {
            // The kind's deletion of the marked classes and parts, with its refusals and question.
            f.Forme.SupprimerSelection = [&f, suppression = std::make_shared<TServicesSuppressionClassesKit>()] {
              // The deletion services are in a shared pointer because std::function needs a
              // copyable closure; they last as long as the hook.
              SupprimerClassesEtPartiesSelectionnees(f.Contenu(), *suppression);
            };
            InstallerMembreClasses(f);
          }),
      fflMembre<TLogiqueListeCours>(
          "TFicheListeCours", "FicCoursCours", "FicCoursTitreLong", fflColonnesCours,
          +[](TContexteListes&) { return ContexteFichesCours(); }, &InstallerListeCours),
      fflMembre<TFicheListeClasses>("TFicheListeRepartitionClasses", "FicListeRepartitionClasseTitre",
                                    "FicListeRepartitionClasseTitre", fflColonnesRepartitionClasses,
                                    +[](TContexteListes& c) { return c.Classes.get(); }),
      fflMembre<TFicheListeGroupes>("TFicheListeGroupes", "FicListeGroupeTitre", "FicListeGroupeTitreLongNonDeployee",
                                    fflColonnesGroupes, +[](TContexteListes& c) { return c.Groupes.get(); },
                                    &InstallerMembreGroupes),
  };
}

}  // namespace

const std::vector<TColonneFicheListe>& ColonnesFicheListeClasses() {
  // Built at the first call and kept until the program ends, so the reference held by the builder
  // stays valid.
  static const std::vector<TColonneFicheListe> colonnes{
      {ColClasseNom, 92, "FicListeClasseHintNom"},       {ColClasseEff, 42, "FicListeClasseHintEffectif"},
      {ColClasseFamille, 96, "FicListeClasseHintFamille"}, {ColClasseDP, 42, "FicListeClasseHintDP"},
      {ColClasseMEF, 42, "FicListeClasseHintMEF"},       {ColClasseMh, 42, "FicListeClasseHintMaxHeures"},
      {ColClasseJEG, 82, "FicListeClasseHintJEG"},       {ColClasseOcc, 42, "FicListeClasseHintOccupation"},
      {ColClasseTOP, 42, "FicListeClasseHintTOP"},       {ColClasseInfos, 42, "FicListeClasseHintInfos"}};
  return colonnes;
}

// Only unset services are filled, so those a caller has already given are kept. The services are
// held by reference and must outlive the registrations, while contexte is copied and called at
// each use, since it may answer null at one time and not at another.
void EnregistrerFichesListes(std::function<TContexteListes*()> contexte, TServicesFichesListes& services) {
  // The current resource goes to the displays' share of the list module, where the zoomed
  // timetable's first grid reads it; a selection made in a list clears the grid's mark there.
  // The grid module's shared not-placed courses window in the page of the lists installed
  // with it; the panel hides while the zoomed timetable shows several grids.
  if (!services.IntegrerCoursNonPlaces)
    services.IntegrerCoursNonPlaces = [](QWidget* page, std::function<bool()> multiSelection,
                                         std::function<void()> apresRemplissage) {
      auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                              ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                              : nullptr;
      TContexteGrilles* grilles = ContexteGrilles();
      // Outside the client-server application or without the grid module, the page is left without
      // the window.
      if (application == nullptr || grilles == nullptr) return;
      IntegrerCrsNonPlaces(*application, page, SkinCadres());
      // The window's pointer is read after the integration, not before. After each fill the
      // multi-selection title is set first, then the follow-up runs; Preparer passes Disposer
      // there, which reads the new count and height.
      if (TFicheCrsNonPlaces* f = grilles->FicheCrsNonPlaces)
        f->Modele().SurRemplissage = [f, multiSelection, apresRemplissage] {
          f->Modele().AfficherTitreMultiSelection(multiSelection());
          if (apresRemplissage) apresRemplissage();
        };
    };
  if (!services.LibererCoursNonPlaces) services.LibererCoursNonPlaces = [] { LibererCrsNonPlaces(); };
  if (!services.NombreCoursNonPlaces)
    services.NombreCoursNonPlaces = []() -> std::int32_t {
      const TContexteGrilles* g = ContexteGrilles();
      // Without the grid module or its window the count is 0.
      return g != nullptr && g->FicheCrsNonPlaces != nullptr
                 ? static_cast<std::int32_t>(g->FicheCrsNonPlaces->Modele().CoursNonPlaces.size())
                 : 0;
    };
  if (!services.PlusieursGrillesZoom)
    services.PlusieursGrillesZoom = [contexte] {
      const TContexteListes* c = contexte ? contexte() : nullptr;
      return c != nullptr && c->Affichages.IndiceZoomGrilles > 0;
    };
  if (!services.DefinirRessourceCourante)
    services.DefinirRessourceCourante = [contexte](std::uint8_t genre, std::uint32_t numero) {
      // Without a list context the request is dropped, with no error.
      if (TContexteListes* c = contexte ? contexte() : nullptr) {
        c->Affichages.GenreRessourceDemandee = genre;
        c->Affichages.RessourceDemandee = numero;
      }
    };
  if (!services.SelectionHorsGrille)
    services.SelectionHorsGrille = [contexte] {
      if (TContexteListes* c = contexte ? contexte() : nullptr) c->Affichages.FocusSurGrille = 0;
    };
  EnregistrerClasseFiche("TFicheAffichageEnListe", [&services] { return static_cast<QWidget*>(new TFicheAffichageEnListe(services)); });
  // The loop variable is not const so that the builder can be moved out of the declaration. The
  // class name is copied into a string for the error message, which may be needed long after this
  // list is gone.
  for (TDeclarationFiche& d : fflDeclarations())
    EnregistrerClasseFiche(d.Classe, [contexte, &services, construire = std::move(d.Construire), classe = std::string(d.Classe)] {
      TContexteListes* c = contexte ? contexte() : nullptr;
      // Opening a list window without a context raises an error, where the services above answer
      // with a default or do nothing.
      if (c == nullptr) throw std::runtime_error("fenêtre de liste sans contexte des listes : " + classe);
      return construire(*c, services);
    });
}

void RetirerFichesListes() {
  RetirerClasseFiche("TFicheAffichageEnListe");
  // Only the class names are used here; no builder is run.
  for (const TDeclarationFiche& d : fflDeclarations()) RetirerClasseFiche(d.Classe);
}

}  // namespace brevanor
