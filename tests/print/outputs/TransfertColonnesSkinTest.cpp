// The column transfer list of the print settings panel as the column manager fills it: its
// elements are catalogue rows, its lists show their short and long captions under their
// headings, the mandatory printed columns in red.
#include "print/outputs/TransfertColonnesSkin.h"

#include <gtest/gtest.h>

#include <QTest>

#include "OutilsTransfertKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Transfert.h"

namespace brevanor {

void essai::RetirerColonneImprimee(TBVSkinTransfert& transfert, int rang) {
  transfert.ListeDestination()->CliquerLigne(rang);
  QTest::mouseClick(transfert.BoutonEnlever(), Qt::LeftButton);
}

namespace {

class TransfertColonnesSkin : public KitTest {};

TEST_F(TransfertColonnesSkin, RowsShowTheirCaptionsAndMandatoryColumnsInRed) {
  QWidget fenetre;
  fenetre.resize(420, 220);
  auto* kit = new TBVSkinTransfert(&fenetre);
  kit->setGeometry(0, 0, 420, 220);
  fenetre.show();
  TTransfertColonnesSkin t(*kit);
  t.DefinirListes({"Disponibles", "Imprimées"});
  t.Vider();
  t.AjouterDisponible({12, "Abr", "Abréviation", false});
  t.AjouterImprimee({7, "Nom", "Nom de famille", true});
  t.AjouterImprimee({3, "Civ", "Civilité", false});
  t.AjouterDisponible({12, "Abr", "Abréviation", false});  // once only
  EXPECT_EQ(t.LignesDisponibles(), (std::vector<std::uint32_t>{12}));
  EXPECT_EQ(t.LignesImprimees(), (std::vector<std::uint32_t>{7, 3}));
  EXPECT_EQ(t.Textes(true, 2), (std::pair<std::string, std::string>{"Civ", "Civilité"}));
  EXPECT_EQ(t.Textes(false, 1).second, "Abréviation");
  EXPECT_EQ(t.Textes(false, 2), (std::pair<std::string, std::string>{}));

  // The mandatory column's captions are red; once it left, no red is drawn.
  const auto rouge = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
      }
    return false;
  };
  EXPECT_TRUE(rouge(Rendu(*kit->ListeDestination(), "transfert-colonnes-imprimees")));

  // The remove button moves the selected printed column back to the available list.
  essai::RetirerColonneImprimee(*kit, 2);
  EXPECT_EQ(t.LignesImprimees(), (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(t.LignesDisponibles(), (std::vector<std::uint32_t>{3, 12}));
  essai::RetirerColonneImprimee(*kit, 1);
  EXPECT_FALSE(rouge(Rendu(*kit->ListeDestination(), "transfert-colonnes-sans-obligatoire")));
}

}  // namespace
}  // namespace brevanor
