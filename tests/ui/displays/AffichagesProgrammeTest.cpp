// The program's answers to the constraints window and to the zoomed timetable window, over an
// application object whose main base is a school built through the product's orders and placed
// by the engine: the two windows built by the work groups' composition from the class names of
// their tables while the displays' module runs (and unknown again after it); the constraints
// window painting the selected teachers' unavailabilities and sending a stroke to the base
// through the program's answers; the zoomed window showing the current teacher on grid 1; the
// selection, consultation, evaluation cache and tab answers read from the program.
#include "ui/displays/AffichagesProgramme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <bit>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/displays/ModuleAffichages.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/resources/models/EtatAffichagesRessources.h"

namespace brevanor {
namespace {

class TApplicationAffichagesProgrammeEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitLisibleEssai(Contexte(), numero); }
};

class AffichagesProgrammeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&Kit2);
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesAffichagesUI()};
    TModules::Demarrer(modules);
    Grilles = std::make_unique<TContexteGrilles>();
    Programme = std::make_unique<TApplicationAffichagesProgrammeEssai>();
    Programme->Initialiser();
    Module = ModuleAffichagesDe(*Programme);
    ASSERT_NE(Module, nullptr);
    ASSERT_TRUE(Dossier.isValid());
    ASSERT_EQ(essai::OuvrirEcolePlaceeEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString(),
                                            essai::DescriptionEcoleSimple(24, 3, 3, 2, 3), ecole, base),
              "");
    essai::DefinirHorairesParPasEssai(base);
    Grilles->Base = base;
    Grille = GrilleDeBase(base);
    // The teachers' rows of the displays' selection: the teacher is the element.
    SelectionsParGenre()[2].RessourceDElement = ElementVersRessourceProfesseur;
    Groupes = std::make_unique<TGroupesDeTravailApp>();
    TOngletApp* prof = TOngletApp::Creer(TGroupeDeTravailApp::Creer(Groupes.get(), "ZOK")->Onglets(), "PROF");
    Indispo = TAffichageApp::Creer(prof->Affichages(), "INDISPO");
    Indispo->ClasseFiche = ClasseFormAffGrilleZoK;
    Indispo->Genre = 2;
    Zoom = TAffichageApp::Creer(prof->Affichages(), "ZOK");
    Zoom->ClasseFiche = ClasseFicheAffGrilleZoom;
    Zoom->Genre = 2;
    Hote = std::make_unique<QWidget>();
    Hote->resize(1000, 640);
    Hote->show();
  }
  void TearDown() override {
    if (Groupes) Groupes->ChangerAffichage(nullptr, Hote.get());
    Groupes.reset();
    Hote.reset();
    if (Programme) {
      LibererMoteurBase(Programme->Contexte(), 0);
      Programme->Terminer();
    }
    Programme.reset();
    Grilles.reset();
    TModules::ArreterJusqua(Avant);
    KitTest::TearDown();
  }
  void Selectionner(std::initializer_list<std::uint32_t> professeurs) {
    TypeInfosListe& infos = SelectionsParGenre()[2];
    infos.Selection.Liberer();
    for (std::uint32_t p : professeurs) (void)infos.Selection.Ajouter(p);
  }
  void Indisponibilite(std::uint32_t professeur, std::uint32_t place) {
    ASSERT_TRUE(AjouterDisponibilite(base, GA_Professeur, professeur, GD_IndisponibiliteDure,
                                     TypeDomaineHebdomadaire::AnneeEntiere(), place, place));
  }
  template <class T>
  T* Ouvrir(TAffichageApp* affichage) {
    Groupes->ChangerAffichage(affichage, Hote.get());
    QApplication::processEvents();
    return dynamic_cast<T*>(Groupes->FicheAffichageCourante());
  }
  // A cell of the constraints grid in the host's coordinates.
  QRect Cellule(TFormAffGrilleZoK& f, std::uint32_t jour, std::uint32_t pas) const {
    return VersQRect(f.GrilleZoKRessource->RectangleCase({static_cast<int>(jour), static_cast<int>(pas)}))
        .translated(f.GrilleZoKRessource->Surface()->mapTo(Hote.get(), QPoint(0, 0)));
  }
  static int Nombre(const QImage& image, const QRect& r, QRgb couleur) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += (image.pixel(x, y) | 0xFF000000u) == couleur ? 1 : 0;
    return n;
  }
  std::uint32_t Dispo(std::uint32_t professeur, std::uint32_t place) {
    const std::int32_t semaine = std::countr_zero(MotDe(DomaineFrequence(Grille, 1)));
    return DisponibiliteAPlace(base, 0, professeur, semaine, place);
  }

  static constexpr QRgb Rouge = 0xFFFF0000u;
  TApplicationEssai Kit2;
  std::size_t Avant = 0;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TApplicationAffichagesProgrammeEssai> Programme;
  TModuleAffichagesApplication* Module = nullptr;
  QTemporaryDir Dossier;
  essai::TEcoleConstruite ecole;
  TNetBaseZoK* base = nullptr;
  TGrilleSemaine Grille;
  std::unique_ptr<TGroupesDeTravailApp> Groupes;
  TAffichageApp *Indispo = nullptr, *Zoom = nullptr;
  std::unique_ptr<QWidget> Hote;
};

TEST_F(AffichagesProgrammeTest, TheConstraintsWindowPaintsTheSelectedTeachersAndSendsAStrokeToTheBase) {
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1], pas = Grille.PasParJour;
  Indisponibilite(p1, pas + 2);  // day 1, step 2: both teachers
  Indisponibilite(p2, pas + 2);
  Indisponibilite(p1, 2 * pas + 3);  // day 2, step 3: the first only
  Selectionner({p1, p2});
  auto* f = Ouvrir<TFormAffGrilleZoK>(Indispo);
  ASSERT_NE(f, nullptr) << "built from the table's class name";
  EXPECT_TRUE(f->EditionActive());
  EXPECT_FALSE(f->PanelContraintes->isHidden()) << "the teachers' tab";
  const QImage image = KitTest::Rendu(*Hote, "AffichagesProgramme_Contraintes");
  const QRect commune = Cellule(*f, 1, 2), seule = Cellule(*f, 2, 3);
  EXPECT_EQ(image.pixel(commune.center()) | 0xFF000000u, Rouge);
  EXPECT_GT(Nombre(image, commune, Rouge), commune.width() * commune.height() * 4 / 5) << "filled";
  const int hachures = Nombre(image, seule, Rouge);
  EXPECT_GT(hachures, 0);
  EXPECT_LT(hachures, seule.width() * seule.height() / 2) << "hatched";

  // A click on a free cell of the first teacher alone: sent through the program's answers.
  Selectionner({p1});
  Groupes->ActualiserFiche(0);
  ASSERT_EQ(Dispo(p1, 1), 0u);
  QWidget* surface = f->GrilleZoKRessource->Surface();
  const TRect r = f->GrilleZoKRessource->RectangleCase({0, 1});
  const QPoint point(r.Left + r.Largeur() / 4, (r.Top + r.Bottom) / 2);
  QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, point);
  QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, point);
  EXPECT_NE(Dispo(p1, 1) & BitGrille30, 0u) << "the hard brush on the first alternation";
  EXPECT_EQ(Dispo(p2, 1), 0u);
  // The window shows it again from the base (the refresh of the displays).
  const QImage apres = KitTest::Rendu(*Hote, "AffichagesProgramme_ContraintesTrait");
  EXPECT_GT(Nombre(apres, Cellule(*f, 0, 1), Rouge), 0);
}

TEST_F(AffichagesProgrammeTest, TheConstraintsWindowReadsTheProgramsSelectionModeAndEngine) {
  const std::uint32_t p1 = ecole.Professeurs[0], p2 = ecole.Professeurs[1];
  TContexteGrilleZoKProgramme& c = Module->ContexteZoK;
  Selectionner({p1, p2});
  ASSERT_NE(Ouvrir<TFormAffGrilleZoK>(Indispo), nullptr);
  EXPECT_EQ(c.GenreAffichage(), 2);
  EXPECT_EQ(c.NomOnglet(), "PROF");
  EXPECT_EQ(c.Base(), base);
  EXPECT_EQ(c.NombreElementsSelectionnes(2), 2u);
  std::uint8_t genre = 9;
  std::uint32_t numero = 0;
  ASSERT_TRUE(c.RessourceElementAffichage(2, 1, genre, numero));
  EXPECT_EQ(genre, 0);
  EXPECT_EQ(numero, p2);
  EXPECT_FALSE(c.RessourceElementAffichage(2, 2, genre, numero)) << "past the selection";
  EXPECT_FALSE(c.RessourceElementAffichage(3, 0, genre, numero)) << "nothing selected";
  EXPECT_EQ(&c.FicheCoursGlobale(), &Grilles->FicheCours) << "the grids' record";
  // The brush is the course dialogs' session tool, shared with every availability grid.
  c.OutilDisponibilites() = OutilDeGenreDisponibilite(GD_Voeu);
  EXPECT_EQ(GenreDisponibiliteDeOutil(c.OutilDisponibilites()), GD_Voeu);
  EXPECT_FALSE(c.ModeConsultation());
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_TRUE(c.ModeConsultation());
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
  // The engine's per-course cache of place counts.
  TCacheNombresPlaces& cache = ContexteMoteur(Programme->Contexte(), 0).NombresPlaces;
  cache.Memoriser(7, 3);
  cache.Memoriser(8, 4);
  std::uint32_t n = 0;
  c.OublierEvaluationCours(7);
  EXPECT_FALSE(cache.Lire(7, n));
  EXPECT_TRUE(cache.Lire(8, n));
  c.ViderEvaluations();
  EXPECT_TRUE(cache.EstVide());
}

// The warnings Qt prints while it is installed.
class TAvertissementsQt {
 public:
  TAvertissementsQt() : Avant(qInstallMessageHandler(&Noter)) { Lus.clear(); }
  ~TAvertissementsQt() { qInstallMessageHandler(Avant); }
  static std::vector<std::string> Lus;

 private:
  static void Noter(QtMsgType, const QMessageLogContext&, const QString& message) { Lus.push_back(message.toStdString()); }
  QtMessageHandler Avant;
};
std::vector<std::string> TAvertissementsQt::Lus;

// The zoomed window opened before a teacher is chosen, then on one: its title's buttons look no
// picture up by an empty name and no painter starts on an empty picture.
TEST_F(AffichagesProgrammeTest, TheZoomedWindowOpensWithoutPainterOrPictureWarnings) {
  TAvertissementsQt avertissements;
  auto* f = Ouvrir<TFicheAffGrilleZoom>(Zoom);
  ASSERT_NE(f, nullptr);
  const std::uint32_t p1 = ecole.Professeurs[0];
  Selectionner({p1});
  Module->ApplicationZoom.SelectionnerRessource(Module->Affichages(), 0, p1);
  Groupes->ChangerAffichage(nullptr, Hote.get());
  ASSERT_NE(Ouvrir<TFicheAffGrilleZoom>(Zoom), nullptr);
  (void)KitTest::Rendu(*Hote, "AffichagesProgramme_GrilleZoomOuverture");
  for (const std::string& m : TAvertissementsQt::Lus) EXPECT_EQ(m.find("QPainter"), std::string::npos) << m;
  for (const std::string& t : Traces) EXPECT_NE(t, "Image introuvable : ");
}

TEST_F(AffichagesProgrammeTest, TheZoomedWindowShowsTheCurrentTeacherAndItsBuildersGoWithTheModule) {
  const std::uint32_t p1 = ecole.Professeurs[0];
  TEtatAffichagesRessources& etat = Module->Affichages();
  Selectionner({p1});
  Module->ApplicationZoom.SelectionnerRessource(etat, 0, p1);
  EXPECT_EQ(etat.RessourceDemandee, p1);
  auto* f = Ouvrir<TFicheAffGrilleZoom>(Zoom);
  ASSERT_NE(f, nullptr) << "built from the table's class name";
  ASSERT_NE(f->Panneau(1), nullptr);
  EXPECT_EQ(f->Panneau(1)->GetGenre(), grillelabel::GrilleProfesseur);
  EXPECT_EQ(f->Panneau(1)->GetRessource(), p1);
  EXPECT_TRUE(f->Panneau(1)->isVisible());
  const QImage image = KitTest::Rendu(*Hote, "AffichagesProgramme_GrilleZoom");
  // Grid 1's title in the selected look (white), its cells painted.
  QWidget* titre = reinterpret_cast<QWidget*>(f->Panneau(1)->Titre);
  EXPECT_EQ(image.pixelColor(titre->mapTo(Hote.get(), QPoint(titre->width() - 60, titre->height() / 2))),
            QColor(255, 255, 255));
  TGrilleZoom* g1 = f->Grille(1);
  const TRect c = g1->RectangleCase({0, 0});
  EXPECT_NE(image.pixelColor(g1->Surface()->mapTo(Hote.get(), QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2))),
            QColor(Qt::magenta));
  // The tab keys of the list genres the work group has.
  TApplicationGrilleZoomProgramme& a = Module->ApplicationZoom;
  EXPECT_EQ(a.NomAffichageGenre("ZOK", 0), "PROF");
  EXPECT_EQ(a.NomAffichageGenre("ZOK", 4), "") << "no rooms' tab";
  EXPECT_EQ(a.NomAffichageGenre("ZOKANNUEL", 0), "");
  EXPECT_EQ(a.NomAffichageGenre("ZOK", 7), "");
  // The module's end takes both builders out.
  Groupes->ChangerAffichage(nullptr, Hote.get());
  EXPECT_TRUE(ClasseFicheEnregistree(ClasseFormAffGrilleZoK));
  LibererMoteurBase(Programme->Contexte(), 0);
  Programme->Terminer();
  Programme.reset();
  EXPECT_FALSE(ClasseFicheEnregistree(ClasseFormAffGrilleZoK));
  EXPECT_FALSE(ClasseFicheEnregistree(ClasseFicheAffGrilleZoom));
}

}  // namespace
}  // namespace brevanor
