#pragma once
// The council participants print dialog on the kit: the people of the current council
// participants display in two choices, chosen by two radio buttons at its top, each with its own
// saved options: a list in the columns the user chose (the column organiser over the print
// settings panel, its transfer of columns and one sort level, the display's sort given back
// after the run) and one identity sheet per person (one PDF document per person when printing
// to PDF files). The data choices are the display's selection and all its rows. Its rules are
// those of print/lists/ParticipantsConseilImp.h.
#include <array>
#include <cstdint>
#include <memory>

#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/lists/ModesFiche.h"
#include "print/lists/councils/ParticipantsConseilImp.h"
#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TBVSkinGroupBox;
class TBVSkinListeParametrable;
class TBVSkinRadioButton;
class TTransfertColonnesSkin;

inline constexpr const char* ClasseFicheImpConseilAutreParticipant = "TFicheImpConseilAutreParticipant";

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementFicheParticipants {
  TEnvironnementImpressionListes Impression;
  TNetBase* Base = nullptr;
  IParticipantsConseilImp* Participants = nullptr;  // none: nothing to print
  IServicesColonnesImprimees* Colonnes = nullptr;
  std::uint8_t Mode = 0;
  IDonneesFicheRenseignement* Donnees = nullptr;  // none: the base's
  std::shared_ptr<void> Proprietaire;
};

class TFicheImpConseilAutreParticipant : public TBVSkinFormImpression {
 public:
  explicit TFicheImpConseilAutreParticipant(TEnvironnementFicheParticipants environnement, QWidget* owner = nullptr);
  ~TFicheImpConseilAutreParticipant() override;
  static TFicheImpConseilAutreParticipant* Creer(TEnvironnementFicheParticipants environnement);
  std::string NomClasse() const override { return ClasseFicheImpConseilAutreParticipant; }

  void FormShow();
  void RBChoixListeClick();
  void RBChoixFicheClick();
  // The panel's button (1 the preview).
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  static constexpr int Largeur = 576, Hauteur = 676, HauteurListe = 170;

  TBVSkinGroupBox* GBChoixImpression = nullptr;
  TBVSkinRadioButton *RBChoixListe = nullptr, *RBChoixFiche = nullptr;
  TBVSkinListeParametrable* Liste = nullptr;
  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;

  std::int32_t Choix() const { return Modes.ChoixImp; }
  TRapportListeZOK* Rapport() const { return Sortie != nullptr ? Sortie->Rapport() : nullptr; }
  TImprimableListeParticipants* ListeParticipants() const { return ImprimableListe; }
  TImprimableFicheParticipants* Fiches() const { return ImprimableFiches; }
  TGestionnaireColonnesListeConseils* Gestionnaire() const { return GestionnaireListe.get(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerRapport();
  void Titres();
  void ChangerChoix(std::int32_t choix);
  void DisposerParticipants();
  void LibererGestionnaire();
  void Disposer();
  bool Imprimer(std::int32_t bouton);
  TProprietes& Sac();

  TEnvironnementFicheParticipants Environnement;
  std::unique_ptr<IDonneesFicheRenseignement> DonneesPropres;
  TModesFiche Modes{"ChoixImp", "Liste", "Fiche"};
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TImprimableListeParticipants* ImprimableListe = nullptr;  // owned by the report
  TImprimableFicheParticipants* ImprimableFiches = nullptr;  // owned by the report
  std::unique_ptr<TListeParametrableOrganisateur> ListeOrganisateur;
  std::unique_ptr<TTransfertColonnesSkin> TransfertColonnes;
  std::unique_ptr<TGestionnaireColonnesListeConseils> GestionnaireListe;
  std::unique_ptr<TGestionnaireColonnesImp> GestionnairePanneau;
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

}  // namespace brevanor
