#pragma once
// The users administration window: a rounded dialog hosting the frame of the usage profiles
// and their users, one two-level skinned list whose cells are edited in place (code, name,
// type, password, lock), rows deleted and users dragged to another usage profile. Its rules are
// TModeleAdministrationUtilisateurs (admin/users/AdministrationUtilisateurs.h); a login that
// may only read gets the list without creation, deletion, change or move.
#include <QString>
#include <functional>
#include <memory>

#include "admin/users/AdministrationUtilisateurs.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVControleOngletsEtAffichages;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TGroupeDeTravail;
class TBVbsSkinButton;
class TContexteApplication;

class TFrameBaseUtilisateur : public TBVSkinFrame, private IEditeursAdministration {
 public:
  // Raises std::runtime_error as its model does.
  TFrameBaseUtilisateur(QWidget* parent, IAdmininistrationBaseUtilisateur* administration, const TLoginUtilisateur& login,
                        TContexteApplication* contexte);
  ~TFrameBaseUtilisateur() override;

  TModeleAdministrationUtilisateurs& Modele() { return *Etat; }
  // The list follows the model.
  void Rafraichir();
  // The list's grid row of a display position (the first after the fixed rows is position 1).
  int RangeeDePosition(std::int32_t position) const;
  // The named column (from 1) of a grid column (from 0), and back.
  int ColonneDeGrille(int colonne) const;
  int GrilleDeColonne(ColonneAdministration colonne) const;

  // The in-place editors (the kit's by default; tests script them): the grid row, the length
  // and the text; true when accepted.
  std::function<bool(ColonneAdministration colonne, int rangee, int longueur, QString& texte)> EditeurTexte;
  std::function<bool(int rangee, QString& texte)> EditeurMotDePasse;

  QWidget* PanelGauche = nullptr;
  TBVSkinPanelTitre* TitreListeProfils = nullptr;
  TBVSkinListe* ListeProfilsUtilisateurs = nullptr;

  static constexpr int LargeurPanelGauche = 440;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  FinEditionAdministration EditerTexte(ColonneAdministration colonne, std::int32_t position, int longueur,
                                       std::string& texte) override;
  FinEditionAdministration EditerMotDePasse(std::int32_t position, TMotDePasseSaisi& saisi) override;
  std::int32_t PositionDeRangee(int rangee) const;
  std::int32_t SelectionUnique() const;
  void DefinirColonnes();
  void PeindreCellule(int colonne, int rangee, TListZoKDrawState etat, TRect& rect);
  void PeindreTitre(int colonne, TRect& rect);
  FinEditionAdministration Fin(bool accepte) const;

  std::unique_ptr<TModeleAdministrationUtilisateurs> Etat;
};

class TFicheBaseUtilisateur : public TBVSkinFormArrondie {
 public:
  TFicheBaseUtilisateur(QWidget* owner = nullptr);
  ~TFicheBaseUtilisateur() override;
  std::string NomClasse() const override { return "TFicheBaseUtilisateur"; }
  // The dialog on the user base for the login; nil when its frame could not be made.
  static TFicheBaseUtilisateur* Creer(IAdmininistrationBaseUtilisateur* administration, const TLoginUtilisateur& login,
                                      TContexteApplication* contexte);
  // Refreshes the hosted frame; never raises.
  void Actualiser();
  // The display's frame made again (the former one freed); raises as the frame does.
  void ActiverAffichage();
  // A change of display is refused while an in-place edit is open (which ends as cancelled).
  bool AutoriserChangementAffichage();

  TBVbsSkinButton* BtnFermer = nullptr;
  TBVControleOngletsEtAffichages* ControleOnglets = nullptr;
  // The work group "PRNCP" with its one tab "ADMIN" and display "ADMINLISTE".
  std::unique_ptr<TGroupeDeTravail> GroupeDeTravail;
  TBVPanelArrondi* SkinPanelArrondi = nullptr;
  TFrameBaseUtilisateur* Cadre = nullptr;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  IAdmininistrationBaseUtilisateur* Administration = nullptr;
  const TLoginUtilisateur* Login = nullptr;
  TContexteApplication* Contexte = nullptr;
};

// Shows the dialog modally and frees it; false when an exception left it.
bool AfficherAdministrationUtilisateurs(IAdmininistrationBaseUtilisateur* administration, const TLoginUtilisateur& login,
                                        TContexteApplication* contexte);

}  // namespace brevanor
