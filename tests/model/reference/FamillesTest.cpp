// Families, sub-families and family relations: names unique per genre and per family, the
// lookups by rank, the verifier of genres, the older layouts, the deletion cascades (all or
// nothing, nothing in check-only mode) and the moves of an element between sub-families.
#include <gtest/gtest.h>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsFamilles.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {
class FamillesBaseVersion12 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0); }
};
}  // namespace

class Familles : public BaseFamillesEssai {
 protected:
  std::uint32_t Famille(const std::string& nom, std::uint8_t genre) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerFamille(base, nom, genre, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TableFamille(base)->Curseur());
  }
  std::uint32_t SousFamille(const std::string& nom, std::uint32_t famille) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSousFamille(base, nom, famille, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TableSousFamille(base)->Curseur());
  }
  std::uint32_t Associer(std::uint32_t sousFamille, std::uint32_t element) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(AssocierSousFamilleAElement(base, sousFamille, element, &r)) << TexteResultat(r);
    Liberer(r);
    return ChercherRelationFamille(base, FamilleDeSousFamille(base, sousFamille), element);
  }
  static std::string VerifierTable(TNetGenre* table) {
    auto o = CreerPossede<TOptionsVerification>(
        OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
    TErreur* e = table->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
};

// One name in two genres coexists; names differing in case do not share a genre (37 with the
// first one); a name over 30 characters is cut, at creation and at renaming.
TEST_F(Familles, NamesAreUniquePerGenreIgnoringCase) {
  const std::uint32_t sciences = Famille("Sciences", GenreFamMatiere);
  const std::uint32_t autre = Famille("Sciences", GenreFamProfesseur);
  EXPECT_NE(sciences, autre);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerFamille(base, "SCIENCES", GenreFamMatiere, &r));
  EXPECT_EQ(Code(r), std::make_pair(37u, sciences));
  EXPECT_TRUE(ChercherFamille(base, GenreFamMatiere, "sciences"));
  EXPECT_EQ(TypeQo::ArticleCourant(TableFamille(base)->Curseur()), sciences);

  const std::string long40(40, 'x');
  const std::uint32_t longue = Famille(long40, GenreFamClasse);
  EXPECT_EQ(NomFamille(base, longue), std::string(30, 'x'));
  ASSERT_TRUE(ModifierNomFamille(base, sciences, std::string(35, 'y'), &r)) << TexteResultat(r);
  EXPECT_EQ(NomFamille(base, sciences), std::string(30, 'y'));
}

// Families of a genre in name order: N-th, rank from 0; past the last or with genre 0, false.
TEST_F(Familles, PositionAndRankInAGenre) {
  const std::uint32_t b = Famille("Beta", GenreFamMatiere);
  const std::uint32_t a = Famille("alpha", GenreFamMatiere);
  (void)Famille("Autre", GenreFamEleve);
  EXPECT_TRUE(PositionnerFamille(base, 0, GenreFamMatiere));
  EXPECT_EQ(TypeQo::ArticleCourant(TableFamille(base)->Curseur()), a);
  EXPECT_TRUE(PositionnerFamille(base, 2, GenreFamMatiere));
  EXPECT_EQ(TypeQo::ArticleCourant(TableFamille(base)->Curseur()), b);
  EXPECT_FALSE(PositionnerFamille(base, 3, GenreFamMatiere));
  EXPECT_FALSE(PositionnerFamille(base, 1, GenreFamAucun));
  EXPECT_EQ(RangFamille(base, a), 0u);
  EXPECT_EQ(RangFamille(base, b), 1u);
  const std::uint32_t s2 = SousFamille("Z", a);
  const std::uint32_t s1 = SousFamille("M", a);
  EXPECT_EQ(RangSousFamille(base, s1), 1u);
  EXPECT_EQ(RangSousFamille(base, s2), 2u);
}

// Families of genres 3, 5 and 6 read from a base are removed by the verifier when correcting;
// the valid genres stay.
TEST_F(Familles, VerifierRemovesFamiliesOfInvalidGenres) {
  std::vector<std::uint32_t> invalides;
  for (std::uint8_t g : {GenreFamGroupe, GenreFamSalle, GenreFamCours}) {
    TypeFamille f;
    f.GenreFamille = g;
    EcrireTexteCourt(&f.Nom, 30, "F" + std::to_string(g));
    invalides.push_back(Ajouter(GenreFamille, &f));
  }
  const std::uint32_t valide = Famille("Bonne", GenreFamClasse);
  const std::uint32_t sous = SousFamille("S", invalides[0]);
  const std::string texte = VerifierTable(TableFamille(base));
  EXPECT_NE(texte.find("GenreFamille incorrect pour le Famille"), std::string::npos) << texte;
  for (std::uint32_t n : invalides) EXPECT_FALSE(ExisteFamille(base, n)) << n;
  EXPECT_TRUE(ExisteFamille(base, valide));
  EXPECT_FALSE(TableSousFamille(base)->Existe(sous));  // the cascade went with it
}

// A sub-family in a missing family: 48 with the family's number.
TEST_F(Familles, SubFamilyInAMissingFamily) {
  TResultatParCode* r = nullptr;
  TypeSousFamille s;
  s.Famille = 77;
  EcrireTexteCourt(&s.Nom, 30, "Orpheline");
  TNetGenre* t = TableSousFamille(base);
  auto* ordre = static_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreSousFamille, "TOrdreCreerSousFamilleSurModele", t, 0));
  ordre->Modele.assign(reinterpret_cast<const std::uint8_t*>(&s), reinterpret_cast<const std::uint8_t*>(&s) + sizeof s);
  EXPECT_FALSE(ExecuterOrdreGenre(ordre, &r));
  EXPECT_EQ(Code(r), std::make_pair(48u, 77u));
  EXPECT_EQ(t->NombreArticles(), 0u);
}

// A base before 13 keeps sub-family names of 11 characters and family names of 9.
TEST_F(Familles, OlderBasesHoldShorterNames) {
  Liberer(base);
  base = Creer<FamillesBaseVersion12>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  EXPECT_EQ(TableSousFamille(base)->NomLecteur(), "TNetSousFamilleAvant1300");
  const std::uint32_t f = Famille("Mathematiques", GenreFamMatiere);
  (void)SousFamille("Geometrie plane", f);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0));
  base->DeclarerTablesDe(RegistreGenresTables());
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  EXPECT_TRUE(ChercherFamille(base, GenreFamMatiere, "Mathemati"));
  EXPECT_TRUE(ChercherSousFamille(base, 1, "Geometrie p"));
  EXPECT_EQ(FamilleDeSousFamille(base, 1), 1u);
}

// Deleting a family takes its sub-families and relations; in check-only mode nothing is
// written in any of the three tables.
TEST_F(Familles, DeletionCascadesAndCheckOnlyWritesNothing) {
  const std::uint32_t matiere = AjouterMatiere("Maths");
  const std::uint32_t autreMatiere = AjouterMatiere("Physique");
  const std::uint32_t f = Famille("Dominantes", GenreFamMatiere);
  const std::uint32_t s1 = SousFamille("Fortes", f);
  const std::uint32_t s2 = SousFamille("Faibles", f);
  (void)Associer(s1, matiere);
  (void)Associer(s2, autreMatiere);
  const std::uint32_t garde = Famille("Autre", GenreFamMatiere);
  (void)Associer(SousFamille("X", garde), matiere);

  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerFamille(base, f, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(TableFamille(base)->NombreArticles(), 2u);
  EXPECT_EQ(TableSousFamille(base)->NombreArticles(), 3u);
  EXPECT_EQ(TableRelationFamille(base)->NombreArticles(), 3u);

  EXPECT_TRUE(SupprimerSousFamille(base, s2, &r)) << TexteResultat(r);
  EXPECT_EQ(TableRelationFamille(base)->NombreArticles(), 2u);
  EXPECT_TRUE(SupprimerFamille(base, f, &r)) << TexteResultat(r);
  EXPECT_FALSE(ExisteFamille(base, f));
  EXPECT_EQ(TableSousFamille(base)->NombreArticles(), 1u);
  EXPECT_EQ(TableRelationFamille(base)->NombreArticles(), 1u);
  EXPECT_EQ(Code(r), std::make_pair(0u, 0u));
  EXPECT_FALSE(SupprimerFamille(base, f, &r));
  EXPECT_EQ(Code(r), std::make_pair(3u, f));
}

// An element moves between the sub-families of one family (its relation's ident kept); a
// second relation in one family is 37; a missing element is 3 with its number; a sub-family
// of another family than the model's is 47 with the sub-family.
TEST_F(Familles, RelationsOfElements) {
  const std::uint32_t matiere = AjouterMatiere("Maths");
  const std::uint32_t f = Famille("Niveaux", GenreFamMatiere);
  const std::uint32_t s1 = SousFamille("Un", f);
  const std::uint32_t s2 = SousFamille("Deux", f);
  const std::uint32_t relation = Associer(s1, matiere);
  TypeRelationFamille avant;
  ASSERT_TRUE(LireRelationFamille(base, relation, avant));
  EXPECT_EQ(Associer(s2, matiere), relation);
  TypeRelationFamille apres;
  ASSERT_TRUE(LireRelationFamille(base, relation, apres));
  EXPECT_EQ(apres.Ident, avant.Ident);
  EXPECT_EQ(apres.SousFamille, s2);
  EXPECT_EQ(TableRelationFamille(base)->NombreArticles(), 1u);

  TResultatParCode* r = nullptr;
  TypeRelationFamille modele;
  modele.Famille = f;
  modele.SousFamille = s1;
  modele.Element = matiere;
  EXPECT_FALSE(CreerRelationFamilleSurModele(base, modele, &r));
  EXPECT_EQ(Code(r), std::make_pair(37u, relation));
  modele.Element = 55;
  EXPECT_FALSE(CreerRelationFamilleSurModele(base, modele, &r));
  EXPECT_EQ(Code(r), std::make_pair(3u, 55u));
  const std::uint32_t autreFamille = Famille("Autre", GenreFamMatiere);
  const std::uint32_t etrangere = SousFamille("Ailleurs", autreFamille);
  modele.Element = AjouterMatiere("Chimie");
  modele.SousFamille = etrangere;
  EXPECT_FALSE(CreerRelationFamilleSurModele(base, modele, &r));
  EXPECT_EQ(Code(r), std::make_pair(47u, etrangere));
  EXPECT_EQ(TableRelationFamille(base)->NombreArticles(), 1u);
}

// A teacher numbered like a subject is not among the subject's families; the relations
// travel by ident through the base file, the element in the table of the family's genre.
TEST_F(Familles, ElementsOfOtherGenresAreApart) {
  const std::uint32_t matiere = AjouterMatiere("Maths");
  const std::uint32_t prof = Ressource(GenreProfesseur);
  ASSERT_EQ(matiere, prof);
  const std::uint32_t fm = Famille("Matieres", GenreFamMatiere);
  const std::uint32_t fp = Famille("Profs", GenreFamProfesseur);
  (void)Associer(SousFamille("A", fm), matiere);
  (void)Associer(SousFamille("B", fp), prof);
  std::vector<std::uint32_t> familles;
  ParcourirFamillesDElement(base, GenreFamMatiere, matiere, [&](std::uint32_t famille, std::uint32_t) {
    familles.push_back(famille);
    return false;
  });
  EXPECT_EQ(familles, std::vector<std::uint32_t>{fm});
  EXPECT_EQ(RelationsFamilleDElement(base, GenreFamProfesseur, prof).size(), 1u);

  Rouvrir();
  EXPECT_EQ(TableRelationFamille(base)->NombreArticles(), 2u);
  EXPECT_NE(ChercherRelationFamille(base, fp, prof), 0u);
  EXPECT_NE(ChercherRelationFamille(base, fm, matiere), 0u);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The association travels with the sub-family's ident and the element's in the table of the
// sub-family's family's genre.
TEST_F(Familles, AssociationTravelsByIdents) {
  const std::uint32_t premier = AjouterMatiere("A");
  ASSERT_EQ(Table(GenreMatiereEssai)->Detruire(premier), nullptr);
  const std::uint32_t matiere = AjouterMatiere("B");  // number 1 again, ident 2
  ASSERT_EQ(matiere, premier);
  const std::uint32_t f = Famille("F", GenreFamMatiere);
  const std::uint32_t s = SousFamille("S", f);
  TPossede<TOrdreDBReseauModal> o(
      CreerOrdreGenre(GenreRelationFamille, "TOrdreAssocierSousFamilleAElement", TableRelationFamille(base), 0));
  o->SetCardinal(0, s);
  o->SetCardinal(1, matiere);
  TPossede<TOrdreDBReseauModal> lu = Voyage(o.get());
  EXPECT_FALSE(lu->GetErreurConversion());
  EXPECT_EQ(lu->GetCardinal(1), matiere);
  EXPECT_EQ(lu->GetCardinal(0), s);
  EXPECT_NE(Associer(s, matiere), 0u);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The dump shows the genre by its text; a sub-family's dump goes on to its family's.
TEST_F(Familles, Dumps) {
  const std::uint32_t f = Famille("Langues", GenreFamEleve);
  const std::uint32_t s = SousFamille("LV2", f);
  EXPECT_EQ(DecrireArticle(TableFamille(base), f, 0b11000), "Famille : Nom = 'Langues'; GenreFamille = FamEleve;");
  EXPECT_EQ(DecrireArticle(TableSousFamille(base), s, 0b11001, {}, 0, 1),
            "SousFamille : N°1; Nom = 'LV2'; Famille = 1;\r\nFamille : N°1; Position =        0; Ident = 1; "
            "Nom = 'Langues'; GenreFamille = FamEleve;");
  EXPECT_STREQ(TexteGenreFamille(9), "??");
}

}  // namespace brevanor::test
