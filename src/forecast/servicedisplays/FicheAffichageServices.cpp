/*
 * Shows the services of classes or of teachers as a tree-like list with a title bar, level
 * buttons, a totals line for teachers and columns that can be moved and resized for classes.
 * Entrer creates the data, then the widget that draws it, connects the two by callbacks and
 * publishes the data for export and prints; Sortir takes all this down. Actualiser computes the
 * rows for the selected resources, Remplir writes the title, and Disposer sets widths and
 * positions. The widget reads the data by reference and stores just widths and the state of a
 * drag, so its scroll ranges must be refreshed whenever rows or widths change. The filter settings
 * are shared through EtatListesServices.
 */
#include "forecast/servicedisplays/FicheAffichageServices.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/application/EtatProgramme.h"
#include "forecast/servicedisplays/models/ServicesAffichesImp.h"
#include "kernel/Traduire.h"
#include "model/establishment/GroupesCours.h"
#include "netbase/NetBase.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/EditeurColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

// The names under which the two displays are registered and later withdrawn; both functions at the
// end must use the same ones.
constexpr const char* fasClasse = "TFicheAffichageServiceClasse";
constexpr const char* fasProfesseur = "TFicheAffichageServiceProfesseur";
constexpr int fasHauteurTitre = 26, fasLargeurBouton = 24;

QString fasTexte(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Relies on the order of the enumeration: the columns from Occupation on count as durations and
// are right-aligned by paintEvent, as is Alternance, named apart. A text column added after
// Occupation would be right-aligned too.
bool fasDuree(TColonneServices c) {
  return c >= TColonneServices::Occupation || c == TColonneServices::Alternance;
}

// What the list column editor reads and asks for the class display: the list catalogue (an
// empty one without), the display's work-group type and width entry, the catalogue's default
// widths; the display has no sort column; the changes written, the display applies the
// catalogue again.
class TContexteEditeurServicesClasse : public IContexteEditeurColonnes {
 public:
  // The display owns this context through ContexteEditeur, so the reference stays valid as long as
  // the context exists.
  explicit TContexteEditeurServicesClasse(TFicheAffichageServices& fiche) : Fiche(fiche) {}
  ICatalogueColonnes& Catalogue() override {
    ICatalogueColonnes* c = CatalogueColonnesListes();
    // The editor needs a reference in every case, so the empty in-memory catalogue stands in when
    // none is set.
    return c != nullptr ? *c : Vide;
  }
  std::uint8_t ModeAffichageCourant() override { return Fiche.TypeGroupe(); }
  bool VueListe(std::uint8_t) override { return false; }
  std::string ColonneTri(std::uint8_t, int) override { return {}; }
  void SetColonneTri(std::uint8_t, int, const std::string&) override {}
  bool LargeursParDefaut(std::uint8_t, const std::string& identifiant, std::array<std::int32_t, 10>& largeurs) override {
    const std::uint8_t code = NumeroColonne(TTableColonnes::ServicesClasses, identifiant);
    // Zero means that the identifier is no column of the class table; the widths are then left as
    // they were.
    if (code == 0) return false;
    // The namespace is spelled out because this method hides the free function of the same name.
    largeurs = brevanor::LargeursParDefaut(TTableColonnes::ServicesClasses, code);
    return true;
  }
  int EntreeLargeurCourante() override { return Fiche.EntreeLargeur(); }
  void RafraichirGroupesDeTravail() override { Fiche.AppliquerCatalogueColonnes(); }
  void RafraichirAffichageCourant() override { Fiche.AppliquerCatalogueColonnes(); }

 private:
  TFicheAffichageServices& Fiche;
  TCatalogueColonnesMemoire Vide;
};

}  // namespace

// Asks for the settings named by the bits: 1 for zero weightings, 2 for extracted courses. The
// boxes are packed without gaps, so the place of each is remembered to carry its answer back: with
// 3 they are 0 and 1, with 2 the extracted courses are alone at 0. No bit, or a dialog not ended
// by OK, gives false and changes no setting.
bool ParametrerListeServices(std::uint8_t drapeaux) {
  TEtatListesServices& etat = EtatListesServices();
  TypeTableauCheckBox cases{};
  int n = 0;
  int pond = -1, extr = -1;
  if ((drapeaux & 1) != 0) {
    cases[static_cast<std::size_t>(n)] = {fasTexte("WinAffServiceAfficherPonderationNulle"), {}, etat.PonderationNulle};
    pond = n++;
  }
  if ((drapeaux & 2) != 0) {
    cases[static_cast<std::size_t>(n)] = {fasTexte("WinAffServiceAfficherCoursExtraits"), {}, etat.CoursExtraits};
    extr = n++;
  }
  if (n == 0) return false;
  if (AfficherMessageNCheckBox(fasTexte("WinAffServiceParametrageListe"), {}, cases, n, true, MDBOk | MDBCancel, 0) !=
      mrOk)
    return false;
  if (pond >= 0) etat.PonderationNulle = cases[static_cast<std::size_t>(pond)].Coche;
  if (extr >= 0) etat.CoursExtraits = cases[static_cast<std::size_t>(extr)].Coche;
  return true;
}

// ---- The list ----

TListeServicesWidget::TListeServicesWidget(TAffichageListeServices& liste, QWidget* parent)
    : QWidget(parent),
      Defilement(new QScrollBar(Qt::Vertical, this)),
      DefilementHorizontal(new QScrollBar(Qt::Horizontal, this)),
      Liste(liste) {
  setMouseTracking(true);  // the resizing cursor over the header's borders
  Defilement->setObjectName("DefilementServices");
  DefilementHorizontal->setObjectName("DefilementHorizontalServices");
  // Moving a bar just repaints, since cell positions are worked out from the bars' values each
  // time.
  QObject::connect(Defilement, &QScrollBar::valueChanged, this, [this](int) { update(); });
  QObject::connect(DefilementHorizontal, &QScrollBar::valueChanged, this, [this](int) { update(); });
  // The widths come first: the scroll ranges are computed from their sum.
  LargeursDeclarees();
  MettreAJourDefilement();
}

// Both sizes are kept at 1 or more; the row height divides the mouse position and the visible
// height elsewhere, so zero must not get through. The number of rows that fit changes with it,
// hence the new scroll ranges.
void TListeServicesWidget::AppliquerTaillePolice(int taillePolice, int hauteurLigne) {
  QFont f = font();
  f.setPointSize(std::max(1, taillePolice));
  setFont(f);
  HauteurLigne = std::max(1, hauteurLigne);
  MettreAJourDefilement();
}

// Starts again from the declared widths, so a stretch or a drag that was not written to the
// declaration is lost. Teacher columns follow the width class once it is above 0; until then they
// keep their declared width.
void TListeServicesWidget::LargeursDeclarees() {
  Largeurs.clear();
  for (const TColonneServicesDeclaree& c : Liste.Colonnes())
    Largeurs.push_back(Liste.ModeProfesseur() && ClasseLargeur > 0
                           ? LargeurColonneServiceProfesseur(c.Colonne, ClasseLargeur, QuotiteAnnuelle)
                           : c.Largeur);
}

// An absent column is reported as -1, so a column of width 0 still counts as visible.
bool TListeServicesWidget::ColonneVisible(const std::string& nom) const { return GetLargeurColonneNommee(nom) >= 0; }

int TListeServicesWidget::GetLargeurColonneNommee(const std::string& nom) const {
  const std::vector<TColonneServicesDeclaree> colonnes = Liste.Colonnes();
  // Bounded by both lists, because the columns can change in the data before LargeursDeclarees has
  // rebuilt the widths.
  for (std::size_t c = 0; c < colonnes.size() && c < Largeurs.size(); ++c)
    if (nom == colonnes[c].Identifiant) return Largeurs[c];
  return -1;
}

// Negative widths become 0 and an unknown name changes no width. The scroll ranges are not
// recomputed here: Disposer does it after sharing out the spare width.
void TListeServicesWidget::SetLargeurColonneNommee(const std::string& nom, int largeur) {
  const std::vector<TColonneServicesDeclaree> colonnes = Liste.Colonnes();
  for (std::size_t c = 0; c < colonnes.size() && c < Largeurs.size(); ++c)
    if (nom == colonnes[c].Identifiant) Largeurs[c] = std::max(0, largeur);
  update();
}

int TListeServicesWidget::NombreColonnesNommees() const { return static_cast<int>(Largeurs.size()); }

// Finds the cell under a point, and sets the two results only when it answers true. The row given
// is an index into Toutes, not its place on screen, so it stays meaningful when rows are folded.
// With rows of 16 and two header rows, y = 50 is the second row drawn; with the list scrolled by 5
// that is displayed rank 6.
bool TListeServicesWidget::CelluleEn(QPoint pt, std::size_t& ligne, std::size_t& colonne) const {
  const int rang = pt.y() / HauteurLigne - LignesEntete();
  const std::vector<std::size_t> affichees = Liste.Affichees();
  if (pt.y() < 0 || rang < 0 || rang >= LignesVisibles()) return false;
  const std::size_t r = static_cast<std::size_t>(rang + PremiereLigne());
  if (r >= affichees.size()) return false;
  // The columns start left of the widget by the amount scrolled sideways.
  int x = -DefilementHorizontal->value();
  for (std::size_t c = 0; c < Largeurs.size(); ++c) {
    if (pt.x() >= x && pt.x() < x + Largeurs[c]) {
      ligne = affichees[r];
      colonne = c;
      return true;
    }
    x += Largeurs[c];
  }
  return false;
}

std::string TListeServicesWidget::BulleEn(QPoint point) const {
  std::size_t ligne = 0, colonne = 0;
  if (!CelluleEn(point, ligne, colonne)) return {};
  const std::vector<TColonneServicesDeclaree> colonnes = Liste.Colonnes();
  return colonne < colonnes.size() ? Liste.Bulle(Liste.Toutes()[ligne], colonnes[colonne].Colonne) : std::string();
}

bool TListeServicesWidget::event(QEvent* e) {
  // The text depends on the cell, so it is looked up when Qt asks for it; a cell without text also
  // hides the tip left from the previous one.
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    const std::string bulle = BulleEn(h->pos());
    if (bulle.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(h->globalPos(), QString::fromStdString(bulle), this);
    return true;
  }
  return QWidget::event(e);
}

// The vertical bar counts in rows, not pixels: its value is the rank of the first row drawn.
int TListeServicesWidget::PremiereLigne() const { return Defilement->value(); }

int TListeServicesWidget::HauteurBarreHorizontale() const {
  return LargeurNecessaire() > width() ? DefilementHorizontal->sizeHint().height() : 0;
}

// Where the rows must stop: above the horizontal bar if there is one and, for teachers, above the
// totals line, which takes one row.
int TListeServicesWidget::BasLignes() const {
  return height() - HauteurBarreHorizontale() - (Liste.ModeProfesseur() ? HauteurLigne : 0);
}

// Whole rows only. For teachers, with a height of 300, rows of 16 and no horizontal bar, (284 -
// 32) / 16 gives 15.
int TListeServicesWidget::LignesVisibles() const {
  return std::max(0, (BasLignes() - HauteurLigne * LignesEntete()) / HauteurLigne);
}

// The bar holds the value within its range, so callers such as wheelEvent may ask for a row before
// the first or past the last.
void TListeServicesWidget::Defiler(int premiere) { Defilement->setValue(premiere); }

void TListeServicesWidget::DefilerHorizontalement(int pixels) { DefilementHorizontal->setValue(pixels); }

// To be called after any change of rows, widths, row height or size. Narrowing a range also pulls
// the current position back into it, so folding rows cannot leave the list scrolled past its end.
void TListeServicesWidget::MettreAJourDefilement() {
  const int lignes = static_cast<int>(Liste.Affichees().size());
  const int place = LignesVisibles();
  // 40 rows with room for 15 scroll from 0 to 25.
  Defilement->setRange(0, std::max(0, lignes - place));
  Defilement->setPageStep(std::max(1, place));
  Defilement->setGeometry(width() - Defilement->sizeHint().width(), HauteurLigne * LignesEntete(),
                          Defilement->sizeHint().width(), std::max(0, HauteurLigne * place));
  Defilement->setVisible(lignes > place);
  // Sideways: the columns' width beyond the list's, the vertical bar's room kept at the right.
  const int barre = HauteurBarreHorizontale();
  DefilementHorizontal->setRange(0, std::max(0, LargeurNecessaire() - width()));
  DefilementHorizontal->setPageStep(std::max(1, width()));
  DefilementHorizontal->setSingleStep(HauteurLigne);
  DefilementHorizontal->setGeometry(0, height() - barre, std::max(0, width() - Defilement->sizeHint().width()), barre);
  DefilementHorizontal->setVisible(barre > 0);
  update();
}

void TListeServicesWidget::wheelEvent(QWheelEvent* e) {
  // A usual wheel notch is 120, so it moves three rows, or 30 pixels sideways; turning the wheel
  // away from the user goes up.
  Defiler(PremiereLigne() - e->angleDelta().y() / 40);
  if (e->angleDelta().x() != 0) DefilerHorizontalement(DefilementHorizontal->value() - e->angleDelta().x() / 4);
  e->accept();
}

void TListeServicesWidget::resizeEvent(QResizeEvent*) { MettreAJourDefilement(); }

// Teachers have a second header row, used by the common title of the needs columns and by the
// weighting choice that lies over its column.
int TListeServicesWidget::LignesEntete() const { return Liste.ModeProfesseur() ? 2 : 1; }

// The rank counts from the first row drawn, not from the start of the list, while the sideways
// scroll is already included. A column out of range gets a width of 0. The header and the totals
// take their horizontal place from here too, so they stay aligned with the cells.
QRect TListeServicesWidget::RectangleCellule(std::size_t rangAffiche, std::size_t colonne) const {
  int x = -DefilementHorizontal->value();
  for (std::size_t c = 0; c < colonne && c < Largeurs.size(); ++c) x += Largeurs[c];
  const int largeur = colonne < Largeurs.size() ? Largeurs[colonne] : 0;
  return {x, HauteurLigne * (LignesEntete() + static_cast<int>(rangAffiche)), largeur, HauteurLigne};
}

// The vertical bar's room is counted even while the bar is hidden, so the width needed does not
// depend on the number of rows.
int TListeServicesWidget::LargeurNecessaire() const {
  int x = 0;
  for (const int l : Largeurs) x += l;
  return x + 2 + Defilement->sizeHint().width();
}

// The totals keep to the bottom strip that BasLignes leaves free, whatever the vertical scroll.
QRect TListeServicesWidget::RectangleTotal(std::size_t colonne) const {
  QRect r = RectangleCellule(0, colonne);
  r.moveTop(height() - HauteurBarreHorizontale() - HauteurLigne);
  r.setHeight(HauteurLigne);
  return r;
}

// A row is tinted only in the columns deeper than its own level, which makes the groups look
// nested: a resource row is coloured from level 2 on, a subject row from level 3 on. A discipline
// row is dark throughout and a course row white.
QColor TListeServicesWidget::Fond(TProfondeurServices profondeur, int niveauColonne) {
  const QColor groupe1(0x3C, 0x5A, 0x8C), groupe2(0xC8, 0xD7, 0xEB), groupe3(0xE6, 0xEE, 0xF7), uni(Qt::white);
  switch (profondeur) {
    case TProfondeurServices::Discipline: return groupe1;
    case TProfondeurServices::Ressource: return niveauColonne > 1 ? groupe2 : uni;
    case TProfondeurServices::Matiere: return niveauColonne > 2 ? groupe3 : uni;
    case TProfondeurServices::Cours: return uni;
  }
  return uni;
}

// Goes with Fond: white on the dark discipline rows, black in the deeper columns, dark blue in the
// others. The comparison needs the numeric values of the depths to follow the same scale as the
// column levels.
QColor TListeServicesWidget::Encre(TProfondeurServices profondeur, int niveauColonne) {
  if (profondeur == TProfondeurServices::Discipline) return Qt::white;
  if (niveauColonne > static_cast<int>(profondeur)) return Qt::black;
  return QColor(0x20, 0x20, 0x40);
}

// A column without a total gives an empty text, which paintEvent also uses to choose the
// background of the cell.
std::string TListeServicesWidget::TexteTotal(TColonneServices colonne) const {
  const TTotauxListeServices t = Liste.TotauxLigne();
  switch (colonne) {
    case TColonneServices::Apport: return t.Apport;
    case TColonneServices::Occupation: return t.Occupation;
    case TColonneServices::Ponderation: return t.Ecart;
    case TColonneServices::Ponderee: return t.Ponderee;
    case TColonneServices::AHE: return t.AHE;
    case TColonneServices::HSAPlus: return t.HSAPlus;
    case TColonneServices::HSAMoins: return t.HSAMoins;
    case TColonneServices::NonAssure: return t.NonAssure;
    case TColonneServices::BesoinsReels: return t.BesoinsReels;
    case TColonneServices::BesoinsRepartition: return t.BesoinsRepartition;
    default: return {};
  }
}

void TListeServicesWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const std::vector<TColonneServicesDeclaree> colonnes = Liste.Colonnes();
  QFont normal = font(), gras = font(), italique = font();
  gras.setBold(true);
  italique.setItalic(true);
  const int h = HauteurLigne, entete = LignesEntete();
  const QColor fondEntete(0xE0, 0xE0, 0xE0);
  // The header: bold, centred, wrapped.
  // The two needs columns form one group under a first header row of their own.
  const auto besoin = [&](std::size_t c) {
    return colonnes[c].Colonne == TColonneServices::BesoinsReels || colonnes[c].Colonne == TColonneServices::BesoinsRepartition;
  };
  std::size_t groupes = 0;
  for (std::size_t c = 0; c < colonnes.size(); ++c) groupes += besoin(c) ? 1 : 0;
  // The common title needs the second header row and both needs columns; one of them alone keeps
  // an ordinary header of full height.
  const bool groupeBesoins = entete == 2 && groupes == 2;
  for (std::size_t c = 0; c < colonnes.size(); ++c) {
    QRect r = RectangleCellule(0, c);
    r.moveTop(0);
    r.setHeight(h * entete);
    if (groupeBesoins && besoin(c)) {
      if (colonnes[c].Colonne == TColonneServices::BesoinsReels) {
        QRect g = r;
        g.setHeight(h);
        // The title is drawn once, from the BesoinsReels column, and widened over the needs
        // columns that directly follow it.
        for (std::size_t d = c + 1; d < colonnes.size() && besoin(d); ++d) g.setRight(RectangleCellule(0, d).right());
        p.fillRect(g, fondEntete);
        p.setPen(Qt::gray);
        p.drawRect(g.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.setFont(gras);
        p.drawText(g, Qt::AlignCenter, fasTexte("FicAffServiceProfesseurBesoins"));
      }
      // The column's own header then keeps the second row only.
      r.setTop(h);
    }
    p.fillRect(r, fondEntete);
    p.setPen(Qt::gray);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.setFont(gras);
    QString texte;
    // A header is a sequence of keys joined together, in which a line-break entry is taken as it
    // is and not translated.
    for (const std::string& cle : colonnes[c].ClesEntete) texte += cle == "\r\n" ? QString("\n") : fasTexte(cle);
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, texte);
  }
  // The rows shown.
  const std::vector<std::size_t> affichees = Liste.Affichees();
  const int basListe = BasLignes();
  const std::size_t premiere = static_cast<std::size_t>(PremiereLigne());
  for (std::size_t rang = 0; premiere + rang < affichees.size(); ++rang) {
    const TLigneListeServices& l = Liste.Toutes()[affichees[premiere + rang]];
    // Drawing ends at the first row that crosses the bottom limit, so no cut row appears over the
    // totals.
    if (RectangleCellule(rang, 0).bottom() > basListe) break;
    // A row without a course number is a group heading, shown in bold.
    const bool groupe = l.Textes.Cours == 0;
    // Compared with the base of the first row, so that courses coming from another base stand out
    // in italics. A base number of 0 is not treated as another base.
    const bool autreBase = !groupe && l.NumeroBase != 0 && l.NumeroBase != Liste.Toutes().front().NumeroBase;
    const bool choisie = Liste.Selectionnee(affichees[premiere + rang]);
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
      const QRect r = RectangleCellule(rang, c);
      const int niveau = NiveauColonneServices(colonnes[c].Colonne);
      p.fillRect(r, choisie ? palette().highlight().color() : Fond(l.Profondeur, niveau));
      p.setPen(QColor(0xC0, 0xC0, 0xC0));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      QColor encre = choisie ? palette().highlightedText().color() : Encre(l.Profondeur, niveau);
      int alignement = fasDuree(colonnes[c].Colonne) ? Qt::AlignRight : Qt::AlignLeft;
      // This red applies to selected rows as well, unlike the refused modality below, which gives
      // way to the highlight colour.
      if (colonnes[c].Colonne == TColonneServices::Alternance && !groupe && l.NumeroAlternance < 2 &&
          !l.Textes.Alternance.empty()) {
        encre = Qt::red;
        alignement = Qt::AlignHCenter;
      }
      const TColonneServices colonne = colonnes[c].Colonne;
      if (colonne == TColonneServices::Modalite && l.ModaliteRefusee && !choisie) encre = Qt::red;
      p.setPen(encre);
      p.setFont(groupe ? gras : autreBase ? italique : normal);
      // Taken after the font is set: bold and italic texts have other widths, and both the fitting
      // and the shortening below depend on them.
      const QFontMetrics mesure = p.fontMetrics();
      // The discipline: its code and label when they fit, else its code alone.
      const std::string texte =
          colonne == TColonneServices::Discipline
              ? TexteDisciplineCellule(l.Textes, r.width() - 6,
                                       [&mesure](const std::string& t) { return mesure.horizontalAdvance(QString::fromStdString(t)); })
              : Liste.Texte(l, colonne);
      // The discipline text was already chosen for the 6 pixels of margin, so it is drawn whole;
      // the other texts are shortened with an ellipsis.
      p.drawText(r.adjusted(3, 2, -3, 0), alignement | Qt::AlignTop,
                 colonne == TColonneServices::Discipline
                     ? QString::fromStdString(texte)
                     : mesure.elidedText(QString::fromStdString(texte), Qt::ElideRight, r.width() - 6));
      // The pictures: a class part outside teaching, a co-teaching course, a child course.
      if (!Liste.ModeProfesseur() && l.HorsEnseignement &&
          (colonne == TColonneServices::Occupation || colonne == TColonneServices::NonAssure))
        p.drawImage(r.topLeft(), ImageParNom("CocheCroixRouge"));
      if (colonne == TColonneServices::Modalite && l.CoEnseignement) {
        const QImage image = ImageParNom(choisie ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
        // Centred when the picture is lower than the row, otherwise aligned with the top so that
        // its upper part stays in view.
        const int y = r.height() > image.height() ? r.top() + (r.height() - image.height()) / 2 : r.top();
        // The right edge of a QRect is its last pixel, hence the +1. In a cell from 100 to 179, a
        // picture 16 wide starts at 161 and leaves 3 pixels free.
        p.drawImage(QPoint(r.right() + 1 - 3 - image.width(), y), image);
      }
      if (colonne == TColonneServices::Matiere && l.CoursFils) {
        const QImage image = ImageParNom("CoursPersoFils");
        p.drawImage(QPoint(r.right() + 1 - 2 - image.width(), r.top() + 1), image);
      }
    }
  }
  // The teachers' totals line.
  if (Liste.ModeProfesseur()) {
    p.setFont(gras);
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
      const QRect r = RectangleTotal(c);
      const std::string texte = TexteTotal(colonnes[c].Colonne);
      p.fillRect(r, texte.empty() ? QColor(0xB4, 0xC3, 0xD7) : QColor(0xF0, 0xE6, 0xB4));
      p.setPen(Qt::black);
      p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(texte));
    }
  }
}

// The border zone reaches 3 pixels to each side and belongs to the column on its left. With widths
// of 100 and 80, x from 97 to 102 is the border of column 0, and 103 is already inside column 1.
// Past the last border the answer is -1.
int TListeServicesWidget::ColonneEnteteEn(int x, bool& bord) const {
  int droite = -DefilementHorizontal->value();
  for (std::size_t c = 0; c < Largeurs.size(); ++c) {
    droite += Largeurs[c];
    if (x < droite + 3) {
      bord = x >= droite - 3;
      return static_cast<int>(c);
    }
  }
  bord = false;
  return -1;
}

void TListeServicesWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  if (ColonneRetaillee >= 0 && static_cast<std::size_t>(ColonneRetaillee) < Largeurs.size()) {
    // Computed from the width and position at the press, not step by step, so the border keeps
    // following the pointer after the minimum was reached: 120 with a move from 200 to 230 gives
    // 150. The minimum of 8 leaves something to take hold of again.
    Largeurs[static_cast<std::size_t>(ColonneRetaillee)] = std::max(8, LargeurDepart + pt.x() - DepartX);
    MettreAJourDefilement();
    return;
  }
  bool bord = false;
  // The cursor changes only when somebody listens to resizing; the border flag is read last
  // because ColonneEnteteEn sets it.
  const bool surBord = SurTailleColonneChangee && pt.y() < HauteurLigne * LignesEntete() && ColonneEnteteEn(pt.x(), bord) >= 0 && bord;
  setCursor(surBord ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void TListeServicesWidget::mouseReleaseEvent(QMouseEvent* e) {
  const std::vector<TColonneServicesDeclaree> colonnes = Liste.Colonnes();
  const auto identifiant = [&colonnes](int c) {
    return c >= 0 && static_cast<std::size_t>(c) < colonnes.size() ? std::string(colonnes[static_cast<std::size_t>(c)].Identifiant)
                                                                  : std::string();
  };
  // The drag is ended before any callback runs, since a callback lays the list out again and must
  // not find a drag in progress.
  const int retaillee = ColonneRetaillee, saisie = ColonneSaisie;
  ColonneRetaillee = ColonneSaisie = -1;
  // A resize ends here and is never taken for a move as well. The widths so far lived in the
  // widget alone; the callback is what records the new one.
  if (retaillee >= 0 && SurTailleColonneChangee && static_cast<std::size_t>(retaillee) < Largeurs.size()) {
    SurTailleColonneChangee(identifiant(retaillee), Largeurs[static_cast<std::size_t>(retaillee)]);
    return;
  }
  bool bord = false;
  const int place = ColonneEnteteEn(e->position().toPoint().x(), bord);
  // A move needs a different column under the pointer. Only the horizontal position counts, so the
  // header may be released lower down, over the rows.
  if (saisie >= 0 && place >= 0 && place != saisie && SurColonneDeplacee)
    SurColonneDeplacee(identifiant(saisie), identifiant(place));
}

void TListeServicesWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // The header: a border taken to resize its column, a header taken to move its column.
  if (e->position().y() < HauteurLigne * LignesEntete()) {
    bool bord = false;
    const int c = ColonneEnteteEn(e->position().toPoint().x(), bord);
    if (c >= 0 && bord && SurTailleColonneChangee) {
      ColonneRetaillee = c;
      DepartX = e->position().toPoint().x();
      LargeurDepart = Largeurs[static_cast<std::size_t>(c)];
    } else if (c >= 0 && SurColonneDeplacee) {
      ColonneSaisie = c;
    }
    return;
  }
  const bool ajouter = e->modifiers() == Qt::ControlModifier;
  // A plain click or Ctrl alone; Shift or any combination is ignored.
  if (e->modifiers() != Qt::NoModifier && !ajouter) return;
  const QPoint pt = e->position().toPoint();
  const int rang = pt.y() / HauteurLigne - LignesEntete();
  const std::vector<std::size_t> affichees = Liste.Affichees();
  if (pt.y() < 0 || rang < 0 || rang >= LignesVisibles()) return;
  const std::size_t ligne = static_cast<std::size_t>(rang + PremiereLigne());
  if (ligne >= affichees.size()) return;
  // Turned into an index into Toutes before the callbacks, because unfolding changes the displayed
  // ranks.
  const std::size_t choisie = affichees[ligne];
  // The selection comes first, then the folding. With Ctrl the row joins the selection and nothing
  // folds, so several rows can be gathered without the list moving.
  if (SurSelection) SurSelection(choisie, ajouter);
  // A plain click also expands or collapses the row.
  if (!ajouter && SurClic) SurClic(choisie);
  update();
}

// ---- The displays ----

TFicheAffichageServices::TFicheAffichageServices(TNetBase* base, bool modeProfesseur, QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelFond(new TBVSkinPanel(this)),
      PanelTitreService(new QLabel(PanelFond)),
      Base(base),
      Professeur(modeProfesseur) {
  // The constructor makes the fixed controls only; the list and its data exist from Entrer to
  // Sortir, which is why the handlers below test for them.
  resize(900, 450);
  PanelFond->BevelOuter = bvNone;
  PanelFond->setObjectName(Professeur ? "PanelAffichageServiceProfesseur" : "PanelAffichageServiceClasse");
  PanelTitreService->setObjectName("PanelTitreService");
  QFont gras = PanelTitreService->font();
  gras.setBold(true);
  PanelTitreService->setFont(gras);
  BtnConfiguration = new TBVbsSkinButton(PanelFond);
  BtnConfiguration->setObjectName("BtnConfiguration");
  BtnConfiguration->SetCaption(QStringLiteral("..."));
  BtnConfiguration->setToolTip(fasTexte(Professeur ? "FicheAffichageServiceProfesseurHintBtnConfiguration"
                                                   : "FicAffServiceClasseHintBtnConfiguration"));
  BtnConfiguration->OnClick = [this](QWidget*) {
    // Teachers are asked both settings, classes only the extracted courses. The services are
    // computed again only after OK.
    if (ParametrerListeServices(Professeur ? 3 : 2)) Actualiser(1);
  };
  if (!Professeur) {
    SButtonEditerColonnesServiceClasse = new TBVFlatBoutonImage(PanelFond);
    SButtonEditerColonnesServiceClasse->setObjectName("SButtonEditerColonnesServiceClasse");
    const QImage cle = ImageParNom("ClefPourListe");
    SButtonEditerColonnesServiceClasse->SetImage(&cle, true);
    SButtonEditerColonnesServiceClasse->setToolTip(fasTexte("FicAffServiceClasseHintBoutonCle"));
    SButtonEditerColonnesServiceClasse->OnClick = [this] { SButtonEditerColonnesServiceClasseClick(); };
    ContexteEditeur = std::make_unique<TContexteEditeurServicesClasse>(*this);
  }
  // One button per level of unfolding: four for teachers, three for classes.
  const int niveaux = Professeur ? 4 : 3;
  for (int n = 1; n <= niveaux; ++n) {
    auto* b = new QPushButton(QString::number(n), PanelFond);
    b->setObjectName(QString("BoutonDeploiement%1").arg(n));
    b->setToolTip(fasTexte(std::string(Professeur ? "FicheAffichageServiceProfesseurHintNiveau" : "FicAffServiceClasseHintNiveau") +
                           std::to_string(n)));
    QObject::connect(b, &QPushButton::clicked, this, [this, n] {
      if (!Donnees) return;
      ExecuterAvecPatience(fasTexte(Professeur ? "FicAffServiceProfesseurDeploiementCours" : "FicAffServiceClasseDeploiementCours"),
                           [this, n] { Donnees->Deployer(n); });
      Remplir();
    });
    BoutonsDeploiement.push_back(b);
  }
  if (Professeur) {
    ComboPonderation = new TBVbsSkinComboBox(PanelFond);
    ComboPonderation->setObjectName("ComboPonderation");
    ComboPonderation->addItem(fasTexte("FicAffServiceProfesseurEcart"));
    ComboPonderation->addItem(fasTexte("FicAffServiceProfesseurPonderation"));
    // The order of the two entries is the stored value: 0 for the gap, 1 for the weighting. The
    // signal answers a choice by the user and not setCurrentIndex, so restoring the value in
    // Entrer does not come back here.
    QObject::connect(ComboPonderation, QOverload<int>::of(&QComboBox::activated), this, [this](int choix) {
      EtatListesServices().ChoixPonderation = choix == 1 ? 1 : 0;
      if (ListeServices != nullptr) ListeServices->update();
    });
  }
  PanelFond->hide();
}

TFicheAffichageServices::~TFicheAffichageServices() {
  // Leaving first withdraws the pointers published by Entrer, which would otherwise outlive this
  // display.
  if (Entre) Sortir();
}

QWidget* TFicheAffichageServices::ControlePrincipal() { return PanelFond; }

void TFicheAffichageServices::Entrer() {
  Entre = true;
  TFonctionnalitesServices f;
  if (Fonctionnalites) {
    // A function supplied by the owner replaces the program's own features.
    f = Fonctionnalites();
  } else {
    f.GestionModalite = FonctionnaliteDuProgramme("GestionModalite");
    f.HSAnegatif = FonctionnaliteDuProgramme("HSAnegatif");
    f.ServiceCoursNonAssure = FonctionnaliteDuProgramme("ServiceCoursNonAssure");
    f.PrevisionServices = FonctionnaliteDuProgramme("PrevisionServices");
  }
  // Decided here in both cases: the distribution needs require the teacher display, the forecast
  // feature and a base that offers them, and the base is asked last.
  f.BesoinsRepartition = Professeur && f.PrevisionServices && BesoinsRepartitionDisponibles(Base);
  Donnees = std::make_unique<TAffichageListeServices>(Base, Professeur, f);
  delete ListeServices;
  ListeServices = new TListeServicesWidget(*Donnees, PanelFond);
  ListeServices->setObjectName("ListeServices");
  ListeServices->QuotiteAnnuelle = FonctionnaliteDuProgramme("QuotiteProfAnnuelle");
  // A new widget starts with default sizes, so those received from an earlier layout are given to
  // it again.
  AppliquerDispositionListe();
  ListeServices->SurClic = [this](std::size_t ligne) {
    if (!Donnees) return;
    Donnees->Basculer(ligne);
    // Folding changes the number of rows shown, and with it the scroll range.
    ListeServices->MettreAJourDefilement();
  };
  ListeServices->SurSelection = [this](std::size_t ligne, bool ajouter) {
    if (!Donnees) return;
    const TAffichageListeServices::TSelectionServices s = Donnees->Selectionner(ligne, ajouter);
    // The course sheet follows a selection made of courses alone; as soon as a group is in it, the
    // empty list clears the sheet.
    SuivreFicheCours(s.CoursSeuls ? s.Cours : std::vector<std::uint32_t>{});
  };
  // The weighting choice follows its column sideways.
  QObject::connect(ListeServices->DefilementHorizontal, &QScrollBar::valueChanged, ListeServices,
                   [this](int) { PlacerComboPonderation(); });
  ListeServices->show();
  if (!Professeur) {
    Editees = std::make_unique<TColonnesServicesEditees>(*Donnees, [this] {
      Disposer();
      if (ListeServices != nullptr) ListeServices->update();
    });
    // A column moved or resized in the header is written to the column catalogue.
    ListeServices->SurColonneDeplacee = [this](const std::string& colonne, const std::string& place) {
      // Without a catalogue nothing is recorded, and the layout that follows returns to the
      // declared widths and order.
      if (ICatalogueColonnes* c = CatalogueColonnesListes(); c != nullptr && Donnees)
        Donnees->DeplacerColonne(*c, TypeGroupe(), colonne, place);
      Disposer();
    };
    ListeServices->SurTailleColonneChangee = [this](const std::string& colonne, int largeur) {
      if (ICatalogueColonnes* c = CatalogueColonnesListes(); c != nullptr && Donnees)
        Donnees->RetaillerColonne(*c, TypeGroupe(), EntreeLargeur(), colonne, largeur);
      Disposer();
    };
  }
  AppliquerCatalogueColonnes();
  if (ComboPonderation != nullptr) ComboPonderation->setCurrentIndex(EtatListesServices().ChoixPonderation);
  // While entered, the export and the prints read this list.
  ListeServicesAffichee() = Donnees.get();
  if (Professeur) {
    PourImpressionProfesseurs = std::make_unique<TServicesProfesseursAffiches>(*Donnees);
    AffichageServicesProfesseurs() = PourImpressionProfesseurs.get();
  } else {
    PourImpressionClasses = std::make_unique<TServicesClassesAffiches>(*Donnees);
    AffichageServicesClasses() = PourImpressionClasses.get();
  }
  PanelFond->show();
  // The course sheet in its service mode.
  if (TContexteFichesCours* k = ContexteFichesCours()) k->GetAffichages().ChoisirModeFicheCours(ModeFicheCoursServices);
  // Last of all, because the computation uses the callbacks, the catalogue and the sheet's mode
  // set up above.
  Actualiser(1);
}

// Shows the courses through the owner's function if there is one, otherwise through the course
// group services of the base. An empty list, or a base without these services, hides the course
// sheet.
void TFicheAffichageServices::SuivreFicheCours(const std::vector<std::uint32_t>& cours) {
  if (FicheCours) {
    FicheCours(cours);
    return;
  }
  if (!cours.empty() && Base != nullptr && Base->Contexte() != nullptr) {
    if (IServicesGroupesCours* s = ServicesGroupesCours(*Base->Contexte(), Base->GetNumero())) {
      s->AfficherCoursDansFiches(cours);
      return;
    }
  }
  if (TContexteFichesCours* k = ContexteFichesCours()) k->GetAffichages().MasquerFicheCours();
}

void TFicheAffichageServices::Sortir() {
  // The sheet is emptied and put back in its normal mode only if the display was entered; the rest
  // of the method copes with objects that do not exist.
  if (Entre) {
    SuivreFicheCours({});
    if (TContexteFichesCours* k = ContexteFichesCours()) k->GetAffichages().ChoisirModeFicheCours(ModeFicheCoursNormal);
  }
  // Each published pointer is withdrawn only while it is still this display's own, so that another
  // display which has published its own since keeps it.
  if (ListeServicesAffichee() == Donnees.get()) ListeServicesAffichee() = nullptr;
  if (PourImpressionClasses && AffichageServicesClasses() == PourImpressionClasses.get()) AffichageServicesClasses() = nullptr;
  if (PourImpressionProfesseurs && AffichageServicesProfesseurs() == PourImpressionProfesseurs.get())
    AffichageServicesProfesseurs() = nullptr;
  // What refers to the data goes before the data: the print views, the edited columns, then the
  // widget, and Donnees last.
  PourImpressionClasses.reset();
  PourImpressionProfesseurs.reset();
  Editees.reset();
  delete ListeServices;
  ListeServices = nullptr;
  Donnees.reset();
  Entre = false;
}

// The argument is not used: every call computes the whole list again. It does nothing before
// Entrer.
void TFicheAffichageServices::Actualiser(std::uint8_t) {
  if (!Donnees) return;
  std::set<std::uint32_t> ressources;
  // The owner's selection comes first, then the one held by the program's displays, of teachers or
  // of classes according to the mode. With neither, the services are computed for an empty set.
  if (Selection) {
    ressources = Selection();
  } else if (ContexteKit() != nullptr && EtatAffichages().Application != nullptr) {
    TypeTableauIndices s;
    if (RessourcesSelectionnees(GenreAffichageDeRessource(Professeur ? grProfesseur : grClasse), s))
      for (const std::uint32_t r : s.VersTableauDynamique()) ressources.insert(r);
  }
  TAffichageListeServices::TSelectionServices choix;
  ExecuterAvecPatience(fasTexte("WinServiCalculServicesEnCours"), [&] { choix = Donnees->Calculer(ressources); });
  // The courses the course sheet holds are selected instead, every shown row of each; the sheet
  // then follows the selection.
  const std::vector<std::uint32_t> fiche = CoursDeLaFiche();
  if (!fiche.empty()) choix = Donnees->ChoisirCours(fiche);
  // When neither the sheet nor the new selection holds a course, the sheet is left as it is.
  if (!fiche.empty() || !choix.Cours.empty()) SuivreFicheCours(choix.CoursSeuls ? choix.Cours : std::vector<std::uint32_t>{});
  Remplir();
  AppliquerCatalogueColonnes();
}

// The owner's function comes first, as in SuivreFicheCours; without a base or its services no
// course is given.
std::vector<std::uint32_t> TFicheAffichageServices::CoursDeLaFiche() {
  if (CoursFiche) return CoursFiche();
  if (Base != nullptr && Base->Contexte() != nullptr)
    if (IServicesGroupesCours* s = ServicesGroupesCours(*Base->Contexte(), Base->GetNumero())) return s->CoursDeLaFiche();
  return {};
}

void TFicheAffichageServices::AppliquerDispositionListe() {
  // Dispose tells that a layout has been received; before that the stored sizes mean nothing and
  // the list keeps its own.
  if (Dispose && ListeServices != nullptr) ListeServices->AppliquerTaillePolice(Disposition.TaillePolice, Disposition.HauteurLigne);
}

// The type of the work group that holds the display, or TypeGroupeSERV when it stands outside one.
// It selects the settings read from and written to the catalogue.
std::uint8_t TFicheAffichageServices::TypeGroupe() const {
  if (Affichage != nullptr)
    if (auto* g = dynamic_cast<TGroupeDeTravailApp*>(Affichage->GroupeDeTravail())) return g->TypeGroupe;
  return TypeGroupeSERV;
}

std::uint8_t TFicheAffichageServices::EntreeLargeur() const {
  // Held to 9, the last index of the ten widths kept for a column: level 12 uses entry 9. Without
  // the kit, entry 0 is used.
  return ContexteKit() != nullptr ? static_cast<std::uint8_t>(std::min<int>(EtatAffichages().DispositionCourante.IndexNiveau, 9))
                                  : 0;
}

// For the class display only. The order matters: the data takes the catalogue's columns, then
// Disposer rebuilds widths to match them.
void TFicheAffichageServices::AppliquerCatalogueColonnes() {
  ICatalogueColonnes* catalogue = CatalogueColonnesListes();
  if (Professeur || !Donnees || catalogue == nullptr) return;
  Donnees->AppliquerCatalogue(*catalogue, TypeGroupe(), EntreeLargeur());
  Disposer();
  if (ListeServices != nullptr) ListeServices->update();
}

void TFicheAffichageServices::SButtonEditerColonnesServiceClasseClick() {
  // The edited columns exist only while the display is entered, so the button does nothing outside
  // that time.
  if (!ContexteEditeur || !Editees) return;
  TFicheEditionDesListes::Personnaliser(*ContexteEditeur, Editees.get(), listes::ServicesClasse,
                                        [this] { AppliquerCatalogueColonnes(); });
}

void TFicheAffichageServices::Remplir() {
  QString titre;
  NomAffichage(titre);
  // The title states whether the extracted courses alone or all courses are listed, read from the
  // setting shared with ParametrerListeServices.
  titre += " " + fasTexte(EtatListesServices().CoursExtraits ? "FicAffServiceProfesseurModifTitreCoursExtraits"
                                                             : "FicAffServiceProfesseurModifTitreTousLesCours");
  PanelTitreService->setText(titre);
  Disposer();
  if (ListeServices != nullptr) ListeServices->MettreAJourDefilement();
}

// Answers the width the list wants under a proposed layout, and leaves the size untouched while
// there is no list. The layout is stored as well, since the row height and the font come from it.
void TFicheAffichageServices::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  if (ListeServices == nullptr) return;
  Disposition = disposition;
  Dispose = true;
  AppliquerDispositionListe();
  // The teacher display's columns at the widths of the width class asked; the class display's
  // at the catalogue's widths of that size.
  if (Professeur) {
    // At least 1, because a class of 0 would send LargeursDeclarees back to the declared widths.
    ListeServices->ClasseLargeur = std::clamp<int>(disposition.NiveauLargeur, 1, 10);
  } else if (ICatalogueColonnes* catalogue = CatalogueColonnesListes(); catalogue != nullptr && Donnees) {
    Donnees->AppliquerCatalogue(*catalogue, TypeGroupe(), static_cast<std::uint8_t>(std::min<int>(disposition.IndexNiveau, 9)));
  }
  ListeServices->LargeursDeclarees();
  const int largeur = ListeServices->LargeurNecessaire() + 2;
  // Teachers get the full width even beyond the one offered; classes never ask for more than that
  // and scroll sideways instead. For 950 needed and 800 offered, the answers are 950 and 800.
  taille.setWidth(Professeur ? largeur : std::min(taille.width(), largeur));
}

void TFicheAffichageServices::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  // The base class goes first: Disposer works from the size it has just given.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Dispose = true;
  AppliquerDispositionListe();
  Disposer();
}

// Places everything from the current size: the title bar from right to left, then the list below
// it. The bar is laid out even before Entrer, when there is no list yet.
void TFicheAffichageServices::Disposer() {
  PanelFond->setGeometry(0, 0, width(), height());
  // Both displays have five buttons: four levels and the settings, or three levels, the settings
  // and the column key. At 26 pixels each they take 130, so at a width of 900 they start at 768.
  const int largeurBoutons =
      static_cast<int>(BoutonsDeploiement.size() + (SButtonEditerColonnesServiceClasse != nullptr ? 2 : 1)) *
      (fasLargeurBouton + 2);
  PanelTitreService->setGeometry(4, 2, std::max(0, width() - largeurBoutons - 8), fasHauteurTitre - 4);
  int x = width() - largeurBoutons - 2;
  if (SButtonEditerColonnesServiceClasse != nullptr) {
    SButtonEditerColonnesServiceClasse->setGeometry(x, 2, fasLargeurBouton, fasHauteurTitre - 4);
    x += fasLargeurBouton + 2;
  }
  BtnConfiguration->setGeometry(x, 2, fasLargeurBouton, fasHauteurTitre - 4);
  x += fasLargeurBouton + 2;
  for (QPushButton* b : BoutonsDeploiement) {
    b->setGeometry(x, 2, fasLargeurBouton, fasHauteurTitre - 4);
    x += fasLargeurBouton + 2;
  }
  const int haut = HautListe();
  if (ListeServices == nullptr) return;
  // The teacher display's widths follow the width class; the spare width goes to the four name
  // columns, equally.
  if (Professeur) ListeServices->ClasseLargeur = ClasseLargeurCourante();
  // Reset before the sharing, otherwise the pixels added by the previous layout would be counted
  // as needed and the columns would never shrink back.
  ListeServices->LargeursDeclarees();
  const int reste = width() - ListeServices->LargeurNecessaire();
  // The class display is stretched only up to width class 6; the teacher display is stretched in
  // any class.
  if (reste > 0 && (Professeur || ClasseLargeurCourante() <= 6)) {
    TTableElargissementsColonnes elargissements;
    // These names must match the identifiers of the declared columns, by which the widget finds
    // the widths to enlarge.
    for (const char* nom : Professeur ? std::array<const char*, 4>{"ColServProfDisc", "ColServProfNom", "ColServProfMatiere",
                                                                    "ColServProfClasse"}
                                      : std::array<const char*, 4>{"ColServiceClasseClasse", "ColServiceClasseParties",
                                                                    "ColServiceClasseMatiere", "ColServiceClasseProfesseur"})
      elargissements.AjouterColonne(nom, 1, 0);
    elargissements.Repartir(*ListeServices, reste);
  }
  // Never wider than the display; what does not fit is reached with the horizontal bar.
  ListeServices->setGeometry(0, haut, std::min(width(), std::max(ListeServices->LargeurNecessaire(), 1)),
                             std::max(0, height() - haut));
  // Called explicitly because a change of column widths alone does not resize the widget, and so
  // brings no resizeEvent.
  ListeServices->MettreAJourDefilement();
  // Comes last, as the choice follows the column's final width and scroll position.
  PlacerComboPonderation();
}

// From a height of 39 on, 6 pixels separate the title from the list: 300 gives 32, while 30 gives
// 26, so that a very low display loses no room to the gap.
int TFicheAffichageServices::HautListe() const { return fasHauteurTitre + (height() >= fasHauteurTitre + 13 ? 6 : 0); }

// The weighting choice lies over its column's header.
void TFicheAffichageServices::PlacerComboPonderation() {
  const int haut = HautListe();
  if (ComboPonderation != nullptr && Donnees && ListeServices != nullptr) {
    const std::vector<TColonneServicesDeclaree> colonnes = Donnees->Colonnes();
    for (std::size_t c = 0; c < colonnes.size(); ++c)
      if (colonnes[c].Colonne == TColonneServices::Ponderation) {
        const QRect r = ListeServices->RectangleCellule(0, c);
        // Centred in the two header rows: rows of 16 put the 20-pixel box 6 below the list's top.
        // The list starts at the left edge of the same panel, so only its top has to be added to
        // the cell's position.
        ComboPonderation->setGeometry(r.x() + 1, haut + (2 * ListeServices->HauteurLigne - 20) / 2, r.width() - 2,
                                      20);
        // The list is created after the choice and would otherwise cover it.
        ComboPonderation->raise();
      }
  }
}

// Registers one factory per display. The base is asked for when a display is created, not now, so
// each gets the base open at that moment; with no function or no base the creation throws.
void EnregistrerFichesAffichageServices(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fasClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("service des classes sans base ouverte");
    return static_cast<QWidget*>(new TFicheAffichageServiceClasse(b));
  });
  EnregistrerClasseFiche(fasProfesseur, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("service des professeurs sans base ouverte");
    return static_cast<QWidget*>(new TFicheAffichageServiceProfesseur(b));
  });
}

// Withdraws both factories, and with them the copies of the base function they hold.
void RetirerFichesAffichageServices() {
  RetirerClasseFiche(fasClasse);
  RetirerClasseFiche(fasProfesseur);
}

}  // namespace brevanor
