#pragma once
// The sessions and councils print dialog on the kit: the three layouts (the list, the table of
// time slots by president, the convocations) as one dialog, each with its own options in its
// own bag of the dialog's options, the print settings panel with the data choice, the column
// transfer lists and the column organiser of the list's columns, and the runs over the
// councils of the current session. Its rules are those of print/lists/ImprimableConseilsImp.h.
#include <QLabel>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/Dates.h"
#include "print/lists/councils/ColonnesConseilsImp.h"
#include "print/lists/councils/ImprimableConseilsImp.h"
#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVSkinListeParametrable;
class TBVbsSkinComboBox;
class TListeParametrableOrganisateur;
class TTransfertColonnesSkin;
class TGestionnaireColonnesImp;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementConseilsSession {
  TEnvironnementImpressionListes Impression;
  const IConseilsSessionImp* Session = nullptr;  // the current council session; none: none
  IAffichageConseilsImp* Affichage = nullptr;    // the councils display
  platform::TParametresRegionaux Regional = *platform::ParametresRegionaux();  // the dates' names
  std::shared_ptr<void> Proprietaire;  // what the pointers point to, kept with the dialog
};

class TFicheImpConseilsListeSessionEtConseil : public TBVSkinFormImpression {
 public:
  explicit TFicheImpConseilsListeSessionEtConseil(TEnvironnementConseilsSession environnement,
                                                  QWidget* owner = nullptr);
  ~TFicheImpConseilsListeSessionEtConseil() override;
  static TFicheImpConseilsListeSessionEtConseil* Creer(TEnvironnementConseilsSession environnement);
  std::string NomClasse() const override { return ClasseFicheImpConseilsListeSessionEtConseil; }

  void FormShow();
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();
  // A layout chosen: the former layout's options saved, the new one's read, the controls laid out.
  void ChoisirGenre(std::int32_t genre);

  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TBVSkinListeParametrable* BVSkinListeParametrable = nullptr;
  TBVSkinGroupBox *GroupBoxModeImpression = nullptr, *GroupBoxListeConseil = nullptr,
                  *GroupBoxTableauConseil = nullptr, *GroupBoxConvocationConseil = nullptr,
                  *GroupBoxFormatNomProfesseur = nullptr, *GroupBoxFormatDate = nullptr;
  TBVSkinRadioButton *RBChoixImpListe = nullptr, *RBChoixImpTableau = nullptr, *RBChoixImpConvoc = nullptr,
                     *RBCivNom = nullptr, *RBCivPrenomNom = nullptr, *RBCivNomInitial = nullptr,
                     *RadioButtonDateChiffree = nullptr, *RadioButtonDateLettree = nullptr;
  TBVSkinCheckBox *CheckBoxUneListeParProf = nullptr, *CheckBoxImprimerMatiereProf = nullptr,
                  *CheckBoxDateAvecLibelleDuJour = nullptr;
  QLabel* LabelNbrePresidentParPage = nullptr;
  TBVbsSkinComboBox* ComboBoxNbrePresidentParPage = nullptr;

  std::int32_t Genre() const { return GenreCourant; }
  const TOptionsConseils& Options() const { return OptionsCourantes; }
  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }
  TImprimableConseilsSession* Imprimable() const { return ImprimableCourant; }
  TCatalogueColonnesImp& Catalogue() { return Colonnes; }
  TTransfertColonnesSkin* Transfert() const { return TransfertColonnes.get(); }
  // The line height factor and the result of the last table run.
  const TResultatTableauConseils& DernierTableau() const { return ResultatTableau; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerControles();
  void LireGenreImpression();
  void LireOptionsConseils();
  void EcrireOptionsConseils();
  void CreerRapport();
  void DisposerControles();
  void ActualiserDisposition();
  void DonnerNombres(bool afficher);
  // The transfer lists and the organiser filled again from the catalogue.
  void InitialiserColonnes();
  bool Imprimer(std::int32_t bouton);
  TProprietes& Sac();
  TProprietes& SacGenre(std::int32_t genre);

  TEnvironnementConseilsSession Environnement;
  std::int32_t GenreCourant = GenreListeConseil;
  TOptionsConseils OptionsCourantes;
  TCatalogueColonnesImp Colonnes{CatalogueColonnesConseils};
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TRapportOldListeZOK* RapportColonnes = nullptr;            // owned by Sortie
  TImprimableConseilsSession* ImprimableCourant = nullptr;  // owned by the report
  std::unique_ptr<TListeParametrableOrganisateur> ListeOrganisateur;
  std::unique_ptr<TTransfertColonnesSkin> TransfertColonnes;
  std::unique_ptr<TGestionnaireCatalogueColonnes> GestionnaireColonnes;
  std::unique_ptr<TGestionnaireColonnesImp> GestionnairePanneau;
  TPossede<TProprietes> ProprietesPropres;
  TResultatTableauConseils ResultatTableau;
  bool Affiche = false, Ferme = false, Disposition = false;
};

}  // namespace brevanor
