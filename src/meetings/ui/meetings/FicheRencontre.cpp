/*
 * Builds and drives a floating card that shows the meetings held in the context of a base: a
 * header, then one list per section. Reconstruire and Reafficher read that content, fill the lists
 * through Remplir, redo the header and sizes, then may show the window; showing it lays it out
 * again and moves it off the grid block it describes. The meeting grid feeds back the causes of
 * its current block, which the cell painter turns into marks on the rows. A single program-wide
 * card is created on first request and lives until it is explicitly destroyed.
 */
#include "meetings/ui/meetings/FicheRencontre.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScreen>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/GrilleRencontreModele.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"

namespace brevanor {

namespace {
// The header height is 2 * 15 + 10 = 40 pixels. Disposer starts the lists there and
// CalculerDimensions counts the same 40, so both follow a change of row height.
constexpr int frLigne = 15, frRemplissage = 4, frEnTete = 2 * frLigne + 10;
// The holder is a local static, so it survives until program exit unless emptied. Reading it
// creates no card, which lets the existence test and the hiding function run without building a
// window.
std::unique_ptr<TFicheRencontre>& frProgramme() {
  static std::unique_ptr<TFicheRencontre> fiche;
  return fiche;
}
// The meeting grid of the open grid display; nil without one.
const QWidget* frGrille() {
  TInterfaceurAffGrilleRencontre* i = nullptr;
  return TrouverInterfaceurAffGrilleRencontre(i) && i != nullptr ? dynamic_cast<TGrilleRencontre*>(i->Grille())
                                                                 : nullptr;
}
// Painting and width measurement both take their point size here, so columns stay wide enough for
// the drawn text. Without a kit context or an application the small size, 7, is used.
int frPoints() {
  const IApplicationKit* a = ContexteKit() != nullptr ? EtatAffichages().Application : nullptr;
  return a != nullptr && a->GrandesPolices() ? 8 : 7;
}
}  // namespace

// Listes gets one vector per section at construction, and its indexes start at 0 while the lists
// of MultiListes are numbered from 1. Section s is thus shown by list s + 1, a shift that recurs
// in the callbacks below.
TFicheRencontre::TFicheRencontre(QWidget* parent)
    : TBVSkinFormRubrique(parent),
      LabelTitre(new TBVLabel(this)),
      BoutonFermer(new TBVFlatBoutonImage(this)),
      ImageEtatRencontre(new QLabel(this)),
      PanelLegendeInfos(new TBVPanelArrondi(this)),
      LabelDuree(new TBVLabel(PanelLegendeInfos)),
      MultiListes(new TBVMultiListes(this)),
      Listes(NombreSectionsFicheRencontre) {
  setObjectName("Fiche rencontre");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // The card appears without taking the keyboard focus from the window the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  LabelTitre->setObjectName("LabelTitre");
  LabelTitre->setFont(PoliceKit("Arial", 8, true));
  LabelTitre->SetTransparent(true);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->ChargerImageBouton("CroixPourFermetureFenetre");
  BoutonFermer->resize(BoutonFermer->Face().isNull() ? QSize(16, 16) : BoutonFermer->Face().size());
  BoutonFermer->OnClick = [this] { hide(); };
  ImageEtatRencontre->setObjectName("ImageEtatRencontre");
  ImageEtatRencontre->resize(16, 16);
  ImageEtatRencontre->hide();
  PanelLegendeInfos->setObjectName("PanelLegendeInfos");
  PanelLegendeInfos->SetRayonCourbure(8);
  PanelLegendeInfos->SetBordure(false);
  PanelLegendeInfos->SetBevelOuter(bvNone);
  // The info panel takes the dark colour of the skin's set, its text in white.
  PanelLegendeInfos->SetColor(JeuCouleursPredefini(3).Foncee);
  // The panel colour set above is a starting value; this callback replaces it with the dark colour
  // of the skin received. It is assigned before PrendreSkin runs at the end of the constructor.
  SurInitialisationSkin = [this](TBVbsSkinData* skin) {
    if (skin != nullptr) PanelLegendeInfos->SetColor(skin->SkinJeuxCouleurs().Foncee);
  };
  LabelDuree->setObjectName("LabelDuree");
  LabelDuree->setFont(PoliceKit("Arial", 8, false));
  LabelDuree->SetTransparent(true);
  LabelDuree->SetCouleurPolice(clWhite);
  LabelDuree->SetCaption(QString::fromStdString(TraduireOuCle("FicRubriqueRencontreDuree")));
  LabelDuree->setMinimumWidth(65);

  MultiListes->setObjectName("MultiListes");
  MultiListes->SetListCount(NombreSectionsFicheRencontre);
  MultiListes->SetDefaultRowHeight(frLigne);
  MultiListes->SetZoKOptions(AvecSuppression | AvecModification);
  MultiListes->SetOptions(goFixedVertLine | goVertLine | goRangeSelect | goThumbTracking);
  // Finds the line behind a painted row, or null when there is none. A section without lines still
  // has one row in its list, so a row number alone does not prove that a line exists.
  const auto ligne = [this](TZoKCustomList* l, int r) -> const TLigne* {
    const int liste = MultiListes->IndiceListe(l);
    if (liste < 1) return nullptr;
    const auto& lignes = Listes[static_cast<std::size_t>(liste - 1)];
    return r >= 0 && r < static_cast<int>(lignes.size()) ? &lignes[static_cast<std::size_t>(r)] : nullptr;
  };
  // One painter serves the three columns, numbered from 0 here: text in 0, number or marker in 1,
  // nothing in 2. The painter's state is saved and restored around the drawing so that the clip,
  // pen and font do not leak into the next cell.
  const TPeintreCellule cellule = [this, ligne](TZoKCustomList* l, int colonne, int r, TListZoKDrawState, TRect& rect) {
    QPainter* p = l->Canevas();
    const TLigne* d = ligne(l, r);
    if (p == nullptr || d == nullptr || colonne > 1) return;
    const TMarqueDiagnosticFicheRencontre m = MarqueLigne(MultiListes->IndiceListe(l), r);
    p->save();
    const QRect q(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
    p->setClipRect(q);
    p->setFont(PoliceKit("Arial", frPoints(), !d->EnTete));
    TRect zone = rect;
    if (colonne == 0 && m.TexteRouge) p->setPen(VersQColor(clRed));
    // The padlock starts 12 pixels before the right edge and the text zone loses 14, which leaves
    // 2 pixels between them. In a cell ending at 200 the padlock starts at 188 and the text stops
    // at 186.
    if (colonne == 0 && m.Verrou) {
      const QImage verrou = ImageParNom("VerrouRougePetit");
      p->drawImage(QPoint(rect.Right - 12, rect.Top + 3), verrou);
      zone.Right -= 14;
    }
    // The background must be filled before the number or marker, which would otherwise be covered.
    if (colonne == 1 && m.FondNombre) p->fillRect(q, VersQColor(static_cast<TColor>(m.CouleurFondNombre)));
    // The marker takes the place of the number and is centred in the height: a picture 9 pixels
    // high in a row of 15 starts (15 - 9) / 2 = 3 pixels down.
    if (colonne == 1 && m.Interrencontre) {
      p->drawImage(QPoint(rect.Left + 14, rect.Top + (rect.Hauteur() - ImageInterrencontre.height()) / 2),
                   ImageInterrencontre);
    } else {
      const QString texte = QString::fromStdString(colonne == 0 ? d->Texte : d->Nombre);
      DessinerTexteCelluleSansFond(*p, zone, 2, 1, texte, colonne == 0 ? 0 : DT_RIGHT);
    }
    p->restore();
  };
  // The list's own editing is stopped in every case by setting continuer to false. For the first
  // list the change goes through ChangerMatiere instead, which rebuilds the card itself, so its
  // result is not needed here.
  const TRappelEdition edition = [this](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    if (MultiListes->IndiceListe(l) == 1) (void)ChangerMatiere(r);
  };
  // The existing columns are removed first so that the three added here are the whole set. The
  // first one carries the edit callback; the third is a 4-pixel filler that the painter leaves
  // blank.
  MultiListes->SupprimerColonnes();
  MultiListes->AjouterColonne("1", LargeurTexteMinimumFicheRencontre, edition, cellule, cellule, cellule);
  MultiListes->AjouterColonne("2", LargeurNombreFicheRencontre, TRappelEdition{}, cellule, cellule, cellule);
  MultiListes->AjouterColonne("3", frRemplissage, TRappelEdition{}, cellule, cellule, cellule);
  // Row 0 is fixed in each list because it holds the section's heading; items start at row 1,
  // which is why MarqueLigne and ChangerMatiere refuse rows below 1.
  for (int i = 1; i <= MultiListes->ListCount(); ++i) MultiListes->Liste(i)->ListeInterne()->SetFixedRows(1);
  // The choice is cleared before anything is tested, so an empty selection or a selected heading
  // leaves no element chosen. Otherwise it records the section, list number less one, and the
  // element of the first selected row.
  MultiListes->SurSelection = [this](QWidget* s) {
    const int liste = MultiListes->IndiceListe(s);
    TBVMListe* l = MultiListes->Liste(liste);
    Choix = {};
    if (l == nullptr || l->NombreLignesSelectionnees() == 0) return;
    const auto r = static_cast<std::size_t>(l->LigneSelectionnee(1));
    const auto& lignes = Listes[static_cast<std::size_t>(liste - 1)];
    if (r < lignes.size() && !lignes[r].EnTete)
      Choix = {static_cast<std::uint8_t>(liste - 1), lignes[r].Element};
  };
  // An item dragged out of a list shows its text; white, its text navy over the list, green over
  // the meeting grid, elsewhere red (navy in consultation). Released off the list while the
  // meeting grid is open, the grid's treatment takes it.
  MultiListes->SurAccederInfoFantome = [this](QWidget* s, int, int) {
    // An empty text is returned when nothing is selected, when no base is set yet, or when the row
    // is a heading or has no line.
    const int liste = MultiListes->IndiceListe(s);
    TBVMListe* l = MultiListes->Liste(liste);
    if (l == nullptr || l->NombreLignesSelectionnees() == 0 || Base == nullptr) return QString();
    const auto r = static_cast<std::size_t>(l->LigneSelectionnee(1));
    const auto& lignes = Listes[static_cast<std::size_t>(liste - 1)];
    if (r >= lignes.size() || lignes[r].EnTete) return QString();
    return QString::fromStdString(
        TexteFantomeFicheRencontre(Base, static_cast<std::uint8_t>(liste - 1), lignes[r].Element));
  };
  // The zone comes from the cursor's position at the time of the call. The source list is tested
  // before the grid, so where the card overlaps the grid the list's colours win.
  MultiListes->SetSurAccederCouleursFantome([this](QWidget* s, TColor& fond, TColor& texte) {
    const QPoint point = QCursor::pos();
    TZoneFantomeFiche zone = TZoneFantomeFiche::Ailleurs;
    if (s != nullptr && s->rect().contains(s->mapFromGlobal(point)))
      zone = TZoneFantomeFiche::Liste;
    else if (const QWidget* g = frGrille(); g != nullptr && g->isVisible() && g->rect().contains(g->mapFromGlobal(point)))
      zone = TZoneFantomeFiche::Grille;
    // The pair gives the text colour first and the background second, the reverse of the order of
    // the callback's parameters.
    const auto [couleur, blanc] = CouleursFantomeFicheCours(zone, !ServicesCarte().Consultation());
    fond = static_cast<TColor>(blanc);
    texte = static_cast<TColor>(couleur);
  });
  // The same callback is reached by a keyboard deletion and by the release of a dragged item. The
  // keyboard case is left out, and so is a release over the source list, which means the item was
  // put back.
  MultiListes->SurSuppression = [this](QWidget* s) {
    TBVMListe* l = MultiListes->Liste(MultiListes->IndiceListe(s));
    if (l == nullptr || l->SuppressionClavierEnCours() || l->NombreLignesSelectionnees() == 0) return;
    if (l->rect().contains(l->mapFromGlobal(QCursor::pos()))) return;
    TInterfaceurAffGrilleRencontre* i = nullptr;
    if (TrouverInterfaceurAffGrilleRencontre(i) && i != nullptr) i->ExecuterTraitement(TraitementDepotFicheRencontre, l, false);
  };
  ImagePoignee = ImageParNom("AgrandissementFicheCours");
  // The inter-meeting marker: the brown mark with its letter in white.
  ImageInterrencontre = ImageParNom("DiagFicheCoursMarron");
  if (!ImageInterrencontre.isNull()) {
    // QPainter cannot draw on every image format, an indexed one for instance, so the picture is
    // converted before the letter is written on it.
    ImageInterrencontre = ImageInterrencontre.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&ImageInterrencontre);
    p.setFont(PoliceKit("Arial", 7, false));
    p.setPen(Qt::white);
    p.drawText(ImageInterrencontre.rect(), Qt::AlignCenter,
               QString::fromStdString(TraduireOuCle("LettreBitmapInterrencontre")));
  }
  // Without tracking, Qt sends move events only while a button is held, and the resize cursor
  // would not appear on a simple hover.
  setMouseTracking(true);
  resize(260, 160);
  PrendreSkin();
}

void TFicheRencontre::PrendreSkin() {
  // The card's skin, else the application's when it has one, gives the card and its panel their
  // colours; read again each time, its set may have changed while the card was hidden.
  if (TBVbsSkinData* skin = GetBVSkinData()) return AppliquerSkin(skin);
  const IApplicationKit* application = ContexteKit() != nullptr ? EtatAffichages().Application : nullptr;
  if (TBVbsSkinData* skin = application != nullptr ? application->SkinPrincipale() : nullptr) SetBVSkinData(skin);
}

// Computed from the current size at each call. Painting, the press and the hover all use it, so
// the grip reacts exactly where it is drawn.
QRect TFicheRencontre::ZonePoignee() const {
  const TRect z = ZonePoigneeFicheCours(width(), height(), ImagePoignee.width(), ImagePoignee.height());
  return QRect(z.Left, z.Top, z.Largeur(), z.Hauteur());
}

TFicheRencontre::~TFicheRencontre() = default;

// The causes are dropped when there is no block, so two successive calls without a block compare
// equal and cause no repaint. The comparison depends on order: {2, 5} followed by {5, 2} does
// repaint the lists.
void TFicheRencontre::DefinirBlocCourant(bool bloc, std::vector<std::uint32_t> causes) {
  if (!bloc) causes.clear();
  if (bloc == AvecBloc && causes == CausesBloc) return;
  AvecBloc = bloc;
  CausesBloc = std::move(causes);
  MultiListes->Invalider();
}

// Takes the list number from 1 and the row from 0, and gives an empty mark without a block, for a
// heading or outside the lines. The mark depends on the section and the causes, not on the
// element, so the items of one section share it: any item row of list 3 gets the mark of section
// 2.
TMarqueDiagnosticFicheRencontre TFicheRencontre::MarqueLigne(int liste, int ligne) const {
  if (!AvecBloc || liste < 1 || liste > NombreSectionsFicheRencontre || ligne < 1) return {};
  const auto& lignes = Listes[static_cast<std::size_t>(liste - 1)];
  if (ligne >= static_cast<int>(lignes.size()) || lignes[static_cast<std::size_t>(ligne)].EnTete) return {};
  return MarqueDiagnosticFicheRencontre(static_cast<std::uint8_t>(liste - 1), CausesBloc);
}

// Passes the state of the grid's moving block to the card, and does nothing when no card exists
// rather than create one.
void SuivreBlocFicheRencontre(const TGrilleRencontre& grille) {
  if (!FicheRencontreExisteProgramme()) return;
  const TBlocShapeRencontre* b = grille.BlocDeplacementVisible() ? grille.BlocDeplacement() : nullptr;
  const TPlacementGrilleRencontre* placement = grille.PlacementBloc();
  // The causes are valid only for the meeting the placement has evaluated. If that is not the
  // block's first meeting, the marks are cleared instead of showing another meeting's causes.
  if (b == nullptr || b->Rencontres.empty() || placement == nullptr || placement->Evaluee() != b->Rencontres.front()) {
    FicheRencontreProgramme().DefinirBlocCourant(false, {});
    return;
  }
  // The block's place is relative to the grid, while the causes are asked for a place counted from
  // the session's start. A negative place is brought to 0 before the unsigned conversion, which
  // would turn -1 into 4294967295.
  const std::uint32_t place =
      PlaceDeRelative(static_cast<std::uint32_t>(std::max(b->Place, 0)), grille.Session().Debut, false);
  FicheRencontreProgramme().DefinirBlocCourant(true, placement->Causes(place));
}

// Services supplied from outside take precedence. Otherwise the kit's are created at the first
// need and replaced when the base has changed, so a reference obtained here must not be kept
// across a change of Base.
IServicesRencontres& TFicheRencontre::ServicesCarte() {
  if (Services != nullptr) return *Services;
  if (ServicesProgramme == nullptr || BaseServices != Base) ServicesProgramme = CreerServicesRencontresKit(Base);
  BaseServices = Base;
  return *ServicesProgramme;
}

// Refuses when editing is off, without a base, on the heading or past the last line. The rebuild
// follows whether or not the change was made, and it replaces the lines that matieres refers to,
// so nothing may be read from it afterwards.
bool TFicheRencontre::ChangerMatiere(int ligne) {
  const auto& matieres = Listes[SectionMatieresRencontre];
  if (!Edition || Base == nullptr || ligne < 1 || ligne >= static_cast<int>(matieres.size())) return false;
  TEditionRencontres edition(Base, &ServicesCarte());
  const QRect f = frameGeometry();
  // The rectangle's right and bottom are left + width and top + height: a card at 100 and 260 wide
  // gives 360, where QRect::right() would give 359.
  const bool fait = edition.ChangerMatiereFiche(ContexteRencontres(Base).ContenuFicheRencontre,
                                                matieres[static_cast<std::size_t>(ligne)].Element,
                                                TRect{f.left(), f.top(), f.left() + f.width(), f.top() + f.height()});
  Reconstruire(Base, false);
  return fait;
}

// Selections are emptied before the lines change, since a kept row number could designate another
// element afterwards. Contenu gathers the lines of all sections end to end for the width
// measurement.
void TFicheRencontre::Remplir(bool avecLignes) {
  const TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  Contenu.clear();
  MultiListes->ViderSelections();
  for (std::uint8_t s = 0; s < NombreSectionsFicheRencontre; ++s) {
    Listes[s] = avecLignes ? LignesFicheRencontre(Base, c, s) : std::vector<TLigne>{};
    Contenu.insert(Contenu.end(), Listes[s].begin(), Listes[s].end());
    // A list keeps at least one row even when its section has no lines; the painter finds no line
    // behind that row and leaves it blank.
    MultiListes->SetNombreLignes(s + 1, std::max<int>(1, static_cast<int>(Listes[s].size())));
  }
}

void TFicheRencontre::ReconstruireEnTete() {
  const TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  const TEnTeteFicheRencontre e = EnTeteFicheRencontre(Base, c);
  Titre = e.Titre;
  Choix = ElementChoisiGarde(c, Choix);
  LabelTitre->SetCaption(QString::fromStdString(Titre));
  Duree = e.DureeVisible ? e.Duree : std::string();
  if (e.DureeVisible) LabelDuree->SetCaption(QString::fromStdString(Duree));
  LabelDuree->setVisible(e.DureeVisible);
  // Each header rebuild turns editing back on, so a call to AutoriserEdition(false) holds only
  // until the next one.
  AutoriserEdition(true);
  if (c.Rencontres().size() == 1) {
    Image = e.Image;
    if (Image != nullptr) ImageEtatRencontre->setPixmap(QPixmap::fromImage(ImageParNom(Image)));
    ImageEtatRencontre->setVisible(Image != nullptr);
  }
  // Comes last because the sizes depend on the lines, the duration caption and the visibilities
  // set above.
  CalculerDimensions();
}

// Visibility is noted before hiding, since the final decision needs it: a visible card comes back
// even with afficher false, while a hidden one is updated and stays hidden. Hiding then showing
// also sends the card through showEvent, which places it clear of the grid again.
void TFicheRencontre::Reconstruire(TNetBase* base, bool afficher) {
  Base = base;
  const bool visible = isVisible();
  if (visible) hide();
  Remplir(!ContexteRencontres(base).ContenuFicheRencontre.Rencontres().empty());
  ReconstruireEnTete();
  if (afficher || visible) show();
  update();
}

// Acts only when AReafficher was set, and consumes that flag even if nothing is shown in the end.
// Unlike Reconstruire it forgets the chosen element. The lists are emptied before the early
// return, so a card left hidden keeps no rows of the previous content.
void TFicheRencontre::Reafficher(TNetBase* base, bool seulementAvecRencontres) {
  if (!AReafficher) return;
  AReafficher = false;
  Base = base;
  hide();
  Choix = {};
  Remplir(false);
  const bool avec = !ContexteRencontres(base).ContenuFicheRencontre.Rencontres().empty();
  if (!avec && seulementAvecRencontres) return;
  Remplir(avec);
  ReconstruireEnTete();
  show();
}

void TFicheRencontre::AutoriserEdition(bool autorisee) {
  if (Edition == autorisee) return;
  Edition = autorisee;
  MultiListes->Invalider();
}

// Repaints the lists and redoes the header and sizes but does not read the lines again; when the
// lines themselves have changed, Reconstruire is needed.
void TFicheRencontre::RafraichirListes() {
  MultiListes->Invalider();
  ReconstruireEnTete();
}

void TFicheRencontre::CalculerDimensions() {
  const QFontMetrics m(PoliceKit("Arial", frPoints(), true));
  int plusLarge = 0;
  for (const TLigne& l : Contenu) plusLarge = std::max(plusLarge, m.horizontalAdvance(QString::fromStdString(l.Texte)));
  // Room for the padlock is reserved even when none is drawn, because DefinirBlocCourant only
  // repaints: a padlock can appear later without the column being resized.
  plusLarge += ImageParNom("VerrouRougePetit").width() + 12;
  std::vector<int> hauteurs;
  // The minimum height counts at most two rows per list, the heading and one item, or a single row
  // when the list has no more.
  for (int k = 1; k <= MultiListes->ListCount(); ++k)
    hauteurs.push_back(TBVMultiListes::HauteurPourLignes(MultiListes->Liste(k), MultiListes->NombreLignes(k) >= 2 ? 2 : 1));
  const int duree = LabelDuree->isVisible() ? QFontMetrics(LabelDuree->font()).horizontalAdvance(LabelDuree->Caption()) + 24 : 0;
  Dimensions = DimensionsFicheRencontre(MargeCadre(), duree, plusLarge, frRemplissage, 1, hauteurs, frEnTete,
                                        ImagePoignee.height());
  MultiListes->SetLargeurColonne(1, Dimensions.LargeurTexte);
  MultiListes->SetLargeurColonne(2, LargeurNombreFicheRencontre);
  // The width is fixed and only the height has a free range, which matches the grip and the edges
  // offering vertical resizing alone.
  setFixedWidth(Dimensions.LargeurClient);
  setMinimumHeight(Dimensions.HauteurMinimale);
  // Every row shown when the screen allows: each list's rows, the lists overlapping by a pixel.
  int listes = 0;
  // Each list after the first gives up the shared pixel: heights of 31, 46 and 16 add up to 31 +
  // 45 + 15 = 91.
  for (int k = 1; k <= MultiListes->ListCount(); ++k)
    listes += TBVMultiListes::HauteurPourLignes(MultiListes->Liste(k), MultiListes->NombreLignes(k)) - (k > 1 ? 1 : 0);
  // Mirrors the heights used in Disposer. With lists of 91 and a grip of 12 the card wants 40 + 91
  // + 2 + 12 + 4 = 149, and Disposer then gives the lists 149 - 40 - 12 - 4 = 93, their 91 and the
  // 2 to spare.
  const int voulue = frEnTete + listes + 2 + ImagePoignee.height() + 4;
  resize(Dimensions.LargeurClient, std::max(Dimensions.HauteurMinimale, voulue));
  // Called explicitly because a resize to the size already held sends no resize event, though the
  // column widths may have changed.
  Disposer();
}

void TFicheRencontre::Disposer() {
  BoutonFermer->move(width() - BoutonFermer->width() - 3, 3);
  LabelTitre->setGeometry(MargeCadre() + 2, 3, width() - 2 * MargeCadre() - BoutonFermer->width() - 4, frLigne);
  // The panel runs from 20 to 20 + 19 = 39, just above the lists, which start at 40.
  PanelLegendeInfos->setGeometry(MargeCadre(), frLigne + 5, width() - 2 * MargeCadre(), frLigne + 4);
  // The state picture in the panel, before the duration label.
  ImageEtatRencontre->move(PanelLegendeInfos->x() + 4, PanelLegendeInfos->y() + 2);
  // The picture is a child of the card, not of the panel, and was created before it, so the panel
  // would cover it if it were not raised.
  ImageEtatRencontre->raise();
  // Measured inside the panel, the label's parent: the picture starts at 4 and is 16 wide, so the
  // label starts at 22, 2 pixels after it.
  const int x = ImageEtatRencontre->isVisible() ? 22 : 6;
  LabelDuree->setGeometry(x, 2, std::max(65, PanelLegendeInfos->width() - x - 4), frLigne);
  // The lists between the header and the grip.
  MultiListes->setGeometry(MargeCadre(), frEnTete, width() - 2 * MargeCadre(),
                           std::max(0, height() - frEnTete - ImagePoignee.height() - 4));
  MultiListes->Disposer();
}

void TFicheRencontre::resizeEvent(QResizeEvent* e) {
  TBVSkinFormRubrique::resizeEvent(e);
  Disposer();
}

void TFicheRencontre::changeEvent(QEvent* e) {
  TBVSkinFormRubrique::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) GarderAuPremierPlan(this);
}

void TFicheRencontre::showEvent(QShowEvent* e) {
  TBVSkinFormRubrique::showEvent(e);
  PrendreSkin();
  // The multi-list lays its lists out unseen and hides itself: shown with the card.
  MultiListes->show();
  if (MultiListes->isHidden()) MultiListes->show();
  // Qt reports children of a hidden window as not visible, so a layout made during a rebuild put
  // the duration label at 6. The children are visible by now, and this pass moves it to 22 when
  // the state picture is shown.
  Disposer();
  EviterGrille();
}

// Looks among the visible grids of the same base for a block holding the card's first meeting, and
// shifts the card sideways off it. A block of Genre 0 is preferred and the moving block is the
// fallback. The search stops at the first grid that has one; with none, the card stays where it
// is.
void TFicheRencontre::EviterGrille() {
  const TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  if (Base == nullptr || c.Rencontres().empty()) return;
  const std::uint32_t premiere = c.Rencontres().front();
  const auto porte = [premiere](const TBlocShapeRencontre* b) {
    return b != nullptr && b->isVisible() && std::ranges::find(b->Rencontres, premiere) != b->Rencontres.end();
  };
  const TBlocShapeRencontre* bloc = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    const auto* grille = dynamic_cast<const TGrilleRencontre*>(w);
    if (grille == nullptr || !grille->isVisible() || grille->Base() != Base) continue;
    for (const TBlocShapeRencontre* b : grille->Formes())
      if (b->Genre == 0 && porte(b)) bloc = b;
    if (bloc == nullptr && porte(grille->BlocDeplacement())) bloc = grille->BlocDeplacement();
    if (bloc != nullptr) break;
  }
  if (bloc == nullptr) return;
  // The block's position is converted to screen coordinates, the ones frameGeometry uses for the
  // card.
  const QRect r(bloc->mapToGlobal(QPoint(0, 0)), bloc->size());
  const QRect f = frameGeometry();
  const QScreen* ecran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  // The left limit is that of the card's own screen, which is not 0 on a screen placed to the
  // right of another.
  const int bureau = ecran != nullptr ? ecran->availableGeometry().left() : 0;
  move(GaucheFicheRencontreHorsGrille(f.left(), f.top(), f.left() + f.width(), f.top() + f.height(), r.left(), r.top(),
                                      r.left() + r.width(), r.top() + r.height(), bureau),
       y());
}

// The window has no system frame, so the card decides itself what a left press does: resize from
// an edge, or move when the press falls anywhere else.
void TFicheRencontre::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return TBVSkinFormRubrique::mousePressEvent(e);
  const QPoint p = e->position().toPoint();
  const QRect g = ZonePoignee();
  switch (CodeHitFicheCours(p.x(), p.y(), height(), TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()})) {
    case HitFicheBas: DemarrerRetaillement(Qt::BottomEdge); break;
    case HitFicheHaut: DemarrerRetaillement(Qt::TopEdge); break;
    default: DemarrerDeplacement(); break;
  }
}

void TFicheRencontre::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const QRect g = ZonePoignee();
  // The same hit test as the press, so the cursor announces what a click would do.
  const int code = CodeHitFicheCours(p.x(), p.y(), height(), TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
  setCursor(code == HitFicheDefaut ? Qt::ArrowCursor : Qt::SizeVerCursor);
  TBVSkinFormRubrique::mouseMoveEvent(e);
}

void TFicheRencontre::DemarrerDeplacement() {
  // The native window does not exist until Qt has created it, hence the test; the system then
  // carries out the move itself.
  if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TFicheRencontre::DemarrerRetaillement(Qt::Edges bord) {
  if (QWindow* w = windowHandle()) w->startSystemResize(bord);
}

void TFicheRencontre::paintEvent(QPaintEvent* e) {
  TBVSkinFormRubrique::paintEvent(e);
  QPainter p(this);
  p.setPen(QColor(128, 128, 128));
  // An outline drawn by QPainter extends one pixel beyond the rectangle's size, so a card 260 wide
  // needs 259 to keep its right border, at x = 259, inside.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!ImagePoignee.isNull()) p.drawImage(ZonePoignee().topLeft(), ImagePoignee);
}

void TFicheRencontre::keyPressEvent(QKeyEvent* e) {
  // Escape hides the card without destroying it, so its content and its place in the program
  // remain.
  if (e->key() == Qt::Key_Escape)
    hide();
  else
    TBVSkinFormRubrique::keyPressEvent(e);
}

// Creates the card on the first call, so code that must not bring one into being tests
// FicheRencontreExisteProgramme first.
TFicheRencontre& FicheRencontreProgramme() {
  auto& f = frProgramme();
  if (f == nullptr) f = std::make_unique<TFicheRencontre>();
  return *f;
}

bool FicheRencontreExisteProgramme() { return frProgramme() != nullptr; }

void MasquerFicheRencontreProgramme() {
  if (frProgramme() != nullptr) frProgramme()->hide();
}

// Any reference obtained from FicheRencontreProgramme is invalid after this, and a later request
// builds a new card. It must run while the QApplication still exists, because a widget left in the
// static holder would be destroyed after it.
void DetruireFicheRencontreProgramme() { frProgramme().reset(); }

}  // namespace brevanor
