/*
 * Shows the TRMD figures of a forecast: a list of disciplines in twelve columns, a one-row list of
 * totals under it, and an allotment panel with two entries and four results. The figures live in a
 * table held by the base's session, not in the window: Entrer creates it, Actualiser calculates it
 * and sizes the lists, and the paint callbacks read it through Table. Cell actions and allotment
 * entries write to the base through the model's functions, then refresh what they affect. Placer
 * rebuilds the columns when the width class changes, and Disposer aligns totals and panels under
 * them. Once Sortir has dropped the table, no figure is painted or edited until Entrer runs again.
 */
#include "forecast/windows/FicheBesoinsMoyens.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "forecast/windows/FicheDetailBesoin.h"
#include "forecast/windows/models/BesoinsMoyens.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Registration and removal must use this same key.
constexpr const char* fbmClasse = "TFicheAffichagePrevisionTRMD";
constexpr int fbmMarge = 2, fbmDecalage = 2;
// The names are column numbers as text, so the title and hint callbacks can turn them back into
// numbers with atoi. The totals list uses them shifted by one: its column "1" shows table column
// 2.
constexpr const char* fbmColonnes[NombreColonnesTRMD] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// The widths by width class 1 to 7 of the columns 1 to 12.
int fbmLargeur(std::uint8_t colonne, std::uint32_t classe) {
  // The lines serve, in order, column 1, the columns without a case of their own, columns 5 and 9,
  // columns 8, 11 and 12, and column 10. Column 10 in class 3 is thus 77 wide.
  static constexpr std::array<std::array<int, 7>, 5> largeurs{{{80, 90, 100, 160, 180, 180, 180},
                                                               {42, 46, 52, 72, 72, 72, 72},
                                                               {15, 20, 44, 50, 50, 50, 50},
                                                               {40, 50, 67, 80, 80, 80, 80},
                                                               {30, 60, 77, 90, 90, 90, 90}}};
  // Clamping comes before the subtraction because the class is unsigned: class 0 gives index 0,
  // where 0 - 1 would wrap to a huge index.
  const std::size_t k = std::clamp<std::uint32_t>(classe, 1, 7) - 1;
  switch (colonne) {
    case 1: return largeurs[0][k];
    case 5:
    case 9: return largeurs[2][k];
    case 8:
    case 11:
    case 12: return largeurs[3][k];
    case 10: return largeurs[4][k];
    default: return largeurs[1][k];
  }
}

// The titles of the three fixed rows: the key, its short form below width class 4, and the
// first column of a title drawn over several (the cell of the last column paints it).
struct TTitreTRMD {
  // Ligne is the fixed row from 0, Colonne the last column covered and Depuis the first. A null
  // Court means the full title is used at every width.
  std::uint8_t Ligne, Colonne, Depuis;
  const char* Cle;
  const char* Court;
};
// The first entry, {0, 4, 2}, is painted by the cell of column 4 across columns 2 to 4. Cells 2
// and 3 of that row have no entry and so paint nothing. A new entry needs a row and column pair
// not yet listed, since PeindreTitre keeps the last match.
constexpr TTitreTRMD fbmTitres[] = {
    {0, 4, 2, "FicAffPrevisionTRMDBesoinEtablissement", nullptr},
    {0, 6, 5, "FicAffPrevisionTRMDMoyensDefinitifs", "FicAffPrevisionTRMDMoyensDefinitifsCourt"},
    {0, 7, 7, "FicAffPrevisionTRMDEcartD", nullptr},
    {0, 10, 8, "FicAffPrevisionTRMDMoyensProvisoires", nullptr},
    {0, 11, 11, "FicAffPrevisionTRMDTotalMoyens", "FicAffPrevisionTRMDTotalPrevuCourt"},
    {0, 12, 12, "FicAffPrevisionTRMDEcartP", nullptr},
    {1, 3, 2, "FicAffPrevisionTRMDDetailDesHeures", nullptr},
    {1, 4, 4, "FicAffPrevisionTRMDTotalB", nullptr},
    {1, 6, 6, "FicAffPrevisionTRMDTotalD", nullptr},
    {1, 7, 7, "FicAffPrevisionTRMDDMoinsB", nullptr},
    {1, 8, 8, "FicAffPrevisionTRMDColonneH", nullptr},
    {1, 10, 10, "FicAffPrevisionTRMDColonneP", nullptr},
    {1, 11, 11, "FicAffPrevisionTRMDTDPH", "FicAffPrevisionTRMDTDPHSerre"},
    {1, 12, 12, "FicAffPrevisionTRMDTMoinsB", nullptr},
    {2, 2, 2, "FicAffPrevisionTRMDPonderees", "FicAffPrevisionTRMDPondereesCourt"},
    {2, 3, 3, "FicAffPrevisionTRMDAHEE", nullptr},
    {2, 4, 4, "FicAffPrevisionTRMDBesoinsEts", nullptr},
    {2, 5, 5, "FicAffPrevisionTRMDPostes", nullptr},
    {2, 6, 6, "FicAffPrevisionTRMDHeures", nullptr},
    {2, 8, 8, "FicAffPrevisionTRMDHSA", nullptr},
    {2, 9, 9, "FicAffPrevisionTRMDPostes", nullptr},
    {2, 10, 10, "FicAffPrevisionTRMDHeures", nullptr},
    {2, 11, 11, "FicAffPrevisionTRMDPrevisions", nullptr},
};
// Indexed directly by column number, so slot 0 is a filler; a null entry means the title has no
// hint.
constexpr const char* fbmBulles[NombreColonnesTRMD + 1] = {nullptr,
                                                           nullptr,
                                                           nullptr,
                                                           "FicAffPrevisionTRMDHintDureeAHEE",
                                                           "FicAffPrevisionTRMDHintTotalBesoins",
                                                           nullptr,
                                                           nullptr,
                                                           "FicAffPrevisionTRMDHintEcartD",
                                                           "FicAffPrevisionTRMDHintHSA",
                                                           nullptr,
                                                           nullptr,
                                                           nullptr,
                                                           "FicAffPrevisionTRMDHintEcartP"};

QString fbmTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fbmQ(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Looks the marker up by name and draws a small grey triangle when the result is 2 pixels or less
// in either direction. The drawn image is 9 wide, which fits the 12 pixels Peindre reserves for
// it.
QImage ImageDetailBesoinsMoyens() {
  QImage i = ImageParNom("DeployerDetailLigne");
  if (i.width() > 2 && i.height() > 2) return i;
  i = QImage(9, 9, QImage::Format_ARGB32);
  i.fill(Qt::transparent);
  QPainter p(&i);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 90));
  const QPoint triangle[3] = {QPoint(2, 1), QPoint(7, 4), QPoint(2, 8)};
  p.drawPolygon(triangle, 3);
  return i;
}

namespace {

// Takes the dark colour of the list's own colour set, or that of predefined set 0 when the list's
// set is empty.
TColor fbmCouleurTitre(const TZoKCustomList* liste) {
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(liste, jeu);
  return jeu.EstVide() ? JeuCouleursPredefini(0).Sombre : jeu.Sombre;
}

}  // namespace

void TPanneauDotationTRMD::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // drawRect puts its right and bottom edges one pixel beyond the rectangle's size, so the
  // rectangle is shrunk to keep the frame inside the widget.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(r, isEnabled() ? QColor(Qt::white) : QColor(235, 235, 235));
  p.setPen(QColor(128, 128, 128));
  p.drawRect(r);
  // Red wins over the enabled state. Otherwise a disabled panel turns grey only if it has a double
  // click action: the four result panels are disabled too but keep black text.
  p.setPen(Rouge ? QColor(Qt::red) : QColor(isEnabled() || !SurDoubleClic ? Qt::black : Qt::darkGray));
  p.drawText(r.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, Texte);
}

void TPanneauDotationTRMD::mouseDoubleClickEvent(QMouseEvent* e) {
  // A disabled panel, or one without an action, ignores the double click; the event is accepted
  // either way so that it does not go on to the parent widget.
  if (isEnabled() && SurDoubleClic) SurDoubleClic();
  e->accept();
}

// Builds the controls, the replaceable callbacks and the columns, but calculates nothing: the
// panel stays hidden until Entrer. The controls have Qt parents, which delete them; the base is
// only borrowed, and the destructor still uses it.
TFicheBesoinsMoyens::TFicheBesoinsMoyens(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelAffichagePrevisionTRMD(new TBVSkinPanel(this)),
      TitreTRMD(new TBVSkinPanelTitre(PanelAffichagePrevisionTRMD)),
      ListeTRMD(new TBVSkinListe(PanelAffichagePrevisionTRMD)),
      ListeTotauxTRMD(new TBVSkinListe(PanelAffichagePrevisionTRMD)),
      LabelTotaux(new QLabel(PanelAffichagePrevisionTRMD)),
      PanelTotauxTRMD(new TBVSkinPanel(PanelAffichagePrevisionTRMD)),
      Base(base) {
  resize(900, 500);
  PanelAffichagePrevisionTRMD->BevelOuter = bvNone;
  PanelTotauxTRMD->BevelOuter = bvNone;
  TitreTRMD->SetTypeTitre(TT_Principal);
  TitreTRMD->SetCaption(QStringLiteral("TRMD"));
  ParClasse = BesoinsParClassesPrev(base);
  ImageDetail = ImageDetailBesoinsMoyens();
  const auto label = [this](const char* cle) {
    auto* l = new QLabel(fbmTexte(cle), PanelTotauxTRMD);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  LabelDotation = label("FicAffPrevisionTRMDDotation");
  LabelTotalDGH = label("FicAffPrevisionTRMDLabelTotalDGH");
  LabelHSDGH = label("FicAffPrevisionTRMDLabelHSDGH");
  LabelEcarts = label("FicAffPrevisionTRMDEcarts");
  LabelHS = label("FicAffPrevisionTRMDLabelHS");
  LabelEcartHS = label("FicAffPrevisionTRMDLabelEcartHS");
  LabelHPoste = label("FicAffPrevisionTRMDLabelHPoste");
  LabelEcartHPoste = label("FicAffPrevisionTRMDLabelecartHPoste");
  for (QLabel* l : {LabelDotation, LabelEcarts}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  LabelTotaux->setText(fbmTexte("FicAffPrevisionTRMDTotaux"));
  LabelTotaux->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const auto panneau = [this] { return new TPanneauDotationTRMD(PanelTotauxTRMD); };
  PanelTotalDGH = panneau();
  PanelHSASaisir = panneau();
  PanelEcartTotal = panneau();
  PanelEcartHSDGH = panneau();
  PanelHPoste = panneau();
  PanelEcartTotaux = panneau();
  // The numbers 1 and 2 are the settings SaisirDotation passes on to the model: 1 for the total, 2
  // for the HS figure.
  PanelTotalDGH->SurDoubleClic = [this] { SaisirDotation(1); };
  PanelHSASaisir->SurDoubleClic = [this] { SaisirDotation(2); };
  const bool consultation = Consultation();
  PanelTotalDGH->setEnabled(!consultation);
  PanelHSASaisir->setEnabled(!consultation);
  // Results are calculated, never typed, so these stay disabled whatever the mode; Actualiser
  // re-evaluates only the two entry panels.
  for (TPanneauDotationTRMD* p : {PanelEcartTotal, PanelEcartHSDGH, PanelHPoste, PanelEcartTotaux}) p->setEnabled(false);

  // The editor opens on the discipline list, so the rectangle must be in that list's coordinates,
  // even for an entry of the allotment panel. The value goes in as the starting text and comes
  // back changed.
  SaisirDuree = [this](const TRect& r, TDuree& valeur) {
    return SaisirDureeTDuree(ListeTRMD, r, true, false, 0, TDuree(0), TDuree(MaximumSaisieTRMD), valeur);
  };
  // Translates the column's kind of detail into the detail window's mode; whatever is neither
  // Besoins nor Definitifs opens as Provisoires.
  OuvrirDetail = [](TNetBase* b, std::uint32_t discipline, TDetailTRMD quoi) {
    OuvrirDetailBesoinDiscipline(b, discipline,
                                 quoi == TDetailTRMD::Besoins      ? TModeDetailBesoin::Besoins
                                 : quoi == TDetailTRMD::Definitifs ? TModeDetailBesoin::Definitifs
                                                                   : TModeDetailBesoin::Provisoires);
  };
  Informer = [](const std::string& texte) {
    QApplication::beep();
    AfficherMessage(false, texte, {}, 0, MDBOk);
  };

  TBVSkinListe& l = *ListeTRMD;
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(18);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  // Refuses changes at the list level in consultation; ActionCellule tests the mode again for
  // itself.
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !Consultation(); };
  l.SurAccederHint = [this](QWidget*, int, int ligne, std::string& colonne, int&) {
    // A title cell tells what its column holds; a discipline cell gives the discipline's text.
    if (ligne < ListeTRMD->FixedRows()) {
      // atoi gives 0 for a name that is not a number, and the range test then rejects it before
      // fbmBulles is indexed.
      const int numero = std::atoi(colonne.c_str());
      return numero >= 1 && numero <= NombreColonnesTRMD && fbmBulles[numero] != nullptr ? fbmTexte(fbmBulles[numero])
                                                                                         : QString();
    }
    const int rang = RangDe(ligne);
    if (rang < 0) return QString();
    if (colonne == fbmColonnes[0]) return fbmQ(Table()->TexteDiscipline(Base, static_cast<std::size_t>(rang), ClasseLargeur()));
    return QString();
  };
  TBVSkinListe& t = *ListeTotauxTRMD;
  t.SetFixedRows(0);
  t.SetFixedCols(0);
  t.SetZoKOptions(0);
  if (TZoKStringList* interne = t.ListeInterne()) interne->SetDefaultRowHeight(18);
  t.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  t.SurAvancer = [](QWidget*, TListCoord) { return true; };
  // Scrolling the totals drives the discipline list. The totals have no discipline column, so
  // their column k stands under column k + 1: a left column of 3 here becomes 4 there.
  t.OnTopLeftChanged = [this](QWidget*) {
    ListeTRMD->SetColonneGauche(ListeTotauxTRMD->GetColonneGauche() + 1);
    ListeTRMD->Invalidate();
  };
  DefinirColonnes();
  PanelAffichagePrevisionTRMD->hide();
}

// Releases the session's table if the window is destroyed without Sortir having run. The base must
// therefore still exist at this point.
TFicheBesoinsMoyens::~TFicheBesoinsMoyens() {
  if (Table() != nullptr) Sortir();
}

QWidget* TFicheBesoinsMoyens::ControlePrincipal() { return PanelAffichagePrevisionTRMD; }

// No base, a base opened read-only or an application in consultation mode each forbid changes. The
// context and application pointers are tested first because ApplicationKit() is reached only when
// both are set.
bool TFicheBesoinsMoyens::Consultation() const {
  return Base == nullptr || Base->GetModeOuverture() == GOF_LectureSeule ||
         (ContexteKit() != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().ModeConsultation());
}

// The pointer is borrowed from the session and is null before Entrer and after Sortir, so callers
// test it, directly or through RangDe.
const TTableTRMD* TFicheBesoinsMoyens::Table() const { return SessionPrevision(Base).TableTRMD.get(); }

std::uint32_t TFicheBesoinsMoyens::ClasseLargeur() const { return Disposition.NiveauLargeur; }

// Rebuilds both lists from nothing for the current width class. It runs at construction, on entry
// and when the width class changes.
void TFicheBesoinsMoyens::DefinirColonnes() {
  TBVSkinListe& l = *ListeTRMD;
  l.SupprimerColonnes();
  // Three fixed rows, matching rows 0 to 2 of fbmTitres; RangDe subtracts this count to find a
  // discipline.
  l.SetFixedRows(3);
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    // The painter receives a position from 0 while the lookup counts from 1. Going through the
    // name finds the right title whatever position the column is shown at.
    const int numero = std::atoi(ListeTRMD->GetNomColonneAffichee(c + 1).c_str());
    if (numero >= 1 && numero <= NombreColonnesTRMD) PeindreTitre(static_cast<std::uint8_t>(numero), r, rect);
  };
  for (std::uint8_t c = 1; c <= NombreColonnesTRMD; ++c) {
    // The column number is captured by value, since the loop variable has changed by the time the
    // callback runs. Setting continuer to false leaves the whole action to ActionCellule.
    const TRappelEdition action = [this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      ActionCellule(c, r);
    };
    // These four columns are the cases ActionCellule handles; a new one must be added in both
    // places.
    const bool agit = c == ColTRMDPonderes || c == ColTRMDD || c == ColTRMDHSA || c == ColTRMDP;
    l.AjouterColonne(fbmColonnes[c - 1], fbmLargeur(c, ClasseLargeur()), {}, agit ? action : TRappelEdition{},
                     [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(c, r, rect); }, {},
                     titre);
    l.SetColonneModifiable(fbmColonnes[c - 1], agit);
  }
  l.SetFixedCols(1);
  l.SetZoKOptions(AvecModification);
  TBVSkinListe& t = *ListeTotauxTRMD;
  t.SupprimerColonnes();
  // Starts at column 2, as totals have no discipline. The name is shifted (column 12 is named
  // "11") but PeindreTotal receives the true table column.
  for (std::uint8_t c = 2; c <= NombreColonnesTRMD; ++c)
    t.AjouterColonne(fbmColonnes[c - 2], fbmLargeur(c, ClasseLargeur()), {}, {},
                     [this, c](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) { PeindreTotal(c, rect); });
  t.SetFixedRows(0);
}

// The table must exist before Actualiser, which returns at once without one. A table already in
// the session is kept and recalculated.
void TFicheBesoinsMoyens::Entrer() {
  TSessionPrevision& s = SessionPrevision(Base);
  if (!s.TableTRMD) s.TableTRMD = std::make_shared<TTableTRMD>();
  QString titre;
  Titre({}, 0, {}, titre);
  if (titre.isEmpty()) titre = QStringLiteral("TRMD");
  TitreTRMD->SetCaption(titre + " (" +
                        fbmTexte(ParClasse ? "FicStructurePRVTitreSelonClasse" : "FicStructurePRVTitreSelonMef") + ")");
  DefinirColonnes();
  PanelAffichagePrevisionTRMD->show();
  Actualiser(0);
}

// Empties the table before letting go of it, so that another holder of the shared pointer keeps no
// stale rows. A second call does nothing.
void TFicheBesoinsMoyens::Sortir() {
  TSessionPrevision& s = SessionPrevision(Base);
  if (s.TableTRMD) s.TableTRMD->Vider();
  s.TableTRMD.reset();
}

// The order matters: the calculation gives the row count, the row count gives the lists' heights,
// and Disposer places everything from those heights. The option is ignored, so a refresh is always
// complete.
void TFicheBesoinsMoyens::Actualiser(std::uint8_t) {
  TSessionPrevision& s = SessionPrevision(Base);
  if (!s.TableTRMD) return;
  s.TableTRMD->Calculer(Base, ParClasse);
  ListeTRMD->InitialiserLignes(static_cast<int>(s.TableTRMD->Nombre()), 2, 0);
  ListeTotauxTRMD->InitialiserLignes(1, 2, 0);
  const bool consultation = Consultation();
  PanelTotalDGH->setEnabled(!consultation);
  PanelHSASaisir->setEnabled(!consultation);
  ActualiserDotation();
  Disposer();
  ListeTRMD->Invalidate();
  ListeTotauxTRMD->Invalidate();
}

// Refreshes the six panels without recalculating the discipline rows, which is enough after an
// allotment entry. The two entries are never shown in red; the four results carry their own flag.
void TFicheBesoinsMoyens::ActualiserDotation() {
  const TTableTRMD* t = Table();
  if (t == nullptr) return;
  const TDotationTRMD d = t->Dotation(Base);
  const auto montrer = [this](TPanneauDotationTRMD* p, TDuree valeur, bool rouge) {
    p->Texte = fbmQ(TexteDureeTRMD(Base, valeur));
    p->Rouge = rouge;
    p->update();
  };
  montrer(PanelTotalDGH, d.TotalDGH, false);
  montrer(PanelHSASaisir, d.HSDGH, false);
  montrer(PanelEcartTotal, d.EcartTotal.Valeur, d.EcartTotal.Rouge);
  montrer(PanelEcartHSDGH, d.EcartHS.Valeur, d.EcartHS.Rouge);
  montrer(PanelHPoste, d.HeuresPoste.Valeur, d.HeuresPoste.Rouge);
  montrer(PanelEcartTotaux, d.EcartHPoste.Valeur, d.EcartHPoste.Rouge);
}

void TFicheBesoinsMoyens::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  // Compared before the inherited Placer runs, because that call updates Disposition and the
  // change would no longer be visible.
  const bool changee = disposition.NiveauLargeur != Disposition.NiveauLargeur;
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  // Publishes the width class in the session, where code without access to this window can read
  // it.
  SessionPrevision(Base).ClasseLargeurTRMD = Disposition.NiveauLargeur;
  if (changee) DefinirColonnes();
  Disposer();
}

// Places everything from the column widths, so that totals and entries stand exactly under their
// columns. It needs the lists' rows to be set, as it asks them for their heights.
void TFicheBesoinsMoyens::Disposer() {
  std::array<int, NombreColonnesTRMD + 1> w{};
  for (std::uint8_t c = 1; c <= NombreColonnesTRMD; ++c) {
    w[c] = fbmLargeur(c, ClasseLargeur());
    ListeTRMD->SetLargeurColonneNommee(fbmColonnes[c - 1], w[c]);
    if (c >= 2) ListeTotauxTRMD->SetLargeurColonneNommee(fbmColonnes[c - 2], w[c]);
  }
  const int largeur = PanelAffichagePrevisionTRMD->width(), hauteur = PanelAffichagePrevisionTRMD->height();
  const int besoin = ListeTRMD->LargeurNecessaire();
  const int ht = std::max(TitreTRMD->sizeHint().height(), 20);
  TitreTRMD->setGeometry(8, 0, std::max(0, std::min(besoin, largeur - 8)), ht);
  const int hTotaux = std::max(ListeTotauxTRMD->HauteurNecessaire(), 20);
  // The totals start at w[1] + 9: the list's margin of 8, the first column and its one-pixel line.
  // Their width is cut to what remains of the panel.
  const int lTotaux = std::max(0, std::min(ListeTotauxTRMD->LargeurNecessaire(), largeur - w[1] - 9));
  // The totals follow the last discipline, or stop higher so that the allotment panel still fits:
  // 68 is its height of 60 plus a gap of 8. With a height of 500 and totals 20 high, the limit is
  // 404; the allotment panel then runs from 432 to 492.
  const int haut = std::min(ListeTRMD->HauteurNecessaire() + ht + 8, std::max(0, hauteur - 68 - hTotaux - 8));
  ListeTotauxTRMD->setGeometry(w[1] + 9, haut, lTotaux, hTotaux);
  LabelTotaux->setGeometry(0, haut + 2, std::max(0, w[1] + 7), 16);
  PanelTotauxTRMD->setGeometry(8, haut + hTotaux + 8, w[1] + lTotaux + 1, 60);
  ListeTRMD->setGeometry(8, ht + 8, std::max(0, std::min(besoin, largeur - 8)), std::max(0, haut - ht - 8));
  // The allotment panel: the entries under columns 4 and 8, the results at the right.
  int x3 = 0, x7 = 0;
  // x3 is the left edge of column 4 and x7 that of column 8, counting one pixel of grid line per
  // column. In width class 1, x3 = 80 + 42 + 42 + 3 = 167 and x7 = 167 + 42 + 15 + 42 + 42 + 4 =
  // 312.
  for (int c = 1; c <= 3; ++c) x3 += w[c] + 1;
  x7 = x3;
  for (int c = 4; c <= 7; ++c) x7 += w[c] + 1;
  // Two bands of 30 fill the panel's 60 pixels, and a field of 22 is centred in each: y1 = 4 and
  // y2 = 34.
  const int moitie = 30, h = 22, y1 = (moitie - h) / 2, y2 = moitie + (moitie - h) / 2;
  PanelTotalDGH->setGeometry(x3, y1, w[4], h);
  PanelEcartTotal->setGeometry(x3, y2, w[4], h);
  PanelHSASaisir->setGeometry(x7 + 4, y1, w[8], h);
  PanelEcartHSDGH->setGeometry(x7 + 4, y2, w[8], h);
  // Both labels of a pair get the wider one's width, so their right-aligned texts end at the same
  // point beside the fields.
  const int lg1 = std::max(LabelTotalDGH->sizeHint().width(), LabelHS->sizeHint().width());
  LabelTotalDGH->setGeometry(x3 - lg1 - 4, y1 + 1, lg1, h);
  LabelHS->setGeometry(x3 - lg1 - 4, y2 + 1, lg1, h);
  const int lg2 = std::max(LabelHSDGH->sizeHint().width(), LabelEcartHS->sizeHint().width());
  LabelHSDGH->setGeometry(x7 - lg2, y1 + 1, lg2, h);
  LabelEcartHS->setGeometry(x7 - lg2, y2 + 1, lg2, h);
  const int lg0 = std::max(LabelDotation->sizeHint().width(), LabelEcarts->sizeHint().width());
  LabelDotation->setGeometry(std::max(0, w[1] - lg0), y1 + 1, lg0, h);
  LabelEcarts->setGeometry(std::max(0, w[1] - lg0), y2 + 1, lg0, h);
  // The last pair hangs from the right edge instead of a column: fields of 60 with 2 pixels left
  // over.
  const int droite = PanelTotauxTRMD->width();
  PanelHPoste->setGeometry(droite - 62, 3, 60, h);
  PanelEcartTotaux->setGeometry(droite - 62, 31, 60, h);
  const int lg3 = std::max(LabelHPoste->sizeHint().width(), LabelEcartHPoste->sizeHint().width());
  LabelHPoste->setGeometry(droite - 62 - lg3 - 5, 4, lg3, h);
  LabelEcartHPoste->setGeometry(droite - 62 - lg3 - 5, 32, lg3, h);
}

// Turns a grid row into a table index, or -1 for a title row, a row past the last discipline or no
// table. With three fixed rows, row 3 gives 0 and row 2 gives -1. Callers must test for -1 before
// converting to size_t.
int TFicheBesoinsMoyens::RangDe(int ligne) const {
  const TTableTRMD* t = Table();
  const int rang = ligne - ListeTRMD->FixedRows();
  return t != nullptr && rang >= 0 && static_cast<std::size_t>(rang) < t->Nombre() ? rang : -1;
}

void TFicheBesoinsMoyens::ActionCellule(std::uint8_t colonne, int ligne) {
  const int rang = RangDe(ligne);
  if (rang < 0 || Consultation()) return;
  // A copy, not a reference: Actualiser recalculates the table while this row may still be in use.
  const TLigneTRMD l = Table()->Lignes()[static_cast<std::size_t>(rang)];
  const auto ouvrir = [&](TDetailTRMD quoi) {
    if (!OuvrirDetail) return;
    OuvrirDetail(Base, l.Discipline, quoi);
    Actualiser(0);
  };
  switch (colonne) {
    case ColTRMDPonderes:
      // Nothing to detail without weighted needs; Peindre uses the same condition to draw the
      // marker.
      if (l.BesoinsPonderes > 0.0) ouvrir(TDetailTRMD::Besoins);
      break;
    case ColTRMDD: ouvrir(TDetailTRMD::Definitifs); break;
    case ColTRMDP: ouvrir(TDetailTRMD::Provisoires); break;
    case ColTRMDHSA: {
      TDuree valeur = Table()->H(Base, static_cast<std::size_t>(rang));
      // The column is looked up by name to get its present position, which places the editor over
      // the cell.
      const TRect cellule = ListeTRMD->RectangleDeCellule(ListeTRMD->GetRangColonneNommee(fbmColonnes[colonne - 1]), ligne);
      if (!SaisirDuree || !SaisirDuree(cellule, valeur)) break;
      std::string message;
      // The model decides: on success the whole table is recalculated, since the totals and
      // differences depend on this figure; on refusal its message is shown and the display stays
      // as it was.
      if (EditerHSADisciplineTRMD(Base, l.Discipline, valeur, message)) {
        SignalerModification();
        Actualiser(0);
      } else if (Informer) {
        Informer(message);
      }
      break;
    }
    default: break;
  }
  ListeTotauxTRMD->Invalidate();
}

// Setting 1 edits the total, any other value the HS figure. An abandoned entry leaves before the
// model is touched.
void TFicheBesoinsMoyens::SaisirDotation(std::uint32_t reglage) {
  if (Consultation() || Table() == nullptr) return;
  const TDotationTRMD d = Table()->Dotation(Base);
  TDuree valeur = reglage == 1 ? d.TotalDGH : d.HSDGH;
  TPanneauDotationTRMD* p = reglage == 1 ? PanelTotalDGH : PanelHSASaisir;
  // The field belongs to another panel, so its corner goes through global coordinates to reach
  // those of the list that hosts the editor.
  const QPoint coin = ListeTRMD->mapFromGlobal(p->mapToGlobal(QPoint(0, 0)));
  if (!SaisirDuree || !SaisirDuree(TRect{coin.x(), coin.y(), coin.x() + p->width(), coin.y() + p->height()}, valeur))
    return;
  std::string message;
  if (EditerDotationTRMD(Base, reglage, valeur, message)) {
    SignalerModification();
    ActualiserDotation();
  } else if (Informer) {
    Informer(message);
  }
}

// Called once the model has accepted an edit, from the HSA column or the allotment panel; a
// refused or abandoned entry does not come here.
void TFicheBesoinsMoyens::SignalerModification() {
  if (Base != nullptr) Base->OuvrirSession();
}

// Paints a title from the cell of its last column, reaching left over the other columns it covers.
// A cell with no title of its own returns without drawing.
void TFicheBesoinsMoyens::PeindreTitre(std::uint8_t colonne, int ligne, TRect& rect) {
  QPainter* p = ListeTRMD->Canevas();
  if (p == nullptr) return;
  const TTitreTRMD* titre = nullptr;
  if (colonne == 1) {
    // The disciplines' title over the three rows, drawn by the last one.
    static constexpr TTitreTRMD disciplines{2, 1, 1, "FicAffPrevisionTRMDDisciplines", nullptr};
    if (ligne == 2) titre = &disciplines;
  } else {
    for (const TTitreTRMD& t : fbmTitres)
      if (t.Ligne == ligne && t.Colonne == colonne) titre = &t;
  }
  if (titre == nullptr) return;
  TRect zone = rect;
  // Widens the area by each covered column and its grid line. For {0, 10, 8} in width class 1,
  // columns 8 and 9 move the left edge by 41 + 16 = 57.
  for (std::uint8_t c = titre->Depuis; c < colonne; ++c) zone.Left -= ListeTRMD->GetLargeurColonneNommee(fbmColonnes[c - 1]) + 1;
  // The disciplines' title also takes in the two rows above, with their lines: rows 18 high raise
  // the top by 38.
  if (colonne == 1) zone.Top -= 2 * (rect.Hauteur() + 1);
  p->save();
  // The area goes beyond the cell, so clipping must be off or the title would be cut to its last
  // column; restore brings the clipping back.
  p->setClipping(false);
  p->fillRect(VersQRect(zone), p->brush());
  QFont f = p->font();
  f.setBold(ligne == 0 || colonne == 1);
  // Row 0 keeps the list's font size; the two lower rows take 8 points with large fonts, otherwise
  // 7.
  if (ligne > 0) f.setPointSize(ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
                                        ApplicationKit().GrandesPolices()
                                    ? 8
                                    : 7);
  p->setFont(f);
  // The short form below width class 4, and also where the whole title does not fit its cells.
  const bool court = titre->Court != nullptr &&
                     (ClasseLargeur() < 4 ||
                      QFontMetrics(f).horizontalAdvance(fbmTexte(titre->Cle)) > zone.Largeur() - 2 * fbmMarge);
  const char* cle = court ? titre->Court : titre->Cle;
  DessinerTexteCelluleSansFond(*p, zone, fbmMarge, fbmDecalage, fbmTexte(cle), DT_CENTER);
  p->restore();
}

void TFicheBesoinsMoyens::Peindre(std::uint8_t colonne, int ligne, TRect& rect) {
  QPainter* p = ListeTRMD->Canevas();
  const int rang = RangDe(ligne);
  if (p == nullptr || rang < 0) return;
  const TTableTRMD& t = *Table();
  const auto i = static_cast<std::size_t>(rang);
  p->save();
  // D and P get a white background and the other calculated columns the list's line colour. The
  // discipline and HSA cells are not filled here, so they keep the background already there.
  if (colonne == ColTRMDD || colonne == ColTRMDP)
    p->fillRect(VersQRect(rect), QColor(Qt::white));
  else if (colonne != ColTRMDDiscipline && colonne != ColTRMDHSA)
    p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondLigneSkin(ListeTRMD->ListeInterne(), 0, 0)));
  if (colonne == ColTRMDDiscipline) {
    DessinerTexteCelluleSansFond(*p, rect, fbmMarge, fbmDecalage, fbmQ(t.TexteDiscipline(Base, i, ClasseLargeur())), 0);
    p->restore();
    return;
  }
  const TLigneTRMD& l = t.Lignes()[i];
  // The marker is constant on P, but on the weighted needs and D it shows only for a value above
  // zero.
  const bool image = colonne == ColTRMDP || (colonne == ColTRMDPonderes && l.BesoinsPonderes > 0.0) ||
                     (colonne == ColTRMDD && l.D > 0.0);
  TRect zone = rect;
  if (image) {
    p->drawImage(rect.Left + 2, rect.Top + 4, ImageDetail);
    // Keeps the right-aligned figure from running over the marker.
    zone.Left += 12;
  }
  DessinerTexteCelluleSansFond(*p, zone, fbmMarge, fbmDecalage, fbmQ(t.TexteCellule(Base, i, colonne)), DT_RIGHT);
  p->restore();
}

// Paints white text on the title colour. The column is the table's number, from 2, not the shifted
// name used in the totals list.
void TFicheBesoinsMoyens::PeindreTotal(std::uint8_t colonne, TRect& rect) {
  QPainter* p = ListeTotauxTRMD->Canevas();
  const TTableTRMD* t = Table();
  if (p == nullptr || t == nullptr) return;
  p->save();
  p->fillRect(VersQRect(rect), VersQColor(fbmCouleurTitre(ListeTotauxTRMD->ListeInterne())));
  p->setPen(Qt::white);
  DessinerTexteCelluleSansFond(*p, rect, fbmMarge, fbmDecalage, fbmQ(t->TexteTotal(Base, colonne)), DT_RIGHT);
  p->restore();
}

void EnregistrerFicheBesoinsMoyens(std::function<TNetBase*()> base) {
  // The source is copied into the factory and asked again for each window, so a base opened later
  // is picked up. A missing source or a null base throws instead of building a window.
  EnregistrerClasseFiche(fbmClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("besoins et moyens sans base ouverte");
    return static_cast<QWidget*>(new TFicheBesoinsMoyens(b));
  });
}

void RetirerFicheBesoinsMoyens() { RetirerClasseFiche(fbmClasse); }

}  // namespace brevanor
