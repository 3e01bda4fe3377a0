// The groups of classes print: a class's name and titles, its groups over the whole year with
// their component lines, a group without components left out, a group kept on its page and the
// titles continued, and the pages printed on a school built by the product's orders; the groups
// of teachers with their students each once, in the order of the student sort given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/classparts/Groupes.h"
#include "print/lists/GroupesRessourcesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/displays/models/GroupesDeRessource.h"

namespace brevanor::test {
namespace {

std::vector<std::int32_t> sortesGr(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

class GroupesRessourcesImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 3, 3, 5, 1);
    d.Groupes = 2;  // G1 of classes 1 and 2, G2 of classes 3 and 4; class 5 in no group
    OuvrirEcoleClasses("groupesclasses", d, Sources);
  }
  TSourcesClassesLp Sources;
};

}  // namespace

TEST_F(GroupesRessourcesImp, GroupsOfAClassAndItsPages) {
  const std::uint32_t c1 = Ecole.Classes[0], c5 = Ecole.Classes[4];
  // A class in no group: its name and the title lines only.
  auto r = LignesGroupesDesClasses(Base, {{c5, GenreImpClasse}}, false, 40);
  ASSERT_EQ(sortesGr(r), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(r[0].Textes[0], TAccesClasses::GetNom(Base, c5));
  // A class in a group of two classes: the group over both component lines.
  r = LignesGroupesDesClasses(Base, {{c1, GenreImpClasse}, {c5, GenreImpClasse}}, false, 40);
  ASSERT_EQ(sortesGr(r), (std::vector<std::int32_t>{0, 1, 2, 3, 3, 0, 1, 2}));
  EXPECT_EQ(r[3].Textes[0], TAccesGroupes::GetNom(Base, Ecole.Groupes[0]));
  EXPECT_EQ(r[3].Textes[1], TAccesClasses::GetNom(Base, c1));
  EXPECT_EQ(r[4].Textes[1], TAccesClasses::GetNom(Base, Ecole.Classes[1]));
  EXPECT_EQ(r[3].Ligne, 1);
  EXPECT_EQ(r[3].Valeur, 2);
  // A group's lines never part over a page: the page completed, the name continued.
  r = LignesGroupesDesClasses(Base, {{c5, GenreImpClasse}, {c1, GenreImpClasse}}, false, 7);
  ASSERT_EQ(sortesGr(r), (std::vector<std::int32_t>{0, 1, 2, 0, 1, 2, 4, 0, 1, 2, 3, 3}));
  EXPECT_EQ(r[7].Textes[0], TAccesClasses::GetNom(Base, c1) + " " + essai::Traduit("WinImpressionSuite"));
  // One class a page.
  r = LignesGroupesDesClasses(Base, {{c5, GenreImpClasse}, {c1, GenreImpClasse}}, true, 7);
  ASSERT_EQ(sortesGr(r), (std::vector<std::int32_t>{0, 1, 2, 4, 4, 4, 4, 0, 1, 2, 3, 3}));
  // A group taller than a page: the message to reduce the font.
  EXPECT_THROW(LignesGroupesDesClasses(Base, {{c1, GenreImpClasse}}, false, 4), EExceptionImpressionAnnoncee);
}

TEST_F(GroupesRessourcesImp, PagesOfTheClasses) {
  TContenuGroupesDesClassesImp contenu(Base, Sources);
  PreparerRapport([&](TRapport& rr) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(rr, Organisateur, Colonnes.Catalogue(), 4);
  }, "Groupes");
  TDemandeListeRessource demande;
  demande.Paginer = true;
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); }));
  ASSERT_GE(Services.Pages.size(), 1u);
  std::vector<std::string> textes;
  for (const auto& p : Services.Pages)
    for (const auto& t : p.Textes) textes.push_back(t.Chaine);
  for (const std::string& t : {essai::Traduit("WinConstGroupe"), essai::Traduit("WinConstClasse"),
                               TAccesGroupes::GetNom(Base, Ecole.Groupes[0]), TAccesClasses::GetNom(Base, Ecole.Classes[4])})
    EXPECT_NE(std::find(textes.begin(), textes.end(), t), textes.end()) << t;
}

TEST_F(GroupesRessourcesImp, GroupsOfTeachersEachOnceWithTheirStudents) {
  const std::uint32_t annee = TInfosImpressionGroupesDeRessource(Base).Periode;
  std::size_t groupes = 0;
  for (std::uint32_t p : Ecole.Professeurs) {
    const auto r = LignesGroupesDesProfesseurs(Base, {p}, annee, false, 40);
    std::vector<std::int32_t> vus;
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (r[i].Sorte != SorteGroupeGroupesProf) continue;
      ++groupes;
      // Listed once under the teacher, whatever the number of its courses.
      EXPECT_EQ(std::count(vus.begin(), vus.end(), r[i].Valeur), 0);
      vus.push_back(r[i].Valeur);
      const std::uint32_t g = static_cast<std::uint32_t>(r[i].Valeur);
      EXPECT_EQ(r[i].Textes[0].rfind(TAccesGroupes::GetNom(Base, g) + " (", 0), 0u) << r[i].Textes[0];
      // A group without students: "Aucun élève".
      ASSERT_LT(i + 1, r.size());
      if (r[i + 1].Sorte == SorteAucunEleveGroupesProf)
        EXPECT_EQ(r[i + 1].Textes[0], essai::Traduit("FicImpGroupeEtComposanteAucunEleve"));
      else
        EXPECT_EQ(r[i + 1].Sorte, SorteEleveGroupesProf);
    }
    if (!r.empty()) EXPECT_EQ(r[0].Sorte, SorteProfesseurGroupesProf);
  }
  EXPECT_GE(groupes, 1u);
}

// Three students of a taught group's classes, whose names, birth dates and classes give three
// orders: by name Arnaud, Bernard, Martin; by birth Martin, Bernard, Arnaud; by class (then name)
// Bernard, Martin (first class), Arnaud (second class).
TEST_F(GroupesRessourcesImp, GroupsOfTeachersListTheirStudentsInTheSortGiven) {
  const std::uint32_t annee = TInfosImpressionGroupesDeRessource(Base).Periode;
  // A teacher and a group he takes.
  std::uint32_t professeur = 0, groupe = 0;
  for (std::uint32_t p : Ecole.Professeurs)
    for (const auto& l : LignesGroupesDesProfesseurs(Base, {p}, annee, false, 40))
      if (groupe == 0 && l.Sorte == SorteGroupeGroupesProf) {
        professeur = p;
        groupe = static_cast<std::uint32_t>(l.Valeur);
      }
  ASSERT_NE(groupe, 0u);
  std::vector<std::uint32_t> classes;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(Base, groupe, [&](std::uint8_t genre, std::uint32_t c) {
    if (genre == GenreImpClasse) classes.push_back(c);
    return 0u;
  });
  ASSERT_EQ(classes.size(), 2u);
  std::sort(classes.begin(), classes.end(), [&](std::uint32_t a, std::uint32_t b) {
    return TAccesClasses::GetNom(Base, a) < TAccesClasses::GetNom(Base, b);
  });
  const auto creer = [&](const char* nom, const char* prenom, double naissance, std::uint32_t classe) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    e.Date = naissance;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerDelegueSurModele(Base, e, classe, &r)) << nom;
    Liberer(r);
    return eleve::GetNomPrenom(Base, TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur()));
  };
  const std::string bernard = creer("Bernard", "Zoé", 41030, classes[0]), martin = creer("Martin", "Alice", 40545, classes[0]),
                    arnaud = creer("Arnaud", "Paul", 41336, classes[1]);
  // The students printed under the group, in the order of the sort.
  const auto eleves = [&](const TTriElevesGroupes& tri) {
    std::vector<std::string> v;
    const auto r = LignesGroupesDesProfesseurs(Base, {professeur}, annee, false, 40, tri);
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (r[i].Sorte != SorteGroupeGroupesProf || r[i].Valeur != static_cast<std::int32_t>(groupe)) continue;
      for (std::size_t k = i + 1; k < r.size() && r[k].Sorte == SorteEleveGroupesProf; ++k) v.push_back(r[k].Textes[0]);
    }
    return v;
  };
  struct TCas {
    TTriElevesGroupes Tri;
    std::vector<std::string> Ordre;
  };
  for (const TCas& c : {TCas{{}, {arnaud, bernard, martin}}, TCas{{ColEleveNaissance, 0}, {martin, bernard, arnaud}},
                        TCas{{ColEleveClasse, 0}, {bernard, martin, arnaud}}})
    EXPECT_EQ(eleves(c.Tri), c.Ordre) << c.Tri.Colonne1;
}

// The teachers' printable over the rows of all teachers.
class TContenuProfesseursGr : public TContenuMembreListe<TImprimableGroupesDesProfesseurs> {
 public:
  TContenuProfesseursGr(TNetBase* base, std::vector<std::uint32_t> p) : TContenuMembreListe(base, {}, {}), Profs(std::move(p)) {}
  std::array<std::uint32_t, 3> Comptes() override { return {0, 0, static_cast<std::uint32_t>(Profs.size())}; }
  std::vector<TLigneListeRessource> LignesListe(std::int32_t) override {
    return LignesGroupesDesProfesseurs(Base, Profs, TInfosImpressionGroupesDeRessource(Base).Periode, false,
                                       Imprimable->LignesParPage);
  }
  std::vector<std::uint32_t> Profs;
};

TEST_F(GroupesRessourcesImp, PagesOfTheTeachers) {
  TContenuProfesseursGr contenu(Base, Ecole.Professeurs);
  PreparerRapport([&](TRapport& rr) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(rr, Organisateur, Colonnes.Catalogue(), 4);
  }, "Groupes des professeurs");
  TDemandeListeRessource demande;
  demande.Paginer = true;
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); }));
  std::vector<std::string> textes;
  for (const auto& p : Services.Pages)
    for (const auto& t : p.Textes) textes.push_back(t.Chaine);
  const bool groupe = std::any_of(textes.begin(), textes.end(), [&](const std::string& t) {
    return t.rfind(TAccesGroupes::GetNom(Base, Ecole.Groupes[0]) + " (", 0) == 0 ||
           t.rfind(TAccesGroupes::GetNom(Base, Ecole.Groupes[1]) + " (", 0) == 0;
  });
  EXPECT_TRUE(groupe);
}

}  // namespace brevanor::test
