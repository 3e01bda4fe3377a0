/*
 * Prints a report on the current printer and keeps the report's measures in step with that device.
 * Margins, printable area, page size and unit converter are all derived from the printer's paint
 * device, so they follow its resolution and orientation. EcrireParametres saves the device
 * settings before changing them, and RestaurerParametres puts them back from the same sauves_
 * block. Executer lays the report out if needed, asks for confirmation, then replays the recorded
 * pages of the chosen range one by one into a single printer document.
 */
#include "print/outputs/CibleImprimante.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/outputs/RejeuPage.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleRapportImprimante, TCibleRapport)

namespace {

constexpr TChaineDeRessource RS_Attention{"ImpressionCible_RS_Attention", "Attention !"};
constexpr TChaineDeRessource RS_MsgInfos{
    "ImpressionCible_RS_MsgInfos", "Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?"};

std::string imprimanteTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// One measurer, built on first use, serves the pages that CreerPage makes.
const TMesureTexteQt& imprimanteMesure() {
  static const TMesureTexteQt mesure;
  return mesure;
}

}  // namespace

// Null when the printer index is outside the list, the entry has no device, or the device has no
// settings block. Callers then leave the settings alone and still measure the page. The block
// belongs to the printer's list.
TBlocReglages* TCibleRapportImprimante::ReglagesCourants() {
  const int i = Imprimante.IndiceImprimante();
  const auto& liste = Imprimante.Imprimantes();
  if (i < 0 || i >= static_cast<int>(liste.size()) || !liste[static_cast<std::size_t>(i)].Peripherique) return nullptr;
  auto& reglages = liste[static_cast<std::size_t>(i)].Peripherique->Reglages;
  return reglages ? reglages.get() : nullptr;
}

void TCibleRapportImprimante::Construire() {
  TCibleRapport::Construire();
  // Forgets any earlier saved block, so that a restore without a new EcrireParametres changes
  // nothing.
  sauves_.clear();
  LireMargesPeripherique();
}

void TCibleRapportImprimante::LireMargesPeripherique() {
  QPagedPaintDevice* d = Imprimante.Handle();
  const TConvertisseurUnitesImp c(d->logicalDpiX(), d->logicalDpiY());
  // The top left corner of the paintable rectangle, in device pixels, is the border the printer
  // cannot reach.
  const QPoint decalage = d->pageLayout().paintRectPixels(d->logicalDpiX()).topLeft();
  OptionsImprimante().LireMargesPhysiques(c, decalage.x(), decalage.y());
}

TTailleImp TCibleRapportImprimante::GetZoneImprimable() { return {Imprimante.LargeurPage(), Imprimante.HauteurPage()}; }

// Also refreshes the report's printable zone, so EcrireParametres and LireParametres update it
// through this call. The size returned is the full sheet, larger than the zone when the device has
// a border.
TTailleImp TCibleRapportImprimante::GetTaillePage() {
  Rapport->Zone = GetZoneImprimable();
  QPagedPaintDevice* d = Imprimante.Handle();
  const QSize s = d->pageLayout().fullRectPixels(d->logicalDpiX()).size();
  return {s.width(), s.height()};
}

TPossede<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseurUnites() {
  QPagedPaintDevice* d = Imprimante.Handle();
  return CreerPossede<TConvertisseurUnitesImp>(d->logicalDpiX(), d->logicalDpiY());
}

// The page takes the size of the printable area, not of the sheet, and its font is set to the
// device's vertical resolution.
TPossede<TPageEnregistree> TCibleRapportImprimante::CreerPage() {
  const TTailleImp z = GetZoneImprimable();
  auto page = CreerPossede<TPageEnregistree>(imprimanteMesure(), z.Largeur, z.Hauteur);
  (void)TDessinImp::SetPixelsParPouce(Imprimante.Handle()->logicalDpiY(), page->Police);
  return page;
}

void TCibleRapportImprimante::EcrireParametres() {
  TOptionsCibleImprimante& o = OptionsImprimante();
  if (TBlocReglages* r = ReglagesCourants()) {
    // The whole block is copied before the first write below, otherwise the restore would bring
    // back the report's own settings.
    sauves_ = *r;
    paysageSauve_ = DecoderReglages(*r).Orientation != OrientationPortrait;
    // A count of 0 or less leaves the printer's own count. The field holds 16 bits, so 40000
    // copies are written as 32767.
    if (o.Copies > 0) EcrireChampReglages(*r, PositionCopies, static_cast<std::int16_t>(std::min(o.Copies, 32767)));
    EcrireChampReglages(*r, PositionAssemblage, o.CopiesTriees ? 1 : 0);
    Imprimante.SetPaysage(Rapport->Options().Orientation == 1);
  }
  // Measured after the orientation is set, because the paper size given to the report must be that
  // of the turned page.
  const TTailleImp page = GetTaillePage();
  const TPossede<TConvertisseurUnitesImp> c = CreerConvertisseurUnites();
  // Rounded down to whole tenths of a millimetre: 4960 pixels at 600 dpi are 2099.7 and give 2099.
  Rapport->TaillePapierX = static_cast<std::int32_t>(std::floor(c->PixelsXEnDixiemesMm(page.Largeur)));
  Rapport->TaillePapierY = static_cast<std::int32_t>(std::floor(c->PixelsYEnDixiemesMm(page.Hauteur)));
}

bool TCibleRapportImprimante::LireParametres() {
  TOptionsCibleImprimante& o = OptionsImprimante();
  if (const TBlocReglages* r = ReglagesCourants()) {
    const TReglagesPeripherique d = DecoderReglages(*r);
    o.Copies = d.Copies;
    o.CopiesTriees = d.Assemblage == 1;
  }
  const TTailleImp page = GetTaillePage();
  // The converter is placed in the report's context for these two measures only and released just
  // after them.
  Rapport->Contexte.Convertisseur = CreerConvertisseurUnites();
  Rapport->TaillePapierX = ArrondiImp(Rapport->Contexte.Convertisseur->PixelsXEnDixiemesMm(page.Largeur));
  Rapport->TaillePapierY = ArrondiImp(Rapport->Contexte.Convertisseur->PixelsYEnDixiemesMm(page.Hauteur));
  Rapport->Contexte.Convertisseur.reset();
  return false;  // the kit's record holds no paper: the paper never changes here
}

void TCibleRapportImprimante::RestaurerParametres() {
  if (!sauves_.empty()) {
    TBlocReglages* r = ReglagesCourants();
    // The block goes back only on a printer of the same device name: if another printer has been
    // selected since, its settings must not be overwritten with those of the first.
    if (r != nullptr && NomPeripheriqueReglages(*r) == NomPeripheriqueReglages(sauves_)) *r = sauves_;
  }
  sauves_.clear();
}

bool TCibleRapportImprimante::Executer() {
  // Ends the report's run on every way out: normal return, refusal of the confirmation or printing
  // error.
  struct Garde {
    TRapport& r;
    ~Garde() { r.Terminer(); }
  } garde{*Rapport};
  // A document still open from an earlier run is ended first, and a failure to end it does not
  // stop the new run.
  if (Imprimante.Impression()) {
    try {
      Imprimante.TerminerDocument();
    } catch (const std::exception&) {
    }
  }
  // Pages already laid out are reused; the layout runs only for an empty report.
  if (Rapport->NombrePages() == 0) {
    Rapport->SetTexteProgression(imprimanteTraduit("ImpressionMecanismeTxtCibleGenerationImage"));
    Rapport->Calculer();
  }
  Rapport->FermerPages();
  // The range is cut to the pages that exist. With 10 pages, a range of 3 to 999 prints pages 3 to
  // 10, so nombre is 8; a range starting at 12 gives -1 and nothing is printed.
  const std::int32_t premiere = std::max(Documents.PremierePage, 1), derniere = std::min(Documents.DernierePage, Rapport->NombrePages());
  const std::int32_t nombre = derniere - premiere + 1;
  if (ConfirmationDemandee(*Options, nombre) && Confirmer) {
    std::string texte = TexteRessource(RS_MsgInfos);
    if (const auto p = texte.find("%d"); p != std::string::npos) texte.replace(p, 2, std::to_string(nombre));
    // A refusal leaves by exception, before any document is opened on the printer.
    if (!Confirmer(texte, TexteRessource(RS_Attention)))
      throw EExceptionImpressionInterruption(TexteInterruptionImpression());
  }
  Imprimante.Titre = Rapport->Options().NomProduit + " - " + Rapport->Options().TitreRapport;
  if (nombre <= 0) return true;
  Imprimante.CommencerDocument();
  try {
    Rapport->InitialiserProgression(nombre);
    for (std::int32_t n = premiere; n <= derniere; ++n) {
      Rapport->SetTexteProgression(imprimanteTraduit("ImpressionMecanismeTxtCibleImpression") + " " +
                                   imprimanteTraduit("ImpressionMecanismeEnCours"));
      if (QPainter* p = Imprimante.Canevas().Painter()) {
        // Saved and restored around each page so that one page's pen, font or transform does not
        // reach the next.
        p->save();
        RejouerPage(*p, *Rapport->GetPage(n), 1.0);
        p->restore();
      }
      // Called between pages only: CommencerDocument already provides the first sheet, and a call
      // after the last would add a blank one.
      if (n < derniere) Imprimante.NouvellePage();
      Rapport->AvancerProgression();
    }
    Imprimante.TerminerDocument();
  } catch (...) {
    // The document is closed even after a failure. An error raised while closing is dropped so
    // that the first one reaches the caller.
    try {
      Imprimante.TerminerDocument();
    } catch (...) {
    }
    throw;
  }
  return true;
}

}  // namespace brevanor
