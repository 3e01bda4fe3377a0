// The course dialogs' module started as the program starts it, on a school built through the
// product's orders, offscreen: a base opened through the base hooks gets its resident course
// sheet, joined to the grids' context (shared record, the grids' services) and to the
// selection dialog's session; the grids' calls reach the window; the base's close clears all
// of it, and the module's stop gives back the hooks and the grids' context it found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "core/objects/Traduction.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/MultiListes.h"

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
