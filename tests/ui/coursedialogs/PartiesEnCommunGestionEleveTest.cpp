// The reorganisation of the parts sharing students as the student management runs it, on a
// school built through the product's orders: the dialog validated with a link restored records
// the group and the course the link's preparation changed; closed, it records nothing and
// switches management by students off; with no pair the per-class pass runs without a window.
#include "ui/coursedialogs/PartiesEnCommunGestionEleve.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/coursedialogs/FicheElevesPartages.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/models/GestionEleve.h"

namespace brevanor {
namespace {

class PartiesGestionEleveEssai : public KitTest, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    a = ecole.Parties[0];
    b = ecole.Parties[1];
    base->Infos().InfosGestionEleves[0] = 1;
  }
  // A student in both parts, then the parts unlinked.
  void ElevePartage() {
    (void)Eleve("Adam", {a, b});
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(DelierLesParties(base, a, b, &r));
    brevanor::Liberer(r);
  }
  void TearDown() override {
    Liberer();
    KitTest::TearDown();
  }
  // When the dialog shows: the link of its first pair restored, then validated; or closed.
  void Agir(bool valider) {
    Ensuite([valider] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "FichePartieElevesEnCommun" || !w->isVisible()) continue;
        auto* fiche = dynamic_cast<TFichePartieElevesEnCommun*>(w);
        ASSERT_NE(fiche, nullptr);
        if (!valider) {
          fiche->close();
          return;
        }
        TZoKStringList* l = fiche->ListeDeParties->ListeInterne();
        const QPoint p = VersQRect(l->RectangleDeCellule(1, fiche->ListeDeParties->FixedRows() + 1)).center();
        QTest::mouseClick(l, Qt::LeftButton, {}, p);
        QTest::mouseDClick(l, Qt::LeftButton, {}, p);
        QTest::mouseClick(fiche->BoutonValider, Qt::LeftButton);
      }
    });
  }
  std::uint32_t a = 0, b = 0;
};

TEST_F(PartiesGestionEleveEssai, LeLienRetabliNoteLeGroupeEtLeCoursDesDeuxParties) {
  ElevePartage();
  const std::uint32_t groupe = ecole.Groupes[0];
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, a, GenrePartieDeClasse, &r));
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, b, GenrePartieDeClasse, &r));
  brevanor::Liberer(r);
  const std::uint32_t cours = Cours({0}, {{GenrePartieDeClasse, a}, {GenrePartieDeClasse, b}});
  TGestionEleve gestion;
  Agir(true);
  ReorganiserPartiesPourGestionEleve(base, gestion);
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));
  EXPECT_EQ(gestion.GroupesModifies, (std::set<std::uint32_t>{groupe}));
  EXPECT_EQ(gestion.CoursModifies, (std::set<std::uint32_t>{cours}));
  EXPECT_TRUE(gestion.CoursDepositionnes.empty());
  EXPECT_EQ(base->Infos().InfosGestionEleves[0], 1);
}

TEST_F(PartiesGestionEleveEssai, FermeSansValiderRienNEstNoteEtLaGestionSArrete) {
  ElevePartage();
  TGestionEleve gestion;
  Agir(false);
  ReorganiserPartiesPourGestionEleve(base, gestion);
  EXPECT_FALSE(gestion.AvecModifications());
  EXPECT_EQ(base->Infos().InfosGestionEleves[0], 0);
}

TEST_F(PartiesGestionEleveEssai, SansPaireLePassageParClasseRendLesLiensObligatoires) {
  ElevePartage();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(LierLesParties(base, a, b, false, false, &r));
  brevanor::Liberer(r);
  TGestionEleve gestion;
  ReorganiserPartiesPourGestionEleve(base, gestion);  // no window: nothing to act on
  EXPECT_FALSE(gestion.AvecModifications());
  TypeRelationPartiesDeClasse lien;
  ASSERT_TRUE(TRelationPartiesDeClasse::Lire(base, TRelationPartiesDeClasse::Numero(base, a, b), lien));
  EXPECT_EQ(lien.Obligatoire, 1);
}

}  // namespace
}  // namespace brevanor
