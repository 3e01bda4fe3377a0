// The teaching teams print: the rows of the teams (headings, entries filling the columns top to
// bottom, the entries per row of each list), the order by subject or by teacher, the options in
// the dialog's bag, and the pages printed on a school built by the product's orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "model/courses/ProceduresClasse.h"
#include "platform/Texte.h"
#include "print/lists/EquipesPedagogiquesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

TEquipeListe equipeEp(std::uint32_t ressource, std::int32_t membres, std::vector<std::string> principaux = {}) {
  TEquipeListe e;
  e.Ressource = ressource;
  e.GenreImp = GenreImpClasse;
  e.Titre = "Classe " + std::to_string(ressource);
  e.ProfsPrincipaux = std::move(principaux);
  for (std::int32_t i = 1; i <= membres; ++i)
    e.Membres.push_back({"M.", "Prof" + std::to_string(i), "Matiere" + std::to_string(i), "1h00"});
  return e;
}

TMiseEnPageEquipes pageEp(std::int32_t r, std::int32_t e, std::int32_t lignesTitre = 1) {
  return {r, e, [lignesTitre](std::string_view) { return lignesTitre; }};
}

std::vector<std::int32_t> sortesEp(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

}  // namespace

TEST(EquipesPedagogiquesImp, EntriesFillTheColumnsTopToBottom) {
  TOptionsEquipesPedagogiques o;
  o.UneListeParPage = false;
  o.Heures = false;
  const auto lignes = LignesEquipesPedagogiques({equipeEp(5, 7)}, o, pageEp(40, 3));
  // The heading, a blank row, then ceil(7 / 3) rows.
  ASSERT_EQ(sortesEp(lignes), (std::vector<std::int32_t>{2, 0, 1, 1, 1}));
  const auto matieres = [&](std::size_t l) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < lignes[l].Textes.size(); i += 2) r.push_back(lignes[l].Textes[i].substr(0, 8));
    return r;
  };
  EXPECT_EQ(matieres(2), (std::vector<std::string>{"Matiere1", "Matiere4", "Matiere7"}));
  EXPECT_EQ(matieres(3), (std::vector<std::string>{"Matiere2", "Matiere5"}));
  EXPECT_EQ(matieres(4), (std::vector<std::string>{"Matiere3", "Matiere6"}));
  // By subject: the subject and its 90 dots, then the teacher with his civility.
  EXPECT_EQ(lignes[2].Textes[0], "Matiere1" + std::string(90, '.'));
  EXPECT_EQ(lignes[2].Textes[1], "M. Prof1");
  for (const auto& l : lignes) EXPECT_EQ(l.GenreImp, l.Sorte == 0 ? -1 : GenreImpClasse);
}

TEST(EquipesPedagogiquesImp, EachListOnItsPageHasItsOwnEntriesPerRow) {
  TOptionsEquipesPedagogiques o;
  // 40 rows a page: 38 for the entries, so 95 items take 3 a row; 10 items take 1.
  const auto lignes = LignesEquipesPedagogiques({equipeEp(1, 95), equipeEp(2, 10)}, o, pageEp(40, 9));
  ASSERT_EQ(lignes.size(), 40u + 2u + 10u);
  EXPECT_EQ(lignes[0].Valeur, 3);
  EXPECT_EQ(lignes[2].Valeur, 3);
  EXPECT_EQ(lignes[2].Textes.size(), 9u);  // three entries of three texts
  EXPECT_EQ(lignes[33].Sorte, 1);
  EXPECT_EQ(lignes[34].Sorte, 0);  // the page completed
  EXPECT_EQ(lignes[40].Sorte, 2);
  EXPECT_EQ(lignes[40].Ressource, 2u);
  EXPECT_EQ(lignes[42].Valeur, 1);
  // A part numbered as the class before it takes a page of its own; the same list again stays.
  TEquipeListe partie = equipeEp(1, 2);
  partie.GenreImp = GenreImpPartie;
  const auto deux = LignesEquipesPedagogiques({equipeEp(1, 2), partie, partie}, o, pageEp(40, 1));
  ASSERT_EQ(deux.size(), 40u + 4u + 2u + 4u);
  EXPECT_EQ(deux[40].GenreImp, GenreImpPartie);
  EXPECT_EQ(deux[44].Sorte, 0);
  EXPECT_EQ(deux[45].Sorte, 0);
  EXPECT_EQ(deux[46].Sorte, 2);
  // Lists one after the other: two blank rows between them, a list that does not fit the
  // rest of the page starts on the next one, and the run's entries per row.
  o.UneListeParPage = false;
  const auto suite = LignesEquipesPedagogiques({equipeEp(1, 4), equipeEp(2, 4), equipeEp(3, 12)}, o, pageEp(12, 2));
  EXPECT_EQ(sortesEp(suite), (std::vector<std::int32_t>{2, 0, 1, 1, 0, 0, 2, 0, 1, 1, 0, 0,  //
                                                         2, 0, 1, 1, 1, 1, 1, 1}));
  // Blank rows never open a page nor pass its end.
  const auto court = LignesEquipesPedagogiques({equipeEp(1, 6), equipeEp(2, 1)}, o, pageEp(5, 2));
  EXPECT_EQ(sortesEp(court), (std::vector<std::int32_t>{2, 0, 1, 1, 1, 2, 0, 1}));
}

TEST(EquipesPedagogiquesImp, HeadingOfTheMainTeachers) {
  TOptionsEquipesPedagogiques o;
  o.UneListeParPage = false;
  // On one line: the heading and the main teachers after it, then a blank row.
  auto une = LignesEquipesPedagogiques({equipeEp(1, 1, {"M. Martin Paul"})}, o, pageEp(40, 1));
  ASSERT_GE(une.size(), 2u);
  EXPECT_EQ(une[0].Textes[0], "Classe 1");
  EXPECT_EQ(une[0].Textes[1], "    - " + essai::Traduit("FicAffEquipePedagogiqueProfPrincipal") + " M. Martin Paul");
  EXPECT_EQ(une[1].Sorte, 0);
  // Two main teachers over three lines, the third aligned under the second.
  const std::string pluriel = essai::Traduit("FicAffEquipePedagogiqueCaptionLabelTitrePluriel");
  auto trois = LignesEquipesPedagogiques({equipeEp(1, 1, {"M. A", "Mme B"})}, o, pageEp(40, 1, 2));
  ASSERT_EQ(sortesEp(trois), (std::vector<std::int32_t>{2, 2, 2, 1}));
  EXPECT_EQ(trois[0].Textes[1], "");
  EXPECT_EQ(trois[1].Ligne, 2);
  EXPECT_EQ(trois[1].Textes, (std::vector<std::string>{pluriel + " ", "M. A"}));
  EXPECT_EQ(trois[2].Ligne, 3);
  EXPECT_EQ(trois[2].Textes, (std::vector<std::string>{pluriel + " ", "Mme B"}));
}

TEST(EquipesPedagogiquesImp, ByTeacherANameSortsBeforeItsExtension) {
  TOptionsEquipesPedagogiques o;
  o.TriMatiere = false;
  o.UneListeParPage = false;
  TEquipeListe e = equipeEp(1, 0);
  e.Membres = {{"Mme", "Dupontel Ana", "Anglais", "2h00"}, {"M.", "Dupont Luc", "Maths", "3h00"},
               {"", "Abel Zoe", "Arts", "1h00"}};
  const auto lignes = LignesEquipesPedagogiques({e}, o, pageEp(40, 1));
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[2].Textes, (std::vector<std::string>{"Abel Zoe" + std::string(92, '.'), "Arts", "1h00"}));
  EXPECT_EQ(lignes[3].Textes[0], "M. Dupont Luc" + std::string(92, '.'));
  EXPECT_EQ(lignes[4].Textes[0], "Mme Dupontel Ana" + std::string(92, '.'));
  // Without subjects: the teacher alone, the dots only before hours.
  o.Matieres = false;
  EXPECT_EQ(LignesEquipesPedagogiques({e}, o, pageEp(40, 1))[2].Textes,
            (std::vector<std::string>{"Mme Dupontel Ana" + std::string(92, '.'), "2h00"}));
  o.Heures = false;
  EXPECT_EQ(LignesEquipesPedagogiques({e}, o, pageEp(40, 1))[2].Textes, (std::vector<std::string>{"Mme Dupontel Ana"}));
}

TEST(EquipesPedagogiquesImp, WidthsAndEntriesPerRow) {
  const auto l = LargeursEquipes({equipeEp(1, 12)}, [](std::string_view t) {
    return static_cast<std::int32_t>(platform::NombreCaracteres(t)) * 10;
  });
  EXPECT_EQ(l.Nom, 110);       // "XM. Prof10X"
  EXPECT_EQ(l.Matiere, 110);   // "XMatiere10X"
  EXPECT_EQ(l.Heures, 60);     // "X1h00X"
  EXPECT_EQ(l.DeuxPoints, 30);
  TOptionsEquipesPedagogiques o;
  EXPECT_EQ(LargeurEntreeEquipe(l, o), 310);
  EXPECT_EQ(EntreesParLigneEquipe(l, o, 100), 3);
  EXPECT_EQ(EntreesParLigneEquipe(l, o, 30), 1);
  o.Matieres = o.Heures = false;
  EXPECT_EQ(EntreesParLigneEquipe(l, o, 100), 1000 / 110);
  EXPECT_EQ(EntreesParLigneEquipe({}, o, 100), 1);
}

TEST(EquipesPedagogiquesImp, OptionsOfTheBag) {
  const TOptionsEquipesPedagogiques d = LireOptionsEquipesPedagogiques(nullptr);
  EXPECT_TRUE(d.Matieres && d.Heures && d.UneListeParPage && d.TriMatiere);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TOptionsEquipesPedagogiques o;
  o.Heures = false;
  o.TriMatiere = false;
  EcrireOptionsEquipesPedagogiques(*sac, o);
  const TOptionsEquipesPedagogiques l = LireOptionsEquipesPedagogiques(sac.get());
  EXPECT_TRUE(l.Matieres);
  EXPECT_FALSE(l.Heures);
  EXPECT_TRUE(l.UneListeParPage);
  EXPECT_FALSE(l.TriMatiere);
}

namespace {

class EquipesPedagogiquesPages : public EssaiListeImp {
 protected:
  void SetUp() override {
    OuvrirEcoleClasses("equipes", essai::DescriptionEcoleSimple(12, 3, 4, 2, 1), Sources);
    Contenu = std::make_unique<TContenuEquipesPedagogiquesImp>(Base, Sources);
    PreparerRapport([this](TRapport& r) -> TImprimableListeRessources& {
      return Contenu->CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
    }, "Equipes");
    Equipes = dynamic_cast<TImprimableEquipesPedagogiques*>(imprimable);
    ASSERT_NE(Equipes, nullptr);
  }
  bool Imprimer(std::int32_t choix = 2) {
    TDemandeListeRessource demande;
    demande.Paginer = true;
    return ImprimerListeRessources(*rapport, *imprimable, demande, [&] {
      Largeur = imprimable->LargeurImprimable();
      return Contenu->LignesListe(choix);
    });
  }
  double Largeur = 0;  // the printable width of the last run, in millimetres
  TSourcesClassesLp Sources;
  std::unique_ptr<TContenuEquipesPedagogiquesImp> Contenu;
  TImprimableEquipesPedagogiques* Equipes = nullptr;
};

}  // namespace

TEST_F(EquipesPedagogiquesPages, CountsOfTheDataChoices) {
  Sources.Selection = {Sources.Tous[0]};
  EXPECT_EQ(Contenu->Comptes(), (std::array<std::uint32_t, 3>{1, 0, 6}));
  const auto details = Contenu->TextesDetail();
  EXPECT_NE(details[2].find("2"), std::string::npos);
  EXPECT_TRUE(details[1].empty());
  // Without any class or part the dialog does not open.
  EXPECT_EQ(Contenu->TexteRefus(DeclarationEquipesPedagogiques, Base), "");
  Sources.Tous.clear();
  Sources.Selection.clear();
  EXPECT_EQ(Contenu->TexteRefus(DeclarationEquipesPedagogiques, Base),
            essai::Traduit("WinImpressionAucuneDonneeNaEteSaisie"));
}

TEST_F(EquipesPedagogiquesPages, WithoutSubjectsAndHoursEachEntryIsOneCell) {
  Contenu->Options.Matieres = Contenu->Options.Heures = false;
  Contenu->Options.UneListeParPage = false;
  ASSERT_TRUE(Imprimer());
  // One unit a character at 254 dpi: a character is a hundredth of a centimetre.
  std::size_t plusLong = 0;
  for (const TRessourceImp& r : RessourcesClassesEtParties(Sources, 2))
    for (const auto& m : EquipeListe(Base, r.first, r.second, false, false).Membres) {
      std::string t = m.Civilite + " " + m.Nom;
      t.erase(0, t.find_first_not_of(' '));
      plusLong = std::max(plusLong, platform::NombreCaracteres(t));
    }
  ASSERT_GT(plusLong, 0u);
  EXPECT_EQ(Equipes->Largeurs.Nom, static_cast<std::int32_t>(plusLong + 2));
  EXPECT_EQ(Equipes->EntreesParLigne,
            static_cast<std::int32_t>(Largeur * 10 / static_cast<double>(plusLong + 2)));
  ASSERT_FALSE(Services.Pages.empty());
  for (const auto& p : Services.Pages)
    for (const auto& t : p.Textes) EXPECT_NE(t.Chaine, ":");
}

TEST_F(EquipesPedagogiquesPages, BySubjectTheSubjectInBoldWithItsDotLeaderThenTheTeacher) {
  ASSERT_TRUE(Imprimer());
  ASSERT_FALSE(Services.Pages.empty());
  const TPageLp& p = Services.Pages[0];
  // The first heading underlined in bold, then for an entry: the subject cut to its cell with
  // dots, the colon, the teacher and the hours in regular.
  const TEquipeListe eq = EquipeListe(Base, Sources.Tous[0].Numero, GenreImpClasse, true, false);
  ASSERT_FALSE(eq.Membres.empty());
  auto it = std::find_if(p.Textes.begin(), p.Textes.end(), [&](const TTexteLp& t) {
    return t.Gras && t.Chaine.rfind(eq.Membres[0].Matiere, 0) == 0;
  });
  ASSERT_NE(it, p.Textes.end());
  EXPECT_EQ(it->Chaine.back(), '.');
  ASSERT_LT(it + 2, p.Textes.end());
  EXPECT_EQ((it + 1)->Chaine, ":");
  EXPECT_TRUE((it + 1)->Gras);
  EXPECT_FALSE((it + 2)->Gras);
  EXPECT_EQ((it + 2)->Chaine.rfind(eq.Membres[0].Civilite, 0), 0u);
  // One list per page: a page per class and part.
  EXPECT_EQ(Services.Pages.size(), Sources.Tous.size());
}

TEST_F(EquipesPedagogiquesPages, AListLongerThanAPageKeepsItsEntriesPerRowOnItsNextPage) {
  LignesParPageImprimante(6);
  // A first list whose three heading lines and four entry rows run onto a second page, then a
  // list of another size on the third.
  const std::vector<TEquipeListe> equipes{equipeEp(Ecole.Classes[0], 16, {"M. A", "Mme B"}),
                                          equipeEp(Ecole.Classes[1], 4)};
  TOptionsEquipesPedagogiques o;
  Equipes->OptionsRun = o;
  Equipes->Largeurs = {200, 150, 50, 30};
  Equipes->EntreesParLigne = 1;
  TDemandeListeRessource demande;
  demande.Paginer = true;
  std::vector<TLigneListeRessource> lignes;
  ASSERT_TRUE(ImprimerListeRessources(*rapport, *imprimable, demande, [&] {
    lignes = LignesEquipesPedagogiques(equipes, o, pageEp(imprimable->LignesParPage, 1, 2));
    return lignes;
  }));
  ASSERT_EQ(imprimable->LignesParPage, 6);
  ASSERT_EQ(lignes[0].Valeur, 4);   // ceil(16 / 4)
  ASSERT_EQ(lignes[12].Valeur, 1);  // ceil(4 / 4)
  ASSERT_EQ(Services.Pages.size(), 3u);
  const auto deuxPoints = [&](std::size_t page) {
    std::set<std::int32_t> x;
    for (const auto& t : Services.Pages[page].Textes)
      if (t.Chaine == ":") x.insert(t.Clip.Left);
    return x;
  };
  EXPECT_EQ(deuxPoints(0).size(), 4u);
  // The second main teacher of the third heading line stands under the first of the second.
  const auto gauche = [&](const std::string& texte) {
    for (const auto& t : Services.Pages[0].Textes)
      if (t.Chaine == texte) return t.Clip.Left;
    return -1;
  };
  EXPECT_GT(gauche("M. A"), 0);
  EXPECT_EQ(gauche("M. A"), gauche("Mme B"));
  EXPECT_EQ(deuxPoints(1), deuxPoints(0));
  EXPECT_EQ(deuxPoints(2).size(), 1u);
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(EquipesPedagogiquesPages, OneEntryARowTakesHalfTheWidthBelowTwelvePoints) {
  Sources.Tous.resize(1);
  for (const auto& [taille, largeur] : {std::pair{11, 500}, std::pair{12, 1000}}) {
    imprimable->Options().Police.TailleSouhaitee = taille;
    ASSERT_TRUE(Imprimer());
    ASSERT_EQ(Equipes->OptionsRun.UneListeParPage, true);
    ASSERT_FALSE(Services.Pages.empty());
    // The right edge of the hours cell, one "i" (one unit) right of its text.
    std::int32_t droite = 0;
    for (const auto& t : Services.Pages[0].Textes)
      if (t.Chaine.find('h') != std::string::npos && std::isdigit(static_cast<unsigned char>(t.Chaine[0])))
        droite = std::max(droite, t.Clip.Right + 1);
    EXPECT_NEAR(droite, largeur, 4) << taille;
  }
}

}  // namespace brevanor::test
