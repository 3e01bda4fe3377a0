/*
 * Puts an edit frame in a skinned modal box whose OK button follows the frame's validation state,
 * and ties an address panel to the towns and countries of a base. Construction comes first and
 * sizes the box, then Brancher greys OK, then Executer blocks until the box closes. The address
 * callbacks keep the base pointer they are given, so the base must outlive the panel.
 */
#include "ui/sheets/CadreEnDialogue.h"

#include <QMouseEvent>
#include <QPainter>

#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/identity/Adresse.h"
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

// Nil without a kit context or an application; the dialog's constructor hands that nil on as its
// skin.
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
  // The lambda holds the raw box, so the state must signal no change once the dialog is destroyed.
  // It is set before Desactiver so that a change signalled there already reaches OK.
  etat.SurChangement = [boite](bool active) { boite->ActiverBouton(BVBOK, active); };
  etat.Desactiver();
}

bool TDialogueCadre::Executer() {
  const int code = Dialogue->Executer();
  // Any result other than 1 counts as a cancel.
  return ResultatDuBouton(Dialogue.get(), code) == 1;
}

void BrancherAdresseCadre(TBVSkinPanelAdresseEdition* panneau, TNetBase* base,
                          std::function<IEditeurListeReference*()> editeur) {
  panneau->NumeroPaysEnPays = [base](std::uint32_t n) { return TUtilitairesAdresse::NumeroPaysEnPays(base, n); };
  panneau->PaysEnNumeroPays = [base](const std::string& nom) { return TUtilitairesAdresse::PaysEnNumeroPays(base, nom); };
  panneau->NumeroVilleEnVille = [base](std::uint32_t n) { return TVille::GetLibelle(base, n); };
  panneau->SurChoixVille = [base, editeur](adresses::TListeTextesNumeros& liste, std::string& texte) {
    // Calling an empty std::function throws, hence the test; the choice then gets nil.
    TUtilitairesAdresse::ChoisirVille(base, editeur ? editeur() : nullptr, liste, texte);
  };
  panneau->SurChoixPays = [base, editeur](adresses::TListeTextesNumeros& liste, std::string& texte) {
    TUtilitairesAdresse::ChoisirPays(base, editeur ? editeur() : nullptr, liste, texte);
  };
}

}  // namespace brevanor
