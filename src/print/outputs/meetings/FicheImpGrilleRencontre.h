#pragma once
// The meeting planning print dialog on the kit: the current meeting session's planning of each
// teacher or guardian of the data choice, as a list or as a time grid, each mode with its own
// saved options ("ImpressionGrille", "ImpEnListe", "ImpEnGrille"). Opened from a students
// display, the plannings go to the guardians who receive the students' letters, each once.
// Printed, written one PDF file a person, or mailed: each person with an address gets one
// message with his own planning, the others a paper copy in mail mode 1. Its plannings are
// those of print/lists/GrilleRencontreImp.h.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;

#include "print/lists/meetings/GrilleRencontreImp.h"
#include "print/outputs/CibleMailListe.h"
#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinMemo;
class TBVSkinRadioButton;
class TBVbsSkinComboBox;
class TFrameEnTeteEmail;

inline constexpr const char* ClasseFicheImpGrilleRencontre = "TFicheImpGrilleRencontre";

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementFicheGrilleRencontre {
  TEnvironnementImpressionListes Impression;
  IRencontresImp* Rencontres = nullptr;  // none: the dialog refuses to open
  std::int32_t Genre = GenreRencontreProfesseurs;  // the current display's: 2, 4 or 17
  IEnvoiEmailEmploi* Envoi = nullptr;    // none: no e-mail target
  // The recipients dialog; none: the kit's.
  std::function<bool(TOptionsCibleEmailZOK&)> ChoisirDestinataires;
  std::function<void(const TBilanEmailCours&)> AfficherBilan;  // none: the kit's message
  std::string DossierPiecesJointes;      // none: the temporary files' folder
  std::shared_ptr<void> Proprietaire;    // what the pointers point to, kept with the dialog
};

// The e-mail texts of the plannings: for teachers (teachers and others offered, the teachers
// chosen) or guardians (guardians and others, the guardians chosen); the person's own texts the
// planning's title, the others' the title "de" and the person's name tag.
void TextesEmailPlanningRencontre(TOptionsCibleEmailZOK& options, bool professeurs);

// The recipients' tags and addresses over a base, guardians included: a guardian's name and
// own address.
class TAdressesEmailRencontre : public TAdressesEmailEmploiBase {
 public:
  explicit TAdressesEmailRencontre(TNetBase* base) : TAdressesEmailEmploiBase(base), Base(base) {}
  TValeursBalisesImp Valeurs(std::uint32_t ressource, std::uint8_t genreImp) override;
  TAdressesParGenreImp Adresses(std::uint32_t ressource, std::uint8_t genreImp,
                                const TOptionsCibleEmailZOK& options) override;

 private:
  TNetBase* Base;
};

class TFicheImpGrilleRencontre : public TBVSkinFormImpression, private IMembreMailListe {
 public:
  explicit TFicheImpGrilleRencontre(TEnvironnementFicheGrilleRencontre environnement, QWidget* owner = nullptr);
  ~TFicheImpGrilleRencontre() override;
  static TFicheImpGrilleRencontre* Creer(TEnvironnementFicheGrilleRencontre environnement);
  std::string NomClasse() const override { return ClasseFicheImpGrilleRencontre; }

  void FormShow();
  void RBChoixImpListeClick();
  void RBChoixImpGrilleClick();
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  TBVSkinGroupBox *PanelChoixImpression = nullptr, *GroupBoxEnteteFiche = nullptr, *GroupBoxCorpsFiche = nullptr,
                  *GroupBoxDisposition = nullptr;
  TBVSkinRadioButton *RBChoixImpListe = nullptr, *RBChoixImpGrille = nullptr;
  TBVSkinCheckBox *CheckBoxAdresseDesParents = nullptr, *CheckBoxEnveloppeAFenetre = nullptr,
                  *CheckBoxTexteIntroduction = nullptr, *CheckBoxPrenomProf = nullptr,
                  *BVSkinCheckBoxInitialePrenomProf = nullptr, *CheckBoxClasseEleve = nullptr,
                  *CheckBoxDesiderata = nullptr, *CheckBoxOccuperEspace = nullptr,
                  *CheckBoxAvecPlanningsVides = nullptr;
  TBVSkinMemo* MemoTexteIntroduction = nullptr;
  QLabel* LabelNombreHeuresParPage = nullptr;
  TBVbsSkinComboBox* BoxNombreHeuresParPage = nullptr;
  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TFrameEnTeteEmail* EnTeteEmail = nullptr;

  bool ModeGrille() const { return Grille; }
  TImprimableRencontre* Imprimable() const { return Planning; }
  TRapportListeZOK* Rapport() const { return Sortie != nullptr ? Sortie->Rapport() : nullptr; }
  TCibleMailImprimanteListe* CibleEmail() const { return Email; }
  const std::array<std::int32_t, 3>& Comptes() const { return NombresChoix; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerControles();
  void InitialiserProprietes();
  void CreerRapport();
  void LireOptions();
  void EcrireOptions();
  void MettreAJourControles();
  void ChangerMode(bool grille);
  void ActiverEnveloppe();
  bool Imprimer(std::int32_t bouton);
  void Disposer();
  TProprietes& Sac();
  TProprietes& NoeudMode();
  std::uint8_t GenreImpRessources() const;

  // The e-mail target's member.
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) override;
  bool PreparerEnvoi() override;
  std::size_t CopiesPapier() override { return 1; }
  void MettreEnPageCopie(std::size_t copie) override;
  void ApresCopies() override;
  std::vector<std::string> SansAdresse() override;
  bool AAdresse(std::uint32_t ressource) const;

  TEnvironnementFicheGrilleRencontre Environnement;
  std::array<std::int32_t, 3> NombresChoix{};
  bool Grille = false;
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TImprimableRencontre* Planning = nullptr;     // owned by the report
  TCibleMailImprimanteListe* Email = nullptr;   // owned by the panel's targets
  std::unique_ptr<TAdressesEmailRencontre> AdressesEmail;
  TTableRessourcesImp RessourcesRun{16};        // the run's people, given back after the mailing
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false, EnMiseAJour = false;
};

}  // namespace brevanor
