// Partitions: the stored record and its older layout, the creation checks, the colours of the
// parts, the deletion cascade (whole or not at all, nothing written when checking), the
// qualification of generated partitions, the check of a partition's class and the merge.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Version.h"
#include "core/services/Verification.h"
#include "kernel/Traduire.h"
#include "model/OutilsFusion.h"
#include "model/OutilsPartitions.h"
#include "model/OutilsRequetes.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/reference/classparts/SuppressionPartition.h"

namespace brevanor::test {

namespace {

TypePartition partitionsDepuisReseau(TNetBase* base, const TFormeAncienne* forme, const std::array<std::uint8_t, 32>& r,
                                     bool* reussi = nullptr, std::string* echec = nullptr) {
  TypePartition p;
  const bool ok = forme != nullptr ? ConvertirVersMemoireDepuis(GenreTablePartition, *forme, base, r.data(), &p, echec)
                                   : ConvertirVersMemoire(GenreTablePartition, base, r.data(), &p, echec);
  if (reussi != nullptr) *reussi = ok;
  return p;
}

}  // namespace

class Partitions : public BasePartitionsEssai {
 protected:
  void SetUp() override {
    BasePartitionsEssai::SetUp();
    classe = NouvelleClasse();
    autreClasse = NouvelleClasse();
  }
  std::uint32_t Partie(std::uint32_t partition) { return NouvellePartie(TPartition::GetClasse(base, partition), partition); }
  // The unit order of that class name on the partition, its published parameters set in order.
  TOrdreDBReseauModal* Ordre(std::string_view nom, std::uint32_t partition, std::uint8_t mode = 0) {
    TOrdreDBReseauModal* o = CreerOrdreGenre(GenreTablePartition, nom, TablePartitions(), mode);
    if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(partition);
    return o;
  }
  std::uint32_t classe = 0, autreClasse = 0;
};

TEST_F(Partitions, TheKindGivesEveryAbstractOrder) {
  EXPECT_EQ(DefautOrdresAbstraits(GenreTablePartition, OrdresAbstraitsPartitions()), "");
  EXPECT_EQ(DefautDeclaration(GenreTablePartition), "");
}

// The 32-byte record: ident, name, the class as its ident, colour and kind; a class ident
// that names nothing is refused with its text. Before 13.00 any non-zero generation byte
// is kind 1.
TEST_F(Partitions, StoredRecordAndOlderLayout) {
  TypePartition p;
  p.Ident = 7;
  EcrireTexteCourt(&p.Nom, 12, "Langues");
  p.Classe = autreClasse;
  p.CouleurParties = CouleurPartiesSeconde;
  p.GenerationAutomatique = 3;
  std::array<std::uint8_t, 32> r{};
  ASSERT_TRUE(ConvertirVersReseau(GenreTablePartition, base, &p, r.data()));
  std::uint32_t v = 0;
  std::memcpy(&v, r.data() + 20, 4);
  EXPECT_EQ(v, TNetQo::IdentDeNumeroDe(TAccesClasses::Table(base), autreClasse));
  std::memcpy(&v, r.data() + 24, 4);
  EXPECT_EQ(v, CouleurPartiesSeconde);
  EXPECT_EQ(r[4], 7);
  EXPECT_EQ(r[28], 3);
  const TypePartition lu = partitionsDepuisReseau(base, nullptr, r);
  EXPECT_EQ(std::make_tuple(lu.Ident, LireTexteCourt(&lu.Nom), lu.Classe, lu.CouleurParties, lu.GenerationAutomatique),
            std::make_tuple(7u, std::string("Langues"), autreClasse, CouleurPartiesSeconde, std::uint8_t{3}));

  const TFormeAncienne* ancienne = FormePourEntete(GenreTablePartition, TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0));
  ASSERT_NE(ancienne, nullptr);
  EXPECT_EQ(ClassePourEntete(GenreTablePartition, TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0)),
            "TNetPartitionAvant1300");
  for (const auto& [octet, genre] : std::vector<std::pair<std::uint8_t, std::uint8_t>>{{0, 0}, {1, 1}, {255, 1}}) {
    r[28] = octet;
    EXPECT_EQ(partitionsDepuisReseau(base, ancienne, r).GenerationAutomatique, genre) << int{octet};
    EXPECT_EQ(partitionsDepuisReseau(base, nullptr, r).GenerationAutomatique, octet);
  }

  v = 4242;
  std::memcpy(r.data() + 20, &v, 4);
  bool reussi = true;
  std::string echec;
  (void)partitionsDepuisReseau(base, nullptr, r, &reussi, &echec);
  EXPECT_FALSE(reussi);
  EXPECT_EQ(echec, "Classe référencée inexistante");
}

// A base file reads the classes before the partitions that name them.
TEST_F(Partitions, ABaseFileReadsThePartitionsAfterTheirClasses) {
  const std::uint32_t partition = NouvellePartition(autreClasse, "Langues", CouleurPartiesSeconde, 2);
  Rouvrir();
  ASSERT_TRUE(TPartition::Existe(base, partition));
  EXPECT_EQ(Partition(partition).Classe, autreClasse);
  EXPECT_EQ(Partition(partition).CouleurParties, CouleurPartiesSeconde);
}

// The creation checks: the no-class article (13 with its number), a missing class (13),
// a name of the class in another case (37 with that partition), a class that did not
// convert (11); the same name in another class is accepted; the name is cut to 12 and the
// new partition made current.
TEST_F(Partitions, CreationChecks) {
  TypeClasse vide;
  TAccesClasses::InitialiserArticle(base, vide);
  const std::uint32_t sansClasse = Ajouter(GenreTableClasse, &vide);  // the no-class article: empty name
  ASSERT_EQ(TAccesClasses::NumeroVide(base), sansClasse);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TPartition::Creer(base, "Langues", classe, 1, &r));
  const std::uint32_t langues = TypeQo::ArticleCourant(TablePartitions()->Curseur());
  EXPECT_EQ(TPartition::GetNom(base, langues), "Langues");
  EXPECT_EQ(TPartition::GetGenerationAutomatique(base, langues), 1);

  for (const auto& [nom, numeroClasse, attendu] : std::vector<std::tuple<std::string, std::uint32_t, TTroisCodes>>{
           {"Groupes", sansClasse, {ModulePartition, 13, sansClasse}},
           {"Groupes", 4242, {ModulePartition, 13, 4242}},
           {"LANGUES", classe, {ModulePartition, 37, langues}},
           {"Langues", autreClasse, {}},
       }) {
    TPossede<TOrdreDBReseauModal> o(CreerOrdreCreerPartition(TablePartitions(), nom, numeroClasse, 0, 0));
    EXPECT_EQ(Codes(o->Executer()), attendu) << nom << " " << numeroClasse;
  }

  // Sent over the wire, a class without record does not convert: 11.
  TPossede<TOrdreDBReseauModal> envoye(CreerOrdreCreerPartition(TablePartitions(), "X", 4242, 0, 0));
  (void)OctetsRequete(contexte, envoye.get());
  EXPECT_TRUE(envoye->GetErreurConversion());
  EXPECT_EQ(Codes(envoye->Executer()), (TTroisCodes{ModulePartition, 11, NumeroAucun}));

  ASSERT_TRUE(TPartition::Creer(base, "Options de langue", classe, 0, &r));
  EXPECT_EQ(TPartition::GetNom(base, TypeQo::ArticleCourant(TablePartitions()->Curseur())), "Options de l");
  Liberer(r);
  EXPECT_EQ(TPartition::PartitionsDeClasse(base, classe).size(), 2u);
}

// The array (P1 with parts, P2 without, P3 with) coloured from 0x800080: P1 0x800080, P2
// unchanged, P3 0xFFFF80. The class update colours in name order; renaming a partition that
// has parts recolours its class; a partition without parts keeps its colour.
TEST_F(Partitions, ColoursAlternateOverThePartitionsWithParts) {
  const std::uint32_t p1 = NouvellePartition(classe, "C", 1), p2 = NouvellePartition(classe, "A", 2),
                      p3 = NouvellePartition(classe, "B", 3);
  Partie(p1);
  Partie(p3);
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : {p1, p2, p3}) (void)tableau->Ajouter(n);
  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTablePartition, "TOrdreModifierCouleurPartiesTableauPartitions",
                                                  TablePartitions(), 0, tableau.get()));
  o->SetCardinal(0, CouleurPartiesPremiere);
  EXPECT_EQ(Codes(o->Executer()), (TTroisCodes{}));
  EXPECT_EQ(tableau->NombreElements(), 0);
  EXPECT_EQ(Partition(p1).CouleurParties, CouleurPartiesPremiere);
  EXPECT_EQ(Partition(p2).CouleurParties, 2u);
  EXPECT_EQ(Partition(p3).CouleurParties, CouleurPartiesSeconde);

  // Name order: B (p3), C (p1); checking only changes nothing.
  TPossede<TOrdreDBReseauModal> controle(CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(TablePartitions(), classe, 1));
  EXPECT_EQ(Codes(controle->Executer()), (TTroisCodes{}));
  EXPECT_EQ(Partition(p3).CouleurParties, CouleurPartiesSeconde);
  ASSERT_TRUE(TPartition::MettreAJourCouleursDeClasse(base, classe));
  EXPECT_EQ(Partition(p3).CouleurParties, CouleurPartiesPremiere);
  EXPECT_EQ(Partition(p1).CouleurParties, CouleurPartiesSeconde);
  // C renamed "0" comes first.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TPartition::ModifierNom(base, p1, "0", &r));
  EXPECT_EQ(Partition(p1).CouleurParties, CouleurPartiesPremiere);
  EXPECT_EQ(Partition(p3).CouleurParties, CouleurPartiesSeconde);
  EXPECT_EQ(Partition(p2).CouleurParties, 2u);
  // Renaming to another partition's name of the class: 37 with it; a missing one: 3.
  EXPECT_FALSE(TPartition::ModifierNom(base, p1, "b", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModulePartition, 37, p3}));
  Liberer(r);
  r = nullptr;
  EXPECT_FALSE(TPartition::ModifierNom(base, 4242, "Z", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModulePartition, 3, 4242}));
  Liberer(r);
  // A class without partitions: nothing to do.
  EXPECT_TRUE(TPartition::MettreAJourCouleursDeClasse(base, autreClasse));
}

// Deleting a partition with parts: the parts go through the part deletion (the
// pupil-management flag passed on), the precisions that used it lose it, and the order ends
// without error although the last part took the partition with it.
TEST_F(Partitions, DeletionCascadesThroughPartsAndPrecisions) {
  const std::uint32_t partition = NouvellePartition(classe, "Groupes"), autre = NouvellePartition(classe, "Langues");
  const std::uint32_t a = Partie(partition), b = Partie(partition), c = Partie(autre);
  TypeSaisiePrecision s;
  s.Partition = partition;
  const std::uint32_t saisie = Ajouter(GenreSaisiePrecision, &s);

  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TPartition::Supprimer(base, partition, true, false, &r)) << Codes(r);
  ASSERT_EQ(services.Appels.size(), 1u);
  EXPECT_EQ(services.Appels[0], std::make_tuple(std::vector<std::uint32_t>{a, b}, true, std::uint8_t{0}));
  EXPECT_FALSE(TPartition::Existe(base, partition));
  EXPECT_TRUE(TPartition::Existe(base, autre));
  EXPECT_EQ(classes.PartitionDePartie(c), autre);
  TypeSaisiePrecision lue;
  ASSERT_TRUE(TypeQo::LireArticle(TableSaisiePrecision(base)->Curseur(), saisie, &lue));
  EXPECT_EQ(lue.Partition, 0u);

  // A partition without parts: no part deletion asked; a missing one: 3.
  const std::uint32_t vide = NouvellePartition(autreClasse, "Vide");
  EXPECT_TRUE(TPartition::Supprimer(base, vide, false, false, &r));
  EXPECT_EQ(services.Appels.size(), 1u);
  EXPECT_FALSE(TPartition::Existe(base, vide));
  EXPECT_FALSE(TPartition::Supprimer(base, vide, false, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModulePartition, 3, vide}));
  Liberer(r);
}

// Checking only leaves the base byte for byte as it was; a part deletion that fails after
// deleting a part refuses the whole deletion (64, 9, partition) and every record comes back;
// without partition services a partition with parts is refused.
TEST_F(Partitions, DeletionIsWholeOrNothing) {
  const std::uint32_t partition = NouvellePartition(classe, "Groupes");
  const std::uint32_t a = Partie(partition), b = Partie(partition);
  TypeSaisiePrecision s;
  s.Partition = partition;
  (void)Ajouter(GenreSaisiePrecision, &s);
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);

  TResultatParCode* r = nullptr;
  EXPECT_TRUE(TPartition::Supprimer(base, partition, false, false, &r, 1)) << Codes(r);
  ASSERT_EQ(services.Appels.size(), 1u);
  EXPECT_EQ(std::get<2>(services.Appels[0]), 1);
  EXPECT_EQ(InstantaneGenres(base), avant);

  services.PartieRefusee = b;
  EXPECT_FALSE(TPartition::Supprimer(base, partition, false, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModulePartition, 9, partition}));
  EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{63, 9, b}}));
  Liberer(r);
  r = nullptr;
  EXPECT_TRUE(TableDuGenre(base, "PARTIEDECLASSE")->Existe(a));  // the first part came back
  EXPECT_EQ(InstantaneGenres(base), avant);

  InstallerServicesPartitions(contexte, 0, nullptr);
  EXPECT_FALSE(TPartition::Supprimer(base, partition, false, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModulePartition, 9, partition}));
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
}

// The array deletion hands the pupil-management flag down and gathers the failures under 9;
// the others are deleted.
TEST_F(Partitions, ArrayDeletion) {
  const std::uint32_t p1 = NouvellePartition(classe, "A"), p2 = NouvellePartition(classe, "B"),
                      p3 = NouvellePartition(autreClasse, "C");
  const std::uint32_t refusee = Partie(p2);
  (void)Partie(p3);
  services.PartieRefusee = refusee;
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(TPartition::SupprimerTableau(base, {p1, p2, p3}, true, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 9u);
  Liberer(r);
  EXPECT_FALSE(TPartition::Existe(base, p1));
  EXPECT_TRUE(TPartition::Existe(base, p2));
  EXPECT_FALSE(TPartition::Existe(base, p3));
  ASSERT_EQ(services.Appels.size(), 2u);
  for (const auto& appel : services.Appels) EXPECT_TRUE(std::get<1>(appel));
}

// The names of generated partitions (case ignored); a free name keeps 12 characters; a
// partition named like the split-in-two kind with two parts gets that kind, with three parts
// a free name and its kind kept; one named like another generated kind gets a free name.
TEST_F(Partitions, QualificationOfGeneratedPartitions) {
  services.Noms = {"Groupes", "Tiers", ""};
  for (const auto& [nom, genre] : std::vector<std::pair<std::string, std::uint8_t>>{
           {"groupes", 2}, {"TIERS", 3}, {"", 0}, {"Langues", 0}}) {
    EXPECT_EQ(GenreDeNomDePartition(base, nom), genre) << nom;
  }
  const std::uint32_t deux = NouvellePartition(classe, "groupes", 0, 0);
  const std::uint32_t trois = NouvellePartition(autreClasse, "GROUPES", 0, 1);
  (void)NouvellePartition(autreClasse, "GROUPES_1");
  const std::uint32_t tiers = NouvellePartition(classe, "Tiers");
  const std::uint32_t langues = NouvellePartition(classe, "Langues");
  const std::uint32_t longue = NouvellePartition(autreClasse, "ABCDEFGHIJKL");
  EXPECT_EQ(NomLibreDePartition(base, longue), "ABCDEFGHIJ_1");
  for (int i = 0; i < 2; ++i) Partie(deux);
  for (int i = 0; i < 3; ++i) Partie(trois);

  EXPECT_TRUE(TPartition::QualifierPartitionsGenerees(base));
  EXPECT_EQ(Partition(deux).GenerationAutomatique, 2);
  EXPECT_EQ(TPartition::GetNom(base, deux), "groupes");
  EXPECT_EQ(TPartition::GetNom(base, trois), "GROUPES_2");
  EXPECT_EQ(Partition(trois).GenerationAutomatique, 1);
  EXPECT_EQ(TPartition::GetNom(base, tiers), "Tiers_1");
  EXPECT_EQ(TPartition::GetNom(base, langues), "Langues");
}

// A partition whose class is the no-class article is reported and, when correcting,
// deleted with the partition's own texts.
TEST_F(Partitions, ClassCheckDeletesThePartition) {
  TypeClasse vide;
  TAccesClasses::InitialiserArticle(base, vide);
  const std::uint32_t sansClasse = Ajouter(GenreTableClasse, &vide);
  const std::uint32_t saine = NouvellePartition(classe, "Groupes");
  const std::uint32_t orpheline = NouvellePartition(sansClasse, "Groupes");
  const std::string signale = VerifierTable(TablePartitions(), false);
  EXPECT_NE(signale.find("NumeroClasse incorrect pour le Partition Partition : N°" + std::to_string(orpheline)),
            std::string::npos)
      << signale;
  EXPECT_EQ(signale.find("N°" + std::to_string(saine) + ";"), std::string::npos) << signale;
  const std::string corrige = VerifierTable(TablePartitions(), true);
  EXPECT_NE(corrige.find("Suppression de la partitionPartition : N°" + std::to_string(orpheline)), std::string::npos)
      << corrige;
  EXPECT_FALSE(TPartition::Existe(base, orpheline));
  EXPECT_TRUE(TPartition::Existe(base, saine));
}

// The uses of a partition and its dump.
TEST_F(Partitions, UsesAndDump) {
  const std::uint32_t partition = NouvellePartition(classe, "Groupes", CouleurPartiesPremiere, 2);
  EXPECT_EQ(TPartition::Utilisations(base, partition, 15), 0u);
  EXPECT_FALSE(TPartition::EstUtilisee(base, partition));
  const std::uint32_t partie = Partie(partition);
  EXPECT_EQ(TPartition::Utilisations(base, partition, 15), UtilisationPartitionAvecParties);
  services.Utilisees.insert(partie);
  TypeSaisiePrecision s;
  s.Partition = partition;
  (void)Ajouter(GenreSaisiePrecision, &s);
  EXPECT_EQ(TPartition::Utilisations(base, partition, 15), 14u);
  EXPECT_TRUE(TPartition::EstUtilisee(base, partition));

  std::string dedoublement;
  TraduireCle("WinPartieDeClasseGenerationPourDedoublement", dedoublement);
  EXPECT_EQ(DecrireArticle(TablePartitions(), partition, ~0u & ~6u),
            "Partition : N°" + std::to_string(partition) + "; Nom = 'Groupes'; Classe = " + std::to_string(classe) +
                "; CouleurParties = clPurple; CreeParRepartition = " + dedoublement + ";");
  EXPECT_EQ(TPartition::CouleurTexte(CouleurPartiesSeconde), "$00FFFF80");
  EXPECT_EQ(TPartition::GenerationTexte(4), "");
  EXPECT_EQ(TPartition::GetNomFormate(base, partition, 1), "<" + TAccesClasses::GetNom(base, classe) + "> Groupes");
}

// Merged from another base: the class translated, a partition of the same class and name
// found again, another created; each correspondence recorded.
TEST_F(Partitions, MergeFindsAgainOrCreates) {
  const std::uint32_t groupes = NouvellePartition(classe, "Groupes");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeClasse c;
  TAccesClasses::LireArticle(base, classe, c);
  c.Ident = 0;
  c.Position = 0;
  const std::uint32_t sourceClasse = AjouterDans(autre, GenreTableClasse, &c);
  TypePartition p;
  p.Classe = sourceClasse;
  EcrireTexteCourt(&p.Nom, 12, "GROUPES");
  (void)AjouterDans(autre, GenreTablePartition, &p);
  EcrireTexteCourt(&p.Nom, 12, "Langues");
  (void)AjouterDans(autre, GenreTablePartition, &p);

  TResultat* r = FusionnerGenres(base, autre, {&GenreTableClasse, &GenreTablePartition});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TPartition::PartitionsDeClasse(base, classe).size(), 2u);
  EXPECT_TRUE(TPartition::ChercherParNom(base, classe, "langues"));
  EXPECT_TRUE(TPartition::ChercherParNom(base, classe, "groupes"));
  EXPECT_EQ(TypeQo::ArticleCourant(TablePartitions()->Curseur()), groupes);
  Liberer(autre);
}

// The partition deletion command over the base's partition table, on the partition the table
// stands on: one with parts is refused with the class-part reason and kept; an empty one is
// asked about by its full name and goes on Yes only.
TEST_F(Partitions, TheDeletionCommandRefusesAPartitionWithPartsAndAsksForAnEmptyOne) {
  const std::uint32_t langues = NouvellePartition(classe, "Langues"), vide = NouvellePartition(classe, "Vide");
  (void)Partie(langues);
  std::vector<std::string> messages;
  std::int32_t reponse = 7;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
    messages.push_back(texte);
    return reponse;
  };
  ASSERT_NE(ServicesSuppressionPartition(contexte, 0).Partitions, nullptr);

  ASSERT_TRUE(TablePartitions()->AllerA(langues));
  EXPECT_FALSE(SupprimerPartition(contexte, 0));
  EXPECT_TRUE(TPartition::Existe(base, langues));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Langues"), std::string::npos) << messages[0];

  const std::string nomVide = TPartition::GetNomFormate(base, vide, 1);
  ASSERT_NE(nomVide.find("Vide"), std::string::npos) << nomVide;
  for (const std::int32_t r : {7, 6}) {
    SCOPED_TRACE(r);
    reponse = r;
    messages.clear();
    ASSERT_TRUE(TablePartitions()->AllerA(vide));
    EXPECT_EQ(SupprimerPartition(contexte, 0), r == 6);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(nomVide), std::string::npos) << messages[0];
    EXPECT_EQ(TPartition::Existe(base, vide), r != 6);
  }
  DialoguesDonnees(contexte).AfficherMessage = {};
}

}  // namespace brevanor::test
