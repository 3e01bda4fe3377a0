// The teaching team display opened headless: with one class selected among the displays'
// classes its rows and total show, the shared subject's rows on their own colour and the
// subtotal's hours in bold; with two classes selected the rows stay and the total hides.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "forecast/distribution/FicheRepartitionEquipePedagogique.h"
#include "forecast/distribution/EssaiFichesRepartition.h"
#include "model/courses/Classes.h"
#include "model/forecast/LiensPrevision.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor::test {
namespace {

class FicheRepartitionEquipePedagogiqueEssai : public FicheRepartitionEssai<TFicheRepartitionEquipePedagogique> {
 protected:
  std::uint32_t Classe(const std::string& nom) {
    TypeClasse k;
    EcrireTexteCourt(&k.Nom, 16, nom);
    return Ajouter(GenreTableClasse, &k);
  }
  void DansLaClasse(double heures, std::uint32_t classe) {
    const std::uint32_t n = Service(heures);
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(CreerLien(GenreRelationServiceRepartClasse, base, n, classe, 0, &r, 0), r), TTroisCodes{});
  }
  static void Selectionner(const std::vector<std::uint32_t>& classes) {
    TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageClasses];
    infos.Selection.Initialiser();
    for (const std::uint32_t c : classes) infos.Selection.Ajouter(c);
  }
};

TEST_F(FicheRepartitionEquipePedagogiqueEssai, OneClassSelectedShowsItsTeamAndTotal) {
  const std::uint32_t troisA = Classe("3A"), troisB = Classe("3B");
  DansLaClasse(3, troisA);
  DansLaClasse(1.5, troisA);
  DansLaClasse(2, troisB);
  Selectionner({troisA});
  Fiche = std::make_unique<TFicheRepartitionEquipePedagogique>(contexte, 0);
  Montrer(600, 300);
  TBVSkinListe& l = *Fiche->ListeInfosClasse;
  ASSERT_EQ(l.RowCount(), l.FixedRows() + 3);  // the Maths subtotal and its two services
  EXPECT_FALSE(Fiche->PanelTotal->isHidden());
  EXPECT_EQ(Fiche->PanelTotal->Caption().toStdString(), TexteModele("FicAffRepartitionEquipePedagogiqueTotal") + " 4h30");
  EXPECT_EQ(Fiche->PanelTitreListeEquipePedagogique->Caption().toStdString().find("3A") != std::string::npos, true);
  const QImage image = KitTest::Rendu(*Fiche, "repartition-equipe-pedagogique");
  // The shared subject's colour under its subject, the plain cell colour under the teacher.
  const int sousTotal = l.FixedRows();
  EXPECT_NE(image.pixelColor(Cellule(l, "1", sousTotal).topLeft()), image.pixelColor(Cellule(l, "3", sousTotal).topLeft()));
  // Two classes: the rows stay, the total hides.
  Selectionner({troisA, troisB});
  Fiche->Actualiser(0);
  EXPECT_EQ(l.RowCount(), l.FixedRows() + 3);
  EXPECT_TRUE(Fiche->PanelTotal->isHidden());
}

}  // namespace
}  // namespace brevanor::test
