// The class constraints print: the couples a class constraints display lends (their lines,
// marks and maximums), the class titles, continued titles and page breaks of its rows, the
// display given back its own table, and the pages printed on a school built by the product's
// orders.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/reference/Matieres.h"
#include "print/lists/ContraintesClassesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// A display whose couples are given by class.
class TAffichageContraintesCc : public IAffichageContraintesClassesImp {
 public:
  // Selects the couples that Couple then reads, so it has to run first. A class without an entry
  // gets an empty one from operator[] and reports 0 couples. Courante points into the map: adding
  // classes leaves it valid, but once Couples is cleared Remplir has to run again before Couple is
  // called.
  std::size_t Remplir(std::uint32_t classe) override {
    Courante = &Couples[classe];
    return Courante->size();
  }
  // A null result means the rank is past the end or no class has been filled yet.
  const TPaireContraintesClasse* Couple(std::size_t rang) override {
    return Courante != nullptr && rang < Courante->size() ? &(*Courante)[rang] : nullptr;
  }
  // Garder and Rendre only count their calls, which lets a test check that building the rows keeps
  // the display once and gives it back once.
  void Garder() override { ++Gardes; }
  void Rendre() override { ++Rendus; }
  std::map<std::uint32_t, std::vector<TPaireContraintesClasse>> Couples;
  std::vector<TPaireContraintesClasse>* Courante = nullptr;
  int Gardes = 0, Rendus = 0;
};

// Each kind in genres adds one entry with its own number to Listes[0], so a kind given twice gets
// two entries: {0, 0, 2} puts 1001 and 1002 under kind 0 and 1003 under kind 2. Passing the same
// subject as a and b makes a one-subject couple.
TPaireContraintesClasse coupleCc(std::uint32_t a, std::uint32_t b, std::vector<std::uint8_t> genres = {}) {
  TPaireContraintesClasse p;
  p.MatiereA = a;
  p.MatiereB = b;
  std::uint32_t n = 1000;
  for (std::uint8_t g : genres) p.Listes[0][g].push_back(++n);
  return p;
}

// Reduces the rows to their kinds so that a whole layout compares in one line. In the expected
// lists a class opens with 2, 4, 0, 1 (its title on 2, the subject column headings on 0), 3 is a
// line of a couple, and 4 also fills the unused end of a page.
std::vector<std::int32_t> sortesCc(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

class ContraintesClassesImp : public EssaiListeImp {
 protected:
  // The tests index classes and subjects up to [2], so the school needs at least three of each.
  void SetUp() override {
    OuvrirEcoleClasses("contraintes", essai::DescriptionEcoleSimple(6, 4, 3, 3, 1), Sources);
  }
  std::string Libelle(std::size_t i) { return TMatiere::LibelleDe(Base, Ecole.Matieres[i]); }
  TSourcesClassesLp Sources;
  TAffichageContraintesCc Faux;
};

}  // namespace

TEST_F(ContraintesClassesImp, CouplesOfAClassFromItsDisplay) {
  const std::uint32_t classe = Ecole.Classes[0], m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1], m2 = Ecole.Matieres[2];
  // The couple is created for this class alone, which leaves Classes[1] without any. Creation also
  // sets the same-day mark expected further down, as no other order here does.
  ASSERT_GT(CreerPaireContraintes(Base, m0, m1, {classe}), 0u);
  TTableContraintesClasse table;
  table.Remplir(Base, classe, false);
  ASSERT_EQ(table.Nombre(), 1u);
  const TPaireContraintesClasse deux = *table.Ligne(0);
  // Sets the last mark in the second direction only, so it must show on the couple's second line
  // and not on its first.
  BasculerCelluleContraintes(Base, deux, 3, Sens2, {classe});
  TPaireContraintesClasse seule;
  // The same rank and the same subject on both sides make a one-subject couple, which prints on
  // one line instead of two.
  seule.A = seule.B = static_cast<std::int32_t>(TMatiere::RangLibelle(Base, m2));
  seule.MatiereA = seule.MatiereB = m2;
  // This maximum must appear in Textes[3], while Textes[2], left unset, keeps its dash.
  AffecterMaximumContraintes(Base, seule, 5, 4, {classe});
  // The display showed another class, at its third row: given back after the print.
  TTableContraintesClasse ecran;
  ecran.Remplir(Base, Ecole.Classes[1], false);
  TAffichageContraintesClassesTable affichage(Base, ecran);
  affichage.Position = 3;
  // Forty rows a page leave room for everything, so no page break interferes: four opening rows,
  // one line for the single subject and two for the pair give the seven rows expected below.
  const auto r = LignesContraintesClasses(Base, affichage, {classe, Ecole.Classes[1]}, false, 40);
  EXPECT_EQ(ecran.Nombre(), 0u);
  EXPECT_EQ(affichage.Position, 3u);
  // The class in no couple takes no title.
  ASSERT_EQ(sortesCc(r.Lignes), (std::vector<std::int32_t>{2, 4, 0, 1, 3, 3, 3}));
  const auto& titre = r.Lignes[0];
  EXPECT_EQ(titre.Textes[0], essai::Traduit("FicImpRessourceClasseContraintesTitreListe") + " " +
                                 TAccesClasses::GetNom(Base, classe));
  EXPECT_FALSE(titre.Marque);
  EXPECT_EQ(r.Lignes[2].Textes, (std::vector<std::string>{essai::Traduit("FicAffContrainteClasseMatiere1"),
                                                          essai::Traduit("FicAffContrainteClasseMatiere2")}));
  // The couples in the display's order: each line with its state, subjects, marks and maximums.
  std::map<std::string, const TLigneListeRessource*> premieres;
  // Rows 0 to 3 are the title and headings, so couples start at 4. emplace keeps the first row met
  // for a subject; m2 belongs to one couple only, so its entry is certain to be the single-subject
  // line.
  for (std::size_t i = 4; i < r.Lignes.size(); ++i) premieres.emplace(r.Lignes[i].Textes[0], &r.Lignes[i]);
  const std::string l2 = TMatiere::LibelleDe(Base, m2);
  ASSERT_EQ(premieres.count(l2), 1u);
  const TLigneListeRessource& unique = *premieres[l2];
  // Ligne tells the lines of a couple apart: 0 for a single subject, 1 and 2 for the two lines of
  // a pair.
  EXPECT_EQ(unique.Ligne, 0);
  EXPECT_EQ(unique.Textes[1], l2);
  EXPECT_EQ(unique.Textes[2], "-");
  EXPECT_NE(unique.Textes[3], "-");
  EXPECT_FALSE(unique.Textes[3].empty());
  EXPECT_EQ(unique.Valeurs, (std::vector<std::uint32_t>{0, 0, 0, 0}));
  const TLigneListeRessource* a = nullptr;
  // Stops one row early so that a + 1, read as the pair's second line, always exists.
  for (std::size_t i = 4; i + 1 < r.Lignes.size(); ++i)
    if (r.Lignes[i].Ligne == 1) a = &r.Lignes[i];
  ASSERT_NE(a, nullptr);
  const TLigneListeRessource& b = *(a + 1);
  EXPECT_EQ(b.Ligne, 2);
  // The second line names the same subjects in reverse order. Comparing the two lines with each
  // other avoids depending on which subject the display puts first.
  EXPECT_EQ(a->Textes[0], b.Textes[1]);
  EXPECT_EQ(a->Textes[1], b.Textes[0]);
  EXPECT_EQ(a->Valeurs, (std::vector<std::uint32_t>{0, 1, 0, 0}));  // incompatible the same day
  EXPECT_EQ(b.Valeurs, (std::vector<std::uint32_t>{0, 0, 0, 1}));   // B then A forbidden
  // The second line of a pair leaves the maximum empty, unlike the dash that stands for no
  // maximum.
  EXPECT_EQ(b.Textes[2], "");
  EXPECT_GE(r.LongueurMatieres, 10);
  for (const auto& l : r.Lignes) {
    EXPECT_EQ(l.Ressource, classe);
    EXPECT_EQ(l.GenreImp, GenreImpClasse);
  }
}

TEST_F(ContraintesClassesImp, AKindEnteredTwiceIsNotShown) {
  const std::uint32_t m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1];
  // Kinds 0 and 4 are entered twice and kind 2 once: only the mark of kind 2 may show, and the
  // maximum of kind 4 falls back to a dash.
  TPaireContraintesClasse p = coupleCc(m0, m1, {0, 0, 2, 4, 4});
  Faux.Couples[Ecole.Classes[0]] = {p};
  const auto r = LignesContraintesClasses(Base, Faux, {Ecole.Classes[0]}, false, 40);
  ASSERT_EQ(r.Lignes.size(), 6u);
  EXPECT_EQ(r.Lignes[4].Valeurs, (std::vector<std::uint32_t>{0, 0, 1, 0}));
  EXPECT_EQ(r.Lignes[4].Textes[2], "-");
  EXPECT_EQ(Faux.Gardes, 1);
  EXPECT_EQ(Faux.Rendus, 1);
}

TEST_F(ContraintesClassesImp, CouplesKeptTogetherAndTitlesContinued) {
  const std::uint32_t m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1], m2 = Ecole.Matieres[2];
  const std::uint32_t c0 = Ecole.Classes[0], c1 = Ecole.Classes[1], c2 = Ecole.Classes[2];
  const auto deux = coupleCc(m0, m1), une = coupleCc(m2, m2), autre = coupleCc(m1, m2);
  struct TCas {
    std::vector<TPaireContraintesClasse> Couples;
    std::int32_t ParPage;
    std::vector<std::int32_t> Sortes;
  };
  const TCas cas[] = {
      // A two-subject couple never starts on the last line: the page completed, the title again.
      {{une, deux}, 6, {2, 4, 0, 1, 3, 4, 2, 4, 0, 1, 3, 3}},
      // A page filled exactly with lines left: the title again at the next page's top.
      {{deux, une}, 6, {2, 4, 0, 1, 3, 3, 2, 4, 0, 1, 3}},
      {{deux, autre}, 7, {2, 4, 0, 1, 3, 3, 4, 2, 4, 0, 1, 3, 3}},
  };
  // With 6 rows a page, the opening takes 4 and a single subject the fifth; a pair needs two rows,
  // so the sixth is filled and the pair goes under a repeated title. Rows are counted from 0, so
  // index ParPage is the first row of page 2.
  for (const TCas& k : cas) {
    Faux.Couples[c0] = k.Couples;
    const auto r = LignesContraintesClasses(Base, Faux, {c0}, false, k.ParPage);
    ASSERT_EQ(sortesCc(r.Lignes), k.Sortes) << k.ParPage;
    const std::string suite = essai::Traduit("FicImpStructureMEFServicesSuite");
    const std::string& repris = r.Lignes[static_cast<std::size_t>(k.ParPage)].Textes.at(0);
    EXPECT_EQ(repris.substr(repris.size() - suite.size()), suite);
    EXPECT_EQ(r.Lignes[0].Textes[0].find(suite), std::string::npos);
  }
  // Classes one after the other: with more than 4 rows left, under a top line; with 4 or
  // fewer, on a new page; one class a page, each page completed.
  Faux.Couples[c0] = {une};
  Faux.Couples[c1] = {une};
  Faux.Couples[c2] = {deux};
  // Each of the first two classes takes 5 rows. After c0, 9 of the 14 remain and c1 follows; after
  // c1 only 4 remain, so they are filled and c2 opens the next page at index 14.
  const auto suivies = LignesContraintesClasses(Base, Faux, {c0, c1, c2}, false, 14);
  EXPECT_EQ(sortesCc(suivies.Lignes), (std::vector<std::int32_t>{2, 4, 0, 1, 3, 2, 4, 0, 1, 3, 4, 4, 4, 4,  //
                                                                 2, 4, 0, 1, 3, 3}));
  EXPECT_TRUE(suivies.Lignes[5].Marque);
  EXPECT_FALSE(suivies.Lignes[14].Marque);
  // Five rows a class on pages of 7 leave two to fill each time, and the last page is completed
  // too, unlike in the run above.
  const auto parPage = LignesContraintesClasses(Base, Faux, {c0, c1}, true, 7);
  EXPECT_EQ(sortesCc(parPage.Lignes), (std::vector<std::int32_t>{2, 4, 0, 1, 3, 4, 4, 2, 4, 0, 1, 3, 4, 4}));
}

TEST_F(ContraintesClassesImp, PagesWithTheRedCrossOrItsLetter) {
  TContenuContraintesClassesImp contenu(Base, Sources, Faux);
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
  }, "Contraintes");
  // One entry each for kinds 1 and 3 gives two marks, hence the two cross images, or two letters,
  // counted below. The rows are built inside imprimer, so couples set after the report is prepared
  // still count.
  Faux.Couples[Ecole.Classes[0]] = {coupleCc(Ecole.Matieres[0], Ecole.Matieres[1], {1, 3})};
  const auto imprimer = [&] {
    TDemandeListeRessource demande;
    demande.Paginer = true;
    return ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(2); });
  };
  ASSERT_TRUE(imprimer());
  ASSERT_EQ(Services.Pages.size(), 1u);
  EXPECT_EQ(Services.Pages[0].Images, 2);
  EXPECT_EQ(Images, (std::vector<std::string>{"CocheCroixRouge", "CocheCroixRouge"}));
  const auto* printable = dynamic_cast<TImprimableContraintesClasses*>(imprimable);
  ASSERT_NE(printable, nullptr);
  EXPECT_GT(printable->LargeurMatiere, 0);
  EXPECT_GT(printable->LargeurContrainte, 0);
  std::vector<std::string> textes;
  for (const auto& t : Services.Pages[0].Textes) textes.push_back(t.Chaine);
  // rfind from position 0 returning 0 means the text starts with the title.
  EXPECT_EQ(textes[0].rfind(essai::Traduit("FicImpRessourceClasseContraintesTitreListe"), 0), 0u);
  EXPECT_NE(std::find(textes.begin(), textes.end(), essai::Traduit("FicAffContrainteClasseIncompatibilite")),
            textes.end());
  // In black and white the crosses are letters.
  std::static_pointer_cast<TOptionsCibleImprimante>(Services.Imprimante->Options)->NoirEtBlanc = true;
  ASSERT_TRUE(imprimer());
  // Page 0 now belongs to the second run: the pages of the first are not kept in front of it.
  EXPECT_EQ(Services.Pages[0].Images, 0);
  textes.clear();
  for (const auto& t : Services.Pages[0].Textes) textes.push_back(t.Chaine);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "X"), 2);
  // Without any couple: nothing to print.
  Faux.Couples.clear();
  // An empty list raises instead of returning false, so callers have to handle the exception as
  // well as the result.
  EXPECT_THROW(imprimer(), EExceptionImpressionAucuneDonnee);
}

TEST_F(ContraintesClassesImp, OptionOfTheBag) {
  TContenuContraintesClassesImp contenu(Base, Sources, Faux);
  contenu.LireOptions(nullptr);
  EXPECT_FALSE(contenu.UneClasseParPage);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  contenu.UneClasseParPage = true;
  contenu.EcrireOptions(*sac);
  // Reset before reading, so that the true found afterwards can only come from the bag.
  contenu.UneClasseParPage = false;
  contenu.LireOptions(sac.get());
  EXPECT_TRUE(contenu.UneClasseParPage);
  // Faux holds no couple in this test, so the counts do not depend on which classes have
  // constraints.
  EXPECT_EQ(contenu.Comptes(), (std::array<std::uint32_t, 3>{0, 0, 9}));
}

}  // namespace brevanor::test
