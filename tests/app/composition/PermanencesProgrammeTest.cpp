// The study-hall computations as the composed program installs them with every base it
// prepares: the study-hall print of a class computes through the base's maker and prints the
// class's real headcount where it has no lesson between two lessons of the day (picture
// "emploi-permanence-calculee").
#include <gtest/gtest.h>

#include <QImage>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/timetable/EmploiDuTemps.h"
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
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
};

TEST_F(PermanencesProgramme, LImpressionDesPermanencesCompteLesElevesDeLaBase) {
  TContexteApplication& contexte = *Base->Contexte();
  IFabriquePermanences* fabrique = FabriquePermanences(contexte, Base->GetNumero());
  ASSERT_NE(fabrique, nullptr);
  // A class of 20 in lessons at steps 0 and 3 of Monday: study hall at steps 1 and 2.
  TypeClasse c;
  essai::detail::ecoleOrdresZero(c);
  TAccesClasses::InitialiserArticle(Base, c);
  EcrireTexteCourt(&c.Nom, 16, "3B");
  c.Effectif = 20;
  const std::uint32_t classe = essai::detail::ecoleOrdresCreer(Base, "CLASSE", "TOrdreCreerClasseSurModele", c, Ecole);
  ASSERT_NE(classe, 0u) << Ecole.Erreur;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, Base->GetNumero());
  ASSERT_NE(edt, nullptr);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (std::uint32_t place : {0u, 3u}) {
    const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, Ecole.Matieres[0], 0,
                                                   GenreProfesseur, std::vector<std::uint32_t>{Ecole.Professeurs[place % 2]});
    ASSERT_NE(cours, 0u);
    const std::uint32_t cible[] = {cours};
    for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreClasse, {}, {classe}, annee)) ASSERT_EQ(r.Nombre, 0u);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, place, PS_SemaineAB, annee, 0, 3)));
  }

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

}  // namespace
}  // namespace brevanor::test
