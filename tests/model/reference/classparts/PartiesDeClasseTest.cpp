// Class parts: the stored record and its older layout, the empty part, the accessors and
// the part reads of the class services, the checks, and the part orders (creation with its
// links and colours, deletion in one transaction, GEP division, generation, transformation
// into a class).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsPartiesDeClasse.h"
#include "model/OutilsRequetes.h"
#include "model/courses/Calendriers.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"

namespace brevanor::test {

namespace {

std::uint32_t partiesEntier(const std::uint8_t* octets, std::size_t decalage) {
  std::uint32_t v = 0;
  std::memcpy(&v, octets + decalage, 4);
  return v;
}

}  // namespace

class PartiesDeClasse : public BasePartiesEssai {
 protected:
  using BasePartiesEssai::Table;
  TNetGenre* Table() const { return TAccesPartiesDeClasse::Table(base); }
  TTroisCodes Modifier(const char* ordre, std::uint32_t partie, std::uint32_t valeur, std::uint8_t mode = 0) {
    return Executer(OrdreModifierPartieDeClasse(base, ordre, partie, valeur, mode));
  }
  TTroisCodes Supprimer(std::uint32_t partie, bool forcer = false, std::uint8_t mode = 0) {
    return Executer(OrdreSupprimerPartieDeClasse(base, partie, true, forcer, mode));
  }
  std::uint32_t videClasse() { return TAccesClasses::NumeroVide(base); }
};

TEST_F(PartiesDeClasse, APartRoundTripsItsWireRecordAndAnOlderOneReadsWithoutGeneration) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t partition = NouvellePartition(classe);
  const std::uint32_t matiere = AjouterMatiere("Anglais");
  TypePartieDeClasse p;
  TAccesPartiesDeClasse::InitialiserArticle(p);
  EcrireTexteCourt(&p.Nom, LongueurNomPartieDeClasse, "Groupe 1");
  p.Effectif = 14;
  p.HorsEnseignement = 1;
  p.Classe = classe;
  p.Partition = partition;
  EcrireTexteCourt(&p.NomDivisionGEP, LongueurNomDivisionGEPPartie, "6A1");
  p.GenerationAutomatique = 1;
  p.ValeurGeneration = matiere;
  p.MarqueContraintes = 3;
  std::array<std::uint8_t, TailleReseauPartieDeClasse> reseau{};
  std::string echec;
  ASSERT_TRUE(ConvertirVersReseau(GenreTablePartieDeClasse, base, &p, reseau.data(), &echec)) << echec;
  std::uint32_t identClasse = 0, identPartition = 0, identMatiere = 0;
  ASSERT_TRUE(TAccesClasses::Table(base)->IdentDeNumero(classe, identClasse));
  ASSERT_TRUE(Table(GenreTablePartition)->IdentDeNumero(partition, identPartition));
  ASSERT_TRUE(Table(GenreMatiereEssai)->IdentDeNumero(matiere, identMatiere));
  EXPECT_EQ(reseau[4], 8);
  EXPECT_EQ(partiesEntier(reseau.data(), 24), 14u);
  EXPECT_EQ(reseau[28], 1);
  EXPECT_EQ(partiesEntier(reseau.data(), 32), identClasse);
  EXPECT_EQ(partiesEntier(reseau.data(), 36), identPartition);
  EXPECT_EQ(reseau[44], 3);
  EXPECT_EQ(reseau[61], 1);
  EXPECT_EQ(partiesEntier(reseau.data(), 64), identMatiere);  // the subject travels as its ident

  TypePartieDeClasse lu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreTablePartieDeClasse, base, reseau.data(), &lu, &echec)) << echec;
  EXPECT_EQ(lu.ValeurGeneration, matiere);
  EXPECT_EQ(lu.Classe, classe);
  EXPECT_EQ(lu.MarqueContraintes, 0);  // not stored

  // A value of another kind travels raw; a subject or a class without ident is named.
  lu.GenerationAutomatique = 2;
  lu.ValeurGeneration = 2;
  ASSERT_TRUE(ConvertirVersReseau(GenreTablePartieDeClasse, base, &lu, reseau.data(), &echec)) << echec;
  EXPECT_EQ(partiesEntier(reseau.data(), 64), 2u);
  for (const auto& [genre, champ, attendu] :
       std::vector<std::tuple<std::uint8_t, std::uint32_t TypePartieDeClasse::*, std::string>>{
           {1, &TypePartieDeClasse::ValeurGeneration, "Matière inexistante"},
           {0, &TypePartieDeClasse::Classe, "Classe référencée inexistante"},
           {0, &TypePartieDeClasse::Partition, "Partition inexistante"},
           {0, &TypePartieDeClasse::DivisionGEP, "Division GEP Inexistante"}}) {
    TypePartieDeClasse casse = lu;
    casse.GenerationAutomatique = genre;
    casse.*champ = 4242;
    echec.clear();
    EXPECT_FALSE(ConvertirVersReseau(GenreTablePartieDeClasse, base, &casse, reseau.data(), &echec)) << attendu;
    EXPECT_EQ(echec, attendu);
  }

  // A base of version 12 reads 64 bytes: every part of generation 0, value 0.
  const TVersionLogiciel v12 = TVersionLogiciel::Nouvelle("ZOK", 12, 0, 0, 0);
  EXPECT_EQ(ClassePourEntete(GenreTablePartieDeClasse, v12), "TNetPartieDeClasseAvant1300");
  const TFormeAncienne* forme = FormePourEntete(GenreTablePartieDeClasse, v12);
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(forme->TailleReseau, 64u);
  std::array<std::uint8_t, 64> ancien{};
  std::memcpy(ancien.data(), reseau.data(), 61);
  ancien[61] = 1;  // padding in that layout
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreTablePartieDeClasse, *forme, base, ancien.data(), &lu, &echec)) << echec;
  EXPECT_EQ(lu.GenerationAutomatique, 0);
  EXPECT_EQ(lu.ValeurGeneration, 0u);
  EXPECT_EQ(lu.Effectif, 14u);
  EXPECT_EQ(LireTexteCourt(&lu.NomDivisionGEP), "6A1");
}

TEST_F(PartiesDeClasse, TheEmptyPartComesOnceAndCannotBeRenamedCountedOrDeletedUnlessForced) {
  const std::uint32_t vide = TAccesPartiesDeClasse::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Executer(OrdreCreerPartiesDeClasseParDefaut(base)), TTroisCodes{});
  EXPECT_EQ(TAccesPartiesDeClasse::NombreArticles(base), 1u);
  const TypePartieDeClasse p = Partie(vide);
  EXPECT_EQ(p.Classe, videClasse());
  EXPECT_EQ(p.Partition, 0u);
  EXPECT_TRUE(TAccesPartiesDeClasse::EstVide(base, vide));
  EXPECT_EQ(TAccesPartiesDeClasse::Utilisations(base, vide, ~0u), UtilisationPartieVide);
  EXPECT_TRUE(TAccesPartiesDeClasse::EstUtilisee(base, vide));

  EXPECT_EQ(Executer(OrdreModifierTextePartieDeClasse(base, "TOrdreModifierNomPartieDeClasse", vide, "X")),
            (TTroisCodes{ModulePartieDeClasse, 8, vide}));
  EXPECT_EQ(Modifier("TOrdreModifierEffectifPartieDeClasse", vide, 3), (TTroisCodes{ModulePartieDeClasse, 8, vide}));
  EXPECT_EQ(Modifier("TOrdreModifierHorsEnseignementPartieDeClasse", vide, 1),
            (TTroisCodes{ModulePartieDeClasse, 8, vide}));
  EXPECT_EQ(Supprimer(vide), (TTroisCodes{ModulePartieDeClasse, 38, vide}));
  // Deleting every part keeps the empty one; the array order refuses it under 9.
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t a = NouvellePartie("A", classe, 0);
  (void)NouvellePartie("B", classe, 0);
  const std::vector<std::uint32_t> deux{vide, a};
  TTroisCodes tableau = Executer(OrdreSupprimerTableauDePartiesDeClasse(base, deux, false));
  EXPECT_EQ(tableau.CodeSecondaire, 9u);
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, a));
  EXPECT_EQ(Executer(OrdreSupprimerToutesLesPartiesDeClasse(base, false)), TTroisCodes{});
  EXPECT_EQ(TAccesPartiesDeClasse::NombreArticles(base), 1u);
  EXPECT_EQ(TAccesPartiesDeClasse::NumeroVide(base), vide);
  EXPECT_EQ(Supprimer(vide, true), TTroisCodes{});
  EXPECT_EQ(TAccesPartiesDeClasse::NumeroVide(base), 0u);
}

TEST_F(PartiesDeClasse, ANewPartIsUniqueInItsPartitionLinkedOutsideItAndRecoloursTheFirstTime) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t demi = NouvellePartition(classe, "Demi");
  const std::uint32_t langue = NouvellePartition(classe, "Langue");
  const std::uint32_t a = NouvellePartie("Groupe A", classe, demi);
  EXPECT_EQ(services.Appels, std::vector<std::string>{"couleurs " + std::to_string(classe) + " 0"});
  const std::uint32_t b = NouvellePartie("Groupe B", classe, demi);
  EXPECT_EQ(services.Appels.size(), 1u);  // not the first of its partition
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));

  std::uint32_t n = 0;
  EXPECT_EQ(Creation(OrdreCreerPartieDeClasse(base, "groupe a", classe, demi), n), (TTroisCodes{ModulePartieDeClasse, 37, a}));
  EXPECT_EQ(n, 0u);
  // Checking only creates nothing.
  EXPECT_EQ(Creation(OrdreCreerPartieDeClasse(base, "Anglais", classe, langue, 1), n), TTroisCodes{});
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(TAccesPartiesDeClasse::ChercherParNom(base, langue, "Anglais"), 0u);

  const std::uint32_t anglais = NouvellePartie("Groupe A", classe, langue);
  for (const std::uint32_t autre : {a, b}) {
    EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, anglais, autre)) << autre;
    EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, autre, anglais)) << autre;
    TypeRelationPartiesDeClasse lien;
    ASSERT_TRUE(TRelationPartiesDeClasse::Lire(base, TRelationPartiesDeClasse::Numero(base, anglais, autre), lien));
    EXPECT_EQ(lien.Obligatoire, 0);
    EXPECT_EQ(lien.CreationManuelle, 1);
  }
  EXPECT_EQ(TAccesPartiesDeClasse::PartiesLiees(base, anglais), (std::vector<std::uint32_t>{a, b}));

  // References: the class must exist (54), a partition too (79), a reference that does not
  // convert is 11.
  EXPECT_EQ(Creation(OrdreCreerPartieDeClasse(base, "X", 4242, 0), n), (TTroisCodes{ModulePartieDeClasse, 54, 4242}));
  EXPECT_EQ(Creation(OrdreCreerPartieDeClasse(base, "X", classe, 4242), n), (TTroisCodes{ModulePartieDeClasse, 79, 4242}));
  TPossede<TOrdreDBReseauModal> perdu(OrdreCreerPartieDeClasse(base, "X", classe, 0));
  perdu->SetErreurConversion(true);
  EXPECT_EQ(Codes(perdu->Executer()), (TTroisCodes{ModulePartieDeClasse, 11, NumeroAucun}));

  // Names are cut to 16 characters and idents travel in the request.
  TPossede<TOrdreDBReseauModal> o(OrdreCreerPartieDeClasse(base, "Un nom bien trop long", classe, demi));
  TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, "TOrdreCreerPartieDeClasse", OctetsRequete(contexte, o.get()));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->GetChaine(0), "Un nom bien trop");
  EXPECT_EQ(relu->GetCardinal(1), classe);
  EXPECT_EQ(relu->GetCardinal(2), demi);
  EXPECT_FALSE(relu->GetErreurConversion());
}

TEST_F(PartiesDeClasse, DeletionRunsItsCascadeAsOneStepAndTheLastPartTakesItsPartitionAlong) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t demi = NouvellePartition(classe);
  const std::uint32_t a = NouvellePartie("A", classe, demi), b = NouvellePartie("B", classe, demi);
  const std::uint32_t langue = NouvellePartition(classe);
  const std::uint32_t anglais = NouvellePartie("Anglais", classe, langue);
  const std::uint32_t groupe = NouveauGroupe();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, a, GenrePartieDeClasse, &r)) << Codes(r);
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t relation = AjouterRelation(cours, GenrePartieDeClasse, a);
  EXPECT_EQ(TAccesPartiesDeClasse::Utilisations(base, a, ~0u),
            UtilisationPartieCours | UtilisationPartieLiens | UtilisationPartieGroupes);
  services.Appels.clear();

  // A course that the facade refuses: 105, and nothing is left half done.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  facade.RelationsRefusees.insert(relation);
  EXPECT_EQ(Supprimer(a), (TTroisCodes{ModulePartieDeClasse, 105, a}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, a));
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, a));
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, anglais));
  // Checking only: the facade is opened on mode 1, nothing goes.
  facade.RelationsRefusees.clear();
  EXPECT_EQ(Supprimer(a, false, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_EQ(facade.AppelsRelation.size(), 2u);
  EXPECT_EQ(facade.AppelsRelation.back().Mode, 1);
  EXPECT_EQ(facade.AppelsRelation.back().Relation, relation);
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, a));
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, a));
  // A refused pupil step undoes the group step done before it.
  services.ElevesRefuses.insert(a);
  EXPECT_EQ(Supprimer(a), (TTroisCodes{ModulePartieDeClasse, 9, a}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, a));
  services.ElevesRefuses.clear();
  services.Appels.clear();

  EXPECT_EQ(Supprimer(a), TTroisCodes{});
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, a));
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDUnGroupe(base, GenrePartieDeClasse, a));
  TypeRelationCoursRessource lue;
  EXPECT_FALSE(TRelationCoursRessource::Lire(base, relation, lue));
  EXPECT_TRUE(TRelationPartiesDeClasse::RelationsDePartie(base, a).empty());
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"eleves+ " + std::to_string(a) + " 0",
                                                        "violations " + std::to_string(a)}));
  // The last part of its partition: the colours, then the partition.
  services.Appels.clear();
  classes.AvecEleves = true;
  EXPECT_EQ(Supprimer(b), TTroisCodes{});
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"eleves+ " + std::to_string(b) + " 0", "violations " + std::to_string(b),
                                      "couleurs " + std::to_string(classe) + " 0",
                                      "partition+ " + std::to_string(demi) + " 0"}));
  EXPECT_EQ(TAccesPartiesDeClasse::NombrePartiesDeClasse(base, classe), 1u);
}

TEST_F(PartiesDeClasse, AGEPDivisionBringsItsNameAndHeadCountOnlyToAPartWithout) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t partition = NouvellePartition(classe);
  const std::uint32_t a = NouvellePartie("A", classe, partition), b = NouvellePartie("B", classe, partition);
  services.Divisions[7] = {"6A GR1", 13};
  ASSERT_EQ(Modifier("TOrdreModifierEffectifPartieDeClasse", b, 9), TTroisCodes{});
  for (const auto& [partie, effectif] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{a, 13}, {b, 9}}) {
    EXPECT_EQ(Modifier("TOrdreModifierDivisionGEPPartieDeClasse", partie, 7), TTroisCodes{});
    const TypePartieDeClasse p = Partie(partie);
    EXPECT_EQ(p.DivisionGEP, 7u);
    EXPECT_EQ(LireTexteCourt(&p.NomDivisionGEP), "6A GR1");
    EXPECT_EQ(p.Effectif, effectif);
  }
  EXPECT_EQ(TAccesPartiesDeClasse::PartiesDeDivisionGEP(base, 7), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(Modifier("TOrdreModifierDivisionGEPPartieDeClasse", a, 8), (TTroisCodes{ModulePartieDeClasse, 11, 8}));
  EXPECT_EQ(Modifier("TOrdreModifierDivisionGEPPartieDeClasse", 4242, 7), (TTroisCodes{ModulePartieDeClasse, 3, 4242}));
  // Released: the division and its name go, the head count stays.
  EXPECT_EQ(Codes(LibererCorrespondanceGEP(base, GenrePartieDeClasse, a)), TTroisCodes{});
  EXPECT_EQ(Partie(a).DivisionGEP, 0u);
  EXPECT_EQ(TAccesPartiesDeClasse::NomDivisionGEPTexte(base, a), "");
  EXPECT_EQ(Partie(a).Effectif, 13u);
}

TEST_F(PartiesDeClasse, TheGenerationValueMustFitItsKind) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t a = NouvellePartie("A", classe, NouvellePartition(classe));
  const std::uint32_t matiere = AjouterMatiere("Allemand");
  const std::uint32_t vide = TAccesPartiesDeClasse::NumeroVide(base);
  // (kind, value, result of the order, the value fits)
  for (const auto& [genre, valeur, codes, correcte] : std::vector<std::tuple<std::uint8_t, std::uint32_t, TTroisCodes, bool>>{
           {1, matiere, {}, true},
           {1, 4242, {ModulePartieDeClasse, 27, 4242}, false},
           {2, 2, {}, true},
           {4, 3, {}, false},
           {5, 0, {}, true},
           {0, 1, {}, false},
           {6, 0, {ModulePartieDeClasse, 4, a}, false}}) {
    EXPECT_EQ(Executer(OrdreModifierGenerationPartieDeClasse(base, a, genre, valeur)), codes) << int{genre};
    EXPECT_EQ(TAccesPartiesDeClasse::GenerationCorrecte(base, genre, valeur), correcte) << int{genre} << " " << valeur;
  }
  // A subject travels as its ident, another kind's value as is.
  for (const auto& [genre, valeur] : std::vector<std::pair<std::uint8_t, std::uint32_t>>{{1, matiere}, {2, 2}}) {
    TPossede<TOrdreDBReseauModal> o(OrdreModifierGenerationPartieDeClasse(base, a, genre, valeur));
    TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, "TOrdreModifierGenerationAutomatiquePartieDeClasse",
                                                       OctetsRequete(contexte, o.get()));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetCardinal(1), valeur) << int{genre};
    EXPECT_FALSE(relu->GetErreurConversion()) << int{genre};
  }
  EXPECT_EQ(TAccesPartiesDeClasse::GetGenerationAutomatique(base, a), 0);
  EXPECT_EQ(TAccesPartiesDeClasse::GetValeurGeneration(base, a), 1u);  // kind 0 with a value written as asked
  // The check puts a value that does not fit back to 0, 0; the empty part may change its generation.
  const std::string messages = BaseClassesEssai::VerifierTable(Table(), true);
  EXPECT_NE(messages.find("Affectation generationAutomatique par defaut pour la PartieDeClasse"), std::string::npos)
      << messages;
  EXPECT_EQ(TAccesPartiesDeClasse::GetValeurGeneration(base, a), 0u);
  EXPECT_EQ(Executer(OrdreModifierGenerationPartieDeClasse(base, vide, 5, 0)), TTroisCodes{});
  EXPECT_TRUE(TAccesPartiesDeClasse::EstGeneree(base, vide));
}

TEST_F(PartiesDeClasse, ChecksGiveAPartItsPartitionsClassAndDeleteAPartWithoutClass) {
  const std::uint32_t classe = NouvelleClasse("6A"), autre = NouvelleClasse("6B"), perdue = NouvelleClasse("6C");
  const std::uint32_t partition = NouvellePartition(classe);
  const std::uint32_t a = NouvellePartie("A", classe, partition);
  const std::uint32_t orpheline = NouvellePartie("B", perdue, 0);
  ASSERT_EQ(TAccesClasses::Table(base)->Detruire(perdue), nullptr);
  services.Partitions[partition] = autre;
  // Without correction the faults are only reported.
  std::string messages = BaseClassesEssai::VerifierTable(Table(), false);
  EXPECT_NE(messages.find("NumeroClasse incorrect pour la PartieDeClasse "), std::string::npos) << messages;
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, orpheline));
  messages = BaseClassesEssai::VerifierTable(Table(), true);
  EXPECT_NE(messages.find("Affectation classe de la partition pour la PartieDeClasse"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Suppression de la PartieDeClasse"), std::string::npos) << messages;
  EXPECT_EQ(TAccesPartiesDeClasse::GetClasse(base, a), autre);
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, orpheline));
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, TAccesPartiesDeClasse::NumeroVide(base)));
  EXPECT_EQ(BaseClassesEssai::VerifierTable(Table(), false), "");
}

TEST_F(PartiesDeClasse, AccessorsNameCountAndAnswerThePartReadsOfTheClassServices) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t partition = NouvellePartition(classe, "Demi");
  const std::uint32_t a = NouvellePartie("A", classe, partition), b = NouvellePartie("B", classe, partition);
  ASSERT_EQ(Modifier("TOrdreModifierEffectifPartieDeClasse", b, 12), TTroisCodes{});
  services.Effectifs[a] = 11;
  EXPECT_EQ(TAccesPartiesDeClasse::GetEffectif(base, a), 11u);
  EXPECT_EQ(TAccesPartiesDeClasse::GetEffectif(base, b), 12u);
  EXPECT_EQ(TAccesPartiesDeClasse::EffectifTexte(base, a), "-");
  EXPECT_EQ(TAccesPartiesDeClasse::EffectifTexte(base, b), "12");
  EXPECT_EQ(TAccesPartiesDeClasse::EffectifTexte(base, 4242), "");
  // (list kind, class known, format, text)
  for (const auto& [liste, connue, format, texte] : std::vector<std::tuple<int, bool, int, std::string>>{
           {1, true, 1, "<Demi> A"}, {1, false, 3, "<6A> <Demi> A"}, {2, true, 0, "A"}, {2, false, 2, "<6A> A"}, {0, false, 0, "A"}}) {
    EXPECT_EQ(TAccesPartiesDeClasse::FormatPourListe(liste, connue), format) << liste << connue;
    EXPECT_EQ(TAccesPartiesDeClasse::GetNomFormate(base, a, format), texte) << format;
  }
  EXPECT_EQ(TAccesPartiesDeClasse::GetNomPourListe(base, a, 2, true, true), "     A");
  ASSERT_TRUE(Table()->AllerA(b));
  EXPECT_EQ(TAccesPartiesDeClasse::GetNomPourListeCourant(base, 2, true, true), "      B");
  EXPECT_EQ(TAccesPartiesDeClasse::GetNomFormate(base, 0, 0), "");
  // Index 3 orders the parts by partition, then name.
  EXPECT_EQ(TAccesPartiesDeClasse::PositionDansIndex(base, b, 3), TAccesPartiesDeClasse::PositionDansIndex(base, a, 3) + 1);
  const std::string dump = DecrireArticle(Table(), a);
  EXPECT_NE(dump.find("PartieDeClasse : N°" + std::to_string(a) + ";"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Nom = 'A'; Effectif = -; HorsEnseignement = False; Classe = " + std::to_string(classe) + ";"),
            std::string::npos)
      << dump;
  const std::vector<std::uint32_t> deux{a, b};
  EXPECT_EQ(TAccesPartiesDeClasse::NomsDeParties(base, deux, 0, ", "), "A, B");
  EXPECT_EQ(TAccesPartiesDeClasse::PartiesDePartition(base, partition), deux);
  EXPECT_EQ(TAccesPartiesDeClasse::PartiesDeClasseHorsPartition(base, classe, 0), deux);
  services.Generations[partition] = 2;
  EXPECT_EQ(TAccesPartiesDeClasse::Utilisations(base, a, UtilisationPartiePartitionGeneree), UtilisationPartiePartitionGeneree);

  // The marks of the constraints go straight into the record.
  EXPECT_TRUE(TAccesPartiesDeClasse::ModifierMarque(base, a, 5));
  EXPECT_EQ(Partie(a).MarqueContraintes, 5);
  EXPECT_FALSE(TAccesPartiesDeClasse::ModifierMarque(base, 4242, 5));

  // The class services answer the reads of genre 3 from the kind, and pass the others on.
  IRessourcesClasses* lues = RessourcesClasses(base);
  ASSERT_NE(lues, nullptr);
  EXPECT_TRUE(lues->Existe(GenrePartieDeClasse, a));
  EXPECT_FALSE(lues->Existe(GenrePartieDeClasse, TAccesPartiesDeClasse::NumeroVide(base)));
  EXPECT_EQ(lues->ClasseDePartie(b), classe);
  EXPECT_EQ(lues->PartitionDePartie(b), partition);
  EXPECT_EQ(lues->Effectif(GenrePartieDeClasse, a), 11u);
  EXPECT_EQ(lues->Nom(GenrePartieDeClasse, a, 2), "<6A> A");
  EXPECT_EQ(lues->ListeRessources(GenrePartieDeClasse), deux);
  EXPECT_EQ(lues->Nom(GenreClasse, classe, 0), "6A");
  EXPECT_EQ(lues->NumeroVide(GenrePartieDeClasse), TAccesPartiesDeClasse::NumeroVide(base));
  EXPECT_EQ(InstallerPartiesDeClasseDuGenre(base), lues);  // one link in front
}

TEST_F(PartiesDeClasse, TransformingAPartMakesAClassThatTakesItsGroupsAndCoursesOrLeavesAllAsBefore) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t partition = NouvellePartition(classe);
  const std::uint32_t a = NouvellePartie("Latin", classe, partition);
  NouvellePartie("Grec", classe, partition);
  ASSERT_EQ(Modifier("TOrdreModifierEffectifPartieDeClasse", a, 17), TTroisCodes{});
  const std::uint32_t g1 = NouveauGroupe(), g2 = NouveauGroupe();
  TResultatParCode* r = nullptr;
  for (const std::uint32_t g : {g1, g2}) ASSERT_TRUE(CreerComposanteDeGroupe(base, g, a, GenrePartieDeClasse, &r)) << Codes(r);
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t relation = AjouterRelation(cours, GenrePartieDeClasse, a);
  const std::uint32_t classes0 = TAccesClasses::Nombre(base);

  // The empty part is refused; checking only changes nothing.
  const std::uint32_t vide = TAccesPartiesDeClasse::NumeroVide(base);
  std::uint32_t cree = 0;
  EXPECT_EQ(Creation(OrdreTransformerPartieEnClasse(base, vide), cree), (TTroisCodes{ModulePartieDeClasse, 8, vide}));
  EXPECT_EQ(Creation(OrdreTransformerPartieEnClasse(base, a, 1), cree), TTroisCodes{});
  EXPECT_EQ(TAccesClasses::Nombre(base), classes0);
  // A step refused after the class was made (the part's pupils) leaves all as before.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  services.ElevesRefuses.insert(a);
  EXPECT_EQ(Creation(OrdreTransformerPartieEnClasse(base, a), cree), (TTroisCodes{ModulePartieDeClasse, 9, a}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(TAccesClasses::Nombre(base), classes0);
  EXPECT_TRUE(TAccesPartiesDeClasse::Existe(base, a));
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, g1, GenrePartieDeClasse, a));
  EXPECT_EQ(TRelationCoursRessource::GetGenreRessource(base, relation), GenrePartieDeClasse);
  // So does a group whose GEP link cannot be released.
  services.ElevesRefuses.clear();
  services.GroupesGEPRefuses.insert(g2);
  EXPECT_EQ(Creation(OrdreTransformerPartieEnClasse(base, a), cree), (TTroisCodes{999, 1, g2}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  services.GroupesGEPRefuses.clear();

  ASSERT_EQ(Creation(OrdreTransformerPartieEnClasse(base, a), cree), TTroisCodes{});
  ASSERT_NE(cree, 0u);
  TypeClasse nouvelle;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, cree, nouvelle));
  EXPECT_EQ(LireTexteCourt(&nouvelle.Nom), "Latin");
  EXPECT_EQ(nouvelle.Effectif, 17u);
  EXPECT_EQ(nouvelle.EstExtraite, 1);
  EXPECT_FALSE(TAccesPartiesDeClasse::Existe(base, a));
  for (const std::uint32_t g : {g1, g2}) {
    EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, g, GenreClasse, cree)) << g;
    EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDeGroupe(base, g, GenrePartieDeClasse, a)) << g;
  }
  EXPECT_EQ(TRelationCoursRessource::GetGenreRessource(base, relation), GenreClasse);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroRessource(base, relation), cree);
}

TEST_F(PartiesDeClasse, AMergeFindsAPartAgainByPartitionAndNameAndCreatesTheOthers) {
  const std::uint32_t classe = NouvelleClasse("6A");
  const std::uint32_t a = NouvellePartie("Latin", classe, 0);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeClasse sc;
  TAccesClasses::InitialiserArticle(nullptr, sc);
  EcrireTexteCourt(&sc.Nom, LongueurNomClasse, "6A");
  const std::uint32_t sClasse = AjouterDans(autre, GenreTableClasse, &sc);
  EcrireTexteCourt(&sc.Nom, LongueurNomClasse, "5B");
  const std::uint32_t sAutreClasse = AjouterDans(autre, GenreTableClasse, &sc);
  const auto source = [&](std::string_view nom, std::uint32_t c) {
    TypePartieDeClasse p;
    TAccesPartiesDeClasse::InitialiserArticle(p);
    EcrireTexteCourt(&p.Nom, LongueurNomPartieDeClasse, nom);
    p.Classe = c;
    p.Effectif = 8;
    return AjouterDans(autre, GenreTablePartieDeClasse, &p);
  };
  const std::uint32_t sLatin = source("latin", sClasse), sGrec = source("Grec", sClasse);
  (void)source("Perdue", sAutreClasse);  // its class has no correspondent: left out
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TAccesClasses::Table(autre), sClasse, classe));
  TResultat* r = TCustomNetTable::Fusionner(Table(), TAccesPartiesDeClasse::Table(autre), parametres.get());
  TResultat* cumul = nullptr;
  parametres->TransfererResultat(cumul);
  EXPECT_EQ(cumul, nullptr) << TexteResultat(cumul);
  if (r != cumul) Liberer(r);
  Liberer(cumul);
  const std::uint32_t grec = TAccesPartiesDeClasse::ChercherParNom(base, 0, "Grec");
  ASSERT_NE(grec, 0u);
  EXPECT_EQ(Partie(grec).Classe, classe);
  EXPECT_EQ(Partie(grec).Effectif, 8u);
  EXPECT_EQ(TAccesPartiesDeClasse::ChercherParNom(base, 0, "Perdue"), 0u);
  for (auto [ancien, nouveau] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{sLatin, a}, {sGrec, grec}}) {
    std::uint32_t n = ancien;
    EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, TAccesPartiesDeClasse::Table(autre)));
    EXPECT_EQ(n, nouveau);
  }
  parametres.reset();
  Liberer(autre);
}

}  // namespace brevanor::test
