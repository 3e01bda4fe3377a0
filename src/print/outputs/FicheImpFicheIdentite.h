#pragma once
// The identity print dialogs of teachers and students on the kit: the print settings panel
// filling the dialog, the counts of the data choices, and the run printing one identity sheet
// per person (one PDF document per person when printing to PDF files). A saved title never
// prints on a sheet. Their rules are those of print/lists/FichesIdentiteImp.h.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "print/lists/FicheRenseignementImp.h"
#include "print/lists/FichesIdentiteImp.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/RejeuPage.h"
#include "ui/kit/controls/Panneaux.h"

namespace brevanor {

class IRencontresImp;
class TBVCustomFormArrondie;
class TBVSkinImprimanteListe;
class TServicesRapportListeZOK;

// What an identity dialog prints with; the pointers are not owned.
struct TEnvironnementFicheIdentite {
  TEnvironnementImpressionListes Impression;
  TNetBase* Base = nullptr;
  ISourcesRessourcesImp* Sources = nullptr;  // the people of the data choices
  IRencontresImp* Rencontres = nullptr;      // the students' dialog opened from the meetings
  IDonneesFicheRenseignement* Donnees = nullptr;  // labels and today; none: the base's
  std::shared_ptr<void> Proprietaire;        // what the pointers point to, kept with the dialog
};

// A run of identity sheets (or of the guardians' list) whose failures are said: an error of
// the run through the message hook (the kit's message box when the print context has none),
// the sheets the run left out, after the nothing-to-print text when nothing printed. True when
// the run printed.
bool ExecuterImpressionIdentite(const std::function<bool()>& imprimer, const TImprimableFicheRenseignement* fiches,
                                const TAfficherMessageImp& afficher);

// What an identity dialog prints with: the report's window services made for the dialog, its
// report bound to the panel with the printer and PDF targets and no e-mail, and the pictures
// its printables draw by name.
class TSortieFichesIdentite {
 public:
  TSortieFichesIdentite(const TEnvironnementImpressionListes& environnement, QWidget& dialogue,
                        TBVSkinImprimanteListe& panneau);
  // The panel's targets first, then the report and its services.
  ~TSortieFichesIdentite();
  // A new report bound to the panel; the former one is freed once the panel holds the new
  // report's targets.
  TRapportListeZOK& NouveauRapport();
  // The same with a column-list report.
  TRapportOldListeZOK& NouveauRapportColonnes();
  TRapportListeZOK* Rapport() const { return RapportCourant.get(); }
  const IImageImp* Image(std::string_view nom);
  // The print context's message hook (empty without one).
  TAfficherMessageImp Afficheur() const;

 private:
  TEnvironnementImpressionListes Environnement;
  TBVSkinImprimanteListe& Panneau;
  std::unique_ptr<TServicesRapportListeZOK> Services;
  TPossede<TRapportListeZOK> RapportCourant;
  std::map<std::string, std::unique_ptr<TImageQtImp>, std::less<>> Images;
};

class TFicheImpFicheIdentite : public TBVSkinFormImpression {
 public:
  TFicheImpFicheIdentite(const TDeclarationFicheIdentite& declaration, TEnvironnementFicheIdentite environnement,
                         QWidget* owner = nullptr);
  ~TFicheImpFicheIdentite() override;
  static TFicheImpFicheIdentite* Creer(const TDeclarationFicheIdentite& declaration,
                                       TEnvironnementFicheIdentite environnement);
  // The design the identity dialogs share: caption, close button, font.
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  std::string NomClasse() const override { return Declaration.ClasseDialogue; }

  void FormShow();
  // The panel's button (1 the preview).
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TRapportListeZOK* Rapport() const { return Sortie != nullptr ? Sortie->Rapport() : nullptr; }
  TImprimableFicheRenseignement* Imprimable() const { return Fiches; }
  const std::array<std::int32_t, 3>& Comptes() const { return NombresChoix; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Imprimer(std::int32_t bouton);
  const TDeclarationFicheIdentite& Declaration;
  TEnvironnementFicheIdentite Environnement;
  std::unique_ptr<IDonneesFicheRenseignement> DonneesPropres;
  std::unique_ptr<TPersonnesFicheIdentite> Personnes;
  std::array<std::int32_t, 3> NombresChoix{};
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TImprimableFicheRenseignement* Fiches = nullptr;  // owned by the report
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

}  // namespace brevanor
