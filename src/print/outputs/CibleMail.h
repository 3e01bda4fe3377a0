#pragma once
// The e-mail target: laid out like the printer, through the printer options of the printer
// target given to it, with e-mail options of its own, the ones its node of a bag holds. The
// timetables' e-mail target sends one message per resource with its pages as PNG pictures.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "print/framework/EnvoiRapportMail.h"
#include "print/outputs/CibleImprimante.h"
#include "print/timetables/AdressesEmailEmploi.h"

namespace brevanor {

class TCibleRapportMailImprimante : public TCibleRapportImprimante {
  BV_CLASSE(TCibleRapportMailImprimante)

 public:
  using TCibleRapportImprimante::TCibleRapportImprimante;
  IEnvoiRapportMail* Envoi = nullptr;  // not owned; none: nothing is sent

  // The printer target's construction, then the e-mail options.
  void Construire() override;
  // The mail subsystem's own options.
  virtual TPossede<TOptionsCibleEmail> CreerOptionsEmail() { return CreerPossede<TOptionsCibleEmail>(); }
  // From now on the printer options of that target (shared with it); a target whose options
  // are not printer options changes nothing.
  void SetOptionsImprimante(const TCibleRapport& imprimante);
  TOptionsCibleEmail& GetOptionsEmail() const { return *optionsEmail_; }
  TOptionsCibleEmail* OptionsEmail() const override { return optionsEmail_.get(); }
  void LireOptions(TProprietes& sac) override { optionsEmail_->LireProprietes(sac); }
  void EcrireOptions(TProprietes& sac) override { optionsEmail_->EcrireProprietes(sac); }
  // Lays the report out when it has no page yet and hands it with its documents to the mail
  // subsystem: whether it was sent. The run ends in every case.
  bool Executer() override;

 private:
  TPossede<TOptionsCibleEmail> optionsEmail_;
};

// The timetables' e-mail target: one document per resource; each page of a resource becomes
// the picture "<resource>_<page>.png" in the attachments' folder (the name in US-ASCII, blanks
// as "_", never outside the folder), and one message per resource and chosen recipient kind
// goes to the sender with the texts of that kind, its tags replaced.
class TCibleImprimanteMailEmploi : public TCibleRapportMailImprimante {
  BV_CLASSE(TCibleImprimanteMailEmploi)

 public:
  using TCibleRapportMailImprimante::TCibleRapportMailImprimante;
  IEnvoiEmailEmploi* EnvoiEmploi = nullptr;  // not owned; none: nothing is sent
  IAdressesEmailEmploi* Adresses = nullptr;  // not owned; none: no recipient
  // Where the pictures are written; empty: a private folder of the run in the temporary folder,
  // removed once the messages are sent.
  std::string Dossier;

  TPossede<TOptionsCibleEmail> CreerOptionsEmail() override { return CreerPossede<TOptionsCibleEmailZOK>(); }
  TOptionsCibleEmailZOK& OptionsEmailEmploi() const { return static_cast<TOptionsCibleEmailZOK&>(GetOptionsEmail()); }
  void NouveauDocument(std::int32_t page) override { AjouterPageParRessource(*this, page); }
  // Lays the report out when it has no page yet, writes the pictures and hands the messages
  // to the sender: false when a picture could not be written, no message has a recipient or
  // the sender did not send them. The run ends in every case.
  bool Executer() override;
  // The folder given, else the system's temporary folder (where only private folders of a run
  // are made).
  std::string DossierPiecesJointes() const;
  // The resource a page shows, its print kind and its name; false when none (here: the
  // timetable printable's grids).
  virtual bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom);
};

// The paper copies of an e-mail run, on the dialog's printer target: the report's target
// becomes the printer for the pass (the wait box says the pages are being made), each copy is
// laid out in turn by misEnPage(k), its pages added after those of the copies before, then the
// pages are printed when there are any. The report's run ends and its own target comes back in
// every case. Whether anything was printed.
bool ImprimerCopiesPapierEmail(TRapport& rapport, TCibleRapport* imprimante, std::size_t copies,
                               const std::function<void(std::size_t copie)>& miseEnPage);

class IServicesRapportListe;
class TModeleFicheImpressionEmploi;
// The targets of a timetable print dialog that its model offers: the printer (1) and the PDF
// (3) from the services, the e-mail target (2) over the printer's options when a sender is
// given (without one nothing could be sent: no e-mail target).
void RemplirCiblesEmploi(const TModeleFicheImpressionEmploi& modele, TRapport& rapport, TListeCibleRapport& cibles,
                         IServicesRapportListe& services, TZoKPrinter& imprimante, IEnvoiEmailEmploi* envoi,
                         IAdressesEmailEmploi* adresses);

}  // namespace brevanor
