// The study hall as the composed program installs it: with every base it prepares, the
// study-hall computations, so that the study-hall print of a class computes through the base's
// maker and prints the class's real headcount where it has no lesson between two lessons of
// the day (picture "emploi-permanence-calculee"); in the menus, the minimiser's command, which
// moves a lesson into the gap of the day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include "app/application/menus/CommandesMenus.h"
#include "app/composition/Composition.h"
#include "daily/windows/FicheMinimiseurPermanence.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "app/windows/OutilsEdition.h"
#include "engine/OutilsEcoleOrdres.h"
#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "print/outputs/OutilsBlocsPDF.h"
#include "print/timetables/ImprimableEmploiPermanence.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor::test {
namespace {

class PermanencesProgramme : public EditionOuverte {
 protected:
  void SetUp() override {
    EditionOuverte::SetUp();
    ComposerApplicationAvecFenetres(*Application, {});
    Base = &Ouvrir();
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), Ecole))
        << Ecole.Erreur;
  }
  // A class of 20 and its lessons at the steps of Monday, placed (imposed when asked).
  std::uint32_t ClasseEtCours(const std::vector<std::uint32_t>& places, const std::vector<bool>& imposes = {}) {
    TypeClasse c;
    essai::detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(Base, c);
    EcrireTexteCourt(&c.Nom, 16, "3B");
    c.Effectif = 20;
    const std::uint32_t classe = essai::detail::ecoleOrdresCreer(Base, "CLASSE", "TOrdreCreerClasseSurModele", c, Ecole);
    EXPECT_NE(classe, 0u) << Ecole.Erreur;
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*Base->Contexte(), Base->GetNumero());
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    for (std::size_t i = 0; i < places.size(); ++i) {
      const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, Ecole.Matieres[0], 0, GenreProfesseur,
                                                     std::vector<std::uint32_t>{Ecole.Professeurs[i % 2]});
      EXPECT_NE(cours, 0u);
      const std::uint32_t cible[] = {cours};
      for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreClasse, {}, {classe}, annee)) EXPECT_EQ(r.Nombre, 0u);
      EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, places[i], PS_SemaineAB, annee, 0, 3)));
      Cours.push_back(cours);
      if (i < imposes.size() && imposes[i]) {
        TypeCours article;
        EXPECT_TRUE(TCours::Lire(Base, cours, article));
        article.Etat = EC_Impose;
        EXPECT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &article));
      }
    }
    return classe;
  }
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::vector<std::uint32_t> Cours;
};

TEST_F(PermanencesProgramme, LImpressionDesPermanencesCompteLesElevesDeLaBase) {
  TContexteApplication& contexte = *Base->Contexte();
  IFabriquePermanences* fabrique = FabriquePermanences(contexte, Base->GetNumero());
  ASSERT_NE(fabrique, nullptr);
  // A class of 20 in lessons at steps 0 and 3 of Monday: study hall at steps 1 and 2.
  const std::uint32_t classe = ClasseEtCours({0, 3});

  essai::TRapportEcranEssai ecran;
  auto sources = CreerPossede<TRessourcesGrillesPermanence>(Base, ClasseImp);
  TTableRessourcesImp t;
  t.Ajouter(classe, ClasseImp);
  sources->SetRessources(t);
  auto* imprimable = Creer<TImprimableEmploiPermanence>(*ecran.Rapport, std::move(sources),
                                                        ReglagesGrilleEcole(contexte), fabrique);
  TOptionsImprimablePermanence& o = imprimable->GetOptionsPermanence();
  o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 3);
  o.Periode = 0;
  TParametresPermanences p;
  p.TypesCours = 4;  // places without a course
  ASSERT_TRUE(o.CalculerPermanences(p));
  TCreneauPermanence creneau;
  // Over all weeks each place is a slot of its own.
  for (std::uint32_t place : {1u, 2u}) {
    ASSERT_TRUE(o.Permanences()->Creneau(place, creneau)) << place;
    EXPECT_EQ(creneau.Longueur, 1u);
    EXPECT_EQ(creneau.SecondChiffre, "20");
  }
  EXPECT_FALSE(o.Permanences()->Creneau(4, creneau));
  ecran.Rapport->Preparer();
  ASSERT_EQ(ecran.Rapport->NombrePages(), 1);
  const QImage image = ecran.PagePNG(1, "emploi-permanence-calculee");
  ASSERT_FALSE(image.isNull());
  bool effectif = false;
  for (const TOperationImp& op : ecran.Rapport->GetPage(1)->Operations()) effectif = effectif || op.Chaine == "1 (20)";
  EXPECT_TRUE(effectif);
}

TEST_F(PermanencesProgramme, LaCommandeDuMinimiseurRemplitLeTrouDeLaJournee) {
  // Lessons at steps 0, 1 (imposed) and 5: study hall at steps 2 to 4 until the last one moves.
  (void)ClasseEtCours({0, 1, 5}, {true, true, false});
  RecalculerDansDomaineDesCours(*Base->Contexte(), Base->GetNumero());
  TElementMenu e;
  e.Nom = "CmdOptimiserPermanences";
  // The command opens the minimiser window: classes counted in students between their first
  // and last lessons, the run started, the window closed.
  bool ouverte = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = dynamic_cast<TFicheMinimiseurPermanence*>(w);
      if (f == nullptr || !f->isVisible()) continue;
      ouverte = true;
      (void)f->Minimiseur().SetEntite(EntiteClasseEleves);
      f->CBPlageDebutFin->SetCoche(false);
      f->ChoisirPlages(0);
      EXPECT_TRUE(f->BtnLancer->isEnabled());
      EXPECT_EQ(f->Lancer(false), TIssueMinimisation::Terminee);
      EXPECT_TRUE(f->BtnFermer->isEnabled());
      f->BtnFermer->OnClick(f->BtnFermer);
    }
  });
  EXPECT_TRUE(CommandesMenus(*Application).Absences->MinimiserPermanences(TCommandeMenu{e}));
  EXPECT_TRUE(ouverte);
  EXPECT_NE(TCours::GetPlace(Base, Cours[2]), 5u);
  EXPECT_EQ(TCours::GetPlace(Base, Cours[0]), 0u);
}

}  // namespace
}  // namespace brevanor::test
