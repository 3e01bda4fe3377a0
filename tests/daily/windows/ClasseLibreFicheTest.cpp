// The students-without-a-course display offscreen over the study-hall school, its class
// extracted: the first display's ticks, the blocks of the week grid at the cells' points, the
// class list of a clicked range, and the minimiser window opened over it.
#include <gtest/gtest.h>

#include <QTest>

#include "app/application/ControleBaseAvecParametres.h"
#include "app/application/DroitsConsultation.h"
#include "core/objects/Calendrier.h"
#include "core/services/Qo.h"
#include "daily/studyhall/OutilsPermanence.h"
#include "daily/windows/ClasseLibreFiche.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "daily/windows/FicheMinimiseurPermanence.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/StrategiesRecherche.h"
#include "model/courses/Classes.h"
#include "model/reference/year/JoursFeries.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/displays/FicheVoirClasses.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/parameters/models/FenetreParametres.h"

namespace brevanor {
namespace {

class ClasseLibreFiche : public essai::TEcolePermanenceEssai {
 protected:
  void SetUp() override {
    essai::TEcolePermanenceEssai::SetUp();
    if (HasFatalFailure()) return;
    Kit = std::make_unique<TContexteKit>();
    ReglagesClasseLibre() = {};
    CoursA(GenreClasse, classe, 0);
    CoursA(GenreClasse, classe, 6);
    CoursA(GenrePartieDeClasse, g1, 3);
    TypeClasse c;
    ASSERT_TRUE(TAccesClasses::LireArticle(base, classe, c));
    c.EstExtraite = 1;
    ASSERT_TRUE(TypeQo::Modifier(TAccesClasses::Table(base)->Curseur(), classe, &c));
    fiche = std::make_unique<TFicheAffClasseLibre>(base);
    fiche->ControlePrincipal()->resize(900, 600);
  }
  void TearDown() override {
    fiche.reset();
    ReglagesClasseLibre() = {};
    Kit.reset();
    if (TContexteMoteur* moteur = ContexteMoteurExistant(contexte, base->GetNumero())) moteur->Recherche.reset();
    LibererMoteurBase(contexte, base->GetNumero());
    essai::TEcolePermanenceEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TFicheAffClasseLibre> fiche;
};

TEST_F(ClasseLibreFiche, LesPlagesDeLaSemaineSePeignentEtOuvrentLeursClasses) {
  fiche->Entrer();
  EXPECT_EQ(fiche->Motifs(), 7);
  EXPECT_EQ(fiche->Plages(), 7);
  EXPECT_EQ(fiche->ObjetChoixSemaine->SurAccederInfoFantome(nullptr, 2).toStdString(),
            TMethodesCalendrier::DebutSemaineEnTexte(0, GrilleDeBase(base).DebutAnnee + 7));
  // Places without a course, between the day's first and last lessons, of the first week.
  fiche->CBPlageDebutFin->SetCoche(false);
  fiche->CBPlageIndispo->SetCoche(false);
  fiche->CBPlageDemiPension->SetCoche(false);
  fiche->ChoisirSemaine(TMethodesDomaine::PremiereSemaine(GrilleDeBase(base).DomainesFrequences[0]));
  // The criteria: each box and label inside the group, drawn over it.
  const QImage fenetre = KitTest::Rendu(*fiche->ControlePrincipal(), "classe-libre-fenetre");
  const auto encre = [&fenetre](const QRect& zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) n += fenetre.pixelColor(x, y).lightness() < 128;
    return n;
  };
  for (QWidget* w : std::initializer_list<QWidget*>{fiche->LabelMotif, fiche->LabelPlages, fiche->CBCoursNonRemplaces,
                                                    fiche->CBPlacesSansCours, fiche->CBPlageDebutFin,
                                                    fiche->CBPlageDemiPension}) {
    EXPECT_TRUE(fiche->GroupBoxOptions->geometry().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_GT(encre(w->geometry()), 10) << w->objectName().toStdString();
  }
  EXPECT_TRUE(fiche->PanelLegende->Caption().startsWith(QString(17, ' ')));
  TGrilleClasseLibre& g = *fiche->GrillePlagesPermanence;
  const QImage image = KitTest::Rendu(g, "classe-libre");
  // Step 1: a white block framed in black; step 0, a lesson: the bare cell.
  const QRect un = g.Case(0, 1), zero = g.Case(0, 0);
  EXPECT_EQ(image.pixelColor(un.left() + 2, un.center().y()), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(zero.left() + 2, zero.center().y()), QColor(Qt::white));

  // A click on step 3 selects its range and lists its class through its parts.
  QTest::mouseClick(&g, Qt::LeftButton, {}, g.Case(0, 3).center());
  ASSERT_NE(fiche->PlageSelectionnee(), nullptr);
  EXPECT_EQ(fiche->PlageSelectionnee()->GetPlace(), 3u);
  ASSERT_NE(fiche->VoirClasses, nullptr);
  ASSERT_EQ(fiche->VoirClasses->Modele().Lignes.size(), 1u);
  EXPECT_EQ(fiche->VoirClasses->Modele().Lignes[0].Effectif, "<=8");
  // The class comes through its parts (bold); the totals are the range's; the columns follow
  // the grid's.
  const TModeleVoirClasses& liste = fiche->VoirClasses->Modele();
  EXPECT_EQ(liste.Lignes[0].Genre, 1);
  EXPECT_EQ(liste.Totaux.NombreClasses, 1u);
  EXPECT_EQ(liste.Totaux.Effectif, fiche->PlageSelectionnee()->TexteEffectif());
  EXPECT_EQ(liste.Totaux.Incertaine, fiche->PlageSelectionnee()->NombreIncertains() > 0);
  EXPECT_EQ(liste.LargeurColonneGrille, g.Case(0, 0).width());
  const QImage choisie = KitTest::Rendu(g, "classe-libre-choisie");
  EXPECT_EQ(choisie.pixelColor(g.Case(0, 3).left() + 4, g.Case(0, 3).top() + 4), QColor(0x33, 0x66, 0xCC));
  // Leaving keeps the settings for the next display.
  fiche->Sortir();
  EXPECT_TRUE(ReglagesClasseLibre().Sauves);
  EXPECT_EQ(ReglagesClasseLibre().Plages, 0);

  // The minimiser window opened over it takes its time ranges and entity.
  fiche->show();
  fiche->ControlePrincipal()->show();
  // The parameters window, closing, finds it shown and has it computed again.
  InstallerFicheAffClasseLibre([this] { return static_cast<TNetBase*>(base); });
  ASSERT_TRUE(CrochetsQuotidiensParametres().FenetreAffichee);
  EXPECT_EQ(CrochetsQuotidiensParametres().FenetreAffichee(), TFenetreQuotidienne::ClasseLibre);
  CrochetsQuotidiensParametres().Actualiser(TFenetreQuotidienne::ClasseLibre);
  // The study-hall print reads its week, criteria and the extracted class.
  const std::optional<TAffichagePermanence> impression = AffichagePermanenceInstalle();
  ASSERT_TRUE(impression.has_value());
  EXPECT_EQ(impression->Semaine, fiche->Semaine());
  EXPECT_EQ(impression->Parametres.TypesCours, 7);
  EXPECT_EQ(impression->NombreRessources, 1);
  EXPECT_EQ(fiche->PlageSelectionnee(), nullptr);
  RetirerFicheAffClasseLibre();
  EXPECT_FALSE(CrochetsQuotidiensParametres().FenetreAffichee);
  EXPECT_FALSE(AffichagePermanenceInstalle().has_value());
  InstallerStrategiesMoteur(contexte, base->GetNumero());
  std::unique_ptr<TFicheMinimiseurPermanence> min(
      TFicheMinimiseurPermanence::Creer(contexte, base->GetNumero(), nullptr, nullptr));
  EXPECT_EQ(min->Minimiseur().GetEntite(), EntiteClasseEleves);
  EXPECT_FALSE(min->CBPlageDebutFin->Checked());
}

// In consultation access the week chooser lets one pick only the weeks around today that the
// base's consultation settings give (one before, two after), and a week kept outside them is
// brought back to their first; in normal access the kept week and every week stay.
TEST_F(ClasseLibreFiche, EnConsultationLaSemaineEtLeChoixSeBornentAutourDAujourdhui) {
  const double debut = GrilleDeBase(base).DebutAnnee;
  contexte.DefinirHorloge([debut] { return debut + 7 * 9 + 2.5; });  // in week 10
  TDroitsConsultationBase& droits = DroitsConsultationDe(contexte, base->GetNumero());
  for (TResultat* r : {SemainesAvant(contexte, droits.Mode1, 1), SemainesApres(contexte, droits.Mode1, 2)})
    ASSERT_TRUE(r == nullptr || !r->EstErreur());
  ReglagesClasseLibre().Sauves = true;
  ReglagesClasseLibre().Semaine = 30;
  ReglagesClasseLibre().Motifs = ReglagesClasseLibre().Plages = 7;
  const auto ouvrir = [this] {
    fiche = std::make_unique<TFicheAffClasseLibre>(base);
    fiche->Entrer();
    return fiche->ObjetChoixSemaine->GetDomaine(1)->DomaineActif();
  };
  EXPECT_EQ(ouvrir(), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(fiche->Semaine(), 30);
  InstallerRequeteModeAcces(contexte, [] { return 2; });
  EXPECT_EQ(ouvrir(), TypeDomaineHebdomadaire::Intervalle(9, 12));
  EXPECT_EQ(fiche->Semaine(), 9);
  fiche->ControlePrincipal()->resize(900, 600);
  KitTest::Rendu(*fiche->ControlePrincipal(), "classe-libre-consultation");
  InstallerRequeteModeAcces(contexte, {});
}

TEST_F(ClasseLibreFiche, LesTitresDesLignesSontSurLesTraitsSaufEnSequencesDUnPasParHeure) {
  const TGrilleSemaine g = GrilleDeBase(base);
  ASSERT_GT(g.PasParJour, 0u);
  TypeInfosBase* infos = InfosBases(contexte, base->GetNumero());
  ASSERT_NE(infos, nullptr);
  // Step 2's start and the day's end are shown.
  ASSERT_TRUE(ReglageReussi(SetHeurePlace(contexte, *infos, 0, 2, 9.0 / 24)));
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, *infos, 0, 2, true, 0)));
  ASSERT_TRUE(ReglageReussi(SetHeurePlace(contexte, *infos, 1, g.PasParJour - 1, 17.0 / 24)));
  ASSERT_TRUE(ReglageReussi(SetIndicateurHeurePlace(contexte, *infos, 1, g.PasParJour - 1, true, 0)));
  // In hours: a bar of times, one more than the steps, the day's end last.
  TTitresLignesClasseLibre t = TitresLignesClasseLibre(base);
  EXPECT_FALSE(t.Centres);
  ASSERT_EQ(t.Titres.size(), g.PasParJour + 1);
  ASSERT_FALSE(t.Titres[2].Texte.empty());
  ASSERT_FALSE(t.Titres.back().Texte.empty());
  fiche->Entrer();
  TGrilleClasseLibre& grille = *fiche->GrillePlagesPermanence;
  const QImage image = KitTest::Rendu(grille, "classe-libre-titres-lignes");
  // A title is centred on the line before its step: its ink runs across that line.
  const auto encre = [&](int y0, int y1) {
    for (int y = std::max(0, y0); y <= y1 && y < image.height(); ++y)
      for (int x = 0; x < TGrilleClasseLibre::LargeurTitres - 2; ++x)
        if (image.pixelColor(x, y).lightness() < 100) return true;
    return false;
  };
  for (std::size_t i = 1; i < t.Titres.size(); ++i) {
    if (t.Titres[i].Texte.empty()) continue;
    const int ligne = i < g.PasParJour ? grille.Case(0, static_cast<std::uint32_t>(i)).top()
                                       : grille.Case(0, g.PasParJour - 1).bottom() + 1;
    EXPECT_TRUE(encre(ligne - 2, ligne - 1) && encre(ligne, ligne + 1)) << "title " << i;
  }
  // In sequences: one title per step, centred in its row only with one step per hour.
  ASSERT_TRUE(ReglageReussi(SetAffichageSequences(contexte, *infos, true)));
  t = TitresLignesClasseLibre(base);
  EXPECT_EQ(t.Centres, g.PasParHeure == 1);
  EXPECT_EQ(t.Titres.size(), g.PasParJour);
  ASSERT_TRUE(ReglageReussi(SetAffichageSequences(contexte, *infos, false)));
}

TEST_F(ClasseLibreFiche, LaSelectionSurligneSaPlageEtLesJoursFeriesSontHachures) {
  // The class list display's selection: the class, as its list gives it.
  TAffichageApp affichage("CLASSES");
  affichage.Genre = GenreAffichageDeRessource(grClasse);
  TypeInfosListe& infos = SelectionsParGenre()[affichage.Genre];
  infos.RessourceDElement = [this](std::uint32_t element, std::uint32_t& n, std::uint8_t& g, std::uint32_t& n2,
                                   std::uint8_t& g2) {
    n = element, g = GenreClasse, n2 = 0, g2 = 0;
    return element == classe;
  };
  (void)infos.Selection.Ajouter(classe);
  fiche->Affichage = &affichage;
  fiche->Entrer();
  fiche->CBPlageDebutFin->SetCoche(false);
  fiche->CBPlageIndispo->SetCoche(false);
  fiche->CBPlageDemiPension->SetCoche(false);
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::int32_t semaine = TMethodesDomaine::PremiereSemaine(grille.DomainesFrequences[0]);
  // The week's second open day is a public holiday.
  const double mardi = grille.DebutAnnee + 7.0 * (semaine - 1) + JourOuvreNumero(grille, 1);
  ASSERT_TRUE(CreerJourFerie(base, mardi, mardi));
  fiche->ChoisirSemaine(semaine);
  TGrilleClasseLibre& g = *fiche->GrillePlagesPermanence;
  const QImage image = KitTest::Rendu(g, "classe-libre-selection");
  const auto fond = [&](std::uint32_t jour, std::uint32_t pas) {
    return image.pixelColor(g.Case(jour, pas).left() + 4, g.Case(jour, pas).top() + 4);
  };
  // The range holding the class whole is light yellow; the one reaching it through its parts
  // stays white.
  EXPECT_EQ(fond(0, 1), QColor(0xFF, 0xFF, 0x80));
  EXPECT_EQ(fond(0, 3), QColor(Qt::white));
  // Every cell of the holiday is hatched in black on white: both inks inside each cell.
  for (std::uint32_t pas = 0; pas < grille.PasParJour; ++pas) {
    const QRect c = g.Case(1, pas).adjusted(2, 2, -2, -2);
    int noirs = 0, blancs = 0;
    for (int y = c.top(); y <= c.bottom(); ++y)
      for (int x = c.left(); x <= c.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        noirs += p == QColor(Qt::black);
        blancs += p == QColor(Qt::white);
      }
    EXPECT_GT(noirs, c.width()) << "step " << pas;
    EXPECT_GT(blancs, c.width()) << "step " << pas;
  }
  // A plain day is not hatched.
  const QRect libre = g.Case(2, 1).adjusted(2, 2, -2, -2);
  EXPECT_EQ(image.pixelColor(libre.center()), QColor(Qt::white));

  // Selected, the range's class list opens off its cell.
  fiche->show();
  fiche->ControlePrincipal()->show();
  QTest::mouseClick(&g, Qt::LeftButton, {}, g.Case(0, 1).center());
  ASSERT_NE(fiche->VoirClasses, nullptr);
  const QRect cellule(g.mapToGlobal(g.Case(0, 1).topLeft()), g.Case(0, 1).size());
  EXPECT_FALSE(fiche->VoirClasses->frameGeometry().intersects(cellule));
  fiche->Affichage = nullptr;
  infos = {};
}

}  // namespace
}  // namespace brevanor
