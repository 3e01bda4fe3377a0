#pragma once
// The connection screen shown when the main base is protected: how the person connects
// (administrator, administrative staff, teacher), the user code and the password, each typed in
// place over its panel, and for the first two modification or consultation. Its rules, the
// refusals and the pauses between tries are TModeleEcranConnexion's; a refused try beeps and the
// screen waits for the pause on the kit's clock before taking another.
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "admin/users/ModelesConnexion.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TMinuterie;
class TZoKPanel;

class TEcranConnexion : public TBVSkinFormArrondie {
 public:
  explicit TEcranConnexion(bool avecEnseignant, QWidget* owner = nullptr);
  ~TEcranConnexion() override;
  std::string NomClasse() const override { return "TEcranConnexion"; }
  static TEcranConnexion* Creer(bool avecEnseignant);

  // Shows the screen modally on the login; true when it closed with OK.
  static bool Ouvrir(IEcranConnexion& login, bool avecEnseignant);

  // The showing on the login (false without one: the screen closes as cancelled).
  bool Preparer(IEcranConnexion* login);
  // The handlers of the panels and buttons.
  void PUserNameClick();
  void PPasswordClick();
  void BtnValiderClick();
  void BtnAnnulerClick();
  void CBChoixDuMode(ModeEcranConnexion mode);
  const TModeleEcranConnexion& Modele() const { return Etat; }

  // The in-place editors over a panel (the kit's by default; tests replace them): false when
  // the edit was given up.
  std::function<bool(TZoKPanel* panneau, int longueur, QString& texte)> EditerTexte, EditerMotDePasse;

  TBVSkinRadioButton *RBModeAdministrateur = nullptr, *RBModeAdministratif = nullptr, *RBModeEnseignant = nullptr;
  TBVSkinGroupBox* GroupBox1 = nullptr;
  TBVSkinRadioButton *CB_Modification = nullptr, *CB_Consultation = nullptr;
  TBVLabel *LUserName = nullptr, *LPassword = nullptr;
  TZoKPanel *PUserName = nullptr, *PPassword = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  std::unique_ptr<TMinuterie> Pause;

 private:
  void FormCreate();
  // The controls from the model.
  void MiseAJour();
  void Fermer(int resultat);
  TModeleEcranConnexion Etat;
  bool ChangementInterne = false;
};

}  // namespace brevanor
