#include "ui/sheets/CadreEnDialogue.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/lists/EditeursCellule.h"

namespace brevanor {

void TChampCadre::SetTexte(const std::string& texte) {
  Caption = QString::fromStdString(texte);
  update();
}

bool EditerChampCadre(TChampCadre* champ, int longueur, std::string& texte, bool& suite) {
  return EditerPanneauValeur(champ, longueur, texte, suite);
}

void PasserAuChampSuivantCadre(QWidget* controle) { PasserAuControleSuivant(controle); }

TBVbsSkinData* SkinCadres() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
  return EtatAffichages().Application->SkinPrincipale();
}

bool ConsultationCadres() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return false;
  return EtatAffichages().Application->ModeConsultation();
}

TDialogueCadre::TDialogueCadre(const QString& titre, TClasseCadre classe, int largeur, int hauteur)
    : Dialogue(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK), titre, classe,
                                                             nullptr, SkinCadres())) {
  Dialogue->SetClientWidth(largeur);
  Dialogue->SetClientHeight(hauteur);
}

TDialogueCadre::~TDialogueCadre() = default;

void TDialogueCadre::Brancher(TEtatValidation& etat) {
  TBVCustomBoiteDeDialogue* boite = Dialogue.get();
  etat.SurChangement = [boite](bool active) { boite->ActiverBouton(BVBOK, active); };
  etat.Desactiver();
}

bool TDialogueCadre::Executer() {
  const int code = Dialogue->Executer();
  return ResultatDuBouton(Dialogue.get(), code) == 1;
}

}  // namespace brevanor
