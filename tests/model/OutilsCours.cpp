#include "model/OutilsCours.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/administration/Modalites.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor::test {

const TGenreTable& GenreDisciplineEssai = GenreDiscipline;
const TGenreTable& GenreModaliteEssai = GenreModalite;

TypeModalite ModaliteEssai(std::string_view code) {
  TypeModalite m;
  EcrireTexteCourt(&m.Code, 2, code);
  return m;
}

TypeDiscipline DisciplineEssai(std::uint32_t valeur) {
  TypeDiscipline d;
  d.NombrePoste = valeur;
  EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, "d0");
  return d;
}

void BaseCoursEssai::SetUp() {
  for (const TGenreTable* g : {&GenreDisciplineEssai})
    if (GenreParNom(g->Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
    }
  BaseGenresEssai::SetUp();
  ASSERT_NE(TableCours(), nullptr);
  ASSERT_NE(TableRelationCours(base), nullptr);
  matiere = AjouterMatiere("Histoire");
  discipline = AjouterNombre(GenreDisciplineEssai, 1);
  TypePonderationEssai p;
  ponderation = Ajouter(GenrePonderationEssai, &p);
  alternance = AjouterNombre(GenreAlternanceEssai, 1);
  modalite = AjouterNombre(GenreModaliteEssai, 1);
}

TAccesEmploiDuTemps* BaseCoursEssai::Acces() { return ServicesEmploiDuTemps(contexte, 0).Acces; }

TypeCours BaseCoursEssai::Modele(std::uint32_t place, std::uint32_t duree) const {
  TypeCours c;
  c.Matiere = matiere;
  c.Discipline = discipline;
  c.Ponderation = ponderation;
  c.Alternance = alternance;
  c.Modalite = modalite;
  c.Place = place;
  c.Duree = duree;
  c.Etat = EC_Pose;
  c.Periode = PS_SemaineAB;
  c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
  c.DomaineCours = c.DomainePotentiel;
  return c;
}

std::uint32_t BaseCoursEssai::CreerCours(const TypeCours& modele) {
  TNetGenre* t = TableCours();
  std::memcpy(t->Article(), &modele, sizeof modele);
  TResultat* r = Acces()->CreerCoursCourant();
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  const bool echec = r != nullptr;
  Liberer(r);
  return echec ? 0 : TypeQo::ArticleCourant(t->Curseur());
}

std::uint32_t BaseCoursEssai::CreerFils(std::uint32_t pere, std::uint32_t place) {
  TypeCours c = Modele(place, 1);
  c.Parente = PC_CoursFils;
  c.CoursPere = pere;
  return CreerCours(c);
}

TypeCours BaseCoursEssai::Lire(std::uint32_t cours) const {
  TypeCours c;
  EXPECT_TRUE(TCours::Lire(base, cours, c)) << cours;
  return c;
}

}  // namespace brevanor::test
