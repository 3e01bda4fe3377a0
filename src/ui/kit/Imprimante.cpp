/*
 * Keeps the list of printers with their settings blocks, opens a Qt paint device for the chosen
 * one and drives documents page by page. The device is opened on demand, either just to measure
 * pages or with a painter for a document, and is closed whenever the printer or its settings
 * change outside a document. Canvas destinations send the same drawing calls to the printer's
 * painter or to a preview image, scaled to fit a container or by a zoom. A destination that must
 * rebuild its image during a document waits in the printer's queue until the document has ended.
 */
#include "ui/kit/Imprimante.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ImprimanteIncorrecte{"ZoKPrinter_RS_ImprimanteIncorrecte",
                                                     "Imprimante sélectionnée incorrecte"};
constexpr TChaineDeRessource RS_PasEnImpression{"ZoKPrinter_RS_PasEnImpression",
                                                "L'imprimante n'imprime pas pour l'instant"};
constexpr TChaineDeRessource RS_ImpressionEnCours{"ZoKPrinter_RS_ImpressionEnCours", "Impression en cours"};
constexpr TChaineDeRessource RS_OperationNonSupportee{"ZoKPrinter_RS_OperationNonSupportee",
                                                      "Opération non supportée par l'imprimante sélectionnée"};
constexpr TChaineDeRessource RS_AucuneImprimante{"ZoKPrinter_RS_AucuneImprimante",
                                                 "Aucune imprimante par défaut sélectionnée"};
constexpr TChaineDeRessource RS_ImprimanteSurPort{"ZoKPrinter_RS_ImprimanteSurPort", "%s sur %s"};

[[noreturn]] void imprimanteRefuser(const TChaineDeRessource& message) {
  throw EZoKPrinter(TexteRessource(message));
}

// A font in points takes its size in pixels of the page's resolution; one in pixels keeps it.
QFont imprimantePolicePage(QFont police, int resolution) {
  // 12 points at 600 dots per inch become 12 * 600 / 72 = 100 pixels. The minimum of 1 is there
  // because Qt refuses a pixel size of zero.
  if (police.pixelSize() <= 0 && police.pointSizeF() > 0 && resolution > 0)
    police.setPixelSize(std::max(1, static_cast<int>(std::lround(police.pointSizeF() * resolution / 72.0))));
  police.setHintingPreference(QFont::PreferNoHinting);
  return police;
}

}  // namespace

// a * b / c rounded to the nearest, halves away from zero: 600 * 110 / 96 = 687.5 gives 688, and
// -3 * 1 / 2 gives -2. The product is held in 64 bits, and a zero divisor gives 0.
int MulDivArrondi(int a, int b, int c) {
  if (c == 0) return 0;
  const long long p = static_cast<long long>(a) * b;
  long long q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
  if ((p < 0) != (c < 0)) q = -q;
  return static_cast<int>(q);
}

// A printer recorded without a port matches whatever port is asked for, which is the case of those
// listed from the driver.
bool TZoKPrinterDevice::Correspond(const std::string& peripherique, const std::string& port) const {
  return Peripherique == peripherique && (Port.empty() || Port == port);
}

TPiloteImprimantes PiloteImprimantesSysteme() {
  TPiloteImprimantes p;
  p.Noms = [] {
    std::vector<std::string> noms;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) noms.push_back(n.toStdString());
    return noms;
  };
  p.ParDefaut = [] {
    std::string nom = QPrinterInfo::defaultPrinterName().toStdString();
    if (nom.empty()) {
      const char* variable = std::getenv("PRINTER");
      // Only the part before the first comma is the name: "Laser,pilote,port" gives "Laser".
      if (variable) nom = std::string(variable).substr(0, std::string(variable).find(','));
    }
    return nom;
  };
  p.Resolution = [](const std::string& nom) {
    const QList<int> resolutions = QPrinterInfo::printerInfo(QString::fromStdString(nom)).supportedResolutions();
    return resolutions.isEmpty() ? 600 : *std::max_element(resolutions.begin(), resolutions.end());
  };
  return p;
}

TZoKPrinter::TZoKPrinter(TPiloteImprimantes pilote) : Pilote(std::move(pilote)) {}

TZoKPrinter::~TZoKPrinter() {
  if (Imprime) {
    try {
      TerminerDocument();
    } catch (const std::exception&) {
      // a document that cannot end cleanly is dropped with its device below
    }
  }
  FermerContexte();
}

// Built on first use and stored only when complete, so a failing driver call leaves no half-filled
// list. Each device has its own allocation and keeps its address when the list grows.
const std::vector<TZoKPrinter::TEntree>& TZoKPrinter::Imprimantes() {
  if (!Liste) {
    auto liste = std::make_unique<std::vector<TEntree>>();
    for (const std::string& nom : Pilote.Noms ? Pilote.Noms() : std::vector<std::string>{}) {
      auto peripherique = std::make_unique<TZoKPrinterDevice>();
      peripherique->Peripherique = nom;
      liste->push_back({nom, std::move(peripherique)});
    }
    Liste = std::move(liste);
  }
  return *Liste;
}

// -1 means that nothing has been chosen yet; the default is then selected, which throws when there
// is none.
int TZoKPrinter::IndiceImprimante() {
  if (Indice == -1) ChoisirImprimanteParDefaut();
  return Indice;
}

void TZoKPrinter::ChoisirImprimanteParDefaut() {
  const std::string nom = Pilote.ParDefaut ? Pilote.ParDefaut() : std::string();
  if (nom.empty()) imprimanteRefuser(RS_AucuneImprimante);
  for (const TEntree& e : Imprimantes())
    if (e.Peripherique->Peripherique == nom) {
      // No settings are passed, so the printer keeps those it has or takes the driver's.
      DefinirImprimante(nom, e.Peripherique->Pilote, nullptr, e.Peripherique->Port);
      return;
    }
  imprimanteRefuser(RS_AucuneImprimante);
}

// Null for a name the driver does not list: such a printer has no settings block, and asking for
// its orientation throws.
std::unique_ptr<TBlocReglages> TZoKPrinter::ReglagesDuPilote(const std::string& peripherique) const {
  const std::vector<std::string> noms = Pilote.Noms ? Pilote.Noms() : std::vector<std::string>{};
  if (std::find(noms.begin(), noms.end(), peripherique) == noms.end()) return nullptr;
  TReglagesPeripherique r;
  r.Peripherique = peripherique;
  return std::make_unique<TBlocReglages>(EncoderReglages(r));
}

void TZoKPrinter::DefinirImprimante(const std::string& peripherique, const std::string& pilote,
                                    std::unique_ptr<TBlocReglages> reglages, const std::string& port) {
  RefuserSiImpression();
  // The open device belongs to the printer being left, so it goes before the selection changes.
  FermerContexte();
  Imprimantes();
  auto it = std::find_if(Liste->begin(), Liste->end(),
                         [&](const TEntree& e) { return e.Peripherique->Correspond(peripherique, port); });
  if (it == Liste->end()) {
    auto nouveau = std::make_unique<TZoKPrinterDevice>();
    nouveau->Pilote = pilote;
    nouveau->Peripherique = peripherique;
    nouveau->Port = port;
    const std::string nom =
        port.empty() ? peripherique : Formater(TexteRessource(RS_ImprimanteSurPort), {peripherique, port});
    Liste->push_back({nom, std::move(nouveau)});
    // Adding to the vector may move its elements, so the iterator is taken again.
    it = Liste->end() - 1;
  }
  Indice = static_cast<int>(it - Liste->begin());
  TZoKPrinterDevice& courant = *it->Peripherique;
  // Settings given by the caller win, then those already held, then the driver's. With none at
  // all, the three capabilities stay false.
  if (reglages) courant.Reglages = std::move(reglages);
  if (!courant.Reglages) courant.Reglages = ReglagesDuPilote(peripherique);
  CapaciteCopies = CapaciteOrientation = CapaciteAssemblage = false;
  if (courant.Reglages) DefinirCapacites(DecoderReglages(*courant.Reglages).Champs);
}

void TZoKPrinter::DefinirCapacites(std::uint32_t champs) {
  CapaciteCopies = (champs & ChampCopies) != 0;
  CapaciteOrientation = (champs & ChampOrientation) != 0;
  CapaciteAssemblage = (champs & ChampAssemblage) != 0;
}

// Unlike IndiceImprimante, this chooses no default; it answers null when nothing valid is
// selected.
TZoKPrinterDevice* TZoKPrinter::Courant() {
  if (!Liste || Indice < 0 || Indice >= static_cast<int>(Liste->size())) return nullptr;
  return (*Liste)[static_cast<std::size_t>(Indice)].Peripherique.get();
}

void TZoKPrinter::RefuserSiImpression() const {
  if (Imprime) imprimanteRefuser(RS_ImpressionEnCours);
}

// The order matters: the canvas drops its pointer first, then the painter ends, and only then is
// the device it paints on destroyed. Nothing here checks for a running document; the callers do.
void TZoKPrinter::FermerContexte() {
  Canvas.Actif = nullptr;
  if (Peintre && Peintre->isActive()) Peintre->end();
  Peintre.reset();
  Peripherique.reset();
  EtatCourant = TEtatImprimante::Aucun;
}

// Moves between no context, a device for measuring, and a device with a painter. Going from
// measuring to printing reopens the device, whereas the reverse request is already satisfied and
// changes nothing.
void TZoKPrinter::DefinirEtat(TEtatImprimante etat) {
  if (etat == EtatCourant) return;
  if (etat == TEtatImprimante::Aucun) {
    RefuserSiImpression();
    FermerContexte();
    return;
  }
  if (etat == TEtatImprimante::Information && EtatCourant == TEtatImprimante::Peripherique) return;
  // Closing first means that a refusal further down leaves the state at Aucun, ready for another
  // attempt.
  FermerContexte();
  IndiceImprimante();
  TZoKPrinterDevice* courant = Courant();
  if (!courant) imprimanteRefuser(RS_ImprimanteIncorrecte);
  const TReglagesPeripherique r = courant->Reglages ? DecoderReglages(*courant->Reglages) : TReglagesPeripherique{};
  const auto orientation = r.Orientation != OrientationPortrait ? QPageLayout::Landscape : QPageLayout::Portrait;
  const QString titre = QString::fromStdString(Titre);
  if (!FichierPdf.empty()) {
    auto pdf = std::make_unique<QPdfWriter>(QString::fromStdString(FichierPdf));
    // The PDF takes the selected printer's resolution, so page sizes in pixels and font sizes
    // follow that printer.
    pdf->setResolution(Pilote.Resolution ? Pilote.Resolution(courant->Peripherique) : 600);
    pdf->setTitle(titre);
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf->setPageOrientation(orientation);
    Peripherique = std::move(pdf);
  } else {
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante->setPrinterName(QString::fromStdString(courant->Peripherique));
    // QPrinter falls back to PDF output when no printer is available, so the format is tested as
    // well as the validity.
    if (!imprimante->isValid() || imprimante->outputFormat() != QPrinter::NativeFormat)
      imprimanteRefuser(RS_ImprimanteIncorrecte);
    imprimante->setFullPage(true);
    imprimante->setDocName(titre);
    imprimante->setPageOrientation(orientation);
    imprimante->setCopyCount(std::max<int>(1, r.Copies));
    imprimante->setCollateCopies(r.Assemblage != 0);
    Peripherique = std::move(imprimante);
  }
  // The painter is created idle; CommencerDocument attaches it to the device.
  if (etat == TEtatImprimante::Peripherique) Peintre = std::make_unique<QPainter>();
  EtatCourant = etat;
}

// Opens a measuring context when there is none, so a mere page-size query can select the default
// printer, or throw if there is none.
QPagedPaintDevice* TZoKPrinter::Handle() {
  if (EtatCourant == TEtatImprimante::Aucun) DefinirEtat(TEtatImprimante::Information);
  return Peripherique.get();
}

// Copies the canvas's font, pen and brush to the running painter, with the font converted to page
// pixels. Outside a document there is nothing to update.
void TZoKPrinter::RafraichirCanevas() {
  if (!Peintre || !Peintre->isActive()) return;
  Canvas.Actif = Peintre.get();
  Peintre->setFont(imprimantePolicePage(Canvas.Font, Peripherique->logicalDpiX()));
  Peintre->setPen(Canvas.Pen);
  Peintre->setBrush(Canvas.Brush);
}

void TZoKPrinter::CommencerDocument() {
  RefuserSiImpression();
  DefinirEtat(TEtatImprimante::Peripherique);
  // Beginning the painter opens page 1, so no page break is sent for it. The printing flags are
  // set only after it succeeds.
  if (!Peintre->begin(Peripherique.get())) {
    FermerContexte();
    imprimanteRefuser(RS_ImprimanteIncorrecte);
  }
  RafraichirCanevas();
  Imprime = true;
  Abandonne = false;
  NumeroPage = 1;
  PageOuverte = true;
}

// Only marks the page as finished. The break is sent by DebuterPage, so ending the document after
// the last page leaves no blank sheet behind it.
void TZoKPrinter::TerminerPage() {
  if (!Imprime) imprimanteRefuser(RS_PasEnImpression);
  PageOuverte = false;
}

void TZoKPrinter::DebuterPage() {
  if (!Imprime) imprimanteRefuser(RS_PasEnImpression);
  if (!PageOuverte) Peripherique->newPage();
  PageOuverte = true;
  ++NumeroPage;
  RafraichirCanevas();
}

void TZoKPrinter::NouvellePage() {
  TerminerPage();
  DebuterPage();
}

// The flag must be down and the context closed before the waiting destinations run: otherwise they
// would queue again, and they need to measure the page on a fresh device.
void TZoKPrinter::TerminerDocument() {
  TerminerPage();
  Canvas.Actif = nullptr;
  if (!Abandonne) Peintre->end();
  Imprime = false;
  Abandonne = false;
  NumeroPage = 0;
  // The device has written its document: the next one starts on a new context.
  FermerContexte();
  ApresDocument();
}

void TZoKPrinter::ApresDocument() {
  std::vector<TZoKCanvasDestination*> attente;
  // The queue is emptied into a local list first, so that a destination queued again during the
  // loop does not disturb it.
  attente.swap(Differees);
  for (TZoKCanvasDestination* d : attente) {
    d->Differee = false;
    d->Preparer();
  }
}

bool TZoKPrinter::Paysage() {
  IndiceImprimante();
  TZoKPrinterDevice* courant = Courant();
  if (!courant || !courant->Reglages) imprimanteRefuser(RS_OperationNonSupportee);
  return DecoderReglages(*courant->Reglages).Orientation != OrientationPortrait;
}

void TZoKPrinter::SetPaysage(bool paysage) {
  RefuserSiImpression();
  IndiceImprimante();
  TZoKPrinterDevice* courant = Courant();
  if (!courant || !courant->Reglages) imprimanteRefuser(RS_OperationNonSupportee);
  // The orientation is read when the device is opened, so the old one is closed and the next use
  // reopens it with the new value.
  FermerContexte();
  EcrireChampReglages(*courant->Reglages, PositionOrientation, paysage ? OrientationPaysage : OrientationPortrait);
}

int TZoKPrinter::LargeurPage() { return Handle()->width(); }
int TZoKPrinter::HauteurPage() { return Handle()->height(); }
int TZoKPrinter::ResolutionHorizontale() { return Handle()->logicalDpiX(); }

int TZoKPrinter::NombreReglages() const {
  if (!Liste) return 0;
  return static_cast<int>(std::count_if(Liste->begin(), Liste->end(),
                                        [](const TEntree& e) { return e.Peripherique->Reglages != nullptr; }));
}

// A null stream counts as success. Printers without settings are left out, and a list not yet
// built is not built for this.
bool TZoKPrinter::EnregistrerReglages(platform::TFlux* flux) {
  if (!flux) return true;
  std::vector<const TBlocReglages*> blocs;
  if (Liste)
    for (const TEntree& e : *Liste)
      if (e.Peripherique->Reglages) blocs.push_back(e.Peripherique->Reglages.get());
  return EcrireReglagesImprimantes(*flux, blocs);
}

// The list is built first because saved blocks are matched to it by printer name; a block for an
// unknown printer is skipped.
bool TZoKPrinter::ChargerReglages(platform::TFlux* flux) {
  if (!flux) return true;
  Imprimantes();
  return LireReglagesImprimantes(*flux, [this](const TBlocReglages& lu) {
    const std::string nom = NomPeripheriqueReglages(lu);
    auto it = std::find_if(Liste->begin(), Liste->end(),
                           [&](const TEntree& e) { return e.Peripherique->Peripherique == nom; });
    if (it == Liste->end()) return;
    TZoKPrinterDevice& p = *it->Peripherique;
    if (!p.Reglages) p.Reglages = ReglagesDuPilote(nom);
    if (!p.Reglages) return;
    // The driver's block keeps its size: 220 saved bytes over a block of 200 are cut at 200, and
    // 180 leave its last 20 unchanged.
    std::copy_n(lu.begin(), std::min(lu.size(), p.Reglages->size()), p.Reglages->begin());
    if (&p == Courant()) {
      // During a document the painter still uses the device, so it stays open with its former
      // settings.
      if (!Imprime) FermerContexte();
      DefinirCapacites(DecoderReglages(*p.Reglages).Champs);
    }
  });
}

TZoKPrinter& ImprimanteZoK() { return *ImprimanteZoKPartagee(); }

// One printer per kit, created at the first request. Shared ownership lets a destination keep it
// alive after the kit has released it.
std::shared_ptr<TZoKPrinter> ImprimanteZoKPartagee() {
  TContexteKit* kit = ContexteKit();
  if (!kit) throw EZoKPrinter(TexteRessource(RS_ImprimanteIncorrecte));
  if (!kit->Imprimante) kit->Imprimante = std::make_shared<TZoKPrinter>();
  return kit->Imprimante;
}

// The height comes before the width in the parameters, while QRect takes the width first.
void ImprimerBitmap(QPainter& dc, std::uint16_t gauche, std::uint16_t haut, const QImage& bitmap,
                    std::uint16_t hauteur, std::uint16_t largeur) {
  dc.drawImage(QRect(gauche, haut, largeur, hauteur), bitmap);
}

// For 600 dots per inch on a 96 screen the scale is 688, so a 4960 x 7016 page measures 721 x
// 1020. A zoom of 50 gives 361 x 510 and leaves the scale unchanged. Without zoom, a page that
// already fits is not enlarged.
TCalculApercu CalculerApercu(const TEntreeApercu& e) {
  TCalculApercu r;
  r.EchelleLogique = std::max(1, MulDivArrondi(e.ResolutionImprimante, 110, e.ResolutionEcran));
  const int w = MulDivArrondi(e.LargeurPage, 100, r.EchelleLogique);
  const int h = MulDivArrondi(e.HauteurPage, 100, r.EchelleLogique);
  int a = w, c = h;
  if (e.AvecZoom) {
    a = MulDivArrondi(w, e.Zoom, 100);
    c = MulDivArrondi(h, e.Zoom, 100);
  } else {
    // Fit along one side (the height in landscape, the width in portrait) with one percent to
    // spare; then, on a full page, along the other too, or else leave room for a scroll bar.
    const auto ajuster = [&](int base, int cote, int l, int ht) {
      const int p = MulDivArrondi(base, 100, cote);
      a = MulDivArrondi(l, p - 1, 100);
      c = MulDivArrondi(ht, p - 1, 100);
    };
    if (e.Paysage) {
      if (e.HauteurConteneur < h) ajuster(e.HauteurConteneur, h, w, h);
      if (e.PleinePage && e.LargeurConteneur < a) ajuster(e.LargeurConteneur, a, a, c);
      else if (!e.PleinePage && e.LargeurConteneur < a) ajuster(e.HauteurConteneur - e.EpaisseurBarre, h, w, h);
    } else {
      // In a 500 x 600 container, 721 x 1020 first becomes 490 x 694 (69 percent less one). On a
      // full page the height is still too large, so a second pass gives 417 x 590. Otherwise the
      // fit restarts from the full size with the bar's width taken off.
      if (e.LargeurConteneur < w) ajuster(e.LargeurConteneur, w, w, h);
      if (e.PleinePage && e.HauteurConteneur < c) ajuster(e.HauteurConteneur, c, a, c);
      else if (!e.PleinePage && e.HauteurConteneur < c) ajuster(e.LargeurConteneur - e.EpaisseurBarre, w, w, h);
    }
    a = std::max(a, 1);
    c = std::max(c, 1);
    // Recomputed from the fitted width so that drawing matches the image: 4960 * 100 / 417 gives
    // 1189. The width was raised to at least 1 because it divides here.
    r.EchelleLogique = std::max(1, MulDivArrondi(e.LargeurPage, 100, a));
  }
  r.Largeur = std::max(a, 1);
  r.Hauteur = std::max(c, 1);
  return r;
}

TZoKCanvasDestination::TZoKCanvasDestination() : TZoKCanvasDestination(ImprimanteZoKPartagee()) {}

TZoKCanvasDestination::TZoKCanvasDestination(std::shared_ptr<TZoKPrinter> imprimante)
    : Imprimante(std::move(imprimante)) {
  if (!Imprimante) throw EZoKPrinter(TexteRessource(RS_ImprimanteIncorrecte));
}

// Leaves the waiting queue, or the end of the document would call a destroyed object.
TZoKCanvasDestination::~TZoKCanvasDestination() {
  if (!Imprimante) return;
  auto& d = Imprimante->Differees;
  d.erase(std::remove(d.begin(), d.end(), this), d.end());
}

void TZoKCanvasDestination::Changer(bool change) {
  if (change) Preparer();
}

// The value is stored before Changer, since Preparer reads it; setting the same value again keeps
// the image and its drawing.
void TZoKCanvasDestination::SetSurImprimante(bool v) {
  const bool change = v != ValSurImprimante;
  ValSurImprimante = v;
  Changer(change);
}
void TZoKCanvasDestination::SetSurEmail(bool v) {
  const bool change = v != ValSurEmail;
  ValSurEmail = v;
  Changer(change);
}
void TZoKCanvasDestination::SetAvecZoom(bool v) {
  const bool change = v != ValAvecZoom;
  ValAvecZoom = v;
  Changer(change);
}
void TZoKCanvasDestination::SetPleinePage(bool v) {
  const bool change = v != ValPleinePage;
  ValPleinePage = v;
  Changer(change);
}
void TZoKCanvasDestination::SetZoom(std::uint32_t v) {
  const bool change = v != ValZoom;
  ValZoom = v;
  Changer(change);
}
// Prepares even for the same pointer, which blanks the image. The image stays the caller's and
// must live as long as it is set here.
void TZoKCanvasDestination::SetImage(QImage* image) {
  ValImage = image;
  Preparer();
}
void TZoKCanvasDestination::SetConteneur(QWidget* conteneur) {
  ValConteneur = conteneur;
  if (ValImage) Preparer();
}

// Resizes and blanks the preview image, so whatever was drawn on it is lost and must be drawn
// again. During a document it only queues itself, once, thanks to the flag.
void TZoKCanvasDestination::Preparer() {
  TZoKPrinter& imp = *Imprimante;
  if (imp.Impression()) {
    if (!Differee) imp.Differees.push_back(this);
    Differee = true;
    return;
  }
  if (ValSurImprimante) {
    Echelle = 100;
    return;
  }
  if (!ValImage) return;
  int a = ValImage->width(), c = ValImage->height();
  if (ValConteneur) {
    TEntreeApercu e;
    e.LargeurPage = imp.LargeurPage();
    e.HauteurPage = imp.HauteurPage();
    e.ResolutionImprimante = imp.ResolutionHorizontale();
    e.ResolutionEcran = ResolutionEcran;
    TZoKPrinterDevice* courant = imp.Courant();
    e.Paysage = courant && courant->Reglages &&
                DecoderReglages(*courant->Reglages).Orientation != OrientationPortrait;
    e.AvecZoom = ValAvecZoom;
    e.PleinePage = ValPleinePage;
    // The zoom is unsigned, so it is capped before the conversion to int.
    e.Zoom = static_cast<int>(std::min<std::uint32_t>(ValZoom, 10000));
    e.LargeurConteneur = ValConteneur->width();
    e.HauteurConteneur = ValConteneur->height();
    e.EpaisseurBarre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const TCalculApercu calcul = CalculerApercu(e);
    a = calcul.Largeur;
    c = calcul.Hauteur;
    Echelle = calcul.EchelleLogique;
  } else {
    Echelle = 100;
    ValZoom = 100;
  }
  *ValImage = QImage(std::max(a, 1), std::max(c, 1), QImage::Format_RGB32);
  ValImage->fill(imp.Canevas().Brush.color());
}

// Maps Echelle page units onto z pixels. Fitted at scale 1189, a width of 4960 covers 4960 * 100 /
// 1189 = 417 pixels; at zoom 50 and scale 688 it covers about 361. On the printer both are 100,
// one unit per dot.
void TZoKCanvasDestination::AppliquerEchelle(QPainter& p) const {
  const int z = (!ValAvecZoom || ValSurImprimante) ? 100 : static_cast<int>(ValZoom);
  const int e = ValSurImprimante ? 100 : Echelle;
  p.setWindow(0, 0, e, e);
  p.setViewport(0, 0, z, z);
}

QFont TZoKCanvasDestination::PoliceCible() const {
  return imprimantePolicePage(Imprimante->Canevas().Font, Imprimante->ResolutionHorizontale());
}

void TZoKCanvasDestination::Dessiner(bool avecTraits, const std::function<void(QPainter&)>& dessin) {
  TZoKPrinter& imp = *Imprimante;
  const QFont police = PoliceCible();
  const auto preparer = [&](QPainter& p) {
    AppliquerEchelle(p);
    p.setFont(police);
    if (avecTraits) {
      p.setBrush(imp.Canevas().Brush);
      p.setPen(imp.Canevas().Pen);
    }
  };
  if (ValSurImprimante || !ValImage) {
    QPainter* p = imp.Canevas().Painter();
    if (!p) return;  // the printer draws only inside a document
    // The printer's painter serves the whole document, so its scale, font and pen are restored
    // after each drawing. The image's painter is temporary and needs no such care.
    p->save();
    preparer(*p);
    dessin(*p);
    p->restore();
    return;
  }
  QPainter p(ValImage);
  preparer(p);
  dessin(p);
}

void TZoKCanvasDestination::EcrireTexte(int x, int y, const QString& texte) {
  Dessiner(true, [&](QPainter& p) {
    p.setBackgroundMode(Qt::TransparentMode);
    // y is the top of the text, while Qt expects the baseline, hence the added ascent.
    p.drawText(QPointF(x, y + p.fontMetrics().ascent()), texte);
  });
}

void TZoKCanvasDestination::RemplirRectangle(const TRect& r) {
  Dessiner(true, [&](QPainter& p) { p.fillRect(VersQRect(r), p.brush()); });
}

int TZoKCanvasDestination::LargeurTexte(const QString& texte) {
  // Measured on the printer's device even for a preview, so line breaks computed from it agree
  // between the image and the paper.
  return QFontMetrics(PoliceCible(), Imprimante->Handle()).horizontalAdvance(texte);
}

int TZoKCanvasDestination::HauteurTexte(const QString& texte) {
  (void)texte;  // the font's height, whatever the text
  return QFontMetrics(PoliceCible(), Imprimante->Handle()).height();
}

void TZoKCanvasDestination::DessinerImage(const TRect& r, const QImage& image, bool etire) {
  Dessiner(true, [&](QPainter& p) {
    // Without stretching, only the rectangle's top left corner counts and the picture keeps its
    // own size in page units.
    if (etire) p.drawImage(VersQRect(r), image);
    else p.drawImage(QPoint(r.Left, r.Top), image);
  });
}

}  // namespace brevanor
