// The correction window of the SCONET export, headless, on a school built through the orders:
// a category's title, explanation and columns, the wrong values red in their cells, the town
// given from the menu to the selected students through the town window opened with the first
// one's country, and the extraction closing the window with its modal result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/windows/FicheCorrectionInfosSconet.h"
#include "exchange/windows/FicheSelecFormatSconet.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/Pays.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {
namespace {

class FicheCorrectionInfosSconetEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-correction-sconet-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    ASSERT_TRUE(CreerPays(base, "France", "Française", "100", nullptr));
    France = NumeroCourantTable(TPays::Table(base));
    ASSERT_TRUE(CreerPays(base, "Belgique", "Belge", "131", nullptr));
    Belgique = NumeroCourantTable(TPays::Table(base));
    Lille = Ville("Lille", "5935");
    Paris = Ville("Paris", "75056");
    Anne = Eleve("ANNE", "1234567890", France);
    Bruno = Eleve("BRUNO", "12345678901", Belgique);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::uint32_t Ville(const char* libelle, const char* insee) {
    TypeVille v;
    EcrireTexteCourt(&v.Libelle, sizeof v.Libelle.Caracteres, libelle);
    EcrireTexteCourt(&v.CodeCommuneInsee, sizeof v.CodeCommuneInsee.Caracteres, insee);
    EXPECT_TRUE(CreerVilleSurModele(base, v, nullptr));
    return NumeroCourantTable(TVille::Table(base));
  }
  std::uint32_t Eleve(const char* nom, const char* numero, std::uint32_t pays) {
    TypeEleve e = TEleve::Vierge(base, TEtablissement::NumeroPrincipal(base));
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, "Luc");
    EcrireTexteCourt(&e.NumeroNational, 16, numero);
    e.PaysNaissance = pays;
    e.VilleNaissance = Lille;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e));
    return NumeroCourantTable(TEleve::Table(base));
  }
  std::unique_ptr<TFormCorrectionInfosSconet> Fiche(std::uint8_t categorie) {
    std::unique_ptr<TFormCorrectionInfosSconet> f(TFormCorrectionInfosSconet::Creer(base));
    f->Initialiser(categorie, {Anne, Bruno});
    f->show();
    QApplication::processEvents();
    return f;
  }
  // The pixels of a cell (row from 0) near the colour.
  static int Pixels(TFormCorrectionInfosSconet& f, const QImage& image, int ligne, const char* colonne, QColor c) {
    TBVSkinListe* l = f.BVSkinListe_Edition;
    const TRect r = l->RectangleDeCellule(l->GetRangColonneNommee(colonne) - 1, ligne + 1);
    const QPoint a = l->ListeInterne()->mapTo(&f, QPoint(r.Left, r.Top));
    int n = 0;
    for (int y = a.y(); y < a.y() + r.Bottom - r.Top; ++y)
      for (int x = a.x(); x < a.x() + r.Right - r.Left; ++x) {
        const QColor p = image.pixelColor(x, y);
        n += std::abs(p.red() - c.red()) < 60 && std::abs(p.green() - c.green()) < 60 && std::abs(p.blue() - c.blue()) < 60;
      }
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t France = 0, Belgique = 0, Lille = 0, Paris = 0, Anne = 0, Bruno = 0;
};

TEST_F(FicheCorrectionInfosSconetEssai, LesNumerosNationauxFauxEnRouge) {
  auto f = Fiche(1);
  EXPECT_EQ(f->Caption(), QString("Correction des numéros nationaux"));
  EXPECT_EQ(f->Label_Explication->Caption(),
            QString("SCONET requiert, pour chaque élève, un numéro national de 11 caractères."));
  EXPECT_EQ(f->BVSkinListe_Edition->width(), 497);
  EXPECT_EQ(f->ClientWidth() - (f->BVSkinButton_Valider->geometry().right() + 1 - f->contentsMargins().left()), 15);
  EXPECT_EQ(f->BVSkinButton_Valider->y(), f->btnExtraireTous->y());
  EXPECT_FALSE(f->Commande("CmdChangerRegime")->isEnabled());
  const QImage image = KitTest::Rendu(*f, "exchange-sconet-correction");
  const QColor rouge(255, 0, 0);
  EXPECT_GT(Pixels(*f, image, 0, "Info1", rouge), 0);  // ANNE: ten characters
  EXPECT_EQ(Pixels(*f, image, 1, "Info1", rouge), 0);
  EXPECT_EQ(Pixels(*f, image, 0, "Nom", rouge), 0);  // not an editable cell
}

TEST_F(FicheCorrectionInfosSconetEssai, LaVilleDuMenuAvecLePaysDeLaPremiereLigne) {
  auto f = Fiche(7);
  ASSERT_TRUE(f->Commande("CmdChangerVilleNaissance")->isEnabled());
  f->Selectionner({0, 1});  // ANNE (France), then BRUNO (Belgium)
  bool vu = false;
  Ensuite([&] {
    TBVSelecAvecHandlers* s = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* x = dynamic_cast<TBVSelecAvecHandlers*>(w); x && x->isVisible()) s = x;
    ASSERT_NE(s, nullptr);
    vu = true;
    EXPECT_EQ(s->Caption(), QString("Ville de naissance de l'élève"));
    auto cadres = EnfantsDe<TFicheSelec_FormatSconet>(s, true);
    ASSERT_FALSE(cadres.empty());
    // Lille lacks a character of its town code, which France requires: the first row's country
    // colours the towns for both students.
    const TModeleSelecFormatSconet& m = cadres.front()->Modele;
    int paris = -1;
    for (std::size_t i = 0; i < m.Elements.size(); ++i) {
      if (m.Elements[i].Numero == Lille) EXPECT_EQ(m.Elements[i].Etat, 1);
      if (m.Elements[i].Numero == Paris) paris = static_cast<int>(i);
    }
    ASSERT_GE(paris, 0);
    s->SetSelection({paris + 1});
    s->Valider();
  });
  f->ExecuterCommande("CmdChangerVilleNaissance");
  EXPECT_TRUE(vu);
  for (std::uint32_t n : {Anne, Bruno}) {
    TypeEleve e;
    ASSERT_TRUE(TEleve::LireArticle(base, n, e));
    EXPECT_EQ(e.VilleNaissance, Paris);
  }
  EXPECT_EQ(f->LignesSelectionnees(), (std::vector<int>{0, 1}));
}

TEST_F(FicheCorrectionInfosSconetEssai, LExtractionFermeAvecOnze) {
  auto f = Fiche(0);
  EXPECT_EQ(f->Caption(), QString("Voir les élèves exportables"));
  EXPECT_EQ(f->BVSkinListe_Edition->width(), 267);
  f->Selectionner({1});
  f->ExecuterCommande("CmdExtraireSelectionEleves");
  EXPECT_EQ(f->ModalResult, 11);
  TypeEleve a, b;
  ASSERT_TRUE(TEleve::LireArticle(base, Anne, a));
  ASSERT_TRUE(TEleve::LireArticle(base, Bruno, b));
  EXPECT_EQ(a.EstExtrait, 0);
  EXPECT_EQ(b.EstExtrait, 1);
}

}  // namespace
}  // namespace brevanor
