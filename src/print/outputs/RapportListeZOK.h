#pragma once
// The program's side of the list reports: its printer target (the confirmation above the page
// threshold of the base's preferences, asked in the kit's Yes/No box), its PDF target (its
// folder taken from the common print options and given back to them), and the windows a list
// report asks for (the targets, the skinned wait box, the preview window).
#include <QPointer>
#include <functional>
#include <memory>

#include "print/framework/OptionsImpressionCommun.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CibleImprimante.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

struct TypeInfosBase;
class TFicheApercuImp;

// "Me prévenir lors d'une impression de plus de" n pages.
struct TPreferencesImpression {
  bool Alerte = false;
  std::int32_t Limite = 0;
};
// Those of a base's settings record; none without a record.
TPreferencesImpression PreferencesImpressionDe(const TypeInfosBase* infos);

class TCibleRapportImprimanteZOK : public TCibleRapportImprimante {
  BV_CLASSE(TCibleRapportImprimanteZOK)

 public:
  TCibleRapportImprimanteZOK(TRapport* rapport, TZoKPrinter& imprimante, TPreferencesImpression preferences)
      : TCibleRapportImprimante(rapport, imprimante), Preferences(preferences) {}
  TPreferencesImpression Preferences;
  // The printer target's construction, the preferences in its options, the kit's Yes/No box
  // as its confirmation.
  void Construire() override;
};

class TCibleRapportPDFZOK : public TCibleRapportPDF {
  BV_CLASSE(TCibleRapportPDFZOK)

 public:
  // The common options may be absent: the target's own default folder then.
  TCibleRapportPDFZOK(TRapport* rapport, TOptionsImpressionCommun* communes,
                      TPeripheriqueEcranImp peripherique = PeripheriqueEcranSysteme())
      : TCibleRapportPDF(rapport, peripherique), Communes(communes) {}
  TOptionsImpressionCommun* Communes;  // not owned
  // The folder of the common options (their default when they have none).
  void Construire() override;
  // The folder, when absolute, written back into the common options.
  void AvantDestruction() override;
};

class TServicesRapportListeZOK : public IServicesRapportListe, public IParametresCibles {
 public:
  TServicesRapportListeZOK(TZoKPrinter& imprimante, TOptionsImpressionCommun* communes,
                           TPreferencesImpression preferences)
      : Imprimante(imprimante), Communes(communes), Preferences(preferences) {}
  ~TServicesRapportListeZOK();

  QWidget* Proprietaire = nullptr;          // not owned: the dialog
  // After a preview on the printer: the panel form shows the copies (SetNombreCopies).
  std::function<void(std::int32_t copies)> SurCopies;
  TBVbsSkinData* Skin = nullptr;            // none: the application's main skin
  TPeripheriqueEcranImp Peripherique = PeripheriqueEcranSysteme();
  TDialogueFichierPDF DialoguePDF;  // given to the PDF targets made
  // Shows the preview modally and answers its modal result; none: the window's own Executer.
  std::function<int(TFicheApercuImp&)> MontrerApercu;

  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& rapport) override;
  TPossede<TCibleRapport> CreerCiblePDF(TRapport& rapport) override;
  IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t options) override;
  void FermerPatience() override;
  bool Apercu(TRapport& rapport, std::uint8_t cible, const std::function<bool()>& confirmation) override;
  void ActualiserCopies(std::int32_t copies) override;

  std::int32_t SeuilConfirmation() const override { return Preferences.Alerte ? Preferences.Limite : 0; }
  std::string DossierPDFParDefaut() const override;

  TZoKPrinter& Imprimante;
  TOptionsImpressionCommun* Communes;  // not owned
  TPreferencesImpression Preferences;

 private:
  TPatienceImpressionKit Patience;
};

}  // namespace brevanor
