#include "print/outputs/OrganisateurColonnesForme.h"

#include <gtest/gtest.h>

#include "ui/kit/Commun.h"
#include "ui/kit/lists/SkinListe.h"

using namespace brevanor;

namespace {

class OrganisateurColonnesForme : public KitTest {
 protected:
  // 610 pixels: 600 available, a ruler of 480 + 1 for a 190 mm zone; three columns whose
  // third crosses the ruler's end.
  void Ouvrir(TBVSkinListeParametrable& f) {
    f.resize(610, 170);
    TOrganisateurColonnes& m = f.Modele();
    m.SetLargeurImprimee(190.0);
    f.Modele().SurDefinirColonne = [&m] {
      m.AjouterColonne({"ColNom", 199, 1, true, true});
      m.AjouterColonne({"ColPrenom", 149, 2, true, true});
      m.AjouterColonne({"ColClasse", 199, 3, true, true});
    };
    f.Charger();
    f.show();
  }
};

TEST_F(OrganisateurColonnesForme, RulerMarkerAndColumnsAtTheirComputedPlaces) {
  TBVSkinListeParametrable f;
  Ouvrir(f);
  EXPECT_EQ(f.Modele().LargeurReglette(), 481);
  EXPECT_EQ(f.Modele().Legende(), "Zone imprimée : 190 mm");
  ASSERT_EQ(f.Liste()->NombreColonnesNommees(), 3);
  EXPECT_EQ(f.Liste()->GetNomColonneAffichee(1), "ColNom");
  EXPECT_EQ(f.Modele().NombreColonnesImprimees(), 3);
  const QImage image = Rendu(f, "organisateur-colonnes");
  // The marker, in the sixth colour then the seventh once resized, at the ruler's end.
  const QRect marque = f.Marqueur()->geometry();
  const QPoint centreMarque = f.Marqueur()->parentWidget()->mapTo(&f, marque.center());
  EXPECT_EQ(image.pixelColor(centreMarque), VersQColor(f.Couleurs().Sombre));
  EXPECT_EQ(marque.width(), 2);
  // The width row: white left of the marker in the first column, hatched or the second colour
  // right of it.
  TBVSkinListe* l = f.Liste();
  const int hauteurTitre = l->HauteurLigne(0);
  const QPoint origine = l->ListeInterne()->mapTo(&f, QPoint(0, 0));
  const QPoint blanc = origine + QPoint(20, hauteurTitre + 3);
  EXPECT_EQ(image.pixelColor(blanc), QColor(Qt::white));
  const QPoint apres = origine + QPoint(f.XMarqueurListe() + 9, hauteurTitre + 12);
  EXPECT_NE(image.pixelColor(apres), QColor(Qt::white));
  // The ruler's caption in the sixth colour somewhere on its middle line.
  const QRect reglette(f.Reglette()->mapTo(&f, QPoint(0, 0)), f.Reglette()->size());
  int pixelsTexte = 0;
  for (int x = reglette.left(); x < reglette.right(); ++x)
    for (int y = reglette.top(); y < reglette.bottom(); ++y)
      if (image.pixelColor(x, y) == VersQColor(f.Couleurs().Foncee)) ++pixelsTexte;
  EXPECT_GT(pixelsTexte, 50);
}

TEST_F(OrganisateurColonnesForme, TypedZeroShowsTheRefusalAndMovesReorderTheList) {
  TBVSkinListeParametrable f;
  Ouvrir(f);
  TEnregistreurMessages messages;
  EXPECT_FALSE(f.SaisirLargeur(1, "0"));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "La largeur d'une colonne ne peut pas être nulle.");
  EXPECT_EQ(f.Liste()->GetLargeurColonneNommee("ColNom"), 199);
  EXPECT_TRUE(f.SaisirLargeur(1, "3 5"));
  EXPECT_EQ(f.Liste()->GetLargeurColonneNommee("ColNom"), f.Modele().MillimetresEnPixels(35) - 1);
  f.Modele().DeplacerColonne(3, 1);
  EXPECT_EQ(f.Liste()->GetNomColonneAffichee(1), "ColClasse");
}

}  // namespace
