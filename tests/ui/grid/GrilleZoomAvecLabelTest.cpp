// The labelled grid panel over a school built through the product's orders and placed by the
// engine, offscreen: the title names the shown resource (the window's empty title without one,
// and then no toggle, chooser or footer), the course toggles invert the grid module's flags on
// related resources and the class grid then shows or hides its parts' courses, the period
// chooser gives the grid a period's weeks and brings it back to the whole year (a class keeps
// its calendar, a teacher returns to the empty one), the footer strip shows under the worked
// days of a class when a subject-weight limit is set; the panel painted with its cards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/PiloteCalcul.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/GrilleAvecLabel.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {
namespace {

using namespace grillelabel;

// The zoomed window is open (the panels' grids filter the related resources); what the panel
// asked of the displays.
struct TAffichagesPanneau : IAffichagesGrilles {
  int Terminees = 0, Actualisations = 0;
  bool GrilleZoomOuverte() override { return true; }
  void TerminerPermutation(bool actualiser, bool traitementFiltre) override {
    EXPECT_TRUE(actualiser);
    EXPECT_FALSE(traitementFiltre);
    ++Terminees;
  }
  void ActualiserAffichagesRessourcesApparentees() override { ++Actualisations; }
};

class GrilleZoomAvecLabelTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(24, 3, 3, 2, 3));
    if (HasFatalFailure()) return;
    Grilles->Affichages = &affichages;
    Affichage = std::make_unique<TAffichageApp>("EmploiDuTempsZoom");
    Affichage->Libelle = QStringLiteral("Emploi du temps");
    Fenetre = std::make_unique<TFormAffichageZOK>();
    Fenetre->Affichage = Affichage.get();
  }
  void TearDown() override {
    Panneau.reset();
    Fenetre.reset();
    Affichage.reset();
    EcolePlaceeTest::TearDown();
  }
  // The panel shown offscreen, its grid on both fortnights of the whole year.
  TGrilleZoomAvecLabel& OuvrirPanneau(int largeur = 760, int hauteur = 460) {
    Panneau = std::make_unique<TGrilleZoomAvecLabel>(Fenetre.get(), nullptr);
    Panneau->setFont(PoliceKit("Arial", 8));
    Panneau->Grille->SetQuinzaineJournees(2);
    Panneau->Grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    Panneau->Grille->SetFiltreApparentees(true);
    Panneau->resize(largeur, hauteur);
    Panneau->show();
    QApplication::processEvents();
    return *Panneau;
  }
  void Montrer(std::uint8_t genre, std::uint32_t ressource) {
    Panneau->SetGenre(genre);
    Panneau->AfficherRessource(ressource);
    Panneau->Disposer();
    QApplication::processEvents();
  }
  // The courses of a resource (resource genre) that the engine placed.
  std::vector<std::uint32_t> CoursPlaces(std::uint8_t genre, std::uint32_t ressource) const {
    std::vector<std::uint32_t> liste;
    const TGrilleSemaine g = GrilleDeBase(base);
    for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
      const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
      if (TCours::GetPlace(base, c) < g.NombreJours * g.PasParJour) liste.push_back(c);
    }
    return liste;
  }
  // A class with a placed course of one of its parts; that course.
  std::uint32_t ClasseAvecCoursDePartie(std::uint32_t& coursPartie) const {
    for (std::size_t i = 0; i < ecole.Parties.size(); ++i) {
      const std::vector<std::uint32_t> c = CoursPlaces(3, ecole.Parties[i]);
      if (c.empty()) continue;
      coursPartie = c.front();
      return ecole.Classes[i / 2];
    }
    return 0;
  }
  // A calendar of two half-years, weeks 1 to 20 and 21 to 52, made through the orders.
  std::uint32_t CalendrierEnDeuxSemestres() {
    TResultatParCode* r = nullptr;
    if (!CreerCalendrier(base, "Semestres", 0, 1, 0, &r)) return TCalendrier::NumeroVide();
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, 1);
    for (const auto& [nom, debut, fin] :
         {std::tuple<const char*, int, int>{"Semestre 1", 1, 20}, {"Semestre 2", 21, 52}})
      if (!CreerPeriode(base, nom, TypeDomaineHebdomadaire::Intervalle(debut, fin), &r, 0, nullptr, calendrier))
        return TCalendrier::NumeroVide();
    return calendrier;
  }
  QRect DansPanneau(const QWidget* w) const { return QRect(w->mapTo(Panneau.get(), QPoint(0, 0)), w->size()); }
  // The weight limits of the base (morning, day, afternoon), as the settings block stores them.
  void LimitesPoids(std::int32_t matin, std::int32_t journee, std::int32_t apresMidi) {
    const std::array<std::int32_t, 4> v{0, matin, journee, apresMidi};
    std::memcpy(base->Infos().InfoPoids.data(), v.data(), sizeof v);
  }

  TAffichagesPanneau affichages;
  std::unique_ptr<TAffichageApp> Affichage;
  std::unique_ptr<TFormAffichageZOK> Fenetre;
  std::unique_ptr<TGrilleZoomAvecLabel> Panneau;
};

TEST_F(GrilleZoomAvecLabelTest, WithoutAResourceOnlyTheWindowsEmptyTitleShows) {
  LimitesPoids(4, 0, 0);
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  p.SurChoixDomaineDansGrille = [](TGrilleZoomAvecLabel*) { return 1; };
  p.SetSurConfiguration([] {});
  // A class shown first, then none.
  Montrer(GrilleClasse, ecole.Classes.front());
  ASSERT_TRUE(p.Titre->BasculeCours());
  ASSERT_TRUE(p.ChoixPeriodes->isVisible());
  ASSERT_TRUE(p.PanelPiedsDeColonne->isVisible());
  p.AfficherRessource(0);
  EXPECT_EQ(p.GetGenre(), GrilleAucun);
  EXPECT_EQ(p.GetRessource(), 0u);
  EXPECT_EQ(p.Titre->Caption(), QStringLiteral("Emploi du temps"));
  EXPECT_FALSE(p.Titre->BasculeCours());
  EXPECT_FALSE(p.BoutonPartiesLiees()->isVisible());
  EXPECT_FALSE(p.Titre->BoutonConfiguration());
  EXPECT_FALSE(p.ChoixPeriodes->isVisible());
  EXPECT_FALSE(p.PanelPiedsDeColonne->isVisible());
  for (const TGraphicPanel* c : p.PiedsDeColonne) EXPECT_FALSE(c->isVisible());
  // The grid takes the room of the chooser and of the strip.
  EXPECT_EQ(p.Grille->height(), p.height() - p.Titre->height() - 5);
  // The genre 0 shows nothing more.
  p.AfficherRessource(ecole.Classes.front());
  EXPECT_EQ(p.GetRessource(), 0u);
}

TEST_F(GrilleZoomAvecLabelTest, TitleNamesTheResourceAndTheOwnerMayReplaceIt) {
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  const std::uint32_t professeur = ecole.Professeurs.front();
  Montrer(GrilleProfesseur, professeur);
  const std::string libelle = LibelleTitre(base, GrilleProfesseur, professeur, false);
  ASSERT_FALSE(libelle.empty());
  EXPECT_EQ(p.Titre->Caption().toStdString(), libelle + " - Emploi du temps");
  EXPECT_FALSE(p.Titre->BasculeCours());
  p.SurAccederLabelCaption = [](TGrilleZoomAvecLabel*, bool& garder, std::string& texte) {
    garder = true;
    texte = "Indisponibilités de " + texte;
  };
  p.ActualiserTitre();
  EXPECT_EQ(p.Titre->Caption().toStdString(), "Indisponibilités de " + libelle);
  // An empty answer keeps the resource's label.
  p.SurAccederLabelCaption = [](TGrilleZoomAvecLabel*, bool& garder, std::string& texte) {
    garder = true;
    texte.clear();
  };
  p.ActualiserTitre();
  EXPECT_EQ(p.Titre->Caption().toStdString(), libelle + " - Emploi du temps");
}

TEST_F(GrilleZoomAvecLabelTest, ClassToggleInvertsThePartsFlagAndTheGridFollows) {
  std::uint32_t coursPartie = 0;
  const std::uint32_t classe = ClasseAvecCoursDePartie(coursPartie);
  ASSERT_NE(classe, 0u) << "the engine placed a course of a part";
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  Montrer(GrilleClasse, classe);
  ASSERT_TRUE(Grilles->AfficherCoursDesParties);
  ASSERT_TRUE(p.Titre->BasculeCours());
  EXPECT_FALSE(p.Titre->AfficherCoursSelection());
  EXPECT_EQ(HintBoutonTitre(p.Titre->BoutonBasculeTous()).toStdString(), TraduireOuCle("WinGrLabMasquerParties"));
  EXPECT_NE(p.Grille->BlocDuCours(coursPartie), nullptr);

  p.BasculeCoursClick();
  EXPECT_FALSE(Grilles->AfficherCoursDesParties);
  EXPECT_EQ(affichages.Terminees, 1);
  EXPECT_EQ(affichages.Actualisations, 1);
  EXPECT_TRUE(p.Titre->AfficherCoursSelection());
  EXPECT_EQ(HintBoutonTitre(p.Titre->BoutonBasculeSelection()).toStdString(), TraduireOuCle("WinGrLabAfficherParties"));
  EXPECT_EQ(p.Grille->BlocDuCours(coursPartie), nullptr);
  // The other flags are left alone; the class's own courses stay.
  EXPECT_TRUE(Grilles->AfficherCoursDesClasses);
  EXPECT_FALSE(Grilles->AfficherCoursDesPartiesLiees);
  for (std::uint32_t c : CoursPlaces(2, classe)) EXPECT_NE(p.Grille->BlocDuCours(c), nullptr) << c;

  p.BasculeCoursClick();
  EXPECT_TRUE(Grilles->AfficherCoursDesParties);
  EXPECT_NE(p.Grille->BlocDuCours(coursPartie), nullptr);
  // The linked parts' button is a part's: on a class it does nothing.
  p.PartiesLieesClick();
  EXPECT_FALSE(Grilles->AfficherCoursDesPartiesLiees);
  EXPECT_EQ(affichages.Terminees, 2);
}

TEST_F(GrilleZoomAvecLabelTest, PartTogglesInvertTheClassAndLinkedPartsFlags) {
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  const std::uint32_t partie = ecole.Parties.front();
  Montrer(GrillePartie, partie);
  ASSERT_TRUE(p.Titre->BasculeCours());
  TBVFlatBoutonImage* liees = p.BoutonPartiesLiees();
  ASSERT_NE(liees, nullptr);
  EXPECT_TRUE(liees->isVisible());
  EXPECT_EQ(HintBoutonTitre(liees).toStdString(), TraduireOuCle("WinGrLabAfficherPartiesLiees"));

  p.BasculeCoursClick();
  EXPECT_FALSE(Grilles->AfficherCoursDesClasses);
  EXPECT_TRUE(Grilles->AfficherCoursDesParties);
  EXPECT_EQ(HintBoutonTitre(p.Titre->BoutonBasculeSelection()).toStdString(), TraduireOuCle("WinGrLabAfficherClasses"));
  // Without the class's courses nor the linked parts', the strip shows the part alone.
  for (int i = 0; i < p.Grille->NombreJournees(); ++i)
    for (std::int32_t k = 1; k <= p.Grille->Journee(i)->NombreBlocs(); ++k) {
      const TBloc* b = p.Grille->Journee(i)->Bloc(k);
      for (std::int32_t n = 1; n <= b->NombreCours(); ++n) {
        EXPECT_TRUE(TRelationCoursRessource::Existe(base, b->CoursA(n), 3, partie)) << b->CoursA(n);
      }
    }

  liees->OnClick();
  EXPECT_TRUE(Grilles->AfficherCoursDesPartiesLiees);
  EXPECT_EQ(HintBoutonTitre(liees).toStdString(), TraduireOuCle("WinGrLabMasquerPartiesLiees"));
  EXPECT_EQ(affichages.Terminees, 2);
  // In the failure diagnostic neither toggle is offered.
  p.SetModeAffichageDiagnosticEchec(true);
  p.ActualiserTitre();
  EXPECT_FALSE(p.Titre->BasculeCours());
  EXPECT_FALSE(liees->isVisible());
}

TEST_F(GrilleZoomAvecLabelTest, WholeYearKeepsAClassCalendarAndEmptiesATeachersOne) {
  {
    // With the whole year as the base's only period, a choice changes nothing.
    ASSERT_EQ(TPeriode::Nombre(base), 1u);
    TGrilleZoomAvecLabel& p = OuvrirPanneau();
    Montrer(GrilleClasse, ecole.Classes.front());
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 20);
    p.SelectionPeriode(1, semaines);
    EXPECT_EQ(p.Grille->SemainesAffichees(), TypeDomaineHebdomadaire::AnneeEntiere());
    EXPECT_EQ(p.Grille->Calendrier(), TCalendrier::NumeroVide());
    EXPECT_EQ(semaines, TypeDomaineHebdomadaire::Intervalle(1, 20));
  }
  const std::uint32_t calendrier = CalendrierEnDeuxSemestres();
  ASSERT_NE(calendrier, TCalendrier::NumeroVide());
  ASSERT_GT(TPeriode::Nombre(base), 1u);
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  p.SurChoixDomaineDansGrille = [](TGrilleZoomAvecLabel*) { return 1; };
  // The first period of the calendar other than the whole year.
  std::uint32_t periode = 0;
  for (std::uint32_t q : TCalendrier::GetPeriodes(base, calendrier, true))
    if (!TPeriode::EstAnneeComplete(base, q) && periode == 0) periode = q;
  ASSERT_NE(periode, 0u);
  const TypeDomaineHebdomadaire semainesPeriode = TPeriode::GetDomaine(base, periode);

  for (const auto& [genre, ressource, garde] :
       {std::tuple<std::uint8_t, std::uint32_t, bool>{GrilleClasse, ecole.Classes.front(), true},
        {GrilleProfesseur, ecole.Professeurs.front(), false},
        {GrilleSalle, ecole.Salles.front(), false}}) {
    Montrer(genre, ressource);
    ASSERT_TRUE(p.ChoixPeriodes->isVisible()) << int(genre);
    EXPECT_EQ(p.ChoixPeriodes->NombreCalendrier(), static_cast<int>(std::min(TCalendrier::Nombre(base), 2u)));
    // A period of the first row: its calendar and its weeks.
    TypeDomaineHebdomadaire semaines = semainesPeriode;
    p.SelectionPeriode(1, semaines);
    EXPECT_EQ(p.Grille->Calendrier(), calendrier) << int(genre);
    EXPECT_EQ(p.Grille->SemainesAffichees(), semainesPeriode) << int(genre);
    for (int i = 0; i < p.Grille->NombreJournees(); ++i)
      EXPECT_EQ(p.Grille->SemainesJournee(i), semainesPeriode) << int(genre);
    // The chooser shows that selection again when the panel refreshes.
    p.Actualiser();
    EXPECT_TRUE(p.ChoixPeriodes->Selectionne());
    // The whole year (the chooser's empty set).
    TypeDomaineHebdomadaire annee;
    p.SelectionPeriode(1, annee);
    EXPECT_EQ(p.Grille->SemainesAffichees(), TypeDomaineHebdomadaire::AnneeEntiere()) << int(genre);
    EXPECT_EQ(p.Grille->Calendrier(), garde ? calendrier : TCalendrier::NumeroVide()) << int(genre);
    EXPECT_FALSE(p.ChoixPeriodes->Selectionne());
  }
  // The base's active period is left alone unless the panel is told to change it.
  EXPECT_EQ(DomaineAffiche(contexte, 0).Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
  p.SetChangementPeriodeActive(true);
  TypeDomaineHebdomadaire semaines = semainesPeriode;
  p.SelectionPeriode(1, semaines);
  EXPECT_EQ(DomaineAffiche(contexte, 0).PeriodeCourante, periode);
  EXPECT_EQ(DomaineAffiche(contexte, 0).Domaine, semainesPeriode);
  EXPECT_EQ(semaines, semainesPeriode);
  // Not offered when the owner does not allow it.
  p.SurChoixDomaineDansGrille = [](TGrilleZoomAvecLabel*) { return 0; };
  p.Actualiser();
  EXPECT_FALSE(p.ChoixPeriodes->isVisible());
}

TEST_F(GrilleZoomAvecLabelTest, EachChooserRowMarksTheActiveWeeksItsPeriodsCover) {
  const std::uint32_t calendrier = CalendrierEnDeuxSemestres();
  ASSERT_NE(calendrier, TCalendrier::NumeroVide());
  std::uint32_t premier = 0;
  for (std::uint32_t q : TCalendrier::GetPeriodes(base, calendrier, true))
    if (!TPeriode::EstAnneeComplete(base, q) && premier == 0) premier = q;
  ASSERT_NE(premier, 0u);
  const TypeDomaineHebdomadaire semestre1 = TPeriode::GetDomaine(base, premier);
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  p.SurChoixDomaineDansGrille = [](TGrilleZoomAvecLabel*) { return 1; };
  Montrer(GrilleClasse, ecole.Classes.front());
  ASSERT_TRUE(p.ChoixPeriodes->isVisible());
  // The first half-year made the active period: its weeks are the row's marked weeks.
  p.SetChangementPeriodeActive(true);
  TypeDomaineHebdomadaire semaines = semestre1;
  p.SelectionPeriode(1, semaines);
  ASSERT_EQ(DomaineAffiche(contexte, 0).Domaine, semestre1);
  const TAnneeGrille annee(base, p.Grille->Calendrier(), p.Grille->SemainesAffichees());
  EXPECT_EQ(annee.Marque(1), semestre1);
  EXPECT_TRUE(annee.Marque(3).EstVide());
  ASSERT_NE(p.ChoixPeriodes->Calendrier(1), nullptr);
  EXPECT_EQ(p.ChoixPeriodes->Calendrier(1)->DomaineMarque(), semestre1);

  // Painted: the first half-year's box is hatched in black, the second's is not.
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(p, "grille-avec-label-periodes-marquees");
  const TCustomPanelPeriode* bande = p.ChoixPeriodes->Calendrier(1)->Bande();
  ASSERT_GT(bande->LargeurSemaine, 2);
  const QPoint origine = bande->mapTo(Panneau.get(), QPoint(0, 0));
  const auto noirs = [&](int semaine) {
    int n = 0;
    const int x0 = origine.x() + (semaine - 1) * bande->LargeurSemaine;
    for (int x = x0; x < x0 + 2 * bande->LargeurSemaine; ++x)
      for (int y = origine.y() + 2; y < origine.y() + bande->height() - 2; ++y)
        if (image.pixelColor(x, y) == QColor(Qt::black)) ++n;
    return n;
  };
  EXPECT_GT(noirs(3), 0);
  EXPECT_EQ(noirs(23), 0);
}

TEST_F(GrilleZoomAvecLabelTest, FooterCellsUnderTheWorkedDaysOfAClass) {
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  std::vector<int> peints;
  p.SurAfficherPiedDeColonne = [&](TGrilleZoomAvecLabel*, int jour, const TRect&, QPainter&) {
    peints.push_back(jour);
  };
  Montrer(GrilleClasse, ecole.Classes.front());
  EXPECT_FALSE(p.PanelPiedsDeColonne->isVisible()) << "no weight limit";
  LimitesPoids(0, 6, 0);
  p.ActualiserPiedsDeColonne();
  QApplication::processEvents();
  ASSERT_TRUE(p.PanelPiedsDeColonne->isVisible());
  const TGrilleSemaine g = GrilleDeBase(base);
  const QPoint origine = p.Grille->Surface()->mapTo(Panneau.get(), QPoint(0, 0));
  int colonne = 0;
  for (std::uint32_t jour = 0; jour < 7; ++jour) {
    const TGraphicPanel* c = p.PiedsDeColonne[jour];
    EXPECT_EQ(c->isVisible(), g.JourOuvre(jour)) << jour;
    if (!g.JourOuvre(jour)) continue;
    const QRect cellule = VersQRect(p.Grille->RectangleCase({colonne++, 0})).translated(origine);
    const QRect pied = DansPanneau(c);
    EXPECT_EQ(pied.left(), cellule.left()) << jour;
    EXPECT_EQ(pied.width(), cellule.width()) << jour;
    EXPECT_EQ(pied.top(), DansPanneau(p.Grille).bottom() + 1) << jour;
  }
  // Painted through the owner's routine, one call per worked day.
  (void)KitTest::Rendu(p, "grille-avec-label-pieds");
  std::sort(peints.begin(), peints.end());
  peints.erase(std::unique(peints.begin(), peints.end()), peints.end());
  std::size_t ouvres = 0;
  for (std::uint32_t jour = 0; jour < 7; ++jour) ouvres += g.JourOuvre(jour) ? 1 : 0;
  EXPECT_EQ(peints.size(), ouvres);
  // A teacher's grid never has the strip.
  Montrer(GrilleProfesseur, ecole.Professeurs.front());
  EXPECT_FALSE(p.PanelPiedsDeColonne->isVisible());
}

TEST_F(GrilleZoomAvecLabelTest, PanelOfAClassPaintedWithItsCards) {
  std::uint32_t coursPartie = 0;
  const std::uint32_t classe = ClasseAvecCoursDePartie(coursPartie);
  ASSERT_NE(classe, 0u);
  ASSERT_NE(CalendrierEnDeuxSemestres(), TCalendrier::NumeroVide());
  LimitesPoids(0, 6, 0);
  TGrilleZoomAvecLabel& p = OuvrirPanneau(820, 520);
  p.SurChoixDomaineDansGrille = [](TGrilleZoomAvecLabel*) { return 1; };
  p.SurAfficherPiedDeColonne = [](TGrilleZoomAvecLabel*, int jour, const TRect& r, QPainter& canvas) {
    canvas.drawText(VersQRect(r), Qt::AlignCenter, QString("Poids %1").arg(jour + 1));
  };
  Montrer(GrilleClasse, classe);
  p.Grille->ActualiserJournees();
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(p, "grille-avec-label");

  const std::string libelle = LibelleTitre(base, GrilleClasse, classe, false);
  EXPECT_EQ(p.Titre->Caption().toStdString(), libelle + " - Emploi du temps");
  // The title's caption is painted: its label holds pixels of another colour than the bar's.
  const QRect texte = DansPanneau(p.Titre->Libelle());
  const QColor fondTitre = image.pixelColor(DansPanneau(p.Titre).left() + 2, DansPanneau(p.Titre).center().y());
  int pixelsTexte = 0;
  for (int y = texte.top(); y <= texte.bottom(); ++y)
    for (int x = texte.left(); x <= std::min(texte.right(), texte.left() + 120); ++x)
      if (image.pixelColor(x, y) != fondTitre) ++pixelsTexte;
  EXPECT_GT(pixelsTexte, 20);

  // Each placed course of the class and of its parts has a visible card over its first cell,
  // drawn in more than the grid's colour.
  const TGrilleSemaine g = GrilleDeBase(base);
  const QPoint origine = p.Grille->Surface()->mapTo(Panneau.get(), QPoint(0, 0));
  const QColor grille = VersQColor(p.Grille->GrilleColor());
  std::vector<std::uint32_t> cours = CoursPlaces(2, classe);
  cours.push_back(coursPartie);
  for (std::uint32_t c : cours) {
    TBloc* bloc = p.Grille->BlocDuCours(c);
    ASSERT_NE(bloc, nullptr) << c;
    ASSERT_TRUE(bloc->EstVisible()) << c;
    const std::uint32_t place = TCours::GetPlace(base, c);
    const QRect cellule = VersQRect(p.Grille->RectangleCase({static_cast<int>(place / g.PasParJour),
                                                             static_cast<int>(place % g.PasParJour)}))
                              .translated(origine);
    const QRect carte = DansPanneau(bloc->Forme());
    EXPECT_TRUE(carte.contains(cellule.center())) << c;
    // Its texts: pixels of neither the grid's colour nor the card's background.
    const QColor fond = image.pixelColor(carte.left() + 3, carte.bottom() - 2);
    int autres = 0;
    for (int y = carte.top() + 2; y < carte.bottom() - 2; ++y)
      for (int x = carte.left() + 3; x < carte.right() - 3; ++x)
        if (image.pixelColor(x, y) != grille && image.pixelColor(x, y) != fond) ++autres;
    EXPECT_GT(autres, 10) << c;
  }
  // The strip's day cells are painted with their texts, the chooser sits under the strip.
  const QRect pied = DansPanneau(p.PiedsDeColonne[0]);
  const QColor fondPied = image.pixelColor(pied.left() + 1, pied.top() + 1);
  int pixelsPied = 0;
  for (int y = pied.top(); y <= pied.bottom(); ++y)
    for (int x = pied.left(); x <= pied.right(); ++x)
      if (image.pixelColor(x, y) != fondPied) ++pixelsPied;
  EXPECT_GT(pixelsPied, 10);
  EXPECT_TRUE(p.ChoixPeriodes->isVisible());
  EXPECT_EQ(DansPanneau(p.ChoixPeriodes).top(), DansPanneau(p.PanelPiedsDeColonne).bottom() + 1);
}

TEST_F(GrilleZoomAvecLabelTest, RadioPairsSwitchTheGridsViewsAndTheFailureViewNamesTheResource) {
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  std::vector<bool> diagnostics, occupations;
  p.SetSurChangementModeAffichageDiagnosticEchec([&](bool v) { diagnostics.push_back(v); });
  p.SetSurChangementModeAffichageOccupation([&](bool v) { occupations.push_back(v); });
  const std::uint32_t salle = ecole.Salles.front();
  Montrer(GrilleSalle, salle);
  EXPECT_FALSE(p.RadioDiagnostic->isVisible());
  p.AfficherChoixDiagnostic(true);
  p.AfficherChoixOccupation(true);
  EXPECT_TRUE(p.RadioEmploiDuTempsEchec->isVisible());
  EXPECT_TRUE(p.RadioOccupation->isVisible());
  // In each pair the second button stands 5 pixels right of the first.
  EXPECT_EQ(p.RadioDiagnostic->x(), p.RadioEmploiDuTempsEchec->geometry().right() + 1 + 5);
  EXPECT_EQ(p.RadioOccupation->x(), p.RadioEmploiDuTempsOccupation->geometry().right() + 1 + 5);

  p.RadioDiagnostic->SetChecked(true);
  EXPECT_TRUE(p.GetModeAffichageDiagnosticEchec());
  p.RadioEmploiDuTempsEchec->SetChecked(true);
  EXPECT_FALSE(p.GetModeAffichageDiagnosticEchec());
  EXPECT_EQ(diagnostics, (std::vector<bool>{true, false}));
  p.RadioOccupation->SetChecked(true);
  EXPECT_TRUE(p.GetModeAffichageOccupation());
  p.RadioEmploiDuTempsOccupation->SetChecked(true);
  EXPECT_FALSE(p.GetModeAffichageOccupation());
  EXPECT_EQ(occupations, (std::vector<bool>{true, false}));

  // A failed course's view: the caption empties, the timetable choices name the resource.
  const std::string libelle = LibelleTitre(base, GrilleSalle, salle, false);
  p.Grille->SetModeOccupationFiche(true);
  p.ActualiserTitre();
  EXPECT_TRUE(p.GetModeAffichageCoursEnEchec());
  EXPECT_EQ(p.Titre->Caption(), QString());
  const QString attendu = QString::fromStdString(libelle + " - " + TraduireOuCle("WinGrLabEmploiDuTemps"));
  EXPECT_EQ(p.RadioEmploiDuTempsEchec->Caption(), attendu);
  EXPECT_EQ(p.RadioEmploiDuTempsOccupation->Caption(), attendu);
  // Wide enough for the whole caption beside its circle: nothing of it cut.
  EXPECT_GE(p.RadioEmploiDuTempsEchec->width(), p.RadioEmploiDuTempsEchec->LargeurNaturelle());
  EXPECT_GE(p.RadioEmploiDuTempsOccupation->width(), p.RadioEmploiDuTempsOccupation->LargeurNaturelle());
  EXPECT_EQ(p.RadioDiagnostic->x(), p.RadioEmploiDuTempsEchec->geometry().right() + 1 + 5);
  p.Grille->SetModeOccupationFiche(false);
  p.ActualiserTitre();
  EXPECT_EQ(p.Titre->Caption().toStdString(), libelle + " - Emploi du temps");
  EXPECT_EQ(p.RadioEmploiDuTempsEchec->Caption(), QString::fromStdString(TraduireOuCle("WinGrLabEmploiDuTemps")));
}

TEST_F(GrilleZoomAvecLabelTest, TitleColoursFollowTheSelectionAndTheConfigurationButtonItsHandler) {
  TGrilleZoomAvecLabel& p = OuvrirPanneau();
  Montrer(GrilleProfesseur, ecole.Professeurs.front());
  p.SetCouleurTitre(clBtnShadow);
  p.SetCouleurTitreSelection(0xFFFFFF);
  const auto couleurTitre = [&](const char* nom) {
    const QImage image = KitTest::Rendu(p, nom);
    const QRect t = DansPanneau(p.Titre);
    return image.pixelColor(t.left() + t.width() / 2, t.top() + 2);
  };
  EXPECT_EQ(couleurTitre("grille-avec-label-titre"), VersQColor(clBtnShadow));
  p.SetSelectionnee(true);
  EXPECT_TRUE(p.Selectionnee());
  EXPECT_EQ(couleurTitre("grille-avec-label-titre-selection"), QColor(Qt::white));
  EXPECT_EQ(p.Titre->Libelle()->palette().color(QPalette::WindowText), QColor(Qt::black));
  p.SetSelectionnee(false);
  EXPECT_EQ(couleurTitre("grille-avec-label-titre"), VersQColor(clBtnShadow));

  EXPECT_FALSE(p.Titre->BoutonConfiguration());
  int configurations = 0;
  p.SetSurConfiguration([&] { ++configurations; });
  ASSERT_TRUE(p.Titre->BoutonConfiguration());
  EXPECT_EQ(HintBoutonTitre(p.Titre->BoutonConfigurationControle()).toStdString(),
            TraduireOuCle("WinGrLabConfigurerZOK"));
  p.Titre->OnConfigurationClick();
  EXPECT_EQ(configurations, 1);
  p.SetConfigurationActive(false);
  EXPECT_FALSE(p.Titre->BoutonConfigurationEnabled());
  // Hidden in the failure diagnostic, back after it; gone with the handler.
  p.SetModeAffichageDiagnosticEchec(true);
  p.ActualiserTitre();
  EXPECT_FALSE(p.Titre->BoutonConfiguration());
  p.SetModeAffichageDiagnosticEchec(false);
  p.ActualiserTitre();
  EXPECT_TRUE(p.Titre->BoutonConfiguration());
  p.SetSurConfiguration({});
  EXPECT_FALSE(p.Titre->BoutonConfiguration());
}

}  // namespace
}  // namespace brevanor
