#pragma once
// The screen target (the preview and pictures) and the PDF target laid out like it: pages of
// the picture size at the printer's resolution when there is a printer, else at 96 dpi; the
// PDF target writes each document of a run into a file through QPdfWriter.
#include <functional>
#include <optional>
#include <string>

#include "print/framework/CiblesRapport.h"
#include "print/outputs/RejeuPage.h"

class QIODevice;

namespace brevanor {

// Whether a printer exists and its resolutions (none: the screen's).
struct TPeripheriqueEcranImp {
  bool ImprimanteExiste = false;
  std::int32_t ResolutionX = ResolutionEcranImp, ResolutionY = ResolutionEcranImp;
};
// The system's default printer through the kit's printer list.
TPeripheriqueEcranImp PeripheriqueEcranSysteme();

class TCibleRapportEcran : public TCibleRapport {
  BV_CLASSE(TCibleRapportEcran)

 public:
  explicit TCibleRapportEcran(TRapport* rapport, TPeripheriqueEcranImp peripherique = PeripheriqueEcranSysteme())
      : TCibleRapport(rapport), Peripherique(peripherique) {}
  TPeripheriqueEcranImp Peripherique;

  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCibleImage>(); }
  TTailleImp GetTaillePage() override;
  void RestaurerParametres() override {}
  // The picture size at the target's resolution (exchanged in landscape for a standard format).
  TTailleImp GetZoneImprimable() override;
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override;
  TPossede<TPageEnregistree> CreerPage() override;
  bool LireParametres() override;
  void EcrireParametres() override;
  // The preview shows the recorded pages: nothing sent.
  bool Executer() override { return false; }

 protected:
  const TRenduImage& Rendu() const { return static_cast<const TOptionsCibleImage&>(*Options).RenduImage; }
};

// The user's documents folder followed by "PDF": the PDF files' folder by default.
std::string DossierPDFDocuments();

// What the save dialog of a PDF run is asked.
struct TDemandeFichierPDF {
  std::string Dossier, Nom, Titre, Filtre;
  bool ConfirmerEcrasement = false;
};
// The full path chosen; none when cancelled.
using TDialogueFichierPDF = std::function<std::optional<std::string>(const TDemandeFichierPDF&)>;

// The report's pages as one PDF document into the stream, each page the zone's size (device
// pixels at those resolutions, in dots per inch), the report's progress advanced for each: false
// when there is no page or the document could not be written.
bool EcrirePagesPDF(TRapport& rapport, const TVecteurTrie& pages, const TTailleImp& zone, std::int32_t resolutionX,
                    std::int32_t resolutionY, const std::string& titre, QIODevice& flux);

class TCibleRapportPDF : public TCibleRapportEcran {
  BV_CLASSE(TCibleRapportPDF)

 public:
  using TCibleRapportEcran::TCibleRapportEcran;
  const IParametresCibles* Parametres = nullptr;  // not owned; none: the documents folder and "PDF"
  TDialogueFichierPDF Dialogue;                    // none: Qt's save dialog
  std::function<void(const std::string&)> OuvrirDossier;  // none: the desktop's file manager

  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
  TOptionsCiblePDF& OptionsPDF() const { return static_cast<TOptionsCiblePDF&>(*Options); }
  // With one document per resource, the printable's documents.
  void NouveauDocument(std::int32_t page) override;
  // Chooses the files, lays the report out when it is not and writes each document: whether
  // every document was written (false when cancelled).
  bool Executer() override;

  // The folder and the name (a full path without its extension) chosen: false and an empty
  // folder when cancelled. A folder created for the choice and not kept is removed when empty.
  bool ChoisirFichier(std::string& dossier, std::string& nom, bool unFichier);
  // Document i (from 0) as a PDF into the stream: false for a document without pages.
  bool EcrireDocument(std::int32_t document, QIODevice& flux);

  std::string DossierParDefaut() const;
};

}  // namespace brevanor
