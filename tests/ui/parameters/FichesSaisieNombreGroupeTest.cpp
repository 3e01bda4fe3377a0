// The number entry window, the group name dialog and the replacement confirmation, headless:
// run through their entry routines, typed into through the kit's in-place editors, painted and
// read at computed points, with one screenshot each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheSaisieGroupe.h"
#include "ui/parameters/FicheSaisieNombre.h"
#include "ui/parameters/models/EcoleGroupesEssai.h"

namespace brevanor {
namespace {

class FichesSaisieEssai : public essai::EcoleGroupesDe<KitTest> {
 protected:
  void SetUp() override {
    essai::EcoleGroupesDe<KitTest>::SetUp();
    InstallerApplicationKit(&Application);
  }
  // Pixels darker than mid-grey in the rectangle: written text.
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && qGray(image.pixel(x, y)) < 100) ++n;
    return n;
  }
  static QRect Dans(QWidget* fenetre, QWidget* w) { return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()); }
  // Runs f on the open in-place editor (number or duration) from the editor's own loop, once
  // it has opened; the window is cancelled when it never opens.
  void SurEditeur(TFicheFenetreSaisie* f, std::function<void(QLineEdit*)> action, int tours = 500) {
    Ensuite([this, f, action, tours] {
      QLineEdit* e = dynamic_cast<QLineEdit*>(Kit->EditeurNombre);
      if (e == nullptr || !e->isVisible()) e = Kit->SaisieDureeEnCours;
      if (e != nullptr && e->isVisible()) return action(e);
      if (tours > 0) return SurEditeur(f, action, tours - 1);
      ADD_FAILURE() << "the editor did not open";
      f->BtnAnnuler->OnClick(f->BtnAnnuler);
    });
  }
  static void Taper(QLineEdit* e, const char* texte) {
    e->setText(texte);
    QTest::keyClick(e, Qt::Key_Return);
  }
  TApplicationEssai Application;
};

TEST_F(FichesSaisieEssai, StepEntryOpensByItselfAndKeepsItsBounds) {
  TEnregistreurMessages messages;
  AgirSurProchaineFenetreModale([this](QWidget* w) {
    auto* f = dynamic_cast<TFicheFenetreSaisie*>(w);
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    EXPECT_EQ(f->Caption().toStdString(), TraduireOuCle("FicSaisieNumeriqueDureeSaisieEchelon"));
    EXPECT_FALSE(f->BtnValider->isEnabled());
    // The editor opens by itself on "1" (the value is 0); 12 gives the message and 1.
    SurEditeur(f, [this, f](QLineEdit* e) {
      EXPECT_EQ(e->text(), "1");
      Taper(e, "12");
      Ensuite([this, f] {
        EXPECT_EQ(f->PanelApport->Caption, "1");
        EXPECT_TRUE(f->BtnValider->isEnabled());
        EXPECT_EQ(f->focusWidget(), f->BtnValider);
        // Cleared: no step, an empty panel; then cancelled.
        SurEditeur(f, [this, f](QLineEdit* e) {
          e->clear();
          QTest::keyClick(e, Qt::Key_Return);
          Ensuite([f] {
            EXPECT_EQ(f->PanelApport->Caption, "");
            f->BtnAnnuler->OnClick(f->BtnAnnuler);
          });
        });
        f->PanelApportClick();
      });
    });
  });
  std::int32_t valeur = 0;
  // Cancelling still gives the window's value back.
  EXPECT_NE(SaisirValeurNumerique(static_cast<std::uint8_t>(TModeSaisieNombre::Echelon), valeur), mrOk);
  EXPECT_EQ(valeur, -1);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TSaisieNombre::MessageEchelons);
}

TEST_F(FichesSaisieEssai, MeetingDurationIsValidatedAndPainted) {
  TEnregistreurMessages messages;
  AgirSurProchaineFenetreModale([this](QWidget* w) {
    auto* f = dynamic_cast<TFicheFenetreSaisie*>(w);
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    SurEditeur(f, [this, f](QLineEdit* e) {
      EXPECT_EQ(e->text(), "10");
      Taper(e, "31");  // refused: the value stays 10
      Ensuite([this, f] {
        EXPECT_EQ(f->PanelApport->Caption, "10");
        SurEditeur(f, [this, f](QLineEdit* e) {
          Taper(e, "30");
          Ensuite([f] {
            EXPECT_EQ(f->PanelApport->Caption, "30");
            EXPECT_EQ(f->LabelAffecter->Caption().toStdString(), TraduireOuCle("FicSaisieNumeriqueDuree"));
            const QImage image = KitTest::Rendu(*f, "FicheFenetreSaisie");
            EXPECT_GT(Sombres(image, Dans(f, f->PanelApport)), 15);
            EXPECT_GT(Sombres(image, Dans(f, f->LabelAffecter)), 15);
            const QRect panneau = Dans(f, f->PanelApport);
            EXPECT_EQ(image.pixelColor(panneau.left() + 3, panneau.center().y()), QColor(Qt::white));
            f->BtnValider->OnClick(f->BtnValider);
          });
        });
        f->PanelApportClick();
      });
    });
  });
  std::int32_t valeur = 10;
  EXPECT_EQ(SaisirValeurNumerique(static_cast<std::uint8_t>(TModeSaisieNombre::DureeRencontre), valeur), mrOk);
  EXPECT_EQ(valeur, 30);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle(TSaisieNombre::CleRencontreHorsValeurs));
}

TEST_F(FichesSaisieEssai, DurationEntryRefusesOutsideTenMinutesToEightHours) {
  TEnregistreurMessages messages;
  AgirSurProchaineFenetreModale([this](QWidget* w) {
    auto* f = dynamic_cast<TFicheFenetreSaisie*>(w);
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    SurEditeur(f, [this, f](QLineEdit* e) {
      Taper(e, "8h01");
      Ensuite([this, f] {
        EXPECT_EQ(f->Modele().Valeur, 60);
        SurEditeur(f, [f](QLineEdit* e) {
          Taper(e, "2h00");
          Ensuite([f] { f->BtnValider->OnClick(f->BtnValider); });
        });
        f->PanelApportClick();
      });
    });
  });
  std::int32_t valeur = 60;
  EXPECT_EQ(SaisirValeurNumerique(static_cast<std::uint8_t>(TModeSaisieNombre::Duree), valeur), mrOk);
  EXPECT_EQ(valeur, 120);
  EXPECT_EQ(messages.Messages.size(), 1u);  // the entry's bounds
}

TEST_F(FichesSaisieEssai, GroupNameIsSixteenCharactersAndEmptyWhenCancelled) {
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheSaisieGroupe*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption().toStdString(), TraduireOuCle("FicSsGrpCaption"));
    EXPECT_EQ(f->SaisieNomGroupe->text(), "Sciences");
    EXPECT_EQ(f->focusWidget(), f->SaisieNomGroupe);
    f->SaisieNomGroupe->clear();
    QTest::keyClicks(f->SaisieNomGroupe, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(f->SaisieNomGroupe->text(), "ABCDEFGHIJKLMNOP");
    const QImage image = KitTest::Rendu(*f, "FicheSaisieGroupe");
    EXPECT_GT(Sombres(image, Dans(f, f->SaisieNomGroupe)), 30);
    EXPECT_GT(Sombres(image, Dans(f, f->OKBtn)), 10);
    f->CancelBtn->OnClick(f->CancelBtn);
  });
  EXPECT_EQ(SaisirNomGroupe("Sciences", &contexte), "");
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheSaisieGroupe*>(w);
    ASSERT_NE(f, nullptr);
    f->SaisieNomGroupe->clear();
    QTest::keyClicks(f->SaisieNomGroupe, "Latin");
    f->OKBtn->OnClick(f->OKBtn);
  });
  EXPECT_EQ(SaisirNomGroupe({}), "Latin");
}

// The confirmation box as the message hook receives it: the panel is read, swapped and painted.
std::function<int(QWidget*)> fsgReponseConfirmation;
int fsgProcedureConfirmation(bool, const std::string&, const std::string& titre, std::uint8_t, std::uint8_t boutons,
                          QWidget* controle, int, int, int, bool) {
  EXPECT_EQ(titre, TraduireOuCle("FicCnFrmTitreFiche"));
  EXPECT_EQ(boutons, MDBYes | MDBNo);
  return controle != nullptr && fsgReponseConfirmation ? fsgReponseConfirmation(controle) : mrNo;
}

TEST_F(FichesSaisieEssai, ConfirmationSwapsTwiceBackAndAnswersInTheOrderShown) {
  CrochetAfficherMessage = &fsgProcedureConfirmation;
  fsgReponseConfirmation = [](QWidget* panneau) {
    auto* question = panneau->findChild<QWidget*>("LabelQuestion");
    auto* inverser = panneau->findChild<QWidget*>("BoutonInverser");
    EXPECT_NE(question, nullptr);
    EXPECT_NE(inverser, nullptr);
    if (question == nullptr || inverser == nullptr) return mrNo;
    auto* label = static_cast<TBVLabel*>(question);
    EXPECT_EQ(panneau->size(), QSize(418, 118));
    EXPECT_EQ(question->geometry().topLeft(), QPoint(4, 4));
    EXPECT_EQ(question->width(), 410);
    EXPECT_EQ(inverser->geometry().left(), 4);
    EXPECT_EQ(inverser->geometry().top() + inverser->height(), 114);
    EXPECT_EQ(inverser->focusPolicy() == Qt::NoFocus || inverser->focusPolicy() == Qt::ClickFocus, true);
    const QString premiere = label->Caption();
    EXPECT_TRUE(premiere.contains("'G1'") && premiere.indexOf("'G1'") < premiere.indexOf("'G2'")) << premiere.toStdString();
    panneau->show();
    QTest::mouseClick(inverser, Qt::LeftButton);
    EXPECT_LT(label->Caption().indexOf("'G2'"), label->Caption().indexOf("'G1'"));
    QTest::mouseClick(inverser, Qt::LeftButton);
    EXPECT_EQ(label->Caption(), premiere);
    QTest::mouseClick(inverser, Qt::LeftButton);
    const QImage image = KitTest::Rendu(*panneau, "ConfirmationRemplacement");
    EXPECT_EQ(image.pixelColor(414, 4), QColor(Qt::white));
    EXPECT_GT(Sombres(image, question->geometry()), 100);
    EXPECT_GT(Sombres(image, inverser->geometry()), 10);
    panneau->hide();
    return mrYes;
  };
  std::uint32_t a = ecole.Groupes[0], b = ecole.Groupes[1];
  EXPECT_TRUE(ConfirmerRemplacement(base, TConfirmationRemplacement::GenreGroupe, a, b));
  EXPECT_EQ(a, ecole.Groupes[1]);
  EXPECT_EQ(b, ecole.Groupes[0]);
  // No keeps the order shown.
  fsgReponseConfirmation = [](QWidget*) { return mrNo; };
  EXPECT_FALSE(ConfirmerRemplacement(base, TConfirmationRemplacement::GenrePartie, a, b));
  EXPECT_EQ(a, ecole.Groupes[1]);
  fsgReponseConfirmation = nullptr;
}

TEST_F(FichesSaisieEssai, ConsultationAsksNothingAndChangesNothing) {
  Application.Consultation = true;
  TEnregistreurMessages messages;
  std::uint32_t a = ecole.Groupes[0], b = ecole.Groupes[1];
  EXPECT_FALSE(ConfirmerRemplacement(base, TConfirmationRemplacement::GenreGroupe, a, b));
  EXPECT_TRUE(messages.Messages.empty());
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheSaisieGroupe*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->SaisieNomGroupe->isReadOnly());
    EXPECT_FALSE(f->OKBtn->isEnabled());
    f->OKBtn->OnClick(f->OKBtn);
    EXPECT_TRUE(f->isVisible());
    f->CancelBtn->OnClick(f->CancelBtn);
  });
  EXPECT_EQ(SaisirNomGroupe("G1"), "");
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheFenetreSaisie*>(w);
    ASSERT_NE(f, nullptr);
    f->PanelApportClick();  // opens nothing
    EXPECT_FALSE(f->BtnValider->isEnabled());
    f->BtnAnnuler->OnClick(f->BtnAnnuler);
  });
  std::int32_t valeur = 25;
  EXPECT_EQ(SaisirValeurNumerique(static_cast<std::uint8_t>(TModeSaisieNombre::Effectif), valeur), mrCancel);
  EXPECT_EQ(valeur, 25);
}

}  // namespace
}  // namespace brevanor
