/*
 * Shows the column editor of a list: a transfer control with the available columns on one side and
 * the shown ones on the other, plus buttons for default widths, cancelling and closing. The model
 * in Etat holds the real state. User actions are translated from the control's element numbers
 * into catalogue rows, passed to the model, and followed by RemplirListes, which rebuilds both
 * sides from it. The window is laid out once at design time and again at its first show, when the
 * number of columns is known. Closing confirms the changes, while cancelling leaves the undoing to
 * the model's destruction.
 */
#include "ui/resources/EditeurColonnes.h"

#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/lists/Transfert.h"

namespace brevanor {

namespace {

// The text starts empty and the lookup's result is not examined: the caption is whatever
// TraduireCle leaves in it.
QString ecTraduction(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

// The client width counts a short and a long column twice, once for each side of the transfer, and
// a margin at each edge.
constexpr int ecLargeurCourte = LargeurColonneCourteTransfert, ecLargeurLongue = LargeurColonneLongueTransfert, ecMarge = 8, ecLargeurClient = 2 * (ecLargeurCourte + ecLargeurLongue) + 96 + 2 * ecMarge;
constexpr int ecHauteurBouton = 26;

}  // namespace

// The flag is inverted for Qt. Suspending stops the list from repainting, so each call with true
// needs a later one with false.
void TListeColonnesSkin::Suspendre(bool suspendue) { Liste.setUpdatesEnabled(!suspendue); }
void TListeColonnesSkin::AfficherColonne(const std::string& id, bool affichee) { Liste.AfficherColonne(id, affichee); }
// Goes from id to column number, then to the rank at which the column currently stands. An unknown
// id gives -1, without asking for a rank.
int TListeColonnesSkin::PositionColonne(const std::string& id) {
  const int n = Liste.NumeroColonne(id);
  return n < 0 ? -1 : Liste.GetRangColonne(n);
}
void TListeColonnesSkin::SetPositionColonne(const std::string& id, int position) { Liste.SetRangColonne(id, position); }
void TListeColonnesSkin::SetLargeurColonne(const std::string& id, int largeur) { Liste.SetLargeurColonneNommee(id, largeur); }
void TListeColonnesSkin::SetColonneTri(int niveau, const std::string& id) { Liste.SetColonneTri(niveau, id); }

// The editor owns the adapter but not the list behind it, which must outlive the editor. A null
// list makes no adapter, and the model is then given a null pointer.
TFicheEditionDesListes::TFicheEditionDesListes(IContexteEditeurColonnes& contexte, TBVSkinListe* liste,
                                               std::uint8_t numeroListe, std::function<void()> notification,
                                               QWidget* owner)
    : TBVSkinFormArrondie(owner), Contexte(contexte) {
  if (liste != nullptr) Adaptateur = std::make_unique<TListeColonnesSkin>(*liste);
  CreerModele(Adaptateur.get(), numeroListe, std::move(notification));
}

// Here the caller keeps the ownership of the list, which has to stay alive until the editor is
// destroyed, since a cancelled editor still writes to it then.
TFicheEditionDesListes::TFicheEditionDesListes(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste,
                                               std::uint8_t numeroListe, std::function<void()> notification,
                                               QWidget* owner)
    : TBVSkinFormArrondie(owner), Contexte(contexte) {
  CreerModele(liste, numeroListe, std::move(notification));
}

void TFicheEditionDesListes::CreerModele(IListeColonnesEditees* liste, std::uint8_t numeroListe,
                                         std::function<void()> notification) {
  // The display mode is read once, here; a later change of mode in the context does not reach an
  // open editor through this class.
  Etat = std::make_unique<TModeleEditeurColonnes>(Contexte, liste, numeroListe, Contexte.ModeAffichageCourant(),
                                                  std::move(notification));
}

// The model goes first: a cancelled editor puts the catalogue and the calling list back.
TFicheEditionDesListes::~TFicheEditionDesListes() { Etat.reset(); }

// Shared by the two Creer overloads; the type of the list picks the matching constructor. Being a
// template defined in this source file, it can be used from here but not from other units.
template <class L>
TFicheEditionDesListes* TFicheEditionDesListes::CreerSur(IContexteEditeurColonnes& contexte, L* liste,
                                                         std::uint8_t numeroListe, std::function<void()> notification) {
  EnregistrerConstructeurFenetreArrondie("TFicheEditionDesListes", &TFicheEditionDesListes::Concevoir);
  return CreerFenetreArrondie<TFicheEditionDesListes>(contexte, liste, numeroListe, std::move(notification));
}

TFicheEditionDesListes* TFicheEditionDesListes::Creer(IContexteEditeurColonnes& contexte, TBVSkinListe* liste,
                                                      std::uint8_t numeroListe, std::function<void()> notification) {
  return CreerSur(contexte, liste, numeroListe, std::move(notification));
}

TFicheEditionDesListes* TFicheEditionDesListes::Creer(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste,
                                                      std::uint8_t numeroListe, std::function<void()> notification) {
  return CreerSur(contexte, liste, numeroListe, std::move(notification));
}

void TFicheEditionDesListes::Concevoir(TBVCustomFormArrondie* fenetre) {
  // A window of another class is left undrawn.
  if (auto* f = dynamic_cast<TFicheEditionDesListes*>(fenetre)) f->Dessiner();
}

void TFicheEditionDesListes::Personnaliser(IContexteEditeurColonnes& contexte, TBVSkinListe* liste,
                                           std::uint8_t numeroListe, std::function<void()> notification) {
  // The adapter lives for the modal run.
  std::unique_ptr<TListeColonnesSkin> adaptateur;
  if (liste != nullptr) adaptateur = std::make_unique<TListeColonnesSkin>(*liste);
  // The cast picks the overload that takes the interface, which also accepts the null pointer of a
  // missing list.
  Personnaliser(contexte, static_cast<IListeColonnesEditees*>(adaptateur.get()), numeroListe, std::move(notification));
}

void TFicheEditionDesListes::Personnaliser(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste,
                                           std::uint8_t numeroListe, std::function<void()> notification) {
  // Destroying the window is part of the work: a cancelled edit is undone when the model goes, so
  // the caller sees the list restored on return.
  std::unique_ptr<TFicheEditionDesListes> f(Creer(contexte, liste, numeroListe, std::move(notification)));
  f->Executer();
}

void TFicheEditionDesListes::Dessiner() {
  SetAide(true);
  SetConfiguration(false);
  SetFermer(true);
  SetIdentifiantAide("MFichePersonnaliserLaListe");
  SetCaption(ecTraduction("FicColonFicheEditionDesListes"));
  SetClientWidth(ecLargeurClient);
  QWidget* fond = new QWidget(this);
  fond->setFont(PoliceKit(QStringLiteral("Arial"), 8));
  fond->setGeometry(contentsRect());
  // Disposer finds this widget again by its name; changing the name here alone would stop every
  // later layout.
  fond->setObjectName(QStringLiteral("FondEditionDesListes"));

  PanelTitreListe = new TBVSkinPanelTitre(fond);
  PanelTitreListe->SetCaption(ecTraduction("FiccolonListeDesProfs"));

  ZoKSelectionColonnes = new TBVSkinTransfert(fond);
  ZoKSelectionColonnes->SetBtnAjouterCaption(QStringLiteral(">>"));
  ZoKSelectionColonnes->SetBtnEnleverCaption(QStringLiteral("<<"));
  ZoKSelectionColonnes->SetBtnTousCaption(ecTraduction("FicColonBtnTousCaption"));
  ZoKSelectionColonnes->SetBtnAucunCaption(ecTraduction("FicColonBtnAucunCaption"));
  for (bool destination : {false, true}) {
    TBVSkinListe* l = destination ? ZoKSelectionColonnes->ListeDestination() : ZoKSelectionColonnes->ListeOrigine();
    // Row 0 is the heading, so row 1 shows element 1 of its side.
    l->SetFixedRows(1);
    l->OnDrawCell = [this, destination](QWidget*, int c, int r, TRect& rect, TListZoKDrawState) {
      PeindreCellule(destination, c, r, rect);
    };
  }
  // Asked before an element changes side; false keeps it where it is.
  ZoKSelectionColonnes->SurRequetePassage = [this](QWidget*, std::uint32_t e) {
    return ZoKSelectionColonnesSurRequetePassage(e);
  };
  // A shown column that left moves its kind's sort away from it.
  ZoKSelectionColonnes->SurPassageVersOrigine = [this](QWidget*, const TypeTableauIndices& elements) {
    // Element tables count from 1 to Nombre() inclusive. Numbers without a catalogue row are
    // passed over.
    for (std::uint32_t i = 1; i <= elements.Nombre(); ++i)
      if (const std::uint32_t n = LigneDElement(elements.Element(i))) Etat->RetirerDuTri(n);
  };
  ZoKSelectionColonnes->OnListeChange = [this](QWidget*) { ZoKSelectionColonnesListeChange(); };
  ZoKSelectionColonnes->OnClicUp = [this](QWidget*, std::uint32_t dessus, std::uint32_t dessous) {
    ZoKSelectionColonnesClicUpDown(dessus, dessous, true);
  };
  ZoKSelectionColonnes->OnClicDown = [this](QWidget*, std::uint32_t dessus, std::uint32_t dessous) {
    ZoKSelectionColonnesClicUpDown(dessus, dessous, false);
  };

  const auto bouton = [fond](const char* cle) {
    auto* b = new TBVbsSkinButton(fond);
    b->SetCaption(ecTraduction(cle));
    return b;
  };
  LargeursParDefaut = bouton("FiccolonLargeursParDefaut");
  BtnAnnuler = bouton("FicColonAnnuler");
  BtnAnnuler->Cancel = true;
  BtnFermer = bouton("FicColonBtnFermer");
  LargeursParDefaut->OnClick = [this](QWidget*) { LargeursParDefautClick(); };
  BtnAnnuler->OnClick = [this](QWidget*) { BtnAnnulerClick(); };
  BtnFermer->OnClick = [this](QWidget*) { BtnFermerClick(); };
  BtnAnnuler->SetEnabled(false);
  // The margins, the title, the button row and the 3 pixels below it add 75 to the designed
  // transfer height, the same sum Disposer reaches.
  SetClientHeight(ecMarge + 22 + ecMarge + HauteurTransfertConcue + ecMarge + ecHauteurBouton + 3);
  Disposer();
}

// Runs twice: from Dessiner, before the columns are known, with the designed height, then at the
// first show. The transfer's height is recalculated for 10 to 19 columns: 12 columns get a height
// of their own, while 9 or 20 keep the designed one.
void TFicheEditionDesListes::Disposer() {
  auto* fond = findChild<QWidget*>(QStringLiteral("FondEditionDesListes"));
  if (fond == nullptr) return;
  const int nombre = static_cast<int>(Elements.size());
  int hauteur = HauteurTransfertConcue;
  if (Montree && nombre >= 10 && nombre < 20) {
    TBVSkinListe* l = ZoKSelectionColonnes->ListeOrigine();
    const int ligne = l->ListeInterne()->DefaultRowHeight() + l->ListeInterne()->ListLineWidth();
    hauteur = HauteurTransfertColonnes(nombre, HauteurTransfertConcue, ligne, ligne, 1);
  }
  const int largeur = ecLargeurClient - 2 * ecMarge;
  PanelTitreListe->setGeometry(ecMarge, ecMarge, largeur, 22);
  ZoKSelectionColonnes->setGeometry(ecMarge, PanelTitreListe->geometry().bottom() + 1 + ecMarge, largeur, hauteur);
  // The buttons and the window height already come from the first run in Dessiner, so leaving here
  // keeps them.
  if (Montree && nombre >= 20) return;  // from 20 columns on the designed places stay
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a transfer height of
  // H, the transfer starts at 38, the buttons at H + 46, and the client height below becomes H +
  // 75.
  const int y = ZoKSelectionColonnes->geometry().bottom() + 1 + ecMarge;
  LargeursParDefaut->setGeometry(ecMarge, y, 200, ecHauteurBouton);
  BtnFermer->setGeometry(ecLargeurClient - ecMarge - 80, y, 80, ecHauteurBouton);
  BtnAnnuler->setGeometry(BtnFermer->x() - 6 - 80, y, 80, ecHauteurBouton);
  SetClientHeight(BtnFermer->geometry().bottom() + 1 + 3);
  // Must follow SetClientHeight, or the background would keep the old size and cut off the
  // buttons.
  fond->setGeometry(contentsRect());
}

void TFicheEditionDesListes::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // Showing the window again must not run the model's Montrer a second time.
  if (!Montree) BVSkinFormArrondieShow();
}

// The order counts. Montrer prepares the model before RemplirListes reads it, and Disposer needs
// both Montree and the filled Elements to choose the height.
void TFicheEditionDesListes::BVSkinFormArrondieShow() {
  PanelTitreListe->SetCaption(ecTraduction(Etat->TitreCle(Contexte.VueListe(Etat->Liste()))));
  Etat->Montrer();
  Montree = true;
  RemplirListes();
  Disposer();
  BtnFermer->setFocus();
}

// Converts the transfer control's number, counted from 1, into a catalogue row. With Elements {7,
// 3}, element 1 gives 7, element 2 gives 3, and 0 or 3 gives 0, which the callers treat as no
// column.
std::uint32_t TFicheEditionDesListes::LigneDElement(std::uint32_t element) const {
  return element >= 1 && element <= Elements.size() ? Elements[element - 1] : 0;
}

// Rebuilds Elements and both sides from the model. If rows 12 and 5 are available with column
// numbers 2 and 1, and row 9 is shown with number 3, Elements becomes {5, 12, 9}: the available
// side receives elements 2 and 1, the shown side element 3. Numbers obtained before a rebuild may
// name another column after it.
void TFicheEditionDesListes::RemplirListes() {
  TModeleEditeurColonnes& m = *Etat;
  // Every offered column in column order, whatever its side.
  std::vector<std::pair<std::int32_t, std::uint32_t>> ordre;
  for (const auto* cote : {&m.Disponibles, &m.Affichees})
    for (std::uint32_t n : *cote) ordre.emplace_back(Contexte.Catalogue().Lire(n).NumeroColonne, n);
  // The stable sort keeps columns of equal number in the order gathered, available ones first.
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Elements.clear();
  for (const auto& o : ordre) Elements.push_back(o.second);
  const auto element = [this](std::uint32_t ligne) {
    // Every row looked up comes from the same two lists that filled Elements, so the search finds
    // it.
    return static_cast<std::uint32_t>(std::find(Elements.begin(), Elements.end(), ligne) - Elements.begin() + 1);
  };
  ZoKSelectionColonnes->Vider();
  for (std::uint32_t n : m.Disponibles) ZoKSelectionColonnes->Ajouter(element(n), false);
  for (std::uint32_t n : m.Affichees) ZoKSelectionColonnes->Ajouter(element(n), true);
  BtnAnnuler->SetEnabled(m.AnnulerActif);
  ZoKSelectionColonnes->ListeOrigine()->update();
  ZoKSelectionColonnes->ListeDestination()->update();
}

void TFicheEditionDesListes::PeindreCellule(bool destination, int colonne, int ligne, const TRect& rect) {
  TBVSkinListe* l = destination ? ZoKSelectionColonnes->ListeDestination() : ZoKSelectionColonnes->ListeOrigine();
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  // The whole row is painted from column 0, and the other columns add nothing.
  if (colonne != 0) return;
  // Each way out after this point must restore the painter, or the bold font and the red pen would
  // leak into the cells painted next.
  p->save();
  p->setFont(l->font());
  if (ligne == 0) {
    // The heading over both columns.
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    p->drawText(VersQRect(rect).adjusted(2, 0, -2, 0), Qt::AlignCenter,
                ecTraduction(destination ? "FiccolonAffiches" : "FiccolonDisponibles"));
    p->restore();
    return;
  }
  const TypeTableauIndices& e = destination ? ZoKSelectionColonnes->ElementsDestination() : ZoKSelectionColonnes->ElementsOrigine();
  // The test for less than 1 comes first, because a negative row cast to unsigned would turn into
  // a huge number.
  if (ligne < 1 || static_cast<std::uint32_t>(ligne) > e.Nombre()) {
    p->restore();
    return;
  }
  const std::uint32_t n = LigneDElement(e.Element(static_cast<std::uint32_t>(ligne)));
  if (n != 0) {
    const TLigneCatalogueColonne c = Contexte.Catalogue().Lire(n);
    // Red marks a mandatory column, on the shown side only.
    if (destination && Etat->EstObligatoire(n)) p->setPen(QColor(255, 0, 0));
    // The short caption in the first 45 pixels, the long one after it.
    const QRect court(rect.Left, rect.Top, ecLargeurCourte, rect.Bottom - rect.Top);
    // The width is held at zero when the cell is narrower than the short caption's part.
    const QRect long_(rect.Left + ecLargeurCourte, rect.Top, std::max(0, rect.Right - rect.Left - ecLargeurCourte),
                      rect.Bottom - rect.Top);
    p->drawText(court.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(c.TitreCourt));
    p->drawText(long_.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(c.TitreLong));
  }
  p->restore();
}

bool TFicheEditionDesListes::ZoKSelectionColonnesSurRequetePassage(std::uint32_t element) {
  // Only a column leaving the shown side is asked about.
  const TypeTableauIndices& d = ZoKSelectionColonnes->ElementsDestination();
  bool affichee = false;
  for (std::uint32_t i = 1; i <= d.Nombre(); ++i) affichee = affichee || d.Element(i) == element;
  if (!affichee) return true;
  const std::uint32_t n = LigneDElement(element);
  // The model decides whether the column may leave; an element without a row is refused.
  return n != 0 && Etat->PeutPasser(n);
}

// Reads back the sides after a transfer. The comparison ignores order: with {4, 9} shown in the
// model and {9, 4} in the control, nothing is applied. Changes of order go through
// ZoKSelectionColonnesClicUpDown instead.
void TFicheEditionDesListes::ZoKSelectionColonnesListeChange() {
  std::vector<std::uint32_t> gauche, droite;
  for (std::uint32_t e : ZoKSelectionColonnes->ElementsOrigine().VersTableauDynamique()) gauche.push_back(LigneDElement(e));
  for (std::uint32_t e : ZoKSelectionColonnes->ElementsDestination().VersTableauDynamique()) droite.push_back(LigneDElement(e));
  // A refused move changed nothing: nothing is written.
  const auto trie = [](std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  if (trie(gauche) == trie(Etat->Disponibles) && trie(droite) == trie(Etat->Affichees)) return;
  Etat->AppliquerTransfert(gauche, droite);
  RemplirListes();
}

// Called with the two neighbours as they stand after the click. Deplacer gets the column the user
// moved first: if a now stands above b, up passes (a, b) and down passes (b, a).
void TFicheEditionDesListes::ZoKSelectionColonnesClicUpDown(std::uint32_t dessus, std::uint32_t dessous, bool haut) {
  const std::uint32_t a = LigneDElement(dessus), b = LigneDElement(dessous);
  if (a == 0 || b == 0) return;
  // Up: the column now above passed the one below; down: the other way.
  if (haut) Etat->Deplacer(a, b);
  else Etat->Deplacer(b, a);
  RemplirListes();
}

void TFicheEditionDesListes::LargeursParDefautClick() {
  Etat->RetablirLargeurs();
  RemplirListes();
}

void TFicheEditionDesListes::BtnFermerClick() {
  // The model must be closed before the window is hidden, since this is what separates a confirmed
  // edit from a cancelled one when the model is destroyed.
  Etat->Fermer();
  ModalResult = 1;
  hide();
}

void TFicheEditionDesListes::BtnAnnulerClick() {
  // Etat->Fermer is deliberately not called: the model stays unconfirmed, and its destruction puts
  // the catalogue and the list back.
  ModalResult = 2;
  hide();
}

}  // namespace brevanor
