#pragma once
// The meeting teachers' print dialog on the kit: two modes chosen by two radio buttons at its
// top, each with its own saved options ("ChoixImp", "Liste", "Fiche"): the session's teachers as
// a list with their meeting rooms (ordered by room, one room a page, the first name or its
// initial, as the boxes ask) and one identity sheet per teacher (one PDF document per teacher
// when printing to PDF files). Its list is that of print/lists/ListeProfesseursRencontreImp.h.
#include <array>
#include <cstdint>
#include <memory>

#include "print/lists/meetings/ListeProfesseursRencontreImp.h"
#include "print/lists/ModesFiche.h"
#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;

inline constexpr const char* ClasseFicheImpRencontreListeProfesseur = "TFicheImpRencontreListeProfesseur";

class TFicheImpRencontreListeProfesseur : public TBVSkinFormImpression {
 public:
  // The environment's meetings give the teachers (none: the dialog refuses to open).
  explicit TFicheImpRencontreListeProfesseur(TEnvironnementFicheIdentite environnement, QWidget* owner = nullptr);
  ~TFicheImpRencontreListeProfesseur() override;
  static TFicheImpRencontreListeProfesseur* Creer(TEnvironnementFicheIdentite environnement);
  std::string NomClasse() const override { return ClasseFicheImpRencontreListeProfesseur; }

  void FormShow();
  void RBChoixListeClick();
  void RBChoixFicheClick();
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  TBVSkinGroupBox *GBChoixImpression = nullptr, *GroupBoxDisposition = nullptr;
  TBVSkinRadioButton *RBChoixListe = nullptr, *RBChoixFiche = nullptr;
  TBVSkinCheckBox *CheckBoxUneListeParSalle = nullptr, *CheckBoxUneListeParPage = nullptr,
                  *CheckBoxPrenomProf = nullptr, *CBIPrenomProf = nullptr;
  QWidget* BVSkinPanelPrenomProf = nullptr;
  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;

  std::int32_t Mode() const { return Modes.ChoixImp; }
  TImprimableListeProf* ListeProf() const { return Liste; }
  TImprimableFicheRenseignement* Fiches() const { return ImprimableFiches; }
  TRapportListeZOK* Rapport() const { return Sortie != nullptr ? Sortie->Rapport() : nullptr; }
  const std::array<std::int32_t, 3>& Comptes() const { return NombresChoix; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerRapport();
  void LireOptions();
  void MettreAJourControles();
  void ChangerMode(std::int32_t mode);
  bool Imprimer(std::int32_t bouton);
  void Disposer();
  TProprietes& Sac();

  TEnvironnementFicheIdentite Environnement;
  std::unique_ptr<IDonneesFicheRenseignement> DonneesPropres;
  std::unique_ptr<TPersonnesFicheIdentite> Personnes;
  std::array<std::int32_t, 3> NombresChoix{};
  TModesFiche Modes{"ChoixImp", "Liste", "Fiche"};
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TImprimableListeProf* Liste = nullptr;                      // owned by the report
  TImprimableFicheRenseignement* ImprimableFiches = nullptr;  // owned by the report
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

// The teachers' declaration of the dialog's people: the meeting session's scopes.
extern const TDeclarationFicheIdentite DeclarationRencontreListeProfesseur;

}  // namespace brevanor
