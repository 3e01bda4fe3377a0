/*
 * Drives one zoom grid through two layouts: a single day with one column per resource, or chosen
 * resources as rows with time running across. ParRessources selects the layout, and Entrer and
 * Actualiser set it from the display's genre before they call the builders. A builder fills Lignes
 * or Colonnes, sizes the grid, then gives each journée its resource and first place, and finishes
 * with the common placement of the panels. Selection callbacks turn a grid index back into a
 * resource through those same vectors, so vectors and grid must be rebuilt together. The buttons
 * change the settings or call the application, and rebuild when the set of rows or days has
 * changed.
 */
#include "ui/displays/FichePlanning.h"

#include <QPainter>
#include <algorithm>

#include "containers/TableauDomaine.h"
#include "kernel/Traduire.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/JoursOuvres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Texte.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {
namespace {

constexpr int fpHauteurBouton = 23;
constexpr int fpHauteurBoutons = 28;
constexpr int fpBord = 1;

QString fpTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// --- Creation ---------------------------------------------------------------------------------

TFichePlanning::TFichePlanning(TReglagesPlanning& reglages, IApplicationPlanning& application, QWidget* parent)
    : TFormAffichageZOK(parent), Reglages(reglages), Application(application) {
  PanelPlanning = new TBVSkinPanel(this);
  PanelPlanning->setObjectName("PanelPlanning");
  PanelPlanning->BevelInner = bvNone;
  PanelPlanning->BevelOuter = bvNone;

  TitrePlanning = new TBVSkinPanelTitre(PanelPlanning);
  TitrePlanning->setObjectName("TitrePlanning");
  TitrePlanning->SetTypeTitre(TT_Principal);
  TitrePlanning->SetBoutonConfiguration(true);
  TitrePlanning->SetHintConfiguration(fpTexte("FicAffPlanningConfigurer"));
  TitrePlanning->SetCaption(QStringLiteral(" ") + fpTexte("FicOccupPlanning"));
  // One configuration button serves both layouts. ParRessources is read at the click, so the
  // handler need not be replaced when the layout changes.
  TitrePlanning->OnConfigurationClick = [this] {
    ProtegerGestionnaire([this] { ParRessources ? BtnConfigurerClick() : BtnPrioritePlanningClick(); });
  };

  ListeJoursPlanning = new TBVbsSkinComboBox(TitrePlanning);
  ListeJoursPlanning->setObjectName("ListeJoursPlanning");
  for (const std::string& nom : NomsJoursOuverts()) ListeJoursPlanning->addItem(QString::fromStdString(nom));
  ListeJoursPlanning->resize(110, 17);
  // Without a base the list is empty and count() - 1 is -1; the inner max raises the upper bound
  // to 0, because std::clamp requires it not to be below the lower one.
  ListeJoursPlanning->setCurrentIndex(std::clamp(Reglages.JourChoisiPlanning, 0, std::max(0, ListeJoursPlanning->count() - 1)));
  // The activated signal comes from a choice by the user, not from setCurrentIndex, so the line
  // above does not run the handler.
  QObject::connect(ListeJoursPlanning, QOverload<int>::of(&QComboBox::activated), ListeJoursPlanning,
                   [this](int) { ProtegerGestionnaire([this] { ListeJoursPlanningChange(); }); });

  PanelBoutons = new TBVSkinPanel(PanelPlanning);
  PanelBoutons->setObjectName("PanelBoutons");
  PanelBoutons->BevelInner = bvNone;
  PanelBoutons->BevelOuter = bvNone;
  PanelBtnGenre = new TBVSkinPanel(PanelBoutons);
  PanelBtnGenre->setObjectName("PanelBtnGenre");
  PanelBtnGenre->BevelInner = bvNone;
  PanelBtnGenre->BevelOuter = bvNone;
  // Builds a button as wide as its caption plus 16 pixels, but at least 70: a caption of 40 pixels
  // gives 70, one of 80 gives 96. The click runs inside ProtegerGestionnaire like the other
  // handlers.
  const auto bouton = [this](QWidget* parent, const char* cle, const char* aide, std::function<void()> clic) {
    auto* b = new TBVbsSkinButton(parent);
    b->UseSkinSize = false;
    b->SetCaption(fpTexte(cle));
    if (aide != nullptr) b->setToolTip(fpTexte(aide));
    b->OnClick = [clic = std::move(clic)](QWidget*) { ProtegerGestionnaire(clic); };
    b->resize(std::max(70, b->fontMetrics().horizontalAdvance(b->Caption()) + 16), fpHauteurBouton);
    return b;
  };
  BtnCours = bouton(PanelBtnGenre, "FicOccupFicheCours", "FicOccupFiche", [this] { BtnAjouterRessourceDeCoursClick(); });
  BtnSalles = bouton(PanelBtnGenre, "FicOccupSalles", "FicOccupAjouterSalles",
                     [this] { BtnAjouterRessourceClick(RessourcePlanningSalle); });
  BtnClasses = bouton(PanelBtnGenre, "FicOccupClasses", "FicOccupAjouterClasses",
                      [this] { BtnAjouterRessourceClick(RessourcePlanningClasse); });
  BtnProfs = bouton(PanelBtnGenre, "FicOccupProfesseurs", "FicOccupAjouterProfs",
                    [this] { BtnAjouterRessourceClick(RessourcePlanningProfesseur); });
  BtnEnleverSelection = bouton(PanelBtnGenre, "FicOccupEnlever", "FicOccupEnleverRessourceSelectionnees",
                               [this] { BtnEnleverSelectionClick(); });
  BtnVider = bouton(PanelBtnGenre, "FicOccupToutEnlever", "FicOccupViderPlannG", [this] { BtnViderClick(); });
  // Both this button and the one for unplaced courses start disabled, as no row or resource has
  // been selected yet.
  BtnEnleverSelection->setEnabled(false);
  BtnCoursNonPlaces = bouton(PanelPlanning, "FicOccupCoursNonPlaces", nullptr, [this] { BtnCoursNonPlacesClick(); });
  BtnCoursNonPlaces->setEnabled(false);

  Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(PanelPlanning);
  Grille->setObjectName("Grille");
  Grille->SetLinesColor(0);
  Grille->SetLinesColorCadre(0);
  Grille->SetGrilleBevelWidth(0);
  Grille->SetCell3D(false);
  Grille->UneSeuleInfo = true;
  if (TContexteGrilles* ctx = ContexteGrilles()) Grille->FicheCours = &ctx->FicheCours;
  Grille->SetVisibleCol(12);
  // PasParHeure can pass on a 0 from the base's grid, hence the floor of 1 here and in both
  // builders.
  Grille->SetCellulesParLigne(static_cast<int>(std::max<std::uint32_t>(1, PasParHeure())));
  Grille->SetCadrePrioritaire(ssVertical);
  QFont police(QStringLiteral("Arial"));
  police.setBold(true);
  police.setPointSize(Application.GrandesPolices() ? 9 : 8);
  Grille->setFont(police);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  const int minimum = LargeurEcran() < 800 ? 11 : 15;
  Grille->SetMinColWidth(minimum);
  Grille->SetMinRowHeight(minimum);
  // These callbacks stay in place for both layouts; the methods they call test ParRessources
  // themselves. The title drawing callbacks, by contrast, are swapped by the builders.
  Grille->SurRowSelectionChange = [this](QWidget*, const TCoordonneeGrille& c) { SurChangementLigne(c.Y); };
  Grille->SurColSelectionChange = [this](QWidget*, const TCoordonneeGrille& c) { SurChangementColonne(c.X); };
  Grille->OnDrawLabelTitreColonne = [this](QWidget*, QPainter& p, TRect& r, int i, bool s, bool& d) {
    DessinerTitreColonne(p, r, i, s, d);
  };

  // Registration can yield null, in which case the window works on without its grid and its
  // refresh treatment being registered.
  Interfaceur = InscrireFicheZOK<TInterfaceurAffPlanning>(this, NomFicheAffPlanning, static_cast<IFicheAffPlanning*>(this));
  if (Interfaceur != nullptr) {
    Interfaceur->EnregistrerControle(Grille, NomControleGrille);
    Interfaceur->EnregistrerTraitement(TtActualiserBoutonCoursNonPlacesDuPlanningGeneral,
                                       [this](QObject*) { ActualiserBoutonCoursNonPlaces(); });
  }
}

TFichePlanning::~TFichePlanning() {
  // After Sortir has run, Interfaceur is null and Enregistree is false, so the entry is not
  // removed a second time.
  if (Enregistree())
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffPlanning);
}

std::int32_t TFichePlanning::QueryInterface(const TGUID& iid, void** obj) {
  // The explicit cast matters: the object has several bases, and a void pointer must hold the
  // address of the interface part, not that of the whole object.
  if (iid == IFicheAffPlanning::IID || iid == IInterface::IID) {
    *obj = static_cast<IFicheAffPlanning*>(this);
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

// --- Helpers ----------------------------------------------------------------------------------

TNetBase* TFichePlanning::Base() const {
  // The base is looked up at each call rather than kept, and it can be null; each helper below has
  // its own answer for that case.
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Base : nullptr;
}

bool TFichePlanning::Enregistree() const {
  TInterfaceurAffPlanning* i = nullptr;
  // Finding an entry under the name is not enough: it must be this window's own, otherwise leaving
  // would remove the entry of another instance.
  return Interfaceur != nullptr && TrouverInterfaceurAffPlanning(i) && i == Interfaceur;
}

std::uint32_t TFichePlanning::PasParJour() const {
  TNetBase* base = Base();
  // At least 1, with or without a base, so a day has a usable length when it multiplies a day
  // index into a place.
  return base != nullptr ? std::max<std::uint32_t>(1, GrilleDeBase(base).PasParJour) : 1;
}

std::uint32_t TFichePlanning::PasParHeure() const {
  TNetBase* base = Base();
  return base != nullptr ? GrilleDeBase(base).PasParHeure : 1;
}

TJoursRessourcesChoisies TFichePlanning::Jours() const {
  TNetBase* base = Base();
  // Without a base all 7 days count as open. The stored choice is then bounded by
  // BornerJoursRessourcesChoisies, so callers use this result rather than the raw settings.
  const int ouverts = base != nullptr ? static_cast<int>(NombreJoursOuvres(GrilleDeBase(base), 7)) : 7;
  return BornerJoursRessourcesChoisies({Reglages.Jours.PremierJour, Reglages.Jours.DernierJour,
                                        Reglages.Jours.NombreJours, static_cast<int>(PasParJour()), ouverts});
}

std::vector<std::string> TFichePlanning::NomsJoursOuverts() const {
  std::vector<std::string> noms;
  TNetBase* base = Base();
  if (base == nullptr) return noms;
  const TGrilleSemaine g = GrilleDeBase(base);
  const std::uint32_t n = NombreJoursOuvres(g, 7);
  // Entry j names the open day at position j, not weekday j: JourOuvreNumero translates between
  // the two. The day list and the column titles both index by this position.
  for (std::uint32_t j = 0; j < n; ++j)
    noms.push_back(platform::MajusculeInitiale(
        TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, JourOuvreNumero(g, j), true)));
  return noms;
}

std::string TFichePlanning::Libelle(const TRessourcePlanning& r) const {
  TNetBase* base = Base();
  if (base == nullptr) return {};
  return TLibellesRessources(base).LibelleRessource(r.Genre, r.Numero, 3, 2);
}

void TFichePlanning::AppliquerTaillesMinimales(const std::optional<TTaillesMinimalesPlanning>& tailles) {
  // No value means that the grid keeps the minimum sizes it already has.
  if (!tailles) return;
  Grille->SetMinColWidth(tailles->LargeurColonne);
  Grille->SetMinRowHeight(tailles->HauteurLigne);
}

TRessourcePlanning TFichePlanning::RessourceLigne(int ligne) const {
  // An index out of range, such as the -1 of an empty selection, gives a default resource. Callers
  // test Numero against 0 before they use the result.
  return ligne >= 0 && ligne < static_cast<int>(Lignes.size()) ? Lignes[static_cast<std::size_t>(ligne)]
                                                               : TRessourcePlanning{};
}

TRessourcePlanning TFichePlanning::RessourceColonne(int colonne) const {
  return colonne >= 0 && colonne < static_cast<int>(Colonnes.size()) ? Colonnes[static_cast<std::size_t>(colonne)]
                                                                     : TRessourcePlanning{};
}

// --- Entering, refreshing, leaving ------------------------------------------------------------

void TFichePlanning::Entrer() {
  // Must come first, since both builders test it and only the one that matches fills the grid.
  ParRessources = PlanningParRessources(Application.GenreAffichage());
  ConstruireParJour(Application.GenreListeCourante());
  ConstruireParRessources();
  Actualiser(0);
}

void TFichePlanning::Sortir() {
  Application.ViderContenuPlanning();
  Grille->MasquerBlocFlottant();
  if (Enregistree())
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffPlanning);
  Interfaceur = nullptr;
}

void TFichePlanning::Actualiser(std::uint8_t option) {
  const std::uint8_t genre = Application.GenreAffichage();
  Application.RemplirContenuPlanning();
  // Compares the layout still in force with the new genre, so it has to run before ParRessources
  // is overwritten on the next line.
  const TEtapesActualisationPlanning etapes = EtapesActualisationPlanning(ParRessources, genre, option != 0);
  ParRessources = PlanningParRessources(genre);
  if (etapes.ConstruireParRessources) ConstruireParRessources();
  // Called in both layouts: it records the genre of the columns and returns early when the chosen
  // resources are shown.
  ConstruireParJour(Application.GenreListeCourante());
  if (!ParRessources) {
    // The column (from 1, 0 none) of the display's current resource.
    const TRessourcePlanning courante = Application.RessourceCourante();
    // The loop does not stop at a match, so the last equal column would win. It does not run at
    // all when the current resource has number 0.
    int colonne = 0;
    for (std::size_t i = 0; i < Colonnes.size() && courante.Numero != 0; ++i)
      if (Colonnes[i] == courante) colonne = static_cast<int>(i) + 1;
    // While the flag is up, SurChangementColonne does not hand the selection back to the
    // application, which is where it has just come from.
    SelectionInterne = true;
    Grille->SetColonneSelectionnee(colonne);
    SelectionInterne = false;
  }
  Grille->ActualiserJournees();
  ActualiserBoutonCoursNonPlaces();
  // The builders have already placed the panels once; this second pass happens only when the
  // computed steps ask for it.
  if (etapes.RecalculerGeometrie) PanelPlanningPreResize();
}

void TFichePlanning::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Only the width is imposed; the height in taille is left as the caller set it.
  taille.setWidth(LargeurNecessairePlanning(Application.GenreAffichage(), disposition.NiveauLargeur, Application.LargeurZoneAffichage()));
}

// --- The chosen-resources layout --------------------------------------------------------------

void TFichePlanning::ConstruireParRessources() {
  // In the day layout everything here is skipped except the common placement after the block.
  if (ParRessources) {
    // Counts real rebuilds only, not calls made while the day layout is showing.
    ++ConstructionsParRessources;
    // Hidden while its dimensions and journées are inconsistent with each other; it is shown again
    // at the end if there is at least one row.
    Grille->hide();
    Grille->MasquerBlocFlottant();
    const int pasHeure = static_cast<int>(std::max<std::uint32_t>(1, PasParHeure()));
    Grille->SetSeparateurTitreColonne(sp_Onglet);
    // Time runs across in this layout, so an hour spans pasHeure columns and a resource takes a
    // single row. ConstruireParJour sets the same two values the other way round.
    Grille->SetCellulesParLigne(1);
    Grille->SetCellulesParColonne(pasHeure);
    Grille->SetCadrePrioritaire(ssHorizontal);
    Grille->OnDrawLabelTitreLigne = [this](QWidget*, QPainter& p, TRect& r, int i, bool s, bool& d) {
      DessinerTitreLigne(p, r, i, s, d);
    };
    // The column titles are day names given as text below. The drawing callback must go, because
    // it would look the index up in Colonnes, which belongs to the day layout.
    Grille->OnDrawLabelTitreColonne = nullptr;
    AppliquerTaillesMinimales(TaillesMinimalesRessourcesChoisies(Disposition.NiveauLargeur, pasHeure));
    // Lignes is a copy of the settings in row order: row i of the grid shows Lignes[i]. A change
    // in the settings therefore shows only after another pass through here.
    Lignes.clear();
    if (Reglages.RessourcesPlanningExistent())
      for (const TypeRessourcePlanning& l : Reglages.RessourcesPlanning()) Lignes.push_back({l.GenreOrigine, l.NumeroOrigine});
    const TJoursRessourcesChoisies jours = Jours();
    Geometrie = DispositionRessourcesChoisies(jours, static_cast<int>(Lignes.size()), Grille->height());
    Grille->SetColCount(Geometrie.Colonnes);
    Grille->SetRowCount(Geometrie.Lignes);
    // The journées are prepared, one per row, before the loop below addresses them by index.
    Grille->PreparerJournees(Geometrie.Lignes);
    Grille->SetVisibleCol(Geometrie.ColonnesVisibles);
    Grille->SetVisibleRow(Geometrie.LignesVisibles);
    Grille->SetHorzCadreAdjust(caBarre);
    Grille->SetVertCadreAdjust(caCenter);
    Grille->UneSeuleInfo = true;
    Grille->SetGrilleOption(go_RowSelection);
    Grille->SetLigneSelectionnee(-1);
    Grille->SetColonneSelectionnee(-1);
    // Reset by hand, because SurChangementLigne ignores negative rows and would keep the old
    // index, now pointing at a different resource or past the end.
    Ligne = -1;
    Grille->SetEpaisseurTitreColonnes(26);
    Grille->SetEpaisseurTitreLignes(100);
    Grille->SetTitreLignesTransparent(false);
    Grille->SetTitreColonnesTransparent(true);
    const std::vector<std::string> noms = NomsJoursOuverts();
    QStringList colonnes;
    for (int c = 0; c < Geometrie.Colonnes; ++c) {
      // A column that carries no day title, or a day beyond the known names, still adds an empty
      // string, so the list keeps one entry per column and the titles stay aligned.
      const std::optional<int> jour = JourTitreColonneRessourcesChoisies(c, jours);
      colonnes << (jour && *jour >= 0 && *jour < static_cast<int>(noms.size())
                       ? QString::fromStdString(noms[static_cast<std::size_t>(*jour)])
                       : QString());
    }
    Grille->SetTitreColonnes(colonnes);
    QStringList titres;
    for (std::size_t r = 0; r < Lignes.size(); ++r) {
      titres << QString::fromStdString(Libelle(Lignes[r]));
      const int i = static_cast<int>(r);
      Grille->SetGenreJournee(i, GenreRessourceVersGenreGrille(Lignes[r].Genre));
      Grille->SetRessourceJournee(i, Lignes[r].Numero);
      // All rows start at the same place, the one computed from the chosen days.
      Grille->SetPremierePlaceJournee(i, Geometrie.PremierePlace);
    }
    Grille->SetTitreLignes(titres);
    Grille->setVisible(!titres.isEmpty());
    ActualiserTitre();
  }
  // Outside the block, so that the day list and the button panel are also switched when the layout
  // has just changed to the day view.
  DisposerCommun();
}

// --- The day layout ---------------------------------------------------------------------------

void TFichePlanning::ConstruireParJour(std::uint8_t genre) {
  // Recorded before the early return, so the genre is up to date when the day layout comes back.
  GenreColonnes = genre;
  if (ParRessources) return;
  Grille->hide();
  Grille->MasquerBlocFlottant();
  const int pasJour = static_cast<int>(PasParJour());
  const int pasHeure = static_cast<int>(std::max<std::uint32_t>(1, PasParHeure()));
  Grille->SetSeparateurTitreColonne(sp_Aucun);
  Grille->OnDrawLabelTitreLigne = nullptr;
  // Set again at each build, since the other layout clears it.
  Grille->OnDrawLabelTitreColonne = [this](QWidget*, QPainter& p, TRect& r, int i, bool s, bool& d) {
    DessinerTitreColonne(p, r, i, s, d);
  };
  Grille->SetCellulesParColonne(1);
  Grille->SetCellulesParLigne(pasHeure);
  Grille->SetCadrePrioritaire(ssVertical);
  AppliquerTaillesMinimales(TaillesMinimalesPlanningParJour(Disposition.NiveauLargeur, pasHeure));
  Colonnes = Application.ColonnesPlanning();
  const int n = static_cast<int>(Colonnes.size());
  Grille->SetRowCount(pasJour);
  Grille->SetVisibleRow(pasJour);
  Grille->SetColCount(n);
  Grille->PreparerJournees(n);
  // A first estimate from the present width; PanelPlanningPreResize sets the count again at the
  // end of the build.
  Grille->SetVisibleCol(ColonnesVisiblesPlanningParJour(n, Grille->width()));
  Grille->SetHorzCadreAdjust(caCenter);
  Grille->SetVertCadreAdjust(caBarre);
  Grille->UneSeuleInfo = true;
  Grille->SetGrilleOption(go_ColSelection);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  Grille->SetTitreLignesTransparent(true);
  Grille->SetTitreColonnesTransparent(false);
  // Turns the day's position into its first place: position 2 with 20 steps a day gives 40. An
  // empty list has index -1 and gives -20, which the max in the loop raises to 0.
  const std::int32_t premiere = ListeJoursPlanning->currentIndex() * pasJour;
  QStringList titres;
  for (int i = 0; i < n; ++i) {
    const TRessourcePlanning& r = Colonnes[static_cast<std::size_t>(i)];
    titres << QString::fromStdString(Libelle(r));
    Grille->SetGenreJournee(i, GenreRessourceVersGenreGrille(r.Genre));
    Grille->SetRessourceJournee(i, r.Numero);
    Grille->SetPremierePlaceJournee(i, std::max(0, premiere));
  }
  Grille->SetTitreColonnes(titres);
  TitresLignesGrille(Grille, pasJour, 0);
  Grille->SetLigneSelectionnee(-1);
  Grille->SetColonneSelectionnee(-1);
  // With no resource to show, the grid stays hidden instead of appearing without columns.
  Grille->setVisible(!titres.isEmpty());
  ActualiserTitre();
  DisposerCommun();
}

void TFichePlanning::DisposerCommun() {
  ListeJoursPlanning->setVisible(!ParRessources);
  // Visibility is settled before the placement, which reserves height for this panel only if it is
  // not hidden.
  PanelBoutons->setVisible(ParRessources);
  PanelPlanningPreResize();
}

void TFichePlanning::ActualiserTitre() {
  // The application supplies the whole title for chosen resources; in the day layout it depends on
  // the genre of the columns alone.
  if (ParRessources)
    TitrePlanning->SetCaption(QString::fromStdString(Application.TitreAffichage()));
  else
    TitrePlanning->SetCaption(QStringLiteral(" ") + fpTexte(CleTitrePlanningParJour(GenreColonnes)));
}

// --- Layout -----------------------------------------------------------------------------------

int TFichePlanning::LargeurEcran() const {
  TContexteKit* kit = ContexteKit();
  // With no kit or no monitor the width is taken as 1024, which leads the constructor to the
  // larger minimum cell size of 15. Otherwise the first monitor counts.
  if (kit == nullptr) return 1024;
  const std::vector<TMoniteur> moniteurs = kit->MoniteursEcran();
  return moniteurs.empty() ? 1024 : moniteurs.front().Zone.Right - moniteurs.front().Zone.Left;
}

void TFichePlanning::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  PanelPlanning->setGeometry(0, 0, width(), height());
  PanelPlanningPreResize();
}

void TFichePlanning::PanelPlanningPreResize() {
  // Gathers the sizes into a plain structure, lets DisposerFenetrePlanning compute, then applies
  // the result. The grid's row and column counts are part of the input, so the builders must set
  // them before calling this.
  TEntreeDispositionPlanning e;
  e.LargeurPanneau = PanelPlanning->width();
  e.HauteurPanneau = PanelPlanning->height();
  e.Bord = fpBord;
  e.ParRessources = ParRessources;
  // isHidden reports an explicit hide, whereas isVisible would also be false while the window
  // itself has not been shown yet.
  e.HauteurBoutons = PanelBoutons->isHidden() ? 0 : fpHauteurBoutons;
  e.LargeurListeJours = ListeJoursPlanning->width();
  e.LargeurCoursNonPlaces = BtnCoursNonPlaces->width();
  e.HauteurCoursNonPlaces = BtnCoursNonPlaces->height();
  e.Lignes = Grille->RowCount();
  e.Colonnes = Grille->ColCount();
  e.TaillePoliceClasse = Disposition.TaillePolice + 2;
  e.GrandesPolices = Application.GrandesPolices();
  e.ClasseTaille = Disposition.NiveauLargeur;
  const TDispositionFenetrePlanning d = DisposerFenetrePlanning(e);
  TitrePlanning->setGeometry(d.Titre.Gauche, d.Titre.Haut, d.Titre.Largeur, d.Titre.Hauteur);
  // Keeps the list inside the title bar: in a bar of 300 a list of 110 starts at 190 at the
  // latest. If the bar is narrower than the list, it starts at 0.
  ListeJoursPlanning->move(std::max(0, std::min(d.GaucheListeJours, d.Titre.Largeur - ListeJoursPlanning->width())),
                           (d.Titre.Hauteur - ListeJoursPlanning->height()) / 2);
  BtnCoursNonPlaces->move(d.CoursNonPlaces.Gauche, d.CoursNonPlaces.Haut);
  const int basBoutons = d.CoursNonPlaces.Haut + d.CoursNonPlaces.Hauteur + 2;
  PanelBoutons->setGeometry(0, basBoutons, e.LargeurPanneau, fpHauteurBoutons);
  PanelBtnGenre->setGeometry(0, 0, e.LargeurPanneau - BtnCoursNonPlaces->width() - 10, fpHauteurBoutons);
  // Comes after the panel has its new width, from which the button positions are computed.
  PanelBoutonsGenrePreResize();
  QFont police = Grille->font();
  // Qt requires a point size above 0; the floor of 6 guarantees it whatever size is computed.
  police.setPointSize(std::max(6, d.TaillePolice));
  Grille->setFont(police);
  // Only the axis of the resources is adjusted here. The visible count along the time axis stays
  // as the builder set it.
  if (ParRessources)
    Grille->SetVisibleRow(std::max(1, d.LignesVisibles));
  else
    Grille->SetVisibleCol(std::max(1, d.ColonnesVisibles));
  Grille->setGeometry(d.Grille.Gauche, d.Grille.Haut, d.Grille.Largeur, d.Grille.Hauteur);
}

void TFichePlanning::PanelBoutonsGenrePreResize() {
  // Widths and positions are matched by index, so this order decides which button receives which
  // computed position.
  const std::vector<TBVbsSkinButton*> boutons{BtnCours, BtnSalles, BtnClasses, BtnProfs, BtnEnleverSelection, BtnVider};
  std::vector<int> largeurs;
  for (TBVbsSkinButton* b : boutons) largeurs.push_back(b->width());
  const std::vector<int> gauches = GauchesBoutonsPlanning(PanelBtnGenre->width(), largeurs);
  for (std::size_t i = 0; i < boutons.size(); ++i) boutons[i]->move(gauches[i], 2);
}

// --- Titles -----------------------------------------------------------------------------------

void TFichePlanning::DessinerTitreLigne(QPainter& p, TRect& r, int indice, bool selectionne, bool& dessine) {
  // Title indices start at 1: title 1 is Lignes[0]. Index 0 becomes -1, yields the default
  // resource and draws nothing.
  const TRessourcePlanning ressource = RessourceLigne(indice - 1);
  const QString texte = ressource.Numero != 0 ? QString::fromStdString(Libelle(ressource)) : QString();
  dessine = !texte.isEmpty();
  if (!dessine) return;
  const QFont police = p.font();
  if (selectionne) {
    QFont s = police;
    s.setUnderline(true);
    p.setFont(s);
    p.setPen(QColor(Qt::white));
    // A raised frame for the selected row: light along the top and left, dark along the bottom and
    // right. The - 1 keeps the lines within the rectangle, whose right and bottom edges are
    // exclusive.
    p.drawLine(r.Left, r.Top, r.Right - 1, r.Top);
    p.drawLine(r.Left, r.Top, r.Left, r.Bottom - 1);
    p.setPen(QColor(Qt::darkGray));
    p.drawLine(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
    p.drawLine(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
    p.setPen(QColor(Qt::black));
  }
  DessinerTexteCelluleSansFond(p, r, 4, 0, texte, DT_VCENTER | DT_SINGLELINE);
  // The painter belongs to the grid, so the underlined font must not carry over to the next title.
  p.setFont(police);
}

void TFichePlanning::DessinerTitreColonne(QPainter& p, TRect& r, int indice, bool selectionne, bool& dessine) {
  const TRessourcePlanning ressource = RessourceColonne(indice - 1);
  // Stays false on the early return and becomes true only at the end, once the title has been
  // drawn.
  dessine = false;
  if (ressource.Numero == 0) return;
  const QString texte = QString::fromStdString(TexteTitreColonnePlanning(ressource.Genre, Libelle(ressource)));
  std::uint8_t type = 0;
  // Only rooms have a type, and it needs the base; the other genres keep 0. The last argument asks
  // whether the room's group is itself in a group, and the test on groupe avoids that lookup for
  // number 0.
  if (TNetBase* base = Base(); base != nullptr && ressource.Genre == RessourcePlanningSalle) {
    const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(base, ressource.Numero);
    type = TypeSallePlanning(TAccesSalles::AccueillePlusieursCours(base, ressource.Numero), groupe != 0,
                             groupe != 0 && TRelationSalles::GroupeDeSalle(base, groupe) != 0);
  }
  const TStyleTitrePlanning style = StyleTitreColonnePlanning(ressource.Genre, type, selectionne);
  const QFont police = p.font();
  QFont f = police;
  if (style.Gras) f.setBold(true);
  if (style.Italique) f.setItalic(true);
  if (style.Souligne) f.setUnderline(true);
  p.setFont(f);
  const int largeurTexte = p.fontMetrics().horizontalAdvance(texte);
  // A text of 80 pixels in a title of 60 goes through ElargirTitrePlanning and is drawn with
  // DessinerTexte; one that fits exactly still takes the ordinary cell path.
  if (largeurTexte > r.Right - r.Left) {
    ElargirTitrePlanning(largeurTexte, r.Left, r.Right);
    DessinerTexte(p, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else {
    DessinerTexteCelluleSansFond(p, r, 0, 0, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  p.setFont(police);
  dessine = true;
}

// --- Selection and buttons --------------------------------------------------------------------

void TFichePlanning::SurChangementLigne(int ligne) {
  // A negative row leaves Ligne as it was, so the last real row remains the target of the buttons
  // until a rebuild resets it.
  if (ligne >= 0) {
    Ligne = ligne;
    if (!ParRessources && !SelectionInterne) Application.SelectionnerRessource(RessourceLigne(ligne));
  }
  BtnEnleverSelection->setEnabled(ParRessources && Ligne >= 0);
  ActualiserBoutonCoursNonPlaces();
}

void TFichePlanning::SurChangementColonne(int colonne) {
  // The column is reported only for the day layout, and only when the change did not come from
  // Actualiser.
  if (colonne >= 0 && !ParRessources && !SelectionInterne) Application.SelectionnerRessource(RessourceColonne(colonne));
  ActualiserBoutonCoursNonPlaces();
}

void TFichePlanning::ActualiserBoutonCoursNonPlaces() {
  const bool ligne = ParRessources && Ligne >= 0;
  const TRessourcePlanning r = ParRessources ? RessourceLigne(Ligne) : Application.RessourceCourante();
  // The order of the tests spares the application a question about number 0, or about a row when
  // none is selected.
  const bool avecCours = r.Numero != 0 && (!ParRessources || ligne) && Application.ARessourceCoursNonPlaces(r);
  BtnCoursNonPlaces->setEnabled(BoutonCoursNonPlacesActif(ParRessources, ligne, avecCours));
}

void TFichePlanning::BtnCoursNonPlacesClick() {
  const TRessourcePlanning r = ParRessources && Ligne >= 0 ? RessourceLigne(Ligne) : Application.RessourceCourante();
  if (r.Numero != 0) Application.AfficherCoursNonPlaces(r);
}

void TFichePlanning::AjouterEtReconstruire(const std::vector<TRessourcePlanning>& ressources) {
  // The list of chosen resources is created at the first addition; the reading code treats its
  // absence as an empty list.
  if (!Reglages.RessourcesPlanningExistent()) Reglages.CreerRessourcesPlanning();
  bool ajoute = false;
  // The call stands to the left of the || on purpose: the other way round, the first success would
  // short-circuit and the remaining resources would not be added.
  for (const TRessourcePlanning& r : ressources) ajoute = Reglages.AjouterRessourcePlanning(r.Genre, r.Numero) || ajoute;
  if (ajoute) ConstruireParRessources();
}

void TFichePlanning::BtnAjouterRessourceDeCoursClick() { AjouterEtReconstruire(Application.RessourcesFicheCours()); }

void TFichePlanning::BtnAjouterRessourceClick(std::uint8_t genre) {
  AjouterEtReconstruire(Application.ChoisirRessources(genre));
}

void TFichePlanning::BtnEnleverSelectionClick() {
  const TRessourcePlanning r = RessourceLigne(Ligne);
  // Without a selected row the number is 0 and nothing is removed.
  if (r.Numero != 0) (void)Reglages.RetirerRessourcePlanning(r.Genre, r.Numero);
  ConstruireParRessources();
  // The rebuild has set Ligne back to -1, so neither button has a row left to act on.
  BtnEnleverSelection->setEnabled(false);
  BtnCoursNonPlaces->setEnabled(false);
}

void TFichePlanning::BtnViderClick() {
  // Lignes is what the grid currently shows; if it is already empty there is nothing to rebuild.
  // The release followed by a creation leaves an existing but empty list.
  const bool avecLignes = !Lignes.empty();
  Reglages.LibererRessourcesPlanning();
  Reglages.CreerRessourcesPlanning();
  if (avecLignes) ConstruireParRessources();
}

void TFichePlanning::BtnConfigurerClick() {
  std::int32_t premier = Reglages.Jours.PremierJour, dernier = Reglages.Jours.DernierJour,
               nombre = Reglages.Jours.NombreJours - 1;
  if (!Application.ConfigurerJours(premier, dernier, nombre)) return;
  // Confirming unchanged values ends here and spares a full rebuild, which would also lose the
  // selected row.
  if (premier == Reglages.Jours.PremierJour && dernier == Reglages.Jours.DernierJour &&
      nombre + 1 == Reglages.Jours.NombreJours)
    return;
  Reglages.Jours.PremierJour = premier;
  // A last day before the first is raised to it: first 3 and last 1 are stored as 3 and 3.
  Reglages.Jours.DernierJour = std::max(premier, dernier);
  Reglages.Jours.NombreJours = std::max(1, nombre + 1);
  ConstruireParRessources();
}

void TFichePlanning::BtnPrioritePlanningClick() {
  Application.AfficherChoixAffichagePlanning();
  // The display choices affect how blocks are drawn, not the rows and columns, so a repaint is
  // enough.
  Grille->RepeindreBlocs();
  Application.SignalerModification();
}

void TFichePlanning::ListeJoursPlanningChange() {
  const int i = ListeJoursPlanning->currentIndex();
  if (i < 0) return;
  const std::int32_t premiere = i * static_cast<std::int32_t>(PasParJour());
  // Changing the day only shifts the first place of each journée; columns and titles stay, so no
  // rebuild is needed. The refresh follows once all of them have moved.
  for (int k = 0; k < Grille->NombreJournees(); ++k) Grille->SetPremierePlaceJournee(k, premiere);
  Grille->ActualiserJournees();
  ActualiserTitre();
  // The constructor reads this back to select the same day when the window is created again.
  Reglages.JourChoisiPlanning = i;
  ListeJoursPlanning->setFocus();
}

// --- The interface ----------------------------------------------------------------------------

int TFichePlanning::GetJourPlanning() { return ListeJoursPlanning->currentIndex(); }

void TFichePlanning::SetJourPlanning(int jour) {
  ListeJoursPlanning->setCurrentIndex(jour);
  // Called directly because setting the index in code does not emit activated. An index of -1
  // makes the handler return without touching the grid.
  ListeJoursPlanningChange();
}

bool TFichePlanning::RetirerRessourcePlanning(std::uint8_t genre, std::uint32_t numero) {
  // Changes the settings only: Lignes and the grid keep the row until ConstruireParRessources runs
  // again. False when there is no list or nothing was removed.
  return Reglages.RessourcesPlanningExistent() && Reglages.RetirerRessourcePlanning(genre, numero);
}

bool TFichePlanning::PlanningConcerneFicheCours(const TypeFicheCours& fiche) {
  (void)fiche;
  // With chosen resources the sheet is not examined, and the answer is yes for any course.
  if (ParRessources) return true;
  // The day layout: a column shows a resource of the course sheet's lists of the columns' genre.
  if (Application.RessourcesFicheCours().empty()) return false;
  for (const TRessourcePlanning& r : Application.RessourcesFicheCours()) {
    // Columns of the class genre can also hold parts of classes, so a part on the sheet is
    // compared as well. It still has to equal a shown column in full.
    const bool genre = r.Genre == GenreColonnes || (GenreColonnes == RessourcePlanningClasse && r.Genre == RessourcePlanningPartie);
    if (!genre) continue;
    for (const TRessourcePlanning& c : Colonnes)
      if (c == r) return true;
  }
  return false;
}

}  // namespace brevanor
