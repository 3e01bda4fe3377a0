#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsEcoleOrdres.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"
#include "print/outputs/CibleImprimante.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/FicheApercu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

// A screen target without printer (96 dpi, A4 portrait) whose run records what it was given.
class TCibleApercuEssai : public TCibleRapportEcran {
 public:
  TCibleApercuEssai(TRapport* r) : TCibleRapportEcran(r, TPeripheriqueEcranImp{}) {}
  std::int32_t PagesALEnvoi = -1, PremiereALEnvoi = -1, DerniereALEnvoi = -1;
  TPossede<TOptionsCible> CreerOptions() override {
    auto o = CreerPossede<TOptionsCibleImage>();
    o->RenduImage.Format = 1;
    return TPossede<TOptionsCible>(o.release());
  }
  bool Executer() override {
    PagesALEnvoi = Rapport->NombrePages();
    PremiereALEnvoi = Documents.PremierePage, DerniereALEnvoi = Documents.DernierePage;
    return true;
  }
};

// One page per element, a 2 cm black square 3 cm from the body's top-left corner.
class TImprimableCarres : public TImprimable {
 public:
  TImprimableCarres(TRapport& r, std::size_t pages) : TImprimable(r), Pages(pages) {}
  std::size_t Pages, Courant = 0;
  std::vector<TRect> Corps;
  void DemanderBloc(bool debut, bool, std::uint8_t& drapeaux, TTailleImp& taille) override {
    drapeaux = BlocHauteurEntiere | (debut ? 0 : BlocNouvellePage);
    taille = Rapport.Zone;
  }
  bool DessinerBloc(TBlocImpression& bloc, bool) override {
    Corps.push_back(bloc.Rect);
    const auto& c = Rapport.Convertisseur();
    const std::int32_t x = bloc.Rect.Left + c.CentimetresEnPixelsX(3), y = bloc.Rect.Top + c.CentimetresEnPixelsY(3);
    TDessinImp::Remplir(*bloc.Canevas, {x, y, x + c.CentimetresEnPixelsX(2), y + c.CentimetresEnPixelsY(2)}, 0);
    return true;
  }
  void Suivant() override { ++Courant; }
  bool EstFini() override { return Courant >= Pages; }
  void Reinitialiser() override { Courant = 0, Corps.clear(); }
};

class FicheApercu : public KitTest {
 protected:
  void Construire(std::size_t pages, std::uint8_t numeroCible = 1) {
    contexte.AfficherMessage = [this](const std::string& t, const std::string& c) { messages.push_back(c + " | " + t); };
    contexte.Horloge = [] { return TDateHeureImp{2026, 3, 9, 8, 5}; };
    rapport = CreerPossede<TRapport>(contexte);
    cible = CreerPossede<TCibleApercuEssai>(rapport.get());
    rapport->SetCible(cible.get(), numeroCible);
    rapport->Options().Orientation = 0;
    rapport->Options().EnteteDate = false;
    imprimable = Creer<TImprimableCarres>(*rapport, pages);
    rapport->Preparer();
    fiche = std::make_unique<TFicheApercuImp>();
    fiche->Modele.NumeroCible = numeroCible;
    fiche->SetRapport(rapport.get());
    fiche->resize(900, 760);
    fiche->show();
    fiche->Preparer();
  }
  ~FicheApercu() override {
    fiche.reset();
    if (rapport) rapport->Terminer();
  }
  TContexteImpression contexte;
  std::vector<std::string> messages;
  TPossede<TRapport> rapport;
  TPossede<TCibleApercuEssai> cible;
  TImprimableCarres* imprimable = nullptr;
  std::unique_ptr<TFicheApercuImp> fiche;
};

TEST_F(FicheApercu, TwoPagesShownWithTheSquareAndThePageNumber) {
  // A school of two classes built by the product's orders: one page per class.
  TContexteApplication application{&essai::CreerBaseProduitEssai};
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("brevanor-apercu-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(application, dossier / "ecole.ZOK");
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 2, 1), ecole)) << ecole.Erreur;
  Construire(ecole.Classes.size());
  ASSERT_EQ(rapport->NombrePages(), 2);
  const QImage image = Rendu(*fiche, "FicheApercu_deux_pages");
  const double z = fiche->Modele.Zoom / 100.0;
  EXPECT_GE(fiche->Modele.Zoom, 20);
  // Device pixels are screen pixels at 96 dpi; the page lies from (10, 10) of the picture.
  const TConvertisseurUnitesImp c(96, 96);
  const QPoint origine = fiche->Image1->mapTo(fiche.get(), QPoint(10, 10));
  const TRect corps = imprimable->Corps.at(0);
  const auto point = [&](double xCm, double yCm) {
    return origine + QPoint(static_cast<int>((corps.Left + c.CentimetresEnPixelsX(xCm)) * z),
                            static_cast<int>((corps.Top + c.CentimetresEnPixelsY(yCm)) * z));
  };
  const auto gris = [&](QPoint p) { return qGray(image.pixel(p)); };
  EXPECT_LT(gris(point(4, 4)), 64);
  for (const QPoint p : {point(2.85, 4), point(5.15, 4), point(4, 2.85), point(4, 5.15)}) EXPECT_GT(gris(p), 192);
  // The header's page number, right-aligned above the body: dark pixels along its line.
  const QPoint droite = origine + QPoint(static_cast<int>(corps.Right * z) - 3, 0);
  bool texte = false;
  const int haut = static_cast<int>((corps.Top - c.CentimetresEnPixelsY(0.5)) * z), bas = static_cast<int>(corps.Top * z);
  for (int y = haut; y <= bas && !texte; ++y)
    for (int x = droite.x() - static_cast<int>(c.CentimetresEnPixelsX(0.8) * z); x < droite.x() && !texte; ++x)
      texte = qGray(image.pixel(x, origine.y() + y)) < 128;
  EXPECT_TRUE(texte);
  EXPECT_EQ(fiche->EditPage->text(), "Page 1");
  EXPECT_EQ(fiche->PanelPage->text(), " Page 1 sur 2");
  EXPECT_EQ(fiche->ListeMiniatures->count(), 2);
  EXPECT_EQ(fiche->windowTitle(), QString::fromUtf8("Aperçu avant impression"));
  EXPECT_TRUE(fiche->BoutonOutilImpression->isVisibleTo(fiche.get()));

  fiche->BoutonPageSuiv->click();
  EXPECT_EQ(fiche->EditPage->text(), "Page 2");
  EXPECT_FALSE(fiche->BoutonPageSuiv->isEnabled());
  EXPECT_FALSE(fiche->BoutonDernierePage->isEnabled());
  EXPECT_TRUE(fiche->BoutonPagePrec->isEnabled());
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}

TEST_F(FicheApercu, PlacementKeptByOrientationElseSizedFromTheMainWindowAndCentredOnIt) {
  (void)QFontMetrics(QFont("Liberation Sans")).horizontalAdvance("x");  // fontconfig reads its folder once
  TReglagesTemporaires reglages;
  InitialiserRegistre(VersionProgrammeBase(), 10);
  Kit->Moniteurs = {{{0, 0, 1600, 1000}, {0, 0, 1600, 960}}};
  QMainWindow principale;
  principale.setGeometry(100, 50, 1000, 800);
  principale.show();
  const std::string cle = RegistreBase()->GetRacine() + "Windows\\Print";
  std::string valeur;

  // Nothing kept yet: portrait, 95 % of the main window (839 wide at most), centred on it.
  Construire(2);
  EXPECT_EQ(fiche->size(), QSize(839, 760));
  EXPECT_EQ(fiche->geometry().topLeft(), QPoint(100 + (1000 - 839) / 2, 50 + (800 - 760) / 2));
  fiche->setGeometry(200, 120, 750, 600);
  fiche->BoutonFermer->click();
  ASSERT_TRUE(RegistreBase()->LireValeur(cle, "TFicheApercuImppoPortrait", valeur));
  EXPECT_EQ(valeur, "0;120;200;720;950");
  EXPECT_FALSE(RegistreBase()->LireValeur(cle, "TFicheApercuImppoLandscape", valeur));

  // Shown again: the kept placement.
  fiche.reset();
  rapport->Terminer();
  Construire(2);
  EXPECT_EQ(fiche->geometry(), QRect(200, 120, 750, 600));
  fiche.reset();
  rapport->Terminer();

  // A kept rectangle off the desktop is not taken: the window is centred again.
  RegistreBase()->EcrireValeur(cle, "TFicheApercuImppoPortrait", "0;900;1500;1500;2200");
  Construire(2);
  EXPECT_EQ(fiche->geometry(), QRect(180, 70, 839, 760));
  fiche.reset();
  LibererRegistre();
}

TEST_F(FicheApercu, DraggingThePageScrollsItWithinTheRanges) {
  Construire(2);
  fiche->EditZoom->setText("240");
  QTest::keyClick(fiche->EditZoom, Qt::Key_Return);
  QScrollBar* h = fiche->ZonePage->horizontalScrollBar();
  QScrollBar* v = fiche->ZonePage->verticalScrollBar();
  ASSERT_GT(h->maximum(), 100);
  ASSERT_GT(v->maximum(), 100);
  EXPECT_EQ(fiche->Image1->cursor().shape(), Qt::SizeAllCursor);
  h->setValue(50), v->setValue(50);
  QTest::mousePress(fiche->Image1, Qt::LeftButton, {}, QPoint(300, 300));
  QTest::mouseMove(fiche->Image1, QPoint(280, 270));
  QTest::mouseRelease(fiche->Image1, Qt::LeftButton, {}, QPoint(280, 270));
  EXPECT_EQ(h->value(), 70);  // the page follows the mouse
  EXPECT_EQ(v->value(), 80);
  // Past the start of the ranges: held at 0; without the button nothing scrolls.
  QTest::mousePress(fiche->Image1, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(fiche->Image1, QPoint(400, 400));
  QTest::mouseRelease(fiche->Image1, Qt::LeftButton, {}, QPoint(400, 400));
  EXPECT_EQ(h->value(), 0);
  EXPECT_EQ(v->value(), 0);
  QTest::mouseMove(fiche->Image1, QPoint(10, 10));
  EXPECT_EQ(h->value(), 0);

  fiche->EditZoom->setText("20");
  QTest::keyClick(fiche->EditZoom, Qt::Key_Return);
  EXPECT_LT(fiche->Image1->width(), fiche->ZonePage->viewport()->width());
  EXPECT_EQ(fiche->Image1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FicheApercu, SystemPrintDialogReadsTheChosenPrinterBack) {
  TZoKPrinter imprimante(TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                            .ParDefaut = [] { return std::string("Essai"); },
                                            .Resolution = [](const std::string&) { return 300; }});
  imprimante.FichierPdf =
      (std::filesystem::temp_directory_path() / ("brevanor-apercu-" + std::to_string(::getpid()) + ".pdf")).string();
  TContexteImpression ctx;
  auto r = CreerPossede<TRapport>(ctx);
  auto c = CreerPossede<TCibleRapportImprimante>(r.get(), imprimante);
  c->Construire();
  r->SetCible(c.get(), 1);
  r->Options().Orientation = 0;
  r->Options().EnteteDate = false;
  Creer<TImprimableCarres>(*r, 2);
  r->Preparer();
  TFicheApercuImp f;
  f.Modele.NumeroCible = 1;
  f.Modele.DialogueSysteme = true;
  f.SetRapport(r.get());
  const TMarges bord = c->OptionsImprimante().MargesPeripherique;
  c->OptionsImprimante().Copies = 2;
  c->OptionsImprimante().MargesPeripherique = TMarges(9, 9, 9, 9);
  const auto& entree = imprimante.Imprimantes().at(static_cast<std::size_t>(imprimante.IndiceImprimante()));
  ASSERT_TRUE(entree.Peripherique->Reglages);
  std::vector<std::int32_t> copiesVues;
  bool reponse = false;
  f.DialogueImpression = [&](TCibleRapport& cible) {
    EXPECT_EQ(&cible, c.get());
    copiesVues.push_back(DecoderReglages(*entree.Peripherique->Reglages).Copies);  // the options applied first
    EcrireChampReglages(*entree.Peripherique->Reglages, PositionCopies, 4);       // the user's choice
    return reponse;
  };
  const TConvertisseurUnitesImp* avant = ctx.Convertisseur.get();
  f.OuvrirConfiguration();  // cancelled: nothing read back
  EXPECT_EQ(c->OptionsImprimante().Copies, 2);
  EXPECT_EQ(c->OptionsImprimante().MargesPeripherique, TMarges(9, 9, 9, 9));
  EXPECT_EQ(ctx.Convertisseur.get(), avant);

  reponse = true;
  f.OuvrirConfiguration();
  EXPECT_EQ(copiesVues, (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(c->OptionsImprimante().Copies, 4);
  EXPECT_EQ(c->OptionsImprimante().MargesPeripherique, bord);  // the border read again
  ASSERT_TRUE(ctx.Convertisseur);
  EXPECT_EQ(ctx.Convertisseur->ResolutionX(), 300);
  r->Terminer();
  std::error_code e;
  std::filesystem::remove(imprimante.FichierPdf, e);
}

TEST_F(FicheApercu, PictureTheSystemCannotMakeIsTriedAgainSmaller) {
  Construire(2);
  // Pictures wider than 700 pixels fail, as the system does without resources.
  std::vector<int> essais;
  fiche->FabriquerImage = [&essais](QSize taille) {
    essais.push_back(taille.width());
    return taille.width() > 700 ? QImage() : QImage(taille, QImage::Format_RGB32);
  };
  fiche->BoutonZoom100->click();
  ASSERT_EQ(essais.size(), 2u);  // 100 %, then 80 %
  EXPECT_GT(essais[0], 700);
  EXPECT_LE(essais[1], 700);
  EXPECT_EQ(fiche->Modele.Zoom, 80);
  EXPECT_EQ(fiche->EditZoom->text(), "80%");
  EXPECT_EQ(fiche->Image1->width(), essais[1]);
  // The page is drawn at the smaller zoom: the square 3 cm in, black.
  const QImage image = fiche->Image1->pixmap().toImage();
  const TConvertisseurUnitesImp c(96, 96);
  const TRect corps = imprimable->Corps.at(0);
  const auto gris = [&](double xCm, double yCm) {
    return qGray(image.pixel(10 + static_cast<int>((corps.Left + c.CentimetresEnPixelsX(xCm)) * 0.8),
                             10 + static_cast<int>((corps.Top + c.CentimetresEnPixelsY(yCm)) * 0.8)));
  };
  EXPECT_LT(gris(4, 4), 64);
  EXPECT_GT(gris(5.3, 4), 192);

  // No picture at all: the zoom ends at the least and no page is drawn.
  essais.clear();
  fiche->FabriquerImage = [&essais](QSize taille) {
    essais.push_back(taille.width());
    return QImage();
  };
  fiche->BoutonZoomPlus->click();  // 100 %, 80, 60, 40, 20
  EXPECT_EQ(essais.size(), 5u);
  EXPECT_EQ(fiche->Modele.Zoom, 20);
  EXPECT_TRUE(fiche->RectanglePage.isEmpty());
  EXPECT_EQ(fiche->EditZoom->text(), "20%");
}

TEST_F(FicheApercu, SeparatorsAndThumbnailsInTheSkinsColours) {
  Construire(2);
  TBVbsSkinData skin;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(4);
  skin.SetSkinJeuxCouleurs(jeu);
  fiche->SetBVSkinData(&skin);
  const QImage image = Rendu(*fiche, "FicheApercu_skin");
  const auto couleur = [&](QWidget* w, QPoint p) { return QColor(image.pixel(w->mapTo(fiche.get(), p))); };
  ASSERT_EQ(fiche->Separateurs.size(), 2u);
  for (QFrame* f : fiche->Separateurs) EXPECT_EQ(couleur(f, f->rect().center()), VersQColor(jeu.Foncee));
  // The page's picture and the view around it on the skin's background.
  EXPECT_EQ(couleur(fiche->Image1, {3, 3}), VersQColor(jeu.Light));
  EXPECT_EQ(couleur(fiche->ZonePage->viewport(), {2, fiche->ZonePage->viewport()->height() / 2}), VersQColor(jeu.Light));
  // Rows as high as the column is wide times the page picture's proportion.
  QListWidget* l = fiche->ListeMiniatures;
  const QRect r0 = l->visualItemRect(l->item(0)), r1 = l->visualItemRect(l->item(1));
  const QSize picture = fiche->Image1->size();
  EXPECT_EQ(r0.height(), static_cast<int>(std::lround(static_cast<double>(l->viewport()->width()) * picture.height() /
                                                         picture.width())));
  // The current page's number on the active title colour, the other on the skin colour; the
  // page on white, 13 pixels in (a page taller than wide).
  const int texte = l->fontMetrics().height();
  EXPECT_EQ(couleur(l->viewport(), r0.topLeft() + QPoint(r0.width() - 3, 1)), VersQColor(jeu.Foncee));
  EXPECT_EQ(couleur(l->viewport(), r1.topLeft() + QPoint(r1.width() - 3, 1)), VersQColor(jeu.Light));
  EXPECT_EQ(couleur(l->viewport(), r0.topLeft() + QPoint(6, texte + 6)), VersQColor(jeu.Light));
  EXPECT_EQ(couleur(l->viewport(), r0.topLeft() + QPoint(16, r0.height() / 2)), QColor(Qt::white));
  // A dark number in the other row's band, a light one in the current row's.
  bool sombre = false, clair = false;
  for (int x = 2; x < 2 + l->fontMetrics().horizontalAdvance("2"); ++x)
    for (int y = 0; y < texte; ++y) {
      sombre = sombre || qGray(couleur(l->viewport(), r1.topLeft() + QPoint(x, y)).rgb()) < 80;
      clair = clair || qGray(couleur(l->viewport(), r0.topLeft() + QPoint(x, y)).rgb()) > 200;
    }
  EXPECT_TRUE(sombre);
  EXPECT_TRUE(clair);
  fiche->SetBVSkinData(nullptr);
}

TEST_F(FicheApercu, PageStaysCentredAsScrollBarsAppearOrVanish) {
  // The scroll area lays its view out again whenever a bar appears or vanishes: the page is
  // centred in what the bars leave, without drawing it again.
  Construire(2);
  const auto centree = [&](Qt::Orientation o) {
    // The scroll area's own layout pass, which it asks for when its bars change.
    QCoreApplication::sendPostedEvents();
    const QWidget* v = fiche->ZonePage->viewport();
    const int ecart = o == Qt::Horizontal ? fiche->Image1->x() - (v->width() - fiche->Image1->width()) / 2
                                          : fiche->Image1->y() - (v->height() - fiche->Image1->height()) / 2;
    return std::abs(ecart) <= 1;  // an odd pixel left goes to either side
  };
  EXPECT_FALSE(fiche->ZonePage->verticalScrollBar()->isVisible());
  EXPECT_TRUE(centree(Qt::Horizontal));
  EXPECT_TRUE(centree(Qt::Vertical));
  // Taller than the view but narrower: the vertical bar takes its width, the page is centred
  // across the rest.
  const int hauteurVue = fiche->ZonePage->viewport()->height();
  int zoom = fiche->Modele.Zoom;
  while (fiche->Image1->height() <= hauteurVue && zoom < 240) {
    fiche->EditZoom->setText(QString::number(zoom += 5));
    QTest::keyClick(fiche->EditZoom, Qt::Key_Return);
  }
  ASSERT_GT(fiche->Image1->height(), hauteurVue);
  const int largeurVue = fiche->ZonePage->viewport()->width();
  EXPECT_TRUE(centree(Qt::Horizontal));
  EXPECT_TRUE(fiche->ZonePage->verticalScrollBar()->isVisible());
  EXPECT_LT(fiche->ZonePage->viewport()->width(), largeurVue);
  EXPECT_LT(fiche->Image1->width(), fiche->ZonePage->viewport()->width());
  const QRect avant = fiche->Image1->geometry();
  fiche->Dessiner(false);  // drawn again: the same place
  EXPECT_TRUE(centree(Qt::Horizontal));
  EXPECT_EQ(fiche->Image1->geometry(), avant);
  // Back to the fit zoom: the bar goes and the page is centred both ways again.
  fiche->BoutonZoomAjuste->click();
  EXPECT_TRUE(centree(Qt::Horizontal));
  EXPECT_TRUE(centree(Qt::Vertical));
  EXPECT_FALSE(fiche->ZonePage->verticalScrollBar()->isVisible());
}

TEST_F(FicheApercu, TypedPageAndInvalidEntry) {
  Construire(2);
  fiche->EditPage->setText("Page 999");
  QTest::keyClick(fiche->EditPage, Qt::Key_Return);
  EXPECT_EQ(fiche->Modele.PageCourante, 2);
  EXPECT_TRUE(messages.empty());
  fiche->EditPage->setText("deux");
  QTest::keyClick(fiche->EditPage, Qt::Key_Return);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Saisie invalide | deux : nombre entier attendu");
  EXPECT_EQ(fiche->EditPage->text(), "Page 2");
}

TEST_F(FicheApercu, OnePageOffersOnlyAllPages) {
  Construire(1);
  EXPECT_FALSE(fiche->BoutonPageSuiv->isEnabled());
  EXPECT_FALSE(fiche->BoutonDernierePage->isEnabled());
  TFicheApercuImpConfiguration d(TDocumentImprime(1, 1, 1));
  EXPECT_TRUE(d.RadioBoutonToutesLesPages->isChecked());
  EXPECT_FALSE(d.RadioBoutonPageEnCours->isEnabled());
  EXPECT_FALSE(d.RadioBoutonPagesChoisies->isEnabled());
  EXPECT_FALSE(d.EditPremierePageImp->isEnabled());
}

TEST_F(FicheApercu, PagesDialogRangeAndCopies) {
  TFicheApercuImpConfiguration d(TDocumentImprime(12, 5, 3));
  d.RadioBoutonPageEnCours->setChecked(true);
  EXPECT_EQ(d.EditPremierePageImp->text(), "5");
  EXPECT_EQ(d.EditDernierePageImp->text(), "5");
  d.EditNombreCopies->selectAll();
  QTest::keyClick(d.EditNombreCopies, Qt::Key_Backspace);
  EXPECT_EQ(d.EditNombreCopies->text(), "1");
  EXPECT_EQ(d.Document.Copies, 1);
}

TEST_F(FicheApercu, SendingToThePrinterGivesTheRangeToEmailLaysOutAgain) {
  Construire(2, 1);
  fiche->Modele.PremierePage = fiche->Modele.DernierePage = 2;
  fiche->BoutonImprimer->click();
  EXPECT_EQ(fiche->ModalResult, mrOk);
  EXPECT_FALSE(fiche->isVisible());
  EXPECT_EQ(cible->PremiereALEnvoi, 2);
  EXPECT_EQ(cible->DerniereALEnvoi, 2);
  EXPECT_EQ(cible->PagesALEnvoi, 2);

  fiche.reset();
  rapport->Terminer();
  Construire(2, 2);
  fiche->Modele.PremierePage = fiche->Modele.DernierePage = 2;
  fiche->BoutonImprimer->click();
  // The run was ended before: the target lays the report out for itself, without the range.
  EXPECT_EQ(cible->PagesALEnvoi, 0);
  EXPECT_EQ(cible->PremiereALEnvoi, 0);
  EXPECT_EQ(fiche->BoutonImprimer->text(), "Envoyer");
}

}  // namespace
