/*
 * Lays a report out as recorded pages and, for the PDF target, turns those pages into files. The
 * screen target derives the page size from the picture options and the device resolution, and the
 * pages it creates have that size. The PDF target inherits this geometry, so its recorded pages
 * replay at scale 1. Its Executer picks the folder, calculates the report if it has no page yet,
 * then renders each document into memory before putting it on disk. The report, the options and
 * the document list are the state shared by these steps.
 */
#include "print/outputs/CiblesEcranPDF.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "platform/FichiersPartages.h"
#include "ui/kit/Imprimante.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleRapportEcran, TCibleRapport)
BV_DEFINIR_CLASSE(TCibleRapportPDF, TCibleRapportEcran)

namespace {

// Goes through the output parameter of TraduireCle so that a translation can be used inside an
// expression.
std::string ciblesTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Built on the first call and kept until the program ends, so pages created with this reference
// never outlive it.
const TMesureTexteQt& ciblesMesure() {
  static const TMesureTexteQt mesure;
  return mesure;
}

// Ends the run on every exit.
struct ciblesGardeRun {
  TRapport& r;
  ~ciblesGardeRun() { r.Terminer(); }
};

}  // namespace

// Falls back to the structure's default resolutions, with ImprimanteExiste false, when there is no
// default printer, no resolution callback or a resolution of zero or less. The single value found
// serves both axes.
TPeripheriqueEcranImp PeripheriqueEcranSysteme() {
  const TPiloteImprimantes pilote = PiloteImprimantesSysteme();
  TPeripheriqueEcranImp p;
  const std::string defaut = pilote.ParDefaut ? pilote.ParDefaut() : std::string();
  if (defaut.empty() || !pilote.Resolution) return p;
  const int r = pilote.Resolution(defaut);
  if (r > 0) p = {true, r, r};
  return p;
}

// ---- Screen

TTailleImp TCibleRapportEcran::GetZoneImprimable() {
  // The picture size is first taken in screen pixels, swapped for landscape unless the format is
  // 3, then scaled to the device. With EcranX at 96 and a resolution of 600, a width of 960
  // becomes 960 * 600 / 96 = 6000. The product is made in 64 bits and before the division, so it
  // neither overflows nor loses the fraction early.
  const TConvertisseurUnitesImp c(Peripherique.ResolutionX, Peripherique.ResolutionY);
  auto [l, h] = Rendu().GetTailleEcran(c);
  if (Rendu().Format != 3 && Rapport->Options().Orientation == 1) std::swap(l, h);
  return {static_cast<std::int32_t>(static_cast<std::int64_t>(l) * c.ResolutionX() / c.EcranX()),
          static_cast<std::int32_t>(static_cast<std::int64_t>(h) * c.ResolutionY() / c.EcranY())};
}

// Also stores the size in the report's Zone, so a call changes the report as well as answering.
TTailleImp TCibleRapportEcran::GetTaillePage() {
  Rapport->Zone = GetZoneImprimable();
  return Rapport->Zone;
}

TPossede<TConvertisseurUnitesImp> TCibleRapportEcran::CreerConvertisseurUnites() {
  return CreerPossede<TConvertisseurUnitesImp>(Peripherique.ResolutionX, Peripherique.ResolutionY);
}

TPossede<TPageEnregistree> TCibleRapportEcran::CreerPage() {
  const TTailleImp z = GetZoneImprimable();
  auto page = CreerPossede<TPageEnregistree>(ciblesMesure(), z.Largeur, z.Hauteur);
  (void)TDessinImp::SetPixelsParPouce(Peripherique.ResolutionY, page->Police);
  return page;
}

// Nothing is read from a device: the paper size is recomputed from the options, and the result is
// false in every case.
bool TCibleRapportEcran::LireParametres() {
  EcrireParametres();
  return false;
}

void TCibleRapportEcran::EcrireParametres() {
  const TConvertisseurUnitesImp c(Peripherique.ResolutionX, Peripherique.ResolutionY);
  const auto [x, y] = Rendu().GetTailleDixiemesMm(c);
  Rapport->TaillePapierX = x;
  Rapport->TaillePapierY = y;
}

// ---- PDF

void TCibleRapportPDF::NouveauDocument(std::int32_t page) {
  if (OptionsPDF().UnDocumentParRessource) AjouterPageParRessource(*this, page);
  else TCibleRapport::NouveauDocument(page);
}

std::string DossierPDFDocuments() {
  return (QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/PDF").toStdString();
}

std::string TCibleRapportPDF::DossierParDefaut() const {
  if (Parametres != nullptr) return Parametres->DossierPDFParDefaut();
  return DossierPDFDocuments();
}

// On entry nom is a suggested name; on success it holds the full path without ".pdf" and dossier
// holds its parent folder. The folder asked for is tried first, then the default one.
bool TCibleRapportPDF::ChoisirFichier(std::string& dossier, std::string& nom, bool unFichier) {
  namespace fs = std::filesystem;
  std::string cree;  // the folder this choice created
  try {
    nom = NomFichierPDFImp(nom);
    // Returns the folder when it exists or could be created, else an empty string. Only the last
    // level is created, so a path whose parent is missing fails here and the default folder gets
    // its turn.
    const auto verifier = [&](std::string d) {
      std::error_code e;
      if (RognerImp(d).empty()) return std::string();
      if (fs::is_directory(d, e)) return d;
      if (fs::create_directory(d, e) && !e) {
        cree = d;
        return d;
      }
      return std::string();
    };
    std::string d = verifier(dossier);
    if (d.empty()) d = verifier(DossierParDefaut());
    const TDemandeFichierPDF demande{
        .Dossier = d + "/",
        .Nom = nom,
        .Titre = ciblesTraduit("ImpressionPDFEnregistrerFichiers") + " *pdf " + ciblesTraduit("ImpressionPDFSous") + " :",
        .Filtre = ciblesTraduit("ImpressionPDFFichiers") + " PDF (*.pdf)",
        .ConfirmerEcrasement = unFichier};
    std::optional<std::string> choix;
    if (Dialogue) {
      choix = Dialogue(demande);
    } else {
      QFileDialog::Options o = QFileDialog::DontUseNativeDialog;
      // With several files the name chosen is only the base of the real names, so a question about
      // overwriting that one path would not match what gets written.
      if (!unFichier) o |= QFileDialog::DontConfirmOverwrite;
      const QString f = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(demande.Titre),
                                                     QString::fromStdString(demande.Dossier + demande.Nom + ".pdf"),
                                                     QString::fromStdString(demande.Filtre), nullptr, o);
      if (!f.isEmpty()) choix = f.toStdString();
    }
    std::string chemin = choix.value_or(std::string());
    // The extension is guaranteed here because the last four characters are cut off below:
    // "/docs/bilan" becomes "/docs/bilan.pdf", and nom ends as "/docs/bilan".
    if (!chemin.empty() && !chemin.ends_with(".pdf")) chemin += ".pdf";
    const fs::path p(chemin);
    // A created folder counts as used when the file lies in it or below it. The "/" added to the
    // prefix keeps "/docs/PDF2" from passing for a child of "/docs/PDF".
    const std::string choisi = chemin.empty() ? std::string() : p.parent_path().string();
    // A folder made for nothing goes, only when empty and never through a symbolic link.
    if (!cree.empty() && (chemin.empty() || (choisi != cree && !choisi.starts_with(cree + "/")))) {
      std::error_code e;
      if (!fs::is_symlink(cree, e) && fs::is_empty(cree, e)) fs::remove(cree, e);
    }
    if (chemin.empty()) {
      dossier.clear();
      return false;
    }
    dossier = choisi;
    nom = chemin.substr(0, chemin.size() - 4);
    return true;
  } catch (...) {
    // An exception gives the same answer as a cancelled dialog.
    dossier.clear();
    return false;
  }
}

bool EcrirePagesPDF(TRapport& rapport, const TVecteurTrie& pages, const TTailleImp& zone, std::int32_t resolutionX,
                    std::int32_t resolutionY, const std::string& titre, QIODevice& flux) {
  if (pages.Nombre() == 0) return false;
  // A resolution of zero or less counts as 1 so that the divisions below stay defined.
  const double rx = resolutionX > 0 ? resolutionX : 1;
  const double ry = resolutionY > 0 ? resolutionY : 1;
  QPdfWriter writer(&flux);
  writer.setCreator("Brevanor");
  writer.setTitle(QString::fromStdString(titre));
  writer.setResolution(resolutionX);
  // Pixels become millimetres through inches: 4960 pixels at 600 dpi give 4960 * 25.4 / 600, about
  // 210 mm.
  writer.setPageSize(QPageSize(QSizeF(zone.Largeur * 25.4 / rx, zone.Hauteur * 25.4 / ry), QPageSize::Millimeter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter p;
  if (!p.begin(&writer)) return false;
  for (std::uint32_t i = 1; i <= pages.Nombre(); ++i) {
    // The writer already has its first page open once painting begins, so a new one is asked for
    // only between pages; otherwise the document would start with a blank page.
    if (i > 1) writer.newPage();
    // A page the report cannot give stays blank in the document, and the progress still advances.
    if (const TPageEnregistree* page = rapport.GetPage(static_cast<std::int32_t>(pages.Element(i)))) {
      // Keeps the pen, font or transform of one page from leaking into the next.
      p.save();
      RejouerPage(p, *page, 1.0);
      p.restore();
    }
    rapport.AvancerProgression();
  }
  return p.end();
}

bool TCibleRapportPDF::EcrireDocument(std::int32_t document, QIODevice& flux) {
  return EcrirePagesPDF(*Rapport, Documents.GetPages(document), GetZoneImprimable(), Peripherique.ResolutionX,
                        Peripherique.ResolutionY, Documents.GetNomDocument(document), flux);
}

bool TCibleRapportPDF::Executer() {
  // Declared first so that the run is also ended when the user cancels or something throws.
  ciblesGardeRun garde{*Rapport};
  // The progress stays hidden while the file dialog is open and comes back once a file is chosen.
  Rapport->MasquerProgression();
  std::string dossier = OptionsPDF().Dossier, nom = Rapport->Options().TitreRapport;
  if (!ChoisirFichier(dossier, nom, !OptionsPDF().UnDocumentParRessource)) return false;
  Rapport->AfficherProgression();
  OptionsPDF().Dossier = dossier;
  // Pages already laid out are reused; only an empty report is calculated.
  if (Rapport->NombrePages() == 0) {
    Rapport->SetTexteProgression(ciblesTraduit("ImpressionMecanismeTxtCibleGenerationImage"));
    Rapport->Calculer();
  }
  Rapport->FermerPages();
  Rapport->InitialiserProgression(Documents.NombrePagesTotal());
  Rapport->SetTexteProgression(ciblesTraduit("ImpressionCibleCreationFichierPDF") + " ...");
  // ChoisirFichier returned a full path in nom, and the folder is added again for each document.
  const std::string base = std::filesystem::path(nom).filename().string();
  bool tout = true;
  for (std::int32_t i = 0; i < Documents.NombreDocuments(); ++i) {
    const std::string fichier =
        NomDocumentPDFImp(base, Documents.GetNomDocument(i), OptionsPDF().UnDocumentParRessource);
    const std::string chemin = dossier + "/" + fichier;
    bool ecrit = false;
    // A document name that would lead outside the chosen folder is not written and is reported as
    // a failure.
    if (CheminDansDossierImp(dossier, chemin)) {
      // The document is built in memory first, so a failed rendering leaves a file already at that
      // path untouched.
      QByteArray octets;
      QBuffer tampon(&octets);
      tampon.open(QIODevice::WriteOnly);
      if (EcrireDocument(i, tampon)) {
        tampon.close();
        ecrit = platform::RemplacerFichierSur(chemin, std::string_view(octets.constData(), octets.size()), "").Reussi();
      }
    }
    // One failure makes the final result false, but the remaining documents are still attempted.
    if (!ecrit) {
      tout = false;
      if (Rapport->Contexte.AfficherMessage)
        Rapport->Contexte.AfficherMessage(ciblesTraduit("VclQrReportVerifiezOuverturePDF"),
                                          ciblesTraduit("VclQrReportCreation") + " \"" + fichier + "\" " +
                                              ciblesTraduit("VclQrReportImpossible") + "!");
    }
  }
  if (OptionsPDF().OuvertureDossier) {
    if (OuvrirDossier) OuvrirDossier(dossier);
    else QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dossier)));
  }
  return tout;
}

}  // namespace brevanor
