/*
 * Builds two small modal entry forms in code, runs them and passes the typed value to the model. A
 * form comes from its Creer, which registers FormCreate as the constructor hook; FormCreate makes
 * and wires the controls. The opening function then sets Mode or Capacite, calls FormShow, centres
 * the form and executes it. Result 1 means validated, and other results end the operation with
 * false. The value is read before the form is destroyed, and the model's change runs after that.
 */
#include "ui/coursedialogs/FichesSaisieSelection.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "kernel/Traduire.h"
#include "model/people/Salles.h"
#include "ui/coursedialogs/models/SaisiesSelection.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/resources/EditionSalles.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr int fssLargeurBouton = 75, fssHauteurBouton = 25, fssHauteurEdit = 21, fssHauteurLibelle = 16;
constexpr int fssHautLibelle = 8, fssEcartEdit = 12, fssEcart = 4;
constexpr int fssLargeurSalle = 220, fssLargeurSpin = 70, fssHautSaisie = 12;

QString fssCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// A button closing the form with its modal result.
TBVbsSkinButton* fssBouton(TBVSkinFormArrondie* fiche, const char* objet, const char* cle, int resultat) {
  auto* b = new TBVbsSkinButton(fiche);
  b->setObjectName(objet);
  b->UseSkinSize = false;
  b->SetCaption(fssCle(cle));
  b->resize(fssLargeurBouton, fssHauteurBouton);
  // The click captures the form pointer and the result, so the button must not outlive its form.
  b->OnClick = [fiche, resultat](QWidget*) {
    // The result is stored before the form is hidden, so that code reacting to the hiding already
    // finds it.
    fiche->ModalResult = resultat;
    fiche->hide();
  };
  return b;
}

// The buttons at the right edge, their top at y; the client height ends at their bottom.
void fssPlacerBoutons(TBVSkinFormArrondie* fiche, TBVbsSkinButton* valider, TBVbsSkinButton* annuler, int y) {
  // The right edge comes from the client width, so callers set that width first. With a client
  // width of 220, Valider starts 145 pixels after the left margin and Annuler 70, the two
  // touching.
  const QMargins m = fiche->contentsMargins();
  const int droite = m.left() + fiche->ClientWidth();
  valider->move(droite - fssLargeurBouton, m.top() + y);
  annuler->move(droite - 2 * fssLargeurBouton, m.top() + y);
  fiche->SetClientHeight(y + fssHauteurBouton);
}

// Needs the final size, so it is called after FormShow. Without a primary screen the form stays
// where it is.
void fssCentrer(QWidget* f) {
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    f->move(ecran->availableGeometry().center() - QPoint(f->width() / 2, f->height() / 2));
}

}  // namespace

// ---- The information entry

TFicheSaisieRenseignement* TFicheSaisieRenseignement::Creer() {
  // The hook must be registered before the creation below, since FormCreate makes the controls
  // that the other methods use without a null test.
  EnregistrerConstructeurFenetreArrondie("TFicheSaisieRenseignement", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSaisieRenseignement*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheSaisieRenseignement>();
}

// Sets up what does not depend on the mode. Mode is assigned after creation, so the texts, sizes
// and echo are left to FormShow.
void TFicheSaisieRenseignement::FormCreate() {
  setObjectName("FicheSaisieRenseignement");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  PanelFond = new TBVSkinPanel(this);
  PanelFond->setObjectName("PanelFond");
  PanelFond->SetBevelOuter(bvNone);
  Label1 = new TBVLabel(PanelFond);
  Label1->setObjectName("Label1");
  EditRenseignement = new TBVbsSkinEdit(PanelFond);
  EditRenseignement->setObjectName("EditRenseignement");
  EditRenseignement->resize(EditRenseignement->width(), fssHauteurEdit);
  // Qt emits textEdited for the user's typing only, so the setText below does not re-enter this
  // handler. It does emit textChanged, which checks the password again in its capital form.
  QObject::connect(EditRenseignement, &QLineEdit::textEdited, this, [this](const QString& t) {
    // The password is typed in capitals: the text is turned as it is typed, the caret kept.
    if (!DescriptionSaisieRenseignement(Mode).MotDePasse || t == t.toUpper()) return;
    // setText sends the caret to the end. Typing "b" between the letters of "AC" gives "AbC" with
    // the caret at 2; without the restore it would jump to 3.
    const int curseur = EditRenseignement->cursorPosition();
    EditRenseignement->setText(t.toUpper());
    EditRenseignement->setCursorPosition(curseur);
  });
  QObject::connect(EditRenseignement, &QLineEdit::textChanged, this, [this] { EditRenseignementChange(); });
  QObject::connect(EditRenseignement, &QLineEdit::returnPressed, this, [this] { EditRenseignementKeyDown(); });
  BtnValider = fssBouton(this, "BtnValider", "FicSaisieRenseignementValider", 1);
  BtnValider->SetDefault(true);
  BtnAnnuler = fssBouton(this, "BtnAnnuler", "FicSaisieRenseignementAnnuler", 2);
  BtnAnnuler->Cancel = true;
}

// Mode must be set before this call. Heights stack from the top: label 8 to 24, edit from 36 to
// 57, panel height 61, buttons at 65, client height 90.
void TFicheSaisieRenseignement::FormShow() {
  const TDescriptionSaisieRenseignement& d = DescriptionSaisieRenseignement(Mode);
  SetCaption(fssCle(d.CleTitre));
  SetClientWidth(d.LargeurFiche);
  const QMargins m = contentsMargins();
  Label1->SetCaption(fssCle(d.CleLibelle));
  Label1->setGeometry(0, fssHautLibelle, d.LargeurFiche, fssHauteurLibelle);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  EditRenseignement->setMaxLength(static_cast<int>(d.LongueurMax));
  EditRenseignement->setEchoMode(d.MotDePasse ? QLineEdit::Password : QLineEdit::Normal);
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the first row
  // under the label.
  const int hautEdit = Label1->geometry().bottom() + 1 + fssEcartEdit;
  EditRenseignement->setGeometry((d.LargeurFiche - d.LargeurEdition) / 2, hautEdit, d.LargeurEdition, fssHauteurEdit);
  const int hauteurPanneau = hautEdit + fssHauteurEdit + fssEcart;
  PanelFond->setGeometry(m.left(), m.top(), d.LargeurFiche, hauteurPanneau);
  fssPlacerBoutons(this, BtnValider, BtnAnnuler, hauteurPanneau + fssEcart);
  EditRenseignement->clear();
  // Clearing an already empty field emits no textChanged, so the button's first state is set here.
  // A password starts refused; the other modes start enabled and stay so.
  BtnValider->setEnabled(!d.MotDePasse);
  EditRenseignement->setFocus();
}

std::string TFicheSaisieRenseignement::Texte() const { return EditRenseignement->text().toStdString(); }

// Only the password mode follows the typing. In the other modes an empty text can be validated and
// goes as it is to AppliquerSaisieRenseignement.
void TFicheSaisieRenseignement::EditRenseignementChange() {
  if (Mode == modesaisie::MotDePasse) BtnValider->setEnabled(ValidationSaisieRenseignementPossible(Mode, Texte()));
}

// Moves the focus to Valider without setting a modal result; a disabled button leaves the focus in
// the field.
void TFicheSaisieRenseignement::EditRenseignementKeyDown() {
  if (BtnValider->isEnabled()) BtnValider->setFocus();
}

bool OuvrirFicheSaisieRenseignement(TContexteModificationsListes& k, std::uint8_t mode) {
  if (ConsultationSeuleListes(k)) return false;
  // Declared outside the block so that it survives the form, which is destroyed before the model
  // applies the text.
  std::string texte;
  {
    const std::unique_ptr<TFicheSaisieRenseignement> f(TFicheSaisieRenseignement::Creer());
    f->Mode = mode;
    f->FormShow();
    fssCentrer(f.get());
    if (f->Executer() != 1) return false;
    texte = f->Texte();
    // The field is emptied once its text is copied, so a typed password does not stay in the
    // control until its destruction.
    f->EditRenseignement->clear();
  }
  return AppliquerSaisieRenseignement(k, mode, texte);
}

// ---- The room entry

TFicheSaisieSalle* TFicheSaisieSalle::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFicheSaisieSalle", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSaisieSalle*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheSaisieSalle>();
}

void TFicheSaisieSalle::FormCreate() {
  setObjectName("FicheSaisieSalle");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fssCle("FicSalleModifierLaSelection"));
  // Both uses share this width, and FormShow relies on it to centre the row and place the buttons.
  SetClientWidth(fssLargeurSalle);
  LabelSaisie = new TBVLabel(this);
  LabelSaisie->setObjectName("LabelSaisie");
  LabelSaisie->SetCaption(QStringLiteral("Saisie :"));
  Saisie = new TBVbsSkinSpinEdit(this);
  Saisie->setObjectName("Saisie");
  Saisie->resize(fssLargeurSpin, fssHauteurEdit);
  BtnValider = fssBouton(this, "BtnValider", "FicSalleValider", 1);
  BtnValider->SetDefault(true);
  BtnAnnuler = fssBouton(this, "BtnAnnuler", "FicSalleAnnuler", 2);
  BtnAnnuler->Cancel = true;
}

void TFicheSaisieSalle::FormShow(std::uint32_t valeur) {
  SetCaption(fssCle(Capacite ? "FicSalleSaisieCapacite" : "FicSalleSaisieNbSalle"));
  const QMargins m = contentsMargins();
  // The range goes in before the value, so the value is set against the bounds of the current use.
  Saisie->setRange(0, Capacite ? CapaciteMaxSaisieSalle : static_cast<int>(NombreDOccurencesMaxSalle));
  Saisie->setValue(static_cast<int>(valeur));
  // Measured after the caption is set. A label 50 wide gives (220 - 50 - 4 - 70) / 2 = 48 pixels
  // free on the left, and the same on the right.
  const int largeurLibelle = LabelSaisie->sizeHint().width();
  // The label and the field centred together on one row.
  const int gauche = m.left() + (ClientWidth() - largeurLibelle - fssEcart - fssLargeurSpin) / 2;
  // The label is 16 high against 21 for the field; the offset of 2 centres it on the field.
  LabelSaisie->setGeometry(gauche, m.top() + fssHautSaisie + (fssHauteurEdit - fssHauteurLibelle) / 2, largeurLibelle,
                           fssHauteurLibelle);
  Saisie->setGeometry(gauche + largeurLibelle + fssEcart, m.top() + fssHautSaisie, fssLargeurSpin, fssHauteurEdit);
  fssPlacerBoutons(this, BtnValider, BtnAnnuler, fssHautSaisie + fssHauteurEdit + fssHautSaisie);
  Saisie->setFocus();
}

bool OuvrirFicheSaisieSalle(TContexteModificationsListes& k, TContexteEditionSalles& edition, bool capacite) {
  if (ConsultationSeuleListes(k)) return false;
  std::int64_t valeur = 0;
  {
    const std::unique_ptr<TFicheSaisieSalle> f(TFicheSaisieSalle::Creer());
    // Set before FormShow, which picks the caption and the upper bound from it.
    f->Capacite = capacite;
    f->FormShow(ValeurInitialeSaisieSalle(k, capacite));
    fssCentrer(f.get());
    if (f->Executer() != 1) return false;
    valeur = f->Saisie->value();
  }
  // The selection is copied after the dialog: what the user sees selected is what changes.
  const std::vector<std::uint32_t> salles = SallesSelectionSaisie(k);
  // An empty selection, a value the model refuses or a missing base ends with false and no message
  // from here.
  if (salles.empty() || !ValeurSaisieSalleAdmise(capacite, valeur) || edition.Base == nullptr) return false;
  // Narrowed after the check: a negative number turned unsigned would become a huge count.
  const auto v = static_cast<std::uint32_t>(valeur);
  return capacite ? ModifierCapaciteSelectionSalles(edition, salles, v)
                  : ModifierNombreSallesSelectionSalles(edition, salles, v);
}

}  // namespace brevanor
