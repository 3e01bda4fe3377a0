/*
 * Drives the scroll bars and buttons placed along the two edges of a skinned list. Bar ranges are
 * in pixels and positions start at 1, while the list scrolls by its first row or column, so
 * helpers at the top convert both ways. Arrow and page clicks go to the list as scroll codes; a
 * drag sets its first row or column directly. The panels share the flag Glissement, true during a
 * drag, which decides whether the bar leads the list or follows it. Buttons and labels take space
 * from the bar, so changing one leads to a new layout, and often to a new decision on whether the
 * panel shows.
 */
#include "ui/kit/lists/BarresListe.h"

#include <algorithm>

#include "ui/kit/Ressources.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr const char* barresListeImagesNiveaux[5] = {"CumulLight", "CumulClair", "CumulMoyen", "CumulFonce", "CumulSombre"};

// Total is the full length of the scrolling rows or columns, Visible the room left for them once
// the fixed ones are taken off. Both are in pixels, the unit the bar works in.
TEtendueDefilement barresListeEtendue(const TZoKCustomList* l, bool lignes) {
  const TInfosDessin i = l->CalculerInfosDessin();
  const int L = lignes ? i.LargeurLigneLigne : i.LargeurLigneColonne;
  const int fixes = lignes ? l->FixedRows() : l->FixedCols(), n = lignes ? l->RowCount() : l->ColCount();
  auto taille = [&](int k) { return lignes ? l->HauteurLigne(k) : l->LargeurColonne(k); };
  TEtendueDefilement e;
  // A separator counts between two rows but not after the last one: three rows of 20 with a line
  // of 1 give 62, not 63.
  for (int k = fixes; k < n; ++k) e.Total += taille(k) + (k + 1 < n ? L : 0);
  e.Visible = lignes ? l->HauteurClient() : l->LargeurClient();
  // Fixed rows each lose their line too, since one separates them from the scrolling part. Large
  // fixed rows can exceed the client area, hence the floor at 0 below.
  for (int k = 0; k < fixes && k < n; ++k) e.Visible -= taille(k) + L;
  e.Visible = std::max(0, e.Visible);
  return e;
}

// The position of a bar for a first scrolled row (column): 1 + the rows before it with their lines.
int barresListePosition(const TZoKCustomList* l, bool lignes, int premier) {
  const TInfosDessin i = l->CalculerInfosDessin();
  const int L = lignes ? i.LargeurLigneLigne : i.LargeurLigneColonne;
  // Starts at 1 because the bars' range does: the first scrolling row gives 1, and with rows of 20
  // and lines of 1 the third gives 43.
  int p = 1;
  for (int k = lignes ? l->FixedRows() : l->FixedCols(); k < premier; ++k)
    p += (lignes ? l->HauteurLigne(k) : l->LargeurColonne(k)) + L;
  return p;
}

// The first row (column) for a bar position: the first whose end reaches it, the next one at
// the bar's end; the last possible first row when none reaches it.
int barresListePremier(const TZoKCustomList* l, bool lignes, int position, int fin) {
  const TInfosDessin i = l->CalculerInfosDessin();
  const int L = lignes ? i.LargeurLigneLigne : i.LargeurLigneColonne;
  const int n = lignes ? l->RowCount() : l->ColCount();
  int x = 1;
  for (int k = lignes ? l->FixedRows() : l->FixedCols(); k < n; ++k) {
    x += (lignes ? l->HauteurLigne(k) : l->LargeurColonne(k)) + L;
    // Take five rows of 20 with lines of 1 and 75 pixels visible: the total is 104 and fin is 30.
    // Position 30 falls in the second row, but starting there needs 83 pixels and would cut the
    // last row, so at fin the third is returned.
    if (x >= position) return position == fin ? k + 1 : k;
  }
  // This is one past the last row, as k + 1 can also be above; the callers clamp the result before
  // they use it.
  return n;
}

}  // namespace

TEtendueDefilement EtendueLignes(const TZoKCustomList* l) { return barresListeEtendue(l, true); }
TEtendueDefilement EtendueColonnes(const TZoKCustomList* l) { return barresListeEtendue(l, false); }

// Keeps 1 <= page <= max even for an empty list or one with no room, so that the bar gets a usable
// range. A total of 62 in 300 visible pixels gives max 62 and page 62: nothing to scroll.
void PlageBarre(const TEtendueDefilement& e, int& max, int& page) {
  max = std::max(1, e.Total);
  page = std::max(1, std::min(e.Visible, max));
}

// Maps a pixel position to 0..32767, rounded to nearest. With max 300 and page 100, position 50
// gives (50 * 32767 + 100) / 200 = 8192. When the page covers the range the divisor would be zero
// or less, so the answer is 0.
int PositionMiseAEchelle(int position, int max, int page) {
  const long long d = max - page;
  if (d <= 0) return 0;
  // Done in 64 bits: with a 32-bit int the product would overflow from position 65539 on.
  const long long n = static_cast<long long>(position) * 32767;
  const long long r = (n + d / 2) / d;
  // Positions start at 1, so the last one is d + 1 and would scale past the top without this cap.
  return static_cast<int>(std::min<long long>(r, 32767));
}

// --- Common panel --------------------------------------------------------------------------

TBVAscenseurListe::TBVAscenseurListe(TBVSkinListe* liste, Qt::Orientation sens)
    : TZoKPanel(liste), Liste(liste), Ascenseur(new TBVbsSkinScrollBar(this, sens)) {
  BevelOuter = bvNone;
  Ascenseur->setFocusPolicy(Qt::NoFocus);
  // The four click handlers clear Glissement first, so that PositionChangee ignores the bar's own
  // move and SynchroniserPosition may place the bar where the list ends up.
  Ascenseur->OnDownButtonClick = [this](QWidget*) {
    Glissement = false;
    EnvoyerDefilement(Ascenseur, 0);
  };
  Ascenseur->OnUpButtonClick = [this](QWidget*) {
    Glissement = false;
    EnvoyerDefilement(Ascenseur, 1);
  };
  Ascenseur->OnPageUp = [this](QWidget*) {
    Glissement = false;
    EnvoyerDefilement(Ascenseur, 2);
  };
  Ascenseur->OnPageDown = [this](QWidget*) {
    Glissement = false;
    EnvoyerDefilement(Ascenseur, 3);
  };
  Ascenseur->OnMouseDown = [this](QWidget*) { Glissement = true; };
  // The flag must fall before the call, which does nothing during a drag. The bar then moves from
  // the pixel where it was released to the start of the first row or column shown.
  Ascenseur->OnMouseUp = [this](QWidget*) {
    Glissement = false;
    SynchroniserPosition();
  };
  Ascenseur->OnChange = [this](QWidget*) { PositionChangee(); };
  OnPostResize = [this] { Disposer(); };
}

// The callback lays out this object, so it is dropped before the base panel is torn down.
TBVAscenseurListe::~TBVAscenseurListe() { OnPostResize = nullptr; }

void TBVAscenseurListe::SetBarreVisible(bool v) { Ascenseur->setVisible(v); }

// The position counts only the buttons added this way, not the built-in ones; out of range, the
// button goes last. The panel is the Qt parent and so owns the button.
TBVFlatBoutonImage* TBVAscenseurListe::AjouterBouton(int position) {
  auto* b = new TBVFlatBoutonImage(this);
  if (position < 0 || position > static_cast<int>(Supplementaires.size()))
    position = static_cast<int>(Supplementaires.size());
  Supplementaires.insert(Supplementaires.begin() + position, b);
  b->show();
  Disposer();
  return b;
}

// Frees the button, so the caller's pointer is dead afterwards. A button that was not added
// through AjouterBouton on this panel is left alone.
void TBVAscenseurListe::RetirerBouton(TBVFlatBoutonImage* bouton) {
  auto i = std::find(Supplementaires.begin(), Supplementaires.end(), bouton);
  if (i == Supplementaires.end()) return;
  // Taken out of the list before the layout, which goes through every entry without a check.
  Supplementaires.erase(i);
  delete bouton;
  Disposer();
}

// The derived panels run this before measuring, so the list has settled its top left corner when
// the range is computed.
void TBVAscenseurListe::MettreAJourPlage() { Liste->RamenerCoinHautGauche(); }

void TBVAscenseurListe::EnvoyerDefilement(TBVbsSkinScrollBar* barre, int code) {
  const int max = barre->Max(), page = barre->PageSize(), position = barre->Position();
  if (page >= max) return;
  // Codes 0 and 2 always pass; the others stop once the page touches the end. With max 300 and
  // page 100, position 201 gives 201 + 99 = 300 and nothing is sent.
  if (!(code == 0 || code == 2 || position + page - 1 < max)) return;
  TZoKStringList* l = Liste->ListeInterne();
  // A single column cannot be scrolled column by column, so the list then gets the raw pixel
  // position instead of the scaled one.
  const bool unique = !Vertical() && l->ColCount() == 1;
  l->DefilerParCode(Vertical(), code, unique ? position : PositionMiseAEchelle(position, max, page));
}

void TBVAscenseurListe::AppliquerVisibilite(bool visible) {
  setVisible(visible);
  Disposer();
  Liste->MettreAJourBarres();
}

// --- Horizontal panel ----------------------------------------------------------------------

TBVAscenseurHListe::TBVAscenseurHListe(TBVSkinListe* liste) : TBVAscenseurListe(liste, Qt::Horizontal) {
  Extraction = new QLabel(this);
  Extraction->resize(50, 17);
  Selection = new QLabel(this);
  Selection->resize(20, 17);
  for (QLabel* l : {Extraction, Selection}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
  }
}

// Lays out from left to right: Selection, Extraction, the added buttons, then the bar in what
// remains. With only Selection shown, 20 wide, x becomes 22 and the bar starts at 21. Hidden
// labels take no room, but added buttons keep their place even when hidden.
void TBVAscenseurHListe::Disposer() {
  const int W = width(), H = height(), h = H - 2;
  int x = 1;
  if (!Selection->isHidden()) {
    Selection->setGeometry(1, 1, Selection->width(), h);
    x = Selection->width() + 2;
  }
  if (!Extraction->isHidden()) {
    Extraction->setGeometry(x, 1, Extraction->width(), h);
    x += Extraction->width() + 1;
  }
  for (TBVFlatBoutonImage* b : Supplementaires) {
    b->setGeometry(x, 1, h, h);
    x += b->width() + 1;
  }
  if (BarreVisible()) Ascenseur->setGeometry(x - 1, 0, std::max(0, W - x), std::max(0, H - 1));
}

void TBVAscenseurHListe::MettreAJourPlage() {
  TBVAscenseurListe::MettreAJourPlage();
  int max = 1, page = 1;
  PlageBarre(EtendueColonnes(Liste->ListeInterne()), max, page);
  Ascenseur->SetRange(1, max, page);
  // Enabled only when max exceeds page, that is when something lies outside the view.
  Ascenseur->setEnabled(max - 1 >= page);
}

void TBVAscenseurHListe::SynchroniserPosition() {
  TZoKStringList* l = Liste->ListeInterne();
  // During a drag the bar leads, and moving it here would pull it from under the mouse. With one
  // column, the first column tells nothing of a scroll inside it, so the bar keeps its position.
  if (Glissement || l->ColCount() == 1) return;
  Ascenseur->SetPosition(barresListePosition(l, false, l->ColonneGauche()));
}

void TBVAscenseurHListe::PositionChangee() {
  // Only a drag may move the list from here. Without this test, a position set by
  // SynchroniserPosition could come back as a scroll order.
  if (!Glissement) return;
  TZoKStringList* l = Liste->ListeInterne();
  if (l->ColCount() == 1) {
    // Lowered for the call, so that a bar change made while the list scrolls returns at the top of
    // this method instead of re-entering it; the drag then goes on.
    Glissement = false;
    l->DefilerParCode(false, 5, Ascenseur->Position());
    Glissement = true;
    return;
  }
  // The last position the bar can take: 201 for max 300 and page 100.
  const int fin = Ascenseur->Max() - Ascenseur->PageSize() + 1;
  const int c = barresListePremier(l, false, Ascenseur->Position(), fin);
  // The upper bound is itself raised to FixedCols because std::clamp is undefined when its bounds
  // are crossed.
  l->SetColonneGauche(std::clamp(c, l->FixedCols(), std::max(l->FixedCols(), l->HautGaucheMax().X)));
}

void TBVAscenseurHListe::MettreAJourVisibilite() {
  // The labels ride on the horizontal bar: the panel shows when the bar does.
  AppliquerVisibilite(BarreVisible());
}

// --- Vertical panel ------------------------------------------------------------------------

TBVAscenseurVListe::TBVAscenseurVListe(TBVSkinListe* liste) : TBVAscenseurListe(liste, Qt::Vertical) {}

// The new button is neither stored nor placed here: the caller puts it in its field, and the
// layout comes with the next MettreAJourVisibilite.
TBVFlatBoutonImage* TBVAscenseurVListe::CreerBouton(const std::string& nom) {
  auto* b = new TBVFlatBoutonImage(this);
  QImage image = ImageParNom(nom);
  Liste->RecolorerImage(image);
  b->SetImage(&image, true);
  b->show();
  return b;
}

// Lays out from top to bottom in squares as wide as the panel less 2: key, expand and statistics
// buttons, levels, added buttons, then the bar. The fields may be null, as a button that is off is
// normally freed.
void TBVAscenseurVListe::Disposer() {
  const int W = width(), H = height(), a = W - 2;
  int y = 1;
  auto visible = [](QWidget* b) { return b && !b->isHidden(); };
  if (visible(BoutonCle)) {
    BoutonCle->setGeometry(1, 1, a, a);
    y = BoutonCle->height() + 5;
  }
  for (TBVFlatBoutonImage* b : {BoutonDeploiement, BoutonStat})
    if (visible(b)) {
      b->setGeometry(1, y, a, a);
      y += b->height() + 4;
    }
  bool place = false;
  // Slot 5, the button for level 0, comes first, then the higher slots. As the caption is
  // NombreNiveaux - slot, three levels read 1, 2, 3 downwards.
  for (int slot = 5; slot >= 0; --slot)
    if (visible(Niveaux[slot])) {
      Niveaux[slot]->setGeometry(1, y, a, a);
      y += Niveaux[slot]->height() + 1;
      place = true;
    }
  // Widens the gap after the last level from 1 to 4, as after the other groups.
  if (place) y += 3;
  for (TBVFlatBoutonImage* b : Supplementaires) {
    b->setGeometry(1, y, a, a);
    y += b->height() + 1;
  }
  if (BarreVisible()) Ascenseur->setGeometry(0, y - 1, std::max(0, W - 1), std::max(0, H - y));
}

void TBVAscenseurVListe::MettreAJourPlage() {
  TBVAscenseurListe::MettreAJourPlage();
  int max = 1, page = 1;
  PlageBarre(EtendueLignes(Liste->ListeInterne()), max, page);
  Ascenseur->SetRange(1, max, page);
  Ascenseur->setEnabled(max - 1 >= page);
}

void TBVAscenseurVListe::SynchroniserPosition() {
  if (Glissement) return;
  TZoKStringList* l = Liste->ListeInterne();
  Ascenseur->SetPosition(barresListePosition(l, true, l->LigneHaut()));
}

void TBVAscenseurVListe::PositionChangee() {
  if (!Glissement) return;
  TZoKStringList* l = Liste->ListeInterne();
  const int fin = Ascenseur->Max() - Ascenseur->PageSize() + 1;
  const int r = barresListePremier(l, true, Ascenseur->Position(), fin);
  // A first row past the last possible one would show nothing: it stops there.
  l->SetLigneHaut(std::clamp(r, l->FixedRows(), std::max(l->FixedRows(), l->HautGaucheMax().Y)));
}

void TBVAscenseurVListe::MettreAJourVisibilite() {
  auto visible = [](QWidget* b) { return b && !b->isHidden(); };
  // The buttons must stay reachable when there is nothing to scroll, so any of them keeps the
  // panel shown. Slot 5 needs no test of its own: it exists only while there are levels.
  AppliquerVisibilite(BarreVisible() || visible(BoutonCle) || visible(BoutonDeploiement) || visible(BoutonStat) ||
                      Liste->NombreNiveaux > 0);
}

// --- The skinned list's side ---------------------------------------------------------------

void TInfosLibelle::SetCaption(const QString& t) {
  Libelle->setText(t);
  if (!Autosize) return;
  Libelle->resize(TBVRetaillageObjet::LargeurTexte(Libelle->font(), t) + 10, Libelle->height());
  // The bar starts where the labels end, so a new width needs a new layout.
  if (auto* p = dynamic_cast<TBVAscenseurListe*>(Libelle->parentWidget())) p->Disposer();
}

void TInfosLibelle::SetWidth(int w) {
  // An automatic width follows the text, so a width set by hand is ignored until Autosize is off.
  if (Autosize) return;
  Libelle->resize(w, Libelle->height());
  if (auto* p = dynamic_cast<TBVAscenseurListe*>(Libelle->parentWidget())) p->Disposer();
}

void TInfosLibelle::SetVisible(bool v) {
  Libelle->setVisible(v);
  if (auto* p = dynamic_cast<TBVAscenseurListe*>(Libelle->parentWidget())) p->MettreAJourVisibilite();
}

void TInfosLibelle::SetAutosize(bool v) {
  Autosize = v;
  if (!v) return;
  Libelle->resize(TBVRetaillageObjet::LargeurTexte(Libelle->font(), Libelle->text()), Libelle->height());
  if (auto* p = dynamic_cast<TBVAscenseurListe*>(Libelle->parentWidget())) p->Disposer();
}

void TBVSkinListe::MettreAJourBarres() {
  // Panels can still call this while the list is being destroyed, when a layout must no longer
  // run.
  if (Destruction) return;
  AjusterCoinArrondi();
  Disposer();
}

// Both ranges are set before either position, so that each position is applied to a bar that
// already has its new limits.
void TBVSkinListe::SynchroniserBarres() {
  PanneauV->MettreAJourPlage();
  PanneauH->MettreAJourPlage();
  PanneauV->SynchroniserPosition();
  PanneauH->SynchroniserPosition();
}

QWidget* TBVSkinListe::AscenseurV() const { return PanneauV; }
QWidget* TBVSkinListe::AscenseurH() const { return PanneauH; }

TBVAscenseurListe* TBVSkinListe::PanneauBarre(bool vertical) const {
  return vertical ? static_cast<TBVAscenseurListe*>(PanneauV) : PanneauH;
}

namespace {

// Asks for the widget's own hidden flag. isVisible would also be false while the parent panel is
// hidden, and the panel, shown according to its buttons, could then never come back.
bool barresListeVisible(const QWidget* b) { return b && !b->isHidden(); }

// Sets a button of the vertical panel on or off: made and shown, or freed.
void barresListeBasculer(TBVAscenseurVListe* p, TBVFlatBoutonImage*& b, bool v, const std::function<TBVFlatBoutonImage*()>& creer) {
  if (v) {
    if (!b) b = creer();
    b->show();
  } else {
    delete b;
    b = nullptr;
  }
  p->MettreAJourVisibilite();
}

}  // namespace

bool TBVSkinListe::AvecBoutonCle() const { return barresListeVisible(PanneauV->BoutonCle); }
bool TBVSkinListe::AvecBoutonDeploiement() const { return barresListeVisible(PanneauV->BoutonDeploiement); }
bool TBVSkinListe::AvecBoutonStat() const { return barresListeVisible(PanneauV->BoutonStat); }
bool TBVSkinListe::EstDeployee() const { return PanneauV->BoutonDeploiement && PanneauV->BoutonDeploiement->Enfonce(); }
bool TBVSkinListe::EstStatistique() const { return PanneauV->BoutonStat && PanneauV->BoutonStat->Enfonce(); }
bool TBVSkinListe::AvecBoutonSansCumul() const { return barresListeVisible(PanneauV->Niveaux[5]); }

void TBVSkinListe::SetAvecBoutonCle(bool v) {
  barresListeBasculer(PanneauV, PanneauV->BoutonCle, v, [this] {
    TBVFlatBoutonImage* b = PanneauV->CreerBouton("ClefPourListe");
    b->OnClick = [this] {
      // The handler is looked up at each click, so it may be set after the button is made, or not
      // at all.
      if (OnBoutonCleClick) OnBoutonCleClick(this);
    };
    return b;
  });
}

void TBVSkinListe::SetAvecBoutonDeploiement(bool v) {
  barresListeBasculer(PanneauV, PanneauV->BoutonDeploiement, v, [this] {
    TBVFlatBoutonImage* b = PanneauV->CreerBouton("DeployerPourListe");
    // A group of its own with all-up allowed lets the button stay pressed or be released alone;
    // EstDeployee reads that state. The statistics button uses another group so that the two stay
    // independent.
    b->SetGroupIndex(2);
    b->SetAllowAllUp(true);
    b->OnClick = [this] {
      if (OnBoutonDeploiementClick) OnBoutonDeploiementClick(this);
    };
    return b;
  });
}

void TBVSkinListe::SetAvecBoutonStat(bool v) {
  barresListeBasculer(PanneauV, PanneauV->BoutonStat, v, [this] {
    TBVFlatBoutonImage* b = PanneauV->CreerBouton("BtnListeVide");
    b->SetCaption("%");
    b->SetFont(PoliceKit("Arial", 9, true));
    b->SetGroupIndex(3);
    b->SetAllowAllUp(true);
    b->OnClick = [this] {
      if (OnBoutonStatClick) OnBoutonStatClick(this);
    };
    return b;
  });
}

// The state lives in the button: without one this does nothing and EstDeployee answers false.
void TBVSkinListe::SetEstDeployee(bool v) {
  if (PanneauV->BoutonDeploiement) PanneauV->BoutonDeploiement->SetEnfonce(v);
}

void TBVSkinListe::SetEstStatistique(bool v) {
  if (PanneauV->BoutonStat) PanneauV->BoutonStat->SetEnfonce(v);
}

void TBVSkinListe::ClicNiveau(int tag) {
  // Slots run against levels: with three levels, slot 0 is level 3 and slot 2 is level 1, while
  // slot 5 is level 0. The event below fires even if the level was already current.
  SetNiveauCourant(tag == 5 ? 0 : NombreNiveaux - tag);
  if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
}

TBVFlatBoutonImage* TBVSkinListe::CreerBoutonNiveau(int slot) {
  // The picture table has entries 0 to 4 only, so slot 5 must take its name elsewhere.
  TBVFlatBoutonImage* b = PanneauV->CreerBouton(slot == 5 ? "CumulSans" : barresListeImagesNiveaux[slot]);
  b->resize(15, 15);
  b->setProperty("tag", slot);
  if (slot < 5) b->SetFont(PoliceKit("Arial", 8, true));
  b->OnClick = [this, slot] { ClicNiveau(slot); };
  return b;
}

void TBVSkinListe::LegenderNiveaux() {
  for (int slot = 0; slot < 5; ++slot)
    if (barresListeVisible(PanneauV->Niveaux[slot])) {
      PanneauV->Niveaux[slot]->SetCaption(QString::number(NombreNiveaux - slot));
      PanneauV->Niveaux[slot]->update();
    }
  if (NombreNiveaux == 0 && PanneauV->Niveaux[5]) PanneauV->Niveaux[5]->hide();
}

// Values outside 0..5 are ignored. The numbered buttons are all rebuilt, which loses their
// tooltips, but slot 5 survives a change from one non-zero count to another. The current level
// returns to 1, or 0 without levels, and no event is raised.
void TBVSkinListe::SetNombreNiveaux(int v) {
  if (v < 0 || v > 5 || v == NombreNiveaux) return;
  for (int slot = 0; slot < NombreNiveaux; ++slot) {
    delete PanneauV->Niveaux[slot];
    PanneauV->Niveaux[slot] = nullptr;
  }
  // Set after the loop that frees the old slots and before the captions, which are computed from
  // it.
  NombreNiveaux = v;
  if (v == 0) {
    delete PanneauV->Niveaux[5];
    PanneauV->Niveaux[5] = nullptr;
  } else {
    for (int slot = 0; slot < v; ++slot) PanneauV->Niveaux[slot] = CreerBoutonNiveau(slot);
    LegenderNiveaux();
  }
  PanneauV->MettreAJourVisibilite();
  NiveauCourant = v >= 1 ? 1 : 0;
}

void TBVSkinListe::SetNiveauCourant(int v) {
  if (v < 0 || v > NombreNiveaux || v == NiveauCourant) return;
  // Level 0 can be chosen only while its button is shown.
  if (v == 0 && !AvecBoutonSansCumul()) return;
  NiveauCourant = v;
}

void TBVSkinListe::SetAvecBoutonSansCumul(bool b) {
  // Showing the button needs at least one level; without any, the request is dropped and not
  // remembered. Hiding keeps the button, unlike the key, expand and statistics ones, so its
  // tooltip survives.
  if (NombreNiveaux > 0 || !b) {
    TBVFlatBoutonImage*& s = PanneauV->Niveaux[5];
    if (s) s->setVisible(b);
    else if (b) s = CreerBoutonNiveau(5);
  }
  PanneauV->MettreAJourVisibilite();
}

TBVFlatBoutonImage* TBVSkinListe::AjouterBouton(bool vertical, int position) {
  return PanneauBarre(vertical)->AjouterBouton(position);
}

void TBVSkinListe::RetirerBouton(bool vertical, TBVFlatBoutonImage* bouton) { PanneauBarre(vertical)->RetirerBouton(bouton); }

void TBVSkinListe::SetAideBoutonCle(const QString& t) {
  if (PanneauV->BoutonCle) PanneauV->BoutonCle->setToolTip(t);
}
void TBVSkinListe::SetAideBoutonDeploiement(const QString& t) {
  if (PanneauV->BoutonDeploiement) PanneauV->BoutonDeploiement->setToolTip(t);
}
void TBVSkinListe::SetAideBoutonStat(const QString& t) {
  if (PanneauV->BoutonStat) PanneauV->BoutonStat->setToolTip(t);
}

void TBVSkinListe::SetAideNiveau(int niveau, const QString& t) {
  if (niveau > NombreNiveaux || niveau < 0) return;
  // Same mapping as the clicks: with three levels, level 2 is slot 1. The text is kept by the
  // button alone, so it must be set again after SetNombreNiveaux rebuilds the slots.
  TBVFlatBoutonImage* b = PanneauV->Niveaux[niveau == 0 ? 5 : NombreNiveaux - niveau];
  if (b) b->setToolTip(t);
}

}  // namespace brevanor
