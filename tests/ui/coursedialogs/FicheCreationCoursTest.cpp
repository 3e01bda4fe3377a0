// The course creation dialog offscreen on a school built through the product's orders: a fresh
// dialog's six rows and its disabled "Créer" read in the painted window, the lists filled
// through the selection with their rows' option suffix and room count, the copies made, a
// stroke painted into the grid, the merged courses' common site, and a merge whose deletion
// step fails leaving the saved base byte-identical.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/people/Salles.h"
#include "model/reference/Sites.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "platform/Texte.h"
#include "ui/coursedialogs/FicheCreationCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor::test {
namespace {

// The selection dialogs answer what the test put there.
class TAffichagesCreationFiche : public IAffichagesFichesCours {
 public:
  std::vector<std::pair<std::uint32_t, std::int32_t>> Matieres;
  std::vector<TRessourceChoisieFiche> Ressources;
  std::vector<std::pair<std::uint32_t, std::int32_t>> ChoisirMatieresFiche() override { return Matieres; }
  std::vector<TRessourceChoisieFiche> ChoisirRessourcesFiche(std::uint8_t) override { return Ressources; }
  bool GrilleZoomOuverte() override { return true; }
};

// The kit's durations, as the application installs them.
class TDureesCreationFiche : public IDureesKit {
 public:
  QString FormaterNombreDePas(int n) const override { return QString::number(n); }
  QString FormaterPasEnHeures(int n) const override { return QString::number(n); }
  void SetModeAffichage(bool) override {}
};

// The program's services, its deletion step refused after it ran.
class TServicesSuppressionRefusee : public TServicesCreationCoursProgramme {
 public:
  bool SupprimerCoursFusionnes(const std::vector<std::uint32_t>& f) override {
    (void)TServicesCreationCoursProgramme::SupprimerCoursFusionnes(f);
    return false;
  }
};

class FicheCreationCoursTest : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerDureesKit(&Durees);
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = Base;
    Fiches = std::make_unique<TContexteFichesCours>();
    Fiches->Base = Base;
    Fiches->Facade = Edt;
    Fiches->FicheGlobale = &Dialogues.FicheCours();
    Fiches->Affichages = &Affichages;
    Messages = std::make_unique<TEnregistreurMessages>();
    Dialogues.Base = Base;
  }
  void TearDown() override {
    Fiche.reset();
    Messages.reset();
    Fiches.reset();
    Grilles.reset();
    Kit.reset();
  }
  TFicheCreation& Ouvrir(std::uint8_t mode = ModeCreationCours, IServicesCreationCours* services = nullptr) {
    Fiche.reset(TFicheCreation::Creer(Dialogues, mode, services));
    Fiche->show();
    return *Fiche;
  }
  // A subject and a teacher picked in their lists.
  void Remplir(TFicheCreation& f) {
    Affichages.Matieres = {{Ecole.Matieres[0], 0}};
    f.GererListe(1);
    Affichages.Ressources = {{Ecole.Professeurs[0], 1}};
    f.GererListe(2);
  }
  // The pixels of the button's caption band in the painted window that are dark.
  static int PixelsSombres(const QImage& image, const QWidget& w, const QWidget& fenetre) {
    const QRect r(w.mapTo(&fenetre, QPoint(0, 0)), w.size());
    int n = 0;
    for (int y = r.top() + 4; y < r.bottom() - 4; ++y)
      for (int x = r.left() + 4; x < r.right() - 4; ++x) n += qGray(image.pixel(x, y)) < 60;
    return n;
  }
  std::uint32_t NombreCours() const { return TCours::Table(Base)->NombreArticles(); }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TContexteFichesCours> Fiches;
  std::unique_ptr<TEnregistreurMessages> Messages;
  TContexteDialoguesCours Dialogues;
  TAffichagesCreationFiche Affichages;
  TDureesCreationFiche Durees;
  std::unique_ptr<TFicheCreation> Fiche;
};

TEST_F(FicheCreationCoursTest, AFreshDialogShowsSixEmptyRowsAndCreerStaysDisabledUntilASubjectAndAResource) {
  TFicheCreation& f = Ouvrir();
  ASSERT_EQ(f.MultiListesCreation->ListCount(), 6);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.MultiListesCreation->NombreLignes(i), 1) << i;
  // A base of one period: no period list, no placement properties.
  EXPECT_FALSE(f.AvecPeriodes);
  EXPECT_EQ(f.PanelPeriodes, nullptr);
  EXPECT_FALSE(f.BtnValider->isEnabled());
  QCoreApplication::processEvents();  // the lists laid out once the show is over
  const QImage avant = KitTest::Rendu(f, "FicheCreationCours");
  const int sombresAvant = PixelsSombres(avant, *f.BtnValider, f);
  Affichages.Matieres = {{Ecole.Matieres[0], 0}};
  f.GererListe(1);
  EXPECT_FALSE(f.BtnValider->isEnabled());
  Affichages.Ressources = {{Ecole.Professeurs[0], 1}};
  f.GererListe(2);
  EXPECT_EQ(f.MultiListesCreation->NombreLignes(2), 2);
  ASSERT_TRUE(f.BtnValider->isEnabled());
  const QImage apres = KitTest::Rendu(f, "FicheCreationCoursRemplie");
  // The disabled caption is drawn grey: the enabled one has the dark pixels the other lacks.
  EXPECT_GT(PixelsSombres(apres, *f.BtnValider, f), sombresAvant + 10);
  f.SupprimerLigne(2, 2);
  EXPECT_EQ(f.MultiListesCreation->NombreLignes(2), 1);
  EXPECT_FALSE(f.BtnValider->isEnabled());
}

// A canvas of 6 pixels a character.
struct TCanevasSixPixels : ICanevasTexte {
  std::int32_t LargeurTexte(std::string_view t) override {
    return 6 * static_cast<std::int32_t>(platform::NombreCaracteres(t));
  }
  std::string AjusterTexte(std::string_view t, std::int32_t) override { return std::string(t); }
};

// A subject chosen with its modality gets the suffix, its label cut to fit beside it; a room
// taking three courses at once shows its count at the right, a plain room none.
TEST_F(FicheCreationCoursTest, RowsShowTheOptionSuffixAndTheCountOfARoomTakingSeveralCourses) {
  {
    ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(Ecole.Salles[0]));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierNombreDOccurencesSalle(Base, 3, &r));
  }
  TFicheCreation& f = Ouvrir();
  Affichages.Matieres = {{Ecole.Matieres[0], 1}};
  f.GererListe(1);
  Affichages.Ressources = {{Ecole.Salles[0], 2}, {Ecole.Salles[1], 1}};
  f.GererListe(6);
  const TypeFicheCours& fiche = f.Modele().Fiche;
  ASSERT_EQ(fiche.TailleListe[ListeFicheSalles], 3u);
  TSourceListesFicheCoursBase source(Base);
  TCanevasSixPixels canevas;
  const TypeElementFicheCours* matiere = ElementDeListeFicheCours(2, ListeFicheMatieres, fiche);
  ASSERT_NE(matiere, nullptr);
  const std::string complet = source.CodeMatiere(Ecole.Matieres[0]) + " - " + source.LibelleMatiere(Ecole.Matieres[0]);
  ASSERT_GT(platform::NombreCaracteres(complet), 4u);
  // 60 pixels less 3 hold 9 characters: 4 of the label and " (S) ".
  EXPECT_EQ(DessinLigneCreation(source, *matiere, 1, canevas, 60).Texte, platform::PremiersCaracteres(complet, 4) + " (S) ");
  EXPECT_EQ(DessinLigneCreation(source, *matiere, 1, canevas, 1000).Texte, complet + " (S) ");
  EXPECT_FALSE(DessinLigneCreation(source, *matiere, 1, canevas, 1000).Nombre);
  for (std::uint32_t ligne = 2; ligne <= 3; ++ligne) {
    const TypeElementFicheCours* e = ElementDeListeFicheCours(ligne, ListeFicheSalles, fiche);
    ASSERT_NE(e, nullptr);
    const TDessinLigneCreation d = DessinLigneCreation(source, *e, 6, canevas, 200);
    EXPECT_EQ(d.Texte, source.LibelleRessource(GenreSalle, e->Numero, nullptr, LargeurSansLimite, false));
    if (e->Numero == Ecole.Salles[0]) EXPECT_EQ(d.Nombre, std::optional<std::uint32_t>(2));
    else EXPECT_FALSE(d.Nombre);
  }
  QCoreApplication::processEvents();
  (void)KitTest::Rendu(f, "FicheCreationCoursSalleMultiple");
}

TEST_F(FicheCreationCoursTest, ThreeCopiesGiveThreeCoursesOnTheWholeYearWithThePaintedUnavailability) {
  TFicheCreation& f = Ouvrir();
  Remplir(f);
  // A stroke of the unavailability brush over the first two steps of the first day.
  QWidget* s = f.GrilleCreation->Surface();
  const auto centre = [&](int c, int l) {
    const TRect r = f.GrilleCreation->RectangleCase({c, l});
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  QTest::mousePress(s, Qt::LeftButton, {}, centre(0, 0));
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(centre(0, 1)), s->mapToGlobal(QPointF(centre(0, 1))),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(s, &deplacement);
  QTest::mouseRelease(s, Qt::LeftButton, {}, centre(0, 1));
  EXPECT_EQ(f.Modele().Fiche.Places[0][1] & (CaseCreationIndisponible | CaseCreationIci),
            CaseCreationIndisponible | CaseCreationIci);
  const QImage image = KitTest::Rendu(f, "FicheCreationCoursTrait");
  const QRect cellule = f.RectangleCellule(0, 1);
  EXPECT_EQ(image.pixel(cellule.left() + cellule.width() / 4, cellule.center().y()) | 0xFF000000u, qRgb(255, 0, 0));

  f.ComboBoxExemplaire->setCurrentIndex(2);
  const std::uint32_t avant = NombreCours();
  f.BtnValiderClick();
  ASSERT_EQ(f.CoursCrees().size(), 3u);
  EXPECT_EQ(NombreCours(), avant + 3);
  for (const std::uint32_t n : f.CoursCrees()) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(Base, n, c));
    EXPECT_EQ(c.Matiere, Ecole.Matieres[0]);
    EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, n, GenreProfesseur,
                                                                         TypeDomaineHebdomadaire::AnneeEntiere()),
              (std::vector<std::uint32_t>{Ecole.Professeurs[0]}));
  }
}

TEST_F(FicheCreationCoursTest, Q1DrawsEveryWeekBHalfNeutralisedAndHFreesThemAgain) {
  TFicheCreation& f = Ouvrir();
  const auto moities = [&](const QImage& image, int colonne, int ligne) {
    const QRect r = f.RectangleCellule(colonne, ligne);
    return std::pair{image.pixel(r.left() + r.width() / 4, r.center().y()) | 0xFF000000u,
                     image.pixel(r.left() + 3 * r.width() / 4, r.center().y()) | 0xFF000000u};
  };
  const QImage libre = KitTest::Rendu(f, "FicheCreationCoursH");
  const auto [a0, b0] = moities(libre, 1, 2);
  EXPECT_EQ(a0, b0);
  f.ComboBoxFrequence->setCurrentIndex(2);  // "Q1"
  f.ComboBoxFrequenceChange();
  EXPECT_EQ(f.Modele().Frequence(), 0);
  EXPECT_EQ(f.Modele().ChoixSemaine, 1);
  const QImage q1 = KitTest::Rendu(f, "FicheCreationCoursQ1");
  for (const auto& [c, l] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{4, 5}}) {
    const auto [a, b] = moities(q1, c, l);
    EXPECT_EQ(a, a0) << c << " " << l;
    EXPECT_EQ(b, qRgb(167, 49, 46)) << c << " " << l;
  }
  f.ComboBoxFrequence->setCurrentIndex(0);  // "H"
  f.ComboBoxFrequenceChange();
  EXPECT_EQ(moities(KitTest::Rendu(f, "FicheCreationCoursH"), 1, 2), std::pair(a0, b0));
}

// The longest run of dark pixels on one row of the zone.
int fccPlusLongTraitSombre(const QImage& image, const QRect& zone) {
  int meilleur = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y) {
    int suite = 0;
    for (int x = zone.left(); x <= zone.right(); ++x) {
      suite = qGray(image.pixel(x, y)) < 110 ? suite + 1 : 0;
      meilleur = std::max(meilleur, suite);
    }
  }
  return meilleur;
}

TEST_F(FicheCreationCoursTest, FrequencyItemsUnderlineTheWeekNameInItsColumn) {
  TFicheCreation& f = Ouvrir();
  TBVbsSkinComboBox& combo = *f.ComboBoxFrequence;
  ASSERT_TRUE(combo.DessinePropre());
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.rect = combo.rect();
  const QRect champ = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  // The name's column: 20 pixels after the text's margin.
  const QRect colonne(champ.left() + 2, champ.top(), 20, champ.height());
  const auto trait = [&](int indice) {
    combo.setCurrentIndex(indice);
    return fccPlusLongTraitSombre(combo.grab().toImage(), colonne);
  };
  const int h = trait(0), q1 = trait(2), q2 = trait(3);
  // "Q1" and "Q2" are underlined over their name's width; "H" has only its bar.
  const int nom = QFontMetrics(combo.font()).horizontalAdvance("Q1");
  EXPECT_GE(q1, nom - 2);
  EXPECT_GE(q2, nom - 2);
  EXPECT_LT(h, nom - 2);
  // The rest of "Q1" starts after the name's column.
  combo.setCurrentIndex(2);
  const QImage image = combo.grab().toImage();
  int sombres = 0;
  for (int x = colonne.left() + nom + 1; x < colonne.right(); ++x)
    for (int y = champ.top(); y <= champ.bottom(); ++y) sombres += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
  EXPECT_EQ(sombres, 0);
  // The drop-down's rows are drawn by the same drawing.
  QImage ligne(200, 16, QImage::Format_RGB32);
  ligne.fill(Qt::white);
  {
    QPainter p(&ligne);
    p.setPen(Qt::black);
    p.setFont(combo.font());
    combo.DessinerElement(p, ligne.rect(), 3, false, false);
  }
  EXPECT_GE(fccPlusLongTraitSombre(ligne, QRect(2, 0, 20, 16)), nom - 2);
  KitTest::Rendu(combo, "FicheCreationCoursFrequenceQ1");
}

TEST_F(FicheCreationCoursTest, MergedCoursesOnTwoSitesShowNoSiteAndOnOneSiteThatSite) {
  ASSERT_TRUE(CreerSite(Base, "Nord", 0xFF, nullptr));
  const std::uint32_t nord = TSite::NumeroDeNom(Base, "Nord");
  ASSERT_TRUE(CreerSite(Base, "Sud", 0xFF00, nullptr));
  const std::uint32_t sud = TSite::NumeroDeNom(Base, "Sud");
  const std::uint32_t a = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {}, 1);
  const std::uint32_t b = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[1]}, {}, 2);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t ca[] = {a}, cb[] = {b};
  (void)ModifierSiteCours(*Edt, ca, nord, annee);
  (void)ModifierSiteCours(*Edt, cb, sud, annee);
  EXPECT_EQ(SiteCommunCours(Base, {a, b}), std::nullopt);
  EXPECT_EQ(SiteCommunCours(Base, {a}), nord);
  (void)ModifierSiteCours(*Edt, cb, nord, annee);
  EXPECT_EQ(SiteCommunCours(Base, {a, b}), nord);
  (void)ModifierSiteCours(*Edt, cb, sud, annee);

  TFicheCreation& f = Ouvrir(ModeFusionCours);
  if (!f.Modele().AvecSites) {
    // The base's placement rules do not manage sites here: the two sites offered as they would be.
    f.Modele().AvecSites = true;
    f.Modele().Sites = {nord, sud};
  }
  f.PreparerFusion({a, b});
  // The longest duration, each teacher once, no site ("FicCreatAucun", item 0).
  EXPECT_EQ(f.ComboBoxDuree->currentIndex(), 1);
  EXPECT_EQ(f.MultiListesCreation->NombreLignes(2), 3);
  EXPECT_EQ(f.Modele().ItemSite, 0);
  EXPECT_EQ(f.Modele().SiteChoisi(), std::nullopt);
  (void)ModifierSiteCours(*Edt, cb, nord, annee);
  f.PreparerFusion({a, b});
  EXPECT_EQ(f.Modele().SiteChoisi(), nord);
}

TEST_F(FicheCreationCoursTest, AMergeWhoseDeletionFailsLeavesTheSavedBaseByteIdentical) {
  const std::uint32_t a = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {}, 1);
  const std::uint32_t b = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[1]}, {}, 1);
  auto* zok = static_cast<TNetBaseZoK*>(Base);
  ASSERT_EQ(zok->EcrireFichiers(nullptr), nullptr);
  zok->Controle()->SetEcritureImmediate(true);
  zok->Session()->Fermer();
  const auto octets = [&] {
    std::ifstream fichier(Dossier / "contenu.ZOK", std::ios::binary);
    std::ostringstream s;
    s << fichier.rdbuf();
    return s.str();
  };
  const std::string avant = octets();
  const std::uint32_t nombre = NombreCours();

  TServicesSuppressionRefusee refus;
  {
    TFicheCreation& f = Ouvrir(ModeFusionCours, &refus);
    f.PreparerFusion({a, b});
    ASSERT_TRUE(f.BtnValider->isEnabled());
    f.BtnValiderClick();
    EXPECT_TRUE(f.CoursCrees().empty());
  }
  EXPECT_EQ(NombreCours(), nombre);
  EXPECT_TRUE(TCours::Existe(Base, a));
  EXPECT_TRUE(TCours::Existe(Base, b));
  EXPECT_EQ(octets(), avant);
  EXPECT_FALSE(zok->GetModifiee());

  // The program's services: the merged course replaces both.
  TFicheCreation& f = Ouvrir(ModeFusionCours);
  f.PreparerFusion({a, b});
  f.BtnValiderClick();
  ASSERT_EQ(f.CoursCrees().size(), 1u);
  EXPECT_EQ(NombreCours(), nombre - 1);
  EXPECT_FALSE(TCours::Existe(Base, a));
  EXPECT_FALSE(TCours::Existe(Base, b));
  EXPECT_EQ(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, f.CoursCrees()[0], GenreProfesseur,
                                                                       TypeDomaineHebdomadaire::AnneeEntiere())
                .size(),
            2u);
  EXPECT_NE(octets(), avant);
}

}  // namespace
}  // namespace brevanor::test
