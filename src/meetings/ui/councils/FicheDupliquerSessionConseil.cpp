/*
 * Runs the dialog that copies a council session: a free function creates the rules model and the
 * dialog, binds the frame to the model, then runs the dialog until the model accepts the values or
 * the user gives up. The frame keeps no values of its own: edits go into the model, and Montrer
 * copies the model back into the controls. A flag raised during that copy stops the click and date
 * handlers from writing back. Configurer must come before Montrer, which dereferences the model
 * pointer.
 */
#include "meetings/ui/councils/FicheDupliquerSessionConseil.h"

#include <QLabel>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int fdsLargeur = 373, fdsChamp = 150;

QString fdsTexte(const std::string& t) { return QString::fromStdString(t); }

// The context is tested before the display state is read; without a context or an application the
// dialog gets a null skin.
TBVbsSkinData* fdsSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

}  // namespace

TFicheDupliquerSessionConseil::TFicheDupliquerSessionConseil(QWidget* parent)
    : TBVSkinFrame(parent),
      ZoKPanelNomSession(new TBVbsSkinEdit(this)),
      SaisieDateDebutSession(new TBVbsSkinDateEdit(this)),
      Label1(new QLabel(this)),
      CBSupprimerIndispos(new TBVSkinCheckBox(this)),
      CBDepositionnerConseils(new TBVSkinCheckBox(this)),
      CBPermuterConseils(new TBVSkinCheckBox(this)),
      LabelExpPermuterConseils(new QLabel(this)) {
  auto* nom = new QLabel(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilLabelNomSession")), this);
  nom->setGeometry(10, 10, fdsChamp - 15, 18);
  ZoKPanelNomSession->setGeometry(fdsChamp, 8, 200, 20);
  ZoKPanelNomSession->setMaxLength(static_cast<int>(LongueurNomSession));
  auto* date = new QLabel(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilLabelDateDebut")), this);
  date->setGeometry(10, 36, fdsChamp - 15, 18);
  SaisieDateDebutSession->setGeometry(fdsChamp, 34, 110, 20);
  Label1->setWordWrap(true);
  Label1->setGeometry(10, 62, fdsLargeur - 20, 64);
  CBSupprimerIndispos->SetCaption(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilLabelSupprimerIndispos")));
  CBDepositionnerConseils->SetCaption(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilLabelDepositionnerConseils")));
  CBPermuterConseils->SetCaption(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilLabelPermuterConseils")));
  // The boxes land at y = 132, 156 and 180, which leaves 204 for the explanation; its 48 pixels
  // bring y to 252, so the frame asks for a height of 258.
  int y = 132;
  for (TBVSkinCheckBox* c : {CBSupprimerIndispos, CBDepositionnerConseils, CBPermuterConseils}) {
    c->setGeometry(10, y, fdsLargeur - 20, 20);
    y += 24;
  }
  LabelExpPermuterConseils->setWordWrap(true);
  LabelExpPermuterConseils->setText(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilLabelExpPermuterConseils")));
  LabelExpPermuterConseils->setGeometry(30, y, fdsLargeur - 40, 48);
  y += 48;
  HauteurCadre = y + 6;
  resize(fdsLargeur, HauteurCadre);
}

// The bare pointer is kept and the handlers go through it, so the model must outlive the frame.
// Call this once per frame, since each call adds another text connection.
void TFicheDupliquerSessionConseil::Configurer(TModeleDuplicationSession* modele) {
  Modele = modele;
  ZoKPanelNomSession->setText(fdsTexte(modele->Options.Nom));
  // The limits are set before Montrer puts the first day in the field, so that the date arrives in
  // a field that is already bounded.
  SaisieDateDebutSession->SetMinDate(modele->DateMin);
  SaisieDateDebutSession->SetMaxDate(modele->DateMax);
  // textEdited fires for the user's typing and not for setText, so this handler needs no test of
  // EnMontre.
  QObject::connect(ZoKPanelNomSession, &QLineEdit::textEdited, this,
                   [this](const QString& t) { Modele->DefinirNom(t.toStdString()); });
  // The date goes to the model and comes back through Montrer, so the field and the explanation
  // show what the model kept.
  SaisieDateDebutSession->OnChange = [this](QWidget*) {
    if (EnMontre) return;
    Modele->DefinirPremierJour(SaisieDateDebutSession->Date());
    Montrer();
  };
  CBSupprimerIndispos->OnClick = [this](QWidget*) {
    if (!EnMontre) Modele->CocherSupprimerIndispos(CBSupprimerIndispos->Checked());
  };
  CBDepositionnerConseils->OnClick = [this](QWidget*) {
    if (EnMontre) return;
    Modele->CocherDepositionner(CBDepositionnerConseils->Checked());
    Montrer();
  };
  CBPermuterConseils->OnClick = [this](QWidget*) {
    if (!EnMontre) Modele->CocherPermuter(CBPermuterConseils->Checked());
  };
  Montrer();
}

// The name is left out on purpose of this refresh: it is written once in Configurer, and the
// user's typing is not disturbed when a date or a box changes.
void TFicheDupliquerSessionConseil::Montrer() {
  const TModeleDuplicationSession& m = *Modele;
  EnMontre = true;
  SaisieDateDebutSession->SetDateSansEvenement(m.Options.PremierJour);
  Label1->setText(fdsTexte(m.TexteExplication()));
  CBSupprimerIndispos->SetCoche(m.Options.SupprimerIndispos);
  CBSupprimerIndispos->setEnabled(m.SupprimerActif);
  CBDepositionnerConseils->SetCoche(m.Options.Depositionner);
  CBDepositionnerConseils->setEnabled(m.DepositionnerActif);
  CBPermuterConseils->SetCoche(m.Options.Permuter);
  CBPermuterConseils->setEnabled(m.PermuterActif);
  LabelExpPermuterConseils->setEnabled(m.PermuterActif);
  EnMontre = false;
}

bool DupliquerSessionAvecFiche(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session) {
  if (services.Consultation()) return false;
  // Declared before the dialog, so it is destroyed after it: the frame inside the dialog points to
  // this object.
  TModeleDuplicationSession modele(base, &services, session);
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), fdsTexte(TraduireOuCle("FicDupliquerSessionConseilTitreCaption")),
      &ClasseCadre<TFicheDupliquerSessionConseil>, nullptr, fdsSkin()));
  auto* fiche = dynamic_cast<TFicheDupliquerSessionConseil*>(d->Cadre());
  if (fiche == nullptr) return false;
  // The dialog lays its frame out at its own size first: the frame's height is asked for.
  const int hauteur = fiche->HauteurCadre;
  fiche->Configurer(&modele);
  d->SetClientWidth(fdsLargeur);
  d->SetClientHeight(hauteur);
  if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilBtnValider")));
  if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(fdsTexte(TraduireOuCle("FicDupliquerSessionConseilBtnAnnuler")));
  // A refused validation runs the same dialog object again with its controls as they were; a
  // result other than mrOk leaves the loop and returns false.
  while (ResultatDuBouton(d.get(), d->Executer()) == mrOk) {
    // The name is read again from the field, which also covers text that did not come through
    // textEdited.
    modele.DefinirNom(fiche->ZoKPanelNomSession->text().toStdString());
    if (modele.Valider()) return true;
  }
  return false;
}

}  // namespace brevanor
