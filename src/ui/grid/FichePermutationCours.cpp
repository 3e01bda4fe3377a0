/*
 * Builds, sizes and paints the dialog that swaps two courses, and runs the module that opens it
 * and ends permutation mode in the zoomed grids. OuvrirPermutation creates the dialog, gives it
 * the course to permute and then the permutable one; that second call computes the diagnostics,
 * fills both sheets and sets the row counts of the lists. Cells are painted on demand straight
 * from the sheets, so sheets and row counts must change together. Both buttons end in Terminer,
 * which leaves through the module when there is one and then refreshes the displays.
 * FichePermutationOuverte and CalculEnCours decide which calls are accepted meanwhile.
 */
#include "ui/grid/FichePermutationCours.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/models/OutilsModelesCalcul.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PermutationCours.h"
#include "kernel/Traduire.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/NetBase.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/MarquesFicheCours.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/EtatsCours.h"

namespace brevanor {

namespace {

// Same order as the lists of a sheet: PeindreCellule uses one index (list number less 1) for both
// the caption here and the lines in the sheet, so reordering one without the other mislabels the
// lines.
constexpr const char* permutationCaptionsListes[NombreListesFichePermutation] = {
    "FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes", "FicRubriClasses", "FicRubriParties",
    "FicRubriSalles"};
constexpr int permutationLargeurColonne1 = 85, permutationLargeurBouton = 75, permutationHauteurBouton = 25;

QString permutationTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The kit's large-font mode, which takes every text of the dialog one point up.
bool permutationGrandesPolices() {
  // Without a kit context or an application the fonts keep their normal size.
  if (ContexteKit() == nullptr) return false;
  IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->GrandesPolices();
}
int permutationPoints(int points) { return permutationGrandesPolices() ? points + 1 : points; }
// The line font: bold, 7 points ("ARIAL"); the titles: bold, 9 points.
QFont permutationPoliceLigne() { return PoliceKit("Arial", permutationPoints(7), true); }
QFont permutationPoliceTitre() { return PoliceKit("Arial", permutationPoints(9), true); }

TTraductionAction permutationTraduction() {
  return [](std::string_view cle) { return TraduireOuCle(cle); };
}

// What the program gives the displays after a swap or a cancel: the courses in the course
// sheet, the sheet window refilled, the current display and the displays refreshed.
void permutationAfficherCours(const std::vector<std::uint32_t>& cours) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  if (ContexteFichesCours() != nullptr) {
    // Course number 0 stands for no course and is left out, so an array of zeros gives an empty
    // set.
    TTableauIndices ensemble;
    for (std::uint32_t c : cours)
      if (c != 0) (void)ensemble.Inserer(c);
    AfficherCoursDansFiches(ensemble, &ctx->FicheCours);
    IAffichagesFichesCours& a = ContexteFichesCours()->GetAffichages();
    // The current display is refreshed only while the zoomed grid window is open; the general
    // refresh below runs either way.
    if (ctx->GetAffichages().GrilleZoomOuverte()) a.ActualiserAffichageCourant();
    a.ActualiserAffichages();
  }
  ctx->GetFenetreFicheCours().Rafraichir();
}
}  // namespace

// ---- The dialog.

TFichePermutationCours::TFichePermutationCours(QWidget* owner) : TBVSkinFormArrondie(owner) {}
TFichePermutationCours::~TFichePermutationCours() = default;

TFichePermutationCours* TFichePermutationCours::Creer(TNetBase* base, IApplicationCalcul* application) {
  // Dessiner is reached through this callback, registered under the same string that NomClasse
  // returns. The cast leaves a window of another class untouched.
  EnregistrerConstructeurFenetreArrondie("TFichePermutationCours", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFichePermutationCours*>(fenetre)) f->Dessiner();
  });
  TFichePermutationCours* f = CreerFenetreArrondie<TFichePermutationCours>();
  // Both are set after CreerFenetreArrondie has returned, so code run during creation sees them
  // null. The new dialog belongs to the caller; OuvrirPermutation puts it in its unique_ptr.
  f->Base = base;
  f->Application = application;
  // Centred on the screen until it is placed.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    f->move(ecran->availableGeometry().center() - QPoint(f->width() / 2, f->height() / 2));
  return f;
}

void TFichePermutationCours::Dessiner() {
  setObjectName("FichePermutationCours");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  Resizeable = true;
  SetCaption(permutationTexte("FicParamTitre"));
  SetClientHeight(0);

  PanelBoutons = new TZoKPanel(this);
  PanelBoutons->setObjectName("PanelBoutons");
  PanelBoutons->SetBevelOuter(bvNone);
  PanelBoutons->resize(width(), HauteurBoutons);
  SetAlign(PanelBoutons, alBottom);
  // The handler uses both buttons without a null test, so nothing may lay this panel out between
  // this assignment and their creation below.
  PanelBoutons->OnPreResize = [this] {
    // Buttons are placed from the right edge. In a panel 300 wide, droite is 295 and y is (39 -
    // 25) / 2 = 7; Permuter starts at 220, Annuler at 141 and ends at 216, which leaves 4 pixels
    // between them.
    const int droite = PanelBoutons->width() - 5;
    const int y = (HauteurBoutons - permutationHauteurBouton) / 2;
    ButtonPermuter->setGeometry(droite - permutationLargeurBouton, y, permutationLargeurBouton, permutationHauteurBouton);
    ButtonAnnuler->setGeometry(droite - 2 * permutationLargeurBouton - 4, y, permutationLargeurBouton,
                               permutationHauteurBouton);
  };
  const auto bouton = [this](const char* nom, const char* cle, std::function<void()> clic) {
    auto* b = new TBVbsSkinButton(PanelBoutons);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(permutationTexte(cle));
    b->resize(permutationLargeurBouton, permutationHauteurBouton);
    b->OnClick = [clic = std::move(clic)](QWidget*) { ProtegerGestionnaire(clic); };
    return b;
  };
  ButtonAnnuler = bouton("ButtonAnnuler", "FicParamCancel", [this] { ButtonAnnulerClick(); });
  ButtonAnnuler->Cancel = true;
  ButtonPermuter = bouton("ButtonPermuter", "FicPermutationCoursPermuter", [this] { ButtonPermuterClick(); });

  Panel2Cours = new TZoKPanel(this);
  Panel2Cours->setObjectName("Panel2Cours");
  Panel2Cours->SetBevelOuter(bvNone);
  SetAlign(Panel2Cours, alClient);
  // Builds one half of the dialog: a title panel over a multi-list. The title and the list are
  // stored through the reference parameters because painting and sizing reach them later as
  // members; permutable is captured by value and tells the painter which sheet to read.
  const auto partie = [this](const char* nom, const char* nomTitre, const char* cle, const char* nomListes,
                             TZoKPanel*& titre, TBVMultiListes*& multi, bool permutable) {
    auto* p = new TZoKPanel(Panel2Cours);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    titre = new TZoKPanel(p);
    titre->setObjectName(nomTitre);
    titre->SetBevelOuter(bvNone);
    titre->Caption = permutationTexte(cle);
    titre->setFont(permutationPoliceTitre());
    titre->resize(titre->width(), HauteurTitre);
    SetAlign(titre, alTop);
    multi = new TBVMultiListes(p);
    multi->setObjectName(nomListes);
    multi->SetDefaultRowHeight(HauteurLigne);
    multi->SetListCount(NombreListesFichePermutation);
    multi->SupprimerColonnes();
    // Columns are numbered from 1, and the number is captured by value so that PeindreCellule
    // knows which one it paints. The widths given here are provisional: Dimensionner sets all
    // three again from the texts.
    for (int colonne = 1; colonne <= 3; ++colonne) {
      const TPeintreCellule peintre = [this, permutable, colonne](TZoKCustomList* l, int, int ligne, TListZoKDrawState,
                                                                  TRect& r) { PeindreCellule(permutable, l, colonne, ligne, r); };
      multi->AjouterColonne(std::to_string(colonne),
                            colonne == 1 ? permutationLargeurColonne1 : colonne == 2 ? LargeurColonne2 : LargeurColonne3,
                            {}, peintre, {}, peintre);
    }
    multi->SetZoKOptions(SansSelection);
    SetAlign(multi, alClient);
    return p;
  };
  PanelCoursAPermuter = partie("PanelCoursAPermuter", "PanelTitreCoursAPermuter", "FicPermutationCoursCoursAPermuter",
                               "MultiListesCoursAPermuter", PanelTitreCoursAPermuter, MultiListesCoursAPermuter, false);
  SetAlign(PanelCoursAPermuter, alTop);
  PanelCoursPermutable =
      partie("PanelCoursPermutable", "PanelTitreCoursPermutable", "FicPermutationCoursCoursPermutableSel",
             "MultiListesCoursPermutable", PanelTitreCoursPermutable, MultiListesCoursPermutable, true);
  SetAlign(PanelCoursPermutable, alClient);
  // The top panel gets its height before the children are aligned; the bottom panel, aligned to
  // the client area, takes what is left.
  Panel2Cours->OnPreResize = [this] { RepartirHauteurs(); };
}

// Must come before SetCoursPermutable, whose diagnostics read this course's number and period. The
// sheet filled here has empty diagnostics, the course's present period and default options; it is
// replaced when the permutable course arrives, and the lists are not refreshed until then.
void TFichePermutationCours::SetCoursAPermuter(std::uint32_t cours) {
  APermuter = LireCoursPermute(Base, cours);
  // Set again after the read so that the number is the one asked for, whatever the read returned.
  APermuter.Cours = cours;
  DiagnosticsCoursAPermuter = {};
  FicheAPermuter = RemplirFichePermutation(Base, cours, DiagnosticsCoursAPermuter, APermuter.Periode, {},
                                           permutationTraduction());
}

void TFichePermutationCours::SetCoursPermutable(std::uint32_t cours) {
  Permutable = LireCoursPermute(Base, cours);
  Permutable.Cours = cours;
  // The sheets have to be refilled first, since Actualiser takes its row counts and widths from
  // them.
  CalculerDiagnostics();
  Actualiser();
}

void TFichePermutationCours::CalculerDiagnostics() {
  // While this is true, ButtonPermuterClick and the module's SetCoursPermutable return at once, so
  // an event handled during the calculation can neither start a swap nor change the course under
  // it.
  TGardeValeur<bool> calcul(CalculEnCours, true);
  // The guard exists only when there is an application to suspend. Being declared after calcul, it
  // is destroyed before it: the tasks come back first, then CalculEnCours.
  std::optional<TGardeTachesCalcul> taches;
  if (Application != nullptr) taches.emplace(*Application, false);
  (void)CalculerDiagnosticsPermutation(Base, APermuter.Cours, Permutable.Cours, DiagnosticsCoursAPermuter,
                                       DiagnosticsCoursPermutable);
  // Without a grid context the options keep their default values.
  TOptionsFichePermutation options;
  if (TContexteGrilles* ctx = ContexteGrilles()) {
    options.AfficherCodes = ctx->GetPreferences().AfficherCodesMatieres();
    options.DemiPension = ctx->GetPreferences().DemiPensionGeree();
    options.Sites = ctx->GetPreferences().SitesGeres();
  }
  // Each sheet is filled for the period its course would have after the swap: its own period is
  // the first argument and the other course's the second, so the arguments are mirrored in the
  // call below.
  FicheAPermuter = RemplirFichePermutation(Base, APermuter.Cours, DiagnosticsCoursAPermuter,
                                           PeriodeApresPermutation(APermuter.Periode, Permutable.Periode), options,
                                           permutationTraduction());
  FichePermutable = RemplirFichePermutation(Base, Permutable.Cours, DiagnosticsCoursPermutable,
                                            PeriodeApresPermutation(Permutable.Periode, APermuter.Periode), options,
                                            permutationTraduction());
}

// Lists are numbered from 1 and sheet entries from 0. The extra row is the caption row: three
// teachers give 4 rows, and an empty list still has 1.
void TFichePermutationCours::Remplir(TBVMultiListes* multi, const TFichePermutation& fiche) {
  for (int i = 0; i < NombreListesFichePermutation; ++i)
    multi->SetNombreLignes(i + 1, 1 + static_cast<int>(fiche[static_cast<std::size_t>(i)].size()));
}

void TFichePermutationCours::Actualiser() {
  // Read before hiding, so that a dialog not yet shown stays hidden. The show at the end goes
  // through showEvent, which sizes the dialog again.
  const bool visible = isVisible();
  if (visible) hide();
  // Row counts come before Dimensionner, which derives the height bounds from them.
  Remplir(MultiListesCoursAPermuter, FicheAPermuter);
  Remplir(MultiListesCoursPermutable, FichePermutable);
  Dimensionner();
  InvalidateListes();
  if (visible) show();
}

void TFichePermutationCours::InvalidateListes() {
  MultiListesCoursAPermuter->Invalider();
  MultiListesCoursPermutable->Invalider();
}

void TFichePermutationCours::Dimensionner() {
  // Width: the widest resource text of both sheets in the line font.
  const QFontMetrics mesure(permutationPoliceLigne());
  const int verrou = ImageParNom("VerrouRougePetit").width();
  // 106 is the least label width. Beyond it a label needs its text plus room for the lock picture
  // and 2 pixels while the zoomed grid window is open, or plus 12 pixels otherwise: a text of 150
  // then asks for 162.
  LargeurMax = 106;
  const bool zoom = ContexteGrilles() != nullptr && ContexteGrilles()->GetAffichages().GrilleZoomOuverte();
  for (const TFichePermutation* fiche : {&FicheAPermuter, &FichePermutable})
    for (const auto& liste : *fiche)
      for (const TLigneFichePermutation& l : liste)
        LargeurMax = std::max(LargeurMax, mesure.horizontalAdvance(QString::fromStdString(l.Texte)) +
                                              (zoom ? verrou + 2 : 12));
  // The line width is read from the first list and counted twice in the widths below; 1 is used
  // when that list does not exist.
  const int trait = MultiListesCoursAPermuter->Liste(1) != nullptr
                        ? MultiListesCoursAPermuter->Liste(1)->ListeInterne()->ListLineWidth()
                        : 1;
  const QFontMetrics titres(permutationPoliceTitre());
  const int largeurTitres = std::max(titres.horizontalAdvance(PanelTitreCoursAPermuter->Caption),
                                     titres.horizontalAdvance(PanelTitreCoursPermutable->Caption));
  // The widest of three needs wins: the columns, the two buttons or the titles. With LargeurMax
  // 162 and trait 1 the columns need 75 + 162 + 8 + 2 = 247 against 164 for the buttons.
  LargeurClient = std::max({LargeurColonne2 + LargeurMax + LargeurColonne3 + 2 * trait,
                            2 * permutationLargeurBouton + 4 + 10, largeurTitres + 10});
  for (TBVMultiListes* m : {MultiListesCoursAPermuter, MultiListesCoursPermutable}) {
    // Column 1 takes the remainder, so width added for a long title goes to the labels. With a
    // client width of 247 it gets 247 - 75 - 8 - 2 = 162.
    m->SetLargeurColonne(1, LargeurClient - LargeurColonne2 - LargeurColonne3 - 2 * trait);
    m->SetLargeurColonne(2, LargeurColonne2);
    m->SetLargeurColonne(3, LargeurColonne3);
  }
  // Heights: a row (two when the list has two) per list at least, every row at most.
  const auto bornes = [](TBVMultiListes* m, int& mini, int& maxi) {
    mini = maxi = HauteurTitre;
    for (int i = 1; i <= m->ListCount(); ++i) {
      TBVMListe* l = m->Liste(i);
      // Every list after the first counts one pixel less, so six lists take 5 pixels off both the
      // minimum and the maximum.
      mini += TBVMultiListes::HauteurPourLignes(l, std::min(l->RowCount(), 2)) - (i > 1 ? 1 : 0);
      maxi += l->HauteurNecessaire() - (i > 1 ? 1 : 0);
    }
  };
  bornes(MultiListesCoursAPermuter, HauteurMinAPermuter, HauteurMaxAPermuter);
  bornes(MultiListesCoursPermutable, HauteurMinPermutable, HauteurMaxPermutable);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  // The window's own frame is taken off the screen height because the bounds are client heights.
  // Without a screen, 100000 serves as no practical limit.
  const int disponible = ecran != nullptr ? ecran->availableGeometry().height() - (height() - ClientHeight()) : 100000;
  const THauteursPermutation h = HauteursClientPermutation(HauteurMinAPermuter, HauteurMaxAPermuter,
                                                           HauteurMinPermutable, HauteurMaxPermutable,
                                                           HauteurBoutons, disponible);
  HauteurClientMin = h.Min;
  HauteurClientMax = h.Max;
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClientMax);
  // Measured again after the client size is set: Qt's minimum and maximum apply to the whole
  // widget, so the frame is added back to the client bounds.
  const int cadre = height() - ClientHeight();
  setMinimumHeight(HauteurClientMin + cadre);
  setMaximumHeight(HauteurClientMax + cadre);
  setFixedWidth(width());
  // Qt sends no resize event when the size has not changed, so alignment and height split are done
  // explicitly; new row counts can move the split even at an unchanged size.
  AlignerControles(this, DepuisQRect(contentsRect()));
  RepartirHauteurs();
}

void TFichePermutationCours::RepartirHauteurs() {
  // Before the design has created the panels there is nothing to split; an early resizeEvent ends
  // here.
  if (Panel2Cours == nullptr || PanelCoursAPermuter == nullptr) return;
  const int haut = HauteurHautPermutation(Panel2Cours->height(), HauteurMinAPermuter, HauteurMaxAPermuter,
                                          HauteurMinPermutable, HauteurMaxPermutable);
  // Resized only on a real change, since this also runs from the pre-resize handler of the parent
  // panel and would otherwise cause needless layouts.
  if (PanelCoursAPermuter->height() != haut) PanelCoursAPermuter->resize(PanelCoursAPermuter->width(), haut);
  // The multi-list hides itself when it is laid out before its window shows.
  for (TBVMultiListes* m : {MultiListesCoursAPermuter, MultiListesCoursPermutable})
    if (!isHidden() && m->isHidden()) {
      m->show();
      m->Disposer();
    }
}

void TFichePermutationCours::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // Sized again at each show, from the sheets as they are then, before the lists are made visible
  // and laid out.
  Dimensionner();
  for (TBVMultiListes* m : {MultiListesCoursAPermuter, MultiListesCoursPermutable}) {
    m->show();
    m->Disposer();
  }
}

void TFichePermutationCours::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  AlignerControles(this, DepuisQRect(contentsRect()));
  RepartirHauteurs();
}

void TFichePermutationCours::PeindreCellule(bool permutable, TZoKCustomList* liste, int colonne, int ligne,
                                            TRect& rect) {
  QPainter* p = liste->Canevas();
  TBVMultiListes* multi = permutable ? MultiListesCoursPermutable : MultiListesCoursAPermuter;
  // IndiceListe counts from 1. The range test protects both the caption array and the sheet from a
  // list that is not one of the six.
  const int indice = multi->IndiceListe(liste);
  if (p == nullptr || indice < 1 || indice > NombreListesFichePermutation) return;
  const auto& lignes = (permutable ? FichePermutable : FicheAPermuter)[static_cast<std::size_t>(indice - 1)];
  // Clip, pen and font belong to the list's painter, so every return below must call restore
  // first.
  p->save();
  const QRect cellule(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  p->setClipRect(cellule);
  p->fillRect(cellule, Qt::white);
  // The narrow third column gets just the white background.
  if (colonne == 3) {
    p->restore();
    return;
  }
  p->setPen(Qt::black);
  // Row 0 is the caption row, in regular weight: the list's name in column 1 and its number of
  // lines in column 2.
  if (ligne == 0) {
    p->setFont(PoliceKit("Arial", permutationPoints(7), false));
    const QString texte = colonne == 1 ? permutationTexte(permutationCaptionsListes[indice - 1])
                                       : QString::number(static_cast<int>(lignes.size()));
    DessinerTexteCellule(*p, rect, 2, 1, texte, 0);
    p->restore();
    return;
  }
  // Row n shows line n - 1, so row 3 reads lignes[2]. A row past the end of the sheet stays white
  // instead of reading out of range.
  if (ligne - 1 >= static_cast<int>(lignes.size())) {
    p->restore();
    return;
  }
  const TLigneFichePermutation& l = lignes[static_cast<std::size_t>(ligne - 1)];
  TContexteApplication* app = Base != nullptr ? Base->Contexte() : nullptr;
  p->setFont(permutationPoliceLigne());
  if (colonne == 1) {
    TRect zone = rect;
    // The lock picture is centred vertically, and the text zone then starts 2 pixels after its
    // width.
    if (!l.Etat.Verrou.empty()) {
      const QImage image = ImageParNom(std::string(l.Etat.Verrou));
      p->drawImage(QPoint(rect.Left + 1, rect.Top + (rect.Hauteur() - image.height()) / 2), image);
      zone.Left += image.width() + 2;
    }
    if (l.Etat.Rouge && app != nullptr)
      p->setPen(VersQColor(static_cast<TColor>(CouleurTypeDispoRouge(*app))));
    // A count above 1 takes the last 20 pixels of the zone and the label zone stops there: for a
    // zone from 0 to 162, the number starts at 142. The max keeps it from starting left of a
    // narrower zone.
    if (l.Nombre > 1) {
      TRect droite = zone;
      droite.Left = std::max(zone.Left, zone.Right - 20);
      DessinerTexteCelluleSansFond(*p, droite, 2, 1, QString::number(l.Nombre), 0);
      zone.Right = droite.Left;
    }
    // The label cut to the column less 5 pixels.
    const QString texte = l.Liste == 0 ? QString::fromStdString(l.Texte)
                                       : QFontMetrics(p->font()).elidedText(QString::fromStdString(l.Texte),
                                                                            Qt::ElideRight, rect.Largeur() - 5);
    DessinerTexteCelluleSansFond(*p, zone, 2, 1, texte, 0);
    p->restore();
    return;
  }
  // Column 2: the week squares, then the pictures.
  if (app != nullptr) DessinerMarquesFicheCours(*p, rect, l.Marques, *app);
  p->restore();
}

void TFichePermutationCours::Terminer(bool avecPermutable) {
  // Copied before the ending, so that the display step no longer depends on the dialog's members.
  const std::uint32_t aPermuter = APermuter.Cours, permutable = Permutable.Cours;
  // With actualiser false the module acts only because FichePermutationOuverte is still true, so
  // the flag must not be cleared before this call. Without a module the dialog just hides itself.
  if (TPermutationGrilles* module = PermutationGrilles())
    module->TerminerPermutation(false, true);
  else
    hide();
  // Comes last because the module's ending also writes the source course to the course sheet.
  // After a swap both courses are shown, after a cancel just the course to permute.
  permutationAfficherCours(avecPermutable ? std::vector<std::uint32_t>{aPermuter, permutable}
                                          : std::vector<std::uint32_t>{aPermuter});
}

void TFichePermutationCours::ButtonPermuterClick() {
  if (CalculEnCours) return;
  // The swap asks its questions and gives its notices through the two callbacks; the answer to a
  // notice is ignored.
  const TResultatPermutation r = PermuterCours(
      Base, APermuter.Cours, Permutable.Cours, permutationTraduction(),
      [](const TQuestionAction& q) { return PoserQuestionAction(q, true); },
      [](const std::string& texte) {
        TQuestionAction avis;
        avis.Texte = texte;
        (void)PoserQuestionAction(avis, true);
      });
  // An abandoned swap leaves the dialog open on the same two courses; any other outcome goes on to
  // close it.
  if (r.Issue == TIssuePermutation::Abandonnee) return;
  // Taken from the result because Terminer displays the courses these members hold.
  APermuter.Cours = r.APermuter;
  Permutable.Cours = r.Permutable;
  Terminer(true);
}

void TFichePermutationCours::ButtonAnnulerClick() { Terminer(false); }

// ---- The module.

TPermutationGrilles::TPermutationGrilles() = default;
TPermutationGrilles::~TPermutationGrilles() = default;

TPermutationGrilles* PermutationGrilles() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Permutation.get() : nullptr;
}

void TPermutationGrilles::OuvrirPermutation(std::uint32_t coursAPermuter, std::uint32_t coursPermutable) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (FichePermutationOuverte || ctx == nullptr) return;
  // Set before the dialog is built, so that a nested call made while it is being filled stops at
  // the test above.
  FichePermutationOuverte = true;
  // Frees the previous dialog before the new one is created; the next line alone would create the
  // new one first and have both alive for a moment.
  Dialogue.reset();
  Dialogue.reset(TFichePermutationCours::Creer(ctx->Base, Application));
  // The order matters: the second call computes the diagnostics of both courses and needs the
  // first one set.
  Dialogue->SetCoursAPermuter(coursAPermuter);
  Dialogue->SetCoursPermutable(coursPermutable);
  Dialogue->show();
  int x = 0, y = 0;
  // The corner is read before the sheet window is hidden. When CoinFenetre returns false, the
  // dialog keeps the place Creer gave it.
  if (ctx->GetFenetreFicheCours().CoinFenetre(x, y)) Dialogue->move(x, y);
  ctx->GetFenetreFicheCours().Masquer();
}

void TPermutationGrilles::SetCoursPermutable(std::uint32_t cours) {
  // The flag is tested as well as the pointer, because a closed dialog stays in Dialogue. A course
  // given during a calculation is dropped, not kept for later.
  if (FichePermutationOuverte && Dialogue != nullptr && !Dialogue->CalculEnCours) Dialogue->SetCoursPermutable(cours);
}

void TPermutationGrilles::FermerDialogue() {
  // Hidden, not freed: this can run inside a click handler of the dialog's own buttons, through
  // Terminer and TerminerPermutation, and freeing it here would destroy the object whose method is
  // still running.
  if (Dialogue != nullptr) Dialogue->hide();
  FichePermutationOuverte = false;
}

void TPermutationGrilles::TerminerPermutation(bool actualiser, bool traitementFiltre) {
  TContexteGrilles* ctx = ContexteGrilles();
  // With actualiser false and no open dialog there is no permutation to end, so calling this a
  // second time does nothing.
  if (ctx == nullptr || !(actualiser || FichePermutationOuverte)) return;
  IAffichagesGrilles& affichages = ctx->GetAffichages();
  if (!affichages.GrilleZoomOuverte()) return;
  if (FichePermutationOuverte) FermerDialogue();
  std::vector<std::uint32_t> collectes;
  TCustomGrilleZoom* selectionnee = affichages.GrilleZoomSelectionnee();
  // The source course is read here because the loop below sets it to 0 in the grids.
  if (selectionnee != nullptr && selectionnee->CoursSourcePermutation() != 0) {
    const std::uint32_t source = selectionnee->CoursSourcePermutation();
    ctx->FicheCours.Vider();
    (void)ctx->FicheCours.Cours.Inserer(source);
    ctx->FicheCours.Domaine = selectionnee->SemainesAffichees();
    ctx->GetFenetreFicheCours().Rafraichir();
    collectes.push_back(source);
  }
  // The same list of pointers serves again at the end, so the grids must outlive the filter
  // treatment in between.
  const std::vector<TCustomGrilleZoom*> grilles = affichages.GrillesZoom();
  for (TCustomGrilleZoom* g : grilles) {
    g->SetModePermutation(false);
    g->SetCoursSourcePermutation(0);
    g->SetCoursCiblePermutation(0);
  }
  TNetBase* base = ctx->Base;
  if (base != nullptr && base->Contexte() != nullptr) {
    TContexteApplication& app = *base->Contexte();
    // The candidates are copied out before the table is freed just below. With source 12 and
    // candidates 15 and 18, collectes becomes {12, 15, 18}; without a table it holds at most the
    // source.
    if (const auto& table = ContexteMoteur(app, base->GetNumero()).Permutables)
      for (const TCandidatPermutation& c : table->Candidats()) collectes.push_back(c.Cours);
    LibererTablePermutables(app, base->GetNumero());
    // Compaction is skipped when nothing was collected or when the base has no timetable instance.
    if (!collectes.empty())
      if (TEmploiDuTemps* edt = TEmploiDuTemps::Instance(app, base->GetNumero())) edt->CompacterCours(collectes);
  }
  if (traitementFiltre) affichages.ActualiserTraitementGrilleZoom("TTActualiserDomaineFiltreDesGrilles");
  // Done last, so that the grids are redrawn with permutation mode off and the filter treatment,
  // if asked for, already run.
  for (TCustomGrilleZoom* g : grilles) g->ActualiserJournees();
}

// ---- The displays' permutation operations.

bool TAffichagesGrillesPermutation::DialoguePermutationOuvert() {
  const TPermutationGrilles* m = PermutationGrilles();
  // Stays true from the start of OuvrirPermutation until FermerDialogue, even though the dialog
  // object itself lives on after closing.
  return m != nullptr && m->FichePermutationOuverte;
}

bool TAffichagesGrillesPermutation::DialoguePermutationOccupe() {
  const TPermutationGrilles* m = PermutationGrilles();
  // Busy means open and computing, the state in which SetCoursPermutable ignores a new course.
  return m != nullptr && m->Occupee();
}

void TAffichagesGrillesPermutation::SetCoursPermutable(std::uint32_t cours) {
  if (TPermutationGrilles* m = PermutationGrilles()) m->SetCoursPermutable(cours);
}

void TAffichagesGrillesPermutation::OuvrirPermutation(std::uint32_t coursAPermuter, std::uint32_t coursPermutable) {
  if (TPermutationGrilles* m = PermutationGrilles()) m->OuvrirPermutation(coursAPermuter, coursPermutable);
}

void TAffichagesGrillesPermutation::TerminerPermutation(bool actualiser, bool traitementFiltre) {
  if (TPermutationGrilles* m = PermutationGrilles()) m->TerminerPermutation(actualiser, traitementFiltre);
}

void TAffichagesGrillesPermutation::FermerDialoguePermutation() {
  if (TPermutationGrilles* m = PermutationGrilles()) m->FermerDialogue();
}

}  // namespace brevanor
