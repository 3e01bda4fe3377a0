// The GEP correspondence lists' keyboard and hints, the groups display serving a selection
// window and the zoom of the GEP displays, headless, on a school built through the product's
// orders with GEP records made by their orders: rows, hints and widths read at computed points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "exchange/windows/FichesGEP.h"
#include "exchange/windows/OutilsFenetresGEP.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/SelecRessourcesGEP.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {
namespace {

class EditionListesGEPEssai : public essai::TFenetresGEPEssai {
 protected:
  void SetUp() override {
    essai::TFenetresGEPEssai::SetUp();
    Kit->SetHorlogeManuelle(true);  // the type-ahead's second
  }
  // The pixel of the painted window right of a cell's text.
  static QRgb FondCellule(const QImage& image, QWidget* fenetre, TListePeinteGEP* liste, int colonne, int ligne) {
    const QRect c = liste->Cellule(colonne, ligne);
    return image.pixel(liste->mapTo(fenetre, QPoint(c.right() - 3, c.center().y())));
  }
  static std::string NomMatiere(TNetBase* b, TFicheListeCorrespondancesGEP& f, int ligne) {
    return TMatiere::LibelleDe(b, f.Modele().Lignes()[static_cast<std::size_t>(ligne)].Ressource);
  }
  // The characters typed in the list, one key each (accented ones too).
  static void Frapper(TListePeinteGEP* liste, const QString& texte) {
    for (QChar c : texte) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(liste, &e);
    }
  }
  // The mouse over a point of the list, as a move reports it.
  static void Survoler(TListePeinteGEP* liste, const QPoint& point) {
    QMouseEvent e(QEvent::MouseMove, QPointF(point), QPointF(liste->mapToGlobal(point)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(liste, &e);
  }
};

TEST_F(EditionListesGEPEssai, TypingANameSelectsItsSubjectKeptAsTheSubjectsSelection) {
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
  f.show();
  f.Entrer();
  QApplication::processEvents();
  ASSERT_EQ(f.Modele().Lignes().size(), 3u);
  // The name typed in lower case, each key within a second of the last, finds the subject (the
  // school's names differ in their last character); its row is painted selected.
  Frapper(f.ListeGEP, QString::fromStdString(NomMatiere(base, f, 2)).toLower());
  ASSERT_EQ(f.Modele().Selection(), (std::vector<std::uint32_t>{2}));
  const std::uint32_t matiere = f.Modele().Lignes()[2].Ressource;
  const TypeTableauIndices& selection = SelectionsParGenre()[GenreAffichageMatieres].Selection;
  ASSERT_EQ(selection.Nombre(), 1u);
  EXPECT_EQ(selection.Elements()[0], matiere);
  const QImage image = KitTest::Rendu(f, "exchange-gep-matieres-frappe");
  EXPECT_EQ(FondCellule(image, &f, f.ListeGEP, 1, 2), VersQColor(0xC08040).rgb());
  EXPECT_NE(FondCellule(image, &f, f.ListeGEP, 1, 0), VersQColor(0xC08040).rgb());
  // A text no name begins with leaves the selection; after a second the typing starts again.
  Frapper(f.ListeGEP, "#qq");
  EXPECT_EQ(f.Modele().Selection(), (std::vector<std::uint32_t>{2}));
  Kit->AvancerHorloge(1500);
  Frapper(f.ListeGEP, QString::fromStdString(NomMatiere(base, f, 0).substr(0, 1)));
  EXPECT_EQ(f.Modele().Selection(), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(f.Modele().LigneTapee("zzz-aucune"), 3u);

  // Entering another list of subjects restores the saved selection.
  TFicheListeCorrespondancesGEP autre(base, gep::TGenreListeGEP::Matieres, Etablissement);
  EXPECT_TRUE(autre.Modele().Selection().empty());
  autre.Entrer();
  EXPECT_EQ(autre.Modele().RessourcesChoisies(), (std::vector<std::uint32_t>{f.Modele().Lignes()[0].Ressource}));
  EXPECT_TRUE(autre.BtnCorrespondance->isEnabled());
}

TEST_F(EditionListesGEPEssai, AfterALinkTheEditMovesOnToTheNextRowWithoutGepRecord) {
  const std::uint32_t g1 = MatiereGEP("AAA", "Allemand"), g2 = MatiereGEP("BBB", "Biologie");
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
  // Rows in name order: the middle one linked already.
  ASSERT_TRUE(gep::MettreEnCorrespondanceMatiere(base, f.Modele().Lignes()[1].Ressource, Etablissement, g2));
  f.Actualiser();
  std::vector<std::uint32_t> choix = {g1};
  std::vector<std::uint32_t> editees;
  f.Fenetre = [&](gep::TSelecRessourcesGEP&, std::uint32_t& c) {
    editees.push_back(f.Modele().RessourcesChoisies().front());
    if (choix.empty()) return false;
    c = choix.front();
    choix.erase(choix.begin());
    return true;
  };
  f.show();
  QApplication::processEvents();
  const std::uint32_t premiere = f.Modele().Lignes()[0].Ressource, derniere = f.Modele().Lignes()[2].Ressource;
  // A click on the first row's GEP cell links it; the edit skips the linked row.
  QTest::mouseClick(f.ListeGEP, Qt::LeftButton, {}, f.ListeGEP->Cellule(3, 0).center());
  EXPECT_EQ(gep::MatiereGEPDeMatiere(base, premiere, Etablissement), g1);
  EXPECT_EQ(f.Modele().Selection(), (std::vector<std::uint32_t>{2}));
  const QImage image = KitTest::Rendu(f, "exchange-gep-matieres-edition-suivante");
  EXPECT_EQ(FondCellule(image, &f, f.ListeGEP, 4, 2), VersQColor(0xC08040).rgb());
  EXPECT_EQ(FondCellule(image, &f, f.ListeGEP, 4, 0), qRgb(255, 255, 255));
  // Enter edits the selected row's GEP cell; cancelled, the selection stays.
  QTest::keyClick(f.ListeGEP, Qt::Key_Return);
  EXPECT_EQ(editees, (std::vector<std::uint32_t>{premiere, derniere}));
  EXPECT_EQ(f.Modele().Selection(), (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(gep::MatiereGEPDeMatiere(base, derniere, Etablissement), 0u);
}

TEST_F(EditionListesGEPEssai, ATitleClickedSortsOnItsColumnTheUnlinkedSubjectsLast) {
  const std::uint32_t g = MatiereGEP("ZZZ", "Zoologie");
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
  const std::uint32_t derniere = f.Modele().Lignes()[2].Ressource;
  ASSERT_TRUE(gep::MettreEnCorrespondanceMatiere(base, derniere, Etablissement, g));
  f.Actualiser();
  f.show();
  f.SelectionnerLigne(2);
  QApplication::processEvents();
  // The GEP code's title: the linked subject first, still selected.
  QTest::mouseClick(f.ListeGEP, Qt::LeftButton, {}, QPoint(f.ListeGEP->Cellule(3, 0).center().x(), 25));
  ASSERT_EQ(f.Modele().Lignes()[0].Ressource, derniere);
  EXPECT_EQ(f.Modele().Selection(), (std::vector<std::uint32_t>{0}));
  const QImage image = KitTest::Rendu(f, "exchange-gep-matieres-tri-gep");
  EXPECT_EQ(FondCellule(image, &f, f.ListeGEP, 4, 0), VersQColor(0xC08040).rgb());
  // The separator's title: the names' order again.
  QTest::mouseClick(f.ListeGEP, Qt::LeftButton, {}, QPoint(f.ListeGEP->Cellule(2, 0).center().x(), 25));
  EXPECT_EQ(f.Modele().Lignes()[2].Ressource, derniere);
  EXPECT_EQ(f.Modele().ColonneTri(), 1u);
}

TEST_F(EditionListesGEPEssai, TheNameCellsHintTheirFullTexts) {
  const std::uint32_t g = MatiereGEP("HG", "Hist-géo", "Histoire et géographie");
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
  ASSERT_TRUE(gep::MettreEnCorrespondanceMatiere(base, f.Modele().Lignes()[0].Ressource, Etablissement, g));
  f.Actualiser();
  f.show();
  QApplication::processEvents();
  struct TCas {
    int Colonne, Ligne;
    std::string Bulle;
  } cas[] = {{1, 0, NomMatiere(base, f, 0)}, {4, 0, "Histoire et géographie"}, {3, 0, ""}, {0, 1, ""}, {4, 1, ""}};
  for (const TCas& c : cas) {
    Survoler(f.ListeGEP, f.ListeGEP->Cellule(c.Colonne, c.Ligne).center());
    EXPECT_EQ(f.ListeGEP->toolTip().toStdString(), c.Bulle) << c.Colonne << " " << c.Ligne;
  }
  // The teachers list hints its names, the GEP teacher's too.
  const std::uint32_t p = ProfesseurGEP("000000007", "LEFEBVRE", "Anne");
  TFicheListeCorrespondancesGEP profs(base, gep::TGenreListeGEP::Professeurs, Etablissement);
  ASSERT_TRUE(gep::MettreEnCorrespondanceProfesseur(base, profs.Modele().Lignes()[0].Ressource, Etablissement, p));
  profs.Actualiser();
  EXPECT_EQ(profs.Modele().Bulle(2, 0), "LEFEBVRE");
  EXPECT_EQ(profs.Modele().Bulle(3, 0), "");
  EXPECT_EQ(profs.Modele().Bulle(0, 0), profs.Modele().TexteCellule(0, 0));
  // The GEP subjects display hints its full label; the services list its teacher, subject and
  // classes.
  TFicheAffListeMatiereGEP matieres(base, Etablissement);
  matieres.show();
  QApplication::processEvents();
  Survoler(matieres.Liste, matieres.Liste->Cellule(1, 0).center());
  EXPECT_EQ(matieres.Liste->toolTip(), QString("Histoire et géographie"));
  Survoler(matieres.Liste, matieres.Liste->Cellule(0, 0).center());
  EXPECT_TRUE(matieres.Liste->toolTip().isEmpty());
  DeuxServices();
  TFicheAffListeServiceGep services(base, Etablissement);
  services.show();
  QApplication::processEvents();
  ASSERT_EQ(services.ListeServiceGEP->NombreLignes(), 4);
  const struct {
    int Colonne;
    const char* Bulle;
  } colonnes[] = {{0, ""}, {1, "MARTIN Luc"}, {2, "MATH Maths"}, {3, "3A"}, {5, ""}};
  for (const auto& c : colonnes) {
    Survoler(services.ListeServiceGEP, services.ListeServiceGEP->Cellule(c.Colonne, 2).center());
    EXPECT_EQ(services.ListeServiceGEP->toolTip(), QString(c.Bulle)) << c.Colonne;
  }
}

TEST_F(EditionListesGEPEssai, TheBelgianReadingHidesTheAddButtonsAndRefusesTheirAction) {
  TFicheListeCorrespondancesGEP f(base, gep::TGenreListeGEP::Matieres, Etablissement);
  f.Fenetre = [&](gep::TSelecRessourcesGEP&, std::uint32_t&) {
    ADD_FAILURE() << "no window for a hidden button";
    return false;
  };
  f.SetLecturePROSEC(true);
  f.show();
  f.SelectionnerLigne(0);
  QApplication::processEvents();
  EXPECT_TRUE(f.BtnAjouter->isHidden());
  EXPECT_TRUE(f.BtnRemplacer->isHidden());
  EXPECT_TRUE(f.BtnCorrespondance->isVisible());
  const std::uint32_t avant = TMatiere::NombreArticles(base);
  EXPECT_FALSE(f.CreerMatiere(true));
  EXPECT_FALSE(f.CreerMatiere(false));
  EXPECT_EQ(TMatiere::NombreArticles(base), avant);
  const QImage image = KitTest::Rendu(f, "exchange-gep-matieres-prosec");
  // Nothing is painted right of the correspondence button, where the add button was.
  const QRect bouton(f.BtnCorrespondance->mapTo(&f, QPoint(0, 0)), f.BtnCorrespondance->size());
  const QPoint apres(bouton.right() + 40, bouton.center().y());
  EXPECT_EQ(image.pixel(apres), VersQColor(clBtnFace).rgb());
}

TEST_F(EditionListesGEPEssai, TheGroupsDisplayDisablesTheValidationWhileADivisionIsChosen) {
  const std::uint32_t a = Division("3A"), b = Division("3B");
  (void)GroupeGEP("LV2", {a, b});
  TFicheAffListeGroupeGEP f(base, Etablissement);
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  std::unique_ptr<TBVSelecAvecHandlers> s(
      CreerSelec<TBVSelecAvecHandlers>(nullptr, QStringLiteral("LV2"), nullptr, TRect{}));
  s->SetSelection({0});
  f.ServirSelection(s.get());
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.Liste->NombreLignes(), 3);
  const auto cliquer = [&](int ligne) {
    QTest::mouseClick(f.Liste, Qt::LeftButton, {}, f.Liste->Cellule(0, ligne).center());
    return s->BoutonValider->isEnabled();
  };
  EXPECT_TRUE(cliquer(0));
  EXPECT_FALSE(cliquer(1));
  const QImage image = KitTest::Rendu(f, "exchange-gep-aff-groupes-division");
  EXPECT_EQ(FondCellule(image, &f, f.Liste, 0, 1), VersQColor(0xC08040).rgb());
  // The extraction label counts the GEP groups, drawn right of the title.
  EXPECT_EQ(f.Compteur->Caption(), QString("1"));
  const QRect compteur(f.Compteur->mapTo(&f, QPoint(0, 0)), f.Compteur->size());
  int encre = 0;
  for (int y = compteur.top(); y < compteur.bottom(); ++y)
    for (int x = compteur.left(); x < compteur.right(); ++x) encre += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
  EXPECT_GT(encre, 0);
  EXPECT_FALSE(cliquer(2));
  EXPECT_TRUE(cliquer(0));
  // Without a window served, choosing a division changes nothing elsewhere.
  f.ServirSelection(nullptr);
  (void)cliquer(1);
  EXPECT_TRUE(s->BoutonValider->isEnabled());
}

TEST_F(EditionListesGEPEssai, AServiceRowIsSelectedUntilARowOpensOrCloses) {
  DeuxServices();
  TFicheAffListeServiceGep f(base, Etablissement);
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.ListeServiceGEP->NombreLignes(), 4);
  QTest::mouseClick(f.ListeServiceGEP, Qt::LeftButton, {}, f.ListeServiceGEP->Cellule(2, 3).center());
  ASSERT_EQ(f.Modele().ServicesChoisis().size(), 1u);
  EXPECT_EQ(f.ListeServiceGEP->NombreLignes(), 4);
  const QImage image = KitTest::Rendu(f, "exchange-gep-services-selection");
  EXPECT_EQ(FondCellule(image, &f, f.ListeServiceGEP, 2, 3), VersQColor(0xC08040).rgb());
  EXPECT_NE(FondCellule(image, &f, f.ListeServiceGEP, 2, 2), VersQColor(0xC08040).rgb());
  // A refresh keeps it; the teacher row closing its services clears it.
  f.Actualiser();
  EXPECT_EQ(f.Modele().ServicesChoisis().size(), 1u);
  QTest::mouseClick(f.ListeServiceGEP, Qt::LeftButton, {}, f.ListeServiceGEP->Cellule(1, 1).center());
  EXPECT_TRUE(f.Modele().ServicesChoisis().empty());
  EXPECT_EQ(f.ListeServiceGEP->NombreLignes(), 2);
}

TEST_F(EditionListesGEPEssai, TheZoomGivesTheServicesColumnsTheWidthsOfItsLevel) {
  DeuxServices();
  TFicheAffListeServiceGep f(base, Etablissement);
  f.resize(760, 300);
  f.show();
  QApplication::processEvents();
  const int modalite = f.ListeServiceGEP->Largeurs[6];
  EXPECT_EQ(f.ListeServiceGEP->Entete(6, 0), "Mod.");
  struct TCas {
    int Largeur;  // of the host: its width level
    bool Modalites;
    int Discipline, Heures, Modalite, Police;
    const char* Titre;
  } cas[] = {{500, false, 71, 32, modalite, 6, "Mod."},
             {1400, false, 115, 52, modalite, 8, "Mod."},
             {1400, true, 115, 52, 78, 8, "Modalités"},
             {950, true, 92, 42, 63, 7, nullptr}};
  for (const TCas& c : cas) {
    const TInfosDisposition d = CalculerDisposition(c.Largeur, 600, false);
    f.AppliquerZoom(d, c.Modalites);
    const auto& l = f.ListeServiceGEP->Largeurs;
    EXPECT_EQ(l[0], c.Discipline) << c.Largeur;
    EXPECT_GT(l[3], l[0]) << c.Largeur;  // the classes' column keeps its room
    EXPECT_EQ(l[5], c.Heures) << c.Largeur;
    EXPECT_EQ(l[6], c.Modalite) << c.Largeur << " " << c.Modalites;
    EXPECT_EQ(f.ListeServiceGEP->TaillePolice, c.Police) << c.Largeur;
    if (c.Titre != nullptr) {
      EXPECT_EQ(f.ListeServiceGEP->Entete(6, 0), c.Titre) << c.Largeur << " " << c.Modalites;
    }
  }
  // The last zoom painted: the modality title's ink within its column.
  const QImage image = KitTest::Rendu(f, "exchange-gep-services-zoom");
  const QRect titre = f.ListeServiceGEP->Cellule(6, -1).adjusted(2, 2, -2, -2);
  int encre = 0;
  for (int y = titre.top(); y <= titre.bottom(); ++y)
    for (int x = titre.left(); x <= titre.right(); ++x)
      encre += qGray(image.pixel(f.ListeServiceGEP->mapTo(&f, QPoint(x, y)))) < 110 ? 1 : 0;
  EXPECT_GT(encre, 0);
  // The classes display's MEF column takes half as much again as a name.
  TFicheAffListeClasseGEP classes(base, Etablissement, true);
  classes.AppliquerZoom(CalculerDisposition(1400, 600, false));
  EXPECT_EQ(classes.Liste->Largeurs, (std::vector<int>{151, 226}));
  EXPECT_EQ(classes.Liste->TaillePolice, 8);
  TFicheAffListeClasseGEP sansMEF(base, Etablissement, false);
  sansMEF.AppliquerZoom(CalculerDisposition(500, 600, false));
  EXPECT_EQ(sansMEF.Liste->Largeurs, (std::vector<int>{109}));
}

}  // namespace
}  // namespace brevanor
