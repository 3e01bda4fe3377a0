/*
 * Shows a list of items in a small window near an anchor rectangle and answers what the user
 * picked. ExecuterSimple, ExecuterMultiple and Executer set the options, the item count and the
 * first selection, then Lancer shows the window and waits when the options ask for it. Mouse and
 * list handlers keep Selection up to date, and Fermer records the result: 1 validated, 2
 * cancelled, 3 ended otherwise. Selection stays sorted; item n is held as n when chosen and as -1
 * - n when explicitly unticked. An optional notification object supplies items, default states and
 * the right to validate.
 */
#include "ui/kit/windows/Selec.h"

#include <QCloseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <set>

#include "core/objects/Traduction.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Selections.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Annuler{"BVSelec_RS_Annuler", "Annuler"};
constexpr TChaineDeRessource RS_Valider{"BVSelec_RS_Valider", "Valider"};
constexpr TChaineDeRessource RS_Nouveau{"BVSelec_RS_Nouveau", "Nouveau"};

constexpr int MargeListe = 3, HauteurLigneSelec = 18, LargeurBouton = 75, HauteurBouton = 26, MargePanneau = 3,
              HauteurPanneau = HauteurBouton + 2 * MargePanneau, LargeurMinimaleSelec = 160,
              HauteurMinimaleSelec = 50, Trait = 1;

// The windows waiting without blocking, ended together when the application ends.
std::set<TBVSelec*>& Attentes() {
  static std::set<TBVSelec*> attentes;
  return attentes;
}

QString Ressource(const TChaineDeRessource& c) { return QString::fromStdString(TexteRessource(c)); }

}  // namespace

void TBVSelec::SignalerFinApplication() {
  for (TBVSelec* s : Attentes()) {
    s->FinApplication = true;
    // exit only asks the loop to stop. Lancer removes the window from the set later, once its loop
    // has returned, so this iteration stays valid.
    if (s->Attente) s->Attente->exit(0);
  }
}

TBVSelec::TBVSelec(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TBVSelec::~TBVSelec() {
  if (FiltreTouches) qApp->removeEventFilter(this);
  Attentes().erase(this);
  // Releases a Lancer still waiting on this window; its QPointer then tells it to leave the
  // members alone.
  if (Attente) Attente->exit(0);
}

void TBVSelec::Construire() {
  TBVSkinFormArrondie::Construire();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  SetCaption(QStringLiteral("Choix"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);

  ListeChoix = new TBVSkinListe(this);
  ListeChoix->SetFixedRows(0);
  ListeChoix->SetFixedCols(0);
  TZoKStringList* l = ListeChoix->ListeInterne();
  l->SetDefaultRowHeight(HauteurLigneSelec);
  l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
  l->SetFixedColor(0xE5FFFE);  // RGB (254, 255, 229)
  l->ShowHint = true;
  l->HintCursor = 2;
  ListeChoix->SetBorderStyle(bsNone);
  ListeChoix->SetScrollBars(ssVertical);
  ListeChoix->LibelleExtraction.SetVisible(false);
  ListeChoix->LibelleSelection.SetVisible(false);
  ListeChoix->SurSelection = [this](QWidget*) { SelectionListeChangee(); };
  ListeChoix->SurRequeteSelection = [this](QWidget*, TListCoord c) {
    const int item = c.Y - LignesTitreCount();
    // Arms the double click: DoubleCliquer validates only if the last cell asked for was an item,
    // not a title row, and the notification object found it selectable. The selection itself is
    // accepted in either case.
    Armee = item >= 0 && (!Notif || Notif->EstSelectionnable(this, item, c.X));
    return true;
  };
  ListeChoix->SurParseur = [this](QWidget*, const QString& texte) { return LigneRecherchee(texte); };
  ListeChoix->OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    if (b != Qt::LeftButton || !(OptionsCourantes & OSClicsSurCoches)) return;
    const TListCoord c = ListeChoix->CelluleAuPoint(x, y, ListeChoix->CalculerInfosDessin());
    const int item = c.Y - LignesTitreCount();
    if (item < 0 || item >= NombreItems || (Notif && !Notif->EstSelectionnable(this, item, c.X - 1))) return;
    // In tick mode, a press arms the double click only when nothing was chosen before. Pressing
    // item 4 on an empty selection arms and ticks it; the double click then validates if the
    // selection holds a single entry.
    if (Selection.empty()) Armee = true;
    CliquerItem(item);
  };
  ListeChoix->OnDblClick = [this](QWidget*) {
    const QPoint p = ListeChoix->ListeInterne()->mapFromGlobal(QCursor::pos());
    const TListCoord c = ListeChoix->CelluleAuPoint(p.x(), p.y(), ListeChoix->CalculerInfosDessin());
    DoubleCliquer(c.Y - LignesTitreCount(), c.X - ((OptionsCourantes & OSCoches) ? 1 : 0), EtatTouchesListe());
  };

  // Cell hints, when allowed: the column the list reports less 1 (less 2 in tick mode).
  ListeChoix->SurAutoriserHint = [this](QWidget*, int, const std::string&) { return (OptionsCourantes & OSAvecAide) != 0; };
  ListeChoix->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string&, int&) -> QString {
    const int numero = colonne - ((OptionsCourantes & OSCoches) ? 2 : 1);
    if (!(OptionsCourantes & OSAvecAide) || numero < 0 || ligne < 1) return {};
    return GetAide(numero, ligne - 1);
  };

  PanneauBoutons = new QWidget(this);
  auto bouton = [this](const TChaineDeRessource& legende, int resultat) {
    auto* b = new TBVbsSkinButton(PanneauBoutons);
    b->resize(LargeurBouton, HauteurBouton);
    b->SetCaption(Ressource(legende));
    b->ModalResult = resultat;
    b->SetCharteGraphique(true);
    return b;
  };
  BoutonFermer = bouton(RS_Annuler, 2);
  BoutonFermer->Cancel = true;
  BoutonFermer->OnClick = [this](QWidget*) { Fermer(2); };
  BoutonValider = bouton(RS_Valider, 1);
  BoutonValider->SetEnabled(false);
  BoutonValider->OnClick = [this](QWidget*) { Valider(); };
  BoutonNouveau = bouton(RS_Nouveau, 0);
  BoutonNouveau->OnClick = [this](QWidget*) {
    if (Notif && Notif->Creer(this)) Actualiser(1);
  };

  OnResize = [this] {
    const QRect zone = contentsRect();
    int haut = zone.top();
    for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (enfant->property("selecHaut").toBool()) {
        enfant->setGeometry(zone.left(), haut, zone.width(), enfant->height());
        haut += enfant->height();
      }
    PanneauBoutons->setGeometry(zone.left(), zone.bottom() + 1 - HauteurPanneau, zone.width(), HauteurPanneau);
    int x = zone.width() - MargePanneau;
    // Buttons are placed from the right edge and a hidden one leaves no gap. In a zone 232 wide, x
    // starts at 229, so the three land at 154, 79 and 4.
    for (TBVbsSkinButton* b : {BoutonFermer, BoutonValider, BoutonNouveau}) {
      if (b->isHidden()) continue;
      x -= b->width();
      b->move(x, MargePanneau);
    }
    ListeChoix->setGeometry(zone.left() + MargeListe, haut + MargeListe, zone.width() - 2 * MargeListe,
                            std::max(0, zone.bottom() + 1 - HauteurPanneau - haut - 2 * MargeListe));
  };
  SetClientWidth(232);
  SetClientHeight(194);
}

void TBVSelec::Preparer(const QString& caption, TBVbsSkinData* skin, const TRect& ancre) {
  if (skin) SetBVSkinData(skin);
  SetCaption(caption);
  CocheVerte = ImageParNom("COCHEVERTE");
  CocheGrise = ImageParNom("CocheGrise");
  SetClientWidth(LargeurMinimaleSelec);
  // Until SetColonnes is called there is a single column as wide as the list, read after the
  // window has been given its minimum width.
  Colonnes = {std::max(10, ListeChoix->width())};
  AncreEcran = ancre;
}

// premiereLigne is an item index and colonne a column as GetTexte numbers them, the tick column
// not counted. They serve only when Rechercher answers -2.
void TBVSelec::SetRecherche(bool ordonnee, int premiereLigne, int colonne) {
  RechercheOrdonnee = ordonnee;
  LigneDebutRecherche = premiereLigne;
  ColonneRecherche = colonne;
}

void TBVSelec::AjouterControleHaut(QWidget* controle, bool ajusterLargeurs) {
  if (!controle) return;
  controle->setParent(this);
  controle->setProperty("selecHaut", true);
  // Qt hides a widget whose parent changes, so it has to be shown again.
  controle->show();
  if (ajusterLargeurs) (void)RepartirLargeurs(controle->width(), false);  // refused: the widths stay
  if (OnResize) OnResize();
}

QSize TBVSelec::MesurerTexte(const QString& texte) const {
  const QFontMetrics m(ListeChoix->ListeInterne()->font());
  return {m.horizontalAdvance(texte), m.height()};
}

void TBVSelec::SetColonnes(const std::vector<int>& largeurs) {
  Colonnes.clear();
  for (int w : largeurs) Colonnes.push_back(selec::NormaliserColonne(w));
}

int TBVSelec::LargeurHorsColonnes() const {
  return ListeChoix->LargeurNecessaireHorsColonnes();
}

int TBVSelec::LargeurMinimale() const {
  const int boutons = (OptionsCourantes & OSBoutonNouveau) ? 3 : 2;
  // Two buttons need 2 * 75 + 6 = 156, so the minimum of 160 applies; with the third button, 231
  // is needed and wins.
  return std::max(LargeurMinimaleSelec, boutons * LargeurBouton + 2 * MargePanneau);
}

bool TBVSelec::RepartirLargeurs(int largeur, bool exacte) {
  const int fixeCoche = (OptionsCourantes & OSCoches) ? LargeurCoche() : 0;
  const int hors = LargeurHorsColonnes();
  return selec::RepartirLargeurs(Colonnes, largeur, exacte, fixeCoche, hors, LargeurMinimale() + 2 * MargeListe - hors);
}

bool TBVSelec::DecoderEntree(int& entree) { return selec::DecoderEntree(entree); }
int TBVSelec::CoderEntree(int etat, int item) { return selec::CoderEntree(etat, item); }

void TBVSelec::SetSelection(std::vector<int> selection) {
  // The drawing methods look entries up with binary_search, which needs a sorted vector. A
  // duplicate given by the caller is dropped.
  std::sort(selection.begin(), selection.end());
  selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
  Selection = std::move(selection);
}

QString TBVSelec::GetTexte(int, int, int&, QFont&, bool) { return {}; }
bool TBVSelec::DessinerCellule(int, int, const TRect&, QPainter&, bool) { return false; }
// -2 means that no search was made here and LigneRecherchee must compare the texts itself; -1
// means searched and not found.
int TBVSelec::Rechercher(const QString& texte) { return Notif ? Notif->Rechercher(this, texte) : -2; }
QString TBVSelec::GetAide(int, int) { return {}; }

void TBVSelec::Disposer() {
  // While this is set, resizeEvent does not spread the columns again and FermerSurPerte does not
  // close the window, although the layout resizes and moves it.
  EnDisposition = true;
  const int titres = LignesTitreCount();
  LignesVues = (NombreLignesMax == 0 ? NombreItems : selec::LignesVisibles(NombreItems, NombreLignesMax)) + titres;
  TZoKStringList* l = ListeChoix->ListeInterne();
  ListeChoix->SetRowCount(std::max(1, titres + NombreItems));
  ListeChoix->SetFixedRows(std::min(titres, ListeChoix->RowCount()));
  ListeChoix->ViderSelection();
  int supplement = 0;
  for (int t = 0; t < titres; ++t)
    if (LignesTitre[t] > 0) {
      // LignesTitre is a factor on the normal height: with rows of 18, a title of 2 takes 36 and
      // adds 18 to supplement, which the window height below must include.
      const int h = static_cast<int>(l->DefaultRowHeight() * LignesTitre[t]);
      supplement += h - l->DefaultRowHeight();
      ListeChoix->SetHauteurLigne(t, h);
    }
  TListOptions o = l->Options();
  if (OptionsCourantes & OSSansLignesVerticales)
    o &= static_cast<TListOptions>(~(goVertLine | goFixedVertLine));
  else
    o |= goVertLine | goFixedVertLine;
  l->SetOptions(o);
  // In tick mode the list has no selection of its own, since Selection is drawn by DessinerCoche.
  // Otherwise the entries are selected again here because the list was just emptied; list rows
  // count from 1, hence e + 1.
  if (!(OptionsCourantes & OSClicsSurCoches))
    for (int e : Selection)
      if (e >= 0) ListeChoix->SelectionnerLigne(e + 1);
  BoutonValider->SetEnabled((OptionsCourantes & OSClicsSurCoches) || !Selection.empty());

  ListeChoix->SupprimerColonnes();
  if (OptionsCourantes & OSCoches)
    ListeChoix->AjouterColonne("Check", LargeurCoche(), {}, {}, [this](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
      DessinerCoche(r, rect);
    });
  for (std::size_t i = 0; i < Colonnes.size(); ++i)
    ListeChoix->AjouterColonne(NomClasse() + "_" + std::to_string(i + 1), std::abs(Colonnes[i]), {}, {},
                               [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
                                 DessinerDonnee(c, r, rect);
                               });

  // Distance from the top of the zone to the list, so it includes the top controls and the list's
  // margin. With 3 here, rows of 18 and 10 of them, the height is 3 + 19 * 10 + 3 + 1 + 32 + 6 =
  // 235.
  const int hautListe = ListeChoix->y() - contentsRect().top();
  SetClientWidth(ListeChoix->LargeurNecessaire() + 2 * MargeListe);
  SetClientHeight(MargeListe + (l->DefaultRowHeight() + Trait) * LignesVues + hautListe + Trait + HauteurPanneau +
                  2 * MargePanneau + supplement);
  Placer();
  // Taken once the sizes are set: resizeEvent compares against it to tell a user's resize from the
  // layout's own.
  TailleDisposee = size();
  EnDisposition = false;
  ListeChoix->Invalidate();
}

void TBVSelec::Placer() {
  if (!(AncreEcran.Left < AncreEcran.Right && AncreEcran.Top < AncreEcran.Bottom)) return;
  const int l = width(), h = height();
  TRect moniteur{0, 0, 1 << 20, 1 << 20};
  // The monitor is chosen by the point 5 pixels right of and below the anchor, not by the anchor
  // itself. When no monitor holds that point, the untouched 1 << 20 bound shows it and the first
  // monitor serves.
  const int x0 = AncreEcran.Right + 5, y0 = AncreEcran.Bottom + 5;
  if (TContexteKit* k = ContexteKit()) {
    const auto moniteurs = k->MoniteursEcran();
    for (const TMoniteur& m : moniteurs)
      if (x0 >= m.Zone.Left && x0 < m.Zone.Right && y0 >= m.Zone.Top && y0 < m.Zone.Bottom) moniteur = m.ZoneTravail;
    if (moniteur.Right == 1 << 20 && !moniteurs.empty()) moniteur = moniteurs.front().ZoneTravail;
  }
  const selec::TPosition p = selec::PlacerPresAncre(AncreEcran.Left, AncreEcran.Top, AncreEcran.Right, AncreEcran.Bottom,
                                                    l, h, moniteur.Left, moniteur.Top, moniteur.Right, moniteur.Bottom);
  move(p.X, p.Y);
  // Without OSModal the anchor is used once, so a later layout leaves the window where the user
  // moved it. A modal window is placed again at every layout.
  if (!(OptionsCourantes & OSModal)) AncreEcran = TRect{};
}

void TBVSelec::DessinerDonnee(int colonne, int ligne, TRect& rect) {
  QPainter* p = ListeChoix->Canevas();
  if (!p) return;
  const int item = ligne - LignesTitreCount();
  const int numero = colonne - ((OptionsCourantes & OSCoches) ? 1 : 0);
  p->save();
  int drapeaux = (ligne < LignesTitreCount() || (OptionsCourantes & OSTextesCentres)) ? AlignementCentre : AlignementGauche;
  bool selectionne;
  // An explicit untick is passed on as selected too: with Selection {-4, 5}, items 3 and 5 both
  // are, since -1 - 3 is -4.
  if (OptionsCourantes & OSClicsSurCoches)
    selectionne = std::binary_search(Selection.begin(), Selection.end(), item) ||
                  std::binary_search(Selection.begin(), Selection.end(), -1 - item);
  else
    selectionne = ListeChoix->ListeInterne()->LigneEstSelectionnee(item + 1);
  QFont police = p->font();
  const QString texte =
      item >= -LignesTitreCount() && item < NombreItems ? GetTexte(numero, item, drapeaux, police, selectionne) : QString();
  p->setFont(police);
  const int format = DT_SINGLELINE | DT_NOPREFIX | (drapeaux == AlignementCentre ? DT_CENTER : drapeaux == AlignementDroite ? DT_RIGHT : 0);
  DessinerTexteCellule(*p, rect, 2, 2, texte, format);
  // Undoes the font set for the text, so that DessinerCellule starts from the painter's own state.
  p->restore();
  p->save();
  (void)DessinerCellule(numero, item, rect, *p, selectionne);  // drawn over the text or not: nothing else to do
  p->restore();
}

void TBVSelec::DessinerCoche(int ligne, TRect& rect) {
  QPainter* p = ListeChoix->Canevas();
  if (!p) return;
  const int item = ligne - LignesTitreCount();
  p->fillRect(VersQRect(rect), p->brush());
  p->save();
  // Column -1 stands for the tick column, so a derived class can draw its own mark; answering true
  // skips the images below.
  const bool dessine = DessinerCellule(-1, item, rect, *p, false);
  p->restore();
  if (dessine) return;
  const QImage* image = nullptr;
  if (item < 0) {
    image = &CocheVerte;
  } else {
    const int d = Notif ? Notif->EtatParDefaut(this, item) : 0;
    const int etat = selec::EtatCoche(Selection, item, d);
    const bool explicite = std::binary_search(Selection.begin(), Selection.end(), item) ||
                           std::binary_search(Selection.begin(), Selection.end(), -1 - item);
    // State 1 shows the green tick, and state 2 the grey one only when it does not come from an
    // entry in Selection. Anything else leaves the cell empty.
    if (etat == 1)
      image = &CocheVerte;
    else if (etat == 2 && !explicite)
      image = &CocheGrise;
  }
  if (image)
    p->drawImage((rect.Left + rect.Right - image->width()) / 2, (rect.Top + rect.Bottom - image->height()) / 2, *image);
}

void TBVSelec::Signaler() {
  if (Notif) Notif->SelectionModifiee(this, Selection);
}

void TBVSelec::SelectionListeChangee() {
  if (OptionsCourantes & OSClicsSurCoches) return;
  std::vector<int> nouvelle;
  for (int i = 1; i <= ListeChoix->NombreLignesSelectionnees(); ++i) {
    const int ligne = static_cast<int>(ListeChoix->LigneSelectionnee(i));
    if (ligne >= 1 && ligne <= NombreItems) nouvelle.push_back(ligne - 1);
  }
  SetSelection(std::move(nouvelle));
  BoutonValider->SetEnabled(!Selection.empty());
  // Typed characters still reach the list's search after this change of focus, because eventFilter
  // forwards them.
  if (!Selection.empty() && BoutonValider->isVisible()) BoutonValider->setFocus();
  Signaler();
}

void TBVSelec::CliquerItem(int item) {
  if (item < 0) return;
  const int d = Notif ? Notif->EtatParDefaut(this, item) : 0;
  selec::Cocher(Selection, item, d);
  ListeChoix->RedessinerLigne(item + LignesTitreCount());
  Signaler();
}

void TBVSelec::DoubleCliquer(int item, int colonne, Qt::KeyboardModifiers touches) {
  if (OptionsCourantes & OSClicsSurCoches) {
    if (item < 0 || item >= NombreItems) return;
    TRect cellule{};
    // 0 means the object did not handle the double click and validation may follow. 1 asks for a
    // refresh of the items; another value only needs a repaint.
    const int traite = Notif ? Notif->CliquerCellule(this, item, cellule, colonne) : 0;
    if (traite != 0) {
      CliquerItem(item);  // undoes the first click's tick
      if (traite == 1) Actualiser(1);
      else ListeChoix->Invalidate();
      return;
    }
    const bool choisissable = !Notif || Notif->EstSelectionnable(this, item, colonne);
    if (choisissable && Armee && Selection.size() == 1) Valider();
    return;
  }
  // The arming is used up whether or not it validates, so another double click needs a new request
  // on a selectable cell. Shift and Ctrl extend a selection and therefore never validate here.
  const bool armee = Armee;
  Armee = false;
  if (armee && !Selection.empty() && !(touches & (Qt::ShiftModifier | Qt::ControlModifier))) Valider();
}

void TBVSelec::Valider() {
  if (!Notif) {
    Fermer(1);
    return;
  }
  if (Notif->Valider(this, Selection)) {
    Fermer(1);
    return;
  }
  // A refused validation refreshes the items with reason 0. The object works on a copy, so
  // Selection changes only if the window stays open; a true answer closes it with 3.
  std::vector<int> s = Selection;
  if (Notif->Actualiser(this, s, 0, NombreItems)) {
    Fermer(3);
    return;
  }
  SetSelection(std::move(s));
  Disposer();
}

void TBVSelec::Actualiser(int raison) {
  if (!Notif) return;  // a refresh needs a notification object
  std::vector<int> s = Selection;
  if (Notif->Actualiser(this, s, raison, NombreItems)) {
    Fermer(3);
    return;
  }
  SetSelection(std::move(s));
  Signaler();
  Disposer();
}

int TBVSelec::LigneRecherchee(const QString& saisi) {
  if ((OptionsCourantes & OSSansRecherche) || NombreItems <= 0 || saisi.isEmpty()) return -1;
  int item = Rechercher(saisi);
  if (item == -2) {
    item = -1;
    const QString cherche = saisi.trimmed();
    for (int i = std::max(0, LigneDebutRecherche); i < NombreItems; ++i) {
      int drapeaux = 0;
      QFont police;
      const QString texte = GetTexte(ColonneRecherche, i, drapeaux, police, false).trimmed();
      // An ordered search stops at the first text not before the typed one: with "Ab", "Cd", "Ef",
      // typing "c" finds item 1 and the answer is 2. Typing "z" finds none and falls back to the
      // last item, answer 3. An unordered search needs a matching beginning and otherwise answers
      // -1.
      if (RechercheOrdonnee ? QString::compare(texte, cherche, Qt::CaseInsensitive) >= 0
                            : texte.startsWith(cherche, Qt::CaseInsensitive)) {
        item = i;
        break;
      }
    }
    if (item < 0 && RechercheOrdonnee) item = NombreItems - 1;
  }
  return item >= 0 ? item + 1 : -1;
}

void TBVSelec::Montrer() {
  TZoKOptions o = 0;
  if (OptionsCourantes & OSClicsSurCoches)
    o |= SansSelection;
  else if (OptionsCourantes & OSMultiSelection)
    o |= AvecMultiSelec;
  if (OptionsCourantes & OSAvecModification) o |= AvecModification;
  if (OptionsCourantes & OSAvecCreation) o |= AvecCreation;
  ListeChoix->SetZoKOptions(o);
  BoutonNouveau->setVisible(OptionsCourantes & OSBoutonNouveau);
  Resizeable = OptionsCourantes & OSRedimensionnable;
  // Read before Disposer, because Placer may clear the anchor; afterwards a window placed near it
  // would look like one to be centred.
  const bool centrer = !(AncreEcran.Left < AncreEcran.Right && AncreEcran.Top < AncreEcran.Bottom);
  Disposer();
  if (centrer) Centrer();
  if (OnResize) OnResize();
  if (!FiltreTouches && !(OptionsCourantes & OSSansApercuTouches)) {
    // The filter sits on the application so that it sees keys sent to whichever child has the
    // focus. hideEvent removes it, and the flag prevents installing it twice.
    qApp->installEventFilter(this);
    FiltreTouches = true;
  }
}

// Centres on the owner's window, else on the main window, else on the first monitor's work area.
// With none of them the window stays where it is.
void TBVSelec::Centrer() {
  QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
  if (!principale && FenetrePrincipaleInstance) principale = FenetrePrincipaleInstance(QString());
  TRect zone{};
  if (principale && principale != this) {
    const QRect g = principale->frameGeometry();
    zone = {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
  } else if (TContexteKit* k = ContexteKit(); k && !k->MoniteursEcran().empty()) {
    zone = k->MoniteursEcran().front().ZoneTravail;
  } else {
    return;
  }
  move(zone.Left + (zone.Right - zone.Left - width()) / 2, zone.Top + (zone.Bottom - zone.Top - height()) / 2);
}

bool TBVSelec::eventFilter(QObject* o, QEvent* e) {
  // Every character typed in the window goes to the list (its search) and nowhere else.
  if (e->type() != QEvent::KeyPress || TransmissionTouche || !o->isWidgetType() || !isVisible() ||
      static_cast<QWidget*>(o)->window() != this)
    return TBVSkinFormArrondie::eventFilter(o, e);
  QWidget* focus = focusWidget();
  auto* k = static_cast<QKeyEvent*>(e);
  // Seen once, at the first receiver; control characters (Enter, Escape, Tab) keep their roles.
  if (o != (focus ? focus : this) || k->text().isEmpty() || !k->text().at(0).isPrint() ||
      (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return TBVSkinFormArrondie::eventFilter(o, e);
  // The copy sent below passes through this same filter; the flag lets it through instead of
  // forwarding it again without end.
  TransmissionTouche = true;
  QKeyEvent copie(QEvent::KeyPress, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
  QCoreApplication::sendEvent(ListeChoix->ListeInterne(), &copie);
  TransmissionTouche = false;
  return true;
}

void TBVSelec::FermerSurPerte() {
  // The layout can cause passing losses of activation, which must not count as the user leaving.
  if ((OptionsCourantes & OSResterOuvert) || EnDisposition) return;
  if (isVisible()) {
    close();
    return;
  }
  // Hidden without closing: closed all the same.
  if (ModalResult == 0) ModalResult = 2;
  if (Attente) Attente->exit(0);
  if ((OptionsCourantes & OSLibererALaFermeture) && !(OptionsCourantes & OSModal) && !Attente) deleteLater();
}

void TBVSelec::changeEvent(QEvent* e) {
  TBVSkinFormArrondie::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
    // Losing the focus to a window of its own (a hint, a message over it) is not leaving it.
    // A modal box over it (a question while validating) is not leaving it either.
    QWidget* active = QApplication::activeWindow();
    // activeWindow is null when another application has the focus; this test then fails and the
    // window closes, unless a modal box is open over it.
    if (active && active != this && active->parentWidget() && active->parentWidget()->window() == this) return;
    // A modal selection window is itself the active modal widget, hence the comparison with this.
    if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) return;
    FermerSurPerte();
  }
}

void TBVSelec::hideEvent(QHideEvent* e) {
  if (FiltreTouches) {
    qApp->removeEventFilter(this);
    FiltreTouches = false;
  }
  TBVSkinFormArrondie::hideEvent(e);
  // A spontaneous hide comes from the window system, such as a minimised window, and is not an end
  // of the choice.
  if (!e->spontaneous()) FermerSurPerte();
}

void TBVSelec::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  // The user's new size spreads the columns; the layout then gives the window its size, never
  // the one asked. A spread refused keeps the former size.
  if (EnDisposition || RetablissementTaille || !(OptionsCourantes & OSRedimensionnable) || !isVisible() ||
      TailleDisposee.isEmpty() || size() == TailleDisposee)
    return;
  // Columns refused at this width leave them as they were, and the window goes back to its last
  // laid-out size. RetablissementTaille keeps that resize from entering here again.
  if (RepartirLargeurs(ClientWidth() - 2 * MargeListe, false)) {
    Disposer();
    return;
  }
  RetablissementTaille = true;
  resize(TailleDisposee);
  RetablissementTaille = false;
}

int TBVSelec::Lancer(bool modal) {
  Montrer();
  if (modal) {
    OptionsCourantes |= OSModal;
    const QPointer<TBVSelec> vivante(this);
    const int r = TBVCustomFormArrondie::Executer();
    // The window may have been freed while it ran, so no member can be read; this counts as a
    // cancel, as does a result of 0.
    if (!vivante) return 2;
    return r == 0 ? 2 : r;
  }
  ModalResult = 0;
  show();
  // The caller does not wait in this mode: 0 only means shown, and the window frees itself when it
  // closes.
  if (OptionsCourantes & OSLibererALaFermeture) return 0;
  if (QCoreApplication::closingDown()) return 3;
  // The loop ends on a modal result, on the application's end (its quit ends every loop, or
  // SignalerFinApplication) or when the window is freed: without a modal result, 3.
  QEventLoop boucle;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &boucle, [&boucle] { boucle.exit(0); });
  Attente = &boucle;
  FinApplication = false;
  Attentes().insert(this);
  const QPointer<TBVSelec> vivante(this);
  // An answer may already have come while the window was being shown. Starting the loop then would
  // wait for an exit that has already happened.
  if (ModalResult == 0) boucle.exec();
  if (!vivante) return 3;
  Attentes().erase(this);
  Attente = nullptr;
  return ModalResult != 0 && !FinApplication ? ModalResult : 3;
}

int TBVSelec::ExecuterSimple(int nombre, int premier, int defaut, TOptionsSelec options) {
  // Forces a single choice whatever the caller passes: multiple selection and ticks are removed,
  // modal running is added.
  OptionsCourantes = static_cast<TOptionsSelec>((options & ~(OSMultiSelection | OSCoches | OSClicsSurCoches)) |
                                                OSModal | OSLibererALaFermeture);
  NombreItems = std::max(0, nombre);
  Selection.clear();
  if (premier >= 0) Selection.push_back(premier);
  const int r = Lancer(true);
  // A negative premier leaves the selection empty, and ending without a choice then gives defaut.
  // A result of 3 still answers the selected item; only 2 discards it.
  const int resultat = (r != 2 && !Selection.empty()) ? Selection.front() : defaut;
  // Freed later by the event loop, since this method and its callers are still using the object.
  deleteLater();
  return resultat;
}

void TBVSelec::ExecuterMultiple(int nombre, const std::vector<int>& initiaux, TOptionsSelec options,
                                std::vector<int>& resultat) {
  TOptionsSelec o = options;
  // Ticks and list selection exclude each other: with OSCoches the clicks set ticks, without it
  // the list's multiple selection is used and a stray OSClicsSurCoches is removed.
  if (o & OSCoches)
    o |= OSClicsSurCoches;
  else
    o = static_cast<TOptionsSelec>((o | OSMultiSelection) & ~OSClicsSurCoches);
  OptionsCourantes = static_cast<TOptionsSelec>(o | OSModal | OSLibererALaFermeture);
  NombreItems = std::max(0, nombre);
  SetSelection(initiaux);
  const int r = Lancer(true);
  // A cancel answers an empty list, the same as validating nothing. In tick mode the result may
  // hold negative entries for explicit unticks.
  resultat = r == 2 ? std::vector<int>{} : Selection;
  deleteLater();
}

int TBVSelec::Executer(INotifiableSelec* notifiable, TOptionsSelec options) {
  Notif = notifiable;
  TOptionsSelec o = options;
  if (o & OSCoches) o = static_cast<TOptionsSelec>((o & ~OSMultiSelection) | OSClicsSurCoches);
  OptionsCourantes = o;
  ModalResult = 0;
  if (Notif) {
    Notif->Initialiser(this);
    std::vector<int> s;
    // The object can end the choice before the window is shown by answering true; the result is
    // then 3.
    if (Notif->Actualiser(this, s, 0, NombreItems)) {
      ModalResult = 3;
      close();
      return 3;
    }
    SetSelection(std::move(s));
  }
  const bool modal = o & OSModal;
  const bool liberer = o & OSLibererALaFermeture;
  const int r = Lancer(modal);
  // closeEvent leaves modal windows alone, so a modal one is freed here, once its result has been
  // read.
  if (modal && liberer) deleteLater();
  return r;
}

void TBVSelec::Fermer(int resultat) {
  // Set before close, because closeEvent turns a result still at 0 into a cancel.
  ModalResult = resultat;
  if (Attente) Attente->exit(0);
  close();
}

void TBVSelec::closeEvent(QCloseEvent* e) {
  if (ModalResult == 0) ModalResult = 2;  // closed without an answer: cancel
  TBVSkinFormArrondie::closeEvent(e);
  // Only a window nobody waits for is freed here. A modal run or a waiting loop still has to read
  // ModalResult after the close.
  if ((OptionsCourantes & OSLibererALaFermeture) && !(OptionsCourantes & OSModal) && !Attente) deleteLater();
}

}  // namespace brevanor
