/*
 * Shows the day boxes and reads them back. Montrer turns the model's cases into check boxes found
 * again by name, runs the dialog, and writes the states into the caller's list only after OK. The
 * two fjdEtat overloads convert between the model's states and the kit's.
 */
#include "ui/parameters/FicheJoursDemiPension.h"

#include <memory>

#include "ui/kit/controls/Cases.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

namespace {
// The two overloads must stay inverse of each other, or a day left untouched would come back
// changed; a value that is neither checked nor grey becomes unchecked.
TCheckBoxState fjdEtat(TEtatJourDemiPension e) {
  return e == TEtatJourDemiPension::Coche ? cbChecked : e == TEtatJourDemiPension::Grise ? cbGrayed : cbUnchecked;
}
TEtatJourDemiPension fjdEtat(TCheckBoxState e) {
  return e == cbChecked ? TEtatJourDemiPension::Coche : e == cbGrayed ? TEtatJourDemiPension::Grise
                                                                       : TEtatJourDemiPension::Decoche;
}
}  // namespace

bool TDialogueJoursDemiPensionSkin::Montrer(const std::string& titre, const std::string& texte,
                                            std::vector<TCaseJourDemiPension>& cases) {
  std::unique_ptr<TBVSkinBoiteDeDialogueNCheckBox> d(TBVSkinBoiteDeDialogueNCheckBox::Creer(
      nullptr, nullptr, BoutonBD(BVBOK) | BoutonBD(BVBCancel), QString::fromStdString(titre)));
  INCheckBox& n = CommeNCheckBox(d.get());
  n.SetMessage(QString::fromStdString(texte));
  for (const TCaseJourDemiPension& c : cases) {
    const QString nom = QString::fromStdString(c.Nom);
    n.AjouterCheckBox(QString::fromStdString(c.Libelle), 0, nom, c.Rang, c.Etat == TEtatJourDemiPension::Coche);
    // AjouterCheckBox takes only ticked or not, so the grey state is set on the box afterwards,
    // once grey has been allowed or not.
    if (auto* b = dynamic_cast<TBVSkinCheckBox*>(d->NCheckBox->Cadre()->Controle(nom))) {
      b->AllowGrayed = c.GrisPermis;
      b->SetEtat(fjdEtat(c.Etat));
    }
    n.SetActif(nom, c.Active);
  }
  if (SurConstruction) SurConstruction(*d);
  // Any other way out leaves the caller's cases as they were.
  if (d->Executer() != BVBOK) return false;
  for (TCaseJourDemiPension& c : cases)
    if (auto* b = dynamic_cast<TBVSkinCheckBox*>(d->NCheckBox->Cadre()->Controle(QString::fromStdString(c.Nom))))
      c.Etat = fjdEtat(b->State());
  return true;
}

}  // namespace brevanor
