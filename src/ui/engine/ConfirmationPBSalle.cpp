/*
 * Builds a yes/no dialog with two check boxes over a model that holds the choices as bits. Lier
 * fills the frame and wires the clicks; each click then goes to the model first, and the boxes are
 * redrawn from it. The entry function hands the model's procedure a callback that creates, runs
 * and destroys the dialog.
 */
#include "ui/engine/ConfirmationPBSalle.h"

#include <memory>

#include "ui/kit/controls/Cases.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {
QString confirmationPBTexte(const std::string& t) { return QString::fromStdString(t); }
}  // namespace

TBVConfirmationPBSalle* TBVConfirmationPBSalle::Creer(TBVbsSkinData* skin, TConfirmationProblemeSalle& modele) {
  auto d = std::make_unique<TBVConfirmationPBSalle>(nullptr);
  // This comes before Lier, which dereferences NCheckBox. The unique_ptr frees the dialog if
  // either step throws; after the release the caller owns it.
  d->InitialiserNCheckBox(BoutonBD(BVBYes) | BoutonBD(BVBNo), skin);
  d->Lier(modele);
  return d.release();
}

void TBVConfirmationPBSalle::Lier(TConfirmationProblemeSalle& modele) {
  ModeleDialogue = &modele;
  INCheckBox& n = *NCheckBox;
  n.SetMessage(confirmationPBTexte(modele.Message));
  // The caption over the check boxes: the text just above them in the frame.
  n.SetMessageQuestion(confirmationPBTexte(modele.Cadre));
  n.AjouterCheckBox(confirmationPBTexte(modele.TexteEffectif), 0, NomEffectif, 1, (modele.Choix & CPS_Effectif) != 0,
                    [this](QWidget*) { Cliquer(CPS_Effectif, NomEffectif); });
  n.AjouterCheckBox(confirmationPBTexte(modele.TexteNombreProf), 0, NomNombreProf, 2,
                    (modele.Choix & CPS_NombreProf) != 0, [this](QWidget*) { Cliquer(CPS_NombreProf, NomNombreProf); });
}

void TBVConfirmationPBSalle::Cliquer(std::uint8_t bit, const char* nom) {
  if (ModeleDialogue == nullptr) return;
  // The model decides what the click leaves checked, so both boxes are redrawn from it and not
  // only the one clicked.
  ModeleDialogue->Cliquer(bit, NCheckBox->EstCoche(nom));
  Afficher();
}

void TBVConfirmationPBSalle::Afficher() {
  TFrameNCheckBox* cadre = NCheckBox->Cadre();
  if (cadre == nullptr || ModeleDialogue == nullptr) return;
  const std::pair<const char*, std::uint8_t> cases[] = {{NomEffectif, CPS_Effectif}, {NomNombreProf, CPS_NombreProf}};
  // With Choix at 2 the headcount box is cleared and the teachers box checked.
  for (const auto& [nom, bit] : cases)
    if (auto* c = dynamic_cast<TBVCustomCBRB*>(cadre->Controle(nom))) c->SetCoche((ModeleDialogue->Choix & bit) != 0);
}

std::int32_t ConfirmerProblemeSalleFenetre(TMemoireProblemeSalle& memoire, const std::string& message,
                                           const std::string& texteEffectif, const std::string& texteNombreProf,
                                           std::uint8_t& choix, bool demander, TBVbsSkinData* skin) {
  return ConfirmerProblemeSalle(memoire, message, texteEffectif, texteNombreProf, choix, demander,
                                [skin](TConfirmationProblemeSalle& modele) {
                                  const std::unique_ptr<TBVConfirmationPBSalle> d(
                                      TBVConfirmationPBSalle::Creer(skin, modele));
                                  // The button is turned into an answer while the dialog is still
                                  // alive; the dialog is destroyed when the callback returns,
                                  // before the model it points to.
                                  return ResultatDuBouton(d.get(), d->Executer());
                                });
}

}  // namespace brevanor
