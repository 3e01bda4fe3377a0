// The class and teacher service displays over a school built through the orders: the rows in
// display order with their depths, the levels and the row-by-row expanding, the selection kept,
// the totals line, the walk the services export makes and the rows the prints read; the two
// windows entered offscreen, painted and clicked.
#include "forecast/servicedisplays/models/AffichageListeServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <random>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "forecast/servicedisplays/FicheAffichageServices.h"
#include "forecast/servicedisplays/models/ServicesAffichesImp.h"
#include "model/courses/Cours.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/kit/Ressources.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "kernel/Traduire.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Patience.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EditeurColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/LibellesColonnes.h"

namespace brevanor::test {
namespace {

struct TRenduServices : KitTest {
  using KitTest::Rendu;
};

class AffichageServices : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device alea;
    Dossier = std::filesystem::temp_directory_path() / ("affichage-services-" + std::to_string(alea()));
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, (Dossier / "ecole.ZOK").string());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(6, 2, 2, 2, 2), Ecole))
        << Ecole.Erreur;
    RecalculerDansDomaineDesCours(Contexte, Base->GetNumero());
    EtatListesServices() = {};
  }
  void TearDown() override {
    EtatListesServices() = {};
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  static std::size_t Nombre(const TAffichageListeServices& a, TProfondeurServices p, bool affichees) {
    std::size_t n = 0;
    for (const TLigneListeServices& l : a.Toutes()) n += l.Profondeur == p && (!affichees || l.Affichee);
    return n;
  }
  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
};

}  // namespace

TEST_F(AffichageServices, TeacherRowsGoByDisciplineTeacherSubjectAndCourseAndFollowTheLevels) {
  TAffichageListeServices a(Base, true, {});
  a.Calculer();
  ASSERT_FALSE(a.Toutes().empty());
  // Each row is deeper by at most one than the row before it, from a discipline row.
  EXPECT_EQ(a.Toutes().front().Profondeur, TProfondeurServices::Discipline);
  for (std::size_t i = 1; i < a.Toutes().size(); ++i)
    EXPECT_LE(static_cast<int>(a.Toutes()[i].Profondeur), static_cast<int>(a.Toutes()[i - 1].Profondeur) + 1) << i;
  ASSERT_GT(Nombre(a, TProfondeurServices::Cours, false), 0u);
  EXPECT_EQ(Nombre(a, TProfondeurServices::Ressource, false), 2u);  // the two teachers
  // Level 1 shows the disciplines only; the teachers' rows carry their names and contributions.
  EXPECT_EQ(a.Affichees().size(), Nombre(a, TProfondeurServices::Discipline, false));
  for (const TLigneListeServices& l : a.Toutes())
    if (l.Profondeur == TProfondeurServices::Ressource) {
      EXPECT_FALSE(l.Textes.Niveau2.empty());
    }

  // A click on the discipline row unfolds its teachers, a second click folds them.
  a.Basculer(0);
  EXPECT_EQ(Nombre(a, TProfondeurServices::Ressource, true), 2u);
  EXPECT_EQ(Nombre(a, TProfondeurServices::Matiere, true), 0u);
  a.Basculer(0);
  EXPECT_EQ(a.Affichees().size(), Nombre(a, TProfondeurServices::Discipline, false));
  // A teacher row unfolds its subjects; a subject row its courses; a course row does nothing.
  a.Deployer(2);
  std::size_t prof = 0;
  while (a.Toutes()[prof].Profondeur != TProfondeurServices::Ressource) ++prof;
  a.Basculer(prof);
  ASSERT_TRUE(a.Toutes()[prof + 1].Affichee);
  EXPECT_EQ(a.Toutes()[prof + 1].Profondeur, TProfondeurServices::Matiere);
  a.Basculer(prof + 1);
  ASSERT_EQ(a.Toutes()[prof + 2].Profondeur, TProfondeurServices::Cours);
  EXPECT_TRUE(a.Toutes()[prof + 2].Affichee);
  const std::size_t avant = a.Affichees().size();
  a.Basculer(prof + 2);
  EXPECT_EQ(a.Affichees().size(), avant);

  // Level 4 shows every row; the level is kept for the next entry into the display, and the
  // class display keeps its own.
  a.Deployer(4);
  EXPECT_EQ(a.Affichees().size(), a.Toutes().size());
  TAffichageListeServices suivante(Base, true, {});
  EXPECT_EQ(suivante.Niveau(), 4);
  EXPECT_EQ(TAffichageListeServices(Base, false, {}).Niveau(), 1);

  // The totals line: the taught hours of every course row, the weighted ones with the difference.
  TDuree cours;
  for (const TLigneListeServices& l : a.Toutes())
    if (l.Profondeur == TProfondeurServices::Cours) cours.Ajouter(l.Textes.Occupation);
  std::string attendu;
  TOutilDuree::FormaterEnHeuresEtMinutes(cours, attendu);
  EXPECT_EQ(a.TotauxLigne().Occupation, attendu);
  EXPECT_EQ(a.TotauxLigne().Ponderee, attendu);  // no weighting: the difference is nil
  EXPECT_EQ(a.TotauxLigne().Ecart, "");
}

TEST_F(AffichageServices, TheSelectionKeepsItsResourcesRows) {
  EtatListesServices().NiveauProfesseur = 4;
  TAffichageListeServices a(Base, true, {});
  a.Calculer({Ecole.Professeurs.at(0)});
  std::size_t profs = 0;
  for (const TLigneListeServices& l : a.Toutes()) {
    if (l.Ressource == 0) continue;
    EXPECT_EQ(l.Ressource, Ecole.Professeurs[0]);
    profs += l.Profondeur == TProfondeurServices::Ressource;
  }
  EXPECT_EQ(profs, 1u);
  // The discipline rows and the totals line are those of the teacher kept, not of the school;
  // a discipline without the teacher leaves.
  TAffichageListeServices toutes(Base, true, {});
  toutes.Calculer();
  const auto ligneProfesseur = [this](const TAffichageListeServices& liste) -> const TLigneListeServices* {
    for (const TLigneListeServices& l : liste.Toutes())
      if (l.Profondeur == TProfondeurServices::Ressource && l.Ressource == Ecole.Professeurs[0]) return &l;
    return nullptr;
  };
  const TLigneListeServices* seul = ligneProfesseur(a);
  const TLigneListeServices* parmi = ligneProfesseur(toutes);
  ASSERT_TRUE(seul != nullptr && parmi != nullptr);
  EXPECT_EQ(seul->Textes.Occupation, parmi->Textes.Occupation);
  ASSERT_NE(toutes.TotauxLigne().Occupation, a.TotauxLigne().Occupation) << "two teachers teach";
  std::string heures;
  TOutilDuree::FormaterEnHeuresEtMinutes(seul->Textes.Occupation, heures);
  EXPECT_EQ(a.TotauxLigne().Occupation, heures);
  EXPECT_EQ(Nombre(a, TProfondeurServices::Discipline, false), 1u);
  for (const TLigneListeServices& l : a.Toutes())
    if (l.Profondeur == TProfondeurServices::Discipline) {
      EXPECT_EQ(l.Textes.Occupation, seul->Textes.Occupation);
      EXPECT_EQ(l.Textes.Apport, seul->Textes.Apport);
    }

  // A class's rows name the class; its courses name their teachers in the related column.
  EtatListesServices().NiveauClasse = 3;
  TAffichageListeServices c(Base, false, {});
  c.Calculer({Ecole.Classes.at(1)});
  ASSERT_GT(Nombre(c, TProfondeurServices::Cours, false), 0u);
  EXPECT_EQ(Nombre(c, TProfondeurServices::Discipline, false), 0u);
  for (const TLigneListeServices& l : c.Toutes()) {
    EXPECT_EQ(l.Classe, Ecole.Classes[1]);
    if (l.Profondeur == TProfondeurServices::Cours) {
      EXPECT_FALSE(l.Textes.Liees.empty());
    }
  }
}

// What the services export and the prints read while a display is shown: every row in the
// list's order for the export, the shown rows at the display's level for the prints.
TEST_F(AffichageServices, TheExportWalksEveryRowAndThePrintsReadTheShownOnes) {
  TAffichageListeServices a(Base, true, {});
  a.Calculer();
  std::int64_t lignes = 0, services = 0;
  for (bool ok = a.Premiere(); ok; ok = a.Suivante()) {
    ++lignes;
    if (!a.EstService()) continue;
    ++services;
    EXPECT_NE(a.Cours(), 0u);
    EXPECT_FALSE(a.Texte(TTexteListeService::Ressource).empty());
    EXPECT_FALSE(a.Texte(TTexteListeService::Matiere).empty());
    EXPECT_FALSE(a.Texte(TTexteListeService::Occupation).empty());
  }
  EXPECT_EQ(lignes, a.NombreLignes());
  EXPECT_EQ(services, static_cast<std::int64_t>(Nombre(a, TProfondeurServices::Cours, false)));
  EXPECT_FALSE(a.Suivante());

  a.Deployer(2);
  TServicesProfesseursAffiches profs(a);
  EXPECT_EQ(profs.NiveauDeploiement(), 2);
  const std::vector<TLigneServiceProfesseurImp> lp = profs.Lignes();
  EXPECT_EQ(lp.size(), a.Affichees().size());
  for (const TLigneServiceProfesseurImp& l : lp) EXPECT_FALSE(l.AvecMatiere);
  EXPECT_FALSE(profs.NomsPonderations());
  EtatListesServices().ChoixPonderation = 1;
  EXPECT_TRUE(profs.NomsPonderations());

  TAffichageListeServices c(Base, false, {});
  c.Calculer();
  c.Deployer(3);
  TServicesClassesAffiches classes(c);
  const std::vector<TLigneServiceClasseImp> lc = classes.Lignes();
  ASSERT_EQ(lc.size(), c.Toutes().size());
  for (const TLigneServiceClasseImp& l : lc) {
    EXPECT_FALSE(l.Classe.empty());
    if (l.AvecCours) {
      EXPECT_FALSE(l.Professeurs.empty());
    }
  }
}

TEST_F(AffichageServices, TheWindowsPaintTheirRowsAndLendThemWhileEntered) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    TFicheAffichageServiceClasse fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    fiche.resize(900, 260);
    fiche.Entrer();
    fiche.show();
    ASSERT_NE(fiche.ListeServices, nullptr);
    EXPECT_EQ(ListeServicesAffichee(), fiche.Modele());
    EXPECT_NE(AffichageServicesClasses(), nullptr);
    EXPECT_EQ(fiche.BoutonsDeploiement.size(), 3u);
    const std::size_t classes = fiche.Modele()->Affichees().size();
    ASSERT_GT(classes, 0u);
    const QPoint origine = fiche.ListeServices->mapTo(&fiche, QPoint(0, 0));
    QImage image = TRenduServices::Rendu(fiche, "services-classes");
    // The header's grey; a class row: the plain colour under the class name, the group colour
    // under the subject.
    const QRect nom = fiche.ListeServices->RectangleCellule(0, 0), matiere = fiche.ListeServices->RectangleCellule(0, 2);
    EXPECT_EQ(image.pixelColor(origine + QPoint(nom.center().x(), 3)), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(image.pixelColor(origine + QPoint(nom.right() - 2, nom.bottom() - 2)),
              TListeServicesWidget::Fond(TProfondeurServices::Ressource, 2));
    EXPECT_EQ(image.pixelColor(origine + QPoint(matiere.right() - 2, matiere.bottom() - 2)),
              TListeServicesWidget::Fond(TProfondeurServices::Ressource, 3));
    // A click on the class row unfolds its subjects; level 3 shows its courses.
    QTest::mouseClick(fiche.ListeServices, Qt::LeftButton, {}, nom.center());
    EXPECT_GT(fiche.Modele()->Affichees().size(), classes);
    // The level runs under the waiting window that names the unfolding.
    QStringList patiences;
    CrochetExecuterAvecPatience = [&patiences](const QString& texte, const TTravail& travail) {
      patiences << texte;
      travail();
    };
    fiche.BoutonsDeploiement[2]->click();
    CrochetExecuterAvecPatience = nullptr;
    EXPECT_EQ(patiences, QStringList{QString::fromStdString(TraduireOuCle("FicAffServiceClasseDeploiementCours"))});
    EXPECT_EQ(fiche.Modele()->Affichees().size(), fiche.Modele()->Toutes().size());
    // More rows than room: the scroll bar shows; scrolled, a click reaches the row drawn there.
    TListeServicesWidget& liste = *fiche.ListeServices;
    ASSERT_LT(liste.LignesVisibles(), static_cast<int>(fiche.Modele()->Affichees().size()));
    EXPECT_TRUE(liste.Defilement->isVisible());
    std::size_t sujet = 1;
    while (fiche.Modele()->Toutes()[sujet].Profondeur != TProfondeurServices::Matiere) ++sujet;
    liste.Defiler(static_cast<int>(sujet));
    const std::size_t avant = fiche.Modele()->Affichees().size();
    QTest::mouseClick(&liste, Qt::LeftButton, {}, liste.RectangleCellule(0, 2).center());
    EXPECT_LT(fiche.Modele()->Affichees().size(), avant) << "the subject row folds its courses";
    (void)TRenduServices::Rendu(fiche, "services-classes-cours");
    fiche.Sortir();
    EXPECT_EQ(ListeServicesAffichee(), nullptr);
    EXPECT_EQ(AffichageServicesClasses(), nullptr);
  }
  {
    TFicheAffichageServiceProfesseur fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    fiche.resize(1200, 260);
    fiche.Entrer();
    fiche.show();
    QStringList patiences;
    CrochetExecuterAvecPatience = [&patiences](const QString& texte, const TTravail& travail) {
      patiences << texte;
      travail();
    };
    fiche.BoutonsDeploiement[3]->click();
    CrochetExecuterAvecPatience = nullptr;
    EXPECT_EQ(patiences, QStringList{QString::fromStdString(TraduireOuCle("FicAffServiceProfesseurDeploiementCours"))});
    ASSERT_NE(fiche.ComboPonderation, nullptr);
    EXPECT_NE(AffichageServicesProfesseurs(), nullptr);
    const QPoint origine = fiche.ListeServices->mapTo(&fiche, QPoint(0, 0));
    QImage image = TRenduServices::Rendu(fiche, "services-professeurs");
    // The discipline row in the first group colour; the totals line under the occupation.
    const QRect discipline = fiche.ListeServices->RectangleCellule(0, 0);
    EXPECT_EQ(image.pixelColor(origine + QPoint(discipline.right() - 2, discipline.bottom() - 2)),
              TListeServicesWidget::Fond(TProfondeurServices::Discipline, 1));
    const std::vector<TColonneServicesDeclaree> colonnes = fiche.Modele()->Colonnes();
    std::size_t occupation = 0, ponderation = 0;
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
      if (colonnes[c].Colonne == TColonneServices::Occupation) occupation = c;
      if (colonnes[c].Colonne == TColonneServices::Ponderation) ponderation = c;
    }
    const QRect total = fiche.ListeServices->RectangleTotal(occupation);
    EXPECT_EQ(image.pixelColor(origine + QPoint(total.left() + 2, total.bottom() - 2)), QColor(0xF0, 0xE6, 0xB4));
    // The weighting choice lies over its column's header and is kept.
    EXPECT_EQ(fiche.ComboPonderation->x(), fiche.ListeServices->RectangleCellule(0, ponderation).x() + 1);
    fiche.ComboPonderation->activated(1);
    EXPECT_EQ(EtatListesServices().ChoixPonderation, 1);
  }
  EXPECT_EQ(AffichageServicesProfesseurs(), nullptr);
  InstallerApplicationKit(nullptr);
}

// The recomputation runs under the waiting window. A display narrower than its list scrolls
// sideways: the header, the rows and the teachers' totals line move together, and the last
// column is painted and hit at its computed place.
TEST_F(AffichageServices, ANarrowDisplayScrollsItsColumnsSideways) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  for (const bool professeur : {false, true}) {
    std::unique_ptr<TFicheAffichageServices> fiche;
    if (professeur)
      fiche = std::make_unique<TFicheAffichageServiceProfesseur>(Base);
    else
      fiche = std::make_unique<TFicheAffichageServiceClasse>(Base);
    fiche->Selection = [] { return std::set<std::uint32_t>{}; };
    fiche->resize(400, 260);
    // The recomputation runs under the waiting window.
    std::vector<QString> patiences;
    CrochetExecuterAvecPatience = [&patiences](const QString& texte, const TTravail& travail) {
      patiences.push_back(texte);
      travail();
    };
    fiche->Entrer();
    CrochetExecuterAvecPatience = nullptr;
    EXPECT_EQ(patiences, std::vector<QString>{QString::fromStdString(TraduireOuCle("WinServiCalculServicesEnCours"))});
    ASSERT_FALSE(fiche->Modele()->Affichees().empty());
    fiche->show();
    TListeServicesWidget& liste = *fiche->ListeServices;
    const std::size_t derniere = fiche->Modele()->Colonnes().size() - 1;
    EXPECT_EQ(liste.width(), 400) << professeur;
    ASSERT_TRUE(liste.DefilementHorizontal->isVisible()) << professeur;
    EXPECT_GT(liste.RectangleCellule(0, derniere).left(), liste.width()) << "out of sight before scrolling";
    const int lignes = liste.LignesVisibles();
    liste.DefilerHorizontalement(liste.DefilementHorizontal->maximum());
    EXPECT_EQ(liste.LignesVisibles(), lignes);
    const QRect cellule = liste.RectangleCellule(0, derniere);
    // The last column ends where the vertical bar's room begins.
    EXPECT_EQ(cellule.right() + 1, liste.width() - 2 - liste.Defilement->sizeHint().width()) << professeur;
    EXPECT_LT(liste.RectangleCellule(0, 0).right(), 0) << "the first column has gone left";
    const QPoint origine = liste.mapTo(fiche.get(), QPoint(0, 0));
    const QImage image = TRenduServices::Rendu(*fiche, professeur ? "services-professeurs-defilement" : "services-classes-defilement");
    const int niveau = NiveauColonneServices(fiche->Modele()->Colonnes()[derniere].Colonne);
    const TLigneListeServices& premiere = fiche->Modele()->Toutes()[fiche->Modele()->Affichees().front()];
    EXPECT_EQ(image.pixelColor(origine + QPoint(cellule.right() - 2, cellule.bottom() - 2)),
              TListeServicesWidget::Fond(premiere.Profondeur, niveau)) << professeur;
    EXPECT_EQ(image.pixelColor(origine + QPoint(cellule.center().x(), 3)), QColor(0xE0, 0xE0, 0xE0)) << "its header";
    EXPECT_EQ(liste.BulleEn(cellule.center()),
              fiche->Modele()->Bulle(premiere, fiche->Modele()->Colonnes()[derniere].Colonne));
    if (professeur) {
      // The widths come from the tables of the width class; a wider class asks more room.
      std::size_t occupation = 0;
      while (fiche->Modele()->Colonnes()[occupation].Colonne != TColonneServices::Occupation) ++occupation;
      for (const std::uint8_t classe : {2, 9}) {
        EtatAffichages().DispositionCourante.NiveauLargeur = classe;
        fiche->Placer(TInfosDisposition{}, fiche->size(), TRect{0, 0, 400, 260});
        EXPECT_EQ(liste.RectangleCellule(0, occupation).width(),
                  LargeurColonneServiceProfesseur(TColonneServices::Occupation, classe, false));
      }
      TInfosDisposition petite, grande;
      petite.NiveauLargeur = 2, grande.NiveauLargeur = 9;
      QSize a, b;
      fiche->GetTailleNecessaire(petite, a);
      fiche->GetTailleNecessaire(grande, b);
      EXPECT_LT(a.width(), b.width());
      EtatAffichages().DispositionCourante.NiveauLargeur = 1;
      fiche->Placer(TInfosDisposition{}, fiche->size(), TRect{0, 0, 400, 260});
      liste.DefilerHorizontalement(liste.DefilementHorizontal->maximum());
      // The totals line sits above the horizontal bar and follows the columns.
      const QRect total = liste.RectangleTotal(derniere);
      EXPECT_EQ(total.left(), cellule.left());
      EXPECT_EQ(total.bottom() + 1, liste.DefilementHorizontal->y());
    }
    fiche->Sortir();
  }
  InstallerApplicationKit(nullptr);
}

// The settings button asks only the options of its display and changes them on OK alone; the
// name columns take the spare width equally; a cell's hint is its row's text.
TEST_F(AffichageServices, TheSettingsHintsAndSpareWidthOfTheDisplays) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  // Answers the next settings box: the captions shown, then ticks the box named and presses the
  // button.
  const auto repondre = [](QStringList& libelles, const QString& cocher, int bouton) {
    AgirSurProchaineFenetreModale([&libelles, cocher, bouton](QWidget* w) {
      auto* avec = dynamic_cast<TAvecNCheckBox*>(w);
      auto* d = dynamic_cast<TBVSkinBoiteDeDialogueNCheckBox*>(w);
      ASSERT_TRUE(avec != nullptr && d != nullptr);
      libelles << avec->NCheckBox->GetTitreMessage();
      for (const QString nom : {"1", "2"})
        if (auto* c = dynamic_cast<TBVCustomCBRB*>(avec->NCheckBox->Cadre()->Controle(nom))) {
          libelles << c->Caption();
          if (nom == cocher) c->Click();
        }
      d->Bouton(bouton)->Cliquer();
    });
  };
  {
    TFicheAffichageServiceClasse fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    fiche.resize(1400, 300);
    fiche.Entrer();
    fiche.show();
    TListeServicesWidget& liste = *fiche.ListeServices;
    // 1400 wide: the list fills the display, the four name columns grown alike, the others kept.
    EXPECT_EQ(liste.LargeurNecessaire(), fiche.width());
    const int nom = liste.RectangleCellule(0, 0).width();
    EXPECT_GT(nom, 120);
    for (std::size_t c = 1; c < 4; ++c) EXPECT_NEAR(liste.RectangleCellule(0, c).width(), nom, 1) << c;
    EXPECT_EQ(liste.RectangleCellule(0, 4).width(), 120);
    // The class name's hint is the class; the occupation has none.
    const TLigneListeServices& premiere = fiche.Modele()->Toutes()[fiche.Modele()->Affichees().front()];
    EXPECT_EQ(liste.BulleEn(liste.RectangleCellule(0, 0).center()), premiere.Textes.Niveau2);
    EXPECT_EQ(liste.BulleEn(liste.RectangleCellule(0, 6).center()), "");
    EXPECT_EQ(liste.BulleEn(QPoint(nom / 2, 2)), "") << "the header";
    // The class display asks the extracted courses only; cancelled, nothing changes.
    EXPECT_EQ(fiche.BtnConfiguration->toolTip().toStdString(), TraduireOuCle("FicAffServiceClasseHintBtnConfiguration"));
    QStringList libelles;
    repondre(libelles, "1", BVBCancel);
    fiche.BtnConfiguration->Cliquer();
    EXPECT_EQ(libelles, (QStringList{QString::fromStdString(TraduireOuCle("WinAffServiceParametrageListe")),
                                     QString::fromStdString(TraduireOuCle("WinAffServiceAfficherCoursExtraits"))}));
    EXPECT_FALSE(EtatListesServices().CoursExtraits);
    libelles.clear();
    repondre(libelles, "1", BVBOK);
    fiche.BtnConfiguration->Cliquer();
    EXPECT_TRUE(EtatListesServices().CoursExtraits);
    EXPECT_FALSE(EtatListesServices().PonderationNulle);
    EXPECT_TRUE(fiche.PanelTitreService->text().endsWith(
        QString::fromStdString(TraduireOuCle("FicAffServiceProfesseurModifTitreCoursExtraits"))));
    fiche.Sortir();
  }
  {
    // The teacher display asks both; the zero-weighting box ticked, the other kept.
    EtatListesServices().CoursExtraits = false;
    TFicheAffichageServiceProfesseur fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    fiche.resize(1400, 300);
    fiche.Entrer();
    QStringList libelles;
    repondre(libelles, "1", BVBOK);
    fiche.BtnConfiguration->Cliquer();
    EXPECT_EQ(libelles.size(), 3);
    EXPECT_TRUE(EtatListesServices().PonderationNulle);
    EXPECT_FALSE(EtatListesServices().CoursExtraits);
    // A discipline row's hint: its code and label, or nothing without discipline.
    ASSERT_FALSE(fiche.Modele()->Toutes().empty());
    const TLigneListeServices& d = fiche.Modele()->Toutes().front();
    const std::string bulle = fiche.ListeServices->BulleEn(fiche.ListeServices->RectangleCellule(0, 0).center());
    EXPECT_EQ(bulle, d.Textes.AvecDiscipline && !d.Textes.CodeDiscipline.empty()
                         ? d.Textes.CodeDiscipline + (d.Textes.LibelleDiscipline.empty() ? "" : " " + d.Textes.LibelleDiscipline)
                         : std::string());
    fiche.Sortir();
  }
  InstallerApplicationKit(nullptr);
}

// The course sheet is in its service mode while the display is entered, and follows the list's
// selection: a course row shows its course and selects every row of it; Ctrl adds a second
// course; a row that is not a course row hides the sheet.
TEST_F(AffichageServices, TheCourseSheetFollowsTheSelectedCourseRows) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    EtatListesServices().NiveauProfesseur = 4;
    TFicheAffichageServiceProfesseur fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    std::vector<std::vector<std::uint32_t>> fiches;
    fiche.FicheCours = [&fiches](const std::vector<std::uint32_t>& c) { fiches.push_back(c); };
    struct TModesFicheCours : IAffichagesFichesCours {
      std::vector<std::uint8_t> Modes;
      void ChoisirModeFicheCours(std::uint8_t mode) override { Modes.push_back(mode); }
    } modes;
    TContexteFichesCours fichesCours;
    fichesCours.Affichages = &modes;
    fiche.resize(1200, 600);
    fiche.Entrer();
    fiche.show();
    EXPECT_EQ(modes.Modes, std::vector<std::uint8_t>{ModeFicheCoursServices});
    TAffichageListeServices& m = *fiche.Modele();
    TListeServicesWidget& liste = *fiche.ListeServices;
    const std::vector<std::size_t> affichees = m.Affichees();
    // The first course row shown, and another course's.
    std::size_t a = 0, b = 0;
    while (a < affichees.size() && m.Toutes()[affichees[a]].Textes.Cours == 0) ++a;
    b = a + 1;
    while (b < affichees.size() && (m.Toutes()[affichees[b]].Textes.Cours == 0 ||
                                    m.Toutes()[affichees[b]].Textes.Cours == m.Toutes()[affichees[a]].Textes.Cours))
      ++b;
    ASSERT_LT(b, affichees.size());
    ASSERT_LT(static_cast<int>(b), liste.LignesVisibles());
    const std::uint32_t coursA = m.Toutes()[affichees[a]].Textes.Cours, coursB = m.Toutes()[affichees[b]].Textes.Cours;
    QTest::mouseClick(&liste, Qt::LeftButton, {}, liste.RectangleCellule(a, 0).center());
    ASSERT_EQ(fiches.size(), 1u);
    EXPECT_EQ(fiches.back(), std::vector<std::uint32_t>{coursA});
    for (const std::size_t i : m.LignesDuCours(coursA)) EXPECT_EQ(m.Selectionnee(i), m.Toutes()[i].Affichee) << i;
    const QImage image = TRenduServices::Rendu(fiche, "services-professeurs-selection");
    const QPoint o = liste.mapTo(&fiche, QPoint(0, 0));
    const QRect r = liste.RectangleCellule(a, 0);
    EXPECT_EQ(image.pixelColor(o + QPoint(r.right() - 2, r.bottom() - 2)), liste.palette().highlight().color());
    QTest::mouseClick(&liste, Qt::LeftButton, Qt::ControlModifier, liste.RectangleCellule(b, 0).center());
    EXPECT_EQ(fiches.back(), (std::vector<std::uint32_t>{coursA, coursB}));
    // A recomputation selects the same courses again.
    fiche.Actualiser(1);
    for (const std::uint32_t c : {coursA, coursB})
      for (const std::size_t i : m.LignesDuCours(c)) EXPECT_EQ(m.Selectionnee(i), m.Toutes()[i].Affichee) << c;
    EXPECT_FALSE(m.Selectionnee(affichees[0]));
    // A discipline row: the sheet hidden.
    QTest::mouseClick(&liste, Qt::LeftButton, Qt::ControlModifier, liste.RectangleCellule(0, 0).center());
    EXPECT_TRUE(fiches.back().empty());
    const std::size_t avant = fiches.size();
    fiche.Sortir();
    EXPECT_EQ(fiches.size(), avant + 1) << "leaving hides the sheet";
    EXPECT_EQ(modes.Modes, (std::vector<std::uint8_t>{ModeFicheCoursServices, ModeFicheCoursNormal}));
  }
  InstallerApplicationKit(nullptr);
}

// The class display takes its columns from the column catalogue; the column editor opened on
// them moves one before its neighbour and hides another: the display paints its columns in the
// new order without the hidden one. Its header moves and resizes a column too; the display
// enters again as it was left.
TEST_F(AffichageServices, TheColumnEditorAndTheHeaderArrangeTheClassDisplaysColumns) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  // The program's catalogue: filled, captioned, the columns offered by the settings.
  struct TServicesColonnesEssai : IServicesColonnes {
    TReglagesColonnes Reglages() override { return {}; }
    void ActualiserListeCourante() override {}
    std::uint8_t GenreAffichageCourant() override { return 0; }
    void ActualiserAffichageCourant() override {}
    void AssertionDeveloppeur(std::string_view) override {}
  } reglages;
  TContexteCatalogue catalogue;
  TraduireColonnes(catalogue, reglages);
  CatalogueColonnesListes() = catalogue.Catalogue.get();
  {
    TFicheAffichageServiceClasse fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    fiche.resize(1300, 260);
    fiche.Entrer();
    fiche.show();
    ASSERT_NE(fiche.SButtonEditerColonnesServiceClasse, nullptr);
    EXPECT_EQ(fiche.SButtonEditerColonnesServiceClasse->toolTip().toStdString(),
              TraduireOuCle("FicAffServiceClasseHintBoutonCle"));
    const auto identifiants = [&] {
      std::vector<std::string> v;
      for (const TColonneServicesDeclaree& c : fiche.Modele()->Colonnes()) v.emplace_back(c.Identifiant);
      return v;
    };
    const std::vector<std::string> avant = identifiants();
    ASSERT_GE(avant.size(), 8u);
    ASSERT_EQ(avant[0], "ColServiceClasseClasse");
    ASSERT_EQ(avant[1], "ColServiceClasseParties");
    // The widths are the catalogue's at the width entry (the name columns share the spare width).
    EXPECT_EQ(fiche.ListeServices->GetLargeurColonneNommee("ColServiceClasseOcc"),
              LargeursParDefaut(TTableColonnes::ServicesClasses,
                                NumeroColonne(TTableColonnes::ServicesClasses, "ColServiceClasseOcc"))[0]);
    // The class name is painted in the first column of the first class row.
    const auto sombres = [&](const QImage& image, std::size_t colonne) {
      const QRect r = fiche.ListeServices->RectangleCellule(0, colonne)
                          .translated(fiche.ListeServices->mapTo(&fiche, QPoint(0, 0)))
                          .adjusted(2, 2, -2, -2);
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y).lightness() < 90 ? 1 : 0;
      return n;
    };
    QImage image = TRenduServices::Rendu(fiche, "services-classes-colonnes-catalogue");
    EXPECT_GT(sombres(image, 0), 8);
    EXPECT_EQ(sombres(image, 1), 0);

    std::unique_ptr<TFicheEditionDesListes> editeur(TFicheEditionDesListes::Creer(
        *fiche.ContexteColonnes(), fiche.ColonnesEditees(), listes::ServicesClasse, [&] { fiche.AppliquerCatalogueColonnes(); }));
    editeur->show();
    EXPECT_EQ(editeur->PanelTitreListe->Caption().toStdString(), TraduireOuCle("FicColonListeDesServicesParClasse"));
    const QImage vueEditeur = TRenduServices::Rendu(*editeur, "services-classes-editeur-colonnes");
    TBVSkinTransfert& transfert = *editeur->ZoKSelectionColonnes;
    const auto rang = [&](const char* identifiant) {
      const TypeTableauIndices& d = transfert.ElementsDestination();
      for (std::uint32_t i = 1; i <= d.Nombre(); ++i)
        if (catalogue.Catalogue->Lire(editeur->LigneDElement(d.Element(i))).Identifiant == identifiant) return i;
      return 0u;
    };
    // Neither side offers the placeholder that marks where the list's rows begin: the first
    // shown row is the class, painted red as a column that cannot leave.
    for (const TypeTableauIndices* cote : {&transfert.ElementsOrigine(), &transfert.ElementsDestination()})
      for (std::uint32_t i = 1; i <= cote->Nombre(); ++i)
        EXPECT_NE(catalogue.Catalogue->Lire(editeur->LigneDElement(cote->Element(i))).Identifiant,
                  "ColServiceClasseBidon");
    EXPECT_EQ(rang("ColServiceClasseClasse"), 1u);
    {
      TBVSkinListe& affichees = *transfert.ListeDestination();
      const QRect premiere = VersQRect(affichees.RectangleDeCellule(0, 1))
                                 .translated(affichees.ListeInterne()->mapTo(editeur.get(), QPoint(0, 0)));
      ASSERT_TRUE(vueEditeur.rect().contains(premiere));
      int rouges = 0;
      for (int y = premiere.top(); y <= premiere.bottom(); ++y)
        for (int x = premiere.left(); x <= premiere.right(); ++x) {
          const QColor c = vueEditeur.pixelColor(x, y);
          rouges += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
      EXPECT_GT(rouges, 10) << "the first shown row is empty";
    }
    // The class parts pass above the class; the alternation leaves the shown columns.
    const std::uint32_t classe = rang("ColServiceClasseClasse"), parties = rang("ColServiceClasseParties");
    ASSERT_TRUE(classe != 0 && parties != 0);
    editeur->ZoKSelectionColonnesClicUpDown(transfert.ElementsDestination().Element(parties),
                                            transfert.ElementsDestination().Element(classe), true);
    const std::uint32_t alternance = rang("ColServiceClasseAlt");
    ASSERT_NE(alternance, 0u);
    transfert.ListeDestination()->CliquerLigne(static_cast<int>(alternance));
    transfert.PasserVersOrigine();
    editeur->BtnFermerClick();
    editeur.reset();

    std::vector<std::string> attendu = avant;
    std::swap(attendu[0], attendu[1]);
    attendu.erase(std::find(attendu.begin(), attendu.end(), "ColServiceClasseAlt"));
    EXPECT_EQ(identifiants(), attendu);
    image = TRenduServices::Rendu(fiche, "services-classes-colonnes-editees");
    EXPECT_EQ(sombres(image, 0), 0);
    EXPECT_GT(sombres(image, 1), 8);
    // In the header: the subject's header dropped on the first column's moves it there; the
    // occupation's right border dragged 30 pixels widens it; both written to the catalogue.
    TListeServicesWidget& liste = *fiche.ListeServices;
    const auto souris = [&liste](QEvent::Type type, QPoint point) {
      QMouseEvent e(type, QPointF(point), QPointF(liste.mapToGlobal(point)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&liste, &e);
    };
    const auto rangDe = [&](const char* id) {
      const std::vector<std::string> v = identifiants();
      return static_cast<std::size_t>(std::find(v.begin(), v.end(), id) - v.begin());
    };
    const QRect matiere = liste.RectangleCellule(0, rangDe("ColServiceClasseMatiere")).translated(0, -liste.HauteurLigne);
    souris(QEvent::MouseButtonPress, matiere.center());
    souris(QEvent::MouseButtonRelease, QPoint(liste.RectangleCellule(0, 0).center().x(), matiere.center().y()));
    attendu.erase(std::find(attendu.begin(), attendu.end(), "ColServiceClasseMatiere"));
    attendu.insert(attendu.begin(), "ColServiceClasseMatiere");
    EXPECT_EQ(identifiants(), attendu);
    const QRect occupation = liste.RectangleCellule(0, rangDe("ColServiceClasseOcc")).translated(0, -liste.HauteurLigne);
    const int largeur = occupation.width();
    const QPoint bord(occupation.right(), occupation.center().y());
    souris(QEvent::MouseButtonPress, bord);
    souris(QEvent::MouseMove, bord + QPoint(30, 0));
    souris(QEvent::MouseButtonRelease, bord + QPoint(30, 0));
    EXPECT_EQ(liste.GetLargeurColonneNommee("ColServiceClasseOcc"), largeur + 30);
    TLigneCatalogueColonne ligne;
    std::uint32_t numero = 0;
    ASSERT_TRUE(TrouverColonneCatalogue(catalogue, TypeGroupeSERV, listes::ServicesClasse, "ColServiceClasseOcc", ligne, numero));
    EXPECT_EQ(ligne.Largeurs[0], largeur + 30);
    // Entered again, the display reads the same arrangement from the catalogue.
    fiche.Sortir();
    fiche.Entrer();
    EXPECT_EQ(identifiants(), attendu);
    EXPECT_EQ(fiche.ListeServices->GetLargeurColonneNommee("ColServiceClasseOcc"), largeur + 30);
    // Asked its size for another size, the list takes that size's catalogued widths.
    const std::uint32_t numeroParties = NumeroColonne(TTableColonnes::ServicesClasses, "ColServiceClasseParties");
    const auto largeurs = LargeursParDefaut(TTableColonnes::ServicesClasses, static_cast<std::uint8_t>(numeroParties));
    std::size_t entree = 1;
    while (entree < largeurs.size() && largeurs[entree] == largeurs[0]) ++entree;
    ASSERT_LT(entree, largeurs.size());
    TInfosDisposition d;
    d.IndexNiveau = static_cast<std::uint8_t>(entree);
    QSize taille(5000, 260);
    fiche.GetTailleNecessaire(d, taille);
    EXPECT_EQ(fiche.ListeServices->GetLargeurColonneNommee("ColServiceClasseParties"), largeurs[entree]);
    EXPECT_EQ(taille.width(), fiche.ListeServices->LargeurNecessaire() + 2);
  }
  CatalogueColonnesListes() = nullptr;
  InstallerApplicationKit(nullptr);
}

// The size setting gives both lists their font size and row height, kept when the display is
// entered again; the class display asks its list's full width + 2, the width offered at most,
// the teacher display its full width.
TEST_F(AffichageServices, TheSizeSettingGivesTheListsFontAndRowHeight) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  TInfosDisposition d;
  d.HauteurLigne = 24, d.TaillePolice = 11;
  for (const bool professeur : {false, true}) {
    std::unique_ptr<TFicheAffichageServices> fiche;
    if (professeur)
      fiche = std::make_unique<TFicheAffichageServiceProfesseur>(Base);
    else
      fiche = std::make_unique<TFicheAffichageServiceClasse>(Base);
    fiche->Selection = [] { return std::set<std::uint32_t>{}; };
    fiche->resize(900, 400);
    fiche->Entrer();
    fiche->show();
    QSize large(5000, 400), etroite(300, 400);
    fiche->GetTailleNecessaire(d, large);
    const int pleine = fiche->ListeServices->LargeurNecessaire() + 2;
    EXPECT_EQ(large.width(), pleine) << professeur;
    fiche->GetTailleNecessaire(d, etroite);
    EXPECT_EQ(etroite.width(), professeur ? pleine : 300);
    fiche->Placer(d, fiche->size(), TRect{0, 0, 900, 400});
    fiche->Sortir();
    fiche->Entrer();
    TListeServicesWidget& liste = *fiche->ListeServices;
    EXPECT_EQ(liste.HauteurLigne, 24);
    EXPECT_EQ(liste.font().pointSize(), 11);
    const QRect r = liste.RectangleCellule(0, 0);
    EXPECT_EQ(r.top(), 24 * (professeur ? 2 : 1));
    EXPECT_EQ(r.height(), 24);
    // The row's grid line lies on its computed bottom, its fill just above.
    const QImage image = TRenduServices::Rendu(*fiche, professeur ? "services-professeurs-taille" : "services-classes-taille");
    const QPoint o = liste.mapTo(fiche.get(), QPoint(0, 0));
    const TLigneListeServices& premiere = fiche->Modele()->Toutes()[fiche->Modele()->Affichees().front()];
    EXPECT_EQ(image.pixelColor(o + QPoint(r.center().x(), r.bottom())), QColor(0xC0, 0xC0, 0xC0)) << professeur;
    EXPECT_EQ(image.pixelColor(o + QPoint(r.right() - 2, r.bottom() - 2)),
              TListeServicesWidget::Fond(premiere.Profondeur, NiveauColonneServices(fiche->Modele()->Colonnes()[0].Colonne)));
    if (professeur) EXPECT_EQ(liste.RectangleTotal(0).height(), 24) << "the totals line too";
    fiche->Sortir();
  }
  InstallerApplicationKit(nullptr);
}

// Entering a display selects every shown row of the courses the course sheet holds and shows
// them in the sheet; a course none of whose rows is shown is left out and the sheet hidden.
TEST_F(AffichageServices, EnteringSelectsTheCoursesTheCourseSheetHolds) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  EtatListesServices().NiveauProfesseur = 4;
  std::uint32_t cours = 0;
  {
    TAffichageListeServices a(Base, true, {});
    (void)a.Calculer();
    for (const std::size_t i : a.Affichees())
      if (cours == 0) cours = a.Toutes()[i].Textes.Cours;
  }
  ASSERT_NE(cours, 0u);
  {
    TFicheAffichageServiceProfesseur fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    std::vector<std::uint32_t> tenus{cours};
    fiche.CoursFiche = [&tenus] { return tenus; };
    std::vector<std::vector<std::uint32_t>> fiches;
    fiche.FicheCours = [&fiches](const std::vector<std::uint32_t>& c) { fiches.push_back(c); };
    fiche.resize(1200, 600);
    fiche.Entrer();
    TAffichageListeServices& m = *fiche.Modele();
    ASSERT_FALSE(fiches.empty());
    EXPECT_EQ(fiches.back(), std::vector<std::uint32_t>{cours});
    ASSERT_GT(m.LignesDuCours(cours).size(), 0u);
    for (const std::size_t i : m.LignesDuCours(cours)) EXPECT_EQ(m.Selectionnee(i), m.Toutes()[i].Affichee) << i;
    for (const std::size_t i : m.Affichees())
      if (m.Toutes()[i].Textes.Cours != cours) EXPECT_FALSE(m.Selectionnee(i)) << i;
    fiche.Sortir();
    // At level 1 no course row is shown.
    EtatListesServices().NiveauProfesseur = 1;
    fiches.clear();
    fiche.Entrer();
    ASSERT_FALSE(fiches.empty());
    EXPECT_TRUE(fiches.back().empty());
    for (const std::size_t i : fiche.Modele()->Affichees()) EXPECT_FALSE(fiche.Modele()->Selectionnee(i));
    // An empty sheet leaves the selection to the list.
    tenus.clear();
    fiches.clear();
    fiche.Actualiser(1);
    EXPECT_TRUE(fiches.empty());
    fiche.Sortir();
  }
  InstallerApplicationKit(nullptr);
}

// A co-teaching course shows its picture at the right of its modality cell, the selected
// picture once its row is selected.
TEST_F(AffichageServices, ACoTeachingCourseShowsItsSelectedPictureWhenSelected) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Base->GetNumero());
  ASSERT_NE(edt, nullptr);
  // A course of two teachers in a class, made co-taught.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::vector<std::uint32_t> deux{Ecole.Professeurs.at(0), Ecole.Professeurs.at(1)};
  const std::uint32_t coEnseigne =
      CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, Ecole.Matieres.at(0), 0, GenreProfesseur, deux);
  ASSERT_NE(coEnseigne, 0u);
  const std::uint32_t cible[] = {coEnseigne};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*edt, cible, GenreClasse, {}, std::vector<std::uint32_t>{Ecole.Classes.at(0)}, annee)));
  (void)ModifierCoEnseignementUnCours(*edt, coEnseigne, true, annee);
  ASSERT_TRUE(TCours::EstCoEnseignement(Base, coEnseigne));
  RecalculerDansDomaineDesCours(Contexte, Base->GetNumero());
  // A pixel where the two pictures differ, opaque in both.
  const QImage normale = ImageParNom("CoursCoEnseignement").convertToFormat(QImage::Format_ARGB32),
               choisie = ImageParNom("CoursCoEnseignementSelection").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(normale.isNull() || choisie.isNull());
  ASSERT_EQ(normale.size(), choisie.size());
  QPoint point(-1, -1);
  for (int y = 0; y < normale.height() && point.x() < 0; ++y)
    for (int x = 0; x < normale.width() && point.x() < 0; ++x)
      if (normale.pixelColor(x, y).alpha() == 255 && choisie.pixelColor(x, y).alpha() == 255 &&
          normale.pixelColor(x, y) != choisie.pixelColor(x, y))
        point = QPoint(x, y);
  ASSERT_GE(point.x(), 0);
  EtatListesServices().NiveauProfesseur = 4;
  {
    TFicheAffichageServiceProfesseur fiche(Base);
    fiche.Selection = [] { return std::set<std::uint32_t>{}; };
    fiche.Fonctionnalites = [] {
      TFonctionnalitesServices f;
      f.GestionModalite = true;
      return f;
    };
    fiche.FicheCours = [](const std::vector<std::uint32_t>&) {};
    fiche.resize(1400, 600);
    fiche.Entrer();
    fiche.show();
    TAffichageListeServices& m = *fiche.Modele();
    TListeServicesWidget& liste = *fiche.ListeServices;
    const std::vector<std::size_t> affichees = m.Affichees();
    std::size_t rang = 0;
    while (rang < affichees.size() && m.Toutes()[affichees[rang]].Textes.Cours != coEnseigne) ++rang;
    ASSERT_LT(static_cast<int>(rang), liste.LignesVisibles());
    ASSERT_TRUE(m.Toutes()[affichees[rang]].CoEnseignement);
    std::size_t modalite = 0;
    while (m.Colonnes()[modalite].Colonne != TColonneServices::Modalite) ++modalite;
    const QRect r = liste.RectangleCellule(rang, modalite);
    const QPoint o = liste.mapTo(&fiche, QPoint(0, 0)) +
                     QPoint(r.right() + 1 - 3 - normale.width(),
                            r.height() > normale.height() ? r.top() + (r.height() - normale.height()) / 2 : r.top()) +
                     point;
    EXPECT_EQ(TRenduServices::Rendu(fiche, "services-coenseignement").pixelColor(o), normale.pixelColor(point));
    QTest::mouseClick(&liste, Qt::LeftButton, Qt::ControlModifier, liste.RectangleCellule(rang, 1).center());
    ASSERT_TRUE(m.Selectionnee(affichees[rang]));
    EXPECT_EQ(TRenduServices::Rendu(fiche, "services-coenseignement-selection").pixelColor(o), choisie.pixelColor(point));
    fiche.Sortir();
  }
  InstallerApplicationKit(nullptr);
}

}  // namespace brevanor::test
