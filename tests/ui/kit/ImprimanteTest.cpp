#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "Commun.h"
#include "platform/Flux.h"
#include "ui/kit/Imprimante.h"

namespace brevanor {
namespace {

// Two printers at 600 pixels per inch, "Couleur" the default; documents go to PDF files.
class ImprimanteTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
  }
  TPiloteImprimantes Pilote(std::vector<std::string> noms = {"Laser", "Couleur"}, std::string defaut = "Couleur") {
    TPiloteImprimantes p;
    p.Noms = [noms] { return noms; };
    p.ParDefaut = [this, defaut] {
      ++DemandesParDefaut;
      return defaut;
    };
    p.Resolution = [](const std::string&) { return 600; };
    return p;
  }
  std::shared_ptr<TZoKPrinter> Installer(std::vector<std::string> noms = {"Laser", "Couleur"},
                                         std::string defaut = "Couleur") {
    Kit->Imprimante = std::make_shared<TZoKPrinter>(Pilote(std::move(noms), std::move(defaut)));
    Kit->Imprimante->FichierPdf = Fichier("document.pdf");
    return Kit->Imprimante;
  }
  std::string Fichier(const char* nom) const { return Dossier.filePath(nom).toStdString(); }
  static int PagesPdf(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray octets = f.readAll();
    if (!octets.startsWith("%PDF")) return -1;
    return static_cast<int>(QString::fromLatin1(octets).count(QRegularExpression("/Type\\s*/Page[^s]")));
  }
  template <class F>
  static std::string MessageDe(F&& f) {
    try {
      f();
    } catch (const EZoKPrinter& e) {
      return e.what();
    }
    return "(rien)";
  }
  QTemporaryDir Dossier;
  int DemandesParDefaut = 0;
};

TEST_F(ImprimanteTest, LImprimanteParDefautEstChoisieUneFois) {
  auto imp = Installer();
  EXPECT_EQ(&ImprimanteZoK(), imp.get());
  EXPECT_EQ(imp->IndiceImprimante(), 1);
  EXPECT_EQ(imp->IndiceImprimante(), 1);
  EXPECT_EQ(DemandesParDefaut, 1);
  EXPECT_TRUE(imp->CapaciteCopies && imp->CapaciteOrientation && imp->CapaciteAssemblage);
  EXPECT_EQ(imp->NombreReglages(), 1);
  // No default printer, or one missing from the list.
  for (const std::string defaut : {"", "Absente"}) {
    auto autre = std::make_shared<TZoKPrinter>(Pilote({"Laser"}, defaut));
    EXPECT_EQ(MessageDe([&] { (void)autre->IndiceImprimante(); }), "Aucune imprimante par défaut sélectionnée");
  }
  // A printer the list lacks is appended with its port; the driver gives it no settings.
  imp->DefinirImprimante("Traceur", "", nullptr, "usb0");
  EXPECT_EQ(imp->IndiceImprimante(), 2);
  EXPECT_EQ(imp->Imprimantes()[2].Nom, "Traceur sur usb0");
  EXPECT_EQ(MessageDe([&] { (void)imp->Paysage(); }), "Opération non supportée par l'imprimante sélectionnée");
  EXPECT_EQ(MessageDe([&] { imp->SetPaysage(true); }), "Opération non supportée par l'imprimante sélectionnée");
  EXPECT_EQ(MessageDe([&] { (void)imp->LargeurPage(); }), "(rien)");  // a PDF file has pages all the same
}

TEST_F(ImprimanteTest, LesReglagesDeDeuxImprimantesSeRelisent) {
  auto imp = Installer();
  imp->DefinirImprimante("Laser", "", nullptr, "");
  imp->DefinirImprimante("Couleur", "", nullptr, "");
  imp->SetPaysage(true);
  ASSERT_EQ(imp->NombreReglages(), 2);
  platform::TFluxMemoire flux;
  ASSERT_TRUE(imp->EnregistrerReglages(&flux));
  EXPECT_TRUE(imp->EnregistrerReglages(nullptr));
  EXPECT_TRUE(imp->ChargerReglages(nullptr));

  // Read back into a printer where "Laser" holds its settings and "Couleur" none yet; a
  // record of a printer it does not know is skipped.
  TReglagesPeripherique inconnue;
  inconnue.Peripherique = "Fantôme";
  inconnue.Orientation = OrientationPaysage;
  const TBlocReglages blocInconnu = EncoderReglages(inconnue);
  std::vector<TBlocReglages> lus;
  flux.FixerPosition(0);
  ASSERT_TRUE(LireReglagesImprimantes(flux, [&](const TBlocReglages& b) { lus.push_back(b); }));
  ASSERT_EQ(lus.size(), 2u);
  platform::TFluxMemoire avecInconnue;
  ASSERT_TRUE(EcrireReglagesImprimantes(avecInconnue, {&lus[0], &blocInconnu, &lus[1]}));

  auto relue = std::make_shared<TZoKPrinter>(Pilote({"Laser", "Couleur"}, "Laser"));
  relue->FichierPdf = Fichier("relue.pdf");
  relue->DefinirImprimante("Laser", "", nullptr, "");
  relue->SetPaysage(true);  // overwritten by the stored portrait
  avecInconnue.FixerPosition(0);
  EXPECT_TRUE(relue->ChargerReglages(&avecInconnue));
  EXPECT_EQ(relue->NombreReglages(), 2);
  EXPECT_EQ(relue->Imprimantes().size(), 2u);
  EXPECT_EQ(relue->IndiceImprimante(), 0);
  EXPECT_FALSE(relue->Paysage());
  relue->DefinirImprimante("Couleur", "", nullptr, "");
  EXPECT_TRUE(relue->Paysage());
  EXPECT_GT(relue->LargeurPage(), relue->HauteurPage());

  // A stream cut short answers false and keeps what it applied.
  auto coupee = std::make_shared<TZoKPrinter>(Pilote({"Laser", "Couleur"}, "Laser"));
  std::vector<std::uint8_t> octets = avecInconnue.Octets();
  octets.resize(octets.size() - 10);
  platform::TFluxMemoire court(octets);
  EXPECT_FALSE(coupee->ChargerReglages(&court));
  EXPECT_EQ(coupee->NombreReglages(), 1);
}

TEST_F(ImprimanteTest, UnDocumentVaDansUnFichierPdf) {
  auto imp = Installer();
  EXPECT_EQ(MessageDe([&] { imp->TerminerPage(); }), "L'imprimante n'imprime pas pour l'instant");
  EXPECT_EQ(MessageDe([&] { imp->NouvellePage(); }), "L'imprimante n'imprime pas pour l'instant");
  const int largeur = imp->LargeurPage(), hauteur = imp->HauteurPage();
  EXPECT_EQ(largeur, 4958);  // A4, 595 x 842 points, at 600 pixels per inch
  EXPECT_EQ(hauteur, 7017);
  EXPECT_EQ(imp->ResolutionHorizontale(), 600);
  imp->Titre = "Emploi du temps";
  imp->CommencerDocument();
  EXPECT_EQ(imp->Page(), 1);
  EXPECT_EQ(MessageDe([&] { imp->CommencerDocument(); }), "Impression en cours");
  EXPECT_EQ(MessageDe([&] { imp->DefinirImprimante("Laser", "", nullptr, ""); }), "Impression en cours");
  EXPECT_EQ(MessageDe([&] { imp->SetPaysage(true); }), "Impression en cours");
  EXPECT_EQ(MessageDe([&] { imp->DefinirEtat(TEtatImprimante::Aucun); }), "Impression en cours");
  TZoKCanvasDestination destination;
  destination.SetSurImprimante(true);
  imp->Canevas().Brush = QBrush(Qt::red);
  destination.RemplirRectangle({100, 100, 600, 600});
  imp->Canevas().Font = PoliceKit("Arial", 12);
  destination.EcrireTexte(100, 700, "Lundi");
  imp->NouvellePage();
  EXPECT_EQ(imp->Page(), 2);
  QImage vignette(4, 4, QImage::Format_RGB32);
  vignette.fill(Qt::blue);
  ImprimerBitmap(*imp->Canevas().Painter(), 10, 10, vignette, 100, 200);
  imp->TerminerDocument();
  EXPECT_FALSE(imp->Impression());
  EXPECT_EQ(imp->Page(), 0);
  EXPECT_EQ(PagesPdf(imp->FichierPdf), 2);
  // A second document in landscape, one page.
  imp->SetPaysage(true);
  EXPECT_EQ(imp->LargeurPage(), hauteur);
  EXPECT_EQ(imp->HauteurPage(), largeur);
  imp->FichierPdf = Fichier("paysage.pdf");
  imp->CommencerDocument();
  imp->TerminerDocument();
  EXPECT_EQ(PagesPdf(imp->FichierPdf), 1);
  // A file that cannot be written is an incorrect printer.
  imp->FichierPdf = Fichier("absent/x.pdf");
  EXPECT_EQ(MessageDe([&] { imp->CommencerDocument(); }), "Imprimante sélectionnée incorrecte");
  EXPECT_FALSE(imp->Impression());
}

TEST_F(ImprimanteTest, LApercuEstALEchelleDeLImprimante) {
  // 600 x 110 / 96 = 687.5, rounded: 688; 4,960 x 100 / 688 = 721, then x 150 / 100.
  TEntreeApercu e{4960, 7016, 600, 96};
  e.AvecZoom = true;
  e.Zoom = 150;
  e.LargeurConteneur = e.HauteurConteneur = 500;
  TCalculApercu c = CalculerApercu(e);
  EXPECT_EQ(c.EchelleLogique, 688);
  EXPECT_EQ(c.Largeur, 1082);
  EXPECT_EQ(c.Hauteur, 1530);
  // Landscape in a container lower than the page: fitted to its height, one percent to spare.
  e = TEntreeApercu{7016, 4960, 600, 96, true};
  e.LargeurConteneur = 2000;
  e.HauteurConteneur = 400;
  c = CalculerApercu(e);
  EXPECT_EQ(c.Largeur, MulDivArrondi(1020, 54, 100));  // 400 x 100 / 721 = 55, less one
  EXPECT_EQ(c.Hauteur, MulDivArrondi(721, 54, 100));
  EXPECT_EQ(c.EchelleLogique, MulDivArrondi(7016, 100, c.Largeur));
  // Portrait in a narrow container: fitted to its width; when it is also too low, a full page
  // fits the height too, another leaves room for the vertical scroll bar.
  e = TEntreeApercu{4960, 7016, 600, 96};
  e.LargeurConteneur = 360;
  e.HauteurConteneur = 800;
  c = CalculerApercu(e);
  EXPECT_EQ(c.Largeur, MulDivArrondi(721, 49, 100));  // 360 x 100 / 721 = 50, less one
  EXPECT_EQ(c.Hauteur, MulDivArrondi(1020, 49, 100));
  e.HauteurConteneur = 300;
  EXPECT_EQ(CalculerApercu(e).Largeur, MulDivArrondi(721, 47, 100));  // (360 - 16) x 100 / 721 = 48
  e.PleinePage = true;
  const TCalculApercu plein = CalculerApercu(e);
  EXPECT_EQ(plein.Hauteur, MulDivArrondi(500, 59, 100));  // 300 x 100 / 500 = 60
  EXPECT_EQ(plein.Largeur, MulDivArrondi(353, 59, 100));

  // The destination on a preview image, then drawing in page pixels.
  auto imp = Installer();
  QWidget conteneur;
  conteneur.resize(800, 600);
  QImage image;
  TZoKCanvasDestination d;
  EXPECT_EQ(d.Zoom(), 90u);
  d.SetImage(&image);
  d.SetConteneur(&conteneur);
  d.SetAvecZoom(true);
  d.SetZoom(150);
  EXPECT_EQ(d.EchelleLogique(), 688);
  EXPECT_EQ(image.width(), 1082);
  d.SetZoom(100);
  imp->Canevas().Brush = QBrush(Qt::red);
  d.RemplirRectangle({0, 0, 688, 688});
  const QImage rendu = image.copy();
  Enregistrer(rendu, "ApercuImprimante");
  EXPECT_EQ(rendu.pixelColor(50, 50), QColor(Qt::red));
  EXPECT_EQ(rendu.pixelColor(99, 99), QColor(Qt::red));
  EXPECT_EQ(rendu.pixelColor(101, 101), QColor(Qt::white));
  // Fonts are in page pixels: one in points takes the printer's resolution (12 points: 100).
  imp->Canevas().Font = QFont("Liberation Sans");
  imp->Canevas().Font.setPointSize(12);
  EXPECT_EQ(d.HauteurTexte("Lundi"), d.HauteurTexte(""));
  EXPECT_GT(d.HauteurTexte(""), 100);
  imp->Canevas().Font = PoliceKit("Arial", 12);  // 16 pixels
  EXPECT_LT(d.HauteurTexte(""), 25);
  imp->Canevas().Font.setPixelSize(100);
  const int surApercu = d.LargeurTexte("Lundi");
  d.SetSurImprimante(true);
  EXPECT_EQ(d.EchelleLogique(), 100);
  EXPECT_EQ(d.LargeurTexte("Lundi"), surApercu);
  EXPECT_GT(surApercu, 100);  // page pixels at 600 per inch
  // Without a container the image keeps its size, at scale 100 and zoom 100.
  TZoKCanvasDestination libre;
  QImage petite(30, 20, QImage::Format_RGB32);
  libre.SetImage(&petite);
  EXPECT_EQ(libre.EchelleLogique(), 100);
  EXPECT_EQ(libre.Zoom(), 100u);
  EXPECT_EQ(petite.size(), QSize(30, 20));
}

TEST_F(ImprimanteTest, UneDestinationChangeePendantUnDocumentSePrepareALaFin) {
  auto imp = Installer();
  QWidget conteneur;
  conteneur.resize(800, 600);
  QImage image;
  TZoKCanvasDestination d;
  d.SetAvecZoom(true);
  d.SetImage(&image);
  d.SetConteneur(&conteneur);
  const QSize avant = image.size();
  imp->CommencerDocument();
  d.SetZoom(50);
  EXPECT_TRUE(d.PreparationDifferee());
  EXPECT_EQ(image.size(), avant);
  {
    TZoKCanvasDestination liberee;  // freed before the end: forgotten by the printer
    liberee.SetZoom(20);
    EXPECT_TRUE(liberee.PreparationDifferee());
  }
  imp->TerminerDocument();
  EXPECT_FALSE(d.PreparationDifferee());
  EXPECT_EQ(image.width(), MulDivArrondi(721, 50, 100));
}

TEST_F(ImprimanteTest, UnBitmapEstEtireDansSonRectangle) {
  QImage source(2, 1, QImage::Format_RGB32);
  source.setPixelColor(0, 0, Qt::blue);
  source.setPixelColor(1, 0, Qt::green);
  QImage cible(40, 20, QImage::Format_RGB32);
  cible.fill(Qt::white);
  {
    QPainter p(&cible);
    ImprimerBitmap(p, 5, 4, source, 10, 30);
  }
  EXPECT_EQ(cible.pixelColor(6, 5), QColor(Qt::blue));
  EXPECT_EQ(cible.pixelColor(33, 12), QColor(Qt::green));
  EXPECT_EQ(cible.pixelColor(36, 12), QColor(Qt::white));
  EXPECT_EQ(cible.pixelColor(20, 15), QColor(Qt::white));
}

}  // namespace
}  // namespace brevanor
