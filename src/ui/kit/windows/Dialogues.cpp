/*
 * Builds and runs a frameless dialog whose title bar, content panel and button strip are stacked
 * by hand-computed geometry. Initialiser calls Construire, which creates the three parts, and this
 * has to happen before the title, colour or size setters, since they use those parts. Size changes
 * then go through TraiterRetaillement, with three guard flags keeping nested resizes from laying
 * out twice. The button set drives the strip's size, the window's minimum width and the code
 * recorded on closing. Executer waits in a local event loop that hideEvent or the destructor ends,
 * then answers BoutonPresse.
 */
#include "ui/kit/windows/Dialogues.h"

#include <QEventLoop>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "core/objects/Traduction.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

constexpr int BordDialogue = 8, HauteurPanneauBoutons = 30;

// Indexed by button code, so the rows follow the order of TBVBDBouton. Row 0 holds the place of
// BVBAucun, which LegendeBoutonBD refuses before reading the table. A new code needs a row here
// and in ResultatsBoutons, because a short initialiser list would leave empty entries without a
// compile error.
constexpr TChaineDeRessource LegendesBoutons[NombreBoutonsBD] = {
    {"", ""},
    {"BVDialogue_RS_BoutonOui", "&Oui"},
    {"BVDialogue_RS_BoutonOuiPourTous", "Oui pour tous"},
    {"BVDialogue_RS_BoutonNon", "&Non"},
    {"BVDialogue_RS_BoutonNonPourTous", "Non pour tous"},
    {"BVDialogue_RS_BoutonAnnuler", "&Annuler"},
    {"BVDialogue_RS_BoutonValider", "&Valider"},
    {"BVDialogue_RS_BoutonReessayer", "&Réessayer"},
    {"BVDialogue_RS_BoutonFermer", "&Fermer"},
    {"BVDialogue_RS_BoutonCreer", "&Créer"},
    {"BVDialogue_RS_BoutonInterrompre", "&Interrompre"},
};
// Same indexing: BVBYes (1) gives 6, while BVBOK (6) and BVBFermer (8) both give 1. BVBCreer and
// BVBInterrompre give 0, the same answer as a code out of range.
constexpr int ResultatsBoutons[NombreBoutonsBD] = {0, 6, 10, 7, 9, 2, 1, 4, 1, 0, 0};

// Code 0 is refused, so BVBAucun never counts as a member. A set of 10 (bits 1 and 3) contains
// BVBYes and BVBNo.
bool Contient(TBVBDBoutons ensemble, int code) { return code > 0 && code < NombreBoutonsBD && (ensemble >> code) & 1u; }

}  // namespace

int ResultatDuBouton(const TBVCustomBoiteDeDialogue*, int code) {
  return code >= 0 && code < NombreBoutonsBD ? ResultatsBoutons[code] : 0;
}

TBVCustomBoiteDeDialogue* BoiteDeDialogueParente(const QWidget* controle) {
  for (QWidget* p = controle ? controle->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(p)) return d;
  return nullptr;
}

QString LegendeBoutonBD(int code) {
  if (code <= 0 || code >= NombreBoutonsBD) return {};
  return QString::fromStdString(TexteRessource(LegendesBoutons[code]));
}

QString TBVCustomBoiteDeDialogue::ProprieteInutilisee() { return QStringLiteral("Inutilisé"); }

TBVCustomBoiteDeDialogue::TBVCustomBoiteDeDialogue(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), TArrondiDe(this), TSkinnableParLien(this) {
  Arrondi->FormerFenetre();
  auto* apercu = new TApercuClavier(this);
  // The lambda reads OnKeyDown at each key, so the handler that Construire installs later is the
  // one called.
  apercu->OnKeyDown = [this](int& touche, Qt::KeyboardModifiers m) {
    if (OnKeyDown) OnKeyDown(touche, m);
  };
}

// The skin callback captures this and must not outlive it. The loop is ended here because ~QWidget
// no longer reaches this class's hideEvent; Executer then sees its QPointer empty and leaves
// without touching the object.
TBVCustomBoiteDeDialogue::~TBVCustomBoiteDeDialogue() {
  Lien.SurChangementSkin = nullptr;
  if (Boucle) Boucle->exit(0);
}

// Kept apart from the constructor because Construire is virtual: called from the base constructor,
// it would not reach a descendant's override.
void TBVCustomBoiteDeDialogue::Initialiser(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre,
                                           const QImage* image, TBVbsSkinData* skin) {
  Construire(boutons, caption, cadre, image, skin);
}

void TBVCustomBoiteDeDialogue::Construire(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre,
                                          const QImage* image, TBVbsSkinData* skin) {
  const TJeuxCouleurs violette = JeuCouleursPredefini(8);
  GardeHauteur = GardeLargeur = false;
  Arrondi->RayonCourbure = 8;
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  Arrondi->RegionARefaire = true;
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 2;
  Arrondi->CouleurBordure.CouleurActive = violette.Foncee;
  // The callback stays off until the parts exist; otherwise setting the skin below could size a
  // half-built dialog. It is installed again after the first calculation.
  Lien.SurChangementSkin = nullptr;
  setContentsMargins(BordDialogue, BordDialogue, BordDialogue, BordDialogue);
  resize(424, 211);
  // This assignment is the whole Escape handling: replacing OnKeyDown after construction removes
  // it unless the new handler closes the dialog itself.
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers) {
    if (touche != Qt::Key_Escape) return;
    Fermer(CodeFermeture());
    touche = 0;
  };
  TitreAffiche = true;
  Barre = CreerPanneauTitre();
  // A title that changes height outside the resize handling moves the window's bottom.
  Barre->SurHauteurChange = [this](QWidget*, int ancienne, int nouvelle) {
    // During a layout, TraiterRetaillement makes up for the title's growth itself, so reacting
    // here too would count it twice. Outside one, a title going from 24 to 30 adds 6 to the window
    // and leaves the content height unchanged.
    if (EnRetaillement || GardeHauteur) return;
    GardeHauteur = true;
    resize(width(), height() + nouvelle - ancienne);
    GardeHauteur = false;
    TraiterRetaillement();
  };
  Contenu = new TBVCustomPanelArrondi(this);
  Contenu->Arrondi->ParentRayonCourbure = false;
  Contenu->Arrondi->ParentCoinsArrondis = false;
  Contenu->Arrondi->CoinsArrondis = 0;
  Contenu->Arrondi->Bordure = false;
  Contenu->show();
  Fond = violette.Claire;
  Contenu->SetColor(Fond);
  Barre->SetCaption(caption);
  setWindowTitle(caption);
  Ensemble = 0;
  Controles.fill(nullptr);
  Largeurs.fill(0);
  Actifs.fill(true);
  Actifs[BVBAucun] = false;
  BoutonPresse = BVBAucun;
  PanelBoutons = new TZoKPanel(this);
  PanelBoutons->BevelOuter = bvNone;
  PanelBoutons->BevelInner = bvNone;
  PanelBoutons->SetColor(Fond);
  PanelBoutons->show();
  TraiterRetaillement();
  if (skin) {
    Lien.SetBVSkinData(skin);
    CalculerPanneauBoutons();
  }
  Lien.SurChangementSkin = [this](TBVbsSkinData*) { CalculerPanneauBoutons(); };
  // SetBoutons reaches CalculerPanneauBoutons through CreerBoutons. An empty set needs the direct
  // call, which gives the strip a zero height.
  if (boutons) SetBoutons(boutons);
  else CalculerPanneauBoutons();
  if (image) Barre->SetImage(*image);
  if (cadre) SetCadre(cadre);
  else AjusterTaille();
  TraiterRetaillement();
}

void TBVCustomBoiteDeDialogue::PreparerPanneauTitre(TBVCustomPanelTitre* t) {
  t->SetPolice(PoliceKit("Arial", 9, true));
  t->SetBoutonAide(false);
  t->OnAideClick = [this] { if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(); };
  t->SetBoutonFermer(true);
  t->OnFermerClick = [this] {
    // The code is recorded before the handler runs, so the handler can read or replace it before
    // the window closes.
    BoutonPresse = CodeFermeture();
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick();
    CommandeSysteme(CommandeFermer);
  };
  t->SetBoutonConfiguration(false);
  t->OnConfigurationClick = [this] { if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(); };
  t->Arrondi->ParentCoinsArrondis = true;
  t->Arrondi->ParentRayonCourbure = true;
  t->Arrondi->RayonCourbure = Arrondi->RayonCourbure;
  t->Arrondi->CoinsArrondis = Arrondi->CoinsArrondis;
  t->SetVertAutoSize(true);
  t->SetVerticalAlignment(tvaCentre);
  t->SetBasculeCours(false);
  t->SetDegrade(false);
}

TBVCustomPanelTitre* TBVCustomBoiteDeDialogue::CreerPanneauTitre() {
  // Barre is still unassigned here, so an override must work on the strip it creates and not on
  // Barre.
  auto* t = new TBVPanelTitre(this);
  PreparerPanneauTitre(t);
  t->SetColor(JeuCouleursPredefini(8).Foncee);
  t->OnMouseDown = [this](QWidget*, QMouseEvent*) { DemarrerDeplacement(); };
  t->show();
  return t;
}

TBVFlatBoutonImage* TBVCustomBoiteDeDialogue::AjouterBoutonTitre(int position, const std::string& nom) {
  return Barre->AjouterBouton(position, nom);
}
void TBVCustomBoiteDeDialogue::SupprimerBoutonTitre(const std::string& nom) { Barre->RetirerBouton(nom); }

int TBVCustomBoiteDeDialogue::Executer() {
  // Set before show() because Qt does not apply a modality change to a window that is already
  // visible.
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop boucle;
  Boucle = &boucle;
  // A window freed while it shows ends its loop from its destructor: no answer then.
  const QPointer<QWidget> vivante(this);
  // OnShow runs inside show(), before Boucle is set. A handler that closes the dialog there finds
  // no loop to end, and this test avoids waiting for a hide that has already happened.
  if (isVisible()) boucle.exec();
  // Once the window is destroyed no member may be read, so this test comes before Boucle and
  // BoutonPresse are touched.
  if (!vivante) return BVBAucun;
  Boucle = nullptr;
  setWindowModality(Qt::NonModal);
  return BoutonPresse;
}

void TBVCustomBoiteDeDialogue::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (OnShow) ProtegerGestionnaire(OnShow);
}

void TBVCustomBoiteDeDialogue::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // Closing hides the window, and that hide ends Executer's wait; Fermer never touches the loop
  // itself.
  if (Boucle) Boucle->exit(0);
}

void TBVCustomBoiteDeDialogue::CommandeSysteme(int commande) {
  if (commande == CommandeDeplacer) DemarrerDeplacement();
  else if (commande == CommandeFermer) close();
}

void TBVCustomBoiteDeDialogue::DemarrerDeplacement() {
  // The handle is null until the native window exists; the move is then skipped.
  if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TBVCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::NoButton) DemarrerDeplacement();
}

void TBVCustomBoiteDeDialogue::Fermer(int code) {
  BoutonPresse = code;
  CommandeSysteme(CommandeFermer);
}

// Picks the code for Escape and the title's close button, the most cancelling one first. With Yes
// and No it is BVBNo; with OK alone it is BVBFermer, although that button is not in the set.
int TBVCustomBoiteDeDialogue::CodeFermeture() const {
  if (Contient(Ensemble, BVBCancel)) return BVBCancel;
  if (Contient(Ensemble, BVBNoToAll)) return BVBNoToAll;
  if (Contient(Ensemble, BVBNo)) return BVBNo;
  return BVBFermer;
}

// --- Sizes ------------------------------------------------------------------------------------

int TBVCustomBoiteDeDialogue::HauteurTitreT() const { return TitreAffiche && Barre ? Barre->y() - BordDialogue + Barre->height() + 4 : 0; }
int TBVCustomBoiteDeDialogue::HauteurBoutonsB() const { return PanelBoutons && Ensemble ? PanelBoutons->height() + 4 : 0; }
int TBVCustomBoiteDeDialogue::BordContenuE() const {
  return Contenu && Contenu->Arrondi->CoinsArrondis ? 2 * Contenu->BorderWidth : 0;
}

int TBVCustomBoiteDeDialogue::ClientWidth() const { return width() - 2 * BordDialogue - BordContenuE(); }
// With a height of 211, a title of 24 and a button strip of 30, and no rounded content border: 211
// - 16 - 28 - 34 = 133.
int TBVCustomBoiteDeDialogue::ClientHeight() const {
  return height() - 2 * BordDialogue - HauteurTitreT() - HauteurBoutonsB() - BordContenuE();
}

void TBVCustomBoiteDeDialogue::SetClientWidth(int v) {
  GardeLargeur = true;
  resize(v + BordContenuE() + 2 * BordDialogue, height());
  GardeLargeur = false;
  TraiterRetaillement();
}

void TBVCustomBoiteDeDialogue::SetClientHeight(int v) {
  // The guard holds back the layout that resizeEvent would start, so it runs once, after the final
  // size is set.
  GardeHauteur = true;
  resize(width(), v + HauteurTitreT() + HauteurBoutonsB() + BordContenuE() + 2 * BordDialogue);
  GardeHauteur = false;
  TraiterRetaillement();
}

void TBVCustomBoiteDeDialogue::AjusterTaille() {
  // Without a frame the content counts as 300 x 100, giving a window 316 wide and, with a title of
  // 24 and buttons, 178 high. The minimum width set from the buttons can still make it wider.
  const int l = CadreContenu ? CadreContenu->width() : 300, h = CadreContenu ? CadreContenu->height() : 100;
  GardeLargeur = GardeHauteur = true;
  resize(l + BordContenuE() + 2 * BordDialogue, h + HauteurTitreT() + HauteurBoutonsB() + BordContenuE() + 2 * BordDialogue);
  GardeLargeur = GardeHauteur = false;
  TraiterRetaillement();
}

void TBVCustomBoiteDeDialogue::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  TraiterRetaillement();
}

void TBVCustomBoiteDeDialogue::TraiterRetaillement() {
  if (GardeHauteur || GardeLargeur || EnRetaillement || !Barre) return;
  // Blocks re-entry: the resize below and the title's height callback both come back while this
  // pass is running.
  EnRetaillement = true;
  Arrondi->RegionARefaire = true;
  // Measured before the title is laid out, since Disposer may change its height and the content
  // must keep the old value.
  const int contenu = ClientHeight();
  const int largeurClient = width() - 2 * BordDialogue;
  if (TitreAffiche) {
    Barre->setGeometry(BordDialogue, BordDialogue, largeurClient, Barre->height());
    Barre->Disposer();
    // A title that grew pushes the window down instead of squeezing the content.
    const int hauteur = contenu + HauteurTitreT() + HauteurBoutonsB() + BordContenuE() + 2 * BordDialogue;
    if (hauteur != height()) resize(width(), hauteur);
  }
  const bool boutons = PanelBoutons && Ensemble;
  const int hauteurPanneau = PanelBoutons ? PanelBoutons->height() : 0;
  if (boutons)
    PanelBoutons->setGeometry(BordDialogue, height() - hauteurPanneau - 4, largeurClient, hauteurPanneau);
  // In a window 178 high with a title of 24 and a strip of 30, the content starts at 8 + 28 + 4 =
  // 40 and gets 178 - 8 - 30 - 40 = 100. The strip starts at 144, 4 below it. Without buttons the
  // strip's height is 0 and the formula still holds.
  const int haut = BordDialogue + HauteurTitreT() + (boutons ? 4 : 0);
  Contenu->setGeometry(BordDialogue, haut, largeurClient,
                       std::max(0, height() - BordDialogue - hauteurPanneau - haut));
  Contenu->Realigner();
  PlacerBoutons();
  EnRetaillement = false;
  update();
}

// --- Buttons ----------------------------------------------------------------------------------

void TBVCustomBoiteDeDialogue::SetBoutons(TBVBDBoutons boutons) {
  // Existing buttons are destroyed, so pointers obtained from Bouton() are invalid afterwards.
  // Actifs is left alone: a code disabled earlier comes back disabled.
  Ensemble = 0;
  Largeurs.fill(0);
  for (auto*& b : Controles) {
    delete b;
    b = nullptr;
  }
  // Keeps bits 1 to 10, dropping BVBAucun and unknown codes: 0xFFFF becomes 0x07FE.
  Ensemble = boutons & static_cast<TBVBDBoutons>(~BoutonBD(BVBAucun)) & ((1u << NombreBoutonsBD) - 1);
  CreerBoutons();
}

void TBVCustomBoiteDeDialogue::CreerBoutons() {
  if (!PanelBoutons) return;
  // isHidden() and not isVisible(), which is false for a child of a window not yet shown and would
  // leave the strip hidden for good.
  const bool visible = !PanelBoutons->isHidden();
  PanelBoutons->hide();
  for (int code = NombreBoutonsBD - 1; code >= 1; --code) CreerBouton(code);
  QWidget* precedent = nullptr;
  for (int code = 1; code < NombreBoutonsBD; ++code)
    if (Controles[code]) {
      // Buttons are created from the highest code down, so the tab order is set explicitly to rise
      // with the codes, matching left to right on screen.
      if (precedent) QWidget::setTabOrder(precedent, Controles[code]);
      precedent = Controles[code];
    }
  CalculerPanneauBoutons();
  PanelBoutons->setVisible(visible);
}

void TBVCustomBoiteDeDialogue::CreerBouton(int code) {
  if (!Contient(Ensemble, code) || !PanelBoutons) return;
  auto* b = new TBVbsSkinButton(PanelBoutons);
  b->SetCharteGraphique(false);
  b->SetCaption(LegendeBoutonBD(code));
  b->OnClick = [this, code](QWidget*) { Fermer(code); };
  b->setEnabled(Actifs[code]);
  // Measured after the caption is set and kept, because both the strip's width and the placement
  // use this stored value.
  Largeurs[code] = b->LargeurNaturelle();
  b->resize(Largeurs[code], b->height());
  b->show();
  Controles[code] = b;
}

TBVbsSkinButton* TBVCustomBoiteDeDialogue::Bouton(int code) const {
  return code > 0 && code < NombreBoutonsBD ? Controles[code] : nullptr;
}

void TBVCustomBoiteDeDialogue::CalculerPanneauBoutons() {
  if (!PanelBoutons) {
    setMinimumWidth(0);
    AjusterTaille();
    return;
  }
  int largeur = 0, hauteur = 0;
  PanelBoutons->SetBorderWidth(0);
  if (Ensemble) {
    hauteur = HauteurPanneauBoutons;
    largeur = 1;
    // Unskinned buttons of 70 and 80 give 1 + 72 + 82 = 155, skinned ones 151. The strip is
    // stretched to the client width later; this sum matters for the minimum width.
    for (int code = 1; code < NombreBoutonsBD; ++code)
      if (Contient(Ensemble, code)) largeur += Largeurs[code] + (Lien.AvecSkin() ? 0 : 2);
  }
  PanelBoutons->setGeometry(PanelBoutons->x(), PanelBoutons->y(), largeur, hauteur);
  setMinimumWidth(largeur + 2 * BordDialogue);
  AjusterTaille();
  PlacerBoutons();
}

// Works from the right edge with the highest code first. In a strip of 300 without skin, No (80)
// lands at 220 and Yes (70) at 148. The loop relies on Largeurs, so it must follow CreerBouton.
void TBVCustomBoiteDeDialogue::PlacerBoutons() {
  int curseur = PanelBoutons ? PanelBoutons->width() : ClientWidth();
  for (int code = NombreBoutonsBD - 1; code >= 1; --code) {
    TBVbsSkinButton* b = Controles[code];
    if (!Contient(Ensemble, code) || !b) continue;
    b->setGeometry(curseur - Largeurs[code], 0, Largeurs[code], b->height());
    curseur = b->x() - (Lien.AvecSkin() ? 0 : 2);
  }
}

void TBVCustomBoiteDeDialogue::ActiverBouton(int code, bool actif) {
  if (code <= 0 || code >= NombreBoutonsBD) return;
  // Remembered even when the set lacks that button; CreerBouton applies it if the button appears
  // later.
  Actifs[code] = actif;
  AppliquerActivations();
}

void TBVCustomBoiteDeDialogue::AppliquerActivations() {
  for (int code = NombreBoutonsBD - 1; code >= 1; --code)
    if (Controles[code]) Controles[code]->setEnabled(Actifs[code]);
  update();
}

void TBVCustomBoiteDeDialogue::FocaliserBouton(int code) {
  if (TBVbsSkinButton* b = Bouton(code)) b->setFocus();
  else if (PanelBoutons) PanelBoutons->setFocus();
}

// --- Frame, title, colours --------------------------------------------------------------------

void TBVCustomBoiteDeDialogue::SetCadre(TClasseCadre cadre) {
  delete CadreContenu;
  // Cleared at once because AjusterTaille reads the frame's size through this pointer.
  CadreContenu = nullptr;
  AjusterTaille();
  if (!cadre) return;
  CadreContenu = cadre(Contenu);
  // The frame stays unaligned while AjusterTaille measures its own size. Aligned first, it would
  // take the panel's size and the window would no longer fit it. A 500 x 240 frame gives a window
  // 516 wide.
  SetAlign(CadreContenu, alNone);
  AjusterTaille();
  SetAlign(CadreContenu, alClient);
  CadreContenu->show();
  Contenu->Realigner();
}

void TBVCustomBoiteDeDialogue::SetAvecTitre(bool v) {
  if (v == TitreAffiche) return;
  // Taken before TitreAffiche changes, as ClientHeight depends on it. Hiding a title of 24 then
  // shrinks the window by 28 and keeps the content's height.
  const int contenu = ClientHeight();
  TitreAffiche = v;
  Barre->setVisible(v);
  SetClientHeight(contenu);
  update();
}

void TBVCustomBoiteDeDialogue::SetCouleurFond(TColor c) {
  Fond = c;
  Contenu->SetColor(c);
  if (PanelBoutons) PanelBoutons->SetColor(c);
  Arrondi->RegionARefaire = true;
  update();
}

void TBVCustomBoiteDeDialogue::SetCouleurTitre(TColor c) { Barre->SetColor(c); }

void TBVCustomBoiteDeDialogue::SetCaption(const QString& texte) {
  Barre->SetCaption(texte);
  setWindowTitle(texte);
  // The new text may need another title height, so the parts are placed again.
  TraiterRetaillement();
}
QString TBVCustomBoiteDeDialogue::Caption() const { return Barre->Caption(); }
void TBVCustomBoiteDeDialogue::SetAide(bool v) { Barre->SetBoutonAide(v); }
bool TBVCustomBoiteDeDialogue::Aide() const { return Barre->BoutonAide(); }
void TBVCustomBoiteDeDialogue::SetConfiguration(bool v) { Barre->SetBoutonConfiguration(v); }
bool TBVCustomBoiteDeDialogue::Configuration() const { return Barre->BoutonConfiguration(); }
void TBVCustomBoiteDeDialogue::SetBoutonFermerTitre(bool v) { Barre->SetBoutonFermer(v); }
bool TBVCustomBoiteDeDialogue::BoutonFermerTitre() const { return Barre->BoutonFermer(); }
void TBVCustomBoiteDeDialogue::SetImage(const QImage& image) {
  Barre->SetImage(image);
  TraiterRetaillement();
}

void TBVCustomBoiteDeDialogue::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill covers the whole client area, so the outline has to be drawn after it.
  p.fillRect(rect(), VersQColor(Fond));
  Arrondi->DessinerContour(true, p, {0, 0, width(), height()}, Region);
}

}  // namespace brevanor
