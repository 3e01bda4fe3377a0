// The student chooser and the class chooser run headless on a base of students and classes
// built by the orders: no dialog for an unknown name, the ticked student or -1, the painted
// ticks at the radio buttons' centres, and the class window's rows with its check box.
#include "ui/resources/ChoixEleveClasses.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "kernel/Traduire.h"
#include "model/OutilsPersonnes.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor::test {

namespace {

class ChoixEleveClassesUITest : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    BasePersonnesEssai::SetUp();
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kit.reset();
    BasePersonnesEssai::TearDown();
  }
  std::uint32_t EleveDe(std::string_view nom, std::string_view prenom, std::uint32_t classe, double date = 0) {
    const std::uint32_t e = Eleve(nom, prenom, date);
    Lier(e, classe);
    return e;
  }
  // The centre of a radio button's circle in the dialog's coordinates.
  static QPoint Centre(QWidget* d, TBVCustomCBRB* r) {
    return r->mapTo(d, QPoint(r->TailleBoite() / 2, r->HautBoite() + r->HauteurBoite() / 2));
  }
  std::unique_ptr<TContexteKit> Kit;
};

TEST_F(ChoixEleveClassesUITest, AnUnknownNameAnswersZeroWithoutADialog) {
  (void)EleveDe("MARTIN", "Léa", Classe("3A"));
  EXPECT_EQ(CreerChoixEleve(base, "DURAND"), nullptr);

  // Would wait for the user if a dialog were shown.
  EXPECT_EQ(ChoisirEleve(base, "DURAND"), 0);
}

TEST_F(ChoixEleveClassesUITest, TheTickedStudentIsTheAnswerAndCancellingAnswersMinusOne) {
  const std::uint32_t quatre = Classe("4B"), trois = Classe("3A");
  (void)EleveDe("MARTIN", "Léa", quatre, 40000);
  const std::uint32_t paul = EleveDe("MARTIN", "Paul", trois);
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* c = dynamic_cast<TZoKFicheChoixEleve*>(d->Cadre());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Boites.size(), 2u);
    // Shown: the new student ticked; the first box is the class that sorts first.
    EXPECT_TRUE(c->RdBNouveauEleve->Checked());
    EXPECT_EQ(c->RdBNouveauEleve->Caption().toStdString(), TraduireOuCle("FicheZOK_ListeChoixElevesNouvelEleve"));
    EXPECT_EQ(c->LibelleHaut->Caption().toStdString(), TraduireOuCle("FicheZOK_ListeChoixElevesCochez"));
    EXPECT_EQ(c->Boites[0]->Tag, paul);
    EXPECT_EQ(c->Boites[0]->RadioBouton->Caption(), QString("3A - MARTIN Paul"));
    EXPECT_FALSE(c->Boites[0]->LibelleDate->isVisible());
    EXPECT_TRUE(c->Boites[1]->LibelleDate->isVisible());
    // The boxes one below the other, the second taller with its date line.
    EXPECT_EQ(c->Boites[1]->y(), c->Boites[0]->height());
    EXPECT_EQ(c->Boites[1]->height(), 44);
    const QImage avant = KitTest::Rendu(*d, "ChoixEleveNouveau");
    c->Boites[0]->RadioBouton->Click();
    EXPECT_EQ(c->Modele.EleveChoisi, paul);
    EXPECT_FALSE(c->RdBNouveauEleve->Checked());
    const QImage apres = KitTest::Rendu(*d, "ChoixEleveCoche");
    // The tick moved from the new-student button to the first box's.
    const QPoint p = Centre(d, c->Boites[0]->RadioBouton), n = Centre(d, c->RdBNouveauEleve);
    EXPECT_NE(avant.pixel(p), apres.pixel(p));
    EXPECT_NE(avant.pixel(n), apres.pixel(n));
    EXPECT_EQ(apres.pixel(p), avant.pixel(n));
    vu = true;
    d->Bouton(BVBOK)->Cliquer();
  });
  EXPECT_EQ(ChoisirEleve(base, "Martin"), paul);
  EXPECT_TRUE(vu);
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    d->Bouton(BVBCancel)->Cliquer();
  });
  EXPECT_EQ(ChoisirEleve(base, "MARTIN"), -1);
}

TEST_F(ChoixEleveClassesUITest, TheClassWindowListsTheExtractedClassesUntilTheBoxIsUnticked) {
  const std::uint32_t a = Classe("3A"), b = Classe("4B");
  ASSERT_TRUE(SetExtraitClasse(base, b, true));
  ASSERT_TRUE(SetExtraitClasse(base, a, false));
  int avant = -1, apres = -1;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    avant = s->Nombre();
    TFrameSelection* cadre = nullptr;
    for (QWidget* enfant : s->findChildren<QWidget*>())
      if (cadre == nullptr) cadre = dynamic_cast<TFrameSelection*>(enfant);
    ASSERT_NE(cadre, nullptr);
    EXPECT_TRUE(cadre->BVSkinCheckBoxUniquementExtraites->Checked());
    cadre->BVSkinCheckBoxUniquementExtraites->Click();
    apres = s->Nombre();
    s->CliquerItem(0);
    s->Valider();
  });
  std::vector<std::uint32_t> numeros;
  EXPECT_TRUE(ChoisirClasses(base, false, false, &numeros));
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(apres, 2);
  EXPECT_EQ(numeros, (std::vector<std::uint32_t>{a}));
  // Closed without a choice: false. A caller's captions replace the chooser's own.
  QString titre, fermer;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    titre = s->Caption();
    fermer = s->BoutonFermer->Caption();
    w->close();
  });
  EXPECT_FALSE(ChoisirClasses(base, false, true, &numeros, nullptr, {"Classes à aligner", "Fermer"}));
  EXPECT_EQ(titre, "Classes à aligner");
  EXPECT_EQ(fermer, "Fermer");
}

}  // namespace
}  // namespace brevanor::test
