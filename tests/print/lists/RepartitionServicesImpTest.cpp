// The service distribution prints: the teaching team's blocks on pages (kept together, the
// header continued after a row that fills a page, a class without team, one class per page,
// texts cut, the display given back its class even when building fails), the discipline
// consumption's groups over pages (the discipline repeated in grey italic on the page's first
// teacher row), the per-teacher distribution's headings (never alone at a page's foot, continued
// on the page a group runs on to) and its column proportions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/lists/OutilsListesImp.h"
#include "print/lists/PagesListe.h"
#include "print/lists/RepartitionServicesImp.h"

namespace brevanor::test {
namespace {

class TEquipeRp : public IEquipePedagogiqueRepartition {
 public:
  TEquipeRepartition Remplir(std::uint32_t classe) override {
    if (classe == Echec) throw std::runtime_error("team");
    Construites.push_back(classe);
    TEquipeRepartition e;
    e.NomClasse = "C" + std::to_string(classe);
    e.Effectif = "24";
    e.Niveau = "3EME";
    e.Total = "26h00";
    for (std::int32_t i = 0; i < Taille[classe]; ++i) {
      TLigneEquipeRepartition l;
      l.Matiere = "Mat" + std::to_string(i);
      l.Enseignant = "Prof" + std::to_string(i);
      l.Heures = "1234h5678";
      l.ModeElection = "OPTIONNEL";
      e.Lignes.push_back(l);
    }
    return e;
  }
  void Garder() override { ++Gardes; }
  void Rendre() override { ++Rendus; }
  std::map<std::uint32_t, std::int32_t> Taille;
  std::vector<std::uint32_t> Construites;
  std::uint32_t Echec = 0;
  int Gardes = 0, Rendus = 0;
};

std::vector<std::int32_t> sortesRp(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

constexpr std::int32_t T0 = SorteTitreEquipeRep, TT = SorteTitresEquipeRep, L = SorteLigneEquipeRep,
                       TO = SorteTotalEquipeRep, B = SorteBlancheEquipeRep;

}  // namespace

TEST(RepartitionServicesImp, TeachingTeamBlocksOnPages) {
  struct TCas {
    const char* Nom;
    std::map<std::uint32_t, std::int32_t> Taille;
    bool UneParPage;
    std::int32_t R;
    std::vector<std::int32_t> Sortes;
  };
  const TCas cas[] = {
      // Class 1: 3 header lines + 3 rows fill the page of 6 exactly: the header continued opens
      // the next page, even though only the total follows.
      {"row filling a page", {{1, 3}}, false, 6, {T0, B, TT, L, L, L, T0, B, TT, TO, B}},
      // Class 2 (1 row, block of 5) does not fit in the 3 lines left after class 1: next page.
      {"block kept together", {{1, 1}, {2, 1}}, false, 8, {T0, B, TT, L, TO, B, B, B, T0, B, TT, L, TO, B}},
      // Class 2 has no team: nothing printed, but with 4 lines or fewer left the page is filled;
      // with more left, nothing at all.
      {"class without team, 4 left", {{1, 1}, {2, 0}}, false, 10, {T0, B, TT, L, TO, B, B, B, B, B}},
      {"class without team, 5 left", {{1, 1}, {2, 0}}, false, 11, {T0, B, TT, L, TO, B}},
      // One class per page: each block padded to its page end.
      {"one class a page", {{1, 1}, {2, 2}}, true, 7, {T0, B, TT, L, TO, B, B, T0, B, TT, L, L, TO, B}},
  };
  for (const TCas& k : cas) {
    TEquipeRp equipe;
    equipe.Taille = k.Taille;
    std::vector<std::uint32_t> classes;
    for (const auto& [c, n] : k.Taille) classes.push_back(c);
    const auto lignes = LignesEquipeRepartition(equipe, classes, k.UneParPage, k.R);
    EXPECT_EQ(sortesRp(lignes), k.Sortes) << k.Nom;
    EXPECT_EQ(equipe.Rendus, 1) << k.Nom;
  }
}

TEST(RepartitionServicesImp, TeachingTeamTextsCutAndContinuedTitle) {
  TEquipeRp equipe;
  equipe.Taille = {{7, 3}};
  const auto lignes = LignesEquipeRepartition(equipe, {7}, false, 6);
  ASSERT_GE(lignes.size(), 7u);
  EXPECT_EQ(lignes[0].Textes[0], "C7 (24 élèves) 3EME");
  EXPECT_EQ(lignes[6].Textes[0], "C7 (24 élèves) 3EME  (suite)");
  EXPECT_TRUE(lignes[6].PremiereDePage);
  // Hours and election mode at 6 characters, their column titles too.
  EXPECT_EQ(lignes[3].Textes[4], "1234h5");
  EXPECT_EQ(lignes[3].Textes[5], "OPTION");
  EXPECT_LE(lignes[2].Textes[4].size(), 6u);
  EXPECT_LE(lignes[2].Textes[5].size(), 6u);
  // A long title still ends with the continuation within 50 characters.
  const std::string suite = TPagesListe::TitreSuite(std::string(60, 'X'), 50);
  EXPECT_EQ(suite.size(), 50u);
  EXPECT_TRUE(suite.ends_with("  (suite)"));
}

TEST(RepartitionServicesImp, TeachingTeamDisplayGivenBackWhenBuildingFails) {
  TEquipeRp equipe;
  equipe.Taille = {{1, 2}, {2, 2}};
  equipe.Echec = 2;
  EXPECT_THROW((void)LignesEquipeRepartition(equipe, {1, 2}, false, 20), std::runtime_error);
  EXPECT_EQ(equipe.Gardes, 1);
  EXPECT_EQ(equipe.Rendus, 1);
}

namespace {

class TDisciplineRp : public IRepartitionDiscipline {
 public:
  std::vector<TLigneRepartitionDisciplineImp> Lignes() override { return Modele; }
  std::string TotalSansProfesseur() override { return "3h00"; }
  std::array<std::string, 6> Totaux() override { return {"T1", "T2", "T3", "T4", "T5", "T6"}; }
  void Discipline(std::uint32_t d, std::int32_t professeurs) {
    TLigneRepartitionDisciplineImp total;
    total.Discipline = d;
    total.NomDiscipline = "D" + std::to_string(d);
    total.LibelleDiscipline = "Lettres";
    total.Valeurs = {"18h00", "", "", "", "", ""};
    Modele.push_back(total);
    for (std::int32_t i = 0; i < professeurs; ++i) {
      TLigneRepartitionDisciplineImp p = total;
      p.Professeur = "P" + std::to_string(d) + std::to_string(i);
      Modele.push_back(p);
    }
  }
  std::vector<TLigneRepartitionDisciplineImp> Modele;
};

}  // namespace

TEST(RepartitionServicesImp, DisciplineGroupRunsOnWithItsDisciplineRepeated) {
  TDisciplineRp r;
  r.Discipline(1, 5);
  r.Discipline(2, 1);
  const auto lignes = LignesRepartitionDiscipline(r, 4);
  ASSERT_EQ(lignes.size(), 10u);
  EXPECT_EQ(sortesRp(lignes), (std::vector<std::int32_t>{0, 1, 1, 1, 1, 1, 0, 1, 2, 3}));
  // Row 5 opens page 2 inside discipline 1: it carries the discipline; no other teacher row does.
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].Sorte == SorteProfesseurRep)
      EXPECT_EQ(lignes[i].Textes[0], i == 4 ? "D1 Lettres" : "") << i;
  // The row of hours without teacher shows them in the hours-outside column only.
  EXPECT_EQ(lignes[8].Textes, (std::vector<std::string>{"", TraduireOuCle("FicAffRepartitionParDisciplineTotalNonAffecte"),
                                                          "", "", "3h00", "", "", ""}));
  EXPECT_EQ(lignes[9].Textes[2], "T1");
}

namespace {

TLigneRepartitionProfesseur groupeRp(const std::string& nom, const std::string& texte) {
  TLigneRepartitionProfesseur g;
  g.Regroupement = true;
  g.NomGroupe = nom;
  g.TexteRegroupement = texte;
  return g;
}

TLigneRepartitionProfesseur ligneRp(const std::string& groupe, const std::string& matiere) {
  TLigneRepartitionProfesseur l;
  l.NomGroupe = groupe;
  l.Matiere = matiere;
  l.ProfSouhaite = "Souhaite";
  l.AvecProfSouhaite = true;
  l.EtatAffectation = 2;
  return l;
}

class TParProfesseurRp : public IRepartitionParProfesseur {
 public:
  std::vector<TLigneRepartitionProfesseur> Lignes() override { return Modele; }
  std::vector<TLigneRepartitionProfesseur> Modele;
};

}  // namespace

TEST(RepartitionServicesImp, PerTeacherHeadingsNeverAloneAndContinued) {
  TParProfesseurRp r;
  // R = 4: group A (heading + 2 rows) leaves one line: it closes the page, B opens the next;
  // B's third row opens page 3 with B continued.
  r.Modele = {groupeRp("A", "3h"), ligneRp("A", "m1"), ligneRp("A", "m2"), groupeRp("B", "9h"),
              ligneRp("B", "m3"),  ligneRp("B", "m4"), ligneRp("B", "m5"), ligneRp("B", "m6")};
  const auto lignes = LignesRepartitionParProfesseur(r, 4);
  EXPECT_EQ(sortesRp(lignes), (std::vector<std::int32_t>{0, 1, 1, 2, 0, 1, 1, 1, 0, 1, 2}));
  EXPECT_EQ(lignes[8].Textes[6], "B  (suite)");
  EXPECT_EQ(lignes[8].Textes[7], "9h");
  // A group without a name continues its heading text.
  TParProfesseurRp sansNom;
  sansNom.Modele = {groupeRp("", "Tout"), ligneRp("", "m1"), ligneRp("", "m2"), ligneRp("", "m3")};
  const auto suite = LignesRepartitionParProfesseur(sansNom, 3);
  ASSERT_GE(suite.size(), 4u);
  EXPECT_EQ(suite[3].Sorte, SorteTitreParProfRep);
  EXPECT_EQ(suite[3].Textes[7], "Tout  (suite)");
  // A wished teacher of a row locked in state 2 is not printed.
  EXPECT_EQ(lignes[1].Textes[3], "");
}

TEST(RepartitionServicesImp, PerTeacherColumnsKeepTheirProportions) {
  for (const auto& [u, h] : {std::pair{1900.0, 50.0}, std::pair{2770.0, 31.0}}) {
    const auto w = LargeursRepartitionParProfesseur(u, h);
    EXPECT_EQ(w[1], static_cast<std::int32_t>(1.2 * h));
    EXPECT_EQ(w[7], w[1]);
    const double x = (u - 2.4 * h) / 550;
    const std::int32_t poids[] = {100, 50, 100, 100, 100, 100};
    const std::size_t colonnes[] = {0, 2, 3, 4, 5, 6};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(w[colonnes[i]], poids[i] * x, 1.0) << u << " " << i;
  }
}

}  // namespace brevanor::test

namespace brevanor::test {
namespace {

class RepartitionServicesImpPages : public EssaiListeImp {};

}  // namespace

TEST_F(RepartitionServicesImpPages, DisciplineRepeatedInGreyItalicOnThePageItRunsOnTo) {
  TSourcesClassesLp sources;
  OuvrirEcoleClasses("repartition-discipline", essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), sources);
  TDisciplineRp repartition;
  repartition.Discipline(1, 12);
  TContenuRepartitionDisciplineImp contenu(Base, &repartition);
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
  }, "Disciplines");
  LignesParPageImprimante(5);
  TDemandeListeRessource demande;
  demande.Paginer = true;
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); }));
  ASSERT_GE(Services.Pages.size(), 2u);
  const auto discipline = [](const TPageLp& p, bool griseItalique) {
    return std::any_of(p.Textes.begin(), p.Textes.end(), [&](const TTexteLp& t) {
      return t.Chaine == "D1 Lettres" && (t.Italique && t.Couleur == clGray) == griseItalique;
    });
  };
  // Page 1 opens the group in bold black; page 2 shows it again in grey italic.
  EXPECT_TRUE(discipline(Services.Pages[0], false));
  EXPECT_FALSE(discipline(Services.Pages[0], true));
  EXPECT_TRUE(discipline(Services.Pages[1], true));
  // The two header lines are on every page: the rows per page count them.
  EXPECT_EQ(imprimable->GetOptionsOldListe().NombreLignesEnTete, 2);
}

}  // namespace brevanor::test
