// The preparation work group's class list built through its registration over classes made by
// the orders, installed offscreen and painted: the class names in their cells, a click on a
// row published as the class display's selection, the transfer block at the window's bottom
// with the date of the last transfer, its button answering that the transfer is not available
// in this version, and the base open for consultation refusing every change.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>
#include <vector>

#include "forecast/windows/FichePreparationListeClasse.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/PreparationListeClasses.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

class TServicesClassesEssai : public IServicesListeClasses {
 public:
  bool ConsultationSeule() override { return Consultation; }
  bool Consultation = false;
};

// The display beside the list, recording the option of each refresh it is given.
class TFicheVoisineEssai : public TFormAffichageZOK {
 public:
  void Actualiser(std::uint8_t option) override { Options.push_back(option); }
  std::vector<int> Options;
};

// The least composition of displays: the display beside the list is its current one.
class TCompositionEssai : public TCompositionAffichage {
 public:
  using TCompositionAffichage::TCompositionAffichage;
  void Montrer(TFormAffichageZOK* fiche) { Fiche = fiche; }
};

class FichePreparationListeClasseTest : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    InitialiserReglagesListes(Reglages);
    Classes = std::make_unique<TContexteListeClasses>(Base, Reglages, &Services);
    EnregistrerFichePreparationListeClasse([this] { return Classes.get(); });
    B = Classe("6B");
    A = Classe("6A");
  }
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    RetirerFichePreparationListeClasse();
    Classes.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPrevision::TearDown();
  }
  void Ouvrir() {
    Hote = std::make_unique<QWidget>();
    Hote->resize(260, 300);
    Fiche.reset(dynamic_cast<TFichePreparationListeClasse*>(ConstruireFiche("TFichePreparationListeClasse")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->Installer(Hote.get(), 0);
    Fiche->Liste()->ListeInterne()->SetDefaultRowHeight(18);
    Hote->show();
    TRect zone{0, 0, 260, 300};
    Fiche->Placer(TInfosDisposition{}, zone);
  }
  TBVSkinListe& Liste() { return *Fiche->Liste(); }
  QRect Cellule(const char* colonne, int ligne) {
    const TRect rangee = Liste().RectangleDeCellule(0, ligne);
    const QRect r(Liste().XColonneNommee(colonne), rangee.Top, Liste().GetLargeurColonneNommee(colonne), rangee.Hauteur());
    return r.translated(Liste().ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
    return n;
  }
  void Cliquer(int ligne) {
    QWidget* interne = Liste().ListeInterne();
    QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Hote.get(), Cellule("ColClasseNom", ligne).center()));
  }
  std::vector<std::uint32_t> ClassesPubliees() {
    TypeTableauIndices r;
    (void)RessourcesSelectionnees(3, r);
    std::vector<std::uint32_t> v;
    for (std::uint32_t i = 1; i <= r.Nombre(); ++i) v.push_back(r.Element(i));
    return v;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TReglagesListes Reglages;
  TServicesClassesEssai Services;
  std::unique_ptr<TContexteListeClasses> Classes;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFichePreparationListeClasse> Fiche;
  std::uint32_t A = 0, B = 0;
};

TEST_F(FichePreparationListeClasseTest, ClassesArePaintedAndAClickPublishesTheClassSelection) {
  Ouvrir();
  ASSERT_EQ(Liste().FixedRows(), 2);
  const int la = Fiche->LigneDElement(ElementClasse(A)), lb = Fiche->LigneDElement(ElementClasse(B));
  ASSERT_GE(la, 2);
  EXPECT_EQ(lb, la + 1);  // sorted on the name
  EXPECT_TRUE(Fiche->PanelRecuperationClassesPrev->isHidden());  // the structures counted by MEF
  const QImage image = KitTest::Rendu(*Hote, "preparation-liste-classes");
  EXPECT_GT(Sombres(image, Cellule("ColClasseNom", la)), 10);
  EXPECT_GT(Sombres(image, Cellule("ColClasseNom", lb)), 10);
  // The list fills the window under the title, no block below it.
  EXPECT_EQ(Fiche->PanelPreparationListeClasse->geometry().bottom(), 299);

  Cliquer(la);
  EXPECT_EQ(ClassesPubliees(), std::vector<std::uint32_t>{A});
  Cliquer(lb);
  EXPECT_EQ(ClassesPubliees(), std::vector<std::uint32_t>{B});
}

// A class chosen refreshes the display beside the list with its rebuilding option: the
// preparation display rebuilds its rows only then, and would otherwise keep the class before.
TEST_F(FichePreparationListeClasseTest, AClassChosenRebuildsTheDisplayBesideTheList) {
  TCompositionEssai* composition = nullptr;
  TGroupesDeTravailApp groupes([&composition](TGroupesDeTravailApp* g) {
    auto c = std::make_unique<TCompositionEssai>(g);
    composition = c.get();
    return std::unique_ptr<TCompositionAffichage>(std::move(c));
  });
  ASSERT_NE(composition, nullptr);
  TFicheVoisineEssai voisine;
  composition->Montrer(&voisine);
  Ouvrir();
  Fiche->SetComposition(composition);
  Cliquer(Fiche->LigneDElement(ElementClasse(A)));
  Cliquer(Fiche->LigneDElement(ElementClasse(B)));
  EXPECT_EQ(ClassesPubliees(), std::vector<std::uint32_t>{B});
  EXPECT_EQ(voisine.Options, (std::vector<int>{1, 1}));
  Fiche->SetComposition(nullptr);
  composition->Montrer(nullptr);
}

TEST_F(FichePreparationListeClasseTest, TransferBlockShowsTheDateAndTheButtonSaysNotAvailable) {
  ASSERT_TRUE(ReglageReussi(SetChamp<ChampModePrev1>(Contexte, Base->Infos(), true)));
  const double date = platform::EncoderDate(2026, 6, 30) + 0.5;
  ASSERT_TRUE(ReglageReussi(SetChamp<ChampValeurPrev>(Contexte, Base->Infos(), date)));
  RecuperationClassesEtServicesPrev() = nullptr;
  Ouvrir();
  ASSERT_FALSE(Fiche->PanelRecuperationClassesPrev->isHidden());
  ASSERT_FALSE(Fiche->LabelDateDerniereRecup->isHidden());
  EXPECT_EQ(Fiche->LabelDateDerniereRecup->text().toStdString(),
            "Dernière récupération le " + TexteDateHeureRecuperation(date));
  // The block at the bottom: button 25 + 5, label + 5 (its lines at the list's width, at
  // least 16); the button 5 pixels from its top, the label 5 under the button, whole.
  const QRect bloc = Fiche->PanelRecuperationClassesPrev->geometry();
  const int libelle = Fiche->LabelDateDerniereRecup->height();
  EXPECT_GE(libelle, 16);
  EXPECT_GE(libelle, Fiche->LabelDateDerniereRecup->heightForWidth(260));
  EXPECT_EQ(bloc.bottom(), 299);
  EXPECT_EQ(bloc.height(), 30 + libelle + 5);
  EXPECT_EQ(Fiche->BtnRecupereClassesPrev->geometry().top(), 5);
  EXPECT_EQ(Fiche->LabelDateDerniereRecup->geometry().top(), 35);
  EXPECT_EQ(Fiche->PanelPreparationListeClasse->geometry().bottom() + 1, bloc.top());
  const QImage image = KitTest::Rendu(*Hote, "preparation-liste-classes-recuperation");
  const QRect bouton(Fiche->BtnRecupereClassesPrev->mapTo(Hote.get(), QPoint(0, 0)),
                     Fiche->BtnRecupereClassesPrev->size());
  EXPECT_GT(Sombres(image, bouton), 10);  // its caption

  TEnregistreurMessages messages;
  QTest::mouseClick(Fiche->BtnRecupereClassesPrev, Qt::LeftButton);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte,
            "Commande non disponible dans cette version : Récupérer les classes prévisionnelles");
  // Once a transfer is installed the button runs it and refreshes the list.
  int appels = 0;
  RecuperationClassesEtServicesPrev() = [&appels] { return ++appels > 0; };
  QTest::mouseClick(Fiche->BtnRecupereClassesPrev, Qt::LeftButton);
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(messages.Messages.size(), 1u);
  RecuperationClassesEtServicesPrev() = nullptr;
}

TEST_F(FichePreparationListeClasseTest, ConsultationRefusesEveryChange) {
  Services.Consultation = true;
  ASSERT_TRUE(ReglageReussi(SetChamp<ChampModePrev1>(Contexte, Base->Infos(), true)));
  Ouvrir();
  EXPECT_FALSE(Fiche->BtnRecupereClassesPrev->isEnabled());
  const int la = Fiche->LigneDElement(ElementClasse(A));
  Cliquer(la);
  ASSERT_EQ(ClassesPubliees(), std::vector<std::uint32_t>{A});
  TBVSkinListe& l = Liste();
  EXPECT_FALSE(l.SurRequeteModification(nullptr, {0, la}));
  EXPECT_FALSE(l.SurRequeteSuppression(nullptr, {0, la}));
  EXPECT_FALSE(l.SurRequeteCreation(nullptr, {0, 1}));
  Services.Consultation = false;
  EXPECT_TRUE(l.SurRequeteModification(nullptr, {0, la}));
  EXPECT_TRUE(l.SurRequeteSuppression(nullptr, {0, la}));
}

}  // namespace
}  // namespace brevanor::test
