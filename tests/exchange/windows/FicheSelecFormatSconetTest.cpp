// The SCONET pick windows, headless, on a school built through the orders: the profession
// window opened for a guardian's situation paints each entry by its state (bold black when it
// fits, orange when its pair with the situation does not exist, italic red for a code of the
// wrong length), read at the list's cells; the entry chosen and validated is answered; the
// town window shows its explanation; the civility window answers nothing without a choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/windows/FicheSelecFormatSconet.h"
#include "model/administration/ListesLibellees.h"
#include "model/establishment/RelationsProfessionSituation.h"
#include "model/orders/ProceduresGenres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {
namespace {

class FicheSelecFormatSconetEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-selec-sconet-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    Situation = Liste(GenreSituation, "Marié", "1");
    Cadre = Liste(GenreProfession, "Cadre", "33");
    Ouvrier = Liste(GenreProfession, "Ouvrier", "12");
    SansCode = Liste(GenreProfession, "Retraité", "");
    ASSERT_TRUE(CreerRelationProfessionSituation(base, Cadre, Situation, nullptr));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::uint32_t Liste(const TGenreTable& genre, const char* libelle, const char* code) {
    EXPECT_TRUE(TListeLibellee::Creer(genre, base, libelle, nullptr)) << libelle;
    if (*code != 0) EXPECT_TRUE(TListeLibellee::ModifierCodeGEP(genre, base, code, nullptr));
    return NumeroCourantTable(TListeLibellee::Table(genre, base));
  }
  static int Ligne(const TModeleSelecFormatSconet& m, std::uint32_t numero) {
    for (std::size_t i = 0; i < m.Elements.size(); ++i)
      if (m.Elements[i].Numero == numero) return static_cast<int>(i);
    return -1;
  }
  // How many pixels of the label cell of an item are of that colour, near enough.
  static int Pixels(TBVSelec* s, const QImage& image, int item, QColor c) {
    const TRect r = s->ListeChoix->RectangleDeCellule(1, item + 1);  // the titles' row first
    const QPoint a = s->ListeChoix->ListeInterne()->mapTo(s, QPoint(r.Left, r.Top));
    int n = 0;
    for (int y = a.y(); y < a.y() + r.Bottom - r.Top; ++y)
      for (int x = a.x(); x < a.x() + r.Right - r.Left; ++x) {
        const QColor p = image.pixelColor(x, y);
        n += std::abs(p.red() - c.red()) < 50 && std::abs(p.green() - c.green()) < 50 &&
             std::abs(p.blue() - c.blue()) < 50;
      }
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t Situation = 0, Cadre = 0, Ouvrier = 0, SansCode = 0;
};

TEST_F(FicheSelecFormatSconetEssai, LesProfessionsPeintesSelonLeurEtatEtLeChoixRendu) {
  TFicheSelec_FormatSconet fiche(base, TListeSconet::Profession, Situation);
  bool vu = false;
  Ensuite([&] {
    TBVSelecAvecHandlers* s = fiche.Fenetre();
    ASSERT_NE(s, nullptr);
    vu = true;
    const QImage image = Rendu(*s, "exchange-sconet-professions");
    const QColor orange(255, 165, 0), rouge(255, 0, 0), noir(0, 0, 0);
    const int cadre = Ligne(fiche.Modele, Cadre), ouvrier = Ligne(fiche.Modele, Ouvrier),
              sansCode = Ligne(fiche.Modele, SansCode);
    EXPECT_GT(Pixels(s, image, cadre, noir), 0);
    EXPECT_EQ(Pixels(s, image, cadre, orange) + Pixels(s, image, cadre, rouge), 0);
    EXPECT_GT(Pixels(s, image, ouvrier, orange), 0);
    EXPECT_GT(Pixels(s, image, sansCode, rouge), 0);
    EXPECT_EQ(Pixels(s, image, sansCode, orange), 0);
    s->SetSelection({ouvrier + 1});
    s->Valider();
  });
  EXPECT_EQ(fiche.Executer(), Ouvrier);
  EXPECT_TRUE(vu);
}

TEST_F(FicheSelecFormatSconetEssai, LaVilleAvecSonExplicationEtLaCiviliteSansChoix) {
  {
    TFicheSelec_FormatSconet fiche(base, TListeSconet::Ville, 0);
    Ensuite([&] {
      TBVSelecAvecHandlers* s = fiche.Fenetre();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(fiche.Label_Explications->Caption().toStdString(),
                "Le code commune est obligatoire si le pays de naissance est la France.");
      EXPECT_GT(fiche.Label_Explications->height(), 0);
      EXPECT_EQ(fiche.Label_Explications->width(), 80 + 240 - 10);
      (void)Rendu(*s, "exchange-sconet-villes");
      s->Fermer(2);
    });
    EXPECT_EQ(fiche.Executer(), 0u);
  }
  TFicheSelec_FormatSconet civilites(base, TListeSconet::Civilite);
  Ensuite([&] {
    TBVSelecAvecHandlers* s = civilites.Fenetre();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nombre(), 1 + 3);  // the titles and three lines
    EXPECT_EQ(civilites.Label_Explications->height(), 0);
    s->Fermer(2);
  });
  EXPECT_EQ(civilites.Executer(), 0u);
}

}  // namespace
}  // namespace brevanor
