// The course dialogs' module started as the program starts it, on a school built through the
// product's orders, offscreen: a base opened through the base hooks gets its resident course
// sheet, joined to the grids' context (shared record, the grids' services) and to the
// selection dialog's session; the grids' calls reach the window; its lists ask the program's
// surroundings (the refusal's message, the classes not taken whole greyed, a dragged row
// offered to the zoomed grid); the base's close clears all of it, and the module's stop gives
// back the hooks and the grids' context it found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "core/objects/Traduction.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ListesFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/EcolePeriodes.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The hooks registered before the module (the resource displays' in the program).
class TCrochetsPrecedents : public ICrochetsAffichagesBase {
 public:
  int Ouvertures = 0, Fermetures = 0;
  void BaseOuverte(TNetBase&) override { ++Ouvertures; }
  void BaseFermee(TNetBase&) override { ++Fermetures; }
};

class LiaisonFicheCoursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(8, 4, 6, 3, 5), ecole))
        << ecole.Erreur;
    ASSERT_FALSE(ecole.Cours.empty());
    AncienCrochets = CrochetsAffichagesModule();
    InscrireCrochetsAffichagesModule(&Precedents);
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesDialoguesCoursUI()};
    TModules::Demarrer(modules);
  }
  void TearDown() override {
    TModules::ArreterJusqua(Avant);
    InscrireCrochetsAffichagesModule(AncienCrochets);
    KitTest::TearDown();
  }
  ICrochetsAffichagesBase& Crochets() { return *CrochetsAffichagesModule(); }
  TLiaisonFicheCours* Liaison() { return LiaisonFicheCoursDe(contexte, base->GetNumero()); }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TCrochetsPrecedents Precedents;
  ICrochetsAffichagesBase* AncienCrochets = nullptr;
  std::size_t Avant = 0;
};

}  // namespace

TEST_F(LiaisonFicheCoursTest, LaBaseOuverteALaFicheResidenteJointeAuxGrillesEtALaSelection) {
  TContexteGrilles* grilles = ContexteGrilles();
  ASSERT_NE(grilles, nullptr);
  ASSERT_NE(CrochetsAffichagesModule(), &Precedents);
  EXPECT_EQ(Liaison(), nullptr);

  Crochets().BaseOuverte(*base);
  EXPECT_EQ(Precedents.Ouvertures, 1);
  TLiaisonFicheCours* liaison = Liaison();
  ASSERT_NE(liaison, nullptr);
  TFicheCours& fenetre = liaison->Fenetre();
  TContexteDialoguesCours& dialogues = ContexteDialoguesCours(contexte);
  EXPECT_TRUE(fenetre.isHidden());
  // The sheet's record is the grids' one, the grids talk to the window, the course operations
  // reach the window's sheet services.
  EXPECT_EQ(&dialogues.FicheCours(), &grilles->FicheCours);
  EXPECT_EQ(grilles->FenetreFicheCours, &liaison->AdaptateurGrilles());
  EXPECT_EQ(ServicesFicheCours(contexte, base->GetNumero()), &fenetre);
  EXPECT_EQ(dialogues.Base, base);
  EXPECT_EQ(grilles->Base, base);
  TSessionSelection& session = SessionSelection(dialogues);
  EXPECT_EQ(session.ContexteOffre, &dialogues);
  ASSERT_NE(session.Relations, nullptr);
  EXPECT_EQ(session.ParametresBase, TParametresBaseSelection{});

  Crochets().BaseFermee(*base);
  EXPECT_EQ(Precedents.Fermetures, 1);
  EXPECT_EQ(Liaison(), nullptr);
  EXPECT_EQ(dialogues.Base, nullptr);
  EXPECT_EQ(grilles->Base, nullptr);
  EXPECT_EQ(grilles->FenetreFicheCours, nullptr);
  EXPECT_NE(&dialogues.FicheCours(), &grilles->FicheCours);
  EXPECT_EQ(ServicesFicheCours(contexte, base->GetNumero()), nullptr);
  EXPECT_EQ(session.ContexteOffre, nullptr);
  EXPECT_EQ(session.Relations, nullptr);
  EXPECT_TRUE(grilles->FicheCours.EstVide());
  // A second close, as when the base object is freed after its close, does nothing.
  Crochets().BaseFermee(*base);
  EXPECT_EQ(Precedents.Fermetures, 2);
}

TEST_F(LiaisonFicheCoursTest, LesAppelsDesGrillesAtteignentLaFenetre) {
  Crochets().BaseOuverte(*base);
  ASSERT_NE(Liaison(), nullptr);
  TFicheCours& fenetre = Liaison()->Fenetre();
  TContexteGrilles& grilles = *ContexteGrilles();
  IFicheCoursGrilles& fiche = grilles.GetFenetreFicheCours();
  int x = -1, y = -1;
  EXPECT_FALSE(fiche.EstVisible());
  EXPECT_FALSE(fiche.CoinFenetre(x, y));

  // A course picked on a grid: the grid puts it in the shared record and asks a refresh.
  const std::uint32_t cours = ecole.Cours.front();
  grilles.FicheCours.Vider();
  (void)grilles.FicheCours.Cours.Inserer(cours);
  fiche.Rafraichir();
  ASSERT_TRUE(fiche.EstVisible());
  EXPECT_EQ(fenetre.LabelTitre->Caption().toStdString(), "1 " + TexteTraduit("FicRubriCoursMinuscule"));
  // The record was made again from the course: its teacher, class and subject rows are there.
  EXPECT_TRUE(grilles.FicheCours.Cours.Contient(cours));
  for (const std::uint8_t liste : {ListeFicheProfesseurs, ListeFicheMatieres})
    EXPECT_GE(grilles.FicheCours.TailleListe[liste], 2u) << int(liste);
  // The six lists hold the record's rows and show under the panel at the window's first show.
  EXPECT_FALSE(fenetre.MultiListes->isHidden());
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(fenetre.MultiListes->Liste(k)->isVisible()) << k;
    EXPECT_EQ(fenetre.MultiListes->NombreLignes(k), int(grilles.FicheCours.TailleListe[k - 1])) << k;
  }
  EXPECT_TRUE(fiche.CoinFenetre(x, y));
  EXPECT_EQ(QPoint(x, y), fenetre.frameGeometry().topLeft());
  const QImage image = KitTest::Rendu(fenetre, "FicheCoursDepuisGrille");
  const QRect titre(fenetre.LabelTitre->mapTo(&fenetre, QPoint(0, 0)), fenetre.LabelTitre->size());
  int sombres = 0;
  for (int yy = titre.top(); yy <= titre.bottom(); ++yy)
    for (int xx = titre.left(); xx <= titre.right(); ++xx) sombres += qGray(image.pixel(xx, yy)) < 80;
  EXPECT_GT(sombres, 0);

  // A floating card makes the adapter the window's diagnostic source; none clears it.
  TBloc carte(nullptr, nullptr);
  fiche.DefinirBlocFlottant(&carte);
  EXPECT_EQ(fenetre.SourceDiagnostic(), &Liaison()->AdaptateurGrilles());
  EXPECT_TRUE(fenetre.DiagnosticsActifs());
  EXPECT_TRUE(fenetre.EtatListes().SourceDiagnostic);
  fiche.DefinirBlocFlottant(nullptr);
  EXPECT_EQ(fenetre.SourceDiagnostic(), nullptr);
  EXPECT_FALSE(fenetre.DiagnosticsActifs());

  // Hidden by a window that runs without it, shown again after.
  fiche.Masquer();
  EXPECT_FALSE(fiche.EstVisible());
  EXPECT_FALSE(fiche.CoinFenetre(x, y));
  fiche.Afficher();
  EXPECT_TRUE(fiche.EstVisible());
  // With the sheet off, showing again does nothing.
  fiche.Masquer();
  ContexteDialoguesCours(contexte).FicheCoursActive = false;
  fiche.Afficher();
  EXPECT_FALSE(fiche.EstVisible());
  ContexteDialoguesCours(contexte).FicheCoursActive = true;

  // The grid emptied its selection: the sheet hides.
  fiche.Afficher();
  grilles.FicheCours.Vider();
  fiche.Rafraichir();
  EXPECT_FALSE(fiche.EstVisible());
  fiche.Afficher();
  EXPECT_FALSE(fiche.EstVisible());

  // The base closed while a card floats: the window is gone, the grids have their defaults.
  (void)grilles.FicheCours.Cours.Inserer(cours);
  fiche.Rafraichir();
  grilles.GetFenetreFicheCours().DefinirBlocFlottant(&carte);
  Crochets().BaseFermee(*base);
  EXPECT_EQ(grilles.FenetreFicheCours, nullptr);
  EXPECT_FALSE(grilles.GetFenetreFicheCours().EstVisible());
}

// The program's sheet on a course that takes one class all year and another half of it, in the
// timetable's work group, with the zoomed grid open somewhere on the screen (the windows'
// answers as the displays give them): the half-year class is painted grey, the other black; a
// row dragged over the grid is given to it and stays on the course, one dropped elsewhere in
// the window is not offered; with the active period closed, a creation is refused with the
// period's message.
TEST_F(LiaisonFicheCoursTest, LesListesDeLaFicheDemandentLEnvironnementDuProgramme) {
  const QRect grilleZoom(3000, 3000, 400, 300);
  std::vector<int> offertes;
  TFenetresFicheCours fenetres;
  fenetres.TypeGroupeTravail = [] { return std::uint8_t{4}; };
  fenetres.GrilleZoomOuverte = [] { return true; };
  fenetres.PointSurGrilleZoom = [&](int x, int y) { return grilleZoom.contains(x, y); };
  fenetres.DeposerSurGrilleZoom = [&](int liste) {
    offertes.push_back(liste);
    return true;
  };
  InscrireFenetresFicheCours(fenetres);
  struct TRetrait {
    ~TRetrait() { InscrireFenetresFicheCours({}); }
  } retrait;

  using TDH = TypeDomaineHebdomadaire;
  const std::uint32_t entiere = ecole.Classes[0], moitie = ecole.Classes[1];
  const std::uint32_t cours = essai::CoursParOrdres(base, ecole.Professeurs[0], ecole.Matieres[0], TDH::AnneeEntiere());
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(essai::AjouterRessourceParOrdre(base, cours, GenreClasse, entiere, TDH::AnneeEntiere()));
  ASSERT_TRUE(essai::AjouterRessourceParOrdre(base, cours, GenreClasse, moitie, TDH::Intervalle(1, 26)));
  Crochets().BaseOuverte(*base);
  ASSERT_NE(Liaison(), nullptr);
  TFicheCours& fenetre = Liaison()->Fenetre();
  TContexteGrilles& grilles = *ContexteGrilles();
  grilles.FicheCours.Vider();
  (void)grilles.FicheCours.Cours.Inserer(cours);
  grilles.GetFenetreFicheCours().Rafraichir();
  ASSERT_TRUE(fenetre.isVisible());
  EXPECT_TRUE(fenetre.EtatListes().GrilleZoomOuverte);

  // The rows of both classes in the class list (list 4).
  const auto ligneDe = [&](std::uint32_t classe) {
    for (std::uint32_t r = 2; r <= grilles.FicheCours.TailleListe[ListeFicheClasses]; ++r)
      if (const TypeElementFicheCours* e = ElementDeListeFicheCours(r, ListeFicheClasses, grilles.FicheCours);
          e != nullptr && e->Numero == classe)
        return static_cast<int>(r) - 1;
    return -1;
  };
  const int ligneEntiere = ligneDe(entiere), ligneMoitie = ligneDe(moitie);
  ASSERT_GE(ligneEntiere, 1);
  ASSERT_GE(ligneMoitie, 1);
  TZoKCustomList* classes = fenetre.MultiListes->Liste(4)->ListeInterne();
  // The darkest pixel of the text's start in column 1 of the row, scrolled to the list's top
  // (the list shows one row).
  const auto plusSombre = [&](int ligne, const char* nom) {
    classes->SetLigneHaut(ligne);
    const QImage image = KitTest::Rendu(fenetre, nom);
    const TRect c = classes->RectangleDeCellule(0, ligne);
    const QPoint coin = classes->mapTo(&fenetre, QPoint(c.Left + 2, c.Top + 1));
    int sombre = 255;
    for (int y = coin.y(); y < coin.y() + c.Hauteur() - 2; ++y)
      for (int x = coin.x(); x < coin.x() + 30; ++x) sombre = std::min(sombre, qGray(image.pixel(x, y)));
    return sombre;
  };
  EXPECT_LT(plusSombre(ligneEntiere, "FicheCoursClasseCouverte"), 90);
  const int gris = plusSombre(ligneMoitie, "FicheCoursClasseNonCouverte");
  EXPECT_GE(gris, 100);
  EXPECT_LT(gris, 180);

  // A dragged row over the zoomed grid goes to it and stays on the course.
  QPoint lacher = grilleZoom.center();
  fenetre.ListesFiche().PointDeLacher = [&] { return lacher; };
  fenetre.MultiListes->Liste(4)->SelectionnerLigne(ligneMoitie);
  fenetre.MultiListes->SurSuppression(fenetre.MultiListes->Liste(4));
  EXPECT_EQ(offertes, std::vector<int>{4});
  EXPECT_FALSE(TRelationCoursRessource::DomaineRessourceDansCours(base, cours, GenreClasse, moitie, TDH::AnneeEntiere())
                   .EstVide());
  lacher = fenetre.frameGeometry().center();
  fenetre.MultiListes->SurSuppression(fenetre.MultiListes->Liste(4));
  EXPECT_EQ(offertes.size(), 1u);

  // The active period of the course's weeks closed: the sheet may not be changed, and says why.
  const std::uint32_t calendrier = essai::CalendrierParOrdre(base, "Trimestres");
  ASSERT_NE(calendrier, 0u);
  const std::uint32_t t1 = essai::PeriodeActiveParOrdre(base, "T1", TDH::Intervalle(1, 20), calendrier);
  ASSERT_NE(t1, 0u);
  ASSERT_TRUE(essai::CloturerPeriodeParOrdre(base, t1));
  grilles.GetFenetreFicheCours().Rafraichir();
  EXPECT_FALSE(fenetre.EtatListes().Modifiable);
  TEnregistreurMessages messages;
  fenetre.MultiListes->Liste(3)->ListeInterne()->EditionCreation({0, 0});
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("FicRubriModificationImpossible"));
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("FicRubriPeriodeActiveCloturee") + " T1");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  Crochets().BaseFermee(*base);
}

TEST_F(LiaisonFicheCoursTest, LArretDuModuleRendLesCrochetsEtLeContexteDesGrilles) {
  Crochets().BaseOuverte(*base);
  ASSERT_NE(Liaison(), nullptr);
  TModules::ArreterJusqua(Avant);
  EXPECT_EQ(CrochetsAffichagesModule(), &Precedents);
  EXPECT_EQ(ContexteGrilles(), nullptr);
  EXPECT_EQ(LiaisonFicheCoursDe(contexte, base->GetNumero()), nullptr);
  EXPECT_EQ(ServicesFicheCours(contexte, base->GetNumero()), nullptr);
  // A grids' context that runs is kept: the module makes none and leaves it at its stop.
  TContexteGrilles propre;
  const std::span<const TModule> modules[] = {ModulesDialoguesCoursUI()};
  TModules::Demarrer(modules);
  EXPECT_EQ(ContexteGrilles(), &propre);
  Crochets().BaseOuverte(*base);
  EXPECT_EQ(propre.FenetreFicheCours, &Liaison()->AdaptateurGrilles());
  EXPECT_EQ(&ContexteDialoguesCours(contexte).FicheCours(), &propre.FicheCours);
  TModules::ArreterJusqua(Avant);
  EXPECT_EQ(ContexteGrilles(), &propre);
  EXPECT_EQ(propre.FenetreFicheCours, nullptr);
}

}  // namespace brevanor
