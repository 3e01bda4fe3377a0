// The meeting session windows built through their registration on a product base whose
// sessions and class links are made by the orders, installed offscreen and painted: the
// sessions with their name at the cell's left and their start at its right, the classes of the
// current session below them with their main teacher, the creation rows; in consultation no
// creation row. The session dialog opened in creation: a taken name keeps it open with the
// user's entries, a free one creates the session; its focus by mode and after Enter. The
// chooser strip's two combos. The class and teacher choices of the meetings with their own
// caption and close text.
#include <gtest/gtest.h>

#include <set>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <map>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheCreationSessionRencontre.h"
#include "meetings/ui/meetings/FicheListeRencontre.h"
#include "model/courses/Professeurs.h"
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
#include "ui/kit/windows/Messages.h"
#include "model/reference/year/Periodes.h"
#include "model/orders/ResultatParCode.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/ModificationsListes.h"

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

  // The window as the sessions' display's current list (a reference of the test's own keeps it
  // from being freed by the kit); undone at the end of the test.
  void Afficher() {
    Fiche->_AddRef();
    SelectionsParGenre()[GenreSessionsRencontre].ListeCourante = ReferenceListe(Fiche.get());
  }
  void Masquer() {
    TypeInfosListe& infos = SelectionsParGenre()[GenreSessionsRencontre];
    infos.ListeCourante = infos.ListeParDefaut;
    infos.Selection.Liberer();
  }
  static QRect Ecran(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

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
  EXPECT_EQ(l.GetLargeurColonneNommee("1"), 84);
  EXPECT_EQ(l.GetLargeurColonneNommee("3"), 42);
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

// The class choice of a session and the teacher choice of a new meeting open the selection
// dialog under their own caption and close text; closed, they choose nothing. The teacher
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
       [&](std::vector<std::uint32_t>& v) { return services->ChoisirClasses(v, {}); }},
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

// The teacher choice of a new meeting: one 120-pixel column of names and first names, only the
// teachers offered, several picked and validated; beside the top-left corner of the students'
// list when that list shows. Nothing offered: no dialog, the titled information and no choice.
TEST_F(FichesSessionsRencontreTest, TheTeacherChoiceListsTheOfferedTeachersByNameBesideTheStudentsList) {
  const std::unique_ptr<IServicesRencontres> services = CreerServicesRencontresKit(Base);
  ASSERT_GE(Ecole.Professeurs.size(), 3u);
  // The first teacher is already met by the family.
  const std::vector<std::uint32_t> offerts(Ecole.Professeurs.begin() + 1, Ecole.Professeurs.end());
  Hote = std::make_unique<QWidget>();
  Hote->setGeometry(40, 30, 400, 300);
  TFicheListeRencontre eleves(Base, nullptr, nullptr, GenreElevesRencontre);
  eleves.Installer(Hote.get(), 0);
  Hote->show();
  eleves._AddRef();
  TypeInfosListe& infos = SelectionsParGenre()[GenreElevesRencontre];
  infos.ListeCourante = ReferenceListe(&eleves);
  const QPoint coin = eleves.Liste()->mapToGlobal(QPoint(0, 0));
  ASSERT_GT(coin.y(), 0);
  std::vector<std::uint32_t> lignes;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheSelection*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("WinAffRencontreProfesseurs"));
    EXPECT_EQ(d->BoutonAnnuler->Caption().toStdString(), TraduireOuCle("WinAffRencontreFermer"));
    TBVSkinListe& l = *d->ListeSelection;
    EXPECT_EQ(l.NombreColonnesNommees(), 1);
    EXPECT_EQ(l.GetLargeurColonneNommee("1"), 120);
    EXPECT_EQ(l.ListeInterne()->Options() & (goVertLine | goFixedVertLine | goHorzLine), goHorzLine);
    for (int ligne = 1; ligne <= l.RowCount(); ++ligne)
      if (d->Session->Liste.AllerALigne(static_cast<std::uint32_t>(ligne)) && d->Session->Liste.Courante() != nullptr)
        lignes.push_back(d->Session->Liste.Courante()->Numero);
    // Right of the 100-pixel rectangle at the list's corner, 12 pixels above its top unless
    // the dialog would then leave the screen.
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(d->x(), coin.x() + 100);
    if (coin.y() - 12 + d->height() <= ecran.height()) {
      EXPECT_EQ(d->y(), coin.y() - 12);
    }
    // The first row's cell shows the teacher's name and first name.
    if (lignes.empty()) return d->BoutonAnnulerClick();
    const QImage image = KitTest::Rendu(*d, "choix-professeurs-rencontre");
    const TRect c = l.RectangleDeCellule(0, 0);
    const QRect cellule = QRect(c.Left, c.Top, 120, c.Hauteur()).translated(l.ListeInterne()->mapTo(d, QPoint(0, 0)));
    const auto [g, dr] = Etendue(image, cellule.adjusted(1, 1, -1, -1));
    const QString nom = QString::fromStdString(TAccesProfesseurs::GetNomFormate(Base, lignes.front(), 2));
    EXPECT_NEAR(dr - g, std::min(QFontMetrics(l.ListeInterne()->font()).horizontalAdvance(nom), 116), 4)
        << nom.toStdString();
    // Two teachers picked.
    l.SelectionnerLigne(1);
    l.SelectionnerLigne(2);
    EXPECT_EQ(l.NombreLignesSelectionnees(), 2);
    d->BoutonValiderClick();
  });
  std::vector<std::uint32_t> choisis;
  EXPECT_TRUE(services->ChoisirProfesseursRencontre(offerts, choisis));
  std::ranges::sort(lignes);
  std::vector<std::uint32_t> offertsTries = offerts;
  std::ranges::sort(offertsTries);
  EXPECT_EQ(lignes, offertsTries) << "every teacher offered and no other";
  ASSERT_EQ(choisis.size(), 2u);
  for (const std::uint32_t p : choisis) EXPECT_TRUE(std::ranges::binary_search(offertsTries, p));
  EXPECT_NE(choisis[0], choisis[1]);
  infos.ListeCourante = infos.ListeParDefaut;
  infos.Selection.Liberer();
  eleves.Detacher();
  // Nothing offered: the dialog has no row and nothing is chosen.
  bool ouvert = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    if (auto* d = dynamic_cast<TFicheSelection*>(w)) ouvert = true, d->BoutonAnnulerClick();
  });
  choisis.clear();
  TEnregistreurMessages messages;
  EXPECT_FALSE(services->ChoisirProfesseursRencontre({}, choisis));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinAffRencontreLesResponsablesRencontrent"));
  EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("WinAffRencontreCreationImpossible"));
  // A modal window of the test's own takes the watch left unused.
  QWidget temoin;
  temoin.setWindowModality(Qt::ApplicationModal);
  temoin.show();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(ouvert);
  EXPECT_TRUE(choisis.empty());
}

// The painters' margins: 2 beside the name and the day, 5 beside the times; the day in the
// list's active cell on white; the classes' cells on the skin's list background, in the
// layout's font and row height.
TEST_F(FichesSessionsRencontreTest, CellsKeepTheirMarginsTheActiveDayIsWhiteAndTheClassesTakeTheLayoutsFont) {
  const std::uint32_t a = Session("Octobre"), b = Session("Mars");
  ChoisirSessionRencontre(Base, a);
  TModeleClassesSessionRencontre classes(Base, &Services);
  ASSERT_TRUE(classes.AjouterClasses({Ecole.Classes[0]}));
  Ouvrir();
  TBVSkinListe& l = *Fiche->ListeSessions;
  ASSERT_EQ(Fiche->SessionDeLigne(2), a);
  ASSERT_EQ(Fiche->SessionDeLigne(3), b);
  // The active cell is the day of the selected row.
  const int jour = l.NumeroColonneAffichee(l.GetRangColonneNommee("2")) - 1;
  l.ListeInterne()->DeplacerCourante(jour, 2, true);
  const QImage image = KitTest::Rendu(*Hote, "liste-sessions-rencontres-marges");
  struct Cas {
    const char* Colonne;
    bool ADroite;
    int Marge;
  } const cas[] = {{"1", false, 2}, {"2", true, 2}, {"3", true, 5}, {"4", true, 5}, {"5", true, 5}};
  for (const Cas& c : cas) {
    const QRect cellule = Cellule(l, c.Colonne, 3);
    const auto [g, d] = Etendue(image, cellule);
    ASSERT_LT(g, d) << c.Colonne;
    // The cell read is one pixel inside the list's own.
    const int ecart = c.ADroite ? cellule.right() + 1 - d : g - cellule.left() + 1;
    EXPECT_GE(ecart, c.Marge) << c.Colonne;
    EXPECT_LE(ecart, c.Marge + 2) << c.Colonne;
  }
  const QRect jourActif = Cellule(l, "2", 2), debut = Cellule(l, "3", 2);
  EXPECT_EQ(image.pixel(jourActif.left() + 1, jourActif.bottom() - 1), qRgb(255, 255, 255));
  EXPECT_NE(image.pixel(debut.left() + 1, debut.bottom() - 1), qRgb(255, 255, 255)) << "the rest of the row is selected";
  const auto [gj, dj] = Etendue(image, jourActif);
  EXPECT_GT(dj - gj, 20) << "the day is written dark on the white";
  TBVSkinListe& k = *Fiche->ListeClasseSession;
  const QRect classe = Cellule(k, "2", 2);
  EXPECT_EQ(QColor(image.pixel(classe.right() - 2, classe.center().y())),
            VersQColor(TBVSkinListe::CouleurFondSkinListe(k.ListeInterne())));
  const TInfosDisposition d = CalculerDisposition(900, 520, true);
  TRect zone{0, 0, Hote->width(), Hote->height()};
  Fiche->Placer(d, zone);
  EXPECT_EQ(k.ListeInterne()->font().pointSize(), d.TaillePolice);
  EXPECT_EQ(k.RectangleDeCellule(0, 2).Hauteur(), d.HauteurLigne);
}

// The creation rows' own labels take their sizes: the sessions' 8 with the large fonts, the
// classes' the layout's (10 at the largest level); both 7 without the large fonts.
TEST_F(FichesSessionsRencontreTest, TheCreationRowsLabelsTakeTheirSizesByTheLargeFontsAndTheLevel) {
  ChoisirSessionRencontre(Base, Session("Octobre"));
  Ouvrir();
  ASSERT_FALSE(Fiche->PanelFenetreClasseRencontre->isHidden());
  // The height of the dark ink in a list's creation row.
  const auto encre = [this](TBVSkinListe& l, const QImage& image) {
    const TRect rangee = l.RectangleDeCellule(0, l.FixedRows() - 1);
    const QRect r = QRect(0, rangee.Top, l.ListeInterne()->width(), rangee.Hauteur())
                        .translated(l.ListeInterne()->mapTo(Hote.get(), QPoint(0, 0)))
                        .adjusted(0, 1, 0, -1);
    int haut = r.bottom() + 1, bas = r.top() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 110) {
          haut = std::min(haut, y);
          bas = std::max(bas, y);
        }
    return bas < haut ? 0 : bas - haut + 1;
  };
  struct Cas {
    bool Grandes;
    int Largeur, Hauteur;
    int Sessions, Classes;
  } const cas[] = {{false, 1400, 700, 7, 7}, {true, 1400, 700, 8, 10}, {true, 500, 300, 8, 8}};
  std::map<int, int> encreClasses;
  int encreSessions7 = 0, encreSessions8 = 0;
  for (const Cas& c : cas) {
    Application.Grandes = c.Grandes;
    TRect zone{0, 0, Hote->width(), Hote->height()};
    Fiche->Placer(CalculerDisposition(c.Largeur, c.Hauteur, c.Grandes), zone);
    EXPECT_EQ(Fiche->ListeSessions->TaillePoliceCreation(), c.Sessions) << c.Grandes << c.Largeur;
    EXPECT_EQ(Fiche->ListeClasseSession->TaillePoliceCreation(), c.Classes) << c.Grandes << c.Largeur;
    const QImage image = KitTest::Rendu(*Hote, c.Grandes ? "creation-sessions-grandes" : "creation-sessions-petites");
    encreClasses[c.Classes] = encre(*Fiche->ListeClasseSession, image);
    (c.Sessions == 7 ? encreSessions7 : encreSessions8) = encre(*Fiche->ListeSessions, image);
  }
  ASSERT_GT(encreClasses[7], 0);
  EXPECT_GT(encreClasses[10], encreClasses[7] + 1) << "the classes' label at 10 points is taller than at 7";
  EXPECT_GE(encreClasses[10], encreClasses[8]);
  ASSERT_GT(encreSessions7, 0);
  EXPECT_GE(encreSessions8, encreSessions7);
}

// Placed by a display of the meetings' work group, the sessions take the widths of the level
// from their saved column settings (list 32) and the layout's font.
TEST_F(FichesSessionsRencontreTest, PlacedInADisplayTheSessionsTakeTheirLevelsWidthsAndFont) {
  (void)Session("Octobre");
  struct TCompositionEssai : TCompositionAffichage {
    using TCompositionAffichage::TCompositionAffichage;
    void Montrer(TAffichageApp* a) { Affichage = a; }
  };
  TCatalogueColonnesMemoire catalogue;
  CatalogueColonnesListes() = &catalogue;
  TGroupesDeTravailApp groupes;
  TAffichageApp* liste = TAffichageApp::Creer(
      TOngletApp::Creer(TGroupeDeTravailApp::Creer(&groupes, "RENC")->Onglets(), "SESS")->Affichages(), "LISTE");
  liste->Genre = GenreSessionsRencontre;
  TCompositionEssai composition(&groupes);
  composition.Montrer(liste);
  Hote = std::make_unique<QWidget>();
  Hote->resize(700, 420);
  Fiche.reset(dynamic_cast<TFicheListeSessionRencontre*>(ConstruireFiche("TFicheListeSessionRencontre")));
  ASSERT_NE(Fiche, nullptr);
  Fiche->SetComposition(&composition);
  Fiche->Installer(Hote.get(), 0);
  TInfosDisposition d;
  d.IndexNiveau = 3;
  d.TaillePolice = 9;
  d.HauteurLigne = 18;
  TRect zone{0, 0, 700, 420};
  Fiche->Placer(d, zone);
  TBVSkinListe& l = *Fiche->ListeSessions;
  const std::pair<const char*, int> largeurs[] = {{"1", 120}, {"2", 65}, {"3", 65}, {"4", 60}, {"5", 70}};
  for (const auto& [colonne, largeur] : largeurs) EXPECT_EQ(l.GetLargeurColonneNommee(colonne), largeur) << colonne;
  EXPECT_EQ(l.ListeInterne()->font().pointSize(), 9);
  EXPECT_EQ(l.RectangleDeCellule(0, 2).Hauteur(), 18);
  Fiche->SetComposition(nullptr);
  composition.Montrer(nullptr);
  CatalogueColonnesListes() = nullptr;
}

// A dragged session is named by the current session; a dragged class by its name, white on red.
TEST_F(FichesSessionsRencontreTest, TheGhostsNameTheCurrentSessionAndTheDraggedClassWhiteOnRed) {
  (void)Session("Octobre");
  const std::uint32_t b = Session("Mars");
  ChoisirSessionRencontre(Base, b);
  TModeleClassesSessionRencontre classes(Base, &Services);
  ASSERT_TRUE(classes.AjouterClasses({Ecole.Classes[1]}));
  Ouvrir();
  const auto glisser = [&](TBVSkinListe& liste, const char* colonne, int ligne) {
    QWidget* w = liste.ListeInterne();
    const QRect c = Cellule(liste, colonne, ligne).translated(-w->mapTo(Hote.get(), QPoint(0, 0)));
    const auto souris = [&](QEvent::Type t, QPoint q) {
      const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent e(t, q, w->mapToGlobal(q), Qt::LeftButton, tenus, {});
      QApplication::sendEvent(w, &e);
    };
    souris(QEvent::MouseButtonPress, c.center());
    souris(QEvent::MouseMove, c.center() + QPoint(0, 10));
    EXPECT_NE(Kit->FantomeCourant, nullptr);
    const QString texte = Kit->FantomeCourant != nullptr ? Kit->FantomeCourant->Texte : QString();
    const std::pair<TColor, TColor> couleurs =
        Kit->FantomeCourant != nullptr ? std::pair{Kit->FantomeCourant->Couleur, Kit->FantomeCourant->CouleurPolice}
                                       : std::pair<TColor, TColor>{};
    souris(QEvent::MouseButtonRelease, c.center());
    return std::pair{texte, couleurs};
  };
  EXPECT_EQ(glisser(*Fiche->ListeSessions, "3", 3).first.toStdString(), "Mars");
  const auto [texte, couleurs] = glisser(*Fiche->ListeClasseSession, "1", 2);
  EXPECT_EQ(texte.toStdString(), TAccesClasses::GetNom(Base, Ecole.Classes[1]));
  EXPECT_EQ(couleurs.first, TColor{0x0000FF});
  EXPECT_EQ(couleurs.second, TColor{0xFFFFFF});
}

// The kit's calls on the sessions' display: a replaced selection selects the rows of the
// sessions listed and makes the first current; select-all reads every row back; a listed
// session is found; the counts.
TEST_F(FichesSessionsRencontreTest, TheKitsSelectionCallsReadAndApplyTheSessionsRows) {
  const std::uint32_t a = Session("Octobre"), b = Session("Mars", 990), c = Session("Avril");
  ChoisirSessionRencontre(Base, b);
  Ouvrir();
  Afficher();
  TServicesModificationsListesKit kit;
  kit.RemplacerSelection(GenreSessionsRencontre, {c, 9999, a});
  TBVSkinListe& l = *Fiche->ListeSessions;
  EXPECT_EQ(l.NombreLignesSelectionnees(), 2);
  EXPECT_TRUE(l.ListeInterne()->LigneEstSelectionnee(1));
  EXPECT_TRUE(l.ListeInterne()->LigneEstSelectionnee(3));
  // The kit's selection holds the sessions in number order: the first is the current one.
  EXPECT_EQ(SessionRencontreCourante(Base), a);
  EXPECT_EQ(ContexteRencontres(Base).FicheSessionRencontre.DebutSession, 1020) << "its record copied";
  TypeTableauIndices lus;
  lus.Initialiser();
  EXPECT_EQ(Fiche->ElementsSelectionnes(lus), 2);
  EXPECT_EQ(Fiche->Compter().Selectionnees, 2u);
  kit.SelectionnerToutesLesLignes(GenreSessionsRencontre);
  EXPECT_EQ(kit.ElementsSelectionnes(GenreSessionsRencontre), (std::vector<std::uint32_t>{a, b, c}));
  const TComptesListe comptes = Fiche->Compter();
  EXPECT_EQ(comptes.Total, 3u);
  EXPECT_EQ(comptes.Lignes, 3u);
  EXPECT_EQ(comptes.Selectionnees, 3u);
  std::uint32_t n = 9, n2 = 9;
  std::uint8_t g = 0, g2 = 0;
  EXPECT_TRUE(Fiche->RessourceDElement(b, n, g, n2, g2));
  EXPECT_EQ(n, b);
  EXPECT_EQ(n2, b);
  EXPECT_FALSE(Fiche->RessourceDElement(9999, n, g, n2, g2));
  EXPECT_EQ(n, 0u);
  kit.RemplacerSelection(GenreSessionsRencontre, {b});
  EXPECT_EQ(SessionRencontreCourante(Base), b);
  EXPECT_EQ(ContexteRencontres(Base).FicheSessionRencontre.DebutSession, 990);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 1);
  Masquer();
}

// A refresh selects again every session the list had selected while the selection is kept, and
// the marked sessions once it is not; the current session alone when none of them is left.
TEST_F(FichesSessionsRencontreTest, ARefreshSelectsAgainTheSelectedOrMarkedSessions) {
  const std::uint32_t a = Session("Octobre"), b = Session("Mars", 990), c = Session("Avril");
  ChoisirSessionRencontre(Base, b);
  Ouvrir();
  Afficher();
  TServicesModificationsListesKit kit;
  kit.RemplacerSelection(GenreSessionsRencontre, {c, a});
  TBVSkinListe& l = *Fiche->ListeSessions;
  // The sessions of the selected rows, in number order.
  const auto selectionnees = [&] {
    std::set<std::uint32_t> s;
    for (int k = 1; k <= l.NombreLignesSelectionnees(); ++k)
      s.insert(Fiche->SessionDeLigne(l.LigneSelectionnee(k) + l.FixedRows() - 1));
    return s;
  };
  ASSERT_EQ(selectionnees(), (std::set<std::uint32_t>{a, c}));
  bool& garde = EtatAffichages().MarquageSelection;
  const bool avant = garde;
  garde = true;
  Fiche->Actualiser(0);
  EXPECT_EQ(selectionnees(), (std::set<std::uint32_t>{a, c})) << "both rows kept, not the current one alone";
  garde = false;
  TypeTableauIndices& marques = SelectionsParGenre()[GenreSessionsRencontre].SelectionReference;
  marques.Reinitialiser();
  marques.Ajouter(b);
  marques.Ajouter(c);
  Fiche->Actualiser(0);
  EXPECT_EQ(selectionnees(), (std::set<std::uint32_t>{b, c})) << "the marked sessions";
  marques.Reinitialiser();
  marques.Ajouter(9999);
  Fiche->Actualiser(0);
  EXPECT_EQ(selectionnees(), (std::set<std::uint32_t>{SessionRencontreCourante(Base)})) << "the current session alone";
  garde = avant;
  Masquer();
}

// The period chooser: the selection dialog under its own caption and cancel text, one bold
// column of 140 pixels with the periods in name order, beside the sessions' list; the chosen
// row's period becomes the session's.
TEST_F(FichesSessionsRencontreTest, ThePeriodChooserListsThePeriodsByNameBesideTheListAndSetsTheChosenOne) {
  TResultatParCode* r = nullptr;
  std::uint32_t t2 = 0, t1 = 0;
  ASSERT_TRUE(CreerPeriode(Base, "Trimestre 2", TypeDomaineHebdomadaire::Intervalle(14, 26), &r, 0, &t2));
  ASSERT_TRUE(CreerPeriode(Base, "Trimestre 1", TypeDomaineHebdomadaire::Intervalle(1, 13), &r, 0, &t1));
  delete r;
  const std::uint32_t s = Session("Octobre");
  ChoisirSessionRencontre(Base, s);
  const auto periodes = PeriodesChoixSessionRencontre(Base);
  ASSERT_GE(periodes.size(), 3u);
  for (std::size_t i = 1; i < periodes.size(); ++i)
    EXPECT_LE(TPeriode::GetNom(Base, periodes[i - 1].first), TPeriode::GetNom(Base, periodes[i].first));
  const auto t1Rang = std::ranges::find_if(periodes, [&](const auto& p) { return p.first == t1; }) - periodes.begin();
  Ouvrir();
  Afficher();
  const std::unique_ptr<IServicesRencontres> services = CreerServicesRencontresKit(Base);
  TModeleListeSessionsRencontre modele(Base, services.get());
  const QRect liste = Ecran(Fiche->ListeSessions);
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheSelection*>(w);
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("WinAffSessionRencontrePeriodeSession"));
    EXPECT_EQ(d->BoutonAnnuler->Caption().toStdString(), TraduireOuCle("WinAffSessionRencontreAnnuler"));
    TBVSkinListe& l = *d->ListeSelection;
    EXPECT_EQ(l.NombreColonnesNommees(), 1);
    EXPECT_EQ(l.GetLargeurColonneNommee("1"), 140);
    EXPECT_EQ(l.RowCount(), static_cast<int>(periodes.size()));
    EXPECT_FALSE(QRect(d->pos(), d->size()).intersects(liste)) << "beside the sessions' list";
    const QImage image = KitTest::Rendu(*d, "choix-periode-session-rencontre");
    const TRect c = l.RectangleDeCellule(0, static_cast<int>(t1Rang));
    const QRect cellule = QRect(c.Left, c.Top, 140, c.Hauteur()).translated(l.ListeInterne()->mapTo(d, QPoint(0, 0)));
    const auto [g, dr] = Etendue(image, cellule.adjusted(1, 1, -1, -1));
    QFont gras = l.ListeInterne()->font();
    gras.setBold(true);
    EXPECT_NEAR(dr - g, QFontMetrics(gras).horizontalAdvance("Trimestre 1"), 3) << "in bold";
    l.SelectionnerLigne(static_cast<int>(t1Rang) + 1);
    d->BoutonValiderClick();
  });
  EXPECT_TRUE(modele.EditerPeriode(s));
  EXPECT_TRUE(vu);
  EXPECT_EQ(Article(s).Periode, t1);
  Masquer();
}

// The class chooser: a typed text finds the first class at or after it, a click on a row
// validates with that class, beside the rectangle given.
TEST_F(FichesSessionsRencontreTest, TheClassChooserFindsTheTypedClassAndAClickValidatesIt) {
  const std::unique_ptr<IServicesRencontres> services = CreerServicesRencontresKit(Base);
  std::vector<std::string> noms;
  for (const std::uint32_t c : Ecole.Classes) noms.push_back(TAccesClasses::GetNom(Base, c));
  std::ranges::sort(noms);
  ASSERT_GE(noms.size(), 3u);
  const TRect ancre{100, 100, 300, 200};
  std::uint32_t cliquee = 0;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TFicheSelection*>(w);
    ASSERT_NE(d, nullptr);
    TBVSkinListe& l = *d->ListeSelection;
    // Closed in every case, for the run to go on.
    struct Fermeture {
      TFicheSelection* D;
      ~Fermeture() {
        if (D->isVisible()) D->BoutonAnnulerClick();
      }
    } fermeture{d};
    // The school's classes are not extracted: the user unticks "only the extracted ones".
    d->CheckBoxExtrait->SetCoche(false);
    d->CheckBoxExtrait->OnClick(d->CheckBoxExtrait);
    ASSERT_EQ(l.RowCount(), static_cast<int>(noms.size()));
    EXPECT_EQ(l.GetLargeurColonneNommee("1"), 138);
    EXPECT_GE(d->x(), ancre.Right) << "right of the rectangle";
    ASSERT_TRUE(l.SurParseur);
    // The rows' classes, read from the dialog's own table.
    const auto classeDeLigne = [&](int ligne) {
      TListeSelection& table = d->Session->Liste;
      return table.AllerALigne(static_cast<std::uint32_t>(ligne)) && table.Courante() != nullptr
                 ? TAccesClasses::GetNom(Base, table.Courante()->Numero)
                 : std::string();
    };
    struct Cas {
      std::string Tape, Attendu;
    } const cas[] = {
        {"", noms[0]},
        {noms[1], noms[1]},
        {QString::fromStdString(noms[2]).toLower().toStdString(), noms[2]},
        {noms[1] + "0", noms[2]},
    };
    for (const Cas& c : cas) EXPECT_EQ(classeDeLigne(l.SurParseur(&l, QString::fromStdString(c.Tape))), c.Attendu) << c.Tape;
    EXPECT_EQ(l.SurParseur(&l, "ZZZZZ"), l.RowCount()) << "none after it: the row count";
    ASSERT_TRUE(l.ListeInterne()->EditerCelluleCourante({0, 1}));
    cliquee = TAccesClasses::NumeroDeNom(Base, classeDeLigne(2));
  });
  std::vector<std::uint32_t> choisies;
  EXPECT_TRUE(services->ChoisirClasses(choisies, ancre));
  EXPECT_EQ(choisies, (std::vector<std::uint32_t>{cliquee})) << "the click validated its row";
}

}  // namespace
}  // namespace brevanor::test
