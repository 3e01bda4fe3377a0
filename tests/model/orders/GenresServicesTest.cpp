// What a kind's table does from the rest of its declaration: the checks of its verifier
// rows (the kind's own order corrects, a record not cured is deleted), its text dump, the
// reading of an older layout named by the base's header, and the merge by record.
#include <gtest/gtest.h>

#include <cstring>

#include "core/objects/Version.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

// Whether the text holds the part.
bool ServicesContient(const std::string& texte, const std::string& partie) {
  return texte.find(partie) != std::string::npos;
}

class GenresServices : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    partition = AjouterNombre(GenrePartitionEssai, 4);
    alternance = AjouterNombre(GenreAlternanceEssai, 5);
  }
  std::uint32_t AjouterLien(std::uint32_t p, std::uint32_t a, std::uint32_t valeur, const std::string& nom) {
    TypeLienEssai l;
    l.Partition = p;
    l.Alternance = a;
    l.Valeur = valeur;
    EcrireTexteCourt(&l.Nom, 12, nom);
    return Ajouter(GenreLienEssai, &l);
  }
  TypeLienEssai Lien(TNetGenre* table, std::uint32_t numero) {
    TypeLienEssai l;
    EXPECT_TRUE(table->AllerA(numero));
    std::memcpy(&l, table->Article(), sizeof l);
    return l;
  }
  static std::string Verifier(TNetGenre* table, TypeOptionsVerification options) {
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = table->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
  std::uint32_t partition = 0, alternance = 0;
};

// A record whose reference went missing is reported with its dump; when correcting, the
// kind's own order sets the none value (cured), or the record is deleted (not cured).
TEST_F(GenresServices, VerifierRowsReportCorrectAndDelete) {
  const std::uint32_t sain = AjouterLien(partition, alternance, 1, "A");
  const std::uint32_t autrePartition = AjouterNombre(GenrePartitionEssai, 6);
  const std::uint32_t sansPartition = AjouterLien(autrePartition, 0, 2, "B");
  const std::uint32_t autreAlternance = AjouterNombre(GenreAlternanceEssai, 7);
  const std::uint32_t sansAlternance = AjouterLien(0, autreAlternance, 3, "C");
  ASSERT_EQ(Table(GenrePartitionEssai)->Detruire(autrePartition), nullptr);
  ASSERT_EQ(Table(GenreAlternanceEssai)->Detruire(autreAlternance), nullptr);
  TNetGenre* t = Table(GenreLienEssai);

  const std::string signale = Verifier(t, OptionVerification(OV_AvecMessage));
  EXPECT_TRUE(ServicesContient(signale, "\r\nNumeroPartition incorrect pour le LienEssai LienEssai : N°" +
                                 std::to_string(sansPartition) + ";")) << signale;
  EXPECT_TRUE(ServicesContient(signale, "\r\nAlternance incorrect pour le LienEssai LienEssai : N°" + std::to_string(sansAlternance) + ";")) << signale;
  EXPECT_FALSE(ServicesContient(signale, "N°" + std::to_string(sain) + ";")) << signale;
  EXPECT_FALSE(ServicesContient(signale, "Correction impossible")) << signale;
  EXPECT_EQ(Lien(t, sansPartition).Partition, autrePartition);  // nothing corrected
  EXPECT_TRUE(t->Existe(sansAlternance));

  const std::string corrige =
      Verifier(t, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection));
  EXPECT_TRUE(ServicesContient(corrige, "Correction impossible pour le LienEssai LienEssai : N°" +
                                 std::to_string(sansAlternance) + ";")) << corrige;
  EXPECT_FALSE(ServicesContient(corrige, "Correction impossible pour le LienEssai LienEssai : N°" +
                                     std::to_string(sansPartition) + ";")) << corrige;
  EXPECT_EQ(Lien(t, sansPartition).Partition, 0u);
  EXPECT_FALSE(t->Existe(sansAlternance));
  EXPECT_EQ(Lien(t, sain).Partition, partition);
  EXPECT_EQ(Verifier(t, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection)), "");
}

TEST_F(GenresServices, DumpOfARecordAndOfItsReferences) {
  const std::uint32_t n = AjouterLien(partition, alternance, 7, "Lien é");
  TNetGenre* t = Table(GenreLienEssai);
  EXPECT_EQ(DecrireArticle(t, n, ~0u, "fin", 12),
            "   LienEssai : N°1; Position =        0; Ident = 1; Partition = 1; Alternance = 1; Valeur = 7; "
            "Nom = 'Lien é'; fin");
  EXPECT_EQ(DecrireArticle(t, n, 0b1001), "LienEssai : N°1; Partition = 1;");
  EXPECT_EQ(DecrireArticle(t, n, 0), "LienEssai");
  // With the references: each referenced record's whole dump, two further in.
  EXPECT_EQ(DecrireArticle(t, n, 0b11000, {}, 2, 1),
            "LienEssai : Partition = 1; Alternance = 1;\r\n"
            "Essai : N°1; Position =        0; Ident = 1;\r\n"
            "Alternance : N°1; Position =        0; Ident = 1; Code = 'e0'; Numerateur = 5; "
            "ChoixFrequence = [Toutes les semaines]; DomaineAlternance = ;");
  EXPECT_EQ(DecrireArticle(t, 9, ~0u, "x", 3), "   LienEssai N°9 inconnu x");
  // By ident: the reference shows the referenced record's ident.
  ASSERT_EQ(Table(GenrePartitionEssai)->Detruire(partition), nullptr);
  const std::uint32_t p2 = AjouterNombre(GenrePartitionEssai, 8);  // number 1 again, ident 2
  TypeLienEssai l = Lien(t, n);
  l.Partition = p2;
  ASSERT_EQ(t->Modifier(n, &l), nullptr);
  EXPECT_EQ(DecrireArticle(t, n, 0b1000, {}, 0, 0, true), "LienEssai : Partition = 2;");
}

namespace {
// A base whose files carry the header of version 12.5.
class BaseVersion12 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0); }
};
}  // namespace

// A base whose header is older than the layout's bound is read through the older layout
// (its reader named after it), and saved in the current one under the current header.
TEST_F(GenresServices, OlderLayoutReadFromTheHeader) {
  EXPECT_EQ(FormePourEntete(GenreLienEssai, TVersionLogiciel{}), nullptr);
  EXPECT_EQ(ClassePourEntete(GenreLienEssai, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0)), "TNetLienEssai");
  EXPECT_EQ(ClassePourEntete(GenreLienEssai, TVersionLogiciel::Nouvelle("ZOK", 12, 99, 0, 0)), "TNetLienEssaiAvant1300");

  Liberer(base);
  base = Creer<BaseVersion12>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  ASSERT_EQ(Table(GenreLienEssai)->NomLecteur(), "TNetLienEssaiAvant1300");
  EXPECT_EQ(Table(GenreLienEssai)->GetTailleArticle(), 20u);
  partition = AjouterNombre(GenrePartitionEssai, 4);
  alternance = AjouterNombre(GenreAlternanceEssai, 5);
  AjouterLien(partition, alternance, 9, "Abcdefghij");
  TResultat* r = base->EcrireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(base);

  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  // As the opening of a base does: the header first, then the tables it reads.
  base->DefinirEntete(TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0));
  base->DeclarerTablesDe(RegistreGenresTables());
  EXPECT_EQ(Table(GenreLienEssai)->NomLecteur(), "TNetLienEssaiAvant1300");
  r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  EXPECT_EQ(base->EnteteOrigine().Majeure, 12u);  // the file's own header
  EXPECT_EQ(base->EnteteOrigine().Mineure, 5u);
  TNetGenre* t = Table(GenreLienEssai);
  EXPECT_EQ(t->GetTailleArticle(), 20u);
  ASSERT_EQ(t->NombreArticles(), 1u);
  TypeLienEssai l = Lien(t, 1);
  EXPECT_EQ(l.Partition, partition);
  EXPECT_EQ(l.Alternance, alternance);
  EXPECT_EQ(l.Valeur, 0u);  // the older layout has no number
  EXPECT_EQ(LireTexteCourt(&l.Nom), "Abcdefg");

  Rouvrir();  // saved under the program's header: the current layout
  EXPECT_EQ(Table(GenreLienEssai)->NomLecteur(), "TNetLienEssai");
  EXPECT_EQ(Table(GenreLienEssai)->GetTailleArticle(), 29u);
  l = Lien(Table(GenreLienEssai), 1);
  EXPECT_EQ(LireTexteCourt(&l.Nom), "Abcdefg");
  EXPECT_EQ(l.Partition, partition);
}

// Merged record by record: references found again by ident in the destination; a record
// whose reference is not there is an error and stays out; a kind merged by no rule stays.
TEST_F(GenresServices, MergeByRecordBetweenTwoBases) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const auto ajouterDans = [&](const TGenreTable& g, void* article) { return AjouterDans(autre, g, article); };
  TypeNombreEssai nombre;
  nombre.Valeur = 40;
  const std::uint32_t p = ajouterDans(GenrePartitionEssai, &nombre);
  TypeLienEssai l;
  l.Partition = p;
  l.Valeur = 41;
  EcrireTexteCourt(&l.Nom, 12, "fusionné");
  ajouterDans(GenreLienEssai, &l);
  TypeAlternance sansAlternance = AlternanceEssai("s1");
  (void)ajouterDans(GenreAlternanceEssai, &sansAlternance);  // ident 1, as the destination's
  sansAlternance = AlternanceEssai("s2");
  const std::uint32_t a = ajouterDans(GenreAlternanceEssai, &sansAlternance);  // ident 2: not there
  TypeLienEssai l2;
  l2.Alternance = a;
  ajouterDans(GenreLienEssai, &l2);
  TypeNombreEssai sansRegle;
  ajouterDans(GenreNonFusionneEssai, &sansRegle);

  // The partitions of the destination are emptied first, so that the merged one takes ident 1.
  ASSERT_EQ(Table(GenrePartitionEssai)->Detruire(partition), nullptr);
  Table(GenrePartitionEssai)->SetIdentMax(0);
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  for (const TGenreTable* g : {&GenrePartitionEssai, &GenreNonFusionneEssai, &GenreLienEssai})
    (void)TCustomNetTable::Fusionner(Table(*g), TableDuGenre(autre, g->Nom), parametres.get());
  TResultat* r = nullptr;
  parametres->TransfererResultat(r);
  EXPECT_TRUE(ServicesContient(TexteResultat(r), "Alternance inexistante")) << TexteResultat(r);
  Liberer(r);

  EXPECT_EQ(Table(GenreNonFusionneEssai)->NombreArticles(), 0u);
  TNetGenre* t = Table(GenreLienEssai);
  ASSERT_EQ(t->NombreArticles(), 1u);
  TypeLienEssai fusionne = Lien(t, 1);
  EXPECT_EQ(fusionne.Valeur, 41u);
  EXPECT_EQ(LireTexteCourt(&fusionne.Nom), "fusionné");
  ASSERT_TRUE(Table(GenrePartitionEssai)->AllerA(fusionne.Partition));
  EXPECT_EQ(reinterpret_cast<TypeNombreEssai*>(Table(GenrePartitionEssai)->Article())->Valeur, 40u);
  Liberer(autre);
}

}  // namespace brevanor::test
