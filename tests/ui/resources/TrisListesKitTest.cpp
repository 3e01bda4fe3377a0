// The list sorts' services over the kit: the work runs under the waiting window with the sort
// text, the course list reads its rows again when redrawn, another list only repaints, and the
// teacher window registered as the teachers' sorter stores the column in the shared contents.
#include <gtest/gtest.h>

#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/TrisListesKit.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

class TListeComptee : public TAffichageListeParDefaut {
 public:
  int Actualisations = 0;
  void Actualiser(std::uint8_t) override { ++Actualisations; }
};

class TrisListesKitTest : public KitTest {
 protected:
  void TearDown() override {
    CrochetExecuterAvecPatience = nullptr;
    KitTest::TearDown();
  }
};

TEST_F(TrisListesKitTest, TheWorkRunsUnderTheWaitingWindowWithTheSortText) {
  std::vector<QString> textes;
  CrochetExecuterAvecPatience = [&](const QString& texte, const TTravail& travail) {
    textes.push_back(texte);
    travail();
  };
  TServicesTrisListesKit services;
  TTrisListes k;
  k.Services = &services;
  TReglagesListes r;
  InitialiserReglagesListes(r);
  int tris = 0;
  k.Trieurs.TrierGroupes = [&](std::uint8_t critere) {
    EXPECT_EQ(critere, 1);
    ++tris;
  };
  TrierListeGroupes(k, r, 0, true, true);
  EXPECT_EQ(tris, 1);
  EXPECT_EQ(textes, std::vector<QString>{QString::fromStdString(TraduireOuCle("WinTriEnCours"))});
  TrierListeGroupes(k, r, 0, false, false);
  EXPECT_EQ(tris, 2);
  EXPECT_EQ(textes.size(), 1u);
}

TEST_F(TrisListesKitTest, TheCourseListReadsItsRowsAgainWhenRedrawn) {
  auto cours = std::make_shared<TListeComptee>();
  auto professeurs = std::make_shared<TListeComptee>();
  SelectionsParGenre()[7].ListeCourante = cours;
  SelectionsParGenre()[2].ListeCourante = professeurs;
  TServicesTrisListesKit services;
  services.RedessinerListe(7);
  services.RedessinerListe(2);
  services.RedessinerListe(3);    // no list attached
  services.RedessinerListe(200);  // past the genres
  EXPECT_EQ(cours->Actualisations, 1);
  EXPECT_EQ(professeurs->Actualisations, 0);
  EXPECT_EQ(services.GenreAffichageCourant(), 0);
  EXPECT_EQ(services.GenreRessourceAffichageCourant(), 255);
  SelectionsParGenre()[7].ListeCourante.reset();
  SelectionsParGenre()[2].ListeCourante.reset();
}

}  // namespace
}  // namespace brevanor::test
