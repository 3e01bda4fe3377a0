#pragma once
// The program's printer (one per kit context, `ImprimanteZoK`) on Qt's printing: the printer
// list and the default printer from an injectable driver, documents and pages, page size and
// orientation, the printers' saved settings; documents go to the printer (QPrinter) or, when
// a PDF file is named, to that file (QPdfWriter). The canvas destination draws the same page
// either on the printer or on a preview image, scaled by the painter's window and viewport.
#include <QBrush>
#include <QFont>
#include <QPen>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/models/ReglagesImprimantes.h"

class QImage;
class QPainter;
class QPagedPaintDevice;
class QString;
class QWidget;

namespace platform {
class TFlux;
}

namespace brevanor {

// Every refusal of the printer.
class EZoKPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One printer of the list: driver, device and port names, and its settings record (none at
// creation).
struct TZoKPrinterDevice {
  std::string Pilote, Peripherique, Port;
  std::unique_ptr<TBlocReglages> Reglages;
  // Same device and, when this entry has a port, the same port.
  bool Correspond(const std::string& peripherique, const std::string& port) const;
};

// What the printer asks of the system: the printers' names, the default printer (empty: none)
// and a printer's resolution in pixels per inch (the pages of a PDF file take it).
struct TPiloteImprimantes {
  std::function<std::vector<std::string>()> Noms;
  std::function<std::string()> ParDefaut;
  std::function<int(const std::string&)> Resolution;
};
// Qt's printer information; the default printer else the PRINTER variable up to its first comma.
TPiloteImprimantes PiloteImprimantesSysteme();

class TZoKPrinter;

// The printer's canvas: the font, pen and brush callers set, and the painter of the document
// in progress (nil outside one). Fonts keep the size they were given in page pixels.
class TZoKPrinterCanvas {
 public:
  QFont Font;
  QPen Pen;
  QBrush Brush{Qt::white};
  QPainter* Painter() const { return Actif; }

 private:
  friend class TZoKPrinter;
  QPainter* Actif = nullptr;
};

enum class TEtatImprimante : std::uint8_t { Aucun, Information, Peripherique };

class TZoKCanvasDestination;

class TZoKPrinter {
 public:
  explicit TZoKPrinter(TPiloteImprimantes pilote = PiloteImprimantesSysteme());
  ~TZoKPrinter();
  TZoKPrinter(const TZoKPrinter&) = delete;
  TZoKPrinter& operator=(const TZoKPrinter&) = delete;

  struct TEntree {
    std::string Nom;
    std::unique_ptr<TZoKPrinterDevice> Peripherique;
  };
  // Built once: one entry per printer, named after it.
  const std::vector<TEntree>& Imprimantes();
  // The current printer; the default one chosen first when none is.
  int IndiceImprimante();
  void ChoisirImprimanteParDefaut();
  // Makes that printer current (an entry appended when the list has none), with these
  // settings, else the entry's own, else the driver's.
  void DefinirImprimante(const std::string& peripherique, const std::string& pilote,
                         std::unique_ptr<TBlocReglages> reglages, const std::string& port);
  void DefinirEtat(TEtatImprimante etat);
  TEtatImprimante Etat() const { return EtatCourant; }
  // The page device (an information context at least).
  QPagedPaintDevice* Handle();
  TZoKPrinterCanvas& Canevas() { return Canvas; }

  void CommencerDocument();
  void TerminerPage();
  void TerminerDocument();
  void DebuterPage();
  void NouvellePage();
  bool Impression() const { return Imprime; }
  int Page() const { return NumeroPage; }

  bool Paysage();
  void SetPaysage(bool paysage);
  int LargeurPage();
  int HauteurPage();
  int ResolutionHorizontale();

  int NombreReglages() const;
  [[nodiscard]] bool EnregistrerReglages(platform::TFlux* flux);
  [[nodiscard]] bool ChargerReglages(platform::TFlux* flux);

  // What the current settings allow changing.
  bool CapaciteCopies = false, CapaciteOrientation = false, CapaciteAssemblage = false;
  void DefinirCapacites(std::uint32_t champs);

  // The document name, and the PDF file documents are written to (empty: the printer).
  std::string Titre;
  std::string FichierPdf;

 private:
  friend class TZoKCanvasDestination;
  TZoKPrinterDevice* Courant();
  std::unique_ptr<TBlocReglages> ReglagesDuPilote(const std::string& peripherique) const;
  void RafraichirCanevas();
  void FermerContexte();
  void RefuserSiImpression() const;
  void ApresDocument();

  TPiloteImprimantes Pilote;
  TZoKPrinterCanvas Canvas;
  int NumeroPage = 0;
  std::unique_ptr<std::vector<TEntree>> Liste;
  int Indice = -1;
  bool Imprime = false, Abandonne = false, PageOuverte = false;
  TEtatImprimante EtatCourant = TEtatImprimante::Aucun;
  std::unique_ptr<QPagedPaintDevice> Peripherique;
  std::unique_ptr<QPainter> Peintre;
  // Destinations whose preparation waits for the end of the document (not owned).
  std::vector<TZoKCanvasDestination*> Differees;
};

// The kit context's printer, made at first use.
TZoKPrinter& ImprimanteZoK();
std::shared_ptr<TZoKPrinter> ImprimanteZoKPartagee();

// Draws the whole bitmap stretched into the rectangle (left, top, width, height).
void ImprimerBitmap(QPainter& dc, std::uint16_t gauche, std::uint16_t haut, const QImage& bitmap,
                    std::uint16_t hauteur, std::uint16_t largeur);

// Multiply then divide, rounded half away from zero; 0 when the divisor is 0.
int MulDivArrondi(int a, int b, int c);

// The preview's size and scale for a page: pure, from the page, the resolutions and the container.
struct TCalculApercu {
  int Largeur = 0, Hauteur = 0, EchelleLogique = 100;
};
struct TEntreeApercu {
  int LargeurPage = 0, HauteurPage = 0, ResolutionImprimante = 0, ResolutionEcran = 96;
  bool Paysage = false, AvecZoom = false, PleinePage = false;
  int Zoom = 100;
  int LargeurConteneur = 0, HauteurConteneur = 0, EpaisseurBarre = 16;
};
TCalculApercu CalculerApercu(const TEntreeApercu& e);

// A drawing canvas that is the printer's or a preview image's, with the scale that makes the
// same drawing, in the printer's page pixels, fit both. Callers set font, pen and brush on the
// printer's canvas.
class TZoKCanvasDestination {
 public:
  TZoKCanvasDestination();
  explicit TZoKCanvasDestination(std::shared_ptr<TZoKPrinter> imprimante);
  ~TZoKCanvasDestination();
  TZoKCanvasDestination(const TZoKCanvasDestination&) = delete;
  TZoKCanvasDestination& operator=(const TZoKCanvasDestination&) = delete;

  bool SurImprimante() const { return ValSurImprimante; }
  void SetSurImprimante(bool v);
  bool SurEmail() const { return ValSurEmail; }
  void SetSurEmail(bool v);
  bool AvecZoom() const { return ValAvecZoom; }
  void SetAvecZoom(bool v);
  bool PleinePage() const { return ValPleinePage; }
  void SetPleinePage(bool v);
  std::uint32_t Zoom() const { return ValZoom; }
  void SetZoom(std::uint32_t v);
  // The preview image (not owned) and the control that bounds it (not owned).
  QImage* Image() const { return ValImage; }
  void SetImage(QImage* image);
  QWidget* Conteneur() const { return ValConteneur; }
  void SetConteneur(QWidget* conteneur);
  int EchelleLogique() const { return Echelle; }
  // Whether a preparation waits for the end of the printer's document.
  bool PreparationDifferee() const { return Differee; }

  void Preparer();
  void AppliquerEchelle(QPainter& p) const;
  void EcrireTexte(int x, int y, const QString& texte);
  void RemplirRectangle(const TRect& r);
  int LargeurTexte(const QString& texte);
  int HauteurTexte(const QString& texte);
  void DessinerImage(const TRect& r, const QImage& image, bool etire);

  // The screen's pixels per inch: the kit lays out at 96.
  static constexpr int ResolutionEcran = 96;

 private:
  friend class TZoKPrinter;
  void Changer(bool change);
  void Dessiner(bool avecTraits, const std::function<void(QPainter&)>& dessin);
  QFont PoliceCible() const;

  std::shared_ptr<TZoKPrinter> Imprimante;
  bool ValSurImprimante = false, ValSurEmail = false, ValAvecZoom = false, ValPleinePage = false;
  std::uint32_t ValZoom = 90;
  QImage* ValImage = nullptr;
  QWidget* ValConteneur = nullptr;
  int Echelle = 100;
  bool Differee = false;
};

}  // namespace brevanor
