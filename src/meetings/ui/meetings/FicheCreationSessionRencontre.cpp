/*
 * Runs the dialog that creates a meeting session or edits its start, its length or the length of
 * its meetings. EditerSessionRencontreParDialogue builds the model and the dialog, binds the frame
 * to the model through Configurer, then repeats the validation until the model accepts or gives
 * up, or the user cancels. In between, the handlers pass entries to the model and Rafraichir
 * writes the model back into the controls. EnRafraichissement is raised during such writes so that
 * the handlers do not take them for entries.
 */
#include "meetings/ui/meetings/FicheCreationSessionRencontre.h"

#include <QLabel>
#include <cctype>

#include "kernel/Traduire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int fcsLargeur = 366, fcsHauteur = 293;

QString fcsTexte(const std::string& t) { return QString::fromStdString(t); }

QLabel* fcsLibelle(QWidget* parent, const char* cle, int x, int y, int largeur) {
  auto* l = new QLabel(fcsTexte(TraduireOuCle(cle)), parent);
  l->setGeometry(x, y + 2, largeur, 16);
  return l;
}

TBVbsSkinData* fcsSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

// The validation button belongs to the dialog around the frame, so it is looked up at each use; a
// frame outside a dialog gives null, which the callers test.
TBVbsSkinButton* fcsValider(const QWidget* fiche) {
  TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(fiche);
  return d != nullptr ? d->Bouton(BVBOK) : nullptr;
}

}  // namespace

// Digits go to the hours until the one allowed separator, then to the minutes: "17h05" gives 17 *
// 60 + 5 = 1025, "1h" gives 60, "45" stays 45 minutes, "1:75" and "1h2h" give -1. Spaces are
// skipped wherever they stand, and a text without a digit gives -1.
std::int32_t LireMinutes(const std::string& texte) {
  std::int32_t h = 0, m = 0, *courant = &h;
  bool separe = false, chiffre = false;
  for (const char c : texte) {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      // Tested before the multiplication, this bounds the value at 1440 * 10 + 9 = 14409, so
      // neither a long run of digits nor the later * 60 can overflow.
      if (*courant > 1440) return -1;
      *courant = *courant * 10 + (c - '0');
      chiffre = true;
    } else if (!separe && (c == 'h' || c == 'H' || c == ':')) {
      separe = true;
      courant = &m;
    } else if (c != ' ') {
      return -1;
    }
  }
  if (!chiffre) return -1;
  if (!separe) return h;
  return m >= 60 ? -1 : h * 60 + m;
}

TFicheCreationSessionRencontre::TFicheCreationSessionRencontre(QWidget* parent)
    : TBVSkinFrame(parent),
      EditLibelle(new TBVbsSkinEdit(this)),
      CalendrierSession(new TBVbsSkinMonthCalendar(this)),
      LabelPeriode(nullptr),
      ComboPeriode(new TBVbsSkinComboBox(this)),
      PanelDebutSession(new TBVbsSkinEdit(this)),
      PanelDureeSession(new TBVbsSkinEdit(this)),
      PanelDureeRencontre(new TBVbsSkinEdit(this)) {
  resize(fcsLargeur, fcsHauteur);
}

// Called once per frame: it creates labels, connects handlers and appends to PeriodesOffertes
// without clearing it. That list runs parallel to the combo's items and turns an item index back
// into a period number.
void TFicheCreationSessionRencontre::Configurer(TModeleDialogueSessionRencontre* modele) {
  ModeleDialogue = modele;
  TModeleDialogueSessionRencontre& m = *modele;
  const int gauche = 10, champ = 150;
  fcsLibelle(this, "FicCreationSessionRencontreNom", gauche, 8, 130);
  EditLibelle->setGeometry(champ, 8, 200, 20);
  EditLibelle->setMaxLength(static_cast<int>(LargeurLibelleSessionRencontre));
  fcsLibelle(this, "FicCreationSessionRencontreJour", gauche, 36, 130);
  CalendrierSession->setGeometry(champ, 36, 200, 150);
  CalendrierSession->FirstDayOfWeek = 1;
  LabelPeriode = fcsLibelle(this, "FicCreationSessionRencontrePeriode", gauche, 194, 130);
  ComboPeriode->setGeometry(champ, 194, 200, 20);
  fcsLibelle(this, "FicCreationSessionRencontreHeure", gauche, 220, 130);
  PanelDebutSession->setGeometry(champ, 220, 60, 20);
  fcsLibelle(this, "FicCreationSessionRencontreDuree", gauche, 244, 130);
  PanelDureeSession->setGeometry(champ, 244, 60, 20);
  fcsLibelle(this, "FicCreationSessionRencontreDureeRencontre", gauche, 268, 205);
  PanelDureeRencontre->setGeometry(champ + 70, 268, 60, 20);
  const std::vector<std::pair<std::uint32_t, std::string>> periodes = m.Periodes();
  for (const auto& [n, texte] : periodes) {
    PeriodesOffertes.push_back(n);
    ComboPeriode->addItem(fcsTexte(texte));
  }
  // textChanged also fires for a setText made by the code, hence the flag. The validation button
  // is set again after each change of the name.
  QObject::connect(EditLibelle, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (EnRafraichissement) return;
    ModeleDialogue->SaisirNom(t.toStdString());
    if (TBVbsSkinButton* ok = fcsValider(this)) ok->setEnabled(ModeleDialogue->ValiderActif());
  });
  // Enter in the name goes on to the validation button once it can be pressed.
  QObject::connect(EditLibelle, &QLineEdit::returnPressed, this, [this] {
    if (TBVbsSkinButton* ok = fcsValider(this); ok != nullptr && ok->isEnabled()) ok->setFocus(Qt::OtherFocusReason);
  });
  CalendrierSession->OnClick = CalendrierSession->OnDayClick = [this](QWidget*) {
    if (!EnRafraichissement) ModeleDialogue->ChoisirJour(CalendrierSession->Date());
  };
  QObject::connect(ComboPeriode, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (k >= 0 && k < static_cast<int>(PeriodesOffertes.size()))
      ModeleDialogue->ChoisirPeriode(PeriodesOffertes[static_cast<std::size_t>(k)]);
  });
  // Shared by the three time entries. A text that does not read is not passed on, and Rafraichir
  // then puts the model's value back in the field, so a mistyped entry does not stay on screen.
  const auto minutes = [this](TBVbsSkinEdit* e, auto saisir) {
    QObject::connect(e, &QLineEdit::editingFinished, this, [this, e, saisir] {
      if (EnRafraichissement) return;
      // An entry ended by Enter moves the focus on; one left by a click keeps the click's.
      const bool parEntree = e->hasFocus();
      const std::int32_t v = LireMinutes(e->text().toStdString());
      if (v >= 0) saisir(v);
      Rafraichir();
      if (parEntree) FocaliserApresSaisie();
    });
  };
  minutes(PanelDebutSession, [this](std::int32_t v) { ModeleDialogue->SaisirDebut(v); });
  minutes(PanelDureeSession, [this](std::int32_t v) { ModeleDialogue->SaisirDuree(v); });
  minutes(PanelDureeRencontre, [this](std::int32_t v) { (void)ModeleDialogue->SaisirDureeRencontre(v); });
  Rafraichir();
}

QWidget* TFicheCreationSessionRencontre::ChampDuMode() const {
  switch (ModeleDialogue != nullptr ? ModeleDialogue->Mode() : 0) {
    case 1: return PanelDebutSession;
    case 2: return PanelDureeSession;
    case 3: return PanelDureeRencontre;
    default: return EditLibelle;
  }
}

void TFicheCreationSessionRencontre::FocaliserApresSaisie() {
  TBVbsSkinButton* ok = fcsValider(this);
  QWidget* cible = ok != nullptr && ok->isEnabled() ? static_cast<QWidget*>(ok) : EditLibelle;
  // The entry left by this move is already taken.
  EnRafraichissement = true;
  cible->setFocus(Qt::OtherFocusReason);
  EnRafraichissement = false;
}

void TFicheCreationSessionRencontre::Rafraichir() {
  const TModeleDialogueSessionRencontre& m = *ModeleDialogue;
  EnRafraichissement = true;
  // setText moves the cursor to the end of the field, so a name that already matches is left
  // alone.
  if (EditLibelle->text().toStdString() != m.Nom()) EditLibelle->setText(fcsTexte(m.Nom()));
  CalendrierSession->SetDate(m.Fiche().Jour);
  // Stays -1, which leaves the combo without a current item, when the model's period is not among
  // those offered.
  int item = -1;
  for (std::size_t i = 0; i < PeriodesOffertes.size(); ++i)
    if (PeriodesOffertes[i] == m.Fiche().Periode) item = static_cast<int>(i);
  ComboPeriode->setCurrentIndex(item);
  LabelPeriode->setVisible(!PeriodesOffertes.empty());
  ComboPeriode->setVisible(!PeriodesOffertes.empty());
  PanelDebutSession->setText(fcsTexte(m.TexteDebut()));
  PanelDureeSession->setText(fcsTexte(m.TexteDuree()));
  PanelDureeRencontre->setText(fcsTexte(m.TexteDureeRencontre()));
  PanelDebutSession->setEnabled(m.DebutActif());
  PanelDureeSession->setEnabled(m.DureeActive());
  EnRafraichissement = false;
}

bool EditerSessionRencontreParDialogue(TNetBase* base, IServicesRencontres& services, std::uint8_t mode) {
  if (services.Consultation()) return false;
  // Declared before the dialog, so it is destroyed after the frame that keeps a pointer to it.
  TModeleDialogueSessionRencontre modele(base, &services, mode);
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), fcsTexte(TraduireOuCle(modele.CleTitre())),
      &ClasseCadre<TFicheCreationSessionRencontre>, nullptr, fcsSkin()));
  auto* fiche = dynamic_cast<TFicheCreationSessionRencontre*>(d->Cadre());
  if (fiche == nullptr) return false;
  const TGrilleSemaine g = GrilleDeBase(base);
  // The bounds of the year go in before Configurer, whose Rafraichir sets the calendar's day.
  fiche->CalendrierSession->SetDateMin(g.DebutAnnee);
  fiche->CalendrierSession->SetDateMax(g.FinAnnee);
  fiche->Configurer(&modele);
  d->SetClientWidth(fcsLargeur);
  d->SetClientHeight(fcsHauteur + 6);
  if (TBVbsSkinButton* ok = d->Bouton(BVBOK)) {
    ok->SetCaption(fcsTexte(TraduireOuCle(modele.CleValider())));
    ok->setEnabled(modele.ValiderActif());
  }
  if (TBVbsSkinButton* annuler = d->Bouton(BVBCancel))
    annuler->SetCaption(fcsTexte(TraduireOuCle("FicCreationSessionRencontreAnnuler")));
  // Shown, the dialog's focus is on the control its mode edits.
  d->OnShow = [fiche] { fiche->ChampDuMode()->setFocus(Qt::ActiveWindowFocusReason); };
  // A refused validation shows the dialog again, as the user left it.
  while (ResultatDuBouton(d.get(), d->Executer()) == mrOk) {
    // The model validates the name as the field shows it. A refusal goes back to Executer unless
    // the model has been abandoned; cancelling leaves the loop and returns false.
    modele.SaisirNom(fiche->EditLibelle->text().toStdString());
    if (modele.Valider()) return true;
    if (modele.Abandonnee()) return false;
  }
  return false;
}

}  // namespace brevanor
