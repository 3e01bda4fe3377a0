// The resource precision dialog offscreen over complex courses made through the product's
// orders: ticks read at computed points of the painted list, clicks on the check cells, the
// split combo over the "Dédoublée" header, and the modal run that hands nothing back on Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/coursedialogs/FichePrecisionRessources.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

class FichePrecisionRessourcesTest : public KitTest, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    // Course A: two teachers, the group of the first two classes, the first class again and the
    // last two (shared by default); course B: one teacher whose second group holds the third
    // class of the school entirely (its first group holds the second class).
    A = Cours({0, 1}, {{GenreClasse, ecole.Classes[0]},
                       {GenreGroupe, ecole.Groupes[0]},
                       {GenreClasse, ecole.Classes[2]},
                       {GenreClasse, ecole.Classes[3]},
                       {GenreSalle, ecole.Salles[0]}});
    B = Cours({2}, {{GenreClasse, ecole.Classes[2]}, {GenreClasse, ecole.Classes[1]}});
    PA = Precisions(A);
    PB = Precisions(B);
  }
  void TearDown() override {
    Fiche.reset();
    Liberer();
    KitTest::TearDown();
  }
  TTFichePrecisionRessource& Ouvrir() {
    Fiche.reset(TTFichePrecisionRessource::Creer(GenreClasse, {PA, PB}, {0, 1}));
    Fiche->show();
    return *Fiche;
  }
  // The rectangle of a cell of the list (data row n, model column), in the dialog's coordinates.
  QRect Cellule(std::size_t n, EColonnePrecisionRessource colonne) {
    const auto& colonnes = Fiche->Modele().Colonnes();
    int c = 0;
    while (c < static_cast<int>(colonnes.size()) && colonnes[static_cast<std::size_t>(c)].Colonne != colonne) ++c;
    TZoKStringList* l = Fiche->ListeGroupesPrecisions->ListeInterne();
    const QRect r = VersQRect(l->RectangleDeCellule(c, l->FixedRows() + static_cast<int>(n)));
    return r.translated(l->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  std::size_t Ligne(std::uint32_t classe) {
    const auto& lignes = Fiche->Modele().Lignes;
    for (std::size_t i = 0; i < lignes.size(); ++i)
      for (const std::uint32_t r : lignes[i].Relations)
        if (TRelationCoursRessource::GetNumeroRessource(base, r) == classe) return i;
    ADD_FAILURE() << "no row for class " << classe;
    return 0;
  }
  // The pixels of the cell that are clearly green, and those of a mid grey.
  static int Verts(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) ++n;
      }
    return n;
  }
  static int Gris(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12 && c.red() < 180) ++n;
      }
    return n;
  }
  void Clic(const QRect& r) {
    TZoKStringList* l = Fiche->ListeGroupesPrecisions->ListeInterne();
    const QPoint p = l->mapFrom(Fiche.get(), r.center());
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  }

  std::uint32_t A = 0, B = 0;
  TPrecisionsCoursComplexe *PA = nullptr, *PB = nullptr;
  std::unique_ptr<TTFichePrecisionRessource> Fiche;
};

TEST_F(FichePrecisionRessourcesTest, CochesVertesGrisesEtLigneParGroupe) {
  TTFichePrecisionRessource& f = Ouvrir();
  ASSERT_EQ(f.Modele().Lignes.size(), 4u);
  EXPECT_TRUE(f.ComboDedoublement->isVisible());
  EXPECT_EQ(f.ComboDedoublement->currentIndex(), 0);
  const std::size_t partagee = Ligne(ecole.Classes[2]), seule = Ligne(ecole.Classes[3]), via = Ligne(ecole.Classes[0]);
  QImage image = KitTest::Rendu(f, "FichePrecisionRessources");
  // The class both courses hold: grey in "Entière" and "Partagée"; the class only course A
  // holds, shared: green in "Partagée" alone; the class through the group: no tick.
  EXPECT_GT(Gris(image, Cellule(partagee, cprEntiere)), 3);
  EXPECT_EQ(Verts(image, Cellule(partagee, cprEntiere)), 0);
  EXPECT_GT(Gris(image, Cellule(partagee, cprPartagee)), 3);
  EXPECT_GT(Verts(image, Cellule(seule, cprPartagee)), 3);
  EXPECT_EQ(Verts(image, Cellule(seule, cprEntiere)), 0);
  for (const EColonnePrecisionRessource c : {cprEntiere, cprPartagee, cprDedoublee})
    EXPECT_EQ(Verts(image, Cellule(via, c)), 0);
  // The combo sits inside the second header cell of "Dédoublée".
  TZoKStringList* l = f.ListeGroupesPrecisions->ListeInterne();
  const QRect entete = VersQRect(l->RectangleDeCellule(2, 1)).translated(l->mapTo(f.ListeGroupesPrecisions, QPoint()));
  EXPECT_TRUE(entete.contains(f.ComboDedoublement->geometry())) << entete.x() << "," << entete.y();
  f.ComboDedoublement->setCurrentIndex(1);
  EXPECT_EQ(f.Modele().Dedoublement, 1);
  // The two header rows of a column are one cell: no line between them, as between the header
  // and the first data row.
  for (int c = 0; c < 4; ++c) {
    const QRect premiere = VersQRect(l->RectangleDeCellule(c, 0)).translated(l->mapTo(&f, QPoint()));
    const QRect donnee = VersQRect(l->RectangleDeCellule(c, 2)).translated(l->mapTo(&f, QPoint()));
    const int x = premiere.left() + 2;
    EXPECT_EQ(image.pixelColor(x, premiere.bottom() + 1), image.pixelColor(x, premiere.top() + 1)) << c;
    EXPECT_NE(image.pixelColor(x, donnee.top() - 1), image.pixelColor(x, premiere.top() + 1)) << c;
  }

  // A click on the grey "Entière" makes it green and clears "Partagée".
  Clic(Cellule(partagee, cprEntiere));
  image = KitTest::Rendu(f, "FichePrecisionRessourcesEntiere");
  EXPECT_GT(Verts(image, Cellule(partagee, cprEntiere)), 3);
  EXPECT_EQ(Gris(image, Cellule(partagee, cprPartagee)), 0);
  // A click on the class through the group says why and changes nothing.
  Messages.clear();
  Clic(Cellule(via, cprEntiere));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte.rfind(TraduireOuCle("FicPrecisionRessourcePrecisionViaGroupe"), 0), 0u);
  // Nothing reached the caller's precisions yet.
  const std::uint32_t rb = TRelationCoursRessource::RelationsDuCoursPourRessource(base, A, GenreClasse, ecole.Classes[2]).front();
  EXPECT_TRUE(PA->Groupe(0).RessourcesPartagees.contains(rb));
}

// Keyboard entry: a click makes its cell current, the arrows move it, F2 or Enter ticks the
// current check cell as a click would, and a double click counts as two clicks, not three.
TEST_F(FichePrecisionRessourcesTest, LesFlechesEtF2CochentLaCelluleCourante) {
  TTFichePrecisionRessource& f = Ouvrir();
  const TModelePrecisionRessources& m = f.Modele();
  TZoKStringList* l = f.ListeGroupesPrecisions->ListeInterne();
  const std::size_t seule = Ligne(ecole.Classes[3]), partagee = Ligne(ecole.Classes[2]);
  const auto touche = [&](Qt::Key k, int fois = 1) {
    for (int i = 0; i < fois; ++i) QTest::keyClick(l, k);
  };
  // The "Ressource" cell changes nothing but becomes current; three steps right reach "Entière".
  Clic(Cellule(seule, cprRessource));
  EXPECT_EQ(m.Coche(seule, cprPartagee), cpVerte);
  touche(Qt::Key_Right, 3);
  touche(Qt::Key_F2);
  EXPECT_EQ(m.Coche(seule, cprEntiere), cpVerte);
  EXPECT_EQ(m.Coche(seule, cprPartagee), cpAucune);
  // Two steps back to "Partagée", Enter.
  touche(Qt::Key_Left, 2);
  touche(Qt::Key_Return);
  EXPECT_EQ(m.Coche(seule, cprPartagee), cpVerte);
  EXPECT_EQ(m.Coche(seule, cprEntiere), cpAucune);
  // Down or up to the class both courses hold: its grey "Partagée" turns green.
  const int ecart = static_cast<int>(partagee) - static_cast<int>(seule);
  touche(ecart > 0 ? Qt::Key_Down : Qt::Key_Up, std::abs(ecart));
  ASSERT_EQ(m.Coche(partagee, cprPartagee), cpGrise);
  touche(Qt::Key_F2);
  EXPECT_EQ(m.Coche(partagee, cprPartagee), cpVerte);
  EXPECT_EQ(l->NombreLignesSelectionnees(), 0);
  // A double click on "Dédoublée" of the first row: ticked, then unticked.
  const QPoint p = l->mapFrom(&f, Cellule(seule, cprDedoublee).center());
  const auto envoyer = [&](QEvent::Type t) {
    QMouseEvent e(t, p, l->mapToGlobal(p), Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(l, &e);
  };
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease})
    envoyer(t);
  EXPECT_EQ(m.Coche(seule, cprDedoublee), cpAucune);
  EXPECT_EQ(m.Coche(seule, cprPartagee), cpAucune);
  (void)KitTest::Rendu(f, "FichePrecisionRessourcesClavier");
}

TEST_F(FichePrecisionRessourcesTest, SallesUneRangeeDeTitreEtLaColonneRessourcePrendLaPlace) {
  Fiche.reset(TTFichePrecisionRessource::Creer(GenreSalle, {PA}, {0}));
  Fiche->show();
  TTFichePrecisionRessource& f = *Fiche;
  EXPECT_FALSE(f.ComboDedoublement->isVisible());
  EXPECT_TRUE(f.Resizeable);
  TZoKStringList* l = f.ListeGroupesPrecisions->ListeInterne();
  EXPECT_EQ(l->FixedRows(), 1);
  ASSERT_EQ(f.ListeGroupesPrecisions->NombreColonnesNommees(), 2);
  EXPECT_EQ(f.ListeGroupesPrecisions->GetLargeurColonneNommee("SalleDuProf"), 30);
  // The check column's title shows the green tick; a click gives the room to the teacher.
  ASSERT_EQ(f.Modele().Lignes.size(), 1u);
  QImage image = KitTest::Rendu(f, "FichePrecisionRessourcesSalles");
  const QRect titre = VersQRect(l->RectangleDeCellule(1, 0)).translated(l->mapTo(&f, QPoint()));
  EXPECT_GT(Verts(image, titre), 3);
  EXPECT_EQ(Verts(image, Cellule(0, cprPartagee)), 0);
  Clic(Cellule(0, cprPartagee));
  image = KitTest::Rendu(f, "FichePrecisionRessourcesSallesCochee");
  EXPECT_GT(Verts(image, Cellule(0, cprPartagee)), 3);
  // Wider, the dialog gives "Ressource" the free width.
  const int avant = f.ListeGroupesPrecisions->GetLargeurColonneNommee("Ressource");
  f.resize(f.width() + 60, f.height());
  EXPECT_EQ(f.ListeGroupesPrecisions->GetLargeurColonneNommee("Ressource"), avant + 60);
  EXPECT_EQ(f.ListeGroupesPrecisions->GetLargeurColonneNommee("SalleDuProf"), 30);
}

TEST_F(FichePrecisionRessourcesTest, AnnulerNeRendRienValiderRendLesPrecisions) {
  const std::uint32_t ra =
      TRelationCoursRessource::RelationsDuCoursPourRessource(base, A, GenreClasse, ecole.Classes[3]).front();
  const auto executer = [&](bool valider) {
    AgirSurProchaineFenetreModale([&, valider](QWidget* w) {
      auto* f = dynamic_cast<TTFichePrecisionRessource*>(w);
      ASSERT_NE(f, nullptr);
      const auto& lignes = f->Modele().Lignes;
      for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Relations.front() == ra) f->Modele().Cliquer(i, cprEntiere);
      (valider ? f->ButtonValider : f->ButtonAnnuler)->Cliquer();
    });
    return OuvrirPrecisionRessource(GenreClasse, {PA}, {0});
  };
  EXPECT_FALSE(executer(false));
  EXPECT_TRUE(PA->Groupe(0).RessourcesPartagees.contains(ra));
  EXPECT_FALSE(PA->Groupe(0).RessourcesExclusives.contains(ra));
  EXPECT_TRUE(executer(true));
  EXPECT_TRUE(PA->Groupe(0).RessourcesExclusives.contains(ra));
  EXPECT_FALSE(PA->Groupe(0).RessourcesPartagees.contains(ra));
}

}  // namespace
}  // namespace brevanor
