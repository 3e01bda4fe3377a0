#pragma once
// The course list print dialogs of teachers, classes and groups on the kit: the print settings
// panel filling the dialog, its options box (one page per resource, the period in the title),
// the e-mail header frame of the teacher dialog, the counts of the data choices, the run on the
// chosen target and, for the teachers, the e-mail target that sends each teacher his own list
// (attached as a PDF) and prints the paper lists of mail modes 1 and 2. Their rules are those of
// print/lists/ImpRessourceCours.h.
#include <memory>
#include <optional>
#include <string>

#include "print/lists/ImpRessourceCours.h"
#include "print/outputs/CibleMail.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "ui/kit/controls/Panneaux.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinImprimanteListe;
class TFrameEnTeteEmail;
class TServicesRapportListeZOK;

// The e-mail target of the teachers' course list: the run set by the dialog before it runs.
class TCibleMailImprimanteProfCours : public TCibleRapportMailImprimante {
  BV_CLASSE(TCibleMailImprimanteProfCours)

 public:
  using TCibleRapportMailImprimante::TCibleRapportMailImprimante;
  TPossede<TOptionsCibleEmail> CreerOptionsEmail() override { return CreerPossede<TOptionsCibleEmailZOK>(); }
  TOptionsCibleEmailZOK& OptionsCours() const { return static_cast<TOptionsCibleEmailZOK&>(GetOptionsEmail()); }

  // ---- Set by the dialog (not owned)
  TImprimableRessourceCours* Imprimable = nullptr;
  ISourceCoursRessourceImp* Source = nullptr;
  TCibleRapport* Imprimante = nullptr;  // the paper lists' target
  TCibleRapportPDF* PDF = nullptr;      // renders the attachments
  IEnvoiEmailEmploi* EnvoiCours = nullptr;
  std::vector<TProfesseurEmailCours> Professeurs;
  bool UnePageParRessource = true;
  // The attachments go to a folder of their own inside it, emptied at each run (none: the
  // temporary files' folder).
  std::string DossierPiecesJointes;
  std::function<void(const TBilanEmailCours&)> AfficherBilan;
  TBilanEmailCours Bilan;  // of the last run

  // Ends the report's run, prints the paper lists of modes 1 and 2, then sends one message per
  // teacher and recipient kind: whether either did something.
  bool Executer() override;
  // The laid-out pages of those teachers written one PDF per teacher: the files of each.
  std::map<std::uint32_t, std::vector<std::string>> GenererPiecesJointes(const std::vector<std::uint32_t>& professeurs);
};

// What a course list dialog prints with; the pointers are not owned.
struct TEnvironnementFicheCours {
  TEnvironnementImpressionListes Impression;
  TNetBase* Base = nullptr;
  ISourcesRessourcesImp* Sources = nullptr;     // the resource lists of the data choices
  ISourceCoursRessourceImp* Cours = nullptr;    // the courses of each resource
  INomsRessourcesImp* Noms = nullptr;           // the names of the resources
  std::optional<TPeriodeTitreImp> Periode;      // the period the displays show
  bool PlusieursPeriodes = false;
  std::int32_t NiveauAffichage = 3;             // of the courses-of-a-resource display
  IEnvoiEmailEmploi* Envoi = nullptr;           // none: no message is sent
  // The recipients dialog; none: the kit's.
  std::function<bool(TOptionsCibleEmailZOK&)> ChoisirDestinataires;
  std::function<void(const TBilanEmailCours&)> AfficherBilan;  // none: the kit's message
  std::string DossierPiecesJointes;  // where the attachments' folder is made (none: the temporary files')
  // What the pointers above point to, kept alive with the dialog (none: the caller's).
  std::shared_ptr<void> Proprietaire;
};

class TFicheImpRessourceCours : public TBVSkinFormImpression {
 public:
  TFicheImpRessourceCours(const TDeclarationFicheCours& declaration, TEnvironnementFicheCours environnement,
                          QWidget* owner = nullptr);
  ~TFicheImpRessourceCours() override;
  static TFicheImpRessourceCours* Creer(const TDeclarationFicheCours& declaration, TEnvironnementFicheCours environnement);
  std::string NomClasse() const override { return Declaration.ClasseDialogue; }

  // The showing (once): report, printable, targets, saved options, controls.
  void FormShow();
  // The panel's button (1 the preview).
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  TOptionsFicheCours Options;
  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TBVSkinGroupBox* GroupBoxOptions = nullptr;
  TBVSkinCheckBox *UnePageParRessource = nullptr, *CheckBoxPeriodeDansLeTitre = nullptr;
  TFrameEnTeteEmail* EnTeteEmail = nullptr;  // the teacher dialog's
  TRapportOldListeZOK* Rapport() const { return RapportCours.get(); }
  TImprimableRessourceCours* Imprimable() const { return ImprimableCours; }
  TCibleMailImprimanteProfCours* CibleEmail() const { return Email; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Imprimer(std::int32_t bouton);
  // The resources of the data choice in its order (the class list's classes and parts).
  std::vector<TRessourceImp> Elements(std::int32_t choix);
  std::vector<std::uint32_t> Ressources(std::int32_t choix);
  std::string PeriodeTitre() const;
  TDeclarationFicheCours Declaration;
  TEnvironnementFicheCours Environnement;
  std::unique_ptr<TServicesRapportListeZOK> ServicesRapport;
  TPossede<TRapportOldListeZOK> RapportCours;
  TImprimableRessourceCours* ImprimableCours = nullptr;  // owned by the report
  TCibleMailImprimanteProfCours* Email = nullptr;       // owned by the panel
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

}  // namespace brevanor
