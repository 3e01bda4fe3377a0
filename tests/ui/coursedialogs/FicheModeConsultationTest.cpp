// The consultation modes' window, offscreen, over a school built through the product's orders:
// opened from its command, the first mode defined by the keyboard, the cells of both mode
// columns read at the points of the list's cells, a double click toggling a right, the weeks
// entry bounded, and the validation storing the hash and the rights; Cancel stores nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <QTest>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/DroitsConsultation.h"
#include "app/application/menus/MenusModele.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "engine/OutilsBaseProduit.h"
#include "kernel/Traduire.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/settings/MotsDePasseConsultation.h"
#include "ui/coursedialogs/FicheModeConsultation.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {
namespace {

using R = TRangeeModeConsultation;

class FicheModeConsultationTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 2, 3, 2, 3), ecole))
        << ecole.Erreur;
    F.GestionAbsences = F.GestionConseils = F.GestionRencontre = true;
    // The base's default rights follow the same features.
    InstallerFonctionnalitesDroits(contexte, [](std::string_view cle) {
      return cle == "GestionAbsences" || cle == "GestionConseils" || cle == "GestionRencontre";
    });
  }

  // The window shown by the modal run, and its decorator.
  static TBVSelecAvecHandlers* Fenetre() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* s = dynamic_cast<TBVSelecAvecHandlers*>(w); s && s->isVisible()) return s;
    return nullptr;
  }
  static TFicheModeConsultation* Cadre(TBVSelec* s) {
    const std::vector<TFicheModeConsultation*> c = EnfantsDe<TFicheModeConsultation>(s, true);
    return c.empty() ? nullptr : c.front();
  }
  // The centre of a mode's cell (column 1 or 2) of a row, in the window's pixels.
  static QPoint Centre(TBVSelec* s, int ligne, int colonne) {
    const TRect r = s->ListeChoix->RectangleDeCellule(colonne, ligne + 1);
    return s->ListeChoix->ListeInterne()->mapTo(s, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  static int Ligne(const TFicheModeConsultation& c, R r) {
    for (std::size_t i = 0; i < c.Modele.Lignes.size(); ++i)
      if (c.Modele.Lignes[i].Rangee == r) return static_cast<int>(i);
    return -1;
  }
  // Closes the window when a check stops the test's actions early (the modal run then ends).
  struct TFermeture {
    TBVSelec* S;
    ~TFermeture() {
      if (S != nullptr && S->isVisible()) S->Fermer(2);
    }
  };
  // A double click on a cell (the window reads the cell under the cursor).
  static void DoubleCliquer(TBVSelec* s, const QPoint& centre) {
    QWidget* liste = s->ListeChoix->ListeInterne();
    const QPoint p = liste->mapFrom(s, centre);
    QCursor::setPos(liste->mapToGlobal(p));
    QTest::mouseDClick(liste, Qt::LeftButton, {}, p);
  }
  static bool Vert(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TFonctionnalitesModesConsultation F;
};

TEST_F(FicheModeConsultationTest, LePremierModeSeDefinitEtSesDroitsSeLisentDansLaListe) {
  TEnregistreurMessages messages;
  bool vu = false;
  Ensuite([&] {
    TBVSelecAvecHandlers* s = Fenetre();
    const TFermeture fermeture{s};
    TFicheModeConsultation* c = s ? Cadre(s) : nullptr;
    ASSERT_NE(c, nullptr);
    QApplication::setActiveWindow(s);
    vu = true;
    EXPECT_EQ(s->ListeChoix->ListeInterne()->RowCount(), 1 + static_cast<int>(c->Modele.Lignes.size()));
    EXPECT_FALSE(c->ButtonMode2->isEnabled());
    EXPECT_EQ(c->ButtonMode1->Caption().toStdString(), TraduireOuCle("FicModeConsultActiverMode1"));
    // The first mode: button, password, Enter, confirmation.
    c->ButtonMode1->Cliquer();
    EXPECT_EQ(s->focusWidget(), c->EditPassword1);
    EXPECT_EQ(c->EditPassword1->echoMode(), QLineEdit::Password);
    QTest::keyClicks(c->EditPassword1, "alpha");
    QTest::keyClick(c->EditPassword1, Qt::Key_Return);
    ASSERT_EQ(s->focusWidget(), c->EditConfirm1);
    QTest::keyClicks(c->EditConfirm1, "ALPHA");
    c->ButtonMode2->setFocus();
    ASSERT_TRUE(c->Modele.Etats[0].Complet);
    EXPECT_TRUE(c->ButtonMode2->isEnabled());
    EXPECT_EQ(c->ButtonMode1->Caption().toStdString(), TraduireOuCle("FicModeConsultDeactiver") + " n°1");

    // Mode 1's rights are ticked and changeable (plain background), mode 2's cells are not.
    const int services = Ligne(*c, R::Services), conseils = Ligne(*c, R::Conseils), sms = Ligne(*c, R::CourrierSMS);
    QImage image = Rendu(*s, "modes-consultation");
    const QColor fond1 = VersQColor(JeuCouleursPredefini(0).Legere);
    EXPECT_TRUE(Vert(image.pixel(Centre(s, services, 1))));
    EXPECT_TRUE(Vert(image.pixel(Centre(s, conseils, 1))));
    EXPECT_EQ(image.pixelColor(Centre(s, sms, 1)), VersQColor(clWindow));  // refused by default
    EXPECT_EQ(image.pixelColor(Centre(s, services, 2)), fond1);
    EXPECT_FALSE(Vert(image.pixel(Centre(s, services, 2))));
    // The titles' row above the rights: "Mode 1" written in its cell.
    const TRect titre = s->ListeChoix->RectangleDeCellule(1, 0);
    const QPoint coin = s->ListeChoix->ListeInterne()->mapTo(s, QPoint(titre.Left, titre.Top));
    int sombres = 0;
    for (int y = coin.y(); y < coin.y() + titre.Hauteur(); ++y)
      for (int x = coin.x(); x < coin.x() + titre.Largeur(); ++x) sombres += qGray(image.pixel(x, y)) < 96;
    EXPECT_GT(sombres, 10);

    // A double click on the councils of mode 1 takes the right away.
    DoubleCliquer(s, Centre(s, conseils, 1));
    image = Rendu(*s, "modes-consultation-conseils");
    EXPECT_EQ(image.pixelColor(Centre(s, conseils, 1)), VersQColor(clWindow));
    EXPECT_EQ(c->Modele.Etats[0].Droits[OffsetConseils], 0);

    // The weeks after: an entry of 60 is stored as 52.
    const int apres = Ligne(*c, R::SemainesApres);
    Ensuite([] {
      QWidget* editeur = QApplication::focusWidget();
      ASSERT_NE(editeur, nullptr);
      QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(editeur, "60");
      QTest::keyClick(editeur, Qt::Key_Return);
    });
    DoubleCliquer(s, Centre(s, apres, 1));
    EXPECT_EQ(SemainesDe(c->Modele.Etats[0].Droits, OffsetSemainesApres), 52);
    s->Valider();
  });
  EXPECT_EQ(OuvrirModesConsultation(contexte, base, F, true), 1);
  ASSERT_TRUE(vu);
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_TRUE(VerifierMotDePasseConsultation(base, 1, "ALPHA"));
  const DroitsConsultation stockes = DroitsConsultationDe(contexte, 0).Mode1;
  EXPECT_EQ(stockes.AutoriserConseils, 0);
  EXPECT_EQ(stockes.SemainesApres, 52);
}

TEST_F(FicheModeConsultationTest, AnnulerNeChangeRienEtLeClientNAPasDeMotsDePasse) {
  const DroitsConsultation avant = DroitsConsultationDe(contexte, 0).Mode1;
  Ensuite([&] {
    TBVSelecAvecHandlers* s = Fenetre();
    const TFermeture fermeture{s};
    TFicheModeConsultation* c = s ? Cadre(s) : nullptr;
    ASSERT_NE(c, nullptr);
    QApplication::setActiveWindow(s);
    c->ButtonMode1->Cliquer();
    QTest::keyClicks(c->EditPassword1, "UN");
    s->BoutonFermer->Cliquer();
  });
  EXPECT_EQ(OuvrirModesConsultation(contexte, base, F, true), 2);
  EXPECT_TRUE(base->Infos().MotDePasseConsultation1().empty());
  EXPECT_EQ(DroitsConsultationDe(contexte, 0).Mode1, avant);

  // The client application: no password part, the decorator takes no height, both columns open.
  Ensuite([&] {
    TBVSelecAvecHandlers* s = Fenetre();
    const TFermeture fermeture{s};
    TFicheModeConsultation* c = s ? Cadre(s) : nullptr;
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isHidden());
    EXPECT_EQ(c->height(), 0);
    // The list starts at the window's top: the titles' row is the first one under the caption.
    EXPECT_LE(s->ListeChoix->y() - s->contentsRect().top(), 3);
    EXPECT_TRUE(c->Modele.PeutChanger(Ligne(*c, R::Services), 2));
    const QImage image = Rendu(*s, "modes-consultation-client");
    EXPECT_EQ(image.pixelColor(Centre(s, Ligne(*c, R::Services), 2)), VersQColor(clWindow));
    s->BoutonFermer->Cliquer();
  });
  EXPECT_EQ(OuvrirModesConsultation(contexte, base, F, false), 2);
}

// The menu command "Modes de consultation" over an application object: "not available" without
// a base or in consultation; otherwise the window opens on the current base, without its password
// part outside the single-user application, and Annuler ends it.
class TApplicationModesEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class CommandesModesConsultationTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Programme = std::make_unique<TApplicationModesEssai>();
    InstallerCommandesDialoguesCours(*Programme, CommandesMenus(*Programme));
    Commandes = dynamic_cast<TCommandesDialoguesCoursFenetres*>(CommandesMenus(*Programme).DialoguesCours.get());
    ASSERT_NE(Commandes, nullptr);
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    Programme.reset();
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  std::unique_ptr<TApplicationModesEssai> Programme;
  TCommandesDialoguesCoursFenetres* Commandes = nullptr;
  std::vector<std::string> Messages;
  const TElementMenu Element{.Nom = "CmdModeConsult", .Legende = "Modes de consultation"};
};

TEST_F(CommandesModesConsultationTest, LaCommandeOuvreLaFenetreDeLaBaseCourante) {
  EXPECT_FALSE(Commandes->DefinirModesConsultation({Element, 0}));
  EXPECT_EQ(Messages.size(), 1u);

  auto* base = static_cast<TNetBaseZoK*>(Programme->Base(0));
  base->CreerBase(Dossier.filePath("ecole.ZOK").toStdString(), {}, nullptr);
  Programme->Contexte().DefinirNumeroBaseCourante(0);
  bool vu = false;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* s = dynamic_cast<TBVSelecAvecHandlers*>(w); s != nullptr && s->isVisible()) {
        const std::vector<TFicheModeConsultation*> c = EnfantsDe<TFicheModeConsultation>(s, true);
        vu = c.size() == 1 && c.front()->isHidden() && !c.front()->Modele.DecorateurVisible;
        s->BoutonFermer->Cliquer();
      }
  });
  EXPECT_TRUE(Commandes->DefinirModesConsultation({Element, 0}));
  EXPECT_TRUE(vu);

  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_FALSE(Commandes->DefinirModesConsultation({Element, 0}));
  EXPECT_EQ(Messages.size(), 2u);
}

}  // namespace
}  // namespace brevanor
