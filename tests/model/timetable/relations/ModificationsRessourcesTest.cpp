// Stamps of resource modifications: one record per kind and resource however often it is
// stamped, the resources of a course on the weeks its relations meet, the listener of the
// week-by-week timetable, the verifier of records whose resource went, the merge and the dump.
#include <gtest/gtest.h>

#include <string>

#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

class ModificationsRessourcesEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    contexte.DefinirHorloge([this] { return maintenant; });
  }
  TypeModificationRessource Lue(std::uint8_t kind, std::uint8_t genre, std::uint32_t ressource) {
    TypeModificationRessource m;
    const std::uint32_t n = ChercherModificationRessource(base, kind, genre, ressource);
    EXPECT_NE(n, 0u);
    EXPECT_TRUE(LireModificationRessource(base, n, m));
    return m;
  }
  std::uint32_t Nombre() { return TableModificationRessource(base)->NombreArticles(); }
  double maintenant = 46000.5;
};

// Stamping a resource twice with the same kinds keeps one record per kind and dates the
// weeks of each stamp; the other weeks keep theirs.
TEST_F(ModificationsRessourcesEssai, StampingTwiceKeepsOneRecordPerKind) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExProfesseur, prof, ModificationsZokEtActualise, Semaines(2, 3), &r))
      << TexteResultat(r);
  maintenant += 1;
  ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExProfesseur, prof, ModificationsZokEtActualise, Semaines(3, 4), &r))
      << TexteResultat(r);
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(ModificationsDeRessource(base, GenreExProfesseur, prof).size(), 2u);
  for (std::uint8_t kind : {GenreModificationZok, GenreModificationZokActualise}) {
    const TypeModificationRessource m = Lue(kind, GenreExProfesseur, prof);
    EXPECT_EQ(m.Dates[0], 0.0);
    EXPECT_EQ(m.Dates[1], maintenant - 1);
    EXPECT_EQ(m.Dates[2], maintenant);
    EXPECT_EQ(m.Dates[3], maintenant);
    EXPECT_EQ(m.Dates[4], 0.0);
  }
  // Checking only makes nothing; a resource that does not exist is refused whole.
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  EXPECT_TRUE(MarquerRessourceModifiee(base, GenreExSalle, salle, 1, Semaines(1, 1), &r, 1));
  Liberer(r);
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_FALSE(MarquerRessourceModifiee(base, GenreExSalle, 999, 1, Semaines(1, 1), &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCodeSecondaire(), 43u);
  Liberer(r);
  EXPECT_EQ(Nombre(), 2u);
}

// A course stamps each of its resources once, when its relation meets the weeks.
TEST_F(ModificationsRessourcesEssai, ACourseStampsTheResourcesOnItsWeeks) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t cours = CreerCours(Modele());
  (void)AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 10));
  (void)AjouterRelation(cours, GenreProfesseur, prof, Semaines(5, 20));
  (void)AjouterRelation(cours, GenreClasse, classe, Semaines(1, 52));
  (void)AjouterRelation(cours, GenreSalle, salle, Semaines(30, 40));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(MarquerModificationRessourcesCours(base, cours, ModificationsActualise, Semaines(6, 7), &r))
      << TexteResultat(r);
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(ChercherModificationRessource(base, GenreModificationZok, GenreExProfesseur, prof), 0u);
  EXPECT_EQ(Lue(GenreModificationZokActualise, GenreExProfesseur, prof).Dates[5], maintenant);
  EXPECT_EQ(Lue(GenreModificationZokActualise, GenreExClasse, classe).Dates[6], maintenant);
  EXPECT_EQ(ChercherModificationRessource(base, GenreModificationZokActualise, GenreExSalle, salle), 0u);
}

// The week-by-week timetable's notifications stamp the updated kind for the course's
// resources: on the weeks given, or on the course's own weeks when it replaces another.
TEST_F(ModificationsRessourcesEssai, TheWeekByWeekListenerStampsTheUpdatedKind) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  TypeCours modele = Modele();
  modele.DomaineCours = Semaines(10, 12);
  const std::uint32_t cours = CreerCours(modele);
  (void)AjouterRelation(cours, GenreProfesseur, prof);
  AbonnerModificationsRessources(contexte, 0);  // once more: still one listener
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, 0);
  edt.NotifierCoursNormalModifie(cours, Semaines(3, 3));
  TypeModificationRessource m = Lue(GenreModificationZokActualise, GenreExProfesseur, prof);
  EXPECT_EQ(m.Dates[2], maintenant);
  EXPECT_EQ(m.Dates[9], 0.0);
  maintenant += 1;
  edt.NotifierCoursRemplace(cours + 100, cours);
  m = Lue(GenreModificationZokActualise, GenreExProfesseur, prof);
  EXPECT_EQ(m.Dates[2], maintenant - 1);
  EXPECT_EQ(m.Dates[9], maintenant);
  EXPECT_EQ(m.Dates[11], maintenant);
  EXPECT_EQ(Nombre(), 1u);
}

// A record whose resource went is reported, then deleted by the correction.
TEST_F(ModificationsRessourcesEssai, TheVerifierDeletesRecordsOfMissingResources) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t garde = AjouterRessource(GenreProfesseur);
  ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExProfesseur, prof, 1, Semaines(1, 1)));
  ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExProfesseur, garde, 1, Semaines(1, 1)));
  const std::uint32_t orpheline = ChercherModificationRessource(base, 0, GenreExProfesseur, prof);
  TNetGenre* profs = Table(GenresRessourcesEssai[GenreProfesseur]);
  ASSERT_TRUE(profs->AllerA(prof));
  ASSERT_EQ(profs->SupprimerArticleCourant(), nullptr);
  const auto verifier = [&](bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options = options | OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = TableModificationRessource(base)->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  };
  const std::string signale = verifier(false);
  EXPECT_NE(signale.find("NumeroRessource incorrect pour la ModificationRessource ModificationRessource : N°" +
                         std::to_string(orpheline) + ";"),
            std::string::npos)
      << signale;
  const std::string corrige = verifier(true);
  EXPECT_NE(corrige.find("Suppression de la modificationRessource ModificationRessource"), std::string::npos)
      << corrige;
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_EQ(verifier(false), "");
}

// A merged record follows its resource's correspondence onto the record of the same kind,
// or is copied with its dates; one whose resource was not merged is left out.
TEST_F(ModificationsRessourcesEssai, AMergedRecordFollowsItsResource) {
  const std::uint32_t ici = AjouterRessource(GenreProfesseur);
  const std::uint32_t neuf = AjouterRessource(GenreProfesseur);
  ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExProfesseur, ici, 1, Semaines(1, 1)));
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeNombreEssai nombre;
  const std::uint32_t p1 = AjouterDans(autre, GenresRessourcesEssai[GenreProfesseur], &nombre);
  const std::uint32_t p2 = AjouterDans(autre, GenresRessourcesEssai[GenreProfesseur], &nombre);
  const std::uint32_t p3 = AjouterDans(autre, GenresRessourcesEssai[GenreProfesseur], &nombre);
  for (std::uint32_t p : {p1, p2, p3}) {
    TypeModificationRessource m;
    m.GenreRessource = GenreExProfesseur;
    m.NumeroRessource = p;
    m.Dates[7] = 123.0;
    (void)AjouterDans(autre, GenreModificationRessource, &m);
  }
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  TNetGenre* profsSource = TableDuGenre(autre, "PROFESSEUR");
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(profsSource, p1, ici));
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(profsSource, p2, neuf));
  (void)TCustomNetTable::Fusionner(TableModificationRessource(base), TableModificationRessource(autre),
                                   parametres.get());
  TResultat* erreurs = nullptr;
  parametres->TransfererResultat(erreurs);
  EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
  Liberer(erreurs);
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(Lue(0, GenreExProfesseur, ici).Dates[7], 0.0);  // taken as it is
  EXPECT_EQ(Lue(0, GenreExProfesseur, neuf).Dates[7], 123.0);
  Liberer(autre);
}

// The dump shows the genre's caption and the kind's text; a kind beyond 1 shows empty.
TEST_F(ModificationsRessourcesEssai, Dump) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  TypeModificationRessource m;
  m.GenreRessource = GenreExSalle;
  m.NumeroRessource = salle;
  m.GenreModification = 1;
  const std::uint32_t n1 = Ajouter(GenreModificationRessource, &m);
  m.GenreModification = 2;
  const std::uint32_t n2 = Ajouter(GenreModificationRessource, &m);
  const std::string texte = DecrireModificationRessource(base, n1);
  EXPECT_NE(texte.find("GenreRessource = '" + LibelleGenreRessourceDump(GenreExSalle) + "'; Ressource = " +
                       std::to_string(salle) + "; GenreModification = 'Zok actualisé';"),
            std::string::npos)
      << texte;
  EXPECT_NE(DecrireModificationRessource(base, n2).find("GenreModification = '';"), std::string::npos);
  EXPECT_EQ(GenreModificationTexte(0), "Zok");
  EXPECT_EQ(TailleModificationsRessource(3), 3u * 432u);
  ASSERT_TRUE(ChercherModificationRessourceCourante(base, 2, GenreExSalle, salle));
  EXPECT_EQ(GenreRessourceModificationTexte(base), GenresRessourcesEx.Libelle(GenreExSalle));
}

}  // namespace brevanor::test

namespace brevanor::test {

// A resource marked twice: the marks made the first time, stamped the second; an empty set
// of kinds does nothing; a caller's array collects the existing marks and nothing is stamped.
TEST_F(ModificationsRessourcesEssai, MarkingTwiceCreatesOnceAndStampsTheSecondTime) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  EXPECT_TRUE(MarquerModificationRessource(base, GenreExProfesseur, prof, 0, nullptr, Semaines(1, 52)));
  EXPECT_EQ(Nombre(), 0u);
  ASSERT_TRUE(MarquerModificationRessource(base, GenreExProfesseur, prof, ModificationsZokEtActualise, nullptr,
                                           Semaines(2, 2)));
  EXPECT_EQ(Nombre(), 2u);
  maintenant += 1;
  ASSERT_TRUE(MarquerModificationRessource(base, GenreExProfesseur, prof, ModificationsZokEtActualise, nullptr,
                                           Semaines(2, 3)));
  EXPECT_EQ(Nombre(), 2u);
  for (std::uint8_t kind : {GenreModificationZok, GenreModificationZokActualise}) {
    const TypeModificationRessource m = Lue(kind, GenreExProfesseur, prof);
    EXPECT_EQ(m.Dates[1], maintenant);
    EXPECT_EQ(m.Dates[2], maintenant);
  }
  maintenant += 1;
  std::vector<std::uint32_t> marques;
  ASSERT_TRUE(MarquerModificationRessource(base, GenreExProfesseur, prof, ModificationsActualise, &marques,
                                           Semaines(4, 4)));
  ASSERT_EQ(marques.size(), 1u);
  EXPECT_EQ(marques[0], ChercherModificationRessource(base, GenreModificationZokActualise, GenreExProfesseur, prof));
  EXPECT_EQ(Lue(GenreModificationZokActualise, GenreExProfesseur, prof).Dates[3], 0.0);
  ASSERT_TRUE(ModifierDatesModificationsRessource(base, marques, Semaines(4, 4)));
  EXPECT_EQ(Lue(GenreModificationZokActualise, GenreExProfesseur, prof).Dates[3], maintenant);
  // The current mark deleted.
  ASSERT_TRUE(ChercherModificationRessourceCourante(base, GenreModificationZok, GenreExProfesseur, prof));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerModificationRessource(base, false, &r)) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(Nombre(), 1u);
}

// A creation or a stamp refused answers false; the other kinds are still made.
TEST_F(ModificationsRessourcesEssai, ARefusedCreationOrStampAnswersFalse) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  EXPECT_FALSE(MarquerModificationRessource(base, GenreExProfesseur, 999, ModificationsZokEtActualise, nullptr,
                                            Semaines(1, 1)));
  EXPECT_EQ(Nombre(), 0u);
  ASSERT_TRUE(MarquerModificationRessource(base, GenreExProfesseur, prof, ModificationsActualise, nullptr,
                                           Semaines(1, 1)));
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(MarquerModificationRessource(base, GenreExProfesseur, prof, ModificationsActualise, nullptr,
                                            Semaines(2, 2)));
  EXPECT_EQ(Lue(GenreModificationZokActualise, GenreExProfesseur, prof).Dates[1], 0.0);
}

// A course whose resources all have their marks has them all stamped (collected, then dated by
// one array order); the resources of relations off the weeks are left alone; a refused stamp
// answers false.
TEST_F(ModificationsRessourcesEssai, ACourseWhoseResourcesAllHaveMarksIsStampedByOneOrder) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t autre = AjouterRessource(GenreSalle);
  const std::uint32_t cours = CreerCours(Modele());
  (void)AjouterRelation(cours, GenreProfesseur, prof);
  (void)AjouterRelation(cours, GenreClasse, classe);
  (void)AjouterRelation(cours, GenreSalle, salle);
  (void)AjouterRelation(cours, GenreSalle, autre, Semaines(30, 30));
  ASSERT_TRUE(MarquerModificationRessourcesDuCours(base, cours, ModificationsZokEtActualise, Semaines(5, 5)));
  EXPECT_EQ(Nombre(), 6u);
  maintenant += 1;
  ASSERT_TRUE(MarquerModificationRessourcesDuCours(base, cours, ModificationsZokEtActualise, Semaines(6, 6)));
  EXPECT_EQ(Nombre(), 6u);
  for (std::uint8_t kind : {GenreModificationZok, GenreModificationZokActualise}) {
    EXPECT_EQ(Lue(kind, GenreExProfesseur, prof).Dates[5], maintenant);
    EXPECT_EQ(Lue(kind, GenreExClasse, classe).Dates[5], maintenant);
    EXPECT_EQ(Lue(kind, GenreExSalle, salle).Dates[5], maintenant);
    EXPECT_EQ(ChercherModificationRessource(base, kind, GenreExSalle, autre), 0u);
  }
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(MarquerModificationRessourcesDuCours(base, cours, ModificationsZokEtActualise, Semaines(7, 7)));
}

}  // namespace brevanor::test
