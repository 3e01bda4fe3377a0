// The updated course card opened headless over a base with substitutes: a normal course and its
// three substitutes side by side, painted (the modified normal course in the neutral grey, the
// substitutes in their subject's colour, the seam cut out of the outline); five substitutes
// scroll by three; refreshes asked together rebuild once; a resource row opens the replacement
// window for it and nothing in consultation access; the week's label is changed in one order
// and not at all in consultation access.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <iterator>
#include <map>
#include <QFontMetrics>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "core/objects/Traduction.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/settings/Reglages.h"
#include "engine/constraints/SemainesMoteur.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/resources/courses/LegendeDiagnostic.h"
#include "daily/windows/CadreCoursFiche.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "model/OutilsParSemaine.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/EtiquetteCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/engine/FicheLegende.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

struct TDureesCarte : IDureesKit {
  QString FormaterNombreDePas(int pas) const override { return QString::number(pas) + "p"; }
  QString FormaterPasEnHeures(int pas) const override { return FormaterNombreDePas(pas); }
  void SetModeAffichage(bool) override {}
};

// What the card asked of the replacement window.
struct TRemplacementDemande {
  std::uint8_t Genre = 0;
  std::uint32_t Remplacee = 0, Cours = 0;
  TypeDomaineHebdomadaire Semaines;
};

class FicheCoursActualiseeEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&application);
    InstallerDureesKit(&durees);
    professeur = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    normal = CoursA(2, 2, Semaines(3, 4));
    AjouterRelation(normal, GenreProfesseur, professeur);
    AjouterRelation(normal, GenreClasse, classe);
    carte = std::make_unique<TFicheCoursActualisee>();
    carte->SetBase(base);
    carte->OuvrirRemplacement = [this](TNetBase*, std::uint8_t genre, std::uint32_t remplacee, std::uint32_t cours,
                                       const TypeDomaineHebdomadaire& semaines) {
      demandes.push_back({genre, remplacee, cours, semaines});
      return true;
    };
  }
  void TearDown() override {
    carte.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    BaseParSemaineEssai::TearDown();
  }
  // A substitute of the normal course linked on week 3, at the place, with a teacher of its own.
  std::uint32_t Substitut(std::uint32_t place) {
    const std::uint32_t s = CoursA(place, 1, Semaines(3, 3), 2);
    AjouterRelation(s, GenreProfesseur, AjouterRessource(GenreProfesseur));
    absences.Substitutions[normal] = Semaines(3, 3);
    TResultat* r = CreerRelationCoursSubstitut(base, normal, s, Semaines(3, 3));
    EXPECT_EQ(r, nullptr);
    Liberer(r);
    return s;
  }
  void Afficher(std::uint32_t cours) {
    TTableauIndices liste;
    (void)liste.Inserer(cours);
    carte->Afficher(liste, Semaines(3, 3), nullptr);
  }
  // The substitutes' label for that many steps held.
  std::string Assures(std::uint32_t pas) {
    std::string duree;
    TOutilDuree::FormaterNombreDePas(contexte, pas, duree);
    return QString::fromStdString(TexteTraduit("FicRubriActualiseCoursAyantLieus"))
        .replace("%s", QString::fromStdString(duree))
        .toStdString();
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai application;
  TDureesCarte durees;
  std::unique_ptr<TFicheCoursActualisee> carte;
  std::vector<TRemplacementDemande> demandes;
  std::uint32_t professeur = 0, classe = 0, normal = 0;
};

// A grid whose diagnostics of its shown weeks are given: on week 3, at the normal course's
// place, a subject cause for the course, the teacher absent (a picture in each diagnostic) and
// the class occupied (red, no picture).
class TGrilleDiagnosticsEssai : public TGrilleZoom {
 public:
  using TGrilleZoom::TGrilleZoom;
  void Poser(std::uint32_t place, std::uint32_t professeur, std::uint32_t classe) {
    auto d = std::make_unique<TDiagnostics>(100, MotSemaine(3));
    d->RefuserSemaine(3, place, 14, 0, 0, 0);
    d->TableDeRessource(GenreProfesseur, professeur, true)->AjouterCause(MotSemaine(3), place, 48, 0, 0);
    d->TableDeRessource(GenreClasse, classe, true)->AjouterCause(MotSemaine(3), place, 47, 0, 0);
    DiagnosticsSemaines.clear();
    DiagnosticsSemaines.push_back(std::move(d));
    // The secondary diagnostics: the teacher unavailable there too.
    auto secondaires = std::make_unique<TDiagnostics>(100, MotSemaine(3));
    secondaires->TableDeRessource(GenreProfesseur, professeur, true)->AjouterCause(MotSemaine(3), place, 49, 0, 0);
    DiagnosticsComplementairesSemaines.clear();
    DiagnosticsComplementairesSemaines.push_back(std::move(secondaires));
  }
};

// How many pixels of a frame's row area are plainly red.
int PixelsRouges(const QImage& image, const QRect& zone) {
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() > 150 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
    }
  return n;
}

TEST_F(FicheCoursActualiseeEssai, TheDiagnosticViewTellsTheRefusalsOfTheShownCoursesPlaceRowByRow) {
  const std::uint32_t substitut = Substitut(6);
  std::unique_ptr<TGrilleDiagnosticsEssai> grille(TCustomGrilleZoom::CreerGrilleZoom<TGrilleDiagnosticsEssai>());
  grille->SetSemainesAffichees(Semaines(3, 3));
  grille->Poser(2, professeur, classe);
  TTableauIndices liste;
  (void)liste.Inserer(normal);
  // Without the flag the frames show no diagnostics.
  carte->AfficherAvecDiagnostic(liste, Semaines(3, 3), grille.get(), false);
  ASSERT_TRUE(carte->isVisible());
  ASSERT_EQ(carte->Cadres().size(), 2u);
  EXPECT_FALSE(carte->Cadres()[0]->AvecDiagnostics());
  carte->AfficherAvecDiagnostic(liste, Semaines(3, 3), grille.get(), true);
  ASSERT_EQ(carte->Cadres().size(), 2u);
  const TCadreFicheCours& cadre = *carte->Cadres()[0];
  const TCadreFicheCours& autre = *carte->Cadres()[1];
  ASSERT_EQ(autre.Cours, substitut);
  ASSERT_TRUE(cadre.AvecDiagnostics() && autre.AvecDiagnostics());
  EXPECT_EQ(cadre.OccupationMontree().Domaine, Semaines(3, 3)) << "the occupation within the card's weeks";
  // The rows of the course shown, from both diagnostics of week 3; the other frame reads none.
  const auto ligne = [](const TCadreFicheCours& c, int liste) {
    const auto& l = c.Lignes();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (!l[i].Entete && l[i].Liste == liste) return static_cast<int>(i);
    return -1;
  };
  struct Cas {
    int liste;
    bool rouge, image;
  };
  for (const Cas& c : {Cas{0, true, true}, Cas{1, true, true}, Cas{3, true, false}}) {
    const int i = ligne(cadre, c.liste);
    ASSERT_GE(i, 0) << c.liste;
    EXPECT_EQ(cadre.Lignes()[static_cast<std::size_t>(i)].Diagnostic.Rouge, c.rouge) << c.liste;
    EXPECT_EQ(cadre.ImageDiagnosticLigne(i) != nullptr, c.image) << c.liste;
  }
  for (const auto& l : autre.Lignes()) EXPECT_FALSE(l.Diagnostic.Rouge);
  // The teacher's picture tells the absence, at its row's right edge; the pictures widen the column.
  const int rangProfesseur = ligne(cadre, 1);
  TAffichageDiagnostic* image = cadre.ImageDiagnosticLigne(rangProfesseur);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->isVisibleTo(carte.get()));
  const QRect rangee = cadre.RectangleLigne(rangProfesseur);
  const QRect placeImage(image->mapTo(&cadre, QPoint(0, 0)), image->size());
  EXPECT_TRUE(rangee.contains(placeImage)) << "in its row";
  EXPECT_LE(std::abs(placeImage.right() - rangee.right()), 2) << "at the right edge";
  TAffichageDiagnostic* seconde = cadre.ImageDiagnosticLigne(rangProfesseur, 1);
  ASSERT_NE(seconde, nullptr) << "the secondary diagnostics' picture";
  EXPECT_EQ(seconde->geometry().right() + 1, image->geometry().left()) << "left of the main one";
  EXPECT_EQ(cadre.ImageDiagnosticLigne(ligne(cadre, 0), 1), nullptr) << "no secondary cause of the course";
  int large = 16;
  for (int i = 0; i < static_cast<int>(cadre.Lignes().size()); ++i) {
    int rangee = 0;
    for (int k = 0; k < 2; ++k)
      if (TAffichageDiagnostic* a = cadre.ImageDiagnosticLigne(i, k)) rangee += static_cast<int>(a->LargeurTotale());
    large = std::max(large, rangee);
  }
  EXPECT_EQ(cadre.LargeurNombre(), large + 2) << "the widest row of pictures";
  // Painted: the shown course's frame in the diagnostics' green border, its refused subject in
  // red; the other frame has neither.
  QApplication::processEvents();
  const QImage rendu = carte->grab().toImage();
  const auto bordure = [&](const TCadreFicheCours& c) {
    const QRect p = c.PanelInformations->geometry();
    return rendu.pixelColor(c.geometry().topLeft() + QPoint(p.center().x(), p.top() - 1));
  };
  EXPECT_EQ(bordure(cadre), QColor(0x00, 0xBF, 0x00));
  EXPECT_NE(bordure(autre), QColor(0x00, 0xBF, 0x00));
  const auto zoneLigne = [&](const TCadreFicheCours& c, int i) {
    return c.RectangleLigne(i).translated(c.geometry().topLeft()).adjusted(2, 2, -c.LargeurNombre(), -2);
  };
  EXPECT_GT(PixelsRouges(rendu, zoneLigne(cadre, ligne(cadre, 0))), 3);
  EXPECT_EQ(PixelsRouges(rendu, zoneLigne(autre, ligne(autre, 0))), 0);
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    rendu.save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-fiche-cours-diagnostic.png");
  }
  // The grid not showing the course's week: the border stays, no row is red.
  grille->SetSemainesAffichees(Semaines(5, 5));
  carte->AfficherAvecDiagnostic(liste, Semaines(3, 3), grille.get(), true);
  for (const auto& l : carte->Cadres()[0]->Lignes()) EXPECT_FALSE(l.Diagnostic.Rouge);
  // The substitute's panel double-clicked: it becomes the current course, shown with its occupation.
  carte->Cadres()[1]->MontrerCours();
  EXPECT_EQ(carte->CoursCourant, substitut);
  EXPECT_FALSE(carte->Cadres()[1]->AvecDiagnostics());
  EXPECT_TRUE(carte->Cadres()[1]->CouleurBordure().isValid());
  EXPECT_FALSE(carte->Cadres()[0]->CouleurBordure().isValid());
}

// A card dragged on the grid: every frame shows the tentative length, the dragged course's frame
// highlighted with its tentative place; in the weekly planning, its diagnostics instead.
TEST_F(FicheCoursActualiseeEssai, ATentativePlaceShowsItsLengthOnEveryFrame) {
  const std::uint32_t substitut = Substitut(6);
  Afficher(normal);
  ASSERT_EQ(carte->Cadres().size(), 2u);
  std::string quatre;
  TOutilDuree::FormaterNombreDePas(contexte, 4, quatre);
  const TypeOccupationCours essai{5, 4, 0, Semaines(3, 4)};
  carte->AfficherPlaceProvisoire(normal, essai);
  for (const auto& cadre : carte->Cadres()) {
    EXPECT_EQ(cadre->LabelValeurDuree->text().toStdString(), quatre) << cadre->Cours;
    EXPECT_EQ(cadre->CouleurBordure().isValid(), cadre->Cours == normal) << cadre->Cours;
    EXPECT_EQ(cadre->OccupationMontree().Place, 5u);
    EXPECT_EQ(cadre->OccupationMontree().Domaine, Semaines(3, 3)) << "within the card's weeks";
    EXPECT_FALSE(cadre->AvecDiagnostics());
  }
  ASSERT_EQ(carte->Cadres()[1]->Cours, substitut);
  carte->ContexteFiche = 2;
  carte->AfficherPlaceProvisoire(substitut, essai);
  EXPECT_TRUE(carte->Cadres()[1]->AvecDiagnostics());
  EXPECT_EQ(carte->Cadres()[1]->CouleurBordure(), QColor(0x00, 0xBF, 0x00));
  EXPECT_FALSE(carte->Cadres()[0]->CouleurBordure().isValid());
}

TEST_F(FicheCoursActualiseeEssai, TheCardsTransparencyFollowsTheSheetsOptions) {
  TConfigFicheCours& config = ContexteDialoguesCours(contexte).ConfigFicheCours;
  config.TransparenceActive = 1;
  config.ValeurTransparence = 60;
  Afficher(normal);
  ASSERT_TRUE(carte->isVisible());
  EXPECT_NEAR(carte->windowOpacity(), 0.6, 0.01);
  config.TransparenceActive = 0;
  Afficher(normal);
  EXPECT_DOUBLE_EQ(carte->windowOpacity(), 1.0);
}

// The longest run of dark pixels along one line of the zone (a struck-out text crosses it).
int PlusLongTraitSombre(const QImage& image, const QRect& zone) {
  int plus = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y) {
    int n = 0;
    for (int x = zone.left(); x <= zone.right(); ++x) {
      n = image.pixelColor(x, y).lightness() < 100 ? n + 1 : 0;
      plus = std::max(plus, n);
    }
  }
  return plus;
}

// Without diagnostics: while the base manages absences, the teacher whose absence cancels the
// course on the card's week is struck out (the class is not); a room the course takes twice
// shows its count; a group row selects its own class with it, and a row chosen in another frame
// clears this frame's selection.
TEST_F(FicheCoursActualiseeEssai, WithoutDiagnosticsAnAbsenceStrikesOutItsResourceAndAGroupSelectsItsClass) {
  const std::uint32_t substitut = Substitut(6);
  const std::uint32_t groupe = AjouterRessource(GenreGroupe), salle = AjouterRessource(GenreSalle);
  const std::uint32_t autreClasse = AjouterRessource(GenreClasse);
  TypeRelationGroupeComposante composante;
  composante.Groupe = groupe;
  composante.Composante = classe;
  composante.GenreComposante = GenreClasse;
  ASSERT_NE(Ajouter(GenreRelationGroupeComposante, &composante), 0u);
  AjouterRelation(normal, GenreGroupe, groupe);
  AjouterRelation(normal, GenreClasse, autreClasse);
  AjouterRelation(normal, GenreSalle, salle);
  AjouterRelation(normal, GenreSalle, salle);
  TypeAbsence absence;
  absence.GenreRessource = GA_AbsProfesseur;
  absence.Ressource = professeur;
  const std::uint32_t numeroAbsence = Ajouter(GenreAbsence, &absence);
  ASSERT_NE(numeroAbsence, 0u);
  ASSERT_EQ(AnnulerSurDomaine(base, normal, static_cast<std::int32_t>(numeroAbsence), Semaines(3, 3)), Semaines(3, 3));
  TypeInfosBase* infos = InfosBases(contexte, 0);
  ASSERT_NE(infos, nullptr);
  const auto rangDe = [](const TCadreFicheCours& c, std::uint8_t genre, std::uint32_t ressource) {
    const auto& l = c.Lignes();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (!l[i].Entete && l[i].Liste != 0 && l[i].Genre == genre && l[i].Ressource == ressource) return static_cast<int>(i);
    return -1;
  };
  const auto rendu = [&] {
    QApplication::processEvents();
    return carte->grab().toImage();
  };
  QImage images[2];
  for (const bool gerees : {false, true}) {
    TypeFonctionnalites f = FonctionnalitesDeLaBase(*infos);
    DefinirFonctionnalite(f, "GestionAbsences", gerees);
    DefinirFonctionnalitesDeLaBase(*infos, f);
    Afficher(normal);
    ASSERT_EQ(carte->Cadres().size(), 2u);
    const TCadreFicheCours& cadre = *carte->Cadres()[0];
    const int prof = rangDe(cadre, GenreProfesseur, professeur), cl = rangDe(cadre, GenreClasse, classe);
    ASSERT_GE(prof, 0);
    ASSERT_GE(cl, 0);
    EXPECT_EQ(cadre.Lignes()[static_cast<std::size_t>(prof)].Barree, gerees);
    EXPECT_FALSE(cadre.Lignes()[static_cast<std::size_t>(cl)].Barree) << "the class is not absent";
    images[gerees ? 1 : 0] = rendu();
  }
  const TCadreFicheCours& cadre = *carte->Cadres()[0];
  const int prof = rangDe(cadre, GenreProfesseur, professeur);
  // The struck-out line crosses the teacher's name; without the switch no line does.
  QFont gras = cadre.font();
  gras.setBold(true);
  const int largeurNom =
      QFontMetrics(gras).horizontalAdvance(cadre.Lignes()[static_cast<std::size_t>(prof)].Texte);
  const QRect nom = QRect(cadre.RectangleLigne(prof).topLeft() + QPoint(4, 2), QSize(largeurNom, 10))
                        .translated(cadre.geometry().topLeft());
  EXPECT_GE(PlusLongTraitSombre(images[1], nom), largeurNom - 3);
  EXPECT_LT(PlusLongTraitSombre(images[0], nom), largeurNom - 3);
  // The room taken twice is listed once with its count 2; a class taken once shows no count.
  const int rangSalle = rangDe(cadre, GenreSalle, salle), rangClasse = rangDe(cadre, GenreClasse, autreClasse);
  ASSERT_GE(rangSalle, 0);
  EXPECT_EQ(cadre.Lignes()[static_cast<std::size_t>(rangSalle)].Nombre, 2u);
  EXPECT_TRUE(cadre.Lignes()[static_cast<std::size_t>(rangSalle)].NombreVisible);
  EXPECT_FALSE(cadre.Lignes()[static_cast<std::size_t>(rangClasse)].NombreVisible);
  const auto zoneNombre = [&](int rang) {
    return cadre.RectangleNombre(rang).translated(cadre.geometry().topLeft() + cadre.RectangleLigne(0).topLeft());
  };
  EXPECT_GT(PlusLongTraitSombre(images[1], zoneNombre(rangSalle)), 0) << "the 2 painted";
  EXPECT_EQ(PlusLongTraitSombre(images[1], zoneNombre(rangClasse)), 0);
  // A press on the group's row selects it with its class, not the other class nor the teacher.
  const int rangGroupe = rangDe(cadre, GenreGroupe, groupe), rangSaClasse = rangDe(cadre, GenreClasse, classe);
  ASSERT_GE(rangGroupe, 0);
  QWidget* listes = cadre.childAt(cadre.RectangleLigne(rangGroupe).center());
  ASSERT_NE(listes, nullptr);
  QTest::mousePress(listes, Qt::LeftButton, {}, listes->mapFrom(&cadre, cadre.RectangleLigne(rangGroupe).center()));
  QTest::mouseRelease(listes, Qt::LeftButton, {}, listes->mapFrom(&cadre, cadre.RectangleLigne(rangGroupe).center()));
  EXPECT_EQ(cadre.LignesSelectionnees(), (std::vector<int>{std::min(rangGroupe, rangSaClasse), std::max(rangGroupe, rangSaClasse)}));
  const QImage choisi = rendu();
  const auto fond = [&](int rang) {
    return choisi.pixelColor(cadre.geometry().topLeft() + cadre.RectangleLigne(rang).topLeft() + QPoint(1, 3));
  };
  EXPECT_EQ(fond(rangSaClasse), cadre.palette().color(QPalette::Highlight));
  EXPECT_NE(fond(rangClasse), cadre.palette().color(QPalette::Highlight));
  // The class selects its group in turn; a row of the substitute's frame clears them.
  TCadreFicheCours& autre = *carte->Cadres()[1];
  ASSERT_EQ(autre.Cours, substitut);
  const auto professeurDe = std::find_if(autre.Lignes().begin(), autre.Lignes().end(),
                                         [](const TLigneCadreFicheCours& l) { return !l.Entete && l.Liste == 1; });
  ASSERT_NE(professeurDe, autre.Lignes().end());
  autre.SelectionnerLigne(static_cast<int>(professeurDe - autre.Lignes().begin()));
  EXPECT_TRUE(cadre.LignesSelectionnees().empty());
  EXPECT_EQ(autre.LignesSelectionnees().size(), 1u);
  carte->Cadres()[0]->SelectionnerLigne(rangSaClasse);
  EXPECT_EQ(cadre.LignesSelectionnees().size(), 2u);
  EXPECT_TRUE(autre.LignesSelectionnees().empty());
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    images[1].save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-fiche-cours-absence-barree.png");
    choisi.save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-fiche-cours-selection-liee.png");
  }
}

TEST_F(FicheCoursActualiseeEssai, TheNormalCourseAndThreeSubstitutesArePaintedAsTwoCards) {
  const std::vector<std::uint32_t> substituts = {Substitut(6), Substitut(4), Substitut(5)};
  Afficher(normal);
  ASSERT_TRUE(carte->isVisible());
  ASSERT_EQ(carte->Cadres().size(), 4u);
  // The normal course first, then the substitutes in the order of their places; no scroll bar.
  const std::vector<std::uint32_t> ordre = {normal, substituts[1], substituts[2], substituts[0]};
  for (std::size_t i = 0; i < ordre.size(); ++i) EXPECT_EQ(carte->Cadres()[i]->Cours, ordre[i]) << i;
  EXPECT_FALSE(carte->ScrollBar->isVisible());
  EXPECT_TRUE(carte->LabelCoursAssures->isVisible());
  EXPECT_EQ(carte->LabelCoursAssures->text().toStdString(), Assures(3));
  QApplication::processEvents();
  const QImage image = carte->grab().toImage();
  // Each frame's information panel, left of its texts near its bottom: the normal course
  // modified on the week in the neutral grey, each substitute in its subject's colour.
  TypeCours c;
  TypeMatiere m;
  ASSERT_TRUE(TCours::Lire(base, substituts[0], c) && TMatiere::Lire(base, c.Matiere, m));
  for (std::size_t i = 0; i < carte->Cadres().size(); ++i) {
    const TCadreFicheCours& cadre = *carte->Cadres()[i];
    const QRect panneau = cadre.PanelInformations->geometry();
    const QPoint point = cadre.geometry().topLeft() + panneau.bottomLeft() + QPoint(5, -3);
    EXPECT_EQ(image.pixelColor(point), i == 0 ? QColor(0x73, 0x73, 0x73) : VersQColor(m.CouleurMatiere)) << i;
  }
  // The seam between the normal course and the substitutes lies outside the card's outline.
  ASSERT_GT(carte->Couture, 0);
  const QPoint couture(carte->Couture + 1, carte->height() / 2);
  EXPECT_TRUE(carte->Cadres()[0]->geometry().right() < couture.x());
  EXPECT_TRUE(carte->Cadres()[1]->geometry().left() > couture.x());
  EXPECT_FALSE(carte->mask().contains(couture));
  EXPECT_TRUE(carte->mask().contains(carte->Cadres()[1]->geometry().center()));
  // Each substitute frame lists its own teacher under the teachers' heading.
  for (std::size_t i = 1; i < carte->Cadres().size(); ++i) {
    const auto& lignes = carte->Cadres()[i]->Lignes();
    const auto teacher = std::find_if(lignes.begin(), lignes.end(),
                                      [](const TLigneCadreFicheCours& l) { return !l.Entete && l.Liste == 1; });
    ASSERT_NE(teacher, lignes.end()) << i;
    EXPECT_NE(teacher->Ressource, professeur);
  }
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    image.save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-fiche-cours-actualisee.png");
  }
  // The grip at the bottom centre and the bottom edge resize from the bottom, the top line from
  // the top; a height given that way is shared by the frames.
  const QRect grip = carte->ZoneGrip();
  EXPECT_LE(std::abs(grip.center().x() - carte->width() / 2), 1);
  EXPECT_LT(grip.bottom(), carte->height());
  EXPECT_EQ(carte->CodeHit(grip.center()), 15);
  EXPECT_EQ(carte->CodeHit(QPoint(8, carte->height() - 3)), 15);
  EXPECT_EQ(carte->CodeHit(QPoint(carte->width() / 3, 2)), 12);
  EXPECT_EQ(carte->CodeHit(carte->Cadres()[0]->geometry().center()), 1);
  const int avant = carte->Cadres()[1]->height();
  carte->resize(carte->width(), carte->height() + 60);
  QApplication::processEvents();
  EXPECT_EQ(carte->Cadres()[1]->height(), avant + 60);
  EXPECT_EQ(carte->ZoneGrip().bottom() + 1 + 2, carte->height()) << "the grip follows the bottom edge";
}

// The legend button shows the diagnostic legend beside the card and hides it; asked for, the
// legend follows the card's hiding and showing; closed by itself, the button comes back up.
TEST_F(FicheCoursActualiseeEssai, TheLegendButtonShowsTheLegendBesideTheCardWhileAskedFor) {
  (void)Substitut(6);
  Afficher(normal);
  ASSERT_TRUE(carte->isVisible());
  EXPECT_EQ(carte->BtnLegende->geometry().right() + 1 + 3, carte->BtnConfig->x()) << "left of the configuration";
  EXPECT_EQ(carte->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMontrerLegende"));
  carte->BtnLegende->OnClick(nullptr);
  ASSERT_NE(carte->FenetreLegende(), nullptr);
  TFicheLegendeDiagnostic& legende = *carte->FenetreLegende();
  EXPECT_TRUE(legende.isVisible());
  EXPECT_EQ(legende.Modele().SourceCourante(), static_cast<IDiagnosticLegendable*>(carte.get()));
  EXPECT_FALSE(legende.frameGeometry().intersects(carte->frameGeometry())) << "beside the card";
  EXPECT_TRUE(carte->LegendeAffichee);
  EXPECT_EQ(carte->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMasquerLegende"));
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    legende.grab().save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-fiche-cours-legende.png");
  }
  carte->Masquer();
  EXPECT_FALSE(legende.isVisible());
  EXPECT_TRUE(carte->LegendeAffichee) << "still asked for";
  Afficher(normal);
  EXPECT_TRUE(legende.isVisible());
  legende.Cacher();
  EXPECT_FALSE(carte->LegendeAffichee);
  EXPECT_EQ(carte->BtnLegende->toolTip().toStdString(), TexteTraduit("FicRubriMontrerLegende"));
  carte->BtnLegende->OnClick(nullptr);
  carte->BtnLegende->OnClick(nullptr);
  EXPECT_FALSE(legende.isVisible());
  EXPECT_FALSE(carte->LegendeAffichee);
}

TEST_F(FicheCoursActualiseeEssai, FiveSubstitutesScrollByThreeAndRefreshesAskedTogetherRebuildOnce) {
  std::vector<std::uint32_t> substituts;
  for (std::uint32_t place = 4; place < 9; ++place) substituts.push_back(Substitut(place));
  // Showing the fifth puts the third first.
  Afficher(substituts[4]);
  ASSERT_TRUE(carte->isVisible());
  EXPECT_EQ(carte->CoursNormal, normal);
  ASSERT_EQ(carte->Cadres().size(), 4u);
  EXPECT_EQ(carte->Cadres()[1]->Cours, substituts[2]);
  EXPECT_EQ(carte->Cadres()[3]->Cours, substituts[4]);
  EXPECT_TRUE(carte->ScrollBar->isVisible());
  EXPECT_EQ(carte->ScrollBar->Min(), 1);
  EXPECT_EQ(carte->ScrollBar->Max(), 5);
  EXPECT_EQ(carte->ScrollBar->PageSize(), 3);
  // "Cours assurés" counts the substitutes scrolled out of view too.
  EXPECT_EQ(carte->LabelCoursAssures->text().toStdString(), Assures(5));
  const int avant = carte->Reconstructions();
  carte->DemanderActualisation();
  carte->DemanderActualisation();
  QApplication::processEvents();
  EXPECT_EQ(carte->Reconstructions(), avant + 1);
}

TEST_F(FicheCoursActualiseeEssai, ARowOpensTheReplacementWindowForItsResourceButNotInConsultation) {
  Afficher(normal);
  ASSERT_FALSE(carte->Cadres().empty());
  TCadreFicheCours& cadre = *carte->Cadres()[0];
  const auto& lignes = cadre.Lignes();
  const auto rang = [&](std::uint8_t genre) {
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (!lignes[i].Entete && lignes[i].Genre == genre) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(rang(GenreClasse), 0);
  cadre.ActiverLigne(rang(GenreClasse));
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Genre, GenreClasse);
  EXPECT_EQ(demandes[0].Remplacee, classe);
  EXPECT_EQ(demandes[0].Cours, normal);
  EXPECT_EQ(demandes[0].Semaines, Semaines(3, 3));
  // A heading replaces nothing; consultation access replaces nothing.
  cadre.ActiverLigne(0);
  application.Consultation = true;
  cadre.ActiverLigne(rang(GenreProfesseur));
  EXPECT_EQ(demandes.size(), 1u);
}

TEST_F(FicheCoursActualiseeEssai, TheMoveButtonSearchesAnotherStartWithTheCoursesOnlyTeacher) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> etendus;  // course, teacher
  carte->OuvrirRemplacementEtendu = [&](TNetBase*, std::uint32_t cours, const TypeDomaineHebdomadaire&,
                                        std::uint32_t p) {
    etendus.emplace_back(cours, p);
    return false;
  };
  const std::uint32_t s = Substitut(6);
  Afficher(normal);
  ASSERT_EQ(carte->Cadres().size(), 2u);
  TCadreFicheCours& cadre = *carte->Cadres()[0];
  // Only the normal course moves.
  EXPECT_TRUE(cadre.BtnDeplacement->isVisibleTo(&cadre));
  EXPECT_FALSE(carte->Cadres()[1]->BtnDeplacement->isVisibleTo(carte->Cadres()[1].get())) << s;
  ASSERT_TRUE(cadre.BtnDeplacement->isEnabled());
  cadre.BtnDeplacement->OnClick(cadre.BtnDeplacement);
  ASSERT_EQ(etendus.size(), 1u);
  EXPECT_EQ(etendus[0], std::make_pair(normal, professeur));
  application.Consultation = true;
  cadre.Remplir();
  EXPECT_FALSE(cadre.BtnDeplacement->isEnabled());
  cadre.BtnDeplacement->OnClick(cadre.BtnDeplacement);
  EXPECT_EQ(etendus.size(), 1u);
}

TEST_F(FicheCoursActualiseeEssai, TheWeeksLabelChangesInOneOrderAndNotInConsultation) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r));
  Liberer(r);
  const std::uint32_t s = Substitut(6);
  Afficher(s);
  ASSERT_EQ(carte->Cadres().size(), 2u);
  TCadreFicheCours& cadre = *carte->Cadres()[1];
  ASSERT_EQ(cadre.Cours, s);
  EXPECT_TRUE(cadre.ComboEtiquetteCours->isVisibleTo(&cadre));
  EXPECT_TRUE(cadre.ComboEtiquetteCours->isEnabled());
  EXPECT_TRUE(cadre.BtnChangeEtiquette->isEnabled());
  const auto& offertes = cadre.EtiquettesOffertes();
  ASSERT_GE(offertes.size(), 2u);
  // A substitute is never offered "Cours annulé".
  for (const auto& e : offertes) EXPECT_NE(e.first.toStdString(), TexteTraduit("WinEtiquetteCours_RS_EtiquetteCoursAnnule"));
  const std::uint32_t premiere = offertes[0].second, seconde = offertes[1].second;
  const auto etiquettes = [&] {
    std::vector<std::uint32_t> e;
    for (const std::uint32_t n : RelationsDuCours(base, s)) {
      TypeRelationCoursEtiquette l;
      if (LireRelationCoursEtiquette(base, n, l) && l.Semaine == 3) e.push_back(l.NumeroEtiquette);
    }
    return e;
  };
  ASSERT_TRUE(cadre.ChoisirEtiquette(premiere));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{premiere});
  ASSERT_TRUE(cadre.ChoisirEtiquette(seconde));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{seconde}) << "the former link replaced, not added to";
  // A label that cannot be linked leaves the former one.
  EXPECT_FALSE(cadre.ChoisirEtiquette(9999));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{seconde});
  // In consultation access the combo and its button are disabled and nothing is written.
  application.Consultation = true;
  cadre.Remplir();
  EXPECT_FALSE(cadre.ComboEtiquetteCours->isEnabled());
  EXPECT_FALSE(cadre.BtnChangeEtiquette->isEnabled());
  EXPECT_FALSE(cadre.ChoisirEtiquette(premiere));
  EXPECT_EQ(etiquettes(), std::vector<std::uint32_t>{seconde});
}

// The "…" button opens the label chooser with the frame's left-out labels; what it answers is
// linked for the first week, never a left-out label, and a cancel writes nothing.
TEST_F(FicheCoursActualiseeEssai, TheLabelButtonOpensTheChooserWithTheLeftOutLabels) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerEtiquettesCoursParDefaut(base, &r));
  Liberer(r);
  const std::uint32_t s = Substitut(6);
  Afficher(s);
  ASSERT_EQ(carte->Cadres().size(), 2u);
  TCadreFicheCours& cadre = *carte->Cadres()[1];
  std::vector<std::vector<std::string>> ouvertures;
  std::uint32_t reponse = 0;
  cadre.ChoixEtiquette = [&](TNetBase* b, const std::vector<std::string>& exclues, std::uint32_t& etiquette) {
    EXPECT_EQ(b, base);
    ouvertures.push_back(exclues);
    etiquette = reponse;
    return reponse != 0;
  };
  const auto etiquettes = [&] {
    std::vector<std::uint32_t> e;
    for (const std::uint32_t n : RelationsDuCours(base, s)) {
      TypeRelationCoursEtiquette l;
      if (LireRelationCoursEtiquette(base, n, l) && l.Semaine == 3) e.push_back(l.NumeroEtiquette);
    }
    return e;
  };
  const std::string annule = TexteTraduit("WinEtiquetteCours_RS_EtiquetteCoursAnnule");
  const std::uint32_t numeroAnnule = NumeroDeLibelleEtiquetteCours(base, annule);
  ASSERT_NE(numeroAnnule, 0u);
  const std::uint32_t choisie = cadre.EtiquettesOffertes().back().second;
  struct Cas {
    std::uint32_t reponse;
    bool fait;
    std::vector<std::uint32_t> apres;
  };
  const Cas cas[] = {{0, false, {}}, {choisie, true, {choisie}}, {numeroAnnule, false, {choisie}}};
  for (const Cas& c : cas) {
    reponse = c.reponse;
    const std::size_t avant = ouvertures.size();
    EXPECT_EQ(cadre.ChoisirAutreEtiquette(), c.fait) << c.reponse;
    ASSERT_EQ(ouvertures.size(), avant + 1) << c.reponse;
    const std::vector<std::string>& exclues = ouvertures.back();
    EXPECT_NE(std::find(exclues.begin(), exclues.end(), annule), exclues.end()) << "a substitute leaves out " << annule;
    EXPECT_EQ(etiquettes(), c.apres) << c.reponse;
  }
  // The button itself opens the chooser.
  reponse = 0;
  cadre.BtnChangeEtiquette->OnClick(cadre.BtnChangeEtiquette);
  EXPECT_EQ(ouvertures.size(), std::size(cas) + 1);
  (void)cadre.Dimensionner(400);
  // The combo is as wide as its selected text, never under 100.
  const int texte = QFontMetrics(cadre.ComboEtiquetteCours->font()).horizontalAdvance(cadre.ComboEtiquetteCours->currentText());
  EXPECT_FALSE(cadre.ComboEtiquetteCours->currentText().isEmpty());
  EXPECT_GE(cadre.ComboEtiquetteCours->width(), std::max(100, texte));
  // The debug option that shows course numbers appends the course's to every item.
  {
    struct TShellNumeros : IShellGrilles {
      bool AfficherNumerosCours() override { return true; }
    } shell;
    TContexteGrilles grilles;
    grilles.Shell = &shell;
    cadre.Remplir();
    ASSERT_GT(cadre.ComboEtiquetteCours->count(), 0);
    const std::string suffixe = "  " + std::to_string(s);
    for (int i = 0; i < cadre.ComboEtiquetteCours->count(); ++i)
      EXPECT_TRUE(cadre.ComboEtiquetteCours->itemText(i).toStdString().ends_with(suffixe))
          << cadre.ComboEtiquetteCours->itemText(i).toStdString();
  }
  cadre.Remplir();
  EXPECT_FALSE(cadre.ComboEtiquetteCours->itemText(0).toStdString().ends_with(std::to_string(s)));
  // In consultation access the chooser does not open.
  application.Consultation = true;
  cadre.Remplir();
  const std::size_t avant = ouvertures.size();
  EXPECT_FALSE(cadre.ChoisirAutreEtiquette());
  EXPECT_EQ(ouvertures.size(), avant);
}

// The edit button of a normal course's frame makes a card on each of its weeks. A week that fails
// does not stop the others; the message names the worst cause, and a card without any resource
// is made only when the user asks for it and none exists yet.
TEST_F(FicheCoursActualiseeEssai, ANewCardOnEachWeekTellsWhyAWeekFailedAndAsksBeforeAnEmptyCard) {
  struct TMessage {
    bool Question;
    std::string Texte, Titre;
  };
  static std::vector<TMessage> messages;
  static int reponse = mrNo;
  CrochetAfficherMessage = [](bool demander, const std::string& texte, const std::string& titre, std::uint8_t,
                              std::uint8_t, QWidget*, int, int, int, bool) {
    messages.push_back({demander, texte, titre});
    return demander ? reponse : mrOk;
  };
  // What each week does ("w" without resource allowed, "w+" with): o made, r no resource left,
  // p place taken, z refused.
  std::map<std::string, char> script;
  std::vector<std::string> appels;
  carte->CreerSubstitutSemaine = [&](std::uint32_t cours, std::int32_t semaine, bool vide) -> std::uint32_t {
    EXPECT_EQ(cours, normal);
    const std::string cle = std::to_string(semaine) + (vide ? "+" : "");
    appels.push_back(cle);
    switch (script.count(cle) != 0 ? script[cle] : 'o') {
      case 'r': throw EErreurPoseSubstitutSansRessource("r");
      case 'p': throw EErreurPoseSubstitutFairePlace(GS_Collision, TypeOccupation{}, {});
      case 'z': return 0;
      default: return 500 + static_cast<std::uint32_t>(semaine);
    }
  };
  const std::string impossible = TexteTraduit("FicRubriActualiseeCreationFicheImpossible");
  const std::string superposition = TexteTraduit("FicRubriActualiseeCarSuperposition");
  const std::string question = TexteTraduit("FicRubriActualiseeConfimrerCreationFicheVide");
  const std::string aucune = TexteTraduit("FicRubriActualiseeAucuneRessource");
  const std::string dejaVide = TexteTraduit("FicRubriActualiseeCarDejaUneFicheVide");
  ASSERT_NE(question, "FicRubriActualiseeConfimrerCreationFicheVide") << "a shown text of the dictionary";
  const struct {
    const char* Nom;
    std::map<std::string, char> Script;
    int Reponse;
    std::vector<std::string> Appels;
    std::vector<TMessage> Messages;
  } cas[] = {
      {"every week made", {}, mrNo, {"3", "4"}, {}},
      {"a taken place is an overlap", {{"4", 'p'}, {"3", 'r'}}, mrYes, {"3", "4"}, {{false, superposition, impossible}}},
      {"another refusal wins over no resource", {{"3", 'r'}, {"4", 'z'}}, mrYes, {"3", "4"}, {{false, "", impossible}}},
      {"empty cards asked for and refused", {{"3", 'r'}, {"4", 'r'}}, mrNo, {"3", "4"}, {{true, question, aucune}}},
      {"empty cards asked for and made", {{"3", 'r'}}, mrYes, {"3", "4", "3+", "4+"}, {{true, question, aucune}}},
      {"the first empty card refused stops",
       {{"3", 'r'}, {"4", 'r'}, {"3+", 'z'}},
       mrYes,
       {"3", "4", "3+"},
       {{true, question, aucune}, {false, "", impossible}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    script = c.Script;
    reponse = c.Reponse;
    appels.clear();
    messages.clear();
    carte->EditerCoursCadre(normal, Semaines(3, 4));
    EXPECT_EQ(appels, c.Appels);
    ASSERT_EQ(messages.size(), c.Messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].Question, c.Messages[i].Question) << i;
      EXPECT_EQ(messages[i].Texte, c.Messages[i].Texte) << i;
      EXPECT_EQ(messages[i].Titre, c.Messages[i].Titre) << i;
    }
  }
  // With a card without resource already on the weeks, another is not offered.
  const std::uint32_t vide = CoursA(6, 1, Semaines(3, 3), 2);
  TResultat* r = CreerRelationCoursSubstitut(base, normal, vide, Semaines(3, 3));
  ASSERT_EQ(r, nullptr);
  script = {{"3", 'r'}, {"4", 'r'}};
  reponse = mrYes;
  appels.clear();
  messages.clear();
  carte->EditerCoursCadre(normal, Semaines(3, 4));
  EXPECT_EQ(appels, (std::vector<std::string>{"3", "4"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].Question);
  EXPECT_EQ(messages[0].Texte, dejaVide);
  EXPECT_EQ(messages[0].Titre, impossible);
  // A substitute's edit button takes it off the weeks and makes no card.
  appels.clear();
  carte->EditerCoursCadre(vide, Semaines(3, 3));
  EXPECT_TRUE(appels.empty());
  CrochetAfficherMessage = nullptr;
}

// A grid showing a teacher of the course who has a subject of his own proposes that subject to
// the subject chooser; otherwise the course's subject is proposed.
TEST_F(FicheCoursActualiseeEssai, TheSubjectChooserProposesTheGridTeachersOwnSubject) {
  const std::uint32_t matiereCours = TCours::GetMatiere(base, normal);
  const std::uint32_t matiereProf = AjouterMatiere("Anglais");
  ASSERT_NE(matiereCours, matiereProf);
  const std::uint32_t second = AjouterRessource(GenreProfesseur);
  TypeRelationCoursRessource rel = TRelationCoursRessource::Initialiser(base);
  rel.Cours = normal;
  rel.GenreRessource = GenreProfesseur;
  rel.Ressource = second;
  rel.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
  rel.Matiere = matiereProf;
  (void)Ajouter(GenreRelationCoursRessource, &rel);
  std::vector<std::uint32_t> proposees;
  carte->ChoisirMatiere = [&](TNetBase*, std::uint32_t m) {
    proposees.push_back(m);
    return 0u;  // cancelled: nothing changes
  };
  std::unique_ptr<TGrilleZoom> grille(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
  grille->SetSemainesAffichees(Semaines(3, 3));
  grille->PreparerJourneesParSemaine(Semaines(3, 3));
  grille->SetGenreJournees(1);
  TTableauIndices liste;
  (void)liste.Inserer(normal);
  for (const std::uint32_t montre : {second, professeur}) {
    grille->SetRessourceJournees(montre);
    ASSERT_EQ(grille->GenreGrille(), 1);
    carte->Afficher(liste, Semaines(3, 3), grille.get());
    carte->RemplacerRessourceCadre(0xFF, matiereCours, normal, Semaines(3, 3));
  }
  EXPECT_EQ(proposees, (std::vector<std::uint32_t>{matiereProf, matiereCours}));
}

}  // namespace
}  // namespace brevanor::test
