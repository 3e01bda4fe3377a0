// The meeting card opened offscreen on a base whose meetings are made by the orders: its five
// lists take the sections' rows, a list's selection is the chosen item (kept through a rebuild
// only for a teacher or a guardian), editing is allowed again by every rebuild, and a redisplay
// runs only when asked. Painted: the teacher's row shows its text and its count; the card and
// its info panel in the skin's colours. Activated, it goes back on top without taking the
// activation from another window; its subject chooser has the card's caption and cancel text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/Contraintes.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Skin.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor::test {
namespace {

class FicheRencontreTest : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
  }
  void TearDown() override {
    DetruireFicheRencontreProgramme();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiRencontres::TearDown();
  }
  // The ink (pixels far darker than the background) inside a rectangle of the card.
  static int Encre(const QImage& image, const QRect& r, int seuil = 120) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < seuil) ++n;
    return n;
  }
  // The pixels of a colour close to (r, g, b) inside a rectangle.
  static int Teinte(const QImage& image, const QRect& zone, int r, int g, int b) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) {
        if (!image.rect().contains(x, y)) continue;
        const QRgb c = image.pixel(x, y);
        if (std::abs(qRed(c) - r) < 40 && std::abs(qGreen(c) - g) < 40 && std::abs(qBlue(c) - b) < 40) ++n;
      }
    return n;
  }
  QRect CelluleCarte(TFicheRencontre& carte, int liste, int colonne, int ligne) {
    TBVMListe* l = carte.MultiListes->Liste(liste);
    const TRect c = l->RectangleDeCellule(colonne, ligne);
    return QRect(c.Left, c.Top, c.Largeur(), c.Hauteur())
        .translated(l->ListeInterne()->mapTo(&carte, QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }

  // The program's card rebuilt on two meetings of the first teacher, at 17:10 and 17:40.
  void CarteDeDeuxRencontres() {
    const std::uint32_t s = Session("Octobre");
    const std::uint32_t p = Ecole.Professeurs[0];
    const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], p, 1030, 30), b = Rencontre(s, Ecole.Eleves[1], p, 1060, 30);
    TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
    c.Reinitialiser(Base, s);
    ASSERT_TRUE(c.Ajouter(Base, a));
    ASSERT_TRUE(c.Ajouter(Base, b));
    FicheRencontreProgramme().Reconstruire(Base, true);
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
};

TEST_F(FicheRencontreTest, TheListsTakeTheSectionsAndTheirSelectionIsTheChosenItem) {
  {
    TFicheRencontre neuve;
    EXPECT_EQ(neuve.LabelDuree->Caption().toStdString(), TraduireOuCle("FicRubriqueRencontreDuree"));
    EXPECT_TRUE(neuve.EditionAutorisee());
    EXPECT_EQ(neuve.MultiListes->ListCount(), 5);
  }
  ASSERT_NO_FATAL_FAILURE(CarteDeDeuxRencontres());
  const std::uint32_t p = Ecole.Professeurs[0];
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  TFicheRencontre& carte = FicheRencontreProgramme();
  ASSERT_TRUE(carte.isVisible());
  // Each list holds its section: the title row, then its elements.
  for (std::uint8_t section = 0; section < NombreSectionsFicheRencontre; ++section)
    EXPECT_EQ(carte.MultiListes->NombreLignes(section + 1), static_cast<int>(c.Section(section).size()))
        << int(section);
  ASSERT_EQ(carte.LignesListe(2).size(), 2u);
  EXPECT_EQ(carte.LignesListe(2)[1].Nombre, "2") << "the teacher once, involved twice";
  EXPECT_EQ(carte.LignesListe(3).size(), 3u);
  EXPECT_EQ(carte.LabelDuree->Caption().toStdString(), carte.Duree);
  EXPECT_GE(carte.height(), carte.HauteurMinimale());

  // Painted: the teacher's row shows its name and its count, the filler column nothing.
  const QImage image = KitTest::Rendu(carte, "fiche-rencontre-listes");
  EXPECT_GT(Encre(image, CelluleCarte(carte, 2, 0, 1)), 5) << "the teacher's name";
  EXPECT_GT(Encre(image, CelluleCarte(carte, 2, 1, 1)), 3) << "its count";
  EXPECT_GT(Encre(image, CelluleCarte(carte, 2, 0, 0), 200), 5) << "the list's title";
  // Every row shown: the last student's row lies inside the card, above its bottom margin.
  EXPECT_LT(CelluleCarte(carte, 3, 0, 2).bottom(), carte.height() - 4);
  EXPECT_GT(Encre(image, CelluleCarte(carte, 3, 0, 2)), 5) << "the second student";

  // Choosing the teacher: kept through a rebuild; a student is forgotten by one.
  TBVMListe* professeurs = carte.MultiListes->Liste(2);
  professeurs->SelectionnerLigne(1);
  carte.MultiListes->SurSelection(professeurs);
  EXPECT_EQ(carte.ElementChoisi().Section, SectionProfesseursRencontre);
  EXPECT_EQ(carte.ElementChoisi().Element, p);
  carte.Reconstruire(Base, false);
  EXPECT_EQ(carte.ElementChoisi().Element, p);
  TBVMListe* eleves = carte.MultiListes->Liste(3);
  eleves->SelectionnerLigne(2);
  carte.MultiListes->SurSelection(eleves);
  EXPECT_EQ(carte.ElementChoisi().Section, SectionElevesRencontre);
  EXPECT_EQ(carte.ElementChoisi().Element, Ecole.Eleves[1]);
  carte.Reconstruire(Base, false);
  EXPECT_EQ(carte.ElementChoisi().Element, 0u);
  // The title row is no item.
  eleves->ViderSelection();
  eleves->SelectionnerLigne(0);
  carte.MultiListes->SurSelection(eleves);
  EXPECT_EQ(carte.ElementChoisi().Element, 0u);

  // Editing refused stays so until the next rebuild or refresh of the lists.
  carte.AutoriserEdition(false);
  EXPECT_FALSE(carte.EditionAutorisee());
  carte.RafraichirListes();
  EXPECT_TRUE(carte.EditionAutorisee());
}

TEST_F(FicheRencontreTest, ARedisplayRunsOnlyWhenAskedAndAnEmptySelectionStaysHiddenWhenSoAsked) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0]);
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  TFicheRencontre& carte = FicheRencontreProgramme();
  carte.Reafficher(Base, false);
  EXPECT_FALSE(carte.isVisible()) << "not asked";
  ASSERT_TRUE(c.Ajouter(Base, a));
  carte.AReafficher = true;
  carte.Reafficher(Base, true);
  EXPECT_TRUE(carte.isVisible());
  EXPECT_FALSE(carte.AReafficher);
  EXPECT_EQ(carte.Titre, "1 " + TraduireOuCle("FicRubriqueRencontreRencontre"));
  EXPECT_TRUE(carte.ImageEtatRencontre->isVisible()) << "one unplaced meeting shows its state";
  EXPECT_EQ(carte.Image, std::string("EtatNonPlace"));
  EXPECT_TRUE(carte.PanelLegendeInfos->geometry().contains(carte.ImageEtatRencontre->geometry()))
      << "the picture sits in the panel, off the title";
  EXPECT_FALSE(carte.ImageEtatRencontre->geometry().intersects(carte.LabelTitre->geometry()));

  ASSERT_TRUE(c.Retirer(a));
  carte.AReafficher = true;
  carte.Reafficher(Base, true);
  EXPECT_FALSE(carte.isVisible()) << "no meeting left";
  EXPECT_TRUE(carte.LignesListe(1).empty());
  carte.AReafficher = true;
  carte.Reafficher(Base, false);
  EXPECT_TRUE(carte.isVisible()) << "shown even empty";
  EXPECT_EQ(carte.Titre, "");
  EXPECT_FALSE(carte.LabelDuree->isVisible());
}

// A subject row's edit request: the card's meetings of that subject take the one chosen and
// come back into the card; the other meetings keep theirs; nothing without a choice, on the
// title row or while editing is refused.
TEST_F(FicheRencontreTest, ChangingASubjectFromTheCardResubjectsOnlyItsMeetings) {
  struct : TServicesRencontresEssai {
    std::uint32_t Matiere = 0;
    std::vector<std::string> Cles;  // the caption and cancel keys of each choice
    TRect Ancre;
    bool ChoisirMatiereRencontre(std::uint32_t& m, const std::string& titre, const std::string& annuler,
                                 const TRect& ancre) override {
      Cles.insert(Cles.end(), {titre, annuler});
      Ancre = ancre;
      return m = Matiere, m != 0;
    }
  } services;
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0]),
                      b = Rencontre(s, Ecole.Eleves[1], Ecole.Professeurs[0]),
                      autre = Rencontre(s, Ecole.Eleves[2], Ecole.Professeurs[1]);
  const std::uint32_t m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1], m2 = Ecole.Matieres[2];
  TEditionRencontres edition(Base, &services);
  services.Matiere = m0;
  ASSERT_TRUE(edition.ModifierMatiere({a, b}));
  services.Matiere = m1;
  ASSERT_TRUE(edition.ModifierMatiere({autre}));
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  for (const std::uint32_t n : {a, b, autre}) ASSERT_TRUE(c.Ajouter(Base, n));
  TFicheRencontre& carte = FicheRencontreProgramme();
  carte.Services = &services;
  carte.Reconstruire(Base, true);
  ASSERT_EQ(carte.LignesListe(1).size(), 3u);
  ASSERT_EQ(carte.LignesListe(1)[1].Element, m0);
  const int actualisations = services.Actualisations;

  services.Matiere = 0;
  EXPECT_FALSE(carte.ChangerMatiere(1)) << "nothing chosen";
  services.Matiere = m2;
  EXPECT_FALSE(carte.ChangerMatiere(0)) << "the title row";
  carte.AutoriserEdition(false);
  EXPECT_FALSE(carte.ChangerMatiere(1)) << "editing refused";
  carte.AutoriserEdition(true);
  EXPECT_EQ(ArticleRencontre(a).PointeurMatiere, m0);

  services.Cles.clear();
  ASSERT_TRUE(carte.ChangerMatiere(1));
  EXPECT_EQ(services.Cles, (std::vector<std::string>{"FicRubriqueRencontreSelecMatiere", "FicRubriqueRencontreAnnuler"}))
      << "the card's own caption and cancel text";
  const QRect cadre = carte.frameGeometry();
  EXPECT_EQ(services.Ancre, (TRect{cadre.left(), cadre.top(), cadre.left() + cadre.width(), cadre.top() + cadre.height()}))
      << "beside the card";
  EXPECT_EQ(ArticleRencontre(a).PointeurMatiere, m2);
  EXPECT_EQ(ArticleRencontre(b).PointeurMatiere, m2);
  EXPECT_EQ(ArticleRencontre(autre).PointeurMatiere, m1) << "another subject's meeting";
  EXPECT_EQ(c.Rencontres(), (std::vector<std::uint32_t>{a, b, autre})) << "put back";
  EXPECT_EQ(c.Nombre(SectionMatieresRencontre, m0), 0u);
  EXPECT_EQ(c.Nombre(SectionMatieresRencontre, m2), 2u);
  EXPECT_EQ(c.Nombre(SectionProfesseursRencontre, Ecole.Professeurs[0]), 2u) << "counted once each";
  EXPECT_EQ(services.Actualisations, actualisations + 1);
  ASSERT_EQ(carte.LignesListe(1).size(), 3u);
  EXPECT_EQ(carte.LignesListe(1)[2].Element, m2) << "the card's lists rebuilt";
}

// A press moves the card, except on the top edge, the bottom edge and the grip, which resize
// it; the grip is painted centred at the bottom, and the card never gets below its minimum.
TEST_F(FicheRencontreTest, ThePressesMoveOrResizeByTheirPlaceAndTheGripIsPainted) {
  struct TCarte : TFicheRencontre {
    std::vector<int> Gestes;  // 0 a move, else the edge resized
    void DemarrerDeplacement() override { Gestes.push_back(0); }
    void DemarrerRetaillement(Qt::Edges bord) override { Gestes.push_back(static_cast<int>(bord)); }
  } carte;
  const std::uint32_t s = Session("Octobre");
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  ASSERT_TRUE(c.Ajouter(Base, Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0])));
  carte.Reconstruire(Base, true);
  const QRect grip = carte.ZonePoignee();
  ASSERT_FALSE(grip.isEmpty());
  EXPECT_NEAR(grip.center().x(), carte.width() / 2, 1);
  EXPECT_EQ(grip.bottom(), carte.height() - 3) << "2 pixels above the bottom";
  EXPECT_GE(carte.height(), carte.HauteurMinimale());
  carte.resize(carte.width(), 20);
  EXPECT_EQ(carte.height(), carte.HauteurMinimale()) << "held at its minimum";
  EXPECT_GE(carte.MultiListes->geometry().bottom(), carte.MultiListes->y());
  EXPECT_LE(carte.MultiListes->geometry().bottom(), grip.top()) << "the lists stop above the grip";
  const QImage image = KitTest::Rendu(carte, "fiche-rencontre-poignee");
  int peints = 0;
  for (int x = grip.left(); x <= grip.right(); ++x)
    for (int y = grip.top(); y <= grip.bottom(); ++y) peints += image.pixelColor(x, y) != VersQColor(carte.Couleur());
  EXPECT_GT(peints, 3) << "the grip's picture";

  const int milieu = carte.width() / 3;
  for (const QPoint p : {QPoint(milieu, 1), QPoint(milieu, carte.height() - 2), grip.center(), QPoint(milieu, 12)})
    QTest::mousePress(&carte, Qt::LeftButton, {}, p);
  EXPECT_EQ(carte.Gestes, (std::vector<int>{Qt::TopEdge, Qt::BottomEdge, Qt::BottomEdge, 0}));
}

// While the grid's block moves, the teacher's row follows the causes at its place: busy behind
// a hard lock, red text with the small lock and a red count cell; a soft unavailability, the
// inter-meeting marker in place of the count; the block gone, the row as before.
TEST_F(FicheRencontreTest, TheItemsTakeTheMovingBlocksDiagnostics) {
  ASSERT_NO_FATAL_FAILURE(CarteDeDeuxRencontres());
  TFicheRencontre& carte = FicheRencontreProgramme();
  const QRect texte = CelluleCarte(carte, 2, 0, 1), nombre = CelluleCarte(carte, 2, 1, 1);
  const QRect eleve = CelluleCarte(carte, 3, 0, 1);
  const QImage avant = KitTest::Rendu(carte, "fiche-rencontre-sans-bloc");
  EXPECT_EQ(Teinte(avant, nombre, 255, 0, 0), 0);
  EXPECT_EQ(Teinte(avant, texte, 255, 0, 0), 0);

  carte.DefinirBlocCourant(true, {DiagOccupeVerrouilleDure, DiagIndisponibiliteDureRessource});
  EXPECT_TRUE(carte.BlocCourant());
  const QImage occupe = KitTest::Rendu(carte, "fiche-rencontre-bloc-occupe");
  EXPECT_GT(Teinte(occupe, nombre, 255, 0, 0), nombre.width() * nombre.height() / 2) << "the count cell filled red";
  EXPECT_GT(Teinte(occupe, texte.adjusted(0, 0, -16, 0), 255, 0, 0), 5) << "the name in red";
  const QRect verrou(texte.right() - 12, texte.top() + 2, 12, texte.height() - 2);
  EXPECT_GT(Encre(occupe, verrou, 200), 3) << "the small lock at the right of the name";
  EXPECT_EQ(Teinte(occupe, eleve, 255, 0, 0), 0) << "students are never marked";

  carte.DefinirBlocCourant(true, {DiagIndisponibiliteSoupleCours});
  const QImage souple = KitTest::Rendu(carte, "fiche-rencontre-bloc-interrencontre");
  EXPECT_GT(Encre(souple, QRect(nombre.left() + 14, nombre.top(), 12, nombre.height()), 200), 5) << "the marker";
  EXPECT_EQ(Encre(souple, QRect(nombre.right() - 12, nombre.top(), 12, nombre.height())), 0) << "no count";
  EXPECT_EQ(Teinte(souple, texte, 255, 0, 0), 0);

  carte.DefinirBlocCourant(false, {DiagOccupe});
  EXPECT_FALSE(carte.BlocCourant());
  const QImage apres = KitTest::Rendu(carte, "fiche-rencontre-bloc-parti");
  EXPECT_EQ(Teinte(apres, texte, 255, 0, 0), 0);
  EXPECT_GT(Encre(apres, nombre), 3) << "the count back";
}

// A dragged item's ghost reads the selected row: the teacher by civility and name, the student
// by first name and name (no class); the title row drags nothing.
TEST_F(FicheRencontreTest, ADraggedItemsGhostNamesItsElement) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0], e = Ecole.Eleves[0];
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  ASSERT_TRUE(c.Ajouter(Base, Rencontre(s, e, p, 1030, 30)));
  TFicheRencontre& carte = FicheRencontreProgramme();
  carte.Reconstruire(Base, true);
  const auto fantome = [&carte](int liste, int ligne) {
    TBVMListe* l = carte.MultiListes->Liste(liste);
    l->ViderSelection();
    l->SelectionnerLigne(ligne);
    return carte.MultiListes->SurAccederInfoFantome(l, 0, ligne).toStdString();
  };
  const std::string civilite = TAccesProfesseurs::GetCivilite(Base, p);
  EXPECT_EQ(fantome(2, 1), (civilite.empty() ? "" : civilite + " ") + TAccesProfesseurs::GetNom(Base, p));
  EXPECT_EQ(fantome(3, 1), eleve::GetPremierPrenomNom(Base, e));
  EXPECT_NE(carte.LignesListe(3)[1].Texte, fantome(3, 1)) << "the row also names the class";
  EXPECT_EQ(fantome(3, 0), "");
}

// The program's services give the card's choice to the students' subject chooser beside the card,
// with the card's caption and cancel keys, both in the dictionary.
TEST_F(FicheRencontreTest, TheCardsSubjectChooserHasItsOwnCaptionAndCancelText) {
  struct : IServicesFichesEleves {
    std::vector<std::string> Cles;
    std::vector<int> Ancre;
    bool ChoisirMatiere(int gauche, int haut, int droite, int bas, std::uint32_t& m, const std::string& titre,
                        const std::string& annuler) override {
      Cles.insert(Cles.end(), {titre, annuler});
      Ancre = {gauche, haut, droite, bas};
      m = 0;
      return false;
    }
  } eleves;
  struct : TServicesRencontresEssai {
    bool ChoisirMatiereRencontre(std::uint32_t& m, const std::string&, const std::string&, const TRect&) override {
      return m = Matiere, true;
    }
    std::uint32_t Matiere = 0;
  } matiere;
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t a = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0]);
  matiere.Matiere = Ecole.Matieres[0];
  ASSERT_TRUE(TEditionRencontres(Base, &matiere).ModifierMatiere({a}));
  InstallerServicesFichesEleves(&eleves);
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  ASSERT_TRUE(c.Ajouter(Base, a));
  TFicheRencontre& carte = FicheRencontreProgramme();
  carte.Reconstruire(Base, true);
  EXPECT_FALSE(carte.ChangerMatiere(1)) << "cancelled";
  InstallerServicesFichesEleves(nullptr);
  ASSERT_EQ(eleves.Cles, (std::vector<std::string>{"FicRubriqueRencontreSelecMatiere", "FicRubriqueRencontreAnnuler"}));
  for (const std::string& cle : eleves.Cles) EXPECT_NE(TraduireOuCle(cle), cle) << "in the dictionary";
  const QRect cadre = carte.frameGeometry();
  EXPECT_EQ(eleves.Ancre, (std::vector<int>{cadre.left(), cadre.top(), cadre.right() + 1, cadre.bottom() + 1}))
      << "beside the card";
}

// The card and its info panel take the application's skin colours, even when the skin came
// after the card, and follow a change of its set at the next show; the duration is written in
// white over the panel.
TEST_F(FicheRencontreTest, TheCardAndItsInfoPanelFollowTheSkinsColourSet) {
  struct : TApplicationEssai {
    TBVbsSkinData* Skin = nullptr;
    TBVbsSkinData* SkinPrincipale() const override { return Skin; }
  } application;
  InstallerApplicationKit(&application);
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  const std::uint32_t s = Session("Octobre");
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  ASSERT_TRUE(c.Ajouter(Base, Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030, 30)));
  TFicheRencontre& carte = FicheRencontreProgramme();
  EXPECT_EQ(carte.GetBVSkinData(), nullptr);
  application.Skin = &skin;
  carte.Reconstruire(Base, true);
  EXPECT_EQ(carte.GetBVSkinData(), &skin) << "taken at the show";
  const auto verifier = [&carte](const TJeuxCouleurs& jeu, const char* nom) {
    const QImage image = KitTest::Rendu(carte, nom);
    EXPECT_EQ(carte.Couleur(), jeu.Legere) << nom;
    EXPECT_EQ(image.pixelColor(2, carte.height() / 2), VersQColor(jeu.Legere)) << nom << ": the card's margin";
    const QRect panneau = carte.PanelLegendeInfos->geometry();
    EXPECT_EQ(image.pixelColor(panneau.right() - 10, panneau.center().y()), VersQColor(jeu.Foncee))
        << nom << ": the panel, right of its text";
    const QRect duree = carte.LabelDuree->geometry().translated(panneau.topLeft());
    int blanc = 0;
    for (int x = duree.left(); x <= duree.right(); ++x)
      for (int y = duree.top(); y <= duree.bottom(); ++y) blanc += qGray(image.pixel(x, y)) > 200;
    EXPECT_GT(blanc, 10) << nom << ": the duration's text";
  };
  verifier(JeuCouleursPredefini(5), "fiche-rencontre-couleurs");
  carte.hide();
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(9));
  carte.show();
  verifier(JeuCouleursPredefini(9), "fiche-rencontre-couleurs-changees");
  DetruireFicheRencontreProgramme();
  InstallerApplicationKit(&Application);
}

// A borderless tool window on top, asking to be shown without activation (the offscreen
// platform activates every window it shows: not observable here). While another window is
// active the card stays where it is in the stack; activated, it is raised above every window
// again, the one shown after it included, without moving.
TEST_F(FicheRencontreTest, AnActivatedCardGoesBackOnTopOfTheWindowsShownAfterIt) {
  struct TCarte : TFicheRencontre {
    int Elevations = 0;
    bool event(QEvent* e) override {
      if (e->type() == QEvent::ZOrderChange) ++Elevations;
      return TFicheRencontre::event(e);
    }
  } carte;
  EXPECT_TRUE(carte.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(carte.testAttribute(Qt::WA_ShowWithoutActivating));
  const std::uint32_t s = Session("Octobre");
  TContenuFicheRencontre& c = ContexteRencontres(Base).ContenuFicheRencontre;
  c.Reinitialiser(Base, s);
  ASSERT_TRUE(c.Ajouter(Base, Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0])));
  carte.Reconstruire(Base, true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&carte));
  QWidget autre;
  autre.setGeometry(40, 40, 300, 300);
  autre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
  QApplication::setActiveWindow(&autre);
  ASSERT_EQ(QApplication::activeWindow(), &autre);
  const int avant = carte.Elevations;
  carte.RafraichirListes();
  EXPECT_EQ(carte.Elevations, avant) << "not raised while another window is active";
  const QRect place = carte.geometry();
  QApplication::setActiveWindow(&carte);
  EXPECT_EQ(carte.Elevations, avant + 1) << "raised once on activation";
  EXPECT_EQ(carte.geometry(), place);
  EXPECT_TRUE(carte.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(carte.isVisible());
  QApplication::setActiveWindow(&autre);
  EXPECT_EQ(carte.Elevations, avant + 1) << "losing the activation raises nothing";
  QApplication::setActiveWindow(&carte);
  EXPECT_EQ(carte.Elevations, avant + 2) << "raised again over the window shown after it";
}

}  // namespace
}  // namespace brevanor::test
