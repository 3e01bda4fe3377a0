/*
 * Shows the courses without a place for a resource, lets the user place them by calculation or by
 * hand, and works as a dialog or inside a tab. Control events go through Transmettre to the model,
 * then Afficher copies the model's state into the controls and Disposer lays them out. The model
 * puts its questions to TApplicationCoursNonPlacesProgramme, which answers from the base and from
 * the running grid and course contexts. The functions at the end keep a single window registered
 * in the grid context and replace it before they make another.
 */
#include "ui/grid/FicheCrsNonPlaces.h"

#include <QCursor>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "engine/constraints/SourceCoursBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/BarrePeriodes.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"
#include "ui/resources/courses/models/ListeCoursTextes.h"

namespace brevanor {

namespace {

constexpr int crsNPLargeurClient = 572, crsNPHauteurJauge = 20, crsNPHauteurBouton = 25, crsNPMarge = 6;
constexpr TColor crsNPCouleurTitres = 15073278;
// The low byte is red and the high one blue: 32768 is 0x008000, a half-strength green, and 8388608
// is 0x800000, a half-strength blue.
constexpr TColor crsNPFantomeSurGrille = 32768, crsNPFantomeAilleurs = 8388608;

QString crsNPTexte(const std::string& t) { return QString::fromStdString(t); }

TNetBase* crsNPBase(TContexteApplication& contexte, std::int32_t numero) { return contexte.BaseExistante(numero); }

}  // namespace

void MontrerCoursDansFicheGlobale(const TTableauIndices& cours, TypeFicheCours& fiche) {
  if (ContexteFichesCours() != nullptr) {
    AfficherCoursDansFiches(cours, &fiche);
    return;
  }
  fiche.Vider();
  fiche.Cours.Assigner(cours);
}

// --- The program's answers ---------------------------------------------------------------------

TApplicationCoursNonPlacesProgramme::TApplicationCoursNonPlacesProgramme(TApplicationClientServeur& application,
                                                                         TContexteApplication& contexte,
                                                                         std::int32_t numeroBase)
    : TApplicationCalculSur(application, contexte, numeroBase), Calcul(application, contexte, numeroBase) {}

TApplicationCoursNonPlacesProgramme::~TApplicationCoursNonPlacesProgramme() = default;

TCoursNonPlacesSurBase& TApplicationCoursNonPlacesProgramme::SurBase() {
  // The engine's source of the grids, made again when the base changed.
  TNetBase* base = crsNPBase(Services.Contexte, Services.Numero);
  // Each call replaces the reader, so the returned reference is good only until the next call of
  // SurBase. FilsAffiches is read from the course context each time, so a change of that setting
  // counts from the next question on.
  Lectures = std::make_unique<TCoursNonPlacesSurBase>(Services.Contexte, Services.Numero, SourceCoursGrilles(base));
  if (TContexteFichesCours* fiches = ContexteFichesCours()) Lectures->FilsAffiches = fiches->AfficherCoursFils;
  return *Lectures;
}

std::vector<std::uint32_t> TApplicationCoursNonPlacesProgramme::CoursNonPlaces(std::uint8_t genre,
                                                                               std::uint32_t ressource) {
  return SurBase().CoursNonPlaces(genre, ressource, ClassesAvecParties());
}
std::string TApplicationCoursNonPlacesProgramme::LibelleRessource(std::uint8_t genre, std::uint32_t ressource) {
  return SurBase().LibelleRessource(genre, ressource);
}
std::uint8_t TApplicationCoursNonPlacesProgramme::EtatCours(std::uint32_t cours) { return SurBase().EtatCours(cours); }
bool TApplicationCoursNonPlacesProgramme::CoursSansPlace(std::uint32_t cours) { return SurBase().CoursSansPlace(cours); }
std::vector<std::uint32_t> TApplicationCoursNonPlacesProgramme::CoursExtraits() { return SurBase().CoursExtraits(); }
void TApplicationCoursNonPlacesProgramme::MarquerExtraction(std::uint32_t cours, bool extrait) {
  SurBase().MarquerExtraction(cours, extrait);
}
bool TApplicationCoursNonPlacesProgramme::AvecCalendriers() { return SurBase().AvecCalendriers(); }
bool TApplicationCoursNonPlacesProgramme::ArretPremierEchec() { return Calcul.ArretPremierEchec(); }
std::uint32_t TApplicationCoursNonPlacesProgramme::NombreCoursHorsFils() { return SurBase().NombreCoursHorsFils(); }

bool TApplicationCoursNonPlacesProgramme::GrilleZoomOuverte() {
  TContexteGrilles* g = ContexteGrilles();
  return g != nullptr && g->GetAffichages().GrilleZoomOuverte();
}

bool TApplicationCoursNonPlacesProgramme::EstOngletCourant(const char* groupe, const char* onglet) {
  TContexteGrilles* g = ContexteGrilles();
  return g != nullptr && g->GetShell().GroupeDeTravailCourant() == groupe && g->GetShell().OngletCourant() == onglet;
}

void TApplicationCoursNonPlacesProgramme::TrierListeCoursApresCalcul() {
  TContexteMoteur& moteur = ContexteMoteur(Services.Contexte, Services.Numero);
  AppelerCrochetMoteur(moteur.TrierListeCours, ModeTriListeCoursApresCalcul(moteur));
}

void TApplicationCoursNonPlacesProgramme::MasquerBlocsFlottants() {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  // Entries of the grid list are tested for null before use, here and in the other walks over
  // GrillesZoom.
  for (TCustomGrilleZoom* grille : g->GetAffichages().GrillesZoom())
    if (grille != nullptr) grille->MasquerBlocFlottant();
  if (TCustomGrilleZoom* planning = g->GetAffichages().GrillePlanning()) planning->MasquerBlocFlottant();
}

void TApplicationCoursNonPlacesProgramme::ActualiserJourneesZoom() {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  for (TCustomGrilleZoom* grille : g->GetAffichages().GrillesZoom())
    if (grille != nullptr) grille->ActualiserJournees();
}

// Shows the courses after a calculation in whichever display is open. The result is restent alone
// over the course list and over the planning; over the other zoomed displays, or with neither
// open, integree also makes it true. With restent false and integree true, the planning gives
// false and the zoomed grids give true.
bool TApplicationCoursNonPlacesProgramme::MontrerCoursPlaces(const std::vector<std::uint32_t>& cours, bool restent,
                                                             bool integree) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return restent;
  TContexteFichesCours* fiches = ContexteFichesCours();
  TTableauIndices places;
  // Keeps the courses that have a place by now. The two zoomed branches work with this set, while
  // the planning branch below takes the full list.
  for (const std::uint32_t c : cours)
    if (!CoursSansPlace(c)) places.Inserer(c);
  // Tested before the plain zoomed case, which would otherwise catch it, since both need the
  // zoomed window open.
  if (GrilleZoomOuverte() && fiches != nullptr && fiches->GetAffichages().GenreAffichageCourant() == GenreAffichageCours) {
    // The course list: its selection kept, then the placed courses selected in it.
    SelectionListeCours.Assigner(fiches->CoursSelectionnes);
    MasquerBlocsFlottants();
    g->FicheCours.Vider();
    fiches->CoursSelectionnes.Assigner(places);
    fiches->GetAffichages().ActualiserListeCours(0);
    if (!restent) ActualiserJourneesZoom();
    return restent;
  }
  // The sheet is emptied first, so when courses remain it stays empty and its window is redrawn
  // that way; the placed courses go into it only when restent is false.
  if (GrilleZoomOuverte()) {
    MasquerBlocsFlottants();
    g->FicheCours.Vider();
    if (!restent) MontrerCoursDansFicheGlobale(places, g->FicheCours);
    g->GetFenetreFicheCours().Rafraichir();
    ActualiserJourneesZoom();
    return integree || restent;
  }
  if (g->GetAffichages().PlanningOuvert()) {
    MasquerBlocsFlottants();
    g->FicheCours.Vider();
    TTableauIndices tous;
    for (const std::uint32_t c : cours) tous.Inserer(c);
    MontrerCoursDansFicheGlobale(tous, g->FicheCours);
    g->GetFenetreFicheCours().Rafraichir();
    return restent;
  }
  return integree || restent;
}

void TApplicationCoursNonPlacesProgramme::PlacementManuel(std::uint32_t cours) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  g->FicheCours.Vider();
  // Course 0 means no course: the sheet stays empty, and the floating blocks of the previous
  // course are hidden.
  if (cours == 0) {
    MasquerBlocsFlottants();
    g->GetFenetreFicheCours().Rafraichir();
    return;
  }
  TTableauIndices un;
  un.Inserer(cours);
  MontrerCoursDansFicheGlobale(un, g->FicheCours);
  MasquerBlocsFlottants();
  // With a planning grid the course is selected there and the method ends; the general refresh
  // below serves the case without one.
  if (TCustomGrilleZoom* planning = g->GetAffichages().GrillePlanning()) {
    planning->SelectionnerCours(nullptr, cours, {});
    planning->ActiverSelection(true);
    return;
  }
  // The namespace is needed: inside the class the bare name finds the member ActualiserAffichages,
  // which takes no arguments and hides the free function.
  brevanor::ActualiserAffichages(false, false, 0, 1);
}

void TApplicationCoursNonPlacesProgramme::ActualiserAffichages() { brevanor::ActualiserAffichages(true, false, 0, 1); }

// Gives the course list back the selection that MontrerCoursPlaces kept in SelectionListeCours
// before it selected the placed courses. Nothing happens when another display is current or while
// the sheet still holds a course, so a course being worked on is not taken away.
void TApplicationCoursNonPlacesProgramme::RestaurerSelectionListeCours() {
  TContexteGrilles* g = ContexteGrilles();
  TContexteFichesCours* fiches = ContexteFichesCours();
  if (g == nullptr || fiches == nullptr) return;
  if (fiches->GetAffichages().GenreAffichageCourant() != GenreAffichageCours || !g->FicheCours.EstVide()) return;
  MasquerBlocsFlottants();
  g->FicheCours.Vider();
  fiches->CoursSelectionnes.Assigner(SelectionListeCours);
  fiches->GetAffichages().ActualiserListeCours(0);
}

bool TApplicationCoursNonPlacesProgramme::GrilleZoomSous(int xEcran, int yEcran) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr || !GrilleZoomOuverte()) return false;
  // The screen point is converted into each grid's own coordinates. A hidden grid keeps its
  // rectangle and could still contain the point, hence the visibility test.
  for (TCustomGrilleZoom* grille : g->GetAffichages().GrillesZoom())
    if (grille != nullptr && grille->isVisible() && grille->rect().contains(grille->mapFromGlobal(QPoint(xEcran, yEcran))))
      return true;
  return false;
}

std::uint32_t TApplicationCoursNonPlacesProgramme::PremierCoursFiche() {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr || g->FicheCours.EstVide()) return 0;
  // Elements are ranked from 1, so this is the first one; the 0 returned above means that there is
  // no course.
  return g->FicheCours.Cours.Element(1);
}

// Grid kind 0 counts as no selection, and grid kind 3 gives genre 2. On a false result genre is
// untouched, but ressource was handed straight to the display, so its value is not to be used.
bool TApplicationCoursNonPlacesProgramme::RessourceSelectionneeListe(std::uint8_t& genre, std::uint32_t& ressource) {
  TContexteGrilles* g = ContexteGrilles();
  std::uint8_t genreGrille = 0;
  if (g == nullptr || !g->GetAffichages().RessourceSelectionnee(genreGrille, ressource) || genreGrille == 0) return false;
  genre = static_cast<std::uint8_t>(genreGrille - 1);  // grid kinds are the resource genres + 1
  return true;
}

// --- The form ------------------------------------------------------------------------------------

// The program's services a window made for the program owns.
struct TServicesPossedesCrsNonPlaces {
  TServicesPossedesCrsNonPlaces(TApplicationClientServeur& application, TContexteApplication& contexte,
                                std::int32_t numero)
      : Application(application, contexte, numero),
        Lanceur(contexte, numero),
        Textes(contexte.BaseExistante(numero)) {}
  TApplicationCoursNonPlacesProgramme Application;
  TLanceurCalculBase Lanceur;
  TSourceColonnesCoursBase Textes;
};

// The base class receives Afficher as its refresh callback. A call that comes before Dessiner has
// made PanelPere returns at once.
TFicheCrsNonPlaces::TFicheCrsNonPlaces(TContexteApplication& contexte, std::int32_t numeroBase,
                                       IApplicationCoursNonPlaces& application, ILanceurCalcul& lanceur,
                                       ISourceColonnesCours* textes)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(CreerPossede<TModeleCoursNonPlaces>(contexte, application, lanceur, textes)),
      ApplicationFiche(application),
      ContexteFiche(contexte),
      NumeroBase(numeroBase) {}

TFicheCrsNonPlaces::~TFicheCrsNonPlaces() {
  // While embedded, PanelPere is a child of the tab and not of this window, so Qt does not delete
  // it along with the window; it is deleted here.
  if (Onglet != nullptr && PanelPere != nullptr && PanelPere->parentWidget() == Onglet) delete PanelPere;
  // The context is cleared only if it still names this window. LibererCrsNonPlaces defers the
  // deletion, so by the time this runs a newer window may already be registered, and clearing it
  // would lose that one.
  if (TContexteGrilles* g = ContexteGrilles(); g != nullptr && g->FicheCrsNonPlaces == this) {
    g->FicheCrsNonPlaces = nullptr;
    g->CrsNonPlacesIntegree = false;
  }
}

TFicheCrsNonPlaces* TFicheCrsNonPlaces::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                              IApplicationCoursNonPlaces& application, ILanceurCalcul& lanceur,
                                              ISourceColonnesCours* textes, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheCrsNonPlaces, &TFicheCrsNonPlaces::Dessiner>(
      "TFicheCrsNonPlaces", skin, contexte, numeroBase, application, lanceur, textes);
}

TFicheCrsNonPlaces* TFicheCrsNonPlaces::CreerPourProgramme(TApplicationClientServeur& application,
                                                           TContexteApplication& contexte, std::int32_t numeroBase,
                                                           TBVbsSkinData* skin) {
  // The services come first because the window takes references to them. The window then holds
  // them as a shared_ptr<void>, which still runs this structure's own destructor; if the creation
  // throws, the local pointer releases them.
  auto services = std::make_shared<TServicesPossedesCrsNonPlaces>(application, contexte, numeroBase);
  TFicheCrsNonPlaces* f =
      Creer(contexte, numeroBase, services->Application, services->Lanceur, &services->Textes, skin);
  f->Possedes = services;
  return f;
}

// The path of the control events that change the model: the event runs on the model, the controls
// are refreshed, and the window closes if the model now says so. A result of 0 from the model
// becomes 2, so a window closed this way does not leave ModalResult at 0. A window that is not
// visible is left as it is, so a second closing event changes nothing.
template <class F>
void TFicheCrsNonPlaces::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
  if (ModeleFenetre->Fermee && isVisible()) {
    ModalResult = ModeleFenetre->ResultatModal != 0 ? ModeleFenetre->ResultatModal : 2;
    hide();
  }
}

void TFicheCrsNonPlaces::Dessiner() {
  setObjectName("FicheCrsNonPlaces");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleCoursNonPlaces& m = *ModeleFenetre;
  // Comes before the caption and the button labels are read from the model below.
  m.Creer();
  SetCaption(crsNPTexte(m.Titre));
  SetClientWidth(crsNPLargeurClient);

  PanelPere = CreerControleNomme<TBVSkinPanel>(this, "PanelPere", {});
  PanelTitreMultiSelection = CreerControleNomme<TBVSkinPanel>(PanelPere, "PanelTitreMultiSelection", {});
  PanelTitre = CreerControleNomme<TBVSkinPanelTitre>(PanelTitreMultiSelection, "PanelTitre", {});
  PanelTitre->SetTypeTitre(TT_Secondaire);
  PanelCrsNonPlaces = CreerControleNomme<TBVSkinPanel>(PanelPere, "PanelCrsNonPlaces", {});
  ListeCrsNP = CreerControleNomme<TBVSkinListe>(PanelCrsNonPlaces, "ListeCrsNP", {});
  ListeCrsNP->SetZoKOptions(AvecMultiSelec);
  ListeCrsNP->SetFixedRows(1);
  ListeCrsNP->SetFixedCols(0);
  // The edit options follow the window's form (Afficher): a row dragged out and released is
  // the list's delete event, a double click its modification.
  ListeCrsNP->SurSelection = [this](QWidget*) {
    // Afficher clears the selection and rebuilds it row by row. A selection event raised meanwhile
    // would send a partial selection to the model and start another Afficher inside the first one.
    if (EnAffichage) return;
    std::vector<int> lignes;
    for (int i = 1; i <= ListeCrsNP->NombreLignesSelectionnees(); ++i)
      lignes.push_back(static_cast<int>(ListeCrsNP->LigneSelectionnee(i)) - 1);  // a rank below the fixed rows, from 1
    Transmettre([&](TModeleCoursNonPlaces& x) { x.SelectionnerLignes(lignes); });
  };
  ListeCrsNP->SurModification = [this](QWidget*) {
    Transmettre([](TModeleCoursNonPlaces& x) { x.CliquerManuel(); });
  };
  ListeCrsNP->SurSuppression = [this](QWidget*) {
    // A deletion from the keyboard is not a drop, so it does not count as one on a grid even if
    // the cursor happens to rest over a zoomed grid.
    const bool surGrille = !ListeCrsNP->SuppressionClavierEnCours() && SurGrilleZoom(QCursor::pos());
    Transmettre([surGrille](TModeleCoursNonPlaces& x) { x.DeposerLigne(surGrille); });
  };
  // The dragged row's ghost: the course's description, white on green over a zoomed grid,
  // on navy elsewhere.
  ListeCrsNP->SurAccederInfoFantome = [this](QWidget*, int, int ligne) {
    // With the single header row, list row 3 gives rank 2, the third course. The header and rows
    // past the end get an empty text.
    const int rang = ligne - ListeCrsNP->FixedRows();
    const std::vector<std::uint32_t>& cours = ModeleFenetre->CoursNonPlaces;
    if (rang < 0 || static_cast<std::size_t>(rang) >= cours.size()) return QString();
    return crsNPTexte(TexteDescriptionCours(ContexteFiche.BaseExistante(NumeroBase), cours[static_cast<std::size_t>(rang)]));
  };
  ListeCrsNP->SurAccederCouleursFantome = [this](QWidget*, TColor& fond, TColor& texte) {
    fond = SurGrilleZoom(QCursor::pos()) ? crsNPFantomeSurGrille : crsNPFantomeAilleurs;
    texte = 0xFFFFFF;
  };
  // The row's course made the course table's current record (the list's walks over its rows).
  const auto rendreCourant = [this](QWidget*, TListCoord cellule) {
    const int rang = cellule.Y - ListeCrsNP->FixedRows();
    const std::vector<std::uint32_t>& cours = ModeleFenetre->CoursNonPlaces;
    TNetBase* base = ContexteFiche.BaseExistante(NumeroBase);
    TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
    return rang >= 0 && static_cast<std::size_t>(rang) < cours.size() && table != nullptr &&
           table->AllerA(cours[static_cast<std::size_t>(rang)]);
  };
  // One handler serves both events because the cell's row alone tells which course to go to; no
  // position is kept between calls. It answers false for a row outside the courses, when the base
  // or its table is absent, or when the table cannot go to the course.
  ListeCrsNP->SurAccederAuPremier = rendreCourant;
  ListeCrsNP->SurAvancer = rendreCourant;
  PanelCommande = CreerControleNomme<TBVSkinPanel>(PanelPere, "PanelCommande", {});
  PanelJauge = CreerControleNomme<TBVSkinPanel>(PanelCommande, "PanelJauge", {});
  JaugeCalcul = CreerJaugeFiche(PanelJauge, "JaugeCalcul", {});
  JaugeCalcul->SetProgressVisible(true);
  JaugeCalcul->SetCouleurGauche(CouleurModeleVertJauge);
  PanelBouton = CreerControleNomme<TBVSkinPanel>(PanelCommande, "PanelBouton", {});
  // The control's name is also the key of its label in the model, so renaming a button here calls
  // for the same change there.
  const auto bouton = [&](const char* nom, auto clic) {
    auto* b = CreerControleNomme<TBVbsSkinButton>(PanelBouton, nom, {});
    b->SetCaption(crsNPTexte(m.Libelles[nom]));
    b->OnClick = [this, clic](QWidget*) { Transmettre(clic); };
    return b;
  };
  BtnFermer = bouton("BtnFermer", [](TModeleCoursNonPlaces& x) { x.CliquerFermer(); });
  BtnArreter = bouton("BtnArreter", [](TModeleCoursNonPlaces& x) { x.CliquerArreter(); });
  BtnCalculer = bouton("BtnCalculer", [](TModeleCoursNonPlaces& x) { x.CliquerToutPlacer(); });
  BtnManuel = bouton("BtnManuel", [](TModeleCoursNonPlaces& x) { x.CliquerManuel(); });
  // Has to stay last: Afficher tests only PanelPere, the first control made, and then uses the
  // others without a test.
  Afficher();
}

void TFicheCrsNonPlaces::FaireColonnes() {
  const TModeleCoursNonPlaces& m = *ModeleFenetre;
  std::vector<std::string> ids;
  for (const TColonneCoursNonPlaces& c : m.Colonnes) ids.push_back(c.Identifiant);
  // Only the identifiers are compared. Titles are read from the model at painting time and widths
  // are set again by Disposer, so a change in either needs no new columns, and an ordinary refresh
  // leaves the list's columns alone.
  if (ids == ColonnesAffichees) return;
  ColonnesAffichees = ids;
  ListeCrsNP->SupprimerColonnes();
  for (std::size_t i = 0; i < m.Colonnes.size(); ++i) {
    const TColonneCoursNonPlaces& c = m.Colonnes[i];
    // Captures the column's index and not the reference c, which would dangle once the model's
    // column vector is replaced. The same painter is passed twice to AjouterColonne, and
    // PeindreCellule tells header from row by the line number.
    const auto peindre = [this, i](TZoKCustomList* l, int, int ligne, TListZoKDrawState etat, TRect& r) {
      PeindreCellule(l, static_cast<int>(i), ligne, etat, r);
    };
    ListeCrsNP->AjouterColonne(c.Identifiant, c.Largeur, c.Aide, {}, peindre, {}, peindre);
  }
}

void TFicheCrsNonPlaces::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, std::uint8_t etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  const TModeleCoursNonPlaces& m = *ModeleFenetre;
  // These exits stand before save(), so that each save is matched by the restore at the end.
  if (p == nullptr || colonne < 0 || static_cast<std::size_t>(colonne) >= m.Colonnes.size()) return;
  p->save();
  const int rang = ligne - liste->FixedRows();
  if (rang < 0) {
    // The header: the course list's header colour, the four first titles bold.
    p->setBrush(VersQColor(crsNPCouleurTitres));
    p->setPen(QColor(Qt::black));
    QFont police = p->font();
    police.setBold(m.Colonnes[static_cast<std::size_t>(colonne)].Gras);
    p->setFont(police);
    DessinerTexteCellule(*p, rect, 2, 0, crsNPTexte(m.Colonnes[static_cast<std::size_t>(colonne)].Titre),
                         DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else if (static_cast<std::size_t>(rang) < m.Lignes.size()) {
    const TLigneCoursNonPlaces& l = m.Lignes[static_cast<std::size_t>(rang)];
    const bool selectionnee = (etat & gdSelected) != 0;
    // A selected row is white on the list's selection colour; any other row has the course's own
    // colour on white.
    p->setBrush(VersQColor(selectionnee ? liste->CouleurSelection() : TColor{0xFFFFFF}));
    p->setPen(selectionnee ? QColor(Qt::white) : VersQColor(static_cast<TColor>(l.Couleur)));
    if (m.Colonnes[static_cast<std::size_t>(colonne)].Identifiant == "2") {
      // The periods: the course list's bar of the course's periods.
      p->fillRect(VersQRect(rect), p->brush());
      DessinerPeriodesCoursSimple(ContexteFiche.BaseExistante(NumeroBase), l.Cours, *p, rect);
    } else {
      // The figures of the fixed columns to the right, the resources' texts to the left.
      const bool fixe = m.Colonnes[static_cast<std::size_t>(colonne)].Identifiant <= "4";
      // The test behind fixe compares identifiers as text, not as numbers: "3" and "4" go to the
      // right, while an identifier that begins with a letter sorts after "4" and goes to the left.
      // The left side needs no flag, since DT_LEFT is 0.
      const int format = (fixe ? DT_RIGHT : 0) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
      // Textes is indexed by the column's number, so a row's texts must keep the order and the
      // count of the model's columns.
      DessinerTexteCellule(*p, rect, 3, 0, crsNPTexte(l.Textes[static_cast<std::size_t>(colonne)]), format);
    }
  }
  p->restore();
}

void TFicheCrsNonPlaces::Afficher() {
  if (PanelPere == nullptr) return;
  // Raised until the layout is done. It silences the list's selection handler and keeps
  // resizeEvent from starting a second layout when Disposer changes the window's height.
  EnAffichage = true;
  TModeleCoursNonPlaces& m = *ModeleFenetre;
  SetCaption(crsNPTexte(m.Titre));
  PanelTitreMultiSelection->setVisible(m.TitreMultiSelectionVisible);
  PanelTitre->SetCaption(crsNPTexte(m.TexteTitreMultiSelection));
  BtnFermer->setVisible(m.BoutonFermerVisible);
  BtnManuel->setVisible(m.BoutonManuelVisible);
  BtnFermer->SetEnabled(m.BoutonFermerActif);
  BtnArreter->SetEnabled(m.BoutonArreterActif);
  BtnCalculer->SetEnabled(m.BoutonCalculerActif);
  BtnManuel->SetEnabled(m.BoutonManuelActif);
  ListeCrsNP->SetEnabled(!m.EnCalcul);
  // The options are rebuilt from the model at each refresh, so the drag-out and the double click
  // are offered only while the model allows them; multiple selection stays on.
  ListeCrsNP->SetZoKOptions(static_cast<TZoKOptions>(AvecMultiSelec | (m.SuppressionListe() ? AvecSuppression : 0) |
                                                    (m.ModificationListe() ? AvecModification : 0)));
  MontrerJauge(*JaugeCalcul, 0, 100, m.Jauge);
  FaireColonnes();
  const int lignes = static_cast<int>(m.Lignes.size()) + ListeCrsNP->FixedRows();
  if (ListeCrsNP->RowCount() != lignes) ListeCrsNP->SetRowCount(lignes);
  // The list's selection is replaced by the model's. Model rows start at 0 below one fixed row, so
  // model row 0 is list row 1, the reverse of the subtraction in the selection handler.
  ListeCrsNP->ViderSelection();
  for (const int l : m.LignesSelectionnees) ListeCrsNP->SelectionnerLigne(l + 1);
  // Comes after FaireColonnes, because it sets the widths by column identifier and the columns
  // must exist by then.
  Disposer();
  ListeCrsNP->Invalidate();
  EnAffichage = false;
  update();
}

// Lays out the title on top, the commands at the bottom and the list in what remains. As a dialog
// the window takes its height from the number of rows; embedded, the content keeps the size the
// tab gives it.
void TFicheCrsNonPlaces::Disposer() {
  TModeleCoursNonPlaces& m = *ModeleFenetre;
  const int titre = m.TitreMultiSelectionVisible ? HauteurTitreCoursNonPlaces : 0;
  if (Onglet == nullptr) {
    // Modal: the list's rows decide the height.
    const int hauteurListe = HauteurListeCoursNonPlaces(m.Lignes.size());
    const int hauteur = hauteurListe + HauteurCommandeCoursNonPlaces + titre;
    // Set only when it differs: a resize by the user leads back here through resizeEvent, and an
    // unconditional change could set off one resize after another.
    if (ClientHeight() != hauteur) SetClientHeight(hauteur);
    PanelPere->setGeometry(contentsRect());
  }
  const int largeur = PanelPere->width(), hauteur = PanelPere->height();
  PanelTitreMultiSelection->setGeometry(0, 0, largeur, titre);
  PanelTitre->setGeometry(0, 0, largeur, titre);
  // When the panel is lower than the title and the commands together, the list gets a height of 0
  // instead of a negative one.
  PanelCrsNonPlaces->setGeometry(0, titre, largeur, std::max(0, hauteur - titre - HauteurCommandeCoursNonPlaces));
  ListeCrsNP->setGeometry(0, 0, PanelCrsNonPlaces->width(), PanelCrsNonPlaces->height());
  PanelCommande->setGeometry(0, hauteur - HauteurCommandeCoursNonPlaces, largeur, HauteurCommandeCoursNonPlaces);
  PanelJauge->setGeometry(0, 0, largeur, crsNPHauteurJauge + 2 * 2);
  JaugeCalcul->setGeometry(0, 2, largeur, crsNPHauteurJauge);
  PanelBouton->setGeometry(0, PanelJauge->height(), largeur, HauteurCommandeCoursNonPlaces - PanelJauge->height());
  const int haut = (PanelBouton->height() - crsNPHauteurBouton) / 2;
  int droite = largeur - crsNPMarge;
  // Placed from right to left, a hidden button leaving no gap. At a width of 572, BtnFermer spans
  // 476 to 566, BtnCalculer 360 to 470 and BtnArreter 244 to 354, which leaves droite at 238 and
  // gives BtnManuel 226 pixels from 6.
  for (TBVbsSkinButton* b : {BtnFermer, BtnCalculer, BtnArreter}) {
    // isVisible would be false for all of them while PanelPere is hidden, as it is during
    // Integrer; isHidden reads the button's own state.
    if (b->isHidden()) continue;
    const int l = b == BtnFermer ? 90 : 110;
    b->setGeometry(droite - l, haut, l, crsNPHauteurBouton);
    droite -= l + crsNPMarge;
  }
  BtnManuel->setGeometry(crsNPMarge, haut, std::max(0, droite - 2 * crsNPMarge), crsNPHauteurBouton);
  // The widths are shared out inside the list's two borders, with the scroll bar's width passed
  // along for the calculation.
  const std::vector<int> largeurs = LargeursColonnesCoursNonPlaces(
      m.Colonnes, ListeCrsNP->width() - 2 * TBVSkinListe::EpaisseurBordureListe(), TBVSkinListe::LargeurAscenseurListe());
  for (std::size_t i = 0; i < largeurs.size(); ++i)
    ListeCrsNP->SetLargeurColonneNommee(m.Colonnes[i].Identifiant, largeurs[i]);
}

bool TFicheCrsNonPlaces::PeutFermer() { return ModeleFenetre->PeutFermer(); }

bool TFicheCrsNonPlaces::SurGrilleZoom(const QPoint& ecran) const {
  const QWidget* fenetre = Onglet != nullptr ? Onglet->window() : this;
  // A point on the window's own frame belongs to the window even when a grid lies beneath it, so a
  // row released there is not a drop on that grid. When embedded, the window that counts is the
  // one holding the tab.
  if (fenetre->isVisible() && fenetre->frameGeometry().contains(ecran)) return false;
  return ApplicationFiche.GrilleZoomSous(ecran.x(), ecran.y());
}

void TFicheCrsNonPlaces::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // Embedded content follows the tab's size and not this window's, and during Afficher the layout
  // is already under way.
  if (PanelPere != nullptr && Onglet == nullptr && !EnAffichage) {
    PanelPere->setGeometry(contentsRect());
    Disposer();
  }
}

void TFicheCrsNonPlaces::Integrer(QWidget* onglet) {
  if (onglet == nullptr) return;
  ModeleFenetre->Integrer();
  // Set before Afficher, so that Disposer fits the content to the tab and does not resize the
  // window to its rows.
  Onglet = onglet;
  PanelPere->hide();
  PanelPere->setParent(onglet);
  PanelPere->setGeometry(0, 0, onglet->width(), onglet->height());
  SetAlign(PanelPere, alClient);
  Afficher();
  // Reparenting a widget in Qt hides it, so it has to be shown again, here and in Liberer; doing
  // so after Afficher shows it already laid out.
  PanelPere->show();
}

void TFicheCrsNonPlaces::Liberer() {
  if (Onglet == nullptr) return;
  PanelPere->hide();
  // Back under the window, the panel is destroyed with it and no longer with the tab.
  PanelPere->setParent(this);
  SetAlign(PanelPere, alNone);
  // Cleared before Afficher, which then sizes the window by its rows and puts the panel back into
  // the window's contents.
  Onglet = nullptr;
  ModeleFenetre->Liberer();
  PanelPere->show();
  Afficher();
}

// --- The module's operations ---------------------------------------------------------------------

namespace {
// The two operations that open a window cannot work without a grid context and throw; those that
// refresh or release one simply do nothing.
TContexteGrilles& crsNPContexte() {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) throw std::logic_error("no grid module context");
  return *g;
}
}  // namespace

void LibererCrsNonPlaces() {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr || g->FicheCrsNonPlaces == nullptr) return;
  TFicheCrsNonPlaces* f = g->FicheCrsNonPlaces;
  // Takes the panel out of the tab at once, so the tab is free of it even though the window itself
  // is destroyed later.
  if (g->CrsNonPlacesIntegree) f->Liberer();
  g->FicheCrsNonPlaces = nullptr;
  g->CrsNonPlacesIntegree = false;
  // Deferred to the event loop, so a handler of this window still running can return to a living
  // object. The context is cleared beforehand, so nothing finds the window through it in the
  // meantime.
  f->deleteLater();
}

void IntegrerCrsNonPlaces(TApplicationClientServeur& application, QWidget* onglet, TBVbsSkinData* skin) {
  TContexteGrilles& g = crsNPContexte();
  // The context has room for one window, so the previous one is released before the new one is
  // registered.
  LibererCrsNonPlaces();
  TFicheCrsNonPlaces* f =
      TFicheCrsNonPlaces::CreerPourProgramme(application, application.Contexte(), application.NumeroBasePrincipale(), skin);
  g.FicheCrsNonPlaces = f;
  g.CrsNonPlacesIntegree = true;
  f->Integrer(onglet);
}

void ActualiserCrsNonPlaces() {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr || g->FicheCrsNonPlaces == nullptr) return;
  TFicheCrsNonPlaces* f = g->FicheCrsNonPlaces;
  // A direct call on the model does not pass through Transmettre, so the controls must be
  // refreshed explicitly afterwards.
  f->Modele().Actualiser();
  f->Afficher();
}

void AfficherTitreMultiSelection(bool afficher) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr || g->FicheCrsNonPlaces == nullptr) return;
  g->FicheCrsNonPlaces->Modele().AfficherTitreMultiSelection(afficher);
  g->FicheCrsNonPlaces->Afficher();
}

int AfficherCoursNonPlaces(TApplicationClientServeur& application, std::uint8_t genre, std::uint32_t ressource,
                           TBVbsSkinData* skin) {
  TContexteGrilles& g = crsNPContexte();
  LibererCrsNonPlaces();
  return ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    TFicheCrsNonPlaces* f = TFicheCrsNonPlaces::CreerPourProgramme(application, application.Contexte(),
                                                                  application.NumeroBasePrincipale(), skin);
    // Registered without raising CrsNonPlacesIntegree, as there is no tab to leave; the window's
    // destructor clears the entry.
    g.FicheCrsNonPlaces = f;
    f->Modele().Modale = true;
    f->Modele().DefinirRessource(genre, ressource);
    // The creation has already displayed the model once, before it had a resource; this shows the
    // rows of the one just set.
    f->Afficher();
    return f;
  });
}

}  // namespace brevanor
