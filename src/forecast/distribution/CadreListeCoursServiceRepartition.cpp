/*
 * Shows the courses of a service in a dialog, as a hand-painted grid with an optional column of
 * check marks. ExecuterListeCoursService creates the dialog around the frame, fills it, runs it
 * and reads the checked entries back. The grid holds no cell text: row 0 is the title row, row r
 * paints entry r - 1 of Liste, and a click changes Liste and then asks for a repaint. Rows,
 * painting and clicks therefore all depend on Liste and the grid's row count staying in step.
 */
#include "forecast/distribution/CadreListeCoursServiceRepartition.h"

#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/courses/BarrePeriodes.h"

namespace brevanor {

namespace {

constexpr int lcHauteurLigne = 19;
// Titre is a translation key; an empty one leaves the title cell unpainted.
struct TColonneCoursService {
  const char* Nom;
  int Largeur;  // the selection column's is the picture's width + 4
  const char* Titre;
};
// The order must follow the ColCours... numbers, because the rank here is also the number passed
// to PeindreCellule and to Liste.ColonneVisible.
constexpr TColonneCoursService lcColonnes[NombreColonnesCoursService] = {
    {"ColSelection", 0, ""},
    {"ColDuree", 50, "FicAffCoursServiceRepartDuree"},
    {"ColFrequence", 40, "WinColonFrequenceCourt"},
    {"ColPonderation", 50, "WinConstPonderationC"},
    {"ColPeriode", 70, "FicAffCoursServiceRepartPeriode"},
    {"ColMatiere", 140, "FicAffCoursServiceRepartMatiere"},
    {"ColClasse", 110, "FicAffCoursServiceRepartClasse"},
    {"ColProfesseur", 130, "FicAffCoursServiceRepartProfesseur"},
    {"ColBesoins", 60, "FicAffCoursServiceRepartBesoins"},
};

void lcTexte(QPainter& p, const TRect& r, const std::string& texte, bool gras, bool souligne, int format) {
  // Font and pen changes are undone at the end, so they do not carry over to the next cell
  // painted.
  p.save();
  QFont police = p.font();
  police.setBold(gras);
  police.setUnderline(souligne);
  p.setFont(police);
  p.setPen(VersQColor(clBlack));
  DessinerTexteCelluleSansFond(p, r, 2, 0, QString::fromStdString(texte),
                               DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | format);
  p.restore();
}

}  // namespace

// Creates the whole set of columns once; Remplir later only shows or hides them, so their ranks
// stay fixed.
TCadreListeCoursServiceRepartition::TCadreListeCoursServiceRepartition(QWidget* parent)
    : TBVSkinFrame(parent), CocheVerte(ImageParNom("CocheVerte")) {
  setObjectName("CadreListeCoursServiceRepartition");
  FListeCours = new TBVSkinListe(this);
  FListeCours->setObjectName("FListeCours");
  FListeCours->SetScrollBars(ssNone);
  FListeCours->SetFixedCols(0);
  FListeCours->ListeInterne()->SetDefaultRowHeight(lcHauteurLigne);
  FListeCours->ListeInterne()->SetColor(0xFFFFFF);
  FListeCours->SetZoKOptions(TZoKOptions(SansSelection));
  FListeCours->SupprimerColonnes();
  for (std::int32_t c = 0; c < NombreColonnesCoursService; ++c)
    FListeCours->AjouterColonne(
        lcColonnes[c].Nom, c == ColCoursSelection ? CocheVerte.width() + 4 : lcColonnes[c].Largeur, {}, {},
        [this, c](TZoKCustomList*, int, int rangee, TListZoKDrawState, TRect& rect) { PeindreCellule(c, rangee, rect); },
        [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {},
        [this, c](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
          if (QPainter* p = FListeCours->Canevas(); p != nullptr && *lcColonnes[c].Titre != '\0')
            lcTexte(*p, rect, TexteTraduit(lcColonnes[c].Titre), true, false, DT_CENTER);
        });
  FListeCours->SetRowCount(1);
  FListeCours->SetFixedRows(1);
  // Clicks reach the inner list widget, not this frame, so they are caught through a filter on it.
  FListeCours->ListeInterne()->installEventFilter(this);
}

// Reloads the entries, then fits the grid, the frame and any parent dialog to them, since the grid
// has no scroll bars.
void TCadreListeCoursServiceRepartition::Remplir(const TContexteApplication& contexte, TNetBase* base,
                                                 std::uint32_t service, bool selection) {
  Base = base;
  Liste.Remplir(contexte, base, service, selection);
  int largeur = 4;
  for (std::int32_t c = 0; c < NombreColonnesCoursService; ++c) {
    FListeCours->AfficherColonne(lcColonnes[c].Nom, Liste.ColonneVisible(c));
    // The width is asked of the grid because lcColonnes holds 0 for the selection column. With
    // columns of 50 and 140 visible, the total is 4 + 51 + 141 = 196.
    if (Liste.ColonneVisible(c)) largeur += FListeCours->GetLargeurColonneNommee(lcColonnes[c].Nom) + 1;
  }
  FListeCours->SetRowCount(static_cast<int>(Liste.Lignes.size()) + 1);
  FListeCours->SetFixedRows(1);
  // The title row is counted too, and each row takes one more pixel than its height: three courses
  // give 4 * 20 + 4 = 84.
  const int hauteur = (static_cast<int>(Liste.Lignes.size()) + 1) * (lcHauteurLigne + 1) + 4;
  resize(largeur, hauteur);
  FListeCours->setGeometry(0, 0, largeur, hauteur);
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) {
    d->SetClientWidth(largeur);
    d->SetClientHeight(hauteur);
  }
  FListeCours->Invalidate();
}

void TCadreListeCoursServiceRepartition::CliquerLigne(int rangee) {
  const int i = rangee - FListeCours->FixedRows();
  // A click on the title row gives -1 and is ignored, as is any click when the list was filled
  // without selection.
  if (!Liste.AvecSelection || i < 0) return;
  Liste.Basculer(static_cast<std::size_t>(i));
  FListeCours->Invalidate();
}

bool TCadreListeCoursServiceRepartition::eventFilter(QObject* objet, QEvent* e) {
  if (objet == FListeCours->ListeInterne() && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    const QPoint point = static_cast<QMouseEvent*>(e)->position().toPoint();
    CliquerLigne(FListeCours->CelluleAuPoint(point.x(), point.y(), FListeCours->CalculerInfosDessin()).Y);
  }
  // The event is passed on even after a click was handled, so the base class still sees it.
  return TBVSkinFrame::eventFilter(objet, e);
}

void TCadreListeCoursServiceRepartition::PeindreCellule(std::int32_t colonne, int rangee, TRect& rect) {
  QPainter* p = FListeCours->Canevas();
  const int i = rangee - FListeCours->FixedRows();
  if (p == nullptr || i < 0 || i >= static_cast<int>(Liste.Lignes.size())) return;
  const TLigneCoursServiceRepartition& l = Liste.Lignes[static_cast<std::size_t>(i)];
  // The background is painted before the test on Cours, so an entry without a course shows as a
  // blank row instead of keeping old pixels.
  p->fillRect(VersQRect(rect), VersQColor(FListeCours->ListeInterne()->Color()));
  if (l.Cours == 0) return;
  switch (colonne) {
    case ColCoursSelection:
      // Check marks are looked up by relation, not by row or course.
      if (Liste.EstCochee(l.Relation)) DessinerImageCentree(CocheVerte, *p, rect);
      break;
    case ColCoursPeriode: {
      TRect r = rect;
      // The inset of 2 pixels on each side keeps the period bar off the cell's edges.
      r.Left += 2, r.Top += 2, r.Right -= 2, r.Bottom -= 2;
      DessinerPeriodesCoursSimple(Base, l.Cours, *p, r);
      break;
    }
    case ColCoursDuree: lcTexte(*p, rect, l.TexteDuree, false, false, DT_CENTER); break;
    case ColCoursFrequence: lcTexte(*p, rect, l.TexteFrequence, false, l.FrequenceSoulignee, DT_RIGHT); break;
    case ColCoursPonderation: lcTexte(*p, rect, l.TextePonderation, false, false, DT_CENTER); break;
    case ColCoursBesoins: lcTexte(*p, rect, l.TexteBesoins, false, false, DT_RIGHT); break;
    // The remaining columns, such as subject, class and teacher, take their text from Liste and
    // are left-aligned.
    default: lcTexte(*p, rect, Liste.Texte(l, colonne), false, false, 0); break;
  }
}

bool ExecuterListeCoursService(const TContexteApplication& contexte, TNetBase* base, std::uint32_t service,
                               bool selection, const std::string& titre, std::vector<std::uint32_t>& choix) {
  // Cleared first, so every return of false leaves choix empty.
  choix.clear();
  // Declared before the dialog, these four objects are destroyed after it, so they stay in place
  // through the filling, the run and the dialog's destruction.
  const TPositionGardee services(TableServicesRepartition(base)), liens(TableRelationsServiceRepartCours(base)),
      cours(TCours::Table(base)), profs(TAccesProfesseurs::Table(base));
  TBVbsSkinData* skin =
      ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
  const TBVBDBoutons boutons = selection ? BoutonBD(BVBYes) | BoutonBD(BVBNo) : BoutonBD(BVBFermer);
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      nullptr, skin, &ClasseCadre<TCadreListeCoursServiceRepartition>, QString::fromStdString(TexteTraduit(titre)),
      boutons));
  auto* cadre = dynamic_cast<TCadreListeCoursServiceRepartition*>(d->Cadre());
  if (cadre == nullptr) return false;
  // Filling comes before Executer because Remplir also gives the dialog its size.
  cadre->Remplir(contexte, base, service, selection);
  const int bouton = d->Executer();
  // Both sides go through ResultatDuBouton, so the codes compared are of the same kind. A list
  // opened without selection returns false whatever button closes it.
  if (!selection || ResultatDuBouton(d.get(), bouton) != ResultatDuBouton(d.get(), BVBYes)) return false;
  // The choices are read while the dialog, and so its frame, still exists. True means that the
  // user confirmed, not that something was checked.
  choix = cadre->Cochees();
  return true;
}

}  // namespace brevanor
