#pragma once
// The password dialog (choose a first password, change it, type a consultation password, change
// a teacher's login) and the password check dialog. Their rules are TModeleMotDePasse's; the
// edits turn every character into a capital and take at most 12 characters (a login 32).
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "admin/users/ModelesConnexion.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLineEdit;

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBasesUtilisateurs;
class TZoKPanel;

class TFicheMotDePasse : public TBVSkinFormArrondie {
 public:
  TFicheMotDePasse(std::int32_t mode, std::int32_t slot, bool enseignant, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheMotDePasse"; }
  static TFicheMotDePasse* Creer(std::int32_t mode, std::int32_t slot, bool enseignant);

  TModeleMotDePasse& Modele() { return Etat; }
  // The panels shown by mode and the window's height from them; mode 0 closes as cancelled.
  void FormShow();
  void NewPasswordChange();
  void NewPasswordEntree();
  void PasswordEntree();
  void NewIdentifiantChange();
  void BtnOkClick();
  void BtnCancelClick();

  TZoKPanel *PanelPassword = nullptr, *PanelInitial = nullptr, *PanelNewPassword = nullptr, *PanelNewLogin = nullptr,
            *PanelBouton = nullptr;
  TBVLabel *LabelPassword = nullptr, *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *LabelNouveau = nullptr,
           *Label2 = nullptr, *LabelNouvelIdentifiant = nullptr, *LabelIdentifiantActuelle = nullptr;
  QLineEdit *Password = nullptr, *NewPassword = nullptr, *ConfirmPassword = nullptr, *NewIdentifiant = nullptr;
  TBVbsSkinButton *BtnOk = nullptr, *BtnCancel = nullptr;

 private:
  void FormCreate();
  void Focaliser(ChampMotDePasse champ);
  void Effacer();
  TModeleMotDePasse Etat;
};

// The password dialog in mode 1, 2 or 4 for the user of that code ("SPR" when empty) of the
// slot's user base, or for the teacher (record) of the slot's base; true when it closed with OK.
bool SaisirMotDePasse(TBasesUtilisateurs& bases, std::int32_t mode, std::int32_t slot, std::uint32_t enseignant,
                      std::string_view code);
inline bool DefinirMotDePasse(TBasesUtilisateurs& bases, bool premier, std::int32_t slot, std::uint32_t enseignant,
                              std::string_view code) {
  return SaisirMotDePasse(bases, premier ? 1 : 2, slot, enseignant, code);
}
inline bool ChangerIdentifiantEnseignant(TBasesUtilisateurs& bases, std::int32_t slot, std::uint32_t enseignant) {
  return SaisirMotDePasse(bases, 4, slot, enseignant, {});
}
// The consultation password of the base of the slot: 1 or 2, -1 when given up.
std::int32_t SaisirMotDePasseConsultation(TBasesUtilisateurs& bases, std::int32_t slot);

// The password check dialog.
class TDlgVerificationMDP : public TBVSkinFormArrondie {
 public:
  explicit TDlgVerificationMDP(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TDlgVerificationMDP"; }
  static TDlgVerificationMDP* Creer();
  void OKBtnClick();
  TBVLabel* Label1 = nullptr;
  QLineEdit* EditMotDePasse = nullptr;
  TBVbsSkinButton *OKBtn = nullptr, *CancelBtn = nullptr;

 private:
  void FormCreate();
};

// The check dialog with that title ("NetUserTitreFenetre" when empty): shown until the verifier
// accepts the password typed or the attempts (at least one) are spent; cancelling ends it.
bool VerifierMotDePasseDialogue(const std::string& titre, const std::function<bool(std::string_view)>& verifier,
                                std::int32_t tentatives);

// The text of an edit handed to a check and wiped from the edit.
bool VerifierEtEffacer(QLineEdit* edit, const std::function<bool(std::string_view)>& verifier);

}  // namespace brevanor
