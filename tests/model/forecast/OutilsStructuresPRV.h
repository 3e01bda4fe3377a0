#pragma once
// A small school for the forecast structures: a level and its MEF, two subjects, relations
// with the establishment's hours of each kind, structures made through the kind's orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/OutilsRelationsMatiereMEF.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "model/orders/OrdresGenres.h"

namespace brevanor::test {

constexpr double UneHeure = 1.0 / 24;

class BaseStructuresPRV : public BaseRelationsMatiereMEF {
 protected:
  void SetUp() override {
    BaseRelationsMatiereMEF::SetUp();
    TypeNiveau n;
    EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, "Seconde essai");
    niveau = Ajouter(GenreNiveau, &n);
    mef = Mef("2NDE", 28, niveau);
    maths = Matiere("Maths");
    physique = Matiere("Physique");
  }
  // A relation of the subject and MEF with the establishment's hours of the three kinds.
  std::uint32_t RelationAvecHeures(std::uint32_t mere, std::uint32_t matiere, std::uint32_t m, double classe,
                                   double dedoublee, double reduite) {
    const std::uint32_t r = Relation(mere, matiere, m);
    EXPECT_NE(r, 0u) << dernier;
    TypeRelationMatiereMEF h = Lue(r);
    h.DureeClasseEtablissement = classe;
    h.DureeDedoubleeEtablissement = dedoublee;
    h.DureeReduiteEtablissement = reduite;
    EXPECT_EQ(Table(GenreRelationMatiereMEF)->Modifier(r, &h), nullptr);
    return r;
  }
  TOrdreDBReseauModal* Ordre(const char* classe, std::uint8_t mode) {
    return CreerOrdreGenre(GenreStructurePRV, classe, TStructurePRV::Table(base), mode);
  }
  // The creation from a relation: its codes, the codes under them and the new structure.
  TTroisCodes DeRelation(std::uint32_t relation, std::uint8_t genre, std::uint32_t& cree,
                         std::vector<TTroisCodes>* sous = nullptr, std::uint8_t mode = 0) {
    TPossede<TOrdreDBReseauModal> o(Ordre("TOrdreCreerStructurePRVDeRelationMatiereMEF", mode));
    o->SetCardinal(0, relation);
    o->SetCardinal(1, genre);
    TResultat* r = o->Executer();
    if (sous != nullptr) *sous = SousCodes(r);
    cree = static_cast<TOrdreDBReseauCreation*>(o.get())->GetNumeroCree();
    return Codes(r);
  }
  TypeStructurePRV Modele() {
    TypeStructurePRV s = TStructurePRV::Vierge(base);
    s.Niveau = niveau;
    s.Matiere = s.SousMatiere = maths;
    s.Ponderation = ponderation;
    s.DureeMEF = 2 * UneHeure;
    return s;
  }
  std::uint32_t Structure(const TypeStructurePRV& s) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerStructurePRVSurModele(base, s, &r)) << Codes(r);
    return NumeroCourantGenre(GenreStructurePRV, base);
  }
  TypeStructurePRV Structure(std::uint32_t n) {
    TypeStructurePRV s;
    EXPECT_TRUE(TStructurePRV::Lire(base, n, s)) << n;
    return s;
  }
  TTroisCodes Modifier(const char* classe, std::uint32_t n, std::uint32_t valeur, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(ExecuterSurArticleGenre(GenreStructurePRV, base, classe, n, &r, mode,
                                                   [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); }),
                           r);
  }
  // A structure-relation link made by its creation order (0 when refused, its codes in dernier).
  std::uint32_t Lien(std::uint32_t structure, std::uint32_t relation) {
    TResultatParCode* r = nullptr;
    dernier = CodesApresAppel(CreerLien(GenreRelationStructureMatiereMEF, base, structure, relation, 0, &r, 0), r);
    return dernier == TTroisCodes{} ? NumeroCourantGenre(GenreRelationStructureMatiereMEF, base) : 0;
  }
  // The structure relation R gives for kind K, created by the order, with its link to R.
  std::uint32_t StructureLiee(std::uint32_t relation, std::uint8_t genre) {
    std::uint32_t cree = 0;
    EXPECT_EQ(DeRelation(relation, genre, cree), TTroisCodes{});
    EXPECT_NE(Lien(cree, relation), 0u) << dernier;
    return cree;
  }
  std::uint32_t NombreStructures() { return TStructurePRV::Table(base)->NombreArticles(); }

  std::uint32_t niveau = 0, mef = 0, maths = 0, physique = 0;
};

}  // namespace brevanor::test
