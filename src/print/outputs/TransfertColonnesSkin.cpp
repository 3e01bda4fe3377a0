/*
 * Adapts the kit's two-list transfer control to the interface through which a column manager fills
 * and reads it. The control holds just the row numbers of its two lists, while the captions and
 * the mandatory flag stay in a map here, looked up again whenever a cell is painted. Both lists
 * draw their cells through one painting method, told apart by a flag. An event filter on the lists
 * recomputes the column widths on a resize, once a first width has been given.
 */
#include "print/outputs/TransfertColonnesSkin.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "ui/kit/Kit.h"
#include "ui/kit/lists/Transfert.h"

namespace brevanor {

namespace {
constexpr int tcsHauteurTitres = 30;
QString tcsTexte(const std::string& t) { return QString::fromStdString(t); }

// Calls back when a watched widget is resized. It returns false so that the event still reaches
// the widget itself.
class TSuiviLargeurTcs : public QObject {
 public:
  explicit TSuiviLargeurTcs(std::function<void()> f) : Rappel(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) Rappel();
    return false;
  }

 private:
  std::function<void()> Rappel;
};
}  // namespace

TTransfertColonnesSkin::TTransfertColonnesSkin(TBVSkinTransfert& transfert) : Transfert(transfert) {
  for (bool imprimees : {false, true}) {
    TBVSkinListe* l = imprimees ? Transfert.ListeDestination() : Transfert.ListeOrigine();
    l->OnDrawCell = [this, imprimees](QWidget*, int c, int r, TRect& rect, TListZoKDrawState) {
      Peindre(imprimees, c, r, rect);
    };
  }
  // A QPointer kept beside the reference: it turns null when the control is destroyed, which a
  // reference cannot tell, and the destructor relies on it.
  Controle = &Transfert;
  Suivi = std::make_unique<TSuiviLargeurTcs>([this] { SuivreLargeur(); });
  Transfert.ListeOrigine()->installEventFilter(Suivi.get());
  Transfert.ListeDestination()->installEventFilter(Suivi.get());
}

// The control may outlive the adapter: its lists no longer paint through it.
TTransfertColonnesSkin::~TTransfertColonnesSkin() {
  // Destroying the filter also takes it off the lists, so no resize can call into the adapter from
  // here on. Once the control is gone the reference must not be used, hence the return.
  Suivi.reset();
  if (Controle == nullptr) return;
  Transfert.ListeOrigine()->OnDrawCell = nullptr;
  Transfert.ListeDestination()->OnDrawCell = nullptr;
}

void TTransfertColonnesSkin::DefinirListes(const TPresentationTransfert& presentation) {
  Presentation = presentation;
  for (TBVSkinListe* l : {Transfert.ListeOrigine(), Transfert.ListeDestination()}) {
    l->SetColCount(2);
    l->SetFixedRows(1);
    l->SetHauteurLigne(0, tcsHauteurTitres);
    l->SetLargeurColonneGrille(0, presentation.LargeurCourte);
    l->SetLargeurColonneGrille(1, presentation.LargeurLongue);
  }
}

void TTransfertColonnesSkin::Vider() {
  Elements.clear();
  Transfert.Vider();
}

void TTransfertColonnesSkin::AjouterDisponible(const TElementTransfert& element) {
  // The map takes the element even when the row is already listed, so adding a row again refreshes
  // its captions.
  Elements[element.Ligne] = element;
  (void)Transfert.Ajouter(element.Ligne, false);  // a row already listed stays once
}

void TTransfertColonnesSkin::AjouterImprimee(const TElementTransfert& element) {
  Elements[element.Ligne] = element;
  (void)Transfert.Ajouter(element.Ligne, true);
}

std::vector<std::uint32_t> TTransfertColonnesSkin::LignesDisponibles() {
  return Transfert.ElementsOrigine().VersTableauDynamique();
}

std::vector<std::uint32_t> TTransfertColonnesSkin::LignesImprimees() {
  return Transfert.ElementsDestination().VersTableauDynamique();
}

std::int32_t TTransfertColonnesSkin::LargeurListes() { return Transfert.ListeOrigine()->width(); }

void TTransfertColonnesSkin::LargeursColonnes(std::int32_t premiere, std::int32_t seconde) {
  // The manager gives the second column the lists' width less the first and the margin: that
  // share is kept when the lists get their width.
  (void)seconde;
  Premiere = premiere;
  SuivreLargeur();
}

void TTransfertColonnesSkin::SuivreLargeur() {
  // Until LargeursColonnes gives a width, the widths set by DefinirListes stand.
  if (Premiere < 0) return;
  for (TBVSkinListe* l : {Transfert.ListeOrigine(), Transfert.ListeDestination()}) {
    l->SetLargeurColonneGrille(0, Premiere);
    // With a first column of 45 in a list 245 wide, the second gets 200 less the margin; a list
    // too narrow for both gives 0, not a negative width.
    l->SetLargeurColonneGrille(1, std::max(0, l->width() - Premiere - MargeColonneLongueTransfert));
  }
}

std::pair<std::string, std::string> TTransfertColonnesSkin::Textes(bool imprimees, int ligne) const {
  const TypeTableauIndices& e = imprimees ? Transfert.ElementsDestination() : Transfert.ElementsOrigine();
  // Row 0 is the heading and elements count from 1, so with 3 elements rows 1 to 3 have texts.
  if (ligne < 1 || static_cast<std::uint32_t>(ligne) > e.Nombre()) return {};
  const auto it = Elements.find(e.Element(static_cast<std::uint32_t>(ligne)));
  if (it == Elements.end()) return {};
  return {it->second.TitreCourt, it->second.TitreLong};
}

void TTransfertColonnesSkin::Peindre(bool imprimees, int colonne, int ligne, const TRect& r) {
  TBVSkinListe* l = imprimees ? Transfert.ListeDestination() : Transfert.ListeOrigine();
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  p->save();
  p->setFont(l->font());
  const int marge = Presentation.MargeTexte;
  if (ligne == 0) {
    // The heading centred over both columns, on several lines: each cell draws its share.
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    const int premiere = Premiere >= 0 ? Premiere : Presentation.LargeurCourte;
    // Both cells work out the same zone: with a first column of 45 starting at 0, the second cell
    // starts at 45 and steps back 45.
    const int gauche = colonne == 0 ? r.Left : r.Left - premiere;
    const QRect zone(gauche, r.Top, std::max(premiere, l->width() - MargeColonneLongueTransfert), r.Hauteur());
    // Without the clip, each cell would draw the whole heading over its neighbour.
    p->setClipRect(VersQRect(r));
    p->drawText(zone.adjusted(marge, 0, -marge, 0), Qt::AlignCenter | Qt::TextWordWrap,
                tcsTexte(imprimees ? Presentation.TitreImprimees : Presentation.TitreDisponibles));
    p->restore();
    return;
  }
  const auto [court, long_] = Textes(imprimees, ligne);
  const TypeTableauIndices& e = imprimees ? Transfert.ElementsDestination() : Transfert.ElementsOrigine();
  // The bounds are tested again before the element is read, since Textes returns just the captions
  // and not whether the row exists.
  if (imprimees && ligne >= 1 && static_cast<std::uint32_t>(ligne) <= e.Nombre()) {
    const auto it = Elements.find(e.Element(static_cast<std::uint32_t>(ligne)));
    if (it != Elements.end() && it->second.Obligatoire) p->setPen(QColor(255, 0, 0));
  }
  p->drawText(VersQRect(r).adjusted(marge, 0, -marge, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
              tcsTexte(colonne == 0 ? court : long_));
  p->restore();
}

}  // namespace brevanor
