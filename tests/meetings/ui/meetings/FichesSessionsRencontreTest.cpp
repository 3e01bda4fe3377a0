// The meeting session windows built through their registration on a product base whose
// sessions and class links are made by the orders, installed offscreen and painted: the
// sessions with their name at the cell's left and their start at its right, the classes of the
// current session below them with their main teacher, the creation rows; in consultation no
// creation row. The session dialog opened in creation: a taken name keeps it open with the
// user's entries, a free one creates the session; its focus by mode and after Enter. The
// chooser strip's two combos. The class and teacher choices of the meetings with their own
// caption and close text.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheCreationSessionRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor::test {
namespace {

class FichesSessionsRencontreTest : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFicheListeSessionRencontre([this] { return Base; });
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    RetirerFichesRencontres();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiRencontres::TearDown();
  }
  void Ouvrir() {
    Hote = std::make_unique<QWidget>();
    Hote->resize(520, 420);
    Fiche.reset(dynamic_cast<TFicheListeSessionRencontre*>(ConstruireFiche("TFicheListeSessionRencontre")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->ListeSessions->SetBVSkinData(&Skin);
    Fiche->ListeClasseSession->SetBVSkinData(&Skin);
    Fiche->Installer(Hote.get(), 0);
    Hote->show();
  }
  QRect Cellule(TBVSkinListe& l, const char* colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    const QRect r(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur());
    return r.translated(l.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  // The dark pixels' horizontal extent inside a rectangle (none: right edge, then left).
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r, int seuil = 110) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < seuil) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TBVbsSkinData Skin;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeSessionRencontre> Fiche;
};

TEST_F(FichesSessionsRencontreTest, TheSessionsWithTheirCellsAndTheClassesOfTheCurrentOneBelow) {
  const std::uint32_t b = Session("Octobre", 1020), a = Session("Mars", 990);
  const std::uint32_t c0 = Ecole.Classes[0], p0 = Ecole.Professeurs[0];
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, c0, p0, false));
  ChoisirSessionRencontre(Base, a);
  TModeleClassesSessionRencontre classes(Base, &Services);
  ASSERT_TRUE(classes.AjouterClasses({c0}));
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeSessions;
  ASSERT_EQ(l.FixedRows(), 2);
  ASSERT_EQ(l.RowCount(), 2 + 2);
  EXPECT_EQ(Fiche->SessionDeLigne(2), b) << "in the order of their numbers";
  EXPECT_EQ(Fiche->SessionDeLigne(3), a);
  EXPECT_FALSE(l.ColonneVisible("6")) << "no calendar: no period column";
  ASSERT_FALSE(Fiche->PanelFenetreClasseRencontre->isHidden());
  EXPECT_EQ(Fiche->ListeClasseSession->RowCount(), 2 + 1);
  EXPECT_EQ(Fiche->ClasseDeLigne(2), c0);
  EXPECT_EQ(Fiche->PanelTitre->Caption().toStdString(),
            "Mars - " + TraduireOuCle("FicAffListeClasseSessionRencontreClasseSession"));
  // The class list lies under the sessions, 6 pixels below the upper half.
  EXPECT_GE(Fiche->PanelFenetreClasseRencontre->y(), Hote->height() / 2 + 6);
  const QImage image = KitTest::Rendu(*Hote, "liste-sessions-rencontres");
  const QFontMetrics m(l.ListeInterne()->font());
  // The selected row is painted on the highlight: the cells are read on the other one.
  const QRect nom = Cellule(l, "1", 2);
  const auto [gn, dn] = Etendue(image, nom);
  EXPECT_NEAR(dn - gn, m.horizontalAdvance("Octobre"), 3);
  EXPECT_LT(gn - nom.left(), 8);
  const QRect debut = Cellule(l, "3", 2);
  const auto [gd, dd] = Etendue(image, debut);
  EXPECT_NEAR(dd - gd, m.horizontalAdvance(QString::fromStdString(TexteMinutes(1020))), 3);
  EXPECT_LT(debut.right() - dd, 8) << "right-aligned";
  // The class row shows its name and its main teacher.
  TBVSkinListe& k = *Fiche->ListeClasseSession;
  const auto [gc, dc] = Etendue(image, Cellule(k, "1", 2));
  EXPECT_NEAR(dc - gc, m.horizontalAdvance(QString::fromStdString(TAccesClasses::GetNom(Base, c0))), 3);
  const auto [gp, dp] = Etendue(image, Cellule(k, "2", 2));
  EXPECT_NEAR(dp - gp, m.horizontalAdvance(QString::fromStdString(classes.TexteClasse(c0, "2"))), 4);
}

TEST_F(FichesSessionsRencontreTest, WithoutSessionOnlyTheTitleAndCreationRowsAndInConsultationNoCreationRow) {
  Ouvrir();
  EXPECT_EQ(Fiche->ListeSessions->RowCount(), 2);
  EXPECT_TRUE(Fiche->PanelFenetreClasseRencontre->isHidden()) << "no current session, no classes";
  const QImage image = KitTest::Rendu(*Hote, "liste-sessions-rencontres-vide");
  QRect creation = Cellule(*Fiche->ListeSessions, "1", 1);
  creation.setRight(Cellule(*Fiche->ListeSessions, "5", 1).right());
  const auto [g, d] = Etendue(image, creation, 140);
  EXPECT_GT(d - g, 40) << "the invitation is written across the creation row";
  Fiche.reset();
  (void)Session("Octobre");
  Application.Consultation = true;
  Ouvrir();
  EXPECT_EQ(Fiche->ListeSessions->FixedRows(), 1);
  EXPECT_EQ(Fiche->ListeSessions->ZoKOptions() & AvecCreation, 0);
}

TEST_F(FichesSessionsRencontreTest, TheDialogStaysOpenOnATakenNameThenCreatesTheSession) {
  (void)Session("Octobre");
  int montrees = 0;
  std::function<void(QWidget*)> agir = [&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* fiche = dynamic_cast<TFicheCreationSessionRencontre*>(d->Cadre());
    ASSERT_NE(fiche, nullptr);
    ++montrees;
    if (montrees == 1) {
      EXPECT_FALSE(d->Bouton(BVBOK)->isEnabled()) << "no name yet";
      EXPECT_EQ(fiche->PanelDebutSession->text().toStdString(), TexteMinutes(1020));
      fiche->EditLibelle->setText("octobre");
      EXPECT_TRUE(d->Bouton(BVBOK)->isEnabled());
      fiche->CalendrierSession->SetDate(Lundi + 1);
      fiche->Modele()->ChoisirJour(Lundi + 1);
      fiche->PanelDureeSession->setText("2h01");
      emit fiche->PanelDureeSession->editingFinished();
      EXPECT_EQ(fiche->PanelDureeSession->text().toStdString(), TexteMinutes(125));
      const QImage image = KitTest::Rendu(*d, "dialogue-session-rencontre");
      const QRect nom(fiche->EditLibelle->mapTo(d, QPoint(0, 0)), fiche->EditLibelle->size());
      const auto [g, dr] = Etendue(image, nom.adjusted(2, 2, -2, -2));
      EXPECT_GT(dr - g, 10) << "the name is written in its editor";
      AgirSurProchaineFenetreModale(agir);
    } else {
      EXPECT_EQ(fiche->EditLibelle->text().toStdString(), "octobre") << "shown again as left";
      fiche->EditLibelle->setText("Novembre");
    }
    d->Bouton(BVBOK)->Cliquer();
  };
  AgirSurProchaineFenetreModale(agir);
  ASSERT_TRUE(EditerSessionRencontreParDialogue(Base, Services, 0));
  EXPECT_EQ(montrees, 2);
  ASSERT_FALSE(Services.Messages.empty());
  EXPECT_EQ(Services.Messages[0], TraduireOuCle("FicRessoNomDejaDansListe"));
  const std::uint32_t cree = SessionRencontreCourante(Base);
  EXPECT_EQ(TSessionRencontre::GetLibelle(Base, cree), "Novembre");
  EXPECT_EQ(Article(cree).Duree, 125);
}

TEST_F(FichesSessionsRencontreTest, TheFocusStartsOnTheModesControlAndEnterMovesItToTheValidation) {
  ChoisirSessionRencontre(Base, Session("Octobre"));
  using TChamp = TBVbsSkinEdit* TFicheCreationSessionRencontre::*;
  const struct {
    std::uint8_t mode;
    TChamp premier;
  } cas[] = {{0, &TFicheCreationSessionRencontre::EditLibelle},
             {1, &TFicheCreationSessionRencontre::PanelDebutSession},
             {2, &TFicheCreationSessionRencontre::PanelDureeSession},
             {3, &TFicheCreationSessionRencontre::PanelDureeRencontre}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(d, nullptr);
      auto* fiche = dynamic_cast<TFicheCreationSessionRencontre*>(d->Cadre());
      ASSERT_NE(fiche, nullptr);
      vu = true;
      QApplication::setActiveWindow(d);
      EXPECT_EQ(QApplication::focusWidget(), fiche->*c.premier);
      TBVbsSkinButton* ok = d->Bouton(BVBOK);
      if (c.mode == 0) {
        // No name yet: Enter in the name and after an entry leave the focus on the name.
        QTest::keyClick(fiche->EditLibelle, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), fiche->EditLibelle);
        fiche->PanelDureeSession->setFocus();
        QTest::keyClicks(fiche->PanelDureeSession, "1h");
        QTest::keyClick(fiche->PanelDureeSession, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), fiche->EditLibelle) << "the validation is not enabled";
        QTest::keyClicks(fiche->EditLibelle, "Novembre");
        QTest::keyClick(fiche->EditLibelle, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ok);
      } else {
        // A value entered with Enter goes on to the validation; one left by a click stays.
        TBVbsSkinEdit* e = fiche->*c.premier;
        e->selectAll();
        QTest::keyClicks(e, c.mode == 3 ? "10" : "1h");
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ok);
        fiche->PanelDureeRencontre->setFocus();
        fiche->EditLibelle->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), fiche->EditLibelle);
      }
      d->Bouton(BVBCancel)->Cliquer();
    });
    (void)EditerSessionRencontreParDialogue(Base, Services, c.mode);
    EXPECT_TRUE(vu);
  }
}

TEST_F(FichesSessionsRencontreTest, TheChooserStripShowsTheSessionsAndTheClassesOfTheCurrentOne) {
  const std::uint32_t a = Session("Octobre");
  (void)Session("Mars");
  ChoisirSessionRencontre(Base, a);
  TModeleClassesSessionRencontre classes(Base, &Services);
  ASSERT_TRUE(classes.AjouterClasses({Ecole.Classes[1]}));
  TFicheChoixSessionRencontre cadre(Base, false, &Services);
  cadre.resize(560, 28);
  cadre.show();
  ASSERT_EQ(cadre.ComboSession->count(), 2);
  EXPECT_EQ(cadre.ComboSession->currentIndex(), 1) << "Octobre after Mars";
  ASSERT_EQ(cadre.ComboClasse->count(), 2);
  EXPECT_EQ(cadre.ComboClasse->currentIndex(), 0);
  EXPECT_EQ(cadre.LabelSession->x(), 5);
  EXPECT_EQ(cadre.ComboSession->x(), cadre.LabelSession->x() + cadre.LabelSession->width() + 5);
  EXPECT_EQ(cadre.LabelClasse->x(), cadre.ComboSession->x() + 200 + 10);
  EXPECT_LE(cadre.ComboSession->width(), 200);
  const QImage image = KitTest::Rendu(cadre, "choix-session-rencontre");
  const QRect texte(cadre.ComboSession->geometry().adjusted(3, 3, -20, -3));
  const auto [g, d] = Etendue(image, texte);
  EXPECT_GT(d - g, 30) << "the chosen session is written";
  // Vertical: the class pair 5 pixels under the session pair.
  TFicheChoixSessionRencontre vertical(Base, true, &Services);
  vertical.resize(260, 45);
  EXPECT_EQ(vertical.ComboClasse->y(), vertical.ComboSession->y() + vertical.ComboSession->height() + 5);
  EXPECT_EQ(vertical.ComboClasse->x(), vertical.ComboSession->x());
}

// The class choice of a session and the teacher choice of a new meeting open the resource
// chooser under their own caption and close text; closed, they choose nothing. The teacher
// choice lists only the teachers offered.
TEST_F(FichesSessionsRencontreTest, TheClassAndTeacherChoicesShowTheirOwnCaptionsAndTheTeachersOffered) {
  const std::unique_ptr<IServicesRencontres> services = CreerServicesRencontresKit(Base);
  ASSERT_GE(Ecole.Professeurs.size(), 3u);
  // The choosers list the extracted resources.
  ASSERT_TRUE(SetExtraitTousGenre(Base, 0, true));
  ASSERT_TRUE(SetExtraitTousGenre(Base, 2, true));
  // Every teacher but the first is offered.
  const std::vector<std::uint32_t> offerts(Ecole.Professeurs.begin() + 1, Ecole.Professeurs.end());
  struct Cas {
    const char* Titre;
    const char* Fermer;
    std::function<bool(std::vector<std::uint32_t>&)> Choisir;
  } const cas[] = {
      {"FicAffListeClasseSessionRencontreClasses", "FicAffListeClasseSessionRencontreFermer",
       [&](std::vector<std::uint32_t>& v) { return services->ChoisirClasses(v); }},
      {"WinAffRencontreProfesseurs", "WinAffRencontreFermer",
       [&](std::vector<std::uint32_t>& v) { return services->ChoisirProfesseursRencontre(offerts, v); }},
  };
  // The elements of the dialog's rows.
  const auto elements = [](TFicheSelection& d) {
    std::vector<std::uint32_t> e;
    for (int ligne = 1; ligne <= d.ListeSelection->RowCount(); ++ligne)
      if (d.Session->Liste.AllerALigne(static_cast<std::uint32_t>(ligne)) && d.Session->Liste.Courante() != nullptr)
        e.push_back(d.Session->Liste.Courante()->Numero);
    return e;
  };
  std::vector<std::uint32_t> listes[2];
  for (std::size_t k = 0; k < 2; ++k) {
    const Cas& c = cas[k];
    QString titre, fermer;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TFicheSelection*>(w);
      ASSERT_NE(d, nullptr) << c.Titre;
      titre = d->Caption();
      fermer = d->BoutonAnnuler->Caption();
      listes[k] = elements(*d);
      d->BoutonAnnulerClick();
    });
    std::vector<std::uint32_t> choisis;
    EXPECT_FALSE(c.Choisir(choisis)) << c.Titre;
    EXPECT_TRUE(choisis.empty()) << c.Titre;
    EXPECT_EQ(titre.toStdString(), TraduireOuCle(c.Titre));
    EXPECT_EQ(fermer.toStdString(), TraduireOuCle(c.Fermer));
    EXPECT_NE(titre.toStdString(), c.Titre) << "the caption is in the dictionary";
    EXPECT_FALSE(listes[k].empty()) << c.Titre;
  }
  for (const std::uint32_t p : listes[1])
    EXPECT_NE(std::ranges::find(offerts, p), offerts.end()) << "only the teachers offered are listed: " << p;
  ASSERT_FALSE(listes[1].empty());
  // An offered teacher picked comes back.
  const std::uint32_t pris = listes[1].back();
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheSelection*>(w);
    ASSERT_NE(d, nullptr);
    const std::uint32_t ligne = d->Session->Liste.LigneDeElement(0, pris);
    ASSERT_NE(ligne, 0u);
    d->ListeSelection->SelectionnerLigne(static_cast<int>(ligne));
    d->BoutonValiderClick();
  });
  std::vector<std::uint32_t> choisis;
  EXPECT_TRUE(services->ChoisirProfesseursRencontre(offerts, choisis));
  EXPECT_EQ(choisis, std::vector<std::uint32_t>{pris});
}

}  // namespace
}  // namespace brevanor::test
