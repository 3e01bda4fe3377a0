// The course sheet's six lists on a multi-list set up as the sheet window does, over a school
// built through the product's orders, offscreen: row texts painted where the texts fall (group
// and room-group suffixes), the creation picture of the lists that offer it, the creation
// and edit handler, the rows a group's selection links, and removals by drag or key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/Contraintes.h"
#include "ui/coursedialogs/ListesFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/courses/LegendeDiagnostic.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

class TActionsListesEssai : public IActionsListesFicheCours {
 public:
  std::vector<std::pair<int, std::uint32_t>> Modifiees;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Enlevees;
  void ModifierLigne(int liste, std::uint32_t ligne) override { Modifiees.emplace_back(liste, ligne); }
  void EnleverRessource(std::uint8_t genre, std::uint32_t ressource) override { Enlevees.emplace_back(genre, ressource); }
};

class TEnvironnementListesEssai : public IEnvironnementListesFicheCours {
 public:
  TFaitsModificationFiche Faits;
  std::vector<std::pair<std::string, std::string>> Messages;
  TypeDiagnostics Causes;  // of every resource at the place tried
  TFaitsModificationFiche FaitsModification() override { return Faits; }
  TypeDiagnostics CausesRessource(std::uint8_t, std::uint32_t, bool) override { return Causes; }
  void AfficherInformation(const std::string& titre, const std::string& texte) override {
    Messages.emplace_back(titre, texte);
  }
};

class ListesFicheCoursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 3, 3, 3, 4);
    d.Groupes = 2;  // G1 of classes 1 and 2, G2 of classes 3 and 1
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    Dialogues.Base = base;
    TypeFicheCours& f = Dialogues.FicheCours();
    f.Vider();
    f.Cours.Inserer(ecole.Cours[0]);
    CreerElementFicheCours(ecole.Matieres[0], 1, 1, f, ListeFicheMatieres);
    CreerElementFicheCours(ecole.Professeurs[0], 0, 1, f, ListeFicheProfesseurs);
    CreerElementFicheCours(ecole.Professeurs[1], 0, 1, f, ListeFicheProfesseurs);
    for (std::uint32_t g : ecole.Groupes) CreerElementFicheCours(g, 0, 1, f, ListeFicheGroupes);
    for (std::uint32_t c : ecole.Classes) CreerElementFicheCours(c, 0, 1, f, ListeFicheClasses);
    CreerElementFicheCours(ecole.Salles[0], 0, 1, f, ListeFicheSalles);
    CreerElementFicheCours(ecole.Salles[3], 0, 1, f, ListeFicheSalles);
    CalculerGroupesFicheCours(Dialogues, f);

    Fenetre = std::make_unique<QWidget>();
    Fenetre->resize(277, 420);
    Multi = new TBVMultiListes(Fenetre.get());
    Multi->SetDefaultRowHeight(15);
    Multi->SetListCount(NombreListesFiche);
    Multi->setGeometry(5, 5, 267, 410);
    Listes = std::make_unique<TListesFicheCours>(*Multi, Dialogues);
    Listes->SetActions(&Actions);
    Listes->SetEnvironnement(&Environnement);
    Listes->PointDeLacher = [this] { return Lacher; };
    Multi->SurNombreLignesChange = [this](QWidget*, int liste, int) { Listes->ReinitialiserDiagnostics(liste); };
    Listes->Installer();
    Remplir();
    Fenetre->show();
    // The multi-list hides itself when it lays its lists out unseen.
    Multi->show();
    Multi->Disposer();
  }
  void TearDown() override {
    Listes.reset();
    Fenetre.reset();
    KitTest::TearDown();
  }
  void Remplir() {
    for (int k = 1; k <= NombreListesFiche; ++k)
      Multi->SetNombreLignes(k, static_cast<int>(Dialogues.FicheCours().TailleListe[static_cast<std::size_t>(k - 1)]));
  }
  TZoKCustomList* Interne(int liste) { return Multi->Liste(liste)->ListeInterne(); }
  // The cell of list `liste`, grid row `ligne` and column `colonne` in the multi-list.
  QRect Cellule(int liste, int ligne, int colonne) {
    TZoKCustomList* l = Interne(liste);
    const TRect c = l->RectangleDeCellule(colonne, ligne);
    return QRect(l->mapTo(Multi, QPoint(c.Left, c.Top)), QSize(c.Largeur(), c.Hauteur()));
  }
  // The rightmost dark column of a zone, relative to its left (-1 when none).
  static int DroiteSombre(const QImage& image, const QRect& zone) {
    for (int x = zone.right(); x >= zone.left(); --x)
      for (int y = zone.top(); y <= zone.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 110) return x - zone.left();
    return -1;
  }
  std::string Nom(std::uint8_t genre, std::uint32_t n) {
    return TLibellesRessources(base).LibelleRessource(genre, n, 0, 2);
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteDialoguesCours Dialogues;
  TActionsListesEssai Actions;
  TEnvironnementListesEssai Environnement;
  std::unique_ptr<QWidget> Fenetre;
  TBVMultiListes* Multi = nullptr;
  std::unique_ptr<TListesFicheCours> Listes;
  QPoint Lacher{5000, 5000};
};

}  // namespace

// The three columns of every list, and the texts painted in column 1: a class of both groups
// reads " [xxx]", a class of one group " [its name]", a room of a room group " (its name)".
TEST_F(ListesFicheCoursTest, ColonnesEtTextesPeints) {
  for (int k = 1; k <= NombreListesFiche; ++k) {
    ASSERT_EQ(Interne(k)->ColCount(), 3) << k;
    EXPECT_EQ(Interne(k)->LargeurColonne(0), 85);
    EXPECT_EQ(Interne(k)->LargeurColonne(1), 75);
    EXPECT_EQ(Interne(k)->LargeurColonne(2), 15);
    EXPECT_TRUE(Multi->Liste(k)->ZoKOptions() & AvecSuppression);
  }
  Interne(1)->SetLargeurColonne(0, 160);
  Interne(4)->SetLargeurColonne(0, 160);
  Interne(6)->SetLargeurColonne(0, 160);
  const QImage image = KitTest::Rendu(*Multi, "ListesFicheCours");
  const QFontMetrics mesure(PoliceKit("Arial", 7, true));
  const auto verifier = [&](int liste, int ligne, const std::string& attendu) {
    const QRect c = Cellule(liste, ligne, 0);
    const int largeur = mesure.horizontalAdvance(QString::fromStdString(attendu));
    const int droite = DroiteSombre(image, c.adjusted(0, 1, 0, -1));
    EXPECT_NEAR(droite, 2 + largeur, 3) << attendu;
  };
  const std::string c1 = Nom(2, ecole.Classes[0]), c2 = Nom(2, ecole.Classes[1]), c3 = Nom(2, ecole.Classes[2]);
  verifier(4, 1, c1 + " [xxx]");
  verifier(4, 2, c2 + " [" + Nom(1, ecole.Groupes[0]) + "]");
  verifier(4, 3, c3 + " [" + Nom(1, ecole.Groupes[1]) + "]");
  verifier(6, 1, Nom(4, ecole.Salles[0]) + " (" + Nom(4, ecole.GroupesDeSalles[0]) + ")");
  verifier(6, 2, Nom(4, ecole.Salles[3]));
  verifier(2, 1, Nom(0, ecole.Professeurs[0]));
  // The titles' count column: the entries of the list.
  const QFontMetrics titres(PoliceKit("Arial", 7, false));
  const int droiteCompte = DroiteSombre(image, Cellule(4, 0, 1).adjusted(0, 1, 0, -1));
  EXPECT_NEAR(droiteCompte, 2 + titres.horizontalAdvance("3"), 2);
}

// The creation picture shows on the titles of lists 2 to 6; with only child courses on the
// sheet only on the room list, which alone allows removal then.
TEST_F(ListesFicheCoursTest, ImageAjoutEtFilsSeulement) {
  const QImage ajout = ImageParNom("+AjoutItem");
  ASSERT_GT(ajout.width(), 2);
  const auto imageAjoutee = [&](const QImage& image, int liste) {
    const QRect c = Cellule(liste, 0, 0);
    const QPoint centre(c.left() + 1 + ajout.width() / 2, c.top() + c.height() / 2);
    return image.pixelColor(centre) == ajout.pixelColor(ajout.width() / 2, ajout.height() / 2);
  };
  QImage image = KitTest::Rendu(*Multi, "ListesFicheCoursTitres");
  EXPECT_FALSE(imageAjoutee(image, 1));
  for (int k = 2; k <= 6; ++k) EXPECT_TRUE(imageAjoutee(image, k)) << k;
  Listes->Etat.FilsSeulement = true;
  Multi->Invalider();
  image = KitTest::Rendu(*Multi, "ListesFicheCoursFils");
  for (int k = 2; k <= 5; ++k) {
    EXPECT_FALSE(imageAjoutee(image, k)) << k;
    EXPECT_FALSE(Listes->SuppressionPermise(k));
  }
  EXPECT_TRUE(imageAjoutee(image, 6));
  EXPECT_TRUE(Listes->SuppressionPermise(6));
  // A teacher dragged out removes nothing; a room does.
  Multi->Liste(2)->SelectionnerLigne(1);
  Multi->SurSuppression(Multi->Liste(2));
  EXPECT_TRUE(Actions.Enlevees.empty());
  Multi->Liste(6)->SelectionnerLigne(2);
  Multi->SurSuppression(Multi->Liste(6));
  ASSERT_EQ(Actions.Enlevees.size(), 1u);
  EXPECT_EQ(Actions.Enlevees[0], std::make_pair(std::uint8_t{4}, ecole.Salles[3]));
}

// A drop inside the window removes nothing; outside it removes the row's resource; the
// consultation mode removes nothing.
TEST_F(ListesFicheCoursTest, SuppressionParGlisser) {
  Multi->Liste(2)->SelectionnerLigne(2);
  Lacher = Fenetre->frameGeometry().center();
  Multi->SurSuppression(Multi->Liste(2));
  EXPECT_TRUE(Actions.Enlevees.empty());
  Lacher = Fenetre->frameGeometry().bottomRight() + QPoint(40, 40);
  Multi->SurSuppression(Multi->Liste(2));
  ASSERT_EQ(Actions.Enlevees.size(), 1u);
  EXPECT_EQ(Actions.Enlevees[0], std::make_pair(std::uint8_t{0}, ecole.Professeurs[1]));
  // The Delete key removes even with the cursor inside the window.
  Lacher = Fenetre->frameGeometry().center();
  Multi->Liste(6)->SelectionnerLigne(1);
  QTest::keyClick(Interne(6), Qt::Key_Delete);
  ASSERT_EQ(Actions.Enlevees.size(), 2u);
  EXPECT_EQ(Actions.Enlevees[1], std::make_pair(std::uint8_t{4}, ecole.Salles[0]));
  Listes->Etat.Consultation = true;
  Multi->Liste(2)->SelectionnerLigne(2);
  Lacher = Fenetre->frameGeometry().bottomRight() + QPoint(40, 40);
  Multi->SurSuppression(Multi->Liste(2));
  EXPECT_EQ(Actions.Enlevees.size(), 2u);
}

// A group's selection selects its classes too; a class's, its groups.
TEST_F(ListesFicheCoursTest, SelectionDesLignesLiees) {
  int changements = 0;
  Listes->SurChangementSelection = [&] { ++changements; };
  Multi->Liste(3)->CliquerLigne(1);  // G1: classes 1 and 2
  EXPECT_GE(changements, 1);
  EXPECT_EQ(Listes->Etat.ListeSelectionnee, 1);
  EXPECT_EQ(Listes->Etat.RessourceSelectionnee, ecole.Groupes[0]);
  TBVMListe* classes = Multi->Liste(4);
  ASSERT_EQ(classes->NombreLignesSelectionnees(), 2);
  EXPECT_EQ(classes->LigneSelectionnee(1), 1u);
  EXPECT_EQ(classes->LigneSelectionnee(2), 2u);
  Multi->Liste(4)->CliquerLigne(1);  // class 1: both groups
  EXPECT_EQ(Listes->Etat.RessourceSelectionnee, ecole.Classes[0]);
  EXPECT_EQ(Multi->Liste(3)->NombreLignesSelectionnees(), 2);
  // The grid's pick of a resource.
  Multi->ViderSelections();
  Listes->SelectionnerLignesRessource(4, ecole.Salles[3]);
  ASSERT_EQ(Multi->Liste(6)->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Multi->Liste(6)->LigneSelectionnee(1), 2u);
}

// The creation row and a row open the list logic's add or change; a sheet that may not be
// changed explains why in work groups 4 and 5 with several periods.
TEST_F(ListesFicheCoursTest, CreationEtModification) {
  Interne(3)->EditionCreation({0, 0});
  Interne(2)->EditionModification({0, 2});
  ASSERT_EQ(Actions.Modifiees.size(), 2u);
  EXPECT_EQ(Actions.Modifiees[0], std::make_pair(3, 1u));
  EXPECT_EQ(Actions.Modifiees[1], std::make_pair(2, 3u));
  Listes->Etat.Modifiable = false;
  Interne(3)->EditionCreation({0, 0});
  EXPECT_TRUE(Environnement.Messages.empty());
  Environnement.Faits.TypeGroupeTravail = 4;
  Environnement.Faits.NombrePeriodes = 3;
  Environnement.Faits.PeriodeActiveCloturee = true;
  Environnement.Faits.NomPeriodeActive = "T1";
  Interne(3)->EditionCreation({0, 0});
  ASSERT_EQ(Environnement.Messages.size(), 1u);
  EXPECT_EQ(Environnement.Messages[0].first, TraduireOuCle("FicRubriModificationImpossible"));
  EXPECT_EQ(Environnement.Messages[0].second, TraduireOuCle("FicRubriPeriodeActiveCloturee") + " T1");
  EXPECT_EQ(Actions.Modifiees.size(), 2u);
}

// A one-course sheet has one display per resource row, placed right-aligned in column 1 of
// its row; the slots follow the row counts.
TEST_F(ListesFicheCoursTest, DiagnosticsPlaces) {
  (void)KitTest::Rendu(*Multi, "ListesFicheCoursDiagnostics");
  TAffichageDiagnostic* a = Listes->DiagnosticLigne(2, 1, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Listes->DiagnosticLigne(2, 1, 1), nullptr);  // no place tried
  EXPECT_EQ(Listes->DiagnosticLigne(2, 3, 0), nullptr);  // past the rows
  Listes->ReplacerDiagnosticsDeLaListe(2);
  const TZoKCustomList* l = Interne(2);
  const int trait = l->ListLineWidth();
  EXPECT_EQ(a->x(), l->LargeurColonne(0) - a->width());
  EXPECT_EQ(a->y(), l->HauteurLigne(0) + trait);
  EXPECT_EQ(a->height(), 15);
  Listes->Etat.SourceDiagnostic = true;
  EXPECT_NE(Listes->DiagnosticLigne(2, 2, 1), nullptr);
  Multi->SetNombreLignes(2, 2);
  EXPECT_EQ(Listes->DiagnosticLigne(2, 2, 0), nullptr);
  EXPECT_NE(Listes->DiagnosticLigne(2, 1, 0), nullptr);
}

// With a place tried, a teacher occupied there by a course locked in place reads red, shows
// the red-lock hint and a display of its causes in column 2; the dragged row's text and
// colours.
TEST_F(ListesFicheCoursTest, PlaceEssayeeIndicationEtFantome) {
  Interne(2)->SetLargeurColonne(0, 160);
  std::string nom;
  int supplement = 0;
  EXPECT_TRUE(Multi->SurListeAccederHint(Multi->Liste(2), 1, 0, 1, nom, supplement).isEmpty());
  Listes->Etat.SourceDiagnostic = true;
  Environnement.Causes = TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleDure});
  EXPECT_EQ(Multi->SurListeAccederHint(Multi->Liste(2), 1, 0, 1, nom, supplement),
            QString::fromStdString(TraduireOuCle("FicRubriProfOccupeCoursVerrouRouge")));
  EXPECT_TRUE(Multi->SurListeAccederHint(Multi->Liste(1), 0, 0, 1, nom, supplement).isEmpty());
  EXPECT_TRUE(Multi->SurListeAccederHint(Multi->Liste(2), 1, 1, 1, nom, supplement).isEmpty());
  Multi->Invalider();
  const QImage image = KitTest::Rendu(*Multi, "ListesFicheCoursPlaceEssayee");
  const QColor rouge = VersQColor(static_cast<TColor>(CouleurTypeDispoRouge(contexte)));
  const auto compter = [&](const QRect& zone, const QColor& couleur) {
    int n = 0;
    for (int x = zone.left(); x <= zone.right(); ++x)
      for (int y = zone.top(); y <= zone.bottom(); ++y)
        if (image.pixelColor(x, y) == couleur) ++n;
    return n;
  };
  EXPECT_GT(compter(Cellule(2, 1, 0), rouge), 5);
  EXPECT_EQ(compter(Cellule(1, 1, 0), rouge), 0);  // the course itself has no cause
  TAffichageDiagnostic* causes = Listes->DiagnosticLigne(2, 1, 1);
  ASSERT_NE(causes, nullptr);
  EXPECT_TRUE(causes->isVisible());
  EXPECT_EQ(causes->x(), Interne(2)->LargeurColonne(0) + Interne(2)->ListLineWidth());
  // The ghost.
  EXPECT_EQ(Multi->SurAccederInfoFantome(Multi->Liste(2), 0, 2).toStdString(), Nom(0, ecole.Professeurs[1]));
  TColor fond = 0, forme = 0;
  Lacher = Fenetre->frameGeometry().bottomRight() + QPoint(40, 40);
  Multi->SurAccederCouleursFantome()(Multi->Liste(2), fond, forme);
  EXPECT_EQ(fond, 0x0000FFu);
  EXPECT_EQ(forme, 0xFFFFFFu);
  Listes->Etat.FilsSeulement = true;
  Multi->SurAccederCouleursFantome()(Multi->Liste(2), fond, forme);
  EXPECT_EQ(fond, 0x800000u);
}

// The lists gone, the window's multi-list keeps nothing of theirs and still paints.
TEST_F(ListesFicheCoursTest, ListesDetruitesAvantLaFenetre) {
  Listes.reset();
  EXPECT_EQ(Multi->ColCount(), 0);
  EXPECT_FALSE(Multi->SurSelection);
  EXPECT_FALSE(Multi->SurListeAccederHint);
  const QImage image = KitTest::Rendu(*Multi, "ListesFicheCoursSansListes");
  EXPECT_EQ(image.size(), Multi->size());
}

}  // namespace brevanor
