/*
 * Builds the telephone panels of the identity sheets: a panel for one number, in an entry and a
 * display version, and a form that stacks three of them, also in two versions. The form holds the
 * numbers in Numeros, whose SurModification hook leads to TelephonesModifies, which pushes them
 * back into the panels. In the entry form the path also runs the other way: leaving an edit
 * commits its text, the form stores it in Numeros and then tells the owner. Layouts measure the
 * controls as they stand, so captions, images and visibility have to be set before Positionner
 * runs. Panels are created by each final class in its own Construire, and the form finds a panel's
 * kind in its Tag.
 */
#include "ui/kit/identity/Telephones.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "core/objects/Traduction.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor {

namespace {

// Without its leading "!", the first part is six pairs and five spaces, 17 characters;
// AppliquerMasque uses the same figure for its length limit and its sample text.
constexpr TChaineDeRessource RS_TelMAskTelephone{"BVSkinPanelTelephones_RS_MAskTelephone", "!99 99 99 99 99 99;0;-"};
constexpr TChaineDeRessource RS_TelClic{"BVSkinPanelTelephones_RS_Clic", "Envoyer un SMS"};
constexpr TChaineDeRessource RS_TelFixeComplet{"BVSkinPanelTelephones_RS_FixeComplet", "Téléphone fixe :"};
constexpr TChaineDeRessource RS_TelPortableComplet{"BVSkinPanelTelephones_RS_PortableComplet", "Téléphone portable :"};
constexpr TChaineDeRessource RS_TelBureauComplet{"BVSkinPanelTelephones_RS_BureauComplet", "Téléphone bureau :"};
constexpr TChaineDeRessource RS_TelSMS{"BVSkinPanelTelephones_RS_SMS", "SMS"};
constexpr TChaineDeRessource RS_TelAucunTelephone{"BVSkinPanelTelephones_RS_AucunTelephone", "Aucun téléphone renseigné"};
// The three short labels are padded with spaces to eight characters each, colon included; a
// changed text should keep that length.
constexpr TChaineDeRessource RS_TelFixe{"BVSkinPanelTelephones_RS_Fixe", "Fixe   :"};
constexpr TChaineDeRessource RS_TelPortable{"BVSkinPanelTelephones_RS_Portable", "Port.  :"};
constexpr TChaineDeRessource RS_TelBureau{"BVSkinPanelTelephones_RS_Bureau", "Bureau :"};

// The picture of the SMS button: a strip of five 18 x 18 looks.
constexpr const char* telephonesImageSMS = "TelephoneSMS";

QString telephonesTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

// Gives the size the widget has now, so a label must have its new caption before it is measured.
identite::TTaille telephonesTaille(const QWidget* w) { return {w->width(), w->height()}; }
// Sets the size as well as the position, unlike the move() used for the panels stacked in a form.
void telephonesPlacer(QWidget* w, const identite::TPlaceControle& p) { w->setGeometry(p.X, p.Y, p.Largeur, p.Hauteur); }

// The constructor's settings of every telephone panel: no caption, bevel nor border, the
// enabled state passed on, the parent's colour.
void telephonesPanneauNu(TBVCustomSkinPanel* p) {
  p->Caption.clear();
  p->SetBevelInner(bvNone);
  p->SetBevelOuter(bvNone);
  p->SetBorderWidth(0);
  p->SetBorderSingle(false);
  p->GestionActivation = true;
  // With no parent, or a parent of another type, the cast gives null and the panel keeps its own
  // colour.
  if (auto* parent = dynamic_cast<TZoKCustomPanel*>(p->parentWidget())) p->SetColor(parent->Color);
}

TBVLabel* telephonesLabel(QWidget* parent, const QFont& police) {
  auto* l = new TBVLabel(parent);
  l->setFont(police);
  l->SetParentColor(true);
  l->setWordWrap(false);
  // Automatic size makes the label follow its caption on a single line, which is the width the
  // layouts read.
  l->SetAutoSize(true);
  return l;
}

const TChaineDeRessource& telephonesLibelleComplet(TypeGenreTelephone g) {
  // A kind that is neither TGTFixe nor TGTPortable gets the office text; the short labels follow
  // the same rule.
  return g == TGTFixe ? RS_TelFixeComplet : g == TGTPortable ? RS_TelPortableComplet : RS_TelBureauComplet;
}
const TChaineDeRessource& telephonesLibelleCourt(TypeGenreTelephone g) {
  return g == TGTFixe ? RS_TelFixe : g == TGTPortable ? RS_TelPortable : RS_TelBureau;
}

// Runs the layout with the panel's AutoSize off meanwhile, then sizes the panel when it was on.
template <class F>
void telephonesSansTailleAuto(bool& tailleAuto, F&& positionner) {
  // The reference is the panel's own TailleAuto, which reads false while the layout runs. That is
  // why the callers copy it before the call and test the copy to decide on the resize.
  const bool avant = std::exchange(tailleAuto, false);
  positionner();
  tailleAuto = avant;
}

// The font in regular (or bold) style, without italics, underline or strike-out.
QFont telephonesPolice(QFont f, bool gras = false) {
  f.setBold(gras);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  return f;
}

}  // namespace

QString MasqueTelephoneDefaut() { return telephonesTexte(RS_TelMAskTelephone); }

// --- One number ---------------------------------------------------------------------------

TBVSkinPanelTelephone::TBVSkinPanelTelephone(QWidget* parent)
    : TBVCustomSkinPanel(parent), MasqueTexte(MasqueTelephoneDefaut()) {
  // No control is created here: a virtual call made from this constructor would not reach the
  // derived class, so each derived constructor calls its own Construire once this part exists.
  telephonesPanneauNu(this);
  setFocusPolicy(Qt::NoFocus);
}

QFont TBVSkinPanelTelephone::PoliceLibelle(bool gras) const { return telephonesPolice(font(), gras); }

void TBVSkinPanelTelephone::SetMasque(const QString& m) {
  if (m == MasqueTexte) return;
  MasqueTexte = m;
  // The stored number is left as it is; the derived class only formats it again with the new mask.
  AppliquerMasque();
}

void TBVSkinPanelTelephone::SetLibelle(const QString& l) {
  if (l == TexteLibelle) return;
  TexteLibelle = l;
  Positionner();
}

void TBVSkinPanelTelephone::SetNumero(const QString& n) {
  // An equal number is not skipped. ValiderNumero relies on this to rewrite the typed text in its
  // masked form even when the number itself has not changed. No event is raised from here.
  NumeroStocke = n;
  AppliquerNumero();
}

void TBVSkinPanelTelephone::SetAvecSMS(bool v) {
  if (v == SMSOffert) return;
  SMSOffert = v;
  // The button's state comes before the layout, which reserves its place according to whether it
  // is hidden.
  MettreAJourSMS();
  Positionner();
}

void TBVSkinPanelTelephone::SetAutoSize(bool v) {
  if (v == TailleAuto) return;
  TailleAuto = v;
  Positionner();
}

// --- Entry panel ----------------------------------------------------------------------------

TBVSkinPanelTelephoneEdition::TBVSkinPanelTelephoneEdition(QWidget* parent) : TBVSkinPanelTelephone(parent) {
  Construire();
}

// Positionner tests only Edit but also uses the label and the box, so it must not run until the
// box exists; it is therefore the last call. AppliquerMasque can run earlier because it touches
// nothing but the edit.
void TBVSkinPanelTelephoneEdition::Construire() {
  LabelLibelle = telephonesLabel(this, PoliceLibelle(false));
  Edit = new TBVbsSkinMaskEdit(this);
  Edit->setFocusPolicy(Qt::StrongFocus);
  Edit->resize(100, 18);
  Edit->installEventFilter(this);
  AppliquerMasque();
  Case = new TBVSkinCheckBox(this);
  Case->SetAutoSize(true);
  Case->SetParentColor(true);
  Case->SetTabStop(true);
  Case->SetWordWrap(false);
  Case->SetCaption(TexteSMS);
  Case->SetCoche(Coche);
  Case->setVisible(AvecSMS());
  // Set after SetCoche, so that restoring the stored tick cannot reach CaseCliquee and count as a
  // change by the user.
  Case->OnClick = [this](QWidget*) { CaseCliquee(); };
  Case->installEventFilter(this);
  setTabOrder(Edit, Case);
  Positionner();
}

void TBVSkinPanelTelephoneEdition::Detruire() {
  delete LabelLibelle;
  delete Edit;
  delete Case;
  // The pointers are cleared because the other methods test Edit or Case to know whether the
  // controls exist.
  LabelLibelle = nullptr;
  Edit = nullptr;
  Case = nullptr;
}

void TBVSkinPanelTelephoneEdition::Positionner() {
  if (!Edit) return;
  const bool auto_ = TailleAuto;
  telephonesSansTailleAuto(TailleAuto, [&] {
    LabelLibelle->SetCaption(Libelle());
    Case->setVisible(AvecSMS());
    const identite::TDispositionTelephoneEdition d = identite::DispositionTelephoneEdition(
        telephonesTaille(LabelLibelle), telephonesTaille(Edit), telephonesTaille(Case), AvecSMS());
    telephonesPlacer(LabelLibelle, d.Libelle);
    telephonesPlacer(Edit, d.Saisie);
    telephonesPlacer(Case, d.Case);
    // Uses the copy taken before the call, as TailleAuto is false at this point.
    if (auto_) resize(d.Panneau.Largeur, d.Panneau.Hauteur);
  });
}

void TBVSkinPanelTelephoneEdition::AppliquerMasque() {
  if (!Edit) return;
  const identite::TMasqueSaisie m = identite::LireMasque(Masque().toStdString());
  Edit->setInputMask(QString::fromStdString(identite::MasqueEnSaisie(m)));
  // With a mask, Qt takes the maximum length from the mask. Without one this limit applies, and it
  // has to follow setInputMask, which would otherwise replace it.
  if (m.Vide()) Edit->setMaxLength(17);
  // 100 pixels, or what the whole mask needs in the edit's font.
  const QString gabarit = QString::fromStdString(identite::FormaterAvecMasque(m, std::string(17, '0')));
  // The 10 pixels are added before the comparison: a sample 80 pixels wide gives 90 and the edit
  // stays at 100, while one of 104 pixels gives 114.
  Edit->resize(std::max(100, Edit->fontMetrics().horizontalAdvance(gabarit) + 10), Edit->height());
  AppliquerNumero();
}

void TBVSkinPanelTelephoneEdition::AppliquerNumero() {
  if (!Edit) return;
  // Writing the text raises no event of the panel, which commits on loss of focus and not on each
  // change of text. The cursor then goes back to the start of the mask.
  Edit->setText(QString::fromStdString(identite::FormaterAvecMasque(Masque().toStdString(), Numero().toStdString())));
  Edit->setCursorPosition(0);
}

void TBVSkinPanelTelephoneEdition::SetLibelleSMS(const QString& l) {
  TexteSMS = l;
  if (Case) Case->SetCaption(l);
  Positionner();
}

void TBVSkinPanelTelephoneEdition::SetSMSCoche(bool v) {
  // The value is kept even when there is no box, and Construire applies it later. It is also what
  // CaseCliquee compares with, so a tick set from here is not taken for a change by the user.
  Coche = v;
  if (Case) Case->SetCoche(v);
}

void TBVSkinPanelTelephoneEdition::ActiverSMS(bool active) {
  if (!Case) return;
  Case->setEnabled(active);
  // Disabling also removes the tick, and enabling does not bring it back. A caller that wants both
  // must call SetSMSCoche first and this method after it, as the entry form does.
  if (!active) {
    Case->SetCoche(false);
    Coche = false;
  }
}

void TBVSkinPanelTelephoneEdition::DonnerFocus() {
  // isVisibleTo(this) looks at the visibility inside the panel, so the choice holds even if the
  // panel itself is not on screen yet.
  if (Edit && Edit->isVisibleTo(this)) Edit->setFocus(Qt::TabFocusReason);
  else if (Case && Case->isVisibleTo(this)) Case->setFocus(Qt::TabFocusReason);
}

void TBVSkinPanelTelephoneEdition::ValiderNumero() {
  if (!Edit) return;
  const identite::TMasqueSaisie m = identite::LireMasque(Masque().toStdString());
  // displayText() is what the edit shows, with the mask's separators and blanks;
  // ValeurDuTexteMasque takes the number out of it using the same mask.
  const QString tape = QString::fromStdString(identite::ValeurDuTexteMasque(m, Edit->displayText().toStdString()));
  // Compared before SetNumero replaces the stored number. The flag is only ever raised here, so a
  // later commit without a change leaves it on. The event below is raised at each commit, changed
  // or not.
  EstModifie = EstModifie || tape != Numero();
  SetNumero(tape);
  if (SurNumeroModifie) ProtegerGestionnaire([&] { SurNumeroModifie(this); });
}

void TBVSkinPanelTelephoneEdition::CaseCliquee() {
  // The comparison needs the old Coche, so it comes before the assignment.
  EstModifie = EstModifie || Case->Checked() != Coche;
  Coche = Case->Checked();
  if (SurSMSModifie) ProtegerGestionnaire([&] { SurSMSModifie(this); });
  // The SMS choice is announced before the validation, so the owner has stored it by the time the
  // focus moves on. The exchange resets ClicSouris, so one mouse click validates once and a later
  // keyboard change does not.
  if (std::exchange(ClicSouris, false) && SurValidation) ProtegerGestionnaire([&] { SurValidation(this); });
}

bool TBVSkinPanelTelephoneEdition::eventFilter(QObject* o, QEvent* e) {
  if (o == Edit) {
    // Whatever takes the focus away commits the number, so Enter needs no commit of its own when
    // it moves to another control.
    if (e->type() == QEvent::FocusOut) {
      ValiderNumero();
    } else if (e->type() == QEvent::KeyRelease) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Enter goes to the SMS box when it can be used, and otherwise asks the form to validate.
        // A box disabled for lack of a number is thus passed over.
        if (Case && Case->isVisibleTo(this) && Case->isEnabled()) Case->setFocus(Qt::TabFocusReason);
        else if (SurValidation) ProtegerGestionnaire([&] { SurValidation(this); });
      }
    }
  } else if (o == Case) {
    // A click of the mouse validates the line; the keyboard only changes the box.
    if (e->type() == QEvent::MouseButtonRelease) ClicSouris = true;
    else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) ClicSouris = false;
  }
  return TBVSkinPanelTelephone::eventFilter(o, e);
}

// --- Display panel --------------------------------------------------------------------------

TBVSkinPanelTelephoneVisualisation::TBVSkinPanelTelephoneVisualisation(QWidget* parent)
    : TBVSkinPanelTelephone(parent), TexteHintSMS(telephonesTexte(RS_TelClic)) {
  Construire();
}

void TBVSkinPanelTelephoneVisualisation::Construire() {
  LabelLibelle = telephonesLabel(this, PoliceLibelle(false));
  LabelNumero = telephonesLabel(this, PoliceLibelle(true));
  LabelNumero->installEventFilter(this);
  Bouton = new TBVFlatBoutonImage(this);
  Bouton->resize(identite::TailleBoutonIdentite, identite::TailleBoutonIdentite);
  Espace = new TBVSkinPanel(this);
  telephonesPanneauNu(Espace);
  // The button and the spacer must both exist by now: MettreAJourSMS tests only the button but
  // also shows or hides the spacer.
  AppliquerNumero();
  AppliquerActivation();
}

void TBVSkinPanelTelephoneVisualisation::Detruire() {
  // Deleting through QWidget* is correct because its destructor is virtual, and null pointers are
  // accepted by delete.
  for (QWidget* w : std::initializer_list<QWidget*>{LabelLibelle, LabelNumero, Bouton, Espace}) delete w;
  LabelLibelle = LabelNumero = nullptr;
  Bouton = nullptr;
  Espace = nullptr;
}

QString TBVSkinPanelTelephoneVisualisation::NumeroAffiche() const {
  // Without a mask the number is shown as it was stored.
  if (Masque().isEmpty()) return Numero();
  return QString::fromStdString(identite::FormaterAvecMasque(Masque().toStdString(), Numero().toStdString()));
}

void TBVSkinPanelTelephoneVisualisation::MettreAJourSMS() {
  if (!Bouton) return;
  const bool visible = identite::BoutonVisible(AvecSMS(), Numero().isEmpty());
  Bouton->setVisible(visible);
  // The button can be shown yet disabled when the whole panel is; it then loses its hint and its
  // handler below.
  Bouton->setEnabled(visible && isEnabled());
  if (Graphique.isNull()) {
    Bouton->ChargerImageBouton(telephonesImageSMS);
  } else {
    Bouton->SetImage(&Graphique, true);
  }
  // Set after the image, so the button ends at the same size whichever picture it was given.
  Bouton->resize(identite::TailleBoutonIdentite, identite::TailleBoutonIdentite);
  Bouton->setCursor(cursor());
  if (Bouton->isEnabled()) {
    Bouton->setToolTip(TexteHintSMS);
    Bouton->OnClick = [this] {
      if (!Numero().isEmpty() && AvecSMS() && SurSMSClic) ProtegerGestionnaire([&] { SurSMSClic(this); });
    };
  } else {
    Bouton->setToolTip(QString());
    Bouton->OnClick = nullptr;
  }
  // The spacer is shown exactly when the button is not, so one of the two stands in front of the
  // number.
  Espace->setVisible(!visible);
}

void TBVSkinPanelTelephoneVisualisation::Positionner() {
  if (!LabelNumero) return;
  const bool auto_ = TailleAuto;
  telephonesSansTailleAuto(TailleAuto, [&] {
    LabelLibelle->SetCaption(Libelle());
    // isHidden() gives the button's own flag and stays right while the panel is not displayed,
    // which isVisible() would not.
    const bool avecBouton = Bouton && !Bouton->isHidden();
    const identite::TDispositionTelephoneVisualisation d = identite::DispositionTelephoneVisualisation(
        telephonesTaille(LabelLibelle), telephonesTaille(LabelNumero), avecBouton);
    telephonesPlacer(Bouton, d.Bouton);
    telephonesPlacer(Espace, d.Espaceur);
    telephonesPlacer(LabelLibelle, d.Libelle);
    telephonesPlacer(LabelNumero, d.Numero);
    if (auto_) {
      // The minimum goes first because resize() does not go below it: after a width of 180, a
      // number needing 120 would otherwise leave the panel at 180.
      setMinimumWidth(d.Panneau.Largeur);
      resize(d.Panneau.Largeur, d.Panneau.Hauteur);
    }
  });
}

void TBVSkinPanelTelephoneVisualisation::AppliquerMasque() {
  if (LabelNumero) LabelNumero->SetCaption(NumeroAffiche());
}

void TBVSkinPanelTelephoneVisualisation::AppliquerNumero() {
  // Caption, button, then layout: Positionner measures the label and looks at the button, so both
  // must be up to date.
  AppliquerMasque();
  MettreAJourSMS();
  Positionner();
}

void TBVSkinPanelTelephoneVisualisation::SetHintSMS(const QString& h) {
  if (h == TexteHintSMS) return;
  TexteHintSMS = h;
  MettreAJourSMS();
}

void TBVSkinPanelTelephoneVisualisation::SetGraphiqueSMS(const QImage& g) {
  Graphique = g;
  MettreAJourSMS();
}

void TBVSkinPanelTelephoneVisualisation::SetCurseurEdition(int c) {
  if (c == Curseur) return;
  Curseur = c;
  AppliquerActivation();
}

void TBVSkinPanelTelephoneVisualisation::AppliquerActivation() {
  if (!LabelNumero) return;
  // The editing cursor shows only on an enabled panel, in agreement with the event filter, which
  // ignores double-clicks on a disabled one.
  LabelNumero->setCursor(isEnabled() ? CurseurNomme(Curseur) : cursor());
  MettreAJourSMS();
  Positionner();
}

void TBVSkinPanelTelephoneVisualisation::changeEvent(QEvent* e) {
  TBVSkinPanelTelephone::changeEvent(e);
  // The button's handler and hint depend on the enabled state, so they are worked out again at
  // each change of it.
  if (e->type() == QEvent::EnabledChange) AppliquerActivation();
}

bool TBVSkinPanelTelephoneVisualisation::eventFilter(QObject* o, QEvent* e) {
  if (o == LabelNumero && e->type() == QEvent::MouseButtonDblClick && isEnabled() && SurEdition)
    ProtegerGestionnaire([&] { SurEdition(this); });
  return TBVSkinPanelTelephone::eventFilter(o, e);
}

// --- The three numbers --------------------------------------------------------------------

TBVSkinPanelTelephones::TBVSkinPanelTelephones(QWidget* parent)
    : TBVCustomSkinPanel(parent), Masque(MasqueTelephoneDefaut()) {
  telephonesPanneauNu(this);
  // The hook is set before the derived constructors build their panels; it calls
  // TelephonesModifies, where each form decides what to refresh.
  Numeros.SurModification = [this](TTelephones*) { TelephonesModifies(); };
}

void TBVSkinPanelTelephones::SetTelephones(const TTelephones& t) {
  // The panels are not touched here: their refresh depends on the SurModification hook set in the
  // constructor.
  Numeros.Assign(t);
}

void TBVSkinPanelTelephones::SetGenreTelephones(TypeGenresTelephones g) {
  // Unknown bits are removed before the comparison, so a value that differs only by such bits
  // changes nothing.
  g &= TousLesGenresTelephones;
  if (g == Genres) return;
  Genres = g;
  AppliquerVisibilite();
}

void TBVSkinPanelTelephones::SetMaskEdit(const QString& m) {
  if (m == Masque) return;
  Masque = m;
  for (TBVSkinPanelTelephone* p : Panneaux)
    if (p) p->SetMasque(m);
  // The new mask can change the width of the panels, so the stack is laid out again after they
  // have all received it.
  Positionner();
}

void TBVSkinPanelTelephones::SetGestionSMS(bool v) {
  if (v == SMS) return;
  SMS = v;
  // The SMS box or button is worked out in the derived AppliquerNumeros, so the numbers are simply
  // applied again.
  AppliquerNumeros();
}

void TBVSkinPanelTelephones::SetAutoSize(bool v) {
  if (v == TailleAuto) return;
  TailleAuto = v;
  Positionner();
}

void TBVSkinPanelTelephones::LibererPanneaux() {
  // The reference lets the loop clear the array's own entries, which the other methods test for
  // null.
  for (TBVSkinPanelTelephone*& p : Panneaux) {
    delete p;
    p = nullptr;
  }
}

void TBVSkinPanelTelephones::AppliquerNumeros() {
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre)
    if (Panneaux[g]) Panneaux[g]->SetNumero(QString::fromStdString(Numeros.TelephoneDuGenre(g)));
}

void TBVSkinPanelTelephones::AppliquerVisibilite() {
  // True when no kind is asked for or when there is no number. The entry form creates neither the
  // label nor the spacer, hence the null tests.
  const bool rien = Genres == 0 || Numeros.EstVide();
  if (Libelle) Libelle->setVisible(rien);
  if (Espace) Espace->setVisible(rien);
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre)
    if (Panneaux[g]) Panneaux[g]->setVisible(ContientGenre(Genres, g));
  Positionner();
}

identite::TTaille TBVSkinPanelTelephones::Positionner() {
  std::vector<identite::TTaille> tailles;
  std::vector<TBVSkinPanelTelephone*> montres;
  // The two vectors grow together, so entry i of the computed layout belongs to panel i of
  // montres. Hidden panels are left out of both and take no room.
  for (TBVSkinPanelTelephone* p : Panneaux)
    if (p && !p->isHidden()) {
      tailles.push_back(telephonesTaille(p));
      montres.push_back(p);
    }
  const bool avecEspace = Espace && !Espace->isHidden();
  const bool avecLibelle = Libelle && !Libelle->isHidden();
  const identite::TDispositionTelephones d = identite::DispositionTelephones(
      avecEspace, avecLibelle, Libelle ? telephonesTaille(Libelle) : identite::TTaille{}, tailles);
  if (avecEspace) telephonesPlacer(Espace, d.Espaceur);
  if (avecLibelle) telephonesPlacer(Libelle, d.Libelle);
  for (std::size_t i = 0; i < montres.size(); ++i) montres[i]->move(d.Panneaux[i].X, d.Panneaux[i].Y);
  if (TailleAuto) resize(std::max(1, d.Taille.Largeur), std::max(1, d.Taille.Hauteur));
  // The size needed is returned even with AutoSize off, when the panel itself is not resized.
  return d.Taille;
}

// --- Entry form -----------------------------------------------------------------------------

TBVSkinPanelTelephonesEdition::TBVSkinPanelTelephonesEdition(QWidget* parent) : TBVSkinPanelTelephones(parent) {
  Construire();
}

TBVSkinPanelTelephoneEdition* TBVSkinPanelTelephonesEdition::PanneauEdition(TypeGenreTelephone g) const {
  // The cast holds because this form's Construire puts nothing but entry panels in the array; a
  // value past TGTBureau gives null instead of reading outside it.
  return g <= TGTBureau ? static_cast<TBVSkinPanelTelephoneEdition*>(Panneaux[g]) : nullptr;
}

bool TBVSkinPanelTelephonesEdition::Modifie() const {
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre)
    if (PanneauEdition(g) && PanneauEdition(g)->Modifie()) return true;
  return false;
}

void TBVSkinPanelTelephonesEdition::Construire() {
  // Old panels go first, so Construire can be run again without leaving a second set on the form.
  LibererPanneaux();
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre) {
    auto* p = new TBVSkinPanelTelephoneEdition(this);
    // The Tag keeps the kind, from which NumeroModifie and Validation find out which number they
    // are dealing with.
    p->Tag = g;
    p->SetMasque(MaskEdit());
    p->SetNumero(QString::fromStdString(Numeros.TelephoneDuGenre(g)));
    p->SetLibelle(telephonesTexte(telephonesLibelleComplet(g)));
    p->SurNumeroModifie = [this, p](QWidget*) { NumeroModifie(p); };
    p->SurValidation = [this, p](QWidget*) { Validation(p); };
    if (g == TGTPortable) {
      p->SetAvecSMS(GestionSMS());
      p->SetSMSCoche(Numeros.AccepteSMS());
      p->SetLibelleSMS(telephonesTexte(RS_TelSMS));
      // Follows SetSMSCoche because an empty mobile number must end with the box unticked, and
      // ActiverSMS(false) is what removes the tick.
      p->ActiverSMS(!Numeros.Portable().empty());
      p->SurSMSModifie = [this, p](QWidget*) {
        // Stored first, so the owner's handler finds Numeros already up to date and receives the
        // value held there.
        Numeros.SetAccepteSMS(p->SMSCoche());
        if (SMSChanged) ProtegerGestionnaire([&] { SMSChanged(Numeros.AccepteSMS()); });
      };
    }
    p->SetAutoSize(true);
    p->setVisible(ContientGenre(GenreTelephones(), g));
    Panneaux[g] = p;
  }
  Positionner();
}

void TBVSkinPanelTelephonesEdition::NumeroModifie(TBVSkinPanelTelephoneEdition* p) {
  const auto g = static_cast<TypeGenreTelephone>(p->Tag);
  // Taken as a copy before the number is stored, since storing it can refresh the panels through
  // SurModification while the value is still needed below.
  const std::string numero = p->Numero().toStdString();
  Numeros.SetTelephoneDuGenre(g, numero);
  if (g == TGTPortable) {
    if (Numeros.AccepteSMS()) {
      // An emptied mobile number drops the SMS choice (without a refresh of the panels).
      auto surModification = std::exchange(Numeros.SurModification, nullptr);
      Numeros.SetAccepteSMS(identite::AccepteSMSApresSaisie(true, numero.empty()));
      Numeros.SurModification = std::move(surModification);
    }
    p->ActiverSMS(identite::CaseSMSActivable(numero.empty()));
  }
  // The owner is told last, once the number, the SMS choice and the box agree.
  if (TelephoneDuGenreChanged) ProtegerGestionnaire([&] { TelephoneDuGenreChanged(g, numero); });
}

void TBVSkinPanelTelephonesEdition::Validation(TBVSkinPanelTelephoneEdition* p) {
  // Starts at the kind after this one and skips hidden panels. From the office panel, the last
  // kind, the loop has nothing to visit and the number is committed directly.
  for (int g = p->Tag + 1; g <= TGTBureau; ++g)
    if (Panneaux[g] && !Panneaux[g]->isHidden()) {
      // Leaving the edit commits the number.
      PanneauEdition(static_cast<TypeGenreTelephone>(g))->DonnerFocus();
      return;
    }
  p->ValiderNumero();
}

void TBVSkinPanelTelephonesEdition::AppliquerNumeros() {
  // The base writes the numbers, then the mobile panel's SMS state is set. Tick before activation,
  // so that an emptied number still ends unticked.
  TBVSkinPanelTelephones::AppliquerNumeros();
  if (TBVSkinPanelTelephoneEdition* p = PanneauEdition(TGTPortable)) {
    p->SetAvecSMS(GestionSMS());
    p->SetSMSCoche(Numeros.AccepteSMS());
    p->ActiverSMS(identite::CaseSMSActivable(Numeros.Portable().empty()));
  }
  Positionner();
}

// Visibility is left alone: here a kind stays on screen with an empty number, so that one can be
// typed.
void TBVSkinPanelTelephonesEdition::TelephonesModifies() { AppliquerNumeros(); }

// --- Display form ---------------------------------------------------------------------------

TBVSkinPanelTelephonesVisualisation::TBVSkinPanelTelephonesVisualisation(QWidget* parent)
    : TBVSkinPanelTelephones(parent), TexteHintSMS(telephonesTexte(RS_TelClic)) {
  Construire();
}

TBVSkinPanelTelephoneVisualisation* TBVSkinPanelTelephonesVisualisation::PanneauVisualisation(
    TypeGenreTelephone g) const {
  return g <= TGTBureau ? static_cast<TBVSkinPanelTelephoneVisualisation*>(Panneaux[g]) : nullptr;
}

void TBVSkinPanelTelephonesVisualisation::AppliquerHintEdition(QWidget* w) const { w->setToolTip(TexteHintEdition); }

void TBVSkinPanelTelephonesVisualisation::Construire() {
  LibererPanneaux();
  // On the first call both pointers are null, which delete accepts; on a later one the old label
  // and spacer are replaced.
  delete Libelle;
  delete Espace;
  Libelle = telephonesLabel(this, telephonesPolice(font()));
  Libelle->SetCaption(telephonesTexte(RS_TelAucunTelephone));
  Libelle->installEventFilter(this);
  AppliquerHintEdition(Libelle);
  Espace = new TBVSkinPanel(this);
  telephonesPanneauNu(Espace);
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre) {
    auto* p = new TBVSkinPanelTelephoneVisualisation(this);
    p->Tag = g;
    p->SetMasque(MaskEdit());
    p->SetLibelle(telephonesTexte(telephonesLibelleCourt(g)));
    p->SetCurseurEdition(Curseur);
    // The events of the single panels are passed on with the form as sender, so the owner deals
    // with one widget whichever number was clicked.
    p->SurEdition = [this](QWidget*) {
      if (SurEdition) ProtegerGestionnaire([&] { SurEdition(this); });
    };
    p->SurSMSClic = [this](QWidget*) {
      if (SurSMSClic) ProtegerGestionnaire([&] { SurSMSClic(this); });
    };
    AppliquerHintEdition(p);
    if (g == TGTPortable) {
      p->SetHintSMS(TexteHintSMS);
      p->SetGraphiqueSMS(Graphique);
    }
    p->SetNumero(QString::fromStdString(Numeros.TelephoneDuGenre(g)));
    p->SetAutoSize(true);
    Panneaux[g] = p;
  }
  // No panel is shown or hidden in the loop above; AppliquerVisibilite does it once the numbers
  // are in place.
  AppliquerNumeros();
  AppliquerVisibilite();
}

void TBVSkinPanelTelephonesVisualisation::AppliquerNumeros() {
  TBVSkinPanelTelephones::AppliquerNumeros();
  if (TBVSkinPanelTelephoneVisualisation* p = PanneauVisualisation(TGTPortable))
    p->SetAvecSMS(identite::AvecSMSVisualisation(Numeros.AccepteSMS(), ContientGenre(GenreTelephones(), TGTPortable),
                                                 Numeros.Portable().empty(), GestionSMS()));
  Positionner();
}

void TBVSkinPanelTelephonesVisualisation::AppliquerVisibilite() {
  TBVSkinPanelTelephones::AppliquerVisibilite();
  // The base has shown the chosen kinds, and this pass hides those without a number: with a fixed
  // and an office number but no mobile, two panels remain. The base laid out the stack before
  // that, hence the second Positionner.
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre)
    if (Panneaux[g]) Panneaux[g]->setVisible(ContientGenre(GenreTelephones(), g) && !Numeros.TelephoneDuGenre(g).empty());
  Positionner();
}

void TBVSkinPanelTelephonesVisualisation::TelephonesModifies() {
  // Visibility can come first because it reads Numeros, not the panels. AppliquerNumeros then ends
  // with a layout that measures the new texts.
  AppliquerVisibilite();
  AppliquerNumeros();
}

void TBVSkinPanelTelephonesVisualisation::SetGraphiqueSMS(const QImage& g) {
  // Kept in the form too, so Construire can hand it to a new mobile panel.
  Graphique = g;
  if (TBVSkinPanelTelephoneVisualisation* p = PanneauVisualisation(TGTPortable)) p->SetGraphiqueSMS(g);
}

void TBVSkinPanelTelephonesVisualisation::SetHintSMS(const QString& h) {
  if (h == TexteHintSMS) return;
  TexteHintSMS = h;
  if (TBVSkinPanelTelephoneVisualisation* p = PanneauVisualisation(TGTPortable)) p->SetHintSMS(h);
}

void TBVSkinPanelTelephonesVisualisation::SetCurseurEdition(int c) {
  if (c == Curseur) return;
  Curseur = c;
  // The text shown when there is no number also answers a double-click, so it takes the same
  // cursor as the numbers.
  if (Libelle) Libelle->setCursor(CurseurNomme(c));
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre)
    if (TBVSkinPanelTelephoneVisualisation* p = PanneauVisualisation(g)) p->SetCurseurEdition(c);
}

void TBVSkinPanelTelephonesVisualisation::SetHintEdition(const QString& h) {
  TexteHintEdition = h;
  if (Libelle) AppliquerHintEdition(Libelle);
  for (TBVSkinPanelTelephone* p : Panneaux)
    if (p) AppliquerHintEdition(p);
}

// Runs a real layout rather than just reading a size: the controls are placed, and the panel is
// resized too when AutoSize is on.
int TBVSkinPanelTelephonesVisualisation::HauteurNecessaire() { return Positionner().Hauteur; }
int TBVSkinPanelTelephonesVisualisation::LargeurNecessaire() { return Positionner().Largeur; }

bool TBVSkinPanelTelephonesVisualisation::eventFilter(QObject* o, QEvent* e) {
  // When no number panel is visible, this label is where the user can double-click to ask for an
  // edit.
  if (o == Libelle && e->type() == QEvent::MouseButtonDblClick && SurEdition)
    ProtegerGestionnaire([&] { SurEdition(this); });
  return TBVSkinPanelTelephones::eventFilter(o, e);
}

}  // namespace brevanor
