// The label print dialog opened offscreen on a school built through the orders: its sheet
// drawing read at computed points, both modes, the options kept at closing; and a sheet of
// labels printed to PDF through the program's printer target, the recipients' lines found at
// the places their labels take on the paper (pdftotext -bbox).
#include "print/outputs/FicheImpressionEtiquette.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <regex>
#include <unistd.h>

#include "OutilsPDF.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/administration/Villes.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Pays.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "print/framework/ImpressionContexte.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/timetables/EtiquettesImp.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"

using namespace brevanor;

namespace {

// The printer is an A4 screen picture target; the preview counts the pages.
struct ServicesFicheEtiquette : IServicesRapportListe {
  // Builds a page-image target in place of a real printer and hands it to the caller, who owns it.
  // The options are changed after Construire, and the cast holds because the target made here
  // carries image options.
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& rapport) override {
    auto c = CreerPossede<TCibleRapportEcran>(&rapport, TPeripheriqueEcranImp{});
    c->Construire();
    static_cast<TOptionsCibleImage&>(*c->Options).RenduImage.Format = 1;
    return c;
  }
  TPossede<TCibleRapport> CreerCiblePDF(TRapport&) override { return nullptr; }
  // Keeps the text for the tests and gives back null, so the code under test has to run without a
  // progress object.
  IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t) override {
    Patiences.push_back(texte);
    return nullptr;
  }
  void FermerPatience() override {}
  // Counts the report's pages and shows nothing. The false answer stands for a preview closed
  // without printing, which is what keeps the dialog open in the print-mode test.
  bool Apercu(TRapport& rapport, std::uint8_t, const std::function<bool()>&) override {
    Pages = rapport.NombrePages();
    return false;
  }
  std::vector<std::string> Patiences;
  // Starts at -1 so that a preview never asked for can't be mistaken for one of zero pages.
  std::int32_t Pages = -1;
};

// A recipient list held in memory: the count and the lookup read the same vector whatever family
// is asked for. Both lookups use at(), so an index out of range throws instead of reading past the
// end.
struct PublipostageFiche : IInfosPublipostage {
  std::array<std::int32_t, 3> Familles{0, 0, 0};
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Destinataires;
  void SetFamille(std::int32_t f, std::int32_t e) override { Familles.at(static_cast<std::size_t>(f)) = e; }
  std::int32_t Famille(std::int32_t f) const override { return Familles.at(static_cast<std::size_t>(f)); }
  std::int32_t NombreDestinataires(std::int32_t, std::uint8_t) override {
    return static_cast<std::int32_t>(Destinataires.size());
  }
  std::pair<std::uint32_t, std::uint8_t> Destinataire(std::int32_t i) override {
    return Destinataires.at(static_cast<std::size_t>(i));
  }
};

// The colour of the sheet drawing's point in the window's image.
QRgb PointApercu(const QImage& image, const TBVSkinImpressionPrevi& v, const QWidget& fenetre, int x, int y) {
  // The drawing gives its places in its own coordinates while the image covers the whole window,
  // so the point is moved into the window's before it is read. The image must be a rendering of
  // that same window.
  const QPoint p = v.mapTo(&fenetre, QPoint(x, y));
  return image.pixel(p);
}

// The labels the drawing shows, from the sizes the dialog gave it.
std::vector<apercu::TCadre> EtiquettesDessinees(const TBVSkinImpressionPrevi& v) {
  // Uses the layout function with the sizes held by the control, so the expected frames follow
  // whatever the dialog gave it. A wrong size would move the frames too, which is why the test
  // also checks the column count and the label width directly.
  return apercu::DisposerEtiquettes(v.Imprimable, v.Page.Echelle, v.GetNombreX(), v.GetNombreY(), v.LargeurEtiquette,
                                    v.HauteurEtiquette, v.EcartHorizontal, v.EcartVertical);
}

// Dark enough to be a drawn line: black (0) passes, white (255) and a grey of exactly 160 don't.
bool Encre(QRgb c) { return qGray(c) < 160; }

// Shared ground of the tests: a temporary database with a small school, a message recorder in
// place of message boxes, and an empty property bag for the dialog's options.
class FicheImpressionEtiquetteForme : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "fiche-etiquettes.ZOK");
    // A fatal failure here makes the test body be skipped, so the tests can use the school's
    // numbers without checking that it was built.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 2, 3, 2, 2), ecole)) << ecole.Erreur;
    // Messages are stored title first, as "title|text", although the text arrives first. Tests
    // compare the whole string or cut it at the first bar.
    impression.AfficherMessage = [this](const std::string& t, const std::string& titre) {
      messages.push_back(titre + "|" + t);
    };
    sac = CreerPossede<TProprietes>();
  }
  // The argument picks the dialog's mode: null gives the configuration of the labels, a mail-merge
  // object gives the print mode. The environment holds plain pointers to the fixture's members, so
  // a dialog must not outlive the test. Confirmations are answered yes at once, without a box.
  TEnvironnementFicheEtiquette Environnement(IInfosPublipostage* publipostage = nullptr) {
    TEnvironnementFicheEtiquette e;
    e.Contexte = &impression, e.Services = &services, e.Base = base, e.Publipostage = publipostage;
    e.Confirmer = [](const std::string&, const std::string&) { return true; };
    return e;
  }

  // Declared before the application context, so it is destroyed after it: the folder settings
  // outlive the context that opened the database in that folder.
  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteImpression impression;
  ServicesFicheEtiquette services;
  TPossede<TProprietes> sac;
  std::vector<std::string> messages;
};

}  // namespace

TEST_F(FicheImpressionEtiquetteForme, TheSheetDrawingShowsTheLabelsAtTheirComputedPlaces) {
  TFicheImpressionEtiquette f(Environnement());
  f.Proprietes = sac.get();
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Impression des étiquettes");
  // Configuration: no recipients nor printer, "Valider" and "Annuler", a shorter window.
  EXPECT_TRUE(f.PanelContainer->isHidden());
  EXPECT_TRUE(f.ButtonApercu->isHidden());
  EXPECT_EQ(f.ButtonValider->Caption().toStdString(), "Valider");
  EXPECT_EQ(f.ClientHeight(), TFicheImpressionEtiquette::HauteurClient - 170);
  EXPECT_EQ(f.PageControl->y(), 0);
  EXPECT_EQ(f.EditEtiquettesParLigne->value(), 2);
  EXPECT_EQ(f.EditTailleEtiquetteX->text().toStdString(), "105.0");
  // 2 labels of 105 mm fill the 210 mm of an A4 width, and 8 rows of 37 mm take 296 of its 297 mm:
  // 2 x 8 = 16.
  EXPECT_EQ(f.LabelTotalEtiquettes->text().toStdString(), "soit un total de 16 étiquettes");
  EXPECT_TRUE(f.RadioButtonPortrait->Checked());
  EXPECT_TRUE(f.RadioButtonOrdreGD->Checked());

  // 3 across: labels of 70.0 mm, three columns drawn.
  f.EditEtiquettesParLigne->setValue(3);
  // Setting a value from code doesn't emit editingFinished, so the test emits it by hand after
  // each change, as leaving the field would.
  emit f.EditEtiquettesParLigne->editingFinished();
  // The print settings count in tenths of a millimetre: 210 / 3 = 70.0 mm is 700 here, while the
  // drawing below holds 70.
  EXPECT_EQ(f.Impression().Rendu().Largeur, 700);
  // The page with the drawing is brought to the front before the rendering, since the pixels are
  // read from what the window shows.
  f.PageControl->SetTabIndex(1);
  EXPECT_EQ(f.EditTailleEtiquetteX->text().toStdString(), "70.0");
  EXPECT_EQ(f.EditTailleEtiquetteY->text().toStdString(), "37.0");
  const QImage image = Rendu(f, "impression-etiquettes");
  TBVSkinImpressionPrevi& v = *f.VisualisationPlanche;
  EXPECT_EQ(v.GetNombreX(), 3);
  EXPECT_EQ(v.LargeurEtiquette, 70);
  const std::vector<apercu::TCadre> etiquettes = EtiquettesDessinees(v);
  ASSERT_EQ(etiquettes.size(), 24u);
  // The first label, the last of the first row and the last of the sheet (3 x 8 = 24). Each must
  // have ink at the middle of its left and top edges and none at its centre, so a filled or
  // shifted frame fails.
  for (std::size_t i : {0u, 2u, 23u}) {
    const apercu::TCadre& r = etiquettes[i];
    const int milieuY = (r.Top + r.Bottom) / 2, milieuX = (r.Left + r.Right) / 2;
    EXPECT_TRUE(Encre(PointApercu(image, v, f, r.Left, milieuY))) << i;
    EXPECT_TRUE(Encre(PointApercu(image, v, f, milieuX, r.Top))) << i;
    EXPECT_FALSE(Encre(PointApercu(image, v, f, milieuX, milieuY))) << i;
  }
  // The third column ends where the sheet's printable area does.
  EXPECT_LE(etiquettes[2].Right, v.Imprimable.Right);

  // A label narrower than 10 mm: the message, 10 mm and the count that fits.
  f.PageControl->SetTabIndex(0);
  // 30 across would give 210 / 30 = 7 mm, under the limit. At 10 mm the sheet holds 210 / 10 = 21,
  // the value read back.
  f.EditEtiquettesParLigne->setValue(30);
  emit f.EditEtiquettesParLigne->editingFinished();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().substr(0, messages.back().find('|')), "Valeur limite atteinte !");
  EXPECT_EQ(f.EditEtiquettesParLigne->value(), 21);
  f.EditEtiquettesParLigne->setValue(2);
  emit f.EditEtiquettesParLigne->editingFinished();
  // A decimal comma is accepted in the field: "99,5" becomes 995 tenths.
  f.EditTailleEtiquetteX->setText("99,5");
  emit f.EditTailleEtiquetteX->editingFinished();
  EXPECT_EQ(f.Impression().Rendu().Largeur, 995);
  // The margins: 99 and 99 mm cut the second to 41 mm when the labels still fit.
  f.EditEtiquettesParLigne->setValue(1);
  emit f.EditEtiquettesParLigne->editingFinished();
  // The single label is narrowed to 50 mm before the margins grow. The margins are then entered
  // one after the other, and the one entered last is cut.
  f.EditTailleEtiquetteX->setText("50");
  emit f.EditTailleEtiquetteX->editingFinished();
  f.EditsMarges[0]->setValue(99);
  emit f.EditsMarges[0]->editingFinished();
  f.EditsMarges[2]->setValue(99);
  emit f.EditsMarges[2]->editingFinished();
  EXPECT_EQ(f.EditsMarges[2]->value(), 41);
  (void)Rendu(f, "impression-etiquettes-marges");

  // Validation closes and keeps the options.
  QTest::mouseClick(f.ButtonValider, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  // The bag holds the last values entered, 1 across and 50.0 mm as 500 tenths, not those of the
  // steps before.
  EXPECT_EQ(sac->LireEntier("Imprimable1.OptionsImprimable.RenduPlanche.NombreEtiquettesX", 0), 1);
  EXPECT_EQ(sac->LireEntier("Imprimable1.OptionsImprimable.Largeur", 0), 500);
}

TEST_F(FicheImpressionEtiquetteForme, ACancelledConfigurationWritesNothing) {
  {
    // The inner block destroys the dialog before the bag is read, so a write made while closing or
    // destroying it would be caught too. The row count is changed first so that there is an edit
    // to drop.
    TFicheImpressionEtiquette f(Environnement());
    f.Proprietes = sac.get();
    f.show();
    f.EditEtiquettesParColonne->setValue(4);
    emit f.EditEtiquettesParColonne->editingFinished();
    QTest::mouseClick(f.ButtonAnnuler, Qt::LeftButton);
  }
  EXPECT_EQ(sac->Nombre(), 0);
}

TEST_F(FicheImpressionEtiquetteForme, ThePrintModeShowsThePrinterAndKeepsTheDialogOpenWithoutRecipient) {
  PublipostageFiche p;
  std::pair<std::int32_t, std::uint8_t> choix{-1, 0};
  TEnvironnementFicheEtiquette e = Environnement(&p);
  // The selection is announced before the panel is even returned, so the dialog must accept the
  // callback while it is still being built. The label has the panel as its Qt parent, which
  // deletes it.
  e.ChoixDestinataires = [&choix](QWidget* panneau, IInfosPublipostage&, std::function<void(std::int32_t, std::uint8_t)> sur) {
    sur(3, 1);
    choix = {3, 1};
    return new QLabel("Destinataires", panneau);
  };
  TFicheImpressionEtiquette f(e);
  f.Proprietes = sac.get();
  f.show();
  EXPECT_FALSE(f.PanelContainer->isHidden());
  EXPECT_FALSE(f.ButtonApercu->isHidden());
  EXPECT_EQ(f.ButtonValider->Caption().toStdString(), "Imprimer");
  EXPECT_EQ(f.ButtonAnnuler->Caption().toStdString(), "Fermer");
  EXPECT_EQ(f.Modele().SelectionDestinataires, 3);
  EXPECT_TRUE(f.FrameCible->BoutonsCibles[0]->isHidden());
  EXPECT_FALSE(f.FrameCible->PanneauImprimante->isHidden());
  (void)Rendu(f, "impression-etiquettes-destinataires");
  // The recipient list is still empty: the print attempt ends in one message and the dialog stays
  // open.
  QTest::mouseClick(f.ButtonValider, Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Impression impossible|Aucune donnée à imprimer");

  // With recipients the preview shows the sheet; closing it without printing keeps the dialog.
  p.Destinataires = {{ecole.Professeurs[0], 0}, {ecole.Professeurs[1], 0}};
  QTest::mouseClick(f.ButtonApercu, Qt::LeftButton);
  EXPECT_EQ(services.Pages, 1);
  ASSERT_FALSE(services.Patiences.empty());
  EXPECT_EQ(services.Patiences.back(), "Impression des étiquettes en cours...");
  EXPECT_TRUE(f.isVisible());
  // Closing the print mode keeps the edits.
  QTest::mouseClick(f.ButtonAnnuler, Qt::LeftButton);
  // Unlike in configuration mode, the same button here writes to the bag.
  EXPECT_TRUE(sac->Existe("CibleEtiquetteImprimante"));
}

TEST_F(FicheImpressionEtiquetteForme, ASheetPrintedToPDFHasItsLinesOnTheLabelsPlaces) {
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerVille(base, "PARIS", "75", &r));
  const std::uint32_t paris = TVille::ChercherParLibelle(base, "PARIS", false);
  ASSERT_NE(paris, 0u);
  ASSERT_TRUE(CreerPays(base, "ITALIE", "italienne", "IT", &r));
  const std::uint32_t italie = TUtilitairesAdresse::PaysEnNumeroPays(base, "ITALIE");
  ASSERT_NE(italie, 0u);
  // Gives a teacher an address through the modification order. The record is read whole first, so
  // the fields not set here keep their values. A failed ASSERT leaves only this lambda, not the
  // test.
  const auto adresse = [&](std::uint32_t professeur, const char* rue, std::uint32_t pays) {
    const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(base, professeur);
    TypeInfosProfesseur a;
    ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, a));
    EcrireTexteCourt(&a.Adresse1, 32, rue);
    EcrireTexteCourt(&a.CodePostal, 5, "75001");
    a.Ville = paris;
    a.Pays = pays;
    TNetGenre* t = TInfosProfesseur::Table(base);
    // Evaluated left to right: the table must exist and stand on the record before the order runs.
    ASSERT_TRUE(t != nullptr && t->AllerA(n) && ModifierInfosProfesseurSurModele(base, a, &r));
  };
  adresse(ecole.Professeurs[0], "12 avenue Foch", 0);
  adresse(ecole.Professeurs[1], "3 quai Rive", italie);
  const std::uint32_t vide = TAccesResponsables::CiviliteVide(base);
  ASSERT_TRUE(CreerResponsable(base, "MARTIN", "Anne", "5 rue Basse", vide, &r));
  // The new record's number is found again through its civility, so the list must hold exactly one
  // entry for the lookup to be certain.
  const std::vector<std::uint32_t> responsables = TAccesResponsables::ListerDe(base, "Civilite", vide);
  ASSERT_EQ(responsables.size(), 1u);

  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("brevanor-etiquettes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::filesystem::path pdf = dossier / "etiquettes.pdf";
  // A printer driver made of three functions: one printer, which is also the default, at 300 dots
  // per inch. Setting FichierPdf sends its output to a file.
  TZoKPrinter imprimante{TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                            .ParDefaut = [] { return std::string("Essai"); },
                                            .Resolution = [](const std::string&) { return 300; }}};
  imprimante.FichierPdf = pdf.string();
  TServicesRapportListeZOK services(imprimante, nullptr, TPreferencesImpression{});
  TAdressesEtiquettesBase adresses(base);
  TImpressionEtiquettes i(impression, TTextesEnTeteRapport{}, services, &adresses);
  i.GetRapport().Options().Orientation = 0;
  i.AppliquerOrientation();
  i.PreparerRapport();
  i.Rendu().InitialiserPaysParDefaut("FRANCE");
  TTableRessourcesImp table(16);
  // The order of adding decides the label: the teachers take labels 0 and 1 in the first row, and
  // the third recipient takes label 2, at the start of the second.
  table.Ajouter(ecole.Professeurs[0], ProfesseurImp);
  table.Ajouter(ecole.Professeurs[1], ProfesseurImp);
  table.Ajouter(responsables[0], ResponsableImp);
  ASSERT_TRUE(i.Imprimer(&table, false)) << (messages.empty() ? std::string() : messages.back());
  ASSERT_TRUE(std::filesystem::exists(pdf));

  // The words with their boxes, in points from the page's top-left.
  struct Mot {
    double X, Y;
    std::string Texte;
  };
  std::vector<Mot> mots;
  const std::string bbox = essai::Commande("pdftotext -bbox '" + pdf.string() + "' -");
  // The "re" delimiter is needed because the pattern itself contains )" which would end a plain
  // raw string. The groups are the left edge, the top edge and the word; the other two edges are
  // matched but not kept.
  const std::regex motif(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
  for (auto m = std::sregex_iterator(bbox.begin(), bbox.end(), motif); m != std::sregex_iterator(); ++m)
    mots.push_back({std::stod((*m)[1]), std::stod((*m)[2]), (*m)[3]});
  // Gives the first word equal to the text, or null. The pointer aims into the vector, which must
  // not grow afterwards.
  const auto trouver = [&](const std::string& t) -> const Mot* {
    for (const Mot& m : mots)
      if (m.Texte == t) return &m;
    return nullptr;
  };
  // Label k (from 0) of 105 x 37 mm, 2 across: its text starts after the inner margin (one
  // seventh of the height, or the printer's margin when larger) and the text margin.
  const double bord = i.MargesImprimante().Valeurs[0] * 10, retrait = std::max(37.0 / 7, bord) + 0.4;
  // 72 points and 25.4 mm to the inch: 105 mm is about 297.6 points.
  const auto point = [](double mm) { return mm * 72 / 25.4; };
  // One of the words of that text starts at its label's text place.
  const auto verifier = [&](const std::string& texte, int k) {
    // Integer division gives the row: label 2 has its left at 0 and its top at 37 mm.
    const double gauche = (k % 2) * 105.0, haut = (k / 2) * 37.0;
    bool vu = false;
    // All the words are searched because a text can occur on several labels. The left edge must
    // match within 1.5 points, but the height only has to lie between the inner margins: for label
    // 2, from about 119 to 195 points.
    for (const Mot& m : mots)
      vu = vu || (m.Texte == texte && std::fabs(m.X - point(gauche + retrait)) <= 1.5 &&
                  m.Y > point(haut + 37.0 / 7) - 1 && m.Y < point(haut + 37 - 37.0 / 7));
    EXPECT_TRUE(vu) << texte << " on label " << k << "\n" << bbox;
  };
  // The PDF text comes word by word, so only the first word of a line starts at the text place. A
  // text without a space is kept whole.
  const auto premierMot = [](const std::string& t) { return t.substr(0, t.find(' ')); };
  verifier(premierMot(TAccesProfesseurs::GetNomFormate(base, ecole.Professeurs[0], 5)), 0);
  verifier("12", 0);
  verifier(premierMot(TAccesProfesseurs::GetNomFormate(base, ecole.Professeurs[1], 5)), 1);
  verifier("ITALIE", 1);
  verifier("MARTIN", 2);
  verifier("5", 2);
  // The postal code and the city share a line; the default country is left off.
  const Mot *code = trouver("75001"), *ville = trouver("PARIS");
  ASSERT_TRUE(code != nullptr && ville != nullptr) << bbox;
  EXPECT_NEAR(code->Y, ville->Y, 0.5);
  EXPECT_GT(ville->X, code->X);
  EXPECT_EQ(trouver("FRANCE"), nullptr);
  // The error code overload keeps a failed clean-up from throwing.
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

TEST_F(FicheImpressionEtiquetteForme, TheProgramMakesTheDialogByItsClassName) {
  TZoKPrinter imprimante{TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                            .ParDefaut = [] { return std::string("Essai"); },
                                            .Resolution = [](const std::string&) { return 300; }}};
  imprimante.FichierPdf = (std::filesystem::temp_directory_path() /
                           ("brevanor-etiquettes-fiche-" + std::to_string(::getpid()) + ".pdf")).string();
  TFabriqueFicheEtiquette fabrique;
  fabrique.Contexte = &impression;
  // A function rather than a pointer, so the database is fetched when it is asked for.
  fabrique.Base = [this] { return static_cast<TNetBase*>(base); };
  fabrique.Imprimante = &imprimante;
  EnregistrerFicheImpressionEtiquette(fabrique);
  // The maker returns a plain widget pointer, which the test owns from here. The cast below then
  // proves that the name led to the right class.
  std::unique_ptr<QWidget> w(ConstruireFiche("TFicheImpressionEtiquette"));
  auto* f = dynamic_cast<TFicheImpressionEtiquette*>(w.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->MessageImpressionImpossible.empty());
  EXPECT_NE(f->ServicesPropres, nullptr);
  f->show();
  // Without mail-merge data: the configuration of the labels.
  EXPECT_FALSE(f->Modele().AvecDestinataires);
  EXPECT_TRUE(f->PanelContainer->isHidden());
  // The dialog is destroyed while the printer and the factory it was made from still exist.
  w.reset();
  // Registering an empty factory removes the class. Without it the registry would keep pointers to
  // this test's printer and context after they are gone.
  EnregistrerFicheImpressionEtiquette({});
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpressionEtiquette"));
}
