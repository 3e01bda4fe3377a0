// Disciplinary poles and the teachers' memberships: the default poles made once, names unique
// whatever their case (a pole keeps its own name in another case), the coordinator's and the
// memberships' refusals, the deletion of a pole with its members, a teacher's deletion, the
// checks, an older base's coordinators stored by number, the merge of another base's poles,
// the stored records read back, and every order checking only leaving the base file as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursCascades.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/PolesDisciplinaires.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

class PolesDisciplinaires : public BasePersonnesEssai {
 protected:
  std::uint32_t Pole(const std::string& libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPoleDisciplinaire(base, libelle, &r)) << Codes(r);
    Liberer(r);
    return NumeroCourantGenre(GenrePoleDisciplinaire, base);
  }
  std::uint32_t Membre(std::uint32_t professeur, std::uint32_t pole) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationProfPoleDisciplinaire(base, professeur, pole, &r)) << Codes(r);
    Liberer(r);
    return RelationProfPole(base, pole, professeur);
  }
  std::uint32_t NombrePoles() { return TablePoleDisciplinaire(base)->NombreArticles(); }
  std::uint32_t NombreMembres() { return Table(GenreRelationProfPoleDisciplinaire)->NombreArticles(); }
};

// The default order makes the empty-named pole and the three default ones; run again, in
// either mode, it adds nothing.
TEST_F(PolesDisciplinaires, TheDefaultPolesAreMadeOnce) {
  TResultatParCode* r = nullptr;
  ASSERT_EQ(NombrePoles(), 0u);
  EXPECT_TRUE(CreerPolesDisciplinairesParDefaut(base, &r, 1)) << Codes(r);
  ASSERT_EQ(NombrePoles(), 0u);
  EXPECT_TRUE(CreerPolesDisciplinairesParDefaut(base, &r)) << Codes(r);
  ASSERT_EQ(NombrePoles(), 4u);
  EXPECT_TRUE(ChercherPoleParLibelle(base, ""));
  for (const char* cle :
       {"WinPoleDisciplinaireArtistique", "WinPoleDisciplinaireScientifique", "WinPoleDisciplinaireLitteraire"})
    EXPECT_TRUE(ChercherPoleParLibelle(base, TraduireOuCle(cle))) << cle;
  for (std::uint8_t mode : {1, 0}) EXPECT_TRUE(CreerPolesDisciplinairesParDefaut(base, &r, mode)) << Codes(r);
  EXPECT_EQ(NombrePoles(), 4u);
}

// Names are unique whatever their case: a creation or a renaming to another pole's name gives
// 37 with that pole, in either mode; a pole renamed to its own name in another case is
// renamed; a name is cut to 30 characters.
TEST_F(PolesDisciplinaires, NamesAreUniqueWhateverTheirCaseButAPoleKeepsItsOwn) {
  const std::uint32_t langues = Pole("Langues");
  const std::uint32_t sport = Pole("Sport");
  TResultatParCode* r = nullptr;
  for (std::uint8_t mode : {0, 1}) {
    EXPECT_EQ(CodesApresAppel(CreerPoleDisciplinaire(base, "LANGUES", &r, mode), r),
              (TTroisCodes{ModulePoleDisciplinaire, 37, langues}));
    EXPECT_EQ(CodesApresAppel(ModifierLibellePoleDisciplinaire(base, sport, "langues", &r, mode), r),
              (TTroisCodes{ModulePoleDisciplinaire, 37, langues}));
  }
  EXPECT_TRUE(ModifierLibellePoleDisciplinaire(base, langues, "Langues", &r)) << Codes(r);
  EXPECT_TRUE(ModifierLibellePoleDisciplinaire(base, langues, "LANGUES VIVANTES", &r)) << Codes(r);
  EXPECT_EQ(LibellePole(base, langues), "LANGUES VIVANTES");
  EXPECT_EQ(LibellePole(base, sport), "Sport");
  const std::uint32_t long_ = Pole(std::string(40, 'x'));
  EXPECT_EQ(LibellePole(base, long_), std::string(30, 'x'));
  EXPECT_EQ(CodesApresAppel(ModifierLibellePoleDisciplinaire(base, 999, "Autre", &r), r),
            (TTroisCodes{ModulePoleDisciplinaire, 3, 999}));
}

// The coordinator: a model naming no teacher 12 with it; a change to no teacher 11 (none), a
// missing pole 3; 0 clears it.
TEST_F(PolesDisciplinaires, TheCoordinatorMustBeATeacher) {
  const std::uint32_t prof = Professeur("MARTIN", "Anne");
  TypePoleDisciplinaire modele;
  EcrireTexteCourt(&modele.Libelle, LongueurLibellePoleDisciplinaire, "Arts plastiques");
  modele.Coordinateur = 999;
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerPoleDisciplinaireSurModele(base, modele, &r), r),
            (TTroisCodes{ModulePoleDisciplinaire, 12, 999}));
  modele.Coordinateur = prof;
  ASSERT_TRUE(CreerPoleDisciplinaireSurModele(base, modele, &r)) << Codes(r);
  const std::uint32_t pole = NumeroCourantGenre(GenrePoleDisciplinaire, base);
  EXPECT_EQ(CoordinateurDePole(base, pole), prof);
  EXPECT_EQ(PolesCoordonnesPar(base, prof), std::vector<std::uint32_t>{pole});
  EXPECT_EQ(CodesApresAppel(ModifierCoordinateurPoleDisciplinaire(base, pole, 999, &r), r),
            (TTroisCodes{ModulePoleDisciplinaire, 11, NumeroAucun}));
  EXPECT_EQ(CodesApresAppel(ModifierCoordinateurPoleDisciplinaire(base, 999, prof, &r), r),
            (TTroisCodes{ModulePoleDisciplinaire, 3, 999}));
  EXPECT_TRUE(ModifierCoordinateurPoleDisciplinaire(base, pole, 0, &r)) << Codes(r);
  EXPECT_EQ(CoordinateurDePole(base, pole), 0u);
}

// A membership names a pole (11 with it) and a designated teacher (12 with it), once (37 with
// the membership found).
TEST_F(PolesDisciplinaires, AMembershipNamesAPoleAndATeacherOnce) {
  const std::uint32_t prof = Professeur("MARTIN", "Anne");
  const std::uint32_t pole = Pole("Langues");
  const std::uint32_t lien = Membre(prof, pole);
  ASSERT_NE(lien, 0u);
  struct TCas {
    std::uint32_t Professeur, Pole;
    TTroisCodes Attendu;
  };
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  for (const TCas& cas : {TCas{prof, 0, {ModuleRelationProfPoleDisciplinaire, 11, 0}},
                          TCas{prof, 999, {ModuleRelationProfPoleDisciplinaire, 11, 999}},
                          TCas{999, pole, {ModuleRelationProfPoleDisciplinaire, 12, 999}},
                          TCas{vide, pole, {ModuleRelationProfPoleDisciplinaire, 12, vide}},
                          TCas{prof, pole, {ModuleRelationProfPoleDisciplinaire, 37, lien}}}) {
    TResultatParCode* r = nullptr;
    TypeLienPrevision modele;
    modele.Premier = cas.Professeur;
    modele.Second = cas.Pole;
    EXPECT_EQ(CodesApresAppel(CreerLienDepuisModele(GenreRelationProfPoleDisciplinaire, base, modele, &r), r),
              cas.Attendu);
  }
  EXPECT_EQ(NombreMembres(), 1u);
  EXPECT_EQ(ProfesseursDuPole(base, pole), std::vector<std::uint32_t>{prof});
  EXPECT_EQ(PolesDuProfesseur(base, prof), std::vector<std::uint32_t>{pole});
}

// Deleting a pole deletes its members first; checking only deletes nothing.
TEST_F(PolesDisciplinaires, DeletingAPoleDeletesItsMembersFirst) {
  const std::uint32_t a = Professeur("MARTIN", "Anne"), b = Professeur("DURAND", "Paul");
  const std::uint32_t langues = Pole("Langues"), sport = Pole("Sport");
  Membre(a, langues);
  Membre(b, langues);
  const std::uint32_t reste = Membre(a, sport);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerPoleDisciplinaire(base, langues, &r, 1)) << Codes(r);
  EXPECT_TRUE(ExistePole(base, langues));
  EXPECT_EQ(NombreMembres(), 3u);
  EXPECT_TRUE(SupprimerPoleDisciplinaire(base, langues, &r)) << Codes(r);
  EXPECT_FALSE(ExistePole(base, langues));
  EXPECT_EQ(RelationsDuPole(base, sport), std::vector<std::uint32_t>{reste});
  EXPECT_EQ(NombreMembres(), 1u);
  EXPECT_EQ(CodesApresAppel(SupprimerPoleDisciplinaire(base, langues, &r), r),
            (TTroisCodes{ModulePoleDisciplinaire, 3, langues}));
  EXPECT_TRUE(SupprimerRelationsDuPole(base, sport, &r)) << Codes(r);
  EXPECT_EQ(NombreMembres(), 0u);
}

// A teacher's deletion takes his memberships and leaves the poles he coordinated to the empty
// teacher; another teacher's stay.
TEST_F(PolesDisciplinaires, ATeachersDeletionTakesHisMembershipsAndCoordinations) {
  InstallerCascadesProfesseurs(contexte, 0, nullptr);
  CablerCascadesProfesseurs(base);
  const std::uint32_t a = Professeur("MARTIN", "Anne"), b = Professeur("DURAND", "Paul");
  const std::uint32_t langues = Pole("Langues"), sport = Pole("Sport");
  Membre(a, langues);
  const std::uint32_t deB = Membre(b, langues);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierCoordinateurPoleDisciplinaire(base, langues, a, &r)) << Codes(r);
  ASSERT_TRUE(ModifierCoordinateurPoleDisciplinaire(base, sport, b, &r)) << Codes(r);
  ASSERT_TRUE(TAccesProfesseurs::Table(base)->AllerA(a));
  EXPECT_TRUE(SupprimerProfesseur(base, true, &r)) << Codes(r);
  EXPECT_EQ(RelationsDuPole(base, langues), std::vector<std::uint32_t>{deB});
  EXPECT_EQ(CoordinateurDePole(base, langues), TAccesProfesseurs::NumeroVide(base));
  EXPECT_EQ(CoordinateurDePole(base, sport), b);
}

// The checks: a membership of a teacher gone is reported by the teacher's check and deleted
// when correcting; one of a pole gone by the pole's.
TEST_F(PolesDisciplinaires, ChecksReportAndDeleteMembershipsOfATeacherOrPoleGone) {
  const std::uint32_t a = Professeur("MARTIN", "Anne"), b = Professeur("DURAND", "Paul");
  const std::uint32_t langues = Pole("Langues"), sport = Pole("Sport");
  const std::uint32_t deA = Membre(a, langues);
  Membre(b, sport);
  ASSERT_EQ(TAccesProfesseurs::Table(base)->Detruire(a), nullptr);
  ASSERT_EQ(TablePoleDisciplinaire(base)->Detruire(sport), nullptr);
  TNetGenre* t = Table(GenreRelationProfPoleDisciplinaire);
  const std::string erreurs = Verifier(t, false);
  EXPECT_NE(erreurs.find("Professeur incorrect pour la RelationProfPoleDisciplinaire "), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("Pole disciplinaire incorrecte pour la RelationProfPoleDisciplinaire "), std::string::npos)
      << erreurs;
  const std::string corrections = Verifier(t, true);
  EXPECT_NE(corrections.find("Suppression du RelationProfPoleDisciplinaire"), std::string::npos) << corrections;
  EXPECT_FALSE(t->Existe(deA));
  EXPECT_EQ(NombreMembres(), 0u);
}

// A base written before 11.03 stores the coordinator as the teacher's number: read as it is,
// a number naming no teacher fails; a text longer than its 30 characters fails in every layout.
TEST_F(PolesDisciplinaires, AnOlderBaseReadsItsCoordinatorsByNumber) {
  const std::uint32_t prof = Professeur("MARTIN", "Anne");
  const TFormeAncienne* forme = FormePourEntete(GenrePoleDisciplinaire, TVersionLogiciel::Nouvelle("P", 11, 2, 9, 0));
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(ClassePourEntete(GenrePoleDisciplinaire, TVersionLogiciel::Nouvelle("P", 11, 2, 9, 0)),
            "TNetPoleDisciplinaireAvant1103");
  EXPECT_EQ(FormePourEntete(GenrePoleDisciplinaire, TVersionLogiciel::Nouvelle("P", 11, 3, 0, 0)), nullptr);
  std::array<std::uint8_t, TailleReseauPoleDisciplinaire> reseau{};
  reseau[4] = 4;
  std::memcpy(reseau.data() + 5, "Arts", 4);
  std::memcpy(reseau.data() + 36, &prof, 4);
  TypePoleDisciplinaire lu;
  std::string echec;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenrePoleDisciplinaire, *forme, base, reseau.data(), &lu, &echec)) << echec;
  EXPECT_EQ(lu.Coordinateur, prof);
  EXPECT_EQ(LireTexteCourt(&lu.Libelle), "Arts");
  const std::uint32_t absent = 999;
  std::memcpy(reseau.data() + 36, &absent, 4);
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenrePoleDisciplinaire, *forme, base, reseau.data(), &lu, &echec));
  EXPECT_EQ(echec, "Professeur référencé inexistant");
  std::memset(reseau.data() + 36, 0, 4);
  reseau[4] = 31;
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenrePoleDisciplinaire, *forme, base, reseau.data(), &lu));
  EXPECT_FALSE(ConvertirVersMemoire(GenrePoleDisciplinaire, base, reseau.data(), &lu));
}

// A merged pole is matched by name; its coordinator is translated through the teachers'
// correspondence, or none when that teacher was not copied; a membership follows both ends.
TEST_F(PolesDisciplinaires, AMergedPoleIsMatchedByNameAndItsCoordinatorTranslated) {
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  ASSERT_NE(source, nullptr);
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(source, p);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "LEGRAND");
  const std::uint32_t copie = AjouterDans(source, GenreTableProfesseur, &p);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "PETIT");
  const std::uint32_t oublie = AjouterDans(source, GenreTableProfesseur, &p);
  TResultatParCode* r = nullptr;
  const auto pole = [&](const char* libelle, std::uint32_t coordinateur) {
    EXPECT_TRUE(CreerPoleDisciplinaire(source, libelle, &r)) << Codes(r);
    const std::uint32_t n = NumeroCourantGenre(GenrePoleDisciplinaire, source);
    EXPECT_TRUE(ModifierCoordinateurPoleDisciplinaire(source, n, coordinateur, &r)) << Codes(r);
    EXPECT_TRUE(CreerRelationProfPoleDisciplinaire(source, coordinateur, n, &r)) << Codes(r);
  };
  pole("Langues", copie);
  pole("Histoire", oublie);
  pole("Sport", copie);
  const std::uint32_t sport = Pole("SPORT");
  const std::uint32_t prof = Professeur("MARTIN", "Anne");

  // The teachers' merge noted only the first teacher's counterpart.
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(source);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.NoterCorrespondanceFusion(TAccesProfesseurs::Table(source), copie, prof);
  for (const TGenreTable* g : {&GenrePoleDisciplinaire, &GenreRelationProfPoleDisciplinaire}) {
    TResultat* e = TCustomNetTable::Fusionner(TableDuGenre(base, g->Nom), TableDuGenre(source, g->Nom),
                                              parametres.get());
    EXPECT_EQ(e, nullptr) << TexteResultat(e);
    Liberer(e);
  }
  EXPECT_EQ(NombrePoles(), 3u);  // Sport matched, Langues and Histoire added
  ASSERT_TRUE(ChercherPoleParLibelle(base, "Langues"));
  const std::uint32_t langues = NumeroCourantGenre(GenrePoleDisciplinaire, base);
  ASSERT_TRUE(ChercherPoleParLibelle(base, "Histoire"));
  const std::uint32_t histoire = NumeroCourantGenre(GenrePoleDisciplinaire, base);
  EXPECT_EQ(CoordinateurDePole(base, langues), prof);
  EXPECT_EQ(CoordinateurDePole(base, histoire), 0u);
  EXPECT_EQ(CoordinateurDePole(base, sport), 0u);  // the pole matched keeps its own
  EXPECT_EQ(ProfesseursDuPole(base, langues), std::vector<std::uint32_t>{prof});
  EXPECT_EQ(ProfesseursDuPole(base, sport), std::vector<std::uint32_t>{prof});
  EXPECT_TRUE(RelationsDuPole(base, histoire).empty());
  EXPECT_EQ(LibellePole(base, sport), "SPORT");
  Liberer(source);
}

// The pole's dump names its coordinator (by ident when asked); both kinds read back from the
// base file as written, references by idents.
TEST_F(PolesDisciplinaires, StoredRecordsReadBack) {
  const std::uint32_t prof = Professeur("MARTIN", "Anne");
  const std::uint32_t pole = Pole("Langues");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierCoordinateurPoleDisciplinaire(base, pole, prof, &r)) << Codes(r);
  Membre(prof, pole);
  std::uint32_t ident = 0;
  ASSERT_TRUE(TAccesProfesseurs::Table(base)->IdentDeNumero(prof, ident));
  EXPECT_EQ(DecrireArticle(TablePoleDisciplinaire(base), pole, (1u << 3) | (1u << 4), {}, 0, 0, true),
            "PoleDisciplinaire : Libelle = 'Langues'; Coordinateur = " + std::to_string(ident) + ";");
  const TGenreTable* const genres[] = {&GenrePoleDisciplinaire, &GenreRelationProfPoleDisciplinaire};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base, true, genres);
  Rouvrir();
  EXPECT_EQ(InstantaneGenres(base, true, genres), avant);
}

}  // namespace brevanor::test
