/*
 * Shows a frame with a check box and two radio buttons and turns its answer into a status change
 * for the selected teachers. OuvrirStatutRemplacant reads each teacher's present status into a
 * model, binds the frame to that model and runs the dialog. Clicks go to the model, which holds
 * the choice; the controls only mirror it. The model is read back once, after validation, to make
 * the change.
 */
#include "daily/windows/StatutRemplacantDialogue.h"

#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EditionProfesseurs.h"

namespace brevanor {

namespace {

QString srTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

TCheckBoxState srEtat(TEtatCaseRemplacant e) {
  return e == TEtatCaseRemplacant::Cochee ? cbChecked : e == TEtatCaseRemplacant::Grisee ? cbGrayed : cbUnchecked;
}

}  // namespace

TCadreStatutRemplacant::TCadreStatutRemplacant(QWidget* parent) : TBVSkinFrame(parent) {}

bool TCadreStatutRemplacant::ChargerRessource() {
  setObjectName("FicheStatutRemplacant");
  resize(360, 150);
  CheckBoxRemplacant = new TBVSkinCheckBox(this);
  CheckBoxRemplacant->setObjectName("CheckBoxRemplacant");
  CheckBoxRemplacant->AllowGrayed = true;
  CheckBoxRemplacant->setGeometry(8, 8, 344, 20);
  GroupBoxMatiere = new TBVSkinGroupBox(this);
  GroupBoxMatiere->setObjectName("GroupBoxMatiere");
  GroupBoxMatiere->SetCaption(srTexte("FicheStatutRemplacanttitreGroupBox"));
  GroupBoxMatiere->setGeometry(8, 34, 344, 108);
  const auto radio = [this](const char* nom, const char* cle, int haut) {
    auto* r = new TBVSkinRadioButton(GroupBoxMatiere);
    r->setObjectName(nom);
    r->SetWordWrap(true);
    r->SetCaption(srTexte(cle));
    r->setGeometry(10, haut, 324, 36);
    return r;
  };
  RdBtnAffecter = radio("RdBtnAffecter", "FicheStatutRemplacantAffecter", 22);
  RdBtnEnlever = radio("RdBtnEnlever", "FicheStatutRemplacantEnlever", 62);
  // Modele stays null until Initialiser runs, hence the test. The model decides the next state of
  // the box, and the full refresh then brings the group and both radio buttons in line with it.
  CheckBoxRemplacant->OnClick = [this](QWidget*) {
    if (Modele == nullptr) return;
    Modele->CliquerCase();
    Actualiser();
  };
  // Only a button that is checked reports its choice, so a call for one that has just been
  // unchecked cannot overwrite the other's.
  RdBtnAffecter->OnClick = [this](QWidget*) {
    if (Modele != nullptr && RdBtnAffecter->Checked()) Modele->ChoisirAffecter();
  };
  RdBtnEnlever->OnClick = [this](QWidget*) {
    if (Modele != nullptr && RdBtnEnlever->Checked()) Modele->ChoisirEnlever();
  };
  return true;
}

// ChargerRessource must have run first, since the controls are used here without a test. The
// model's address is kept, so the model must outlive the frame's use of it.
void TCadreStatutRemplacant::Initialiser(TStatutRemplacantModele& modele) {
  Modele = &modele;
  CheckBoxRemplacant->SetCaption(srTexte(modele.CleCase()));
  Actualiser();
}

void TCadreStatutRemplacant::Actualiser() {
  if (Modele == nullptr) return;
  CheckBoxRemplacant->SetEtat(srEtat(Modele->EtatCase()));
  GroupBoxMatiere->SetEnabled(Modele->GroupeActif());
  RdBtnAffecter->SetEtat(Modele->AffecterCoche() ? cbChecked : cbUnchecked);
  RdBtnEnlever->SetEtat(Modele->EnleverCoche() ? cbChecked : cbUnchecked);
}

bool OuvrirStatutRemplacant(const std::function<void(TBVCustomBoiteDeDialogue&, TCadreStatutRemplacant&)>& avant) {
  TContexteFichesCours* k = ContexteFichesCours();
  if (k == nullptr || k->Base == nullptr || k->EditionProfesseurs == nullptr) return false;
  std::vector<bool> remplacants;
  // One flag per selected teacher, so the model can tell a selection that is all, none or partly
  // replacement teachers.
  for (const std::uint32_t p : k->EditionProfesseurs->ProfesseursSelectionnes())
    remplacants.push_back(TAccesProfesseurs::GetRemplacantPotentiel(k->Base, p));
  if (remplacants.empty()) return false;
  // Declared before the dialog, so it is destroyed after it: the frame points to this local.
  TStatutRemplacantModele modele(remplacants);
  constexpr TBVBDBoutons validerAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      nullptr, nullptr, &ClasseCadre<TCadreStatutRemplacant>, srTexte("FicheStatutRemplacantTitreFiche"), validerAnnuler));
  auto* cadre = dynamic_cast<TCadreStatutRemplacant*>(d->Cadre());
  if (cadre == nullptr) return false;
  cadre->Initialiser(modele);
  if (TBVbsSkinButton* b = d->Bouton(BVBOK)) b->SetCaption(srTexte("FicheStatutRemplacantValider"));
  if (TBVbsSkinButton* b = d->Bouton(BVBCancel)) b->SetCaption(srTexte("FicheStatutRemplacantAnnuler"));
  if (avant) avant(*d, *cadre);
  const int bouton = d->Executer();
  // Both sides go through ResultatDuBouton, so what is compared is the result a button stands for,
  // not its raw number; anything but the OK result leaves the statuses alone.
  if (ResultatDuBouton(d.get(), bouton) != ResultatDuBouton(d.get(), BVBOK)) return false;
  // In consultation the statuses stay as they are, whatever slipped through the menus.
  if (DialogueEnConsultation(k->Base)) return false;
  return ModifierStatutRemplacantSelection(modele.TousRemplacants(), modele.AucunRemplacant(), modele.Affecter());
}

}  // namespace brevanor
