/*
 * Builds modal message boxes that stack texts, run-time options and one bottom check box, and
 * reads the user's choices back into the caller's variables. An entry function creates a box,
 * fills it through its delegate, shows it and frees it. The delegate looks the frame up again on
 * each call, changes it, then fits the dialog's client area to it. In the frame, widths come
 * first, then captions, then vertical positions, since heights follow from wrapped text; the
 * scroll bar's hidden state steers these passes and can make them run again. The frame arrives in
 * InitialiserNCheckBox, so that step comes before any text or option is set.
 */
#include "ui/kit/windows/MessagesOptions.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The %d takes the rejected count. The upper bound 10 is written out in the text, so it has to
// follow NombreCasesTableau if that changes.
constexpr TChaineDeRessource RS_NombreOptions{"BVNCheckBox_RS_NombreOptions",
                                              "Nombre d'options invalide : %d (de 0 à 10)"};

// Pixels. DecalageNiveau is the indent for one option level, so level 2 starts at x = 16 in the
// options panel.
constexpr int LargeurDessin = 418, HauteurDessin = 279, EcartTextes = 15, EcartOptions = 4, DecalageNiveau = 8;

// Equal minimum and maximum pin the width, so that later caption changes can alter the height
// alone. The height is the natural one for the caption held now.
void PoserLargeurLibelle(TBVLabel* l, int largeur) {
  l->setMinimumWidth(largeur);
  l->setMaximumWidth(largeur);
  l->resize(largeur, l->HauteurNaturelle(largeur));
}

// The x of 15 is the left margin; CalculerLargeurs takes 30 off the frame width to leave the same
// on the right.
TBVLabel* CreerLibelle(QWidget* parent, bool gras) {
  auto* l = new TBVLabel(parent);
  l->setWordWrap(true);
  l->SetAutoSize(true);
  l->setFont(PoliceKit("Arial", 9, gras));
  l->SetCouleurPolice(0x000000);
  l->move(15, 0);
  return l;
}

TZoKPanel* CreerPanneau(QWidget* parent) {
  auto* p = new TZoKPanel(parent);
  p->SetBevelOuter(bvNone);
  p->SetBevelInner(bvNone);
  return p;
}

// A check box or radio button takes a new width and wraps its caption to it.
void ReplierCase(TBVCustomCBRB* c, int largeur) {
  // The caption is kept aside and put back last, when the new width is set and autosize is on
  // again, so that its height is worked out from that width. AjouterControle follows the same
  // order for a new control.
  const QString libelle = c->Caption();
  c->SetCaption(QString());
  c->SetAutoSize(false);
  c->resize(largeur, c->height());
  c->SetAutoSize(true);
  c->SetCaption(libelle);
}

}  // namespace

// --- The frame ----------------------------------------------------------------------------------

TFrameNCheckBox::TFrameNCheckBox(QWidget* parent) : TBVFrame(parent) {}

// Options holds plain pointers to children of the options panel. Deleting a QWidget takes it out
// of its parent, so the panel's own destruction does not free it a second time.
TFrameNCheckBox::~TFrameNCheckBox() {
  for (TOption& o : Options) delete o.Controle;
  Options.clear();
}

// Creates the controls, hides what starts empty and runs the passes once. With no text yet every
// label is hidden, so the first layout ends at y = 0 and the frame shrinks from 279 to HauteurMin,
// 118.
bool TFrameNCheckBox::ChargerRessource() {
  setMinimumSize(LargeurDessin, 118);
  setMaximumSize(LargeurDessin, 418);
  resize(LargeurDessin, HauteurDessin);
  setFont(PoliceKit("Arial", 9));
  FScrollBar = new TBVbsSkinScrollBar(this, Qt::Vertical);
  FScrollBar->resize(19, FScrollBar->height());
  FScrollBar->SetRange(0, 100, 1);
  // FPanelMessages is still null here and is read when the handler runs, which is why the handler
  // is attached after SetRange. A position of 40 puts the panel at y = -40.
  FScrollBar->OnChange = [this](QWidget*) { FPanelMessages->move(0, -FScrollBar->Position()); };
  FPanelMessages = CreerPanneau(this);
  FPanelMessages->setFont(PoliceKit("Arial", 9));
  FLabelTitreMessage = CreerLibelle(FPanelMessages, true);
  FLabelMessage = CreerLibelle(FPanelMessages, false);
  FLabelTitreQuestion = CreerLibelle(FPanelMessages, true);
  FLabelMessageQuestion = CreerLibelle(FPanelMessages, false);
  FPanelCheckBox = CreerPanneau(FPanelMessages);
  FPanelCheckBox->move(30, 0);
  FCheckBoxBas = new TBVSkinCheckBox(FPanelMessages);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->SetAutoSize(true);
  FCheckBoxBas->move(7, 0);
  // Both must be marked hidden before the passes below, which test isHidden to decide on the
  // options panel's space and on the width left beside the bar.
  FPanelCheckBox->hide();
  FScrollBar->hide();
  FPanelMessages->move(0, 0);
  // The message panel was created after the bar and would otherwise lie above it.
  FScrollBar->raise();
  CalculerLargeurs();
  AfficherTextes();
  EmpilerControles();
  Disposer();
  return true;
}

// The parent chain can change after construction, so the colour is taken again on a new parent and
// each time the frame is shown.
bool TFrameNCheckBox::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) PrendreCouleurParent();
  return TBVFrame::event(e);
}

// Climbs from the parent to the nearest panel and copies its colour to the two inner panels;
// without such an ancestor the colours stay. The null tests cover events that arrive before
// ChargerRessource has created the panels.
void TFrameNCheckBox::PrendreCouleurParent() {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* panneau = dynamic_cast<TZoKCustomPanel*>(w)) {
      if (FPanelMessages) FPanelMessages->SetColor(panneau->Color);
      if (FPanelCheckBox) FPanelCheckBox->SetColor(panneau->Color);
      return;
    }
}

// AjouterControle does not refuse duplicates: a second option of the same name cannot be reached
// by name until the first one is deleted.
QWidget* TFrameNCheckBox::Controle(const QString& nom) const {
  for (const TOption& o : Options)
    if (o.Nom.compare(nom, Qt::CaseInsensitive) == 0) return o.Controle;
  return nullptr;
}

// Horizontal pass. Without the bar, r is 0, texts get 418 - 30 = 388 and the options panel 373;
// with it, r is 19 + 2 = 21 and they get 367 and 352. It changes heights but places no text, so
// callers run Disposer afterwards.
void TFrameNCheckBox::CalculerLargeurs() {
  const int r = FScrollBar->isHidden() ? 0 : FScrollBar->width() + 2;
  resize(Largeur, height());  // the design's width constraints keep the frame itself 418 wide
  setMinimumHeight(HauteurMin);
  setMaximumHeight(HauteurMax);
  FPanelMessages->resize(Largeur - r, FPanelMessages->height());
  const int l = Largeur - 30 - r;
  for (TBVLabel* label : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
    PoserLargeurLibelle(label, l);
  ReplierCase(FCheckBoxBas, l);
  FPanelCheckBox->resize(l - 15, FPanelCheckBox->height());
  if (Options.empty()) return;
  // An indented control loses its indent from the width: at level 1 in a panel of 373 it gets 365.
  // Controls that are not a TBVCustomCBRB keep their size.
  for (const TOption& o : Options)
    if (auto* c = dynamic_cast<TBVCustomCBRB*>(o.Controle)) ReplierCase(c, FPanelCheckBox->width() - c->x());
  // Refolded captions may have changed height, so the options are stacked again before the panel's
  // height is used.
  EmpilerControles();
}

// An empty text hides its control, and Disposer then gives it neither height nor gap. Positions
// are not updated here; the caller runs Disposer next.
void TFrameNCheckBox::AfficherTextes() {
  auto poser = [](TBVLabel* l, const QString& texte) {
    l->setVisible(!texte.isEmpty());
    l->SetCaption(texte);
  };
  poser(FLabelTitreMessage, TitreMessage);
  poser(FLabelMessage, Message);
  poser(FLabelTitreQuestion, TitreQuestion);
  poser(FLabelMessageQuestion, MessageQuestion);
  FCheckBoxBas->setVisible(!LibelleCheckBoxBas.isEmpty());
  FCheckBoxBas->SetCaption(LibelleCheckBoxBas);
}

// Vertical pass. Example: a message 40 high gives y = 55; the options panel moves up 7 to 48, and
// with a height of 40 brings y to 93. A bottom check box 17 high goes to max(93, 118 - 17 - 4) =
// 97 and ends at 114, so the frame gets its minimum, 118.
void TFrameNCheckBox::Disposer() {
  ++Passes;
  FPanelMessages->move(FPanelMessages->x(), 0);
  int y = 0;
  for (TBVLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
    // isHidden reports the control's own mark. isVisible would be false for all of them while the
    // box is not on screen yet, which is when most layouts run.
    if (l->isHidden()) continue;
    l->move(l->x(), y);
    y += l->height() + EcartTextes;
  }
  if (!FPanelCheckBox->isHidden()) {
    if (y > 0) y -= 7;
    FPanelCheckBox->move(FPanelCheckBox->x(), y);
    y += FPanelCheckBox->height();
    if (FPanelCheckBox->height() != 0) y += 5;
  }
  if (!FCheckBoxBas->isHidden()) {
    // With little content the check box sits 4 pixels above the bottom of the minimum height; with
    // more, it follows directly under the rest.
    FCheckBoxBas->move(FCheckBoxBas->x(), std::max(y, HauteurMin - FCheckBoxBas->height() - 4));
    y = FCheckBoxBas->y() + FCheckBoxBas->height();
  }
  const bool barre = !FScrollBar->isHidden();
  // The bar's state disagrees with the height: it is switched, which changes the available width,
  // so everything is measured and placed again. This settles as long as narrower text is never
  // shorter: once the bar is shown, y stays above HauteurMax and the second pass goes through.
  if ((y <= HauteurMax && barre) || (y > HauteurMax && !barre)) {
    FScrollBar->setVisible(!barre);
    CalculerLargeurs();
    AfficherTextes();
    Disposer();
    return;
  }
  FPanelMessages->resize(FPanelMessages->width(), y);
  // std::clamp needs its lower bound not above its upper one, so a HauteurMin set above HauteurMax
  // wins here.
  Hauteur = std::clamp(y, HauteurMin, std::max(HauteurMin, HauteurMax));
  resize(width(), Hauteur);
  if (barre) {
    FScrollBar->setGeometry(Largeur - 18, 0, FScrollBar->width(), HauteurMax);
    // The range is the part that does not fit: for y = 500 and HauteurMax 418 it is 0 to 82, and
    // at 82 the panel's last row meets the frame's bottom edge.
    FScrollBar->SetRange(0, y - HauteurMax, 1);
    FScrollBar->SetPosition(0);
    FPanelMessages->move(0, 0);
  }
}

// Stacks in the order of Options and keeps each x, which carries the indent. Two options 17 high
// go to 0 and 21, y ends at 42 and the panel gets 40. Hidden options keep their place, since
// visibility is not tested.
void TFrameNCheckBox::EmpilerControles() {
  int y = 0;
  for (const TOption& o : Options) {
    o.Controle->move(o.Controle->x(), y);
    y += o.Controle->height() + EcartOptions;
  }
  FPanelCheckBox->resize(FPanelCheckBox->width(), y > 0 ? y - 2 : 0);
}

// Creates the control in the options panel, registers it and lays the frame out again. The
// returned pointer stays owned by the frame, and coche has no effect on a button.
QWidget* TFrameNCheckBox::AjouterControle(TGenreOption genre, const QString& libelle, int niveau, const QString& nom,
                                          int rang, bool coche, const TSurClicOption& surClic) {
  QWidget* controle = nullptr;
  if (genre == goBouton) {
    auto* b = new TBVbsSkinButton(FPanelCheckBox);
    b->SetGroupeAlignement(gaJustifieGauche);
    b->SetCaption(libelle);
    if (surClic) b->OnClick = surClic;
    controle = b;
  } else {
    TBVCustomCBRB* c = nullptr;
    if (genre == goCheckBox) {
      auto* k = new TBVSkinCheckBox(FPanelCheckBox);
      k->SetUseSkinFont(false);
      c = k;
    } else {
      auto* r = new TBVSkinRadioButton(FPanelCheckBox);
      r->SetUseSkinFont(false);
      c = r;
    }
    c->SetWordWrap(true);
    // Placed before the resize below, which takes the indent from c->x().
    c->move(niveau * DecalageNiveau, 0);
    // The starting state is set before the click handler is attached, so setting it cannot call
    // the handler.
    c->SetCoche(coche);
    if (surClic) c->OnClick = surClic;
    c->SetAutoSize(false);
    c->resize(FPanelCheckBox->width() - c->x(), c->height());
    c->SetAutoSize(true);
    c->SetCaption(libelle);
    controle = c;
  }
  if (genre == goBouton) controle->move(niveau * DecalageNiveau, 0);
  // Without a name the caption becomes the key for later lookups.
  const QString cle = nom.isEmpty() ? libelle : nom;
  const TOption option{cle, controle};
  // rang is a zero-based insertion index; a negative or too large one appends. The entry functions
  // pass 1, 2, 3 to an empty frame: 1 is above size 0, 2 above size 1, so the options land in
  // calling order.
  if (rang < 0 || rang > static_cast<int>(Options.size())) Options.push_back(option);
  else Options.insert(Options.begin() + rang, option);
  // A new Qt widget starts with the hidden mark; show clears it even before the box appears, so
  // NombreVisibles and NomVisible count the option.
  controle->show();
  EmpilerControles();
  // Must precede Disposer, which gives no space to a hidden panel.
  FPanelCheckBox->setVisible(!Options.empty());
  Disposer();
  return controle;
}

// Removes the first option of that name, whatever its kind; an unknown name changes nothing. The
// control is deleted at once, so pointers obtained from Controle or AjouterControle are dead
// afterwards.
void TFrameNCheckBox::SupprimerControle(const QString& nom) {
  const auto it = std::find_if(Options.begin(), Options.end(),
                               [&](const TOption& o) { return o.Nom.compare(nom, Qt::CaseInsensitive) == 0; });
  if (it == Options.end()) return;
  delete it->Controle;
  Options.erase(it);
  FPanelCheckBox->setVisible(!Options.empty());
  EmpilerControles();
  Disposer();
}

// --- The delegate -------------------------------------------------------------------------------

struct TBVCustomNCheckBox::TLien {
  // QPointer turns null by itself when the dialog is destroyed, and the delegate's operations then
  // find no frame.
  QPointer<TBVCustomBoiteDeDialogue> Dialogue;
};

TBVCustomNCheckBox::TBVCustomNCheckBox(TBVCustomBoiteDeDialogue* dialogue) : Lien(std::make_unique<TLien>()) {
  Lien->Dialogue = dialogue;
}

TBVCustomNCheckBox::~TBVCustomNCheckBox() { Lien->Dialogue = nullptr; }

TBVCustomBoiteDeDialogue* TBVCustomNCheckBox::Dialogue() const { return Lien->Dialogue.data(); }

// The frame is not cached, because the delegate is made in the box's constructor, before
// InitialiserNCheckBox asks for the frame.
TFrameNCheckBox* TBVCustomNCheckBox::Cadre() const {
  TBVCustomBoiteDeDialogue* d = Dialogue();
  return d ? dynamic_cast<TFrameNCheckBox*>(d->Cadre()) : nullptr;
}

// Uses the height computed by the last Disposer, so callers finish the layout before coming here.
void TBVCustomNCheckBox::AjusterBoite() const {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  // The box's client area takes the frame's size.
  Dialogue()->SetClientWidth(c->width());
  Dialogue()->SetClientHeight(c->HauteurCadre());
}

// Gives nullptr for an unknown name and also for a control that is not a TBVCustomCBRB. EstActif,
// SetActif and SetVisible go through Controle instead, so they reach buttons too.
TBVCustomCBRB* TBVCustomNCheckBox::Case(const QString& nom) const {
  TFrameNCheckBox* c = Cadre();
  return c ? dynamic_cast<TBVCustomCBRB*>(c->Controle(nom)) : nullptr;
}

// Common path of the five text setters; champ selects the frame's field. An equal value skips the
// layout, but the box is still fitted to the frame.
void TBVCustomNCheckBox::ChangerTexte(QString TFrameNCheckBox::*champ, const QString& v) {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  if (c->*champ != v) {
    c->*champ = v;
    c->AfficherTextes();
    c->Disposer();
  }
  AjusterBoite();
}

void TBVCustomNCheckBox::ChangerMesure(int TFrameNCheckBox::*champ, int v) {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  if (c->*champ != v) {
    c->*champ = v;
    // The new measure takes effect here first; captions and vertical positions depend on the
    // widths, so the order of these three calls matters.
    c->CalculerLargeurs();
    c->AfficherTextes();
    c->Disposer();
  }
  AjusterBoite();
}

QString TBVCustomNCheckBox::GetMessage() const { return Cadre() ? Cadre()->Message : QString(); }
QString TBVCustomNCheckBox::GetMessageQuestion() const { return Cadre() ? Cadre()->MessageQuestion : QString(); }
QString TBVCustomNCheckBox::GetLibelleCheckBoxBas() const { return Cadre() ? Cadre()->LibelleCheckBoxBas : QString(); }
QString TBVCustomNCheckBox::GetTitreMessage() const { return Cadre() ? Cadre()->TitreMessage : QString(); }
QString TBVCustomNCheckBox::GetTitreQuestion() const { return Cadre() ? Cadre()->TitreQuestion : QString(); }
void TBVCustomNCheckBox::SetMessage(const QString& v) { ChangerTexte(&TFrameNCheckBox::Message, v); }
void TBVCustomNCheckBox::SetMessageQuestion(const QString& v) { ChangerTexte(&TFrameNCheckBox::MessageQuestion, v); }
void TBVCustomNCheckBox::SetLibelleCheckBoxBas(const QString& v) {
  // The size is put back to 9 before the caption is set, so that the caption is measured with it.
  // The font family stays.
  if (TFrameNCheckBox* c = Cadre()) c->FCheckBoxBas->setFont(PoliceKit(c->FCheckBoxBas->font().family(), 9));
  ChangerTexte(&TFrameNCheckBox::LibelleCheckBoxBas, v);
}
void TBVCustomNCheckBox::SetTitreMessage(const QString& v) { ChangerTexte(&TFrameNCheckBox::TitreMessage, v); }
void TBVCustomNCheckBox::SetTitreQuestion(const QString& v) { ChangerTexte(&TFrameNCheckBox::TitreQuestion, v); }

bool TBVCustomNCheckBox::GetCheckBoxBasCochee() const { return Cadre() && Cadre()->FCheckBoxBas->Checked(); }
void TBVCustomNCheckBox::SetCheckBoxBasCochee(bool v) {
  if (TFrameNCheckBox* c = Cadre()) c->FCheckBoxBas->SetChecked(v);
}

bool TBVCustomNCheckBox::EstCoche(const QString& nom) const {
  TBVCustomCBRB* c = Case(nom);
  return c && c->Checked();
}
bool TBVCustomNCheckBox::EstActif(const QString& nom) const {
  QWidget* w = Cadre() ? Cadre()->Controle(nom) : nullptr;
  return w && w->isEnabled();
}
int TBVCustomNCheckBox::GetGroupeIndex(const QString& nom) const {
  auto* r = dynamic_cast<TBVCustomRadioButton*>(Case(nom));
  // Also 0 when the name is unknown or is not a radio button, so 0 alone does not prove that the
  // option exists.
  return r ? r->GroupeIndex : 0;
}
TSurClicOption TBVCustomNCheckBox::GetSurClic(const QString& nom) const {
  TBVCustomCBRB* c = Case(nom);
  return c ? c->OnClick : TSurClicOption();
}
void TBVCustomNCheckBox::SetCoche(const QString& nom, bool v) {
  if (TBVCustomCBRB* c = Case(nom)) c->SetChecked(v);
}
void TBVCustomNCheckBox::SetActif(const QString& nom, bool v) {
  if (QWidget* w = Cadre() ? Cadre()->Controle(nom) : nullptr) DefinirActivation(w, v);
}
void TBVCustomNCheckBox::SetGroupeIndex(const QString& nom, int v) {
  if (auto* r = dynamic_cast<TBVCustomRadioButton*>(Case(nom))) r->GroupeIndex = v;
}
void TBVCustomNCheckBox::SetSurClic(const QString& nom, const TSurClicOption& v) {
  if (TBVCustomCBRB* c = Case(nom)) c->OnClick = v;
}

// Counts the options alone; the bottom check box is not in Controles. The result is the upper
// bound for NomVisible's n.
int TBVCustomNCheckBox::NombreVisibles() const {
  TFrameNCheckBox* c = Cadre();
  if (!c) return 0;
  return static_cast<int>(std::count_if(c->Controles().begin(), c->Controles().end(),
                                        [](const TFrameNCheckBox::TOption& o) { return !o.Controle->isHidden(); }));
}

// n starts at 1 and is counted down on options that are not hidden. With A hidden, then B and C, 1
// gives B and 2 gives C; 3 gives an empty name.
QString TBVCustomNCheckBox::NomVisible(int n) const {
  TFrameNCheckBox* c = Cadre();
  if (!c || n < 1) return {};
  for (const TFrameNCheckBox::TOption& o : c->Controles())
    if (!o.Controle->isHidden() && --n == 0) return o.Nom;
  return {};
}

void TBVCustomNCheckBox::SetHauteurMin(int v) { ChangerMesure(&TFrameNCheckBox::HauteurMin, v); }
int TBVCustomNCheckBox::GetHauteurMin() const { return Cadre() ? Cadre()->HauteurMin : 0; }
void TBVCustomNCheckBox::SetHauteurMax(int v) { ChangerMesure(&TFrameNCheckBox::HauteurMax, v); }
int TBVCustomNCheckBox::GetHauteurMax() const { return Cadre() ? Cadre()->HauteurMax : 0; }
void TBVCustomNCheckBox::SetLargeur(int v) { ChangerMesure(&TFrameNCheckBox::Largeur, v); }
int TBVCustomNCheckBox::GetLargeur() const { return Cadre() ? Cadre()->Largeur : 0; }

void TBVCustomNCheckBox::AjouterCheckBox(const QString& libelle, int niveau, const QString& nom, int rang, bool coche,
                                         const TSurClicOption& surClic) {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  c->AjouterControle(TFrameNCheckBox::goCheckBox, libelle, niveau, nom, rang, coche, surClic);
  AjusterBoite();
}
void TBVCustomNCheckBox::AjouterRadioButton(const QString& libelle, int niveau, const QString& nom, int rang,
                                            bool coche, const TSurClicOption& surClic) {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  c->AjouterControle(TFrameNCheckBox::goRadioButton, libelle, niveau, nom, rang, coche, surClic);
  AjusterBoite();
}
void TBVCustomNCheckBox::AjouterBouton(const QString& libelle, const QString& nom, int rang,
                                       const TSurClicOption& surClic) {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  // Buttons have no level or checked state to pass, so they go in at the left edge, unchecked.
  c->AjouterControle(TFrameNCheckBox::goBouton, libelle, 0, nom, rang, false, surClic);
  AjusterBoite();
}
// The frame searches by name alone, so this removes radio buttons and buttons as well.
void TBVCustomNCheckBox::SupprimerCheckBox(const QString& nom) {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  c->SupprimerControle(nom);
  AjusterBoite();
}
void TBVCustomNCheckBox::SupprimerRadioButton(const QString& nom) { SupprimerCheckBox(nom); }

void TBVCustomNCheckBox::SetAllowGrayed(const QString& nom, bool v) {
  if (TBVCustomCBRB* c = Case(nom)) c->AllowGrayed = v;
}
TCheckBoxState TBVCustomNCheckBox::GetEtat(const QString& nom) const {
  TBVCustomCBRB* c = Case(nom);
  return c ? c->State() : cbUnchecked;
}
void TBVCustomNCheckBox::SetEtat(const QString& nom, TCheckBoxState e) {
  if (TBVCustomCBRB* c = Case(nom)) c->SetState(e);
}
void TBVCustomNCheckBox::SetVisible(const QString& nom, bool v) {
  if (QWidget* w = Cadre() ? Cadre()->Controle(nom) : nullptr) w->setVisible(v);
}

INCheckBox& CommeNCheckBox(QWidget* boite) {
  // A cross-cast: QWidget and TAvecNCheckBox are unrelated, and the object's real class joins
  // them. A null box also ends in bad_cast. The returned reference lives as long as the box.
  auto* avec = dynamic_cast<TAvecNCheckBox*>(boite);
  if (!avec) throw std::bad_cast();
  return *avec->NCheckBox;
}

// --- The five box classes -----------------------------------------------------------------------

namespace {

// Creation in two steps: InitialiserNCheckBox is virtual and, called after the constructor,
// reaches T's own override. Until release, the unique_ptr frees the box if that step throws;
// afterwards the pointer is handed to the caller.
template <class T, class... A>
T* CreerBoiteNCheckBox(QWidget* owner, A&&... args) {
  auto b = std::make_unique<T>(owner);
  b->InitialiserNCheckBox(std::forward<A>(args)...);
  return b.release();
}

}  // namespace

void TBVSkinBoiteDeDialogueNCheckBox::InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin,
                                                           const QString& titre) {
  // The frame class given here is the one TBVCustomNCheckBox::Cadre casts to; with another one,
  // the delegate's operations would do nothing.
  Initialiser(boutons, titre, &ClasseCadre<TFrameNCheckBox>, nullptr, skin);
}
TBVSkinBoiteDeDialogueNCheckBox* TBVSkinBoiteDeDialogueNCheckBox::Creer(QWidget* owner, TBVbsSkinData* skin,
                                                                        TBVBDBoutons boutons, const QString& titre) {
  return CreerBoiteNCheckBox<TBVSkinBoiteDeDialogueNCheckBox>(owner, boutons, skin, titre);
}

void TBVConfirmationNCheckBox::InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin) {
  CreerMessage(boutons, TitreConfirmation(), &ClasseCadre<TFrameNCheckBox>, skin);
}
TBVConfirmationNCheckBox* TBVConfirmationNCheckBox::Creer(QWidget* owner, TBVbsSkinData* skin, TBVBDBoutons boutons) {
  return CreerBoiteNCheckBox<TBVConfirmationNCheckBox>(owner, boutons, skin);
}

void TBVInterneNCheckBox::InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin) {
  CreerMessage(boutons, TitreInterne(), &ClasseCadre<TFrameNCheckBox>, skin);
}
TBVInterneNCheckBox* TBVInterneNCheckBox::Creer(QWidget* owner, TBVbsSkinData* skin, TBVBDBoutons boutons) {
  return CreerBoiteNCheckBox<TBVInterneNCheckBox>(owner, boutons, skin);
}

void TBVInformationNCheckBox::InitialiserNCheckBox(TBVbsSkinData* skin) {
  CreerInformation(TitreInformation(), &ClasseCadre<TFrameNCheckBox>, skin);
}
TBVInformationNCheckBox* TBVInformationNCheckBox::Creer(QWidget* owner, TBVbsSkinData* skin) {
  return CreerBoiteNCheckBox<TBVInformationNCheckBox>(owner, skin);
}

void TBVMrFicheNCheckBox::InitialiserNCheckBox(const QString& titre, TBVbsSkinData* skin) {
  CreerInformation(titre, &ClasseCadre<TFrameNCheckBox>, skin);
}
TBVMrFicheNCheckBox* TBVMrFicheNCheckBox::Creer(QWidget* owner, const QString& titre, TBVbsSkinData* skin) {
  return CreerBoiteNCheckBox<TBVMrFicheNCheckBox>(owner, titre, skin);
}

// --- Entry functions ----------------------------------------------------------------------------

namespace {

// Answers null when there is no kit context or no application object, and the boxes are then
// created without a skin. The context is tested before the display state is read.
TBVbsSkinData* SkinApplication() {
  if (ContexteKit() && EtatAffichages().Application) return EtatAffichages().Application->SkinPrincipale();
  return nullptr;
}

// Shows the box modally and answers the modal result of the pressed button.
int Montrer(TBVCustomBoiteDeDialogue& boite) { return ResultatDuBouton(&boite, boite.Executer()); }

// A Yes/No confirmation with the given texts and bottom check box.
int ConfirmerAvecCase(const QString& titre, const QString& message, const QString& titreQuestion,
                      const QString& question, const QString& libelle, bool demander, bool& coche) {
  // Not asking counts as a Yes, so the caller goes on as if the user had agreed, with coche as it
  // was.
  if (!demander) return mrYes;
  std::unique_ptr<TBVConfirmationNCheckBox> boite(TBVConfirmationNCheckBox::Creer(nullptr, SkinApplication()));
  // Refers to the delegate inside the box, so the state has to be read before boite goes out of
  // scope.
  INCheckBox& n = *boite->NCheckBox;
  n.SetTitreMessage(titre);
  n.SetMessage(message);
  n.SetTitreQuestion(titreQuestion);
  n.SetMessageQuestion(question);
  n.SetLibelleCheckBoxBas(libelle);
  n.SetCheckBoxBasCochee(coche);
  const int r = Montrer(*boite);
  // Any answer other than Yes leaves the caller's value as it was, even if the user changed the
  // check box.
  if (r == mrYes) coche = n.GetCheckBoxBasCochee();
  return r;
}

int AfficherMessageOptions(TFrameNCheckBox::TGenreOption genreOption, const QString& titre, const QString& message,
                           TypeTableauCheckBox& table, int nombre, bool demander, std::uint8_t boutons,
                           std::uint8_t genre) {
  // Comes before the demander test, so a wrong count throws even when no box would be shown.
  if (nombre < 0 || nombre > NombreCasesTableau)
    throw std::out_of_range(Formater(TexteRessource(RS_NombreOptions), {nombre}));
  // Answers what agreement would give for the kind: OK for an information, Yes for the others.
  if (!demander) return genre == 3 ? mrOk : mrYes;
  const TBVBDBoutons ensemble = BoutonsDialogueDuMessage(boutons);
  TBVbsSkinData* skin = SkinApplication();
  std::unique_ptr<TBVCustomBoiteDeDialogue> boite;
  if (genre == 1) boite.reset(TBVConfirmationNCheckBox::Creer(nullptr, skin, ensemble));
  else if (genre == 3) boite.reset(TBVInformationNCheckBox::Creer(nullptr, skin));
  else boite.reset(TBVSkinBoiteDeDialogueNCheckBox::Creer(nullptr, skin, ensemble));
  INCheckBox& n = CommeNCheckBox(boite.get());
  n.SetTitreMessage(titre);
  n.SetMessage(message);
  // Options are named by their number: entry table[0] becomes "1". The same names read the states
  // back after the box closes.
  for (int i = 1; i <= nombre; ++i) {
    const TypeTexteEventCheckedPourCheckBox& e = table[static_cast<std::size_t>(i - 1)];
    if (genreOption == TFrameNCheckBox::goCheckBox) n.AjouterCheckBox(e.Texte, 0, QString::number(i), i, e.Coche, e.Evenement);
    else n.AjouterRadioButton(e.Texte, 0, QString::number(i), i, e.Coche, e.Evenement);
  }
  const int r = Montrer(*boite);
  // The table is written back on Yes or OK alone; a No or a cancelled box leaves the entries as
  // they were.
  if (r == mrYes || r == mrOk)
    for (int i = 1; i <= nombre; ++i) table[static_cast<std::size_t>(i - 1)].Coche = n.EstCoche(QString::number(i));
  return r;
}

}  // namespace

int ConfirmationAvecCheckBox(const QString& message, const QString& libelle, bool demander, bool& coche) {
  return ConfirmerAvecCase({}, message, {}, {}, libelle, demander, coche);
}

int ConfirmationTitreAvecCheckBox(const QString& titre, const QString& message, const QString& libelle, bool demander,
                                  bool& coche) {
  return ConfirmerAvecCase(titre, message, {}, {}, libelle, demander, coche);
}

int ConfirmationQuestionAvecCheckBox(const QString& titre, const QString& message, const QString& titreQuestion,
                                     const QString& question, const QString& libelle, bool demander, bool& coche) {
  return ConfirmerAvecCase(titre, message, titreQuestion, question, libelle, demander, coche);
}

// Unlike the confirmations, the check box is read back whatever the result, since an information
// has no refusal to respect.
int InformationAvecCheckBox(const QString& message, const QString& libelle, bool demander, bool& coche) {
  if (!demander) return mrOk;
  std::unique_ptr<TBVInformationNCheckBox> boite(TBVInformationNCheckBox::Creer(nullptr, SkinApplication()));
  INCheckBox& n = *boite->NCheckBox;
  n.SetMessage(message);
  n.SetLibelleCheckBoxBas(libelle);
  n.SetCheckBoxBasCochee(coche);
  const int r = Montrer(*boite);
  coche = n.GetCheckBoxBasCochee();
  return r;
}

// Asks for one of two values with a pair of radio buttons that start in opposite states, so the
// current value is preselected.
int ConfirmationVraiFaux(const QString& titre, const QString& message, const QString& titreQuestion,
                         const QString& question, const QString& libelleVrai, const QString& libelleFaux,
                         bool demander, bool& valeur) {
  if (!demander) return mrYes;
  std::unique_ptr<TBVConfirmationNCheckBox> boite(TBVConfirmationNCheckBox::Creer(nullptr, SkinApplication()));
  INCheckBox& n = *boite->NCheckBox;
  n.SetTitreMessage(titre);
  n.SetMessage(message);
  n.SetTitreQuestion(titreQuestion);
  n.SetMessageQuestion(question);
  n.AjouterRadioButton(libelleVrai, 0, QStringLiteral("VRAI"), 1, valeur);
  n.AjouterRadioButton(libelleFaux, 0, QStringLiteral("FAUX"), 2, !valeur);
  const int r = Montrer(*boite);
  // One button is enough to decide: VRAI not checked means false. Without a Yes, valeur keeps what
  // it had.
  if (r == mrYes) valeur = n.EstCoche(QStringLiteral("VRAI"));
  return r;
}

int AfficherMessageNCheckBox(const QString& titre, const QString& message, TypeTableauCheckBox& table, int nombre,
                             bool demander, std::uint8_t boutons, std::uint8_t genre) {
  return AfficherMessageOptions(TFrameNCheckBox::goCheckBox, titre, message, table, nombre, demander, boutons, genre);
}

// Same path and same table as AfficherMessageNCheckBox; the option kind is the one difference.
int AfficherMessageNRadioButton(const QString& titre, const QString& message, TypeTableauCheckBox& table, int nombre,
                                bool demander, std::uint8_t boutons, std::uint8_t genre) {
  return AfficherMessageOptions(TFrameNCheckBox::goRadioButton, titre, message, table, nombre, demander, boutons,
                                genre);
}

}  // namespace brevanor
