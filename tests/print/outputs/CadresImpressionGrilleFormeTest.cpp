/*
 * Drives the choice, target and page frames of the grid print dialog as a user would, with clicks
 * and typed values, and checks both what they show and what they write to the report, the target's
 * options and the preview. Stub sources and targets supply fixed counts and a fixed sheet, so no
 * printer is needed. The target and page frames work on one report, whose paper size has to be
 * written before the page frame reads it. Rendered images confirm that some labels really draw
 * text.
 */
#include "print/outputs/CadresImpressionGrilleForme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <map>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionOptions.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/controls/SkinControles.h"

using namespace brevanor;

namespace {

struct TSourcesCadreForme : ISourcesRessourcesImp {
  // Read with operator[], so a choice without an entry counts as zero and gives an empty list.
  std::map<std::uint8_t, std::uint32_t> Nombres;  // by choice
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t choix) override {
    std::vector<TEntreeRessourceImp> l;
    // Identifiers start at 1 and run without gaps; the frames under test need the length of the
    // list, not real resources.
    for (std::uint32_t i = 0; i < Nombres[choix]; ++i) l.push_back({i + 1, GenreImpProfesseur, 0});
    return l;
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// A target of options kind O on an A4 landscape sheet with a border of 0.3 cm.
template <class O>
class TCibleCadreForme : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  TPossede<TOptionsCible> CreerOptions() override {
    auto o = CreerPossede<O>();
    o->MargesPeripherique = TMarges(0.3, 0.3, 0.3, 0.3);
    return o;
  }
  // Tenths of a millimetre: 2970 by 2100 is 297 by 210 mm. The printable area below is the same
  // size, so the border comes from the options' margins alone.
  TTailleImp GetTaillePage() override { return {2970, 2100}; }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return {2970, 2100}; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(96, 96);
  }
  TPossede<TPageEnregistree> CreerPage() override { return nullptr; }
  bool LireParametres() override { return false; }
  // Copies the sheet's size to the report without any printer settings; until this is called the
  // report does not have this target's paper.
  void EcrireParametres() override { Rapport->TaillePapierX = 2970, Rapport->TaillePapierY = 2100; }
  bool Executer() override { return true; }
};
class TCibleEmailCadreForme : public TCibleCadreForme<TOptionsCibleImprimante> {
 public:
  using TCibleCadreForme::TCibleCadreForme;
  // Gives the frame mail options to edit, held by the target itself, so the pointer is valid as
  // long as the target lives.
  TOptionsCibleEmail* OptionsEmail() const override { return email_.get(); }

 private:
  TPossede<TOptionsCibleEmail> email_ = CreerPossede<TOptionsCibleEmail>();
};

// Whether a row of the image holds a dark pixel (text) between two x.
bool EncreCadreForme(const QImage& image, int x0, int x1, int y0, int y1) {
  // The right and bottom bounds are excluded. A grey level under 100 out of 255 counts as ink,
  // which leaves out light backgrounds and pale edges.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

class CadresImpressionGrilleForme : public KitTest {};

}  // namespace

TEST_F(CadresImpressionGrilleForme, DataChoiceShowsCountsAndOpensOnTheExtractionWhenTheSelectionIsEmpty) {
  TSourcesCadreForme s;
  s.Nombres = {{0, 0}, {3, 0}, {2, 12}};
  // Choice 0 is empty and choice 1 holds 3 resources, so the frame has to open on 1 with button 0
  // disabled.
  s.Nombres[1] = 3;
  TFrameImpGrilleChoixDonnees f;
  f.resize(320, 70);
  int choix = 0;
  f.Initialiser(s, ChoixListeImpProfesseurs, false, nullptr, [&] { ++choix; });
  f.show();
  EXPECT_EQ(f.Modele.Choix, 1);
  EXPECT_TRUE(f.Boutons[1]->Checked());
  EXPECT_FALSE(f.Boutons[0]->Checked());
  EXPECT_FALSE(f.Boutons[0]->isEnabled());
  EXPECT_EQ(f.Boutons[2]->Caption(), "Tout");
  EXPECT_EQ(f.LibellesNombres[2]->text(), "(12)");
  // QRect::right() is the last pixel inside the button, one less than its true edge; adding 1
  // reaches the edge and 5 is the gap before the count.
  EXPECT_EQ(f.LibellesNombres[1]->x(), f.Boutons[1]->geometry().right() + 1 + 5);
  EXPECT_EQ(choix, 0);  // set without its handler
  const QImage image = Rendu(f, "cadre-impression-choix-donnees");
  const QRect n = f.LibellesNombres[2]->geometry();
  EXPECT_TRUE(EncreCadreForme(image, n.left(), n.left() + 30, n.top(), n.bottom()));
  QTest::mouseClick(f.Boutons[2], Qt::LeftButton);
  EXPECT_EQ(f.Modele.Choix, 2);
  EXPECT_EQ(choix, 1);
}

TEST_F(CadresImpressionGrilleForme, TargetAndPageFramesShowTheEmailBoxesAndTheMargins) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  TListeCibleRapport liste;
  auto imprimante = CreerPossede<TCibleCadreForme<TOptionsCibleImprimante>>(rapport.get());
  // Kept before the move hands the target to the list, since the report and EcrireParametres still
  // need it below.
  TCibleRapport* cibleImprimante = imprimante.get();
  liste.SetCible(std::move(imprimante), CibleGrilleImprimante);
  liste.SetCible(CreerPossede<TCibleEmailCadreForme>(rapport.get()), CibleGrilleEmail);
  liste.SetCible(CreerPossede<TCibleCadreForme<TOptionsCiblePDF>>(rapport.get()), CibleGrillePDF);
  rapport->SetCible(cibleImprimante, CibleGrilleImprimante);
  cibleImprimante->EcrireParametres();

  QWidget hote;
  hote.resize(650, 380);
  auto* cible = new TFrameImpGrilleCible(&hote);
  cible->move(0, 0);
  auto* page = new TFrameImpGrillePage(&hote);
  page->move(0, 140);
  TBVSkinImpressionPrevi apercu;
  // Chosen before Initialiser, so the frame opens on mail although the report's own target is the
  // printer.
  cible->SetCible(CibleGrilleEmail);
  int pages = 0;
  cible->Initialiser(liste, nullptr, [&] { ++pages; });
  cible->AfficherCible();
  page->Initialiser(*rapport, &apercu, false, nullptr);
  hote.show();
  EXPECT_EQ(cible->TypeSortie->text(), "  Type de sortie :");
  EXPECT_TRUE(cible->BoutonsCibles[1]->Checked());
  EXPECT_FALSE(cible->PanneauEmail->isHidden());
  EXPECT_TRUE(cible->PanneauImprimante->isHidden());
  EXPECT_TRUE(cible->VersionImp->Checked());
  EXPECT_FALSE(cible->AjusterImage->isEnabled());
  EXPECT_GE(pages, 1);
  // Unticking the printable version ticks the picture in the mail.
  QTest::mouseClick(cible->VersionImp, Qt::LeftButton);
  EXPECT_FALSE(cible->VersionImp->Checked());
  EXPECT_TRUE(cible->ImageEmail->Checked());
  EXPECT_TRUE(cible->AjusterImage->isEnabled());
  EXPECT_FALSE(cible->TypePDF->isEnabled());

  // Custom size typed in millimetres, shown back in millimetres.
  QTest::mouseClick(cible->Formats[3], Qt::LeftButton);
  EXPECT_TRUE(cible->Tailles[0]->isEnabled());
  // Typed with two letters O instead of zeros: text that is not a number is refused.
  EXPECT_FALSE(cible->SaisirTaille(true, "2OO"));
  EXPECT_TRUE(cible->SaisirTaille(true, "200"));
  EXPECT_EQ(cible->Tailles[0]->text(), "200");
  // 200 mm at 96 dots per inch: 200 / 25.4 * 96 = 755.9, kept as 756 pixels.
  EXPECT_EQ(cible->Modele.OptionsEmail()->RenduImage.Largeur, 756);

  // A4 landscape: 14 cm for a side and its opposite.
  EXPECT_EQ(page->Marges[0]->text(), "1.00");
  // The opposite side is set first because it limits the next entry: with 1 cm taken out of 14,
  // the 15 typed for side 0 is cut to 13.
  EXPECT_TRUE(page->SaisirMarge(2, "1"));
  EXPECT_TRUE(page->SaisirMarge(0, "15"));
  EXPECT_EQ(page->Marges[0]->text(), "13.00");
  // The preview takes millimetres, so 13.00 cm arrives as 130.
  EXPECT_EQ(apercu.GetMargeGauche(), 130);
  EXPECT_TRUE(page->Entetes[0]->Checked());
  EXPECT_FALSE(page->Entetes[2]->Checked());
  page->MemoPied->setPlainText("Collège Jean Moulin");
  EXPECT_EQ(rapport->Options().LignesPied, std::vector<std::string>{"Collège Jean Moulin"});
  EXPECT_EQ(apercu.GetLibellePiedDePage(), "Collège Jean Moulin");
  page->MemoPied->setPlainText(QString("x\n").repeated(14));  // past 13 lines: kept as it was
  EXPECT_EQ(rapport->Options().LignesPied.size(), 1u);

  const QImage image = Rendu(hote, "cadres-impression-cible-page");
  // A widget's geometry is relative to its parent, so the positions of the group box and of the
  // page frame are added to reach the host's image.
  const QRect m = page->Marges[0]->geometry().translated(page->GroupBoxMarges->pos() + page->pos());
  EXPECT_TRUE(EncreCadreForme(image, m.left(), m.left() + 30, m.top(), m.bottom()));
}

TEST_F(CadresImpressionGrilleForme, PublicationHidesMarginsAndHeaderAndMovesTheFooterUp) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  TFrameImpGrillePage page;
  // The third argument turns on publication. The preview is null here, so the frame must also
  // start without one.
  page.Initialiser(*rapport, nullptr, true, nullptr);
  page.show();
  EXPECT_TRUE(page.GroupBoxMarges->isHidden());
  EXPECT_TRUE(page.GroupBoxEntete->isHidden());
  // With the margin and header groups hidden, the footer panel takes the top of the frame instead
  // of leaving a gap.
  EXPECT_EQ(page.PanneauPied->y(), 0);
  EXPECT_FALSE(rapport->Options().EnteteDate);
  EXPECT_EQ(page.LibellePied->text(), "Pied de page (max. 13 lignes) :");
}
