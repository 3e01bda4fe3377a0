// The school calendar print dialog offscreen on a school year from September to July: its
// controls enabled by the layout, two calendars side by side in landscape each under its own
// title (pdftotext -bbox), and in the table layout a public holiday on a Monday of fortnight 1
// printed grey, and in black and white the fortnights' triangles at the bottom left for
// fortnight 1 and the bottom right for fortnight 2 (pdftoppm at the day numbers' cells).
#include "print/daily/CalendrierImp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <regex>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "kernel/Traduire.h"
#include "platform/Dates.h"

namespace brevanor {
namespace {

struct TMotPDF {
  double X0, Y0, X1, Y1;
  std::string Texte;
};

// The words of page 1 with their boxes (points).
std::vector<TMotPDF> MotsPDF(const std::filesystem::path& f) {
  const std::string html = essai::Commande("pdftotext -bbox -f 1 -l 1 '" + f.string() + "' -");
  std::vector<TMotPDF> r;
  const std::regex mot(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator(); ++it)
    r.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return r;
}

class FicheImpCalendrier : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-calendrier", essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), 2);
    Fichier = Dossier / "calendrier.pdf";
  }
  // September 2025 to July 2026 from Monday; fortnight 1 the even weeks; Easter Monday a holiday.
  static TDonneesCalendrier Annee() {
    TDonneesCalendrier d;
    d.DebutAnnee = platform::EncoderDate(2025, 9, 1);
    d.FinAnnee = platform::EncoderDate(2026, 7, 4);
    d.PremierJourSemaine = 2;
    for (std::int32_t w = 1; w <= 44; ++w) (w % 2 == 0 ? d.Quinzaine1 : d.Quinzaine2).Inclure(w);
    d.NomsQuinzaines = {"Q1", "Q2"};
    d.CouleursQuinzaines = {0x38BEEA, 0xFFC999};
    d.JoursFeries = {{platform::EncoderDate(2026, 4, 6), platform::EncoderDate(2026, 4, 6)}};
    return d;
  }
  std::unique_ptr<TFicheImpRessourceListe> Ouvrir() {
    auto c = std::make_unique<TContenuCalendrierImp>(Base);
    // Read from the school's base, then the year of the test.
    const TGrilleSemaine g = GrilleDeBase(Base);
    EXPECT_EQ(c->Donnees.DebutAnnee, g.DebutAnnee);
    EXPECT_EQ(c->Donnees.Quinzaine1, DomaineFrequence(g, 1));
    c->Donnees = Annee();
    contenu = c.get();
    auto d = std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(DeclarationCalendrier, std::move(c), Colonnes, TypeGroupeZOK, Base));
    d->Proprietes = Sac.get();
    d->show();
    return d;
  }
  // To the PDF target, or in black and white to the printer (its stand-in writes a PDF file).
  std::filesystem::path Imprimer(TFicheImpRessourceListe& d, bool paysage, bool noirEtBlanc) {
    const std::filesystem::path f = noirEtBlanc ? std::filesystem::path(Imprimante.FichierPdf) : Fichier;
    std::filesystem::remove(f);
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    if (noirEtBlanc) {
      panneau.SetCible(CibleImpImprimante);
      panneau.SetNoirEtBlanc(true);
    } else {
      QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    }
    d.SortieZOK()->RapportListe().Options().Orientation = paysage ? 1 : 0;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(f));
    return f;
  }
  // Page 1 at 72 dpi: a pixel per point.
  QImage Page(const std::filesystem::path& f) {
    (void)essai::Commande("pdftoppm -r 72 -f 1 -l 1 -png '" + f.string() + "' '" + (Dossier / "page").string() + "'");
    QImage p((Dossier / "page-1.png").string().c_str());
    std::filesystem::remove(Dossier / "page-1.png");
    return p;
  }
  TContenuCalendrierImp* contenu = nullptr;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpCalendrier, TwoCalendarsInLandscapeSideBySideEachWithItsTitle) {
  auto d = Ouvrir();
  EXPECT_EQ(d->windowTitle().toStdString(), TraduireOuCle("FicImpCalendrierImpressionCalendrier"));
  auto* numeros = dynamic_cast<TBVSkinCheckBox*>(d->ControleMembre("CheckBoxNumeroSemaine"));
  ASSERT_NE(numeros, nullptr);
  EXPECT_FALSE(numeros->isEnabled()) << "a table layout's content";
  (void)KitTest::Rendu(*d, "impression-calendrier");
  contenu->Choix.CalParPage = 1;
  contenu->Choix.DeltaMoisDebutFin = 10;
  const std::vector<TMotPDF> mots = MotsPDF(Imprimer(*d, true, false));
  std::vector<TMotPDF> titres;
  for (const TMotPDF& m : mots)
    if (m.Texte == "Calendrier") titres.push_back(m);
  ASSERT_EQ(titres.size(), 2u);
  EXPECT_NEAR(titres[0].Y0, titres[1].Y0, 1.0) << "on one line";
  EXPECT_GT(std::abs(titres[0].X0 - titres[1].X0), 200.0) << "side by side";
  std::size_t septembre = 0;
  for (const TMotPDF& m : mots) septembre += m.Texte == "septembre";
  EXPECT_EQ(septembre, 2u);
}

TEST_F(FicheImpCalendrier, TableLayoutGreysTheHolidayAndMarksTheFortnightsInBlackAndWhite) {
  auto d = Ouvrir();
  contenu->Choix.UneColParMois = false;
  contenu->Choix.AvecQuinzaine = true;
  contenu->Choix.MoisDebut = 7;  // April alone
  contenu->Choix.DeltaMoisDebutFin = 0;
  // The day numbers of April 2026: "6" (Easter Monday, fortnight 1), "7" (a Tuesday of
  // fortnight 1), "14" (a Tuesday of fortnight 2), "8" under "7".
  const auto cellule = [](const std::vector<TMotPDF>& mots, const char* jour) {
    for (const TMotPDF& m : mots)
      if (m.Texte == jour) return m;
    return TMotPDF{};
  };
  const std::filesystem::path couleur = Imprimer(*d, false, false);
  const std::vector<TMotPDF> mots = MotsPDF(couleur);
  const TMotPDF paques = cellule(mots, "6"), q1 = cellule(mots, "7");
  ASSERT_GT(paques.X1, 0);
  ASSERT_GT(q1.X1, 0);
  QImage page = Page(couleur);
  // Just right of the day's number, inside its cell.
  const auto fond = [&](const TMotPDF& m) { return page.pixelColor(static_cast<int>(m.X1) + 3, static_cast<int>((m.Y0 + m.Y1) / 2)); };
  EXPECT_EQ(fond(paques), QColor(0xC0, 0xC0, 0xC0)) << "the holiday is grey";
  const QColor c1 = fond(q1);
  EXPECT_EQ(c1, QColor(0xEA, 0xBE, 0x38)) << "fortnight 1's colour";

  // Black and white: the triangles in the cell's bottom corners; the cell's height from the
  // rows of day numbers one above the other.
  const std::vector<TMotPDF> nb = MotsPDF(Imprimer(*d, false, true));
  const TMotPDF a = cellule(nb, "7"), b = cellule(nb, "14"), dessous = cellule(nb, "8");
  const int h = static_cast<int>(dessous.Y0 - a.Y0);
  ASSERT_GT(h, 4);
  page = Page(Imprimante.FichierPdf);
  const auto encre = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += qGray(page.pixel(x, y)) < 100;
    return n;
  };
  const auto coins = [&](const TMotPDF& m) {
    // The cell around the number: its left a little before the text, its bottom half a row below its middle.
    const int milieu = static_cast<int>((m.Y0 + m.Y1) / 2), gauche = static_cast<int>(m.X0) - 2;
    const int largeur = static_cast<int>(b.X0 - a.X0);
    const int bas = milieu + h / 2 - 1;
    return std::make_pair(encre(gauche + 1, gauche + largeur / 3, bas - h / 3, bas),
                          encre(gauche + 2 * largeur / 3, gauche + largeur - 2, bas - h / 3, bas));
  };
  const auto [g1, d1] = coins(a);
  const auto [g2, d2] = coins(b);
  EXPECT_GT(g1, d1) << "fortnight 1 bottom left";
  EXPECT_GT(d2, g2) << "fortnight 2 bottom right";
}

}  // namespace brevanor
